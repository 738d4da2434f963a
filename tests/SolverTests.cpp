// Kruskal's and Prim's runs: fixed graphs with the report and marks spelled
// out, and seeded random graphs checked against slow, literal versions of the
// two runs' original loops (text keys, a naive parent array, a full scan per
// step; sound within weights 0..999 and 100 vertices) and against an
// independent minimum (any 32-bit weights).

#include "GraphStore/UTGraphSearch.h"
#include "Platform/SysUtils.h"
#include "Solvers/SpanningReport.h"
#include "Solvers/SpanningTree.h"
#include "support/EntryGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// Builds small and random graphs, runs RunKruskal and RunPrim on them, and compares the report
// lines and the marked entries with expected ones. Fixed cases pass through MakeGraph into
// ExpectRun, which checks a run whole, then in its parts, then by applying its steps to the graph.
// Random graphs also go to the literal loops, which mark the graph themselves, so
// ExpectSameAsReference has to read those marks before it clears them and applies the fast run's
// steps. MatrixMinimum supplies sizes and weights where the literal loops' keys and int sums are
// too narrow. Marks name an entry by its vertex and its place in that vertex's array, so equal
// names and parallel entries stay apart.
static void PrintTo(const TEntryRef& ref, std::ostream* os) {
    *os << "{" << ref.Vertex << ", " << ref.Entry << "}";
}

