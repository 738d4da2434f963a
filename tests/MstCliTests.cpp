// quillet-mst run as a child process on graph files written by SaveGraph.

#include "GraphStore/UTGraphSearch.h"
#include "support/MstProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

class MstCli : public ::testing::Test {
protected:
    // A writes to the Latin-1 name "\xC9" (E acute) and on to C; a fourth
    // vertex D stays apart.
    QString WriteSample() {
        TGraphList graph;
        for (const char* name : {"A", "B", "C", "D"})
            graph.AddNode(name, 0, 0);
        // Added after the others so that it sorts last, as the store requires.
        EXPECT_TRUE(graph.AddNode("\xC9", 50, 50));
        graph.AddEdge(graph.Node(0), graph.Node(4), 3);
        graph.AddEdge(graph.Node(4), graph.Node(2), 1);
        graph.AddEdge(graph.Node(0), graph.Node(1), 2);
        graph.AddEdge(graph.Node(1), graph.Node(2), 7);
        const QString path = dir.filePath("sample.gra");
        graph.SaveGraph(path);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(MstCli, PrintsTheReportInUtf8) {
    const QString path = WriteSample();
    const struct {
        const char* Option;
        QByteArray Expected;
    } cases[] = {
        {"--kruskal", "5 vertices\n"
                      "4 edges\n"
                      "Total weight: 13\n"
                      "-------------------\n"
                      "Minimal Spanning tree (Kruskal's Algorithm):\n"
                      "(Connect  C to  \xC3\x89, Weight 1)\n"
                      "(Connect  A to  B, Weight 2)\n"
                      "(Connect  A to  \xC3\x89, Weight 3)\n"
                      "Graph is not connected, no spanning tree exists\n"},
        {"--prim", "5 vertices\n"
                   "4 edges\n"
                   "Total weight: 13\n"
                   "-------------------\n"
                   "Minimal Spanning tree (Prim's Algorithm):\n"
                   "Connect A to B, Weight 2\n"
                   "Connect A to \xC3\x89, Weight 3\n"
                   "Connect \xC3\x89 to C, Weight 1\n"
                   "Graph is not connected, no spanning tree exists\n"
                   "      Edges: 3\n"
                   "      Weight: 6\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Option);
        const MstOutcome outcome = RunMst({c.Option, path});
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_EQ(outcome.Out.toStdString(), c.Expected.toStdString());
        EXPECT_TRUE(outcome.Err.isEmpty()) << outcome.Err.toStdString();
    }
}

// The reasoning steps, on the sample (a Latin-1 name, a vertex apart) and on
// graphs with ties: entries of one weight leaving one tree, an edge drawn in
// both directions, a run that stops before its last entry, and for Prim's
// run an entry stored at the outside vertex and a tie for the last vertex.
TEST_F(MstCli, ExplainPrintsTheReasoningSteps) {
    const QString sample = WriteSample();

    TGraphList seven;
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"})
        seven.AddNode(name, 0, 0);
    const auto at = [&seven](int v) { return seven.Node(v); };
    seven.AddEdge(at(0), at(6), 20);
    seven.AddEdge(at(0), at(1), 1);
    seven.AddEdge(at(3), at(0), 3);
    seven.AddEdge(at(1), at(4), 3);
    seven.AddEdge(at(4), at(3), 3);
    seven.AddEdge(at(2), at(5), 5);
    seven.AddEdge(at(4), at(5), 8);
    seven.AddEdge(at(5), at(4), 8);
    seven.AddEdge(at(2), at(4), 9);
    seven.AddEdge(at(6), at(4), 12);
    const QString sevenPath = dir.filePath("seven.gra");
    seven.SaveGraph(sevenPath);

    TGraphList four;
    for (const char* name : {"A", "B", "C", "D"})
        four.AddNode(name, 0, 0);
    four.AddEdge(four.Node(0), four.Node(1), 4);
    four.AddEdge(four.Node(1), four.Node(2), 1);
    four.AddEdge(four.Node(2), four.Node(0), 2);
    four.AddEdge(four.Node(2), four.Node(3), 3);
    four.AddEdge(four.Node(3), four.Node(1), 3);
    const QString fourPath = dir.filePath("four.gra");
    four.SaveGraph(fourPath);

    const struct {
        const char* Algorithm;
        QString Path;
        QByteArray Expected;
    } cases[] = {
        {"kruskal", sample,
         "take C \xC3\x89 1\n"
         "take A B 2\n"
         "take A \xC3\x89 3\n"
         "skip B C 7 via B A \xC3\x89 C\n"},
        {"prim", sample,
         "take A B 2 cut 2\n"
         "take A \xC3\x89 3 cut 2\n"
         "take \xC3\x89 C 1 cut 2\n"
         "none\n"},
        {"kruskal", sevenPath,
         "take A B 1\n"
         "take A D 3\n"
         "take B E 3\n"
         "skip D E 3 via D A B E\n"
         "take C F 5\n"
         "take E F 8\n"
         "skip E F 8 via E F\n"
         "skip C E 9 via C F E\n"
         "take E G 12\n"},
        {"prim", sevenPath,
         "take A B 1 cut 3\n"
         "take B E 3 cut 3\n"
         "take A D 3 cut 7\n"
         "take E F 8 cut 5\n"
         "take F C 5 cut 4\n"
         "take E G 12 cut 2\n"},
        {"kruskal", fourPath,
         "take B C 1\n"
         "take A C 2\n"
         "take B D 3\n"},
        {"prim", fourPath,
         "take A C 2 cut 2\n"
         "take C B 1 cut 3\n"
         "take C D 3 cut 2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Algorithm) + " " + c.Path.toStdString());
        const MstOutcome outcome = RunMst({"--explain", c.Algorithm, c.Path});
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_EQ(outcome.Out.toStdString(), c.Expected.toStdString());
        EXPECT_TRUE(outcome.Err.isEmpty()) << outcome.Err.toStdString();
    }
}

TEST_F(MstCli, FileThatCannotBeLoadedGivesItsMessage) {
    const QString missing = dir.filePath("missing.gra");
    const QString shortFile = dir.filePath("short.gra");
    {
        QFile file(shortFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\x01\x00", 2)); // half a vertex count
    }
    const struct {
        QString Path;
        std::string Message;
    } cases[] = {
        {missing, "Cannot open file " + missing.toStdString() + "\n"},
        {shortFile, "Stream read error\n"},
    };
    for (const auto& c : cases) {
        for (const QStringList& options :
             {QStringList{"--kruskal"}, QStringList{"--prim"}, QStringList{"--explain", "kruskal"},
              QStringList{"--explain", "prim"}}) {
            SCOPED_TRACE(c.Message + options.join(' ').toStdString());
            const MstOutcome outcome = RunMst(options + QStringList{c.Path});
            EXPECT_EQ(outcome.ExitCode, 1);
            EXPECT_TRUE(outcome.Out.isEmpty()) << outcome.Out.toStdString();
            EXPECT_EQ(outcome.Err.toStdString(), c.Message);
        }
    }
}

TEST_F(MstCli, WrongCommandLineGivesUsage) {
    const QString path = WriteSample();
    const QStringList cases[] = {
        {},
        {"--kruskal"},
        {path},
        {"--boruvka", path},
        {"--prim", path, "--kruskal"},
        {"-prim", path},
        {"--explain"},
        {"--explain", "kruskal"},
        {"--explain", path},
        {"--explain", "boruvka", path},
        {"--explain", "--kruskal", path},
        {"--explain", path, "prim"},
        {"--explain", "prim", path, "kruskal"},
        {"--kruskal", "--explain", path},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const MstOutcome outcome = RunMst(arguments);
        EXPECT_EQ(outcome.ExitCode, 2);
        EXPECT_TRUE(outcome.Out.isEmpty());
        EXPECT_TRUE(outcome.Err.startsWith("Usage: quillet-mst")) << outcome.Err.toStdString();
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
