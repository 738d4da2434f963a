#pragma once

// The reasoning view over the picture: drawn through the same canvas after
// the graph, so that without it the picture is the graph's alone. Colours come
// from the Okabe-Ito palette, which stays apart for every common kind of
// colour blindness, and nothing is told by colour alone: a rejected entry and
// the cut are dashed, the entry taken is wide, a tree's vertices wear a ring
// (dashed for the second of two trees about to join), and the window's
// reasoning panel says each status in words.

#include "Solvers/RunReasoning.h"

#include <QColor>

#include <cstdint>

class TCanvas;
class TGraphList;
struct TPictureTheme;

namespace reasoning_colours {
// Okabe-Ito.
inline const QColor Orange(0xE6, 0x9F, 0x00);
inline const QColor SkyBlue(0x56, 0xB4, 0xE9);
inline const QColor BluishGreen(0x00, 0x9E, 0x73);
inline const QColor Blue(0x00, 0x72, 0xB2);
inline const QColor Vermillion(0xD5, 0x5E, 0x00);
inline const QColor ReddishPurple(0xCC, 0x79, 0xA7);

// The stroke of an entry in its role, and the ring and tint of a vertex's
// tree. A tint is the colour mixed with white, light enough for black text.
QColor Stroke(TEdgeRole role);
QColor Ring(std::int32_t group);
QColor Tint(const QColor& colour);
} // namespace reasoning_colours

inline constexpr int EmphasisWidth = 5; // the entry taken, and a cycle's tree edges
inline constexpr int DashedWidth = 3;   // a rejected entry, and the cut
inline constexpr int RingGap = 3;       // between a vertex's circle and its tree's ring
inline constexpr int RingWidth = 2;
// A reverse-delete entry once deleted: dotted, and its weight, in this grey.
inline const QColor DeletedGrey(0x99, 0x99, 0x99);

// Paints the frame over the graph already drawn: its entries in their roles
// with their weights on tinted boxes, then every vertex again on top of them,
// tinted and ringed by its group. The graph must be the one the frame was
// made from. In a theme (none: Classic) the overlay takes the theme's ground,
// text, widths and label places; a black-and-white theme tells each role by
// its pattern alone.
void PaintReasoning(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                    const TReasoningFrame& frame, const TPictureTheme* theme = nullptr);
