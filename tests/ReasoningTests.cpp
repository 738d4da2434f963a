// The reasoning steps of both runs: worked graphs with ties spelled out step
// by step, and seeded random graphs checked for the two facts the reasoning
// view shows (a skipped entry closes a real cycle of the forest on which it is
// the heaviest; Prim's choice is the least of exactly the crossing entries).

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/Reasoning.h"
#include "Solvers/RunReasoning.h"
#include "Solvers/SpanningTree.h"
#include "support/EntryGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Checks the step-by-step explanations of Kruskal's and Prim's runs in two ways: against tables
// worked out by hand for small graphs, and against answers recomputed with plain loops and sets on
// seeded random graphs. A test builds its graph with MakeGraph, takes a reasoning object from it
// and asks for the state at an index. Index k means the state before step k acts, and the index
// after the last step is the end state. The plain runs serve as a second reference, since
// explaining a run must not change its report. The tests share only constant graphs and helpers,
// so they can run in any order.
static void PrintTo(const TKruskalEntry& e, std::ostream* os) {
    *os << "{" << e.Weight << ", " << e.Low << ", " << e.High << "}";
}

namespace {

using Lines = std::vector<std::string>;

// A B C D E F G. Weight-3 entries tie for the tree of A, E-F is drawn once in
// each direction, C has a loop, and the run stops before A-G.
const std::vector<std::string> SevenNames = {"A", "B", "C", "D", "E", "F", "G"};
// Each triple is owner, other end, weight, and the entry is stored in the owner's list.
// TKruskalEntry puts the weight first and then the lower and higher end, so {4, 3, 3}, stored at E
// and leading to D, appears in the tables below as {3, 3, 4}. The entries are listed out of weight
// order on purpose of the sort: A-G with weight 20 comes first here and last in the run.
const std::vector<EntrySpec> SevenEntries = {
    {0, 6, 20}, {0, 1, 1}, {3, 0, 3}, {1, 4, 3}, {4, 3, 3},  {2, 5, 5},
    {2, 2, 7},  {4, 5, 8}, {5, 4, 8}, {2, 4, 9}, {6, 4, 12},
};

// Builds the report line expected for a taken entry from the entry alone, lower end first, so that
// the random test can compare it with the line the run recorded.
std::string KruskalLine(const TGraphList& g, const TKruskalEntry& e) {
    char line[80];
    // The width in %2s is a minimum: a one-letter name is padded on the left, a longer one is
    // printed whole. snprintf cuts the text at the buffer's size instead of writing past it, so
    // very long names would give a shortened line.
    std::snprintf(line, sizeof line, "(Connect %2s to %2s, Weight %d)", g.Get(e.Low).c_str(),
                  g.Get(e.High).c_str(), e.Weight);
    return line;
}

// Fixes every answer of the Kruskal reasoning for one graph. The entries are looked at by weight,
// then lower end, then higher end: the three of weight 3 come as A-D, B-E, D-E. The table holds
// the ten entries looked at; the eleventh, A-G, is checked separately.
TEST(KruskalReasoning, WorkedGraphStepByStep) {
    const auto graph = MakeGraph(SevenNames, SevenEntries);
    const TKruskalExplained explained = ExplainKruskal(*graph);
    const TKruskalReasoning& r = explained.Reasoning;

    using S = TEntryStatus;
    // Label of a vertex that no tree edge touches yet. A tree of two or more vertices is labelled
    // with its lowest vertex instead.
    const int none = -1;
    // One row for each entry looked at. Trees holds a label for each vertex before the entry acts:
    // C-F is taken at step 4, so C and F still have -1 there and get label 2 from step 5 on. When
    // E-F joins that tree to the tree of A, the lower label 0 wins for all of them. Cycle lists
    // the tree path from the lower to the higher end, with one weight fewer than vertices; a loop
    // has one vertex and no weight.
    const struct {
        TKruskalEntry Entry;
        TEntryStatus Status;
        std::vector<std::int32_t> Trees; // while the run looks at the entry
        TTreePath Cycle;                 // of a skipped entry
        const char* Sentence;
    } steps[] = {
        {{1, 0, 1},
         S::Taken,
         {none, none, none, none, none, none, none},
         {},
         "A–B, weight 1: A and B are in different trees; the lightest edge leaving the tree of "
         "A; taken"},
        {{3, 0, 3},
         S::Taken,
         {0, 0, none, none, none, none, none},
         {},
         "A–D, weight 3: A and D are in different trees; one of the lightest edges leaving the "
         "tree of A; taken"},
        {{3, 1, 4},
         S::Taken,
         {0, 0, none, 0, none, none, none},
         {},
         "B–E, weight 3: B and E are in different trees; one of the lightest edges leaving the "
         "tree of B; taken"},
        {{3, 3, 4},
         S::Skipped,
         {0, 0, none, 0, 0, none, none},
         {{3, 0, 1, 4}, {3, 1, 3}},
         "D–E, weight 3: D and E are already joined by D–A–B–E (3, 1, 3); it would close the "
         "cycle D–A–B–E–D, on which it is one of the heaviest; skipped"},
        {{5, 2, 5},
         S::Taken,
         {0, 0, none, 0, 0, none, none},
         {},
         "C–F, weight 5: C and F are in different trees; the lightest edge leaving the tree of "
         "C; taken"},
        {{7, 2, 2},
         S::Skipped,
         {0, 0, 2, 0, 0, 2, none},
         {{2}, {}},
         "C–C, weight 7: a loop at C closes a cycle on its own; skipped"},
        {{8, 4, 5},
         S::Taken,
         {0, 0, 2, 0, 0, 2, none},
         {},
         "E–F, weight 8: E and F are in different trees; one of the lightest edges leaving the "
         "tree of E; taken"},
        {{8, 4, 5},
         S::Skipped,
         {0, 0, 0, 0, 0, 0, none},
         {{4, 5}, {8}},
         "E–F, weight 8: E and F are already joined by E–F (8); it would close the cycle "
         "E–F–E, on which it is one of the heaviest; skipped"},
        {{9, 2, 4},
         S::Skipped,
         {0, 0, 0, 0, 0, 0, none},
         {{2, 5, 4}, {5, 8}},
         "C–E, weight 9: C and E are already joined by C–F–E (5, 8); it would close the cycle "
         "C–F–E–C, on which it is the heaviest; skipped"},
        {{12, 4, 6},
         S::Taken,
         {0, 0, 0, 0, 0, 0, none},
         {},
         "E–G, weight 12: E and G are in different trees; the lightest edge leaving the tree of "
         "E; taken"},
    };

    // Order holds all eleven entries, also the one never looked at, while Looked counts only the
    // ten before the run stopped. Both are asserted because the loop below indexes by them.
    ASSERT_EQ(r.Order().size(), SevenEntries.size());
    ASSERT_EQ(r.Looked(), std::size(steps));
    EXPECT_EQ(r.Order().back(), (TKruskalEntry{20, 0, 6}));
    // Looked is also the index of the first entry not looked at, here 10, which is A-G.
    EXPECT_EQ(r.Status(r.Looked()), S::Waiting);
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        EXPECT_EQ(r.Order()[k], steps[k].Entry);
        EXPECT_EQ(r.Status(k), steps[k].Status);
        // StatusAt takes an entry and a number of entries already looked at. With k looked at,
        // entry k itself is still waiting; with k + 1 it has its final status. An off-by-one in
        // either argument shows up in this pair of checks.
        EXPECT_EQ(r.StatusAt(k, k), S::Waiting);
        EXPECT_EQ(r.StatusAt(k, k + 1), steps[k].Status);
        EXPECT_EQ(r.TreesAt(k), steps[k].Trees);
        // A cycle is asked for only where the entry was skipped; a taken entry closes none, and
        // its row leaves the field empty.
        if (steps[k].Status == S::Skipped) {
            EXPECT_EQ(r.Cycle(k), steps[k].Cycle);
        }
        EXPECT_EQ(r.Sentence(*graph, k), steps[k].Sentence);
    }
    // After the last step all seven vertices carry label 0, G included, which was alone until E-G
    // was taken.
    EXPECT_EQ(r.TreesAt(r.Looked()), std::vector<std::int32_t>(7, 0));
    EXPECT_EQ(r.TreeEdges(), 6u);
    EXPECT_TRUE(r.Spanning());
    EXPECT_EQ(r.ClosingSentence(), "The tree has 6 edges, N − 1 for 7 vertices, so the run "
                                   "stops; 1 edge after the last one taken is not looked at");
    EXPECT_EQ(KruskalExplainLines(*graph, r),
              (Lines{"take A B 1", "take A D 3", "take B E 3", "skip D E 3 via D A B E",
                     "take C F 5", "skip C C 7 via C", "take E F 8", "skip E F 8 via E F",
                     "skip C E 9 via C F E", "take E G 12"}));
    // The same pass gives the plain run's report and marks.
    const TSpanningRun plain = RunKruskal(*graph);
    EXPECT_EQ(ReportLines(explained.Run), ReportLines(plain));
    // The sizes must agree before the loop reads both step lists with one index.
    ASSERT_EQ(explained.Run.Steps.size(), plain.Steps.size());
    for (std::size_t k = 0; k < plain.Steps.size(); ++k)
        EXPECT_EQ(explained.Run.Steps[k].Marks, plain.Steps[k].Marks);
}

