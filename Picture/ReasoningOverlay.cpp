/*
 * Draws one step of a run over a graph picture already on the canvas. PaintReasoning works in
 * passes whose order decides what covers what: deleted entries' lines, the frame's lines, the
 * weights, then the vertices. TOverlayLook picks colours and widths for each pass, falling back on
 * the functions of reasoning_colours. The passes share the canvas's pen and brush, so each sets
 * what it needs before drawing, and the caller's settings are put back at the end.
 */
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
    // Reached only by a value that is none of the roles above.
    return Qt::black;
}

QColor Ring(std::int32_t group) {
    // Yellow, the palette's seventh, is left out: a ring of it fades on white.
    static const std::array<QColor, 6> rings = {SkyBlue,     Orange,     ReddishPurple,
                                                BluishGreen, Vermillion, Blue};
    // Colours repeat after six groups: 0 and 6 are both SkyBlue. A negative group would wrap to a
    // large index and still get a colour, so having no group must be told apart before the call.
    return rings[static_cast<std::size_t>(group) % rings.size()];
}

// Whole-number division rounds down: BluishGreen (0, 158, 115) becomes (170, 222, 208). No channel
// falls below 170, which keeps black text readable.
QColor Tint(const QColor& colour) {
    // Two parts white to one of the colour.
    return QColor((colour.red() + 2 * 255) / 3, (colour.green() + 2 * 255) / 3,
                  (colour.blue() + 2 * 255) / 3);
}

} // namespace reasoning_colours

void PaintReasoning(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                    const TReasoningFrame& frame, const TPictureTheme* theme) {
    const TOverlayLook look(theme);
    const TCanvas::Session session(canvas);
    const TCanvas::TPen pen = canvas.Pen;
    const QColor brush = canvas.BrushColor;
    const QFont font = canvas.Font;
    const QColor textColour = canvas.TextColor;
    // Themed() is true only for a theme that is not null, so every use of *theme stays behind it.
    if (look.Themed())
        UseThemeText(canvas, *theme);
    const TTextPlacement place(canvas);
    // A theme's labels stand where its picture put them; Classic's at the
    // middles, placed as before.
    std::vector<QPoint> corners;
    // The corners form one flat list, vertex by vertex and entry by entry; this holds where each
    // vertex's run begins. With 2, 3 and 1 entries the starts are 0, 2 and 5, so entry 2 of vertex
    // 1 is corner 4.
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
        // Two wider than the dashed stroke, 5, unless the theme is black and white: there
        // HighContrast gives max(3, 5, 2) + 2 = 7, enough to cover its wide tree line.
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
        // A negative vertex means that the item names no entry, so there is no line to look up;
        // the weights' loop skips it too.
        if (e.Entry.Vertex < 0)
            continue;
        const TNode& from = *graph.Node(e.Entry.Vertex);
        const TEdge& edge = from.Edges.at(static_cast<std::size_t>(e.Entry.Entry));
        const TNode& to = *graph.Node(edge.ToIndex);
        const TOverlayLook::TStroke stroke = look.Entry(e.Role);
        // Only a black-and-white theme gives a width here. In HighContrast a taken entry, 7 wide,
        // is wiped at 9.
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
        // The tint starts from the role's colour, not from the stroke drawn, which is black in a
        // black-and-white theme; there Tint ignores the colour and gives the label box's.
        canvas.BrushColor = look.Tint(reasoning_colours::Stroke(e.Role));
        const QString weight = QString::number(edge.Weight);
        const QPoint corner = labelCorner(e.Entry, from, edge, weight);
        canvas.TextOut(corner.x(), corner.y(), weight);
    }

    // Painted after the frame's weights, so an entry in both lists ends up with this box.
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
        // Widened to 64 bits, so that adding or taking the radius near the 32-bit limits cannot
        // overflow before Clamp32.
        const std::int64_t x = node.X;
        const std::int64_t y = node.Y;
        // Groups needs a place for every vertex, since at() throws past the end. A negative group
        // means no tree: no ring, and a plain disc.
        const std::int32_t group = frame.Groups.at(static_cast<std::size_t>(v));
        // Groups 0 and 6 about to join would both be SkyBlue; the joined one, 6, then takes group
        // 7's Orange.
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
            // Filling the ring with the ground hides the line ends in the gap between it and the
            // disc painted next.
            canvas.BrushColor = look.Ground();
            canvas.Ellipse(Clamp32(x - r), Clamp32(y - r), Clamp32(x + r), Clamp32(y + r));
        }
        canvas.Pen.Color = look.VertexLine();
        canvas.Pen.Width = look.VertexLineWidth();
        canvas.Pen.Style = Qt::SolidLine;
        // Tinted from the ring's final colour, so that disc and ring still match after a change of
        // colour for a join.
        canvas.BrushColor = group >= 0 ? look.Tint(ring) : look.PlainDisc();
        if (look.Themed())
            PaintThemedVertex(canvas, place, x, y, nodeRadius, QString::fromLatin1(graph.Get(v)));
        else
            PaintVertex(canvas, place, x, y, nodeRadius, QString::fromLatin1(graph.Get(v)));
    }
    // Without this, whatever is drawn next on the canvas would inherit the last vertex's pen and
    // brush and the theme's text settings.
    canvas.Pen = pen;
    canvas.BrushColor = brush;
    canvas.Font = font;
    canvas.TextColor = textColour;
}
