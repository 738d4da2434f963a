#include "Picture/ReasoningOverlay.h"

#include "Picture/GraphPicture.h"
#include "GraphStore/UTGraphSearch.h"
#include "Picture/GraphPainter.h"
#include "Platform/TCanvas.h"

#include <QString>

#include <array>

namespace reasoning_colours {

QColor Stroke(TEdgeRole role) {
    switch (role) {
    case TEdgeRole::Taken:
    case TEdgeRole::Chosen:
        return BluishGreen;
    case TEdgeRole::Rejected:
        return Vermillion;
    case TEdgeRole::Cycle:
        return Blue;
    case TEdgeRole::Crossing:
        return Orange;
    }
    return Qt::black;
}

QColor Ring(std::int32_t group) {
    // Yellow, the palette's seventh, is left out: a ring of it fades on white.
    static const std::array<QColor, 6> rings = {SkyBlue,     Orange,     ReddishPurple,
                                                BluishGreen, Vermillion, Blue};
    return rings[static_cast<std::size_t>(group) % rings.size()];
}

QColor Tint(const QColor& colour) {
    // Two parts white to one of the colour.
    return QColor((colour.red() + 2 * 255) / 3, (colour.green() + 2 * 255) / 3,
                  (colour.blue() + 2 * 255) / 3);
}

} // namespace reasoning_colours

void PaintReasoning(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                    const TReasoningFrame& frame) {
    using namespace reasoning_colours;
    const TCanvas::Session session(canvas);
    const TCanvas::TPen pen = canvas.Pen;
    const QColor brush = canvas.BrushColor;
    const TTextPlacement place(canvas);

    // Entries deleted so far (reverse-delete): the line wiped and drawn again
    // faint and dotted, its weight on grey.
    for (const TEntryRef& ref : frame.Deleted) {
        const TNode& from = *graph.Node(ref.Vertex);
        const TEdge& edge = from.Edges.at(static_cast<std::size_t>(ref.Entry));
        const TNode& to = *graph.Node(edge.ToIndex);
        canvas.Pen.Style = Qt::SolidLine;
        canvas.Pen.Color = Qt::white;
        canvas.Pen.Width = DashedWidth + 2;
        canvas.MoveTo(from.X, from.Y);
        canvas.LineTo(to.X, to.Y);
        canvas.Pen.Color = DeletedGrey;
        canvas.Pen.Width = 1;
        canvas.Pen.Style = Qt::DotLine;
        canvas.MoveTo(from.X, from.Y);
        canvas.LineTo(to.X, to.Y);
    }
    for (const TFrameEdge& e : frame.Edges) {
        if (e.Entry.Vertex < 0)
            continue;
        const TNode& from = *graph.Node(e.Entry.Vertex);
        const TEdge& edge = from.Edges.at(static_cast<std::size_t>(e.Entry.Entry));
        const TNode& to = *graph.Node(edge.ToIndex);
        const bool dashed = e.Role == TEdgeRole::Rejected || e.Role == TEdgeRole::Crossing;
        canvas.Pen.Color = Stroke(e.Role);
        canvas.Pen.Width = dashed ? DashedWidth : EmphasisWidth;
        canvas.Pen.Style = dashed ? Qt::DashLine : Qt::SolidLine;
        canvas.MoveTo(from.X, from.Y);
        canvas.LineTo(to.X, to.Y);
    }
    // The weights after every line, so that no line crosses a label.
    for (const TFrameEdge& e : frame.Edges) {
        if (e.Entry.Vertex < 0)
            continue;
        const TNode& from = *graph.Node(e.Entry.Vertex);
        const TEdge& edge = from.Edges.at(static_cast<std::size_t>(e.Entry.Entry));
        const TPoint anchor = WeightLabelAnchor(from, *graph.Node(edge.ToIndex));
        canvas.BrushColor = Tint(Stroke(e.Role));
        const QString weight = QString::number(edge.Weight);
        const QPoint corner = place.Corner(anchor.x, anchor.y, weight);
        canvas.TextOut(corner.x(), corner.y(), weight);
    }

    for (const TEntryRef& ref : frame.Deleted) {
        const TNode& from = *graph.Node(ref.Vertex);
        const TEdge& edge = from.Edges.at(static_cast<std::size_t>(ref.Entry));
        const TPoint anchor = WeightLabelAnchor(from, *graph.Node(edge.ToIndex));
        canvas.BrushColor = Tint(DeletedGrey);
        const QString weight = QString::number(edge.Weight);
        const QPoint corner = place.Corner(anchor.x, anchor.y, weight);
        canvas.TextOut(corner.x(), corner.y(), weight);
    }

    // Every vertex again, over the lines that end at its centre.
    for (int v = 0; v < graph.Count(); ++v) {
        const TNode& node = *graph.Node(v);
        const std::int64_t x = node.X;
        const std::int64_t y = node.Y;
        const std::int32_t group = frame.Groups.at(static_cast<std::size_t>(v));
        QColor ring = group >= 0 ? Ring(group) : QColor();
        // The two trees of a join never share a colour.
        if (group >= 0 && group == frame.JoinedGroup && ring == Ring(frame.LowerGroup))
            ring = Ring(group + 1);
        if (group >= 0) {
            const std::int64_t r = nodeRadius + RingGap;
            canvas.Pen.Color = ring;
            canvas.Pen.Width = RingWidth;
            canvas.Pen.Style = group == frame.JoinedGroup ? Qt::DashLine : Qt::SolidLine;
            canvas.BrushColor = Qt::white;
            canvas.Ellipse(Clamp32(x - r), Clamp32(y - r), Clamp32(x + r), Clamp32(y + r));
        }
        canvas.Pen.Color = Qt::black;
        canvas.Pen.Width = 1;
        canvas.Pen.Style = Qt::SolidLine;
        canvas.BrushColor = group >= 0 ? Tint(ring) : QColor(Qt::white);
        PaintVertex(canvas, place, x, y, nodeRadius, QString::fromLatin1(graph.Get(v)));
    }
    canvas.Pen = pen;
    canvas.BrushColor = brush;
}
