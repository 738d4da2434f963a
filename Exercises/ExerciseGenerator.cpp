/*
 * Generates a random connected graph whose straight edges do not cross, laid out so that its
 * labels stay clear and weighted to meet the request. GenerateExercise checks the request, then in
 * each attempt spreads points, triangulates them, picks the edges, draws weights around a chosen
 * spanning tree, relaxes the layout and builds a TGraphList. The finished graph is accepted only
 * after LayoutProblems and MeetsGoal have judged it, so the earlier stages may aim and miss.
 * Points, edges and weights travel as parallel vectors linked by index, and their order must
 * survive from stage to stage. One TSeededRandom runs through all the stages, so adding, removing
 * or reordering a draw changes the graph that a seed gives.
 */
#include "Exercises/ExerciseGenerator.h"

#include "Exercises/ExerciseLayout.h"
#include "Exercises/SeededRandom.h"
#include "GraphStore/UTGraphSearch.h"
#include "GraphStore/VertexNames.h"
#include "Platform/TJob.h"
#include "Solvers/DisjointSets.h"
#include "Solvers/Reasoning.h"
#include "Solvers/TreeCount.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

using namespace ExerciseLayout;

int MinExerciseEdges(int vertices) {
    return vertices - 1;
}

// A planar graph of three or more vertices has at most 3V - 6 edges. For two vertices the formula
// would give 0, below the one edge that joins them, hence the separate case.
int MaxExerciseEdges(int vertices) {
    return vertices == 2 ? 1 : 3 * vertices - 6;
}

// Returns the message of the first rule broken, or an empty string when the request can be tried.
// The order matters: the edge bounds are computed only for a vertex count in range, and the skip
// limit below relies on m being at least n - 1.
std::string ExerciseRequestProblem(const TExerciseRequest& request) {
    const int n = request.Vertices;
    const int m = request.Edges;
    const std::int32_t low = request.LowWeight;
    const std::int32_t high = request.HighWeight;
    const std::string ns = std::to_string(n);
    if (n < MinExerciseVertices || n > MaxExerciseVertices)
        return "The number of vertices must be from " + std::to_string(MinExerciseVertices) +
               " to " + std::to_string(MaxExerciseVertices) + ", not " + ns + ".";
    if (m < MinExerciseEdges(n) || m > MaxExerciseEdges(n)) {
        // The two bounds agree only for two vertices, where both are 1, so the singular "edge" in
        // the message is right.
        if (MinExerciseEdges(n) == MaxExerciseEdges(n))
            return "A graph of " + ns + " vertices needs exactly " +
                   std::to_string(MinExerciseEdges(n)) + " edge, not " + std::to_string(m) + ".";
        return "A connected graph of " + ns + " vertices without crossing edges has from " +
               std::to_string(MinExerciseEdges(n)) + " to " + std::to_string(MaxExerciseEdges(n)) +
               " edges, not " + std::to_string(m) + ".";
    }
    if (low > high)
        return "The lowest weight (" + std::to_string(low) + ") is above the highest (" +
               std::to_string(high) + ").";
    if (low < MinExerciseWeight || high > MaxExerciseWeight)
        return "Weights must lie from " + std::to_string(MinExerciseWeight) + " to " +
               std::to_string(MaxExerciseWeight) + ".";
    // A connected graph with more than n - 1 edges has a cycle; with exactly n - 1 it is a tree.
    const bool cycle = m > n - 1;
    if (request.Trees == TTreeGoal::Several && !cycle)
        return "A graph of " + ns + " vertices and " + std::to_string(m) +
               " edges is a tree: it has one minimal spanning tree, never two.";
    // With equal weights every spanning tree is minimal, and a connected graph with a cycle has at
    // least two of them.
    if (request.Trees == TTreeGoal::Unique && cycle && low == high)
        return "With every weight " + std::to_string(low) +
               ", a graph with a cycle has more than one minimal spanning tree.";
    if (request.Skips < 0)
        return "The number of skips cannot be negative.";
    // Kruskal's run takes n - 1 edges into the tree, so only the others can be skipped: 6 vertices
    // and 9 edges leave at most 4.
    if (request.Skips > m - (n - 1))
        return "Kruskal's run can skip at most " + std::to_string(m - (n - 1)) +
               " edges of a graph of " + ns + " vertices and " + std::to_string(m) + " edges.";
    // ChooseWeights stacks four levels when skips are asked for: tree edges up to high - 3, early
    // edges up to high - 2, the last tree edge at high - 1 and the rest up to high. Weights from 1
    // to 4 just fit; from 1 to 3 the tree edges would have no value left.
    if (request.Skips > 0 && std::int64_t{high} - low < 3)
        return "Skips need at least four different weights.";
    return {};
}

