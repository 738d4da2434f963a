// The player bar, its keys and the run state in the window: what each move
// shows, which commands are greyed during playback, that nothing done during
// playback acts then or later, and closing during playback.

#include "Editor/PlayerBar.h"
#include "Platform/TMemo.h"
#include "support/QtTestMain.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QAbstractButton>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// On the square with a diagonal, Kruskal's tree is top (A-B 1), right
// (B-C 2) and bottom (C-D 3): four steps with the closing one.
class PlayerWindowTest : public WindowFixture {
protected:
    // The whole report of Kruskal's run on this graph. The shorter reports of the same run are
    // prefixes of it: five header lines, then one line for each tree edge, then two closing lines.
    // After step p, with p from 0 to 3, the report is first(5 + p), and step 4 brings all ten
    // lines.
    const QStringList FullReport{"4 vertices",
                                 "5 edges",
                                 "Total weight: 15",
                                 "-------------------",
                                 "Minimal Spanning tree (Kruskal's Algorithm):",
                                 "(Connect  A to  B, Weight 1)",
                                 "(Connect  B to  C, Weight 2)",
                                 "(Connect  C to  D, Weight 3)",
                                 "      Edges: 3",
                                 "      Weight: 6"};

    void SetUp() override {
        StartWindow();
        // FullReport, the sample points in ThickEdges and the pointer positions in the tests below
        // all depend on this graph. A change to its layout or weights has to be carried through to
        // all of them.
        AddSquareWithDiagonal();
    }

    TPlayerBar& Bar() const { return *form->PlayerBar; }
    // The scripted clock moves a run on when a test calls Fire() or RunOut(), so no test of the
    // window waits for real time. Its starts list holds the interval of each start in order. The
    // pointer is not checked here, so dialogs.timer has to be set before the call.
    ScriptedStepTimer& Timer() const { return *dialogs.timer; }
    QStringList Report() const { return form->Memo2->Lines(); }
    // Gives -1 when no player exists, so that a stopped run can be compared with a plain number
    // from a table. Position 0 is different: a run is there, but shows its header and nothing
    // more.
    int Position() const {
        const TRunPlayer* player = form->Run().Player();
        return player ? player->Position() : -1;
    }

    // Kruskal's run, paused after its header.
    void StartPaused() {
        // The box has to be ticked before the click. Without it the run plays at once and stands
        // at step 1 instead of 0, as PlayPausesAndGoesOnWithTheTimer shows.
        Bar().StepByStepBox->setChecked(true);
        form->KruskalsBtn->click();
        ASSERT_EQ(Position(), 0);
        ASSERT_EQ(form->Run().Playback(), TPlayback::Paused);
    }

    // Which of the tree's three edges are drawn thick, sampled away from
    // the labels and the vertex discs.
    struct Thick {
        bool top, right, bottom;
        // The defaulted comparison covers all three flags, so a test checks the whole tree picture
        // with one EXPECT_EQ.
        friend bool operator==(const Thick&, const Thick&) = default;
    };
    Thick ThickEdges() const {
        // Reads nine pixels, from 4 before the line to 4 past it, at right angles to the edge.
        // Three or more black ones count as thick; fewer mean a thin line or none. So this cannot
        // tell a thin edge from a missing one.
        auto thickAcross = [this](int x, int y, bool horizontal) {
            int black = 0;
            for (int d = -4; d <= 4; ++d)
                black += horizontal ? IsBlack(x, y + d) : IsBlack(x + d, y);
            return black >= 3;
        };
        // The two horizontal edges are sampled at x 100, on y 60 and y 260, and the vertical one
        // at y 100, on x 260. They must stay in the order top, right, bottom, the order in which
        // the steps add them.
        return {thickAcross(100, 60, true), thickAcross(260, 100, false),
                thickAcross(100, 260, true)};
    }
    // Counts marked entries in the vertices' edge lists. An edge drawn once has one entry, so the
    // number equals the count of thick edges in the picture and the tests can hold the two against
    // each other.
    int MarkedEntries() const {
        int marked = 0;
        for (int i = 0; i < Graph().Count(); ++i)
            for (const TEdge& e : Graph().Node(i)->Edges)
                marked += e.InTree != 0;
        return marked;
    }

