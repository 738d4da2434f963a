// The exercise generator: over a table of requests, the graph is what was
// asked for (vertices, edges, names, weights, the count of minimal trees,
// Kruskal's skips), its picture keeps the layout rules when measured with
// the picture's own label placement and font, and the same request gives the
// same bytes; impossible requests are refused with their reason.

#include "Picture/GraphPicture.h"
#include "Exercises/ExerciseGenerator.h"
#include "Exercises/ExerciseLayout.h"
#include "Exercises/SeededRandom.h"
#include "GraphStore/UTGraphSearch.h"
#include "Picture/GraphPainter.h"
#include "Platform/TCanvas.h"
#include "Solvers/Reasoning.h"
#include "Solvers/TreeCount.h"
#include "support/GraphInvariants.h"

#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace {

// The drawing area's vertex radius once the window has started.
constexpr int Radius = 10;

// One row of a test table, filled by position, so the order of the fields matters. RequestOf turns
// a row into the generator's request and Describe into the text of a failure trace. The last three
// fields may be left out: {2, 1, 1, TTreeGoal::Any} asks for weights 1 to 20 and no skips.
struct RequestCase {
    int Vertices;
    int Edges;
    std::uint64_t Seed;
    TTreeGoal Trees;
    std::int32_t Low = 1;
    std::int32_t High = 20;
    int Skips = 0;
};

std::string Describe(const RequestCase& c) {
    // Indexed by the goal's numeric value, so the words must stand in the order of TTreeGoal's
    // enumerators; a new enumerator needs its word here too, or the index runs past the end.
    const char* goals[] = {"any", "unique", "several"};
    return std::to_string(c.Vertices) + " vertices, " + std::to_string(c.Edges) + " edges, seed " +
           std::to_string(c.Seed) + ", " + goals[static_cast<int>(c.Trees)] + ", weights " +
           std::to_string(c.Low) + ".." + std::to_string(c.High) + ", skips " +
           std::to_string(c.Skips);
}

// Copies field by field by name, so the table's column order is free to differ from the order
// inside TExerciseRequest.
TExerciseRequest RequestOf(const RequestCase& c) {
    TExerciseRequest request;
    request.Vertices = c.Vertices;
    request.Edges = c.Edges;
    request.Seed = c.Seed;
    request.Trees = c.Trees;
    request.LowWeight = c.Low;
    request.HighWeight = c.High;
    request.Skips = c.Skips;
    return request;
}

// A simple planar graph of n >= 3 vertices has at most 3n - 6 edges: the rows 4/6, 8/18 and 20/54
// sit on that limit, while 12/11 is a bare tree. The row with weights 3 to 3 makes every spanning
// tree minimal. SameRequestSameBytesOtherSeedOtherGraph takes rows 5, 9 and 13 by index, so a row
// inserted before them changes what it tests.
const RequestCase Requests[] = {
    {2, 1, 1, TTreeGoal::Any},
    {3, 2, 5, TTreeGoal::Unique},
    {3, 3, 6, TTreeGoal::Several},
    {4, 6, 7, TTreeGoal::Unique},
    {6, 9, 11, TTreeGoal::Unique, 1, 20, 2},
    {8, 12, 12, TTreeGoal::Several},
    {8, 18, 13, TTreeGoal::Several, 3, 3},
    {10, 20, 14, TTreeGoal::Any, -9, 9},
    {12, 11, 15, TTreeGoal::Unique},
    {15, 30, 16, TTreeGoal::Unique, 1, 20, 6},
    {20, 54, 17, TTreeGoal::Unique},
    {25, 50, 18, TTreeGoal::Several, 1, 20, 4},
    {40, 60, 19, TTreeGoal::Any},
    {40, 100, 20, TTreeGoal::Unique},
    {40, 113, 21, TTreeGoal::Several, 10, 99},
    {40, 113, 22, TTreeGoal::Unique, 1, 20, 10},
};

// The names that the window gives the first vertices of a new graph: A to
// Z, the signs after Z, then (a to z being taken by A to Z) the signs after
// z and the printable Latin-1 signs.
const std::string WindowNames = "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`{|}~\xa1\xa2\xa3\xa4";

