// The graph file reader and writer: the format byte for byte, round trips,
// and every malformed shape, each of which must leave the graph in memory as
// it was.

#include "GraphFileTestSupport.h"
#include "support/GraphInvariants.h"

#include "GraphStore/UTGraphSearch.h"
#include "Platform/Exceptions.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace graphfile_test;
using graphfile_contract::FillWithSomething;
using graphfile_contract::VertexState;

namespace {

// Hex digits, two per byte; blanks are for the reader.
std::string Hex(std::string_view digits) {
    std::string bytes;
    std::string pair;
    for (char c : digits) {
        if (c == ' ')
            continue;
        pair += c;
        if (pair.size() == 2) {
            bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
            pair.clear();
        }
    }
    return bytes;
}

// Vertex "A" at (10, 20) and "B" at (40, 60), one edge drawn from A to B
// with weight 5; its length is 50.
const std::string ExampleFile = Hex("02000000"
                                    "01000000 41 0a000000 14000000 01000000"
                                    "   01000000 05000000 32000000"
                                    "01000000 42 28000000 3c000000 00000000");

GraphState ExampleState() {
    GraphState s;
    s.vertices = {{"A", 0, 10, 20, 1, {{0, 1, 5, 50, 0}}}, {"B", 1, 40, 60, 0, {}}};
    s.edgeTotal = 1;
    s.indexed = false;
    s.inOrder = true;
    return s;
}

GraphState EmptyState() {
    return {};
}

std::string ReadRaw(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<cannot read " + path.toStdString() + ">";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

void WriteRaw(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

class GraphFileOnDisk : public ::testing::Test {
protected:
    QString PathOf(const char* name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

// --- The format -------------------------------------------------------------

TEST_F(GraphFileOnDisk, TwoVertexExampleIsWrittenByteForByteAndReadBack) {
    TGraphList g;
    ASSERT_TRUE(g.AddNode("A", 10, 20));
    ASSERT_TRUE(g.AddNode("B", 40, 60));
    g.AddEdge(g.Node(0), g.Node(1), 5);
    g.SaveGraph(PathOf("example.gra"));
    EXPECT_EQ(ReadRaw(PathOf("example.gra")), ExampleFile);

    TGraphList loaded;
    FillWithSomething(loaded); // edges, a tree mark and Indexed: all must go
    loaded.LoadGraph(PathOf("example.gra"));
    ExpectSameGraph(Snapshot(loaded), ExampleState());
}

TEST_F(GraphFileOnDisk, EmptyGraphIsFourZeroBytesAndLoadsEmpty) {
    TGraphList empty;
    empty.SaveGraph(PathOf("empty.gra"));
    EXPECT_EQ(ReadRaw(PathOf("empty.gra")), Hex("00000000"));

    TGraphList g;
    FillWithSomething(g);
    g.LoadGraph(PathOf("empty.gra"));
    ExpectSameGraph(Snapshot(g), EmptyState());
}

// A count of 0 is the empty graph; a negative count, which no writer makes
// (and which every JPEG has), is refused among the malformed files below.
TEST(GraphFileFormat, VertexCountZeroLoadsAsEmptyGraph) {
    const std::vector<std::string> files = {
        FileBytes().Int(0),
        FileBytes().Int(0).Raw("trailing bytes"),
    };
    for (const std::string& bytes : files) {
        TGraphList g;
        FillWithSomething(g);
        g.LoadFromBytes(bytes);
        ExpectSameGraph(Snapshot(g), EmptyState());
    }
}

TEST(GraphFileFormat, ZeroLengthNameIsALengthWithoutBytes) {
    TGraphList g;
    ASSERT_TRUE(g.AddNode("", 7, -8));
    const std::string expected = FileBytes().Int(1).Vertex("", 7, -8, 0);
    EXPECT_EQ(g.SaveToBytes(), expected);

    TGraphList loaded;
    loaded.LoadFromBytes(expected);
    ASSERT_EQ(loaded.Count(), 1);
    EXPECT_EQ(loaded.Get(0), "");
    EXPECT_EQ(loaded.Node(0)->X, 7);
    EXPECT_EQ(loaded.Node(0)->Y, -8);
}

TEST(GraphFileFormat, BytesAfterTheLastRecordAreIgnored) {
    TGraphList g;
    g.LoadFromBytes(ExampleFile + "\xff\xff\xff\xff junk");
    ExpectSameGraph(Snapshot(g), ExampleState());
}

TEST(GraphFileFormat, StoredDistanceIsReadAndWrittenUnchanged) {
    // A and B are 50 pixels apart; the file says 999.
    const std::string file =
        FileBytes().Int(2).Vertex("A", 10, 20, 1).Entry(1, 5, 999).Vertex("B", 40, 60, 0);
    TGraphList g;
    g.LoadFromBytes(file);
    EXPECT_EQ(g.Node(0)->Edges.at(0).Distance, 999);
    EXPECT_EQ(g.SaveToBytes(), file);
}

TEST(GraphFileFormat, LoadedVertexHasRoomForExactlyItsEntriesAndGrowsByThree) {
    const std::string file = FileBytes()
                                 .Int(4)
                                 .Vertex("A", 0, 0, 0)
                                 .Vertex("B", 0, 0, 2)
                                 .Entry(2, 1, 1)
                                 .Entry(3, 1, 1)
                                 .Vertex("C", 0, 0, 0)
                                 .Vertex("D", 0, 0, 0);
    TGraphList g;
    g.LoadFromBytes(file);
    TNode& a = *g.Node(0);
    TNode& b = *g.Node(1);
    EXPECT_EQ(a.Room(), 0);
    EXPECT_EQ(b.Room(), 2);

    g.AddEdge(&a, &b, 5);
    EXPECT_EQ(a.Room(), 3);
    g.AddEdge(&b, &a, 5);
    EXPECT_EQ(b.Room(), 5);
}

// --- Round trips --------------------------------------------------------------

TEST_F(GraphFileOnDisk, RoundTripKeepsEverythingButTreeMarksAndSpareRoom) {
    TGraphList g;
    // An empty name, negative and extreme coordinates and weights, and entries
    // added in an order that is not ToIndex order.
    ASSERT_TRUE(g.AddNode("", -5, -6));
    ASSERT_TRUE(g.AddNode("A", 300, 200));
    ASSERT_TRUE(g.AddNode("B", 40, 60));
    ASSERT_TRUE(g.AddNode("C", 100, 5));
    ASSERT_TRUE(g.AddNode("Dee", 0, 0));
    g.AddEdge(g.Node(3), g.Node(4), INT_MIN);
    g.AddEdge(g.Node(3), g.Node(0), -1);
    g.AddEdge(g.Node(3), g.Node(2), INT_MAX - 1);
    g.AddEdge(g.Node(2), g.Node(1), 0);
    g.AddEdgePair(g.Node(4), g.Node(0), 3, 4);
    g.MarkTreeEdge("C", "", 1);
    g.MarkTreeEdge("B", "A", 7);
    ASSERT_TRUE(g.AddNode("E", INT_MAX, INT_MIN)); // no entries, so no length to measure
    ASSERT_TRUE(g.Indexed == false);

    // What the file keeps: all of it, with marks cleared and room trimmed.
    GraphState expected = Snapshot(g);
    for (VertexState& v : expected.vertices) {
        v.room = static_cast<int>(v.edges.size());
        for (TEdge& e : v.edges)
            e.InTree = 0;
    }
    expected.indexed = false;

    g.SaveGraph(PathOf("round.gra"));
    TGraphList loaded;
    FillWithSomething(loaded);
    loaded.LoadGraph(PathOf("round.gra"));
    ExpectSameGraph(Snapshot(loaded), expected);
    // FromIndex is not in the file: it must come from the record's position.
    EXPECT_EQ(loaded.Node(3)->Edges.at(1).FromIndex, 3);
    EXPECT_EQ(loaded.SaveToBytes(), ReadRaw(PathOf("round.gra")));
}

TEST(GraphFileFormat, EntriesThatShareAnEndOrRunBothWaysAreGood) {
    // Only two entries of one vertex to the same vertex are refused.
    const std::string file = FileBytes()
                                 .Int(3)
                                 .Vertex("A", 0, 0, 2)
                                 .Entry(2, 1, 1)
                                 .Entry(1, 2, 2)
                                 .Vertex("B", 0, 0, 2)
                                 .Entry(2, 3, 3)
                                 .Entry(0, 4, 4)
                                 .Vertex("C", 0, 0, 1)
                                 .Entry(2, 5, 5); // to itself
    TGraphList g;
    g.LoadFromBytes(file);
    EXPECT_EQ(g.EdgeTotal, 5);
    EXPECT_EQ(g.SaveToBytes(), file);
}

// --- Names out of order ---------------------------------------------------------

TEST(GraphFileOrder, EntriesAreRenumberedWhenNamesAreSortedOnLoad) {
    // C, A, B in the file, with entries that name positions in that order.
    const std::string file = FileBytes()
                                 .Int(3)
                                 .Vertex("C", 30, 3, 2)
                                 .Entry(1, 1, 11) // C-A
                                 .Entry(2, 2, 12) // C-B
                                 .Vertex("A", 10, 1, 1)
                                 .Entry(2, 3, 13) // A-B
                                 .Vertex("B", 20, 2, 1)
                                 .Entry(0, 4, 14); // B-C
    TGraphList g;
    FillWithSomething(g);
    g.LoadFromBytes(file);

    GraphState expected;
    expected.vertices = {
        {"A", 0, 10, 1, 1, {{0, 1, 3, 13, 0}}},
        {"B", 1, 20, 2, 1, {{1, 2, 4, 14, 0}}},
        {"C", 2, 30, 3, 2, {{2, 0, 1, 11, 0}, {2, 1, 2, 12, 0}}},
    };
    expected.edgeTotal = 4;
    expected.inOrder = true;
    ExpectSameGraph(Snapshot(g), expected);

    const std::string sorted = FileBytes()
                                   .Int(3)
                                   .Vertex("A", 10, 1, 1)
                                   .Entry(1, 3, 13)
                                   .Vertex("B", 20, 2, 1)
                                   .Entry(2, 4, 14)
                                   .Vertex("C", 30, 3, 2)
                                   .Entry(0, 1, 11)
                                   .Entry(1, 2, 12);
    EXPECT_EQ(g.SaveToBytes(), sorted);
}

TEST(GraphFileOrder, SortOnLoadIsStableForNamesThatCompareEqual) {
    // "z" first, then 39 vertices named "m" and "M" in turn (equal to the
    // list's comparison), told apart by X. Enough of them that an unstable
    // sort shuffles them.
    constexpr int Equal = 39;
    FileBytes file;
    file.Int(Equal + 1).Vertex("z", 0, 0, 1).Entry(5, 7, 8); // z to the "m" at X 5
    for (int i = 1; i <= Equal; ++i)
        file.Vertex(i % 2 ? "m" : "M", i, 0, 0);

    TGraphList g;
    g.LoadFromBytes(file.str());
    ASSERT_EQ(g.Count(), Equal + 1);
    for (int i = 0; i < Equal; ++i) {
        EXPECT_EQ(g.Node(i)->X, i + 1) << "position " << i;
        EXPECT_EQ(g.Get(i), (i + 1) % 2 ? "m" : "M");
    }
    EXPECT_EQ(g.Get(Equal), "z");
    ASSERT_EQ(g.Node(Equal)->EdgeCount(), 1);
    const TEdge& e = g.Node(Equal)->Edges[0];
    EXPECT_EQ(e.FromIndex, Equal);
    EXPECT_EQ(g.Node(e.ToIndex)->X, 5);

    // Equal names side by side, with an entry: a sound graph, which the
    // next sort leaves exactly as it is.
    EXPECT_TRUE(GraphInvariantsHold(g));
    const std::string loaded = g.SaveToBytes();
    g.SortAndIndex();
    EXPECT_TRUE(g.SaveToBytes() == loaded) << "the sort moved a vertex";
    EXPECT_TRUE(GraphInvariantsHold(g));
}

TEST(GraphFileOrder, NamesOutOfOrderWithoutEntriesStayAsTheyStand) {
    const std::string file =
        FileBytes().Int(3).Vertex("B", 1, 1, 0).Vertex("A", 2, 2, 0).Vertex("C", 3, 3, 0);
    TGraphList g;
    g.LoadFromBytes(file);
    EXPECT_EQ(g.Get(0), "B");
    EXPECT_EQ(g.Get(1), "A");
    EXPECT_FALSE(g.InOrder());
    EXPECT_EQ(g.SaveToBytes(), file);
}

// A loop is an entry like any other: one per vertex is taken, in every vertex.
TEST(GraphFileFormat, OneLoopInEachVertexLoads) {
    const std::string file = FileBytes()
                                 .Int(2)
                                 .Vertex("A", 1, 2, 2)
                                 .Entry(0, 3, 0)
                                 .Entry(1, 4, 9)
                                 .Vertex("B", 5, 6, 1)
                                 .Entry(1, 7, 0);
    TGraphList g;
    g.LoadFromBytes(file);
    ASSERT_EQ(g.Count(), 2);
    EXPECT_EQ(g.EdgeTotal, 3);
    ASSERT_EQ(g.Node(0)->EdgeCount(), 2);
    EXPECT_EQ(g.Node(0)->Edges[0], (TEdge{0, 0, 3, 0, 0}));
    EXPECT_EQ(g.Node(1)->Edges[0], (TEdge{1, 1, 7, 0, 0}));
    EXPECT_EQ(g.SaveToBytes(), file);
}

// --- Malformed files ------------------------------------------------------------

namespace {

struct BadFile {
    const char* what;
    std::string bytes;
    std::string message;
};

const std::string ReadError = "Stream read error";
const std::string RangeError = "Range check error";

std::string NegativeCount(int count) {
    return "This is not a graph file: its vertex count (" + std::to_string(count) + ") is negative";
}

std::vector<BadFile> BadFiles() {
    return {
        {"two billion vertices in a 4-byte file", FileBytes().Int(2000000000), ReadError},
        {"vertex count -1", FileBytes().Int(-1), NegativeCount(-1)},
        {"vertex count INT_MIN", FileBytes().Int(INT_MIN), NegativeCount(INT_MIN)},
        {"negative vertex count before a good record", FileBytes().Int(-2).Vertex("A", 1, 2, 0),
         NegativeCount(-2)},
        // The first bytes of every JPEG file, read as a count.
        {"a JPEG file", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11),
         NegativeCount(static_cast<int>(0xE0FFD8FFu))},
        {"INT_MAX vertices and one record", FileBytes().Int(INT_MAX).Vertex("A", 0, 0, 0),
         ReadError},
        {"more vertices than records", FileBytes().Int(3).Vertex("A", 0, 0, 0).Vertex("B", 0, 0, 0),
         ReadError},
        {"name of two billion bytes",
         FileBytes().Int(1).Int(2000000000).Raw("AB").Int(0).Int(0).Int(0), ReadError},
        {"two billion entries", FileBytes().Int(1).Vertex("A", 0, 0, 2000000000).Entry(0, 1, 1),
         RangeError},
        {"entries whose size just fits 32 bits, missing",
         FileBytes().Int(1).Vertex("A", 0, 0, 178956970), ReadError},
        {"entries whose size just overflows 32 bits",
         FileBytes().Int(1).Vertex("A", 0, 0, 178956971), RangeError},
        {"entry count -1", FileBytes().Int(1).Vertex("A", 0, 0, -1), RangeError},
        {"entry count INT_MIN, second vertex",
         FileBytes().Int(2).Vertex("A", 0, 0, 0).Vertex("B", 0, 0, INT_MIN), RangeError},
        {"name length -1", FileBytes().Int(1).Int(-1).Int(0).Int(0).Int(0),
         "Invalid name length (-1) in vertex 0"},
        {"name length INT_MIN, second vertex",
         FileBytes().Int(2).Vertex("A", 0, 0, 0).Int(INT_MIN).Int(0).Int(0).Int(0),
         "Invalid name length (-2147483648) in vertex 1"},
        {"ToIndex equal to the vertex count",
         FileBytes().Int(2).Vertex("A", 0, 0, 1).Entry(2, 5, 5).Vertex("B", 0, 0, 0),
         "Edge 0 of vertex 0 leads to vertex 2, which is not in the file"},
        {"ToIndex -1", FileBytes().Int(2).Vertex("A", 0, 0, 1).Entry(-1, 5, 5).Vertex("B", 0, 0, 0),
         "Edge 0 of vertex 0 leads to vertex -1, which is not in the file"},
        {"ToIndex INT_MIN in the second entry of the second vertex",
         FileBytes()
             .Int(2)
             .Vertex("A", 0, 0, 1)
             .Entry(1, 5, 5)
             .Vertex("B", 0, 0, 2)
             .Entry(0, 5, 5)
             .Entry(INT_MIN, 5, 5),
         "Edge 1 of vertex 1 leads to vertex -2147483648, which is not in the file"},
        {"ToIndex INT_MAX", FileBytes().Int(1).Vertex("A", 0, 0, 1).Entry(INT_MAX, 5, 5),
         "Edge 0 of vertex 0 leads to vertex 2147483647, which is not in the file"},
        {"two entries in a row to one vertex",
         FileBytes().Int(2).Vertex("A", 0, 0, 2).Entry(1, 5, 5).Entry(1, 6, 6).Vertex("B", 0, 0, 0),
         "Vertex 0 holds two edges to vertex 1"},
        {"two entries to one vertex with another between",
         FileBytes()
             .Int(3)
             .Vertex("A", 0, 0, 1)
             .Entry(2, 5, 5)
             .Vertex("B", 0, 0, 3)
             .Entry(0, 5, 5)
             .Entry(2, 5, 5)
             .Entry(0, 5, 5)
             .Vertex("C", 0, 0, 0),
         "Vertex 1 holds two edges to vertex 0"},
        {"two loop entries in one vertex",
         FileBytes().Int(1).Vertex("A", 0, 0, 2).Entry(0, 5, 0).Entry(0, 6, 0),
         "Vertex 0 holds two edges to vertex 0"},
        {"a loop, another entry, then the loop again",
         FileBytes()
             .Int(2)
             .Vertex("A", 0, 0, 1)
             .Entry(0, 5, 0)
             .Vertex("B", 0, 0, 3)
             .Entry(1, 5, 0)
             .Entry(0, 5, 5)
             .Entry(1, 7, 0),
         "Vertex 1 holds two edges to vertex 1"},
        {"names out of order, then a bad record",
         FileBytes().Int(2).Vertex("B", 0, 0, 1).Entry(1, 5, 5).Vertex("A", 0, 0, -3), RangeError},
    };
}

// Loads the bytes into a graph that holds something, both from memory and
// from a file; each must raise exactly `message` and change nothing.
void ExpectRefused(const std::string& bytes, const std::string& message, const std::string& what) {
    SCOPED_TRACE(what);
    TGraphList g;
    FillWithSomething(g);
    const GraphState before = Snapshot(g);
    try {
        g.LoadFromBytes(bytes);
        ADD_FAILURE() << "loaded";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), message);
    }
    ExpectSameGraph(Snapshot(g), before);

    QTemporaryDir dir;
    const QString path = dir.filePath("bad.gra");
    WriteRaw(path, bytes);
    try {
        g.LoadGraph(path);
        ADD_FAILURE() << "loaded from file";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), message);
    }
    ExpectSameGraph(Snapshot(g), before);
}

} // namespace

