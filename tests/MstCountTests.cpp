// quillet-mst --count run as a child process on graph files written by
// SaveGraph: the one line, the exit statuses, standard error only on failure.

#include "GraphStore/UTGraphSearch.h"
#include "support/MstProcess.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Vertices A, B, C... and edges drawn from the first of each pair.
struct GraphCase {
    const char* Name;
    int Vertices;
    std::vector<std::pair<int, int>> Edges;
    int Weight;
};

std::vector<std::pair<int, int>> CompletePairs(int n) {
    std::vector<std::pair<int, int>> pairs;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            pairs.emplace_back(a, b);
    return pairs;
}

QString Write(const QTemporaryDir& dir, const GraphCase& graphCase) {
    TGraphList graph;
    for (int i = 0; i < graphCase.Vertices; ++i)
        EXPECT_TRUE(graph.AddNode(std::string(1, static_cast<char>('A' + i)), 10 * i, 20));
    for (const auto& [a, b] : graphCase.Edges)
        EXPECT_TRUE(graph.AddEdge(graph.Node(a), graph.Node(b), graphCase.Weight));
    const QString path = dir.filePath(QString::fromLatin1(graphCase.Name) + ".gra");
    graph.SaveGraph(path);
    return path;
}

std::string PowerText(unsigned long base, unsigned long exponent) {
    mpz_class value;
    mpz_ui_pow_ui(value.get_mpz_t(), base, exponent);
    return value.get_str();
}

TEST(MstCount, PrintsOneLine) {
    QTemporaryDir dir;
    const GraphCase graphs[] = {
        {"empty", 0, {}, 5},
        {"single", 1, {}, 5},
        {"k4", 4, CompletePairs(4), 5},
        {"k26", 26, CompletePairs(26), 7},
        {"apart", 5, {{0, 1}, {1, 2}, {2, 0}, {3, 4}}, 5},
        {"lonely", 2, {}, 5},
    };
    const std::string expected[] = {
        "Minimal spanning trees: 1\n",   "Minimal spanning trees: 1\n",
        "Minimal spanning trees: 16\n",  "Minimal spanning trees: " + PowerText(26, 24) + "\n",
        "Minimal spanning forests: 3\n", "Minimal spanning forests: 1\n",
    };
    for (std::size_t i = 0; i < std::size(graphs); ++i) {
        SCOPED_TRACE(graphs[i].Name);
        const MstOutcome outcome = RunMst({"--count", Write(dir, graphs[i])});
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_EQ(outcome.Out.toStdString(), expected[i]);
        EXPECT_TRUE(outcome.Err.isEmpty()) << outcome.Err.toStdString();
    }
}

// quillet-mst --count on a graph of 10^5 vertices named V000000... whose
// entries, all of weight 1, go from vertex i to parents[i] (i >= 1), plus
// `extra`. Where the build has no address sanitizer (which needs a vast
// address space), the child may use at most 512 MiB: far less than a
// matrix of the graph's order, a little more than the program itself needs.
MstOutcome CountLargeGraph(const QTemporaryDir& dir, const std::vector<int>& parents,
                           const std::vector<std::pair<int, int>>& extra) {
    TGraphList graph;
    const int n = static_cast<int>(parents.size());
    for (int i = 0; i < n; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "V%06d", i);
        EXPECT_TRUE(graph.AddNode(name, i % 1000, i / 1000));
    }
    for (int i = 1; i < n; ++i)
        EXPECT_TRUE(
            graph.AddEdge(graph.Node(i), graph.Node(parents[static_cast<std::size_t>(i)]), 1));
    for (const auto& [a, b] : extra)
        EXPECT_TRUE(graph.AddEdge(graph.Node(a), graph.Node(b), 1));
    const QString path = dir.filePath("large.gra");
    graph.SaveGraph(path);
    QProcess process;
#if !defined(__SANITIZE_ADDRESS__)
    process.setChildProcessModifier([] {
        const struct rlimit limit { rlim_t{512} << 20, rlim_t{512} << 20 };
        ::setrlimit(RLIMIT_AS, &limit);
    });
#endif
    process.start(QStringLiteral(QUILLET_MST_PATH), {"--count", path});
    EXPECT_TRUE(process.waitForFinished(60000)) << "quillet-mst did not finish";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

TEST(MstCount, TreesOfManyVerticesCountInLittleMemory) {
    constexpr int N = 100000;
    std::vector<int> path(N), randomTree(N), binary(N);
    std::mt19937 random(2202);
    for (int i = 1; i < N; ++i) {
        path[static_cast<std::size_t>(i)] = i - 1;
        randomTree[static_cast<std::size_t>(i)] =
            std::uniform_int_distribution<int>(0, i - 1)(random);
        binary[static_cast<std::size_t>(i)] = (i - 1) / 2;
    }
    const struct {
        const char* Name;
        const std::vector<int>& Parents;
        std::vector<std::pair<int, int>> Extra;
        const char* Expected;
    } cases[] = {
        {"path", path, {}, "Minimal spanning trees: 1\n"},
        {"random tree", randomTree, {}, "Minimal spanning trees: 1\n"},
        {"binary tree", binary, {}, "Minimal spanning trees: 1\n"},
        {"path closed by a triangle", path, {{N - 1, N - 3}}, "Minimal spanning trees: 3\n"},
        {"binary tree with a 5-cycle", binary, {{15, 0}}, "Minimal spanning trees: 5\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        const MstOutcome outcome = CountLargeGraph(dir, c.Parents, c.Extra);
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_EQ(outcome.Out.toStdString(), c.Expected);
        EXPECT_TRUE(outcome.Err.isEmpty()) << outcome.Err.toStdString();
    }
}

TEST(MstCount, FileThatCannotBeLoadedGivesItsMessage) {
    ExpectLoadFailures(
        QByteArray("\x02\x00\x00\x00\x01\x00\x00\x00", 8), // two vertices, one name byte
        {{"--count"}});
}

TEST(MstCount, WrongCommandLineGivesUsage) {
    QTemporaryDir dir;
    const QString path = Write(dir, {"k3", 3, CompletePairs(3), 5});
    const QStringList cases[] = {
        {"--count"},        {path, "--count"}, {"--count", path, path},
        {"--counts", path}, {"-count", path},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const MstOutcome outcome = ExpectUsage(arguments);
        EXPECT_TRUE(outcome.Err.contains("--count FILE")) << outcome.Err.toStdString();
    }
}

} // namespace