// An edge by the indexes of its end vertices, not by coordinates; Centre gives the points when a
// measure needs them.
struct Segment {
    int from, to;
    std::int32_t weight;
};

// Flattens the vertices' edge lists in vertex order. An edge is expected in the list of one end
// only: held by both ends it would appear here twice, and the pair check in MakesTheGraphAskedFor
// would fail.
std::vector<Segment> Segments(const TGraphList& graph) {
    std::vector<Segment> segments;
    for (int v = 0; v < graph.Count(); ++v)
        for (const TEdge& e : graph.Node(v)->Edges)
            segments.push_back({v, e.ToIndex, e.Weight});
    return segments;
}

// A breadth-first search of the test's own, so that connectedness is not judged only by
// CountMinimalTrees, whose Connected flag is checked separately.
bool Connected(const TGraphList& graph) {
    std::vector<std::vector<int>> around(static_cast<std::size_t>(graph.Count()));
    for (const Segment& s : Segments(graph)) {
        // Each edge is entered at both ends, because an edge list gives one direction and the
        // search must be able to walk it either way.
        around[static_cast<std::size_t>(s.from)].push_back(s.to);
        around[static_cast<std::size_t>(s.to)].push_back(s.from);
    }
    std::vector<bool> seen(around.size(), false);
    std::queue<int> next;
    // Starting at vertex 0 needs a graph that is not empty; the caller has already asserted the
    // vertex count, which is at least 2 in the table.
    next.push(0);
    seen[0] = true;
    int reached = 1;
    while (!next.empty()) {
        const int v = next.front();
        next.pop();
        for (int u : around[static_cast<std::size_t>(v)])
            if (!seen[static_cast<std::size_t>(u)]) {
                // Marked when queued, not when taken out: a vertex with two neighbours in the
                // queue would otherwise be queued and counted twice, and reached could no longer
                // be compared with the vertex count.
                seen[static_cast<std::size_t>(u)] = true;
                ++reached;
                next.push(u);
            }
    }
    return reached == graph.Count();
}

QPointF Centre(const TGraphList& graph, int v) {
    return {static_cast<double>(graph.Node(v)->X), static_cast<double>(graph.Node(v)->Y)};
}

// Projects p onto the line through a and b and clamps the position t to the segment. With a (0,0)
// and b (10,0), the point (5,3) gives t = 0.5 and distance 3; the point (14,3) gives t = 1.4,
// clamped to 1, and so the distance 5 to b.
double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    // Zero when both ends coincide; t is then 0 and the distance is taken to a, without a division
    // by zero.
    const double squared = QPointF::dotProduct(d, d);
    const double t =
        squared == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / squared, 0.0, 1.0);
    const QPointF nearest = a + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// On each axis at most one of the differences is positive, and inside the rectangle none is, which
