// Ties: the exact count of minimal spanning trees against closed forms and
// against enumerating every spanning forest of small random graphs; the
// verdict and its swap; the comparison of two runs' trees; the sentences.

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/DisjointSets.h"
#include "Solvers/MinimalTrees.h"
#include "Solvers/SpanningTree.h"
#include "Solvers/SpanningTreeCount.h"
#include "Solvers/TieLines.h"
#include "Solvers/TreeCount.h"
#include "Solvers/TreeReport.h"
#include "Solvers/TreeVerdict.h"
#include "support/EntryGraph.h"
#include "support/TiesLesson.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stop_token>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Checks counts, verdicts and listings of minimal spanning trees by reaching the same answer along
// independent routes. Small builders turn vertex numbers into entry lists, which MakeGraph makes
// into graphs for the weighted functions; CountSpanningTrees takes plain edge lists instead.
// Expected values come from closed forms, a dense determinant or a brute-force search, and a tree
// is passed along as a list of (vertex, entry) references that a disjoint-set check can verify.
// Random inputs come from fixed seeds, so a failure can be repeated from the case name or seed in
// its trace.
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
// Together with Max32 this drives sums of weights out of the 32-bit range, which is why totals are
// kept as long long throughout.
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

// Each unordered pair gets one entry, owned by the lower vertex, so there are n(n - 1)/2 of them:
// Complete(4, 1) gives 6. With equal weights every spanning tree is minimal, and Cayley's formula
// n^(n - 2) gives the expected count, 16 for n = 4.
std::vector<EntrySpec> Complete(int n, std::int32_t weight) {
    std::vector<EntrySpec> entries;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            entries.push_back({a, b, weight});
    return entries;
}

// Vertices are numbered row by row, and each one owns only its links to the right and downwards,
// so no link is stored twice. Side 4 gives 2 * 4 * 3 = 24 entries on 16 vertices; a tree uses 15
// of them, hence the weight 75 at 5 apiece.
std::vector<EntrySpec> Grid(int side, std::int32_t weight) {
    std::vector<EntrySpec> entries;
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            const int v = r * side + c;
            if (c + 1 < side)
                entries.push_back({v, v + 1, weight});
            if (r + 1 < side)
                entries.push_back({v, v + side, weight});
        }
    return entries;
}

// The power is taken in GMP integers because values such as 30^28 do not fit a machine word. The
// base is cast to unsigned, so it must not be negative.
mpz_class Power(long base, unsigned long exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), static_cast<unsigned long>(base), exponent);
    return result;
}

// Uses EXPECT_TRUE, since the ASSERT macros return without a value and cannot stand in a function
// that returns one. If the count is absent, the test is marked failed and a default TTreeCount
// goes back, so callers may read the fields without a check of their own.
TTreeCount Count(const TGraphList& graph) {
    const auto count = CountMinimalTrees(graph);
    EXPECT_TRUE(count.has_value());
    return count.value_or(TTreeCount{});
}

