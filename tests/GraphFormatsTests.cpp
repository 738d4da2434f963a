// The foreign formats read into the store: a table of files of every style
// with the graph each must give, the malformed files, whole numbers, the
// positions a file gives, and the layout of files without them.

#include "GraphFormats/FormatError.h"
#include "GraphFormats/GraphFormats.h"
#include "GraphFormats/GraphLayout.h"
#include "GraphFormats/SfdpLayout.h"
#include "GraphFormatsTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <set>

namespace {

using F = TGraphFormat;

// Hands the bytes straight to ImportGraphBytes with the format named by the caller, so no file,
// path or extension takes part. The third argument keeps its default; the test of unused positions
// passes it explicitly. Tests that depend on a file name or an extension call ImportGraph with a
// path instead.
TImportResult Import(F format, const std::string& text) {
    return ImportGraphBytes(format, text);
}

std::string GraphMLOf(const std::string& keys, const std::string& body,
                      const std::string& edgeDefault = "undirected") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n" +
           keys + "<graph id=\"G\" edgedefault=\"" + edgeDefault + "\">\n" + body +
           "</graph>\n</graphml>\n";
}

const std::string WeightKey =
    "<key id=\"w\" for=\"edge\" attr.name=\"weight\" attr.type=\"int\"/>\n";

// One row of the table: the input, the format to read it as and the graph it must give.
struct ReadCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores, as GoogleTest requires.
    const char* style;
    F format;
    std::string text;
    std::string graph; // as Describe gives it
    // Whether the import must say that directions were ignored. It defaults to false so that rows
    // for undirected files can leave it out.
    bool directed = false;
};

class ReadsEveryStyle : public ::testing::TestWithParam<ReadCase> {};

// Imports the row's text and checks two things: the graph, as one line from Describe, and whether
// the notices mention ignored directions. Other notices that an import gives, such as those about
// layout or weights, are not looked at here.
TEST_P(ReadsEveryStyle, GivesTheGraph) {
    const ReadCase& c = GetParam();
    const TImportResult result = Import(c.format, c.text);
    EXPECT_EQ(Describe(*result.graph), c.graph);
    // The notice is searched for by a part of its wording, since its place among the other notices
    // is not fixed by this test. A change of that wording in the importer has to be made here too.
    const bool toldDirected =
        std::any_of(result.notices.begin(), result.notices.end(), [](const std::string& n) {
            return n.find("directions were ignored") != std::string::npos;
        });
    // Comparing the two flags checks both ways: a directed file must give the notice, and an
    // undirected one must not.
    EXPECT_EQ(toldDirected, c.directed);
}

// Expected graphs with edges list the names sorted without regard to case: in "ab c New York Saint
// "Louis"" the c comes before New York. The GraphML file with nodes only expects its own order, z
// m a. Weights show how numbers are read: 3.0 gives 3, 1e2 gives 100, and an edge with no usable
// weight gives 1. Names are written in Latin-1 on the expected side, so the two UTF-8 bytes C3 A9
// of the last row become the one byte E9. The lambda at the end turns each row's style into the
// test's name.
INSTANTIATE_TEST_SUITE_P(
    Formats, ReadsEveryStyle,
    ::testing::Values(
        // GraphML
        ReadCase{"graphml_int_weights", F::GraphML,
                 GraphMLOf(WeightKey,
                           "<node id=\"b\"/><node id=\"a\"/><node id=\"c\"/>"
                           "<edge source=\"b\" target=\"a\"><data key=\"w\">3</data></edge>"
                           "<edge source=\"a\" target=\"c\"><data key=\"w\">-2</data></edge>"),
                 "a b c | a-c:-2 b-a:3"},
        ReadCase{
            "graphml_double_whole", F::GraphML,
            GraphMLOf("<key id=\"d0\" for=\"edge\" attr.name=\"weight\" attr.type=\"double\"/>",
                      "<node id=\"p\"/><node id=\"q\"/>"
                      "<edge source=\"p\" target=\"q\"><data key=\"d0\">3.0</data></edge>"),
            "p q | p-q:3"},
        ReadCase{
            "graphml_long_and_float", F::GraphML,
            GraphMLOf("<key id=\"a\" for=\"all\" attr.name=\"weight\" attr.type=\"long\"/>",
                      "<node id=\"p\"/><node id=\"q\"/><node id=\"r\"/>"
                      "<edge source=\"p\" target=\"q\"><data key=\"a\">2147483647</data></edge>"
                      "<edge source=\"q\" target=\"r\"><data key=\"a\">1e2</data></edge>"),
            "p q r | p-q:2147483647 q-r:100"},
        ReadCase{"graphml_default_weight", F::GraphML,
                 GraphMLOf("<key id=\"w\" for=\"edge\" attr.name=\"weight\" attr.type=\"float\">"
                           "<default>8</default></key>",
                           "<node id=\"p\"/><node id=\"q\"/><node id=\"r\"/>"
                           "<edge source=\"p\" target=\"q\"/>"
                           "<edge source=\"q\" target=\"r\"><data key=\"w\">4</data></edge>"),
                 "p q r | p-q:8 q-r:4"},
        ReadCase{"graphml_no_weight_key", F::GraphML,
                 GraphMLOf("", "<node id=\"p\"/><node id=\"q\"/><edge source=\"q\" target=\"p\"/>"),
                 "p q | q-p:1"},
        ReadCase{"graphml_edge_before_its_nodes", F::GraphML,
                 GraphMLOf("", "<edge source=\"x\" target=\"y\"/><node id=\"x\"/><node id=\"y\"/>"),
                 "x y | x-y:1"},
        ReadCase{"graphml_directed", F::GraphML,
                 GraphMLOf(WeightKey,
                           "<node id=\"p\"/><node id=\"q\"/><edge source=\"p\" target=\"q\">"
                           "<data key=\"w\">6</data></edge>",
                           "directed"),
                 "p q | p-q:6", true},
        ReadCase{"graphml_one_directed_edge", F::GraphML,
                 GraphMLOf(WeightKey,
                           "<node id=\"p\"/><node id=\"q\"/><node id=\"r\"/>"
                           "<edge source=\"p\" target=\"q\"><data key=\"w\">6</data></edge>"
                           "<edge source=\"r\" target=\"q\" directed=\"true\">"
                           "<data key=\"w\">2</data></edge>"),
                 "p q r | p-q:6 r-q:2", true},
        ReadCase{"graphml_nodes_only_keep_file_order", F::GraphML,
                 GraphMLOf("", "<node id=\"z\"/><node id=\"m\"/><node id=\"a\"/>"), "z m a |"},
        // DOT
        ReadCase{"dot_chain", F::Dot, "graph { a -- b -- c }", "a b c | a-b:1 b-c:1"},
        ReadCase{"dot_digraph", F::Dot, "digraph { b -> a [weight=3] }", "a b | b-a:3", true},
        ReadCase{"dot_strict_merges_repeats", F::Dot,
                 "strict graph { a -- b [weight=2]; b -- a; a -- b }", "a b | a-b:2"},
        ReadCase{"dot_subgraph_ends", F::Dot, "graph { a -- {b c} -- d }",
                 "a b c d | a-b:1 a-c:1 b-d:1 c-d:1"},
        ReadCase{"dot_default_attributes", F::Dot,
                 "graph { edge [weight=4]; a -- b; c -- d [weight=2]; subgraph { edge [weight=9] e "
                 "-- a } }",
                 "a b c d e | a-b:4 c-d:2 e-a:9"},
        ReadCase{
            "dot_quoted_ids", F::Dot,
            "graph { \"New York\" -- \"Saint \\\"Louis\\\"\" [weight=\"12\"]; \"a\" + \"b\" -- c }",
            "ab c New York Saint \"Louis\" | ab-c:1 New York-Saint \"Louis\":12"},
        ReadCase{"dot_comments", F::Dot,
                 "// a line comment\n/* a block\n comment */ graph {\n# a preprocessor-style line\n"
                 "  a -- b // after\n  b /* inside */ -- c\n}\n",
                 "a b c | a-b:1 b-c:1"},
        ReadCase{"dot_label_as_weight", F::Dot,
                 "graph { a -- b [label=7]; b -- c [label=\"seven\"]; c -- d [label=5, weight=2] }",
                 "a b c d | a-b:7 b-c:1 c-d:2"},
        // The second edge between a and b goes into b's array, after b -- c:
        // entries come in file order, not in the order of the nodes.
        ReadCase{"dot_edges_out_of_node_order", F::Dot,
                 "graph { a; b; c; b -- c [weight=1]; a -- b [weight=2]; a -- b [weight=3] }",
                 "a b c | a-b:2 b-c:1 b-a:3"},
        ReadCase{
            "dot_label_numbers", F::Dot,
            "graph { a -- b [label=\"12\"]; b -- c [label=\"4.0\"]; c -- d [label=\"12 km\"] }",
            "a b c d | a-b:12 b-c:4 c-d:1"},
        ReadCase{"dot_latin1_charset", F::Dot, "graph { charset=latin1; \"\xC9tang\" -- b }",
                 "b \xC9tang | \xC9tang-b:1"},
        // Edge lists
        ReadCase{"edges_blank_separated", F::BlankEdgeList, "b a 3\nc  b\t\n\na c 2.0\n",
                 "a b c | a-c:2 b-a:3 c-b:1"},
        ReadCase{"edges_comma_separated", F::CommaEdgeList,
                 "New York, Boston, 5\r\nBoston,Albany\r\n",
                 "Albany Boston New York | Boston-Albany:1 New York-Boston:5"},
        ReadCase{"edges_tab_separated", F::BlankEdgeList, "San Jose\tSanta Cruz\t4\n",
                 "San Jose Santa Cruz | San Jose-Santa Cruz:4"},
        ReadCase{"edges_comments", F::BlankEdgeList,
                 "# from the textbook\n  # indented\na b 1\n# end\n", "a b | a-b:1"},
        ReadCase{"edges_header_by_third_field", F::CommaEdgeList, "from,to,cost\na,b,4\n",
                 "a b | a-b:4"},
        ReadCase{"edges_header_by_names", F::BlankEdgeList, "Source TARGET\na b\n", "a b | a-b:1"},
        ReadCase{"edges_numeric_first_line_is_data", F::BlankEdgeList, "1 2 9\n2 3 8\n",
                 "1 2 3 | 1-2:9 2-3:8"},
        // Comma-separated files as RFC 4180 quotes them.
        ReadCase{"csv_quoted_fields", F::CommaEdgeList, "\"New York\",\"Boston\",215\n",
                 "Boston New York | New York-Boston:215"},
        ReadCase{"csv_quotes_hold_commas_and_quotes", F::CommaEdgeList,
                 "source,target,weight\n\"Washington, D.C.\", \"the \"\"Big\"\" Apple\" ,\"4\"\n",
                 "the \"Big\" Apple Washington, D.C. | Washington, D.C.-the \"Big\" Apple:4"},
        ReadCase{"csv_quotes_hold_tabs_and_line_breaks", F::CommaEdgeList,
                 "\"a\tb\",c\n\"two\r\nlines\",c,3\r\n",
                 "a\tb c two\r\nlines | a\tb-c:1 two\r\nlines-c:3"},
        ReadCase{"csv_quoted_hash_is_a_name", F::CommaEdgeList, "\"#1\",b\n# a comment \"\nb,c\n",
                 "#1 b c | #1-b:1 b-c:1"},
        ReadCase{"csv_quote_inside_a_plain_field", F::CommaEdgeList, "it\"s,b\n",
                 "b it\"s | it\"s-b:1"},
        ReadCase{"txt_quotes_are_characters", F::BlankEdgeList, "\"a b\n", "\"a b | \"a-b:1"},
        ReadCase{"edges_utf8_with_bom", F::CommaEdgeList, "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9,hiver\n",
                 "hiver \xE9t\xE9 | \xE9t\xE9-hiver:1"}),
    [](const auto& info) { return std::string(info.param.style); });

