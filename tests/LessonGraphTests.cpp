// The lesson graphs as the build writes them beside the sample: each one's
// note holds of its file (a count, a comparison of the two runs, a bridge, a
// walk), checked from the store and the runs.

#include "Exercises/LessonGraphs.h"
#include "GraphStore/UTGraphSearch.h"
#include "Solvers/Reasoning.h"
#include "Solvers/SpanningTree.h"
#include "Solvers/TreeCount.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

using TPairs = std::vector<std::pair<int, int>>;

// An edge with the vertex whose list holds it. From may be the higher index, so code that compares
// edges orders the two ends first.
struct Entry {
    int From, To, Weight;
};

// Flattens the lists in vertex order, then list order; ties in the searches below are settled by
// this order.
std::vector<Entry> Entries(const TGraphList& graph) {
    std::vector<Entry> entries;
    for (int v = 0; v < graph.Count(); ++v)
        for (const TEdge& e : graph.Node(v)->Edges)
            entries.push_back({v, e.ToIndex, e.Weight});
    return entries;
}

// The tree edges of a run, in the order found, each as (lower, higher).
TPairs TreeEdges(const TGraphList& graph, const TSpanningRun& run) {
    TPairs pairs;
    for (const TTreeStep& step : run.Steps) {
        // A step names its edge by the vertex that holds the entry and the position in that
        // vertex's list; the far end has to be looked up in the graph.
        const TEntryRef ref = step.Marks[0];
        const int to = graph.Node(ref.Vertex)->Edges[static_cast<std::size_t>(ref.Entry)].ToIndex;
        // Putting the lower index first makes edges equal whichever end a run reached them from.
        pairs.emplace_back(std::min(ref.Vertex, to), std::max(ref.Vertex, to));
    }
    return pairs;
}

// Drops the order of finding, so that two runs can be compared by the tree alone.
std::set<std::pair<int, int>> AsSet(const TPairs& pairs) {
    return {pairs.begin(), pairs.end()};
}

// Adds up the weights of the given pairs, which must be ordered as TreeEdges orders them; a pair
// with no entry adds nothing.
long long Weight(const TGraphList& graph, const TPairs& pairs) {
    long long total = 0;
    for (const auto& [a, b] : pairs)
        for (const Entry& e : Entries(graph))
            if (std::min(e.From, e.To) == a && std::max(e.From, e.To) == b) {
                total += e.Weight;
                // Stops at the first match, so a pair counts once even if several entries join it.
                break;
            }
    return total;
}

// Counts the connected parts by union-find. With four vertices and the entries 0-1, 1-2 and 0-2
// the count goes 4, 3, 2 and stays at 2, as the last entry joins nothing new.
int Components(int n, const std::vector<Entry>& entries) {
    std::vector<int> root(static_cast<std::size_t>(n));
    std::iota(root.begin(), root.end(), 0);
    // A std::function, because the lambda calls itself. It also stores the root it finds, which
    // shortens later searches.
    std::function<int(int)> find = [&](int v) {
        return root[static_cast<std::size_t>(v)] == v
                   ? v
                   : root[static_cast<std::size_t>(v)] = find(root[static_cast<std::size_t>(v)]);
    };
    int parts = n;
    for (const Entry& e : entries)
        if (find(e.From) != find(e.To)) {
            // Links root to root; linking the vertices themselves would cut off whatever already
            // hangs below them.
            root[static_cast<std::size_t>(find(e.From))] = find(e.To);
            --parts;
        }
    return parts;
}

// The graph without its entry from `from` to `to`.
std::unique_ptr<TGraphList> Without(const TGraphList& graph, const Entry& entry) {
    // The copy is made by saving and loading, so the caller's graph keeps its entry.
    auto copy = std::make_unique<TGraphList>();
    copy->LoadFromBytes(graph.SaveToBytes());
    // The entry to delete is named by its two ends; the weight is not filled in.
    TEdge edge;
    edge.FromIndex = entry.From;
    edge.ToIndex = entry.To;
    copy->DeleteEdge(edge);
    return copy;
}

