#include "GraphFormats/GraphLayout.h"

#include "GraphFormats/SfdpLayout.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/circle_layout.hpp>
#include "Platform/TJob.h"

#include <boost/graph/fruchterman_reingold.hpp>
#include <boost/graph/kamada_kawai_spring_layout.hpp>
#include <boost/graph/random_layout.hpp>
#include <boost/graph/topology.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

namespace {

using Real = long double;
constexpr std::int32_t Last = PictureSide - 1;
// Layouts keep one more pixel from the border than a disc needs.
constexpr std::int32_t LayoutMargin = DiscRadius + 1;
constexpr double Separation = 2 * DiscRadius + DiscGap;
constexpr double Roomy = Separation + 1.5;

struct Box {
    Real minX = std::numeric_limits<Real>::infinity();
    Real minY = std::numeric_limits<Real>::infinity();
    Real maxX = -std::numeric_limits<Real>::infinity();
    Real maxY = -std::numeric_limits<Real>::infinity();
    void Add(Real x, Real y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
};

// Scales the points uniformly about their box's centre into the part of the
// picture that keeps `margin` from each border and `side` pixels more from
// the left and right ones, centred.
std::vector<TPoint> ScaleInto(const std::vector<std::pair<Real, Real>>& points, std::int32_t margin,
                              std::int32_t side = 0) {
    Box box;
    for (const auto& [x, y] : points)
        box.Add(x, y);
    const Real roomX = Last - 2 * margin - 2 * side;
    const Real roomY = Last - 2 * margin;
    const Real w = box.maxX - box.minX;
    const Real h = box.maxY - box.minY;
    Real scale = 0;
    if (w > 0 && h > 0)
        scale = std::min(roomX / w, roomY / h);
    else if (w > 0)
        scale = roomX / w;
    else if (h > 0)
        scale = roomY / h;
    const Real cx = box.minX / 2 + box.maxX / 2;
    const Real cy = box.minY / 2 + box.maxY / 2;
    const Real centre = Last / Real(2);
    std::vector<TPoint> out;
    out.reserve(points.size());
    for (const auto& [x, y] : points) {
        const Real px = centre + (x - cx) * scale;
        const Real py = centre + (y - cy) * scale;
        out.push_back({std::clamp(Round(px), margin + side, Last - margin - side),
                       std::clamp(Round(py), margin, Last - margin)});
    }
    return out;
}

// Pushes apart the pairs of discs nearer than Separation, within the margin,
// until none is left or the passes run out. True when none is left.
bool Separate(std::vector<std::pair<double, double>>& p, std::int32_t side) {
    const double lo = LayoutMargin;
    const double hi = Last - LayoutMargin;
    const double loX = lo + side;
    const double hiX = hi - side;
    const auto n = p.size();
    for (int pass = 0; pass < 400; ++pass) {
        bool moved = false;
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = i + 1; j < n; ++j) {
                double dx = p[j].first - p[i].first;
                double dy = p[j].second - p[i].second;
                // Rounding to whole pixels moves each point by up to half a
                // pixel on each axis; the pair keeps room for that. Squares
                // are compared first: nearly every pair is far apart, and a
                // root for each would be most of the layout's time.
                if (dx * dx + dy * dy >= Roomy * Roomy)
                    continue;
                double d = std::hypot(dx, dy);
                if (d >= Roomy)
                    continue;
                moved = true;
                if (d < 1e-9) {
                    // Coinciding points part along a direction of their own.
                    const double angle = 2.399963229728653 * static_cast<double>(i + 7 * j);
                    dx = std::cos(angle);
                    dy = std::sin(angle);
                    d = 1;
                }
                const double push =
                    (Separation + 2 -
                     std::hypot(p[j].first - p[i].first, p[j].second - p[i].second)) /
                    2;
                const double ux = dx / d * push;
                const double uy = dy / d * push;
                p[i] = {std::clamp(p[i].first - ux, loX, hiX),
                        std::clamp(p[i].second - uy, lo, hi)};
                p[j] = {std::clamp(p[j].first + ux, loX, hiX),
                        std::clamp(p[j].second + uy, lo, hi)};
            }
        }
        if (!moved)
            return true;
    }
    return false;
}

bool Overlapping(const std::vector<TPoint>& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size(); ++j) {
            const double dx = double(p[i].x) - p[j].x;
            const double dy = double(p[i].y) - p[j].y;
            if (dx * dx + dy * dy < Separation * Separation)
                return true;
        }
    return false;
}

