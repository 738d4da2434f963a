#include "Picture/TikzPicture.h"

#include "Picture/GraphPicture.h"
#include "Picture/GraphPainter.h"
#include "Platform/SysUtils.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// TeX cannot hold lengths beyond 16383 pt, while a graph file may place a
// vertex anywhere. Lines are cut to this box around the drawing area, and
// what lies wholly outside it is left out: the picture is clipped to the
// drawing area, so none of it could show.
constexpr double BoxLow = -1000;
constexpr double BoxHigh = DrawingAreaSize + 1000;

bool InBox(double x, double y) {
    return x >= BoxLow && x <= BoxHigh && y >= BoxLow && y <= BoxHigh;
}

struct TSegment {
    double x1, y1, x2, y2;
};

// Liang and Barsky's clipping of the segment to the box; nothing when it
// misses the box.
std::optional<TSegment> ClipToBox(TSegment s) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    double t0 = 0;
    double t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - BoxLow, BoxHigh - s.x1, s.y1 - BoxLow, BoxHigh - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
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
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f,%.2f)", x, -y);
    // Whole pixels, the usual case, are written without decimals.
    std::string s = text;
    for (std::size_t at; (at = s.find(".00")) != std::string::npos;)
        s.erase(at, 3);
    return s;
}

void AppendUtf8(std::string& out, unsigned char c) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

// A vertex name (Latin-1) as LaTeX text.
std::string LatexText(const std::string& name) {
    std::string out;
    for (const char ch : name) {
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
            out += '~';
            break;
        default:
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

} // namespace

std::string TikzPicture(const TGraphList& graph, std::int32_t nodeRadius, bool standalone) {
    std::string out;
    if (standalone)
        out += "\\documentclass[tikz,border=0pt]{standalone}\n"
               "\\usepackage[T1]{fontenc}\n"
               "\\usepackage{lmodern}\n"
               "\\usepackage[utf8]{inputenc}\n"
               "\\begin{document}\n";
    out += "% One unit is one pixel of the drawing area, y flipped.\n";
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
        for (const TEdge& edge : from.Edges) {
            const TNode& to = *graph.Node(edge.ToIndex);
            const std::optional<TSegment> line =
                ClipToBox({double(from.X), double(from.Y), double(to.X), double(to.Y)});
            if (line)
                out += std::string("\\draw[") + (edge.InTree ? "tree" : "edge") + "] " +
                       Point(line->x1, line->y1) + " -- " + Point(line->x2, line->y2) + ";\n";
            const TPoint anchor = WeightLabelAnchor(from, to);
            if (InBox(anchor.x, anchor.y))
                out += "\\node[weight] at " + Point(anchor.x, anchor.y) + " {" +
                       IntToStr(edge.Weight) + "};\n";
        }
    }
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& node = *graph.Node(i);
        if (InBox(node.X, node.Y))
            out += "\\node[vertex] (v" + IntToStr(i) + ") at " + Point(node.X, node.Y) + " {" +
                   LatexText(graph.Get(i)) + "};\n";
    }
    out += "\\end{tikzpicture}\n";
    if (standalone)
        out += "\\end{document}\n";
    return out;
}
