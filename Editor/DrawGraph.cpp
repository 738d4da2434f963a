// The window's picture, by one rule: every command redraws with DrawGraph,
// which clears the area and paints the whole graph. Only the marker of an
// edge being drawn (DrawEdgeMarker) paints the graph over what is there,
// since the marker must stay visible under the graph.

#include "Picture/GraphPicture.h"
#include "Picture/ReasoningOverlay.h"
#include "Editor/U_Quillet.h"
#include "Picture/GraphPainter.h"
#include "Platform/TImage.h"

#include <cstdlib>

void TForm1::DrawGraph() {
    TCanvas& canvas = Image1->Canvas();
    const TCanvas::Session session(canvas);
    canvas.FillRect(Image1->ClientRect());
    DrawGraphOn(canvas);
}

void TForm1::DrawGraphOn(TCanvas& canvas) const {
    PaintWindowPicture(canvas, *Graph, NodeRadius, frame_.get());
}

void TForm1::DrawEdgeMarker(int x, int y) {
    TCanvas& canvas = Image1->Canvas();
    const TCanvas::Session session(canvas);
    const int r = NodeRadius;
    // A white circle where the marker of the move before may stand (left of
    // the picture is a place too, so a flag says so, not LastMovePoint's
    // sign), then the new marker once the pointer is clear of the start vertex.
    if (markerMayShow_) {
        canvas.Pen.Color = Qt::white;
        canvas.Ellipse(LastMovePoint.x() - r, LastMovePoint.y() - r, LastMovePoint.x() + r,
                       LastMovePoint.y() + r);
    }
    canvas.Pen.Color = QColor(0, 255, 0);
    if (std::abs(std::int64_t{x} - EdgeFrom->X) > 2 * r ||
        std::abs(std::int64_t{y} - EdgeFrom->Y) > 2 * r)
        canvas.Ellipse(x - r, y - r, x + r, y + r);
    markerMayShow_ = true;
    // Painted over, not cleared: the graph comes back where the white circle
    // covered it, and the marker stays.
    DrawGraphOn(canvas);
}
