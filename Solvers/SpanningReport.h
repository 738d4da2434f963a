#pragma once

// Pieces that both spanning-tree runs share: the report's fixed lines and the
// check that an entry names two vertices of the graph.

#include "GraphStore/UTGraphSearch.h"

#include <string>
#include <vector>

namespace spanning {

inline constexpr const char* KruskalTitle = "Minimal Spanning tree (Kruskal's Algorithm):";
inline constexpr const char* PrimTitle = "Minimal Spanning tree (Prim's Algorithm):";
inline constexpr const char* NotConnectedLine = "Graph is not connected, no spanning tree exists";

// The five header lines. The weight is summed in 64 bits, so it never wraps.
std::vector<std::string> HeaderLines(int vertices, long long entries, long long totalWeight,
                                     const char* title);

// "      Edges: N" and "      Weight: N".
void AppendSummary(std::vector<std::string>& lines, long long treeEdges, long long treeWeight);

// An entry whose ends are not both positions in a graph of `vertices` raises
// the list's index error for the first bad one, as reading its name would.
inline void CheckEnds(const TEdge& edge, int vertices) {
    if (static_cast<unsigned>(edge.FromIndex) >= static_cast<unsigned>(vertices))
        throw EStringListError(edge.FromIndex);
    if (static_cast<unsigned>(edge.ToIndex) >= static_cast<unsigned>(vertices))
        throw EStringListError(edge.ToIndex);
}

} // namespace spanning
