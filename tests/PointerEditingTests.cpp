// Editing the graph with the mouse: the release and move handlers, the two
// pop-up menus, moving a vertex, weights and the names of new vertices, all
// through real mouse events on Image1.

#include "Editor/PlayerBar.h"
#include "Editor/ThemeChooser.h"
#include "Platform/TMemo.h"
#include "support/GraphInvariants.h"
#include "support/QtTestMain.h"
#include "support/WindowFixture.h"

#include <QCursor>
#include <QFile>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <optional>
#include <random>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Both constants have an alpha byte of zero, in the same form as the values from PixelAt, so they
// can be compared with == directly.
constexpr QRgb Lime = 0x00FF00;
constexpr QRgb Red = 0xFF0000;

// Parameters of the tables below print as their labels.
template <class Case>
requires requires(const Case& c) {
    c.label;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

// Gives a name of exactly one byte, also above 127: 0xB0 becomes "\xb0" and not the two bytes that
// UTF-8 would use.
std::string OneChar(int code) {
    return std::string(1, static_cast<char>(code));
}

// Everything a gesture may change, for "nothing changed" checks.
struct WindowState {
    std::vector<std::string> names;
    std::vector<QPoint> centres;
    std::vector<int> indices;
    std::vector<std::vector<TEdge>> entries;
    int edgeTotal = 0;
    std::uint8_t nextName = 0;
    // The two node pointers are compared by address, which tells whether the same vertex is meant.
    // They belong to the graph, so a snapshot must not follow them once vertices may have been
    // deleted.
    TNode* edgeFrom = nullptr;
    TNode* hitNode = nullptr;
    TEdge hitEdge;
    QPoint lastMovePoint;
    QPoint screenUpPoint;
    bool makingEdge = false;
    bool movingNode = false;
    bool modified = false;
    bool treeShown = false;
    bool ownCursor = false;
    QImage picture;
};

// The usual pattern is to take State(), make the gesture, set in the old snapshot the few fields
// that should have changed, and compare. The checks are EXPECT, so one failure reports all the
// fields that differ. Entries and pictures are compared as a whole, with a short message.
void ExpectSameState(const WindowState& before, const WindowState& after) {
    EXPECT_EQ(before.names, after.names);
    EXPECT_EQ(before.centres, after.centres);
    EXPECT_EQ(before.indices, after.indices);
    EXPECT_TRUE(before.entries == after.entries) << "edge entries changed";
    EXPECT_EQ(before.edgeTotal, after.edgeTotal);
    EXPECT_EQ(before.nextName, after.nextName);
    EXPECT_EQ(before.edgeFrom, after.edgeFrom);
    EXPECT_EQ(before.hitNode, after.hitNode);
    EXPECT_TRUE(before.hitEdge == after.hitEdge) << "HitEdge changed";
    EXPECT_EQ(before.lastMovePoint, after.lastMovePoint);
    EXPECT_EQ(before.screenUpPoint, after.screenUpPoint);
    EXPECT_EQ(before.makingEdge, after.makingEdge);
    EXPECT_EQ(before.movingNode, after.movingNode);
    EXPECT_EQ(before.modified, after.modified);
    EXPECT_EQ(before.treeShown, after.treeShown);
    EXPECT_EQ(before.ownCursor, after.ownCursor);
    EXPECT_TRUE(before.picture == after.picture) << "the picture changed";
}

class PointerEditing : public WindowFixture {
protected:
    void SetUp() override { StartWindow(); }

    // The reference points into the graph of the window. It holds until that vertex is deleted or
    // the graph is replaced.
    TNode& Vertex(int index) const { return *Graph().Node(index); }
    QPoint Centre(int index) const { return {Vertex(index).X, Vertex(index).Y}; }

    WindowState State() const {
        WindowState s;
        const TGraphList& g = Graph();
        for (int i = 0; i < g.Count(); ++i) {
            s.names.push_back(g.Get(i));
            s.centres.emplace_back(g.Node(i)->X, g.Node(i)->Y);
            s.indices.push_back(g.Node(i)->Index);
            s.entries.push_back(g.Node(i)->Edges);
        }
        s.edgeTotal = g.EdgeTotal;
        const TForm1Probe p = Probe();
        s.nextName = p.NextName();
        s.edgeFrom = p.EdgeFrom();
        s.hitNode = p.HitNode();
        s.hitEdge = p.HitEdge();
        s.lastMovePoint = p.LastMovePoint();
        s.screenUpPoint = p.ScreenUpPoint();
        s.makingEdge = p.MakingEdge();
        s.movingNode = p.MovingNode();
        s.modified = p.Modified();
        s.treeShown = p.TreeShown();
        s.ownCursor = form->Image1->testAttribute(Qt::WA_SetCursor);
        // copy() makes a picture with its own pixels. Later painting on the canvas must not reach
        // into the snapshot, or a before-and-after comparison would compare the picture with
        // itself.
        s.picture = Picture().copy();
        return s;
    }

    // Two vertices, A at a and B at b, and the edge A to B drawn by the mouse.
    void MakeEdgeAB(QPoint a, QPoint b) {
        AddVertexAt(a.x(), a.y());
        AddVertexAt(b.x(), b.y());
        DrawEdge(a, b);
        // Holds for a graph that was empty before the call, so this helper has to come first in a
        // test. The edge is stored once, with A at index 0, and has the weight 5 that new edges
        // get.
        ASSERT_EQ(Graph().EdgeTotal, 1);
    }

    // A red pixel that only a redraw that clears the area removes.
    void Scribble(int x, int y) {
        TCanvas& canvas = form->Image1->Canvas();
        canvas.BrushColor = QColor(Qt::red);
        canvas.FillRect(QRect(x, y, 1, 1));
        // The brush belongs to the window's canvas and outlives this call. It goes back to white
        // so that later fills on the canvas are not red.
        canvas.BrushColor = QColor(Qt::white);
        ASSERT_EQ(PixelAt(x, y), Red);
    }

    int CountPixels(const QRect& area, QRgb colour) const {
        // Part of the area may lie outside the picture, as with a marker centred at x -3; just the
        // pixels inside are counted. If nothing is left, the rectangle is empty and the result is
        // 0.
        const QRect inside = area.intersected(Picture().rect());
        int n = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                n += PixelAt(x, y) == colour;
        return n;
    }
    int CountNonWhite(const QRect& area) const {
        const QRect inside = area.intersected(Picture().rect());
        // Subtracts the white pixels from the clipped area, so the result is 0 exactly when the
        // area is blank.
        return inside.width() * inside.height() - CountPixels(inside, 0xFFFFFF);
    }
    int LimeInPicture() const { return CountPixels(Picture().rect(), Lime); }
    // The square that a circle of NodeRadius around the point covers, with a
    // pixel to spare for the outline.
    static QRect CircleBox(QPoint centre) {
        // With NodeRadius 10 this gives r = 11 and a square of 23 by 23 pixels. Around (250, 60),
        // x runs from 239 to 261.
        const int r = NodeRadius + 1;
        return QRect(centre.x() - r, centre.y() - r, 2 * r + 1, 2 * r + 1);
    }

    // What DrawGraph paints for the graph on a cleared area: the picture that
    // a command must leave behind when nothing else should show.
    QImage FreshDrawing() {
        // MakingEdge is turned off for the one call of DrawGraph, so that the result shows the
        // graph without a pending edge, and it is put back straight after.
        const bool making = Probe().MakingEdge();
        const QImage kept = Picture().copy();
        Probe().MakingEdge() = false;
        form->DrawGraph();
        Probe().MakingEdge() = making;
        QImage fresh = Picture().copy();
        // Put the picture back as it was.
        TCanvas& canvas = form->Image1->Canvas();
        const TCanvas::Session session(canvas);
        // DrawGraph has painted on the window's own picture, so the pixels that differ are filled
        // one by one with their old colours. Tests write Picture() == FreshDrawing(), where either
        // side may be evaluated first; that works because the picture is the same again on return.
        for (int y = 0; y < kept.height(); ++y)
            for (int x = 0; x < kept.width(); ++x)
                if (kept.pixel(x, y) != fresh.pixel(x, y)) {
                    canvas.BrushColor = QColor(kept.pixel(x, y));
                    canvas.FillRect(QRect(x, y, 1, 1));
                }
        canvas.BrushColor = QColor(Qt::white);
        return fresh;
    }

    static void PressEscape(QMenu* menu) {
        // The key goes straight to the menu, so the result does not depend on which window has the
        // focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(menu, &press);
    }

    bool HasHandCursor() const {
        // A widget without a cursor of its own reports the one of its parent. WA_SetCursor tells
        // whether this widget has one, and both conditions are needed to say that the hand was set
        // here.
        return form->Image1->testAttribute(Qt::WA_SetCursor) &&
               form->Image1->cursor().shape() == Qt::PointingHandCursor;
    }
    bool HasDefaultCursor() const { return !form->Image1->testAttribute(Qt::WA_SetCursor); }
};

// --- Idle releases ----------------------------------------------------------

TEST_F(PointerEditing, ReleaseOnEmptySpaceAddsTheNextVertexThere) {
    AddVertexAt(100, 120);
    // Adding A has set the flag. It is cleared so that the check below is about the release that
    // adds B.
    Probe().Modified() = false;
    Release(250, 60);
    ASSERT_EQ(Graph().Count(), 2);
    EXPECT_EQ(Graph().Get(0), "A");
    EXPECT_EQ(Graph().Get(1), "B");
    EXPECT_EQ(Centre(1), QPoint(250, 60));
    EXPECT_EQ(Probe().NextName(), 'C');
    EXPECT_TRUE(Probe().Modified());
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_GT(CountNonWhite(CircleBox({250, 60})), 0) << "the new vertex is drawn";
    // The release point is kept in screen coordinates, the form in which a later move needs it to
    // put the pointer back.
    EXPECT_EQ(Probe().ScreenUpPoint(), form->Image1->mapToGlobal(QPoint(250, 60)));
}

TEST_F(PointerEditing, ReleaseOnAVertexOpensTheVertexMenuAndChangesNothingElse) {
    AddVertexAt(100, 100);
    AddVertexAt(200, 100);
    Probe().Modified() = false;
    WindowState expected = State();
    // The point is 5 and 4 px off the centre of B, inside its hit box but not on the centre, so
    // the test also shows that the vertex does not jump to the pointer.
    Release(205, 96);
    EXPECT_EQ(OpenPopup(), form->VertexMenu);
    expected.hitNode = &Vertex(1);
    expected.screenUpPoint = form->Image1->mapToGlobal(QPoint(205, 96));
    ExpectSameState(expected, State());
}

TEST_F(PointerEditing, ReleaseOnAnEdgeOpensTheEdgeMenuWithACopyOfTheEntry) {
    MakeEdgeAB({100, 100}, {200, 100});
    // The weight is changed directly in the graph. With 31 in place of the usual 5, the check on
    // HitEdge shows that the copy comes from the entry as it is at the time of the release.
    Vertex(0).Edges[0].Weight = 31;
    Probe().Modified() = false;
    WindowState expected = State();
    Release(150, 104);
    EXPECT_EQ(OpenPopup(), form->EdgeMenu);
    EXPECT_EQ(Probe().HitEdge().Weight, 31);
    expected.hitEdge = Vertex(0).Edges[0];
    expected.screenUpPoint = form->Image1->mapToGlobal(QPoint(150, 104));
    ExpectSameState(expected, State());
}

TEST_F(PointerEditing, IdleMouseMoveOnlyRecordsThePoint) {
    MakeEdgeAB({100, 100}, {200, 100});
    const WindowState before = State();
    Move(123, 45);
    WindowState expected = before;
    // The snapshot is reused with one field replaced. Anything else that the move touched, the
    // picture included, makes the comparison fail.
    expected.lastMovePoint = QPoint(123, 45);
    ExpectSameState(expected, State());
}

// --- Hit boxes --------------------------------------------------------------

struct VertexHitCase {
    int dx, dy;
    bool hits;
};

void PrintTo(const VertexHitCase& c, std::ostream* os) {
    *os << "(" << c.dx << ", " << c.dy << ")";
}

class VertexHitBox : public PointerEditing, public ::testing::WithParamInterface<VertexHitCase> {};

TEST_P(VertexHitBox, NinePixelsOffHitsTenDoesNot) {
    const auto [dx, dy, hits] = GetParam();
    AddVertexAt(150, 150);
    // There are no edges in this graph, so a point that misses the vertex is empty space and the
    // release adds a second vertex.
    Release(150 + dx, 150 + dy);
    if (hits) {
        EXPECT_EQ(OpenPopup(), form->VertexMenu);
        EXPECT_EQ(Probe().HitNode(), &Vertex(0));
        EXPECT_EQ(Graph().Count(), 1);
    } else {
        EXPECT_EQ(OpenPopup(), nullptr);
        ASSERT_EQ(Graph().Count(), 2) << "a miss adds a vertex";
        EXPECT_EQ(Centre(1), QPoint(150 + dx, 150 + dy));
    }
}

// The area is a square and not a circle: (9, 9) is about 12.7 px from the centre and still hits.
// One axis out of range is enough to miss, as (10, 9) and (9, -10) show.
INSTANTIATE_TEST_SUITE_P(Offsets, VertexHitBox,
                         ::testing::Values(VertexHitCase{0, 0, true}, VertexHitCase{9, 0, true},
                                           VertexHitCase{-9, 0, true}, VertexHitCase{0, 9, true},
                                           VertexHitCase{0, -9, true}, VertexHitCase{9, 9, true},
                                           VertexHitCase{-9, 9, true}, VertexHitCase{10, 0, false},
                                           VertexHitCase{-10, 0, false},
                                           VertexHitCase{0, 10, false},
                                           VertexHitCase{0, -10, false},
                                           VertexHitCase{10, 9, false},
                                           VertexHitCase{9, -10, false}));

struct EdgeHitCase {
    const char* label;
    // The release points stay clear of both ends' vertex boxes. Otherwise the vertex menu would
    // open and the edge test would not be reached.
    QPoint from, to, release;
    bool hits;
};

class EdgeHitBox : public PointerEditing, public ::testing::WithParamInterface<EdgeHitCase> {};

TEST_P(EdgeHitBox, NinePixelsFromTheSegmentHitsTenDoesNot) {
    const EdgeHitCase& c = GetParam();
    MakeEdgeAB(c.from, c.to);
    Release(c.release.x(), c.release.y());
    if (c.hits) {
        EXPECT_EQ(OpenPopup(), form->EdgeMenu);
        // Checks the whole entry and not just the weight, so the copy also names the right two
        // ends.
        EXPECT_TRUE(Probe().HitEdge() == Vertex(0).Edges[0]);
        EXPECT_EQ(Graph().Count(), 2);
    } else {
        EXPECT_EQ(OpenPopup(), nullptr);
        ASSERT_EQ(Graph().Count(), 3) << "a miss adds a vertex";
        EXPECT_EQ(Centre(2), c.release);
    }
}

// The limit of 9 px is measured at right angles to the segment. For the diagonal, (181, 169) is 12
// / 1.414 = 8.5 px away and hits, while (182, 168) is 14 / 1.414 = 9.9 px away and misses. The
// point (211, 100) is 11 px past B, so neither B's box nor the edge takes it.
INSTANTIATE_TEST_SUITE_P(
    Segments, EdgeHitBox,
    ::testing::Values(
        EdgeHitCase{"horizontal_9_above", {100, 100}, {200, 100}, {150, 91}, true},
        EdgeHitCase{"horizontal_9_below", {100, 100}, {200, 100}, {150, 109}, true},
        EdgeHitCase{"horizontal_10_above", {100, 100}, {200, 100}, {150, 90}, false},
        EdgeHitCase{"horizontal_10_below", {100, 100}, {200, 100}, {150, 110}, false},
        EdgeHitCase{"vertical_9_right", {100, 100}, {100, 250}, {109, 175}, true},
        EdgeHitCase{"vertical_10_left", {100, 100}, {100, 250}, {90, 175}, false},
        // 6 and 7 pixels along both axes: 8.5 and 9.9 px.
        EdgeHitCase{"diagonal_8_5", {100, 100}, {250, 250}, {181, 169}, true},
        EdgeHitCase{"diagonal_9_9", {100, 100}, {250, 250}, {182, 168}, false},
        // In line with the edge but beyond its end: empty space.
        EdgeHitCase{"in_line_beyond_end", {100, 100}, {200, 100}, {260, 100}, false},
        EdgeHitCase{"in_line_before_start", {100, 100}, {200, 100}, {40, 100}, false},
        EdgeHitCase{"in_line_just_past_box", {100, 100}, {200, 100}, {211, 100}, false},
        EdgeHitCase{"vertical_in_line_beyond", {100, 100}, {100, 250}, {100, 300}, false}),
    [](const ::testing::TestParamInfo<EdgeHitCase>& info) {
        return std::string(info.param.label);
    });

TEST_F(PointerEditing, OverlappingBoxesGoToTheVertexDrawnOnTop) {
    // B is added after A, so its disc is drawn over A's where their boxes
    // overlap; at x 109 A's centre is nearer, yet B is hit.
    AddVertexAt(115, 100);
    AddVertexAt(100, 100);
    // All three points lie in both boxes. At x 106 the distances are 6 px to B and 9 px to A; at x
    // 109 they are 9 and 6. B is hit each time, so distance plays no part.
    for (const int x : {106, 108, 109}) {
        SCOPED_TRACE(x);
        Release(x, 100);
        EXPECT_EQ(OpenPopup(), form->VertexMenu);
        EXPECT_EQ(Probe().HitNode(), &Vertex(1));
        // The menu has to be closed before the next release, which should reach the picture.
        CloseAnyPopup();
    }
    Release(120, 100); // outside B's box
    EXPECT_EQ(Probe().HitNode(), &Vertex(0));
}

// C moved onto A shows "C"; the vertex menu acts on C, the one that is seen.
TEST_F(PointerEditing, DeleteVertexOnAStackTakesTheVertexThatIsSeen) {
    // The order of creation is also the order of drawing, so C, the last in the list, lies on top
    // once the centres coincide.
    AddVertexAt(100, 100); // A
    AddVertexAt(200, 100); // B
    AddVertexAt(300, 100); // C
    Release(300, 100);
    Choose(form->Movevertex1);
    Move(100, 100);
    Release(100, 100);
    ASSERT_EQ(Centre(2), QPoint(100, 100));
    // A and C now have the same centre. The hit test has to choose C, or the next command would
    // delete a vertex that cannot be seen.
    Release(100, 100);
    Choose(form->DeleteVertex1);
    ASSERT_EQ(Graph().Count(), 2);
    EXPECT_EQ(Graph().Get(0), "A");
    EXPECT_EQ(Graph().Get(1), "B");
    EXPECT_EQ(Centre(0), QPoint(100, 100));
}

// A press in the picture and a release beyond its 385 x 385 pixels: nothing
// is added, opened or moved there.
TEST_F(PointerEditing, AReleaseOutsideThePictureDoesNothing) {
    MakeEdgeAB({100, 100}, {200, 100});
    Probe().Modified() = false;
    const WindowState before = State();
    // Valid coordinates run from 0 to 384. The list has the first pixel outside on each side, -1
    // and 385, and some points far away.
    for (const QPoint p : {QPoint(-200, 300), QPoint(-1, 50), QPoint(385, 50), QPoint(50, 385),
                           QPoint(400, 400), QPoint(50, -1)}) {
        SCOPED_TRACE(p.x());
        Release(p.x(), p.y());
        EXPECT_EQ(OpenPopup(), nullptr);
        ExpectSameState(before, State());
    }
}

// Dragged out of the picture, a moving vertex waits at its last point
// inside (or where it was picked up), and a release out there drops nothing.
TEST_F(PointerEditing, AMovingVertexStaysInsideThePicture) {
    AddVertexAt(100, 100); // A: taken straight out
    AddVertexAt(300, 300); // B: moved inside first
    // Two ways to leave the picture. A goes straight out and has to wait at its starting place; B
    // is moved to (150, 160) first and has to wait there.
    for (const int v : {0, 1}) {
        SCOPED_TRACE(v);
        const QPoint start = Centre(v);
        Release(start.x(), start.y());
        Choose(form->Movevertex1);
        const QPoint inside = v == 0 ? start : QPoint(150, 160);
        if (v == 1)
            Move(inside.x(), inside.y());
        Move(-200, 300);
        EXPECT_EQ(Centre(v), inside);
        // A release outside is neither a drop nor the end of the move. The vertex stays in hand
        // until a release inside the picture.
        Release(-200, 300);
        EXPECT_EQ(Graph().Count(), 2);
        EXPECT_EQ(Centre(v), inside);
        EXPECT_TRUE(Probe().MovingNode()) << "the vertex is still in hand";
        // Gives (60, 70) for A and (260, 70) for B, so the second drop does not land on the first
        // vertex.
        Move(60 + 200 * v, 70);
        Release(60 + 200 * v, 70);
        EXPECT_EQ(Centre(v), QPoint(60 + 200 * v, 70));
        EXPECT_FALSE(Probe().MovingNode());
    }
}

// C's box covers y 106 to 124 and the edge can be hit down to y 109, so the point at y 106 is in
// reach of both. The order of the two tests decides.
TEST_F(PointerEditing, TheVertexTestComesBeforeTheEdgeTest) {
    MakeEdgeAB({100, 100}, {200, 100});
    AddVertexAt(150, 115); // C, 15 px below the edge
    Release(150, 106);     // 6 px from the edge, inside C's box
    EXPECT_EQ(OpenPopup(), form->VertexMenu);
    EXPECT_EQ(Probe().HitNode(), &Vertex(2));
}

// --- Tree marks --------------------------------------------------------------

class TreeOnShow : public PointerEditing {
protected:
    void SetUp() override {
        PointerEditing::SetUp();
        MakeEdgeAB({100, 100}, {200, 100});
        // Cleared before the run, so that a test can tell whether removing the marks alone sets
        // the flag.
        Probe().Modified() = false;
        PlayWholeRun(form->KruskalsBtn);
        ASSERT_TRUE(Probe().TreeShown());
        ASSERT_NE(Vertex(0).Edges[0].InTree, 0);
        // The thin line lies on y 100. A black pixel on y 101 shows that the line got wider, which
        // gives ExpectMarksGone something to see disappear.
        ASSERT_TRUE(IsBlack(150, 101)) << "the tree edge is drawn thick";
    }

    // Checks the three places where a mark can remain: the window's flag, the entry in the graph
    // and the picture. The line itself has to stay, as a thin one on y 100.
    void ExpectMarksGone() {
        EXPECT_FALSE(Probe().TreeShown());
        EXPECT_EQ(Vertex(0).Edges[0].InTree, 0);
        EXPECT_TRUE(IsWhite(150, 102)) << "the thick line is gone from the picture";
        EXPECT_TRUE(IsBlack(150, 100));
    }
};

TEST_F(TreeOnShow, AReleaseOnEmptySpaceRemovesTheMarksThenAddsAVertex) {
    Release(300, 300);
    ExpectMarksGone();
    EXPECT_EQ(Graph().Count(), 3);
}

TEST_F(TreeOnShow, AReleaseThatOpensTheVertexMenuRemovesTheMarksFirst) {
    Release(100, 100);
    ASSERT_EQ(OpenPopup(), form->VertexMenu);
    ExpectMarksGone();
    // The marks are not part of what is saved, so taking them away is no change to the graph.
    EXPECT_FALSE(Probe().Modified());
}

TEST_F(TreeOnShow, AReleaseThatOpensTheEdgeMenuRemovesTheMarksFirst) {
    Release(150, 97);
    ASSERT_EQ(OpenPopup(), form->EdgeMenu);
    ExpectMarksGone();
    // If the copy were taken first, it would still carry the mark and no longer equal the entry in
    // the graph.
    EXPECT_EQ(Probe().HitEdge().InTree, 0) << "the copy is taken after the marks are gone";
}

// A run in the middle of a move ends it, as Escape does; the next release
// removes the marks and, on empty space, adds a vertex rather than dropping one.
TEST_F(TreeOnShow, ARunInTheMiddleOfAMoveEndsItAndAReleaseRemovesTheMarks) {
    Release(200, 100);
    Choose(form->Movevertex1);
    Move(220, 180);
    PlayWholeRun(form->KruskalsBtn);
    ASSERT_TRUE(Probe().TreeShown());
    EXPECT_FALSE(Probe().MovingNode());
    // The run puts B back where it was picked up, not where the pointer left it at (220, 180).
    EXPECT_EQ(Centre(1), QPoint(200, 100));
    const int vertices = Graph().Count();
    // 50 px below B and the edge, so this is empty space. If the move were still going on, the
    // release would drop B here and no vertex would be added.
    Release(200, 150);
    EXPECT_FALSE(Probe().TreeShown());
    EXPECT_EQ(Vertex(0).Edges[0].InTree, 0);
    EXPECT_EQ(Centre(1), QPoint(200, 100));
    EXPECT_EQ(Graph().Count(), vertices + 1);
}

TEST_F(TreeOnShow, WhileAnEdgeIsDrawnTheMarksLeaveThePictureToo) {
    AddVertexAt(150, 250);
    Release(150, 250);
    // Leaves an edge pending from the new vertex when the run starts, so that the run has a
    // gesture to end.
    Choose(form->EdgeStart);
    PlayWholeRun(form->KruskalsBtn);
    ASSERT_TRUE(Probe().TreeShown());
    EXPECT_FALSE(Probe().MakingEdge()) << "the run ended the pending edge";
    Release(300, 300); // empty space: a vertex
    EXPECT_FALSE(Probe().TreeShown());
    EXPECT_FALSE(Probe().MakingEdge());
    EXPECT_TRUE(IsWhite(150, 102)) << "no stale tree line while an edge is drawn";
    // The new vertex is on the picture, but neither a marker nor a thick line, so the picture
    // equals a plain drawing of the graph.
    EXPECT_TRUE(Picture() == FreshDrawing());
}

// --- Drawing an edge --------------------------------------------------------

TEST_F(PointerEditing, MakeEdgeFromHereStartsTheModeWithoutRedrawing) {
    AddVertexAt(100, 100);
    Probe().Modified() = false;
    Release(100, 100);
    // A red pixel away from the vertex. A redraw that clears the area would remove it, so the
    // picture comparison below also rules out a redraw that looks the same otherwise.
    Scribble(5, 5);
    const QImage picture = Picture().copy();
    Choose(form->EdgeStart);
    EXPECT_TRUE(Probe().MakingEdge());
    EXPECT_FALSE(Probe().MovingNode());
    EXPECT_EQ(Probe().EdgeFrom(), &Vertex(0));
    // (-1, -1) stands for no earlier move in this mode, so that the first move has no marker to
    // erase.
    EXPECT_EQ(Probe().LastMovePoint(), QPoint(-1, -1));
    EXPECT_FALSE(Probe().Modified());
    EXPECT_TRUE(HasDefaultCursor());
    EXPECT_TRUE(Picture() == picture);
}

TEST_F(PointerEditing, AReleaseOnAnotherVertexCompletesTheEdgeWithWeightFive) {
    AddVertexAt(100, 100);
    AddVertexAt(250, 180);
    Probe().Modified() = false;
    Release(100, 100);
    Choose(form->EdgeStart);
    Move(200, 150);
    // 6 and 7 px off the centre of B, inside its box. The edge is completed by hitting the box,
    // and the exact point does not matter.
    Release(256, 173);
    EXPECT_FALSE(Probe().MakingEdge());
    EXPECT_TRUE(Probe().Modified());
    ASSERT_EQ(Vertex(0).EdgeCount(), 1);
    EXPECT_EQ(Vertex(1).EdgeCount(), 0) << "no reverse entry";
    const TEdge& e = Vertex(0).Edges[0];
    EXPECT_EQ(e.FromIndex, 0);
    EXPECT_EQ(e.ToIndex, 1);
    EXPECT_EQ(e.Weight, 5);
    EXPECT_EQ(e.InTree, 0);
    EXPECT_EQ(LimeInPicture(), 0) << "the area is cleared once the edge is made";
    // The line falls 80 px over 150. After 30 px to the right it has fallen 16, which gives (130,
    // 116).
    EXPECT_TRUE(IsBlack(130, 116)) << "the edge is drawn";
    EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(PointerEditing, AReleaseOnTheStartVertexEndsTheModeAndDoesNothingElse) {
    AddVertexAt(100, 100);
    AddVertexAt(250, 100);
    Probe().Modified() = false;
    Release(100, 100);
    Choose(form->EdgeStart);
    Move(200, 200);
    // So near the start vertex no marker is drawn, and this move has already erased the one at
    // (200, 200). The picture is therefore plain before the release.
    Move(104, 95);
    Scribble(5, 5);
    const WindowState before = State();
    // Ends on the vertex where the edge began. The mode is left without an edge, without a menu
    // and without a redraw, so the red pixel is still there.
    Release(104, 95);
    EXPECT_FALSE(Probe().MakingEdge());
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(Graph().EdgeTotal, 0);
    EXPECT_FALSE(Probe().Modified());
    EXPECT_TRUE(Picture() == before.picture) << "no redraw";
    EXPECT_EQ(PixelAt(5, 5), Red);
}

TEST_F(PointerEditing, AReleaseOnEmptySpaceWhileDrawingAddsAVertexAndTheEdgeCanEndThere) {
    AddVertexAt(100, 100);
    Release(100, 100);
    Choose(form->EdgeStart);
    Move(250, 250);
    // Empty space does not end the drawing. The release adds a vertex and the edge stays pending
    // from A, so that the next release on the new vertex can complete it.
    Release(250, 250);
    ASSERT_EQ(Graph().Count(), 2);
    EXPECT_TRUE(Probe().MakingEdge());
    EXPECT_EQ(Graph().EdgeTotal, 0);
    Move(252, 247);
    Release(252, 247);
    EXPECT_FALSE(Probe().MakingEdge());
    ASSERT_EQ(Vertex(0).EdgeCount(), 1);
    EXPECT_EQ(Vertex(0).Edges[0].ToIndex, 1);
    EXPECT_EQ(Vertex(0).Edges[0].Weight, 5);
}

TEST_F(PointerEditing, AReleaseOnAnEdgeWhileDrawingOpensTheEdgeMenuAndKeepsDrawing) {
    MakeEdgeAB({100, 100}, {300, 100});
    AddVertexAt(200, 250);
    Release(200, 250);
    Choose(form->EdgeStart);
    // Brings the marker next to the edge first, as a real pointer would, before the release 3 px
    // below the line.
    Move(200, 103);
    Release(200, 103);
    EXPECT_EQ(OpenPopup(), form->EdgeMenu);
    EXPECT_TRUE(Probe().MakingEdge());
    // The menu must not touch the vertex from which the drawing started, here C at index 2.
    EXPECT_EQ(Probe().EdgeFrom(), &Vertex(2));
    EXPECT_TRUE(Probe().HitEdge() == Vertex(0).Edges[0]);
}

TEST_F(PointerEditing, CompletingTheSameEdgeTwiceStoresOneEntryAndSetsModifiedAgain) {
    MakeEdgeAB({100, 100}, {200, 150});
    Probe().Modified() = false;
    // The same direction again finds the entry already there, so nothing is stored, but the flag
    // is set all the same.
    DrawEdge({100, 100}, {200, 150});
    EXPECT_TRUE(Probe().Modified());
    EXPECT_FALSE(Probe().MakingEdge());
    EXPECT_EQ(Vertex(0).EdgeCount(), 1);
    EXPECT_EQ(Vertex(1).EdgeCount(), 0);
    EXPECT_EQ(Graph().EdgeTotal, 1);
}

TEST_F(PointerEditing, CompletingTheEdgeInReverseStoresASecondEntry) {
    MakeEdgeAB({100, 100}, {200, 150});
    // A weight other than 5 tells the two entries apart. If the reverse edge replaced or changed
    // the first one, the 8 would be lost.
    Vertex(0).Edges[0].Weight = 8;
    DrawEdge({200, 150}, {100, 100});
    EXPECT_EQ(Graph().EdgeTotal, 2);
    ASSERT_EQ(Vertex(0).EdgeCount(), 1);
    EXPECT_EQ(Vertex(0).Edges[0].Weight, 8);
    ASSERT_EQ(Vertex(1).EdgeCount(), 1);
    // The reverse edge is an entry of its own at B, with its own ends and the weight 5 of a new
    // edge.
    const TEdge& back = Vertex(1).Edges[0];
    EXPECT_EQ(back.FromIndex, 1);
    EXPECT_EQ(back.ToIndex, 0);
    EXPECT_EQ(back.Weight, 5);
    EXPECT_TRUE(GraphInvariantsHold(Graph()));
}

// --- The marker -------------------------------------------------------------

class Marker : public PointerEditing {
protected:
    void SetUp() override {
        PointerEditing::SetUp();
        AddVertexAt(100, 100);
        // After this the edge is pending from A at (100, 100) and no move has been made yet, so
        // the tests control the very first one.
        Release(100, 100);
        Choose(form->EdgeStart);
    }
};

TEST_F(Marker, TheFirstMoveErasesNothingAndDrawsALimeCircleAtThePointer) {
    // A white circle at (-1, -1) would cover this pixel.
    Scribble(2, 2);
    Scribble(370, 20); // and a clearing redraw would remove this one
    Move(200, 220);
    EXPECT_EQ(PixelAt(2, 2), Red);
    EXPECT_EQ(PixelAt(370, 20), Red) << "the move paints over the picture without clearing it";
    const int lime = CountPixels(CircleBox({200, 220}), Lime);
    // A circle of radius 10 has an outline of about 63 px. More than 40 lime pixels show that most
    // of the ring is there, without fixing how the circle is drawn in detail.
    EXPECT_GT(lime, 4 * NodeRadius) << "a ring of lime pixels";
    EXPECT_EQ(LimeInPicture(), lime) << "nothing lime outside the marker";
    EXPECT_TRUE(IsWhite(200, 220)) << "filled with white";
    EXPECT_EQ(PixelAt(200 - NodeRadius - 2, 220), 0xFFFFFFu);
    EXPECT_EQ(Probe().LastMovePoint(), QPoint(200, 220));
}

TEST_F(Marker, EachMoveErasesTheMarkerOfTheMoveBefore) {
    Move(200, 220);
    // The old marker is filled over and not just its outline repainted, so a red pixel at its
    // centre has to go as well.
    Scribble(200, 220); // inside the marker: the erase covers it
    Move(260, 150);
    EXPECT_EQ(CountNonWhite(CircleBox({200, 220})), 0) << "the old marker is painted white";
    EXPECT_GT(CountPixels(CircleBox({260, 150}), Lime), 4 * NodeRadius);
    EXPECT_EQ(LimeInPicture(), CountPixels(CircleBox({260, 150}), Lime));
}

// A drag takes the pointer out of the picture, left of it too: the part of
// the marker that showed there goes with the next move like any other.
TEST_F(Marker, AMarkerLeftOfThePictureIsErasedByTheNextMove) {
    // The centre is 3 px left of the picture. With a radius of 10, the columns from 0 up to about
    // 7 still show a part of the marker.
    Move(-3, 220);
    ASSERT_GT(CountPixels(CircleBox({-3, 220}), Lime), 0) << "its right part shows";
    // An x of -1 with another y is a real pointer position. It must not be taken for the (-1, -1)
    // that stands for no earlier move, or this marker would stay on the picture.
    Move(-1, 300);
    EXPECT_EQ(CountPixels(CircleBox({-3, 220}), Lime), 0) << "the marker at x -3 stays";
    Move(200, 220);
    EXPECT_EQ(CountPixels(CircleBox({-1, 300}), Lime), 0) << "the marker at x -1 stays";
    EXPECT_EQ(LimeInPicture(), CountPixels(CircleBox({200, 220}), Lime));
}

struct MarkerCase {
    QPoint pointer;
    bool drawn;
};

void PrintTo(const MarkerCase& c, std::ostream* os) {
    *os << "(" << c.pointer.x() << ", " << c.pointer.y() << ")";
}

class MarkerDeadZone : public Marker, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerDeadZone, TheMarkerShowsOnlyMoreThanTwoRadiiAwayAlongAnAxis) {
    const auto [pointer, drawn] = GetParam();
    // Without this first marker a result of no lime pixels would prove little. With it, the test
    // shows that the old marker is erased even where no new one is drawn.
    Move(300, 300); // a marker to erase first
    Move(pointer.x(), pointer.y());
    EXPECT_EQ(CountPixels(CircleBox({300, 300}), Lime), 0);
    if (drawn)
        EXPECT_GT(LimeInPicture(), 0);
    else
        EXPECT_EQ(LimeInPicture(), 0);
    // The point is recorded also when no marker is drawn there.
    EXPECT_EQ(Probe().LastMovePoint(), pointer);
}

// The start vertex is at (100, 100) and NodeRadius is 10.
INSTANTIATE_TEST_SUITE_P(
    Offsets, MarkerDeadZone,
    ::testing::Values(MarkerCase{{120, 120}, false}, MarkerCase{{80, 80}, false},
                      MarkerCase{{120, 80}, false}, MarkerCase{{105, 95}, false},
                      MarkerCase{{121, 100}, true}, MarkerCase{{79, 100}, true},
                      MarkerCase{{100, 121}, true}, MarkerCase{{120, 79}, true}));

TEST_F(Marker, LeavingThePictureTakesTheMarkerAway) {
    Move(200, 220);
    ASSERT_GT(LimeInPicture(), 0);
    // The event is made by hand and sent to the picture, so the test does not depend on where the
    // real pointer is.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form->Image1, &leave);
    EXPECT_EQ(LimeInPicture(), 0);
    EXPECT_TRUE(Picture() == FreshDrawing());
    EXPECT_TRUE(Probe().MakingEdge()) << "the edge is still being drawn";
    // Back in the picture, the marker follows the pointer again.
    Move(260, 150);
    EXPECT_GT(CountPixels(CircleBox({260, 150}), Lime), 4 * NodeRadius);
    EXPECT_EQ(LimeInPicture(), CountPixels(CircleBox({260, 150}), Lime));
}

TEST_F(PointerEditing, ThePictureUnderTheMarkerComesBackAfterIt) {
    AddVertexAt(100, 100);
    AddVertexAt(50, 300);
    AddVertexAt(330, 300);
    DrawEdge({50, 300}, {330, 300});
    ASSERT_EQ(Graph().EdgeTotal, 1);
    Release(100, 100);
    Choose(form->EdgeStart);
    // The marker covers the edge from x 190 to 210.
    Move(200, 300); // the marker's white fill covers part of the edge
    Move(200, 200);
    // Checks 5 px more on each side than the marker covered, so that a gap at its border would be
    // found too.
    for (int x = 185; x <= 215; ++x)
        EXPECT_TRUE(IsBlack(x, 300)) << "edge pixel " << x;
    EXPECT_EQ(LimeInPicture(), CountPixels(CircleBox({200, 200}), Lime));
}

// --- Moving a vertex --------------------------------------------------------

class MovingVertex : public PointerEditing {
protected:
    void SetUp() override {
        PointerEditing::SetUp();
        MakeEdgeAB({100, 100}, {250, 100});
        AddVertexAt(175, 250); // C
        DrawEdge({250, 100}, {175, 250});
        Probe().Modified() = false;
        // 4 and 3 px off the centre of A. The offset lets the tests tell the release point from
        // the vertex's centre.
        Release(104, 97);
        Choose(form->Movevertex1);
    }
};

TEST_F(MovingVertex, StartingTheMovePutsThePointerBackAndShowsTheHand) {
    EXPECT_TRUE(Probe().MovingNode());
    EXPECT_FALSE(Probe().MakingEdge());
    EXPECT_EQ(Probe().HitNode(), &Vertex(0));
    // Choosing from the menu has taken the pointer away from the vertex. It is put back to the
    // release point, so that the first small movement does not make the vertex jump.
    EXPECT_EQ(QCursor::pos(), form->Image1->mapToGlobal(QPoint(104, 97)));
    EXPECT_EQ(QCursor::pos(), Probe().ScreenUpPoint());
    EXPECT_TRUE(HasHandCursor());
    EXPECT_FALSE(Probe().Modified());
}

TEST_F(MovingVertex, TheVertexFollowsEveryMoveWithoutSettingModified) {
    const QImage before = Picture().copy();
    for (const QPoint p : {QPoint(130, 160), QPoint(60, 200), QPoint(300, 330)}) {
        SCOPED_TRACE(p.x());
        Move(p.x(), p.y());
        EXPECT_EQ(Centre(0), p);
        EXPECT_TRUE(HasHandCursor());
        EXPECT_TRUE(Probe().MovingNode());
        EXPECT_FALSE(Probe().Modified());
        // Compares each frame with a full drawing, so lines left over from the position before
        // would be found along the whole way.
        EXPECT_TRUE(Picture() == FreshDrawing()) << "cleared and repainted";
    }
    EXPECT_EQ(CountNonWhite(CircleBox({100, 100})), 0) << "nothing left at the old place";
    EXPECT_EQ(Centre(1), QPoint(250, 100));
    // The entry keeps the length from when it was made, 250 - 100 = 150, although A is now
    // elsewhere.
    EXPECT_EQ(Vertex(0).Edges[0].Distance, 150) << "the stored length is not recomputed";
    EXPECT_FALSE(Picture() == before);
}

// --- Dense pictures while the pointer edits --------------------------------

struct DenseCase {
    const char* label;
    bool dark; // else Classic
};

// The densest graph anyone draws: the complete graph of 230 vertices, every
// label and disc overlapping many others.
class DensePicture : public PointerEditing, public ::testing::WithParamInterface<DenseCase> {
protected:
    void SetUp() override {
        // The chosen theme is kept in the settings. It is removed before the window starts, so
        // that a choice from another test does not decide the colours here.
        QSettings().remove(QString::fromLatin1(TThemeChooser::SettingsKey));
        PointerEditing::SetUp();
        if (GetParam().dark)
            form->ThemeDark1->trigger();
        // The seed is fixed, so each run of the test builds the same graph and a failure can be
        // repeated.
        std::mt19937 random(230);
        std::uniform_int_distribution<int> place(0, DrawingAreaSize - 1);
        std::uniform_int_distribution<int> weight(-99, 999);
        for (int code = 0; Graph().Count() < 230 && code < 256; ++code)
            if (code < 'a' || code > 'z')
                Graph().AddNode(OneChar(code), place(random), place(random));
        ASSERT_EQ(Graph().Count(), 230);
        Graph().AddEdge(Graph().Node(0), Graph().Node(1), weight(random)); // sorts the vertices
        // Starting j at i + 1 takes each pair in one direction: 230 * 229 / 2 = 26335 pairs. The
        // vertices must already be in their final order here, since the indices would otherwise
        // mean other vertices as the loop goes on.
        for (int i = 0; i < Graph().Count(); ++i)
            for (int j = i + 1; j < Graph().Count(); ++j)
                Graph().AddEdge(Graph().Node(i), Graph().Node(j), weight(random));
        // The graph was filled behind the window's back, so the picture has to be brought up to
        // date before the first comparison.
        form->DrawGraph();
    }
    void TearDown() override {
        PointerEditing::TearDown();
        // Removes the theme again, so that the dark variant leaves nothing behind for later tests.
        QSettings().remove(QString::fromLatin1(TThemeChooser::SettingsKey));
    }

    // The whole picture painted on a picture of its own, with nothing kept
    // from before: the marker (when given) on a cleared area, then the graph.
    QImage PaintedAfresh(std::optional<QPoint> marker = std::nullopt) const {
        // Size, format and pixel ratio are taken from the window's picture, and the font from its
        // canvas. Without them the two images could differ though the drawing is right.
        QImage fresh(Picture().size(), Picture().format());
        fresh.setDevicePixelRatio(Picture().devicePixelRatio());
        fresh.fill(Qt::white);
        TCanvas canvas(fresh);
        canvas.Font = form->Image1->Canvas().Font;
        const TCanvas::Session session(canvas);
        if (marker) {
            const int r = NodeRadius;
            canvas.Pen.Color = QColor(Lime);
            // The corners are one radius away from the pointer on each side. The marker goes on
            // before the graph, so vertices and lines lie over it as they do in the window.
            canvas.Ellipse(marker->x() - r, marker->y() - r, marker->x() + r, marker->y() + r);
            // The pen goes back to black before the graph is drawn, so that no line of the graph
            // is painted in the marker's colour.
            canvas.Pen.Color = Qt::black;
        }
        form->DrawGraphOn(canvas);
        return fresh;
    }
};

TEST_P(DensePicture, EveryFrameOfADragIsTheWholePictureAfresh) {
    ASSERT_TRUE(Picture() == PaintedAfresh());
    Release(Centre(117).x(), Centre(117).y());
    Choose(form->Movevertex1);
    ASSERT_TRUE(Probe().MovingNode());
    // With so many discs over one another, the vertex on top at that point need not be number 117.
    // The index is taken from the one that was really hit.
    const int moving = Probe().HitNode()->Index;
    // The steps are chosen for a drawing that reuses parts of the frame before: one pixel further,
    // far across the picture, near a corner, and twice the same point.
    for (const QPoint p : {QPoint(120, 130), QPoint(121, 131), QPoint(300, 40), QPoint(5, 380),
                           QPoint(192, 192), QPoint(192, 192), QPoint(60, 250)}) {
        SCOPED_TRACE(std::to_string(p.x()) + ", " + std::to_string(p.y()));
        Move(p.x(), p.y());
        ASSERT_EQ(Centre(moving), p);
        // ASSERT stops at the first wrong frame. The later frames build on it and would fail
        // without telling anything new.
        ASSERT_TRUE(Picture() == PaintedAfresh());
    }
    Release(200, 210);
    EXPECT_EQ(Centre(moving), QPoint(200, 210));
    EXPECT_TRUE(Picture() == PaintedAfresh()) << "the drop";
    // The step undone: the vertex back where it was picked up.
    form->Undo1->trigger();
    EXPECT_TRUE(Picture() == PaintedAfresh()) << "after undo";
}

TEST_P(DensePicture, EveryFrameOfDrawingAnEdgeIsThePictureOverItsMarker) {
    const QPoint start = Centre(40);
    Release(start.x(), start.y());
    Choose(form->EdgeStart);
    ASSERT_TRUE(Probe().MakingEdge());
    for (const QPoint p : {QPoint(120, 130), QPoint(125, 128), QPoint(300, 40), QPoint(5, 380)}) {
        SCOPED_TRACE(std::to_string(p.x()) + ", " + std::to_string(p.y()));
        if (std::abs(p.x() - start.x()) <= 2 * NodeRadius &&
            std::abs(p.y() - start.y()) <= 2 * NodeRadius)
            continue; // no marker so near the start
        Move(p.x(), p.y());
        // The marker is passed along, so the frame has to equal one painted from nothing with the
        // marker under the graph.
        ASSERT_TRUE(Picture() == PaintedAfresh(p));
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, DensePicture,
                         ::testing::Values(DenseCase{"classic", false}, DenseCase{"dark", true}),
                         [](const ::testing::TestParamInfo<DenseCase>& info) {
                             return std::string(info.param.label);
                         });

struct DropCase {
    const char* label;
    QPoint drop;
};

class Drop : public MovingVertex, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Drop, TheVertexLandsExactlyAtTheReleasePoint) {
    const QPoint drop = GetParam().drop;
    // The last move ends 3 and 2 px beside the drop. The vertex must take the point of the release
    // and not the last point of the move.
    Move(drop.x() - 3, drop.y() + 2);
    EXPECT_FALSE(Probe().Modified());
    Release(drop.x(), drop.y());
    // The drop does not look at what lies under the pointer, so the vertex may even land exactly
    // on another one.
    EXPECT_EQ(Centre(0), drop);
    EXPECT_EQ(Centre(1), QPoint(250, 100));
    EXPECT_EQ(Centre(2), QPoint(175, 250));
    EXPECT_FALSE(Probe().MovingNode());
    EXPECT_TRUE(HasDefaultCursor());
    EXPECT_TRUE(Probe().Modified());
    EXPECT_EQ(OpenPopup(), nullptr) << "no hit test on the drop";
    EXPECT_EQ(Graph().Count(), 3);
    EXPECT_EQ(Graph().EdgeTotal, 2);
    EXPECT_TRUE(Picture() == FreshDrawing());
}

// The places that would mean something in the idle mode: (178, 247) lies in C's box, (250, 100) is
// the centre of B, and (212, 175) is on the middle of the edge B to C.
INSTANTIATE_TEST_SUITE_P(Places, Drop,
                         ::testing::Values(DropCase{"empty_space", {60, 320}},
                                           DropCase{"on_another_vertex", {178, 247}},
                                           DropCase{"on_the_other_end", {250, 100}},
                                           DropCase{"on_the_edge_B_C", {212, 175}}),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                             return std::string(info.param.label);
                         });