namespace {

// Whole pixels of the picture, held in 32 bits in spite of the name.
struct TPoint64 {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// An edge as two indexes into the vector of points. GreedyTriangulation makes them with a < b;
// BuildGraph may swap them so that the owner comes first.
struct TPair {
    int a = 0;
    int b = 0;
};

// Names as the window gives them to new vertices, with a font that shows
// every printable Latin-1 sign: no blank, no control code, no soft hyphen.
bool NameCodeShows(std::uint8_t code) {
    return (code > 32 && code < 127) || (code > 160 && code != 173);
}

double Distance(double ax, double ay, double bx, double by) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

// Where the attempt puts its points: anywhere in the picture; inside the
// four corners (a hull of four allows 3V - 7 edges); inside a triangle (the
// only hull that allows 3V - 6).
enum class TRegion { Square, Corners, Triangle };

constexpr int Inset = 18;       // corner vertices' distance from the border
constexpr int InnerMargin = 26; // free vertices' distance from a fixed hull
// Counts the draws that fall inside the region, for each point placed; rejected draws are repeated
// and not counted.
constexpr int CandidateDraws = 12;

bool InsideRegion(TRegion region, int x, int y) {
    // Where the hull is fixed, free vertices keep 18 + 26 = 44 pixels from the border. This also
    // covers the triangle's level bottom side, so only its two slanted sides need the test further
    // down.
    const int low = region == TRegion::Square ? Inset : Inset + InnerMargin;
    const int high = PictureSize - low;
    if (x < low || y < low || x > high || y > high)
        return false;
    if (region != TRegion::Triangle)
        return true;
    // Triangle (Inset, 385 - Inset), (385 - Inset, 385 - Inset), (192, Inset):
    // at least InnerMargin inside each slanted side.
    const double ax = Inset, ay = PictureSize - Inset, cx = PictureSize / 2, cy = Inset;
    const double bx = PictureSize - Inset;
    // The cross product divided by the side's length is the signed distance from the side's line,
    // negative towards the inside for the order of ends used here. For the left side the point
    // (192, 300) gives about -126, well past the -26 required.
    auto inside = [&](double x1, double y1, double x2, double y2) {
        const double cross = (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
        return cross / Distance(x1, y1, x2, y2);
    };
    return inside(cx, cy, ax, ay) <= -InnerMargin && inside(bx, ay, cx, cy) <= -InnerMargin;
}

// Well-spread points: the hull's fixed corners, then each point the best of
// a few draws, the one farthest from the points so far.
std::vector<TPoint64> SpreadPoints(int n, TRegion region, TSeededRandom& random) {
    std::vector<TPoint64> points;
    const int far = PictureSize - Inset;
    if (region == TRegion::Corners)
        points = {{Inset, Inset}, {far, Inset}, {far, far}, {Inset, far}};
    else if (region == TRegion::Triangle)
        points = {{Inset, far}, {far, far}, {PictureSize / 2, Inset}};
    // Fewer vertices than hull corners: three vertices in the Corners region take the first three
    // corners.
    if (static_cast<int>(points.size()) > n)
        points.resize(static_cast<std::size_t>(n));
    while (static_cast<int>(points.size()) < n) {
        TPoint64 best;
        double bestGap = -1;
        for (int draw = 0; draw < CandidateDraws;) {
            const TPoint64 p{static_cast<std::int32_t>(random.Between(Inset, PictureSize - Inset)),
                             static_cast<std::int32_t>(random.Between(Inset, PictureSize - Inset))};
            if (!InsideRegion(region, p.x, p.y))
                continue;
            ++draw;
            // With no points placed yet the gap stays at the maximum, so the first accepted draw
            // wins. The remaining draws are still made and still use up random numbers.
            double gap = std::numeric_limits<double>::max();
            for (const TPoint64& q : points)
                gap = std::min(gap, Distance(p.x, p.y, q.x, q.y));
            if (gap > bestGap) {
                bestGap = gap;
                best = p;
            }
        }
        points.push_back(best);
    }
    // The fixed corners would always be the first names otherwise.
    for (std::size_t i = points.size(); i > 1; --i)
        std::swap(points[i - 1], points[random.Below(i)]);
    return points;
}

// Treats p as a segment of no length, so SegmentsMeet also answers whether a point lies on an
// edge.
bool OnSegment(const TPoint64& p, const TPoint64& a, const TPoint64& b) {
    return SegmentsMeet(a.x, a.y, b.x, b.y, p.x, p.y, p.x, p.y);
}

// The greedy triangulation: every pair by length, shortest first, kept when
// it crosses no kept edge and runs through no other point. Exact.
std::vector<TPair> GreedyTriangulation(const std::vector<TPoint64>& points) {
    const int n = static_cast<int>(points.size());
    std::vector<std::pair<std::int64_t, TPair>> pairs;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            // Squared whole-number lengths sort without rounding, and the stable sort keeps equal
            // lengths in index order, so the same points give the same triangulation.
            const std::int64_t dx = points[a].x - points[b].x;
            const std::int64_t dy = points[a].y - points[b].y;
            pairs.push_back({dx * dx + dy * dy, {a, b}});
        }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& p, const auto& q) { return p.first < q.first; });
    std::vector<TPair> kept;
    for (const auto& [length, pair] : pairs) {
        const TPoint64& a = points[pair.a];
        const TPoint64& b = points[pair.b];
        bool free = true;
        for (int k = 0; k < n && free; ++k)
            free = k == pair.a || k == pair.b || !OnSegment(points[k], a, b);
        for (std::size_t i = 0; i < kept.size() && free; ++i) {
            const TPair& e = kept[i];
            // Edges that share an end need no crossing test. They could only meet elsewhere by
            // lying along one line, and then the longer one runs through the other's far end,
            // which the loop above has rejected.
            if (e.a == pair.a || e.a == pair.b || e.b == pair.a || e.b == pair.b)
                continue;
            free = !SegmentsMeet(a.x, a.y, b.x, b.y, points[e.a].x, points[e.a].y, points[e.b].x,
                                 points[e.b].y);
        }
        if (free)
            kept.push_back(pair);
    }
    return kept;
}