TEST(GraphFileMalformed, EachShapeIsRefusedWithItsMessageAndChangesNothing) {
    for (const BadFile& bad : BadFiles())
        ExpectRefused(bad.bytes, bad.message, bad.what);
}

TEST(GraphFileMalformed, EveryTruncationIsAReadErrorAndChangesNothing) {
    const std::vector<std::string> files = {
        ExampleFile,
        FileBytes().Int(2).Vertex("", 1, 2, 2).Entry(1, 3, 4).Entry(0, 5, 6).Vertex("Bee", 7, 8, 0),
    };
    for (const std::string& file : files) {
        {
            TGraphList whole; // the untruncated file is good
            ASSERT_NO_THROW(whole.LoadFromBytes(file));
        }
        for (std::size_t length = 0; length < file.size(); ++length)
            ExpectRefused(file.substr(0, length), ReadError,
                          "first " + std::to_string(length) + " of " + std::to_string(file.size()) +
                              " bytes");
    }
}

TEST_F(GraphFileOnDisk, FileThatCannotBeOpenedChangesNothing) {
    const std::vector<QString> paths = {PathOf("missing.gra"), dir.path()};
    for (const QString& path : paths) {
        TGraphList g;
        FillWithSomething(g);
        const GraphState before = Snapshot(g);
        try {
            g.LoadGraph(path);
            ADD_FAILURE() << "loaded " << path.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Cannot open file " + path.toStdString());
        }
        ExpectSameGraph(Snapshot(g), before);
    }
}

