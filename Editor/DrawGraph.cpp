#include "Editor/GraphPicture.h"
#include "Editor/U_Quillet.h"
#include "Platform/TImage.h"
#include "Utility/UGeometry.h"

#include <numbers>

namespace {

// Integer division truncates toward zero, as the midpoint wants.
std::int32_t Midpoint(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>((std::int64_t{a} + b) / 2);
}

} // namespace

void TForm1::DrawGraph() {
    TCanvas& canvas = Image1->Canvas();
    const TCanvas::Session session(canvas);
    // While an edge is being drawn the picture is painted over, not cleared,
    // so that the pointer's marker stays visible.
    if (!MakingEdge)
        canvas.FillRect(Image1->ClientRect());
    if (Graph->Count() == 0)
        return;

    canvas.Pen.Color = Qt::black;
    for (int i = 0; i < Graph->Count(); ++i) {
        const TNode& from = *Graph->Node(i);
        for (const TEdge& edge : from.Edges) {
            canvas.Pen.Width = edge.InTree ? TreeEdgeWidth : 1;
            const TNode& to = *Graph->Node(edge.ToIndex);
            canvas.MoveTo(from.X, from.Y);
            canvas.LineTo(to.X, to.Y);
            const TPoint middle{Midpoint(from.X, to.X), Midpoint(from.Y, to.Y)};
            const TPoint anchor =
                OffsetPointFromLine({{from.X, from.Y}, {to.X, to.Y}}, middle, LabelDistance,
                                    std::numbers::pi_v<Extended> / 2)
                    .P2;
            canvas.TextOut(Clamp32(std::int64_t{anchor.x} + TextOffsetX),
                           Clamp32(std::int64_t{anchor.y} + TextOffsetY),
                           QString::number(edge.Weight));
        }
    }

    canvas.Pen.Width = 1;
    for (int i = 0; i < Graph->Count(); ++i) {
        const TNode& node = *Graph->Node(i);
        const std::int64_t x = node.X;
        const std::int64_t y = node.Y;
        canvas.Ellipse(Clamp32(x - NodeRadius), Clamp32(y - NodeRadius), Clamp32(x + NodeRadius),
                       Clamp32(y + NodeRadius));
        canvas.TextOut(Clamp32(x + TextOffsetX), Clamp32(y + TextOffsetY), NameOf(i));
    }
}

void TForm1::RedrawGraph() {
    if (MakingEdge)
        Image1->Canvas().FillRect(Image1->ClientRect());
    DrawGraph();
}