constexpr auto GridStep = static_cast<std::int32_t>(Separation);
constexpr std::int32_t GridCells = (Last - 2 * LayoutMargin) / GridStep + 1;

// The room on each side that leaves a grid of Separation apart enough
// places for n points: at most `wanted`.
std::int32_t RoomForGrid(std::size_t n, std::int32_t wanted) {
    const auto columns = static_cast<std::int32_t>((n + GridCells - 1) / GridCells);
    return std::clamp(((Last - 2 * LayoutMargin) - (columns - 1) * GridStep) / 2, 0, wanted);
}

// The last resort for a crowded picture: each point moves to the nearest
// free cell of a grid whose cells lie Separation apart, and keep `side`
// pixels free on the left and on the right. Holds SeparatedLimit points when
// `side` is at most RoomForGrid(SeparatedLimit, ...).
void SnapToGrid(std::vector<TPoint>& p, std::int32_t side) {
    const auto step = GridStep;
    const std::int32_t cells = GridCells;
    const std::int32_t columns = (Last - 2 * LayoutMargin - 2 * side) / step + 1;
    std::vector<bool> taken(static_cast<std::size_t>(cells * cells), false);
    for (TPoint& point : p) {
        long long best = -1;
        long long bestDistance = std::numeric_limits<long long>::max();
        for (std::int32_t cy = 0; cy < cells; ++cy)
            for (std::int32_t cx = 0; cx < columns; ++cx) {
                const long long c = static_cast<long long>(cy) * cells + cx;
                if (taken[static_cast<std::size_t>(c)])
                    continue;
                const long long dx = LayoutMargin + side + cx * step - point.x;
                const long long dy = LayoutMargin + cy * step - point.y;
                if (dx * dx + dy * dy < bestDistance) {
                    bestDistance = dx * dx + dy * dy;
                    best = c;
                }
            }
        taken[static_cast<std::size_t>(best)] = true;
        point = {static_cast<std::int32_t>(LayoutMargin + side + (best % cells) * step),
                 static_cast<std::int32_t>(LayoutMargin + (best / cells) * step)};
    }
}

using LayoutGraph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                          boost::property<boost::edge_weight_t, double>>;
using Topology = boost::square_topology<std::minstd_rand>;
using Point = Topology::point_type;

// Kamada-Kawai's own stopping test, with a bound on the rounds so that a
// layout that oscillates still ends.
struct BoundedTolerance {
    boost::layout_tolerance<double> tolerance{0.001};
    long long* rounds;
    long long limit;
    bool operator()(double delta, boost::graph_traits<LayoutGraph>::vertex_descriptor p,
                    const LayoutGraph& g, bool global) {
        if (++*rounds > limit)
            return true;
        return tolerance(delta, p, g, global);
    }
};

// Boost's own force and cooling, with a job's stops: between rounds, and
// every so many pairs within a round, which on a large component is long.
struct StoppableRepulsion {
    std::uint32_t* pairs;
    template <class Graph, class T>
    T operator()(typename boost::graph_traits<Graph>::vertex_descriptor u,
                 typename boost::graph_traits<Graph>::vertex_descriptor v, T k, T d,
                 const Graph& g) const {
        if (++*pairs % 65536 == 0)
            JobStep();
        return boost::square_distance_repulsive_force()(u, v, k, d, g);
    }
};
struct StoppableCooling {
    boost::linear_cooling<double> inner;
    std::uint64_t rounds;
    std::uint64_t done = 0;
    double operator()() {
        JobStep(done++, rounds);
        return inner();
    }
};

// A component too large for Kamada-Kawai, by sfdp, in units of its mean
// edge length with y downwards; empty without Graphviz's layout plugins.
// Inside a job a large one is laid out by a helper process that a cancel
// stops (SfdpLayout); a cancel is seen before and after it too.
std::vector<std::pair<Real, Real>>
LargeComponent(std::int32_t k, const std::vector<std::pair<std::int32_t, std::int32_t>>& edges) {
    JobStep(0, 1);
    const std::vector<std::pair<double, double>> points = SfdpLayout(k, edges);
    JobStep(1, 1);
    if (points.empty())
        return {};
    Real length = 0;
    for (const auto& [a, b] : edges)
        length += std::hypot(points[static_cast<std::size_t>(a)].first -
                                 points[static_cast<std::size_t>(b)].first,
                             points[static_cast<std::size_t>(a)].second -
                                 points[static_cast<std::size_t>(b)].second);
    length = edges.empty() || length <= 0 ? 1 : length / static_cast<Real>(edges.size());
    std::vector<std::pair<Real, Real>> out;
    out.reserve(points.size());
    for (const auto& [x, y] : points)
        out.emplace_back(std::isfinite(x) ? x / length : 0, std::isfinite(y) ? -y / length : 0);
    return out;
}

