// The window in each language of the translations, headless: every text of
// a control is a translation of the English one, and no text is cut.

#include "Desktop/Translations.h"
#include "Editor/PlayerBar.h"
#include "Platform/TMemo.h"
#include "Editor/ReasoningPanel.h"
#include "support/QtTestMain.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QDoubleSpinBox>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const QString BuildFolder = QStringLiteral(QUILLET_BUILD_DIR "/");

// The contexts that hold the window's texts.
const char* const WindowContexts[] = {
    "TForm1",          "TPlayerBar", "TPracticeBar",       "TTiesPanel",
    "TReasoningPanel", "QObject",    "TNewExerciseDialog", "LessonGraphs"};

struct TShownText {
    QObject* Owner;
    QString Text;
};

// The texts that the window's buttons, labels and menu items show, in the
// order the window made them.
std::vector<TShownText> ShownTexts(QWidget& window) {
    std::vector<TShownText> texts;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts.push_back({button, button->text()});
    for (QLabel* label : window.findChildren<QLabel*>())
        texts.push_back({label, label->text()});
    for (QAction* action : window.findChildren<QAction*>())
        if (!action->isSeparator())
            texts.push_back({action, action->text()});
    return texts;
}

// The reasoning panel's hint, before any run, names each way to a run that
// explains itself by the caption the window shows for it: both buttons and
// the Run menu, whose Borůvka's and reverse-delete have reasoning too.
void ExpectTheHintNamesEveryWayToARun(TForm1& form) {
    const QString hint = form.ReasoningPanel->Sentence->text();
    for (QString caption : {form.KruskalsBtn->text(), form.PrimsBtn->text(), form.Run1->title()}) {
        caption.remove(QLatin1Char('&'));
        EXPECT_TRUE(hint.contains(caption))
            << hint.toStdString() << " does not name " << caption.toStdString();
    }
}

class TranslatedWindowTest : public WindowFixture,
                             public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The English window first, as the window is with no translation.
        StartWindow();
        form->show();
        english = ShownTexts(*form);
        form.reset();
        const QLocale locale(QString::fromLatin1(GetParam()));
        QLocale::setDefault(locale);
        translators = InstallTranslations(*qApp, BuildFolder, locale);
        ASSERT_FALSE(translators.empty()) << "no translation for " << GetParam();
        ASSERT_TRUE(program.load(QStringLiteral("quillet_") + QString::fromLatin1(GetParam()),
                                 BuildFolder + QStringLiteral("translations")));
        StartWindow();
        form->show();
    }

    void TearDown() override {
        WindowFixture::TearDown();
        for (const auto& t : translators)
            QCoreApplication::removeTranslator(t.get());
        translators.clear();
        QLocale::setDefault(QLocale::c());
    }

    // The translations of an English text in the window's contexts.
    QStringList TranslationsOf(const QString& text) const {
        QStringList found;
        const QByteArray source = text.toUtf8();
        for (const char* context : WindowContexts) {
            const QString t = program.translate(context, source.constData());
            if (!t.isEmpty())
                found << t;
        }
        return found;
    }

    std::vector<TShownText> english;
    std::vector<std::unique_ptr<QTranslator>> translators;
    QTranslator program;
};

// Each control shows the translation of its English text; a text that the
// translations do not hold is a name or a number, never words.
TEST_P(TranslatedWindowTest, EveryControlShowsTheTranslation) {
    const std::vector<TShownText> shown = ShownTexts(*form);
    ASSERT_EQ(shown.size(), english.size());
    int translated = 0;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const QString& before = english[k].Text;
        SCOPED_TRACE(before.toStdString());
        const QStringList translations = TranslationsOf(before);
        if (translations.isEmpty()) {
            // Left as it is: no letters but a program's or a file's name.
            QString words = before;
            words.remove(QStringLiteral("Quillet"));
            words.remove(QRegularExpression(QStringLiteral("[A-Za-z0-9_.-]+\\.gra")));
            EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3,}"))))
                << "not translated: " << shown[k].Text.toStdString();
            continue;
        }
        EXPECT_TRUE(translations.contains(shown[k].Text))
            << shown[k].Text.toStdString() << " is none of "
            << translations.join(" | ").toStdString();
        ++translated;
    }
    EXPECT_GT(translated, 0);
}

