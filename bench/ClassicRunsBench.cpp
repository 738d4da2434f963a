// Borůvka's and reverse-delete runs against Kruskal's run on the same graph
// of 10^5 vertices and 10^6 entries, each with its report. boruvka_1e6:
// rounds of one pass over the entries still between components;
// reverse_delete_1e6: Kruskal's pass read back from the heaviest. Registered
// here by itself; QuilletBench's main prints the "NAME: RATIO" lines.

#include "BenchGraphs.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/SpanningTree.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const TGraphList& ClassicGraph() {
    static const TGraphList* graph = [] {
        auto* g = new TGraphList;
        g->LoadFromBytes(ToGraphFileBytes(MakeBenchGraph(100000, 1000000, 20261225u)));
        return g;
    }();
    return *graph;
}

std::vector<std::string> SortedSteps(const TSpanningRun& run) {
    std::vector<std::string> lines;
    for (const TTreeStep& step : run.Steps)
        lines.emplace_back(step.Line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Before it is timed, a run must find Kruskal's tree: the same step lines in
// some order and the same closing lines.
void CheckSameTree(const char* name, TSpanningRun (*run)(const TGraphList&)) {
    const TGraphList& graph = ClassicGraph();
    const TSpanningRun ours = run(graph);
    const TSpanningRun kruskal = RunKruskal(graph);
    if (SortedSteps(ours) != SortedSteps(kruskal) || ours.Closing != kruskal.Closing) {
        std::fprintf(stderr, "%s: not Kruskal's tree\n", name);
        std::exit(1);
    }
}

void Register(const char* name, TSpanningRun (*run)(const TGraphList&)) {
    const std::string base = name;
    benchmark::RegisterBenchmark((base + "/ours").c_str(), [name, run](benchmark::State& state) {
        CheckSameTree(name, run);
        for (auto _ : state)
            benchmark::DoNotOptimize(run(ClassicGraph()));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((base + "/reference").c_str(), [](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(RunKruskal(ClassicGraph()));
    })->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
    Register("boruvka_1e6", RunBoruvka);
    Register("reverse_delete_1e6", RunReverseDelete);
    return true;
}();

} // namespace