// gives 0. For a box from (10,0) to (20,10) the point (23,14) has dx = 3 and dy = 4, so the
// distance is 5.
double DistanceToRect(QPointF p, const QRectF& r) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// The picture's layout rules, measured as the painter places its texts: a
// text's box is what the canvas covers for it, with its right and bottom
// pixel rows (QRect's right() and bottom()).
void ExpectPictureKeepsRules(const TGraphList& graph) {
    // The image only gives the canvas something to be made on; the function measures texts and
    // draws nothing.
    QImage probe(1, 1, QImage::Format_RGB32);
    const TCanvas canvas(probe);
    const TTextPlacement place(canvas);
    const int n = graph.Count();
    const QRect picture(0, 0, DrawingAreaSize, DrawingAreaSize);
    for (int v = 0; v < n; ++v) {
        const TNode& node = *graph.Node(v);
        // The centre pixel and Radius pixels on each side make 21. A vertex at X = 10 covers
        // columns 0 to 20 and fits; at X = 9 the disc would start at -1 and fail.
        const QRect disc(node.X - Radius, node.Y - Radius, 2 * Radius + 1, 2 * Radius + 1);
        EXPECT_TRUE(picture.contains(disc)) << graph.Get(v) << " disc outside";
        const QString name = QString::fromLatin1(graph.Get(v));
        const QPoint corner = place.Corner(node.X, node.Y, name);
        EXPECT_TRUE(picture.contains(canvas.TextRect(corner.x(), corner.y(), name)))
            << graph.Get(v) << " name outside";
        // Starting at v + 1 measures each pair once. Centres 28 apart leave 8 pixels between two
        // discs of radius 10.
        for (int w = v + 1; w < n; ++w)
            EXPECT_GE(QLineF(Centre(graph, v), Centre(graph, w)).length(), 28.0)
                << graph.Get(v) << " and " << graph.Get(w);
    }
    const std::vector<Segment> segments = Segments(graph);
    // Runs parallel to segments: labels[i] belongs to segments[i]. It is filled completely before
    // the checks, which look ahead to labels[j].
    std::vector<QRectF> labels;
    for (const Segment& s : segments) {
        const TPoint anchor = WeightLabelAnchor(*graph.Node(s.from), *graph.Node(s.to));
        const QString text = QString::number(s.weight);
        const QPoint corner = place.Corner(anchor.x, anchor.y, text);
        // QRectF ends at left + width, where QRect's right() is one less: a box 10 wide at x = 0
        // ends at 10, not 9. The distances below are therefore taken to the outer edge of the last
        // pixel.
        labels.push_back(QRectF(canvas.TextRect(corner.x(), corner.y(), text)));
    }
    auto edgeName = [&](const Segment& s) { return graph.Get(s.from) + graph.Get(s.to); };
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& e = segments[i];
        const QLineF line(Centre(graph, e.from), Centre(graph, e.to));
        EXPECT_TRUE(QRectF(picture).contains(labels[i])) << edgeName(e) << " label outside";
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            const Segment& f = segments[j];
            // Boxes that only touch along a side do not count as intersecting. This stands before
            // the shared-vertex test because labels of neighbouring edges must keep apart as well.
            EXPECT_FALSE(labels[i].intersects(labels[j]))
                << "labels of " << edgeName(e) << " and " << edgeName(f);
            // Edges with a common vertex meet there by right, so the crossing test is not for
            // them. Should two of them lie on top of each other, the shorter one's far end is on
            // the longer one, and the vertex distance check below reports it.
            if (e.from == f.from || e.from == f.to || e.to == f.from || e.to == f.to)
                continue;
            QPointF meet;
            // Only a meeting point within both segments is a crossing; lines that would meet when
            // extended give UnboundedIntersection and pass.
            EXPECT_NE(line.intersects(QLineF(Centre(graph, f.from), Centre(graph, f.to)), &meet),
                      QLineF::BoundedIntersection)
                << edgeName(e) << " crosses " << edgeName(f);
        }
        for (int v = 0; v < n; ++v) {
            // The edge's own ends are included: a label must clear their discs too.
            EXPECT_GE(DistanceToRect(Centre(graph, v), labels[i]), Radius)
                << "label of " << edgeName(e) << " on " << graph.Get(v);
            // The edge's own ends lie on it at distance 0 and are left out. For the others, 14
            // leaves 4 pixels between the line and a disc of radius 10.
            if (v != e.from && v != e.to) {
                EXPECT_GE(DistanceToSegment(Centre(graph, v), line.p1(), line.p2()), 14.0)
                    << edgeName(e) << " near " << graph.Get(v);
            }
        }
    }
}

int SkipsOf(const TGraphList& graph) {
    // Copies the reasoning out of the temporary result, so it stays valid for the loop.
    const TKruskalReasoning reasoning = ExplainKruskal(graph).Reasoning;
    int skips = 0;
    for (std::size_t i = 0; i < reasoning.Looked(); ++i)
        skips += reasoning.Status(i) == TEntryStatus::Skipped;
    return skips;
}