// Parallel edges and loops: kept where the store holds them (one entry each
// way, one loop per vertex), merged and reported otherwise.
TEST(StoreMapping, KeepsParallelEdgesEachWayAndReportsTheRest) {
    // The store has one entry at each end of a pair, so two parallel edges fit and a third must be
    // merged. For weights 5, 3 and 1 the first two become a-b:5 and b-a:3; the third goes to the
    // heavier entry and lowers it to 1, giving a-b:1 b-a:3. With 9 as the third weight the 5
    // stays, as it is the lighter of the two. A loop has one entry, so loops of 4 and 2 at a leave
    // a-a:2.
    const struct {
        const char* text;
        const char* graph;
        const char* reported; // nullptr: no merge notice
    } cases[] = {
        {"a b 5\na b 3\n", "a b | a-b:5 b-a:3", nullptr},
        {"a b 5\nb a 3\n", "a b | a-b:5 b-a:3", nullptr},
        {"a a 4\nb a 1\n", "a b | a-a:4 b-a:1", nullptr},
        {"a b 5\na b 3\na b 1\n", "a b | a-b:1 b-a:3", "\"a\" -- \"b\""},
        {"a b 5\na b 3\na b 9\n", "a b | a-b:5 b-a:3", "\"a\" -- \"b\""},
        {"a a 4\na a 2\n", "a | a-a:2", "loop at \"a\""},
    };
    for (const auto& c : cases) {
        // Names the input in any failure message of this round; without it a failure in the loop
        // would not tell which row it came from.
        SCOPED_TRACE(c.text);
        const TImportResult result = Import(F::BlankEdgeList, c.text);
        EXPECT_EQ(Describe(*result.graph), c.graph);
        // Stays empty unless a notice speaks of merging. The rows with no expected notice compare
        // it with "", so a failure prints the notice that should not be there.
        std::string merged;
        for (const std::string& n : result.notices)
            if (n.find("merged") != std::string::npos)
                merged = n;
        if (c.reported) {
            EXPECT_NE(merged.find(c.reported), std::string::npos) << merged;
        } else {
            EXPECT_EQ(merged, "");
        }
    }
}

