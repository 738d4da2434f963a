// Ties: the verdict on a run's tree against the plain Kruskal's run; the
// exact count of the densest graph a user can draw against a plain
// fraction-free (Bareiss) determinant of the same reduced Laplacian with GMP
// integers; and the count of a grid, a sparse and a half-dense graph, all of
// equal weights, against FLINT's fmpz_mat_det of the same reduced Laplacian.
// Registered before main runs, so QuilletBench.cpp runs and reports them
// with the others ("verdict_1e6", "count_k230", "count_grid_50",
// "count_sparse_2000", "count_half_1000").

#include "BenchGraphs.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/SpanningTree.h"
#include "Solvers/TreeCount.h"
#include "Solvers/TreeVerdict.h"

#include <benchmark/benchmark.h>
#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>
#include <gmpxx.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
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

// The graphs of equal weights whose count is timed against FLINT, in the
// store and as the dense reduced Laplacian (the last vertex left out).
struct CountCase {
    BenchGraph Plain;
    std::unique_ptr<TGraphList> Graph;
    fmpz_mat_t Laplacian;

    explicit CountCase(BenchGraph plain) : Plain(std::move(plain)) {
        for (BenchEdge& e : Plain.edges)
            e.weight = 5;
        Graph = std::make_unique<TGraphList>();
        Graph->LoadFromBytes(ToGraphFileBytes(Plain));
        const int order = Plain.vertices - 1;
        fmpz_mat_init(Laplacian, order, order);
        for (const BenchEdge& e : Plain.edges) {
            for (const int v : {e.from, e.to})
                if (v < order)
                    fmpz_add_ui(fmpz_mat_entry(Laplacian, v, v), fmpz_mat_entry(Laplacian, v, v),
                                1);
            if (e.from < order && e.to < order) {
                fmpz_sub_ui(fmpz_mat_entry(Laplacian, e.from, e.to),
                            fmpz_mat_entry(Laplacian, e.from, e.to), 1);
                fmpz_sub_ui(fmpz_mat_entry(Laplacian, e.to, e.from),
                            fmpz_mat_entry(Laplacian, e.to, e.from), 1);
            }
        }
    }
    ~CountCase() { fmpz_mat_clear(Laplacian); }
    CountCase(const CountCase&) = delete;
    CountCase& operator=(const CountCase&) = delete;
};

BenchGraph MakeGrid(int side) {
    BenchGraph grid;
    grid.vertices = side * side;
    for (int v = 0; v < grid.vertices; ++v) {
        grid.x.push_back(v % side);
        grid.y.push_back(v / side);
        if (v % side + 1 < side)
            grid.edges.push_back({v, v + 1, 5});
        if (v + side < grid.vertices)
            grid.edges.push_back({v, v + side, 5});
    }
    return grid;
}

CountCase& Counted(const std::string& name) {
    static std::map<std::string, std::unique_ptr<CountCase>> cases;
    auto& c = cases[name];
    if (!c) {
        if (name == "count_grid_50")
            c = std::make_unique<CountCase>(MakeGrid(50));
        else if (name == "count_sparse_2000") // 6,000 edges: degree 6 on average
            c = std::make_unique<CountCase>(MakeBenchGraph(2000, 6000, 2028, 0));
        else // half of the 499,500 pairs
            c = std::make_unique<CountCase>(MakeBenchGraph(1000, 249750, 1028, 0));
    }
    return *c;
}

mpz_class FlintDeterminant(const fmpz_mat_t m) {
    fmpz_t det;
    fmpz_init(det);
    fmpz_mat_det(det, m);
    mpz_class value;
    fmpz_get_mpz(value.get_mpz_t(), det);
    fmpz_clear(det);
    return value;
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

    // FLINT takes from seconds to minutes here: one iteration a repetition,
    // three repetitions, on both sides, but one run of FLINT on the grid (it
    // takes minutes: the dense elimination of order 2,499 for some 80 primes).
    for (const char* name : {"count_grid_50", "count_sparse_2000", "count_half_1000"}) {
        benchmark::RegisterBenchmark((std::string(name) + "/ours").c_str(),
                                     [name](benchmark::State& state) {
                                         CountCase& c = Counted(name);
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(CountMinimalTrees(*c.Graph));
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(3);
        benchmark::RegisterBenchmark(
            (std::string(name) + "/reference").c_str(),
            [name](benchmark::State& state) {
                CountCase& c = Counted(name);
                mpz_class det;
                for (auto _ : state)
                    benchmark::DoNotOptimize(det = FlintDeterminant(c.Laplacian));
                Check(CountMinimalTrees(*c.Graph)->Count == det, "count: not FLINT's determinant");
            })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(std::string(name) == "count_grid_50" ? 1 : 3);
    }
    return true;
}();

} // namespace