// --- What a load reads ----------------------------------------------------------

// The example followed by 4 GiB of zero bytes, as a sparse file: only the
// records are read, and nothing is sized from the bytes after them.
TEST_F(GraphFileOnDisk, HugeTrailingBytesAreNeverRead) {
    const QString path = PathOf("trailing.gra");
    WriteRaw(path, ExampleFile);
    {
        QFile f(path);
        ASSERT_TRUE(f.resize(qint64{4} << 30));
    }
    TGraphList g;
    g.LoadGraph(path);
    ExpectSameGraph(Snapshot(g), ExampleState());
}

// A device that never ends reads a vertex count of 0: an empty graph.
TEST(GraphFileDevice, EndlessZeroBytesLoadAsAnEmptyGraph) {
    if (!QFile::exists(QStringLiteral("/dev/zero")))
        GTEST_SKIP() << "no /dev/zero here";
    TGraphList g;
    FillWithSomething(g);
    g.LoadGraph(QStringLiteral("/dev/zero"));
    ExpectSameGraph(Snapshot(g), EmptyState());
}

// Files larger than the reader's piece of the file: names and entry runs
// that cross a piece boundary load as they do from memory, and save back to
// the same bytes through the writer's buffer.
TEST_F(GraphFileOnDisk, RecordsLongerThanOnePieceLoadAsFromMemory) {
    const std::string longName(300 * 1024, 'n');
    FileBytes manyEntries;
    manyEntries.Int(30002).Vertex("A", 1, 2, 30001);
    for (std::int32_t to = 1; to <= 30001; ++to)
        manyEntries.Entry(to, to % 97 - 40, to);
    for (std::int32_t v = 1; v <= 30001; ++v)
        manyEntries.Vertex(std::string("B").append(std::to_string(100000 + v)), v, -v, 0);
    // The second record starts 2 bytes before the end of the first 256 KiB
    // piece (4 + 4 + 262110 + 12 + 12 = 262142), its name length across it.
    const std::string crossing = FileBytes()
                                     .Int(2)
                                     .Vertex(std::string(262110, 'a'), 0, 0, 1)
                                     .Entry(1, 7, 8)
                                     .Vertex("z", 5, 6, 0)
                                     .str();
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"a long name",
         FileBytes().Int(2).Vertex("A", 0, 0, 1).Entry(1, 3, 4).Vertex(longName, 9, 9, 0).str()},
        {"a vertex of 30,001 entries", manyEntries.str()},
        {"fields across a boundary", crossing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TGraphList fromMemory;
        fromMemory.LoadFromBytes(c.bytes);
        const QString path = PathOf("long.gra");
        WriteRaw(path, c.bytes);
        TGraphList fromFile;
        fromFile.LoadGraph(path);
        ExpectSameGraph(Snapshot(fromFile), Snapshot(fromMemory));

        fromFile.SaveGraph(PathOf("saved.gra"));
        EXPECT_TRUE(ReadRaw(PathOf("saved.gra")) == c.bytes) << "the saved bytes differ";
    }
}