namespace {

using Lines = std::vector<std::string>;
using StepMarks = std::vector<std::vector<TEntryRef>>;

// The extremes push totals out of 32 bits: three entries of Max32 add up to 6442450941, which a
// run can only report if it sums in a wider type.
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

// Kruskal's report closes with this line alone, while Prim's puts it before the summary of the
// tree it did grow.
const std::string NotConnected = "Graph is not connected, no spanning tree exists";

// Numbers come in as text, so that a case can spell out a total no int holds. The result has to
// stay five lines long, because ExpectRun takes the step lines to begin at index 5.
Lines Header(const std::string& vertices, const std::string& edges, const std::string& weight,
             bool kruskal) {
    return {vertices + " vertices", edges + " edges", "Total weight: " + weight,
            "-------------------",
            kruskal ? "Minimal Spanning tree (Kruskal's Algorithm):"
                    : "Minimal Spanning tree (Prim's Algorithm):"};
}

// The leading blanks count, since reports are compared character by character. A closing made by
// this is two lines long.
Lines Summary(const std::string& edges, const std::string& weight) {
    return {"      Edges: " + edges, "      Weight: " + weight};
}

// Lets a case list its header, step lines and closing as separate braces. The parts are appended
// in the order given, and a case without steps leaves the middle part out.
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Copies each step's marks into a vector of its own, so runs and expected marks compare with one
// ==. A step without marks still gives an empty inner vector, which keeps index k on step k.
StepMarks MarksOf(const TSpanningRun& run) {
    StepMarks marks;
    for (const TTreeStep& step : run.Steps)
        marks.emplace_back(step.Marks.begin(), step.Marks.end());
    return marks;
}

// Scans by vertex and then by place, so the result is already sorted by (Vertex, Entry) and lists
// an entry once. ExpectRun sorts its expected marks into this same order. Any value of InTree
// other than 0 counts as marked.
std::vector<TEntryRef> MarkedEntries(const TGraphList& graph) {
    std::vector<TEntryRef> marked;
    for (int v = 0; v < graph.Count(); ++v)
        for (std::size_t p = 0; p < graph.Node(v)->Edges.size(); ++p)
            if (graph.Node(v)->Edges[p].InTree != 0)
                marked.push_back({v, static_cast<int>(p)});
    return marked;
}

// The run split as the window uses it must put the expected lines back
// together, and applying the steps one by one must mark exactly the entries
// expected so far.
void ExpectRun(TGraphList& graph, const TSpanningRun& run, const Lines& lines,
               const StepMarks& marks) {
    // The whole report is compared first, so that a wrong line shows in its context even when an
    // assertion below ends the check early.
    EXPECT_EQ(ReportLines(run), lines);
    // These sizes guard the indexing that follows: lines up to 5 + marks.size() and marks[k] for
    // each step. A failed ASSERT leaves only this function, and the caller goes on with its next
    // case.
    ASSERT_EQ(run.Header.size(), 5u);
    ASSERT_EQ(run.Steps.size(), marks.size());
    ASSERT_GE(lines.size(), 5 + marks.size());
    EXPECT_EQ(run.Header, Lines(lines.begin(), lines.begin() + 5));
    for (std::size_t k = 0; k < run.Steps.size(); ++k)
        EXPECT_EQ(run.Steps[k].Line, lines[5 + k]) << "step " << k;
    EXPECT_EQ(run.Closing,
              Lines(lines.begin() + 5 + static_cast<std::ptrdiff_t>(marks.size()), lines.end()));
    EXPECT_EQ(MarksOf(run), marks);

    // The comparison below looks at all entries of the graph, so a mark left from before would
    // show up as one too many after the first step.
    graph.ClearTreeMarks();
    std::vector<TEntryRef> expected;
    for (std::size_t k = 0; k < run.Steps.size(); ++k) {
        ApplyMarks(graph, run.Steps[k]);
        expected.insert(expected.end(), marks[k].begin(), marks[k].end());
        // Steps come in the order the tree grows, not by position. Kruskal's fifth step on the
        // graph of six marks {1, 1} after {3, 0} and {4, 0}, and has to move in front of them to
        // match the scan. A step that marked an entry a second time would leave a duplicate here
        // and fail.
        std::sort(expected.begin(), expected.end(), [](TEntryRef a, TEntryRef b) {
            return std::tie(a.Vertex, a.Entry) < std::tie(b.Vertex, b.Entry);
        });
        EXPECT_EQ(MarkedEntries(graph), expected) << "after step " << k;
    }
}

// One row of a table. Entries are owner, far end and weight, and an entry's place in Marks counts
// only the entries of the same owner: in {{0, 2, 5}, {0, 1, 5}} the second one is {0, 1}. Marks
// holds one inner list per step.
struct RunCase {
    const char* Name;
    std::vector<std::string> Names;
    std::vector<EntrySpec> Entries;
    Lines Report;
    StepMarks Marks;
};

// The six-vertex graph used by both runs: connected, with ties and a cycle.
const std::vector<std::string> SixNames = {"A", "B", "C", "D", "E", "F"};
// The weights add up to 41. The tie is B-C against D-E, both of weight 2. Kruskal's run skips A-B
// of weight 4, since A-C and C-B already link those ends, and takes B-D of weight 5 as its last
// step, for a tree of 1 + 2 + 2 + 3 + 5 = 13.
const std::vector<EntrySpec> SixEntries = {{0, 1, 4},  {0, 2, 1}, {1, 2, 2}, {1, 3, 5}, {2, 3, 8},
                                           {2, 4, 10}, {3, 4, 2}, {3, 5, 6}, {4, 5, 3}};

// The rows fix Kruskal's rules: order by weight, then lower end, then higher end; the lower end
// named first whichever end holds the entry; one step marking the entries of both directions; and
// a summary only when the tree spans the graph. The header counts and sums all entries, loops and
// doubles included.
TEST(KruskalRun, ReportsAndMarks) {
    // In the row with two components the sorted weights are 1, 2, 3 and 9. The first three join
    // trees and the last closes the cycle A-B-C, so three steps stand where five vertices need
    // four, and the closing is the not-connected line. In "sums below 32 bits" the total is
    // 2147483647 - 2 * 2147483648 = -2147483649.
    const std::vector<RunCase> cases = {
        {"no vertex", {}, {}, Join({Header("0", "0", "0", true), Summary("0", "0")}), {}},
        {"one vertex", {"A"}, {}, Join({Header("1", "0", "0", true), Summary("0", "0")}), {}},
        {"one vertex with a loop",
         {"A"},
         {{0, 0, 4}},
         Join({Header("1", "1", "4", true), Summary("0", "0")}),
         {}},
        {"two vertices apart",
         {"A", "B"},
         {},
         Join({Header("2", "0", "0", true), {NotConnected}}),
         {}},
        {"two components: both trees, then only the not-connected line",
         {"A", "B", "C", "D", "E"},
         {{0, 1, 3}, {1, 2, 2}, {0, 2, 9}, {3, 4, 1}},
         Join({Header("5", "4", "15", true),
               {"(Connect  D to  E, Weight 1)", "(Connect  B to  C, Weight 2)",
                "(Connect  A to  B, Weight 3)", NotConnected}}),
         {{{3, 0}}, {{1, 0}}, {{0, 0}}}},
        {"equal weights: the smaller lower end first (0-3 before 1-2)",
         {"A", "B", "C", "D"},
         {{1, 2, 5}, {3, 0, 5}, {0, 1, 7}},
         Join({Header("4", "3", "17", true),
               {"(Connect  A to  D, Weight 5)", "(Connect  B to  C, Weight 5)",
                "(Connect  A to  B, Weight 7)"},
               Summary("3", "17")}),
         {{{3, 0}}, {{1, 0}}, {{0, 0}}}},
        {"equal weights and lower end: the smaller higher end first",
         {"A", "B", "C"},
         {{0, 2, 5}, {0, 1, 5}, {1, 2, 9}},
         Join({Header("3", "3", "19", true),
               {"(Connect  A to  B, Weight 5)", "(Connect  A to  C, Weight 5)"},
               Summary("2", "10")}),
         {{{0, 1}}, {{0, 0}}}},
        {"an entry each way: both counted, the lighter joins, both marked",
         {"A", "B"},
         {{0, 1, 4}, {1, 0, 2}},
         Join({Header("2", "2", "6", true), {"(Connect  A to  B, Weight 2)"}, Summary("1", "2")}),
         {{{0, 0}, {1, 0}}}},
        {"an entry each way of equal weight",
         {"A", "B"},
         {{1, 0, 3}, {0, 1, 3}},
         Join({Header("2", "2", "6", true), {"(Connect  A to  B, Weight 3)"}, Summary("1", "3")}),
         {{{0, 0}, {1, 0}}}},
        {"two entries to one end in one array (not built by the store): the first is marked",
         {"A", "B"},
         {{0, 1, 5}, {0, 1, 3}},
         Join({Header("2", "2", "8", true), {"(Connect  A to  B, Weight 3)"}, Summary("1", "3")}),
         {{{0, 0}}}},
        {"an entry held by the higher end: lower end named first",
         {"A", "B"},
         {{1, 0, 1}},
         Join({Header("2", "1", "1", true), {"(Connect  A to  B, Weight 1)"}, Summary("1", "1")}),
         {{{1, 0}}}},
        {"names of other lengths are right-aligned in two, never cut",
         {"A", "Bc", "Def"},
         {{0, 1, 1}, {1, 2, 2}},
         Join({Header("3", "2", "3", true),
               {"(Connect  A to Bc, Weight 1)", "(Connect Bc to Def, Weight 2)"},
               Summary("2", "3")}),
         {{{0, 0}}, {{1, 0}}}},
        {"a connected graph of six: five step lines",
         SixNames,
         SixEntries,
         Join({Header("6", "9", "41", true),
               {"(Connect  A to  C, Weight 1)", "(Connect  B to  C, Weight 2)",
                "(Connect  D to  E, Weight 2)", "(Connect  E to  F, Weight 3)",
                "(Connect  B to  D, Weight 5)"},
               Summary("5", "13")}),
         {{{0, 1}}, {{1, 0}}, {{3, 0}}, {{4, 0}}, {{1, 1}}}},
        {"negative weights in numeric order",
         {"A", "B", "C"},
         {{0, 1, 7}, {1, 2, -5}, {0, 2, 3}},
         Join({Header("3", "3", "5", true),
               {"(Connect  B to  C, Weight -5)", "(Connect  A to  C, Weight 3)"},
               Summary("2", "-2")}),
         {{{1, 0}}, {{0, 1}}}},
        {"weights of four digits in numeric order",
         {"A", "B", "C"},
         {{0, 1, 1000}, {1, 2, 999}, {0, 2, 5000}},
         Join({Header("3", "3", "6999", true),
               {"(Connect  B to  C, Weight 999)", "(Connect  A to  B, Weight 1000)"},
               Summary("2", "1999")}),
         {{{1, 0}}, {{0, 0}}}},
        {"sums above 32 bits",
         {"A", "B", "C"},
         {{0, 1, Max32}, {1, 2, Max32}, {0, 2, Max32}},
         Join({Header("3", "3", "6442450941", true),
               {"(Connect  A to  B, Weight 2147483647)", "(Connect  A to  C, Weight 2147483647)"},
               Summary("2", "4294967294")}),
         {{{0, 0}}, {{0, 1}}}},
        {"sums below 32 bits",
         {"A", "B", "C"},
         {{0, 1, Max32}, {1, 2, Min32}, {0, 2, Min32}},
         Join({Header("3", "3", "-2147483649", true),
               {"(Connect  A to  C, Weight -2147483648)", "(Connect  B to  C, Weight -2147483648)"},
               Summary("2", "-4294967296")}),
         {{{0, 1}}, {{1, 0}}}},
        {"equal names: marks go by position",
         {"A", "A", "B"},
         {{0, 1, 1}, {1, 2, 2}},
         Join({Header("3", "2", "3", true),
               {"(Connect  A to  A, Weight 1)", "(Connect  A to  B, Weight 2)"},
               Summary("2", "3")}),
         {{{0, 0}}, {{1, 0}}}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a new graph, as ExpectRun leaves its marks behind. The run is computed in
        // full as an argument, before ExpectRun clears or sets a mark.
        auto graph = MakeGraph(c.Names, c.Entries);
        ExpectRun(*graph, RunKruskal(*graph), c.Report, c.Marks);
    }
}

// Prim's rules differ from Kruskal's in several ways: ties go to the first entry in scan order, by
// owner and then by place; a step marks just the one entry it chose; the line names the tree's end
// first and the new vertex second; and the summary follows even when the graph is not connected.
TEST(PrimRun, ReportsAndMarks) {
    // In "the lower owner wins" both entries weigh 5 and leave vertex 0. The scan meets owner 0's
    // entry to C before owner 1's entry to A, so C joins before B. In "sums below 32 bits" the
    // second line reads C to B although B holds the entry, because C is the end already in the
    // tree.
    const std::vector<RunCase> cases = {
        {"no vertex: header and summary",
         {},
         {},
         Join({Header("0", "0", "0", false), Summary("0", "0")}),
         {}},
        {"one vertex", {"A"}, {}, Join({Header("1", "0", "0", false), Summary("0", "0")}), {}},
        {"two vertices apart",
         {"A", "B"},
         {},
         Join({Header("2", "0", "0", false), {NotConnected}, Summary("0", "0")}),
         {}},
        {"two components: the tree of vertex 0, not-connected line, summary",
         {"A", "B", "C", "D", "E"},
         {{0, 1, 3}, {1, 2, 2}, {0, 2, 9}, {3, 4, 1}},
         Join({Header("5", "4", "15", false),
               {"Connect A to B, Weight 3", "Connect B to C, Weight 2", NotConnected},
               Summary("2", "5")}),
         {{{0, 0}}, {{1, 0}}}},
        {"equal weights: the lower owner wins over the lower new vertex",
         {"A", "B", "C"},
         {{1, 0, 5}, {0, 2, 5}},
         Join({Header("3", "2", "10", false),
               {"Connect A to C, Weight 5", "Connect A to B, Weight 5"},
               Summary("2", "10")}),
         {{{0, 0}}, {{1, 0}}}},
        {"equal weights in one array: the earlier entry wins",
         {"A", "B", "C"},
         {{0, 2, 5}, {0, 1, 5}},
         Join({Header("3", "2", "10", false),
               {"Connect A to C, Weight 5", "Connect A to B, Weight 5"},
               Summary("2", "10")}),
         {{{0, 0}}, {{0, 1}}}},
        {"entries held outside the tree: their owners are the new vertices",
         {"A", "B", "C"},
         {{1, 0, 1}, {2, 1, 2}},
         Join({Header("3", "2", "3", false),
               {"Connect A to B, Weight 1", "Connect B to C, Weight 2"},
               Summary("2", "3")}),
         {{{1, 0}}, {{2, 0}}}},
        {"an entry each way: the lighter is chosen and only it is marked",
         {"A", "B"},
         {{0, 1, 4}, {1, 0, 2}},
         Join({Header("2", "2", "6", false), {"Connect A to B, Weight 2"}, Summary("1", "2")}),
         {{{1, 0}}}},
        {"an entry each way of equal weight: the first in scan order",
         {"A", "B"},
         {{1, 0, 3}, {0, 1, 3}},
         Join({Header("2", "2", "6", false), {"Connect A to B, Weight 3"}, Summary("1", "3")}),
         {{{0, 0}}}},
        {"two entries to one end in one array (not built by the store): the lighter is marked",
         {"A", "B"},
         {{0, 1, 5}, {0, 1, 3}},
         Join({Header("2", "2", "8", false), {"Connect A to B, Weight 3"}, Summary("1", "3")}),
         {{{0, 1}}}},
        {"a loop never crosses",
         {"A", "B"},
         {{0, 0, 1}, {0, 1, 5}},
         Join({Header("2", "2", "6", false), {"Connect A to B, Weight 5"}, Summary("1", "5")}),
         {{{0, 1}}}},
        {"the largest weight is taken",
         {"A", "B"},
         {{0, 1, Max32}},
         Join({Header("2", "1", "2147483647", false),
               {"Connect A to B, Weight 2147483647"},
               Summary("1", "2147483647")}),
         {{{0, 0}}}},
        {"sums above 32 bits",
         {"A", "B", "C"},
         {{0, 1, Max32}, {1, 2, Max32}, {0, 2, Max32}},
         Join({Header("3", "3", "6442450941", false),
               {"Connect A to B, Weight 2147483647", "Connect A to C, Weight 2147483647"},
               Summary("2", "4294967294")}),
         {{{0, 0}}, {{0, 1}}}},
        {"sums below 32 bits",
         {"A", "B", "C"},
         {{0, 1, Max32}, {1, 2, Min32}, {0, 2, Min32}},
         Join({Header("3", "3", "-2147483649", false),
               {"Connect A to C, Weight -2147483648", "Connect C to B, Weight -2147483648"},
               Summary("2", "-4294967296")}),
         {{{0, 1}}, {{1, 0}}}},
        {"the least weight in the first entry and again the other way: the first is taken",
         {"A", "B", "C"},
         {{0, 1, Min32}, {1, 0, Min32}, {1, 2, Min32}},
         Join({Header("3", "3", "-6442450944", false),
               {"Connect A to B, Weight -2147483648", "Connect B to C, Weight -2147483648"},
               Summary("2", "-4294967296")}),
         {{{0, 0}}, {{1, 1}}}},
        {"equal names: the tree goes by position",
         {"A", "A", "B"},
         {{0, 1, 1}, {1, 2, 2}},
         Join({Header("3", "2", "3", false),
               {"Connect A to A, Weight 1", "Connect A to B, Weight 2"},
               Summary("2", "3")}),
         {{{0, 0}}, {{1, 0}}}},
        {"a connected graph of six: five step lines in order of growth",
         SixNames,
         SixEntries,
         Join({Header("6", "9", "41", false),
               {"Connect A to C, Weight 1", "Connect C to B, Weight 2", "Connect B to D, Weight 5",
                "Connect D to E, Weight 2", "Connect E to F, Weight 3"},
               Summary("5", "13")}),
         {{{0, 1}}, {{1, 0}}, {{1, 1}}, {{3, 0}}, {{4, 0}}}},
    };
    for (const RunCase& c : cases) {
        // The three queue choices have to agree on every case, ties included, so one expected
        // report serves them all. The graph is built again for each, since the previous pass left
        // it marked.
        for (TPrimQueue queue : {TPrimQueue::Auto, TPrimQueue::Heap, TPrimQueue::Array}) {
            SCOPED_TRACE(std::string(c.Name) + ", queue " + IntToStr(static_cast<int>(queue)));
            auto graph = MakeGraph(c.Names, c.Entries);
            ExpectRun(*graph, RunPrim(*graph, queue), c.Report, c.Marks);
        }
    }
}

// Beyond 100 vertices the indices keep their numeric order: a chain held by
// the higher ends, listed backwards, and one entry closing the cycle, which
// sorts second and makes the chain's last link unneeded.
TEST(KruskalRun, OrdersIndicesBeyondOneHundredNumerically) {
    // The number must be above 100 for indices to reach three digits. As two-column text, 0-119
    // and 1-2 would no longer line up field under field, while in numeric order 0-119 comes right
    // after 0-1.
    constexpr int n = 120;
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i)
        names.push_back(Format("V%03d", i));
    std::vector<EntrySpec> entries;
    // Vertex i + 1 holds the link down to i, and vertex 0 holds the closing entry, so every vertex
    // owns exactly one entry and each expected mark has place 0.
    for (int i = n - 2; i >= 0; --i)
        entries.push_back({i + 1, i, 1});
    entries.push_back({0, n - 1, 1});
    auto graph = MakeGraph(names, entries);

    // There are 119 links and one closing entry, each of weight 1, which makes 120 edges and a
    // total of 120.
    Lines expected = Header("120", "120", "120", true);
    StepMarks marks;
    expected.push_back("(Connect V000 to V001, Weight 1)");
    marks.push_back({{1, 0}});
    expected.push_back("(Connect V000 to V119, Weight 1)");
    marks.push_back({{0, 0}});
    // Stops at i = 117, the link V117 to V118. By then V119 already hangs on V000, so V118 to V119
    // would close the cycle. The two steps above and these 117 make the 119 a tree of 120 vertices
    // needs.
    for (int i = 1; i <= n - 3; ++i) {
        expected.push_back(Format("(Connect V%03d to V%03d, Weight 1)", i, i + 1));
        marks.push_back({{i + 1, 0}});
    }
    const Lines summary = Summary("119", "119");
    expected.insert(expected.end(), summary.begin(), summary.end());
    ExpectRun(*graph, RunKruskal(*graph), expected, marks);
}

// The step lines share one block sized from the line shapes' pieces: every
// line, for names from empty to long and weights of every length, is the
// printf text, exactly as long as its shape says, and starts where the line
// before it ended, so that the last ends at the block's end and none writes
// past it.
TEST(SpanningRuns, StepLinesFillTheirBlockExactly) {
    // Long enough that a line of two such names runs past 600 characters, so a size worked out for
    // ordinary names would not do.
    const std::string longName(300, 'Z');
    // The names are chosen for the %2s padding: the empty one becomes two blanks, "A" gets one,
    // and the rest get none. The name of two bytes outside ASCII counts as two, because printf
    // pads by bytes. No entries are needed, as the lines are written from the parts below.
    auto graph = MakeGraph({"", "A", "Bc", "Def", "\xc3\x84", longName}, {});
    // Each part is two positions and a weight. The weights cover the steps in length, from one
    // digit through 9 and 10 to the ten digits of Max32 and the eleven characters of Min32. Parts
    // such as {5, 5} name one vertex twice, which is fine here, since only text is checked and no
    // tree is built.
    const std::vector<spanning::TLineParts> parts = {
        {0, 1, 0},     {1, 0, 9},     {1, 2, 10},    {2, 3, -1},   {3, 2, -10},
        {4, 1, 12345}, {5, 0, Max32}, {0, 5, Min32}, {5, 5, -999}, {1, 1, 1000000000},
    };
    // Pairs a line shape with the printf format that has to give the same text. Line is a
    // reference to the shape in the spanning namespace, not a copy.
    struct Shape {
        const spanning::TLineShape& Line;
        const char* Format;
    };
    for (const Shape& shape : {Shape{spanning::KruskalLine, "(Connect %2s to %2s, Weight %d)"},
                               Shape{spanning::PrimLine, "Connect %s to %s, Weight %d"}}) {
        SCOPED_TRACE(shape.Format);
        TSpanningRun run;
        // One step per part is made beforehand, so that line k can be read back from Steps[k].
        run.Steps.resize(parts.size());
        spanning::WriteStepLines(*graph, parts, shape.Line, run);
        // Walks through the block: each line has to start here, and its end becomes the next
        // start. The first Kruskal line, with an empty name, "A" and weight 0, has 9 + 2 + 4 + 2 +
        // 9 + 1 + 1 = 28 characters, so the second must start 28 bytes in, with no terminator
        // between them.
        const char* expectedStart = run.StepText.get();
        for (std::size_t k = 0; k < parts.size(); ++k) {
            SCOPED_TRACE(k);
            const std::string& first = graph->Get(parts[k].First);
            const std::string& second = graph->Get(parts[k].Second);
            const std::string_view line = run.Steps[k].Line;
            EXPECT_EQ(line, Format(shape.Format, first.c_str(), second.c_str(), parts[k].Weight));
            EXPECT_EQ(line.size(),
                      spanning::LineLength(shape.Line, first, second, parts[k].Weight));
            EXPECT_EQ(line.data(), expectedStart);
            expectedStart = line.data() + line.size();
        }
    }
}

TEST(SpanningRuns, EntryNamingNoVertexRaisesTheListError) {
    // One far end lies past the last of the two vertices and one below zero, so both bounds are
    // tried. The message has to carry the wrong index itself.
    for (const EntrySpec& bad : {EntrySpec{0, 5, 1}, EntrySpec{1, -1, 1}}) {
        auto graph = MakeGraph({"A", "B"}, {bad});
        const std::string message = "List index out of bounds (" + IntToStr(bad.To) + ")";
        // The unary plus turns each lambda into a plain function pointer. The two then have one
        // type, which the braced list needs, as two lambdas never share a type. The wrapping also
        // lets RunPrim be called with its queue left at the default.
        for (const auto& run : {+[](const TGraphList& g) { return RunKruskal(g); },
                                +[](const TGraphList& g) { return RunPrim(g); }}) {
            try {
                run(*graph);
                // Reached only when the run returns normally. This records a failure without
                // leaving the loop, so the other algorithm and the other bad entry are still
                // tried.
                ADD_FAILURE() << "no error for an entry to " << bad.To;
            } catch (const EStringListError& e) {
                EXPECT_EQ(e.Message(), message);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Reference runs: the two algorithms as plain loops, as slow as they come.

struct Reference {
    // The whole report in order, header, steps and closing, to be compared with ReportLines of the
    // fast run.
    Lines Report;
    // One list per step. The same marks are also left in the graph, where ExpectSameAsReference
    // reads them.
    StepMarks Marks;
};

// A strict order, false for equal texts, as sorting and binary search require. LiteralPrim must
// insert and look up names with this same comparison, or its search would miss names that are in
// the list.
bool NameLess(const std::string& a, const std::string& b) {
    return CompareText(a, b) < 0;
}

// Entries that are marked now and were not before, in scan order.
std::vector<TEntryRef> NewlyMarked(const std::vector<TEntryRef>& before, const TGraphList& graph) {
    // Keeps the scan order of MarkedEntries, so a step that marks both directions lists the lower
    // vertex first, as the fast run does. Only marks missing from the earlier list are returned,
    // so that list has to be taken just before the marking.
    std::vector<TEntryRef> added;
    for (const TEntryRef& ref : MarkedEntries(graph))
        if (std::find(before.begin(), before.end(), ref) == before.end())
            added.push_back(ref);
    return added;
}

// Kruskal's run with its seven-character keys "%3d%2d%2d" sorted as text,
// blank before digit, and a parent array joined without ranks or shortening.
// Sound for weights 0..999 and at most 100 vertices. Marks the graph.
Reference LiteralKruskal(TGraphList& graph) {
    // A mark left over would be in the "before" list of every step, and NewlyMarked would then
    // leave that entry out.
    graph.ClearTreeMarks();
    const int n = graph.Count();
    std::vector<std::string> keys;
    int total = 0;
    for (int v = 0; v < n; ++v) {
        for (const TEdge& e : graph.Node(v)->Edges) {
            // Weight 5 between vertices 3 and 12 gives "  5 312". With fixed widths, text order is
            // the order by weight, lower end and higher end. A weight of 1000 or an index of 100
            // would take one character more and shift the fields that are cut out again below.
            keys.push_back(Format("%3d%2d%2d", e.Weight, std::min(e.FromIndex, e.ToIndex),
                                  std::max(e.FromIndex, e.ToIndex)));
            total += e.Weight;
        }
    }
    std::sort(keys.begin(), keys.end(), NameLess);

    Reference ref;
    ref.Report =
        Header(IntToStr(n), IntToStr(static_cast<long long>(keys.size())), IntToStr(total), true);
    // -1 marks a root; any other value is the index of the parent.
    std::vector<int> parent(static_cast<std::size_t>(n), -1);
    // Returns true when both vertices were in one tree already, so it is the false result that
    // means an edge was gained. The root of b is hung below the root of a. A loop has the same
    // root twice and thus never joins.
    auto joinTrees = [&parent](int a, int b) {
        while (parent[static_cast<std::size_t>(a)] >= 0)
            a = parent[static_cast<std::size_t>(a)];
        while (parent[static_cast<std::size_t>(b)] >= 0)
            b = parent[static_cast<std::size_t>(b)];
        if (a != b)
            parent[static_cast<std::size_t>(b)] = a;
        return a == b;
    };
    int found = 0;
    int treeWeight = 0;
    for (const std::string& key : keys) {
        // Cuts the ends back out of their fixed columns, 3-4 and 5-6; the weight in columns 0-2 is
        // read only for a key that joins. One-digit fields begin with a blank, which StrToInt has
        // to accept.
        const int a = StrToInt(key.substr(3, 2));
        const int b = StrToInt(key.substr(5, 2));
        if (!joinTrees(a, b)) {
            const int w = StrToInt(key.substr(0, 3));
            treeWeight += w;
            ref.Report.push_back(Format("(Connect %2s to %2s, Weight %d)", graph.Get(a).c_str(),
                                        graph.Get(b).c_str(), w));
            // MarkTreeEdge is given the two names and no place in an array, so the entries it
            // marked are found by comparing the graph before and after the call. This depends on
            // the names being distinct, as RandomGraph makes them.
            const std::vector<TEntryRef> before = MarkedEntries(graph);
            graph.MarkTreeEdge(graph.Get(a), graph.Get(b), 1);
            ref.Marks.push_back(NewlyMarked(before, graph));
            ++found;
        }
        // A tree of n vertices is complete at n - 1 edges. For one vertex with a loop this holds
        // after the first key, with nothing found.
        if (found == n - 1)
            break;
    }
    // For an empty graph n - 1 is -1, so the test is false and the summary of zeros follows, as in
    // the fixed case without vertices.
    if (found < n - 1) {
        ref.Report.push_back(NotConnected);
    } else {
        const Lines summary = Summary(IntToStr(found), IntToStr(treeWeight));
        ref.Report.insert(ref.Report.end(), summary.begin(), summary.end());
    }
    return ref;
}

// Prim's run scanning every entry for every growth step, with the tree's
// names in a sorted list. Sound for weights below 2147483647 and a graph of
// at least one vertex with distinct names. Marks the graph.
Reference LiteralPrim(TGraphList& graph) {
    // The caller has Kruskal's marks in the graph, or those of an earlier Prim run. They have to
    // go, as the graph should end up holding only this tree.
    graph.ClearTreeMarks();
    const int n = graph.Count();
    int count = 0;
    int total = 0;
    for (int v = 0; v < n; ++v) {
        for (const TEdge& e : graph.Node(v)->Edges) {
            ++count;
            total += e.Weight;
        }
    }
    Reference ref;
    ref.Report = Header(IntToStr(n), IntToStr(count), IntToStr(total), false);

    std::vector<std::string> tree;
    // Membership goes by name, so two vertices of one name would count as one. That is why
    // distinct names are required.
    auto inTree = [&tree](const std::string& name) {
        return std::binary_search(tree.begin(), tree.end(), name, NameLess);
    };
    // Inserting at the upper bound keeps the list sorted, which the binary search above depends
    // on.
    auto addName = [&tree](const std::string& name) {
        tree.insert(std::upper_bound(tree.begin(), tree.end(), name, NameLess), name);
    };
    addName(graph.Get(0));
    int found = 0;
    int treeWeight = 0;
    while (static_cast<int>(tree.size()) < n) {
        // The bar starts at the greatest 32-bit value and an entry must be strictly below it. That
        // makes the first of several equal entries win, and it also means an entry of weight
        // 2147483647 is never picked, hence the limit on the weights.
        int weight = Max32;
        int added = -1;
        int treeSide = -1;
        TEntryRef place;
        for (int v = 0; v < n; ++v) {
            const std::vector<TEdge>& edges = graph.Node(v)->Edges;
            for (std::size_t p = 0; p < edges.size(); ++p) {
                const TEdge& e = edges[p];
                // Comparing weights first spares the two name searches for an entry that cannot
                // win.
                if (!(e.Weight < weight))
                    continue;
                const bool fromIn = inTree(graph.Get(e.FromIndex));
                const bool toIn = inTree(graph.Get(e.ToIndex));
                if (fromIn && !toIn) {
                    added = e.ToIndex;
                    treeSide = e.FromIndex;
                } else if (toIn && !fromIn) {
                    // The owner is the new vertex here. In the graph of six, with A and C in the
                    // tree, the entry B holds to C wins with weight 2 and is reported as "Connect
                    // C to B".
                    added = e.FromIndex;
                    treeSide = e.ToIndex;
                } else {
                    // Skips entries with both ends inside or both outside, loops among them,
                    // before the bar is lowered. Otherwise a loop of weight 1 would hide the
                    // crossing entry of weight 5 behind it.
                    continue;
                }
                weight = e.Weight;
                place = {v, static_cast<int>(p)};
            }
        }
        // Nothing crosses, so the tree of vertex 0 is complete though smaller than the graph. Only
        // the loop ends; the summary of what was found is still added below.
        if (added == -1) {
            ref.Report.push_back(NotConnected);
            break;
        }
        addName(graph.Get(added));
        // Marks the chosen entry alone. An entry the other way between the same vertices stays
        // unmarked, unlike in Kruskal's run.
        graph.Node(place.Vertex)->Edges[static_cast<std::size_t>(place.Entry)].InTree = 1;
        ref.Marks.push_back({place});
        ref.Report.push_back(Format("Connect %s to %s, Weight %d", graph.Get(treeSide).c_str(),
                                    graph.Get(added).c_str(), weight));
        ++found;
        treeWeight += weight;
    }
    const Lines summary = Summary(IntToStr(found), IntToStr(treeWeight));
    ref.Report.insert(ref.Report.end(), summary.begin(), summary.end());
    return ref;
}

// The fast run must give the reference's lines and marks, and its marks
// applied step by step must leave the graph as the reference left it.
void ExpectSameAsReference(TGraphList& graph, const TSpanningRun& run, const Reference& ref) {
    // The marks must be read before the clearing below, and the literal run must be the last to
    // have touched the graph, or something other than its tree would be compared.
    const std::vector<TEntryRef> referenceMarks = MarkedEntries(graph);
    EXPECT_EQ(ReportLines(run), ref.Report);
    EXPECT_EQ(MarksOf(run), ref.Marks);
    graph.ClearTreeMarks();
    for (const TTreeStep& step : run.Steps)
        ApplyMarks(graph, step);
    EXPECT_EQ(MarkedEntries(graph), referenceMarks);
}

// A random graph: distinct names in list order, entries in random order
// (loops and both directions included, at most one per owner and far end).
std::unique_ptr<TGraphList> RandomGraph(std::mt19937& rng, int maxVertices,
                                        const std::function<std::int32_t()>& weight) {
    // At least one vertex, because LiteralPrim starts from vertex 0 without asking.
    const int n = std::uniform_int_distribution<int>(1, maxVertices)(rng);
    std::vector<std::string> names;
    // The names run A to Y and then Z025, Z026 and on. The three digits keep text order equal to
    // list order up to Z999.
    for (int i = 0; i < n; ++i)
        names.push_back(i < 25 ? std::string(1, static_cast<char>('A' + i)) : Format("Z%03d", i));
    const long long pairs = static_cast<long long>(n) * n;
    // Sparse graphs, up to 3 entries a vertex, and dense ones, up to 3/4 of
    // all ordered pairs: enough for the array queue.
    const bool dense = std::uniform_int_distribution<int>(0, 2)(rng) == 0;
    // With 100 vertices there are 10,000 ordered pairs, so a dense graph gets up to 7,500 entries
    // and a sparse one up to 300.
    const long long most = dense ? pairs * 3 / 4 : 3LL * n;
    const long long wanted = std::uniform_int_distribution<long long>(0, most)(rng);
    std::vector<EntrySpec> entries;
    std::vector<char> taken(static_cast<std::size_t>(pairs), 0);
    std::uniform_int_distribution<int> vertex(0, n - 1);
    // The number wanted is a goal, not a promise. One vertex may ask for three entries where only
    // its single loop exists; the limit of four tries per wanted entry ends the loop then.
    for (long long tries = 0; static_cast<long long>(entries.size()) < wanted && tries < 4 * wanted;
         ++tries) {
        const int from = vertex(rng);
        const int to = vertex(rng);
        if (to == from && std::uniform_int_distribution<int>(0, 9)(rng) != 0)
            continue; // loops, but rarely
        // One flag per ordered pair. With 12 vertices, 0 to 1 is slot 1 and 1 to 0 is slot 12, so
        // both directions can occur but neither twice.
        char& slot = taken[static_cast<std::size_t>(from) * static_cast<std::size_t>(n) +
                           static_cast<std::size_t>(to)];
        if (slot)
            continue;
        slot = 1;
        // The weight is drawn only for an entry that is kept. Where the caller's weights use the
        // same generator, as in these tests, adding or moving a draw changes the graph that a seed
        // stands for.
        entries.push_back({from, to, weight()});
    }
    return MakeGraph(names, entries);
}

// Holds the generator by reference, so the function must not outlive it, and draws from the same
// sequence as RandomGraph. With most at 0 every weight is 0 and the whole graph is one tie.
std::function<std::int32_t()> WeightsUpTo(std::mt19937& rng, std::int32_t most) {
    return [&rng, most] { return std::uniform_int_distribution<std::int32_t>(0, most)(rng); };
}

TEST(SpanningRuns, MatchTheReferenceLoopsOnRandomGraphs) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + IntToStr(seed));
        std::mt19937 rng(seed);
        // Few distinct weights give many ties; 0..999 gives few.
        const std::int32_t most = seed % 3 == 0 ? 999 : static_cast<std::int32_t>(seed % 5);
        // Seed 5 gives weights of 0 only, seed 4 weights 0 to 4 on up to 100 vertices, and seed 3
        // weights 0 to 999 on up to 12. Neither 100 nor 999 can be raised, as LiteralKruskal's
        // keys have no room for more.
        auto graph = RandomGraph(rng, seed % 4 == 0 ? 100 : 12, WeightsUpTo(rng, most));

        const TSpanningRun kruskal = RunKruskal(*graph);
        const Reference literalKruskal = LiteralKruskal(*graph);
        ExpectSameAsReference(*graph, kruskal, literalKruskal);

        for (TPrimQueue queue : {TPrimQueue::Auto, TPrimQueue::Heap, TPrimQueue::Array}) {
            SCOPED_TRACE("queue " + IntToStr(static_cast<int>(queue)));
            const TSpanningRun prim = RunPrim(*graph, queue);
            // Repeated for each queue, because ExpectSameAsReference replaces the literal run's
            // marks with those of the run under test.
            const Reference literalPrim = LiteralPrim(*graph);
            ExpectSameAsReference(*graph, prim, literalPrim);
        }
        // Stops at the first seed that fails, so that one fault does not print hundreds of
        // reports. The seed alone is enough to build the graph again.
        if (HasFailure()) {
            ADD_FAILURE() << "first failing seed " << seed;
            return;
        }
    }
}

// Kruskal's order packs an entry's weight and ends into one number when they
// fit and sorts field by field when they do not. Up to 65,536 vertices any
// weights pack whole; above, weights over a small range still pack once the
// least values are taken off, and weights over the whole 32-bit range do not.
// Every way gives the literal run's tree.
TEST(KruskalRun, OrdersEntriesWhetherOrNotTheyPackIntoOneNumber) {
    // Indices below 65,536 take 16 bits, and two of them with a 32-bit weight fill 64 exactly.
    // Indices up to 69,999 take 17 bits: with weights -50 to 49, shifted to 0 to 99 and so 7 bits
    // wide, that is 41 bits, but with full weights it is 66, more than a 64-bit number holds.
    const struct {
        int n;
        std::int32_t least, most;
    } cases[] = {{9, Min32, Max32}, {65536, Min32, Max32}, {70000, -50, 49}, {70000, Min32, Max32}};
    for (const auto& [n, least, most] : cases) {
        SCOPED_TRACE(Format("%d vertices, weights %d to %d", n, least, most));
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i)
            names.push_back(Format("V%06d", i));
        std::mt19937 rng(static_cast<unsigned>(n));
        std::uniform_int_distribution<std::int32_t> any(least, most);
        // The first path entry always has the greatest weight and the first chord the least, so
        // the weights really span the whole range of the case. Chords join vertices 0 to 7 with
        // the last five. With 9 vertices these groups overlap, and the test b - a > 1 drops loops,
        // reversed pairs and links the path already has.
        std::vector<EntrySpec> entries;
        // A path through every vertex keeps the graph connected; chords
        // between the first and the last few vertices span the positions.
        for (int i = 0; i + 1 < n; ++i)
            entries.push_back({i, i + 1, i % 3 == 0 ? most : any(rng)});
        // Each pair once, so that a step's first entry is its edge's only one.
        for (int k = 0; k < 40; ++k)
            if (const int a = k % 8, b = n - 1 - k / 8; b - a > 1)
                entries.push_back({a, b, k % 4 == 0 ? least : any(rng)});
        auto graph = MakeGraph(names, entries);
        // The tree by a comparison sort and a plain union-find.
        std::vector<std::array<std::int64_t, 3>> order; // weight, lower end, higher end
        // Arrays compare element by element, so sorting these triples gives the order by weight,
        // lower end and higher end without packing anything. A vertex's own index v stands for the
        // owner's end.
        for (int v = 0; v < n; ++v)
            for (const TEdge& e : graph->Node(v)->Edges)
                order.push_back({e.Weight, std::min(v, e.ToIndex), std::max(v, e.ToIndex)});
        std::sort(order.begin(), order.end());
        std::vector<int> parent(static_cast<std::size_t>(n));
        std::iota(parent.begin(), parent.end(), 0);
        // A root is its own parent here. On the way up each vertex visited is pointed at its
        // grandparent, which shortens the chains; a path of 70,000 vertices joined without this
        // could make the climbs very long.
        const auto root = [&](int v) {
            while (parent[static_cast<std::size_t>(v)] != v)
                v = parent[static_cast<std::size_t>(v)] =
                    parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(v)])];
            return v;
        };
        std::vector<std::array<std::int64_t, 3>> expected;
        for (const auto& k : order) {
            const int a = root(static_cast<int>(k[1]));
            const int b = root(static_cast<int>(k[2]));
            if (a != b) {
                parent[static_cast<std::size_t>(a)] = b;
                expected.push_back(k);
            }
        }
        std::vector<std::array<std::int64_t, 3>> got;
        // Steps is taken straight from the temporary run, which keeps the whole run alive until
        // the loop ends.
        for (const TTreeStep& step : RunKruskal(*graph).Steps) {
            const TEntryRef ref = step.Marks[0];
            const TEdge& e = graph->Node(ref.Vertex)->Edges[static_cast<std::size_t>(ref.Entry)];
            // Builds the same triple as the sorted list above, so the comparison covers the order
            // of the steps and not just which edges are in the tree.
            got.push_back(
                {e.Weight, std::min(ref.Vertex, e.ToIndex), std::max(ref.Vertex, e.ToIndex)});
        }
        EXPECT_EQ(got, expected);
        // Checks the comparison tree itself: without it, two lists that both stopped short at the
        // same edge would pass.
        EXPECT_EQ(expected.size(), static_cast<std::size_t>(n - 1));
    }
}

