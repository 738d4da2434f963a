// The picture painted fast is the picture painted item by item: items that
// later ones cover are left out, runs of lines go out at once, labels are
// placed by the direction of their entry without its angle, and a vertex
// dragged or an edge drawn over a kept layer gives, frame by frame, the
// pixels of the whole picture painted afresh. No window.

#include "Picture/GraphPainter.h"
#include "Picture/GraphPicture.h"
#include "Picture/PictureItems.h"
#include "Picture/PictureLayer.h"
#include "Picture/PictureTheme.h"
#include "Utility/UGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The picture is made at the ratio's device size, so at ratio 2 each side has twice
// DrawingAreaSize pixels, while the device pixel ratio lets the painting code go on working in 0
// to DrawingAreaSize. The fill is needed because a new QImage holds uninitialised memory, which
// would show up as differences between two pictures.
QImage Blank(qreal ratio, QColor ground = Qt::white) {
    QImage picture(QSize(DrawingAreaSize, DrawingAreaSize) * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(ground);
    return picture;
}

// Counts the device pixels that differ, so a failing test tells how far apart the pictures are.
// Pictures of different sizes give -1, which also fails a comparison with 0 and keeps the loops
// from reading past the smaller one.
int Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// Guards the pixel comparisons: two pictures that were both left blank would agree perfectly, so
// the tests also ask that something was painted.
bool AllWhite(const QImage& picture) {
    QImage white(picture.size(), picture.format());
    white.fill(Qt::white);
    return picture == white;
}

// The complete graph of n vertices at seeded places, some of them off the
// picture, with weights of one to eleven characters; every third entry in
// the tree.
std::unique_ptr<TGraphList> CompleteGraph(int n, std::uint32_t seed) {
    auto graph = std::make_unique<TGraphList>();
    std::mt19937 random(seed);
    // The range goes 30 beyond each edge, so that some vertices, their lines and their labels are
    // cut by the border of the picture.
    std::uniform_int_distribution<int> place(-30, DrawingAreaSize + 30);
    // The lowest 32-bit value is written as a subtraction because 2147483648 by itself does not
    // fit an int. It gives the longest label, eleven characters with its sign.
    const std::int32_t weights[] = {5, -3, 42, 100, 7, -2147483647 - 1, 2147483646, 0, 19};
    // One-character names, first some whose letters reach past their box
    // (accented capitals, J) or are clipped to it (W).
    std::vector<std::string> names = {"\xC9", "J", "\xDC", "W"};
    // Each name is a single Latin-1 byte, and the painters below read it back with fromLatin1. The
    // codes run over the four names above a second time, so the list holds repeats.
    for (int code = 33; code < 256; ++code)
        names.emplace_back(1, static_cast<char>(code));
    // The loop runs on the graph's count and not on k, so a name that adds no vertex does not
    // leave the graph short as long as names remain.
    for (std::size_t k = 0; graph->Count() < n && k < names.size(); ++k)
        graph->AddNode(names[k], place(random), place(random));
    // The first entry sorts the vertices; the pairs are taken after.
    graph->AddEdge(graph->Node(0), graph->Node(1), weights[0]);
    // Starts at 1 because the entry above took weight 0.
    int k = 1;
    for (int i = 0; i < graph->Count(); ++i)
        for (int j = i + 1; j < graph->Count(); ++j) {
            TNode* from = graph->Node(i);
            // The new entry is marked through back(), so this may happen only when AddEdge reports
            // success; the pair joined before the loop comes up here again. As there are nine
            // weights and every third k is in the tree, tree entries made here carry only the
            // weights at 0, 3 and 6: 5, 100 and 2147483646.
            if (graph->AddEdge(from, graph->Node(j), weights[k % std::size(weights)]))
                from->Edges.back().InTree = k % 3 == 0;
            // Counts pairs, not entries, so a refused pair still uses up its weight and its turn
            // in the tree.
            ++k;
        }
    return graph;
}

// --- Label places --------------------------------------------------------

TEST(WeightLabelPlace, IsWhatTheAngleGivesInEveryDirection) {
    // Every direction across the picture and beyond, then a sample of those
    // out to past the reach of the quick way, and a few far beyond it.
    TNode from;
    TNode to;
    int checked = 0;
    // In the 801 middle rows dx goes by 37 from -1100 to -397, then by 1 up to 400, then by 37
    // again. That makes 835 directions a row, 798 of them in the dense stretch; the other rows
    // have 60 each.
    for (int dy = -1100; dy <= 1100; dy += 1)
        for (int dx = -1100; dx <= 1100;
             dx += (std::abs(dy) <= 400 && std::abs(dx) < 400 ? 1 : 37)) {
            // The start shifts with the direction, so the labels are not all tried from one place.
            // The mask gives 0 to 7 for negative dx too.
            from.X = 1000 + (dx & 7) - 3;
            // A start just above the picture makes the sum of the two heights negative for some
            // directions and positive for others, which matters because integer division cuts
            // towards zero. For dy = -1 the start is -47 and the end -48, and the middle of -95 is
            // -47, not -48.
            from.Y = -50 + (dy & 3);
            to.X = from.X + dx;
            to.Y = from.Y + dy;
            const TPoint middle{static_cast<std::int32_t>((std::int64_t{from.X} + to.X) / 2),
                                static_cast<std::int32_t>((std::int64_t{from.Y} + to.Y) / 2)};
            // The reference goes the long way through the angle: from the middle of the entry,
            // LabelDistance away at a right angle to it. WeightLabelAnchor must land on the same
            // whole-number point.
            const TPoint expected =
                OffsetPointFromLine({{from.X, from.Y}, {to.X, to.Y}}, middle, LabelDistance,
                                    std::numbers::pi_v<Extended> / 2)
                    .P2;
            const TPoint got = WeightLabelAnchor(from, to);
            // An assertion rather than an expectation, so a wrong formula stops at its first
            // direction instead of reporting hundreds of thousands.
            ASSERT_EQ(got.x, expected.x) << dx << ", " << dy;
            ASSERT_EQ(got.y, expected.y) << dx << ", " << dy;
            ++checked;
        }
    // The dense stretch alone has 801 times 798, or 639198, directions, so the bound also needs
    // the sampled ones. It fails if someone thins out the steps above.
    EXPECT_GT(checked, 640000);
    // A very long entry that is almost level, one whose length does not fit 32 bits, and one at
    // the lowest x. The first is spelled as std::array so that the type of the list can be
    // deduced.
    for (const auto& [ax, ay, bx, by] : {std::array<std::int32_t, 4>{0, 0, 100000, 3},
                                         {2147483647, 5, -2147483647, -5},
                                         {-2147483647 - 1, 0, -2147483647 - 1, 40}}) {
        from.X = ax;
        from.Y = ay;
        to.X = bx;
        to.Y = by;
        // The sum is taken in 64 bits: for the last case the two x add up to -4294967296, which no
        // int holds, while half of it, -2147483648, fits again.
        const TPoint middle{static_cast<std::int32_t>((std::int64_t{ax} + bx) / 2),
                            static_cast<std::int32_t>((std::int64_t{ay} + by) / 2)};
        const TPoint expected = OffsetPointFromLine({{ax, ay}, {bx, by}}, middle, LabelDistance,
                                                    std::numbers::pi_v<Extended> / 2)
                                    .P2;
        EXPECT_EQ(WeightLabelAnchor(from, to).x, expected.x);
        EXPECT_EQ(WeightLabelAnchor(from, to).y, expected.y);
    }
}

// --- Leaving out what later items cover -----------------------------------

struct ItemsCase {
    const char* label;
    qreal ratio;
    int radius;
    int lines;
    bool clip;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// ItemsCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ItemsCase& c, std::ostream* os) {
    *os << c.label;
}

// Random lines in four pens, each followed by a label near its middle, then
// vertices with names: far denser than any picture a user reads.
TPictureItems RandomItems(const TCanvas& canvas, int lines, int radius, std::uint32_t seed) {
    TPictureItems items;
    items.Font = canvas.Font;
    // Heights and widths are measured on the given canvas, so the items belong to its font and
    // should be painted only on canvases that measure alike.
    items.TextHeight = canvas.TextRect(0, 0, QStringLiteral("0")).height();
    items.NodeRadius = radius;
    items.VertexPen = {Qt::black, 1, Qt::SolidLine};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> place(-40, DrawingAreaSize + 40);
    const int vertices = 60;
    for (int v = 0; v < vertices; ++v)
        items.Centres.emplace_back(place(random), place(random));
    // One more centre, at index 60, near the limits of int, to show that the arithmetic on lines
    // and discs stands up to it.
    items.Centres.emplace_back(2147483647, -2147483647);
    const TCanvas::TPen pens[] = {{Qt::black, 1, Qt::SolidLine},
                                  {Qt::black, 3, Qt::SolidLine},
                                  {Qt::black, 3, Qt::DashLine},
                                  {QColor(0, 90, 200), 6, Qt::SolidLine}};
    const QString texts[] = {QStringLiteral("5"),          QStringLiteral("-12"),
                             QStringLiteral("2147483647"), QString(QChar(0xC9)),
                             QStringLiteral("J"),          QStringLiteral("W")};
    for (const QString& t : texts)
        items.AddText(t, canvas.TextRect(0, 0, t).width());
    // Both ends are included, so the far centre can be drawn too. Nothing keeps a and b apart, so
    // some lines have no length.
    std::uniform_int_distribution<int> vertex(0, vertices);
    for (int k = 0; k < lines; ++k) {
        const int a = vertex(random);
        const int b = vertex(random);
        // An item refers to its pen by the index AddPen returns, not by the pen itself.
        const std::uint8_t pen = items.AddPen(pens[k % 4]);
        items.Items.push_back({TPictureItem::TKind::Line, pen, a, b, 0, {}});
        // The far centre is replaced by the last ordinary one, index 59, because adding QPoints
        // near the limits would overflow int. Labels of lines to the far centre therefore still
        // fall near the picture.
        const QPoint mid = (items.Centres[std::size_t(std::min(a, vertices - 1))] +
                            items.Centres[std::size_t(std::min(b, vertices - 1))]) /
                           2;
        // The order of the items is the order of painting, so this label lies over its own line
        // and under all later lines. The text index k % 6 relies on the six texts having been
        // added in order above.
        items.Items.push_back({TPictureItem::TKind::Label, 0, a, b, k % 6, mid});
    }
    // Runs up to and including the far centre. The vertices come last, so their discs can hide
    // lines and labels but no line crosses them.
    for (int v = 0; v <= vertices; ++v)
        items.Items.push_back(
            {TPictureItem::TKind::Vertex, 0, v, v, v % 6,
             QPoint(Clamp32(std::int64_t{items.Centres[std::size_t(v)].x()} - 4),
                    Clamp32(std::int64_t{items.Centres[std::size_t(v)].y()} - 7))});
    return items;
}

class LeavingOut : public ::testing::TestWithParam<ItemsCase> {};

// Paints the same items twice, once in full and once without those CoveredItems marks, and asks
// for equal pixels. The counts at the end make sure that the marking did something where it should
// and nothing where it must not.
TEST_P(LeavingOut, ChangesNoPixel) {
    const ItemsCase& c = GetParam();
    QImage all = Blank(c.ratio);
    QImage some = Blank(c.ratio);
    TCanvas allCanvas(all);
    TCanvas someCanvas(some);
    // Both canvases get the same clip, and before CoveredItems is asked, since its answer depends
    // on the state of the canvas.
    if (c.clip) {
        allCanvas.SetClip(QRect(50, 60, 200, 150));
        someCanvas.SetClip(QRect(50, 60, 200, 150));
    }
    const TPictureItems items = RandomItems(someCanvas, c.lines, c.radius, 20261225u);
    PaintItems(allCanvas, items);
    // One flag for each item, in the order of the items; PaintItems skips those set to true.
    const std::vector<bool> covered = CoveredItems(someCanvas, items);
    PaintItems(someCanvas, items, &covered);
    EXPECT_EQ(Differing(all, some), 0);
    EXPECT_FALSE(AllWhite(all));
    const auto left = std::count(covered.begin(), covered.end(), true);
    // A ratio counts as fractional when rounding changes it: 1.5 rounds to 2, while 1.0 and 2.0
    // stay as they are.
    if (c.clip || c.ratio != std::round(c.ratio))
        EXPECT_EQ(left, 0) << "a clip or a fractional ratio leaves nothing out";
    else
        EXPECT_GT(left, c.lines / 2) << "so dense a picture hides much";
}

// The labels become part of the test names, where GoogleTest takes only letters, digits and
// underscores, hence ratio_1_5.
INSTANTIATE_TEST_SUITE_P(Pictures, LeavingOut,
                         ::testing::Values(ItemsCase{"ratio_1", 1.0, 10, 3000, false},
                                           ItemsCase{"ratio_2", 2.0, 10, 3000, false},
                                           ItemsCase{"small_discs", 1.0, 2, 3000, false},
                                           ItemsCase{"ratio_1_5", 1.5, 10, 600, false},
                                           ItemsCase{"clipped", 1.0, 10, 600, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// --- The graph's picture against the same painted item by item ------------

// The picture as it was painted before anything was left out: each entry's
// line and then its label, then every vertex.
void PaintItemByItem(TCanvas& canvas, const TGraphList& graph,
                     const std::vector<TEntryRef>& dashed) {
    // The reference for the classic picture. A label goes out right after its line, so later lines
    // run over earlier labels; a fast painter that groups its work has to give that same overlap.
    const TCanvas::Session session(canvas);
    const TTextPlacement place(canvas);
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& from = *graph.Node(i);
        for (std::size_t e = 0; e < from.Edges.size(); ++e) {
            const TEdge& edge = from.Edges[e];
            // The pen is set afresh for each entry, as the one before may have left it wide or
            // dashed. An entry listed in dashed but not in the tree stays solid.
            canvas.Pen.Width = edge.InTree ? TreeEdgeWidth : 1;
            canvas.Pen.Style = edge.InTree && std::find(dashed.begin(), dashed.end(),
                                                        TEntryRef{i, int(e)}) != dashed.end()
                                   ? Qt::DashLine
                                   : Qt::SolidLine;
            const TNode& to = *graph.Node(edge.ToIndex);
            canvas.MoveTo(from.X, from.Y);
            canvas.LineTo(to.X, to.Y);
            // Worked out through the angle and not by WeightLabelAnchor, so that an error in the
            // quick way cannot hide in both pictures.
            const TPoint anchor =
                OffsetPointFromLine({{from.X, from.Y}, {to.X, to.Y}},
                                    {static_cast<std::int32_t>((std::int64_t{from.X} + to.X) / 2),
                                     static_cast<std::int32_t>((std::int64_t{from.Y} + to.Y) / 2)},
                                    LabelDistance, std::numbers::pi_v<Extended> / 2)
                    .P2;
            const QString weight = QString::number(edge.Weight);
            const QPoint corner = place.Corner(anchor.x, anchor.y, weight);
            canvas.TextOut(corner.x(), corner.y(), weight);
        }
    }
    // Without this the vertices would be outlined with whatever pen the last entry used.
    canvas.Pen.Width = 1;
    canvas.Pen.Style = Qt::SolidLine;
    for (int i = 0; i < graph.Count(); ++i)
        PaintVertex(canvas, place, graph.Node(i)->X, graph.Node(i)->Y, DiscRadius,
                    QString::fromLatin1(graph.Get(i)));
}

// A theme's picture item by item: its lines, then its labels, then its
// vertices, in its colours.
void PaintThemedItemByItem(TCanvas& canvas, const TGraphList& graph, const TPictureTheme& theme,
                           const std::vector<TEntryRef>& dashed) {
    const TCanvas::Session session(canvas);
    // Ground is read without asking whether it is set, so this is only for themes that have one;
    // the test sends classic themes to the other painter.
    canvas.BrushColor = *theme.Ground;
    canvas.FillRect(QRect(0, 0, DrawingAreaSize, DrawingAreaSize));
    // The font has to be set before the placement and the corners below are made from the canvas,
    // or the labels would be placed for text of another size.
    if (theme.TextPoints > 0) {
        canvas.Font.setPointSize(theme.TextPoints);
        canvas.Font.setBold(true);
    }
    canvas.TextColor = theme.Text;
    const TTextPlacement place(canvas);
    // The corners come as one flat list for the whole graph, since labels that are spread depend
    // on one another and cannot be placed one at a time.
    const std::vector<QPoint> corners =
        WeightLabelCorners(canvas, graph, DiscRadius, theme.SpreadLabels);
    for (int i = 0; i < graph.Count(); ++i)
        for (std::size_t e = 0; e < graph.Node(i)->Edges.size(); ++e) {
            const TEdge& edge = graph.Node(i)->Edges[e];
            canvas.Pen = {edge.InTree ? theme.TreeLine : theme.Line,
                          edge.InTree ? theme.TreeLineWidth : theme.LineWidth,
                          edge.InTree ? theme.TreeStyle : Qt::SolidLine};
            // Differing entries: solid and dashed in every theme.
            if (edge.InTree && !dashed.empty())
                canvas.Pen.Style =
                    std::find(dashed.begin(), dashed.end(), TEntryRef{i, int(e)}) != dashed.end()
                        ? Qt::DashLine
                        : Qt::SolidLine;
            canvas.MoveTo(graph.Node(i)->X, graph.Node(i)->Y);
            canvas.LineTo(graph.Node(edge.ToIndex)->X, graph.Node(edge.ToIndex)->Y);
        }
    canvas.BrushColor = theme.LabelBox.value_or(Qt::white);
    // Walks the flat list in step with the loops, vertex by vertex and entry by entry. If vertex 0
    // has three entries they take corners 0 to 2, and vertex 1 starts at 3, so the order of the
    // loops must not change.
    std::size_t label = 0;
    for (int i = 0; i < graph.Count(); ++i)
        for (const TEdge& edge : graph.Node(i)->Edges) {
            const QPoint corner = corners[label++];
            canvas.TextOut(corner.x(), corner.y(), QString::number(edge.Weight));
        }
    // The discs are outlined in the text colour and the plain line width, whatever pen the last
    // entry left.
    canvas.Pen = {theme.Text, theme.LineWidth, Qt::SolidLine};
    canvas.BrushColor = theme.Disc.value_or(Qt::white);
    for (int i = 0; i < graph.Count(); ++i)
        PaintThemedVertex(canvas, place, graph.Node(i)->X, graph.Node(i)->Y, DiscRadius,
                          QString::fromLatin1(graph.Get(i)));
}

struct GraphCase {
    const char* label;
    int vertices;
    qreal ratio;
    TThemeKind theme;
};

void PrintTo(const GraphCase& c, std::ostream* os) {
    *os << c.label;
}

class GraphPicture : public ::testing::TestWithParam<GraphCase> {};

// Paints one graph through PaintWindowPicture and through the slow reference for its theme, then
// compares pixel by pixel. The reference depends on the theme because the classic picture mixes
// lines and labels, while the others draw all lines before any label.
TEST_P(GraphPicture, IsThePictureItemByItem) {
    const GraphCase& c = GetParam();
    const std::unique_ptr<TGraphList> graph = CompleteGraph(c.vertices, 7);
    // Some tree entries dashed, as the ties panel asks.
    const std::vector<TEntryRef> dashed = {{0, 0}, {1, 2}, {3, 3}};
    const TPictureTheme theme = PictureTheme(c.theme);
    QImage fast = Blank(c.ratio);
    QImage plain = Blank(c.ratio);
    {
        TCanvas canvas(fast);
        PaintWindowPicture(canvas, *graph, DiscRadius, nullptr, dashed, &theme);
    }
    {
        TCanvas canvas(plain);
        if (theme.Classic())
            PaintItemByItem(canvas, *graph, dashed);
        else
            PaintThemedItemByItem(canvas, *graph, theme, dashed);
    }
    EXPECT_EQ(Differing(fast, plain), 0);
    EXPECT_FALSE(AllWhite(plain));
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, GraphPicture,
    ::testing::Values(GraphCase{"classic_k60", 60, 1.0, TThemeKind::Classic},
                      GraphCase{"classic_k60_ratio_2", 60, 2.0, TThemeKind::Classic},
                      GraphCase{"classic_k30_ratio_1_5", 30, 1.5, TThemeKind::Classic},
                      GraphCase{"projector_k45", 45, 1.0, TThemeKind::Projector},
                      GraphCase{"dark_k45", 45, 1.0, TThemeKind::Dark},
                      GraphCase{"high_contrast_k45_ratio_2", 45, 2.0, TThemeKind::HighContrast},
                      GraphCase{"projector_k12_spread", 12, 1.0, TThemeKind::Projector}),
    [](const auto& info) { return std::string(info.param.label); });

// --- A kept layer while the pointer edits ---------------------------------

struct LayerCase {
    const char* label;
    int vertices;
    qreal ratio;
    TThemeKind theme;
    // Selects both how the layer is started and what is done to the window before each frame.
    bool drawingEdge; // else a vertex moves
};

void PrintTo(const LayerCase& c, std::ostream* os) {
    *os << c.label;
}

class KeptLayer : public ::testing::TestWithParam<LayerCase> {};

// The window goes through all the frames without being made anew, while each frame also gets a
// fresh picture. Anything a former frame leaves behind in the window or the layer shows up as a
// difference.
TEST_P(KeptLayer, GivesTheFreshPictureFrameByFrame) {
    const LayerCase& c = GetParam();
    const std::unique_ptr<TGraphList> graph = CompleteGraph(c.vertices, 11);
    const TPictureTheme theme = PictureTheme(c.theme);
    // An index, not a name: the same one goes to the layer and to MoveNodeAt, so the layer leaves
    // out the vertex that really moves.
    const int moving = c.vertices / 2;
    // The window's picture, kept from frame to frame, and a fresh one.
    QImage window = Blank(c.ratio);
    TCanvas canvas(window);
    TPictureLayer layer;
    // Comes once before the first frame. With no vertex given, the graph itself stays still and
    // only what lies under the picture changes.
    layer.Start(c.drawingEdge ? std::nullopt : std::optional<int>(moving));
    int kept = 0;
    std::optional<QPoint> last;
    // A small step, long jumps, a place off the left edge, and one place twice in a row, where the
    // second frame has nothing new to show.
    const QPoint path[] = {{120, 130}, {123, 131}, {200, 40},  {380, 380},
                           {-10, 200}, {190, 190}, {190, 190}, {60, 300}};
    for (const QPoint p : path) {
        // Adds the pointer's place to any failure inside the frame, which would otherwise not tell
        // which step of the path went wrong.
        SCOPED_TRACE(std::to_string(p.x()) + ", " + std::to_string(p.y()));
        QImage fresh = Blank(c.ratio);
        TCanvas freshCanvas(fresh);
        const TCanvas::Session freshSession(freshCanvas);
        {
            const TCanvas::Session session(canvas);
            if (c.drawingEdge) {
                // The marker under the picture, as the pointer editor draws
                // it: the last one covered in white, the new one drawn.
                if (last) {
                    canvas.Pen.Color = Qt::white;
                    canvas.Ellipse(last->x() - DiscRadius, last->y() - DiscRadius,
                                   last->x() + DiscRadius, last->y() + DiscRadius);
                }
                // The fresh picture gets only the new marker, so a trace of the last one in the
                // window counts as a difference. The pen goes back to black before the picture is
                // painted over the marker.
                for (TCanvas* each : {&canvas, &freshCanvas}) {
                    each->Pen.Color = QColor(0, 255, 0);
                    each->Ellipse(p.x() - DiscRadius, p.y() - DiscRadius, p.x() + DiscRadius,
                                  p.y() + DiscRadius);
                    each->Pen.Color = Qt::black;
                }
                last = p;
            } else {
                // The graph is changed before either picture is painted, so both show the vertex
                // at its new place. The window is then cleared of the former frame.
                graph->MoveNodeAt(moving, p.x(), p.y());
                canvas.FillRect(QRect(0, 0, DrawingAreaSize, DrawingAreaSize));
            }
            PaintWindowPicture(canvas, *graph, DiscRadius, nullptr, {}, &theme, &layer);
            // Asked after painting, and adds one for each frame in which the layer was in use.
            kept += layer.Keeping();
        }
        // The fresh one with no layer: (the marker, then) the whole picture.
        PaintWindowPicture(freshCanvas, *graph, DiscRadius, nullptr, {}, &theme);
        // Stops at the first bad frame, because the window is carried on and later frames would
        // only repeat its faults.
        ASSERT_EQ(Differing(window, fresh), 0);
    }
    EXPECT_FALSE(AllWhite(window));
    // Equal pixels alone would also come from painting everything in full each time; this asks
    // that all eight frames really used the layer.
    EXPECT_EQ(kept, static_cast<int>(std::size(path))) << "every frame went through the layer";
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, KeptLayer,
    ::testing::Values(LayerCase{"classic_k70", 70, 1.0, TThemeKind::Classic, false},
                      LayerCase{"classic_k50_ratio_2", 50, 2.0, TThemeKind::Classic, false},
                      LayerCase{"dark_k45", 45, 1.0, TThemeKind::Dark, false},
                      LayerCase{"high_contrast_k45", 45, 1.0, TThemeKind::HighContrast, false},
                      LayerCase{"classic_k70_edge", 70, 1.0, TThemeKind::Classic, true}),
    [](const auto& info) { return std::string(info.param.label); });

// The parameterised tests are registered as Gestures/KeptLayer, so this plain suite of the same
// name does not clash with their fixture.
TEST(KeptLayer, PaintsInFullWhatItCannotKeepExactly) {
    // Labels moved off one another move with any vertex; a fractional
    // ratio puts boxes between device pixels.
    for (const auto& [kind, ratio] :
         {std::pair{TThemeKind::Projector, 1.0}, {TThemeKind::Classic, 1.5}}) {
        const std::unique_ptr<TGraphList> graph = CompleteGraph(12, 3);
        const TPictureTheme theme = PictureTheme(kind);
        QImage window = Blank(ratio);
        TCanvas canvas(window);
        TPictureLayer layer;
        // The layer is started as for any drag, with the index that is moved below. It is left to
        // the painting to find that this theme or ratio rules keeping out.
        layer.Start(4);
        // Two places, because a layer wrongly kept from the first frame would show only in the
        // second.
        for (const QPoint p : {QPoint(100, 100), QPoint(200, 220)}) {
            graph->MoveNodeAt(4, p.x(), p.y());
            window.fill(Qt::white);
            PaintWindowPicture(canvas, *graph, DiscRadius, nullptr, {}, &theme, &layer);
            // Checks that the layer stood aside; the comparison below then checks that passing it
            // along did not alter the full picture.
            EXPECT_FALSE(layer.Keeping());
            QImage fresh = Blank(ratio);
            TCanvas freshCanvas(fresh);
            PaintWindowPicture(freshCanvas, *graph, DiscRadius, nullptr, {}, &theme);
            EXPECT_EQ(Differing(window, fresh), 0);
        }
    }
}

} // namespace
