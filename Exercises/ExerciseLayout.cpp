/*
 * Works out where a drawn graph's edges and weight labels fall, and turns each broken picture rule
 * into a sentence. LayoutProblems checks the vertices first, then gives each stored edge a box
 * from WeightLabelBox and tests it against the later edges, the vertices and the picture's sides.
 * Crossings are decided in integers, distances and boxes in doubles. Nothing is kept between
 * calls.
 */
#include "Exercises/ExerciseLayout.h"

#include "GraphStore/UTGraphSearch.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

using namespace ExerciseLayout;

int WeightTextLength(std::int32_t weight) {
    return static_cast<int>(std::to_string(weight).size());
}

TLayoutBox WeightLabelBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                          std::int32_t weight) {
    // The sum is taken in 64 bits so that two large coordinates cannot overflow. The division is
    // still an integer one: 3 and 6 give 4, not 4.5.
    const auto mx = static_cast<double>((std::int64_t{x1} + x2) / 2);
    const auto my = static_cast<double>((std::int64_t{y1} + y2) / 2);
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    double ax = mx;
    double ay = my;
    // An edge of no length has no direction; its anchor stays at the midpoint and the division by
    // zero is avoided.
    if (length > 0) {
        // (dy, -dx) is the edge's direction turned a quarter. From (0, 0) to (100, 0) the anchor
        // is (50, -8), above the line; the reverse entry gets (50, 8), below it.
        ax += LabelDistance * dy / length;
        ay -= LabelDistance * dx / length;
    }
    // Half a pixel more each way for the rounding of the anchor.
    const double halfWidth = LabelCharWidth * WeightTextLength(weight) / 2 + LabelSlack + 0.5;
    // A two-digit weight gets half extents of 8.5 and 8, a box of 17 by 16.
    const double halfHeight = LabelHeight / 2 + 0.5;
    return {ax - halfWidth, ay - halfHeight, ax + halfWidth, ay + halfHeight};
}