    // Whatever is added here has to be a QPushButton, because the failure message in
    // ExpectGraphCommandsEnabled casts each widget to that type and reads its text.
    std::vector<QWidget*> GraphControls() const {
        return {form->KruskalsBtn, form->PrimsBtn, form->ClearBtn, form->ResetBtn};
    }
    std::vector<QAction*> FileCommands() const { return {form->Load1, form->Save1, form->SaveAs1}; }
    void ExpectGraphCommandsEnabled(bool enabled) const {
        for (QWidget* w : GraphControls())
            EXPECT_EQ(w->isEnabled(), enabled)
                << w->metaObject()->className() << " "
                << qobject_cast<QPushButton*>(w)->text().toStdString();
        for (QAction* a : FileCommands())
            EXPECT_EQ(a->isEnabled(), enabled) << a->text().toStdString();
    }
};

// A sequence of bar commands from a run paused after its header, and what
// the window shows afterwards.
struct MoveCase {
    const char* name;
    // Pointers to members rather than buttons, since the table is built before any window exists.
    // Each test applies them to the bar of its own window.
    std::vector<QPushButton * TPlayerBar::*> clicks;
    int position; // -1: stopped, no recording
    // How many lines of FullReport are left: 5 plus the number of steps on show, or 10 at the end.
    // A stop does not change the number, so two steps and a stop leave 7.
    int lines;
    bool top, right, bottom;
    // Whether the window counts the marks as a tree of its own. It stays false while a run is
    // paused midway, even with thick edges on show, and becomes true at the end or when a stop
    // leaves marks behind.
    bool treeShown;
    const char* stateText;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row starts from position 0 with five lines. Going back from the end, for example, first
// takes the closing step, 4 to 3 and 10 lines to 8, and then the bottom edge with its line, 3 to 2
// and 8 to 7.
const std::vector<MoveCase> MoveCases = {
    {"header_only", {}, 0, 5, false, false, false, false, "Paused"},
    {"two_steps",
     {&TPlayerBar::StepForwardBtn, &TPlayerBar::StepForwardBtn},
     2,
     7,
     true,
     true,
     false,
     false,
     "Paused"},
    {"to_end", {&TPlayerBar::ToEndBtn}, 4, 10, true, true, true, true, "End of run"},
    {"back_from_the_end_takes_the_closing_lines",
     {&TPlayerBar::ToEndBtn, &TPlayerBar::StepBackBtn},
     3,
     8,
     true,
     true,
     true,
     false,
     "Paused"},
    {"back_from_a_tree_edge_takes_its_mark_and_line",
     {&TPlayerBar::ToEndBtn, &TPlayerBar::StepBackBtn, &TPlayerBar::StepBackBtn},
     2,
     7,
     true,
     true,
     false,
     false,
     "Paused"},
    {"to_start_leaves_the_header",
     {&TPlayerBar::ToEndBtn, &TPlayerBar::ToStartBtn},
     0,
     5,
     false,
     false,
     false,
     false,
     "Paused"},
    {"forward_after_back_as_before",
     {&TPlayerBar::StepForwardBtn, &TPlayerBar::StepForwardBtn, &TPlayerBar::StepBackBtn,
      &TPlayerBar::StepForwardBtn, &TPlayerBar::StepForwardBtn},
     3,
     8,
     true,
     true,
     true,
     false,
     "Paused"},
    {"stop_keeps_what_is_on_show",
     {&TPlayerBar::StepForwardBtn, &TPlayerBar::StepForwardBtn, &TPlayerBar::StopBtn},
     -1,
     7,
     true,
     true,
     false,
     true,
     ""},
    {"stop_before_any_mark", {&TPlayerBar::StopBtn}, -1, 5, false, false, false, false, ""},
    {"stop_at_the_end",
     {&TPlayerBar::ToEndBtn, &TPlayerBar::StopBtn},
     -1,
     10,
     true,
     true,
     true,
     true,
     ""},
};

class PlayerMoves : public PlayerWindowTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PlayerMoves, ChangeThePictureAndTheReport) {
    const MoveCase& c = GetParam();
    // Set before the run, so that a bar command which cleared the flag would show up in the check
    // at the end.
    Probe().Modified() = true;
    StartPaused();
    for (QPushButton* TPlayerBar::*button : c.clicks) {
        // click() on a disabled button does nothing, so without this check a greyed button would
        // show up as a wrong position further down and hide the real cause.
        ASSERT_TRUE((Bar().*button)->isEnabled()) << (Bar().*button)->text().toStdString();
        (Bar().*button)->click();
    }
    EXPECT_EQ(Position(), c.position);
    EXPECT_EQ(Report(), FullReport.first(c.lines));
    EXPECT_EQ((Thick{c.top, c.right, c.bottom}), ThickEdges());
    EXPECT_EQ(MarkedEntries(), int{c.top} + int{c.right} + int{c.bottom});
    EXPECT_EQ(Probe().TreeShown(), c.treeShown);
    EXPECT_EQ(Bar().StateLabel->text(), c.stateText);
    // The label is empty without a recording. The 4 is three tree edges and the closing step.
    EXPECT_EQ(Bar().PositionLabel->text(),
              c.position < 0 ? QString() : QStringLiteral("Step %1 of 4").arg(c.position));
    EXPECT_FALSE(Timer().active) << "nothing plays";
    EXPECT_TRUE(Probe().Modified()) << "no move changes Modified";
    // Graph commands come back at the end and after a stop.
    const bool free = c.position < 0 || c.position == 4;
    // With a recording at steps 0 to 3 the graph is held and the picture shows the forbidden
    // cursor. At step 4, or with no recording at all, both are released together.
    ExpectGraphCommandsEnabled(free);
    EXPECT_EQ(form->Image1->cursor().shape(), free ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    EXPECT_TRUE(dialogs.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Moves, PlayerMoves, ::testing::ValuesIn(MoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerWindowTest, PlayPausesAndGoesOnWithTheTimer) {
    form->KruskalsBtn->click();
    // Started without the step-by-step box, the run takes its first step at once and does not wait
    // for the timer.
    EXPECT_EQ(Position(), 1);
    EXPECT_EQ(Bar().PlayPauseBtn->text(), "Pause");
    EXPECT_EQ(Bar().StateLabel->text(), "Playing");
    EXPECT_EQ(Bar().PositionLabel->text(), "Step 1 of 4");
    EXPECT_EQ(form->Image1->cursor().shape(), Qt::ForbiddenCursor) << "editing is off";
    ExpectGraphCommandsEnabled(false);

    Bar().PlayPauseBtn->click();
    EXPECT_FALSE(Timer().active);
    EXPECT_EQ(Bar().PlayPauseBtn->text(), "Play");
    EXPECT_EQ(Bar().StateLabel->text(), "Paused");
    // Fire() reports whether a tick was delivered. After a pause it has nothing to deliver, so the
    // position has to stay where it was.
    EXPECT_FALSE(Timer().Fire()) << "a paused run waits";
    EXPECT_EQ(Position(), 1);

    Bar().PlayPauseBtn->click(); // the next step at once, then one per interval
    EXPECT_EQ(Position(), 2);
    EXPECT_TRUE(Timer().active);
    // One entry for the start of the run and one for going on after the pause, both with the
    // default of one second. A step taken by the timer itself adds no entry.
    EXPECT_EQ(Timer().starts, (std::vector<int>{1000, 1000}));
    // Carries the run from step 2 through the bottom edge to the closing step, where the timer
    // stops.
    Timer().RunOut();
    EXPECT_EQ(Position(), 4);
    EXPECT_EQ(Report(), FullReport);
    EXPECT_EQ(Bar().StateLabel->text(), "End of run");
    EXPECT_EQ(form->Image1->cursor().shape(), Qt::ArrowCursor);
    ExpectGraphCommandsEnabled(true);

    // Play at the end plays again from the start.
    Bar().PlayPauseBtn->click();
    // Playing again first takes back all marks and lines and then makes step 1 at once. That
    // leaves the top edge alone and 5 + 1 = 6 lines.
    EXPECT_EQ(Position(), 1);
    EXPECT_EQ(Report(), FullReport.first(6));
    EXPECT_EQ((Thick{true, false, false}), ThickEdges());
    ExpectGraphCommandsEnabled(false);
}

TEST_F(PlayerWindowTest, TheSpeedSetsTheIntervalAndCountsFromItsChange) {
    struct {
        double set;
        int interval;
    } const speeds[] = {{0.5, 500}, {0.1, 100}, {0.04, 100}, {5, 5000}, {7.5, 5000}, {2.3, 2300}};
    // Seconds become milliseconds, held between 100 and 5000. So 2.3 gives 2300, while 0.04 ends
    // at the lower limit and 7.5 at the upper one.
    for (const auto& speed : speeds) {
        Bar().SpeedEdit->setValue(speed.set);
        EXPECT_EQ(Bar().IntervalMs(), speed.interval) << speed.set;
    }
    Bar().SpeedEdit->setValue(0.5);
    form->KruskalsBtn->click();
    Bar().SpeedEdit->setValue(2.0);
    // The new speed restarts the running timer with a full interval of 2000 ms. The 500 ms that
    // had begun are given up, and no step is taken for them.
    EXPECT_EQ(Timer().starts, (std::vector<int>{500, 2000}));
    EXPECT_EQ(Position(), 1) << "a new speed does not step";
    Bar().PlayPauseBtn->click();
    // While a run is paused the new speed may be stored but must not start the timer, which would
    // set the run going again.
    Bar().SpeedEdit->setValue(3.0);
    EXPECT_FALSE(Timer().active) << "a paused run stays paused";
}

TEST_F(PlayerWindowTest, TheDefaultsAreOneSecondAndPlayingAtOnce) {
    EXPECT_EQ(Bar().IntervalMs(), 1000);
    EXPECT_FALSE(Bar().StepByStep());
    for (QPushButton* b : {Bar().ToStartBtn, Bar().StepBackBtn, Bar().PlayPauseBtn,
                           Bar().StepForwardBtn, Bar().ToEndBtn, Bar().StopBtn})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString() << " before any run";
    EXPECT_TRUE(Bar().PositionLabel->text().isEmpty());
}

TEST_F(PlayerWindowTest, AnEmptyGraphPausedAfterItsHeaderEndsAtTheFirstStep) {
    form->ResetBtn->click();
    Bar().StepByStepBox->setChecked(true);
    form->PrimsBtn->click();
    // A run has one step for each tree edge and one more for the closing lines. An empty graph has
    // no tree edge, so the closing step is the whole run: 0 + 1 = 1.
    EXPECT_EQ(Bar().PositionLabel->text(), "Step 0 of 1");
    EXPECT_EQ(Report().size(), 5);
    // The single step brings the two closing lines, 5 + 2 = 7, and ends the run at the same time.
    Bar().StepForwardBtn->click();
    EXPECT_EQ(Report(),
              (QStringList{"0 vertices", "0 edges", "Total weight: 0", "-------------------",
                           "Minimal Spanning tree (Prim's Algorithm):", "      Edges: 0",
                           "      Weight: 0"}));
    EXPECT_TRUE(Probe().TreeShown());
    EXPECT_EQ(form->Run().Playback(), TPlayback::Ended);
}

// The six keys, sent to the widget that has the focus.
struct KeyStep {
    Qt::Key key;
    // The position after the key, not before it; -1 means that the key stopped the run.
    int position;
    bool playing;
};

// The rows are one sequence, each starting where the row before it ended, so their order matters.
// Home comes before Space to bring the run back from 4 to 0; Space then plays, which takes step 1
// at once, and the second Space pauses there.
const std::vector<KeyStep> KeySteps = {
    {Qt::Key_Right, 1, false}, {Qt::Key_Right, 2, false},   {Qt::Key_Left, 1, false},
    {Qt::Key_End, 4, false},   {Qt::Key_Home, 0, false},    {Qt::Key_Space, 1, true},
    {Qt::Key_Space, 1, false}, {Qt::Key_Escape, -1, false},
};

TEST_F(PlayerWindowTest, KeysWorkWhateverHasTheFocusAndNeverPressIt) {
    form->show();
    // Keyboard focus needs a window that is really on the screen, so the test waits for it before
    // setting any.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    struct Target {
        const char* name;
        QWidget* widget;
    } const targets[] = {{"report panel", form->Memo2},     {"tutorial panel", form->Memo1},
                         {"To end button", Bar().ToEndBtn}, {"Stop button", Bar().StopBtn},
                         {"speed box", Bar().SpeedEdit},    {"Step by step", Bar().StepByStepBox},
                         {"the window", form.get()}};
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        // A new run can start for each target because the key sequence of the target before it
        // ended with Escape, which frees the Kruskal button again.
        StartPaused();
        target.widget->setFocus();
        // Right, Left, Home and End also move the caret in a text panel. The position is kept to
        // show that the player took the keys and the panel did not act on them as well.
        QTextCursor before = form->Memo2->textCursor();
        const double speed = Bar().SpeedEdit->value();
        // Space presses a focused button or check box; K pauses there.
        const bool pressable = qobject_cast<QAbstractButton*>(target.widget) != nullptr;
        for (const KeyStep& step : KeySteps) {
            const Qt::Key key = pressable && step.key == Qt::Key_Space ? Qt::Key_K : step.key;
            SCOPED_TRACE(QKeySequence(key).toString().toStdString());
            QTest::keyClick(target.widget, key);
            EXPECT_EQ(Position(), step.position);
            EXPECT_EQ(Timer().active, step.playing);
        }
        EXPECT_EQ(form->Memo2->textCursor().position(), before.position())
            << "the caret did not move";
        EXPECT_EQ(Bar().SpeedEdit->value(), speed);
        EXPECT_TRUE(Bar().StepByStepBox->isChecked()) << "Space did not toggle the box";
        // Escape comes at position 1 and leaves the report as it stands, 5 + 1 = 6 lines.
        EXPECT_EQ(Report(), FullReport.first(6)) << "stopped after one step";
    }
}

// During a run Space presses the focused button or check box, as in every
// window, and the player goes on as it was; K and the play/pause key pause
// it wherever the focus is.
TEST_F(PlayerWindowTest, SpaceOnAFocusedButtonOrCheckBoxPressesIt) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const struct {
        const char* name;
        std::function<QAbstractButton*()> widget;
        int position; // after Space, from the first step, paused
        bool checked; // Step by step, after Space
    } cases[] = {
        {"To end button", [this] { return Bar().ToEndBtn; }, 4, true},
        {"Step forward button", [this] { return Bar().StepForwardBtn; }, 2, true},
        {"Step by step box", [this] { return Bar().StepByStepBox; }, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartPaused();
        // One step forward, so that the three outcomes differ: To end gives 4, Step forward gives
        // 2, and the box leaves the position at 1.
        QTest::keyClick(Bar().StepForwardBtn, Qt::Key_Right);
        ASSERT_EQ(Position(), 1);
        QAbstractButton* button = c.widget();
        button->setFocus();
        // A disabled button cannot take the focus. Without this check the key below would test
        // nothing.
        ASSERT_TRUE(button->hasFocus());
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(Position(), c.position);
        EXPECT_EQ(Bar().StepByStepBox->isChecked(), c.checked);
        EXPECT_EQ(Timer().active, false) << "Space did not play or pause";
        if (!Bar().StepByStepBox->isChecked())
            Bar().StepByStepBox->setChecked(true);
        // QTest spells no key without a character, so the key comes as a
        // press of its own.
        const auto press = [&](Qt::Key key) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(button, &event);
        };
        for (const Qt::Key pause : {Qt::Key_K, Qt::Key_MediaTogglePlayPause}) {
            QTest::keyClick(button, Qt::Key_Home); // far from the end, where playing stops
            // The same key is sent twice: from position 0 the first press plays and the second
            // pauses. Home at the top of the loop gives both keys the same starting point.
            press(pause);
            EXPECT_TRUE(Timer().active) << "the second key did not play";
            press(pause);
            EXPECT_FALSE(Timer().active) << "the second key did not pause";
        }
        QTest::keyClick(button, Qt::Key_Escape); // stopped, so the next run may start
        EXPECT_EQ(form->Run().Player(), nullptr);
    }
}

