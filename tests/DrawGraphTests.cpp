// DrawGraph, checked on the pixels of the picture in memory. Fonts differ
// between machines, so text is checked by where its white box and its ink
// lie, never by the shape of a glyph.

#include "Picture/GraphPainter.h"
#include "WindowTestSupport.h"

#include <QLineF>
#include <QPushButton>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

using namespace window_test;

namespace {

bool IsInk(QRgb pixel) {
    return qGray(pixel) < 160;
}

class DrawGraphTest : public WindowFixture {
protected:
    void SetUp() override { StartWindow(); }

    TCanvas& Canvas() const { return form->Image1->Canvas(); }

    void AddVertices(const std::vector<VertexAt>& vertices) {
        for (const VertexAt& v : vertices)
            ASSERT_TRUE(Graph().AddNode(v.name, v.x, v.y)) << v.name;
    }
    TEdge& AddEntry(int from, int to, std::int32_t weight) {
        EXPECT_TRUE(Graph().AddEdge(Graph().Node(from), Graph().Node(to), weight));
        return Graph().Node(from)->Edges.back();
    }

    // The smallest rectangle that holds every ink pixel of the region,
    // clipped to the picture; empty when there is none.
    // Only the pixels that `counts` accepts, when given, count.
    QRect InkBox(const QRect& region, const std::function<bool(int, int)>& counts = {}) const {
        const QRect r = region & Picture().rect();
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (IsInk(Picture().pixel(x, y)) && (!counts || counts(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    }

    // Distance of (x, y) from the line through `line`, positive on the
    // right-hand side of its direction as seen on the screen.
    static double RightOf(const QLineF& line, int x, int y) {
        const QPointF d = line.p2() - line.p1();
        const QPointF v = QPointF(x, y) - line.p1();
        return (d.x() * v.y() - d.y() * v.x()) / std::hypot(d.x(), d.y());
    }

    QRect TextBox(QPoint corner, const QString& text) const {
        return Canvas().TextRect(corner.x(), corner.y(), text);
    }
    // The box of a text centred where a one-digit text anchored at `anchor`
    // has its box, give or take the pixel that halving an odd width leaves.
    QRect CentredTextBox(QPoint anchor, const QString& text) const {
        const QRect digit = TextBox(anchor + QPoint(-4, -7), QStringLiteral("0"));
        QRect box = TextBox({}, text);
        box.moveCenter(digit.center());
        return box.adjusted(-1, -1, 1, 1);
    }

    // The white pixels along row y on either side of (x, y), which is white.
    std::pair<int, int> WhiteRun(int x, int y) const {
        int left = x, right = x;
        while (IsWhite(left - 1, y))
            --left;
        while (IsWhite(right + 1, y))
            ++right;
        return {left, right};
    }

    // Draws the graph over a black picture, without clearing it, so that the
    // white boxes of the labels and names show their edges.
    void DrawOverBlack() {
        Canvas().BrushColor = Qt::black;
        Canvas().FillRect(form->Image1->ClientRect());
        Canvas().BrushColor = Qt::white;
        form->DrawGraphOn(Canvas());
    }

    // A white box's top-left corner: white there, not white left of it or above it.
    ::testing::AssertionResult WhiteBoxCornerAt(QPoint p) const {
        if (!IsWhite(p.x(), p.y()))
            return ::testing::AssertionFailure() << "not white at the corner";
        if (IsWhite(p.x() - 1, p.y()))
            return ::testing::AssertionFailure() << "white left of the corner";
        if (IsWhite(p.x(), p.y() - 1))
            return ::testing::AssertionFailure() << "white above the corner";
        return ::testing::AssertionSuccess();
    }

    // Black pixels in a row of `radius` each side of (x, y), across a
    // horizontal line.
    int BlackAcrossRow(int x, int y, int radius = 5) const {
        int black = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            black += IsBlack(x, y + dy);
        return black;
    }
    int BlackAlongRow(int x, int y, int radius = 3) const {
        int black = 0;
        for (int dx = -radius; dx <= radius; ++dx)
            black += IsBlack(x + dx, y);
        return black;
    }
};

// Restores the vertex radius that a test changed.
struct RadiusFor {
    explicit RadiusFor(std::int32_t radius) : saved(NodeRadius) { NodeRadius = radius; }
    ~RadiusFor() { NodeRadius = saved; }
    std::int32_t saved;
};

TEST_F(DrawGraphTest, AVertexIsACircleInItsBoxWithItsNameAtTheTextCorner) {
    // Without a name, all there is is the circle in the box (90, 90)-(110, 110).
    AddVertices({{"", 100, 100}});
    form->DrawGraph();
    const QRect circle = InkBox(Picture().rect());
    EXPECT_EQ(circle.topLeft(), QPoint(90, 90));
    EXPECT_GE(circle.right(), 109);
    EXPECT_LE(circle.right(), 110);
    EXPECT_EQ(circle.width(), circle.height());
    EXPECT_TRUE(IsBlack(90, 100) && IsBlack(100, 90));
    EXPECT_TRUE(IsWhite(92, 100) && IsWhite(100, 92) && IsWhite(100, 100))
        << "the disc is not filled white";

    // The name's ink lies in its text box, whose corner is at (96, 93).
    form->ResetBtn->click();
    AddVertices({{"A", 100, 100}});
    form->DrawGraph();
    const QRect inside(94, 93, 13, 13); // clear of the rim
    const QRect ink = InkBox(inside);
    ASSERT_FALSE(ink.isEmpty()) << "the name is not drawn";
    EXPECT_TRUE(TextBox({96, 93}, QStringLiteral("A")).contains(ink));

    // With a disc too small to cover it, the name's white box shows its corner.
    const RadiusFor small(2);
    DrawOverBlack();
    EXPECT_TRUE(WhiteBoxCornerAt({96, 93}));
}

// A label stands 8 pixels from the midpoint, on the left of the entry's
// direction as seen on the screen, its text corner 4 left of and 7 above
// that anchor.
struct LabelCase {
    const char* label;
    QPoint from, to;
    QPoint corner;      // anchor + (-4, -7)
    QPoint otherCorner; // where the label of the opposite direction would go
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.label;
}

class LabelTest : public DrawGraphTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelTest, StandsOnTheLeftOfTheEntrysDirection) {
    const LabelCase& c = GetParam();
    AddVertices({{"A", c.from.x(), c.from.y()}, {"B", c.to.x(), c.to.y()}});
    AddEntry(0, 1, 5);
    form->DrawGraph();

    const QRect box = TextBox(c.corner, QStringLiteral("5"));
    EXPECT_FALSE(InkBox(box).isEmpty()) << "no ink in the label's box";
    // Where the label of the other direction would stand, beyond the line.
    const QLineF line(c.from, c.to);
    EXPECT_TRUE(InkBox(TextBox(c.otherCorner, QStringLiteral("5")),
                       [&](int x, int y) { return RightOf(line, x, y) > 2; })
                    .isEmpty())
        << "ink on the wrong side";

    DrawOverBlack();
    EXPECT_TRUE(WhiteBoxCornerAt(c.corner));
}

INSTANTIATE_TEST_SUITE_P(
    , LabelTest,
    ::testing::Values(
        // Anchor (150, 92) above the entry that runs to the right.
        LabelCase{"Rightward", {100, 100}, {201, 100}, {146, 85}, {146, 101}},
        // The same edge stored as B's entry: anchor (150, 108), below.
        LabelCase{"Leftward", {201, 100}, {100, 100}, {146, 101}, {146, 85}},
        // Anchor (56, 44) and (44, 56).
        LabelCase{"DownRight", {0, 0}, {100, 100}, {52, 37}, {40, 49}},
        LabelCase{"UpLeft", {100, 100}, {0, 0}, {40, 49}, {52, 37}},
        // Downward: on the right. The midpoint of x -5 and 0 truncates to -2,
        // not -3, giving the anchor (6, 200).
        LabelCase{
            "DownwardMidpointTruncatesTowardZero", {-5, 100}, {0, 300}, {2, 193}, {-14, 193}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DrawGraphTest, AnEdgeWithEntriesBothWaysHasALabelOnEachSide) {
    AddVertices({{"A", 100, 100}, {"B", 201, 100}});
    AddEntry(0, 1, 5);
    AddEntry(1, 0, 12345);
    form->DrawGraph();

    const QRect above = InkBox(TextBox({146, 85}, QStringLiteral("5")));
    const QRect below = InkBox(QRect(146, 101, 60, 20));
    ASSERT_FALSE(above.isEmpty());
    ASSERT_FALSE(below.isEmpty());
    EXPECT_GT(below.width(), 3 * above.width()) << "the entry B-A does not show its own weight";

    DrawOverBlack();
    EXPECT_TRUE(WhiteBoxCornerAt({146, 85}));
    // The five digits below stand centred on their anchor (150, 108).
    const auto [left, right] = WhiteRun(150, 101);
    EXPECT_EQ(right - left + 1, TextBox({}, QStringLiteral("12345")).width());
    EXPECT_NEAR((left + right + 1) / 2.0, 150, 1);
    EXPECT_FALSE(IsWhite(150, 100)) << "the box does not start under the line";
}

// Entries marked as tree edges (any value but 0) are 3 pixels wide; every
// other entry and every circle 1, whatever was drawn before.
struct WidthCase {
    std::uint8_t firstMark, secondMark;
    int firstWidth, secondWidth;
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << "marks " << int{c.firstMark} << " and " << int{c.secondMark};
}

class LineWidthTest : public DrawGraphTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(LineWidthTest, TreeEntriesAreThreePixelsWideAndAllElseOne) {
    const WidthCase& c = GetParam();
    AddVertices({{"A", 50, 150}, {"B", 300, 150}, {"C", 50, 250}, {"D", 300, 250}});
    AddEntry(0, 1, 5).InTree = c.firstMark;
    AddEntry(2, 3, 5).InTree = c.secondMark;
    form->DrawGraph();

    EXPECT_EQ(BlackAcrossRow(100, 150), c.firstWidth);
    EXPECT_EQ(BlackAcrossRow(100, 250), c.secondWidth);
    EXPECT_EQ(BlackAcrossRow(250, 250), c.secondWidth);
    // The rims away from the lines.
    EXPECT_EQ(BlackAlongRow(40, 150), 1);
    EXPECT_EQ(BlackAlongRow(310, 250), 1);
    EXPECT_EQ(BlackAcrossRow(300, 240, 2), 1);
    EXPECT_EQ(Canvas().Pen.Width, 1);
    EXPECT_EQ(Canvas().Pen.Color, QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(, LineWidthTest,
                         ::testing::Values(WidthCase{0, 0, 1, 1}, WidthCase{1, 0, 3, 1},
                                           WidthCase{0, 1, 1, 3}, WidthCase{255, 7, 3, 3}),
                         [](const auto& info) {
                             return "Marks" + std::to_string(info.param.firstMark) + "And" +
                                    std::to_string(info.param.secondMark);
                         });

TEST_F(DrawGraphTest, VertexDiscsHideTheLineEndsAndLabelsHideEarlierLines) {
    // C-D's label box lies across the earlier vertical line A-B.
    AddVertices({{"A", 150, 20}, {"B", 150, 300}, {"C", 100, 100}, {"D", 201, 100}});
    AddEntry(0, 1, 5);
    AddEntry(2, 3, 5);
    form->DrawGraph();

    const QRect box = TextBox({146, 85}, QStringLiteral("5"));
    ASSERT_TRUE(box.contains(150, 86));
    int black = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        black += IsBlack(150, y);
    EXPECT_LT(black, box.height()) << "the label's box does not hide the earlier line";
    EXPECT_TRUE(IsBlack(150, box.top() - 3));
    EXPECT_TRUE(IsBlack(150, 110)) << "the line below the label is gone";

    // The discs are drawn last: lines show from rim to rim only. (Checked
    // where the lines come in from the left and from above, clear of the
    // names' boxes.)
    EXPECT_TRUE(IsWhite(193, 100) && IsWhite(150, 291));
    EXPECT_TRUE(IsBlack(186, 100) && IsBlack(150, 285));
}

TEST_F(DrawGraphTest, ALaterLineRunsAcrossAnEarlierLabel) {
    AddVertices({{"A", 100, 100}, {"B", 201, 100}, {"C", 150, 20}, {"D", 150, 300}});
    AddEntry(0, 1, 5);
    AddEntry(2, 3, 5);
    form->DrawGraph();

    const QRect box = TextBox({146, 85}, QStringLiteral("5"));
    for (int y = box.top(); y <= box.bottom(); ++y)
        EXPECT_TRUE(IsBlack(150, y)) << "row " << y;
}

TEST_F(DrawGraphTest, ANegativeWeightShowsItsMinusSign) {
    AddVertices({{"A", 100, 100}, {"B", 201, 100}});
    TEdge& entry = AddEntry(0, 1, 3);
    const QRect labelArea(140, 70, 50, 29); // above the line
    form->DrawGraph();
    const QRect positive = InkBox(labelArea);

    entry.Weight = -3;
    form->DrawGraph();
    const QRect negative = InkBox(labelArea);

    ASSERT_FALSE(positive.isEmpty());
    ASSERT_FALSE(negative.isEmpty());
    EXPECT_TRUE(CentredTextBox({150, 92}, QStringLiteral("-3")).contains(negative));
    EXPECT_GE(negative.width(), positive.width() + 3);
    // The leftmost ink is a short bar at the middle height of the digit.
    std::vector<int> barRows;
    for (int y = negative.top(); y <= negative.bottom(); ++y)
        if (IsInk(Picture().pixel(negative.left(), y)))
            barRows.push_back(y);
    ASSERT_FALSE(barRows.empty());
    EXPECT_LE(barRows.back() - barRows.front(), 1);
    EXPECT_GT(barRows.front(), positive.top());
    EXPECT_LT(barRows.back(), positive.bottom());
}

// A text of one character stands with its corner at (-4, -7) from its
// anchor whatever its width: the picture is, pixel for pixel, the one that
// the canvas draws with every text put there.
TEST_F(DrawGraphTest, OneCharacterTextsStandAtTheTextCornerPixelForPixel) {
    // Names narrow and wide; labels in the four directions.
    AddVertices({{"W", 60, 70}, {"i", 300, 60}, {"M", 80, 300}, {"@", 310, 320}, {"0", 190, 190}});
    AddEntry(0, 1, 4);
    AddEntry(1, 3, 7);
    AddEntry(3, 2, 0);
    AddEntry(2, 0, 9);
    AddEntry(4, 3, 1);
    form->DrawGraph();
    const QImage drawn = Picture().copy();

    Canvas().FillRect(form->Image1->ClientRect());
    {
        const TCanvas::Session session(Canvas());
        Canvas().Pen.Color = Qt::black;
        Canvas().Pen.Width = 1;
        for (int i = 0; i < Graph().Count(); ++i) {
            const TNode& from = *Graph().Node(i);
            for (const TEdge& e : from.Edges) {
                const TNode& to = *Graph().Node(e.ToIndex);
                Canvas().MoveTo(from.X, from.Y);
                Canvas().LineTo(to.X, to.Y);
                const TPoint anchor = WeightLabelAnchor(from, to);
                Canvas().TextOut(anchor.x - 4, anchor.y - 7, QString::number(e.Weight));
            }
        }
        for (int i = 0; i < Graph().Count(); ++i) {
            const TNode& v = *Graph().Node(i);
            Canvas().Ellipse(v.X - NodeRadius, v.Y - NodeRadius, v.X + NodeRadius,
                             v.Y + NodeRadius);
            Canvas().TextOut(v.X - 4, v.Y - 7, QString::fromLatin1(Graph().Get(i)));
        }
    }
    EXPECT_TRUE(drawn == Picture()) << "a one-character text moved";
}

// A longer label is centred where a one-digit label is, on its anchor: its
// ink, between the discs and above the line where nothing else is drawn,
// has its middle within a pixel of the anchor (190, 192), and its rows are
// a one-digit label's.
class LongLabelTest : public DrawGraphTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(LongLabelTest, IsCentredOnItsAnchor) {
    AddVertices({{"A", 40, 200}, {"B", 341, 200}});
    TEdge& entry = AddEntry(0, 1, 5);
    const QRect aboveTheLine(52, 180, 278, 19);
    form->DrawGraph();
    const QRect digit = InkBox(aboveTheLine);

    entry.Weight = GetParam();
    form->DrawGraph();
    const QRect ink = InkBox(aboveTheLine);
    ASSERT_FALSE(ink.isEmpty());
    ASSERT_FALSE(digit.isEmpty());
    EXPECT_GT(ink.width(), 3 * digit.width()) << "not the whole weight";
    EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, 190, 1);
    EXPECT_NEAR((ink.top() + ink.bottom() + 1) / 2.0, 192, 1);
    EXPECT_EQ(ink.bottom(), digit.bottom());
}

INSTANTIATE_TEST_SUITE_P(, LongLabelTest, ::testing::Values(1000, 2147483647, -2147483647 - 1),
                         [](const auto& info) {
                             return info.param < 0
                                        ? "Minus" + std::to_string(-std::int64_t{info.param})
                                        : std::to_string(info.param);
                         });

// A name of more than one character is centred in its disc. The names are
// wider than the disc, so that their white box hides the rim in its rows.
class LongNameTest : public DrawGraphTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LongNameTest, IsCentredInItsDisc) {
    const QString name = QString::fromLatin1(GetParam());
    AddVertices({{GetParam(), 190, 200}});
    form->DrawGraph();
    const QRect rows(100, 193, 180, TextBox({}, name).height());
    const QRect ink = InkBox(rows);
    ASSERT_FALSE(ink.isEmpty());
    ASSERT_GT(TextBox({}, name).width(), 2 * NodeRadius + 1) << "the box does not hide the rim";
    EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, 190, 1);
    EXPECT_NEAR((ink.top() + ink.bottom() + 1) / 2.0, 200, 1.5);
}

INSTANTIATE_TEST_SUITE_P(, LongNameTest, ::testing::Values("ABC", "Node12", "Kruskal"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(DrawGraphTest, AnEmptyGraphLeavesAPlainWhiteAreaAndThePenAlone) {
    AddVertices({{"A", 100, 100}, {"B", 201, 100}});
    AddEntry(0, 1, 3);
    form->DrawGraph();
    form->ResetBtn->click();
    ASSERT_EQ(Graph().Count(), 0);
    EXPECT_TRUE(IsAllWhite(Picture()));

    Canvas().Pen.Color = Qt::red;
    Canvas().Pen.Width = 7;
    form->DrawGraph();
    EXPECT_TRUE(IsAllWhite(Picture()));
    EXPECT_EQ(Canvas().Pen.Color, QColor(Qt::red));
    EXPECT_EQ(Canvas().Pen.Width, 7);

    // A graph with a vertex leaves the pen black and 1 wide.
    AddVertices({{"A", 100, 100}});
    form->DrawGraph();
    EXPECT_EQ(Canvas().Pen.Color, QColor(Qt::black));
    EXPECT_EQ(Canvas().Pen.Width, 1);
}

// Only the marker's own path paints over the picture: a command's redraw
// clears it, also while an edge is being drawn.
TEST_F(DrawGraphTest, EveryRedrawClearsAlsoWhileAnEdgeIsDrawn) {
    AddVertices({{"A", 100, 100}, {"B", 201, 100}});
    form->DrawGraph();
    Release(100, 100);
    Choose(form->EdgeStart);
    Move(300, 300);
    const QRgb lime = qRgb(0, 255, 0);
    ASSERT_GT(CountPixels(Picture(), lime), 0);
    ASSERT_TRUE(Probe().MakingEdge());

    form->DrawGraph();
    EXPECT_EQ(CountPixels(Picture(), lime), 0);
    EXPECT_TRUE(IsBlack(90, 100) && IsBlack(191, 100));
    EXPECT_TRUE(Probe().MakingEdge());
    // The next move draws the marker again.
    Move(250, 300);
    EXPECT_GT(CountPixels(Picture(), lime), 0);
}

// The marker is drawn first and the graph over it, so an edge that runs
// under the marker stays whole: the marker's white disc would hide it.
TEST_F(DrawGraphTest, TheMarkerOfAnEdgeBeingDrawnStaysUnderTheGraph) {
    AddVertices({{"A", 100, 100}, {"B", 300, 150}, {"C", 300, 350}});
    AddEntry(1, 2, 4); // B to C, straight down x = 300
    form->DrawGraph();
    Release(100, 100);
    Choose(form->EdgeStart);
    Move(300, 200);
    EXPECT_GT(CountPixels(Picture().copy(290, 190, 21, 21), qRgb(0, 255, 0)), 0) << "no marker";
    for (int y = 190; y <= 210; ++y)
        EXPECT_TRUE(IsBlack(300, y)) << "the edge is hidden under the marker at y " << y;
}

// A file may put vertices anywhere in the 32-bit range: drawing them must
// stay defined, and lines toward them still cross the picture.
TEST_F(DrawGraphTest, VerticesAtTheEndsOfTheRangeAreDrawnWithoutFailing) {
    constexpr std::int32_t lo = -2147483647 - 1;
    constexpr std::int32_t hi = 2147483647;
    AddVertices({{"A", 100, 100}, {"B", hi, 100}, {"C", lo, lo}, {"D", 100, hi}});
    AddEntry(0, 1, 1);
    AddEntry(0, 2, 2);
    AddEntry(3, 0, 3);
    form->ClearBtn->click();
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_GE(BlackAcrossRow(300, 100), 1) << "A to B runs off to the right";
    EXPECT_GE(BlackAlongRow(100, 300), 1) << "D to A comes in from below";
    EXPECT_TRUE(IsBlack(50, 50) || IsBlack(49, 50) || IsBlack(50, 49))
        << "A to C runs off to the top left";
}

// A failure while drawing is shown; what was drawn stays and the window goes on.
TEST_F(DrawGraphTest, AnEntryToAMissingVertexShowsTheListErrorAndTheWindowGoesOn) {
    AddVertices({{"A", 100, 100}, {"B", 201, 100}});
    AddEntry(0, 1, 3);
    Graph().Node(1)->Edges.push_back(TEdge{1, 9, 4, 0, 0});
    ++Graph().EdgeTotal;

    form->ClearBtn->click();

    EXPECT_EQ(dialogs.errors, std::vector<QString>{QStringLiteral("List index out of bounds (9)")});
    EXPECT_TRUE(IsBlack(120, 100)) << "the line drawn before the failure is gone";
    form->ResetBtn->click();
    EXPECT_EQ(Graph().Count(), 0);
    EXPECT_TRUE(IsAllWhite(Picture()));
}

} // namespace