TEST_F(MovingVertex, AfterTheDropReleasesActAsInTheIdleMode) {
    // The first release drops the vertex. The second, at the same point, is an ordinary one and
    // finds the vertex there.
    Release(120, 200);
    Release(120, 200);
    EXPECT_EQ(OpenPopup(), form->VertexMenu);
    EXPECT_EQ(Probe().HitNode(), &Vertex(0));
}

// --- Deleting -----------------------------------------------------------------

TEST_F(PointerEditing, DeletingAVertexInTheMiddleTakesItsEdgesAndRenumbers) {
    AddVertexAt(50, 50);              // A
    AddVertexAt(150, 120);            // B
    AddVertexAt(250, 50);             // C
    AddVertexAt(250, 250);            // D
    DrawEdge({50, 50}, {150, 120});   // A-B
    DrawEdge({150, 120}, {250, 50});  // B-C
    DrawEdge({50, 50}, {250, 50});    // A-C
    DrawEdge({250, 50}, {250, 250});  // C-D
    DrawEdge({250, 250}, {150, 120}); // D-B
    ASSERT_EQ(Graph().EdgeTotal, 5);
    Probe().Modified() = false;
    // B is an end of three of the five edges, once as the start and twice as the target, so
    // entries have to go from its own list and from those of A and D.
    Release(150, 120);
    Choose(form->DeleteVertex1);
    ASSERT_EQ(Graph().Count(), 3);
    EXPECT_EQ(Graph().Get(0), "A");
    EXPECT_EQ(Graph().Get(1), "C");
    EXPECT_EQ(Graph().Get(2), "D");
    EXPECT_EQ(Graph().EdgeTotal, 2);
    // A keeps its edge to C, but C has moved from index 2 to 1 and the entry has to follow.
    ASSERT_EQ(Vertex(0).EdgeCount(), 1);
    EXPECT_EQ(Vertex(0).Edges[0].ToIndex, 1);
    // The edge C to D now runs from index 1 to 2. Both ends changed, since both vertices came
    // after B.
    ASSERT_EQ(Vertex(1).EdgeCount(), 1);
    EXPECT_EQ(Vertex(1).Edges[0].FromIndex, 1);
    EXPECT_EQ(Vertex(1).Edges[0].ToIndex, 2);
    // The one entry of D led to B and went with it.
    EXPECT_EQ(Vertex(2).EdgeCount(), 0);
    EXPECT_TRUE(GraphInvariantsHold(Graph()));
    EXPECT_TRUE(Probe().Modified());
    EXPECT_EQ(CountNonWhite(CircleBox({150, 120})), 0) << "the vertex and its lines are gone";
    EXPECT_TRUE(Picture() == FreshDrawing());
}

