// Round trips: graph file to GraphML and back, byte for byte; what the
// writers produce is read by networkx and by Graphviz's own parser; the
// writers refuse what their format cannot spell.

#include "GraphFormats/FormatError.h"
#include "GraphFormats/GraphFormats.h"
#include "GraphFormatsTestSupport.h"
#include "support/GraphTable.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using F = TGraphFormat;

// Graphs whose bytes a round trip must keep: parallel entries both ways, a
// loop, extreme weights, Latin-1 and blank names, a distance that does not
// match the positions, vertices on and beyond the picture's border, and a
// graph without edges whose names are out of order.
std::vector<std::pair<const char*, std::unique_ptr<TGraphList>>> Samples() {
    // Each graph sits behind its own unique_ptr, so a reference returned by `add` stays valid when
    // `out` grows and moves its elements.
    std::vector<std::pair<const char*, std::unique_ptr<TGraphList>>> out;
    const auto add = [&](const char* name, const std::vector<VertexAt>& vertices,
                         const std::vector<EdgeOf>& edges) -> TGraphList& {
        out.emplace_back(name, std::make_unique<TGraphList>());
        AddGraph(*out.back().second, vertices, edges);
        return *out.back().second;
    };
    add("empty", {}, {});
    // Node A lists an edge to B and node B lists one back, with weights 5 and 7, so the two must
    // survive as separate entries. The smallest int is spelled as a subtraction because the
    // literal 2147483648 does not fit an int.
    add("drawn", {{"A", 40, 60}, {"B", 300, 80}, {"C", 2, 383}, {"D", 192, 192}},
        {{0, 1, 5}, {1, 0, 7}, {2, 0, -2147483647 - 1}, {0, 3, 2147483646}, {3, 3, 0}});
    // The `t` is no hex digit, so it ends the escape: the name is the three Latin-1 bytes C9 74
    // E9. The quote and `<&>` need escaping in a quoted string or in XML.
    add("latin1_names",
        {{"a b", 10, 10}, {"\xC9t\xE9", 20, 30}, {"quote\"d", 50, 50}, {"<&>", 60, 70}},
        {{0, 1, 1}, {2, 3, 2}, {3, 0, 3}});
    add("beyond_the_picture", {{"P", -500, 10000}, {"Q", 2147483647, -2147483647 - 1}},
        {{0, 1, 9}});
    // The two edge lists cannot carry this graph, which has no edges; DotAndEdgeListsKeepTheGraph
    // expects them to read back as nothing.
    add("no_edges_out_of_order", {{"Z", 1, 2}, {"A", 3, 4}, {" ", 5, 6}}, {});
    {
        // A stored distance that the positions do not give.
        TGraphList& g = add("odd_distance", {}, {});
        // Little-endian 32-bit numbers: the vertex count, then for each vertex its name length,
        // name, x, y and edge count, and for each edge its target index, weight and distance. A at
        // (10, 20) and B at (40, 60) lie 50 apart, but the edge stores 0x63, which is 99. The
        // length 50 must be given and must match the literal, since the bytes hold zeros and a
        // plain C string would end at the first one.
        std::string bytes("\x02\0\0\0"
                          "\x01\0\0\0"
                          "A"
                          "\x0A\0\0\0"
                          "\x14\0\0\0"
                          "\x01\0\0\0"
                          "\x01\0\0\0"
                          "\x05\0\0\0"
                          "\x63\0\0\0"
                          "\x01\0\0\0"
                          "B"
                          "\x28\0\0\0"
                          "\x3C\0\0\0"
                          "\0\0\0\0",
                          50);
        g.LoadFromBytes(bytes);
    }
    return out;
}