TEST(ExerciseGenerator, MakesTheGraphAskedFor) {
    for (const RequestCase& c : Requests) {
        SCOPED_TRACE(Describe(c));
        const std::unique_ptr<TGraphList> graph = GenerateExercise(RequestOf(c));
        ASSERT_NE(graph, nullptr);
        EXPECT_TRUE(GraphInvariantsHold(*graph));
        // Asserted, not expected, since the loops below index vertices up to c.Vertices. A failure
        // here ends the whole test, later rows included.
        ASSERT_EQ(graph->Count(), c.Vertices);
        EXPECT_EQ(graph->EdgeTotal, c.Edges);
        for (int v = 0; v < c.Vertices; ++v)
            EXPECT_EQ(graph->Get(v), WindowNames.substr(static_cast<std::size_t>(v), 1));
        EXPECT_TRUE(Connected(*graph));
        std::set<std::pair<int, int>> pairs;
        for (const Segment& s : Segments(*graph)) {
            EXPECT_NE(s.from, s.to);
            // The ends are put in ascending order first, so an edge 3-1 collides with 1-3 and a
            // parallel edge is found whichever way it points.
            EXPECT_TRUE(pairs.emplace(std::min(s.from, s.to), std::max(s.from, s.to)).second)
                << graph->Get(s.from) << graph->Get(s.to) << " twice";
            EXPECT_GE(s.weight, c.Low);
            EXPECT_LE(s.weight, c.High);
        }
        ExpectPictureKeepsRules(*graph);
        const TTreeCount count = *CountMinimalTrees(*graph);
        EXPECT_TRUE(count.Connected);
        if (c.Trees == TTreeGoal::Unique) {
            EXPECT_EQ(count.Count, 1);
        } else if (c.Trees == TTreeGoal::Several) {
            EXPECT_GE(count.Count, 2);
        }
        // The requested skips are a lower bound; a graph on which Kruskal skips more edges also
        // meets the request.
        EXPECT_GE(SkipsOf(*graph), c.Skips);
        EXPECT_TRUE(LayoutProblems(*graph).empty());
    }
}

TEST(ExerciseGenerator, SameRequestSameBytesOtherSeedOtherGraph) {
    for (const RequestCase& c : {Requests[5], Requests[9], Requests[13]}) {
        SCOPED_TRACE(Describe(c));
        const std::string first = GenerateExercise(RequestOf(c))->SaveToBytes();
        EXPECT_EQ(GenerateExercise(RequestOf(c))->SaveToBytes(), first);
        // Only the seed differs from the first request, so a difference in the bytes can come from
        // nothing else.
        RequestCase other = c;
        ++other.Seed;
        EXPECT_NE(GenerateExercise(RequestOf(other))->SaveToBytes(), first);
    }
}

