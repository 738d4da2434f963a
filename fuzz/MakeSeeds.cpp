// Writes the fuzzer's seed corpus into the folder given: graphs that the
// program itself saves, and the malformed shapes that the reader must refuse.
// The output is the same on every run.

#include "GraphStore/UTGraphSearch.h"
#include "fuzz/GraphFileBytes.h"

#include <QFile>
#include <QString>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace {

QString folder;

// Truncating replaces a seed left by an earlier run. The folder must exist already, as QFile does
// not create it; a failed open or a short write ends the program with status 1, and the seeds
// after it are not written.
void Write(const char* name, const std::string& bytes) {
    QFile f(folder + "/" + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        std::fprintf(stderr, "cannot write %s\n", name);
        std::exit(1);
    }
}

void Saved(const char* name, const std::function<void(TGraphList&)>& build) {
    TGraphList g;
    build(g);
    Write(name, g.SaveToBytes());
}

using Bytes = graphfile_contract::FileBytes;

void Example(TGraphList& g) {
    g.AddNode("A", 10, 20);
    g.AddNode("B", 40, 60);
    g.AddEdge(g.Node(0), g.Node(1), 5);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);

    Saved("valid-empty.gra", [](TGraphList&) {});
    Saved("valid-example.gra", Example);
    Saved("valid-unnamed-vertex.gra", [](TGraphList& g) { g.AddNode("", 3, 4); });
    Saved("valid-no-edges-out-of-order.gra", [](TGraphList& g) {
        g.AddNode("C", 1, 1);
        g.AddNode("a", 2, 2);
        g.AddNode("B", 3, 3);
    });
    Saved("valid-alphabet.gra", [](TGraphList& g) {
        for (char c = 'A'; c <= 'L'; ++c)
            g.AddNode(std::string(1, c), (c - 'A') * 30, (c - 'A') * 17 % 385);
        // With 12 vertices the indices wrap: vertex 11 is joined to 0 and to 4. The first edge's
        // weights run from -7 to 26, the second's from INT_MAX down to INT_MAX - 11.
        for (int i = 0; i < g.Count(); ++i) {
            g.AddEdge(g.Node(i), g.Node((i + 1) % g.Count()), i * 3 - 7);
            g.AddEdge(g.Node(i), g.Node((i + 5) % g.Count()), INT_MAX - i);
        }
        // The loop has already joined these two, at i = 9, where (9 + 5) % 12 is 2, so the pair
        // lands on vertices that share an edge.
        g.AddEdgePair(g.Node(2), g.Node(9), 1, 2);
    });
    Saved("valid-long-names.gra", [](TGraphList& g) {
        g.AddNode("a vertex with a name longer than sixteen bytes", -1, -100000);
        g.AddNode("b", 100000, 0);
        g.AddEdge(g.Node(1), g.Node(0), 0);
        g.AddNode("c", INT_MAX, INT_MIN); // extreme, but no edge measures it
    });

    std::string example;
    {
        TGraphList g;
        Example(g);
        example = g.SaveToBytes();
    }
    // A vertex record is a name length, the name and three ints, 17 bytes for a one-letter name.
    // With the count in front, two of them take 4 + 34 = 38 bytes, so a cut at 30 leaves the
    // records incomplete.
    Write("bad-truncated.gra", example.substr(0, 30));
    Write("bad-trailing-bytes.gra", example + "trailing");
    // The count fits a signed 32-bit int, so a test for negative values alone lets it through. The
    // file is 4 bytes long, for which GraphFileFuzz.cpp allows 10 * 4 + 4096 = 4136 heap bytes.
    Write("bad-huge-vertex-count.gra", Bytes().Int(2000000000).str());
    Write("bad-huge-name.gra", Bytes().Int(1).Int(2000000000).str() + "AB");
    Write("bad-huge-entry-count.gra", Bytes().Int(1).Vertex("A", 0, 0, 2000000000).str());
    Write("bad-negative-vertex-count.gra", Bytes().Int(-1).Vertex("A", 0, 0, 0).str());
    Write("bad-negative-name-length.gra", Bytes().Int(1).Int(-1).Int(0).Int(0).Int(0).str());
    Write("bad-negative-entry-count.gra", Bytes().Int(1).Vertex("A", 0, 0, -1).str());
    // With two vertices the valid indices are 0 and 1, so 2 is the first one out of range.
    Write("bad-to-index.gra",
          Bytes().Int(2).Vertex("A", 0, 0, 1).Entry(2, 5, 5).Vertex("B", 0, 0, 0).str());
    Write("bad-duplicate-to-index.gra", Bytes()
                                            .Int(2)
                                            .Vertex("A", 0, 0, 2)
                                            .Entry(1, 5, 5)
                                            .Entry(1, 6, 6)
                                            .Vertex("B", 0, 0, 0)
                                            .str());
    // Entries give their target by position in the file, so C points at A and b. If the vertices
    // are put in name order, each index has to follow its vertex; the values 11 to 14 differ, so a
    // mixed-up entry shows.
    Write("odd-out-of-order-with-entries.gra", Bytes()
                                                   .Int(3)
                                                   .Vertex("C", 30, 3, 2)
                                                   .Entry(1, 1, 11)
                                                   .Entry(2, 2, 12)
                                                   .Vertex("A", 10, 1, 1)
                                                   .Entry(2, 3, 13)
                                                   .Vertex("b", 20, 2, 1)
                                                   .Entry(0, 4, 14)
                                                   .str());
    return 0;
}
