// Kruskal's reasoning against the plain run on 10^5 vertices and 10^6
// entries. reasoning_kruskal_1e6: the run's pass with the status of every
// entry it looks at, the sorted entries kept and the forest indexed so that
// any skipped entry's cycle reads out in time proportional to its length.
// reasoning_kruskal_1e6_cycles: the same, and then every skipped entry's cycle
// written out in turn, as quillet-mst --explain prints them. Registered here
// by itself; QuilletBench's main prints the "NAME: RATIO" lines.

#include "BenchGraphs.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/Reasoning.h"
#include "Solvers/SpanningTree.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

const TGraphList& ReasoningGraph() {
    static const TGraphList* graph = [] {
        auto* g = new TGraphList;
        g->LoadFromBytes(ToGraphFileBytes(MakeBenchGraph(100000, 1000000, 20261224u)));
        return g;
    }();
    return *graph;
}

std::size_t CycleVertices(const TKruskalReasoning& reasoning) {
    std::size_t total = 0;
    reasoning.ForEachCycle([&total](std::size_t, const TTreePath& cycle) {
        benchmark::DoNotOptimize(cycle.Vertices.data());
        benchmark::DoNotOptimize(cycle.Weights.data());
        benchmark::ClobberMemory();
        total += cycle.Vertices.size();
    });
    return total;
}

// The reasoning's run must be the plain run.
void CheckOnce(const TGraphList& graph) {
    static bool checked = false;
    if (checked)
        return;
    checked = true;
    const TKruskalExplained once = ExplainKruskal(graph);
    std::fprintf(stderr,
                 "reasoning_kruskal_1e6: %zu entries looked at, %zu skipped, %zu cycle vertices\n",
                 once.Reasoning.Looked(), once.Reasoning.Looked() - once.Reasoning.TreeEdges(),
                 CycleVertices(once.Reasoning));
    if (ReportLines(once.Run) != ReportLines(RunKruskal(graph))) {
        std::fprintf(stderr, "reasoning_kruskal_1e6: the reasoning's report differs\n");
        std::exit(1);
    }
}

void PlainRun(benchmark::State& state) {
    const TGraphList& graph = ReasoningGraph();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunKruskal(graph));
}

const bool registered = [] {
    benchmark::RegisterBenchmark("reasoning_kruskal_1e6/ours", [](benchmark::State& state) {
        const TGraphList& graph = ReasoningGraph();
        CheckOnce(graph);
        for (auto _ : state)
            benchmark::DoNotOptimize(ExplainKruskal(graph));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("reasoning_kruskal_1e6/reference", PlainRun)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("reasoning_kruskal_1e6_cycles/ours", [](benchmark::State& state) {
        const TGraphList& graph = ReasoningGraph();
        CheckOnce(graph);
        for (auto _ : state) {
            const TKruskalExplained explained = ExplainKruskal(graph);
            benchmark::DoNotOptimize(CycleVertices(explained.Reasoning));
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("reasoning_kruskal_1e6_cycles/reference", PlainRun)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