TEST(TreeCount, ClosedForms) {
    // The expected counts are products over weight classes and parts. In "extreme weights" the
    // three Min32 sides form a triangle with 3 trees and vertex 3 hangs on by either of 2 Max32
    // entries, giving 6. In "two parts: K3 and K4" the count is 3 * 16 = 48 forests, with weight 2
    // * 1 + 3 * 2 = 8.
    const struct {
        const char* Name;
        int Vertices;
        std::vector<EntrySpec> Entries;
        mpz_class Expected;
        // False still goes with a count of at least 1: for a graph in several parts the count is
        // of minimal spanning forests, and with no usable edge the empty forest is the single one.
        bool Connected;
        // Must be 64-bit: "extreme weights" expects 2 * Min32 + Max32 = -2147483649, one below the
        // least 32-bit value.
        long long Weight;
    } cases[] = {
        {"no vertex", 0, {}, 1, true, 0},
        {"one vertex", 1, {}, 1, true, 0},
        {"one vertex with a loop", 1, {{0, 0, 4}}, 1, true, 0},
        {"K2", 2, Complete(2, 5), 1, true, 5},
        {"K3", 3, Complete(3, 5), 3, true, 10},
        {"K4", 4, Complete(4, 1), 16, true, 3},
        {"K5", 5, Complete(5, 7), 125, true, 28},
        {"K7", 7, Complete(7, 2), 16807, true, 12},
        {"K30", 30, Complete(30, 3), Power(30, 28), true, 87},
        {"K60", 60, Complete(60, 0), Power(60, 58), true, 0},
        {"cycle of 6",
         6,
         {{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {3, 4, 2}, {4, 5, 2}, {5, 0, 2}},
         6,
         true,
         10},
        {"cycle of 6, one edge lighter",
         6,
         {{0, 1, 1}, {1, 2, 2}, {2, 3, 2}, {3, 4, 2}, {4, 5, 2}, {5, 0, 2}},
         5,
         true,
         9},
        {"cycle of 6, one edge heavier",
         6,
         {{0, 1, 3}, {1, 2, 2}, {2, 3, 2}, {3, 4, 2}, {4, 5, 2}, {5, 0, 2}},
         1,
         true,
         10},
        {"4 x 4 grid", 16, Grid(4, 5), 100352, true, 75},
        {"an entry each way, equal", 2, {{0, 1, 5}, {1, 0, 5}}, 2, true, 5},
        {"an entry each way, unequal", 2, {{0, 1, 5}, {1, 0, 4}}, 1, true, 4},
        {"triangle with both ways on one side",
         3,
         {{0, 1, 5}, {1, 0, 5}, {1, 2, 5}, {2, 0, 5}},
         5,
         true,
         10},
        {"triangle with self-loops",
         3,
         {{0, 0, 1}, {0, 1, 5}, {1, 1, -3}, {1, 2, 5}, {2, 0, 5}, {2, 2, 5}},
         3,
         true,
         10},
        {"negative ties",
         4,
         {{0, 1, -7}, {1, 2, -7}, {2, 3, -7}, {3, 0, -7}, {0, 2, -9}},
         4,
         true,
         -23},
        {"extreme weights",
         4,
         {{0, 1, Min32}, {1, 2, Min32}, {2, 0, Min32}, {2, 3, Max32}, {3, 0, Max32}},
         6,
         true,
         2LL * Min32 + Max32},
        {"two parts: K3 and K4",
         7,
         {{0, 1, 1},
          {1, 2, 1},
          {2, 0, 1},
          {3, 4, 2},
          {3, 5, 2},
          {3, 6, 2},
          {4, 5, 2},
          {4, 6, 2},
          {5, 6, 2}},
         48,
         false,
         8},
        {"two vertices, no edge", 2, {}, 1, false, 0},
        {"loops only", 3, {{0, 0, 1}, {1, 1, 1}}, 1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto graph = MakeGraph(c.Vertices, c.Entries);
        // Self-loops in the table must change neither count nor weight: the loop of weight -3 in
        // the triangle case is lighter than the sides, yet the expected total stays 5 + 5 = 10.
        const TTreeCount count = Count(*graph);
        EXPECT_EQ(count.Count, c.Expected) << count.Count.get_str();
        EXPECT_EQ(count.Connected, c.Connected);
        EXPECT_EQ(count.Weight, c.Weight);
    }
}

// Vertex names that sort in list order for graphs of any size.
std::vector<std::string> Names(int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
        // Zero padding makes text order agree with number order: V000002 sorts before V000010,
        // while without padding V10 would come before V2. Sixteen characters hold the letter, any
        // non-negative int and the terminator.
        char name[16];
        std::snprintf(name, sizeof name, "V%06d", i);
        names.emplace_back(name);
    }
    return names;
}

// Trees, and trees with a small cycle or a doubled edge, of 10^5 vertices: a
// matrix of that order would need 80 GB, so these count only when the
// vertices of degree 1 go before any matrix is built. Each entry is owned by
// its vertex farther from the first, so that no vertex owns many.
TEST(TreeCount, TreesOfManyVerticesCountWithoutAMatrix) {
    constexpr int N = 100000;
    std::mt19937 random(2201);
    std::vector<EntrySpec> path, star, randomTree, binary, weighted;
    std::uniform_int_distribution<std::int32_t> weight(-3, 3);
    long long weightedTotal = 0;
    // Vertex v is linked to one lower vertex in each shape, so each list has N - 1 entries, is
    // connected and holds no cycle. Such a graph has exactly one spanning tree, whatever its
    // weights are.
    for (int v = 1; v < N; ++v) {
        path.push_back({v, v - 1, 4});
        star.push_back({v, 0, 4});
        randomTree.push_back({v, std::uniform_int_distribution<int>(0, v - 1)(random), 4});
        // The parent rule of a binary heap: vertices 1 and 2 hang from 0, vertices 3 and 4 from 1.
        binary.push_back({v, (v - 1) / 2, 4});
        // Takes the far end just drawn for randomTree, so both cases share one shape and differ
        // only in weights; the push to randomTree has to come first.
        weighted.push_back({v, randomTree.back().To, weight(random)});
        // The only spanning tree holds all the entries, so the expected weight is their plain sum.
        weightedTotal += weighted.back().Weight;
    }
    // The base list is taken by value, so path and star stay unchanged for the other cases built
    // from them.
    auto withEntries = [](std::vector<EntrySpec> entries, const std::vector<EntrySpec>& more) {
        entries.insert(entries.end(), more.begin(), more.end());
        return entries;
    };
    // Adds 100 self-loops of weight 1, lighter than the path's 4. If a loop were taken into a tree
    // or into the total, the expected 4 * (N - 1) would no longer match.
    std::vector<EntrySpec> loops = path;
    for (int v = 0; v < N; v += 1000)
        loops.push_back({v, v, 1});
    std::vector<EntrySpec> forest; // a random tree on all but the last two vertices
    // An entry's From is its higher end, so dropping those from N - 2 upwards removes the links of
    // the last two vertices and no others. The entries for v = 1 to N - 3 remain, which is why the
    // expected weight is 4 * (N - 3).
    for (const EntrySpec& e : randomTree)
        if (e.From < N - 2)
            forest.push_back(e);
    // Each added entry closes a short cycle at the common weight 4, and the rest of the tree is
    // forced. Joining N - 1 to N - 3 makes a cycle of 3 entries, any one of which may be left out:
    // 3 trees. The four vertices of the star's K4 give 4^2 = 16.
    const struct {
        const char* Name;
        std::vector<EntrySpec> Entries;
        mpz_class Expected;
        bool Connected;
        long long Weight;
    } cases[] = {
        {"path", path, 1, true, 4LL * (N - 1)},
        {"star", star, 1, true, 4LL * (N - 1)},
        {"random tree", randomTree, 1, true, 4LL * (N - 1)},
        {"binary tree", binary, 1, true, 4LL * (N - 1)},
        {"random tree of random weights", weighted, 1, true, weightedTotal},
        {"path with self-loops", loops, 1, true, 4LL * (N - 1)},
        {"forest and two lone vertices", forest, 1, false, 4LL * (N - 3)},
        {"path with its last edge doubled", withEntries(path, {{N - 2, N - 1, 4}}), 2, true,
         4LL * (N - 1)},
        {"path closed by a triangle at its end", withEntries(path, {{N - 1, N - 3, 4}}), 3, true,
         4LL * (N - 1)},
        {"path with a 4-cycle in its middle", withEntries(path, {{N / 2 + 3, N / 2, 4}}), 4, true,
         4LL * (N - 1)},
        {"star whose last three leaves make K4 with the centre",
         withEntries(star, {{N - 1, N - 2, 4}, {N - 1, N - 3, 4}, {N - 2, N - 3, 4}}), 16, true,
         4LL * (N - 1)},
    };
    // Built once, since the cases share the same 100000 vertices.
    const auto names = Names(N);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto graph = MakeGraph(names, c.Entries);
        const TTreeCount count = Count(*graph);
        EXPECT_EQ(count.Count, c.Expected) << count.Count.get_str();
        EXPECT_EQ(count.Connected, c.Connected);
        EXPECT_EQ(count.Weight, c.Weight);
    }
}

TEST(TreeCount, FarEndOutsideTheGraphIsTheListError) {
    // Vertex 5 lies outside the valid indices 0 and 1. The graph is built outside EXPECT_THROW, so
    // the test demands that the bad far end is reported by the count and not by the construction.
    const auto graph = MakeGraph(2, {{0, 5, 1}});
    EXPECT_THROW(CountMinimalTrees(*graph), EStringListError);
}

TEST(TreeCount, StopRequestedGivesNothing) {
    const auto graph = MakeGraph(12, Complete(12, 1));
    // The stop is requested before the call, so the result does not depend on timing. An
    // interrupted count must come back empty, not as a partial number that a caller could take for
    // the real one.
    std::stop_source source;
    source.request_stop();
    EXPECT_FALSE(CountMinimalTrees(*graph, source.get_token()).has_value());
}

using EdgeList = std::vector<std::pair<int, int>>;

// The rectangular, unweighted counterpart of Grid, with rows * (columns - 1) + columns * (rows -
// 1) edges: 383 for 7 x 30. The argument order decides the numbering, so GridEdges(5000, 2) is a
// ladder whose rungs join neighbouring numbers, while GridEdges(2, 60) numbers one rail after the
// other.
EdgeList GridEdges(int rows, int columns) {
    EdgeList edges;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int v = r * columns + c;
            if (c + 1 < columns)
                edges.emplace_back(v, v + 1);
            if (r + 1 < rows)
                edges.emplace_back(v, v + columns);
        }
    return edges;
}

// A random spanning tree, then `extra` further edges between random pairs,
// repeats allowed (parallel edges) when `parallel`.
EdgeList RandomConnected(int n, int extra, unsigned seed, bool parallel) {
    std::mt19937 random(seed);
    EdgeList edges;
    // Linking each vertex to a random earlier one makes the graph connected from the start, so its
    // tree count is above zero whatever edges are added later. The pairs come out with the lower
    // vertex first, as the table below expects.
    for (int v = 1; v < n; ++v)
        edges.emplace_back(std::uniform_int_distribution<int>(0, v - 1)(random), v);
    // A flat n x n table of pairs already present, indexed by lower * n + higher. Its elements are
    // char because a reference to a single element is taken below, which vector<bool> could not
    // give as a char&.
    std::vector<char> used(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);
    for (const auto& [a, b] : edges)
        used[static_cast<std::size_t>(a) * static_cast<std::size_t>(n) +
             static_cast<std::size_t>(b)] = 1;
    std::uniform_int_distribution<int> pick(0, n - 1);
    // Rejected draws do not lower extra, so exactly that many edges are added. Without parallel
    // edges the loop ends only if enough unused pairs exist: extra may be at most n(n - 1)/2 - (n
    // - 1). For 300 vertices and 151 extra edges there is ample room, and 299 + 151 = 450 edges
    // give a mean degree of 3.
    while (extra > 0) {
        int a = pick(random), b = pick(random);
        if (a == b)
            continue;
        // Both directions of a pair must share one cell of the table, otherwise (3, 1) would slip
        // in beside (1, 3) as a hidden parallel edge.
        if (a > b)
            std::swap(a, b);
        char& seen = used[static_cast<std::size_t>(a) * static_cast<std::size_t>(n) +
                          static_cast<std::size_t>(b)];
        if (seen && !parallel)
            continue;
        seen = 1;
        edges.emplace_back(a, b);
        --extra;
    }
    return edges;
}