// The one entry of the extreme weight; fails the test when it is shared.
Entry Extreme(const TGraphList& graph, bool heaviest) {
    std::vector<Entry> entries = Entries(graph);
    // The wanted extreme comes first either way, so a tie for it must show in the first two
    // places.
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        return heaviest ? a.Weight > b.Weight : a.Weight < b.Weight;
    });
    EXPECT_GE(entries.size(), 2u);
    EXPECT_NE(entries[0].Weight, entries[1].Weight) << "the extreme weight is shared";
    return entries[0];
}

// From vertex 0, always to the nearest vertex not yet visited, while one is
// joined to where the walk stands: the weight walked.
long long NearestNeighbourWalk(const TGraphList& graph) {
    // Needs at least one vertex, as the walk starts by marking vertex 0. Each turn marks one more,
    // so the loop ends.
    std::vector<bool> seen(static_cast<std::size_t>(graph.Count()), false);
    int at = 0;
    seen[0] = true;
    long long walked = 0;
    for (;;) {
        const Entry* best = nullptr;
        // best points into this vector, so it has to live until the end of the turn.
        const std::vector<Entry> entries = Entries(graph);
        for (const Entry& e : entries) {
            // The far end of an entry that touches the current vertex, in either direction, or -1
            // for one that does not.
            const int other = e.From == at ? e.To : e.To == at ? e.From : -1;
            // The strict comparison keeps the first of equally near vertices. With A-B 1, A-C 5,
            // B-C 2, C-D 3 and D-A 4 the walk goes A, B, C, D and returns 6.
            if (other >= 0 && !seen[static_cast<std::size_t>(other)] &&
                (!best || e.Weight < best->Weight))
                best = &e;
        }
        // Also reached when unvisited vertices remain but none is joined to the current one; the
        // sum so far is returned.
        if (!best)
            return walked;
        walked += best->Weight;
        at = best->From == at ? best->To : best->From;
        seen[static_cast<std::size_t>(at)] = true;
    }
}

using Claim = std::function<void(const TLessonGraph&, const TGraphList&)>;