// No text is cut: each button's and each one-line label's text fits its
// control by the font's metrics.
TEST_P(TranslatedWindowTest, NoTextIsCut) {
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(form.get()) || button->text().isEmpty())
            continue;
        SCOPED_TRACE(button->text().toStdString());
        QStyleOptionButton option;
        option.initFrom(button);
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const int textWidth = button->fontMetrics().horizontalAdvance(text);
        const QSize needed = button->style()->sizeFromContents(
            QStyle::CT_PushButton, &option, QSize(textWidth, button->fontMetrics().height()),
            button);
        EXPECT_LE(textWidth, button->contentsRect().width());
        EXPECT_LE(needed.width() -
                      2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button),
                  button->width());
    }
    for (QCheckBox* box : form->findChildren<QCheckBox*>()) {
        if (!box->isVisibleTo(form.get()))
            continue;
        SCOPED_TRACE(box->text().toStdString());
        EXPECT_LE(box->sizeHint().width(), box->width());
    }
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(form.get()) || label->text().isEmpty() || label->wordWrap() ||
            label->inherits("TPathLabel"))
            continue;
        SCOPED_TRACE(label->text().toStdString());
        const QRect room = label->contentsRect();
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(textWidth, room.width());
    }
}

// Nothing is pushed out of the bar or panel that holds it: a row too long
// for its bar would be clipped at the bar's edge.
TEST_P(TranslatedWindowTest, EveryControlLiesWithinItsParent) {
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(form.get()) ||
            !(qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control)))
            continue;
        SCOPED_TRACE(control->metaObject()->className() + std::string(" ") +
                     control->property("text").toString().toStdString());
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
            << control->geometry().x() << "," << control->geometry().y() << " " << control->width()
            << "x" << control->height() << " in " << control->parentWidget()->width() << "x"
            << control->parentWidget()->height();
    }
}

TEST_P(TranslatedWindowTest, TheReasoningHintNamesTheButtonsAndTheRunMenu) {
    ExpectTheHintNamesEveryWayToARun(*form);
}

class EnglishWindowTest : public WindowFixture {};

TEST_F(EnglishWindowTest, TheReasoningHintNamesTheButtonsAndTheRunMenu) {
    StartWindow();
    ExpectTheHintNamesEveryWayToARun(*form);
}

// The access key of a menu item's text (the letter after a lone '&'), in
// lower case; null when the text has none.
QChar AccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Within each menu, and in the menu bar, two items share an access key only
// where their English texts do: a shared key picks neither item, it only
// moves between them.
TEST_P(TranslatedWindowTest, EachMenuKeepsItsAccessKeysApart) {
    const std::vector<TShownText> shown = ShownTexts(*form);
    ASSERT_EQ(shown.size(), english.size());
    std::map<const QObject*, QString> englishOf;
    for (std::size_t k = 0; k < shown.size(); ++k)
        englishOf[shown[k].Owner] = english[k].Text;
    std::vector<QWidget*> menus{form->menuBar()};
    for (QMenu* menu : form->findChildren<QMenu*>())
        menus.push_back(menu);
    int keys = 0;
    for (QWidget* menu : menus) {
        const QList<QAction*> items = menu->actions();
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QChar key = AccessKey(items[i]->text());
            if (items[i]->isSeparator() || key.isNull())
                continue;
            ++keys;
            for (qsizetype j = i + 1; j < items.size(); ++j) {
                if (AccessKey(items[j]->text()) != key)
                    continue;
                EXPECT_EQ(AccessKey(englishOf[items[i]]), AccessKey(englishOf[items[j]]))
                    << items[i]->text().toStdString() << " and " << items[j]->text().toStdString()
                    << " share the key " << QString(key).toStdString();
            }
        }
    }
    EXPECT_GT(keys, 20);
}

// The about line opens the page's copy in the language when there is one.
TEST_P(TranslatedWindowTest, AboutLineOpensThePageInTheLanguage) {
    const QString language = QString::fromLatin1(GetParam());
    for (const QString& name : {QStringLiteral("about.html"),
                                QStringLiteral("about_") + language + QStringLiteral(".html")}) {
        QFile page(FileInFolder(name));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }
    const QPointF centre = QRectF(form->StaticText1->rect()).center();
    QMouseEvent release(QEvent::MouseButtonRelease, centre, form->StaticText1->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->StaticText1, &release);
    ASSERT_EQ(dialogs.urls.size(), 1U);
    EXPECT_EQ(dialogs.urls[0], QUrl::fromLocalFile(FolderPath() + QStringLiteral("about_") +
                                                   language + QStringLiteral(".html")));
}

