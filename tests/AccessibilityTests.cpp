// What a screen reader finds in the window, read through Qt's accessibility
// interfaces as the desktop's bridge reads them: the picture's name and
// words, a name for every control, and the status text of a run's steps.

#include "Editor/PlayerBar.h"
#include "Editor/PracticeBar.h"
#include "Editor/ReasoningPanel.h"
#include "Editor/TiesPanel.h"
#include "Platform/TMemo.h"
#include "support/QtTestMain.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QTableView>

#include <functional>
#include <string>

namespace {

// A missing interface gives a marker text instead of a null dereference, so a comparison fails
// with a readable message.
QString AccessibleText(QObject* object, QAccessible::Text which) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(which) : QStringLiteral("<no interface>");
}

// The first interface under `root`, depth first, with the role and name.
QAccessibleInterface* FindInTree(QAccessibleInterface* root, QAccessible::Role role,
                                 const QString& name) {
    // The query for the root may give null, and so may child(); both end here as not found.
    if (root == nullptr)
        return nullptr;
    if (root->role() == role && root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* found = FindInTree(root->child(i), role, name))
            return found;
    return nullptr;
}

class ScreenReaderView : public WindowFixture {
protected:
    void SetUp() override { StartWindow(); }

    // sendEvent runs the handler before it returns and goes straight to the picture, whatever has
    // the focus, so a test can read the new words on the next line.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(form->Image1, &press);
    }

    QString PictureWords() const { return AccessibleText(form->Image1, QAccessible::Description); }

    // Searches the window's tree anew at each call, and gives null when nothing in it has both the
    // role and the name.
    QAccessibleInterface* Status() const {
        return FindInTree(QAccessible::queryAccessibleInterface(form.get()), QAccessible::StatusBar,
                          QStringLiteral("Run status"));
    }
};

// The rows are built when the tests are registered, before a fixture has started its window, so
// each holds a function that picks the control out of the window given to it. The label becomes
// part of the test's name, where GoogleTest takes only letters, digits and underscores: step_back,
// not the spoken "Step back".
struct NamedControl {
    const char* label;
    std::function<QWidget*(TForm1&)> control;
    const char* name;
};

class ControlNames : public ScreenReaderView, public ::testing::WithParamInterface<NamedControl> {};

TEST_P(ControlNames, ReadAsTheirNames) {
    const NamedControl& c = GetParam();
    EXPECT_EQ(AccessibleText(c.control(*form), QAccessible::Name), QString::fromUtf8(c.name));
}

INSTANTIATE_TEST_SUITE_P(
    Window, ControlNames,
    ::testing::Values(
        NamedControl{"picture", [](TForm1& f) { return f.Image1; }, "Graph picture"},
        NamedControl{"tutorial", [](TForm1& f) { return f.Memo1; }, "Tutorial"},
        NamedControl{"report", [](TForm1& f) { return f.Memo2; }, "Report"},
        NamedControl{"reasoning_table", [](TForm1& f) { return f.ReasoningPanel->Table; },
                     "Reasoning table"},
        NamedControl{"speed", [](TForm1& f) { return f.PlayerBar->SpeedEdit; }, "Seconds per step"},
        NamedControl{"play", [](TForm1& f) { return f.PlayerBar->PlayPauseBtn; }, "Play"},
        NamedControl{"step_back", [](TForm1& f) { return f.PlayerBar->StepBackBtn; }, "Step back"},
        NamedControl{"stop", [](TForm1& f) { return f.PlayerBar->StopBtn; }, "Stop"},
        NamedControl{"kruskal", [](TForm1& f) { return f.KruskalsBtn; }, "Kruskal's"},
        NamedControl{"prim", [](TForm1& f) { return f.PrimsBtn; }, "Prim's"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ScreenReaderView, EveryControlHasAName) {
    ASSERT_NO_FATAL_FAILURE(AddSquareWithDiagonal());
    // Counted so that the test cannot pass by finding no controls: the loop would then check
    // nothing, and the end of the test asks for at least ten.
    int controls = 0;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QAbstractSpinBox*>(w) ||
                             qobject_cast<QAbstractScrollArea*>(w) || w == form->Image1;
        // Qt's own inner parts (a table's headers and corner, the menu
        // bar's overflow button) are read through their owners.
        const bool inner = w->objectName().startsWith(QLatin1String("qt_")) ||
                           qobject_cast<QAbstractItemView*>(w->parentWidget()) != nullptr;
        if (!control || inner)
            continue;
        ++controls;
        EXPECT_FALSE(AccessibleText(w, QAccessible::Name).trimmed().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
    EXPECT_GE(controls, 10);
}

TEST_F(ScreenReaderView, PictureSaysTheGraphAndWhatTheCursorIsOn) {
    // Until a key puts the cursor on something, the words are the counts alone; after that the
    // cursor's part comes in front of them.
    EXPECT_EQ(PictureWords(), QStringLiteral("0 vertices, 0 edges"));
    ASSERT_NO_FATAL_FAILURE(AddSquareWithDiagonal());
    EXPECT_EQ(PictureWords(), QStringLiteral("4 vertices, 5 edges"));
    Press(Qt::Key_PageDown);
    // Four sides and one diagonal make the five edges. A is an end of the diagonal, hence its
    // three edges, one to each other vertex.
    EXPECT_EQ(PictureWords(),
              QStringLiteral("Vertex A, 3 edges: B weight 1, C weight 5, D weight 4. "
                             "4 vertices, 5 edges"));
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    // The dash is written as an escape that takes exactly four hex digits, so the B after it stays
    // a letter.
    EXPECT_EQ(PictureWords(), QString::fromUtf8("Edge A\u2013B, weight 1. 4 vertices, 5 edges"));
    // A vertex added at the cursor's place: the words follow the graph.
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(PictureWords(), QStringLiteral("Vertex E, 0 edges. 5 vertices, 5 edges"));
    // Losing the focus drops the cursor's part of the words, while the counts keep the vertex just
    // added.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form->Image1, &out);
    EXPECT_EQ(PictureWords(), QStringLiteral("5 vertices, 5 edges"));
}

TEST_F(ScreenReaderView, StatusSaysEachStepOfARun) {
    QAccessibleInterface* status = Status();
    ASSERT_NE(status, nullptr) << "no status text in the window's accessible tree";
    EXPECT_TRUE(status->text(QAccessible::Description).isEmpty());
    ASSERT_NO_FATAL_FAILURE(AddSquareWithDiagonal());
    // Checked before the run starts, so that the run waits for the loop's own clicks.
    form->PlayerBar->StepByStepBox->setChecked(true);
    form->KruskalsBtn->click();
    QStringList said;
    for (int step = 0; step < 4; ++step) {
        const QString now = Status()->text(QAccessible::Description);
        ASSERT_FALSE(now.isEmpty()) << "step " << step;
        // The expected sentence is the newest line of the report, without the blanks around it, so
        // the status and the report cannot drift apart.
        EXPECT_EQ(now, form->Memo2->Lines().constLast().trimmed()) << "step " << step;
        EXPECT_FALSE(said.contains(now)) << "the same sentence again at step " << step;
        said.append(now);
        form->PlayerBar->StepForwardBtn->click();
    }
    // The loop reads and then steps forward, so after four passes the run stands one step past the
    // last sentence kept. One step back must bring that fourth sentence again.
    form->PlayerBar->StepBackBtn->click();
    EXPECT_EQ(Status()->text(QAccessible::Description), said.constLast());
}

} // namespace

QUILLET_GTEST_QT_MAIN()
