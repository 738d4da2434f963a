/*
 * Turns a graph into TikZ source by appending text in painting order, since in TikZ what comes
 * later covers what came earlier: the lines and weights, the optional reasoning marks, then the
 * vertices. TikzPicture writes the Classic look itself, leaves other themes to ThemedPicture, and
 * adds the document lines around either when a whole document is wanted. Positions stay in pixels
 * and are scaled by the picture's unit of 0.75pt, while line widths, dashes and the vertex size
 * are multiplied by 0.75 here. Lines pass through ClipToBox and points through InBox before Point
 * prints them.
 */
#include "Picture/TikzPicture.h"

#include "Picture/GraphPicture.h"
#include "Picture/GraphPainter.h"
#include "Picture/PictureTheme.h"
#include "Picture/ReasoningOverlay.h"
#include "Platform/TCanvas.h"
#include "Platform/SysUtils.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tuple>

#include <QImage>

namespace {

// TeX cannot hold lengths beyond 16383 pt, while a graph file may place a
// vertex anywhere. Lines are cut to this box around the drawing area, and
// what lies wholly outside it is left out: the picture is clipped to the
// drawing area, so none of it could show.
constexpr double BoxLow = -1000;
// The 1000 pixels beyond each side keep the cut end of even a thick line well outside the clipped
// drawing area, so the cut never shows.
constexpr double BoxHigh = DrawingAreaSize + 1000;

// The borders belong to the box, as they do in ClipToBox, where a segment lying along a side has a
// q of 0 and is kept.
bool InBox(double x, double y) {
    return x >= BoxLow && x <= BoxHigh && y >= BoxLow && y <= BoxHigh;
}

struct TSegment {
    double x1, y1, x2, y2;
};

// Liang and Barsky's clipping of the segment to the box; nothing when it
// misses the box.
std::optional<TSegment> ClipToBox(TSegment s) {
    // The segment is its start plus t times (dx, dy) for t from 0 to 1, and the sides of the box
    // narrow that range to t0..t1. From (-3000, 0) to (1000, 0), dx is 4000 and the left side
    // gives t = -2000 / -4000 = 0.5, so the line starts at x = -3000 + 0.5 * 4000 = -1000.
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    double t0 = 0;
    double t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - BoxLow, BoxHigh - s.x1, s.y1 - BoxLow, BoxHigh - s.y1};
    for (int i = 0; i < 4; ++i) {
        // A p of 0 means the segment runs parallel to this side: there is nothing to divide by,
        // and the sign of q alone tells whether it lies outside. An entry from a vertex to itself
        // has four such zeros and is kept exactly when its point is in the box.
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        // With a negative p the line enters across this side, which can only raise t0; with a
        // positive one it leaves, which can only lower t1. Once the entry comes after the exit, no
        // part of the segment is inside.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return TSegment{s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
}

// A drawing-area point in TikZ coordinates: y grows upwards there.
std::string Point(double x, double y) {
    // The buffer holds both numbers because the callers pass only points that were cut to the box
    // or tested against it.
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f,%.2f)", x, -y);
    // Whole pixels, the usual case, are written without decimals.
    std::string s = text;
    // Two decimals are printed for either number, so ".00" can only be the ending of a whole one:
    // (120.00,-45.50) becomes (120,-45.50). The loop removes it from both coordinates.
    for (std::size_t at; (at = s.find(".00")) != std::string::npos;)
        s.erase(at, 3);
    return s;
}

// Codes from 0x80 to 0xFF take two bytes in UTF-8: 0xE9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 =
// 0xA9. A code below 0x80 must not come here, as it is a single byte in UTF-8.
void AppendUtf8(std::string& out, unsigned char c) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

