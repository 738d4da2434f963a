#pragma once

// The invariants that every graph store operation keeps, as test checks.

#include "GraphStore/UTGraphSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Every vertex's Index is its position; every entry names its owner and a
// vertex in the list; no vertex holds two entries to one vertex; EdgeTotal
// counts the entries. Names never step down in the list's order while
// entries exist, and wherever the list says that it is in order (InOrder,
// which Find's binary search trusts, and Indexed): then SortAndIndex, a
// stable sort, moves no vertex. Names that compare equal may stand side by
// side, as a file may hold them; AddNode only refuses to make more.
inline ::testing::AssertionResult GraphInvariantsHold(const TGraphList& g) {
    int entries = 0;
    for (int i = 0; i < g.Count(); ++i) {
        const TNode& node = *g.Node(i);
        if (node.Index != i)
            return ::testing::AssertionFailure()
                   << "vertex at " << i << " has Index " << node.Index;
        std::vector<int> targets;
        for (const TEdge& e : node.Edges) {
            if (e.FromIndex != i)
                return ::testing::AssertionFailure()
                       << "entry of vertex " << i << " has FromIndex " << e.FromIndex;
            if (e.ToIndex < 0 || e.ToIndex >= g.Count())
                return ::testing::AssertionFailure()
                       << "entry of vertex " << i << " leads to " << e.ToIndex;
            if (std::find(targets.begin(), targets.end(), e.ToIndex) != targets.end())
                return ::testing::AssertionFailure()
                       << "vertex " << i << " holds two entries to " << e.ToIndex;
            targets.push_back(e.ToIndex);
        }
        entries += node.EdgeCount();
    }
    if (g.EdgeTotal != entries)
        return ::testing::AssertionFailure()
               << "EdgeTotal " << g.EdgeTotal << " but " << entries << " entries";
    const char* const orderClaimedBy = g.EdgeTotal != 0 ? "while entries exist"
                                       : g.Indexed      ? "while Indexed is set"
                                       : g.InOrder()    ? "while the list says it is in order"
                                                        : nullptr;
    if (orderClaimedBy != nullptr) {
        for (int i = 1; i < g.Count(); ++i)
            if (CompareText(g.Get(i - 1), g.Get(i)) > 0)
                return ::testing::AssertionFailure()
                       << "names out of order at " << i << " " << orderClaimedBy;
    }
    return ::testing::AssertionSuccess();
}
