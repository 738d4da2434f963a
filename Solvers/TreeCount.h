#pragma once

// How many minimal spanning trees a graph has, exactly.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <stop_token>
#include <vector>

class TGraphList;

struct TTreeCount {
    mpz_class Count{1};    // minimal spanning trees, or forests when not connected
    bool Connected = true; // no vertex and one vertex count as connected
    long long Weight = 0;  // the weight of every one of them
};

// The number of minimal spanning trees of the graph (minimal spanning forests
// when it is not connected). Every entry is an edge of its own, so an entry
// each way between two vertices makes two parallel edges; a self-loop is in no
// tree. A ToIndex outside the graph raises EStringListError, as the runs do.
// Weight class by weight class, lightest first: the components that the
// lighter classes join are contracted to single vertices, the class's edges
// between different components make a multigraph, and each connected piece of
// it contributes its number of spanning trees (the matrix-tree theorem); the
// count is their product. Vertices of degree 1 are stripped from a piece, again
// and again, first (their edge is in every tree), so a piece that is a tree
// contributes 1 without a matrix. Cost O(E log E) plus, for each piece left
// with vertices of degree 2 or more, its count by CountSpanningTrees (a sparse
// elimination within the envelope of its ordered reduced Laplacian). Checks
// `stop` between classes and within each count and gives nothing when a stop
// was requested.
std::optional<TTreeCount> CountMinimalTrees(const TGraphList& graph, std::stop_token stop = {});

// The count for work that a user waits on: inside a job, stopped by the job's
// cancel (EJobCancelled) between its steps and reporting the share of the
// edges counted; outside a job, the same count. Raises as CountMinimalTrees.
TTreeCount CountMinimalTreesAsJob(const TGraphList& graph);

// The count as quillet-mst --count prints it: "Minimal spanning trees: N",
// or "Minimal spanning forests: N" for a graph that is not connected.
std::string TreeCountLine(const TTreeCount& count);

// A square matrix of integers, row by row.
struct TIntMatrix {
    int Order = 0;
    std::vector<std::int64_t> Cells; // Order * Order

    std::int64_t& At(int row, int column) {
        return Cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(Order) +
                     static_cast<std::size_t>(column)];
    }
};

// The exact determinant of any square integer matrix, densely: found modulo
// as many primes below 2^26 as Hadamard's
// bound needs and put together by the Chinese remainder theorem. Cost
// O(n^3) per prime, with O(n log(n * largest entry)) primes; O(n^2) memory.
// Entries must lie within +-2^62. Gives nothing when `stop` is requested.
std::optional<mpz_class> IntegerDeterminant(const TIntMatrix& matrix, std::stop_token stop = {});