// Comparing saved bytes is the strictest check here: positions, entry order and stored distances
// must all come through the GraphML, including the 99 of "odd_distance" that cannot be worked out
// again from the positions.
TEST(RoundTrip, GraphFileThroughGraphMLKeepsEveryByte) {
    for (const auto& [name, graph] : Samples()) {
        SCOPED_TRACE(name);
        std::vector<std::string> notices;
        const std::string graphml = ExportGraphBytes(*graph, F::GraphML, notices);
        EXPECT_TRUE(notices.empty());
        const TImportResult back = ImportGraphBytes(F::GraphML, graphml);
        EXPECT_EQ(back.graph->SaveToBytes(), graph->SaveToBytes());
        // The message is streamed only when the expectation fails, so `front()` is not reached on
        // an empty list.
        EXPECT_TRUE(back.notices.empty()) << back.notices.front();
    }
}

// These formats are held to Describe's text, which gives names, edges and weights, and not to the
// saved bytes as GraphML is.
TEST(RoundTrip, DotAndEdgeListsKeepTheGraph) {
    for (const auto& [name, graph] : Samples()) {
        SCOPED_TRACE(name);
        for (const F format : {F::Dot, F::CommaEdgeList, F::BlankEdgeList}) {
            // The name is a `const char*`; without the std::string, `==` would compare addresses
            // and not text.
            if (format == F::BlankEdgeList && std::string(name) == "latin1_names")
                continue; // "a b" holds the separator; see WritersRefuse
            std::vector<std::string> notices;
            const std::string text = ExportGraphBytes(*graph, format, notices);
            const TImportResult back = ImportGraphBytes(format, text);
            // Applies to "empty" and "no_edges_out_of_order". Dot can state a vertex on its own,
            // so it goes on to the full comparison.
            if (format != F::Dot && graph->EdgeTotal == 0) {
                EXPECT_EQ(back.graph->Count(), 0) << "an edge list holds no vertex without edges";
                continue;
            }
            EXPECT_EQ(Describe(*back.graph), Describe(*graph)) << text;
        }
    }
}

// Compares bytes, because Describe's text would not show a shifted or mirrored position.
TEST(RoundTrip, DotKeepsPositionsThatFitTheTurnedPicture) {
    TGraphList g;
    g.AddNode("A", 40, 60);
    g.AddNode("B", 300, 374);
    g.AddEdge(g.Node(0), g.Node(1), 5);
    std::vector<std::string> notices;
    const TImportResult back = ImportGraphBytes(F::Dot, ExportGraphBytes(g, F::Dot, notices));
    EXPECT_EQ(back.graph->SaveToBytes(), g.SaveToBytes());
}