// A random edge list, with repeats and loops among unrepeated edges, gives
// the graph that the rule above makes of it edge by edge: the first edge
// between two vertices an entry at its source, the second the entry the
// other way, every further one merged into the heavier of the two.
TEST(StoreMapping, RepeatsAmongManyEdgesFollowTheRule) {
    // A fixed seed makes the test repeatable. The C++ standard fixes the numbers that mt19937
    // draws, and the remainders below avoid the distribution classes, whose results may differ
    // between standard libraries.
    std::mt19937 random(20261225u);
    const int n = 40;
    std::string text;
    std::vector<std::array<int, 3>> edges;
    // Of the 600 edges, the 200 with k divisible by 3 are loops on purpose. With 40 vertices, at
    // least one vertex must then get several loops, so merging of loops is exercised whatever is
    // drawn.
    for (int k = 0; k < 600; ++k) {
        const int a = static_cast<int>(random() % n);
        // When the loop branch is taken no number is drawn for b. The count of draws per edge
        // therefore varies, and changing this line changes the whole sequence after it.
        const int b = k % 3 == 0 ? a : static_cast<int>(random() % n);
        // Weights run from -10 to 39. The negative ones make sure that "lighter" is judged by the
        // signed value.
        const int w = static_cast<int>(random() % 50) - 10;
        edges.push_back({a, b, w});
        text += "v" + std::to_string(a) + " v" + std::to_string(b) + " " + std::to_string(w) + "\n";
    }
    // The rule, by vertex in order of first mention: its entries in file order.
    std::vector<int> order;
    // Maps a vertex number to its index in order. The index offered to emplace is the size before
    // the push_back, and the vertex is appended only if emplace inserted it, so the two stay in
    // step and a repeated mention changes neither.
    std::map<int, int> place;
    for (const auto& e : edges)
        for (const int v : {e[0], e[1]})
            if (place.emplace(v, static_cast<int>(order.size())).second)
                order.push_back(v);
    std::vector<std::vector<std::pair<int, int>>> entries(order.size()); // (to, weight)
    // Entries are remembered by slot number and not by pointer or reference, because the vectors
    // in entries grow while the edges are worked through, and growth would leave pointers into
    // them dangling.
    std::map<std::pair<int, int>, std::pair<int, std::size_t>> at; // (from, to) -> (owner, slot)
    // Replays the file edge by edge into a plain model of the store, independent of the importer.
    // An edge takes the free entry at its source, else the free entry at its target, else it is
    // merged. For 1-2 with 5, then 2-1 with 3, the second edge is the first one from 2 to 1 and so
    // becomes an entry at vertex 2, just as a repeated 1-2 would.
    for (const auto& [a, b, w] : edges) {
        const auto forward = at.find({a, b});
        const auto backward = at.find({b, a});
        if (forward == at.end()) {
            // The size is read before the push_back below, so it is the slot that the new entry is
            // about to take. Swapping the two statements would record one slot too many.
            at[{a, b}] = {a, entries[place[a]].size()};
            // The test a != b keeps loops out of the second branch: a loop's forward and backward
            // keys are the same, so it has one entry and further loops go to the merging branch.
            entries[place[a]].push_back({b, w});
        } else if (a != b && backward == at.end()) {
            at[{b, a}] = {b, entries[place[b]].size()};
            entries[place[b]].push_back({a, w});
        } else {
            // Both look-ups have succeeded here: forward because the first branch was not taken,
            // backward because the second was not, unless the edge is a loop, for which backward
            // is not used. On equal weights the entry at this edge's own source is the one kept as
            // heavier, since the other must be strictly heavier to replace it.
            auto* heavier = &entries[place[a]][forward->second.second];
            if (a != b) {
                auto* other = &entries[place[b]][backward->second.second];
                if (other->second > heavier->second)
                    heavier = other;
            }
            // Only the heavier entry can change, and only downwards. A pair therefore ends with
            // the two lightest weights seen: entries 5 and 3 with a further 4 become 4 and 3, and
            // a further 9 leaves them as they were.
            heavier->second = std::min(heavier->second, w);
        }
    }
    const TImportResult result = Import(F::BlankEdgeList, text);
    const TGraphList& g = *result.graph;
    // Fatal on a mismatch, because the loop below uses the names of the graph to index the model.
    ASSERT_EQ(g.Count(), static_cast<int>(order.size()));
    for (int i = 0; i < g.Count(); ++i) {
        // The store's list order need not be the order of first mention, so each vertex is matched
        // by its number and not by its index: "v17" gives 17, and place gives its row in entries.
        const int v = std::stoi(g.Get(i).substr(1));
        const auto& expected = entries[place[v]];
        const TEdgeArray& got = g.Node(i)->Edges;
        // Must be fatal: the loop below indexes expected with the positions of got, and a longer
        // got would read past its end.
        ASSERT_EQ(got.size(), expected.size()) << g.Get(i);
        for (std::size_t k = 0; k < got.size(); ++k) {
            // ToIndex is a place in the store's list and the model holds vertex numbers, so the
            // two are compared by name. The entries are compared in sequence, which also checks
            // that they come in file order.
            EXPECT_EQ(g.Get(got[k].ToIndex), "v" + std::to_string(expected[k].first));
            EXPECT_EQ(got[k].Weight, expected[k].second);
        }
    }
}

// Input names are UTF-8, are stored as Latin-1 and are compared without regard to case. The rows
// try each way a name can fail: bytes that are not UTF-8, a character beyond Latin-1, and two
// names that differ only in case.
TEST(StoreMapping, NamesAreLatin1AndDistinctInTheStoresOrder) {
    // The two overlong rows both encode 'A', hex 41, in more bytes than needed: C1 81 carries the
    // bits 1 and 000001, and E0 81 81 carries the same value in three bytes. UTF-8 forbids such
    // forms, so a decoder that only adds up the bits would wrongly accept them. FF and FE do not
    // occur in UTF-8 at all.
    const struct {
        const char* text;
        const char* error; // nullptr: reads
    } cases[] = {
        {"\xC3\xA9 b\n", nullptr},                                         // é fits in Latin-1
        {"\xE4\xB8\xAD b\n", "\"\xE4\xB8\xAD\" has a character (U+4E2D)"}, // 中 does not
        {"\xFF\xFE b\n", "is not UTF-8 text"},
        {"\xC1\x81 b\n", "is not UTF-8 text"}, // an overlong 'A'
        {"\xE0\x81\x81 b\n", "is not UTF-8 text"},
        {"Anna anna\n", "Vertices \"Anna\" and \"anna\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (!c.error) {
            EXPECT_NO_THROW(Import(F::BlankEdgeList, c.text));
            continue;
        }
        try {
            Import(F::BlankEdgeList, c.text);
            // A non-fatal failure, so the remaining rows still run. Reaching this line means that
            // Import returned where it should have thrown.
            ADD_FAILURE() << "read";
        } catch (const EGraphFormatError& e) {
            EXPECT_NE(e.Detail().find(c.error), std::string::npos) << e.Detail();
            EXPECT_EQ(e.Line(), 1);
        }
    }
}

// Calls ParseWholeNumber directly. A weight may be written with blanks around it, a plus sign, a
// zero fraction or an exponent, as long as its value is whole and fits in 32 bits. Each refused
// text must also give the right one of three reasons.
TEST(WholeNumbers, AreTheOnlyWeights) {
    // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit in a 32-bit
    // int, so its literal would have a wider type. The rows on either side of the limits, such as
    // 2147483647 and 3000000000, separate a number out of range from a text that is no number.
    // Blanks are allowed at the ends, as in " -17 ", but not inside, as in "4 5".
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
        const char* why;
    } cases[] = {
        {"3", 3, ""},
        {" -17 ", -17, ""},
        {"+8", 8, ""},
        {"3.0", 3, ""},
        {"1e3", 1000, ""},
        {"-2147483648", -2147483647 - 1, ""},
        {"2147483647", 2147483647, ""},
        {"2.5", std::nullopt, "is not a whole number"},
        {"3000000000", std::nullopt, "is outside the 32-bit range"},
        {"-2147483649", std::nullopt, "is outside the 32-bit range"},
        {"3e10", std::nullopt, "is outside the 32-bit range"},
        {"99999999999999999999999", std::nullopt, "is outside the 32-bit range"},
        {"", std::nullopt, "is not a number"},
        {"five", std::nullopt, "is not a number"},
        {"inf", std::nullopt, "is not a number"},
        {"nan", std::nullopt, "is not a number"},
        {"0x10", std::nullopt, "is not a number"},
        {"+-3", std::nullopt, "is not a number"},
        {"4 5", std::nullopt, "is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh string for each row, so that a reason from an earlier row cannot be taken for
        // this one. For a number that is read it must still be empty afterwards.
        std::string why;
        EXPECT_EQ(ParseWholeNumber(c.text, &why), c.value);
        EXPECT_EQ(why, c.why);
    }
}

// Malformed files: one error, with the file's name and, where known, the line.
struct BadCase {
    // Becomes part of the test's name, under the same limits as the style of a ReadCase.
    const char* name;
    // The name given to the file on disk. Its extension is what ImportGraph chooses the format by,
    // so "a.csv" and "a.txt" send similar text to different readers.
    const char* file;
    // A std::string and not a char pointer, because some inputs contain NUL bytes and need their
    // length kept.
    std::string bytes;
    // A part of the expected message, not the whole of it.
    const char* says;
    int line; // 0: no line in the message
};