// The tree alone gives the full run's marks, step by step, and nothing else:
// on the random graphs above, connected or not, with and without ties.
TEST(SpanningRuns, TheTreeAloneHasTheRunsMarks) {
    for (std::uint32_t seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE("seed " + IntToStr(seed));
        std::mt19937 rng(seed);
        const std::int32_t most = seed % 3 == 0 ? 999 : static_cast<std::int32_t>(seed % 5);
        auto graph = RandomGraph(rng, seed % 4 == 0 ? 100 : 12, WeightsUpTo(rng, most));
        // A run made for the tree alone must carry no text at all: no header, no closing, and an
        // empty line in each step.
        const auto alone = [](const TSpanningRun& tree) {
            EXPECT_TRUE(tree.Header.empty());
            EXPECT_TRUE(tree.Closing.empty());
            for (const TTreeStep& step : tree.Steps)
                EXPECT_TRUE(step.Line.empty());
        };
        const TSpanningRun kruskal = KruskalTree(*graph);
        alone(kruskal);
        // MarksOf copies the marks out, so the full run can be a temporary. The comparison is step
        // by step, and thus also fails when the same entries come in another order.
        EXPECT_EQ(MarksOf(kruskal), MarksOf(RunKruskal(*graph)));
        for (TPrimQueue queue : {TPrimQueue::Auto, TPrimQueue::Heap, TPrimQueue::Array}) {
            SCOPED_TRACE("queue " + IntToStr(static_cast<int>(queue)));
            const TSpanningRun prim = PrimTree(*graph, queue);
            alone(prim);
            EXPECT_EQ(MarksOf(prim), MarksOf(RunPrim(*graph, queue)));
        }
        if (HasFailure())
            return;
    }
    // RandomGraph makes at least one vertex, so the graph without any is tried here. Both have to
    // return no steps, Prim's too, although it otherwise grows from vertex 0.
    TGraphList empty;
    EXPECT_TRUE(KruskalTree(empty).Steps.empty());
    EXPECT_TRUE(PrimTree(empty).Steps.empty());
}

