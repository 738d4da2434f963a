#pragma once

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/SpanningTree.h"
#include "Platform/TCanvas.h"
#include "Utility/UGeometry.h"

#include <cstdint>
#include <vector>

class TPictureLayer;
struct TPictureTheme;
struct TReasoningFrame;

// The graph as the drawing area shows it, painted over what the canvas holds
// (the caller clears it first when it should be cleared): every entry, in
// list order and then entry order, as a line from its vertex to the other end
// with its weight on a white box beside the middle, tree entries TreeEdgeWidth
// wide; then every vertex as a white disc of radius nodeRadius with its name.
// An empty graph paints nothing and leaves the pen alone; otherwise the pen is
// black and 1 wide afterwards. An entry whose ToIndex names no vertex raises
// EStringListError, with what was painted before it left on the canvas.
// A marked entry among `dashed` is drawn dashed instead of solid.
void PaintGraph(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                const std::vector<TEntryRef>& dashed = {});

// The window's picture over what the canvas holds: the graph with its tree
// marks, then the reasoning frame over it when one is given (made from this
// graph). The one painting of the picture for the window, its exports and
// the run's slides. Marked entries among `dashed` are drawn dashed. A theme
// other than Classic fills its ground first and draws the graph in its
// colours, widths and text; none is Classic. With a layer, the graph goes
// through it (the same pixels, kept from frame to frame while it is on).
void PaintWindowPicture(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                        const TReasoningFrame* frame, const std::vector<TEntryRef>& dashed = {},
                        const TPictureTheme* theme = nullptr, TPictureLayer* layer = nullptr);

// The theme's text on the canvas: its size in bold (when it has one) and
// its colour. The caller keeps the font and colour to put back.
void UseThemeText(TCanvas& canvas, const TPictureTheme& theme);

// The top-left corner of every entry's weight label in painting order, by
// the canvas's font: at the middle, or with `spread` the first place along
// the entry (the middle first, then out toward either end) whose box meets
// no vertex's box and no label placed before it. Graphs of more than a few
// hundred entries keep the middles.
std::vector<QPoint> WeightLabelCorners(const TCanvas& canvas, const TGraphList& graph,
                                       std::int32_t nodeRadius, bool spread);

// Where the weight label of the entry from `from` to `to` is anchored: the
// label distance from the middle of the line, on the left-hand side of the
// entry's direction as seen on the screen.
TPoint WeightLabelAnchor(const TNode& from, const TNode& to);

// Where weight labels and vertex names have the top-left corner of their
// text, by the canvas's font as it is when the placement is made. A text of
// one character stands at (TextOffsetX, TextOffsetY) from its anchor (the
// label's anchor, the vertex's centre); a longer one moves left by half of
// what it is wider than a one-digit text and up by half of what it is
// taller, so that its box is centred where a one-digit text's box is.
class TTextPlacement {
public:
    explicit TTextPlacement(const TCanvas& canvas);
    QPoint Corner(std::int64_t x, std::int64_t y, const QString& text) const;

private:
    const TCanvas& canvas_;
    QSize oneDigit_;
};

// A vertex centred on (x, y): a disc of radius nodeRadius in the canvas's pen
// and brush, with its name placed by `place` over it.
void PaintVertex(TCanvas& canvas, const TTextPlacement& place, std::int64_t x, std::int64_t y,
                 std::int32_t nodeRadius, const QString& name);
// The same for a theme, whose larger names would cover the disc's rim with
// their box: the name is drawn on the disc without one.
void PaintThemedVertex(TCanvas& canvas, const TTextPlacement& place, std::int64_t x, std::int64_t y,
                       std::int32_t nodeRadius, const QString& name);
