// quillet-mst run as a child process on graph files written by SaveGraph.

#include "GraphStore/UTGraphSearch.h"
#include "support/GraphTable.h"
#include "support/MstProcess.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Runs quillet-mst with arguments passed as raw bytes, as a shell passes
// them: a file name need not be valid text. Where the build has no address
// sanitizer (which needs a vast address space), the child may use at most
// 1 GiB, so that reading without end fails fast instead of filling memory.
MstOutcome RunMstRaw(const std::vector<std::string>& arguments) {
    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) {
        ADD_FAILURE() << "no pipes";
        return {};
    }
    const std::string program = QUILLET_MST_PATH;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
#if !defined(__SANITIZE_ADDRESS__)
        const struct rlimit limit { rlim_t{1} << 30, rlim_t{1} << 30 };
        ::setrlimit(RLIMIT_AS, &limit);
#endif
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (int fd : {out[0], out[1], err[0], err[1]})
            ::close(fd);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    const auto drain = [](int fd) {
        QByteArray bytes;
        char buffer[4096];
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, static_cast<qsizetype>(got));
        ::close(fd);
        return bytes;
    };
    MstOutcome outcome;
    outcome.Out = drain(out[0]);
    outcome.Err = drain(err[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "quillet-mst ended by signal " << WTERMSIG(status);
    outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

class MstCli : public ::testing::Test {
protected:
    // A writes to the Latin-1 name "\xC9" (E acute) and on to C; a fourth
    // vertex D stays apart.
    // Added after the others, "\xC9" sorts last, as the store requires.
    QString WriteSample() {
        const QString path = dir.filePath("sample.gra");
        WriteGraphFile(path, {{"A"}, {"B"}, {"C"}, {"D"}, {"\xC9", 50, 50}},
                       {{0, 4, 3}, {4, 2, 1}, {0, 1, 2}, {1, 2, 7}});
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
        {"--boruvka", "5 vertices\n"
                      "4 edges\n"
                      "Total weight: 13\n"
                      "-------------------\n"
                      "Minimal Spanning tree (Bor\xC5\xAFvka's Algorithm):\n"
                      "(Connect  A to  B, Weight 2)\n"
                      "(Connect  C to  \xC3\x89, Weight 1)\n"
                      "(Connect  A to  \xC3\x89, Weight 3)\n"
                      "Graph is not connected, no spanning tree exists\n"},
        {"--reverse-delete", "5 vertices\n"
                             "4 edges\n"
                             "Total weight: 13\n"
                             "-------------------\n"
                             "Minimal Spanning tree (Reverse-delete Algorithm):\n"
                             "(Connect  A to  \xC3\x89, Weight 3)\n"
                             "(Connect  A to  B, Weight 2)\n"
                             "(Connect  C to  \xC3\x89, Weight 1)\n"
                             "Graph is not connected, no spanning tree exists\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Option);
        const MstOutcome outcome = RunMst({c.Option, path});
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_EQ(outcome.Out.toStdString(), c.Expected.toStdString());
        EXPECT_TRUE(outcome.Err.isEmpty()) << outcome.Err.toStdString();
    }
}

// Prim's run spanning every part: a restart at the vertex apart, then the
// not-connected line and the summary of the whole forest; the option goes
// after --prim or after --explain prim.
TEST_F(MstCli, ForestSpansEveryPartOfPrimsRun) {
    const QString path = WriteSample();
    const struct {
        QStringList Options;
        QByteArray Expected;
    } cases[] = {
        {{"--prim", "--forest"},
         "5 vertices\n"
         "4 edges\n"
         "Total weight: 13\n"
         "-------------------\n"
         "Minimal Spanning tree (Prim's Algorithm):\n"
         "Connect A to B, Weight 2\n"
         "Connect A to \xC3\x89, Weight 3\n"
         "Connect \xC3\x89 to C, Weight 1\n"
         "Restart at D\n"
         "Graph is not connected, no spanning tree exists\n"
         "      Edges: 3\n"
         "      Weight: 6\n"},
        {{"--explain", "prim", "--forest"},
         "take A B 2 cut 2\n"
         "take A \xC3\x89 3 cut 2\n"
         "take \xC3\x89 C 1 cut 2\n"
         "restart D\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Options.join(' ').toStdString());
        const MstOutcome outcome = RunMst(c.Options + QStringList{path});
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

    const QString sevenPath = dir.filePath("seven.gra");
    WriteGraphFile(sevenPath, {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}, {"G"}},
                   {{0, 6, 20},
                    {0, 1, 1},
                    {3, 0, 3},
                    {1, 4, 3},
                    {4, 3, 3},
                    {2, 5, 5},
                    {4, 5, 8},
                    {5, 4, 8},
                    {2, 4, 9},
                    {6, 4, 12}});

    const QString fourPath = dir.filePath("four.gra");
    WriteGraphFile(fourPath, {{"A"}, {"B"}, {"C"}, {"D"}},
                   {{0, 1, 4}, {1, 2, 1}, {2, 0, 2}, {2, 3, 3}, {3, 1, 3}});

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
        {"boruvka", sample,
         "round 1\n"
         "take A B 2\n"
         "same B A 2\n"
         "take C \xC3\x89 1\n"
         "same \xC3\x89 C 1\n"
         "round 2\n"
         "take A \xC3\x89 3\n"
         "same \xC3\x89 A 3\n"},
        {"reverse-delete", sample,
         "delete B C 7 via B A \xC3\x89 C\n"
         "keep A \xC3\x89 3\n"
         "keep A B 2\n"
         "keep C \xC3\x89 1\n"},
        {"boruvka", fourPath,
         "round 1\n"
         "take A C 2\n"
         "take B C 1\n"
         "same C B 1\n"
         "take D B 3\n"},
        {"reverse-delete", fourPath,
         "delete A B 4 via A C B\n"
         "delete C D 3 via C B D\n"
         "keep B D 3\n"
         "keep A C 2\n"
         "keep B C 1\n"},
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
    ExpectLoadFailures(QByteArray("\x01\x00", 2), // half a vertex count
                       {{"--kruskal"},
                        {"--prim"},
                        {"--boruvka"},
                        {"--reverse-delete"},
                        {"--prim", "--forest"},
                        {"--explain", "kruskal"},
                        {"--explain", "prim"},
                        {"--explain", "boruvka"},
                        {"--explain", "reverse-delete"},
                        {"--explain", "prim", "--forest"}});
}

const char* const EmptyGraphKruskalReport = "0 vertices\n"
                                            "0 edges\n"
                                            "Total weight: 0\n"
                                            "-------------------\n"
                                            "Minimal Spanning tree (Kruskal's Algorithm):\n"
                                            "      Edges: 0\n"
                                            "      Weight: 0\n";

// Only the records are read: a device without end holds a vertex count of 0,
// and a graph followed by 4 GiB of zero bytes is that graph.
TEST_F(MstCli, ReadsOnlyWhatTheRecordsNeed) {
    const std::string sample = QFile::encodeName(WriteSample()).toStdString();
    const MstOutcome expected = RunMstRaw({"--kruskal", sample});
    ASSERT_EQ(expected.ExitCode, 0) << expected.Err.toStdString();

    const QString padded = dir.filePath("padded.gra");
    ASSERT_TRUE(QFile::copy(QFile::decodeName(sample.c_str()), padded));
    {
        QFile file(padded);
        ASSERT_TRUE(file.resize(qint64{4} << 30)); // sparse: no disk is used
    }
    // The program takes a graph file by its extension.
    const QString zero = dir.filePath("zero.gra");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const struct {
        std::string path;
        QByteArray report;
    } cases[] = {
        {QFile::encodeName(zero).toStdString(), EmptyGraphKruskalReport},
        {QFile::encodeName(padded).toStdString(), expected.Out},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const MstOutcome outcome = RunMstRaw({"--kruskal", c.path});
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_EQ(outcome.Out.toStdString(), c.report.toStdString());
        EXPECT_TRUE(outcome.Err.isEmpty()) << outcome.Err.toStdString();
    }
}

// A file name from an old archive, in Latin-1: its bytes are used as they
// stand, and the error names the file by the same bytes.
TEST_F(MstCli, FileNameThatIsNotValidUtf8IsUsedAsItsBytes) {
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    const std::string latin1 = folder + "/gr\xe2"
                                        "ce.gra";
    ASSERT_EQ(::rename(QFile::encodeName(WriteSample()).constData(), latin1.c_str()), 0);

    const MstOutcome loaded = RunMstRaw({"--prim", latin1});
    EXPECT_EQ(loaded.ExitCode, 0) << loaded.Err.toStdString();
    EXPECT_TRUE(loaded.Out.startsWith("5 vertices\n4 edges\n")) << loaded.Out.toStdString();

    const std::string missing = folder + "/gr\xe2"
                                         "ce2.gra";
    const MstOutcome failed = RunMstRaw({"--prim", missing});
    EXPECT_EQ(failed.ExitCode, 1);
    EXPECT_EQ(failed.Err.toStdString(), "Cannot open file " + missing + "\n");
    ::unlink(latin1.c_str()); // QTemporaryDir cannot name it to remove it
}

TEST_F(MstCli, WrongCommandLineGivesUsage) {
    const QString path = WriteSample();
    const QStringList cases[] = {
        {},
        {"--kruskal"},
        {path},
        {"--dijkstra", path},
        {"--boruvka"},
        {"--reverse-delete", path, path},
        {"--prim", path, "--kruskal"},
        {"--forest", path},
        {"--forest", "--prim", path},
        {"--kruskal", "--forest", path},
        {"--boruvka", "--forest", path},
        {"--prim", path, "--forest"},
        {"--prim", "--forest"},
        {"-prim", path},
        {"--explain"},
        {"--explain", "kruskal"},
        {"--explain", path},
        {"--explain", "dijkstra", path},
        {"--explain", "boruvka"},
        {"--explain", "reverse_delete", path},
        {"--explain", "kruskal", "--forest", path},
        {"--explain", "--forest", "prim", path},
        {"--explain", "--kruskal", path},
        {"--explain", path, "prim"},
        {"--explain", "prim", path, "kruskal"},
        {"--kruskal", "--explain", path},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        ExpectUsage(arguments);
    }
}

} // namespace
