// Borůvka's and reverse-delete runs, Prim's run spanning every part, and the
// demonstration of ties broken by weight alone: each checked against
// Kruskal's run on a table of graphs and on seeded random ones, and every
// explain line checked on its own terms against the graph (a take is a
// lightest leaving edge of its component, a delete's path runs along entries
// still there, a keep is a bridge then).

#include "GraphStore/UTGraphSearch.h"
#include "Platform/SysUtils.h"
#include "Solvers/Boruvka.h"
#include "Solvers/DisjointSets.h"
#include "Solvers/Reasoning.h"
#include "Solvers/ReverseDelete.h"
#include "Solvers/SpanningReport.h"
#include "Solvers/SpanningTree.h"
#include "support/EntryGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

std::size_t At(long long i) {
    return static_cast<std::size_t>(i);
}

struct GraphCase {
    const char* Name;
    int Vertices;
    std::vector<EntrySpec> Entries;
};

// Graphs of every kind the runs must agree on.
const std::vector<GraphCase>& GraphTable() {
    static const std::vector<GraphCase> table = {
        {"no vertex", 0, {}},
        {"one vertex", 1, {}},
        {"one vertex with a loop", 1, {{0, 0, 3}}},
        {"two vertices apart", 2, {}},
        {"two vertices joined", 2, {{1, 0, 7}}},
        {"distinct weights",
         6,
         {{0, 1, 4},
          {0, 2, 1},
          {1, 2, 2},
          {1, 3, 5},
          {2, 3, 8},
          {2, 4, 10},
          {3, 4, 11},
          {3, 5, 6},
          {4, 5, 3}}},
        {"every weight equal, all pairs",
         5,
         {{0, 1, 5},
          {0, 2, 5},
          {0, 3, 5},
          {0, 4, 5},
          {1, 2, 5},
          {1, 3, 5},
          {1, 4, 5},
          {2, 3, 5},
          {2, 4, 5},
          {3, 4, 5}}},
        {"a cycle of equal weights drawn round", 4, {{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {3, 0, 2}}},
        {"entries each way, equal and not",
         3,
         {{0, 1, 4}, {1, 0, 4}, {1, 2, 6}, {2, 1, 3}, {0, 2, 3}}},
        {"loops among the edges", 3, {{0, 0, -9}, {0, 1, 2}, {1, 1, 0}, {1, 2, 2}, {2, 2, 1}}},
        {"extreme weights",
         4,
         {{0, 1, Max32}, {1, 2, Min32}, {2, 3, Max32}, {3, 0, Min32}, {0, 2, 0}}},
        {"three parts, one a lone vertex",
         7,
         {{0, 1, 3}, {1, 2, 1}, {2, 0, 2}, {4, 5, 2}, {5, 6, 2}, {6, 4, 2}}},
        {"a path in falling weights", 5, {{0, 1, 9}, {1, 2, 7}, {2, 3, 5}, {3, 4, 3}}},
    };
    return table;
}

// A random graph: A, B, ... in list order (Z025 on), entries in random
// order, loops and both directions included, few distinct weights when
// `most` is small.
std::unique_ptr<TGraphList> RandomGraph(std::mt19937& rng, int maxVertices, std::int32_t most,
                                        double perVertex) {
    const int n = std::uniform_int_distribution<int>(0, maxVertices)(rng);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i)
        names.push_back(i < 25 ? std::string(1, static_cast<char>('A' + i)) : Format("Z%03d", i));
    std::vector<EntrySpec> entries;
    if (n > 0) {
        const int wanted =
            std::uniform_int_distribution<int>(0, static_cast<int>(perVertex * n))(rng);
        std::uniform_int_distribution<int> vertex(0, n - 1);
        std::uniform_int_distribution<std::int32_t> weight(0, most);
        for (int k = 0; k < wanted; ++k)
            entries.push_back({vertex(rng), vertex(rng), weight(rng)});
    }
    return MakeGraph(names, entries);
}