// M of the candidate edges, connected: a spanning tree, then the rest, each
// time the edges that leave a vertex little room going last.
std::vector<TPair> ChooseEdges(const std::vector<TPoint64>& points,
                               const std::vector<TPair>& candidates, int m, TSeededRandom& random) {
    const int n = static_cast<int>(points.size());
    std::vector<std::pair<double, std::size_t>> order;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const TPoint64& a = points[candidates[i].a];
        const TPoint64& b = points[candidates[i].b];
        // With two vertices there is no third one to measure, so the clearance stays at the
        // maximum and brings no penalty.
        double clearance = std::numeric_limits<double>::max();
        for (int k = 0; k < n; ++k)
            if (k != candidates[i].a && k != candidates[i].b)
                clearance = std::min(clearance,
                                     SegmentDistance(points[k].x, points[k].y, a.x, a.y, b.x, b.y));
        const double length = Distance(a.x, a.y, b.x, b.y);
        // The random part shuffles the edges and the penalties push the awkward ones back: a draw
        // of 0.4 becomes 2.4 for an edge that passes close to a vertex, 1.4 for a short one and
        // 3.4 for one that is both. Such edges can still be chosen, when the tree needs them or
        // the better ones run out.
        double priority = random.Unit();
        if (clearance < MinEdgeClearance + 6)
            priority += 2;
        if (length < 2 * MinCentreDistance)
            priority += 1;
        order.emplace_back(priority, i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& p, const auto& q) { return p.first < q.first; });
    std::vector<TPair> chosen;
    std::vector<bool> used(candidates.size(), false);
    TDisjointSets trees(n);
    // The first pass goes through the whole order without looking at m, because connection comes
    // first; it takes an edge only where that joins two separate parts. The request check has made
    // sure that m is large enough for the tree.
    for (const auto& [priority, i] : order)
        if (trees.Join(candidates[i].a, candidates[i].b)) {
            chosen.push_back(candidates[i]);
            used[i] = true;
        }
    // The second pass fills up to m in the same order. The used flags keep a tree edge from being
    // added twice.
    for (const auto& [priority, i] : order) {
        if (static_cast<int>(chosen.size()) >= m)
            break;
        if (!used[i])
            chosen.push_back(candidates[i]);
    }
    return chosen;
}