// A vertex name (Latin-1) as LaTeX text.
std::string LatexText(const std::string& name) {
    std::string out;
    for (const char ch : name) {
        // Where char is signed, codes from 0x80 up would be negative and miss the range tests
        // below, hence the cast.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '#':
        case '$':
        case '%':
        case '&':
        case '_':
        case '{':
        case '}':
            out += '\\';
            out += ch;
            break;
        // A backslash in front of this character, the tilde or the caret would form another
        // command (a line break or an accent), so they are spelt out. The empty braces end the
        // command's name, which would otherwise run on into a following letter.
        case '\\':
            out += "\\textbackslash{}";
            break;
        case '~':
            out += "\\textasciitilde{}";
            break;
        case '^':
            out += "\\textasciicircum{}";
            break;
        case '<':
            out += "\\textless{}";
            break;
        case '>':
            out += "\\textgreater{}";
            break;
        case '|':
            out += "\\textbar{}";
            break;
        case ' ':
            // The tie keeps every blank of the name, where TeX would drop leading blanks and merge
            // several into one.
            out += '~';
            break;
        default:
            // Covers both control ranges, 0x00 to 0x1F and 0x7F to 0x9F. Code 0x07 shows as \x07
            // in typewriter type, and its 27 characters of LaTeX fit the buffer.
            if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
                char code[32];
                std::snprintf(code, sizeof code, "\\texttt{\\textbackslash x%02X}", c);
                out += code;
            } else if (c >= 0xA0) {
                AppendUtf8(out, c);
            } else {
                out += ch;
            }
        }
    }
    return out;
}

// A colour as xcolor reads it inline.
std::string Colour(const QColor& c) {
    // The braces keep the colour's own commas from splitting the option list it is put into. The
    // alpha value is not written.
    return Format("{rgb,255:red,%d;green,%d;blue,%d}", c.red(), c.green(), c.blue());
}

// Qt's dashes for a pen of `width` pixels: four widths on, two off.
std::string Dashes(int width) {
    // The leading comma lets the result be appended to options already present, so it cannot stand
    // first in a list. A width of 2 gives on 6.00pt off 3.00pt.
    return Format(",dash pattern=on %.2fpt off %.2fpt", 0.75 * 4 * width, 0.75 * 2 * width);
}

// A line between two vertices, cut to the box; nothing when it misses it.
std::string Line(const std::string& style, const TNode& from, const TNode& to) {
    // Converting here makes ClipToBox subtract in double, so vertices very far apart cannot
    // overflow an integer.
    const std::optional<TSegment> line =
        ClipToBox({double(from.X), double(from.Y), double(to.X), double(to.Y)});
    if (!line)
        return {};
    return "\\draw[" + style + "] " + Point(line->x1, line->y1) + " -- " +
           Point(line->x2, line->y2) + ";\n";
}

// The fill comes after the weight style and so replaces that style's own. A label whose anchor is
// outside the box is left out even when part of its line is drawn.
std::string WeightNode(const QColor& fill, const TNode& from, const TNode& to,
                       std::int32_t weight) {
    const TPoint anchor = WeightLabelAnchor(from, to);
    if (!InBox(anchor.x, anchor.y))
        return {};
    return "\\node[weight,fill=" + Colour(fill) + "] at " + Point(anchor.x, anchor.y) + " {" +
           IntToStr(weight) + "};\n";
}

// The overlay's lines and weights, drawn over the graph's and under the
// vertices, in the order the window paints them.
std::string OverlayEntries(const TGraphList& graph, const TReasoningFrame& frame) {
    using namespace reasoning_colours;
    std::string out = "% The reasoning view's marks.\n";
    // The tuple type is spelt out so that it carries references to the graph's vertices and not
    // copies. It needs a valid entry: at() throws when the vertex has no such entry, and the loops
    // below skip negative vertices before calling it.
    auto ends = [&](const TEntryRef& ref) {
        const TNode& from = *graph.Node(ref.Vertex);
        const TEdge& edge = from.Edges.at(static_cast<std::size_t>(ref.Entry));
        return std::tuple<const TNode&, const TNode&, std::int32_t>(from, *graph.Node(edge.ToIndex),
                                                                    edge.Weight);
    };
    // The entry's plain line is already in the text, so a white line two pixels wider than
    // DashedWidth covers it before the thin dotted one is added. In the other order the dots would
    // be hidden.
    for (const TEntryRef& ref : frame.Deleted) {
        const auto [from, to, weight] = ends(ref);
        out += Line(Format("white,line width=%.2fpt", 0.75 * (DashedWidth + 2)), from, to);
        out += Line("draw=" + Colour(DeletedGrey) + ",line width=0.75pt,dotted", from, to);
    }
    // A negative Vertex marks a frame edge without an entry in the graph, which has nothing to
    // draw here or in the weights' pass.
    for (const TFrameEdge& e : frame.Edges) {
        if (e.Entry.Vertex < 0)
            continue;
        const auto [from, to, weight] = ends(e.Entry);
        const bool dashed = e.Role == TEdgeRole::Rejected || e.Role == TEdgeRole::Crossing;
        const int width = dashed ? DashedWidth : EmphasisWidth;
        out += Line(Format("draw=%s,line width=%.2fpt%s", Colour(Stroke(e.Role)).c_str(),
                           0.75 * width, dashed ? Dashes(width).c_str() : ""),
                    from, to);
    }
    // The weights get a pass of their own once all the overlay's lines are written, so that none
    // of these lines runs through a label. Each tinted box lands on the same anchor as the plain
    // label and covers it.
    for (const TFrameEdge& e : frame.Edges) {
        if (e.Entry.Vertex < 0)
            continue;
        const auto [from, to, weight] = ends(e.Entry);
        out += WeightNode(Tint(Stroke(e.Role)), from, to, weight);
    }
    for (const TEntryRef& ref : frame.Deleted) {
        const auto [from, to, weight] = ends(ref);
        out += WeightNode(Tint(DeletedGrey), from, to, weight);
    }
    return out;
}

