/*
 * Gives the window's controls the names a screen reader speaks and adds a tiny, unpainted widget
 * that stands for a status bar. The constructor installs the accessibility factory before that
 * widget is made. From then on each text change in the report copies its last non-blank line into
 * the widget's accessible description.
 */
#include "Editor/ScreenReader.h"

#include "Editor/PlayerBar.h"
#include "Editor/PracticeBar.h"
#include "Editor/ReasoningPanel.h"
#include "Platform/TMemo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QTableView>
#include <QTextBlock>

namespace {

// A widget that paints nothing; a screen reader finds it as a status bar.
class TStatusText : public QWidget {
public:
    // The object name is the mark StatusFactory looks for; change it in both places or the status
    // bar role is lost.
    explicit TStatusText(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("StatusText"));
    }
};

class TStatusAccessible : public QAccessibleWidget {
public:
    explicit TStatusAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StatusBar) {}
};

// Qt asks with class names going up the hierarchy. TStatusText has no Q_OBJECT, so it arrives as
// "QWidget", as other widgets can, hence the check of the name. Null leaves the object to other
// factories.
QAccessibleInterface* StatusFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("QWidget") && object != nullptr &&
        object->objectName() == QLatin1String("StatusText") && object->isWidgetType())
        return new TStatusAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

TScreenReader::TScreenReader(QWidget& client, QWidget& picture, TMemo& tutorial, TMemo& report,
                             TReasoningPanel& reasoning, TPlayerBar& player, TPracticeBar& practice)
    : report_(report) {
    // The factory list is the whole process's, so a second window must not install it again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(StatusFactory);
        return true;
    }();
    (void)factoryInstalled;

    picture.setAccessibleName(QCoreApplication::translate("TScreenReader", "Graph picture"));
    tutorial.setAccessibleName(QCoreApplication::translate("TScreenReader", "Tutorial"));
    report.setAccessibleName(QCoreApplication::translate("TScreenReader", "Report"));
    reasoning.setAccessibleName(QCoreApplication::translate("TScreenReader", "Reasoning"));
    reasoning.Table->setAccessibleName(
        QCoreApplication::translate("TScreenReader", "Reasoning table"));
    player.setAccessibleName(QCoreApplication::translate("TScreenReader", "Player"));
    player.SpeedEdit->setAccessibleName(
        QCoreApplication::translate("TScreenReader", "Seconds per step"));
    practice.setAccessibleName(QCoreApplication::translate("TScreenReader", "Exercise"));

    status_ = new TStatusText(&client);
    status_->setGeometry(0, 0, 1, 1);
    status_->lower();
    status_->setAccessibleName(QCoreApplication::translate("TScreenReader", StatusName));
    QObject::connect(&report, &TMemo::textChanged, status_, [this] { FollowReport(); });
}

// Walks back from the end, so "Edge 1" followed by two empty lines still gives "Edge 1". A blank
// report gives an empty description.
void TScreenReader::FollowReport() {
    QString line;
    for (QTextBlock block = report_.document()->lastBlock(); block.isValid();
         block = block.previous()) {
        line = block.text().trimmed();
        if (!line.isEmpty())
            break;
    }
    if (status_->accessibleDescription() != line)
        status_->setAccessibleDescription(line);
}
