#include "Editor/GraphPicture.h"
#include "Editor/ReasoningOverlay.h"
#include "Editor/U_Quillet.h"
#include "Picture/GraphPainter.h"
#include "Platform/TImage.h"

void TForm1::DrawGraph() {
    TCanvas& canvas = Image1->Canvas();
    const TCanvas::Session session(canvas);
    // While an edge is being drawn the picture is painted over, not cleared,
    // so that the pointer's marker stays visible.
    if (!MakingEdge)
        canvas.FillRect(Image1->ClientRect());
    DrawGraphOn(canvas);
}

void TForm1::DrawGraphOn(TCanvas& canvas) const {
    PaintGraph(canvas, *Graph, NodeRadius);
    if (frame_)
        PaintReasoning(canvas, *Graph, NodeRadius, *frame_);
}

void TForm1::RedrawGraph() {
    if (MakingEdge)
        Image1->Canvas().FillRect(Image1->ClientRect());
    DrawGraph();
}