// The least weight of a spanning forest, and of the tree of vertex 0, by the
// textbook O(V^2) Prim on a matrix of the lightest entry between each pair.
struct Minimum {
    // A vertex without entries is a component of its own. A forest has as many edges as vertices
    // less components, which gives the number of steps expected of Kruskal's run.
    int Components = 0;
    long long ForestWeight = 0;
    // Counts vertices, not edges, so the tree has one edge fewer. This and the weight below are
    // what Prim's run is held to, since it never leaves the component of vertex 0.
    int TreeOfZeroSize = 0;
    long long TreeOfZeroWeight = 0;
};

Minimum MatrixMinimum(const TGraphList& graph) {
    const int n = graph.Count();
    // Stands for "no entry". Weights have 32 bits, so even Max32 differs from it. It is only
    // compared and never added, as a vertex at this distance is not chosen.
    constexpr long long None = std::numeric_limits<long long>::max();
    const auto at = [n](int i, int j) {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(n) +
               static_cast<std::size_t>(j);
    };
    std::vector<long long> w(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), None);
    for (int v = 0; v < n; ++v) {
        for (const TEdge& e : graph.Node(v)->Edges) {
            if (e.FromIndex == e.ToIndex)
                continue;
            // Both cells are written each time, so they stay equal and hold the lightest entry of
            // either direction. An entry 0 to 1 of weight 4 sets both to 4, and one from 1 to 0 of
            // weight 2 then lowers both to 2.
            long long& slot = w[at(e.FromIndex, e.ToIndex)];
            slot = std::min<long long>(slot, e.Weight);
            w[at(e.ToIndex, e.FromIndex)] = slot;
        }
    }
    Minimum result;
    std::vector<char> done(static_cast<std::size_t>(n), 0);
    for (int root = 0; root < n; ++root) {
        // The flags carry over from one root to the next, so each pass covers exactly one
        // component. Vertex 0 comes first and is therefore always the root of its own tree.
        if (done[static_cast<std::size_t>(root)])
            continue;
        ++result.Components;
        std::vector<long long> dist(static_cast<std::size_t>(n), None);
        // The root costs nothing, so the sum holds edge weights only. With negative weights others
        // may lie below 0, but the root is still taken first, as it is the only vertex with a
        // distance yet.
        dist[static_cast<std::size_t>(root)] = 0;
        int size = 0;
        long long weight = 0;
        for (;;) {
            // Takes the nearest vertex outside the tree, the lowest index on a tie. Which one of
            // several equals is taken does not change the total weight.
            int next = -1;
            for (int v = 0; v < n; ++v)
                if (!done[static_cast<std::size_t>(v)] &&
                    dist[static_cast<std::size_t>(v)] != None &&
                    (next < 0 ||
                     dist[static_cast<std::size_t>(v)] < dist[static_cast<std::size_t>(next)]))
                    next = v;
            if (next < 0)
                break;
            done[static_cast<std::size_t>(next)] = 1;
            ++size;
            weight += dist[static_cast<std::size_t>(next)];
            // The distance is the lightest single entry to the tree, not the length of a path, so
            // nothing is added to it here.
            for (int v = 0; v < n; ++v)
                if (!done[static_cast<std::size_t>(v)] &&
                    w[at(next, v)] < dist[static_cast<std::size_t>(v)])
                    dist[static_cast<std::size_t>(v)] = w[at(next, v)];
        }
        result.ForestWeight += weight;
        if (root == 0) {
            result.TreeOfZeroSize = size;
            result.TreeOfZeroWeight = weight;
        }
    }
    return result;
}