// The weights of the chosen edges for the goal, around a random spanning
// tree T that is meant to be the minimal one. Empty when this tree cannot
// give the skips asked for.
std::vector<std::int32_t> ChooseWeights(int n, const std::vector<TPair>& edges,
                                        const TExerciseRequest& request, TSeededRandom& random) {
    const std::int32_t low = request.LowWeight;
    const std::int32_t high = request.HighWeight;
    const std::size_t m = edges.size();
    std::vector<std::int32_t> weight(m, low);
    const bool cycle = static_cast<int>(m) > n - 1;

    // Without a goal the weights are independent draws and no tree has to be planned.
    if (request.Trees == TTreeGoal::Any && request.Skips == 0) {
        for (std::int32_t& w : weight)
            w = static_cast<std::int32_t>(random.Between(low, high));
        return weight;
    }
    // The edges are themselves the one spanning tree, so any weights make it the unique minimal
    // one. Requests for several trees or for skips do not get here without a cycle, since
    // ExerciseRequestProblem turns them down.
    if (!cycle) {
        for (std::int32_t& w : weight)
            w = static_cast<std::int32_t>(random.Between(low, high));
        return weight;
    }
    if (low == high)
        return weight; // every spanning tree is minimal: several, as asked

    // T: a random spanning tree of the chosen edges.
    std::vector<std::size_t> order(m);
    // This shuffled order serves three times: it picks the tree, then the early edges, then the
    // ties. Each choice is therefore random without a shuffle of its own.
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t i = m; i > 1; --i)
        std::swap(order[i - 1], order[random.Below(i)]);
    std::vector<bool> inTree(m, false);
    TDisjointSets trees(n);
    // The neighbours within T only, each with the index of the edge that leads there. Both the
    // leaf search and pathMax depend on no other edges being in it.
    std::vector<std::vector<std::pair<int, std::size_t>>> around(static_cast<std::size_t>(n));
    for (std::size_t i : order)
        if (trees.Join(edges[i].a, edges[i].b)) {
            inTree[i] = true;
            around[static_cast<std::size_t>(edges[i].a)].emplace_back(edges[i].b, i);
            around[static_cast<std::size_t>(edges[i].b)].emplace_back(edges[i].a, i);
        }

    // With skips: the tree's heaviest edge ends at a leaf of T, and the
    // edges that avoid that leaf can come before it and be skipped.
    std::size_t last = m;
    int leaf = -1;
    std::vector<std::size_t> early;
    if (request.Skips > 0) {
        // The degree counts all chosen edges, not just those of T. Among the leaves of T the one
        // with the smallest degree is taken, as it leaves the most other edges that avoid it. T
        // has at least two vertices and so at least two leaves, which means one is always found.
        std::vector<int> degree(static_cast<std::size_t>(n), 0);
        for (const TPair& e : edges) {
            ++degree[static_cast<std::size_t>(e.a)];
            ++degree[static_cast<std::size_t>(e.b)];
        }
        for (int v = 0; v < n; ++v)
            if (around[static_cast<std::size_t>(v)].size() == 1 &&
                (leaf < 0 ||
                 degree[static_cast<std::size_t>(v)] < degree[static_cast<std::size_t>(leaf)]))
                leaf = v;
        // A leaf has a single tree edge, and this is the one to be made the heaviest of T.
        last = around[static_cast<std::size_t>(leaf)].front().second;
        std::vector<std::size_t> avoiding;
        for (std::size_t i : order)
            if (!inTree[i] && edges[i].a != leaf && edges[i].b != leaf)
                avoiding.push_back(i);
        // With 6 vertices and 9 edges, 4 lie outside T; if the leaf has degree 3, two of them
        // touch it and 2 are left. A request for 3 skips then fails for this T, and the empty
        // result tells the caller to try again with another tree.
        if (static_cast<int>(avoiding.size()) < request.Skips)
            return {};
        early.assign(avoiding.begin(), avoiding.begin() + request.Skips);
    }

    // Tree edges below the top; the last one just under it.
    const std::int32_t treeTop = request.Skips > 0 ? high - 3 : high - 1;
    // For weights from 1 to 10 with skips, T draws from 1 to 7 here, and its last edge is then
    // raised to 9. Early edges will get at most 8, so Kruskal's run meets them while the leaf is
    // still unjoined but their own ends are already connected. Without skips T may go up to 9.
    for (std::size_t i = 0; i < m; ++i)
        if (inTree[i])
            weight[i] = static_cast<std::int32_t>(random.Between(low, treeTop));
    // While last equals m there is no such edge, which is the case when no skips were asked for.
    if (last < m)
        weight[last] = high - 1;

    // The heaviest tree edge on the path that each other edge closes.
    auto pathMax = [&](int from, int to) {
        // Walks T from one end and carries along the heaviest weight met so far. T has exactly one
        // path between two vertices, so the value at the far end is the answer. The start holds
        // the lowest possible number so that the first edge's weight replaces it.
        std::vector<std::int32_t> best(static_cast<std::size_t>(n), 0);
        std::vector<bool> seen(static_cast<std::size_t>(n), false);
        std::vector<int> stack{from};
        seen[static_cast<std::size_t>(from)] = true;
        best[static_cast<std::size_t>(from)] = std::numeric_limits<std::int32_t>::min();
        while (!stack.empty()) {
            const int v = stack.back();
            stack.pop_back();
            for (const auto& [u, i] : around[static_cast<std::size_t>(v)])
                if (!seen[static_cast<std::size_t>(u)]) {
                    seen[static_cast<std::size_t>(u)] = true;
                    best[static_cast<std::size_t>(u)] =
                        std::max(best[static_cast<std::size_t>(v)], weight[i]);
                    stack.push_back(u);
                }
        }
        return best[static_cast<std::size_t>(to)];
    };
    std::vector<bool> isEarly(m, false);
    for (std::size_t i : early)
        isEarly[i] = true;
    for (std::size_t i = 0; i < m; ++i) {
        if (inTree[i])
            continue;
        // An edge strictly heavier than each tree edge on its cycle belongs to no minimal tree, so
        // T stays the only one. The range is never empty: an early edge's path avoids the last
        // edge, so its floor is at most high - 2, and for the others the path maximum is at most
        // high - 1.
        const std::int32_t floor = pathMax(edges[i].a, edges[i].b) + 1;
        const std::int32_t ceiling = isEarly[i] ? high - 2 : high;
        weight[i] = static_cast<std::int32_t>(random.Between(floor, ceiling));
    }

    if (request.Trees == TTreeGoal::Several) {
        // A few edges as heavy as the heaviest on their cycle: each one can
        // stand in for that edge in another minimal tree.
        std::vector<std::size_t> others;
        for (std::size_t i : order)
            if (!inTree[i])
                others.push_back(i);
        // From one to three ties, as many as there are edges outside T; the cycle checked above
        // guarantees at least one. Lowering an edge to its path's maximum leaves T minimal and
        // adds a second minimal tree. pathMax reads only tree edges, so one tie does not shift
        // another.
        const std::size_t ties = 1 + random.Below(std::min<std::size_t>(3, others.size()));
        for (std::size_t k = 0; k < ties; ++k)
            weight[others[k]] = pathMax(edges[others[k]].a, edges[others[k]].b);
    }
    return weight;
}

// The layout's relaxation: each vertex in turn moves by whole pixels to where
// it breaks the rules least (with a margin beyond them), never so that an
// edge crosses another or runs through a vertex; each label takes the side of
// its edge where it breaks them least.
class TRelaxation {
public:
    TRelaxation(std::vector<TPoint64> points, const std::vector<TPair>& edges,
                const std::vector<std::int32_t>& weights)
        : p_(std::move(points)), e_(edges), w_(weights), fromA_(edges.size(), true),
          around_(p_.size()), box_(edges.size()) {
        for (std::size_t i = 0; i < e_.size(); ++i) {
            around_[static_cast<std::size_t>(e_[i].a)].push_back(i);
            around_[static_cast<std::size_t>(e_[i].b)].push_back(i);
        }
        for (std::size_t i = 0; i < e_.size(); ++i)
            box_[i] = Box(i, p_);
    }

