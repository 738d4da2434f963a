#include "Picture/ReasoningOverlay.h"

#include "Picture/GraphPicture.h"
#include "GraphStore/UTGraphSearch.h"
#include "Picture/GraphPainter.h"
#include "Picture/PictureTheme.h"
#include "Platform/TCanvas.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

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

namespace {

// How the overlay draws in a theme; with none (Classic) its own colours and
// widths, exactly as before themes.
class TOverlayLook {
public:
    explicit TOverlayLook(const TPictureTheme* theme)
        : theme_(theme && !theme->Classic() ? theme : nullptr) {}

    bool Themed() const { return theme_ != nullptr; }
    bool Mono() const { return theme_ && theme_->Monochrome; }

    struct TStroke {
        QColor Colour;
        int Width;
        Qt::PenStyle Style;
    };
    // An entry in its role. In black and white each role has a pattern of
    // its own: taken wide and solid, a cycle's dash-dotted, rejected dashed,
    // the cut dotted.
    TStroke Entry(TEdgeRole role) const {
        const bool dashed = role == TEdgeRole::Rejected || role == TEdgeRole::Crossing;
        if (!theme_)
            return {reasoning_colours::Stroke(role), dashed ? DashedWidth : EmphasisWidth,
                    dashed ? Qt::DashLine : Qt::SolidLine};
        if (!theme_->Monochrome)
            return {reasoning_colours::Stroke(role),
                    dashed ? theme_->OverlayDashedWidth : theme_->OverlayWideWidth,
                    dashed ? Qt::DashLine : Qt::SolidLine};
        switch (role) {
        case TEdgeRole::Rejected:
            return {Qt::black, theme_->OverlayDashedWidth, Qt::DashLine};
        case TEdgeRole::Crossing:
            return {Qt::black, theme_->OverlayDashedWidth, Qt::DotLine};
        case TEdgeRole::Cycle:
            return {Qt::black, theme_->OverlayWideWidth - 2, Qt::DashDotLine};
        case TEdgeRole::Taken:
        case TEdgeRole::Chosen:
            break;
        }
        return {Qt::black, theme_->OverlayWideWidth, Qt::SolidLine};
    }
    // What a patterned line is drawn on: the line under it wiped first, so
    // that the graph's own line does not fill its gaps. Classic draws over.
    std::optional<int> WipeWidth(int width) const {
        if (!Mono())
            return std::nullopt;
        return std::max({width, theme_->TreeLineWidth, theme_->LineWidth}) + 2;
    }
    QColor Ground() const {
        return theme_ ? theme_->Ground.value_or(Qt::white) : QColor(Qt::white);
    }
    QColor Tint(const QColor& colour) const {
        if (!theme_)
            return reasoning_colours::Tint(colour);
        if (theme_->Monochrome)
            return theme_->LabelBox.value_or(Qt::white);
        const QColor& base = theme_->TintBase;
        return QColor((colour.red() + 2 * base.red()) / 3, (colour.green() + 2 * base.green()) / 3,
                      (colour.blue() + 2 * base.blue()) / 3);
    }
    QColor Deleted() const { return Mono() ? QColor(Qt::black) : DeletedGrey; }
    QColor Ring(std::int32_t group) const {
        return Mono() ? QColor(Qt::black) : reasoning_colours::Ring(group);
    }
    // The lower tree of a join wears a wider ring where rings have no colour.
    int RingWidthOf(std::int32_t group, const TReasoningFrame& frame) const {
        return Mono() && frame.JoinedGroup >= 0 && group == frame.LowerGroup ? 2 * RingWidth
                                                                             : RingWidth;
    }
    QColor VertexLine() const { return theme_ ? theme_->Text : QColor(Qt::black); }
    int VertexLineWidth() const { return theme_ ? theme_->LineWidth : 1; }
    QColor PlainDisc() const {
        return theme_ ? theme_->Disc.value_or(Qt::white) : QColor(Qt::white);
    }

private:
    const TPictureTheme* theme_;
};

} // namespace

