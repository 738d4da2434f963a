#pragma once

// Every minimal spanning tree (forest) of a graph, one after another in a
// fixed order, for a learner to step through the choices that ties leave.

#include "Solvers/SpanningTree.h"

#include <cstddef>
#include <vector>

class TGraphList;

// How many minimal trees the window steps through at most.
inline constexpr std::size_t MinimalTreeLimit = 100;

// The first `limit` minimal spanning forests of the graph (all of them when
// there are fewer), each as entries sorted by weight, then owner, then
// position. Every entry is an edge of its own, as CountMinimalTrees counts
// them, so the list is as long as that count (up to `limit`); self-loops are
// in none. The order is fixed: the edges are
// taken by weight, then owner, then position, and a forest that takes an
// edge comes before one that leaves it out, so forests come in the
// lexicographic order of their edge sets and the first is Kruskal's. Within
// each weight class only the choices that keep the forest minimal are
// tried. A ToIndex outside the graph raises EStringListError. Run as a job,
// it stops (EJobCancelled) every so many steps once cancelled.
std::vector<std::vector<TEntryRef>> MinimalTrees(const TGraphList& graph,
                                                 std::size_t limit = MinimalTreeLimit);
