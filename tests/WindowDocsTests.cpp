// The about page and the window's manual page against the window itself:
// every command of the menus and the ties lines, and the key each menu item
// shows, is named in both, so that a new command cannot go undescribed.

#include "Editor/TiesPanel.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>

#include <vector>

using namespace window_test;

namespace {

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Accents dropped, case folded, blanks collapsed: the manual page spells
// Borůvka without its ring, and both wrap lines anywhere.
QString Folded(QString text) {
    text = text.normalized(QString::NormalizationForm_D);
    text.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    text.replace(QChar(0x2026), QString()).replace(QStringLiteral("..."), QString());
    return text.toLower().simplified();
}

// The about page as a reader sees it: the text without its markup.
QString AboutText() {
    QTextDocument page;
    page.setHtml(ReadText(QStringLiteral(QUILLET_SOURCE_DIR "/Editor/about.html")));
    return Folded(page.toPlainText());
}

// The manual page's words: without the macros at the start of lines, font
// changes and quotes, with roff's hyphens as hyphens.
QString ManualText() {
    QString text = ReadText(QStringLiteral(QUILLET_SOURCE_DIR "/Install/quillet.1"));
    text.remove(QRegularExpression(QStringLiteral("(?m)^\\.[A-Za-z]+ ?")));
    text.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    text.remove(QLatin1Char('"'));
    return Folded(text);
}

void CollectActions(const QMenu* menu, std::vector<const QAction*>& out) {
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        out.push_back(a);
        if (a->menu())
            CollectActions(a->menu(), out);
    }
}

TEST_F(FileWindowTest, TheAboutPageAndTheManualPageNameEveryCommandAndKey) {
    StartWindow();
    const QString about = AboutText();
    const QString manual = ManualText();
    ASSERT_FALSE(about.isEmpty());
    ASSERT_FALSE(manual.isEmpty());

    std::vector<const QAction*> actions;
    for (const QAction* top : form->menuBar()->actions())
        if (top->menu())
            CollectActions(top->menu(), actions);
    ASSERT_GT(actions.size(), 20U);
    QStringList names;
    QStringList keys;
    for (const QAction* a : actions) {
        names << QString(a->text()).remove(QLatin1Char('&'));
        // The first key is the one the menu shows; the platform may add
        // others of its own (Alt+Backspace for Undo).
        if (!a->shortcut().isEmpty())
            keys << a->shortcut().toString(QKeySequence::PortableText);
    }
    for (const QPushButton* button :
         {form->TiesPanel1->AnotherTreeBtn, form->TiesPanel1->DifferenceBtn})
        names << button->text();

    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(about.contains(Folded(name))) << "the about page lacks it";
        EXPECT_TRUE(manual.contains(Folded(name))) << "the manual page lacks it";
    }
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(about.contains(Folded(key))) << "the about page lacks the key";
        EXPECT_TRUE(manual.contains(Folded(key))) << "the manual page lacks the key";
    }
}

} // namespace