// Each row builds a small graph, exports it and expects an EGraphFormatError. A writer that let
// such a name through would produce a file that reads back as another graph or not at all.
TEST(WritersRefuse, WhatTheirFormatCannotSpell) {
    const struct {
        const char* name;
        F format;
        std::vector<std::string> names; // vertices A..; an edge joins the first two
        // Looked for inside Detail(), so the wording around this fragment can change without
        // breaking the row.
        const char* says;
    } cases[] = {
        {"graphml_control_character", F::GraphML, {"a\x01", "b"}, "control character"},
        {"graphml_same_name_twice", F::GraphML, {"a", "a"}, "Two vertices are named \"a\""},
        {"graphml_unit_separator", F::GraphML, {"a\x1F", "b"}, "control character"},
        {"graphml_empty_name", F::GraphML, {"", "b"}, "empty name"},
        {"dot_trailing_backslash", F::Dot, {"a\\", "b"}, "backslash"},
        {"dot_backslash_before_quote", F::Dot, {"x\\\"y", "b"}, "backslash"},
        {"dot_backslash_and_quote", F::Dot, {"\\\"", "b"}, "backslash"},
        {"dot_backslash_before_newline", F::Dot, {"a\\\nb", "b"}, "backslash"},
        {"dot_empty_name", F::Dot, {"", "b"}, "empty name"},
        {"dot_same_name_twice", F::Dot, {"a", "a"}, "Two vertices"},
        {"dot_percent_name", F::Dot, {"%a", "b"}, "begins with '%'"},
        {"csv_empty_name", F::CommaEdgeList, {"", "c"}, "cannot be written"},
        {"txt_blank_in_name", F::BlankEdgeList, {"a b", "c"}, "cannot be written"},
        {"txt_hash_name", F::BlankEdgeList, {"#a", "c"}, "cannot be written"},
        {"txt_empty_name", F::BlankEdgeList, {"", "c"}, "cannot be written"},
        {"txt_trailing_blank", F::BlankEdgeList, {"a ", "c"}, "cannot be written"},
        {"txt_comma_in_name", F::BlankEdgeList, {"a,b", "c"}, "cannot be written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TGraphList g;
        // Loaded from bytes, so that no name rule of AddNode stands between.
        std::string bytes;
        // Appends the number's four bytes in the machine's own order, which gives the layout
        // spelled out in Samples on a little-endian machine.
        auto put = [&](std::int32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
        put(static_cast<std::int32_t>(c.names.size()));
        // The names {"a", "a"} give: 2; 1 "a" 50 50 1, then the edge 1 4 0; 1 "a" 50 50 0. A row
        // needs at least two names, since the edge points at index 1.
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            put(static_cast<std::int32_t>(c.names[i].size()));
            bytes += c.names[i];
            put(50);
            put(50);
            put(i == 0 ? 1 : 0);
            if (i == 0) {
                // Target index, weight and distance of the one edge, placed straight after the
                // edge count of the vertex it leaves.
                put(1);
                put(4);
                put(0);
            }
        }
        g.LoadFromBytes(bytes);
        std::vector<std::string> notices;
        try {
            ExportGraphBytes(g, c.format, notices);
            // Reached only when the export did not throw. The failure is recorded and the loop
            // goes on to the next row.
            ADD_FAILURE() << "written";
        } catch (const EGraphFormatError& e) {
            EXPECT_NE(e.Detail().find(c.says), std::string::npos) << e.Detail();
        }
    }
}

TEST(EdgeListWriter, NamesTheVerticesItCannotHold) {
    TGraphList g;
    g.AddNode("A", 1, 1);
    g.AddNode("B", 2, 2);
    g.AddNode("C", 3, 3);
    // Joins A to C and leaves B without an edge, so no row of an edge list can mention it.
    g.AddEdge(g.Node(0), g.Node(2), 4);
    std::vector<std::string> notices;
    const std::string text = ExportGraphBytes(g, F::CommaEdgeList, notices);
    EXPECT_EQ(text, "source,target,weight\nA,C,4\n");
    // Must be an ASSERT: the next line indexes the vector, which would be out of bounds if no
    // notice came.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("\"B\""), std::string::npos) << notices[0];
    notices.clear();
    // The blank-separated form has no header row; its first line is already an edge.
    EXPECT_EQ(ExportGraphBytes(g, F::BlankEdgeList, notices), "A C 4\n");
}

// Comma-separated names are quoted as RFC 4180 says where the reader needs it,
// and read back as they were; the blank-separated writer writes them plainly.
TEST(EdgeListWriter, QuotesTheNamesThatNeedItAndReadsThemBack) {
    const struct {
        const char* name;
        const char* field; // as the comma-separated file gives it
    } cases[] = {
        {"plain", "plain"},
        {"New York", "New York"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {" lead", "\" lead\""},
        {"trail ", "\"trail \""},
        {"#hash", "\"#hash\""},
        {"in#side", "in#side"},
        {"tab\there", "\"tab\there\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TGraphList g;
        std::string bytes;
        auto put = [&](std::int32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
        // Z comes first so that the vertex under test has index 1 and its edge can point back to
        // index 0. Its name then opens the row, where a leading blank or '#' matters most.
        const std::string names[] = {std::string("Z"), std::string(c.name)};
        put(2);
        for (int i = 0; i < 2; ++i) {
            put(static_cast<std::int32_t>(names[i].size()));
            bytes += names[i];
            put(50);
            put(50);
            // Only the last vertex has an edge, so the three numbers put after the loop complete
            // its record.
            put(i == 1 ? 1 : 0);
        }
        put(0); // from the case's vertex to Z, weight 7
        put(7);
        put(0);
        g.LoadFromBytes(bytes);
        std::vector<std::string> notices;
        const std::string text = ExportGraphBytes(g, F::CommaEdgeList, notices);
        // The whole file is compared, so needless quotes fail as well as lacking ones. A name of
        // one quote mark becomes four: the enclosing pair and the mark doubled. "in#side" stays
        // bare because its '#' is not at the start.
        EXPECT_EQ(text, "source,target,weight\n" + std::string(c.field) + ",Z,7\n");
        const TImportResult back = ImportGraphBytes(F::CommaEdgeList, text);
        EXPECT_EQ(Describe(*back.graph), Describe(g)) << text;
    }
}

// A first edge from "source" to "target" is not taken for a header.
TEST(EdgeListWriter, KeepsAFirstEdgeFromSourceToTarget) {
    // The comma-separated header starts with the same two words as the first edge. A reader that
    // skipped the edge as a header would lose `source-target:4` from the description.
    for (const F format : {F::CommaEdgeList, F::BlankEdgeList}) {
        TGraphList g;
        g.AddNode("source", 1, 1);
        g.AddNode("target", 2, 2);
        g.AddNode("x", 3, 3);
        g.AddEdge(g.Node(0), g.Node(1), 4);
        g.AddEdge(g.Node(1), g.Node(2), 6);
        std::vector<std::string> notices;
        const std::string text = ExportGraphBytes(g, format, notices);
        const TImportResult back = ImportGraphBytes(format, text);
        EXPECT_EQ(Describe(*back.graph), "source target x | source-target:4 target-x:6") << text;
    }
}

// Names in a notice: ten, then how many more; exactly ten end without a count.
TEST(Notices, NameTenThenCountTheRest) {
    for (const int extra : {9, 10, 11}) {
        SCOPED_TRACE(extra);
        // Up to ten names, the notice ends with the last name's closing quote and a full stop;
        // with eleven, ten are named and one is counted.
        const char* ending = extra == 11 ? " and 1 more." : "\".";
        // Merged edges: two between a and b are kept, the rest merged.
        std::string text;
        // Two of the parallel edges are kept, so `extra + 2` lines leave exactly `extra` to merge:
        // 13 lines give 11 merged edges.
        for (int i = 0; i < extra + 2; ++i)
            text += "a b " + std::to_string(i + 1) + "\n";
        const TImportResult merged = ImportGraphBytes(F::BlankEdgeList, text);
        // Searched for by its word, so the test does not depend on how many other notices the
        // import gives or on their order.
        const auto found =
            std::find_if(merged.notices.begin(), merged.notices.end(), [](const std::string& n) {
                return n.find("merged") != std::string::npos;
            });
        ASSERT_NE(found, merged.notices.end());
        const std::string& said = *found;
        EXPECT_EQ(said.substr(said.size() - std::strlen(ending)), ending) << said;
        EXPECT_EQ(said.find(" and 0 more"), std::string::npos) << said;
        // Vertices without edges, which an edge list leaves out.
        TGraphList g;
        g.AddNode("A", 1, 1);
        g.AddNode("B", 2, 2);
        g.AddEdge(g.Node(0), g.Node(1), 1);
        // Names run on from 'C', up to 'M' for eleven, so they stay distinct from A and B. Those
        // two share an edge, which leaves exactly `extra` vertices to report.
        for (int i = 0; i < extra; ++i)
            g.AddNode(std::string(1, static_cast<char>('C' + i)), 10 * i, 10);
        std::vector<std::string> notices;
        ExportGraphBytes(g, F::CommaEdgeList, notices);
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].substr(notices[0].size() - std::strlen(ending)), ending) << notices[0];
        EXPECT_EQ(notices[0].find(" and 0 more"), std::string::npos) << notices[0];
    }
}

// The other programs' own readers.
class OtherPrograms : public ::testing::Test {
protected:
    // No format is passed to ExportGraph, only the path, so callers give a file name with the
    // right extension. The check is an EXPECT because a gtest ASSERT cannot be used in a function
    // that returns a value.
    QString Write(const TGraphList& graph, const char* file) {
        const QString path = dir.filePath(QString::fromLatin1(file));
        EXPECT_TRUE(ExportGraph(graph, path).empty());
        return path;
    }

    static std::pair<int, QByteArray> Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        // Also fails when the program could not be started. After a timeout the process is killed
        // as `process` goes out of scope.
        EXPECT_TRUE(process.waitForFinished(60000));
        // Error output follows the normal output, so a failure shows its reason. It also means
        // that a warning from a successful run becomes part of the text the tests compare or
        // parse.
        return {process.exitCode(),
                process.readAllStandardOutput() + process.readAllStandardError()};
    }

    // gtest builds a new fixture for each test, so each has its own folder, removed with its
    // contents when the fixture is destroyed.
    QTemporaryDir dir;
};

// Every edge as "u v weight" with u <= v, sorted: what networkx must see.
std::string EdgeMultiset(const TGraphList& g) {
    std::vector<std::string> lines;
    for (int i = 0; i < g.Count(); ++i)
        for (const TEdge& e : g.Node(i)->Edges) {
            // Latin-1 names become UTF-8, the encoding expected from the Python script. UTF-8
            // sorts bytewise in code point order, so the sorting here agrees with Python's
            // `sorted`.
            std::string u = QString::fromLatin1(g.Get(i).c_str()).toStdString();
            std::string v = QString::fromLatin1(g.Get(e.ToIndex).c_str()).toStdString();
            // The edges are compared without direction: A to B with 5 and B to A with 7 become
            // `A|B|5` and `A|B|7`.
            if (v < u)
                std::swap(u, v);
            lines.push_back(u + "|" + v + "|" + std::to_string(e.Weight));
        }
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST_F(OtherPrograms, NetworkxReadsTheGraphMLWithTheSameGraph) {
    // Prints the node count, the sorted names on one line, then the sorted edges as EdgeMultiset
    // spells them. The names are networkx's node keys, so the GraphML must use the vertex names as
    // node ids.
    const char* script = R"(
import sys, networkx as nx
g = nx.read_graphml(sys.argv[1])
print(len(g.nodes()))
print(" ".join(sorted(g.nodes())))
lines = []
for u, v, w in g.edges(data="weight"):
    u, v = sorted([u, v])
    lines.append("%s|%s|%d" % (u, v, w))
for line in sorted(lines):
    print(line)
)";
    for (const auto& [name, graph] : Samples()) {
        SCOPED_TRACE(name);
        const QString path = Write(*graph, "g.graphml");
        // With `-c`, Python puts the first argument after the script in `sys.argv[1]`, so the path
        // must come last.
        const auto [status, out] = Run(QStringLiteral("/usr/bin/python3"),
                                       {QStringLiteral("-c"), QString::fromLatin1(script), path});
        ASSERT_EQ(status, 0) << out.toStdString();
        std::vector<std::string> names;
        for (int i = 0; i < graph->Count(); ++i)
            names.push_back(QString::fromLatin1(graph->Get(i).c_str()).toStdString());
        std::sort(names.begin(), names.end());
        std::string joined;
        for (std::size_t i = 0; i < names.size(); ++i)
            joined += (i ? " " : "") + names[i];
        // For the empty graph both sides are "0" and a blank line, since the script prints the
        // line of names even when there are none.
        EXPECT_EQ(out.toStdString(),
                  std::to_string(graph->Count()) + "\n" + joined + "\n" + EdgeMultiset(*graph));
    }
}

TEST_F(OtherPrograms, GraphvizAcceptsTheDot) {
    for (const auto& [name, graph] : Samples()) {
        SCOPED_TRACE(name);
        const QString path = Write(*graph, "g.dot");
        // `-Tcanon` makes Graphviz parse the file and print it again in its own style without
        // laying it out, so the text imported below is Graphviz's and not the writer's.
        const auto [status, out] = Run(QStringLiteral("dot"), {QStringLiteral("-Tcanon"), path});
        ASSERT_EQ(status, 0) << out.toStdString();
        // Graphviz's normalised form reads back to the same graph.
        const TImportResult back = ImportGraphBytes(F::Dot, out.toStdString());
        EXPECT_EQ(Describe(*back.graph), Describe(*graph)) << out.toStdString();
    }
}

} // namespace