// Each pair joined with chance `density`.
EdgeList RandomDense(int n, double density, unsigned seed) {
    // Nothing here forces the graph to be connected; a caller that needs a positive tree count has
    // to check it, as the determinant test does.
    std::mt19937 random(seed);
    std::bernoulli_distribution join(density);
    EdgeList edges;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (join(random))
                edges.emplace_back(a, b);
    return edges;
}

// The count as it was first found: the dense determinant of the reduced
// Laplacian with the last vertex left out, the graph in its own order.
mpz_class DenseCount(int n, const EdgeList& edges) {
    // The order is n - 1, so n must be at least 1. One vertex gives a matrix of order 0, whose
    // determinant is 1 by the table of IntegerDeterminant.
    TIntMatrix m{n - 1, std::vector<std::int64_t>(
                            static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(n - 1), 0)};
    // Each edge adds 1 to the diagonal at both ends and takes 1 from the two cells between them,
    // so parallel edges accumulate. Ends equal to n - 1 are skipped, which drops that row and
    // column. A triangle leaves 2 on the diagonal and -1 beside it, with determinant 4 - 1 = 3.
    for (const auto& [a, b] : edges) {
        if (a < n - 1)
            ++m.At(a, a);
        if (b < n - 1)
            ++m.At(b, b);
        if (a < n - 1 && b < n - 1) {
            --m.At(a, b);
            --m.At(b, a);
        }
    }
    // An absent determinant becomes -1, which no tree count can be, so the caller's check for a
    // value above 0 rejects it.
    return IntegerDeterminant(m).value_or(-1);
}