    // Rounds of moves, the steps shrinking from `widest` to one pixel; fewer
    // when nothing moves any more. Stops early once `good` holds.
    void Descend(int rounds, int widest, TSeededRandom& random, const std::function<bool()>& good) {
        const int n = static_cast<int>(p_.size());
        for (int round = 0; round < rounds; ++round) {
            // The step falls in a line over the first three quarters of the rounds and then stays
            // at 1. With 200 rounds and a widest step of 6 it is 6 at round 0, 5 at round 25 and 1
            // from round 125 on.
            const int step = std::max(1, widest - (widest * round) / std::max(1, rounds * 3 / 4));
            bool moved = false;
            for (int v = 0; v < n; ++v) {
                const double now = Energy(v, p_[static_cast<std::size_t>(v)]);
                // A vertex that breaks nothing stays put and uses no random numbers.
                if (now <= 0)
                    continue;
                TPoint64 best = p_[static_cast<std::size_t>(v)];
                double bestEnergy = now;
                static constexpr std::array<std::array<int, 2>, 8> Directions{
                    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
                // Eight neighbours at the current step, then two random jumps of up to twice the
                // step on each axis.
                for (std::size_t d = 0; d < Directions.size() + 2; ++d) {
                    TPoint64 q = p_[static_cast<std::size_t>(v)];
                    if (d < Directions.size()) {
                        q.x += Directions[d][0] * step;
                        q.y += Directions[d][1] * step;
                    } else {
                        q.x += static_cast<std::int32_t>(random.Between(-step * 2, step * 2));
                        q.y += static_cast<std::int32_t>(random.Between(-step * 2, step * 2));
                    }
                    if (!Allowed(v, q))
                        continue;
                    const double energy = Energy(v, q);
                    // The small tolerance keeps rounding differences from counting as gains;
                    // otherwise vertices could go on moving for nothing and the stop on a round
                    // without moves would not come.
                    if (energy < bestEnergy - 1e-9) {
                        bestEnergy = energy;
                        best = q;
                    }
                }
                if (bestEnergy < now - 1e-9) {
                    Move(v, best);
                    moved = true;
                }
            }
            for (std::size_t i = 0; i < e_.size(); ++i)
                ChooseSide(i);
            // The caller's good() builds and checks a whole graph, so it is asked only each tenth
            // round or when a round brought no move.
            if ((round % 10 == 9 || !moved) && good())
                return;
            // A round without moves at a wider step does not end the descent, since a smaller step
            // may still find a gain.
            if (!moved && step == 1)
                return;
        }
    }

    // Descends; while the rules are still broken, shakes the vertices where
    // the energy is highest and descends again. True once `good` holds.
    bool Run(int rounds, int shakes, TSeededRandom& random, const std::function<bool()>& good) {
        for (std::size_t i = 0; i < e_.size(); ++i)
            ChooseSide(i);
        Descend(rounds, 6, random, good);
        for (int shake = 0; shake < shakes; ++shake) {
            if (good())
                return true;
            const int n = static_cast<int>(p_.size());
            std::vector<double> energy(p_.size());
            for (int v = 0; v < n; ++v)
                energy[static_cast<std::size_t>(v)] = Energy(v, p_[static_cast<std::size_t>(v)]);
            std::vector<double> sorted = energy;
            std::sort(sorted.begin(), sorted.end());
            // Picks about the worst quarter: of 12 vertices, sorted[9] is the threshold and the
            // top three are shaken, more if energies tie. The minimum of 1 leaves nearly settled
            // vertices alone.
            const double threshold = std::max(1.0, sorted[sorted.size() * 3 / 4]);
            for (int v = 0; v < n; ++v) {
                if (energy[static_cast<std::size_t>(v)] < threshold)
                    continue;
                // A shake may raise the energy, which is how the layout gets out of a local
                // minimum; only Allowed limits it. After four refused draws the vertex stays where
                // it is.
                for (int draw = 0; draw < 4; ++draw) {
                    TPoint64 q = p_[static_cast<std::size_t>(v)];
                    q.x += static_cast<std::int32_t>(random.Between(-8, 8));
                    q.y += static_cast<std::int32_t>(random.Between(-8, 8));
                    if (Allowed(v, q)) {
                        Move(v, q);
                        break;
                    }
                }
            }
            // A shorter descent with smaller steps repairs the shake: 50 rounds from step 3 when
            // rounds is 200.
            Descend(rounds / 4, 3, random, good);
        }
        return good();
    }

    const std::vector<TPoint64>& Points() const { return p_; }
    // Whether edge i is stored at its end a (its label on the left of a -> b).
    bool FromA(std::size_t i) const { return fromA_[i]; }

private:
    // Each of the first three targets is a layout rule plus a margin. The callers of Short pass
    // that margin so that it can recover the rule itself.
    static constexpr double CentreTarget = MinCentreDistance + 8;
    static constexpr double ClearanceTarget = MinEdgeClearance + 5;
    static constexpr double LabelDiscTarget = DiscRadius + 2;
    static constexpr double LabelGap = 2;
    static constexpr int BorderTarget = BorderMargin + 3;

    TLayoutBox Box(std::size_t i, const std::vector<TPoint64>& p) const {
        const TPoint64& a = p[static_cast<std::size_t>(e_[i].a)];
        const TPoint64& b = p[static_cast<std::size_t>(e_[i].b)];
        // Swapping the ends puts the label on the other side of the edge. BuildGraph makes the
        // same choice through FromA, so the boxes measured here match the stored graph.
        return fromA_[i] ? WeightLabelBox(a.x, a.y, b.x, b.y, w_[i])
                         : WeightLabelBox(b.x, b.y, a.x, a.y, w_[i]);
    }

    // Short of the target, and ten times as much for what is short of the
    // rule itself (the target less its margin).
    static double Short(double value, double target, double margin = 0) {
        // With a margin of 5, a value 3 short of the target costs 9, and one 7 short costs 49 + 10
        // * 4 = 89. Without a margin the rule is the target itself, so a shortage of 2 costs 4 +
        // 40 = 44.
        const double soft = value < target ? (target - value) * (target - value) : 0;
        const double rule = target - margin;
        const double hard = value < rule ? (rule - value) * (rule - value) : 0;
        return soft + 10 * hard;
    }

    static double LabelPair(const TLayoutBox& a, const TLayoutBox& b) {
        // The overlap on each axis is widened by the gap, so labels that merely come close cost
        // something too. One pixel apart sideways gives a depth of 1 and a cost of 2; a real
        // overlap of 3 gives a depth of 5 and 50 + 180 = 230.
        const double ox = std::min(a.Right, b.Right) - std::max(a.Left, b.Left) + LabelGap;
        const double oy = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top) + LabelGap;
        if (ox <= 0 || oy <= 0)
            return 0;
        const double depth = std::min(ox, oy);
        const double hard = std::max(0.0, depth - LabelGap);
        return 2 * depth * depth + 20 * hard * hard;
    }