TEST_F(PlayerWindowTest, HeldKeysRepeatMovesButNotPlayOrStop) {
    StartPaused();
    auto held = [this](Qt::Key key, const char* text) {
        // The last argument marks the press as an automatic repeat, as the system sends it while a
        // key is held down.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text), true);
        QApplication::sendEvent(form->Memo2, &press);
    };
    held(Qt::Key_Right, "");
    held(Qt::Key_Right, "");
    EXPECT_EQ(Position(), 2);
    // A repeated Space is ignored. If it counted, holding the key down would switch between
    // playing and paused at the repeat rate.
    held(Qt::Key_Space, " ");
    EXPECT_EQ(form->Run().Playback(), TPlayback::Paused);
    held(Qt::Key_Escape, "");
    EXPECT_EQ(Position(), 2) << "still on show";
}

TEST_F(PlayerWindowTest, KeysWithModifiersAreLeftToTheWidgets) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    StartPaused();
    form->Memo2->setFocus();
    // With Shift or Ctrl these keys select text or move the caret in the report panel, so the
    // player has to leave them alone.
    for (Qt::KeyboardModifiers modifiers : {Qt::ShiftModifier, Qt::ControlModifier}) {
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_Space}) {
            QTest::keyClick(form->Memo2, key, modifiers);
            EXPECT_EQ(Position(), 0) << QKeySequence(key | modifiers).toString().toStdString();
        }
    }
    // Arrow keys on the number pad arrive with the keypad modifier set. It must not be counted
    // with Shift and Ctrl, or those keys would be dead.
    QTest::keyClick(form->Memo2, Qt::Key_Right, Qt::KeypadModifier);
    EXPECT_EQ(Position(), 1) << "the number pad's arrows count";
}