// Grids, sparse and half-dense random graphs of a few hundred vertices, and
// shapes where the vertex left out or the order matters: the sparse count,
// and the minimal-tree count of the graph with every weight equal, give the
// dense determinant's digits. The dense ones go through the divisor found by
// lifting, the narrow ones straight to the primes.
TEST(CountSpanningTrees, MatchesTheDenseDeterminant) {
    // The hub is vertex 120, the last one, which is the vertex DenseCount leaves out. Without it
    // the two halves have no link, so the reduced matrix falls into two separate blocks. The hub
    // has 40 spokes, 20 into each half.
    EdgeList bridged = RandomDense(60, 0.5, 11); // two dense halves joined only through a hub
    for (const auto& [a, b] : RandomDense(60, 0.5, 12))
        bridged.emplace_back(a + 60, b + 60);
    for (int v = 0; v < 120; v += 3)
        bridged.emplace_back(v, 120);
    // The hub has the highest number, 150, so DenseCount leaves out the one vertex that touches
    // all the others.
    EdgeList wheel;
    for (int v = 0; v < 150; ++v) {
        wheel.emplace_back(v, (v + 1) % 150);
        wheel.emplace_back(v, 150);
    }
    EdgeList heavy = RandomConnected(80, 200, 13, true); // every edge repeated 1 to 40 times
    {
        std::mt19937 random(14);
        // The copy is needed because heavy grows inside the loop, and push_back may move its
        // storage and invalidate the iterators of a loop over it.
        const EdgeList once = heavy;
        for (const auto& e : once)
            for (int k = std::uniform_int_distribution<int>(0, 39)(random); k > 0; --k)
                heavy.push_back(e);
    }
    EdgeList bipartite;
    for (int a = 0; a < 25; ++a)
        for (int b = 25; b < 65; ++b)
            bipartite.emplace_back(a, b);
    // Vertices must match the numbering the edge builder used, such as 121 for two halves of 60
    // and a hub; the isolated vertices of too large a number would bring the count down to 0.
    const struct {
        const char* Name;
        int Vertices;
        EdgeList Edges;
    } cases[] = {
        {"2 x 60 ladder", 120, GridEdges(2, 60)},
        {"7 x 30 grid", 210, GridEdges(7, 30)},
        {"15 x 15 grid", 225, GridEdges(15, 15)},
        {"20 x 20 grid", 400, GridEdges(20, 20)},
        {"sparse, degree 3", 300, RandomConnected(300, 151, 1, false)},
        {"sparse, degree 6", 400, RandomConnected(400, 801, 2, false)},
        {"sparse with parallel edges", 250, RandomConnected(250, 500, 3, true)},
        {"half-dense, 150 vertices", 150, RandomDense(150, 0.5, 4)},
        {"half-dense, 250 vertices", 250, RandomDense(250, 0.5, 5)},
        {"nine tenths dense", 120, RandomDense(120, 0.9, 6)},
        {"two dense halves through a hub", 121, bridged},
        {"wheel", 151, wheel},
        {"heavy parallel edges", 80, heavy},
        {"complete bipartite 25 x 40", 65, bipartite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const mpz_class expected = DenseCount(c.Vertices, c.Edges);
        // Stops the case if the reference is 0, a disconnected random graph, or -1, no
        // determinant. Otherwise two methods could agree on a value that tests nothing.
        ASSERT_GT(expected, 0);
        const auto sparse = CountSpanningTrees(c.Vertices, c.Edges);
        ASSERT_TRUE(sparse.has_value());
        EXPECT_EQ(*sparse, expected) << sparse->get_str();

        // Giving all entries one weight makes every spanning tree minimal, so the weighted count
        // has to equal the same determinant. The value 6 itself plays no part in the count.
        std::vector<EntrySpec> entries;
        for (const auto& [a, b] : c.Edges)
            entries.push_back({b, a, 6}); // owned by the later vertex
        const auto graph = MakeGraph(Names(c.Vertices), entries);
        const TTreeCount count = Count(*graph);
        EXPECT_EQ(count.Count, expected) << count.Count.get_str();
        EXPECT_TRUE(count.Connected);
    }
}

// Closed forms, some far beyond a dense matrix's reach: a cycle of n has n
// trees; a ladder of n rungs t(n) = 4 t(n - 1) - t(n - 2); a wheel of n rim
// vertices the Lucas number L(2n) less 2; K_n n^(n - 2); K_{a,b}
// a^(b - 1) b^(a - 1); a graph in two parts none; one vertex one.
TEST(CountSpanningTrees, ClosedForms) {
    // The remainder closes the ring: for n = 5 the last edge is (4, 0). Leaving out any one of the
    // n edges gives a tree, hence n trees.
    const auto cycle = [](int n) {
        EdgeList edges;
        for (int v = 0; v < n; ++v)
            edges.emplace_back(v, (v + 1) % n);
        return edges;
    };
    const auto ladderCount = [](int n) {
        // Start values of the recurrence, valid for n from 1 up. Three rungs give 4 * 4 - 1 = 15.
        mpz_class previous = 1, current = 4; // one rung, two rungs
        if (n == 1)
            return previous;
        for (int k = 3; k <= n; ++k) {
            // The type is written out because arithmetic on mpz_class yields an expression that
            // refers to its operands. With auto, next would still depend on current and previous
            // when they are overwritten below.
            mpz_class next = 4 * current - previous;
            previous = std::move(current);
            current = std::move(next);
        }
        return current;
    };
    const auto wheel = [](int n) {
        EdgeList edges;
        for (int v = 0; v < n; ++v) {
            edges.emplace_back(v, (v + 1) % n);
            edges.emplace_back(n, v);
        }
        return edges;
    };
    const auto wheelCount = [](int n) {
        mpz_class lucas;
        // Check by hand with n = 3: L(6) = 18, less 2 is 16, the count for K4, which is the wheel
        // with three rim vertices.
        mpz_lucnum_ui(lucas.get_mpz_t(), static_cast<unsigned long>(2 * n));
        // Wrapped in mpz_class so that a finished number is returned; the bare difference would be
        // an expression referring to the local lucas after it is gone.
        return mpz_class(lucas - 2);
    };
    const auto complete = [](int n) {
        EdgeList edges;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                edges.emplace_back(a, b);
        return edges;
    };
    // The first side is 0 to a - 1 and the second a to a + b - 1. For K_{30,70} the formula gives
    // 30^69 * 70^29.
    const auto bipartite = [](int a, int b) {
        EdgeList edges;
        for (int x = 0; x < a; ++x)
            for (int y = a; y < a + b; ++y)
                edges.emplace_back(y, x);
        return edges;
    };
    // A ring on vertices 0 to 4 and a separate edge 5-6. CountSpanningTrees must answer 0 here,
    // whereas CountMinimalTrees counts the forests of a graph in parts.
    EdgeList twoParts = cycle(5);
    twoParts.emplace_back(5, 6);
    const struct {
        const char* Name;
        int Vertices;
        EdgeList Edges;
        mpz_class Expected;
    } cases[] = {
        {"one vertex", 1, {}, 1},
        {"two vertices, three edges", 2, {{0, 1}, {1, 0}, {0, 1}}, 3},
        {"cycle of 4 with loops", 4, {{0, 1}, {1, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 0}, {0, 0}}, 4},
        {"two parts", 7, twoParts, 0},
        {"cycle of 5", 5, cycle(5), 5},
        {"cycle of 100000", 100000, cycle(100000), 100000},
        {"ladder of 5000 rungs", 10000, GridEdges(5000, 2), ladderCount(5000)},
        {"wheel of 3000", 3001, wheel(3000), wheelCount(3000)},
        {"K120", 120, complete(120), Power(120, 118)},
        {"K_{30,70}", 100, bipartite(30, 70), Power(30, 69) * Power(70, 29)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto count = CountSpanningTrees(c.Vertices, c.Edges);
        ASSERT_TRUE(count.has_value());
        EXPECT_EQ(*count, c.Expected) << count->get_str();
    }
}

TEST(CountSpanningTrees, StopRequestedGivesNothing) {
    std::stop_source source;
    source.request_stop();
    // Both inputs have 400 vertices, matching the first argument, and cover a sparse and a dense
    // graph, so that the stop is honoured for both kinds.
    for (const EdgeList& edges : {GridEdges(20, 20), RandomDense(400, 0.5, 7)})
        EXPECT_FALSE(CountSpanningTrees(400, edges, source.get_token()).has_value());
}

TEST(IntegerDeterminant, KnownValues) {
    constexpr std::int64_t LargestPrime = 67108859; // the largest prime below 2^26
    // The last two cases guard the arithmetic. A determinant of 3 * 67108859 leaves remainder 0
    // modulo that prime although the matrix is not singular, so one zero residue must not settle
    // the answer. The large entries give 2^61 * 2^61 - 1 = 2^122 - 1, beyond 64 bits, so the
    // expected value is given as text.
    const struct {
        const char* Name;
        int Order;
        std::vector<std::int64_t> Cells;
        mpz_class Expected;
    } cases[] = {
        {"order 0", 0, {}, 1},
        {"order 1", 1, {-17}, -17},
        {"needs a row swap", 2, {0, 1, 1, 0}, -1},
        {"negative", 3, {2, 0, 0, 0, 3, 0, 0, 0, -5}, -30},
        {"singular", 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
        {"a zero row", 2, {0, 0, 1, 2}, 0},
        {"zero modulo the first prime", 2, {LargestPrime, 0, 0, 3}, 3 * LargestPrime},
        {"large entries",
         2,
         {std::int64_t{1} << 61, 1, 1, std::int64_t{1} << 61},
         mpz_class("5316911983139663491615228241121378303")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto det = IntegerDeterminant(TIntMatrix{c.Order, c.Cells});
        ASSERT_TRUE(det.has_value());
        EXPECT_EQ(*det, c.Expected) << det->get_str();
    }
}

// Every spanning forest with as many edges as a maximal one, by brute force:
// the least weight and how many reach it.
struct Enumerated {
    // Ends at 1 or more after a search, since a maximal forest exists for any graph; without edges
    // it is the empty one.
    mpz_class Count = 0;
    long long Weight = 0;
};

Enumerated EnumerateForests(int vertices, const std::vector<EntrySpec>& entries) {
    std::vector<EntrySpec> edges;
    // A self-loop closes a cycle on its own and can be in no forest. Dropping it also halves the
    // number of subsets to try.
    for (const EntrySpec& e : entries)
        if (e.From != e.To)
            edges.push_back(e);
    TDisjointSets all(vertices);
    int size = 0;
    // Join reports whether two sets were merged, so the sum is the number of edges in any maximal
    // forest: the vertices less the parts. A triangle gives 2.
    for (const EntrySpec& e : edges)
        size += all.Join(e.From, e.To);
    Enumerated best;
    bool any = false;
    // Each bit of subset selects one edge, so there must be fewer than 32 edges for the shift to
    // be valid. The caller keeps to 16 entries, at most 65536 subsets.
    for (std::uint32_t subset = 0; subset < (1u << edges.size()); ++subset) {
        // Subsets of another size are skipped early: a smaller one cannot span, and a larger one
        // must hold a cycle. For a triangle of equal weights only 011, 101 and 110 are left, and
        // all three are counted.
        if (std::popcount(subset) != size)
            continue;
        TDisjointSets sets(vertices);
        bool forest = true;
        long long weight = 0;
        for (std::size_t i = 0; i < edges.size() && forest; ++i)
            if (subset >> i & 1) {
                // A failed join means the edge closes a cycle. The loop condition then ends the
                // scan, and the unfinished weight is discarded with the subset.
                forest = sets.Join(edges[i].From, edges[i].To);
                weight += edges[i].Weight;
            }
        if (!forest)
            continue;
        // The flag is needed because the initial weight 0 is no real minimum: with positive
        // weights no forest would go below it, and none would be counted.
        if (!any || weight < best.Weight) {
            // A new minimum restarts the count at 1, since the forests counted so far were
            // heavier.
            best = {1, weight};
            any = true;
        } else if (weight == best.Weight) {
            ++best.Count;
        }
    }
    return best;
}

// Small graphs with many ties: weights from a few values, some pairs joined
// both ways, some self-loops, some graphs in several parts.
std::vector<EntrySpec> RandomEntries(std::mt19937& random, int vertices, double density,
                                     const std::vector<std::int32_t>& weights) {
    // The draws depend on one another's order, so adding or removing one changes the graphs that
    // the seeds stand for. The weights list must not be empty, because pick's upper bound is its
    // size less 1.
    std::uniform_real_distribution<double> chance(0, 1);
    std::uniform_int_distribution<std::size_t> pick(0, weights.size() - 1);
    std::vector<EntrySpec> entries;
    for (int a = 0; a < vertices; ++a) {
        if (chance(random) < 0.15)
            entries.push_back({a, a, weights[pick(random)]});
        for (int b = a + 1; b < vertices; ++b) {
            if (chance(random) < density)
                entries.push_back({a, b, weights[pick(random)]});
            // Drawn separately from the a-to-b entry, so a pair may have neither, one or both. The
            // two weights are independent too, and give a tie only when they happen to agree.
            if (chance(random) < density / 4)
                entries.push_back({b, a, weights[pick(random)]});
        }
    }
    return entries;
}

struct RandomCase {
    // Each case seeds its own generator, so skipping or adding cases leaves the graphs of the
    // other seeds as they were.
    unsigned Seed;
    int Vertices;
    double Density;
    std::vector<std::int32_t> Weights;
};

const std::vector<RandomCase>& RandomCases() {
    // Built once on first use and shared by the tests through a reference. Five sizes, three
    // densities and six weight sets make 90 cases, with seeds 1 to 90.
    static const std::vector<RandomCase> cases = [] {
        std::vector<RandomCase> all;
        // A short list of values forces ties. Repeating 7 in the last set makes it twice as likely
        // as 8, and the set of Min32 and Max32 makes totals that need 64 bits.
        const std::vector<std::vector<std::int32_t>> weightSets = {
            {1}, {1, 2}, {1, 2, 3}, {-5, 0, 5}, {Min32, Max32}, {7, 7, 8}};
        unsigned seed = 1;
        for (int vertices = 2; vertices <= 6; ++vertices)
            for (double density : {0.3, 0.6, 0.9})
                for (const auto& weights : weightSets)
                    all.push_back({seed++, vertices, density, weights});
        return all;
    }();
    return cases;
}

TEST(TreeCount, MatchesEnumerationOnSmallRandomGraphs) {
    int ties = 0;
    for (const RandomCase& c : RandomCases()) {
        std::mt19937 random(c.Seed);
        const auto entries = RandomEntries(random, c.Vertices, c.Density, c.Weights);
        // Bounds the brute-force search, which doubles with each further edge that is not a loop.
        if (entries.size() > 16)
            continue;
        SCOPED_TRACE("seed " + std::to_string(c.Seed));
        const Enumerated expected = EnumerateForests(c.Vertices, entries);
        const auto graph = MakeGraph(c.Vertices, entries);
        const TTreeCount count = Count(*graph);
        EXPECT_EQ(count.Count, expected.Count);
        EXPECT_EQ(count.Weight, expected.Weight);
        ties += count.Count > 1;
    }
    // The table is meant to hold ties; a generator that makes none tests little.
    EXPECT_GT(ties, 20);
}

// Follows each reference to its entry and joins the ends; a failed join means a cycle. It proves
// only that the entries form a forest, so spanning has to come from a comparison of sizes by the
// caller. When it returns false, weight holds only the part summed before the cycle.
bool IsSpanningForestOf(const TGraphList& graph, const std::vector<TEntryRef>& tree,
                        long long& weight) {
    TDisjointSets sets(graph.Count());
    weight = 0;
    for (const TEntryRef& ref : tree) {
        const TEdge& e = graph.Node(ref.Vertex)->Edges[static_cast<std::size_t>(ref.Entry)];
        if (!sets.Join(ref.Vertex, e.ToIndex))
            return false;
        weight += e.Weight;
    }
    return true;
}

TEST(TreeVerdict, UniqueExactlyWhenCountIsOneAndSwapGivesAnotherMinimalTree) {
    for (const RandomCase& c : RandomCases()) {
        // The offset gives graphs other than those of the enumeration test. No size limit is
        // needed here, as nothing is enumerated.
        std::mt19937 random(c.Seed + 1000);
        const auto entries = RandomEntries(random, c.Vertices, c.Density, c.Weights);
        const auto graph = MakeGraph(c.Vertices, entries);
        const TTreeCount count = Count(*graph);
        for (const bool kruskal : {true, false}) {
            SCOPED_TRACE("seed " + std::to_string(c.Seed) + (kruskal ? " Kruskal" : " Prim"));
            const TSpanningRun run = kruskal ? RunKruskal(*graph) : RunPrim(*graph);
            const std::vector<TEntryRef> tree = TreeEntries(*graph, run);
            const TTreeVerdict verdict = JudgeTree(*graph, tree);
            // Uniqueness is judged for the whole graph, even when Prim's tree covers only the
            // first vertex's part: a tie elsewhere still makes the answer false.
            EXPECT_EQ(verdict.Unique, count.Count == 1);
            // Prim's run, as called here, stays in one part. In a disconnected graph the tie may
            // lie in another part, where its tree has nothing to exchange, so a count above 1 does
            // not promise a swap.
            if (count.Connected || kruskal) {
                // The tree spans the graph: a swap exists exactly when the
                // tree is not the only one.
                EXPECT_EQ(verdict.Swap.has_value(), count.Count > 1);
            }
            if (!verdict.Swap)
                continue;
            EXPECT_FALSE(verdict.Unique);
            long long before = 0, after = 0;
            // This also yields the weight to compare with. Same number of entries, no cycle and
            // equal weight together show that the swapped tree is again minimal.
            ASSERT_TRUE(IsSpanningForestOf(*graph, tree, before));
            const std::vector<TEntryRef> swapped = SwappedTree(tree, *verdict.Swap);
            EXPECT_TRUE(IsSpanningForestOf(*graph, swapped, after));
            EXPECT_EQ(after, before);
            EXPECT_EQ(swapped.size(), tree.size());
            // Without this check and the two below, a swap that exchanged nothing would pass the
            // weight and size checks.
            EXPECT_FALSE(CompareTrees(tree, swapped).Same());
            EXPECT_NE(std::find(tree.begin(), tree.end(), verdict.Swap->Out), tree.end());
            EXPECT_EQ(std::find(tree.begin(), tree.end(), verdict.Swap->In), tree.end());
        }
    }
}

TEST(TreeVerdict, SwapNamesTheTiedEntries) {
    // A square A-B-C-D of weight 1 with the diagonal A-C of weight 1 and B-D
    // of weight 9; Kruskal's run takes A-B, A-C, A-D.
    const auto graph =
        MakeGraph(4, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 0, 1}, {0, 2, 1}, {1, 3, 9}});
    const auto tree = TreeEntries(*graph, RunKruskal(*graph));
    // A reference is the vertex that owns the entry and the entry's position in its list: {0, 1}
    // is A's second entry, A-C, and {3, 0} is D's first, D-A. The verdict's expected swap rests on
    // this exact tree, so the test stops if it differs.
    ASSERT_EQ(tree, (std::vector<TEntryRef>{{0, 0}, {0, 1}, {3, 0}}));
    const TTreeVerdict verdict = JudgeTree(*graph, tree);
    EXPECT_FALSE(verdict.Unique);
    ASSERT_TRUE(verdict.Swap.has_value());
    // The first entry outside the tree is B-C; its tree path is B-A-C.
    EXPECT_EQ(verdict.Swap->In, (TEntryRef{1, 0}));
    // Both A-B and A-C on that path weigh 1 and could leave; this fixes which of them is reported.
    EXPECT_EQ(verdict.Swap->Out, (TEntryRef{0, 1}));
}

TEST(TreeVerdict, TreeOfOnePartFindsItsSwapOnlyThere) {
    // A, B, C joined by a triangle; D-E joined both ways with weight 2, a
    // lighter tie that Prim's tree from A never sees. A swap is found inside
    // the triangle when it has a tie, and never from D-E.
    const struct {
        const char* Name;
        // At 4 the triangle's only minimal tree is A-B and B-C; at 3 any two sides will do.
        std::int32_t Ac; // the third side; A-B and B-C weigh 3
        bool Swap;
    } cases[] = {
        {"the triangle's tree is its only one", 4, false},
        {"the triangle ties", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto graph = MakeGraph(5, {{0, 1, 3}, {1, 2, 3}, {0, 2, c.Ac}, {3, 4, 2}, {4, 3, 2}});
        const auto tree = TreeEntries(*graph, RunPrim(*graph));
        const TTreeVerdict verdict = JudgeTree(*graph, tree);
        // False in both cases, because the two D-E entries tie and already give the whole graph
        // two forests, even when the triangle has one tree.
        EXPECT_FALSE(verdict.Unique);
        // Asserted, not just expected, because the swap is dereferenced below.
        ASSERT_EQ(verdict.Swap.has_value(), c.Swap);
        if (!c.Swap)
            continue;
        const TEdge& in = graph->Node(verdict.Swap->In.Vertex)
                              ->Edges[static_cast<std::size_t>(verdict.Swap->In.Entry)];
        // Vertices 0 to 2 are the triangle, so both ends of the incoming entry must lie below 3.
        EXPECT_LT(verdict.Swap->In.Vertex, 3);
        EXPECT_LT(in.ToIndex, 3);
        EXPECT_EQ(std::find(tree.begin(), tree.end(), verdict.Swap->In), tree.end());
        EXPECT_NE(std::find(tree.begin(), tree.end(), verdict.Swap->Out), tree.end());
        long long before = 0, after = 0;
        ASSERT_TRUE(IsSpanningForestOf(*graph, tree, before));
        EXPECT_TRUE(IsSpanningForestOf(*graph, SwappedTree(tree, *verdict.Swap), after));
        EXPECT_EQ(after, before);
    }
}

TEST(CompareTrees, KruskalAndPrim) {
    const struct {
        const char* Name;
        int Vertices;
        std::vector<EntrySpec> Entries;
        // References, not names: in the first case {3, 0} is D-A, which only Kruskal's tree holds,
        // and {2, 0} is C-D, which only Prim's holds.
        std::vector<TEntryRef> OnlyKruskal;
        std::vector<TEntryRef> OnlyPrim;
    } cases[] = {
        // Kruskal's run takes A-B, then D-A before B-C (by lower end);
        // Prim's from A takes A-B, then B-C before D-A (by owner), then C-D.
        {"a path of ties", 4, {{0, 1, 1}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}, {{3, 0}}, {{2, 0}}},
        {"distinct weights", 4, {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {0, 3, 4}, {0, 2, 5}}, {}, {}},
        // The tie between two entries of one pair: Kruskal's run keeps the
        // lower end's, Prim's the first in list order, the same one.
        {"an entry each way", 2, {{0, 1, 5}, {1, 0, 5}}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto graph = MakeGraph(c.Vertices, c.Entries);
        const auto kruskal = TreeEntries(*graph, RunKruskal(*graph));
        const auto prim = TreeEntries(*graph, RunPrim(*graph));
        const TTreeDifference difference = CompareTrees(kruskal, prim);
        EXPECT_EQ(difference.OnlyInFirst, c.OnlyKruskal);
        EXPECT_EQ(difference.OnlyInSecond, c.OnlyPrim);
        // Looking at one list is enough: both trees span the same connected graph and so have
        // equally many entries, which makes the two lists empty together.
        EXPECT_EQ(difference.Same(), c.OnlyKruskal.empty());
    }
}

TEST(TieLines, CountText) {
    const struct {
        mpz_class Count;
        // A count with at most this many digits is printed whole, a longer one with three
        // significant digits. Counts of up to three digits stay whole even at 0, as 999 and 1000
        // show.
        int MaxDigits;
        const char* Expected;
    } cases[] = {
        {12, 15, "12"},
        {mpz_class("999999999999999"), 15, "999999999999999"},
        {mpz_class("1000000000000000"), 15, "1.00 \u00d7 10^15"},
        {Power(30, 28), 15, "2.29 \u00d7 10^41"},
        {12345, 4, "1.23 \u00d7 10^4"},
        {12355, 4, "1.24 \u00d7 10^4"},
        {99951, 4, "1.00 \u00d7 10^5"},
        {99949, 4, "9.99 \u00d7 10^4"},
        {4, 0, "4"},
        {999, 0, "999"},
        {1000, 0, "1.00 \u00d7 10^3"},
    };
    // The rounding cases matter most: 12355 goes up to 1.24, and 99951 carries through all its
    // digits, so the exponent grows and the text is 1.00 with 10^5, not 10.00 with 10^4.
    for (const auto& c : cases)
        EXPECT_EQ(CountText(c.Count, c.MaxDigits).toStdString(), c.Expected);
}

TEST(TieLines, VerdictAndComparison) {
    // Eight trees: four leave out the diagonal A-C and one side, and four keep it and take one of
    // two sides at each of B and D. B-D at 9 is too heavy for any of them.
    const auto graph =
        MakeGraph(4, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 0, 1}, {0, 2, 1}, {1, 3, 9}});
    const auto tree = TreeEntries(*graph, RunKruskal(*graph));
    const TTreeCount count = Count(*graph);
    EXPECT_EQ(VerdictLine(*graph, count, JudgeTree(*graph, tree), 15).toStdString(),
              "One of 8 minimal spanning trees, all of weight 3. "
              "Swap A\u2013C (1) for B\u2013C (1) to get another.");

    const auto unique = MakeGraph(3, {{0, 1, 1}, {1, 2, 2}, {2, 0, 3}});
    const auto uniqueTree = TreeEntries(*unique, RunKruskal(*unique));
    EXPECT_EQ(
        VerdictLine(*unique, Count(*unique), JudgeTree(*unique, uniqueTree), 15).toStdString(),
        "This is the only minimal spanning tree.");

    // The pair A-B is stored each way at weight 2, so the two forests differ only in which entry
    // is used. With a disconnected graph the sentence must speak of forests and of the graph
    // instead of one tree among several.
    const auto parts = MakeGraph(4, {{0, 1, 2}, {1, 0, 2}, {2, 3, 1}});
    const auto forest = TreeEntries(*parts, RunKruskal(*parts));
    EXPECT_EQ(VerdictLine(*parts, Count(*parts), JudgeTree(*parts, forest), 15).toStdString(),
              "The graph has 2 minimal spanning forests, all of weight 3. "
              "Swap A\u2013B (2) for B\u2013A (2) to get another.");

    // Kruskal's tree has D-A where Prim's has C-D, so one of three entries differs, and both weigh
    // 1 + 4 + 4 = 9.
    const auto square = MakeGraph(4, {{0, 1, 1}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
    const auto difference = CompareTrees(TreeEntries(*square, RunKruskal(*square)),
                                         TreeEntries(*square, RunPrim(*square)));
    EXPECT_EQ(ComparisonLine(difference, 3, 9, true).toStdString(),
              "Kruskal's and Prim's trees differ in 1 of their 3 entries, yet both weigh 9: "
              "edges of equal weight leave a choice.");
    // An empty difference selects the other sentence.
    EXPECT_EQ(ComparisonLine({}, 3, 12, true).toStdString(),
              "Kruskal's and Prim's runs found the same tree.");
}

// A ring of equal weights far longer than a call stack is deep: each tree
// leaves out one of its entries, the last first.
TEST(MinimalTrees, ARingLongerThanTheCallStackGivesItsTrees) {
    const int n = 300000;
    std::vector<EntrySpec> ring;
    for (int i = 0; i < n; ++i)
        ring.push_back({i, (i + 1) % n, 1});
    const auto graph = MakeGraph(n, ring);
    // The ring has 300000 minimal trees of 299999 entries each, so the limit of 3 is what keeps
    // the result small.
    const std::vector<std::vector<TEntryRef>> trees = MinimalTrees(*graph, 3);
    ASSERT_EQ(trees.size(), 3u);
    for (std::size_t t = 0; t < trees.size(); ++t) {
        ASSERT_EQ(trees[t].size(), static_cast<std::size_t>(n - 1));
        // Entry i is vertex i's first; tree t leaves out entry n - 1 - t.
        const TEntryRef left{n - 1 - static_cast<int>(t), 0};
        EXPECT_EQ(std::count(trees[t].begin(), trees[t].end(), left), 0) << t;
    }
}

TEST(MinimalTrees, EveryMinimalTreeOnceInAFixedOrderUpToTheLimit) {
    // A 3 x 3 grid of equal weights: 192 spanning trees, more than the limit.
    std::vector<EntrySpec> grid;
    // The condition i % 3 < 2 keeps a link from running from the end of one row to the start of
    // the next; i + 3 < 9 leaves out the last row.
    for (int i = 0; i < 9; ++i) {
        if (i % 3 < 2)
            grid.push_back({i, i + 1, 1});
        if (i + 3 < 9)
            grid.push_back({i, i + 3, 1});
    }
    // "ties in two classes" has ties at three weights in fact: 2 choices at weight 2, 3 in the
    // triangle at weight 3 and 2 at weight 5 to join the parts, so 12 trees.
    const struct {
        const char* Name;
        int Vertices;
        std::vector<EntrySpec> Entries;
    } cases[] = {
        {"distinct weights", 4, {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 0, 4}}},
        {"a square of ties", 4, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 0, 1}}},
        {"ties in two classes",
         5,
         {{0, 1, 3}, {1, 2, 3}, {2, 0, 3}, {3, 4, 2}, {4, 3, 2}, {2, 3, 5}, {0, 3, 5}}},
        {"a lighter edge breaks the ties",
         4,
         {{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {3, 0, 2}, {0, 2, 1}}},
        {"every pair at one weight",
         4,
         {{0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {1, 2, 1}, {1, 3, 1}, {2, 3, 1}}},
        {"two parts, a loop", 5, {{0, 1, 1}, {1, 2, 1}, {2, 0, 1}, {3, 4, 2}, {3, 3, 1}}},
        {"a lone vertex", 1, {}},
        {"the grid", 9, grid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto graph = MakeGraph(c.Vertices, c.Entries);
        const std::optional<TTreeCount> count = CountMinimalTrees(*graph);
        ASSERT_TRUE(count);
        // The limit lies above the largest count in the table, the grid's 192, so this is the
        // complete list and can serve as the reference for the shorter ones.
        const std::vector<std::vector<TEntryRef>> all = MinimalTrees(*graph, 1000);
        // With the strict order checked below, which rules out repeats, an equal number shows that
        // no minimal tree is missing.
        ASSERT_EQ(mpz_class(static_cast<unsigned long>(all.size())), count->Count);
        // Counts the merges over all entries, which gives the size of a spanning forest; loops and
        // closing edges add nothing.
        TDisjointSets wholeParts(c.Vertices);
        int joins = 0;
        for (const EntrySpec& e : c.Entries)
            joins += wholeParts.Join(e.From, e.To) ? 1 : 0;

        // The return type is spelled out so that a reference into the graph comes back; a lambda's
        // deduced type would drop it and copy the edge.
        const auto EntryAt = [](const TGraphList& g, const TEntryRef& ref) -> const TEdge& {
            return g.Node(ref.Vertex)->Edges[static_cast<std::size_t>(ref.Entry)];
        };
        // Weight first, then owner, then position: two entries of one graph never share a key, so
        // the order has no ties left even where the weights are equal.
        const auto key = [&](const TEntryRef& ref) {
            return std::tuple(EntryAt(*graph, ref).Weight, ref.Vertex, ref.Entry);
        };
        const auto keys = [&](const std::vector<TEntryRef>& tree) {
            std::vector<std::tuple<std::int32_t, int, int>> k;
            for (const TEntryRef& ref : tree)
                k.push_back(key(ref));
            return k;
        };
        for (std::size_t t = 0; t < all.size(); ++t) {
            SCOPED_TRACE("tree " + std::to_string(t + 1));
            const std::vector<TEntryRef>& tree = all[t];
            // A spanning forest: as many edges as the graph's joins, none
            // closing a cycle, and of the minimal weight.
            ASSERT_EQ(static_cast<int>(tree.size()), joins);
            TDisjointSets parts(c.Vertices);
            long long weight = 0;
            for (const TEntryRef& ref : tree) {
                EXPECT_TRUE(parts.Join(ref.Vertex, EntryAt(*graph, ref).ToIndex));
                weight += EntryAt(*graph, ref).Weight;
            }
            EXPECT_EQ(weight, count->Weight);
            const auto order = keys(tree);
            EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
            // Strictly increasing: each tree once, in the fixed order.
            if (t > 0) {
                // Key lists compare entry by entry from the front, so the first differing entry
                // decides which tree comes first.
                EXPECT_LT(keys(all[t - 1]), order);
            }
        }
        // The limit cuts the same list short.
        for (const std::size_t limit :
             {std::size_t{0}, std::size_t{1}, std::size_t{3}, MinimalTreeLimit}) {
            // Limit 0 must give an empty list, and a limit above the count must give all the trees
            // without padding. The comparison shows that a small limit returns the front of the
            // full list, not some other selection.
            const auto first = MinimalTrees(*graph, limit);
            ASSERT_EQ(first.size(), std::min(limit, all.size()));
            EXPECT_TRUE(std::equal(first.begin(), first.end(), all.begin()));
        }
        // Checks that leaving out the second argument acts as MinimalTreeLimit.
        EXPECT_EQ(MinimalTrees(*graph).size(), std::min(MinimalTreeLimit, all.size()));
    }
}

// What a step line names: its two ends (as an unordered pair) and its weight.
using NamedEdge = std::tuple<std::string, std::string, std::int32_t>;
// Puts the ends in text order, so a step printed as "B to A" equals an entry stored from A to B.
// The names are taken by value and may be swapped here.
NamedEdge Named(std::string a, std::string b, std::int32_t weight) {
    if (b < a)
        std::swap(a, b);
    return {a, b, weight};
}

TEST(TreeReport, ListsTheTreeAsTheRunTakesItAndTheRunsOwnTreeAsTheRunDoes) {
    std::vector<EntrySpec> lesson;
    for (const auto& [a, b, w] : TiesLessonEdges())
        lesson.push_back({a, b, w});
    std::vector<std::string> lessonNames;
    for (const TiesLessonVertex& v : TiesLessonVertices())
        lessonNames.emplace_back(v.Name);
    const struct {
        const char* Name;
        std::vector<std::string> Names;
        std::vector<EntrySpec> Entries;
    } cases[] = {
        {"the ties lesson", lessonNames, lesson},
        {"a square of ties", {"A", "B", "C", "D"}, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 0, 1}}},
        // An edge stored each way at its own weight, ties in two classes.
        {"ties in two classes",
         {"A", "B", "C", "D", "E"},
         {{0, 1, 3}, {1, 2, 3}, {2, 0, 3}, {3, 4, 2}, {4, 3, 2}, {2, 3, 5}, {0, 3, 5}}},
        // Prim's run of the first part alone lists that part; the forest
        // spans both, and Prim's lines start again in the second.
        {"two parts, a loop",
         {"A", "B", "C", "D", "E"},
         {{0, 1, 1}, {1, 2, 1}, {2, 0, 1}, {3, 4, 2}, {3, 3, 1}}},
    };
    // The whole line has to match, with or without parentheses around it. "Connect A to B, Weight
    // 1" yields A, B and 1; the names must be free of blanks, and the weight may be negative.
    const QRegularExpression step(
        QRegularExpression::anchoredPattern(R"(\(?Connect +(\S+) to +(\S+), Weight (-?\d+)\)?)"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto graph = MakeGraph(c.Names, c.Entries);
        const std::vector<std::vector<TEntryRef>> trees = MinimalTrees(*graph, 1000);
        // With fewer than two trees, the report would only be tested on the run's own tree and not
        // on one the run did not choose.
        ASSERT_GE(trees.size(), 2u);
        for (const TRunKind kind :
             {TRunKind::Kruskal, TRunKind::Prim, TRunKind::Boruvka, TRunKind::ReverseDelete}) {
            SCOPED_TRACE("run " + std::to_string(static_cast<int>(kind)));
            TSpanningRun own;
            switch (kind) {
            case TRunKind::Kruskal:
                own = RunKruskal(*graph);
                break;
            case TRunKind::Prim:
                // Spans all parts, because the listed trees are forests of the whole graph; a tree
                // of the first part alone would match none of them in the case of two parts.
                own = RunPrim(*graph, TPrimQueue::Auto, TPrimSpan::EveryPart);
                break;
            case TRunKind::Boruvka:
                own = RunBoruvka(*graph);
                break;
            case TRunKind::ReverseDelete:
                own = RunReverseDelete(*graph);
                break;
            }
            const std::vector<std::string> ownLines = ReportLines(own);
            std::vector<TEntryRef> ownTree = TreeEntries(*graph, own);
            // Guards the line-for-line comparison below, which would otherwise be skipped without
            // notice if no listed tree matched the run's.
            bool ownSeen = false;
            for (std::size_t t = 0; t < trees.size(); ++t) {
                SCOPED_TRACE("tree " + std::to_string(t + 1));
                const TTreeReport report = TreeReport(*graph, kind, trees[t]);
                // Asserted, since the header and line counts bound the ranges read from
                // report.Lines below.
                ASSERT_EQ(report.HeaderLines, own.Header.size());
                ASSERT_EQ(report.Lines.size(), ownLines.size());
                // The header and the closing lines are the run's: the same
                // graph, and a tree of the same edges and weight.
                EXPECT_TRUE(std::equal(own.Header.begin(), own.Header.end(), report.Lines.begin()));
                EXPECT_TRUE(
                    std::equal(own.Closing.rbegin(), own.Closing.rend(), report.Lines.rbegin()));
                // The step lines name exactly the tree's edges, in the run's order.
                std::multiset<NamedEdge> named, expected;
                std::set<std::string> reached;
                std::vector<std::int32_t> weights;
                for (std::size_t k = report.HeaderLines;
                     k < report.Lines.size() - own.Closing.size(); ++k) {
                    const std::string& line = report.Lines[k];
                    // "Restart at " has 11 characters, so the rest of the line is the vertex name.
                    // It counts as reached before any step uses it, which lets Prim's next step
                    // start from there.
                    if (line.rfind("Restart at ", 0) == 0) {
                        reached.insert(line.substr(11));
                        continue;
                    }
                    const QRegularExpressionMatch m = step.match(QString::fromStdString(line));
                    ASSERT_TRUE(m.hasMatch()) << line;
                    const std::string from = m.captured(1).toStdString();
                    const std::string to = m.captured(2).toStdString();
                    const std::int32_t weight = m.captured(3).toInt();
                    // A multiset keeps repeats, so a step printed twice makes the comparison with
                    // the tree's edges fail.
                    named.insert(Named(from, to, weight));
                    weights.push_back(weight);
                    if (kind == TRunKind::Prim) {
                        // Tree side first: the first vertex, a restart or a
                        // vertex joined before.
                        EXPECT_TRUE(reached.empty() ? from == c.Names[0] : reached.count(from) > 0)
                            << line;
                        reached.insert(from);
                        // The insertion fails if the vertex was reached before, which would mean
                        // that the step closes a cycle.
                        EXPECT_TRUE(reached.insert(to).second) << line << " joins twice";
                    }
                }
                for (const TEntryRef& ref : trees[t]) {
                    const TEdge& e = graph->Node(ref.Vertex)->Edges[std::size_t(ref.Entry)];
                    expected.insert(Named(graph->Get(ref.Vertex), graph->Get(e.ToIndex), e.Weight));
                }
                EXPECT_EQ(named, expected);
                if (kind == TRunKind::Kruskal) {
                    EXPECT_TRUE(std::is_sorted(weights.begin(), weights.end()));
                }
                if (kind == TRunKind::ReverseDelete) {
                    // Read from the back, the weights must not fall, so the lines run from heavy
                    // to light, opposite to Kruskal's.
                    EXPECT_TRUE(std::is_sorted(weights.rbegin(), weights.rend()));
                }
                // The run's own tree: the run's own report, line for line.
                std::vector<TEntryRef> sorted = trees[t];
                // The run and MinimalTrees may list the same entries in different orders, so the
                // trees are compared as sets of references.
                if (std::is_permutation(sorted.begin(), sorted.end(), ownTree.begin(),
                                        ownTree.end())) {
                    ownSeen = true;
                    EXPECT_EQ(report.Lines, ownLines);
                }
            }
            EXPECT_TRUE(ownSeen) << "the run's tree is among the minimal trees";
        }
    }
}

} // namespace