// Covers the ends of the run other than reaching N − 1 edges by taking the last one needed: no
// edge is needed at all, or the entries run out first. With no or one vertex the run stops before
// its first entry, so even the loop at A stays waiting. With two components the run also looks at
// C-D of weight 6 and skips it, as 2 tree edges are still fewer than 3.
TEST(KruskalReasoning, SmallAndDisconnectedGraphs) {
    const struct {
        const char* Name;
        std::vector<std::string> Names;
        std::vector<EntrySpec> Entries;
        Lines Explain;
        std::size_t Waiting; // entries never looked at
        const char* Closing;
    } cases[] = {
        {"no vertex",
         {},
         {},
         {},
         0,
         "A graph of 0 vertices needs no tree edge: the run looks at no edge"},
        {"one vertex with a loop",
         {"A"},
         {{0, 0, 4}},
         {},
         1,
         "A graph of 1 vertex needs no tree edge: the run looks at no edge"},
        {"two components",
         {"A", "B", "C", "D"},
         {{0, 1, 2}, {2, 3, 1}, {3, 2, 6}},
         {"take C D 1", "take A B 2", "skip C D 6 via C D"},
         0,
         "Every edge has been looked at, and the trees have 2 edges, fewer than N − 1 = 3: the "
         "graph is not connected"},
        {"two vertices, no edge",
         {"A", "B"},
         {},
         {},
         0,
         "Every edge has been looked at, and the trees have 0 edges, fewer than N − 1 = 1: the "
         "graph is not connected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto graph = MakeGraph(c.Names, c.Entries);
        const TKruskalReasoning r = ExplainKruskal(*graph).Reasoning;
        EXPECT_EQ(KruskalExplainLines(*graph, r), c.Explain);
        // The entries left over are the difference between the whole order and the part looked at:
        // 1 for the single vertex with its loop, 0 where the run had to go through everything.
        EXPECT_EQ(r.Order().size() - r.Looked(), c.Waiting);
        EXPECT_EQ(r.ClosingSentence(), c.Closing);
    }
}

// "The lightest edge" unless a later entry of the same weight also leaves
// the tree: one inside the tree (C-A once A-C joined them), or the entry
// itself, is no tie.
TEST(KruskalReasoning, TheLightestOrOneOfTheLightest) {
    // The first case gives the order A-C 1, A-B 2, A-C 2. When A-B is looked at, A and C are
    // already one tree, so the second A-C does not leave it and A-B counts as the lightest. In the
    // last case A-C of weight 2 comes later but does leave the tree of A, so the sentence must say
    // "one of the lightest".
    const struct {
        const char* Name;
        std::vector<EntrySpec> Entries; // among A, B, C
        std::string Sentence;           // of the step that takes A-B
    } cases[] = {
        {"a later entry of the weight inside the tree",
         {{0, 2, 1}, {0, 1, 2}, {2, 0, 2}},
         "A\u2013B, weight 2: A and B are in different trees; the lightest edge leaving the tree "
         "of A; taken"},
        {"no other entry of the weight",
         {{0, 1, 1}, {1, 2, 2}},
         "A\u2013B, weight 1: A and B are in different trees; the lightest edge leaving the tree "
         "of A; taken"},
        {"a later entry of the weight leaving the tree",
         {{0, 1, 2}, {0, 2, 2}},
         "A\u2013B, weight 2: A and B are in different trees; one of the lightest edges leaving "
         "the tree of A; taken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto graph = MakeGraph(3, c.Entries);
        const TKruskalReasoning r = ExplainKruskal(*graph).Reasoning;
        // The step that takes A-B is not at a fixed index: it is 1 in the first case and 0 in the
        // others, so it is looked up by its ends.
        const auto ab =
            std::find_if(r.Order().begin(), r.Order().end(),
                         [](const TKruskalEntry& e) { return e.Low == 0 && e.High == 1; });
        // Without a match the iterator would be the end, and the index made from it would lie past
        // the last entry.
        ASSERT_NE(ab, r.Order().end());
        const auto step = static_cast<std::size_t>(ab - r.Order().begin());
        ASSERT_EQ(r.Status(step), TEntryStatus::Taken);
        EXPECT_EQ(r.Sentence(*graph, step), c.Sentence);
    }
}

// A chord of weight 5 over trees of weight-1 edges whose tree path leaves
// many heavy paths or none: a comb (a path with a leaf on each vertex) and a
// complete binary tree (a path from its rightmost leaf turns off a heavy path
// at every level), with a lone vertex besides. The skipped chord's path is checked against the tree
// path found by a plain search.
TEST(KruskalReasoning, TreePathsThroughCombsAndBinaryTrees) {
    // The zero padding makes the names sort in the order of their indices, V0099 before V0100, and
    // the extra name W sorts after all of them.
    const auto name = [](int v) {
        char text[16];
        std::snprintf(text, sizeof text, "V%04d", v);
        return std::string(text);
    };
    // The comb's chord joins the two ends of the spine, so its path is the whole spine of 100
    // vertices. The binary tree has 2047 vertices, with leaves 1023 to 2046; its chord joins the
    // leftmost and the rightmost leaf, so the path climbs ten levels to the root and goes down
    // ten, 21 vertices in all. A is the lower index in both, which matches the low-to-high
    // direction of a reported path.
    const struct {
        const char* Name;
        int Vertices;
        std::function<int(int)> Parent; // of every vertex but 0, which is the root
        int A, B;                       // the chord's ends
    } cases[] = {
        // V0000..V0099 the spine, V0100 + i the leaf on spine vertex i.
        {"comb", 200, [](int v) { return v < 100 ? v - 1 : v - 100; }, 0, 99},
        {"complete binary tree", 2047, [](int v) { return (v - 1) / 2; }, 1023, 2046},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> names;
        std::vector<EntrySpec> entries;
        // Neighbour lists of the tree alone. The chord is left out, otherwise the search below
        // would find the chord itself as the shortest path.
        std::vector<std::vector<int>> around(static_cast<std::size_t>(c.Vertices));
        for (int v = 0; v < c.Vertices; ++v) {
            names.push_back(name(v));
            if (v == 0)
                continue;
            const int p = c.Parent(v);
            entries.push_back({p, v, 1});
            around[static_cast<std::size_t>(p)].push_back(v);
            around[static_cast<std::size_t>(v)].push_back(p);
        }
        // Being heavier than the tree's weight-1 edges, the chord is looked at last, when its two
        // ends are already joined.
        entries.push_back({c.A, c.B, 5});
        // A vertex of its own keeps the run going to the chord, after the
        // tree's lighter edges.
        names.push_back("W");
        // The tree path from A to B by a breadth-first search.
        std::vector<int> from(static_cast<std::size_t>(c.Vertices), -1);
        // In a tree there is just one path between two vertices, so the search needs no care about
        // ties. The vector serves as the queue: q moves forward while new vertices are added at
        // the back.
        std::vector<int> queue{c.A};
        // The from table also marks visited vertices, with -1 for those not reached. The start
        // points at itself so that it is not entered again from a neighbour.
        from[static_cast<std::size_t>(c.A)] = c.A;
        for (std::size_t q = 0; q < queue.size(); ++q)
            for (const int w : around[static_cast<std::size_t>(queue[q])])
                if (from[static_cast<std::size_t>(w)] < 0) {
                    from[static_cast<std::size_t>(w)] = queue[q];
                    queue.push_back(w);
                }
        // The path is collected from B back to A through the from table and then reversed, because
        // the expected line lists it from A.
        std::vector<int> path{c.B};
        while (path.back() != c.A)
            path.push_back(from[static_cast<std::size_t>(path.back())]);
        std::reverse(path.begin(), path.end());
        std::string skip = "skip ";
        skip.append(name(c.A)).append(" ").append(name(c.B)).append(" 5 via");
        for (const int v : path)
            skip.append(" ").append(name(v));

        const auto graph = MakeGraph(names, entries);
        const TKruskalReasoning r = ExplainKruskal(*graph).Reasoning;
        const Lines lines = KruskalExplainLines(*graph, r);
        // One line for each entry looked at: Vertices - 1 tree edges and the chord. The vertex W
        // raises the edges needed to Vertices, one more than the graph can supply, so the run
        // cannot stop before the chord.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.Vertices));
        EXPECT_EQ(lines.back(), skip);
        if (std::string(c.Name) == "comb") {
            EXPECT_EQ(path.size(), 100u);
        }
    }
}

// Random graphs with few distinct weights (many ties), loops and entries in
// both directions.
std::unique_ptr<TGraphList> RandomGraph(std::mt19937& rng, int vertices, int entries,
                                        std::int32_t maxWeight) {
    // The last digit comes first and the rest after it, so vertex 12 gives "21". The digit and the
    // rest together determine the number, so no two names are equal, and the sort puts them in
    // alphabetical order before they get their indices.
    std::vector<std::string> names;
    for (int v = 0; v < vertices; ++v)
        names.push_back(std::string(1, static_cast<char>('0' + v % 10)) + std::to_string(v / 10));
    std::sort(names.begin(), names.end());
    std::vector<EntrySpec> specs;
    // The upper bound is inclusive, so there must be at least one vertex. Both ends are drawn
    // independently, which is what produces loops and repeated pairs.
    std::uniform_int_distribution<int> vertex(0, vertices - 1);
    std::uniform_int_distribution<std::int32_t> weight(0, maxWeight);
    // Values inside braces are evaluated from left to right, so the three draws happen in a fixed
    // order. A seed therefore gives the same graph each time with the same standard library; the
    // distributions may map the generator's numbers differently in another one.
    for (int k = 0; k < entries; ++k)
        specs.push_back({vertex(rng), vertex(rng), weight(rng)});
    return MakeGraph(names, specs);
}

// Replays the run entry by entry and keeps its own forest, so that each reported cycle is judged
// by tree edges taken earlier and not by later ones.
TEST(KruskalReasoning, SkippedEntriesCloseARealCycleOnWhichTheyAreHeaviest) {
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        // The graph has 2 to 31 vertices and one to three times as many entries. The top weight is
        // 0 to 5; seed 6, for example, makes all weights 0, so that only the tie order decides.
        // Seed 7 gives 9 vertices, 18 entries and weights 0 or 1.
        const int n = 2 + static_cast<int>(seed % 30);
        const auto graph = RandomGraph(rng, n, static_cast<int>(seed % 3 + 1) * n,
                                       static_cast<std::int32_t>(seed % 6));
        const TKruskalExplained explained = ExplainKruskal(*graph);
        const TKruskalReasoning& r = explained.Reasoning;

        // Forest so far: the tree entries looked at before, as (low, high) -> weights.
        std::multiset<std::tuple<int, int, int>> forest;
        // Counts the taken entries and is also the index of the next step in the run, which has
        // steps for taken entries only.
        std::size_t taken = 0;
        for (std::size_t i = 0; i < r.Looked(); ++i) {
            const TKruskalEntry& e = r.Order()[i];
            if (r.Status(i) == TEntryStatus::Taken) {
                ASSERT_LT(taken, explained.Run.Steps.size());
                EXPECT_EQ(explained.Run.Steps[taken].Line, KruskalLine(*graph, e));
                ++taken;
                forest.insert({e.Low, e.High, e.Weight});
                continue;
            }
            const TTreePath cycle = r.Cycle(i);
            // The reads of front and back below need at least one vertex. For a loop they are the
            // same vertex, and its path has no weights.
            ASSERT_FALSE(cycle.Vertices.empty());
            EXPECT_EQ(cycle.Vertices.front(), e.Low);
            EXPECT_EQ(cycle.Vertices.back(), e.High);
            ASSERT_EQ(cycle.Weights.size() + 1, cycle.Vertices.size());
            EXPECT_EQ(std::set<std::int32_t>(cycle.Vertices.begin(), cycle.Vertices.end()).size(),
                      cycle.Vertices.size())
                << "the path repeats a vertex";
            for (std::size_t k = 0; k + 1 < cycle.Vertices.size(); ++k) {
                // The path may walk an edge from its higher to its lower end, while the forest
                // stores the lower end first, so the pair is put in that order before the lookup.
                const int a = std::min(cycle.Vertices[k], cycle.Vertices[k + 1]);
                const int b = std::max(cycle.Vertices[k], cycle.Vertices[k + 1]);
                EXPECT_TRUE(forest.count({a, b, cycle.Weights[k]}))
                    << "no tree edge " << a << "-" << b << " of weight " << cycle.Weights[k]
                    << " before entry " << i;
                // Equal weight is allowed: an entry that ties with a tree edge but comes later in
                // the order is skipped as well.
                EXPECT_LE(cycle.Weights[k], e.Weight);
            }
        }
        EXPECT_EQ(taken, explained.Run.Steps.size());
        // The read-ahead walk gives the same cycles, in order.
        std::vector<std::size_t> visited;
        // The walk must visit each skipped entry once, in the run's order, and nothing else.
        // Collecting the indices and comparing them with the statuses catches a cycle left out or
        // given twice, which comparing the cycles alone would miss.
        r.ForEachCycle([&](std::size_t i, const TTreePath& cycle) {
            visited.push_back(i);
            EXPECT_EQ(cycle, r.Cycle(i)) << "entry " << i;
        });
        std::vector<std::size_t> skipped;
        for (std::size_t i = 0; i < r.Looked(); ++i)
            if (r.Status(i) == TEntryStatus::Skipped)
                skipped.push_back(i);
        EXPECT_EQ(visited, skipped);
        // The run stops at N - 1 tree edges or after the last entry.
        EXPECT_TRUE(taken + 1 == static_cast<std::size_t>(n) || r.Looked() == r.Order().size());
        EXPECT_EQ(ReportLines(explained.Run), ReportLines(RunKruskal(*graph)));
        // Stops at the first seed that fails, so the output is not filled with the failures of
        // later seeds.
        if (HasFailure())
            return;
    }
}

// The four-vertex graph for Prim's run: an entry stored at the outside
// vertex, a loop at the start, and a tie for the last vertex.
const std::vector<std::string> FourNames = {"A", "B", "C", "D"};
// Prim's tables name an entry by its owner and its place in the owner's list: {2, 0} is C-A, the
// first entry stored at C, and {2, 1} is C-D.
const std::vector<EntrySpec> FourEntries = {{0, 1, 4}, {0, 0, 1}, {1, 2, 1},
                                            {2, 0, 2}, {2, 3, 3}, {3, 1, 3}};

// Each row describes the state before its choice is made. A choice holds the entry, its end in the
// tree, the vertex that joins, the weight and the number of crossing entries; a cut entry holds
// the same without that number. At the last step C-D and B-D both weigh 3, and C-D wins because
// its owner C comes before D, the owner of the other. The loop at A never crosses, so it is in no
// cut.
TEST(PrimReasoning, WorkedGraphStepByStep) {
    const auto graph = MakeGraph(FourNames, FourEntries);
    const TPrimExplained explained = ExplainPrim(*graph);
    const TPrimReasoning& r = explained.Reasoning;
    const struct {
        TPrimChoice Choice;
        std::vector<bool> Tree;
        std::vector<TCutEntry> Cut;
        const char* Sentence;
    } steps[] = {
        {{{2, 0}, 0, 2, 2, 2},
         {true, false, false, false},
         {{{2, 0}, 0, 2, 2}, {{0, 0}, 0, 1, 4}},
         "A–C, weight 2: the lightest of the 2 edges crossing between the tree and the rest; "
         "runner-up A–B, weight 4; C joins the tree"},
        {{{1, 0}, 2, 1, 1, 3},
         {true, false, true, false},
         {{{1, 0}, 2, 1, 1}, {{2, 1}, 2, 3, 3}, {{0, 0}, 0, 1, 4}},
         "C–B, weight 1: the lightest of the 3 edges crossing between the tree and the rest; "
         "runner-up C–D, weight 3; B joins the tree"},
        {{{2, 1}, 2, 3, 3, 2},
         {true, true, true, false},
         {{{2, 1}, 2, 3, 3}, {{3, 0}, 1, 3, 3}},
         "C–D, weight 3: the lightest of the 2 edges crossing between the tree and the rest; "
         "runner-up B–D, weight 3 (as light, but later in the scan); D joins the tree"},
    };
    ASSERT_EQ(r.Choices().size(), std::size(steps));
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        EXPECT_EQ(r.Choices()[k], steps[k].Choice);
        EXPECT_EQ(r.TreeAt(k), steps[k].Tree);
        EXPECT_EQ(r.CutAt(*graph, k), steps[k].Cut);
        EXPECT_EQ(r.Sentence(*graph, k), steps[k].Sentence);
    }
    EXPECT_FALSE(r.Stuck());
    // Index 3 is the state after the last choice: nothing is left outside, so nothing can cross,
    // and the sentence for it closes the run.
    EXPECT_TRUE(r.CutAt(*graph, 3).empty());
    EXPECT_EQ(r.Sentence(*graph, 3),
              "Every vertex is in the tree: 3 edges, N − 1 for 4 vertices, and the run ends");
    // The table of best connections at the second step: B by C-B, D by C-D.
    const std::vector<TCutEntry> best = r.BestAt(*graph, 1);
    // A vertex already in the tree has no best connection, shown by owner -1. At this step A and C
    // are inside. B can be reached from A with weight 4 or from C with weight 1, and the table
    // keeps the lighter.
    EXPECT_EQ(best[0].Entry.Vertex, -1);
    EXPECT_EQ(best[1], (TCutEntry{{1, 0}, 2, 1, 1}));
    EXPECT_EQ(best[2].Entry.Vertex, -1);
    EXPECT_EQ(best[3], (TCutEntry{{2, 1}, 2, 3, 3}));
    EXPECT_EQ(PrimExplainLines(*graph, r),
              (Lines{"take A C 2 cut 2", "take C B 1 cut 3", "take C D 3 cut 2"}));
    EXPECT_EQ(ReportLines(explained.Run), ReportLines(RunPrim(*graph)));
}

