// The exercise generator on the largest request that lays out quickly: 40
// vertices, 113 edges (3N - 7), one minimal spanning tree, for seeds 1 to 4.
// Its reference is the floor of any generator that promises a count: a
// random connected graph of the same size from the same seeded stream
// (positions anywhere in the picture, weights from the same range, no
// layout rules) and one exact count of its minimal spanning trees. The
// ratio is what the layout, the chosen weights and the retries cost over
// that. Registered here by itself; QuilletBench's main prints the
// "NAME: RATIO" line.

#include "Exercises/ExerciseGenerator.h"
#include "Exercises/ExerciseLayout.h"
#include "Exercises/SeededRandom.h"
#include "GraphStore/UTGraphSearch.h"
#include "Picture/GraphPicture.h"
#include "Solvers/TreeCount.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace {

constexpr int Vertices = 40;
constexpr int Edges = 113;
constexpr std::uint64_t Seeds = 4;

TExerciseRequest Request(std::uint64_t seed) {
    TExerciseRequest request;
    request.Vertices = Vertices;
    request.Edges = Edges;
    request.Seed = seed;
    request.Trees = TTreeGoal::Unique;
    return request;
}

// A tree joining each vertex to an earlier one, then other pairs until there
// are `Edges`, each pair once; every choice from the seeded stream.
std::unique_ptr<TGraphList> RandomGraph(std::uint64_t seed, std::int32_t low, std::int32_t high) {
    TSeededRandom random(seed);
    auto g = std::make_unique<TGraphList>();
    for (int v = 0; v < Vertices; ++v) {
        char name[8];
        std::snprintf(name, sizeof name, "V%d", 100 + v);
        g->AddNode(name, static_cast<std::int32_t>(random.Below(DrawingAreaSize)),
                   static_cast<std::int32_t>(random.Below(DrawingAreaSize)));
    }
    std::set<std::pair<int, int>> joined;
    const auto join = [&](int a, int b) {
        if (a == b || !joined.insert({std::min(a, b), std::max(a, b)}).second)
            return;
        g->AddEdge(g->Node(a), g->Node(b), static_cast<std::int32_t>(random.Between(low, high)));
    };
    for (int v = 1; v < Vertices; ++v)
        join(v, static_cast<int>(random.Below(static_cast<std::uint64_t>(v))));
    while (static_cast<int>(joined.size()) < Edges)
        join(static_cast<int>(random.Below(Vertices)), static_cast<int>(random.Below(Vertices)));
    return g;
}

// Before it is timed, each exercise must be what was asked: the size, the
// layout rules kept, one minimal spanning tree.
void CheckExercises() {
    for (std::uint64_t seed = 1; seed <= Seeds; ++seed) {
        const std::unique_ptr<TGraphList> g = GenerateExercise(Request(seed));
        const std::optional<TTreeCount> count = CountMinimalTrees(*g);
        if (g->Count() != Vertices || g->EdgeTotal != Edges || !count || count->Count != 1 ||
            !LayoutProblems(*g).empty()) {
            std::fprintf(stderr, "generate_40_113: seed %llu is not the exercise asked for\n",
                         static_cast<unsigned long long>(seed));
            std::exit(1);
        }
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("generate_40_113/ours", [](benchmark::State& state) {
        CheckExercises();
        for (auto _ : state)
            for (std::uint64_t seed = 1; seed <= Seeds; ++seed)
                benchmark::DoNotOptimize(GenerateExercise(Request(seed)));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("generate_40_113/reference", [](benchmark::State& state) {
        const TExerciseRequest asked = Request(1);
        for (auto _ : state)
            for (std::uint64_t seed = 1; seed <= Seeds; ++seed) {
                const std::unique_ptr<TGraphList> g =
                    RandomGraph(seed, asked.LowWeight, asked.HighWeight);
                benchmark::DoNotOptimize(CountMinimalTrees(*g));
            }
    })->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
