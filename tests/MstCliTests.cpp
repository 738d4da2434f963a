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
        for (const char* option : {"--kruskal", "--prim"}) {
            SCOPED_TRACE(c.Message + option);
            const MstOutcome outcome = RunMst({option, c.Path});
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
