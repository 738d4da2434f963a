// Editing the picture by keyboard alone: the cursor, the keys that release
// the left button at it and the jump keys, each gesture compared with the
// same gesture made by the mouse; and the picture's words for a screen reader.

#include "Editor/KeyboardCursor.h"
#include "Platform/TMemo.h"
#include "support/QtTestMain.h"
#include "support/WindowFixture.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTest>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// GoogleTest finds PrintTo by the argument's namespace, so it has to stand beside the case types.
// The constraint takes in whatever has a label; a failing case then prints that label instead of
// its raw bytes.
template <class Case>
requires requires(const Case& c) {
    c.label;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

// One gesture in the picture, made either way.
enum class TAct { Vertex, Edge, Weight, Move, DeleteVertex, DeleteEdge };

// The members stay a plain aggregate, so that the tables below can write a gesture as a brace list
// and leave the weight out.
struct Gesture {
    TAct act;
    QPoint at;
    QPoint to;        // Edge and Move: where the gesture ends
    QString weight{}; // Weight: the answer typed in the input box
};

// The graph as the store holds it, and the history's last step.
struct Built {
    // Name, X and Y, in the order of the vertex indices.
    std::vector<std::tuple<std::string, int, int>> vertices;
    // Grouped by the vertex whose list holds the entry, then in the order of that list; from and
    // to are vertex indices.
    std::vector<std::tuple<int, int, int>> entries; // from, to, weight
    QString undoText;
    bool modified = false;

    // Compares the members in turn, the vectors element by element. The same graph built in
    // another order, or with an edge stored from its other end, therefore counts as different.
    friend bool operator==(const Built&, const Built&) = default;
};

// GoogleTest uses this to show both sides when the comparison of two snapshots fails.
std::ostream& operator<<(std::ostream& os, const Built& b) {
    for (const auto& [name, x, y] : b.vertices)
        os << name << "(" << x << "," << y << ") ";
    for (const auto& [from, to, weight] : b.entries)
        os << from << "-" << to << ":" << weight << " ";
    return os << "[" << b.undoText.toStdString() << "]" << (b.modified ? " modified" : "");
}

// One sequence of gestures. The key that releases the button is fixed for the whole case, so the
// three cases together cover the three keys.
struct BuildCase {
    const char* label;
    int releaseKey; // Return, Enter or Space
    std::vector<Gesture> gestures;
};

// Makes a gesture twice over: ByKeys goes through key events alone, ByMouse through the fixture's
// mouse helpers. Snapshot reduces the outcome to values that can be compared after the window is
// gone.
class KeyboardEditing : public WindowFixture {
protected:
    void SetUp() override { StartWindow(); }

    TKeyboardCursor& Keys() const { return Probe().Keys(); }

    // A key pressed as the desktop delivers it: to the open menu if any,
    // else to the picture, which has the focus.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The target is chosen once, before the press. A press that opens or closes a menu still
        // has its release sent to the widget that got the press.
        QWidget* target = OpenPopup() ? static_cast<QWidget*>(OpenPopup()) : form->Image1;
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        // sendEvent delivers at once, without the event loop, so the effect of the key can be
        // checked as soon as Press returns.
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &release);
    }

    // Steers the cursor to p by 5 px steps, then 1 px steps with Shift.
    void SteerTo(QPoint p) {
        // The first arrow key only shows the cursor and does not move it, so this Right costs no
        // step.
        if (!Keys().Shown())
            Press(Qt::Key_Right);
        ASSERT_TRUE(Keys().Shown());
        // Read only after the cursor is shown; before that there is no point to measure from.
        const QPoint from = *Keys().Shown();
        // Splits a distance into whole steps and a rest. From 192 to 203 the delta is 11: two
        // plain presses make 10, one with Shift makes the last pixel. A delta of 0 presses
        // nothing.
        const auto along = [&](int delta, int less, int more) {
            const int key = delta < 0 ? less : more;
            for (int i = 0; i < std::abs(delta) / TKeyboardCursor::Step; ++i)
                Press(key);
            for (int i = 0; i < std::abs(delta) % TKeyboardCursor::Step; ++i)
                Press(key, Qt::ShiftModifier);
        };
        along(p.x() - from.x(), Qt::Key_Left, Qt::Key_Right);
        along(p.y() - from.y(), Qt::Key_Up, Qt::Key_Down);
        // Confirms the landing, since a step lost at the border or to a menu left open would put
        // the later release in the wrong place.
        ASSERT_EQ(Keys().Shown(), std::optional<QPoint>(p));
    }

    // Chooses a command of the open menu with the arrow keys and Return.
    void ChooseByKeys(QAction* action) {
        QMenu* menu = OpenPopup();
        ASSERT_NE(menu, nullptr) << "no menu is open";
        // Gives -1 when the menu lacks the action, which the next check turns into a failure that
        // names it.
        const qsizetype at = menu->actions().indexOf(action);
        ASSERT_GE(at, 0) << "the open menu lacks " << action->text().toStdString();
        // A menu opens with nothing highlighted, so the action at index 0 takes one Down and the
        // one at index 2 takes three. The count holds only while Down stops at each action in
        // turn.
        for (qsizetype i = 0; i <= at; ++i)
            Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        // A menu still open would swallow the keys of the next gesture, as Press prefers it to the
        // picture.
        ASSERT_EQ(OpenPopup(), nullptr) << "the menu stayed open";
    }

    // Every gesture starts with a release at its first point. On a free place that release is the
    // whole gesture; on a vertex or an edge it opens the menu from which the command is chosen.
    void ByKeys(const Gesture& g, int releaseKey) {
        const auto releaseAt = [&](QPoint p) {
            // A fatal assertion leaves only the function it stands in. Each level therefore wraps
            // its calls in this macro, or the gesture would go on from a wrong place.
            ASSERT_NO_FATAL_FAILURE(SteerTo(p));
            Press(releaseKey);
        };
        ASSERT_NO_FATAL_FAILURE(releaseAt(g.at));
        switch (g.act) {
        case TAct::Vertex:
            // Nothing is left to do: the release above has already made the vertex.
            break;
        case TAct::Edge:
            ASSERT_NO_FATAL_FAILURE(ChooseByKeys(form->EdgeStart));
            // The command only begins the edge; this second release, at the other vertex, ends it.
            ASSERT_NO_FATAL_FAILURE(releaseAt(g.to));
            break;
        case TAct::Weight:
            // The answer has to be queued before the command is chosen, because the input box asks
            // for it while the command runs.
            dialogs.inputAnswers.push_back(g.weight);
            ASSERT_NO_FATAL_FAILURE(ChooseByKeys(form->Changeweight1));
            break;
        case TAct::Move:
            ASSERT_NO_FATAL_FAILURE(ChooseByKeys(form->Movevertex1));
            ASSERT_NO_FATAL_FAILURE(releaseAt(g.to));
            break;
        case TAct::DeleteVertex:
            ASSERT_NO_FATAL_FAILURE(ChooseByKeys(form->DeleteVertex1));
            break;
        case TAct::DeleteEdge:
            ASSERT_NO_FATAL_FAILURE(ChooseByKeys(form->Delete1));
            break;
        }
    }

    // The counterpart of ByKeys, with the same switch over the acts. A new act needs a branch in
    // both, or the two snapshots would not come from the same gesture.
    void ByMouse(const Gesture& g) {
        Move(g.at.x(), g.at.y());
        Release(g.at.x(), g.at.y());
        switch (g.act) {
        case TAct::Vertex:
            break;
        case TAct::Edge:
        case TAct::Move:
            // An edge and a move differ only in the command; both end with a second release at
            // g.to.
            ASSERT_NO_FATAL_FAILURE(
                Choose(g.act == TAct::Edge ? form->EdgeStart : form->Movevertex1));
            Move(g.to.x(), g.to.y());
            Release(g.to.x(), g.to.y());
            break;
        case TAct::Weight:
            dialogs.inputAnswers.push_back(g.weight);
            ASSERT_NO_FATAL_FAILURE(Choose(form->Changeweight1));
            break;
        case TAct::DeleteVertex:
            ASSERT_NO_FATAL_FAILURE(Choose(form->DeleteVertex1));
            break;
        case TAct::DeleteEdge:
            ASSERT_NO_FATAL_FAILURE(Choose(form->Delete1));
            break;
        }
    }

    // Copies everything by value, so the result outlives the form it was read from.
    Built Snapshot() const {
        Built b;
        const TGraphList& g = Graph();
        for (int i = 0; i < g.Count(); ++i) {
            b.vertices.emplace_back(g.Get(i), g.Node(i)->X, g.Node(i)->Y);
            for (const TEdge& e : g.Node(i)->Edges)
                b.entries.emplace_back(i, e.ToIndex, e.Weight);
        }
        // The text of the undo command tells which step the history holds last, so the two ways
        // must also agree on how the step was recorded.
        b.undoText = form->Undo1->text();
        b.modified = Probe().Modified();
        return b;
    }

    // The picture as the screen shows it, overlays included.
    QImage OnScreen() const { return form->Image1->grab().toImage(); }
};

