#include "Picture/GraphPainter.h"

#include "Picture/GraphPicture.h"
#include "Picture/PictureTheme.h"
#include "Picture/ReasoningOverlay.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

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

void PaintThemedVertex(TCanvas& canvas, const TTextPlacement& place, std::int64_t x, std::int64_t y,
                       std::int32_t nodeRadius, const QString& name) {
    canvas.Ellipse(Clamp32(x - nodeRadius), Clamp32(y - nodeRadius), Clamp32(x + nodeRadius),
                   Clamp32(y + nodeRadius));
    const QColor brush = canvas.BrushColor;
    canvas.BrushColor = Qt::transparent;
    const QPoint corner = place.Corner(x, y, name);
    canvas.TextOut(corner.x(), corner.y(), name);
    canvas.BrushColor = brush;
}

namespace {

// Beyond this many entries the labels stay at their middles: a picture
// that full cannot be read anyway, and the search grows with the square.
constexpr int MostSpreadEntries = 600;

// Where a weight label may stand, as fractions of the way along the entry:
// the middle first, then steps out toward either end.
constexpr std::array<double, 7> LabelFractions = {0.5, 0.38, 0.62, 0.26, 0.74, 0.16, 0.84};

TPoint LabelAnchorAt(const TNode& from, const TNode& to, double along) {
    if (along == 0.5)
        return WeightLabelAnchor(from, to);
    const TPoint point{static_cast<std::int32_t>(
                           from.X + std::lround(along * (static_cast<double>(to.X) - from.X))),
                       static_cast<std::int32_t>(
                           from.Y + std::lround(along * (static_cast<double>(to.Y) - from.Y)))};
    return OffsetPointFromLine({{from.X, from.Y}, {to.X, to.Y}}, point, LabelDistance,
                               std::numbers::pi_v<Extended> / 2)
        .P2;
}

bool Overlaps(const QRect& box, const std::vector<QRect>& taken) {
    return std::any_of(taken.begin(), taken.end(),
                       [&](const QRect& t) { return t.intersects(box); });
}

// The top-left corner of each entry's weight label, in painting order: at
// the middle, or the first place along the entry whose box meets no disc
// and no label placed before it.
std::vector<QPoint> LabelCorners(const TCanvas& canvas, const TTextPlacement& place,
                                 const TGraphList& graph, std::int32_t nodeRadius, bool spread) {
    std::vector<QPoint> corners;
    std::vector<QRect> taken;
    int entries = 0;
    for (int i = 0; i < graph.Count(); ++i)
        entries += graph.Node(i)->EdgeCount();
    spread = spread && entries <= MostSpreadEntries;
    if (spread)
        for (int i = 0; i < graph.Count(); ++i) {
            const TNode& n = *graph.Node(i);
            taken.emplace_back(QPoint(n.X - nodeRadius, n.Y - nodeRadius),
                               QPoint(n.X + nodeRadius, n.Y + nodeRadius));
        }
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& from = *graph.Node(i);
        for (const TEdge& edge : from.Edges) {
            const TNode& to = *graph.Node(edge.ToIndex);
            const QString weight = QString::number(edge.Weight);
            const TPoint middle = WeightLabelAnchor(from, to);
            QPoint corner = place.Corner(middle.x, middle.y, weight);
            if (spread) {
                for (const double along : LabelFractions) {
                    const TPoint anchor = LabelAnchorAt(from, to, along);
                    const QPoint c = place.Corner(anchor.x, anchor.y, weight);
                    if (!Overlaps(canvas.TextRect(c.x(), c.y(), weight), taken)) {
                        corner = c;
                        break;
                    }
                }
                taken.push_back(canvas.TextRect(corner.x(), corner.y(), weight));
            }
            corners.push_back(corner);
        }
    }
    return corners;
}

void PaintThemedGraph(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                      const TPictureTheme& theme, const std::vector<TEntryRef>& dashed) {
    if (graph.Count() == 0)
        return;
    const TCanvas::Session session(canvas);
    const QColor brush = canvas.BrushColor;
    const QFont font = canvas.Font;
    UseThemeText(canvas, theme);

    const TTextPlacement place(canvas);
    const std::vector<QPoint> corners =
        LabelCorners(canvas, place, graph, nodeRadius, theme.SpreadLabels);
    std::size_t label = 0;
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& from = *graph.Node(i);
        for (std::size_t e = 0; e < from.Edges.size(); ++e) {
            const TEdge& edge = from.Edges[e];
            canvas.Pen.Color = edge.InTree ? theme.TreeLine : theme.Line;
            canvas.Pen.Width = edge.InTree ? theme.TreeLineWidth : theme.LineWidth;
            canvas.Pen.Style = edge.InTree ? theme.TreeStyle : Qt::SolidLine;
            // Two trees' differing entries on show: the legend's solid and
            // dashed in every theme, so in one whose tree is dashed already
            // the first tree's entries turn solid (still wide).
            if (edge.InTree && !dashed.empty())
                canvas.Pen.Style = std::find(dashed.begin(), dashed.end(),
                                             TEntryRef{i, static_cast<int>(e)}) != dashed.end()
                                       ? Qt::DashLine
                                       : Qt::SolidLine;
            const TNode& to = *graph.Node(edge.ToIndex);
            canvas.MoveTo(from.X, from.Y);
            canvas.LineTo(to.X, to.Y);
        }
    }
    // The labels over every line, so that no later line crosses one.
    canvas.BrushColor = theme.LabelBox.value_or(brush);
    for (int i = 0; i < graph.Count(); ++i)
        for (const TEdge& edge : graph.Node(i)->Edges) {
            const QPoint corner = corners[label++];
            canvas.TextOut(corner.x(), corner.y(), QString::number(edge.Weight));
        }

    canvas.Pen.Color = theme.Text;
    canvas.Pen.Width = theme.LineWidth;
    canvas.Pen.Style = Qt::SolidLine;
    canvas.BrushColor = theme.Disc.value_or(brush);
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& node = *graph.Node(i);
        PaintThemedVertex(canvas, place, node.X, node.Y, nodeRadius,
                          QString::fromLatin1(graph.Get(i)));
    }
    canvas.Pen.Color = Qt::black;
    canvas.Pen.Width = 1;
    canvas.BrushColor = brush;
    canvas.Font = font;
    canvas.TextColor = Qt::black;
}

} // namespace

void UseThemeText(TCanvas& canvas, const TPictureTheme& theme) {
    if (theme.TextPoints > 0) {
        canvas.Font.setPointSize(theme.TextPoints);
        canvas.Font.setBold(true);
    }
    canvas.TextColor = theme.Text;
}

std::vector<QPoint> WeightLabelCorners(const TCanvas& canvas, const TGraphList& graph,
                                       std::int32_t nodeRadius, bool spread) {
    return LabelCorners(canvas, TTextPlacement(canvas), graph, nodeRadius, spread);
}

void PaintWindowPicture(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                        const TReasoningFrame* frame, const std::vector<TEntryRef>& dashed,
                        const TPictureTheme* theme) {
    if (theme == nullptr || theme->Classic()) {
        PaintGraph(canvas, graph, nodeRadius, dashed);
    } else {
        if (theme->Ground) {
            const QColor brush = canvas.BrushColor;
            canvas.BrushColor = *theme->Ground;
            canvas.FillRect(QRect(0, 0, DrawingAreaSize, DrawingAreaSize));
            canvas.BrushColor = brush;
        }
        PaintThemedGraph(canvas, graph, nodeRadius, *theme, dashed);
    }
    if (frame)
        PaintReasoning(canvas, graph, nodeRadius, *frame, theme);
}
