#pragma once

#include "GraphStore/UTGraphSearch.h"

#include <cstdint>
#include <string>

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
std::string TikzPicture(const TGraphList& graph, std::int32_t nodeRadius, bool standalone);
