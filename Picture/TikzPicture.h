#pragma once

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/SpanningTree.h"

#include <cstdint>
#include <string>
#include <vector>

struct TPictureTheme;
struct TReasoningFrame;

// The graph as a TikZ picture for LaTeX, laid out as the drawing area shows
// it: a node per vertex at its position (y flipped, one pixel 0.75 pt), an
// edge per entry with its weight at the window's label anchor, tree entries
// thick, vertices drawn last over the line ends. Names and weights are
// escaped for LaTeX; a name's character that cannot be typeset as such (a
// control code) appears as its code in hexadecimal, never dropped.
//
// With `standalone` the text is a whole document (the standalone class,
// pdflatex) and otherwise the tikzpicture environment alone, for a document
// that loads tikz (and the T1 font encoding when names go beyond ASCII). An entry whose ToIndex
// names no vertex raises EStringListError.
//
// With a reasoning `frame` (made from this graph) the picture carries the
// reasoning view's overlay as the other exports do: the frame's entries in
// their roles' colours, widths and dashes with their weights on tinted boxes,
// deleted entries dotted grey, and each vertex tinted and ringed by its
// group. Without one the text is the plain picture's.
//
// Marked entries among `dashed` (the differing entries of two trees on show)
// are drawn with the window's dashes.
//
// In a `theme` other than Classic (none is Classic) the picture is drawn as
// the themed painter draws it: its ground, line colours, widths and patterns,
// label boxes, discs and text, the weights where its labels stand, and the
// overlay in the theme's look. In Classic the text is the one above.
std::string TikzPicture(const TGraphList& graph, std::int32_t nodeRadius, bool standalone,
                        const TReasoningFrame* frame = nullptr,
                        const std::vector<TEntryRef>& dashed = {},
                        const TPictureTheme* theme = nullptr);