// A vertex's ring and the options of its node under the frame: tinted and
// ringed by its group, the second tree of a join dashed.
std::string OverlayRing(const TReasoningFrame& frame, int v, std::int32_t nodeRadius,
                        const TNode& node, std::string& vertexOptions) {
    using namespace reasoning_colours;
    // A negative group gives no ring and leaves `vertexOptions` as it was. Otherwise the caller
    // must write the returned circle before the vertex, since it is filled white and larger than
    // the disc and would hide it.
    const std::int32_t group = frame.Groups.at(static_cast<std::size_t>(v));
    if (group < 0)
        return {};
    // When the joined group's colour equals that of the group it joins, it takes the next group's
    // colour, so the two trees can be told apart by more than the dashes.
    QColor ring = Ring(group);
    if (group == frame.JoinedGroup && ring == Ring(frame.LowerGroup))
        ring = Ring(group + 1);
    vertexOptions = ",fill=" + Colour(Tint(ring));
    return Format("\\draw[draw=%s,fill=white,line width=%.2fpt%s] %s circle[radius=%d];\n",
                  Colour(ring).c_str(), 0.75 * RingWidth,
                  group == frame.JoinedGroup ? Dashes(RingWidth).c_str() : "",
                  Point(node.X, node.Y).c_str(), nodeRadius + RingGap);
}

// A pen's pattern as Qt draws it for a pen of `width` pixels.
std::string Pattern(Qt::PenStyle style, int width) {
    // For a width of 2, w is 1.5, so a dotted line is on 1.50pt off 3.00pt. Styles without a case
    // of their own, the solid line among them, add no option.
    const double w = 0.75 * width;
    switch (style) {
    case Qt::DashLine:
        return Dashes(width);
    case Qt::DotLine:
        return Format(",dash pattern=on %.2fpt off %.2fpt", w, 2 * w);
    case Qt::DashDotLine:
        return Format(",dash pattern=on %.2fpt off %.2fpt on %.2fpt off %.2fpt", 4 * w, 2 * w, w,
                      2 * w);
    default:
        return {};
    }
}

// Differs from reasoning_colours::Stroke, which turns a role into a colour; ThemedPicture names
// that one in full where it needs it.
std::string Stroke(const QColor& colour, int width, Qt::PenStyle style) {
    return Format("draw=%s,line width=%.2fpt%s", Colour(colour).c_str(), 0.75 * width,
                  Pattern(style, width).c_str());
}

// The theme's text: its size in bold, or the plain picture's size.
std::string ThemeFont(const TPictureTheme& theme) {
    // The second number is the line spacing, two points above the size, so 10 points give
    // {10}{12}. The size takes effect only through the \selectfont after it.
    if (theme.TextPoints <= 0)
        return "\\sffamily\\footnotesize";
    return Format("\\sffamily\\bfseries\\fontsize{%d}{%d}\\selectfont", theme.TextPoints,
                  theme.TextPoints + 2);
}