TEST_F(PointerEditing, DeleteRemovesOnlyTheHitEntry) {
    MakeEdgeAB({100, 100}, {200, 100});
    DrawEdge({200, 100}, {100, 100}); // a second entry, B to A
    Probe().Modified() = false;
    // Both entries lie on the same line, so the point hits both, and the first in the list, the
    // one of A, is taken.
    Release(150, 103);
    ASSERT_EQ(OpenPopup(), form->EdgeMenu);
    Choose(form->Delete1);
    EXPECT_EQ(Graph().EdgeTotal, 1);
    EXPECT_EQ(Vertex(0).EdgeCount(), 0) << "the hit entry is the first in list order";
    EXPECT_EQ(Vertex(1).EdgeCount(), 1);
    EXPECT_TRUE(Probe().Modified());
}

// --- Edge commands in both modes -----------------------------------------------

class EdgeCommandMode : public PointerEditing, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        PointerEditing::SetUp();
        MakeEdgeAB({100, 100}, {300, 100});
        AddVertexAt(200, 300); // C
        // With the parameter true, an edge is pending from C when the menu opens. The commands are
        // then tested in the middle of a gesture.
        if (Drawing()) {
            Release(200, 300);
            Choose(form->EdgeStart);
            Move(200, 110);
        }
        Probe().Modified() = false;
        // 4 px below the edge, so the edge menu opens in both modes; while drawing, this does not
        // complete anything.
        Release(200, 104);
        ASSERT_EQ(OpenPopup(), form->EdgeMenu);
    }
    bool Drawing() const { return GetParam(); }
};

