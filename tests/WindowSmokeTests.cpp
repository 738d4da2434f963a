// The program as a user drives it, end to end and through the desktop's own
// event paths: the window shown and started up by its first show, mouse
// presses and releases delivered by the application, pop-up menus answered
// from the keyboard, a button clicked, the File shortcuts and Exit. The
// pointer editing tests cover each gesture in detail; this one shows that
// the pieces are wired together.

#include "support/QtTestMain.h"
#include "support/WindowFixture.h"

#include "Platform/TMemo.h"

#include <QFile>
#include <QTest>

namespace {

class WindowSmoke : public WindowFixture {
protected:
    void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }

    void Click(int x, int y) { QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(x, y)); }

    // The open pop-up menu's item, chosen with the keys: Down until it is
    // the active one, then Return.
    void ChooseByKeys(QAction* action) {
        QMenu* menu = OpenPopup();
        ASSERT_NE(menu, nullptr) << "no menu opened";
        ASSERT_TRUE(menu->actions().contains(action))
            << "the open menu lacks " << action->text().toStdString();
        for (qsizetype i = 0; i < menu->actions().size() && menu->activeAction() != action; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_EQ(menu->activeAction(), action);
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(OpenPopup(), nullptr) << "the menu stayed open";
    }
};

TEST_F(WindowSmoke, FromTheFirstShowToASavedTreeAndExit) {
    ASSERT_TRUE(programFolder.isValid());
    form = std::make_unique<TForm1>(dialogs, FolderPath());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Start-up runs from the show itself, with nobody calling it.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return form->StaticText2->text() == QStringLiteral("Current graph file: None");
    })) << "start-up did not run";
    EXPECT_EQ(NodeRadius, 10);

    Click(100, 100);
    Click(250, 100);
    ASSERT_EQ(Graph().Count(), 2);
    EXPECT_TRUE(form->isWindowModified()) << "the title shows no unsaved changes";

    Click(100, 100);
    ASSERT_NO_FATAL_FAILURE(ChooseByKeys(form->EdgeStart));
    Click(252, 98);
    ASSERT_EQ(Graph().EdgeTotal, 1);
    EXPECT_TRUE(IsBlack(175, 100)) << "the edge is not drawn";

    dialogs.inputAnswers.push_back(QStringLiteral("3"));
    Click(175, 101);
    ASSERT_NO_FATAL_FAILURE(ChooseByKeys(form->Changeweight1));
    EXPECT_EQ(Graph().Node(0)->Edges[0].Weight, 3);

    QTest::mouseClick(form->KruskalsBtn, Qt::LeftButton);
    ASSERT_NE(dialogs.timer, nullptr);
    dialogs.timer->RunOut();
    EXPECT_TRUE(form->Memo2->Lines().contains(QStringLiteral("(Connect  A to  B, Weight 3)")))
        << form->Memo2->Text().toStdString();
    EXPECT_EQ(Graph().Node(0)->Edges[0].InTree, 1);

    const QString file = FileInFolder(QStringLiteral("smoke.gra"));
    dialogs.saveAnswers.push_back(file);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(form->StaticText2->text(), QStringLiteral("Current graph file: ") + file);

    // Nothing unsaved: Exit closes without a question.
    form->File1->popup(form->mapToGlobal(QPoint(0, 0)));
    ASSERT_NO_FATAL_FAILURE(ChooseByKeys(form->Exit1));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(dialogs.AllAnswered());
}

} // namespace

QUILLET_GTEST_QT_MAIN()