void PaintReasoning(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                    const TReasoningFrame& frame, const TPictureTheme* theme) {
    const TOverlayLook look(theme);
    const TCanvas::Session session(canvas);
    const TCanvas::TPen pen = canvas.Pen;
    const QColor brush = canvas.BrushColor;
    const QFont font = canvas.Font;
    const QColor textColour = canvas.TextColor;
    if (look.Themed())
        UseThemeText(canvas, *theme);
    const TTextPlacement place(canvas);
    // A theme's labels stand where its picture put them; Classic's at the
    // middles, placed as before.
    std::vector<QPoint> corners;
    std::vector<std::size_t> firstLabel;
    if (look.Themed()) {
        corners = WeightLabelCorners(canvas, graph, nodeRadius, theme->SpreadLabels);
        for (int v = 0, at = 0; v < graph.Count(); at += graph.Node(v)->EdgeCount(), ++v)
            firstLabel.push_back(static_cast<std::size_t>(at));
    }
    const auto labelCorner = [&](const TEntryRef& ref, const TNode& from, const TEdge& edge,
                                 const QString& weight) {
        if (look.Themed())
            return corners.at(firstLabel.at(static_cast<std::size_t>(ref.Vertex)) +
                              static_cast<std::size_t>(ref.Entry));
        const TPoint anchor = WeightLabelAnchor(from, *graph.Node(edge.ToIndex));
        return place.Corner(anchor.x, anchor.y, weight);
    };

    // Entries deleted so far (reverse-delete): the line wiped and drawn again
    // faint and dotted, its weight on grey.
    for (const TEntryRef& ref : frame.Deleted) {
        const TNode& from = *graph.Node(ref.Vertex);
        const TEdge& edge = from.Edges.at(static_cast<std::size_t>(ref.Entry));
        const TNode& to = *graph.Node(edge.ToIndex);
        canvas.Pen.Style = Qt::SolidLine;
        canvas.Pen.Color = look.Ground();
        canvas.Pen.Width = look.WipeWidth(DashedWidth).value_or(DashedWidth + 2);
        canvas.MoveTo(from.X, from.Y);
        canvas.LineTo(to.X, to.Y);
        canvas.Pen.Color = look.Deleted();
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
        const TOverlayLook::TStroke stroke = look.Entry(e.Role);
        if (const std::optional<int> wipe = look.WipeWidth(stroke.Width)) {
            canvas.Pen.Color = look.Ground();
            canvas.Pen.Width = *wipe;
            canvas.Pen.Style = Qt::SolidLine;
            canvas.MoveTo(from.X, from.Y);
            canvas.LineTo(to.X, to.Y);
        }
        canvas.Pen.Color = stroke.Colour;
        canvas.Pen.Width = stroke.Width;
        canvas.Pen.Style = stroke.Style;
        canvas.MoveTo(from.X, from.Y);
        canvas.LineTo(to.X, to.Y);
    }
    // The weights after every line, so that no line crosses a label.
    for (const TFrameEdge& e : frame.Edges) {
        if (e.Entry.Vertex < 0)
            continue;
        const TNode& from = *graph.Node(e.Entry.Vertex);
        const TEdge& edge = from.Edges.at(static_cast<std::size_t>(e.Entry.Entry));
        canvas.BrushColor = look.Tint(reasoning_colours::Stroke(e.Role));
        const QString weight = QString::number(edge.Weight);
        const QPoint corner = labelCorner(e.Entry, from, edge, weight);
        canvas.TextOut(corner.x(), corner.y(), weight);
    }

    for (const TEntryRef& ref : frame.Deleted) {
        const TNode& from = *graph.Node(ref.Vertex);
        const TEdge& edge = from.Edges.at(static_cast<std::size_t>(ref.Entry));
        canvas.BrushColor = look.Tint(DeletedGrey);
        const QString weight = QString::number(edge.Weight);
        const QPoint corner = labelCorner(ref, from, edge, weight);
        canvas.TextOut(corner.x(), corner.y(), weight);
    }

    // Every vertex again, over the lines that end at its centre.
    for (int v = 0; v < graph.Count(); ++v) {
        const TNode& node = *graph.Node(v);
        const std::int64_t x = node.X;
        const std::int64_t y = node.Y;
        const std::int32_t group = frame.Groups.at(static_cast<std::size_t>(v));
        QColor ring = group >= 0 ? look.Ring(group) : QColor();
        // The two trees of a join never share a colour.
        if (group >= 0 && group == frame.JoinedGroup && ring == look.Ring(frame.LowerGroup) &&
            !look.Mono())
            ring = look.Ring(group + 1);
        if (group >= 0) {
            const std::int64_t r = nodeRadius + RingGap;
            canvas.Pen.Color = ring;
            canvas.Pen.Width = look.RingWidthOf(group, frame);
            canvas.Pen.Style = group == frame.JoinedGroup ? Qt::DashLine : Qt::SolidLine;
            canvas.BrushColor = look.Ground();
            canvas.Ellipse(Clamp32(x - r), Clamp32(y - r), Clamp32(x + r), Clamp32(y + r));
        }
        canvas.Pen.Color = look.VertexLine();
        canvas.Pen.Width = look.VertexLineWidth();
        canvas.Pen.Style = Qt::SolidLine;
        canvas.BrushColor = group >= 0 ? look.Tint(ring) : look.PlainDisc();
        if (look.Themed())
            PaintThemedVertex(canvas, place, x, y, nodeRadius, QString::fromLatin1(graph.Get(v)));
        else
            PaintVertex(canvas, place, x, y, nodeRadius, QString::fromLatin1(graph.Get(v)));
    }
    canvas.Pen = pen;
    canvas.BrushColor = brush;
    canvas.Font = font;
    canvas.TextColor = textColour;
}