// A graph built by the store's own operations, written through the writer's
// buffer of 256 KiB: records that fill it exactly, that pass it by a byte,
// and that span several buffers, each against the bytes spelled out here.
namespace {

struct PlannedVertex {
    std::string name;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> entries; // (to, weight)
};

// The vertices in name order, all added at (0, 0) so that every Distance is
// 0, then moved to their places: a move leaves Distance as it was.
void BuildGraph(TGraphList& g, const std::vector<PlannedVertex>& plan) {
    for (const PlannedVertex& v : plan)
        ASSERT_TRUE(g.AddNode(v.name, 0, 0));
    for (std::size_t v = 0; v < plan.size(); ++v)
        for (const auto& [to, weight] : plan[v].entries)
            ASSERT_TRUE(g.AddEdge(g.Node(static_cast<int>(v)), g.Node(to), weight));
    for (std::size_t v = 0; v < plan.size(); ++v)
        g.MoveNodeAt(static_cast<int>(v), plan[v].x, plan[v].y);
}

std::string ExpectedFile(const std::vector<PlannedVertex>& plan) {
    FileBytes file;
    file.Int(static_cast<std::int32_t>(plan.size()));
    for (const PlannedVertex& v : plan) {
        file.Vertex(v.name, v.x, v.y, static_cast<std::int32_t>(v.entries.size()));
        for (const auto& [to, weight] : v.entries)
            file.Entry(to, weight, 0);
    }
    return file;
}

// Vertex "A" with `entries` entries, to itself first and then to the
// vertices after it, which hold none; `tail` is the name of one more
// vertex at the end.
std::vector<PlannedVertex> Fan(std::int32_t entries, const std::string& tail = {}) {
    std::vector<PlannedVertex> plan{{"A", 3, 4, {}}};
    for (std::int32_t to = 0; to < entries; ++to) {
        plan[0].entries.emplace_back(to, to % 101 - 50);
        if (to > 0)
            plan.push_back({std::string("B").append(std::to_string(100000 + to)), to, -to, {}});
    }
    if (!tail.empty())
        plan.push_back({tail, 7, 8, {}});
    return plan;
}

} // namespace