// One check for each lesson, found by its Id. The map is built on the first call and kept, so
// iterators into it stay valid between calls.
const std::map<std::string, Claim>& Claims() {
    static const std::map<std::string, Claim> claims = {
        {"sample",
         [](const TLessonGraph&, const TGraphList& g) {
             const TPairs kruskal = TreeEdges(g, RunKruskal(g));
             const TPairs prim = TreeEdges(g, RunPrim(g));
             // Both runs find the same tree but, as the next line demands, not in the same order.
             EXPECT_EQ(AsSet(kruskal), AsSet(prim));
             EXPECT_NE(kruskal, prim);
         }},
        {"kruskal-prim-differ",
         [](const TLessonGraph&, const TGraphList& g) {
             const TPairs kruskal = TreeEdges(g, RunKruskal(g));
             const TPairs prim = TreeEdges(g, RunPrim(g));
             // Two different trees of one weight, which is possible only when weights tie.
             EXPECT_NE(AsSet(kruskal), AsSet(prim));
             EXPECT_EQ(Weight(g, kruskal), Weight(g, prim));
             EXPECT_EQ(static_cast<int>(kruskal.size()), g.Count() - 1);
         }},
        {"many-trees",
         [](const TLessonGraph& lesson, const TGraphList& g) {
             // With all weights equal every spanning tree is minimal, so the count of minimal
             // trees is the count of all spanning trees.
             const std::vector<Entry> entries = Entries(g);
             for (const Entry& e : entries)
                 EXPECT_EQ(e.Weight, entries[0].Weight);
             const QRegularExpressionMatch said =
                 QRegularExpression(QStringLiteral("(\\d+) spanning trees"))
                     .match(QString::fromStdString(lesson.Note));
             // Leaves the check when the note gives no number, before the captured text is used.
             ASSERT_TRUE(said.hasMatch());
             // Compared as decimal text, so a large count need not fit a machine integer.
             EXPECT_EQ(CountMinimalTrees(g)->Count.get_str(), said.captured(1).toStdString());
         }},
        {"unique-despite-ties",
         [](const TLessonGraph&, const TGraphList& g) {
             EXPECT_EQ(CountMinimalTrees(g)->Count, 1);
             std::set<int> weights;
             const std::vector<Entry> entries = Entries(g);
             for (const Entry& e : entries)
                 weights.insert(e.Weight);
             // Fewer distinct weights than entries means that at least one weight repeats.
             EXPECT_LT(weights.size(), entries.size());
         }},
        {"not-connected",
         [](const TLessonGraph&, const TGraphList& g) {
             EXPECT_EQ(Components(g.Count(), Entries(g)), 2);
             EXPECT_FALSE(CountMinimalTrees(g)->Connected);
             const std::vector<std::string> report = ReportLines(RunKruskal(g));
             EXPECT_EQ(report.back(), "Graph is not connected, no spanning tree exists");
         }},
        {"nearest-neighbour",
         [](const TLessonGraph&, const TGraphList& g) {
             EXPECT_EQ(Components(g.Count(), Entries(g)), 1);
             // A walk that visits every vertex is itself a spanning tree, so it can never be
             // lighter than the minimal one; the lesson needs it to be strictly heavier.
             EXPECT_GT(NearestNeighbourWalk(g), CountMinimalTrees(g)->Weight);
         }},
        {"grid",
         [](const TLessonGraph&, const TGraphList& g) {
             ASSERT_EQ(g.Count(), 16);
             // Four rows of 3 edges and four columns of 3 make 24.
             EXPECT_EQ(g.EdgeTotal, 24);
             std::set<int> xs, ys;
             for (int v = 0; v < g.Count(); ++v) {
                 xs.insert(g.Node(v)->X);
                 ys.insert(g.Node(v)->Y);
             }
             EXPECT_EQ(xs.size(), 4u);
             EXPECT_EQ(ys.size(), 4u);
             // The set is sorted, so its first two values are neighbouring columns.
             const int step = *std::next(xs.begin()) - *xs.begin();
             for (const Entry& e : Entries(g)) {
                 const TNode& a = *g.Node(e.From);
                 const TNode& b = *g.Node(e.To);
                 // A diagonal or an edge that skips a vertex would measure two steps or more.
                 EXPECT_EQ(std::abs(a.X - b.X) + std::abs(a.Y - b.Y), step)
                     << g.Get(e.From) << g.Get(e.To);
             }
         }},
        {"complete",
         [](const TLessonGraph& lesson, const TGraphList& g) {
             const int n = g.Count();
             EXPECT_NE(lesson.Note.find(std::to_string(n) + " vertices"), std::string::npos);
             // For n = 5 this looks for "10 edges"; the numbers come from the graph, so a changed
             // file with an old note fails.
             EXPECT_NE(lesson.Note.find(std::to_string(n * (n - 1) / 2) + " edges"),
                       std::string::npos);
             std::set<std::pair<int, int>> pairs;
             for (const Entry& e : Entries(g))
                 pairs.emplace(std::min(e.From, e.To), std::max(e.From, e.To));
             // Distinct pairs show that every two vertices are joined; the equal total below shows
             // that none are joined twice.
             EXPECT_EQ(static_cast<int>(pairs.size()), n * (n - 1) / 2);
             EXPECT_EQ(g.EdgeTotal, n * (n - 1) / 2);
         }},
        {"tree-already",
         [](const TLessonGraph&, const TGraphList& g) {
             // n - 1 edges in one connected part make a tree, so there is nothing to leave out.
             EXPECT_EQ(g.EdgeTotal, g.Count() - 1);
             EXPECT_EQ(Components(g.Count(), Entries(g)), 1);
             const TKruskalReasoning reasoning = ExplainKruskal(g).Reasoning;
             // The run must look at every edge, and the loop below expects each one to be taken.
             EXPECT_EQ(reasoning.Looked(), static_cast<std::size_t>(g.EdgeTotal));
             for (std::size_t i = 0; i < reasoning.Looked(); ++i)
                 EXPECT_EQ(reasoning.Status(i), TEntryStatus::Taken);
         }},
        {"negative-weights",
         [](const TLessonGraph&, const TGraphList& g) {
             const std::set<std::pair<int, int>> tree = AsSet(TreeEdges(g, RunKruskal(g)));
             int negative = 0;
             for (const Entry& e : Entries(g))
                 if (e.Weight < 0) {
                     ++negative;
                     EXPECT_TRUE(tree.count({std::min(e.From, e.To), std::max(e.From, e.To)}))
                         << g.Get(e.From) << g.Get(e.To);
                 }
             EXPECT_GE(negative, 2);
             // With a single minimal tree, the edges checked above do not depend on how the run
             // settles ties.
             EXPECT_EQ(CountMinimalTrees(g)->Count, 1);
         }},
        {"heaviest-bridge",
         [](const TLessonGraph&, const TGraphList& g) {
             const Entry heaviest = Extreme(g, true);
             EXPECT_EQ(Components(g.Count(), Entries(g)), 1);
             // Taking the edge away splits the graph in two, so every spanning tree has to contain
             // it, heavy as it is.
             EXPECT_EQ(Components(g.Count(), Entries(*Without(g, heaviest))), 2);
         }},
        {"lightest-edge",
         [](const TLessonGraph&, const TGraphList& g) {
             const Entry lightest = Extreme(g, false);
             const TTreeCount with = *CountMinimalTrees(g);
             const TTreeCount without = *CountMinimalTrees(*Without(g, lightest));
             // Without it every spanning tree is heavier (or there is none).
             EXPECT_TRUE(!without.Connected || without.Weight > with.Weight);
             // A connected graph with at least as many edges as vertices has a cycle, so some edge
             // really can be left out.
             EXPECT_GE(g.EdgeTotal, g.Count());
         }},
    };
    return claims;
}

