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
#include <cmath>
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

// quillet-mst --count on a graph of vertices named V000000... and these
// entries, all of weight 1. Where the build has no address sanitizer (which
// needs a vast address space), the child may use at most 512 MiB: far less
// than a matrix of the graph's order, a little more than the program itself
// needs.
MstOutcome CountInLittleMemory(const QTemporaryDir& dir, int vertices,
                               const std::vector<std::pair<int, int>>& entries) {
    TGraphList graph;
    for (int i = 0; i < vertices; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "V%06d", i);
        EXPECT_TRUE(graph.AddNode(name, i % 1000, i / 1000));
    }
    for (const auto& [a, b] : entries)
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
        std::vector<std::pair<int, int>> entries;
        for (int i = 1; i < N; ++i)
            entries.emplace_back(i, c.Parents[static_cast<std::size_t>(i)]);
        entries.insert(entries.end(), c.Extra.begin(), c.Extra.end());
        const MstOutcome outcome = CountInLittleMemory(dir, N, entries);
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_EQ(outcome.Out.toStdString(), c.Expected);
        EXPECT_TRUE(outcome.Err.isEmpty()) << outcome.Err.toStdString();
    }
}

// Graphs whose Laplacian is a narrow band once ordered: a cycle of 10^5
// (n trees), a ladder of 10^4 rungs (t(n) = 4 t(n - 1) - t(n - 2)), each of
// which as a dense matrix would take gigabytes, and the 71 x 71 grid, whose
// dense elimination takes minutes.
TEST(MstCount, BandedGraphsCountInLittleMemory) {
    constexpr int Cycle = 100000, Rungs = 10000;
    std::vector<std::pair<int, int>> cycle, ladder;
    for (int v = 1; v < Cycle; ++v)
        cycle.emplace_back(v, v - 1);
    cycle.emplace_back(Cycle - 1, 0);
    for (int r = 0; r < Rungs; ++r) {
        ladder.emplace_back(2 * r + 1, 2 * r);
        if (r > 0) {
            ladder.emplace_back(2 * r, 2 * r - 2);
            ladder.emplace_back(2 * r + 1, 2 * r - 1);
        }
    }
    mpz_class previous = 1, rungs = 4; // one rung, two rungs
    for (int k = 3; k <= Rungs; ++k) {
        mpz_class next = 4 * rungs - previous;
        previous = std::move(rungs);
        rungs = std::move(next);
    }
    const struct {
        const char* Name;
        int Vertices;
        const std::vector<std::pair<int, int>>& Entries;
        std::string Expected;
    } cases[] = {
        {"cycle", Cycle, cycle, "Minimal spanning trees: 100000\n"},
        {"ladder", 2 * Rungs, ladder, "Minimal spanning trees: " + rungs.get_str() + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        const MstOutcome outcome = CountInLittleMemory(dir, c.Vertices, c.Entries);
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_EQ(outcome.Out.toStdString(), c.Expected);
        EXPECT_TRUE(outcome.Err.isEmpty()) << outcome.Err.toStdString();
    }

    // The grid's count against the product of its Laplacian's eigenvalues,
    // 4 sin^2(pi i / 2s) + 4 sin^2(pi j / 2s) for (i, j) != (0, 0), over s^2:
    // its base-10 logarithm to about 12 digits, from the printed digits.
    constexpr int Side = 71;
    std::vector<std::pair<int, int>> grid;
    for (int v = 0; v < Side * Side; ++v) {
        if (v % Side > 0)
            grid.emplace_back(v, v - 1);
        if (v >= Side)
            grid.emplace_back(v, v - Side);
    }
    long double logCount = -std::log10(static_cast<long double>(Side) * Side);
    const long double pi = std::acos(-1.0L);
    for (int i = 0; i < Side; ++i)
        for (int j = 0; j < Side; ++j)
            if (i + j > 0) {
                const long double si = std::sin(pi * i / (2 * Side)),
                                  sj = std::sin(pi * j / (2 * Side));
                logCount += std::log10(4 * si * si + 4 * sj * sj);
            }
    QTemporaryDir dir;
    const MstOutcome outcome = CountInLittleMemory(dir, Side * Side, grid);
    EXPECT_EQ(outcome.ExitCode, 0);
    const std::string prefix = "Minimal spanning trees: ";
    const std::string out = outcome.Out.toStdString();
    ASSERT_EQ(out.rfind(prefix, 0), 0u) << out;
    const std::string digits = out.substr(prefix.size(), out.size() - prefix.size() - 1);
    ASSERT_GT(digits.size(), 20u);
    ASSERT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << digits;
    const long double printed =
        std::log10(std::stold(digits.substr(0, 18))) + static_cast<long double>(digits.size() - 18);
    EXPECT_NEAR(static_cast<double>(printed), static_cast<double>(logCount), 1e-9);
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
