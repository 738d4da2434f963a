// The run player on the largest graph the benchmarks load (10^5 vertices,
// 10^6 entries): making the recording of a Kruskal's run against copying the
// run's report lines, the least any recording does; and showing the end of
// the run (every mark cleared, then every step's marks set) against the
// clear and the marking loop that a run played forwards does. Registered
// before main runs, so QuilletBench.cpp reports them with the others
// ("record_1e6", "show_end_1e6").

#include "BenchGraphs.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/RunPlayer.h"
#include "Solvers/SpanningTree.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

TGraphList& LargeGraph() {
    static const std::unique_ptr<TGraphList> graph = [] {
        auto g = std::make_unique<TGraphList>();
        g->LoadFromBytes(ToGraphFileBytes(MakeBenchGraph(100000, 1000000, 4711)));
        return g;
    }();
    return *graph;
}

const TSpanningRun& LargeRun() {
    static const TSpanningRun run = RunKruskal(LargeGraph());
    return run;
}

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("record_1e6/ours", [](benchmark::State& state) {
        Check(static_cast<std::size_t>(TRunPlayer(RecordRun(LargeRun())).StepCount()) ==
                  LargeRun().Steps.size() + 1,
              "record_1e6: wrong number of steps");
        for (auto _ : state)
            benchmark::DoNotOptimize(RecordRun(LargeRun()));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("record_1e6/reference", [](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(ReportLines(LargeRun()));
    })->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("show_end_1e6/ours", [](benchmark::State& state) {
        TGraphList& graph = LargeGraph();
        TRunPlayer player(RecordRun(LargeRun()));
        player.ToEnd();
        for (auto _ : state) {
            player.ShowMarks(graph);
            benchmark::ClobberMemory();
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("show_end_1e6/reference", [](benchmark::State& state) {
        TGraphList& graph = LargeGraph();
        for (auto _ : state) {
            graph.ClearTreeMarks();
            for (const TTreeStep& step : LargeRun().Steps)
                ApplyMarks(graph, step);
            benchmark::ClobberMemory();
        }
    })->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