class KeyboardBuild : public KeyboardEditing, public ::testing::WithParamInterface<BuildCase> {};

// Builds the graph by keys, then again by mouse in a new window, and expects equal snapshots.
TEST_P(KeyboardBuild, MakesTheGraphThatTheMouseMakes) {
    const BuildCase& c = GetParam();
    for (const Gesture& g : c.gestures)
        ASSERT_NO_FATAL_FAILURE(ByKeys(g, c.releaseKey));
    // Must be taken before form.reset(), as it reads the graph and the undo command of the living
    // window.
    const Built byKeys = Snapshot();
    // Without this, gestures that did nothing either way would give two equal empty graphs and
    // pass.
    ASSERT_FALSE(byKeys.vertices.empty());
    // An answer left in the queue would mean that the box for the weight never opened.
    ASSERT_TRUE(dialogs.AllAnswered());

    // The old window goes before the new one starts, so the mouse begins with an empty graph and a
    // fresh history.
    form.reset();
    StartWindow();
    for (const Gesture& g : c.gestures)
        ASSERT_NO_FATAL_FAILURE(ByMouse(g));
    EXPECT_EQ(byKeys, Snapshot());
}

// (203, 181) lies 11 px right of and 11 px above the centre, so it needs both step sizes. (200,
// 110) is the middle of the edge from (100, 100) to (300, 120). After the move to (303, 97) the
// edge from (60, 60) passes (110, 60) about 7 px away, and the release there must still find it.
// The labels become test names, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, KeyboardBuild,
    ::testing::Values(BuildCase{"vertices_by_5_and_1_px_steps",
                                Qt::Key_Return,
                                {{TAct::Vertex, {192, 192}, {}},
                                 {TAct::Vertex, {203, 181}, {}},
                                 {TAct::Vertex, {41, 333}, {}},
                                 {TAct::Vertex, {0, 384}, {}}}},
                      BuildCase{"edges_by_menu_and_a_weight_typed",
                                Qt::Key_Enter,
                                {{TAct::Vertex, {100, 100}, {}},
                                 {TAct::Vertex, {300, 120}, {}},
                                 {TAct::Vertex, {200, 300}, {}},
                                 {TAct::Edge, {100, 100}, {300, 120}},
                                 {TAct::Edge, {300, 120}, {200, 300}},
                                 {TAct::Weight, {200, 110}, {}, QStringLiteral("12")}}},
                      BuildCase{"a_move_and_deletes",
                                Qt::Key_Space,
                                {{TAct::Vertex, {60, 60}, {}},
                                 {TAct::Vertex, {260, 60}, {}},
                                 {TAct::Vertex, {160, 260}, {}},
                                 {TAct::Edge, {60, 60}, {260, 60}},
                                 {TAct::Edge, {260, 60}, {160, 260}},
                                 {TAct::Move, {260, 60}, {303, 97}},
                                 {TAct::DeleteEdge, {110, 60}, {}},
                                 {TAct::DeleteVertex, {60, 60}, {}}}}),
    [](const auto& info) { return std::string(info.param.label); });