// The step lines as a sorted list: the same multiset compares equal.
Lines SortedSteps(const TSpanningRun& run) {
    Lines lines;
    for (const TTreeStep& step : run.Steps)
        lines.emplace_back(step.Line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// By step line, the entries its step marks.
std::multimap<std::string, std::vector<TEntryRef>> MarksByLine(const TSpanningRun& run) {
    std::multimap<std::string, std::vector<TEntryRef>> marks;
    for (const TTreeStep& step : run.Steps)
        marks.emplace(std::string(step.Line),
                      std::vector<TEntryRef>(step.Marks.begin(), step.Marks.end()));
    return marks;
}

// The same tree as Kruskal's, entry for entry, and the same report but for
// the title and the order of the step lines.
void ExpectKruskalsTree(const TSpanningRun& run, const TSpanningRun& kruskal, const char* title) {
    ASSERT_EQ(run.Header.size(), 5u);
    EXPECT_EQ(Lines(run.Header.begin(), run.Header.begin() + 4),
              Lines(kruskal.Header.begin(), kruskal.Header.begin() + 4));
    EXPECT_EQ(run.Header[4], title);
    EXPECT_EQ(SortedSteps(run), SortedSteps(kruskal));
    EXPECT_EQ(MarksByLine(run), MarksByLine(kruskal));
    EXPECT_EQ(run.Closing, kruskal.Closing);
}

// An explain line split at its blanks.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

int VertexNamed(const TGraphList& graph, const std::string& name) {
    for (int v = 0; v < graph.Count(); ++v)
        if (graph.Get(v) == name)
            return v;
    ADD_FAILURE() << "no vertex " << name;
    return 0;
}

// An entry as Kruskal's order knows it.
using Key = std::tuple<std::int32_t, int, int>; // weight, lower end, higher end

std::vector<Key> AllEntries(const TGraphList& graph) {
    std::vector<Key> keys;
    for (int v = 0; v < graph.Count(); ++v)
        for (const TEdge& e : graph.Node(v)->Edges)
            keys.emplace_back(e.Weight, std::min(v, e.ToIndex), std::max(v, e.ToIndex));
    return keys;
}

// Whether a and b are joined by the entries, skipping one copy of `without`.
bool Joined(int vertices, const std::vector<Key>& entries, int a, int b, const Key* without) {
    TDisjointSets sets(vertices);
    bool skipped = false;
    for (const Key& k : entries) {
        if (without && !skipped && k == *without) {
            skipped = true;
            continue;
        }
        sets.Join(std::get<1>(k), std::get<2>(k));
    }
    return sets.Find(a) == sets.Find(b);
}

// Borůvka's explain lines, checked round by round against the graph: the
// components at a round's start are those that the takes before it join,
// each component with a leaving edge has exactly one line, its edge is its
// lightest leaving one by Kruskal's order, "same" only for an edge the other
// side took earlier in the round, takes never close a cycle, and the run
// ends when no component has a leaving edge. Returns the rounds.
int CheckBoruvkaLines(const TGraphList& graph, const Lines& lines) {
    const int n = graph.Count();
    const std::vector<Key> entries = AllEntries(graph);
    TDisjointSets forest(n);
    int rounds = 0;
    std::size_t at = 0;
    const auto leavingLeast = [&](TDisjointSets& sets, int v) {
        std::optional<Key> least;
        for (const Key& k : entries) {
            const bool in1 = sets.Find(std::get<1>(k)) == sets.Find(v);
            const bool in2 = sets.Find(std::get<2>(k)) == sets.Find(v);
            if (in1 != in2 && (!least || k < *least))
                least = k;
        }
        return least;
    };
    for (;;) {
        // The components at this round's start, by lowest vertex, with a leaving edge.
        TDisjointSets start = forest;
        std::vector<int> choosing;
        std::vector<bool> seen(At(n), false);
        for (int v = 0; v < n; ++v) {
            const auto root = At(start.Find(v));
            if (seen[root])
                continue;
            seen[root] = true;
            if (leavingLeast(start, v))
                choosing.push_back(v);
        }
        if (choosing.empty()) {
            EXPECT_EQ(at, lines.size()) << "lines after the last round that takes";
            return rounds;
        }
        ++rounds;
        if (at >= lines.size()) {
            ADD_FAILURE() << "round " << rounds << " missing";
            return rounds;
        }
        EXPECT_EQ(lines[at++], "round " + IntToStr(rounds));
        std::vector<Key> takenThisRound;
        for (const int component : choosing) {
            if (at >= lines.size()) {
                ADD_FAILURE() << "a choice of round " << rounds << " missing";
                return rounds;
            }
            const std::vector<std::string> w = Words(lines[at++]);
            if (w.size() != 4 || (w[0] != "take" && w[0] != "same")) {
                ADD_FAILURE() << "not a choice: " << lines[at - 1];
                continue;
            }
            const int u = VertexNamed(graph, w[1]), v = VertexNamed(graph, w[2]);
            const Key key{StrToInt(w[3]), std::min(u, v), std::max(u, v)};
            EXPECT_EQ(start.Find(u), start.Find(component)) << lines[at - 1] << ": U inside";
            EXPECT_NE(start.Find(v), start.Find(component)) << lines[at - 1] << ": V outside";
            EXPECT_EQ(leavingLeast(start, component), key) << lines[at - 1];
            const bool before = std::find(takenThisRound.begin(), takenThisRound.end(), key) !=
                                takenThisRound.end();
            EXPECT_EQ(w[0] == "same", before) << lines[at - 1];
            if (w[0] == "take") {
                EXPECT_TRUE(forest.Join(u, v)) << lines[at - 1] << " closes a cycle";
                takenThisRound.push_back(key);
            }
        }
    }
}

// Reverse-delete's explain lines: every entry once, heaviest first; a delete's
// path runs from U to V along entries left (itself apart); a keep's ends are
// parted without it.
void CheckReverseDeleteLines(const TGraphList& graph, const Lines& lines) {
    const int n = graph.Count();
    std::vector<Key> left = AllEntries(graph);
    std::vector<Key> expectedOrder = left;
    std::sort(expectedOrder.rbegin(), expectedOrder.rend());
    ASSERT_EQ(lines.size(), expectedOrder.size());
    for (std::size_t j = 0; j < lines.size(); ++j) {
        SCOPED_TRACE(lines[j]);
        const std::vector<std::string> w = Words(lines[j]);
        ASSERT_GE(w.size(), 4u);
        const int u = VertexNamed(graph, w[1]), v = VertexNamed(graph, w[2]);
        const Key key{StrToInt(w[3]), u, v};
        EXPECT_LE(u, v) << "lower end first";
        EXPECT_EQ(key, expectedOrder[j]);
        if (w[0] == "keep") {
            EXPECT_EQ(w.size(), 4u);
            EXPECT_FALSE(Joined(n, left, u, v, &key)) << "a kept entry is a bridge";
            continue;
        }
        ASSERT_EQ(w[0], "delete");
        ASSERT_GE(w.size(), 6u);
        ASSERT_EQ(w[4], "via");
        std::vector<int> path;
        for (std::size_t k = 5; k < w.size(); ++k)
            path.push_back(VertexNamed(graph, w[k]));
        EXPECT_EQ(path.front(), u);
        EXPECT_EQ(path.back(), v);
        // Each hop along an entry left, this one apart.
        std::vector<Key> others = left;
        others.erase(std::find(others.begin(), others.end(), key));
        for (std::size_t k = 0; k + 1 < path.size(); ++k) {
            const int a = std::min(path[k], path[k + 1]), b = std::max(path[k], path[k + 1]);
            EXPECT_TRUE(std::any_of(
                others.begin(), others.end(),
                [&](const Key& e) { return std::get<1>(e) == a && std::get<2>(e) == b; }))
                << "no entry left for the hop " << graph.Get(a) << " " << graph.Get(b);
        }
        if (u == v) {
            EXPECT_EQ(path.size(), 1u) << "a loop goes via its one vertex";
        }
        left = others;
    }
}

int CeilLog2(int n) {
    int k = 0;
    while ((1LL << k) < n)
        ++k;
    return k;
}

void ExpectRunsAgree(const TGraphList& graph) {
    const TSpanningRun kruskal = RunKruskal(graph);
    {
        SCOPED_TRACE("Boruvka");
        const TSpanningRun boruvka = RunBoruvka(graph);
        ExpectKruskalsTree(boruvka, kruskal, spanning::BoruvkaTitle);
        const TBoruvkaExplained explained = ExplainBoruvka(graph);
        EXPECT_EQ(ReportLines(explained.Run), ReportLines(boruvka));
        const int rounds =
            CheckBoruvkaLines(graph, BoruvkaExplainLines(graph, explained.Reasoning));
        EXPECT_LE(rounds, CeilLog2(graph.Count()));
        EXPECT_EQ(explained.Reasoning.Rounds(), rounds);
    }
    {
        SCOPED_TRACE("reverse-delete");
        const TSpanningRun reverse = RunReverseDelete(graph);
        ExpectKruskalsTree(reverse, kruskal, spanning::ReverseDeleteTitle);
        const TReverseDeleteExplained explained = ExplainReverseDelete(graph);
        EXPECT_EQ(ReportLines(explained.Run), ReportLines(reverse));
        CheckReverseDeleteLines(graph, ReverseDeleteExplainLines(graph, explained.Reasoning));
        // The report follows the order of the decisions: heaviest first.
        for (std::size_t k = 0; k + 1 < reverse.Steps.size(); ++k) {
            const auto weight = [](std::string_view line) {
                return std::stoll(std::string(line.substr(line.rfind(' ') + 1)));
            };
            EXPECT_GE(weight(reverse.Steps[k].Line), weight(reverse.Steps[k + 1].Line));
        }
    }
}

TEST(ClassicRuns, FindKruskalsTreeOnTheTable) {
    for (const GraphCase& c : GraphTable()) {
        SCOPED_TRACE(c.Name);
        const auto graph = MakeGraph(c.Vertices, c.Entries);
        ExpectRunsAgree(*graph);
    }
}

TEST(ClassicRuns, FindKruskalsTreeOnRandomGraphs) {
    for (std::uint32_t seed = 1; seed <= 250; ++seed) {
        SCOPED_TRACE("seed " + IntToStr(seed));
        std::mt19937 rng(seed);
        // Mostly tie-heavy: two or three weights; now and then 0..999.
        const std::int32_t most = seed % 5 == 0 ? 999 : static_cast<std::int32_t>(seed % 3 + 1);
        const auto graph = RandomGraph(rng, seed % 10 == 0 ? 60 : 14, most, seed % 2 ? 1.2 : 3.0);
        ExpectRunsAgree(*graph);
        if (HasFailure()) {
            ADD_FAILURE() << "first failing seed " << seed;
            return;
        }
    }
}

// The report of the six-vertex graph spelled out: Borůvka's in round order,
// components by lowest vertex; reverse-delete heaviest first.
TEST(ClassicRuns, ReportsInTheOrderOfTheirDecisions) {
    const auto graph = MakeGraph(6, GraphTable()[5].Entries);
    const Lines header = {"6 vertices", "9 edges", "Total weight: 50", "-------------------"};
    const Lines summary = {"      Edges: 5", "      Weight: 17"};
    const auto join = [&](const char* title, const Lines& steps) {
        Lines all = header;
        all.push_back(title);
        all.insert(all.end(), steps.begin(), steps.end());
        all.insert(all.end(), summary.begin(), summary.end());
        return all;
    };
    EXPECT_EQ(ReportLines(RunBoruvka(*graph)),
              join("Minimal Spanning tree (Bor\xC5\xAFvka's Algorithm):",
                   {"(Connect  A to  C, Weight 1)", "(Connect  B to  C, Weight 2)",
                    "(Connect  B to  D, Weight 5)", "(Connect  E to  F, Weight 3)",
                    "(Connect  D to  F, Weight 6)"}));
    EXPECT_EQ(ReportLines(RunReverseDelete(*graph)),
              join("Minimal Spanning tree (Reverse-delete Algorithm):",
                   {"(Connect  D to  F, Weight 6)", "(Connect  B to  D, Weight 5)",
                    "(Connect  E to  F, Weight 3)", "(Connect  B to  C, Weight 2)",
                    "(Connect  A to  C, Weight 1)"}));
}

// The explain lines of both runs on the six-vertex graph, spelled out.
TEST(ClassicRuns, ExplainLinesOfTheSixVertexGraph) {
    const auto graph = MakeGraph(6, GraphTable()[5].Entries);
    EXPECT_EQ(BoruvkaExplainLines(*graph, ExplainBoruvka(*graph).Reasoning),
              Lines({"round 1", "take A C 1", "take B C 2", "same C A 1", "take D B 5",
                     "take E F 3", "same F E 3", "round 2", "take D F 6", "same F D 6"}));
    EXPECT_EQ(ReverseDeleteExplainLines(*graph, ExplainReverseDelete(*graph).Reasoning),
              Lines({"delete D E 11 via D F E", "delete C E 10 via C B D F E",
                     "delete C D 8 via C B D", "keep D F 6", "keep B D 5", "delete A B 4 via A C B",
                     "keep E F 3", "keep B C 2", "keep A C 1"}));
}

// --- Ties broken by weight alone --------------------------------------------

// The demonstration's claims, checked against the graph: consecutive choices
// join consecutive components, each choice is a lightest leaving edge of the
// component that makes it and of the one it reaches, all of one weight, and
// the choices close a cycle.
void ExpectNaiveCycle(const TGraphList& graph, const TNaiveTies& ties) {
    const std::size_t k = ties.Cycle.size();
    ASSERT_GE(k, 2u);
    const auto group = [&](int v) { return ties.Groups.at(At(v)); };
    const auto leastLeaving = [&](std::int32_t component) {
        std::int32_t least = Max32;
        for (int v = 0; v < graph.Count(); ++v)
            for (const TEdge& e : graph.Node(v)->Edges)
                if ((group(v) == component) != (group(e.ToIndex) == component))
                    least = std::min(least, e.Weight);
        return least;
    };
    std::vector<std::int32_t> components;
    for (std::size_t i = 0; i < k; ++i) {
        const TNaiveTieChoice& c = ties.Cycle[i];
        const TNaiveTieChoice& next = ties.Cycle[(i + 1) % k];
        SCOPED_TRACE(graph.Get(c.Inside) + " " + graph.Get(c.Outside));
        const TEdge& e = graph.Node(c.Entry.Vertex)->Edges.at(At(c.Entry.Entry));
        EXPECT_EQ(e.Weight, c.Weight);
        EXPECT_EQ(std::minmax(c.Entry.Vertex, e.ToIndex), std::minmax(c.Inside, c.Outside));
        EXPECT_EQ(group(c.Inside), c.Component);
        EXPECT_EQ(group(c.Outside), next.Component);
        EXPECT_EQ(c.Weight, ties.Cycle[0].Weight);
        EXPECT_EQ(leastLeaving(c.Component), c.Weight);
        EXPECT_EQ(leastLeaving(next.Component), c.Weight);
        components.push_back(c.Component);
    }
    std::sort(components.begin(), components.end());
    EXPECT_EQ(std::adjacent_find(components.begin(), components.end()), components.end())
        << "a component chooses twice";
    // With the components as they stand, the choices close a cycle.
    TDisjointSets sets(graph.Count());
    for (int v = 0; v < graph.Count(); ++v)
        sets.Join(v, group(v));
    bool closed = false;
    for (const TNaiveTieChoice& c : ties.Cycle)
        closed = !sets.Join(c.Inside, c.Outside) || closed;
    EXPECT_TRUE(closed);
}

TEST(NaiveTies, ThreeVerticesOfEqualWeightCloseACycle) {
    // However the triangle is drawn, its three edges of weight 5 are each a
    // lightest leaving edge of both their ends.
    const std::vector<std::vector<EntrySpec>> drawings = {
        {{0, 1, 5}, {1, 2, 5}, {2, 0, 5}},
        {{0, 1, 5}, {0, 2, 5}, {1, 2, 5}},
        {{1, 0, 5}, {2, 0, 5}, {2, 1, 5}},
    };
    for (const auto& entries : drawings) {
        const auto graph = MakeGraph(3, entries);
        const std::optional<TNaiveTies> ties = NaiveTies(*graph);
        ASSERT_TRUE(ties.has_value());
        EXPECT_EQ(ties->Round, 1);
        EXPECT_EQ(ties->Cycle.size(), 3u);
        ExpectNaiveCycle(*graph, *ties);
        EXPECT_NE(ties->Sentence.find("close a cycle"), std::string::npos) << ties->Sentence;
        // The run itself takes two of them and never the third.
        EXPECT_EQ(ExplainBoruvka(*graph).Reasoning.TreeEdges(), 2u);
    }
}

TEST(NaiveTies, NoneWhereNoTieCanCloseACycle) {
    const struct {
        const char* Name;
        int Vertices;
        std::vector<EntrySpec> Entries;
    } cases[] = {
        {"distinct weights", 6, GraphTable()[5].Entries},
        {"a path of equal weights", 4, {{0, 1, 2}, {1, 2, 2}, {2, 3, 2}}},
        {"the same edge twice, each way", 2, {{0, 1, 3}, {1, 0, 3}}},
        {"a triangle whose third edge is heavier", 3, {{0, 1, 1}, {1, 2, 1}, {0, 2, 2}}},
        {"no vertex", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto graph = MakeGraph(c.Vertices, c.Entries);
        EXPECT_FALSE(NaiveTies(*graph).has_value());
    }
}

// In a later round: two pairs joined in round 1, then two equal edges between
// the pairs, each lightest for both.
TEST(NaiveTies, FindsTheRoundWhereTheTieArises) {
    const auto graph = MakeGraph(4, {{0, 1, 1}, {2, 3, 1}, {0, 2, 4}, {1, 3, 4}});
    const std::optional<TNaiveTies> ties = NaiveTies(*graph);
    ASSERT_TRUE(ties.has_value());
    EXPECT_EQ(ties->Round, 2);
    EXPECT_EQ(ties->Groups, (std::vector<std::int32_t>{0, 0, 2, 2}));
    ExpectNaiveCycle(*graph, *ties);
}

TEST(NaiveTies, OnRandomTieHeavyGraphsEveryDemonstrationHolds) {
    int found = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + IntToStr(seed));
        std::mt19937 rng(seed);
        const auto graph = RandomGraph(rng, 12, 1, 2.0);
        if (const std::optional<TNaiveTies> ties = NaiveTies(*graph)) {
            ++found;
            ExpectNaiveCycle(*graph, *ties);
        }
    }
    EXPECT_GT(found, 20) << "tie-heavy graphs should often allow a cycle";
}

// --- Prim's run spanning every part -----------------------------------------

const std::vector<EntrySpec> ThreeParts = {{0, 1, 2}, {1, 2, 1}, {0, 2, 3}, {3, 4, 4},
                                           {5, 6, 1}, {6, 7, 2}, {5, 7, 2}};

TEST(PrimForest, SpansEveryPartWithARestartBeforeEach) {
    const auto graph = MakeGraph(8, ThreeParts);
    const Lines header = {"8 vertices", "7 edges", "Total weight: 15", "-------------------",
                          "Minimal Spanning tree (Prim's Algorithm):"};
    const Lines firstPart = {"Connect A to B, Weight 2", "Connect B to C, Weight 1"};
    const std::string notConnected = spanning::NotConnectedLine;
    Lines off = header;
    off.insert(off.end(), firstPart.begin(), firstPart.end());
    off.insert(off.end(), {notConnected, "      Edges: 2", "      Weight: 3"});
    Lines on = header;
    on.insert(on.end(), firstPart.begin(), firstPart.end());
    on.insert(on.end(), {"Restart at D", "Connect D to E, Weight 4", "Restart at F",
                         "Connect F to G, Weight 1", "Connect F to H, Weight 2", notConnected,
                         "      Edges: 5", "      Weight: 10"});
    for (TPrimQueue queue : {TPrimQueue::Heap, TPrimQueue::Array}) {
        SCOPED_TRACE(static_cast<int>(queue));
        EXPECT_EQ(ReportLines(RunPrim(*graph, queue)), off);
        EXPECT_EQ(ReportLines(RunPrim(*graph, queue, TPrimSpan::FirstPart)), off);
        const TSpanningRun forest = RunPrim(*graph, queue, TPrimSpan::EveryPart);
        EXPECT_EQ(ReportLines(forest), on);
        // A restart marks nothing; every other step its one entry.
        for (const TTreeStep& step : forest.Steps)
            EXPECT_EQ(step.Marks.size(), step.Line.starts_with("Restart") ? 0u : 1u) << step.Line;
    }
    EXPECT_EQ(PrimExplainLines(*graph, ExplainPrim(*graph, TPrimSpan::EveryPart).Reasoning),
              Lines({"take A B 2 cut 2", "take B C 1 cut 2", "restart D", "take D E 4 cut 1",
                     "restart F", "take F G 1 cut 2", "take F H 2 cut 2"}));
}

// On any graph: V − (parts) edges of the weight of Kruskal's forest, a
// restart at the first vertex not reached before each further part, and a
// graph in one part run exactly as without the option.
TEST(PrimForest, WeighsWhatKruskalsForestWeighsOnRandomGraphs) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + IntToStr(seed));
        std::mt19937 rng(seed);
        const auto graph = RandomGraph(rng, 30, seed % 2 ? 3 : 999, seed % 3 ? 0.8 : 2.5);
        const int n = graph->Count();
        TDisjointSets parts(n);
        int count = n;
        for (int v = 0; v < n; ++v)
            for (const TEdge& e : graph->Node(v)->Edges)
                count -= parts.Join(v, e.ToIndex);
        long long kruskalWeight = 0;
        for (const TTreeStep& step : RunKruskal(*graph).Steps)
            kruskalWeight += std::stoll(std::string(step.Line.substr(step.Line.rfind(' ') + 1)));

        for (TPrimQueue queue : {TPrimQueue::Heap, TPrimQueue::Array}) {
            SCOPED_TRACE(static_cast<int>(queue));
            const TSpanningRun forest = RunPrim(*graph, queue, TPrimSpan::EveryPart);
            if (count <= 1) {
                EXPECT_EQ(ReportLines(forest), ReportLines(RunPrim(*graph, queue)));
                continue;
            }
            std::vector<bool> reached(At(n), false);
            reached[0] = true;
            long long weight = 0, edges = 0, restarts = 0;
            for (const TTreeStep& step : forest.Steps) {
                if (step.Marks.empty()) {
                    const auto first = std::find(reached.begin(), reached.end(), false);
                    ASSERT_NE(first, reached.end());
                    const auto r = static_cast<int>(first - reached.begin());
                    EXPECT_EQ(step.Line, "Restart at " + graph->Get(r));
                    reached[At(r)] = true;
                    ++restarts;
                    continue;
                }
                const TEdge& e = graph->Node(step.Marks[0].Vertex)->Edges[At(step.Marks[0].Entry)];
                EXPECT_NE(reached[At(step.Marks[0].Vertex)], reached[At(e.ToIndex)]);
                reached[At(step.Marks[0].Vertex)] = reached[At(e.ToIndex)] = true;
                weight += e.Weight;
                ++edges;
            }
            EXPECT_EQ(restarts, count - 1);
            EXPECT_EQ(edges, n - count);
            EXPECT_EQ(weight, kruskalWeight);
            EXPECT_EQ(forest.Closing,
                      Lines({spanning::NotConnectedLine, "      Edges: " + IntToStr(edges),
                             "      Weight: " + IntToStr(weight)}));
        }
        if (HasFailure()) {
            ADD_FAILURE() << "first failing seed " << seed;
            return;
        }
    }
}

} // namespace
