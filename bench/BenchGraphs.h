#pragma once

// Seeded random graphs for the benchmarks, in the store's file form (so a
// large graph is built in one pass) and as plain edge lists for the
// reference library.

#include <cstdint>
#include <string>
#include <vector>

struct BenchEdge {
    std::int32_t from; // owner: the lower position
    std::int32_t to;
    std::int32_t weight;
};

struct BenchGraph {
    int vertices = 0;
    std::vector<BenchEdge> edges; // grouped by owner, in owner order
    std::vector<std::int32_t> x, y;
};

// A connected graph: a random spanning tree, then random further edges, no
// two between the same pair. Weights lie in 0..maxWeight.
BenchGraph MakeBenchGraph(int vertices, std::int64_t edges, std::uint32_t seed,
                          std::int32_t maxWeight = 999);

// Every pair of `vertices` joined, positions within the drawing area.
BenchGraph MakeCompleteGraph(int vertices, std::uint32_t seed);

// The graph in the file form that TGraphList::LoadFromBytes reads. Names
// sort in position order. With oneCharNames, names are single bytes that
// compare distinct (at most 230 vertices).
std::string ToGraphFileBytes(const BenchGraph& graph, bool oneCharNames = false);