// Where each entry's weight stands, in painting order: the window's anchor,
// moved as far as the themed painter moves the label's box off the others.
std::vector<TPoint> ThemedLabelPlaces(const TGraphList& graph, std::int32_t nodeRadius,
                                      const TPictureTheme& theme) {
    // Measuring text needs a canvas, but nothing is drawn, so one pixel is enough. The theme's
    // font has to be set before the placement and the corners are worked out, as both depend on
    // the size of the text.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    TCanvas canvas(image);
    UseThemeText(canvas, theme);
    const TTextPlacement place(canvas);
    const std::vector<QPoint> corners =
        WeightLabelCorners(canvas, graph, nodeRadius, theme.SpreadLabels);
    std::vector<TPoint> places;
    std::size_t at = 0;
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& from = *graph.Node(i);
        for (const TEdge& edge : from.Edges) {
            // The painter places a box by its corner and TikZ centres it on a point, so only the
            // shift between the two corners carries over. With the middle at (200, 150), a corner
            // moved from (190, 142) to (190, 126) gives (200, 134). The corners are read in the
            // order of this walk, one for each entry.
            const TPoint middle = WeightLabelAnchor(from, *graph.Node(edge.ToIndex));
            const QPoint unmoved = place.Corner(middle.x, middle.y, QString::number(edge.Weight));
            const QPoint corner = corners.at(at++);
            places.push_back(
                {middle.x + (corner.x() - unmoved.x()), middle.y + (corner.y() - unmoved.y())});
        }
    }
    return places;
}

std::string WeightAt(const QColor& fill, TPoint at, std::int32_t weight) {
    if (!InBox(at.x, at.y))
        return {};
    return "\\node[weight,fill=" + Colour(fill) + "] at " + Point(at.x, at.y) + " {" +
           IntToStr(weight) + "};\n";
}