TEST_P(EdgeCommandMode, DeleteLeavesTheModeAsItWasAndThePictureWithoutTheEdge) {
    Choose(form->Delete1);
    EXPECT_EQ(Graph().EdgeTotal, 0);
    EXPECT_TRUE(Probe().Modified());
    EXPECT_EQ(Probe().MakingEdge(), Drawing());
    EXPECT_TRUE(IsWhite(150, 100)) << "the deleted line does not stay on the picture";
    // FreshDrawing shows no marker, so this also says that in the drawing mode the command leaves
    // no marker on the picture until the next move.
    EXPECT_TRUE(Picture() == FreshDrawing());
    if (Drawing()) {
        // Shows that the pending edge still works and not just that its flag is set: it is
        // completed from C to B.
        Release(300, 100); // the drawing goes on to B
        EXPECT_EQ(Vertex(2).EdgeCount(), 1);
        EXPECT_FALSE(Probe().MakingEdge());
    }
}

TEST_P(EdgeCommandMode, ChangeWeightLeavesTheModeAsItWasAndRepaintsTheLabel) {
    // Six digits make a label much wider than the new one. HitEdge is a copy made when the menu
    // opened, so it is changed along with the entry to keep the two equal.
    Vertex(0).Edges[0].Weight = 123456;
    Probe().HitEdge().Weight = 123456;
    form->DrawGraph();
    dialogs.inputAnswers.push_back(QStringLiteral("7"));
    Choose(form->Changeweight1);
    EXPECT_EQ(Vertex(0).Edges[0].Weight, 7);
    EXPECT_EQ(Probe().MakingEdge(), Drawing());
    EXPECT_TRUE(Probe().Modified());
    // The label 7 covers just a part of the old one, so painting over it without clearing the area
    // would leave digits behind.
    EXPECT_TRUE(Picture() == FreshDrawing()) << "no digit of the old label is left";
}