TEST(ExerciseGenerator, ImpossibleRequestsAreRefusedWithTheirReason) {
    struct Refusal {
        RequestCase Request;
        const char* Reason;
    };
    // Each reason is a part of the message, not all of it. Ten vertices need 9 edges to connect
    // and allow 3 * 10 - 6 = 24, so 8 and 25 lie just outside. Six vertices with 8 edges have 8 -
    // 5 = 3 edges beyond a tree, so 4 skips are one too many.
    const Refusal refusals[] = {
        {{1, 0, 1, TTreeGoal::Any}, "vertices must be from 2 to 40"},
        {{41, 60, 1, TTreeGoal::Any}, "vertices must be from 2 to 40"},
        {{10, 8, 1, TTreeGoal::Any}, "from 9 to 24 edges, not 8"},
        {{10, 25, 1, TTreeGoal::Any}, "from 9 to 24 edges, not 25"},
        {{2, 2, 1, TTreeGoal::Any}, "exactly 1 edge"},
        {{6, 5, 1, TTreeGoal::Several}, "is a tree"},
        {{6, 8, 1, TTreeGoal::Unique, 4, 4}, "more than one minimal spanning tree"},
        {{6, 8, 1, TTreeGoal::Any, 9, 3}, "lowest weight (9) is above the highest (3)"},
        {{6, 8, 1, TTreeGoal::Any, 1, 1000}, "from -999 to 999"},
        {{6, 8, 1, TTreeGoal::Any, 1, 20, 4}, "at most 3 edges"},
        {{6, 8, 1, TTreeGoal::Unique, 1, 3, 1}, "four different weights"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(Describe(r.Request));
        const TExerciseRequest request = RequestOf(r.Request);
        EXPECT_NE(ExerciseRequestProblem(request).find(r.Reason), std::string::npos)
            << ExerciseRequestProblem(request);
        try {
            GenerateExercise(request);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << "not refused";
        } catch (const EExerciseRequest& refused) {
            EXPECT_EQ(refused.Message(), ExerciseRequestProblem(request));
        }
    }
    // A tree with a single weight is still a unique tree.
    EXPECT_EQ(ExerciseRequestProblem(RequestOf({6, 5, 1, TTreeGoal::Unique, 4, 4})), "");
}

// SplitMix64's published outputs for seed 0 (those of the reference
// implementation), and the ranges drawn from it staying in range.
TEST(ExerciseGenerator, RandomStreamIsTheSpecifiedOne) {
    TSeededRandom random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(random.Next(), 0x06C45D188009454Full);
    for (const auto& [low, high] :
         {std::pair<std::int64_t, std::int64_t>{1, 20}, {-3, 3}, {7, 7}}) {
        std::set<std::int64_t> seen;
        for (int i = 0; i < 2000; ++i) {
            const std::int64_t value = random.Between(low, high);
            EXPECT_GE(value, low);
            EXPECT_LE(value, high);
            seen.insert(value);
        }
        // All values were checked to be in range, so as many distinct values as the range holds
        // means that each one came up: 20, 7 and 1 for the three ranges. The seed is fixed, so
        // 2000 draws give the same result on each run.
        EXPECT_EQ(static_cast<std::int64_t>(seen.size()), high - low + 1);
    }
}

// The layout rules measure the picture as the picture library draws it.
TEST(ExerciseGenerator, LayoutMeasuresAreThePictures) {
    EXPECT_EQ(ExerciseLayout::PictureSize, DrawingAreaSize);
    EXPECT_EQ(ExerciseLayout::LabelDistance, LabelDistance);
    EXPECT_EQ(ExerciseLayout::DiscRadius, Radius);
    QImage probe(1, 1, QImage::Format_RGB32);
    const TCanvas canvas(probe);
    const TTextPlacement place(canvas);
    struct Entry {
        int x1, y1, x2, y2, weight;
    };
    // The same line in both directions, slanted and steep lines, one- to three-digit and negative
    // weights, and a vertex outside the picture.
    const Entry entries[] = {{100, 100, 201, 100, 5}, {201, 100, 100, 100, 5},
                             {0, 0, 100, 100, 17},    {100, 100, 0, 0, -3},
                             {40, 300, 47, 120, 999}, {300, 20, 290, 370, 12},
                             {-5, 0, 0, 3, 1}};
    for (const Entry& e : entries) {
        SCOPED_TRACE(std::to_string(e.x1) + "," + std::to_string(e.y1) + " to " +
                     std::to_string(e.x2) + "," + std::to_string(e.y2));
        TNode from, to;
        from.X = e.x1;
        from.Y = e.y1;
        to.X = e.x2;
        to.Y = e.y2;
        const TPoint anchor = WeightLabelAnchor(from, to);
        const QString text = QString::number(e.weight);
        const QPoint corner = place.Corner(anchor.x, anchor.y, text);
        const QRectF drawn(canvas.TextRect(corner.x(), corner.y(), text));
        const TLayoutBox box = WeightLabelBox(e.x1, e.y1, e.x2, e.y2, e.weight);
        const QRectF model(QPointF(box.Left, box.Top), QPointF(box.Right, box.Bottom));
        // Containment, not equality: the layout's box may be larger than the drawn text but must
        // not be smaller, or labels that the layout keeps apart could overlap in the picture.
        EXPECT_TRUE(model.contains(drawn)) << "drawn " << drawn.x() << "," << drawn.y() << " "
                                           << drawn.width() << "x" << drawn.height();
    }
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before the application object is made, which chooses its platform then. A value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application, so the folder outlives it and is removed when main returns.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