// Keys to press in the square with its diagonal, and the place where they must leave the cursor.
struct JumpCase {
    const char* label;
    std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
    QPoint lands;
    const char* under; // what a screen reader hears of the place
};

class KeyboardJump : public KeyboardEditing, public ::testing::WithParamInterface<JumpCase> {};

// The square with its diagonal (A top left, B top right, C bottom right, D
// bottom left); its entries in list order: A-B, A-C, B-C, C-D, D-A.
TEST_P(KeyboardJump, LandsOnTheVertexOrMiddleInGraphOrder) {
    const JumpCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(AddSquareWithDiagonal());
    for (const auto& [key, modifiers] : c.keys)
        Press(key, modifiers);
    EXPECT_EQ(Keys().Shown(), std::optional<QPoint>(c.lands));
    // The expected text holds an en dash, so it has to be decoded as UTF-8.
    EXPECT_EQ(Keys().UnderCursor(), QString::fromUtf8(c.under));
}

// Page Down and Page Up go through the vertices; with Ctrl they go through the middles of the
// edges.
constexpr auto Next = std::pair{Qt::Key_PageDown, Qt::KeyboardModifiers()};
constexpr auto Previous = std::pair{Qt::Key_PageUp, Qt::KeyboardModifiers()};
constexpr auto NextEdge = std::pair{Qt::Key_PageDown, Qt::KeyboardModifiers(Qt::ControlModifier)};
constexpr auto PreviousEdge = std::pair{Qt::Key_PageUp, Qt::KeyboardModifiers(Qt::ControlModifier)};
// As the first key of a case an arrow only shows the cursor at the centre; after that it moves by
// one step.
constexpr auto Left = std::pair{Qt::Key_Left, Qt::KeyboardModifiers()};
constexpr auto Down = std::pair{Qt::Key_Down, Qt::KeyboardModifiers()};