TEST(PrimReasoning, SmallAndDisconnectedGraphs) {
    // A run that ends with vertices still outside adds the line "none" and reports itself stuck.
    // In the last case the cut counts entries, not pairs of vertices: A-B is stored at B with 2
    // and at A with 5, so the cut is 2. C-D is the lightest entry of the graph but never crosses,
    // as the tree of A does not reach it.
    const struct {
        const char* Name;
        std::vector<std::string> Names;
        std::vector<EntrySpec> Entries;
        Lines Explain;
        bool Stuck;
        const char* Last; // the sentence after the last choice
    } cases[] = {
        {"no vertex", {}, {}, {}, false, "The graph has no vertex: there is no tree to grow"},
        {"one vertex with a loop",
         {"A"},
         {{0, 0, 3}},
         {},
         false,
         "The tree holds the only vertex, A: there is nothing to add"},
        {"two vertices, no edge",
         {"A", "B"},
         {},
         {"none"},
         true,
         "No edge crosses between the tree of A (1 vertex) and the 1 vertex outside it: the "
         "graph is not connected, and the run stops"},
        {"two components",
         {"A", "B", "C", "D"},
         {{2, 3, 1}, {1, 0, 2}, {0, 1, 5}},
         {"take A B 2 cut 2", "none"},
         true,
         "No edge crosses between the tree of A (2 vertices) and the 2 vertices outside it: the "
         "graph is not connected, and the run stops"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto graph = MakeGraph(c.Names, c.Entries);
        const TPrimReasoning r = ExplainPrim(*graph).Reasoning;
        EXPECT_EQ(PrimExplainLines(*graph, r), c.Explain);
        EXPECT_EQ(r.Stuck(), c.Stuck);
        EXPECT_EQ(r.Sentence(*graph, r.Choices().size()), c.Last);
        EXPECT_TRUE(r.CutAt(*graph, r.Choices().size()).empty());
    }
}

TEST(PrimReasoning, CutHoldsExactlyTheCrossingEntriesAndTheChoiceIsItsLeast) {
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        // The graph has 1 to 25 vertices and none to three times as many entries, so graphs
        // without any entry and disconnected graphs are among them.
        const int n = 1 + static_cast<int>(seed % 25);
        const auto graph = RandomGraph(rng, n, static_cast<int>(seed % 4) * n,
                                       static_cast<std::int32_t>(seed % 5));
        // Both queues must make the same choices, ties included, since each is checked against the
        // same least entry.
        for (TPrimQueue queue : {TPrimQueue::Heap, TPrimQueue::Array}) {
            const TSpanningRun run = RunPrim(*graph, queue);
            const TPrimReasoning r(*graph, run);
            ASSERT_EQ(r.Choices().size(), run.Steps.size());
            // The test's own record of the tree. It starts with vertex 0 and grows only by the
            // vertex each choice says it joins, so a wrong Joins also spoils the cuts expected at
            // later steps.
            std::vector<bool> inside(static_cast<std::size_t>(n), false);
            inside[0] = true;
            // Runs one index past the last choice, to check the end state as well.
            for (std::size_t k = 0; k <= r.Choices().size(); ++k) {
                // Every entry with exactly one end inside, by (weight, owner, place).
                std::vector<std::tuple<std::int32_t, int, int>> crossing;
                for (int v = 0; v < n; ++v)
                    for (std::size_t p = 0; p < graph->Node(v)->Edges.size(); ++p) {
                        const TEdge& e = graph->Node(v)->Edges[p];
                        // An entry crosses when exactly one of its ends is inside, whichever end
                        // stores it. A loop has the same vertex at both ends and so never counts.
                        if (inside[static_cast<std::size_t>(v)] !=
                            inside[static_cast<std::size_t>(e.ToIndex)])
                            crossing.emplace_back(e.Weight, v, static_cast<int>(p));
                    }
                std::sort(crossing.begin(), crossing.end());
                const std::vector<TCutEntry> cut = r.CutAt(*graph, k);
                ASSERT_EQ(cut.size(), crossing.size()) << "step " << k;
                for (std::size_t c = 0; c < cut.size(); ++c) {
                    EXPECT_EQ(
                        std::make_tuple(cut[c].Weight, cut[c].Entry.Vertex, cut[c].Entry.Entry),
                        crossing[c]);
                    EXPECT_TRUE(inside[static_cast<std::size_t>(cut[c].TreeSide)]);
                    EXPECT_FALSE(inside[static_cast<std::size_t>(cut[c].Outside)]);
                }
                if (k == r.Choices().size()) {
                    // The run may end only with an empty cut, whether the tree is complete or the
                    // graph is not connected. The number of steps tells the two apart: a complete
                    // tree has n - 1 of them.
                    EXPECT_TRUE(crossing.empty());
                    EXPECT_EQ(r.Stuck(), run.Steps.size() + 1 < static_cast<std::size_t>(n));
                    break;
                }
                const TPrimChoice& choice = r.Choices()[k];
                ASSERT_FALSE(crossing.empty());
                EXPECT_EQ(std::make_tuple(choice.Weight, choice.Entry.Vertex, choice.Entry.Entry),
                          crossing.front());
                // The first mark of a run's step is the entry taken, so the explanation and the
                // run must name the same stored entry, not just one of equal weight.
                EXPECT_EQ(choice.Entry, run.Steps[k].Marks[0]);
                EXPECT_EQ(choice.Crossing, crossing.size());
                EXPECT_FALSE(inside[static_cast<std::size_t>(choice.Joins)]);
                inside[static_cast<std::size_t>(choice.Joins)] = true;
            }
            if (HasFailure())
                return;
        }
    }
}