    static double LabelBorder(const TLayoutBox& box) {
        const double out = std::max({1 - box.Left, 1 - box.Top, box.Right - (PictureSize - 1),
                                     box.Bottom - (PictureSize - 1), 0.0});
        return 4 * out * out;
    }

    double LabelDisc(const TLayoutBox& box, const TPoint64& centre) const {
        return 2 * Short(BoxDistance(centre.x, centre.y, box), LabelDiscTarget,
                         LabelDiscTarget - DiscRadius);
    }

    double Clearance(const TPoint64& p, const TPoint64& a, const TPoint64& b) const {
        return 2 * Short(SegmentDistance(p.x, p.y, a.x, a.y, b.x, b.y), ClearanceTarget,
                         ClearanceTarget - MinEdgeClearance);
    }

    // Everything in the energy that depends on where vertex v stands, with v at q.
    double Energy(int v, const TPoint64& q) {
        const auto sv = static_cast<std::size_t>(v);
        std::vector<TPoint64>& p = p_;
        const TPoint64 old = p[sv];
        // Puts v at q for the length of the call and restores it before returning. box_ still
        // holds the labels of v's edges at the old place, so their boxes for q go to moved_. Fixed
        // terms are left out, so the difference between two calls for v is the change in the whole
        // layout's energy.
        p[sv] = q;
        double energy = 0;
        const int n = static_cast<int>(p.size());
        energy += Short(q.x, BorderTarget) + Short(q.y, BorderTarget) +
                  Short(PictureSize - q.x, BorderTarget) + Short(PictureSize - q.y, BorderTarget);
        for (int u = 0; u < n; ++u)
            if (u != v)
                energy += Short(Distance(q.x, q.y, p[static_cast<std::size_t>(u)].x,
                                         p[static_cast<std::size_t>(u)].y),
                                CentreTarget, CentreTarget - MinCentreDistance);
        incident_.assign(e_.size(), false);
        for (std::size_t i : around_[sv]) {
            incident_[i] = true;
            moved_[i] = Box(i, p);
        }
        for (std::size_t i = 0; i < e_.size(); ++i) {
            const TPoint64& a = p[static_cast<std::size_t>(e_[i].a)];
            const TPoint64& b = p[static_cast<std::size_t>(e_[i].b)];
            if (!incident_[i]) {
                // An edge that does not end at v has not moved, so only its distance and its
                // label's distance to v can change.
                energy += Clearance(q, a, b) + LabelDisc(box_[i], q);
                continue;
            }
            const TLayoutBox& box = moved_[i];
            energy += LabelBorder(box);
            for (int u = 0; u < n; ++u) {
                const TPoint64& pu = p[static_cast<std::size_t>(u)];
                energy += LabelDisc(box, pu);
                if (u != e_[i].a && u != e_[i].b)
                    energy += Clearance(pu, a, b);
            }
            // Two labels that both move would be met twice, once from each edge, so such a pair
            // counts only for j > i. Labels that stay are compared at their stored place.
            for (std::size_t j = 0; j < e_.size(); ++j)
                if (j != i && (!incident_[j] || j > i))
                    energy += LabelPair(box, incident_[j] ? moved_[j] : box_[j]);
        }
        p[sv] = old;
        return energy;
    }

