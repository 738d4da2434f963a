#pragma once

// Whether the tree a run found is the only minimal one, a swap that gives
// another, and how two runs' trees differ.

#include "Solvers/RunPlayer.h"
#include "Solvers/SpanningTree.h"

#include <optional>
#include <span>
#include <vector>

class TGraphList;

// The tree a run shows as one entry per tree edge, in step order. Kruskal's
// steps may mark an entry each way between their two ends; the tree's edge is
// the lighter of the two, the lower end's own entry when they weigh the same.
std::vector<TEntryRef> TreeEntries(const TGraphList& graph, const TSpanningRun& run);
// The same for a run's recording; its closing step marks nothing.
std::vector<TEntryRef> TreeEntries(const TGraphList& graph, const TRunRecording& recording);

// Taking Out off the tree and putting In on it gives another tree of the same
// weight: In is outside the tree, Out lies on the tree path between In's ends,
// and both weigh the same.
struct TTreeSwap {
    TEntryRef Out;
    TEntryRef In;
};

struct TTreeVerdict {
    bool Unique = true;            // the graph has exactly one minimal spanning tree (or forest)
    std::optional<TTreeSwap> Swap; // for the tree judged; none when it is the only one
};

// `tree` must be a minimal spanning forest of the vertices that it joins, as
// either run finds (Prim's run on a graph that is not connected spans only the
// part of its first vertex). Unique says whether the whole graph has one
// minimal spanning tree or forest, exactly when CountMinimalTrees gives 1. The
// swap, when there is one, is the first in order of weight, then of entries in
// list order, whose In joins two vertices of one of the tree's parts.
// Self-loops are in no tree and give no swap. A ToIndex outside the graph
// raises EStringListError. Cost O(E) for a radix sort of the entries by
// weight, O(E alpha(V)) for the union-find, O(V) for the path of the swap.
TTreeVerdict JudgeTree(const TGraphList& graph, std::span<const TEntryRef> tree);

// The tree with the swap made, in the same order.
std::vector<TEntryRef> SwappedTree(std::span<const TEntryRef> tree, const TTreeSwap& swap);

// The entries of one tree that the other lacks, each in position order.
struct TTreeDifference {
    std::vector<TEntryRef> OnlyInFirst;
    std::vector<TEntryRef> OnlyInSecond;

    bool Same() const { return OnlyInFirst.empty() && OnlyInSecond.empty(); }
};

TTreeDifference CompareTrees(std::span<const TEntryRef> first, std::span<const TEntryRef> second);