// One connected component, in units of one edge length, from (0, 0).
std::vector<std::pair<Real, Real>>
LayOutComponent(std::int32_t k, const std::vector<std::pair<std::int32_t, std::int32_t>>& edges) {
    if (k == 1)
        return {{0, 0}};
    if (k == 2)
        return {{0, 0}, {1, 0}};
    LayoutGraph g(static_cast<std::size_t>(k));
    for (const auto& [a, b] : edges)
        boost::add_edge(static_cast<std::size_t>(a), static_cast<std::size_t>(b), 1.0, g);
    std::vector<Point> position(static_cast<std::size_t>(k));
    auto map =
        boost::make_iterator_property_map(position.begin(), boost::get(boost::vertex_index, g));
    if (k <= KamadaKawaiLimit) {
        boost::circle_graph_layout(g, map, k / (2 * 3.14159265358979));
        long long rounds = 0;
        boost::kamada_kawai_spring_layout(g, map, boost::get(boost::edge_weight, g), Topology(),
                                          boost::edge_length(1.0),
                                          BoundedTolerance{{0.001}, &rounds, 2000LL * k});
    } else if (const auto laid = LargeComponent(k, edges); !laid.empty()) {
        return laid;
    } else {
        // Without Graphviz's plugins, Boost's Fruchterman-Reingold layout:
        // laid out in a square of side 1 about (0, 0), then scaled up by
        // sqrt(k) to units of one edge length. Boost sizes the cells of its
        // repulsion grid from the square's area, not its side, and places
        // them from the square's centre: only in a centred square of area 1
        // are they the two edge lengths apart that Fruchterman and Reingold's
        // grid asks for; otherwise every pair repels every other, O(k^2) a
        // round. The first temperature (6 edge lengths) shrinks with the
        // square.
        const double unit = std::sqrt(static_cast<double>(k));
        std::minstd_rand random(12345);
        const boost::rectangle_topology<std::minstd_rand> topology(random, -0.5, -0.5, 0.5, 0.5);
        boost::random_graph_layout(g, map, topology);
        std::uint32_t pairs = 0;
        boost::fruchterman_reingold_force_directed_layout(
            g, map, topology,
            boost::cooling(StoppableCooling{boost::linear_cooling<double>(60, 6.0 / unit), 60})
                .repulsive_force(StoppableRepulsion{&pairs}));
        for (Point& p : position) {
            p[0] *= unit;
            p[1] *= unit;
        }
    }
    std::vector<std::pair<Real, Real>> out;
    out.reserve(position.size());
    for (const Point& p : position)
        out.emplace_back(std::isfinite(p[0]) ? p[0] : 0, std::isfinite(p[1]) ? p[1] : 0);
    return out;
}

} // namespace

std::int32_t NameRoom(std::size_t length) {
    const auto half =
        (static_cast<long long>(std::min<std::size_t>(length, PictureSide)) * NameCharWidth + 1) /
        2;
    return static_cast<std::int32_t>(std::clamp<long long>(half - DiscRadius, 0, PictureSide / 8));
}

bool DiscInside(TPoint centre) {
    return centre.x >= DiscRadius && centre.x <= Last - DiscRadius && centre.y >= DiscRadius &&
           centre.y <= Last - DiscRadius;
}

std::vector<TPoint> FitPositions(const std::vector<std::pair<double, double>>& points, bool yUp,
                                 bool& fitted, std::int32_t nameRoom) {
    std::vector<std::pair<Real, Real>> flipped;
    flipped.reserve(points.size());
    for (const auto& [x, y] : points)
        flipped.emplace_back(x, yUp ? Last - static_cast<Real>(y) : static_cast<Real>(y));
    std::vector<TPoint> kept;
    kept.reserve(points.size());
    fitted = false;
    for (const auto& [x, y] : flipped) {
        const TPoint p{Round(x), Round(y)};
        if (!DiscInside(p)) {
            fitted = true;
            break;
        }
        kept.push_back(p);
    }
    if (!fitted)
        return kept;
    return ScaleInto(flipped, DiscRadius, std::clamp(nameRoom, 0, PictureSide / 8));
}