    // No edge at v, with v at q, meets another edge away from a shared end
    // or runs through a vertex; v stays on the picture.
    bool Allowed(int v, const TPoint64& q) {
        // The layout starts without crossings, and both Descend and Run ask here before each Move,
        // so it never gains one. Only v's own edges and v itself need testing, because nothing
        // else moves.
        if (std::min(q.x, q.y) < BorderMargin || std::max(q.x, q.y) > PictureSize - BorderMargin)
            return false;
        const auto sv = static_cast<std::size_t>(v);
        const TPoint64 old = p_[sv];
        p_[sv] = q;
        bool allowed = true;
        // No two vertices may share a position.
        for (std::size_t k = 0; k < p_.size() && allowed; ++k)
            allowed = k == sv || p_[k].x != q.x || p_[k].y != q.y;
        for (std::size_t i : around_[sv]) {
            if (!allowed)
                break;
            const TPair& e = e_[i];
            const TPoint64& a = p_[static_cast<std::size_t>(e.a)];
            const TPoint64& b = p_[static_cast<std::size_t>(e.b)];
            for (int k = 0; k < static_cast<int>(p_.size()) && allowed; ++k)
                allowed = k == e.a || k == e.b || !OnSegment(p_[static_cast<std::size_t>(k)], a, b);
            for (std::size_t j = 0; j < e_.size() && allowed; ++j) {
                const TPair& f = e_[j];
                if (f.a == e.a || f.a == e.b || f.b == e.a || f.b == e.b)
                    continue;
                const TPoint64& c = p_[static_cast<std::size_t>(f.a)];
                const TPoint64& d = p_[static_cast<std::size_t>(f.b)];
                allowed = !SegmentsMeet(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
            }
        }
        // v itself on another edge.
        for (std::size_t j = 0; j < e_.size() && allowed; ++j)
            if (e_[j].a != v && e_[j].b != v)
                allowed = !OnSegment(q, p_[static_cast<std::size_t>(e_[j].a)],
                                     p_[static_cast<std::size_t>(e_[j].b)]);
        // The loops above leave by break or by their condition, never by return, so v is always
        // put back.
        p_[sv] = old;
        return allowed;
    }

    // Lasting changes of position must go through here, because box_ has to follow. Only the
    // labels of edges at v depend on it.
    void Move(int v, const TPoint64& q) {
        p_[static_cast<std::size_t>(v)] = q;
        for (std::size_t i : around_[static_cast<std::size_t>(v)])
            box_[i] = Box(i, p_);
    }

    double LabelEnergy(std::size_t i) const {
        const TLayoutBox& box = box_[i];
        double energy = LabelBorder(box);
        for (const TPoint64& p : p_)
            energy += LabelDisc(box, p);
        for (std::size_t j = 0; j < e_.size(); ++j)
            if (j != i)
                energy += LabelPair(box, box_[j]);
        return energy;
    }

    // Tries the other side and keeps it only if that is strictly better. On a tie the label goes
    // back, so it does not flip to and fro between rounds.
    void ChooseSide(std::size_t i) {
        const double now = LabelEnergy(i);
        if (now <= 0)
            return;
        fromA_[i] = !fromA_[i];
        box_[i] = Box(i, p_);
        if (LabelEnergy(i) < now)
            return;
        fromA_[i] = !fromA_[i];
        box_[i] = Box(i, p_);
    }

    // p_ and around_ go by vertex index; e_, w_, fromA_ and box_ go by edge index, in the order
    // the caller's vectors have.
    std::vector<TPoint64> p_;
    std::vector<TPair> e_;
    std::vector<std::int32_t> w_;
    std::vector<bool> fromA_;
    std::vector<std::vector<std::size_t>> around_;
    std::vector<TLayoutBox> box_;
    // Scratch for Energy.
    std::vector<bool> incident_;
    // Sized from e_, which must therefore stay declared before it, as members are initialised in
    // order of declaration.
    std::vector<TLayoutBox> moved_ = std::vector<TLayoutBox>(e_.size());
};

std::unique_ptr<TGraphList> BuildGraph(const std::vector<TPoint64>& points,
                                       const std::vector<TPair>& edges,
                                       const std::vector<std::int32_t>& weights,
                                       const TRelaxation& layout) {
    auto graph = std::make_unique<TGraphList>();
    std::uint8_t next = 'A';
    // Nodes are added in the order of the points, since the edges below find their ends by that
    // index.
    for (const TPoint64& p : points) {
        const std::uint8_t code = *NewVertexNameCode(*graph, next, NameCodeShows);
        graph->AddNode(std::string(1, static_cast<char>(code)), p.x, p.y);
        next = static_cast<std::uint8_t>(code + 1);
    }
    // Stored in order of owner, then other end: the file reads tidily.
    std::vector<std::pair<TPair, std::int32_t>> entries;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const bool fromA = layout.FromA(i);
        // The end whose side the label takes comes first and becomes the owner. The weight travels
        // in the same entry, so the sort cannot part it from its edge.
        entries.push_back({fromA ? edges[i] : TPair{edges[i].b, edges[i].a}, weights[i]});
    }
    std::sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) {
        return std::pair(x.first.a, x.first.b) < std::pair(y.first.a, y.first.b);
    });
    for (const auto& [pair, weight] : entries)
        graph->AddEdge(graph->Node(pair.a), graph->Node(pair.b), weight);
    return graph;
}