// What a screen reader reads is in the window's language too: the controls'
// names, the status text's and the picture's words for the graph and for
// what is under the keyboard cursor.
TEST_P(TranslatedWindowTest, TheScreenReadersWordsAreInTheLanguage) {
    const auto words = [&](const char* context, const char* text) {
        const QString t = program.translate(context, text);
        EXPECT_FALSE(t.isEmpty()) << "no translation of " << text;
        return t;
    };
    const struct {
        QWidget* Control;
        const char* English;
    } names[] = {{form->Image1, "Graph picture"},
                 {form->Memo1, "Tutorial"},
                 {form->Memo2, "Report"},
                 {form->ReasoningPanel, "Reasoning"},
                 {form->ReasoningPanel->Table, "Reasoning table"},
                 {form->PlayerBar, "Player"},
                 {form->PlayerBar->SpeedEdit, "Seconds per step"},
                 {form->findChild<QWidget*>(QStringLiteral("StatusText")), "Run status"}};
    for (const auto& n : names) {
        ASSERT_NE(n.Control, nullptr) << n.English;
        EXPECT_EQ(n.Control->accessibleName(), words("TScreenReader", n.English)) << n.English;
    }
    // A square with a diagonal: 4 vertices, 5 edges; the cursor on A.
    ASSERT_NO_FATAL_FAILURE(AddSquareWithDiagonal());
    const QString graph = words("TKeyboardCursor", "%1 vertices").arg(4) + QStringLiteral(", ") +
                          words("TKeyboardCursor", "%1 edges").arg(5);
    EXPECT_EQ(form->Image1->accessibleDescription(), graph);
    form->Image1->setFocus();
    QTest::keyClick(form->Image1, Qt::Key_PageDown);
    const QString vertex = form->Image1->accessibleDescription();
    const QString start =
        words("TKeyboardCursor", "Vertex %1, %2").arg(QStringLiteral("A"), QString());
    EXPECT_TRUE(vertex.startsWith(start)) << vertex.toStdString();
    EXPECT_TRUE(vertex.endsWith(QStringLiteral(". ") + graph)) << vertex.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest,
                         ::testing::Values("de", "fr", "es", "pt_BR"));

// The about page of each language is there, in its language, beside the
// English one.
TEST(AboutPages, OneForEachLanguageBesideTheEnglishOne) {
    for (const char* language : {"de", "fr", "es", "pt_BR"}) {
        SCOPED_TRACE(language);
        QFile page(BuildFolder + QStringLiteral("about_") + QString::fromLatin1(language) +
                   QStringLiteral(".html"));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QByteArray html = page.readAll();
        QString tag = QString::fromLatin1(language);
        tag.replace(QLatin1Char('_'), QLatin1Char('-'));
        EXPECT_TRUE(html.contains(QByteArray("<html lang=\"") + tag.toLatin1() + "\">"));
        EXPECT_FALSE(html.contains("Drawing a graph"));
    }
}

// The sections of a page, how many keys it names (each language writes
// them as its keyboards do: Leertaste, Espacio), and the file names and
// commands it names, which stay as they are typed.
struct PageOutline {
    int sections = 0;
    int keys = 0;
    std::set<QString> typed;
};

PageOutline Outline(const QString& file) {
    QFile page(BuildFolder + file);
    EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << file.toStdString();
    const QString html = QString::fromUtf8(page.readAll());
    PageOutline outline;
    outline.sections = static_cast<int>(html.count(QStringLiteral("<h2")));
    outline.keys = static_cast<int>(html.count(QStringLiteral("<kbd>")));
    static const QRegularExpression typed(QStringLiteral("<code>([^<]*)</code>"));
    for (auto m = typed.globalMatch(html); m.hasNext();)
        outline.typed.insert(m.next().captured(1));
    return outline;
}

// Each translated about page says all that the English one says: every
// section, every key, every file name and command, so that none falls
// behind when the English page grows.
TEST(AboutPages, EachLanguageHasEverySectionKeyAndCommand) {
    const PageOutline english = Outline(QStringLiteral("about.html"));
    ASSERT_GT(english.sections, 10);
    for (const char* language : {"de", "fr", "es", "pt_BR"}) {
        SCOPED_TRACE(language);
        const PageOutline page = Outline(QStringLiteral("about_") + QString::fromLatin1(language) +
                                         QStringLiteral(".html"));
        EXPECT_EQ(page.sections, english.sections);
        EXPECT_EQ(page.keys, english.keys);
        for (const QString& text : english.typed)
            EXPECT_TRUE(page.typed.count(text) > 0) << "missing " << text.toStdString();
    }
}

} // namespace
QUILLET_GTEST_QT_MAIN()
