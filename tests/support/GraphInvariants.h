#pragma once

// The invariants that every graph store operation keeps, as test checks.

#include "GraphStore/UTGraphSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Every vertex's Index is its position; every entry names its owner and a
// vertex in the list; no vertex holds two entries to one vertex; EdgeTotal
// counts the entries; while entries exist the names are in strict order.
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
    if (g.EdgeTotal != 0) {
        for (int i = 1; i < g.Count(); ++i)
            if (CompareText(g.Get(i - 1), g.Get(i)) >= 0)
                return ::testing::AssertionFailure()
                       << "names out of order at " << i << " while entries exist";
    }
    return ::testing::AssertionSuccess();
}