TEST_F(GraphFileOnDisk, SavingPastTheWritersBufferWritesEveryByteInOrder) {
    constexpr std::size_t Buffer = 256 * 1024;
    constexpr std::size_t FixedFields = 16; // name length, X, Y, entry count
    const struct {
        const char* label;
        std::vector<PlannedVertex> plan;
    } cases[] = {
        {"a first name that fills the buffer with its fields",
         {{std::string(Buffer - 4 - FixedFields, 'a'), 1, 2, {{1, 9}}}, {"b", 5, 6, {}}}},
        {"a name and its fields one byte past a buffer",
         {{std::string(Buffer - FixedFields + 1, 'a'), 1, 2, {{1, 9}}}, {"b", 5, 6, {}}}},
        {"a name of 600 KiB after a short record",
         {{"A", 1, 2, {{1, 3}}}, {std::string(600 * 1024, 'n'), 9, 9, {{0, 4}}}}},
        {"21,845 entries: one buffer of entries exactly", Fan(21845)},
        {"21,846 entries: one entry more", Fan(21846)},
        {"50,000 entries, then a long name", Fan(50000, std::string(Buffer + 7, 'z'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TGraphList g;
        ASSERT_NO_FATAL_FAILURE(BuildGraph(g, c.plan));
        const std::string expected = ExpectedFile(c.plan);
        ASSERT_GT(expected.size(), Buffer - 4) << "the case does not reach the buffer's end";
        g.SaveGraph(PathOf("big.gra"));
        EXPECT_TRUE(ReadRaw(PathOf("big.gra")) == expected) << "the file differs";
        EXPECT_TRUE(g.SaveToBytes() == expected) << "the file form in memory differs";
    }
}

// A path is taken as the bytes the system names it by, valid text or not.
TEST_F(GraphFileOnDisk, PathIsTakenAsItsBytes) {
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    const std::string latin1 = folder + "/caf\xe9.gra";
    {
        std::FILE* f = std::fopen(latin1.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(ExampleFile.data(), 1, ExampleFile.size(), f), ExampleFile.size());
        std::fclose(f);
    }
    TGraphList g;
    g.LoadGraphFromPath(latin1);
    ExpectSameGraph(Snapshot(g), ExampleState());

    const std::string missing = folder + "/gon\xe9.gra";
    try {
        g.LoadGraphFromPath(missing);
        ADD_FAILURE() << "loaded a file that is not there";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file " + missing);
    }
    ExpectSameGraph(Snapshot(g), ExampleState());
}

// --- The fuzz corpus and every input that once broke the reader ------------------

TEST(GraphFileFuzzInputs, EveryKeptInputKeepsTheReadersContract) {
    int replayed = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        const QDir dir(QStringLiteral(QUILLET_FUZZ_DIR "/") + folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
            if (name.startsWith("README"))
                continue;
            const std::string bytes = ReadRaw(dir.filePath(name));
            EXPECT_EQ(graphfile_contract::CheckLoadContract(bytes), "")
                << folder << "/" << name.toStdString();
            ++replayed;
        }
    }
    // The seeds are part of the source tree; none found means a wrong path.
    EXPECT_GE(replayed, 10);
}