// The number after "Weight " in a step line.
long long StepWeight(std::string_view line) {
    // Searches from the end, because a name earlier in the line could hold the same word; 7 is the
    // length of "Weight ". Kruskal's closing bracket is dropped, so "(Connect  B to  C, Weight
    // -5)" gives -5. The line must be a full step line, not the empty one of a run for the tree
    // alone.
    const std::size_t at = line.rfind("Weight ") + 7;
    std::size_t end = line.size();
    if (line.back() == ')')
        --end;
    return StrToInt(line.substr(at, end - at));
}

// Checks only what does not depend on how ties fall: sizes, sums, order and connection. The exact
// choice among equals is left to the tests against the literal loops.
TEST(SpanningRuns, FindTheLeastWeightForAnyWeights) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + IntToStr(seed));
        std::mt19937 rng(seed);
        // Full 32-bit range, the extremes often, and more than 100 vertices.
        auto weight = [&rng] {
            // Half of the draws are an extreme, so sums soon leave 32 bits, ties at both ends are
            // common, and the greatest weight is often the only way across.
            switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
            case 0:
                return Max32;
            case 1:
                return Min32;
            default:
                return std::uniform_int_distribution<std::int32_t>(Min32, Max32)(rng);
            }
        };
        auto graph = RandomGraph(rng, seed % 2 == 0 ? 150 : 10, weight);
        const int n = graph->Count();
        const Minimum least = MatrixMinimum(*graph);

        // Summed in 64 bits: up to 16,875 entries of full 32-bit weight are possible with 150
        // vertices.
        long long entries = 0;
        long long total = 0;
        for (int v = 0; v < n; ++v)
            for (const TEdge& e : graph->Node(v)->Edges) {
                ++entries;
                total += e.Weight;
            }
        const Lines header = Header(IntToStr(n), IntToStr(entries), IntToStr(total), true);

        const TSpanningRun kruskal = RunKruskal(*graph);
        EXPECT_EQ(kruskal.Header, header);
        // Five vertices in two components, for example, need three steps.
        EXPECT_EQ(kruskal.Steps.size(), static_cast<std::size_t>(n - least.Components));
        long long kruskalWeight = 0;
        // Starts at the least 64-bit value, so that a first step of weight Min32 passes. Kruskal's
        // steps may repeat a weight but never go down.
        long long previous = std::numeric_limits<long long>::min();
        for (const TTreeStep& step : kruskal.Steps) {
            const long long w = StepWeight(step.Line);
            EXPECT_LE(previous, w) << step.Line;
            previous = w;
            kruskalWeight += w;
        }
        EXPECT_EQ(kruskalWeight, least.ForestWeight);
        if (least.Components == 1)
            EXPECT_EQ(kruskal.Closing, Summary(IntToStr(n - 1), IntToStr(least.ForestWeight)));
        else
            EXPECT_EQ(kruskal.Closing, Lines{NotConnected});

        // If vertex 0 stands alone the size is 1, and the summary has 0 edges and weight 0, with
        // the not-connected line put before it when there are other vertices.
        Lines primClosing =
            Summary(IntToStr(least.TreeOfZeroSize - 1), IntToStr(least.TreeOfZeroWeight));
        if (least.TreeOfZeroSize < n)
            primClosing.insert(primClosing.begin(), NotConnected);
        const TSpanningRun heap = RunPrim(*graph, TPrimQueue::Heap);
        // Counts and total are the same for both runs; only the title, the last of the five lines,
        // differs.
        Lines primHeader = header;
        primHeader.back() = "Minimal Spanning tree (Prim's Algorithm):";
        EXPECT_EQ(heap.Header, primHeader);
        EXPECT_EQ(heap.Closing, primClosing);
        // Each step's entry leads from the tree grown so far to a new vertex,
        // and its weight is the line's.
        std::vector<char> reached(static_cast<std::size_t>(n), 0);
        // Only vertex 0 is in the tree at first; each step below has to add exactly one more.
        reached[0] = 1;
        for (const TTreeStep& step : heap.Steps) {
            ASSERT_EQ(step.Marks.size(), 1u);
            // The checked at() raises an error for a place outside the array instead of reading
            // past its end.
            const TEdge& e = graph->Node(step.Marks[0].Vertex)
                                 ->Edges.at(static_cast<std::size_t>(step.Marks[0].Entry));
            const bool fromIn = reached[static_cast<std::size_t>(e.FromIndex)] != 0;
            const bool toIn = reached[static_cast<std::size_t>(e.ToIndex)] != 0;
            // Exactly one end may be inside. A loop, an entry within the tree or one wholly
            // outside it fails here, and the test ends, as the flags would mean nothing after
            // that.
            ASSERT_NE(fromIn, toIn) << step.Line;
            reached[static_cast<std::size_t>(fromIn ? e.ToIndex : e.FromIndex)] = 1;
            EXPECT_EQ(StepWeight(step.Line), e.Weight) << step.Line;
        }
        // The heap's run has been checked against the independent minimum, so comparing lines and
        // marks with it is enough to hold the array queue to the same results.
        const TSpanningRun array = RunPrim(*graph, TPrimQueue::Array);
        EXPECT_EQ(ReportLines(array), ReportLines(heap));
        EXPECT_EQ(MarksOf(array), MarksOf(heap));
        if (HasFailure()) {
            ADD_FAILURE() << "first failing seed " << seed;
            return;
        }
    }
}

} // namespace