// Five Next over four vertices go A, B, C, D and back to A. The middle of A-B is ((60 + 260) / 2,
// 60) = (160, 60). In the last case the first Left shows the cursor at (192, 192), the second
// moves it to 187, and six Down add 30 to reach (187, 222), about 25 px off the diagonal. A jump
// key, unlike an arrow, already jumps when it is the first key.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardJump,
    ::testing::Values(
        JumpCase{"first_vertex",
                 {Next},
                 {60, 60},
                 "Vertex A, 3 edges: B weight 1, C weight 5, D weight 4"},
        JumpCase{"third_vertex",
                 {Next, Next, Next},
                 {260, 260},
                 "Vertex C, 3 edges: A weight 5, B weight 2, D weight 3"},
        JumpCase{"wraps_past_the_last",
                 {Next, Next, Next, Next, Next},
                 {60, 60},
                 "Vertex A, 3 edges: B weight 1, C weight 5, D weight 4"},
        JumpCase{"previous_from_nowhere_is_the_last",
                 {Previous},
                 {60, 260},
                 "Vertex D, 2 edges: A weight 4, C weight 3"},
        JumpCase{"previous_wraps_past_the_first",
                 {Next, Previous},
                 {60, 260},
                 "Vertex D, 2 edges: A weight 4, C weight 3"},
        JumpCase{"first_middle", {NextEdge}, {160, 60}, "Edge A\u2013B, weight 1"},
        JumpCase{"second_middle_is_the_diagonal",
                 {NextEdge, NextEdge},
                 {160, 160},
                 "Edge A\u2013C, weight 5"},
        JumpCase{"last_middle", {PreviousEdge}, {60, 160}, "Edge D\u2013A, weight 4"},
        JumpCase{"middle_back_and_forth",
                 {NextEdge, NextEdge, NextEdge, PreviousEdge},
                 {160, 160},
                 "Edge A\u2013C, weight 5"},
        JumpCase{"off_a_vertex_starts_again",
                 {Next, Next, Left, Next},
                 {60, 60},
                 "Vertex A, 3 edges: B weight 1, C weight 5, D weight 4"},
        JumpCase{"centre_lies_on_the_diagonal", {Left}, {192, 192}, "Edge A\u2013C, weight 5"},
        JumpCase{"nothing_off_the_lines",
                 {Left, Left, Down, Down, Down, Down, Down, Down},
                 {187, 222},
                 ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(KeyboardEditing, CursorStaysWithinThePicture) {
    // Spent on showing the cursor: it stands at the centre, not one step above it.
    Press(Qt::Key_Up);
    ASSERT_EQ(Keys().Shown(), std::optional<QPoint>(QPoint(192, 192)));
    // 100 steps of 5 px are far more than the 192 px to the left border, so x must stop at 0.
    for (int i = 0; i < 100; ++i)
        Press(Qt::Key_Left);
    // With Shift the same count moves by 1 px each: 192 + 100 = 292, still inside.
    for (int i = 0; i < 100; ++i)
        Press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Keys().Shown(), std::optional<QPoint>(QPoint(0, 292)));
    for (int i = 0; i < 100; ++i)
        Press(Qt::Key_Right);
    for (int i = 0; i < 100; ++i)
        Press(Qt::Key_Down);
    EXPECT_EQ(Keys().Shown(),
              std::optional<QPoint>(QPoint(DrawingAreaSize - 1, DrawingAreaSize - 1)));
}

// The cursor takes its place from the mouse, both before it is shown and while it is.
TEST_F(KeyboardEditing, CrossStartsWhereTheMouseLastWas) {
    Move(77, 133);
    Move(400, 133); // outside: the last point inside stays
    // Shows the cursor at the remembered point; y stays 133 because the first key makes no step.
    Press(Qt::Key_Down);
    EXPECT_EQ(Keys().Shown(), std::optional<QPoint>(QPoint(77, 133)));
    // With the cursor shown, a mouse move takes it along.
    Move(20, 30);
    EXPECT_EQ(Keys().Shown(), std::optional<QPoint>(QPoint(20, 30)));
}

TEST_F(KeyboardEditing, FirstKeyOnlyShowsTheCursor) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // Each key needs a new window, since after one key the cursor is shown and the next would
        // no longer be the first.
        form.reset();
        StartWindow();
        Press(key);
        EXPECT_EQ(Graph().Count(), 0) << "a release before the cursor was seen";
        EXPECT_EQ(Keys().Shown(), std::optional<QPoint>(QPoint(192, 192)));
        // The same key again now releases at the cursor and makes a vertex at the centre.
        Press(key);
        ASSERT_EQ(Graph().Count(), 1);
        EXPECT_EQ(QPoint(Graph().Node(0)->X, Graph().Node(0)->Y), QPoint(192, 192));
    }
}