std::vector<TPoint> LayOutGraph(std::int32_t vertexCount,
                                const std::vector<std::pair<std::int32_t, std::int32_t>>& edges,
                                std::int32_t nameRoom) {
    const auto n = static_cast<std::size_t>(std::max(vertexCount, 0));
    if (n == 0)
        return {};
    // Room for the names where the discs leave it.
    const std::int32_t side = RoomForGrid(std::min<std::size_t>(n, SeparatedLimit),
                                          std::clamp(nameRoom, 0, PictureSide / 8));

    // The simple graph underneath: no loops, each pair once.
    std::vector<std::vector<std::int32_t>> next(n);
    for (const auto& [a, b] : edges)
        if (a != b) {
            next[static_cast<std::size_t>(a)].push_back(b);
            next[static_cast<std::size_t>(b)].push_back(a);
        }
    for (auto& list : next) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }

    // Components, each a list of vertices in the order found.
    std::vector<std::int32_t> component(n, -1);
    std::vector<std::vector<std::int32_t>> members;
    for (std::size_t start = 0; start < n; ++start) {
        if (component[start] >= 0)
            continue;
        const auto c = static_cast<std::int32_t>(members.size());
        members.emplace_back();
        std::vector<std::int32_t>& list = members.back();
        component[start] = c;
        list.push_back(static_cast<std::int32_t>(start));
        for (std::size_t at = 0; at < list.size(); ++at)
            for (std::int32_t w : next[static_cast<std::size_t>(list[at])])
                if (component[static_cast<std::size_t>(w)] < 0) {
                    component[static_cast<std::size_t>(w)] = c;
                    list.push_back(w);
                }
    }

    // Each component on its own, from (0, 0), with its box.
    std::vector<std::int32_t> local(n);
    std::vector<std::vector<std::pair<Real, Real>>> shapes(members.size());
    std::vector<std::pair<Real, Real>> sizes(members.size());
    for (std::size_t c = 0; c < members.size(); ++c) {
        const auto& list = members[c];
        for (std::size_t i = 0; i < list.size(); ++i)
            local[static_cast<std::size_t>(list[i])] = static_cast<std::int32_t>(i);
        std::vector<std::pair<std::int32_t, std::int32_t>> inner;
        for (std::int32_t v : list)
            for (std::int32_t w : next[static_cast<std::size_t>(v)])
                if (v < w)
                    inner.emplace_back(local[static_cast<std::size_t>(v)],
                                       local[static_cast<std::size_t>(w)]);
        auto shape = LayOutComponent(static_cast<std::int32_t>(list.size()), inner);
        Box box;
        for (const auto& [x, y] : shape)
            box.Add(x, y);
        for (auto& [x, y] : shape) {
            x -= box.minX;
            y -= box.minY;
        }
        sizes[c] = {box.maxX - box.minX, box.maxY - box.minY};
        shapes[c] = std::move(shape);
    }

    // Side by side in rows, largest first, one edge length apart.
    std::vector<std::size_t> order(members.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return members[a].size() > members[b].size();
    });
    Real area = 0;
    Real widest = 0;
    for (const auto& [w, h] : sizes) {
        area += (w + 1) * (h + 1);
        widest = std::max(widest, w + 1);
    }
    const Real rowWidth = std::max(widest, std::sqrt(area));
    std::vector<std::pair<Real, Real>> placed(n);
    Real x = 0;
    Real y = 0;
    Real rowHeight = 0;
    for (std::size_t c : order) {
        const auto& [w, h] = sizes[c];
        if (x > 0 && x + w + 1 > rowWidth + 1e-9) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        for (std::size_t i = 0; i < members[c].size(); ++i)
            placed[static_cast<std::size_t>(members[c][i])] = {x + shapes[c][i].first,
                                                               y + shapes[c][i].second};
        x += w + 1;
        rowHeight = std::max(rowHeight, h + 1);
    }

    std::vector<TPoint> out = ScaleInto(placed, LayoutMargin, side);
    if (n > static_cast<std::size_t>(SeparatedLimit))
        return out;
    std::vector<std::pair<double, double>> spread;
    spread.reserve(n);
    for (const TPoint& p : out)
        spread.emplace_back(p.x, p.y);
    Separate(spread, side);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = {Round(spread[i].first), Round(spread[i].second)};
    if (Overlapping(out))
        SnapToGrid(out, side);
    return out;
}
