// Grading a learner's run: one table of worked graphs with the verdict and
// misconception of each step, every order of the complete graph of four
// equal edges, and seeded random graphs with heavy ties where any order some
// tie-breaking of the run gives is all ok, and one wrong step put in gives
// exactly one mistake at that line.

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/Attempt.h"
#include "Solvers/GradeExplained.h"
#include "Solvers/Grading.h"
#include "Solvers/SpanningTree.h"
#include "fuzz/AnswerContract.h"
#include "support/EntryGraph.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The kind is passed twice because it matters to reading as well as to grading: a leading "start"
// line is a header for Prim's run and a step for Kruskal's. An EAnswerError from the reader is not
// caught here, so callers pass text that parses.
Lines Graded(const TGraphList& graph, TRunKind kind, const std::string& answer) {
    return GradeAnswer(graph, kind, ParseAnswer(answer, kind));
}

// A refused step leaves the trees as they were, so a wrong entry can be offered again later and be
// right. In the first row A B 4 is refused while A C 1 is open and accepted once A C is in. The
// closing line counts the refused and unknown lines as mistakes.
TEST(Grading, WorkedGraphs) {
    const TRunKind K = TRunKind::Kruskal;
    const TRunKind P = TRunKind::Prim;
    const struct {
        const char* Name;
        std::vector<std::string> Names;
        // Each entry gives two positions in Names and a weight. A step may name the ends in either
        // order, and its optional weight selects among parallel entries: with A-B of weights 3 and
        // 2, "A B 3" means the heavier one and a bare "A B" is graded as the lighter.
        std::vector<EntrySpec> Entries;
        TRunKind Kind;
        const char* Answer;
        // One line per step, then the closing line; a known start adds none, an unknown one adds a
        // line and a mistake. The bracketed tag depends on the state of the run: B C 5 has no tag
        // before A C 1 is taken, and is tagged lightest-at-a-vertex afterwards, when it is the
        // lightest entry left at C.
        Lines Expected;
    } cases[] = {
        {"path with a lighter chord taken late",
         {"A", "B", "C", "D"},
         {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {0, 2, 1}},
         K,
         "A B\nB C\nA C\nA B\nB C\nC D\n",
         {"lighter A B 4: A C 1 [lightest-at-a-vertex]", "lighter B C 5: A C 1", "ok A C 1",
          "ok A B 4", "cycle B C 5 via B A C [ignores-cycles]", "ok C D 6",
          "complete, 3 mistakes"}},
        {"the chord taken first, then the path's next edge is lighter than the one after",
         {"A", "B", "C", "D"},
         {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {0, 2, 1}},
         K,
         "A C\nB C\n",
         {"ok A C 1", "lighter B C 5: A B 4 [lightest-at-a-vertex]",
          "incomplete after 1 of 3 steps, 1 mistakes"}},
        {"nearest neighbour parts ways with Prim's",
         {"A", "B", "C", "D"},
         {{0, 1, 1}, {0, 2, 2}, {1, 3, 5}},
         P,
         "A B\nB D\nA C\nC D\nD B\n",
         {"ok A B 1", "lighter B D 5: A C 2 [nearest-neighbour]", "ok A C 2", "unknown C D",
          "ok D B 5", "complete, 2 mistakes"}},
        {"the shortest path from the start is not the lightest edge",
         {"A", "B", "C", "D", "E"},
         {{0, 1, 1}, {1, 2, 1}, {2, 4, 3}, {0, 3, 4}, {0, 2, 2}, {3, 4, 2}},
         P,
         "A B\nB C\nA D\nA C\nD E\nC E\nE D\nA D\n",
         {"ok A B 1", "ok B C 1", "lighter A D 4: C E 3 [path-length]",
          "cycle A C 2 via A B C [ignores-cycles]", "detached D E 2 [lightest-at-a-vertex]",
          "ok C E 3", "ok E D 2", "done A D 4", "complete, 4 mistakes"}},
        {"ties between two trees: either light edge, either bridge",
         {"A", "B", "C", "D"},
         {{0, 1, 1}, {2, 3, 1}, {1, 2, 2}, {0, 3, 2}},
         K,
         "C D\nA B\nA D\nB C\n",
         {"ok C D 1", "ok A B 1", "ok A D 2", "done B C 2", "complete, 1 mistakes"}},
        {"ties between two trees: a bridge before the light edges",
         {"A", "B", "C", "D"},
         {{0, 1, 1}, {2, 3, 1}, {1, 2, 2}, {0, 3, 2}},
         K,
         "B C\nA B\nC D\nB C\n",
         {"lighter B C 2: A B 1", "ok A B 1", "ok C D 1", "ok B C 2", "complete, 1 mistakes"}},
        {"parallel entries and a loop",
         {"A", "B", "C"},
         {{0, 1, 3}, {1, 0, 2}, {0, 0, 1}, {1, 2, 4}, {0, 2, 6}},
         K,
         "A A\nA B 3\nA B\nA B 3\nC A\nB C 4\n",
         {"cycle A A 1 via A [ignores-cycles]", "lighter A B 3: A B 2", "ok A B 2",
          "cycle A B 3 via A B [lightest-at-a-vertex]", "lighter C A 6: B C 4", "ok B C 4",
          "complete, 4 mistakes"}},
        {"a loop at Prim's tree closes a cycle, far away it is detached",
         {"A", "B", "C"},
         {{0, 0, 1}, {2, 2, 1}, {0, 1, 2}, {1, 2, 3}},
         P,
         "A A\nC C\nA B 2\nB C\n",
         {"cycle A A 1 via A [ignores-cycles]", "detached C C 1 [lightest-at-a-vertex]", "ok A B 2",
          "ok B C 3", "complete, 2 mistakes"}},
        {"a graph that is not connected: Kruskal's forest",
         {"A", "B", "C", "D"},
         {{0, 1, 2}, {2, 3, 3}},
         K,
         "C D\n\n# a comment\nA B\nC D\nA C\n",
         {"lighter C D 3: A B 2 [lightest-at-a-vertex]", "ok A B 2", "ok C D 3", "unknown A C",
          "complete, 2 mistakes"}},
        {"a graph that is not connected: Prim's tree of the start's part",
         {"A", "B", "C", "D"},
         {{0, 1, 2}, {2, 3, 3}},
         P,
         "start C\nC D\nA B\n",
         {"ok C D 3", "done A B 2", "complete, 1 mistakes"}},
        {"a start vertex by name, case aside",
         {"A", "B", "C"},
         {{0, 1, 1}, {1, 2, 5}, {0, 2, 2}},
         P,
         "start c\nC A\nA B\n",
         {"ok C A 2", "ok A B 1", "complete, 0 mistakes"}},
        {"a start of no vertex is a mistake, and the run starts at position 0",
         {"A", "B", "C"},
         {{0, 1, 1}, {1, 2, 5}, {0, 2, 2}},
         P,
         "start Z\nB C\nA B\nA C\n",
         {"unknown Z", "detached B C 5", "ok A B 1", "ok A C 2", "complete, 2 mistakes"}},
        {"stopped short",
         {"A", "B", "C", "D"},
         {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}},
         K,
         "B C\nQ B\nA B 7\n",
         {"ok B C 1", "unknown Q B", "unknown A B", "incomplete after 1 of 3 steps, 2 mistakes"}},
        {"no steps at all",
         {"A", "B"},
         {{0, 1, 1}},
         P,
         "",
         {"incomplete after 0 of 1 steps, 0 mistakes"}},
        {"a graph without vertices", {}, {}, P, "A B\n", {"unknown A B", "complete, 1 mistakes"}},
    };
    // Completion is judged by the steps the run needs, not by the answer's length. Prim's from C
    // in a split graph is complete after C D, and a graph without vertices needs no step, so it is
    // complete even though its one line is unknown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto graph = MakeGraph(c.Names, c.Entries);
        EXPECT_EQ(Graded(*graph, c.Kind, c.Answer), c.Expected);
    }
}