TEST_F(PlayerWindowTest, WithoutARunTheKeysReachTheFocusedWidget) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->KruskalsBtn->setFocus();
    QTest::keyClick(form->KruskalsBtn, Qt::Key_Space);
    EXPECT_EQ(Position(), 1) << "Space pressed the button and started a run";
    Timer().RunOut();
    // The recording has to go first. While it is there, keys are still offered to the player even
    // though the run has ended.
    Bar().StopBtn->click();
    Bar().SpeedEdit->setFocus();
    QTest::keyClick(Bar().SpeedEdit, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(Bar().SpeedEdit->value(), 1.1);
}

TEST_F(PlayerWindowTest, InputDuringPlaybackDoesNothingNowOrLater) {
    // Opens the vertex menu on B and starts a move, so the run begins with a gesture under way.
    Release(260, 60); // B
    Choose(form->Movevertex1);
    Probe().Modified() = true;
    // With a file name and unsaved changes, Save could write without asking anything. The check
    // that square.gra does not exist would then fail.
    Probe().GraphFileName() = FileInFolder("square.gra");
    form->KruskalsBtn->click();
    ASSERT_EQ(Position(), 1);

    const int vertices = Graph().Count();
    const QPoint b(Graph().Node(1)->X, Graph().Node(1)->Y);
    // One answer waits for each kind of file dialog. A dialog that opened would use it up, which
    // is why the sizes are compared with 1 afterwards.
    dialogs.openAnswers.push_back(FileInFolder("other.gra"));
    dialogs.saveAnswers.push_back(FileInFolder("saved.gra"));
    // The handlers are called directly as well as through their controls. A disabled button or
    // action swallows the click, so the direct calls are what tests that each handler refuses by
    // itself.
    auto tryEverything = [&] {
        Move(300, 200); // would move B
        Release(300, 200);
        Release(60, 60);
        Release(160, 60);
        form->KruskalsBtn->click();
        form->PrimsBtn->click();
        form->PrimsBtnClick();
        form->ClearBtn->click();
        form->ClearBtnClick();
        form->ResetBtn->click();
        form->ResetBtnClick();
        form->Load1->trigger();
        form->Load1Click();
        form->Save1->trigger();
        form->SaveAs1->trigger();
        form->Save1Click();
    };
    tryEverything();
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(Position(), 1) << "the same run plays on";
    Bar().PlayPauseBtn->click(); // paused before the end holds the graph too
    tryEverything();
    Bar().PlayPauseBtn->click();
    Timer().RunOut();
    // Gives anything that was put off during playback the chance to act, so that the checks below
    // cover later effects too.
    QCoreApplication::processEvents();

    EXPECT_EQ(Report(), FullReport) << "Kruskal's run played to its end, nothing else";
    EXPECT_EQ(Graph().Count(), vertices);
    EXPECT_EQ(QPoint(Graph().Node(1)->X, Graph().Node(1)->Y), b);
    EXPECT_EQ(MarkedEntries(), 3);
    EXPECT_TRUE(dialogs.questions.empty()) << "no save prompt";
    EXPECT_EQ(dialogs.openAnswers.size(), 1u) << "no open dialog";
    EXPECT_EQ(dialogs.saveAnswers.size(), 1u) << "no save dialog";
    EXPECT_FALSE(QFile::exists(FileInFolder("square.gra")));
    EXPECT_TRUE(Probe().Modified());
    // The run ended the move as Escape does, before it started.
    EXPECT_FALSE(Probe().MovingNode()) << "the move outlived the run's start";
    EXPECT_NE(form->Image1->cursor().shape(), Qt::PointingHandCursor);
    dialogs.openAnswers.clear();
    dialogs.saveAnswers.clear();
}

