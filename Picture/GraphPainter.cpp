#include "Picture/GraphPainter.h"

#include "Picture/GraphPicture.h"
#include "Picture/ReasoningOverlay.h"

#include <QString>

#include <algorithm>
#include <numbers>

namespace {

// Integer division truncates toward zero, as the midpoint wants.
std::int32_t Midpoint(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>((std::int64_t{a} + b) / 2);
}

} // namespace

TPoint WeightLabelAnchor(const TNode& from, const TNode& to) {
    const TPoint middle{Midpoint(from.X, to.X), Midpoint(from.Y, to.Y)};
    return OffsetPointFromLine({{from.X, from.Y}, {to.X, to.Y}}, middle, LabelDistance,
                               std::numbers::pi_v<Extended> / 2)
        .P2;
}

TTextPlacement::TTextPlacement(const TCanvas& canvas)
    : canvas_(canvas), oneDigit_(canvas.TextRect(0, 0, QStringLiteral("0")).size()) {}

QPoint TTextPlacement::Corner(std::int64_t x, std::int64_t y, const QString& text) const {
    std::int64_t left = x + TextOffsetX;
    std::int64_t top = y + TextOffsetY;
    if (text.size() > 1) {
        const QSize box = canvas_.TextRect(0, 0, text).size();
        left -= (std::int64_t{box.width()} - oneDigit_.width()) / 2;
        top -= (std::int64_t{box.height()} - oneDigit_.height()) / 2;
    }
    return {Clamp32(left), Clamp32(top)};
}

void PaintGraph(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                const std::vector<TEntryRef>& dashed) {
    if (graph.Count() == 0)
        return;
    const TCanvas::Session session(canvas);

    const TTextPlacement place(canvas);
    canvas.Pen.Color = Qt::black;
    const Qt::PenStyle style = canvas.Pen.Style;
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& from = *graph.Node(i);
        for (std::size_t e = 0; e < from.Edges.size(); ++e) {
            const TEdge& edge = from.Edges[e];
            canvas.Pen.Width = edge.InTree ? TreeEdgeWidth : 1;
            const bool dash =
                edge.InTree && std::find(dashed.begin(), dashed.end(),
                                         TEntryRef{i, static_cast<int>(e)}) != dashed.end();
            canvas.Pen.Style = dash ? Qt::DashLine : style;
            const TNode& to = *graph.Node(edge.ToIndex);
            canvas.MoveTo(from.X, from.Y);
            canvas.LineTo(to.X, to.Y);
            const TPoint anchor = WeightLabelAnchor(from, to);
            const QString weight = QString::number(edge.Weight);
            const QPoint corner = place.Corner(anchor.x, anchor.y, weight);
            canvas.TextOut(corner.x(), corner.y(), weight);
        }
    }

    canvas.Pen.Style = style;
    canvas.Pen.Width = 1;
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& node = *graph.Node(i);
        PaintVertex(canvas, place, node.X, node.Y, nodeRadius, QString::fromLatin1(graph.Get(i)));
    }
}

void PaintVertex(TCanvas& canvas, const TTextPlacement& place, std::int64_t x, std::int64_t y,
                 std::int32_t nodeRadius, const QString& name) {
    canvas.Ellipse(Clamp32(x - nodeRadius), Clamp32(y - nodeRadius), Clamp32(x + nodeRadius),
                   Clamp32(y + nodeRadius));
    const QPoint corner = place.Corner(x, y, name);
    canvas.TextOut(corner.x(), corner.y(), name);
}

void PaintWindowPicture(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                        const TReasoningFrame* frame, const std::vector<TEntryRef>& dashed) {
    PaintGraph(canvas, graph, nodeRadius, dashed);
    if (frame)
        PaintReasoning(canvas, graph, nodeRadius, *frame);
}