int KruskalSkips(const TGraphList& graph) {
    const TKruskalReasoning reasoning = ExplainKruskal(graph).Reasoning;
    int skips = 0;
    // Counts only entries that the run looked at; those left over once the tree is complete are
    // not skips.
    for (std::size_t i = 0; i < reasoning.Looked(); ++i)
        skips += reasoning.Status(i) == TEntryStatus::Skipped;
    return skips;
}

// Judges the finished graph by the solvers themselves and does not rely on the plan in
// ChooseWeights. More skips than asked for are accepted, and the trees are counted only when the
// goal depends on it.
bool MeetsGoal(const TGraphList& graph, const TExerciseRequest& request) {
    if (request.Skips > 0 && KruskalSkips(graph) < request.Skips)
        return false;
    if (request.Trees == TTreeGoal::Any)
        return true;
    const TTreeCount count = CountMinimalTreesAsJob(graph);
    if (!count.Connected)
        return false;
    return request.Trees == TTreeGoal::Unique ? count.Count == 1 : count.Count >= 2;
}

constexpr int Attempts = 40;
// Inside one triangle (every face a triangle) the labels crowd half the
// picture, and from about 33 vertices on few attempts succeed: fewer tries.
constexpr int TriangleAttempts = 12;
// Further weights for the same points and edges, tried when the weights miss the goal and not when
// the layout fails.
constexpr int WeightTries = 8;
constexpr int RelaxationRounds = 200;
constexpr int Shakes = 12;

} // namespace

std::unique_ptr<TGraphList> GenerateExercise(const TExerciseRequest& request,
                                             std::stop_token stop) {
    // A bad request and a search without result both throw EExerciseRequest; a null result means
    // only that a stop was requested.
    if (const std::string problem = ExerciseRequestProblem(request); !problem.empty())
        throw EExerciseRequest(problem);
    const int n = request.Vertices;
    const int m = request.Edges;
    TSeededRandom random(request.Seed);
    // A hull of h points allows 3V - 3 - h edges: fewer hull points when
    // more edges are asked for than the points allow.
    TRegion region = TRegion::Square;
    // For 20 vertices, 54 edges need the triangle, 50 to 53 start with four corners, and fewer
    // start with free points.
    if (n > 3 && m == 3 * n - 6)
        region = TRegion::Triangle;
    else if (n > 4 && m >= 3 * n - 10)
        region = TRegion::Corners;
    bool weightsFailed = false;
    int triangleAttempts = 0;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // The stop is looked at between attempts, so one already under way runs to its end.
        if (stop.stop_requested())
            return nullptr;
        JobStep(static_cast<std::uint64_t>(attempt), Attempts);
        // The counter goes up only while the triangle is in use, including when the search
        // switched to it later; the thirteenth such attempt ends the search.
        if (region == TRegion::Triangle && ++triangleAttempts > TriangleAttempts)
            break;
        const std::vector<TPoint64> points = SpreadPoints(n, region, random);
        const std::vector<TPair> candidates = GreedyTriangulation(points);
        // Too many points ended up on the hull for m edges to fit. The region narrows by one stage
        // and never widens again; three vertices stop at Corners.
        if (static_cast<int>(candidates.size()) < m) {
            if (region == TRegion::Square)
                region = TRegion::Corners;
            else if (region == TRegion::Corners && n > 3)
                region = TRegion::Triangle;
            continue;
        }
        const std::vector<TPair> edges = ChooseEdges(points, candidates, m, random);
        for (int tries = 0; tries < WeightTries; ++tries) {
            const std::vector<std::int32_t> weights = ChooseWeights(n, edges, request, random);
            if (weights.empty()) {
                weightsFailed = true;
                continue;
            }
            // The layout works on its own copy of the points, so each try of weights starts from
            // the same places. It needs the weights because the label boxes depend on them.
            TRelaxation layout(points, edges, weights);
            layout.Run(RelaxationRounds, Shakes, random, [&] {
                return LayoutProblems(*BuildGraph(layout.Points(), edges, weights, layout)).empty();
            });
            std::unique_ptr<TGraphList> graph = BuildGraph(layout.Points(), edges, weights, layout);
            // Other weights would rarely cure a crowded picture, so the tries end here and the
            // next attempt draws new points.
            if (!LayoutProblems(*graph).empty())
                break; // new points
            if (MeetsGoal(*graph, request))
                return graph;
            weightsFailed = true;
        }
    }
    // The flag is not cleared between attempts, so one miss of the weights is enough for this
    // message when skips were asked for.
    if (weightsFailed && request.Skips > 0)
        throw EExerciseRequest("No graph of this kind made Kruskal's run skip " +
                               std::to_string(request.Skips) + " edges; ask for fewer skips.");
    std::string advice = "try another seed.";
    // One edge below 3V - 6 a hull of four is enough, which gives the vertices far more of the
    // picture.
    if (region == TRegion::Triangle && m > 1)
        advice = "every face a triangle puts all vertices inside one triangle, half the "
                 "picture; try another seed, or " +
                 std::to_string(m - 1) + " edges.";
    throw EExerciseRequest("No layout of " + std::to_string(n) + " vertices and " +
                           std::to_string(m) + " edges kept every label clear; " + advice);
}
