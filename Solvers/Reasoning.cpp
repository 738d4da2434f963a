/*
 * Works out, from a finished run of Kruskal's or Prim's method, why each entry was taken or
 * skipped, and words it as sentences and plain text lines. For Kruskal, the constructor lays the
 * final forest out in heavy paths once, cycles are read from those arrays, and the forest at an
 * earlier step is replayed on demand. For Prim, the constructor replays the run's marks with a
 * running count of crossing entries, while the cut at a step is gathered anew from the graph.
 * Later calls must therefore get the same, unchanged graph the run was made on.
 */
#include "Solvers/Reasoning.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/DisjointSets.h"
#include "Solvers/Index.h"
#include "Solvers/SentenceText.h"
#include "Solvers/SpanningReport.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::string_view Dash = "\u2013"; // en dash, between the ends of an edge

using sentence::Counted;
using sentence::Number;
using sentence::Say;

} // namespace

// Reads a label as one byte per character and writes UTF-8, where each byte from 0x80 up becomes
// two: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
std::string VertexText(const TGraphList& graph, int v) {
    std::string out;
    for (const char c : graph.Get(v)) {
        // Where char is signed, a byte from 0x80 up is negative and would pass the test below as
        // ASCII.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | byte >> 6);
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

std::string EdgeText(const TGraphList& graph, int a, int b) {
    return VertexText(graph, a) + std::string(Dash) + VertexText(graph, b);
}

// --- Kruskal's run ---------------------------------------------------------

TKruskalReasoning::TKruskalReasoning(int vertices, std::vector<TKruskalEntry> order,
                                     std::vector<TEntryStatus> statuses)
    : vertices_(vertices), order_(std::move(order)), status_(std::move(statuses)),
      looked_(status_.size()) {
    // order_ may be longer than status_: entries from looked_ on have no status, so the loops here
    // stop at looked_.
    const std::size_t n = At(vertices_);
    // The tree edges around each vertex, then each tree hung from its lowest
    // vertex by a search from it: O(V + tree edges).
    std::vector<std::int32_t> start(n + 1, 0);
    for (std::size_t i = 0; i < looked_; ++i) {
        if (status_[i] != TEntryStatus::Taken)
            continue;
        ++treeEdges_;
        // Counted one slot to the right, so that the sums below make start[v] the first slot of v.
        // Tree edges 0-1 and 1-2 give {0, 1, 2, 1}, then {0, 1, 3, 4}: vertex 1 has slots 1 and 2.
        ++start[At(order_[i].Low) + 1];
        ++start[At(order_[i].High) + 1];
    }
    for (std::size_t v = 0; v < n; ++v)
        start[v + 1] += start[v];
    struct TNeighbour {
        std::int32_t Vertex;
        std::int32_t Weight;
    };
    std::vector<TNeighbour> around(At(start[n]));
    // A moving write position for each vertex; start itself must keep the bounds that the search
    // reads.
    std::vector<std::int32_t> fill(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < looked_; ++i) {
        if (status_[i] != TEntryStatus::Taken)
            continue;
        const TKruskalEntry& e = order_[i];
        around[At(fill[At(e.Low)]++)] = {e.High, e.Weight};
        around[At(fill[At(e.High)]++)] = {e.Low, e.Weight};
    }

    // Parents and depths by a search from each tree's lowest vertex, in the
    // order found.
    std::vector<std::int32_t> parent(n, -1), depth(n, 0), weight(n, 0);
    std::vector<bool> seen(n, false);
    std::vector<std::int32_t> found;
    found.reserve(n);
    // Roots are tried in rising order, so a vertex not yet seen is the lowest of its tree. A
    // vertex without tree edges becomes a tree of its own, so found ends up holding all n
    // vertices.
    for (std::size_t root = 0; root < n; ++root) {
        if (seen[root])
            continue;
        seen[root] = true;
        found.push_back(static_cast<std::int32_t>(root));
        // found is also the queue: it grows inside the loop, and q starts at the root just added,
        // past the trees already done.
        for (std::size_t q = found.size() - 1; q < found.size(); ++q) {
            const std::int32_t v = found[q];
            for (std::int32_t k = start[At(v)]; k < start[At(v) + 1]; ++k) {
                const TNeighbour& w = around[At(k)];
                if (seen[At(w.Vertex)])
                    continue;
                seen[At(w.Vertex)] = true;
                parent[At(w.Vertex)] = v;
                depth[At(w.Vertex)] = depth[At(v)] + 1;
                weight[At(w.Vertex)] = w.Weight;
                found.push_back(w.Vertex);
            }
        }
    }
    // Subtree sizes from the leaves up, and each vertex's heaviest child.
    std::vector<std::int32_t> size(n, 1), heavy(n, -1);
    // Backwards in search order, children come before their parent, so size[v] is final when it is
    // added. Between children of equal size the one the search found last stays the heavy one.
    for (std::size_t q = n; q-- > 0;) {
        const std::int32_t v = found[q];
        const std::int32_t p = parent[At(v)];
        if (p < 0)
            continue;
        size[At(p)] += size[At(v)];
        if (heavy[At(p)] < 0 || size[At(v)] > size[At(heavy[At(p)])])
            heavy[At(p)] = v;
    }
    // Each heavy path gets the next run of places, top first. A path's top
    // comes in the search order before the vertices below it, and its
    // parent's path before it, so the parent has its place already.
    places_.resize(n);
    vertexAt_.resize(n);
    weightAt_.resize(n);
    placeOf_.resize(n);
    std::int32_t place = 0;
    for (const std::int32_t top : found) {
        const std::int32_t p = parent[At(top)];
        // A heavy child got its place already, in the walk down from the top of its path.
        if (p >= 0 && heavy[At(p)] == top)
            continue;
        const std::int32_t topPlace = place;
        const std::int32_t up = p >= 0 ? placeOf_[At(p)] : -1;
        for (std::int32_t v = top; v >= 0; v = heavy[At(v)]) {
            placeOf_[At(v)] = place;
            // With tree edges 0-1, 1-2 and 1-3 in that order, vertices 0, 1 and 3 form one path at
            // places 0 to 2. Vertex 2 is a path alone at place 3, with Up = 1, the place of vertex
            // 1, and TopDepth 2.
            places_[At(place)] = {topPlace, up, depth[At(top)]};
            vertexAt_[At(place)] = v;
            // The weight of the edge to the parent. A root has 0 here, which Path never reads, as
            // a root can only be the meeting vertex.
            weightAt_[At(place)] = weight[At(v)];
            ++place;
        }
    }
}

// Lists the way from a to b by climbing heavy paths from both ends until they share one. Both must
// be in one tree, since a root's Up is -1, which is no place. If a equals b, the result is that
// vertex and no weight. For the edges 0-1, 1-2 and 1-3, the way from 2 to 3 leaves place 3 for
// place 1, meets there, and reads 2, 1, 3.
void TKruskalReasoning::Path(int a, int b, TTreePath& path) const {
    // The way up from each end to the vertex where they meet, as runs of
    // places [Low, High] on heavy paths, the lowest vertex at High.
    struct TRun {
        std::int32_t Low;
        std::int32_t High;
    };
    // Leaving a heavy path for its parent's at least doubles the subtree, so
    // a way up leaves at most log2 V < 31 paths (V < 2^31), one run each, and
    // ends with one more run on the path where the ends meet.
    constexpr std::size_t MaxRuns = std::numeric_limits<std::int32_t>::digits + 2;
    // Left unset, as only the first runsA and runsB elements are read.
    std::array<TRun, MaxRuns> upA, upB;
    std::size_t runsA = 0, runsB = 0;
    std::int32_t pa = placeOf_[At(a)], pb = placeOf_[At(b)];
    while (places_[At(pa)].Top != places_[At(pb)].Top) {
        const TPlace& x = places_[At(pa)];
        const TPlace& y = places_[At(pb)];
        // Only a broken decomposition gets here; never write past the runs.
        if (runsA + 1 >= MaxRuns || runsB + 1 >= MaxRuns)
            throw std::logic_error("A tree path leaves more heavy paths than log2 V");
        // The path with the deeper top cannot hold the meeting vertex, so its side climbs; moving
        // the other side could climb past it. At equal depths neither path holds it and either
        // side may go.
        if (x.TopDepth >= y.TopDepth) {
            upA[runsA++] = {x.Top, pa};
            pa = x.Up;
        } else {
            upB[runsB++] = {y.Top, pb};
            pb = y.Up;
        }
    }
    // On one heavy path now: the higher of the two is where they meet.
    const std::int32_t meet = std::min(pa, pb);
    // The meeting vertex is in neither run and is written once between them. If an end is itself
    // the meeting vertex, its run is empty: Low is High + 1, and the length comes to 0.
    upA[runsA++] = {meet + 1, pa};
    upB[runsB++] = {meet + 1, pb};

    std::size_t countA = 0, countB = 0;
    for (std::size_t r = 0; r < runsA; ++r)
        countA += At(upA[r].High - upA[r].Low + 1);
    for (std::size_t r = 0; r < runsB; ++r)
        countB += At(upB[r].High - upB[r].Low + 1);
    // One more vertex than weights: Weights[k] belongs to the edge between Vertices[k] and
    // Vertices[k + 1]. Resizing lets a caller pass the same path again and reuse its storage.
    path.Vertices.resize(countA + countB + 1);
    path.Weights.resize(countA + countB);
    // From a up: each vertex, then the weight of the edge above it.
    auto vertex = path.Vertices.begin();
    auto weight = path.Weights.begin();
    for (std::size_t r = 0; r < runsA; ++r) {
        const auto low = At(upA[r].Low), high = At(upA[r].High) + 1;
        // Places rise going down a heavy path, so the way up copies each run backwards.
        vertex = std::reverse_copy(vertexAt_.begin() + low, vertexAt_.begin() + high, vertex);
        weight = std::reverse_copy(weightAt_.begin() + low, weightAt_.begin() + high, weight);
    }
    *vertex++ = vertexAt_[At(meet)];
    // Then down to b: each edge's weight, then the vertex below it.
    for (std::size_t r = runsB; r-- > 0;) {
        const auto low = At(upB[r].Low), high = At(upB[r].High) + 1;
        vertex = std::copy(vertexAt_.begin() + low, vertexAt_.begin() + high, vertex);
        weight = std::copy(weightAt_.begin() + low, weightAt_.begin() + high, weight);
    }
}

void TKruskalReasoning::ForEachCycle(
    const std::function<void(std::size_t, const TTreePath&)>& visit) const {
    // A path starts with two jumps in memory per end, each waiting on the
    // last; asking for them some entries ahead lets them overlap.
    constexpr std::size_t Far = 16, Near = 8;
    const auto prefetchPlace = [this](std::size_t i) {
        __builtin_prefetch(&placeOf_[At(order_[i].Low)]);
        __builtin_prefetch(&placeOf_[At(order_[i].High)]);
    };
    // This reads placeOf_ to find the address, so it runs 8 entries after prefetchPlace asked for
    // that element, when it should be at hand.
    const auto prefetchTop = [this](std::size_t i) {
        __builtin_prefetch(&places_[At(placeOf_[At(order_[i].Low)])]);
        __builtin_prefetch(&places_[At(placeOf_[At(order_[i].High)])]);
    };
    // The one path is overwritten for the next skipped entry, so a callback that wants to keep it
    // must copy it.
    TTreePath path;
    for (std::size_t i = 0; i < looked_; ++i) {
        if (i + Far < looked_)
            prefetchPlace(i + Far);
        if (i + Near < looked_)
            prefetchTop(i + Near);
        if (status_[i] != TEntryStatus::Skipped)
            continue;
        // The final forest serves for every step: the ends of a skipped entry were joined already,
        // edges are only added, and a tree has just one path between two vertices.
        Cycle(i, path);
        visit(i, path);
    }
}

// Gives the forest as it stood before entry `step`, replaying the taken entries on each call; a
// step past the end gives the final forest. Each vertex gets the lowest vertex of its tree, or -1
// if it is alone: with 4 vertices and only 1-3 taken, {-1, 1, -1, 1}.
std::vector<std::int32_t> TKruskalReasoning::TreesAt(std::size_t step) const {
    const std::size_t n = At(vertices_);
    TDisjointSets sets(vertices_);
    const std::size_t last = std::min(step, looked_);
    for (std::size_t i = 0; i < last; ++i)
        if (status_[i] == TEntryStatus::Taken)
            sets.Join(order_[i].Low, order_[i].High);
    // By root: the lowest vertex of its tree and the tree's size.
    std::vector<std::int32_t> lowest(n, -1), size(n, 0);
    for (std::size_t v = 0; v < n; ++v) {
        const auto root = At(sets.Find(static_cast<int>(v)));
        // Vertices come in rising order, so the first one met under a root is the lowest.
        if (lowest[root] < 0)
            lowest[root] = static_cast<std::int32_t>(v);
        ++size[root];
    }
    std::vector<std::int32_t> trees(n, -1);
    for (std::size_t v = 0; v < n; ++v) {
        const auto root = At(sets.Find(static_cast<int>(v)));
        if (size[root] > 1)
            trees[v] = lowest[root];
    }
    return trees;
}

// Explains one entry by the forest just before it. The step must be one of the entries looked at,
// since status_ has no element for later ones.
std::string TKruskalReasoning::Sentence(const TGraphList& graph, std::size_t step) const {
    const TKruskalEntry& e = order_[step];
    const std::string low = VertexText(graph, e.Low);
    const std::string high = VertexText(graph, e.High);
    const std::string weight = Number(e.Weight);

    if (status_[step] == TEntryStatus::Taken) {
        // Entries of the same weight earlier in the order lie inside trees by
        // now, so only a later one can tie with this one for the tree of Low.
        const std::vector<std::int32_t> trees = TreesAt(step);
        // A lone vertex has -1 in trees and stands for itself here; otherwise all lone vertices
        // would compare as one tree.
        const auto treeOf = [&](std::int32_t v) { return trees[At(v)] < 0 ? v : trees[At(v)]; };
        const std::int32_t tree = treeOf(e.Low);
        bool tie = false;
        // An entry leaves the tree of Low when exactly one of its ends is in it. If 0-1 and 0-2
        // both weigh 5 and 0-1 is taken first, 0-2 also leaves {0}, so it is a tie. The scan may
        // run past looked_, because entries the run did not reach can tie as well.
        for (std::size_t j = step + 1; j < order_.size() && order_[j].Weight == e.Weight && !tie;
             ++j)
            tie = (treeOf(order_[j].Low) == tree) != (treeOf(order_[j].High) == tree);
        return tie ? Say(QT_TRANSLATE_NOOP("Report", "%1\u2013%2, weight %3: %1 and %2 are in "
                                                     "different trees; one of the lightest edges "
                                                     "leaving the tree of %1; taken"),
                         low, high, weight)
                   : Say(QT_TRANSLATE_NOOP("Report", "%1\u2013%2, weight %3: %1 and %2 are in "
                                                     "different trees; the lightest edge leaving "
                                                     "the tree of %1; taken"),
                         low, high, weight);
    }

    // A loop's path would be a single vertex with no weights, which the wording below could not
    // describe.
    if (e.Low == e.High)
        return Say(QT_TRANSLATE_NOOP("Report", "%1\u2013%2, weight %3: a loop at %1 closes a "
                                               "cycle on its own; skipped"),
                   low, high, weight);
    const TTreePath path = Cycle(step);
    std::string vertices, weights;
    // The text puts %1 after this chain to close the cycle, so the chain has to start at Low: 1,
    // 2, 3 is shown as 1–2–3–1.
    for (std::size_t k = 0; k < path.Vertices.size(); ++k)
        vertices += (k ? std::string(Dash) : "") + VertexText(graph, path.Vertices[k]);
    for (std::size_t k = 0; k < path.Weights.size(); ++k)
        weights += (k ? ", " : "") + Number(path.Weights[k]);
    // The path's edges came earlier in the order, so none is heavier than this entry; it shares
    // the top weight only if an equal one is on the path.
    const bool tie =
        std::find(path.Weights.begin(), path.Weights.end(), e.Weight) != path.Weights.end();
    return tie ? Say(QT_TRANSLATE_NOOP("Report", "%1\u2013%2, weight %3: %1 and %2 are already "
                                                 "joined by %4 (%5); it would close the cycle "
                                                 "%4\u2013%1, on which it is one of the "
                                                 "heaviest; skipped"),
                     low, high, weight, vertices, weights)
               : Say(QT_TRANSLATE_NOOP("Report", "%1\u2013%2, weight %3: %1 and %2 are already "
                                                 "joined by %4 (%5); it would close the cycle "
                                                 "%4\u2013%1, on which it is the heaviest; "
                                                 "skipped"),
                     low, high, weight, vertices, weights);
}

// Says why the run ended. Graphs of fewer than two vertices go first, as the other wordings speak
// of looking at edges or of reaching N − 1.
std::string TKruskalReasoning::ClosingSentence() const {
    if (vertices_ < 2)
        return Say(QT_TRANSLATE_NOOP("Report",
                                     "A graph of %1 needs no tree edge: the run looks at no edge"),
                   Counted(QT_TRANSLATE_N_NOOP("Report", "%n vertex(es)"), vertices_, "vertex",
                           "vertices"));
    const std::string edges = Counted(QT_TRANSLATE_N_NOOP("Report", "%n edge(s)"),
                                      static_cast<long long>(treeEdges_), "edge", "edges");
    if (!Spanning())
        return Say(QT_TRANSLATE_NOOP("Report", "Every edge has been looked at, and the trees have "
                                               "%1, fewer than N \u2212 1 = %2: the graph is not "
                                               "connected"),
                   edges, Number(vertices_ - 1LL));
    std::string s =
        Say(QT_TRANSLATE_NOOP("Report", "The tree has %1, N \u2212 1 for %2 vertices, so the run "
                                        "stops"),
            edges, Number(vertices_));
    // Entries that never got a status: with 6 in the order and 4 looked at, the sentence ends with
    // 2 not looked at.
    const std::size_t left = order_.size() - looked_;
    if (left > 0)
        s +=
            Say(QT_TRANSLATE_NOOP("Report", "; %1 not looked at"),
                Counted(QT_TRANSLATE_N_NOOP("Report", "%n edge(s) after the last one taken is/are"),
                        static_cast<long long>(left), "edge after the last one taken is",
                        "edges after the last one taken are"));
    return s;
}

// Writes one line for each entry looked at, in order. ForEachCycle visits skipped entries only, so
// the taken ones between two visits are filled in by `next`, the first entry not yet written.
// Labels go out as the graph stores them, without VertexText's conversion.
void WriteKruskalExplain(const TGraphList& graph, const TKruskalReasoning& reasoning,
                         const TLineWriter& write) {
    // One buffer serves all the lines, so a writer must copy what it wants to keep, as
    // KruskalExplainLines does.
    std::string text;
    const auto line = [&](std::size_t i) {
        const TKruskalEntry& e = reasoning.Order()[i];
        const bool taken = reasoning.Status(i) == TEntryStatus::Taken;
        text.assign(taken ? "take " : "skip ");
        text += graph.Get(e.Low);
        text += ' ';
        text += graph.Get(e.High);
        text += ' ';
        text += Number(e.Weight);
    };
    std::size_t next = 0;
    reasoning.ForEachCycle([&](std::size_t i, const TTreePath& cycle) {
        // With take, take, skip, take, the visit for entry 2 first writes entries 0 and 1, then
        // its own line with the cycle; entry 3 is left to the loop after the visits.
        for (; next < i; ++next) {
            line(next);
            write(text);
        }
        line(i);
        text += " via";
        for (const std::int32_t v : cycle.Vertices) {
            text += ' ';
            text += graph.Get(v);
        }
        write(text);
        ++next;
    });
    // The taken entries after the last skipped one, or every entry if none was skipped.
    for (; next < reasoning.Looked(); ++next) {
        line(next);
        write(text);
    }
}

std::vector<std::string> KruskalExplainLines(const TGraphList& graph,
                                             const TKruskalReasoning& reasoning) {
    std::vector<std::string> lines;
    lines.reserve(reasoning.Looked());
    WriteKruskalExplain(graph, reasoning, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

// --- Prim's run ------------------------------------------------------------

TPrimReasoning::TPrimReasoning(const TGraphList& graph, const TSpanningRun& run)
    : vertices_(graph.Count()) {
    const std::size_t n = At(vertices_);
    // Every entry but loops at both of its ends, to keep the count of the
    // crossing entries as vertices join: O(V + E).
    std::vector<std::int32_t> start(n + 1, 0);
    for (std::size_t v = 0; v < n; ++v)
        for (const TEdge& e : graph.Node(static_cast<int>(v))->Edges) {
            // Checked before ToIndex is used as an index; the second pass and the replay rely on
            // it.
            spanning::CheckFarEnd(e, vertices_);
            if (At(e.ToIndex) == v)
                continue;
            // Counted at both ends, because an entry is stored with one owner but can cross from
            // either side. Loops are left out since they never cross.
            ++start[v + 1];
            ++start[At(e.ToIndex) + 1];
        }
    for (std::size_t v = 0; v < n; ++v)
        start[v + 1] += start[v];
    std::vector<std::int32_t> far(At(start[n]));
    std::vector<std::int32_t> fill(start.begin(), start.end() - 1);
    for (std::size_t v = 0; v < n; ++v)
        for (const TEdge& e : graph.Node(static_cast<int>(v))->Edges) {
            if (At(e.ToIndex) == v)
                continue;
            far[At(fill[v]++)] = e.ToIndex;
            far[At(fill[At(e.ToIndex)]++)] = static_cast<std::int32_t>(v);
        }

    std::vector<bool> inTree(n, false);
    long long crossing = 0;
    // Moves x into the tree and updates the count: an entry whose far end is inside stops
    // crossing, any other starts to. In a triangle with one entry per side, joining 0, 1 and 2
    // gives 2, then 2 - 1 + 1 = 2, then 0.
    const auto join = [&](std::int32_t x) {
        inTree[At(x)] = true;
        for (std::int32_t k = start[At(x)]; k < start[At(x) + 1]; ++k)
            crossing += inTree[At(far[At(k)])] ? -1 : 1;
    };
    if (n > 0)
        join(0);
    choices_.reserve(run.Steps.size());
    std::size_t unreached = 0; // every vertex below it is in a tree
    std::size_t inside = n > 0 ? 1 : 0;
    for (const TTreeStep& step : run.Steps) {
        // A step without marks stands for a restart, as AddRestart in Prim.cpp writes it.
        if (step.Marks.empty()) {
            // A restart: at the first vertex not reached.
            while (inTree[unreached])
                ++unreached;
            // Before is the number of choices made so far, which places the restart ahead of the
            // choice with that index. Several lone vertices in a row share one value.
            restarts_.push_back({choices_.size(), static_cast<std::int32_t>(unreached)});
            join(static_cast<std::int32_t>(unreached));
            ++inside;
            continue;
        }
        ++inside;
        const TEntryRef ref = step.Marks[0];
        const TEdge& e = graph.Node(ref.Vertex)->Edges[At(ref.Entry)];
        // The mark names the owner's entry, and the owner may be on either side, so the tree as it
        // is before the join tells which end is new.
        const bool ownerInside = inTree[At(ref.Vertex)];
        const std::int32_t treeSide = ownerInside ? ref.Vertex : e.ToIndex;
        const std::int32_t joins = ownerInside ? e.ToIndex : ref.Vertex;
        // The count is taken before the join, so it includes the chosen entry itself.
        choices_.push_back({ref, treeSide, joins, e.Weight, static_cast<std::size_t>(crossing)});
        join(joins);
    }
    // True if the run stopped with vertices still outside, as TPrimSpan::FirstPart does on a graph
    // that is not connected. An empty graph has 0 of 0 inside and is not stuck.
    stuck_ = inside < n;
}

// Marks the vertices in a tree just before choice `step`; a step at or past the number of choices
// gives the end of the run.
std::vector<bool> TPrimReasoning::TreeAt(std::size_t step) const {
    std::vector<bool> inTree(At(vertices_), false);
    if (vertices_ == 0)
        return inTree;
    inTree[0] = true;
    for (std::size_t k = 0; k < std::min(step, choices_.size()); ++k)
        inTree[At(choices_[k].Joins)] = true;
    for (const TPrimRestart& r : restarts_)
        if (r.Before <= step)
            inTree[At(r.Vertex)] = true;
    return inTree;
}

// Gathers the crossing entries before choice `step` by a scan of the whole graph, so the first one
// is the entry the run chose there.
std::vector<TCutEntry> TPrimReasoning::CutAt(const TGraphList& graph, std::size_t step) const {
    const std::vector<bool> inTree = TreeAt(step);
    std::vector<TCutEntry> cut;
    for (int v = 0; v < vertices_; ++v) {
        const TEdgeArray& edges = graph.Node(v)->Edges;
        for (std::size_t p = 0; p < edges.size(); ++p) {
            const TEdge& e = edges[p];
            // Both ends on the same side, which also drops loops.
            if (inTree[At(v)] == inTree[At(e.ToIndex)])
                continue;
            const bool ownerInside = inTree[At(v)];
            cut.push_back({{v, static_cast<int>(p)},
                           ownerInside ? v : e.ToIndex,
                           ownerInside ? e.ToIndex : v,
                           e.Weight});
        }
    }
    // Gathered in scan order, so a stable sort by weight gives the run's order.
    std::stable_sort(cut.begin(), cut.end(),
                     [](const TCutEntry& a, const TCutEntry& b) { return a.Weight < b.Weight; });
    return cut;
}

// Gives each outside vertex its lightest crossing entry. An owner of -1 means none, as for every
// vertex in a tree and for those no tree vertex has an entry to. If 0-3 weighs 4 and 1-3 weighs 2
// with 0 and 1 inside, vertex 3 gets 1-3.
std::vector<TCutEntry> TPrimReasoning::BestAt(const TGraphList& graph, std::size_t step) const {
    std::vector<TCutEntry> best(At(vertices_), TCutEntry{{-1, -1}, -1, -1, 0});
    // The cut is in the run's order: the first entry met at a vertex is its best.
    for (const TCutEntry& c : CutAt(graph, step))
        if (best[At(c.Outside)].Entry.Vertex < 0)
            best[At(c.Outside)] = c;
    return best;
}

// Explains choice `step`, or the end of the run when step is the number of choices or more.
// Restarts are not counted as steps and have RestartSentence.
std::string TPrimReasoning::Sentence(const TGraphList& graph, std::size_t step) const {
    if (step < choices_.size()) {
        const TPrimChoice& c = choices_[step];
        const std::vector<TCutEntry> cut = CutAt(graph, step);
        const std::string edge = EdgeText(graph, c.TreeSide, c.Joins);
        const std::string weight = Number(c.Weight);
        const std::string joins = VertexText(graph, c.Joins);
        // Without this case cut[1] below would not exist.
        if (cut.size() == 1)
            return Say(QT_TRANSLATE_NOOP("Report", "%1, weight %2: the only edge crossing between "
                                                   "the tree and the rest; %3 joins the tree"),
                       edge, weight, joins);
        // cut[0] is the chosen entry, so the next is the runner-up. At equal weight the stable
        // sort has put it second for its later place in the scan.
        const TCutEntry& second = cut[1];
        const std::string crossing = Number(static_cast<long long>(cut.size()));
        const std::string runnerUp = EdgeText(graph, second.TreeSide, second.Outside);
        const std::string runnerUpWeight = Number(second.Weight);
        if (second.Weight == c.Weight)
            return Say(QT_TRANSLATE_NOOP("Report",
                                         "%1, weight %2: the lightest of the %3 edges crossing "
                                         "between the tree and the rest; runner-up %4, weight %5 "
                                         "(as light, but later in the scan); %6 joins the tree"),
                       edge, weight, crossing, runnerUp, runnerUpWeight, joins);
        return Say(QT_TRANSLATE_NOOP("Report", "%1, weight %2: the lightest of the %3 edges "
                                               "crossing between the tree and the rest; runner-up "
                                               "%4, weight %5; %6 joins the tree"),
                   edge, weight, crossing, runnerUp, runnerUpWeight, joins);
    }
    if (vertices_ == 0)
        return Say(
            QT_TRANSLATE_NOOP("Report", "The graph has no vertex: there is no tree to grow"));
    if (stuck_) {
        // Vertex 0 and one vertex for each choice. A run that stops early makes no restart, so
        // nothing else is inside: 2 choices among 5 vertices give 3 inside and 2 outside.
        const long long inside = static_cast<long long>(choices_.size()) + 1;
        return Say(
            QT_TRANSLATE_NOOP("Report", "No edge crosses between the tree of %1 (%2) and "
                                        "the %3 outside it: the graph is not connected, and "
                                        "the run stops"),
            VertexText(graph, 0),
            Counted(QT_TRANSLATE_N_NOOP("Report", "%n vertex(es)"), inside, "vertex", "vertices"),
            Counted(QT_TRANSLATE_N_NOOP("Report", "%n vertex(es)"), vertices_ - inside, "vertex",
                    "vertices"));
    }
    if (vertices_ == 1)
        return Say(QT_TRANSLATE_NOOP("Report",
                                     "The tree holds the only vertex, %1: there is nothing to add"),
                   VertexText(graph, 0));
    const std::string edges = Counted(QT_TRANSLATE_N_NOOP("Report", "%n edge(s)"),
                                      static_cast<long long>(choices_.size()), "edge", "edges");
    // Each part has one edge fewer than it has vertices, so the edges number N minus the parts: 5
    // vertices with one restart make 2 parts and 3 edges.
    if (!restarts_.empty()) {
        const long long parts = static_cast<long long>(restarts_.size()) + 1;
        return Say(QT_TRANSLATE_NOOP("Report", "Every vertex is in a tree: %1 in %2 parts, "
                                               "N \u2212 %2 for %3 vertices; the graph is not "
                                               "connected, and the run ends with a forest"),
                   edges, Number(parts), Number(vertices_));
    }
    return Say(QT_TRANSLATE_NOOP("Report", "Every vertex is in the tree: %1, N \u2212 1 for %2 "
                                           "vertices, and the run ends"),
               edges, Number(vertices_));
}

std::string TPrimReasoning::RestartSentence(const TGraphList& graph, std::size_t r) const {
    // Indexes the restarts, not the choices; at() throws std::out_of_range for an r past the last
    // one.
    const TPrimRestart& restart = restarts_.at(r);
    return Say(QT_TRANSLATE_NOOP("Report", "No edge crosses between the trees grown so far and the "
                                           "rest: the run starts again at %1, the first vertex it "
                                           "has not reached"),
               VertexText(graph, restart.Vertex));
}

// Writes the choices in order with each restart ahead of the choice it precedes, then "none" if
// the run stopped with vertices outside.
void WritePrimExplain(const TGraphList& graph, const TPrimReasoning& reasoning,
                      const TLineWriter& write) {
    const std::vector<TPrimRestart>& restarts = reasoning.Restarts();
    auto restart = restarts.begin();
    // Must be called with k rising by one from 0: the iterator only moves on, and a restart whose
    // Before was passed over would block all later ones.
    const auto restartsBefore = [&](std::size_t k) {
        for (; restart != restarts.end() && restart->Before == k; ++restart)
            write("restart " + graph.Get(restart->Vertex));
    };
    for (std::size_t k = 0; k < reasoning.Choices().size(); ++k) {
        restartsBefore(k);
        const TPrimChoice& c = reasoning.Choices()[k];
        write("take " + graph.Get(c.TreeSide) + " " + graph.Get(c.Joins) + " " + Number(c.Weight) +
              " cut " + Number(static_cast<long long>(c.Crossing)));
    }
    // Restarts after the last choice, at vertices that gain no edge: with 3 vertices and only 0-1,
    // the restart at 2 has Before = 1, equal to the number of choices.
    restartsBefore(reasoning.Choices().size());
    if (reasoning.Stuck())
        write("none");
}

std::vector<std::string> PrimExplainLines(const TGraphList& graph,
                                          const TPrimReasoning& reasoning) {
    std::vector<std::string> lines;
    WritePrimExplain(graph, reasoning, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

TPrimExplained ExplainPrim(const TGraphList& graph, TPrimSpan span) {
    TPrimExplained explained;
    // The run has to be complete first, since the reasoning is a replay of its steps. The span
    // decides whether a graph that is not connected ends stuck or goes on with restarts.
    explained.Run = RunPrim(graph, TPrimQueue::Auto, span);
    explained.Reasoning = TPrimReasoning(graph, explained.Run);
    return explained;
}
