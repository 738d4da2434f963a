#pragma once

// The reference libraries' spanning-tree runs, each on that library's own
// graph type, built once from a BenchGraph's edges so that a timed run
// measures the algorithm alone. Run* is what a benchmark times; *Total sums
// the weights of the tree that the last run found, for the check that both
// sides of a comparison agree.

#include "BenchGraphs.h"

#include <memory>

// Boost.Graph: kruskal_minimum_spanning_tree and prim_minimum_spanning_tree on
// an adjacency_list (vecS, vecS, undirectedS) with int edge weights.
class BoostReference {
public:
    explicit BoostReference(const BenchGraph& graph);
    ~BoostReference();
    void RunKruskal();
    long long KruskalTotal() const;
    void RunPrim();
    long long PrimTotal() const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

// LEMON: kruskal on a SmartGraph with its weights in an EdgeMap<int>.
class LemonReference {
public:
    explicit LemonReference(const BenchGraph& graph);
    ~LemonReference();
    void RunKruskal();
    long long KruskalTotal() const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

// igraph: igraph_minimum_spanning_tree, which runs Prim's algorithm when it is
// given weights, on an undirected igraph_t.
class IgraphReference {
public:
    explicit IgraphReference(const BenchGraph& graph);
    ~IgraphReference();
    void RunPrim();
    long long PrimTotal() const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};