// The reasoning's recording shows, at the position mapped from each plain
// position, the same marks and report lines, and maps back to it; its end is
// the plain run's end.
TEST(RunReasoning, RecordingsMapToTheSameTreeBothWays) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        const int n = 1 + static_cast<int>(seed % 12);
        const auto graph = RandomGraph(rng, n, static_cast<int>(seed % 4) * n,
                                       static_cast<std::int32_t>(seed % 4));
        for (const bool kruskal : {true, false}) {
            const TRunReasoning r =
                kruskal ? TRunReasoning::Kruskal(*graph) : TRunReasoning::Prim(*graph);
            // Recording(false) plays the plain run and Recording(true) the reasoning's, which for
            // Kruskal also has steps for skipped entries.
            TRunPlayer plain(r.Recording(false));
            TRunPlayer reasoned(r.Recording(true));
            const std::size_t looked = kruskal ? r.KruskalSteps()->Looked() : r.Run().Steps.size();
            // One step for each entry looked at, or for each choice of Prim's, and one more that
            // closes the run.
            ASSERT_EQ(reasoned.StepCount(), static_cast<int>(looked) + 1);
            EXPECT_EQ(plain.LinesAt(plain.StepCount()), reasoned.LinesAt(reasoned.StepCount()));
            EXPECT_EQ(plain.LinesAt(plain.StepCount()), ReportLines(r.Run()));
            for (int p = 0; p <= plain.StepCount(); ++p) {
                // The flag tells which recording the given position belongs to: false maps from
                // plain to reasoning, true maps back.
                const int q = r.MapPosition(p, false);
                EXPECT_EQ(plain.LinesAt(p), reasoned.LinesAt(q)) << "plain position " << p;
                EXPECT_EQ(plain.MarksAt(p), reasoned.MarksAt(q)) << "plain position " << p;
                // Going to the reasoning and back must return to the same plain position. The
                // other round trip is not checked, since several reasoning positions can map to
                // one plain position when entries are skipped.
                EXPECT_EQ(r.MapPosition(q, true), p);
            }
            for (int q = 0; q <= reasoned.StepCount(); ++q)
                EXPECT_EQ(reasoned.LinesAt(q), plain.LinesAt(r.MapPosition(q, true)))
                    << "reasoning position " << q;
            if (HasFailure())
                return;
        }
    }
}

} // namespace