// The picture in a theme other than Classic, drawn as the themed painter
// draws it: the ground, every line, then every weight, the overlay, the
// vertices.
std::string ThemedPicture(const TGraphList& graph, std::int32_t nodeRadius,
                          const TReasoningFrame* frame, const std::vector<TEntryRef>& dashed,
                          const TPictureTheme& theme) {
    const std::string font = ThemeFont(theme);
    std::string out = "% One unit is one pixel of the drawing area, y flipped.\n";
    out += "\\begin{tikzpicture}[x=0.75pt,y=0.75pt,\n";
    out += "  edge/.style={" + Stroke(theme.Line, theme.LineWidth, Qt::SolidLine) + "},\n";
    out += "  tree/.style={" + Stroke(theme.TreeLine, theme.TreeLineWidth, Qt::SolidLine) + "},\n";
    out += "  weight/.style={fill=" + Colour(theme.LabelBox.value_or(Qt::white)) +
           ",text=" + Colour(theme.Text) + ",inner sep=0.75pt,font=" + font + "},\n";
    out += Format("  vertex/.style={circle,draw=%s,fill=%s,text=%s,line width=%.2fpt,inner "
                  "sep=0pt,\n    minimum size=%.2fpt,font=%s}]\n",
                  Colour(theme.Text).c_str(), Colour(theme.Disc.value_or(Qt::white)).c_str(),
                  Colour(theme.Text).c_str(), 0.75 * theme.LineWidth, 0.75 * 2 * nodeRadius,
                  font.c_str());
    // Setting the bounding box first fixes the picture's size to the drawing area, whatever is
    // drawn later. The clip then cuts off what overhangs.
    out +=
        Format("\\useasboundingbox (0,0) rectangle (%d,%d);\n", DrawingAreaSize, -DrawingAreaSize);
    out += Format("\\clip (0,0) rectangle (%d,%d);\n", DrawingAreaSize, -DrawingAreaSize);
    if (theme.Ground)
        out += Format("\\fill[%s] (0,0) rectangle (%d,%d);\n",
                      ("fill=" + Colour(*theme.Ground)).c_str(), DrawingAreaSize, -DrawingAreaSize);

    // Only lines are written in this pass; the weights wait until all are down, so that no entry's
    // line crosses another's label.
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& from = *graph.Node(i);
        for (std::size_t e = 0; e < from.Edges.size(); ++e) {
            const TEdge& edge = from.Edges[e];
            const Qt::PenStyle style =
                EntryLineStyle(theme, edge.InTree, TEntryRef{i, static_cast<int>(e)}, dashed);
            out += Line(std::string(edge.InTree ? "tree" : "edge") +
                            Pattern(style, edge.InTree ? theme.TreeLineWidth : theme.LineWidth),
                        from, *graph.Node(edge.ToIndex));
        }
    }
    const std::vector<TPoint> places = ThemedLabelPlaces(graph, nodeRadius, theme);
    // Holds the index in `places` of each vertex's first entry: vertices with 2, 0 and 3 entries
    // give 0, 2, 2, and entry 1 of the last is places[2 + 1]. The counter also advances for labels
    // outside the box, or the later ones would take the wrong places.
    std::vector<std::size_t> firstLabel;
    for (int i = 0, at = 0; i < graph.Count(); ++i) {
        firstLabel.push_back(static_cast<std::size_t>(at));
        for (const TEdge& edge : graph.Node(i)->Edges) {
            const TPoint p = places.at(static_cast<std::size_t>(at++));
            if (InBox(p.x, p.y))
                out +=
                    "\\node[weight] at " + Point(p.x, p.y) + " {" + IntToStr(edge.Weight) + "};\n";
        }
    }

    const TOverlayLook look(&theme);
    if (frame) {
        out += "% The reasoning view's marks.\n";
        const auto placeOf = [&](const TEntryRef& ref) {
            return places.at(firstLabel.at(static_cast<std::size_t>(ref.Vertex)) +
                             static_cast<std::size_t>(ref.Entry));
        };
        auto ends = [&](const TEntryRef& ref) {
            const TNode& from = *graph.Node(ref.Vertex);
            const TEdge& edge = from.Edges.at(static_cast<std::size_t>(ref.Entry));
            return std::tuple<const TNode&, const TNode&, std::int32_t>(
                from, *graph.Node(edge.ToIndex), edge.Weight);
        };
        // A look without a wipe width still gets DashedWidth + 2 here, because the deleted entry's
        // plain line has to disappear. The entries with a role below are drawn without a wipe in
        // that case.
        for (const TEntryRef& ref : frame->Deleted) {
            const auto [from, to, weight] = ends(ref);
            out += Line(Stroke(look.Ground(), look.WipeWidth(DashedWidth).value_or(DashedWidth + 2),
                               Qt::SolidLine),
                        from, to);
            out += Line("draw=" + Colour(look.Deleted()) + ",line width=0.75pt,dotted", from, to);
        }
        for (const TFrameEdge& e : frame->Edges) {
            if (e.Entry.Vertex < 0)
                continue;
            const auto [from, to, weight] = ends(e.Entry);
            const TOverlayLook::TStroke stroke = look.Entry(e.Role);
            if (const std::optional<int> wipe = look.WipeWidth(stroke.Width))
                out += Line(Stroke(look.Ground(), *wipe, Qt::SolidLine), from, to);
            out += Line(Stroke(stroke.Colour, stroke.Width, stroke.Style), from, to);
        }
        for (const TFrameEdge& e : frame->Edges) {
            if (e.Entry.Vertex < 0)
                continue;
            const auto [from, to, weight] = ends(e.Entry);
            // The box's tint starts from the role's colour in reasoning_colours, while the line
            // above takes its colour from the look.
            out += WeightAt(look.Tint(reasoning_colours::Stroke(e.Role)), placeOf(e.Entry), weight);
        }
        for (const TEntryRef& ref : frame->Deleted) {
            const auto [from, to, weight] = ends(ref);
            out += WeightAt(look.Tint(DeletedGrey), placeOf(ref), weight);
        }
    }
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& node = *graph.Node(i);
        if (!InBox(node.X, node.Y))
            continue;
        std::string options;
        // The -1 covers both a missing frame and, like the frame's own negative values, a vertex
        // without a ring. A group of 0 or more therefore implies a frame, which the block below
        // relies on.
        const std::int32_t group = frame ? frame->Groups.at(static_cast<std::size_t>(i)) : -1;
        if (group >= 0) {
            // In a mono look the colour is not changed, and the joined group is still told apart
            // by its dashed ring.
            QColor ring = look.Ring(group);
            // The two trees of a join never share a colour.
            if (group == frame->JoinedGroup && ring == look.Ring(frame->LowerGroup) && !look.Mono())
                ring = look.Ring(group + 1);
            out += Format("\\draw[%s,fill=%s] %s circle[radius=%d];\n",
                          Stroke(ring, look.RingWidthOf(group, *frame),
                                 group == frame->JoinedGroup ? Qt::DashLine : Qt::SolidLine)
                              .c_str(),
                          Colour(look.Ground()).c_str(), Point(node.X, node.Y).c_str(),
                          nodeRadius + RingGap);
            options = ",fill=" + Colour(look.Tint(ring));
        }
        out += "\\node[vertex" + options + "] (v" + IntToStr(i) + ") at " + Point(node.X, node.Y) +
               " {" + LatexText(graph.Get(i)) + "};\n";
    }
    out += "\\end{tikzpicture}\n";
    return out;
}

} // namespace