INSTANTIATE_TEST_SUITE_P(Modes, EdgeCommandMode, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "DrawingAnEdge" : "Idle");
                         });

// --- Change weight ----------------------------------------------------------

struct WeightCase {
    const char* label;
    std::optional<QString> answer; // nullopt: Cancel
    // The weight expected after the command. For a cancelled or refused answer it is the old one,
    // 14.
    std::int32_t weight;
};

class ChangeWeight : public PointerEditing, public ::testing::WithParamInterface<WeightCase> {
protected:
    void SetUp() override {
        PointerEditing::SetUp();
        MakeEdgeAB({100, 100}, {300, 100});
        Vertex(0).Edges[0].Weight = 14;
        Probe().Modified() = false;
        // Opens the menu 4 px above the edge. The tests then start with the command itself.
        Release(200, 96);
        ASSERT_EQ(OpenPopup(), form->EdgeMenu);
    }
};

TEST_P(ChangeWeight, TheAnswerBecomesTheWeight) {
    const WeightCase& c = GetParam();
    // The answer has to be queued before the command is chosen, because the command asks for it
    // while it runs.
    dialogs.inputAnswers.push_back(c.answer);
    Scribble(370, 370);
    Choose(form->Changeweight1);
    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(dialogs.inputs[0].caption, QStringLiteral("Edge weight"));
    EXPECT_EQ(dialogs.inputs[0].prompt, QStringLiteral("enter new weight for edge from A to B"));
    EXPECT_EQ(dialogs.inputs[0].defaultText, QStringLiteral("14"));
    EXPECT_EQ(Vertex(0).Edges[0].Weight, c.weight);
    // The window's copy has to follow the entry, also when both keep their old value.
    EXPECT_EQ(Probe().HitEdge().Weight, c.weight);
    EXPECT_TRUE(Probe().Modified()) << "also after Cancel";
    EXPECT_NE(PixelAt(370, 370), Red) << "redrawn";
    EXPECT_TRUE(dialogs.errors.empty());
}