// Stands outside the unnamed namespace, as gtest looks for PrintTo in the namespace of the printed
// type. The role is printed as its number.
static void PrintTo(const TFrameEdge& e, std::ostream* os) {
    *os << "{{" << e.Entry.Vertex << ", " << e.Entry.Entry << "}, role " << static_cast<int>(e.Role)
        << "}";
}

namespace {

// What the reasoning view shows at chosen positions of small worked graphs:
// the groups, the entries drawn and their roles, the current row, and rows of
// the state panel.
TEST(RunReasoning, FramesAndRowsAtPositions) {
    using R = TEdgeRole;
    // What is expected at one position. Position 0 is before the first step, position p shows step
    // p - 1 under way, and the one after the last step is the end, where no row is current.
    struct Position {
        int At;
        std::vector<std::int32_t> Groups;
        std::int32_t Lower, Joined; // -1: no join drawn
        std::vector<TFrameEdge> Edges;
        int CurrentRow;
        std::vector<Lines> Rows; // the panel's rows at the position, from the first
    };
    // For Kruskal the groups are tree labels, with -1 for a lone vertex unless it is about to be
    // joined: at position 2 of the second case C has its own group 2. A panel row is an entry in
    // the run's order. For Prim group 0 is the tree, and a row is a vertex; the current row is the
    // one about to join, so at position 3 it is row 1, B, still shown as outside.
    const struct {
        const char* Name;
        bool Kruskal;
        std::vector<std::string> Names;
        std::vector<EntrySpec> Entries;
        std::vector<Position> Positions;
    } cases[] = {
        // A-B is stored at A with weight 1 and at B with 4; E stays alone, so
        // the run looks at every entry.
        {"Kruskal, an edge of two weights and a lone vertex",
         true,
         {"A", "B", "C", "D", "E"},
         {{0, 1, 1}, {1, 0, 4}, {2, 3, 2}, {1, 2, 3}},
         {
             // Two lone vertices join: each is its own group.
             {1,
              {0, 1, -1, -1, -1},
              0,
              1,
              {{{0, 0}, R::Taken}},
              0,
              {{"1", "A\u2013B", "1", "looking"},
               {"2", "C\u2013D", "2", "waiting"},
               {"3", "B\u2013C", "3", "waiting"},
               {"4", "A\u2013B", "4", "waiting"}}},
             {3, {0, 0, 2, 2, -1}, 0, 2, {{{1, 1}, R::Taken}}, 2, {}},
             // B's own entry of weight 4 is the one rejected; the cycle is
             // drawn on A's entry of weight 1.
             {4,
              {0, 0, 0, 0, -1},
              -1,
              -1,
              {{{0, 0}, R::Cycle}, {{1, 0}, R::Rejected}},
              3,
              {{"1", "A\u2013B", "1", "taken"},
               {"2", "C\u2013D", "2", "taken"},
               {"3", "B\u2013C", "3", "taken"},
               {"4", "A\u2013B", "4", "looking"}}},
             {5,
              {0, 0, 0, 0, -1},
              -1,
              -1,
              {},
              -1,
              {{"1", "A\u2013B", "1", "taken"},
               {"2", "C\u2013D", "2", "taken"},
               {"3", "B\u2013C", "3", "taken"},
               {"4", "A\u2013B", "4", "skipped: cycle"}}},
         }},
        // The run stops with A-C never looked at.
        {"Kruskal, an entry never looked at",
         true,
         {"A", "B", "C"},
         {{0, 1, 1}, {1, 2, 2}, {0, 2, 3}},
         {
             {2,
              {0, 0, 2},
              0,
              2,
              {{{1, 0}, R::Taken}},
              1,
              {{"1", "A\u2013B", "1", "taken"},
               {"2", "B\u2013C", "2", "looking"},
               {"3", "A\u2013C", "3", "waiting"}}},
             // At the end the entry never looked at is not needed.
             {3,
              {0, 0, 0},
              -1,
              -1,
              {},
              -1,
              {{"1", "A\u2013B", "1", "taken"},
               {"2", "B\u2013C", "2", "taken"},
               {"3", "A\u2013C", "3", "not needed"}}},
         }},
        // From A: A-C (1), then C-D (2), then D-B (3) against A-B (4).
        {"Prim",
         false,
         {"A", "B", "C", "D"},
         {{0, 1, 4}, {0, 2, 1}, {2, 3, 2}, {3, 1, 3}},
         {
             {0, {0, -1, -1, -1}, -1, -1, {{{0, 1}, R::Crossing}, {{0, 0}, R::Crossing}}, -1, {}},
             // The chosen entry is drawn once, as chosen.
             {1,
              {0, -1, -1, -1},
              -1,
              -1,
              {{{0, 0}, R::Crossing}, {{0, 1}, R::Chosen}},
              2,
              {{"A", "in tree", "\u2013", "\u2013"},
               {"B", "outside", "A\u2013B", "4"},
               {"C", "outside", "A\u2013C", "1"},
               {"D", "outside", "\u2013", "\u2013"}}},
             {3,
              {0, -1, 0, 0},
              -1,
              -1,
              {{{0, 0}, R::Crossing}, {{3, 0}, R::Chosen}},
              1,
              {{"A", "in tree", "\u2013", "\u2013"},
               {"B", "outside", "D\u2013B", "3"},
               {"C", "in tree", "\u2013", "\u2013"},
               {"D", "in tree", "\u2013", "\u2013"}}},
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto graph = MakeGraph(c.Names, c.Entries);
        const TRunReasoning r =
            c.Kruskal ? TRunReasoning::Kruskal(*graph) : TRunReasoning::Prim(*graph);
        for (const Position& p : c.Positions) {
            SCOPED_TRACE("position " + std::to_string(p.At));
            const TReasoningFrame frame = r.FrameAt(*graph, p.At);
            EXPECT_EQ(frame.Groups, p.Groups);
            EXPECT_EQ(frame.LowerGroup, p.Lower);
            EXPECT_EQ(frame.JoinedGroup, p.Joined);
            // The order of the drawn entries matters too: for Prim the crossing ones come by
            // weight, and the chosen one is moved to the end.
            EXPECT_EQ(frame.Edges, p.Edges);
            EXPECT_EQ(frame.CurrentRow, p.CurrentRow);
            // Only the rows listed are compared. An empty list checks none, and rows beyond the
            // list go unchecked.
            for (std::size_t row = 0; row < p.Rows.size(); ++row)
                EXPECT_EQ(r.Row(*graph, p.At, static_cast<int>(row)), p.Rows[row]) << "row " << row;
        }
    }
}

} // namespace