TEST_F(PlayerWindowTest, AtTheEndBackAndStartStayUntilTheMarksGo) {
    struct {
        const char* name;
        // The release comes last because it adds a vertex. A run after it would report 5 vertices
        // and no longer match FullReport.
        std::function<void()> removeMarks;
    } const ways[] = {
        {"Clear spanning treee", [this] { form->ClearBtn->click(); }},
        {"release on empty space", [this] { Release(330, 200); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        PlayWholeRun(form->KruskalsBtn);
        EXPECT_TRUE(Bar().StepBackBtn->isEnabled());
        EXPECT_TRUE(Bar().ToStartBtn->isEnabled());
        EXPECT_FALSE(Bar().StepForwardBtn->isEnabled());
        way.removeMarks();
        EXPECT_EQ(MarkedEntries(), 0);
        EXPECT_EQ(form->Run().Player(), nullptr);
        EXPECT_FALSE(Bar().StepBackBtn->isEnabled());
        EXPECT_FALSE(Bar().ToStartBtn->isEnabled());
        EXPECT_FALSE(Bar().PlayPauseBtn->isEnabled());
        EXPECT_EQ(Report(), FullReport) << "the report stays";
    }
    EXPECT_EQ(Graph().Count(), 5) << "the release added a vertex, as without a player";
}

// A move started before the run ends when the run starts, as Escape ends it:
// at the end the vertex follows no pointer and the player stays.
TEST_F(PlayerWindowTest, AtTheEndAMoveStartedBeforeTheRunIsOver) {
    Release(260, 60); // B
    Choose(form->Movevertex1);
    Move(280, 90);
    PlayWholeRun(form->KruskalsBtn);
    ASSERT_TRUE(Bar().StepBackBtn->isEnabled());
    EXPECT_FALSE(Probe().MovingNode());
    Move(300, 120);
    EXPECT_EQ(QPoint(Graph().Node(1)->X, Graph().Node(1)->Y), QPoint(260, 60));
    EXPECT_NE(form->Run().Player(), nullptr) << "the graph did not change under the recording";
    EXPECT_TRUE(Bar().StepBackBtn->isEnabled());
    EXPECT_EQ(MarkedEntries(), 3);
}

TEST_F(PlayerWindowTest, CloseDuringPlaybackStopsTheRunThenAsks) {
    form->show();
    Probe().Modified() = true;
    form->KruskalsBtn->click();
    // One tick after the first step gives position 2, so the closing finds a run with two edges
    // marked.
    Timer().Fire();
    ASSERT_EQ(Position(), 2);

    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::Cancel);
    form->close();
    // The run is stopped before the question comes. Cancel therefore keeps the window but does not
    // bring the run back.
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, "Save current graph first?");
    EXPECT_TRUE(form->isVisible()) << "Cancel keeps the window";
    EXPECT_EQ(form->Run().Player(), nullptr) << "and the run stopped";
    EXPECT_FALSE(Timer().active);
    EXPECT_EQ(Graph().Count(), 4);
    EXPECT_EQ(Report(), FullReport.first(7));
    EXPECT_TRUE(Probe().TreeShown()) << "two marks on show";
    EXPECT_TRUE(Probe().Modified());
    ExpectGraphCommandsEnabled(true);

    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
    form->close();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(PlayerWindowTest, CloseDuringPlaybackWithoutChangesClosesAtOnce) {
    form->show();
    form->KruskalsBtn->click();
    // No answer is queued, since a run leaves Modified alone and there is nothing to ask about.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(Timer().active);
    EXPECT_TRUE(dialogs.questions.empty());
}

// The program's own clock: it calls back while started, and not once stopped.
TEST(QtStepTimer, CallsBackUntilStopped) {
    TQtStepTimer timer;
    int calls = 0;
    timer.OnTimeout = [&] { ++calls; };
    EXPECT_FALSE(timer.IsActive());
    timer.Start(5);
    EXPECT_TRUE(timer.IsActive());
    // The real timer needs a running event loop, which qWaitFor provides. Two calls prove that it
    // repeats; the 10 seconds are an upper limit for slow machines, not the usual wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls >= 2; }, 10000)) << "it repeats";
    timer.Stop();
    EXPECT_FALSE(timer.IsActive());
    const int stoppedAt = calls;
    // Six intervals of 5 ms, enough for a timer that went on by mistake to be noticed.
    QTest::qWait(30);
    EXPECT_EQ(calls, stoppedAt);
}

} // namespace

QUILLET_GTEST_QT_MAIN()