double SegmentDistance(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double squared = dx * dx + dy * dy;
    // t is the nearest point's place along the segment, clamped to its ends: (13, 4) against (0,
    // 0)-(10, 0) gives 1.3, cut to 1, and distance 5. A segment of no length keeps t at 0.
    double t = 0;
    if (squared > 0)
        t = std::clamp(((px - x1) * dx + (py - y1) * dy) / squared, 0.0, 1.0);
    const double ex = x1 + t * dx - px;
    const double ey = y1 + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

double BoxDistance(double px, double py, const TLayoutBox& box) {
    const double ex = std::max({box.Left - px, 0.0, px - box.Right});
    const double ey = std::max({box.Top - py, 0.0, py - box.Bottom});
    return std::sqrt(ex * ex + ey * ey);
}

bool BoxesOverlap(const TLayoutBox& a, const TLayoutBox& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

namespace {

int Orientation(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx,
                std::int64_t cy) {
    // The sign tells the side of ab on which c lies, 0 meaning collinear: for (0, 0), (10, 0) and
    // (5, 3) the product is 30, so 1.
    const std::int64_t cross = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    return (cross > 0) - (cross < 0);
}

// c lies within the bounding box of ab (and so on ab when collinear with it).
bool Within(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx,
            std::int64_t cy) {
    return std::min(ax, bx) <= cx && cx <= std::max(ax, bx) && std::min(ay, by) <= cy &&
           cy <= std::max(ay, by);
}

} // namespace

bool SegmentsMeet(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by,
                  std::int64_t cx, std::int64_t cy, std::int64_t dx, std::int64_t dy) {
    const int o1 = Orientation(ax, ay, bx, by, cx, cy);
    const int o2 = Orientation(ax, ay, bx, by, dx, dy);
    const int o3 = Orientation(cx, cy, dx, dy, ax, ay);
    const int o4 = Orientation(cx, cy, dx, dy, bx, by);
    // Each segment's ends lie on different sides of the other. An end exactly on the other line
    // gives 0, which also differs from 1 or -1.
    if (o1 != o2 && o3 != o4)
        return true;
    // Collinear segments give four zeros, so only the bounding boxes tell whether they touch.
    return (o1 == 0 && Within(ax, ay, bx, by, cx, cy)) ||
           (o2 == 0 && Within(ax, ay, bx, by, dx, dy)) ||
           (o3 == 0 && Within(cx, cy, dx, dy, ax, ay)) ||
           (o4 == 0 && Within(cx, cy, dx, dy, bx, by));
}

std::vector<std::string> LayoutProblems(const TGraphList& graph) {
    std::vector<std::string> problems;
    const int n = graph.Count();
    auto name = [&](int v) { return graph.Get(v); };
    auto node = [&](int v) { return *graph.Node(v); };

    for (int v = 0; v < n; ++v) {
        const TNode& p = node(v);
        // Coordinates from 11 to 374 pass, both included.
        if (std::min(p.X, p.Y) < BorderMargin || std::max(p.X, p.Y) > PictureSize - BorderMargin)
            problems.push_back("vertex " + name(v) + " is too near the border");
        for (int w = v + 1; w < n; ++w) {
            const TNode& q = node(w);
            const double dx = p.X - q.X;
            const double dy = p.Y - q.Y;
            // Squares are compared, so no root is needed; centres exactly 28 apart pass (784 is
            // not below 784).
            if (dx * dx + dy * dy < MinCentreDistance * MinCentreDistance)
                problems.push_back("vertices " + name(v) + " and " + name(w) + " are too close");
        }
    }

    struct Edge {
        int from, to;
        TLayoutBox label;
    };
    std::vector<Edge> edges;
    // Keys hold the smaller index first, so A to B and B to A count as the same pair.
    std::set<std::pair<int, int>> pairs;
    for (int v = 0; v < n; ++v)
        for (const TEdge& e : node(v).Edges) {
            const TNode& to = node(e.ToIndex);
            if (e.ToIndex == v)
                problems.push_back("vertex " + name(v) + " has a loop");
            else if (!pairs.emplace(std::min(v, e.ToIndex), std::max(v, e.ToIndex)).second)
                problems.push_back("vertices " + name(v) + " and " + name(e.ToIndex) +
                                   " are joined twice");
            edges.push_back(
                {v, e.ToIndex, WeightLabelBox(node(v).X, node(v).Y, to.X, to.Y, e.Weight)});
        }
    auto edgeName = [&](const Edge& e) { return name(e.from) + name(e.to); };

    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        const TNode& a = node(e.from);
        const TNode& b = node(e.to);
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            const Edge& f = edges[j];
            const TNode& c = node(f.from);
            const TNode& d = node(f.to);
            // Edges with a common vertex always meet there, so they skip the crossing test. If one
            // lies along the other, the clearance test below reports the shorter one's far end.
            const bool shared =
                e.from == f.from || e.from == f.to || e.to == f.from || e.to == f.to;
            if (!shared && SegmentsMeet(a.X, a.Y, b.X, b.Y, c.X, c.Y, d.X, d.Y))
                problems.push_back("edges " + edgeName(e) + " and " + edgeName(f) + " cross");
            if (BoxesOverlap(e.label, f.label))
                problems.push_back("the labels of " + edgeName(e) + " and " + edgeName(f) +
                                   " overlap");
        }
        for (int v = 0; v < n; ++v) {
            const TNode& p = node(v);
            if (v != e.from && v != e.to &&
                SegmentDistance(p.X, p.Y, a.X, a.Y, b.X, b.Y) < MinEdgeClearance)
                problems.push_back("edge " + edgeName(e) + " passes too near " + name(v));
            // The edge's own ends are included here, unlike in the clearance test: a label can
            // cover the disc of a short edge's end.
            if (BoxDistance(p.X, p.Y, e.label) < DiscRadius)
                problems.push_back("the label of " + edgeName(e) + " is on the disc of " + name(v));
        }
        if (e.label.Left < 0 || e.label.Top < 0 || e.label.Right > PictureSize ||
            e.label.Bottom > PictureSize)
            problems.push_back("the label of " + edgeName(e) + " is outside the picture");
    }
    return problems;
}
