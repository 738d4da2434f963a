#pragma once

// Pieces that the spanning-tree runs share: the report's lines, the marks of
// a tree edge and the check that an entry's far end is a vertex of the graph.
//
// The report's lines are bytes. The header holds no vertex name and is UTF-8
// (plain ASCII but for Bor\u016Fvka's title, whose letter is not in Latin-1);
// every later line holds names as the store keeps them, in Latin-1. Whoever
// shows a report decodes it so (ReportText.h).

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/SpanningTree.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace spanning {

inline constexpr const char* KruskalTitle = "Minimal Spanning tree (Kruskal's Algorithm):";
inline constexpr const char* PrimTitle = "Minimal Spanning tree (Prim's Algorithm):";
// UTF-8, as every header line.
inline constexpr const char* BoruvkaTitle = "Minimal Spanning tree (Bor\u016Fvka's Algorithm):";
inline constexpr const char* ReverseDeleteTitle =
    "Minimal Spanning tree (Reverse-delete Algorithm):";
inline constexpr const char* NotConnectedLine = "Graph is not connected, no spanning tree exists";

// The five header lines. The weight is summed in 64 bits, so it never wraps.
std::vector<std::string> HeaderLines(int vertices, long long entries, long long totalWeight,
                                     const char* title);

// What a step line says: the vertices named first and second, and the
// weight; or, with Second at Restart, that Prim's run starts again at First.
struct TLineParts {
    static constexpr std::int32_t Restart = -1;
    std::int32_t First;
    std::int32_t Second;
    std::int32_t Weight;
};

// "Restart at F": Prim's run spanning every part starts the next one at F.
inline constexpr std::string_view RestartText = "Restart at ";

// A step line's text around its two names and its weight: Open, the first
// name, Between, the second name, BeforeWeight, the weight in decimal, Close.
// The block a run's lines go into is sized from these same pieces, so a piece
// changed here changes the size with the text.
struct TLineShape {
    std::string_view Open;
    std::string_view Between;
    std::string_view BeforeWeight;
    std::string_view Close;
    bool PadNames; // each name right-aligned in two characters, as "%2s" writes it
};

// Format("(Connect %2s to %2s, Weight %d)") and Format("Connect %s to %s, Weight %d").
inline constexpr TLineShape KruskalLine{"(Connect ", " to ", ", Weight ", ")", true};
inline constexpr TLineShape PrimLine{"Connect ", " to ", ", Weight ", "", false};

// The length of the line of this shape for these names and weight.
std::size_t LineLength(const TLineShape& shape, std::string_view first, std::string_view second,
                       std::int32_t weight);

// Writes the step lines of this shape for parts[k] into one block that the run
// keeps, and points run.Steps[k].Line at its own. Names are copied whole, as
// bytes. One allocation for all of them, since a run makes one line per
// vertex. run.Steps holds one step per parts entry.
void WriteStepLines(const TGraphList& graph, const std::vector<TLineParts>& parts,
                    const TLineShape& shape, TSpanningRun& run);

// Each step marks its edge as the store finds the entries for any mark: the
// first entry from First to Second in First's array and the first the other
// way in Second's. steps[k] goes with edges[k].
void MarkEdgeEntries(const TGraphList& graph, const std::vector<TLineParts>& edges,
                     std::vector<TTreeStep>& steps);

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