TEST(LessonGraphs, EachNoteHoldsOfItsFile) {
    const QDir build(QStringLiteral(QUILLET_BUILD_DIR));
    std::set<std::string> ids;
    for (const TLessonGraph& lesson : LessonGraphs()) {
        SCOPED_TRACE(lesson.Id);
        // insert reports whether the id was new, which catches a repeated one at once.
        EXPECT_TRUE(ids.insert(lesson.Id).second) << "two lessons of one id";
        EXPECT_FALSE(lesson.Title.empty());
        EXPECT_FALSE(lesson.Note.empty());
        EXPECT_EQ(lesson.Note.find('\n'), std::string::npos);
        TGraphList graph;
        graph.LoadGraph(build.filePath(QString::fromStdString(LessonFile(lesson))));
        EXPECT_GE(graph.Count(), 4);
        const auto claim = Claims().find(lesson.Id);
        // A lesson without a check ends the whole test, so a new lesson must get its entry in
        // Claims().
        ASSERT_NE(claim, Claims().end()) << "no check of this note";
        // A fatal assertion inside a check leaves only that check; the loop goes on with the next
        // lesson.
        claim->second(lesson, graph);
    }
    // Claims() holds twelve checks. Twelve different ids, each found there, mean that none of the
    // checks goes unused.
    EXPECT_EQ(ids.size(), 12u);
    EXPECT_EQ(LessonFile(LessonGraphs().front()), "Default.gra");
}

// The files are what the lessons make: a build that changed a lesson writes
// its file again.
TEST(LessonGraphs, FilesAreTheLessonsOwn) {
    const QDir build(QStringLiteral(QUILLET_BUILD_DIR));
    for (const TLessonGraph& lesson : LessonGraphs()) {
        const auto made = MakeLessonGraph(lesson);
        // A lesson for which no graph is made has nothing to compare its file with.
        if (!made)
            continue;
        SCOPED_TRACE(lesson.Id);
        QFile file(build.filePath(QString::fromStdString(LessonFile(lesson))));
        // Opened without text mode, so line ends are not translated and the comparison is byte for
        // byte.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().toStdString(), made->SaveToBytes());
    }
}

} // namespace
