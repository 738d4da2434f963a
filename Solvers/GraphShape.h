#pragma once

// What a graph's trees depend on: its vertices' names and order and every
// entry's far end and weight; not positions, distances or tree marks. Two
// graphs of the same shape have the same spanning trees, entry for entry.

#include "GraphStore/UTGraphSearch.h"

#include <cstdint>
#include <string>
#include <vector>

class TGraphShape {
public:
    TGraphShape() = default;
    explicit TGraphShape(const TGraphList& graph) {
        for (int v = 0; v < graph.Count(); ++v) {
            names_.push_back(graph.Get(v));
            const TEdgeArray& edges = graph.Node(v)->Edges;
            entries_.push_back(static_cast<std::int32_t>(edges.size()));
            for (const TEdge& e : edges) {
                entries_.push_back(e.ToIndex);
                entries_.push_back(e.Weight);
            }
        }
    }

    // O(V + E), without allocating.
    bool Matches(const TGraphList& graph) const {
        if (static_cast<std::size_t>(graph.Count()) != names_.size())
            return false;
        std::size_t k = 0;
        for (int v = 0; v < graph.Count(); ++v) {
            if (graph.Get(v) != names_[static_cast<std::size_t>(v)])
                return false;
            const TEdgeArray& edges = graph.Node(v)->Edges;
            if (k >= entries_.size() || entries_[k++] != static_cast<std::int32_t>(edges.size()))
                return false;
            for (const TEdge& e : edges) {
                if (entries_[k] != e.ToIndex || entries_[k + 1] != e.Weight)
                    return false;
                k += 2;
            }
        }
        return k == entries_.size();
    }

private:
    std::vector<std::string> names_;
    std::vector<std::int32_t> entries_; // per vertex: its entry count, then (far end, weight) each
};