// The limits are those of a signed 32-bit number. The lowest is written as -2147483647 - 1 because
// the literal 2147483648 does not fit into an int before the minus is applied.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChangeWeight,
    ::testing::Values(WeightCase{"number", QStringLiteral("42"), 42},
                      WeightCase{"cancel", std::nullopt, 14},
                      WeightCase{"same_text", QStringLiteral("14"), 14},
                      WeightCase{"zero", QStringLiteral("0"), 0},
                      WeightCase{"negative", QStringLiteral("-3"), -3},
                      WeightCase{"lowest", QStringLiteral("-2147483648"), -2147483647 - 1},
                      WeightCase{"highest", QStringLiteral("2147483647"), 2147483647}),
    [](const ::testing::TestParamInfo<WeightCase>& info) { return std::string(info.param.label); });

// Takes over the prepared edge menu but is a suite of its own, so that refused answers get their
// own table and their own test.
class ChangeWeightRefused : public ChangeWeight {};

TEST_P(ChangeWeightRefused, TextThatIsNotAnIntegerShowsTheErrorAndChangesNothing) {
    const WeightCase& c = GetParam();
    // Taken with the menu open and Modified cleared. The comparison at the end therefore also
    // shows that a refused answer neither sets the flag nor redraws.
    const WindowState before = State();
    dialogs.inputAnswers.push_back(c.answer);
    Choose(form->Changeweight1);
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0],
              QStringLiteral("'%1' is not a valid integer value").arg(*c.answer));
    ExpectSameState(before, State());
}

// The value 2147483648 is one more than the highest weight that is taken. The others are not whole
// numbers in full, such as 2.5 or a sign without digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChangeWeightRefused,
    ::testing::Values(WeightCase{"word", QStringLiteral("heavy"), 14},
                      WeightCase{"empty", QStringLiteral(""), 14},
                      WeightCase{"decimal", QStringLiteral("2.5"), 14},
                      WeightCase{"too_large", QStringLiteral("2147483648"), 14},
                      // The box shows the answer as typed: blanks kept,
                      // letters outside ASCII intact.
                      WeightCase{"blanks_kept", QStringLiteral("  7 kg "), 14},
                      WeightCase{"sign_alone", QStringLiteral("-"), 14},
                      WeightCase{"not_ascii", QString::fromUtf8("f\xc3\xbcnf \xe2\x82\xac"), 14}),
    [](const ::testing::TestParamInfo<WeightCase>& info) { return std::string(info.param.label); });

TEST_F(PointerEditing, ChangeWeightWithEntriesBothWaysChangesOnlyTheHitOne) {
    MakeEdgeAB({100, 100}, {300, 100});
    DrawEdge({300, 100}, {100, 100});
    ASSERT_EQ(Graph().EdgeTotal, 2);
    Vertex(1).Edges[0].Weight = 6;
    // The point lies on both entries. As with deleting, the first in the list is hit, the one from
    // A.
    Release(200, 100);
    ASSERT_EQ(OpenPopup(), form->EdgeMenu);
    ASSERT_EQ(Probe().HitEdge().FromIndex, 0);
    dialogs.inputAnswers.push_back(QStringLiteral("11"));
    Choose(form->Changeweight1);
    EXPECT_EQ(Vertex(0).Edges[0].Weight, 11);
    EXPECT_EQ(Vertex(1).Edges[0].Weight, 6);
}

TEST_F(PointerEditing, ChangeWeightNamesTheEntrysOwnDirectionInThePrompt) {
    MakeEdgeAB({100, 100}, {300, 100});
    AddVertexAt(200, 300);
    DrawEdge({200, 300}, {100, 100}); // C to A
    // The middle of the line from (200, 300) to (100, 100), away from the edge A to B.
    Release(150, 200);
    ASSERT_EQ(OpenPopup(), form->EdgeMenu);
    dialogs.inputAnswers.push_back(std::nullopt);
    Choose(form->Changeweight1);
    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(dialogs.inputs[0].prompt, QStringLiteral("enter new weight for edge from C to A"));
    EXPECT_EQ(dialogs.inputs[0].defaultText, QStringLiteral("5"));
}

// --- Buttons and modifiers --------------------------------------------------

struct ButtonCase {
    const char* label;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
};

class AnyButton : public PointerEditing, public ::testing::WithParamInterface<ButtonCase> {
protected:
    // Passes on the button and modifiers of the case, so that the test below reads like one for
    // the left button.
    void ReleaseWith(int x, int y) { Release(x, y, GetParam().button, GetParam().modifiers); }
};

// One pass through all the gestures: add, open a menu, draw an edge, delete it, move a vertex. A
// single place that looked at the button or the modifiers would break the chain.
TEST_P(AnyButton, ActsLikeTheLeftButton) {
    ReleaseWith(100, 100);
    ASSERT_EQ(Graph().Count(), 1);
    ReleaseWith(250, 100);
    ASSERT_EQ(Graph().Count(), 2);
    ReleaseWith(103, 98);
    EXPECT_EQ(OpenPopup(), form->VertexMenu);
    Choose(form->EdgeStart);
    Move(200, 160, GetParam().modifiers);
    EXPECT_GT(LimeInPicture(), 0);
    ReleaseWith(250, 100);
    ASSERT_EQ(Graph().EdgeTotal, 1);
    // 5 px above the new edge and far from both vertices, so the edge menu is expected.
    ReleaseWith(175, 95);
    EXPECT_EQ(OpenPopup(), form->EdgeMenu);
    Choose(form->Delete1);
    EXPECT_EQ(Graph().EdgeTotal, 0);
    ReleaseWith(250, 100);
    Choose(form->Movevertex1);
    Move(250, 200, GetParam().modifiers);
    EXPECT_EQ(Centre(1), QPoint(250, 200));
    ReleaseWith(250, 250);
    EXPECT_EQ(Centre(1), QPoint(250, 250));
    EXPECT_FALSE(Probe().MovingNode());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, AnyButton,
    ::testing::Values(ButtonCase{"right", Qt::RightButton, Qt::NoModifier},
                      ButtonCase{"middle", Qt::MiddleButton, Qt::NoModifier},
                      ButtonCase{"left_shift", Qt::LeftButton, Qt::ShiftModifier},
                      ButtonCase{"right_ctrl", Qt::RightButton, Qt::ControlModifier},
                      ButtonCase{"left_alt", Qt::LeftButton, Qt::AltModifier},
                      ButtonCase{"middle_all", Qt::MiddleButton,
                                 Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.label); });

// --- Dismissing a menu ------------------------------------------------------

struct DismissCase {
    const char* label;
    // In this case the release point must be on the edge, since a release on a vertex would
    // complete the pending edge and open no menu.
    bool drawing;   // an edge is pending from C when the menu opens
    QPoint release; // on a vertex or on the edge A-B
};

class DismissMenu : public PointerEditing, public ::testing::WithParamInterface<DismissCase> {};

