#pragma once

#include "GraphStore/PictureSize.h"
#include "Utility/UGeometry.h"

#include <cstdint>
#include <utility>
#include <vector>

// Where imported vertices go in the picture. The drawing area is a square of
// PictureSide pixels and a vertex is a disc of DiscRadius around its centre;
// a disc is inside when its centre is at least DiscRadius from every border
// (0 and PictureSide - 1 included).
// A layout keeps at least this many pixels between two discs.
inline constexpr std::int32_t DiscGap = 4;

bool DiscInside(TPoint centre);

// The pixels that a vertex's name reaches past its disc on either side, for
// names of up to `length` characters: the name is centred on the vertex, and
// a character of the picture's font is at most about NameCharWidth wide. At
// most an eighth of the picture, so that long names do not squeeze the graph
// into a sliver.
inline constexpr std::int32_t NameCharWidth = 8;
std::int32_t NameRoom(std::size_t length);

// Positions that a file gives, in its own units, made whole pixels: kept as
// they stand (rounded) when every disc is inside the picture; otherwise
// scaled uniformly and moved so that all of them are, with left-right and
// up-down order kept, and `nameRoom` pixels more kept free on the left and
// on the right for the names. yUp: the file's y grows upwards, so it is flipped first (y
// becomes PictureSide - 1 - y). `fitted` tells which happened.
std::vector<TPoint> FitPositions(const std::vector<std::pair<double, double>>& points, bool yUp,
                                 bool& fitted, std::int32_t nameRoom = 0);

// A layout for a graph that has no positions: each connected component laid
// out by Boost.Graph's Kamada-Kawai spring layout, and those above
// KamadaKawaiLimit vertices (whose distance matrices would grow with the
// square of their size) by Graphviz's multilevel sfdp (Boost's
// Fruchterman-Reingold where Graphviz's plugins are missing), the
// components side by side, largest
// first, the whole fitted into the picture with every disc inside and, up to
// SeparatedLimit vertices, no two discs nearer than 2 * DiscRadius + DiscGap
// (so none overlap). `nameRoom` pixels more are kept free on the left and on
// the right for the names, as far as the discs leave room for it. Edges are pairs of
// positions below vertexCount; loops and repeats are ignored. The same graph
// always gets the same layout.
// Cost: O(k^2) memory and about O(k^3) time per Kamada-Kawai component of k
// vertices, about O(k log k + m) per sfdp component, O(n^2) per separating
// pass.
inline constexpr std::int32_t KamadaKawaiLimit = 250;
inline constexpr std::int32_t SeparatedLimit = 256;
std::vector<TPoint> LayOutGraph(std::int32_t vertexCount,
                                const std::vector<std::pair<std::int32_t, std::int32_t>>& edges,
                                std::int32_t nameRoom = 0);
