#pragma once

// Pieces that both spanning-tree runs share: the report's lines and the
// check that an entry's far end is a vertex of the graph.

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/SpanningTree.h"

#include <cstdint>
#include <string>
#include <vector>

namespace spanning {

inline constexpr const char* KruskalTitle = "Minimal Spanning tree (Kruskal's Algorithm):";
inline constexpr const char* PrimTitle = "Minimal Spanning tree (Prim's Algorithm):";
inline constexpr const char* NotConnectedLine = "Graph is not connected, no spanning tree exists";

// The five header lines. The weight is summed in 64 bits, so it never wraps.
std::vector<std::string> HeaderLines(int vertices, long long entries, long long totalWeight,
                                     const char* title);

// What a step line says: the vertices named first and second, and the
// weight.
struct TLineParts {
    std::int32_t First;
    std::int32_t Second;
    std::int32_t Weight;
};

// Writes the step lines, the texts of Format("(Connect %2s to %2s, Weight %d)")
// or Format("Connect %s to %s, Weight %d") for parts[k], into one block that
// the run keeps, and points run.Steps[k].Line at its own. Names are copied
// whole, as bytes. One allocation for all of them, since a run makes one line
// per vertex. run.Steps holds one step per parts entry.
void WriteKruskalLines(const TGraphList& graph, const std::vector<TLineParts>& parts,
                       TSpanningRun& run);
void WritePrimLines(const TGraphList& graph, const std::vector<TLineParts>& parts,
                    TSpanningRun& run);

// "      Edges: N" and "      Weight: N".
void AppendSummary(std::vector<std::string>& lines, long long treeEdges, long long treeWeight);

// An entry joins the vertex whose array holds it and the vertex at its
// ToIndex (the store keeps FromIndex equal to the former). A ToIndex outside
// the graph raises the list's index error, as reading that vertex would.
inline void CheckFarEnd(const TEdge& edge, int vertices) {
    if (static_cast<unsigned>(edge.ToIndex) >= static_cast<unsigned>(vertices))
        throw EStringListError(edge.ToIndex);
}

} // namespace spanning