std::string TikzPicture(const TGraphList& graph, std::int32_t nodeRadius, bool standalone,
                        const TReasoningFrame* frame, const std::vector<TEntryRef>& dashed,
                        const TPictureTheme* theme) {
    std::string out;
    if (standalone)
        out += "\\documentclass[tikz,border=0pt]{standalone}\n"
               "\\usepackage[T1]{fontenc}\n"
               "\\usepackage{lmodern}\n"
               "\\usepackage[utf8]{inputenc}\n"
               "\\begin{document}\n";
    // A null or Classic theme falls through to the plain text below. This branch returns early, so
    // it has to close the document itself.
    if (theme && !theme->Classic()) {
        out += ThemedPicture(graph, nodeRadius, frame, dashed, *theme);
        if (standalone)
            out += "\\end{document}\n";
        return out;
    }
    out += "% One unit is one pixel of the drawing area, y flipped.\n";
    // The vertex size is the disc's diameter in points: a radius of 12 pixels gives 0.75 * 2 * 12
    // = 18.00pt.
    out += Format("\\begin{tikzpicture}[x=0.75pt,y=0.75pt,\n"
                  "  edge/.style={line width=0.75pt},\n"
                  "  tree/.style={line width=%.2fpt},\n"
                  "  weight/.style={fill=white,inner sep=0.75pt,font=\\sffamily\\footnotesize},\n"
                  "  vertex/.style={circle,draw,fill=white,line width=0.75pt,inner sep=0pt,\n"
                  "    minimum size=%.2fpt,font=\\sffamily\\footnotesize}]\n",
                  0.75 * TreeEdgeWidth, 0.75 * 2 * nodeRadius);
    out +=
        Format("\\useasboundingbox (0,0) rectangle (%d,%d);\n", DrawingAreaSize, -DrawingAreaSize);
    out += Format("\\clip (0,0) rectangle (%d,%d);\n", DrawingAreaSize, -DrawingAreaSize);

    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& from = *graph.Node(i);
        for (std::size_t e = 0; e < from.Edges.size(); ++e) {
            const TEdge& edge = from.Edges[e];
            const TNode& to = *graph.Node(edge.ToIndex);
            const std::optional<TSegment> line =
                ClipToBox({double(from.X), double(from.Y), double(to.X), double(to.Y)});
            // A marked entry among `dashed`: the window's dashes.
            const bool dash =
                edge.InTree && std::find(dashed.begin(), dashed.end(),
                                         TEntryRef{i, static_cast<int>(e)}) != dashed.end();
            if (line)
                out += std::string("\\draw[") + (edge.InTree ? "tree" : "edge") +
                       (dash ? Dashes(TreeEdgeWidth) : std::string()) + "] " +
                       Point(line->x1, line->y1) + " -- " + Point(line->x2, line->y2) + ";\n";
            // The label is judged by its own anchor and not by whether the line was drawn.
            const TPoint anchor = WeightLabelAnchor(from, to);
            if (InBox(anchor.x, anchor.y))
                out += "\\node[weight] at " + Point(anchor.x, anchor.y) + " {" +
                       IntToStr(edge.Weight) + "};\n";
        }
    }
    if (frame)
        out += OverlayEntries(graph, *frame);
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& node = *graph.Node(i);
        // A vertex outside the box loses its disc, name and ring, but its entries were written
        // above, cut at the box.
        if (!InBox(node.X, node.Y))
            continue;
        std::string options;
        if (frame)
            out += OverlayRing(*frame, i, nodeRadius, node, options);
        // The node is named after the vertex's index, which is unique and plain digits, so no
        // character of the label can upset the TikZ name. The options follow the vertex style, so
        // a group's tint replaces its fill.
        out += "\\node[vertex" + options + "] (v" + IntToStr(i) + ") at " + Point(node.X, node.Y) +
               " {" + LatexText(graph.Get(i)) + "};\n";
    }
    out += "\\end{tikzpicture}\n";
    if (standalone)
        out += "\\end{document}\n";
    return out;
}