TEST_P(DismissMenu, ChangesNothingAndAPendingEdgeStaysPending) {
    const DismissCase& c = GetParam();
    MakeEdgeAB({100, 100}, {300, 100});
    AddVertexAt(200, 300); // C
    if (c.drawing) {
        Release(200, 300);
        Choose(form->EdgeStart);
        Move(c.release.x(), c.release.y());
    }
    Probe().Modified() = false;
    Release(c.release.x(), c.release.y());
    QMenu* menu = OpenPopup();
    ASSERT_NE(menu, nullptr);
    // Taken after the menu has opened, because opening it has already recorded the release point
    // and the thing that was hit.
    const WindowState opened = State();
    PressEscape(menu);
    EXPECT_EQ(OpenPopup(), nullptr) << "Escape closes the menu";
    // Lets events that were queued when the menu closed take effect before the state is compared.
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.inputs.empty());
    ExpectSameState(opened, State());
    if (c.drawing) {
        EXPECT_TRUE(Probe().MakingEdge());
        // A release on A completes the edge from C, which shows that the start vertex was kept
        // too.
        Release(100, 100);
        ASSERT_EQ(Vertex(2).EdgeCount(), 1) << "the pending edge completes";
        EXPECT_EQ(Vertex(2).Edges[0].ToIndex, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, DismissMenu,
                         ::testing::Values(DismissCase{"vertex_menu", false, {300, 100}},
                                           DismissCase{"edge_menu", false, {200, 103}},
                                           DismissCase{
                                               "edge_menu_while_drawing", true, {200, 103}}),
                         [](const ::testing::TestParamInfo<DismissCase>& info) {
                             return std::string(info.param.label);
                         });

// --- Delete graph ends both modes ----------------------------------------------

TEST_F(PointerEditing, DeleteGraphEndsEitherMode) {
    for (QAction* start : {form->EdgeStart, form->Movevertex1}) {
        SCOPED_TRACE(start->text().toStdString());
        AddVertexAt(100, 100);
        Release(100, 100);
        Choose(start);
        // The new vertex is an unsaved change, so deleting the graph asks first. No goes on
        // without saving.
        dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
        form->ResetBtn->click();
        EXPECT_FALSE(Probe().MakingEdge());
        EXPECT_FALSE(Probe().MovingNode());
        EXPECT_TRUE(HasDefaultCursor());
        EXPECT_EQ(Graph().Count(), 0);
        // The same point as before the deletion. A pending gesture would hold on to a vertex that
        // no longer exists, so the release has to act as in a new window.
        Release(100, 100);
        EXPECT_EQ(Graph().Count(), 1) << "idle again: a release adds a vertex";
        // Empties the graph again for the second pass. It asks once more because of the vertex
        // just added.
        dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
        form->ResetBtn->click();
    }
    // Both deletions in each pass must have asked, or an answer would be left over.
    EXPECT_TRUE(dialogs.AllAnswered());
}

// --- A vertex on the move is a change ----------------------------------------
// Every command that replaces the graph first makes the move so far a step,
// so that the save prompt asks and undo brings the moved vertex back; a run
// first ends the gesture as Escape does.

TEST_F(PointerEditing, AVertexOnTheMoveIsAChangeForEveryCommandThatReplacesTheGraph) {
    enum class Command { DeleteGraph, Load, Import, Drop, Close };
    const QString saved = FileInFolder(QStringLiteral("moved.gra"));
    const QString foreign = FileInFolder(QStringLiteral("other.dot"));
    {
        // The block ends the life of the file object, which closes the file and writes it out
        // before the import reads it.
        QFile dot(foreign);
        ASSERT_TRUE(dot.open(QIODevice::WriteOnly));
        dot.write("graph { x -- y [weight=2] }\n");
    }
    for (const Command command :
         {Command::DeleteGraph, Command::Load, Command::Import, Command::Drop, Command::Close}) {
        SCOPED_TRACE(static_cast<int>(command));
        dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
        form->ResetBtn->click();
        // Drops leftover answers and recorded questions. The count of questions below then belongs
        // to this command alone.
        dialogs = ScriptedDialogs();
        AddVertexAt(100, 100); // A
        AddVertexAt(200, 300); // B
        dialogs.saveAnswers.push_back(saved);
        // Saving gives a known starting point: a file name, no unsaved changes, and B at (200,
        // 300).
        form->SaveAs1->trigger();
        ASSERT_FALSE(Probe().Modified());
        Release(200, 300);
        Choose(form->Movevertex1);
        // The move is left open on purpose. Moving alone does not set Modified, so the command
        // itself has to notice the vertex in hand.
        Move(250, 250);
        ASSERT_EQ(Centre(1), QPoint(250, 250));

        // Asked, and told to go on without saving (or, for the close, to stay).
        dialogs.confirmAnswers.push_back(command == Command::Close ? TDialogs::TAnswer::Cancel
                                                                   : TDialogs::TAnswer::No);
        switch (command) {
        case Command::DeleteGraph:
            form->ResetBtn->click();
            break;
        case Command::Load:
            dialogs.openAnswers.push_back(saved);
            form->Load1->trigger();
            break;
        case Command::Import:
            dialogs.importAnswers.push_back(foreign);
            form->Import1->trigger();
            break;
        case Command::Drop:
            form->FileDropped(saved);
            break;
        case Command::Close:
            form->show();
            // close() returns false when the window refuses, which is what Cancel has to bring
            // about. The window is shown first, so that there is something to close.
            EXPECT_FALSE(form->close());
            break;
        }
        ASSERT_EQ(dialogs.questions.size(), 1U) << "the save prompt was not asked";
        {
            // Read into a separate graph so that the window is not touched. B is still at its old
            // place, so nothing was written on the way.
            TGraphList file; // the file keeps the graph as it was saved
            file.LoadGraph(saved);
            ASSERT_EQ(file.Count(), 2);
            EXPECT_EQ(QPoint(file.Node(1)->X, file.Node(1)->Y), QPoint(200, 300));
        }
        if (command == Command::Close) {
            // Cancel: the move goes on from where it is.
            EXPECT_TRUE(Probe().MovingNode());
            Release(260, 260);
            EXPECT_EQ(Centre(1), QPoint(260, 260));
            EXPECT_TRUE(form->isWindowModified());
            continue;
        }
        EXPECT_FALSE(Probe().MovingNode());
        // Undo gives back the moved graph, with its file and unsaved.
        form->Undo1->trigger();
        // These two open a file, and the file has B where it was saved.
        if (command == Command::Load || command == Command::Drop) {
            // An opened file starts a history of its own: the file as it was.
            EXPECT_EQ(Centre(1), QPoint(200, 300));
            continue;
        }
        // Two steps lie behind the new graph. The first undo takes back the replacement and gives
        // B at (250, 250); the second takes back the move and gives (200, 300).
        ASSERT_EQ(Graph().Count(), 2);
        EXPECT_EQ(Centre(1), QPoint(250, 250));
        EXPECT_EQ(Probe().GraphFileName(), saved);
        EXPECT_TRUE(form->isWindowModified());
        form->Undo1->trigger();
        EXPECT_EQ(Centre(1), QPoint(200, 300));
        // The undo has reached the state that was saved, so the window has to notice that nothing
        // is unsaved any more.
        EXPECT_FALSE(form->isWindowModified()) << "back at the saved graph";
    }
}

// A run starts with no gesture under way: a vertex on the move goes back to
// where it was picked up and stops following the pointer, and a pending edge
// is dropped, as Escape does.
TEST_F(PointerEditing, ARunEndsTheGestureAsEscapeDoes) {
    for (QAction* start : {form->Movevertex1, form->EdgeStart}) {
        SCOPED_TRACE(start->text().toStdString());
        dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
        form->ResetBtn->click();
        AddVertexAt(100, 100); // A
        AddVertexAt(300, 100); // B
        DrawEdge({100, 100}, {300, 100});
        Release(100, 100);
        Choose(start);
        // For a move this drags A away; for an edge it puts the marker on the picture. Either way
        // there is something for the run to undo.
        Move(150, 250);
        form->KruskalsBtn->click();
        EXPECT_FALSE(Probe().MovingNode());
        EXPECT_FALSE(Probe().MakingEdge());
        EXPECT_EQ(Centre(0), QPoint(100, 100));
        ASSERT_NE(dialogs.timer, nullptr);
        // Plays to the end, since the graph is held until then and the pointer checks below would
        // prove nothing.
        dialogs.timer->RunOut();
        EXPECT_EQ(Graph().EdgeTotal, 1);
        // After the run the pointer edits afresh: nothing follows it, and a
        // release on B opens its menu rather than ending an edge at it.
        Move(200, 200);
        EXPECT_EQ(Centre(0), QPoint(100, 100));
        Release(300, 100);
        EXPECT_EQ(OpenPopup(), form->VertexMenu);
        CloseAnyPopup();
        // Had the edge from A still been pending, the release on B would have been its end.
        EXPECT_EQ(Graph().EdgeTotal, 1);
        EXPECT_TRUE(HasDefaultCursor());
    }
}

// --- Names of new vertices ---------------------------------------------------
// Which code comes next is the naming rule's (VertexNamesTests); here, what
// the window does with it: the name it takes, NextName, Modified, and the
// message when no name is left.

// Codes whose names no font shows: controls, spaces and the soft hyphen.
bool Invisible(int c) {
    // These are 33 codes up to the space, 34 from 0x7F to 0xA0, and 0xAD: 68 in all. The first
    // visible codes after the two ranges are 0x21 and 0xA1.
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD;
}

// Builds the names in the order of their codes. The string may hold the code 0 as an ordinary
// character, so its length has to come from size() and not from a search for the end.
std::string AllCodesExcept(bool (*skip)(int)) {
    std::string s;
    for (int c = 0; c < 256; ++c)
        if (!skip(c))
            s += static_cast<char>(c);
    return s;
}

struct NameCase {
    const char* label;
    std::string existing; // one vertex per character, added through the store
    // The code from which the search for a free name starts, not necessarily the one that is
    // taken.
    int nextName;
    std::optional<int> name; // nullopt: no name is left
    // The value of NextName after the release. It is not looked at when no name is left.
    int nextAfter;
};

class NewVertexName : public PointerEditing, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NewVertexName, TakesTheRulesCodeOrShowsThatNoneIsLeft) {
    const NameCase& c = GetParam();
    for (const char ch : c.existing)
        ASSERT_TRUE(Graph().AddNode(std::string(1, ch), -100, -100));
    Probe().NextName() = static_cast<std::uint8_t>(c.nextName);
    Probe().Modified() = false;
    // Brings the picture up to date after the direct changes, so that the snapshot can be compared
    // with the picture after a refused release.
    form->DrawGraph();
    WindowState expected = State();
    Release(200, 200);
    expected.screenUpPoint = form->Image1->mapToGlobal(QPoint(200, 200));
    if (c.name) {
        ASSERT_EQ(Graph().Count(), static_cast<int>(c.existing.size()) + 1);
        EXPECT_EQ(Graph().Get(Graph().Count() - 1), OneChar(*c.name));
        EXPECT_EQ(Probe().NextName(), c.nextAfter);
        EXPECT_TRUE(Probe().Modified());
        EXPECT_TRUE(dialogs.messages.empty());
    } else {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("name")));
        // Running out of names is another case than a name that the graph refuses, and the message
        // has to tell them apart.
        EXPECT_NE(dialogs.messages[0], QString::fromLatin1(TGraphList::NotAddedMessage));
        ExpectSameState(expected, State());
    }
}

