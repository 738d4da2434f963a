#pragma once

#include "GraphFormats/ForeignGraph.h"
#include "GraphStore/UTGraphSearch.h"

#include <memory>
#include <string>
#include <vector>

// A graph read from a foreign file, ready to replace the one in the window.
struct TImportResult {
    std::unique_ptr<TGraphList> graph;
    // What was changed on the way, one sentence each (UTF-8); empty when the
    // file's graph went in as it stands.
    std::vector<std::string> notices;
};

// Whether the graph's positions will be used. A graph that is only solved,
// counted or written where positions are not kept needs none.
enum class TPositionUse { Needed, Unused };

// Makes the store's graph of a foreign one, or raises EGraphFormatError
// (with the line where the file gives one) and makes nothing.
// - Names are the nodes' IDs in Latin-1, as the graph file keeps names; an ID
//   that Latin-1 cannot hold, and two IDs that the store's name order cannot
//   tell apart, are errors that name them.
// - Weights and distances must be whole numbers within 32 bits ("3.0" is 3);
//   anything else is an error naming the edge. Edges that the file gives no
//   weight have 1, and a notice says how many and why. An empty name is an
//   error.
// - Each edge is an entry in the array of its source, in file order. A
//   second edge between the same two vertices becomes the entry in the other
//   vertex's array; a further one (or a second loop at a vertex) cannot be
//   held, so it is merged into the heavier entry between them, which keeps
//   the lighter weight, and a notice names it.
// - Positions are fitted by FitPositions when every node has one, taken as
//   they stand for pixelPositions, and made by LayOutGraph otherwise; with
//   TPositionUse::Unused there is no layout: every vertex then sits at
//   (0, 0), every entry's distance is 0, and no notice tells of a layout.
// - The vertices keep the file's order unless edges need name order; then
//   they are sorted by name as the graph file's reader sorts them.
// Cost: O((n + m) log(n + m)) plus the layout's.
TImportResult MapToStore(const TForeignGraph& foreign, TPositionUse use = TPositionUse::Needed);