TEST_F(KeyboardEditing, CrossIsOnTheScreenOnlyWhileTheCursorIs) {
    ASSERT_NO_FATAL_FAILURE(AddSquareWithDiagonal());
    const QImage untouched = OnScreen();
    // A deep copy, so that later painting into the picture cannot change the image it is compared
    // with.
    const QImage picture = Picture().copy();
    // Also sets the place where the cross will appear, which the pixel check below relies on.
    Move(100, 200);
    EXPECT_TRUE(OnScreen() == untouched) << "a mouse move showed something";

    Press(Qt::Key_Down);
    const QImage withCross = OnScreen();
    EXPECT_FALSE(withCross == untouched) << "no cross after an arrow key";
    EXPECT_NE(withCross.pixel(100, 200), untouched.pixel(100, 200));
    // Picture() is the drawing itself and OnScreen() the widget with its overlays; the cross may
    // change only the second.
    EXPECT_TRUE(Picture() == picture) << "the cross went into the picture that exports use";

    // The Tab reason stands for the focus really leaving, in contrast to the popup reason in the
    // next test.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form->Image1, &out);
    EXPECT_EQ(Keys().Shown(), std::nullopt);
    EXPECT_TRUE(OnScreen() == untouched) << "the cross stayed after the focus left";
}

