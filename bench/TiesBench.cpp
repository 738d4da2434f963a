// Ties: the verdict on a run's tree against the plain Kruskal's run, and the
// exact count of the densest graph a user can draw against a plain
// fraction-free (Bareiss) determinant of the same reduced Laplacian with GMP
// integers. Registered before main runs, so QuilletBench.cpp runs and
// reports them with the others ("verdict_1e6", "count_k230").

#include "BenchGraphs.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/SpanningTree.h"
#include "Solvers/TreeCount.h"
#include "Solvers/TreeVerdict.h"

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// 10^5 vertices, 10^6 entries, weights 0..9: ties everywhere.
TGraphList& TiedGraph() {
    static const std::unique_ptr<TGraphList> graph = [] {
        auto g = std::make_unique<TGraphList>();
        g->LoadFromBytes(ToGraphFileBytes(MakeBenchGraph(100000, 1000000, 1230, 9)));
        return g;
    }();
    return *graph;
}

constexpr int DensestOrder = 230;

TGraphList& DensestGraph() {
    static const std::unique_ptr<TGraphList> graph = [] {
        BenchGraph plain = MakeCompleteGraph(DensestOrder, 12);
        for (BenchEdge& e : plain.edges)
            e.weight = 5;
        auto g = std::make_unique<TGraphList>();
        g->LoadFromBytes(ToGraphFileBytes(plain, true));
        return g;
    }();
    return *graph;
}

// The reduced Laplacian of the complete graph: n - 1 on the diagonal, -1
// elsewhere, one vertex's row and column left out.
std::vector<mpz_class> ReducedLaplacian(int n) {
    const auto order = static_cast<std::size_t>(n - 1);
    std::vector<mpz_class> m(order * order, -1);
    for (std::size_t i = 0; i < order; ++i)
        m[i * order + i] = n - 1;
    return m;
}

// Bareiss's fraction-free elimination; exact division at every step.
mpz_class BareissDeterminant(std::vector<mpz_class> m, std::size_t order) {
    mpz_class previous = 1, t;
    int sign = 1;
    for (std::size_t k = 0; k + 1 < order; ++k) {
        std::size_t r = k;
        while (r < order && m[r * order + k] == 0)
            ++r;
        if (r == order)
            return 0;
        if (r != k) {
            for (std::size_t j = 0; j < order; ++j)
                swap(m[r * order + j], m[k * order + j]);
            sign = -sign;
        }
        const mpz_class& pivot = m[k * order + k];
        for (std::size_t i = k + 1; i < order; ++i) {
            const mpz_class& lead = m[i * order + k];
            for (std::size_t j = k + 1; j < order; ++j) {
                mpz_class& cell = m[i * order + j];
                mpz_mul(t.get_mpz_t(), cell.get_mpz_t(), pivot.get_mpz_t());
                mpz_submul(t.get_mpz_t(), lead.get_mpz_t(), m[k * order + j].get_mpz_t());
                mpz_divexact(cell.get_mpz_t(), t.get_mpz_t(), previous.get_mpz_t());
            }
        }
        previous = pivot;
    }
    return sign * m[order * order - 1];
}

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("verdict_1e6/ours", [](benchmark::State& state) {
        TGraphList& graph = TiedGraph();
        const TSpanningRun run = RunKruskal(graph);
        Check(!JudgeTree(graph, TreeEntries(graph, run)).Unique, "verdict_1e6: no tie found");
        for (auto _ : state)
            benchmark::DoNotOptimize(JudgeTree(graph, TreeEntries(graph, run)));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("verdict_1e6/reference", [](benchmark::State& state) {
        TGraphList& graph = TiedGraph();
        for (auto _ : state)
            benchmark::DoNotOptimize(RunKruskal(graph));
    })->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("count_k230/ours", [](benchmark::State& state) {
        TGraphList& graph = DensestGraph();
        mpz_class expected;
        mpz_ui_pow_ui(expected.get_mpz_t(), DensestOrder, DensestOrder - 2);
        Check(CountMinimalTrees(graph)->Count == expected, "count_k230: wrong count");
        for (auto _ : state)
            benchmark::DoNotOptimize(CountMinimalTrees(graph));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("count_k230/reference", [](benchmark::State& state) {
        const std::vector<mpz_class> laplacian = ReducedLaplacian(DensestOrder);
        mpz_class expected;
        mpz_ui_pow_ui(expected.get_mpz_t(), DensestOrder, DensestOrder - 2);
        Check(BareissDeterminant(laplacian, DensestOrder - 1) == expected,
              "count_k230: wrong reference");
        for (auto _ : state)
            benchmark::DoNotOptimize(BareissDeterminant(laplacian, DensestOrder - 1));
    })->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