class RefusesMalformed : public ::testing::TestWithParam<BadCase> {};

// Writes the bytes to a real file and imports it by path, so that the choice by extension and the
// path in the message are tested as well. Only EGraphFormatError is caught; any other exception
// leaves the test body and GoogleTest counts it as a failure.
TEST_P(RefusesMalformed, WithOneClearError) {
    const BadCase& c = GetParam();
    // Deletes the directory with the file when the test ends, including when an assertion or an
    // exception ends it early.
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(c.file));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The size is passed because the data may hold NUL bytes; the overload that takes only a
    // pointer would stop at the first of them and write a shortened file.
    out.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
    // QFile buffers what it is given. Closing it puts the bytes on disk before the importer opens
    // the same path.
    out.close();
    try {
        ImportGraph(path);
        FAIL() << "imported";
    } catch (const EGraphFormatError& e) {
        const std::string message = e.Message();
        EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(e.Line(), c.line) << message;
        if (c.line > 0) {
            EXPECT_NE(message.find("(line " + std::to_string(c.line) + ")"), std::string::npos)
                << message;
        }
    }
}

const std::string Binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\x01\x02", 18);

INSTANTIATE_TEST_SUITE_P(
    Formats, RefusesMalformed,
    ::testing::Values(
        BadCase{"graphml_unclosed", "a.graphml",
                "<?xml version=\"1.0\"?>\n<graphml>\n<graph edgedefault=\"undirected\">\n<node "
                "id=\"a\">\n"
                "<node id=\"b\"/>\n",
                "not well formed", 6},
        BadCase{"graphml_unknown_node", "a.graphml",
                GraphMLOf("", "<node id=\"a\"/>\n<edge source=\"a\" target=\"zz\"/>\n"),
                "\"zz\", which is not in the file", 5},
        BadCase{"graphml_weight_not_a_number", "a.graphml",
                GraphMLOf(WeightKey,
                          "<node id=\"a\"/><node id=\"b\"/>\n<edge source=\"a\" target=\"b\">"
                          "<data key=\"w\">heavy</data></edge>\n"),
                "weight \"heavy\" of the edge \"a\" -- \"b\" is not a number", 6},
        BadCase{"graphml_half_weight", "a.graphml",
                GraphMLOf(WeightKey,
                          "<node id=\"a\"/><node id=\"b\"/>\n<edge source=\"a\" target=\"b\">"
                          "<data key=\"w\">2.5</data></edge>\n"),
                "is not a whole number", 6},
        BadCase{"graphml_node_twice", "a.graphml",
                GraphMLOf("", "<node id=\"a\"/>\n<node id=\"a\"/>\n"), "\"a\" is given twice", 5},
        BadCase{"graphml_hyperedge", "a.graphml",
                GraphMLOf("", "<node id=\"a\"/>\n<hyperedge><endpoint node=\"a\"/></hyperedge>\n"),
                "Hyperedges", 5},
        BadCase{"graphml_other_xml", "a.graphml", "<?xml version=\"1.0\"?>\n<svg/>\n",
                "root element is <svg>", 2},
        BadCase{"graphml_binary", "a.graphml", Binary, "not well formed", 1},
        BadCase{"dot_syntax", "a.dot", "graph {\n a -- b\n c -- ;\n}\n", "syntax error near ';'",
                3},
        BadCase{"dot_binary", "a.gv", Binary, "NUL byte", 3},
        BadCase{"dot_empty", "a.dot", "  \n", "no graph", 0},
        BadCase{"dot_two_graphs", "a.dot", "graph { a } graph { b }", "more than one graph", 0},
        BadCase{"dot_trailing_text", "a.dot", "graph { a }\n\nstray words\n", "syntax error", 3},
        BadCase{"dot_big_weight", "a.dot", "graph { a -- b [weight=3000000000] }",
                "weight \"3000000000\" of the edge \"a\" -- \"b\" is outside the 32-bit range", 0},
        BadCase{"dot_ends_in_a_string", "a.dot", "graph { b }\n\"pos",
                "ends inside a quoted string", 0},
        BadCase{"dot_ends_in_a_comment", "a.dot", "graph { b }\n/* pos",
                "ends inside a quoted string", 0},
        BadCase{"dot_ends_in_html", "a.dot", "graph { b }\n<<a>", "ends inside a quoted string", 0},
        BadCase{"dot_percent_id", "a.dot", "graph { \"%1\" -- b }", "begins with '%'", 0},
        BadCase{"dot_empty_id", "a.dot", "graph {\n a -- b [label=\"\"]\n \"\" -- c\n}\n",
                "A vertex name is empty", 3},
        BadCase{"dot_empty_joined_id", "a.dot",
                "graph {\n x = \"\"\n a -- b:\"\"\n\n c -- \"\" + \"\"\n}\n",
                "A vertex name is empty", 5},
        BadCase{"dot_empty_html_id", "a.dot", "graph {\n a\n /* \"\" */\n <> -- b\n}\n",
                "A vertex name is empty", 4},
        BadCase{"dot_half_label", "a.dot", "graph { a -- b [label=3.5] }",
                "weight \"3.5\" of the edge \"a\" -- \"b\" is not a whole number", 0},
        BadCase{"dot_huge_label", "a.dot", "graph { a -- b [label=\"1e12\"] }",
                "is outside the 32-bit range", 0},
        BadCase{"graphml_empty_id", "a.graphml",
                GraphMLOf("", "<node id=\"a\"/>\n<node id=\"\"/>\n"), "A vertex name is empty", 5},
        BadCase{"csv_empty_quoted_name", "a.csv", "a,b\n\"\",c\n", "A vertex name is empty", 2},
        BadCase{"csv_unclosed_quote", "a.csv", "a,b\n\"c,d\ne,f\n", "no closing quote", 2},
        BadCase{"csv_text_after_quote", "a.csv", "a,b\n\n\"c\"d,e\n", "follows the closing quote",
                3},
        BadCase{"csv_line_after_a_quoted_line_break", "a.csv", "\"a\nb\",c\nd\n", "has 1 field", 3},
        BadCase{"dot_bad_pos", "a.dot", "graph { a [pos=\"1;2\"] }", "\"1;2\" of node \"a\"", 0},
        BadCase{"edges_four_fields", "a.csv", "a,b,1\nb,c,2,3\n", "has 4 fields", 2},
        BadCase{"edges_one_field", "a.txt", "a b\nlonely\n", "has 1 field", 2},
        BadCase{"edges_bad_weight", "a.edgelist", "a b 1\nb c x\n",
                "weight \"x\" of the edge \"b\" -- \"c\"", 2},
        BadCase{"edges_empty_name", "a.csv", "a,b\n,c\n", "empty", 2},
        BadCase{"edges_names_equal_but_for_case", "a.txt", "Bob x 1\nx bob 2\n",
                "Vertices \"Bob\" and \"bob\" have names that the graph cannot tell apart", 2},
        BadCase{"edges_long_names_equal_but_for_case", "a.txt",
                "a Vertex_Number_1 1\nvertex_number_1 b 2\nVertex_Number_2 a 3\n",
                "Vertices \"Vertex_Number_1\" and \"vertex_number_1\" have names", 2},
        BadCase{"edges_binary", "a.csv", Binary, "NUL byte", 3},
        BadCase{"unknown_extension", "a.xyz", "a b\n", "from its extension", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Edges that the file gives no usable weight get 1, and the import says how
// many and why, naming the GraphML keys that it saw.
TEST(StoreMapping, DefaultWeightsAreCountedAndExplained) {
    // The notices are given in full, so wording, count and singular or plural are all fixed here.
    // In graphml_other_key the key for nodes, "size", is left out of the list of edge keys, the
    // one for "all" counts as an edge key, and as it has no attr.name it is shown by its id, "d2".
    // In dot_word_label just one of three edges counts: the first has a weight and the last a
    // numeric label. A default declared by the weight key counts as a given weight, so
    // graphml_default expects no notice.
    const struct {
        const char* name;
        F format;
        std::string text;
        const char* notice; // nullptr: every edge has its own weight
    } cases[] = {
        {"dot_none", F::Dot, "graph { a -- b; b -- c }",
         "2 edges have the weight 1: the file gives neither a weight nor a label that is a "
         "number."},
        {"dot_word_label", F::Dot,
         "graph { a -- b [weight=3]; b -- c [label=\"12 km\"]; c -- d [label=4] }",
         "1 edge has the weight 1: the file gives neither a weight nor a label that is a number "
         "(such as the label \"12 km\")."},
        {"dot_all_given", F::Dot, "graph { a -- b [weight=3]; b -- c [label=4] }", nullptr},
        {"graphml_other_key", F::GraphML,
         GraphMLOf("<key id=\"d1\" for=\"edge\" attr.name=\"length\" attr.type=\"double\"/>\n"
                   "<key id=\"d2\" for=\"all\" attr.type=\"string\"/>\n"
                   "<key id=\"d3\" for=\"node\" attr.name=\"size\" attr.type=\"int\"/>\n",
                   "<node id=\"a\"/><node id=\"b\"/><node id=\"c\"/>"
                   "<edge source=\"a\" target=\"b\"><data key=\"d1\">2.5</data></edge>"
                   "<edge source=\"b\" target=\"c\"><data key=\"d1\">4</data></edge>"),
         "2 edges have the weight 1: the file has no edge key whose attr.name is \"weight\" "
         "(its edge keys: \"length\", \"d2\")."},
        {"graphml_no_keys", F::GraphML,
         GraphMLOf("", "<node id=\"a\"/><node id=\"b\"/><edge source=\"a\" target=\"b\"/>"),
         "1 edge has the weight 1: the file has no edge key whose attr.name is \"weight\" (it "
         "declares no edge keys)."},
        {"graphml_missing_data", F::GraphML,
         GraphMLOf(WeightKey, "<node id=\"a\"/><node id=\"b\"/><node id=\"c\"/>"
                              "<edge source=\"a\" target=\"b\"><data key=\"w\">5</data></edge>"
                              "<edge source=\"b\" target=\"c\"/>"),
         "1 edge has the weight 1: no <data> for the weight key, which has no default."},
        {"graphml_default", F::GraphML,
         GraphMLOf("<key id=\"w\" for=\"edge\" attr.name=\"weight\"><default>8</default></key>",
                   "<node id=\"a\"/><node id=\"b\"/><edge source=\"a\" target=\"b\"/>"),
         nullptr},
        {"edges_two_fields", F::BlankEdgeList, "a b\nb c 4\nc d\n",
         "2 edges have the weight 1: the lines give no third field."},
        {"edges_all_weighed", F::CommaEdgeList, "a,b,1\nb,c,4\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TImportResult result = Import(c.format, c.text);
        // These files also give no positions, so other notices can come along with this one. Only
        // those about the default weight are collected.
        std::vector<std::string> said;
        for (const std::string& n : result.notices)
            if (n.find("the weight 1") != std::string::npos)
                said.push_back(n);
        if (c.notice) {
            // Comparing whole vectors requires exactly one such notice with exactly this text; a
            // second one would fail as well.
            EXPECT_EQ(said, std::vector<std::string>{c.notice});
        } else {
            // GoogleTest evaluates the streamed part only if the check fails, so front is called
            // only when there is an element to print.
            EXPECT_TRUE(said.empty()) << said.front();
        }
    }
}

// Positions that files give: kept, scaled and moved, flipped for DOT.
TEST(Positions, KeptScaledOrFlipped) {
    // The expected points follow from a picture whose disc centres range from 10 to 374 on each
    // axis, with the middle at 192. In scaled_and_moved the factor is 364 / 2000 = 0.182, so the
    // height 500 becomes 91 and runs from 146.5 to 237.5 around 192, expected as 146 and 238.
    // Together with 20.5 giving 20, this matches halves going to the even neighbour. In
    // one_disc_over_the_border an x of 5 is enough to have the whole box fitted, and a width of
    // 100 then grows to 364.
    const struct {
        const char* name;
        F format;
        std::string text;
        std::vector<TPoint> expected; // in the store's list order
        // Whether the import must say that it scaled the positions. For DOT files, flipping alone
        // does not count: y becomes 384 - y there, so 20 gives 364 and 300 gives 84, and no such
        // notice is expected.
        bool fitted;
    } cases[] = {
        {"kept",
         F::GraphML,
         GraphMLOf("<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>"
                   "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>",
                   "<node id=\"a\"><data key=\"x\">10</data><data key=\"y\">374</data></node>"
                   "<node id=\"b\"><data key=\"x\">200.4</data><data key=\"y\">20.5</data></node>"),
         {{10, 374}, {200, 20}},
         false},
        {"scaled_and_moved",
         F::GraphML,
         GraphMLOf("<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>"
                   "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>",
                   "<node id=\"a\"><data key=\"x\">-1000</data><data key=\"y\">0</data></node>"
                   "<node id=\"b\"><data key=\"x\">1000</data><data key=\"y\">500</data></node>"
                   "<node id=\"c\"><data key=\"x\">0</data><data key=\"y\">250</data></node>"),
         // width 2000 becomes 364 pixels; the box is centred on 192.
         {{10, 146}, {374, 238}, {192, 192}},
         true},
        {"one_disc_over_the_border",
         F::GraphML,
         GraphMLOf("<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"int\"/>"
                   "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"int\"/>",
                   "<node id=\"a\"><data key=\"x\">5</data><data key=\"y\">100</data></node>"
                   "<node id=\"b\"><data key=\"x\">105</data><data key=\"y\">100</data></node>"),
         {{10, 192}, {374, 192}},
         true},
        {"dot_flipped_kept",
         F::Dot,
         "graph { a [pos=\"30,20!\"]; b [pos=\"100,300\"] }",
         {{30, 364}, {100, 84}},
         false},
        {"dot_flipped_and_scaled",
         F::Dot,
         "graph { a [pos=\"0,0\"]; b [pos=\"1000,1000\"] }",
         {{10, 374}, {374, 10}},
         true},
        {"single_vertex_outside", F::Dot, "graph { a [pos=\"-50,-50\"] }", {{192, 192}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TImportResult result = Import(c.format, c.text);
        // Collected in list order, which is the order of the expected points, and compared as a
        // whole, so a missing or an extra vertex fails too.
        std::vector<TPoint> got;
        for (int i = 0; i < result.graph->Count(); ++i)
            got.push_back({result.graph->Node(i)->X, result.graph->Node(i)->Y});
        EXPECT_EQ(got, c.expected);
        const bool told =
            std::any_of(result.notices.begin(), result.notices.end(),
                        [](const std::string& n) { return n.find("scaled") != std::string::npos; });
        EXPECT_EQ(told, c.fitted);
    }
}

// The two vertices form a 3-4-5 triangle, 5000 apart in the file. That is too large for the
// picture, so the height of 4000 shrinks to 364, the width of 3000 to 273, and the distance to
// about 455. An edge that took its distance before the fitting would carry 5000.
TEST(Positions, DistanceIsWorkedOutFromTheFinalPositions) {
    const TImportResult result =
        Import(F::Dot, "graph { a [pos=\"0,0\"]; b [pos=\"3000,4000\"]; a -- b }");
    const TNode& a = *result.graph->Node(0);
    const TNode& b = *result.graph->Node(1);
    EXPECT_EQ(a.Edges.front().Distance, PointDistance({a.X, a.Y}, {b.X, b.Y}));
    EXPECT_NE(a.Edges.front().Distance, 5000); // not the file's length
}

// Layouts: every disc inside, no two overlapping, up to 40 vertices and at
// the 200 that the window lays out.
struct Shape {
    // Shown in failure messages through SCOPED_TRACE. The vertices of a shape are the numbers 0 to
    // n - 1 and the edges are pairs of them, the form that LayOutGraph takes directly, without a
    // file or a store.
    const char* name;
    std::int32_t n;
    std::vector<std::pair<std::int32_t, std::int32_t>> edges;
};

// Joins neighbours in the half-open range from `from` up to but not including `to`. Path(0, 40)
// gives the 39 edges 0-1 to 38-39, and Path(21, 36) ends at vertex 35. A range with fewer than two
// vertices gives no edges.
std::vector<std::pair<std::int32_t, std::int32_t>> Path(std::int32_t from, std::int32_t to) {
    std::vector<std::pair<std::int32_t, std::int32_t>> e;
    for (std::int32_t v = from; v + 1 < to; ++v)
        e.emplace_back(v, v + 1);
    return e;
}

// Lists each pair once, smaller number first, without loops: n(n - 1) / 2 edges, so 66 for 12
// vertices and 780 for 40.
std::vector<std::pair<std::int32_t, std::int32_t>> Complete(std::int32_t n) {
    std::vector<std::pair<std::int32_t, std::int32_t>> e;
    for (std::int32_t a = 0; a < n; ++a)
        for (std::int32_t b = a + 1; b < n; ++b)
            e.emplace_back(a, b);
    return e;
}

// Collects graphs that pull a layout in different directions: a single vertex, no edges at all,
// every edge, long paths, a hub, separate pieces, a grid, and loops with repeats, whose vertex 4
// has no edge.
std::vector<Shape> Shapes() {
    std::vector<Shape> shapes = {
        {"one", 1, {}},
        {"two", 2, {{0, 1}}},
        {"path_40", 40, Path(0, 40)},
        {"complete_12", 12, Complete(12)},
        {"complete_40", 40, Complete(40)},
        {"isolated_40", 40, {}},
        {"loops_and_repeats", 5, {{0, 0}, {0, 1}, {1, 0}, {0, 1}, {2, 3}}},
    };
    Shape star{"star_40", 40, {}};
    for (std::int32_t v = 1; v < 40; ++v)
        star.edges.emplace_back(0, v);
    shapes.push_back(star);
    // The pieces occupy consecutive runs of numbers: the path 0 to 14, the complete graph shifted
    // by 15 to lie on 15 to 20, and the path 21 to 35. The shift must match the ends of the
    // neighbouring paths, or the pieces would join up.
    Shape pieces{"components", 40, Path(0, 15)};
    for (const auto& e : Complete(6))
        pieces.edges.emplace_back(e.first + 15, e.second + 15);
    for (const auto& e : Path(21, 36))
        pieces.edges.push_back(e);
    shapes.push_back(pieces); // 36..39 stay alone
    // Vertex r * 6 + c stands in row r and column c. Each is joined to its right and lower
    // neighbour, which gives 30 + 30 = 60 edges. Without the test on the column, vertex 5 at the
    // end of the first row would be joined to vertex 6 at the start of the second.
    Shape grid{"grid_6x6", 36, {}};
    for (std::int32_t r = 0; r < 6; ++r)
        for (std::int32_t c = 0; c < 6; ++c) {
            if (c + 1 < 6)
                grid.edges.emplace_back(r * 6 + c, r * 6 + c + 1);
            if (r + 1 < 6)
                grid.edges.emplace_back(r * 6 + c, r * 6 + c + 6);
        }
    shapes.push_back(grid);
    // The largest sizes the window lays out at once: a connected graph of 200
    // vertices and 400 edges, and a forest of 20 paths of 10 vertices.
    Shape random{"random_200", 200, {}};
    std::mt19937 draw(200u);
    // Joins each vertex to one with a smaller number, since draw() % v lies between 0 and v - 1.
    // That makes a tree of 199 edges, so the graph is connected before anything else is added.
    // Starting at 1 also avoids a remainder by zero.
    for (std::int32_t v = 1; v < 200; ++v)
        random.edges.emplace_back(static_cast<std::int32_t>(draw() % static_cast<unsigned>(v)), v);
    // Fills up with 201 further edges between any two vertices. Loops and repeats can come out of
    // this, and the layout has to cope with them.
    while (random.edges.size() < 400)
        random.edges.emplace_back(static_cast<std::int32_t>(draw() % 200u),
                                  static_cast<std::int32_t>(draw() % 200u));
    shapes.push_back(random);
    Shape forest{"paths_20x10", 200, {}};
    // Path p takes the vertices p * 10 to p * 10 + 9. Each gives 9 edges, 180 in all, and none
    // leads from one path to another.
    for (std::int32_t p = 0; p < 20; ++p)
        for (const auto& e : Path(p * 10, p * 10 + 10))
            forest.edges.push_back(e);
    shapes.push_back(forest);
    return shapes;
}

TEST(Layout, EveryDiscInsideAndNoneOverlapping) {
    // Also with room kept on either side for names of eight characters.
    for (const std::int32_t room : {0, NameRoom(8)})
        for (const Shape& shape : Shapes()) {
            // Both the shape and the room go into the trace, because each shape is laid out once
            // for each room.
            SCOPED_TRACE(std::string(shape.name) + " with room " + std::to_string(room));
            const std::vector<TPoint> p = LayOutGraph(shape.n, shape.edges, room);
            ASSERT_EQ(p.size(), static_cast<std::size_t>(shape.n));
            // The room is checked to the left and right only, since a name is wider than its disc
            // but reaches out sideways. With room 0 the two checks ask no more than that the disc
            // itself fits across the picture.
            for (const TPoint& q : p) {
                EXPECT_TRUE(DiscInside(q)) << q.x << "," << q.y;
                EXPECT_GE(q.x - DiscRadius - room, 0) << "no room for the name at " << q.x;
                EXPECT_LE(q.x + DiscRadius + room, PictureSide - 1)
                    << "no room for the name at " << q.x;
            }
            // Looks at each pair once; at 200 vertices that is 19,900 pairs. The centres must be
            // two radii and the gap apart, so touching discs fail as well as overlapping ones.
            for (std::size_t i = 0; i < p.size(); ++i)
                for (std::size_t j = i + 1; j < p.size(); ++j)
                    EXPECT_GE(std::hypot(p[i].x - p[j].x, p[i].y - p[j].y),
                              2 * DiscRadius + DiscGap)
                        << i << " and " << j;
            // Calls the layout again with the same input and wants identical points. State carried
            // over between calls, or a random start without a fixed seed, would show up here.
            EXPECT_EQ(LayOutGraph(shape.n, shape.edges, room), p) << "not the same layout twice";
        }
}

// Where the program places the vertices, the longest name keeps its room on
// either side: centred on its vertex, NameCharWidth a letter.
TEST(Layout, NamesPlacedByTheProgramStayInThePicture) {
    // The first graph has no positions and is laid out. The second has all of them, but too large
    // for the picture, so they are scaled, and Birchwood, the longest name, is the vertex at the
    // right-hand edge, where its nine letters need the most room.
    const struct {
        const char* label;
        const char* dot;
    } cases[] = {
        {"laid_out", "graph { Ash -- Birch -- Cedar -- Dale -- Elm -- Fir -- Ash; Cedar -- Fir }"},
        {"scaled", "graph { Ash [pos=\"0,0\"]; Birchwood [pos=\"900,0\"]; Cedar [pos=\"450,700\"]; "
                   "Ash -- Birchwood -- Cedar }"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const TImportResult r = Import(F::Dot, c.dot);
        for (int i = 0; i < r.graph->Count(); ++i) {
            const TNode& v = *r.graph->Node(i);
            EXPECT_TRUE(DiscInside({v.X, v.Y}));
            // The store keeps names in Latin-1, one byte a letter, so the size in bytes is the
            // number of letters.
            const auto length = static_cast<std::int32_t>(r.graph->Get(i).size());
            // The product is formed before the division by 2; halving NameCharWidth first would
            // lose half a pixel per letter for an odd width.
            EXPECT_GE(v.X - length * NameCharWidth / 2, 0) << r.graph->Get(i);
            EXPECT_LE(v.X + length * NameCharWidth / 2, PictureSide - 1) << r.graph->Get(i);
        }
    }
    // Names of two letters reach no further than their discs: no room is kept.
    EXPECT_EQ(NameRoom(2), 0);
}

// Checks that the layout finds the components from the edges by itself: the starts listed in each
// case are used only to judge the result and are not passed to LayOutGraph.
TEST(Layout, ComponentsSideBySide) {
    // Each case: the graph and where its components start (they are runs of
    // consecutive vertices). No two components' boxes meet. (Not at 200
    // vertices: their discs take most of the places the picture has, and
    // pushing them apart mixes the components' borders.)
    struct Case {
        const char* name;
        std::int32_t n;
        std::vector<std::pair<std::int32_t, std::int32_t>> edges;
        // The first vertex of each component in ascending order. A component ends where the next
        // one starts, and the last one ends at n, so {0, 3, 6} with n = 12 means 0 to 2, 3 to 5
        // and 6 to 11. A wrong start would mix two components in one box.
        std::vector<std::int32_t> starts;
    };
    std::vector<Case> cases;
    Case small{"two_triangles_and_a_path",
               12,
               {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}},
               {0, 3, 6}};
    for (const auto& e : Path(6, 12))
        small.edges.push_back(e);
    cases.push_back(small);
    Case pieces{"path_complete_path_and_four_alone", 40, Path(0, 15), {0, 15, 21, 36, 37, 38, 39}};
    for (const auto& e : Complete(6))
        pieces.edges.emplace_back(e.first + 15, e.second + 15);
    for (const auto& e : Path(21, 36))
        pieces.edges.push_back(e);
    cases.push_back(pieces);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TPoint> p = LayOutGraph(c.n, c.edges);
        // Gives the bounds of the centres, not of the discs, as left, top, right, bottom for the
        // vertices from `from` up to but not including `to`.
        const auto box = [&](int from, int to) {
            // The bounds start inside out, so that the first vertex sets all four of them. A
            // component of one vertex then gets a box that is a single point.
            std::array<int, 4> b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
            for (int v = from; v < to; ++v) {
                b[0] = std::min(b[0], p[v].x);
                b[1] = std::min(b[1], p[v].y);
                b[2] = std::max(b[2], p[v].x);
                b[3] = std::max(b[3], p[v].y);
            }
            return b;
        };
        std::vector<std::array<int, 4>> boxes;
        // The condition handles the last component, which has no following start and runs to n.
        for (std::size_t i = 0; i < c.starts.size(); ++i)
            boxes.push_back(box(c.starts[i], i + 1 < c.starts.size() ? c.starts[i + 1] : c.n));
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                // Two boxes are apart if on at least one axis one of them ends strictly before the
                // other begins. Boxes spanning x from 10 to 90 and from 120 to 200 are apart
                // whatever their heights; sharing just one column, they would have to be apart in
                // y.
                const bool apart = boxes[a][2] < boxes[b][0] || boxes[b][2] < boxes[a][0] ||
                                   boxes[a][3] < boxes[b][1] || boxes[b][3] < boxes[a][1];
                EXPECT_TRUE(apart) << "components " << a << " and " << b << " overlap";
            }
    }
}

// A connected graph of n vertices: a random tree and as many more edges.
std::vector<std::pair<std::int32_t, std::int32_t>> RandomConnected(std::int32_t n, unsigned seed) {
    std::mt19937 draw(seed);
    std::vector<std::pair<std::int32_t, std::int32_t>> edges;
    // Each vertex is attached to an earlier one, so by induction all of them hang together,
    // whatever the seed. This needs n - 1 edges; the loop below brings the total to 2n.
    for (std::int32_t v = 1; v < n; ++v)
        edges.emplace_back(static_cast<std::int32_t>(draw() % static_cast<unsigned>(v)), v);
    // The extra edges may be loops or repeat earlier ones. Callers that cannot use those must
    // remove them, as the comparison with the sfdp command does.
    while (edges.size() < 2 * static_cast<std::size_t>(n))
        edges.emplace_back(static_cast<std::int32_t>(draw() % static_cast<unsigned>(n)),
                           static_cast<std::int32_t>(draw() % static_cast<unsigned>(n)));
    return edges;
}

// A component above KamadaKawaiLimit gets the layout that the sfdp command
// makes of the same graph (which places its box at the origin, so positions
// are compared relative to the first vertex), every time.
TEST(Layout, LargeComponentsGetTheSfdpCommandsLayout) {
    const std::int32_t n = 600;
    std::vector<std::pair<std::int32_t, std::int32_t>> edges = RandomConnected(n, 600u);
    // sfdp itself leaves out loops and repeats as the layout's graph does.
    std::sort(edges.begin(), edges.end());
    // std::unique drops only neighbours that are equal, so the sort has to come first. The pairs
    // (3, 7) and (7, 3) are not equal and both stay; as the file and SfdpLayout get the same list,
    // they see the same edges.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::erase_if(edges, [](const auto& e) { return e.first == e.second; });
    std::string dot = "graph {\n";
    // Names the vertices in number order ahead of any edge. Otherwise the command would create its
    // nodes in the order in which the edges mention them, and its numbering would differ from the
    // one SfdpLayout is given.
    for (std::int32_t v = 0; v < n; ++v)
        dot += std::to_string(v) + ";\n";
    for (const auto& [a, b] : edges)
        dot += std::to_string(a) + " -- " + std::to_string(b) + ";\n";
    dot += "}\n";
    QTemporaryDir dir;
    const QString path = dir.filePath("g.dot");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dot.c_str());
    // Flushes the text to disk before another process is told to read it.
    file.close();
    QProcess sfdp;
    // Needs the sfdp command of Graphviz on the search path of the machine that runs the tests.
    sfdp.start(QStringLiteral("sfdp"), {QStringLiteral("-Tdot"), path});
    // Waits up to a minute. The call also returns false if the command could not be started, so a
    // missing program fails here and not later as an empty output.
    ASSERT_TRUE(sfdp.waitForFinished(60000));
    ASSERT_EQ(sfdp.exitCode(), 0);
    const QString out = QString::fromUtf8(sfdp.readAllStandardOutput());
    // Starts as NAN so that a vertex that is not found in the output cannot pass: any difference
    // with NAN is NAN, and EXPECT_NEAR then fails.
    std::vector<std::pair<double, double>> command(static_cast<std::size_t>(n), {NAN, NAN});
    // Matches node statements, where the number stands between two tabs. In an edge statement such
    // as "0 -- 1" a space comes before the second number, so the position of an edge is not taken
    // for that of a node. The class that excludes ] also matches line breaks, which lets an
    // attribute list run over several lines.
    const QRegularExpression node(
        QStringLiteral("\t(\\d+)\t\\[[^\\]]*?pos=\"([^,\"]+),([^\"]+)\""));
    for (auto m = node.globalMatch(out); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        // The names in the file are the numbers 0 to 599, so the captured number is the index
        // itself.
        command[match.captured(1).toUInt()] = {match.captured(2).toDouble(),
                                               match.captured(3).toDouble()};
    }
    const std::vector<std::pair<double, double>> ours = SfdpLayout(n, edges);
    ASSERT_EQ(ours.size(), command.size());
    for (std::size_t v = 0; v < ours.size(); ++v) {
        // The command writes five digits: within a tenth of a point.
        EXPECT_NEAR(ours[v].first - ours[0].first, command[v].first - command[0].first, 0.2) << v;
        EXPECT_NEAR(ours[v].second - ours[0].second, command[v].second - command[0].second, 0.2)
            << v;
    }
    // Here the points are compared exactly and not within a tolerance, since both come from the
    // same code with the same input.
    EXPECT_EQ(SfdpLayout(n, edges), ours) << "not the same layout twice";
}

// Large graphs fill the picture: every disc inside, no two vertices on one
// pixel, the components apart, the same layout twice.
TEST(Layout, LargeGraphsSpreadOverThePicture) {
    std::vector<std::pair<std::int32_t, std::int32_t>> edges = RandomConnected(900, 900u);
    // The second graph's numbers are shifted by 900, so it takes 900 to 1299 and shares no vertex
    // with the first. The result is two components, each connected by its own tree.
    for (const auto& [a, b] : RandomConnected(400, 400u))
        edges.emplace_back(a + 900, b + 900);
    const std::vector<TPoint> p = LayOutGraph(1300, edges, NameRoom(5));
    ASSERT_EQ(p.size(), 1300u);
    // A set drops duplicates, so having as many pixels as vertices means that no two centres
    // coincide. Unlike the test of the smaller shapes, this one does not ask for a distance
    // between the discs.
    std::set<std::pair<std::int32_t, std::int32_t>> pixels;
    for (const TPoint& q : p) {
        EXPECT_TRUE(DiscInside(q)) << q.x << "," << q.y;
        pixels.emplace(q.x, q.y);
    }
    EXPECT_EQ(pixels.size(), p.size()) << "vertices share a pixel";
    const auto box = [&](std::size_t from, std::size_t to) {
        std::array<int, 4> b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (std::size_t v = from; v < to; ++v)
            b = {std::min(b[0], p[v].x), std::min(b[1], p[v].y), std::max(b[2], p[v].x),
                 std::max(b[3], p[v].y)};
        return b;
    };
    const auto a = box(0, 900);
    const auto b = box(900, 1300);
    // The same test as for the small components: the boxes of the centres must be apart on at
    // least one axis.
    EXPECT_TRUE(a[2] < b[0] || b[2] < a[0] || a[3] < b[1] || b[3] < a[1]) << "components overlap";
    EXPECT_EQ(LayOutGraph(1300, edges, NameRoom(5)), p) << "not the same layout twice";
}

TEST(Layout, FilesWithoutPositionsAreLaidOutAndSaySo) {
    // The second file gives a position for a but none for b. Such a file is treated as one without
    // positions and laid out as a whole.
    const TImportResult none = Import(F::Dot, "graph { a -- b -- c -- a; d }");
    const TImportResult some = Import(F::Dot, "graph { a [pos=\"1,1\"]; a -- b }");
    for (const TImportResult* r : {&none, &some}) {
        for (int i = 0; i < r->graph->Count(); ++i)
            EXPECT_TRUE(DiscInside({r->graph->Node(i)->X, r->graph->Node(i)->Y}));
        // Fatal, because front on an empty vector is undefined. The notice about the layout must
        // come first; the test below relies on that place when it removes it.
        ASSERT_FALSE(r->notices.empty());
        EXPECT_NE(r->notices.front().find("laid out"), std::string::npos);
    }
}

// A graph that is only solved needs no positions: a file without them (or
// with only some) is read without a layout, everything else as it would be;
// a file with every position is read exactly as it would be.
TEST(Layout, AGraphWhosePositionsGoUnusedIsNotLaidOut) {
    // The second row repeats an edge three times so that a merge notice is expected besides the
    // one about the layout, and the edge list has a loop. This shows that leaving out the layout
    // does not drop other notices.
    const struct {
        const char* name;
        F format;
        std::string text;
        // False for a file that gives every position: no layout is needed there, so both ways of
        // reading must agree in full.
        bool laidOut; // when the positions are needed
    } cases[] = {
        {"dot without positions", F::Dot, "graph { a -- b [weight=4]; b -- c -- a; d }", true},
        {"dot with some", F::Dot, "graph { a [pos=\"1,1\"]; a -- b; a -- b; a -- b }", true},
        {"edge list", F::BlankEdgeList, "x y 3\ny z 1\nz x 2\nx x 9\n", true},
        {"graphml without positions", F::GraphML,
         GraphMLOf(WeightKey, "<node id=\"p\"/><node id=\"q\"/>"
                              "<edge source=\"p\" target=\"q\"><data key=\"w\">7</data></edge>\n"),
         true},
        {"dot with every position", F::Dot,
         "graph { a [pos=\"0,0\"]; b [pos=\"500,900\"]; a -- b [weight=2] }", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reads the same bytes twice, differing only in the use of the positions. The first result
        // serves as the model for the second.
        const TImportResult needed = ImportGraphBytes(c.format, c.text, TPositionUse::Needed);
        const TImportResult unused = ImportGraphBytes(c.format, c.text, TPositionUse::Unused);
        const TGraphList& a = *needed.graph;
        const TGraphList& b = *unused.graph;
        EXPECT_EQ(Describe(b), Describe(a));
        if (!c.laidOut) {
            // Compares the saved form and not just Describe, which shows neither positions nor
            // distances.
            EXPECT_EQ(b.SaveToBytes(), a.SaveToBytes());
            EXPECT_EQ(unused.notices, needed.notices);
            continue;
        }
        // The layout puts every disc inside the picture, so no vertex it
        // placed sits at (0, 0).
        for (int v = 0; v < b.Count(); ++v) {
            EXPECT_TRUE(DiscInside({a.Node(v)->X, a.Node(v)->Y}));
            // Without a layout the vertices stay at (0, 0) and the distances of the edges at 0.
            // Code that reads such a graph must not use either of them.
            EXPECT_EQ(TPoint({b.Node(v)->X, b.Node(v)->Y}), TPoint({0, 0}));
            for (const TEdge& e : b.Node(v)->Edges)
                EXPECT_EQ(e.Distance, 0);
        }
        // Takes the notices of the normal import, removes the first one, which must be about the
        // layout, and expects the rest unchanged and in the same order. The check for an empty
        // list comes first because both front and erase need an element.
        std::vector<std::string> others = needed.notices;
        ASSERT_FALSE(others.empty());
        EXPECT_NE(others.front().find("laid out"), std::string::npos);
        others.erase(others.begin());
        EXPECT_EQ(unused.notices, others);
    }
}

} // namespace

namespace {

// Graphviz's scanner keeps its state between files: a file that breaks off
// inside a string, a comment or an HTML string must not spoil the next one.
TEST(DotReader, AFileThatBreaksOffLeavesTheNextOneIntact) {
    // The texts break off in different states: in a string, a comment or an HTML string after a
    // complete graph, in the middle of an edge or of an attribute list, and in a comment before
    // any graph. The last two have stray words or the start of a second graph after a complete
    // one, so the reader gives up with text still ahead.
    const char* broken[] = {
        "graph { b }\n\"pos", "graph { b }\n/* pos",        "graph { b }\n<<<a>",
        "graph { a -- \"b",   "graph { a [label=<<b>x<i>]", "/* graph { a }",
        "graph { a } junk",   "graph { a } graph { \"b",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ImportGraphBytes(TGraphFormat::Dot, text), EGraphFormatError);
        // Runs straight after the failure and in the same process. If the scanner still believed
        // itself inside a string or a comment, or held unread text, this valid file would fail or
        // give another graph. The weight and both names are checked, not just that it reads.
        const TImportResult next =
            ImportGraphBytes(TGraphFormat::Dot, "graph { x -- y [weight=3] }");
        EXPECT_EQ(Describe(*next.graph), "x y | x-y:3");
    }
}

} // namespace