TEST_F(KeyboardEditing, MenuKeepsTheCrossForTheGesture) {
    ASSERT_NO_FATAL_FAILURE(AddSquareWithDiagonal());
    // Puts the cursor on A at (60, 60), so that Return opens the menu of that vertex.
    Press(Qt::Key_PageDown);
    Press(Qt::Key_Return);
    ASSERT_NE(OpenPopup(), nullptr);
    // The menu takes the focus for a while; the cross waits for its end.
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(form->Image1, &out);
    ASSERT_NO_FATAL_FAILURE(ChooseByKeys(form->EdgeStart));
    // The cross has to outlast the menu, because the second release of the edge is steered from
    // here.
    EXPECT_EQ(Keys().Shown(), std::optional<QPoint>(QPoint(60, 60)));
    EXPECT_TRUE(Probe().MakingEdge());
}

// How the focus reached the picture, and whether its frame shows: only when
// the keyboard brought it or has been used in it since, so that a mouse
// user's window stays as it was.
struct FocusCase {
    const char* label;
    // A plain function pointer, which ClickPicture and the lambdas without captures both convert
    // to.
    void (*arrive)(TForm1& form);
    bool frame;
};

void ClickPicture(TForm1& form) {
    // 40 px right of and below the square's corner at (260, 260), so the click meets no vertex or
    // edge and opens no menu that would take the focus.
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(300, 300));
}

const FocusCase focusCases[] = {
    {"Tab from the Kruskal's button",
     [](TForm1& form) {
         // Focus is given with the mouse reason, so that only the Tab that follows counts as the
         // keyboard's doing.
         form.KruskalsBtn->setFocus(Qt::MouseFocusReason);
         QTest::keyClick(form.KruskalsBtn, Qt::Key_Tab);
     },
     true},
    {"Shift+Tab from the report",
     [](TForm1& form) {
         form.Memo2->setFocus(Qt::MouseFocusReason);
         // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
         // set.
         QTest::keyClick(form.Memo2, Qt::Key_Backtab, Qt::ShiftModifier);
     },
     true},
    {"a click in the picture", ClickPicture, false},
    {"a click on Kruskal's, which the run greys",
     [](TForm1& form) {
         // When a focused widget is disabled, Qt passes the focus to the next one in the tab
         // order. The picture then gets it although no key was pressed, and must show no frame.
         form.KruskalsBtn->setFocus(Qt::MouseFocusReason);
         QTest::mouseClick(form.KruskalsBtn, Qt::LeftButton);
     },
     false},
    {"a click in the picture, then an arrow key",
     [](TForm1& form) {
         ClickPicture(form);
         // The click alone leaves the frame off, as the case above shows; the arrow key is what
         // turns it on.
         QTest::keyClick(form.Image1, Qt::Key_Right);
     },
     true},
};

class FocusFrame : public KeyboardEditing, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusFrame, ShowsOnlyWhenTheKeyboardBroughtTheFocus) {
    const FocusCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(AddSquareWithDiagonal());
    // Real focus needs a shown and active window, so this test waits for one before it moves the
    // focus.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // A point 1 px in from the left border at half height, where the frame runs when it is drawn.
    const QPoint edge(1, form->Image1->height() / 2);
    const QColor highlight = form->Image1->palette().color(QPalette::Highlight);
    // Proves that the point is not in the highlight colour beforehand, so that finding it later
    // means the frame.
    ASSERT_NE(OnScreen().pixelColor(edge), highlight);
    c.arrive(*form);
    ASSERT_TRUE(form->Image1->hasFocus()) << "the focus went elsewhere";
    // Compares two truth values, so a missing frame and an unwanted one both fail.
    EXPECT_EQ(OnScreen().pixelColor(edge) == highlight, c.frame);
}

// No name function is given, because these labels hold spaces and punctuation that test names may
// not have. The cases are numbered, and PrintTo shows the label.
INSTANTIATE_TEST_SUITE_P(Arrivals, FocusFrame, ::testing::ValuesIn(focusCases));

} // namespace

QUILLET_GTEST_QT_MAIN()