// With A and B taken and the search starting at a, the letters a and b compare equal to taken
// names, so c is used and d comes next. The counter has eight bits, so after 255 it goes on at 0.
INSTANTIATE_TEST_SUITE_P(
    Codes, NewVertexName,
    ::testing::Values(NameCase{"first_vertex", "", 'A', 'A', 'B'},
                      NameCase{"lower_case_of_taken_letters", "AB", 'a', 'c', 'd'},
                      NameCase{"wraps_after_255", "A", 255, 255, 0},
                      // Past 255 the codes start again at 0, and the first name shown is "!".
                      NameCase{"skips_255_and_wraps_past_the_controls", "A\xff", 255, '!', '!' + 1},
                      NameCase{"past_tilde_to_inverted_exclamation_mark", "A", 0x7F, 0xA1, 0xA2},
                      NameCase{"every_code_taken", AllCodesExcept([](int) { return false; }), 'A',
                               std::nullopt, 0},
                      // The codes left free are ones that the picture could not show.
                      NameCase{"only_invisible_codes_free", AllCodesExcept(Invisible), 'A',
                               std::nullopt, 0}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

TEST_F(PointerEditing, TheMouseNamesVerticesPastTildeWithVisibleNamesOnly) {
    MakeEdgeAB({30, 30}, {80, 30}); // the ordering rule is in force from here
    // From "C" on: no lower-case letter (it compares equal to a capital), no
    // code that the picture could not show.
    std::vector<std::string> expected;
    // From 0x43 to 0xB0 there are 110 codes. Without 26 small letters, 34 codes from 0x7F to 0xA0
    // and 0xAD, 49 names are left.
    for (int c = 'C'; c <= 0xB0; ++c)
        if (!(c >= 'a' && c <= 'z') && !Invisible(c))
            expected.push_back(OneChar(c));
    // A grid clear of the edge A-B, with room between the hit boxes.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Sixteen vertices to a row, 22 px apart, while a hit box is 19 px wide, so no release
        // lands in a box next to it. The first row at y 70 is 40 px below the edge.
        AddVertexAt(20 + 22 * static_cast<int>(i % 16), 70 + 22 * static_cast<int>(i / 16));
        EXPECT_EQ(Graph().Get(Graph().Count() - 1), expected[i]) << "vertex " << i;
    }
    EXPECT_EQ(Graph().Get(Graph().Count() - 1), "\xb0");
    EXPECT_EQ(Probe().NextName(), 0xB1);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(GraphInvariantsHold(Graph()));
}

TEST_F(PointerEditing, WhenTheStoreRefusesItsMessageShowsAndNothingChanges) {
    MakeEdgeAB({100, 100}, {200, 100});
    Probe().NextName() = '0'; // free, but sorts before "B" while an edge exists
    Probe().Modified() = false;
    WindowState expected = State();
    Release(300, 300);
    expected.screenUpPoint = form->Image1->mapToGlobal(QPoint(300, 300));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("Not added - if edges exist, new node id must be "
                                                  "greater than existing nodes"));
    ExpectSameState(expected, State());
    // A refused name does not move NextName on, so a second release tries the same code and gets
    // the same message.
    Release(300, 300);
    EXPECT_EQ(dialogs.messages.size(), 2u) << "the same name is asked for again";
}

// --- Vertices whose names compare equal ---------------------------------------

class EqualNames : public PointerEditing, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        PointerEditing::SetUp();
        // The two names are put into a file and loaded through the window, as a user would meet
        // them; the mouse does not hand out a name that compares equal to one in use.
        TGraphList file;
        ASSERT_TRUE(file.AddNode("a", 100, 100));
        ASSERT_TRUE(file.AddNode("A", 250, 100));
        file.SaveGraph(FileInFolder(QStringLiteral("equal.gra")));
        dialogs.openAnswers.push_back(FileInFolder(QStringLiteral("equal.gra")));
        form->Load1Click();
        ASSERT_EQ(Graph().Count(), 2);
        ASSERT_EQ(Graph().Get(0), "a");
        ASSERT_EQ(Graph().Get(1), "A");
    }
    int Target() const { return GetParam(); }
    // With two vertices, 0 and 1, the other one is 1 minus the target.
    int Other() const { return 1 - GetParam(); }
};

// Run for both vertices. If the window looked the vertex up by its name, both runs would end at
// the same one, and one of them would fail.
TEST_P(EqualNames, MovingTheVertexByTheMouseMovesThatOne) {
    const QPoint other = Centre(Other());
    const std::string name = Graph().Get(Target());
    Release(Centre(Target()).x(), Centre(Target()).y());
    Choose(form->Movevertex1);
    Move(180, 250);
    EXPECT_EQ(Centre(Target()), QPoint(180, 250));
    // Checked during the move as well as after the drop, since either could pick the wrong vertex.
    EXPECT_EQ(Centre(Other()), other);
    Release(175, 300);
    EXPECT_EQ(Centre(Target()), QPoint(175, 300));
    EXPECT_EQ(Centre(Other()), other);
    EXPECT_EQ(Graph().Get(Target()), name);
}

TEST_P(EqualNames, DeletingTheVertexByTheMouseDeletesThatOne) {
    const QPoint other = Centre(Other());
    const std::string otherName = Graph().Get(Other());
    Release(Centre(Target()).x(), Centre(Target()).y());
    Choose(form->DeleteVertex1);
    ASSERT_EQ(Graph().Count(), 1);
    // The name that is left is compared exactly, so "a" and "A" count as different here.
    EXPECT_EQ(Graph().Get(0), otherName);
    EXPECT_EQ(Centre(0), other);
}

INSTANTIATE_TEST_SUITE_P(Vertices, EqualNames, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "lower_a" : "upper_A");
                         });

// --- Escape ----------------------------------------------------------------

// A shown, active window with A(100, 100) to B(250, 100), for keys that go
// through the desktop's shortcuts as real presses do.
class EscapeKey : public PointerEditing {
protected:
    void SetUp() override {
        PointerEditing::SetUp();
        form->show();
        // Shortcuts reach just an active window, so a window that is merely visible is not enough
        // for these tests.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        MakeEdgeAB({100, 100}, {250, 100});
    }

    void StartEdgeFromA() {
        Release(100, 100);
        Choose(form->EdgeStart);
        // Draws the marker, so that the cancelling has something to remove from the picture.
        Move(200, 250);
        ASSERT_GT(LimeInPicture(), 0);
    }
    void StartMovingB() {
        Release(250, 100);
        Choose(form->Movevertex1);
        Move(200, 250);
        // Two moves, so that going back needs the place where B was picked up; the point before
        // the last one would be wrong.
        Move(300, 300);
        ASSERT_EQ(Centre(1), QPoint(300, 300));
    }
};

enum class Pending { Edge, Move };
enum class Focus { Report, Tutorial, Button, SpeedBox };

struct EscapeCase {
    const char* label;
    Pending mode;
    Focus focus;
};

class EscapeCancels : public EscapeKey, public ::testing::WithParamInterface<EscapeCase> {
protected:
    // The window exists when this is called but not when the table is built, so the table holds
    // enum values and they are turned into widgets here.
    QWidget* Focused() const {
        switch (GetParam().focus) {
        case Focus::Report:
            return form->Memo2;
        case Focus::Tutorial:
            return form->Memo1;
        case Focus::Button:
            return form->KruskalsBtn;
        case Focus::SpeedBox:
            return form->PlayerBar->SpeedEdit;
        }
        // Not reached for the four values above; it is there because the function has to return
        // something after the switch.
        return nullptr;
    }
};

// Whatever has the focus, Escape leaves the graph, the picture, Modified and
// the history as they were before the gesture began.
TEST_P(EscapeCancels, ThePendingGestureAndLeavesNoTrace) {
    // Everything that the cancelling must restore is read before the gesture starts: the graph as
    // it would be saved, the flag, and the number and name of the undo steps.
    const std::string bytes = Graph().SaveToBytes();
    const bool modified = Probe().Modified();
    const int steps = Probe().History().Count();
    const QString undoText = Probe().History().UndoText();
    if (GetParam().mode == Pending::Edge)
        StartEdgeFromA();
    else
        StartMovingB();
    QWidget* focused = Focused();
    focused->setFocus();

    // Sent to the widget with the focus, which may have its own use for keys. The cancelling must
    // not depend on which widget that is.
    QTest::keyClick(focused, Qt::Key_Escape);

    EXPECT_FALSE(Probe().MakingEdge());
    EXPECT_FALSE(Probe().MovingNode());
    EXPECT_EQ(Centre(1), QPoint(250, 100)) << "the vertex is back where it was picked up";
    EXPECT_EQ(Graph().SaveToBytes(), bytes);
    EXPECT_EQ(Probe().Modified(), modified);
    EXPECT_EQ(Probe().History().Count(), steps) << "a cancelled gesture is no step";
    // The count alone would miss a step that was replaced by another, so the text of the next undo
    // is compared too.
    EXPECT_EQ(Probe().History().UndoText(), undoText);
    EXPECT_TRUE(HasDefaultCursor());
    EXPECT_EQ(LimeInPicture(), 0);
    EXPECT_TRUE(Picture() == FreshDrawing());
    // Idle again: a release on B opens its menu and makes no edge.
    Release(250, 100);
    EXPECT_EQ(OpenPopup(), form->VertexMenu);
    EXPECT_EQ(Graph().EdgeTotal, 1);
}

// Four of the eight possible pairs: each widget once and each gesture twice.
INSTANTIATE_TEST_SUITE_P(
    , EscapeCancels,
    ::testing::Values(EscapeCase{"EdgeWithTheReportFocused", Pending::Edge, Focus::Report},
                      EscapeCase{"EdgeWithAButtonFocused", Pending::Edge, Focus::Button},
                      EscapeCase{"MoveWithTheTutorialFocused", Pending::Move, Focus::Tutorial},
                      EscapeCase{"MoveWithTheSpeedBoxFocused", Pending::Move, Focus::SpeedBox}),
    [](const auto& info) { return std::string(info.param.label); });

// A save during a move makes the move so far a step of its own; Escape then
// goes back to the graph that was saved, which stays unmodified.
TEST_F(EscapeKey, AfterASaveDuringAMoveGoesBackToTheSavedGraph) {
    StartMovingB();
    dialogs.saveAnswers.push_back(FileInFolder(QStringLiteral("saved.gra")));
    // Saves while B is in hand at (300, 300). This place now counts as the start of what Escape
    // may take back.
    form->SaveAs1->trigger();
    ASSERT_FALSE(Probe().Modified());
    const std::string saved = Graph().SaveToBytes();
    // Counted after the save, so that the step made by the saving is included and the later moves
    // must add none.
    const int steps = Probe().History().Count();
    Move(120, 320);

    QTest::keyClick(form->Memo2, Qt::Key_Escape);
    EXPECT_FALSE(Probe().MovingNode());
    // Back to the saved place and not to (250, 100), where the move began.
    EXPECT_EQ(Centre(1), QPoint(300, 300));
    EXPECT_EQ(Graph().SaveToBytes(), saved);
    EXPECT_FALSE(Probe().Modified());
    EXPECT_EQ(Probe().History().Count(), steps);
}

// While a run is on show Escape stops it, as the player's key. The run
// itself ended the edge pending from before it, as Escape would have.
TEST_F(EscapeKey, StopsARunOnShowBeforeItCancelsAnything) {
    StartEdgeFromA();
    form->KruskalsBtn->click();
    ASSERT_NE(form->Run().Player(), nullptr);
    EXPECT_FALSE(Probe().MakingEdge());
    // The focus is away from the Kruskal button, so the key is tested as one for the whole window.
    form->Memo2->setFocus();

    QTest::keyClick(form->Memo2, Qt::Key_Escape);
    EXPECT_EQ(form->Run().Player(), nullptr) << "the run did not stop";
    EXPECT_FALSE(Probe().MakingEdge());

    // With no run and no gesture left, a second Escape finds nothing to do, and the edge from A to
    // B is still the only one.
    QTest::keyClick(form->Memo2, Qt::Key_Escape);
    EXPECT_FALSE(Probe().MakingEdge());
    EXPECT_EQ(Graph().EdgeTotal, 1);
}

} // namespace

QUILLET_GTEST_QT_MAIN()