TEST(Grading, AnswerLinesThatAreNoSteps) {
    const struct {
        const char* Answer;
        const char* Message;
    } cases[] = {
        {"A B\nA B C D\n", "line 2: a step is \"U V\" or \"U V W\", found \"A B C D\""},
        {"A\n", "line 1: a step is \"U V\" or \"U V W\", found \"A\""},
        {"A B x\n", "line 1: the weight \"x\" is no whole number"},
        {"\n\nA B 99999999999\n", "line 3: the weight \"99999999999\" is no whole number"},
        {"A B +-5\n", "line 1: the weight \"+-5\" is no whole number"},
        {"A B +\n", "line 1: the weight \"+\" is no whole number"},
        {"A B --5\n", "line 1: the weight \"--5\" is no whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        try {
            ParseAnswer(c.Answer, TRunKind::Kruskal);
            // Reached only when the reader returned normally; without it a text that is wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const EAnswerError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

TEST(Grading, AnswerFormatDetails) {
    // A byte-order mark, CRLF ends, tabs, a signed weight, the header's
    // fingerprint, and "start" only for Prim's run.
    const std::string text = "\xEF\xBB\xBF# Quillet attempt: graph g.gra, fingerprint 0123abcd\r\n"
                             "start B\r\n\tA\tB  +3 \r\n#x\r\n  C D -2\n";
    const TAnswer prim = ParseAnswer(text, TRunKind::Prim);
    EXPECT_EQ(prim.Start, "B");
    // The fingerprint is picked out of a comment line, which otherwise yields no step.
    EXPECT_EQ(prim.Fingerprint, "0123abcd");
    ASSERT_EQ(prim.Steps.size(), 2u);
    EXPECT_EQ(prim.Steps[0].LineNumber, 3);
    EXPECT_EQ(prim.Steps[0].First, "A");
    EXPECT_EQ(prim.Steps[0].Weight, 3);
    EXPECT_EQ(prim.Steps[1].LineNumber, 5);
    EXPECT_EQ(prim.Steps[1].Weight, -2);
    // The same text read for Kruskal's run has no header line, so "start B" becomes a step between
    // two names and the count rises from two to three.
    const TAnswer kruskal = ParseAnswer(text, TRunKind::Kruskal);
    EXPECT_FALSE(kruskal.Start);
    ASSERT_EQ(kruskal.Steps.size(), 3u);
    EXPECT_EQ(kruskal.Steps[0].First, "start");
    EXPECT_FALSE(kruskal.Steps[0].Weight);
    // After the first step, "start X" is a step between "start" and X.
    const TAnswer late = ParseAnswer("A B\nstart A\n", TRunKind::Prim);
    EXPECT_FALSE(late.Start);
    ASSERT_EQ(late.Steps.size(), 2u);
    EXPECT_EQ(late.Steps[1].First, "start");
}

// --- random graphs with heavy ties ----------------------------------------

struct FlatEntry {
    // The owning vertex and the position in that vertex's edge list, which is how the grader is
    // told which of several parallel entries is meant.
    TEntryRef Ref;
    int A;
    int B;
    int Weight;
};

// Lists the stored entries by vertex and then by position in the vertex's list. Loops and parallel
// entries stay separate items.
std::vector<FlatEntry> Flat(const TGraphList& graph) {
    std::vector<FlatEntry> out;
    for (int v = 0; v < graph.Count(); ++v) {
        const TEdgeArray& edges = graph.Node(v)->Edges;
        for (std::size_t i = 0; i < edges.size(); ++i)
            out.push_back({{v, static_cast<int>(i)}, v, edges[i].ToIndex, edges[i].Weight});
    }
    return out;
}

// Every order of three of the six equal edges of K4: a tree in any order is
// all ok (each of the 16 trees, each of its 6 orders); otherwise the first
// step that closes a triangle (Kruskal's) or leaves the tree (Prim's) is the
// one mistake.
TEST(Grading, CompleteGraphOfFourEqualEdges) {
    // The pairs are made with the first end ascending and then the second: 01, 02, 03, 12, 13, 23.
    // Flat walks the graph in that same order, so index k means the same edge in entries and in
    // refs. Another loop order here would pair verdicts with the wrong edges.
    std::vector<EntrySpec> entries;
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            entries.push_back({a, b, 5});
    const auto graph = MakeGraph(4, entries);
    const std::vector<FlatEntry> refs = Flat(*graph);
    for (const TRunKind kind : {TRunKind::Kruskal, TRunKind::Prim}) {
        // Sets of sets ignore the order of the picks, so the different orders of one tree count
        // once here while orders counts each of them.
        std::set<std::set<int>> trees;
        int orders = 0;
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y)
                for (int z = 0; z < 6; ++z) {
                    // Leaves 6 * 5 * 4 = 120 ordered picks. They form 20 triples, of which 4 are
                    // triangles and 16 are trees, and 16 * 6 gives the 96 orders expected for
                    // Kruskal's below.
                    if (x == y || y == z || x == z)
                        continue;
                    const int order[] = {x, y, z};
                    SCOPED_TRACE(testing::Message()
                                 << (kind == TRunKind::Prim ? "Prim " : "Kruskal ") << x << y << z);
                    // No start is passed, and the account below takes vertex 0 as the root of
                    // Prim's tree, so the test relies on that being the default.
                    TGrader grader(*graph, kind);
                    // The test's own account: which vertices each tree holds.
                    std::vector<int> part = {0, 1, 2, 3};
                    std::vector<TVerdict> expected;
                    for (const int k : order) {
                        const EntrySpec& e = entries[static_cast<std::size_t>(k)];
                        const int pa = part[static_cast<std::size_t>(e.From)];
                        const int pb = part[static_cast<std::size_t>(e.To)];
                        // Equal weights mean that no valid step can be beaten by a lighter one, so
                        // ok, cycle and detached are the only verdicts to predict.
                        TVerdict verdict = TVerdict::Ok;
                        if (pa == pb)
                            verdict = TVerdict::Cycle;
                        else if (kind == TRunKind::Prim && pa != part[0] && pb != part[0])
                            verdict = TVerdict::Detached;
                        // Merging gives the whole of one part the label of the other. The labels
                        // are meaningful only by comparison, which is why the Prim's check reads
                        // part[0] afresh at each step. A refused step merges nothing.
                        if (verdict == TVerdict::Ok)
                            std::replace(part.begin(), part.end(), pb, pa);
                        expected.push_back(verdict);
                        const TGrade grade = grader.Take(refs[static_cast<std::size_t>(k)].Ref);
                        EXPECT_EQ(grade.Verdict, verdict);
                        if (verdict == TVerdict::Cycle) {
                            EXPECT_EQ(grade.Misconception, TMisconception::IgnoresCycles);
                            // The path lists vertices from one end of the refused edge to the
                            // other through the tree. In K4 without parallel edges it has at least
                            // one vertex in between, hence three; the fatal check also guards
                            // front and back below.
                            ASSERT_GE(grade.Path.size(), 3u);
                            EXPECT_EQ(grade.Path.front(), e.From);
                            EXPECT_EQ(grade.Path.back(), e.To);
                        }
                    }
                    // Three accepted steps on four vertices each joined two parts, so they form a
                    // spanning tree; its weight is then 3 * 5 = 15.
                    const bool tree =
                        std::count(expected.begin(), expected.end(), TVerdict::Ok) == 3;
                    EXPECT_EQ(grader.Done(), tree);
                    if (tree) {
                        trees.insert({x, y, z});
                        ++orders;
                        EXPECT_EQ(grader.TreeWeight(), 15);
                    }
                }
        EXPECT_EQ(trees.size(), 16u);
        // Kruskal's takes each tree in all 6 orders; Prim's from A only in
        // the orders that grow one tree from A.
        if (kind == TRunKind::Kruskal)
            EXPECT_EQ(orders, 96);
        else
            EXPECT_LT(orders, 96);
    }
}

// Small graphs with weights from 1 to 3, so ties are frequent. Both ends are drawn independently,
// which lets loops, parallel entries and unconnected parts occur.
std::unique_ptr<TGraphList> RandomTieGraph(std::mt19937& random) {
    // At least one vertex, because the callers need an existing start vertex to draw or to pass.
    const int n = std::uniform_int_distribution<int>(1, 9)(random);
    const int m = std::uniform_int_distribution<int>(0, 3 * n)(random);
    std::uniform_int_distribution<int> vertex(0, n - 1);
    std::uniform_int_distribution<int> weight(1, 3);
    std::vector<EntrySpec> entries;
    for (int k = 0; k < m; ++k)
        entries.push_back({vertex(random), vertex(random), weight(random)});
    return MakeGraph(n, entries);
}

// The parts of the graph as the steps so far leave them, by vertex.
std::vector<int> Parts(int n, const std::vector<FlatEntry>& steps) {
    std::vector<int> part(static_cast<std::size_t>(n));
    std::iota(part.begin(), part.end(), 0);
    for (const FlatEntry& e : steps) {
        // Copied out of the vector because std::replace takes the old value by reference, and the
        // element it came from is itself overwritten during the pass.
        const int from = part[static_cast<std::size_t>(e.B)];
        std::replace(part.begin(), part.end(), from, part[static_cast<std::size_t>(e.A)]);
    }
    return part;
}

// An entry is a valid next step of the run: Kruskal's joins two parts,
// Prim's crosses from the start's part.
bool ValidStep(TRunKind kind, const std::vector<int>& part, int start, const FlatEntry& e) {
    const int pa = part[static_cast<std::size_t>(e.A)];
    const int pb = part[static_cast<std::size_t>(e.B)];
    const int ps = part[static_cast<std::size_t>(start)];
    // A loop has equal labels and so is never valid. Once the labels differ, at most one end can
    // be in the start's part, so the two comparisons together mean that the entry crosses.
    return pa != pb && (kind == TRunKind::Kruskal || pa == ps || pb == ps);
}

// One order the run could take under some tie-breaking: each time, any of
// the lightest valid entries, chosen at random.
std::vector<FlatEntry> RandomRun(const TGraphList& graph, TRunKind kind, int start,
                                 std::mt19937& random) {
    const std::vector<FlatEntry> all = Flat(graph);
    std::vector<FlatEntry> steps;
    // Ends because each step joins two parts: a graph of n vertices allows at most n - 1 steps,
    // after which no valid entry is left. For Prim's it stops when the start's part is exhausted,
    // even if other vertices remain.
    for (;;) {
        const std::vector<int> part = Parts(graph.Count(), steps);
        std::vector<FlatEntry> lightest;
        for (const FlatEntry& e : all) {
            if (!ValidStep(kind, part, start, e))
                continue;
            // A strictly lighter entry discards the ties collected so far and is then added by the
            // next test, since the list is empty. With weights 3, 2, 2 the list goes from one
            // entry of 3 to one of 2 and then to two of 2.
            if (!lightest.empty() && e.Weight < lightest[0].Weight)
                lightest.clear();
            if (lightest.empty() || e.Weight == lightest[0].Weight)
                lightest.push_back(e);
        }
        if (lightest.empty())
            return steps;
        steps.push_back(
            lightest[std::uniform_int_distribution<std::size_t>(0, lightest.size() - 1)(random)]);
    }
}

// The weight is always written, so parallel entries of different weight stay apart. The same text,
// after "ok ", is what the grader is expected to print for an accepted step.
std::string StepText(const TGraphList& graph, const FlatEntry& e) {
    return graph.Get(e.A) + " " + graph.Get(e.B) + " " + std::to_string(e.Weight);
}

// Each round grades a correct random run as text, replays it through TGrader by reference, and
// then grades it again with one wrong entry inserted. Even rounds use Kruskal's, odd ones Prim's.
TEST(Grading, AnyTieBreakingIsAllOkAndOneWrongStepIsOneMistake) {
    std::mt19937 random(20230);
    int mistakesPut = 0;
    for (int round = 0; round < 400; ++round) {
        const auto graph = RandomTieGraph(random);
        const TRunKind kind = round % 2 ? TRunKind::Prim : TRunKind::Kruskal;
        const int start = std::uniform_int_distribution<int>(0, graph->Count() - 1)(random);
        const std::vector<FlatEntry> run = RandomRun(*graph, kind, start, random);
        SCOPED_TRACE(testing::Message() << "round " << round);

        std::vector<std::string> steps;
        for (const FlatEntry& e : run)
            steps.push_back(StepText(*graph, e));
        // A start that names an existing vertex produces no output line, so the expected count
        // below is the steps plus the closing line for both kinds.
        const std::string head = kind == TRunKind::Prim ? "start " + graph->Get(start) + "\n" : "";
        std::string answer = head;
        for (const std::string& s : steps)
            answer += s + "\n";
        const Lines lines = Graded(*graph, kind, answer);
        ASSERT_EQ(lines.size(), run.size() + 1);
        for (std::size_t k = 0; k < run.size(); ++k)
            EXPECT_EQ(lines[k], "ok " + steps[k]);
        EXPECT_EQ(lines.back(), "complete, 0 mistakes");

        // Kruskal's forest weighs what the run's forest weighs.
        TGrader grader(*graph, kind, start);
        for (const FlatEntry& e : run)
            ASSERT_EQ(grader.Take(e.Ref).Verdict, TVerdict::Ok);
        EXPECT_TRUE(grader.Done());
        // Holds for a run of no steps too, such as a graph with loops alone, where nothing is
        // needed and the grader is done at once.
        EXPECT_EQ(grader.Steps().size(), grader.StepsNeeded());
        if (kind == TRunKind::Kruskal) {
            long long forest = 0;
            // The weight is read back as the last word of each report line. The runs may break
            // ties differently and take other entries, yet minimal forests of one graph have equal
            // total weight.
            for (const TTreeStep& step : RunKruskal(*graph).Steps) {
                const std::string line(step.Line);
                forest += std::stoll(line.substr(line.rfind(' ') + 1));
            }
            EXPECT_EQ(grader.TreeWeight(), forest);
        }

        // One wrong entry put in before step k: that line alone is a mistake.
        const std::size_t k = std::uniform_int_distribution<std::size_t>(0, run.size())(random);
        const std::vector<FlatEntry> before(run.begin(), run.begin() + static_cast<long>(k));
        const std::vector<int> part = Parts(graph->Count(), before);
        // Stays at this large value when no valid entry is left, so the weight test below then
        // selects nothing and the entries count as wrong by being invalid.
        int least = 1 << 30;
        for (const FlatEntry& e : Flat(*graph))
            if (ValidStep(kind, part, start, e))
                least = std::min(least, e.Weight);
        // The entries that would be a mistake just before step k: those that are no valid step
        // there, and valid ones heavier than the lightest. Another entry with the same ends and
        // weight is wrong as well, so the text of the chosen one cannot stand for a right step.
        std::vector<FlatEntry> wrong;
        for (const FlatEntry& e : Flat(*graph))
            if (!ValidStep(kind, part, start, e) || e.Weight > least)
                wrong.push_back(e);
        // Happens when the graph has no entries, or when each of them is a lightest valid choice
        // at this point; there is no mistake to insert.
        if (wrong.empty())
            continue;
        const FlatEntry bad =
            wrong[std::uniform_int_distribution<std::size_t>(0, wrong.size() - 1)(random)];
        std::vector<std::string> spoilt = steps;
        spoilt.insert(spoilt.begin() + static_cast<long>(k), StepText(*graph, bad));
        answer = head;
        for (const std::string& s : spoilt)
            answer += s + "\n";
        const Lines marked = Graded(*graph, kind, answer);
        ASSERT_EQ(marked.size(), spoilt.size() + 1);
        // The steps after the inserted one must still be ok, which shows that a refused step
        // leaves the grader's state alone.
        for (std::size_t line = 0; line < spoilt.size(); ++line)
            EXPECT_EQ(marked[line].starts_with("ok "), line != k) << marked[line];
        EXPECT_EQ(marked.back(), "complete, 1 mistakes");
        ++mistakesPut;
    }
    // Rounds without a possible mistake are skipped above, so this makes sure that more than half
    // of the 400 tested one.
    EXPECT_GT(mistakesPut, 200);
}

// Taking the run's own choice each time writes the run's report lines and
// marks the run's entries; Step back returns to the state before.
TEST(Grading, TheRunsOwnChoicesGiveItsLinesAndMarks) {
    std::mt19937 random(77);
    for (int round = 0; round < 200; ++round) {
        const auto graph = RandomTieGraph(random);
        const TRunKind kind = round % 2 ? TRunKind::Prim : TRunKind::Kruskal;
        SCOPED_TRACE(testing::Message() << "round " << round);
        // RunPrim is called without a start and the grader with start 0; the two can agree step by
        // step only if the run also begins there.
        const TSpanningRun run = kind == TRunKind::Prim ? RunPrim(*graph) : RunKruskal(*graph);
        TGrader grader(*graph, kind, 0);
        for (const TTreeStep& step : run.Steps) {
            const std::vector<TEntryRef> choices = grader.LightestChoices();
            ASSERT_FALSE(choices.empty());
            const std::vector<TEntryRef> valid = grader.ValidChoices();
            // The lightest choices open the valid ones; the rest are lighter mistakes.
            ASSERT_GE(valid.size(), choices.size());
            EXPECT_TRUE(std::equal(choices.begin(), choices.end(), valid.begin()));
            // Grade judges an entry without taking it, so all the choices can be tried here and
            // the run still stands before this step.
            for (std::size_t i = 0; i < valid.size(); ++i)
                EXPECT_EQ(grader.Grade(valid[i]).Verdict,
                          i < choices.size() ? TVerdict::Ok : TVerdict::Lighter);
            // The first of the lightest choices has to be the entry the run takes, so the order of
            // LightestChoices carries the run's tie-breaking. Line and marks are asked for before
            // Apply because they describe the step about to be made.
            EXPECT_EQ(grader.LineFor(choices.front()), step.Line);
            EXPECT_EQ(grader.MarksFor(choices.front()), step.Marks);
            // Kept from before the step, to compare with the state after stepping back.
            const std::vector<std::int32_t> trees = grader.Trees();
            grader.Apply(choices.front());
            // Step back and forward again: the same state each way.
            ASSERT_TRUE(grader.StepBack());
            EXPECT_EQ(grader.Trees(), trees);
            EXPECT_EQ(grader.LightestChoices(), choices);
            // Taken a second time so that the loop moves on with the run; the step back above had
            // undone it.
            grader.Apply(choices.front());
        }
        EXPECT_TRUE(grader.Done());
        // StepBack returns false once no step is left, which ends the loop at the initial state.
        // That state must equal a newly built grader's.
        while (grader.StepBack()) {
        }
        EXPECT_EQ(grader.Trees(), TGrader(*graph, kind, 0).Trees());
    }
}

} // namespace

namespace {

// The fingerprint follows what the trees depend on and nothing else.
TEST(Grading, FingerprintOfTheGraphsShape) {
    // Vertex 0 holds the entries to 1 (weight 2) and to 2 (weight 7), and vertex 1 the entry to 2
    // (weight 3). The changes below index into these lists: the weight change turns the 3 into 4,
    // and the far-end change turns 0-2 into a second 0-1.
    const std::vector<EntrySpec> entries = {{0, 1, 2}, {1, 2, 3}, {0, 2, 7}};
    const auto base = MakeGraph(3, entries);
    const std::string print = GraphFingerprint(*base);
    EXPECT_EQ(print.size(), 16u);
    EXPECT_EQ(print.find_first_not_of("0123456789abcdef"), std::string::npos) << print;

    const struct {
        const char* Change;
        bool Same;
        // A plain function pointer suffices because the lambdas in the table capture nothing.
        void (*Apply)(TGraphList&);
    } changes[] = {
        {"nothing", true, [](TGraphList&) {}},
        {"a vertex moved", true, [](TGraphList& g) { g.MoveNodeAt(1, 300, 200); }},
        {"a tree marked", true, [](TGraphList& g) { g.Node(0)->Edges[0].InTree = 1; }},
        {"a weight", false, [](TGraphList& g) { g.Node(1)->Edges[0].Weight = 4; }},
        {"a far end", false, [](TGraphList& g) { g.Node(0)->Edges[1].ToIndex = 1; }},
        {"an entry more", false,
         [](TGraphList& g) {
             g.Node(2)->AppendEdge({2, 2, 1, 0, 0});
         }},
        {"a vertex more", false, [](TGraphList& g) { g.AddNode("D", 5, 5); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Change);
        // A new graph for each change, so that the changes do not add up and a difference is due
        // to the one named.
        const auto graph = MakeGraph(3, entries);
        c.Apply(*graph);
        EXPECT_EQ(GraphFingerprint(*graph) == print, c.Same);
    }
    // Names count, though the entries are the same.
    EXPECT_NE(GraphFingerprint(*MakeGraph({"A", "B", "X"}, entries)), print);
}

} // namespace

namespace {

// What the exercises say and draw, on A B C D with B-C 2, C-D 3, B-D 6,
// A-B 7 (entries in that order, each at its first end).
TEST(Grading, MistakesExplainedInWordsAndOnThePicture) {
    const auto graph = MakeGraph(4, {{1, 2, 2}, {2, 3, 3}, {1, 3, 6}, {0, 1, 7}});
    // B-D is position 1 at B because B-C was added there before it; reordering the entries above
    // would make these references point at other edges.
    const TEntryRef BC{1, 0}, BD{1, 1}, CD{2, 0}, AB{0, 0};
    using R = TEdgeRole;
    const struct {
        const char* Name;
        TRunKind Kind;
        std::vector<TEntryRef> Before; // ok steps first
        // Only graded, never taken, so the sentence and the frame describe the state after the
        // steps in Before.
        TEntryRef Click;
        std::string Sentence;
        // In these rows the refused edge comes last, after the edges that explain the refusal: the
        // cycle it closes, or the lighter choice. A right click has nothing to explain and expects
        // an empty list.
        std::vector<TFrameEdge> Edges;
        // One number per vertex, with -1 for a vertex in no tree drawn. In these rows a tree of
        // Kruskal's carries the lowest vertex position in it, so B, C and D joined carry 1, while
        // Prim's tree carries 0 even when it starts from B.
        std::vector<std::int32_t> Groups;
    } cases[] = {
        {"a cycle",
         TRunKind::Kruskal,
         {BC, CD},
         BD,
         "B–D, weight 6, closes the cycle B–C–D; Kruskal's skips it. Taking the lightest edge "
         "whatever it closes is a common mistake.",
         {{BC, R::Cycle}, {CD, R::Cycle}, {BD, R::Rejected}},
         {-1, 1, 1, 1}},
        {"a lighter edge joins two trees",
         TRunKind::Kruskal,
         {},
         AB,
         "A–B, weight 7, joins two trees, but B–C, weight 2, joins two trees too and is lighter; "
         "Kruskal's takes the lightest first. Taking the lightest edge at one vertex, instead of "
         "the lightest of all the valid choices, is a common mistake.",
         {{BC, R::Taken}, {AB, R::Rejected}},
         {-1, -1, -1, -1}},
        {"a lighter edge crosses",
         TRunKind::Prim,
         {AB},
         BD,
         "B–D, weight 6, crosses, but B–C, weight 2, crosses too and is lighter; Prim's takes "
         "the lightest crossing edge.",
         {{BC, R::Chosen}, {BD, R::Rejected}},
         {0, 0, -1, -1}},
        {"an edge away from the tree",
         TRunKind::Prim,
         {AB},
         CD,
         "C–D, weight 3, does not touch the tree; Prim's takes only an edge crossing between the "
         "tree and the rest. Taking the lightest edge at one vertex, instead of the lightest of "
         "all the valid choices, is a common mistake.",
         {{BD, R::Crossing}, {BC, R::Chosen}, {CD, R::Rejected}},
         {0, 0, -1, -1}},
        {"a cycle in Prim's tree from B",
         TRunKind::Prim,
         {BC, CD},
         BD,
         "B–D, weight 6, joins two vertices already in the tree and closes the cycle B–C–D; "
         "Prim's never takes it. Taking the lightest edge whatever it closes is a common "
         "mistake.",
         {{BC, R::Cycle}, {CD, R::Cycle}, {BD, R::Rejected}},
         {-1, 0, 0, 0}},
        {"after the end",
         TRunKind::Kruskal,
         {BC, CD, AB},
         BD,
         "B–D, weight 6: nothing is left to take; the forest is complete.",
         {{BD, R::Rejected}},
         {0, 0, 0, 0}},
        {"right",
         TRunKind::Kruskal,
         {BC},
         CD,
         "C–D, weight 3: right; the lightest edge joining two trees.",
         {},
         {-1, 1, 1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Prim's from A, but from B when its first step is B-C.
        const int start = !c.Before.empty() && c.Before[0] == BC ? 1 : 0;
        // The start has to match the first step: from A, the step B-C would be detached and the
        // fatal check on the preparatory steps would stop the test.
        TGrader grader(*graph, c.Kind, start);
        for (const TEntryRef step : c.Before)
            ASSERT_EQ(grader.Take(step).Verdict, TVerdict::Ok);
        const TGrade grade = grader.Grade(c.Click);
        EXPECT_EQ(GradeSentence(*graph, grader, grade), c.Sentence);
        const TReasoningFrame frame = MistakeFrame(*graph, grader, grade);
        EXPECT_EQ(frame.Sentence, c.Sentence);
        EXPECT_EQ(frame.Edges, c.Edges);
        EXPECT_EQ(frame.Groups, c.Groups);
    }
}

TEST(Grading, HintsPredictionsAndTheSummary) {
    // A B C D: A-B 4, C-D 4, B-C 4, A-C 9 (all at their first end).
    const auto graph = MakeGraph(4, {{0, 1, 4}, {2, 3, 4}, {1, 2, 4}, {0, 2, 9}});
    const TEntryRef AB{0, 0}, AC{0, 1}, BC{1, 0}, CD{2, 0};
    TGrader kruskal(*graph, TRunKind::Kruskal);
    // Kruskal's hint shows just the lightest valid edges. A-C joins two trees as well, but at
    // weight 9 it is left out, unlike in Prim's hint further down, where the heavier crossing
    // edges are drawn too.
    TReasoningFrame hint = HintFrame(*graph, kruskal);
    EXPECT_EQ(hint.Sentence, "3 edges of weight 4 join two trees, none lighter.");
    EXPECT_EQ(hint.Edges,
              (std::vector<TFrameEdge>{
                  {AB, TEdgeRole::Taken}, {BC, TEdgeRole::Taken}, {CD, TEdgeRole::Taken}}));
    // The run takes A-B first: C-D is as good, A-B itself is right.
    EXPECT_EQ(PredictionSentence(*graph, kruskal, kruskal.Grade(CD), AB),
              "C–D was as good: both weigh 4.");
    EXPECT_EQ(PredictionSentence(*graph, kruskal, kruskal.Grade(AB), AB), "Right: A–B.");
    // A prediction that is no valid lightest choice gets the ordinary explanation of the mistake,
    // without mention of the run's own choice A-B.
    EXPECT_EQ(PredictionSentence(*graph, kruskal, kruskal.Grade(AC), AB),
              GradeSentence(*graph, kruskal, kruskal.Grade(AC)));

    TMistakeCount count;
    // A-C weighs 9 while edges of weight 4 are open, so it counts as a lighter-edge mistake and
    // the run stays at 0 steps.
    count.Add(kruskal.Take(AC));
    EXPECT_EQ(SummaryLine(*graph, kruskal, count),
              "0 of 3 steps so far; 1 mistake: 1 lighter edge");
    // The second A-B closes a cycle and the other three clicks are accepted, giving 3 * 4 = 12.
    // The summary names the cycle before the lighter edge although it was made later, so the order
    // follows the kind of mistake and not the time.
    for (const TEntryRef click : {CD, AB, AB, BC})
        count.Add(kruskal.Take(click));
    EXPECT_EQ(SummaryLine(*graph, kruskal, count),
              "A minimal spanning tree of weight 12 in 3 steps; 2 mistakes: 1 cycle, 1 lighter "
              "edge");
    // The tree is complete by now, so A-C is no longer judged by weight but counted as an edge
    // after the end.
    count.Add(kruskal.Take(AC));
    EXPECT_EQ(SummaryLine(*graph, kruskal, count),
              "A minimal spanning tree of weight 12 in 3 steps; 3 mistakes: 1 cycle, 1 lighter "
              "edge, 1 edge after the end");

    // Prim's hint: every crossing edge, the lightest emphasised; a tree of
    // one part of a graph that is not connected.
    TGrader prim(*graph, TRunKind::Prim, 2);
    hint = HintFrame(*graph, prim);
    EXPECT_EQ(hint.Sentence, "3 edges cross between the tree and the rest; the lightest weigh 4.");
    EXPECT_EQ(hint.Edges,
              (std::vector<TFrameEdge>{
                  {AC, TEdgeRole::Crossing}, {BC, TEdgeRole::Chosen}, {CD, TEdgeRole::Chosen}}));
    EXPECT_EQ(hint.Groups, (std::vector<std::int32_t>{-1, -1, 0, -1}));
    // A graph of two parts, with the third vertex on its own. Prim's from B is complete after one
    // step and the summary names the start's part; Kruskal's on the same graph speaks of a forest.
    const auto apart = MakeGraph(3, {{0, 1, 5}});
    TGrader part(*apart, TRunKind::Prim, 1);
    part.Take({0, 0});
    EXPECT_EQ(SummaryLine(*apart, part, {}),
              "A minimal spanning tree of B's part, of weight 5, in 1 step; no mistakes");
    TGrader forest(*apart, TRunKind::Kruskal);
    forest.Take({0, 0});
    EXPECT_EQ(SummaryLine(*apart, forest, {}),
              "A minimal spanning forest of weight 5 in 1 step; no mistakes");
}

} // namespace

namespace {

// Any text at all: refused with the line that is no step, or graded with one
// line per step (and one for an unknown start), each a verdict, then the
// closing line.
TEST(Grading, AnyTextIsGradedOrRefusedByItsLine) {
    // The fourth vertex is named by the single byte 0xC4, which is not valid UTF-8 on its own, so
    // names outside plain ASCII are looked up as well.
    const auto graph = MakeGraph({"A", "B", "C", "\xC4"},
                                 {{0, 1, 2}, {1, 2, 2}, {2, 0, 3}, {3, 3, 1}, {0, 3, -4}});
    // Pieces are joined without separators, so neighbours can fuse into new words: "A" and "B"
    // become "AB", and "2" and "3" the weight 23. Blanks, tabs and line ends are pieces too and
    // split the text at random places.
    const std::vector<std::string> pieces = {
        "A",  "B",    "C", "a", "\xC3\x84", "\xC4", "Z",           "start",        "#", " ",   "\t",
        "\n", "\r\n", "2", "3", "-4",       "+",    "99999999999", "\xEF\xBB\xBF", "x", "\xFF"};
    const std::vector<std::string> verdicts = {"ok ",       "cycle ", "lighter ",
                                               "detached ", "done ",  "unknown "};
    std::mt19937 random(4242);
    int graded = 0;
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int length = std::uniform_int_distribution<int>(0, 40)(random);
        for (int k = 0; k < length; ++k)
            text +=
                pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        const TRunKind kind = round % 2 ? TRunKind::Prim : TRunKind::Kruskal;
        SCOPED_TRACE(testing::PrintToString(text));
        TAnswer answer;
        try {
            // Just EAnswerError is caught, so another exception escaping the reader on odd input
            // fails the test.
            answer = ParseAnswer(text, kind);
        } catch (const EAnswerError& e) {
            EXPECT_TRUE(e.Message().starts_with("line ")) << e.Message();
            ++refused;
            continue;
        }
        const Lines lines = GradeAnswer(*graph, kind, answer);
        // The start is looked up only when the answer has one. An unknown start adds one line to
        // the report, which the count below allows for.
        const bool unknownStart = answer.Start && VertexNamed(*graph, *answer.Start) < 0;
        ASSERT_EQ(lines.size(), answer.Steps.size() + 1 + (unknownStart ? 1 : 0));
        // Written as k + 1 < size so that the closing line is left out; it has its own check after
        // the loop.
        for (std::size_t k = 0; k + 1 < lines.size(); ++k)
            EXPECT_TRUE(std::any_of(verdicts.begin(), verdicts.end(), [&](const std::string& v) {
                return lines[k].starts_with(v);
            })) << lines[k];
        EXPECT_TRUE(lines.back().starts_with("complete, ") ||
                    lines.back().starts_with("incomplete after "))
            << lines.back();
        ++graded;
    }
    // Both ways are taken often.
    EXPECT_GT(graded, 300);
    // Out of 3000 texts, each outcome must come up more than 300 times, otherwise a change to the
    // pieces could leave one branch almost untested.
    EXPECT_GT(refused, 300);
}

// The answer fuzzer's seeds and every input that once broke the reader keep
// its contract.
TEST(Grading, EveryKeptFuzzInputKeepsTheAnswerReadersContract) {
    int replayed = 0;
    for (const char* folder : {"corpus-answer", "regressions-answer"}) {
        // The folder macro must expand to a string literal, because it is joined to the slash at
        // compile time.
        const QDir dir(QStringLiteral(QUILLET_FUZZ_DIR "/") + QString::fromLatin1(folder));
        // Hidden files are asked for explicitly, since QDir leaves them out by default and an
        // input whose name begins with a dot would be skipped silently.
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
            // Notes kept beside the inputs are not inputs, and counting them would let the check
            // on the number replayed pass too easily.
            if (name.startsWith(QStringLiteral("README")))
                continue;
            SCOPED_TRACE(std::string(folder) + "/" + name.toStdString());
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // The length is passed along with the pointer because an input may contain zero bytes,
            // at which a plain C string would end. The byte array stays alive for the whole call.
            EXPECT_EQ(
                answer_contract::Check({bytes.constData(), static_cast<std::size_t>(bytes.size())}),
                "");
            ++replayed;
        }
    }
    // The seeds are part of the source tree; none found means a wrong path.
    EXPECT_GE(replayed, 8);
}

} // namespace
