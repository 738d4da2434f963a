#include "Platform/SysUtils.h"
#include "Solvers/SpanningReport.h"
#include "Solvers/SpanningTree.h"
#include "Solvers/VertexHeap.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

std::size_t At(long long i) {
    return static_cast<std::size_t>(i);
}

// An entry seen from one of its ends. Id numbers the graph's entries in scan
// order (owner position, then place in its array), so (Weight, Id) orders
// crossing entries exactly as the full scan prefers them.
struct TIncidence {
    std::int32_t Other;
    std::int32_t Weight;
    std::uint32_t Id;
};

// (Weight, Id) as one number with the same order.
std::uint64_t Rank(std::int32_t weight, std::uint32_t id) {
    return std::uint64_t{static_cast<std::uint32_t>(weight) ^ 0x80000000u} << 32 | id;
}

std::int32_t WeightOf(std::uint64_t rank) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(rank >> 32) ^ 0x80000000u);
}

// Above every rank: no crossing entry reaches the vertex yet.
constexpr std::uint64_t NoRank = std::numeric_limits<std::uint64_t>::max();

// The graph's entries around each vertex, both directions, without loops
// (an entry from a vertex to itself never crosses).
class TIncidences {
public:
    explicit TIncidences(const TGraphList& graph) : first_(At(graph.Count()) + 1, 0) {
        const int n = graph.Count();
        firstId_.resize(At(n) + 1, 0);
        for (int v = 0; v < n; ++v) {
            const std::vector<TEdge>& edges = graph.Node(v)->Edges;
            firstId_[At(v) + 1] = firstId_[At(v)] + static_cast<std::uint32_t>(edges.size());
            for (const TEdge& e : edges) {
                spanning::CheckEnds(e, n);
                Weight += e.Weight;
                if (e.FromIndex != e.ToIndex) {
                    ++first_[At(e.FromIndex) + 1];
                    ++first_[At(e.ToIndex) + 1];
                }
            }
        }
        for (std::size_t v = 0; v < At(n); ++v)
            first_[v + 1] += first_[v];
        items_.resize(first_.back());
        std::vector<std::size_t> fill(first_.begin(), first_.end() - 1);
        for (int v = 0; v < n; ++v) {
            const std::vector<TEdge>& edges = graph.Node(v)->Edges;
            for (std::size_t p = 0; p < edges.size(); ++p) {
                const TEdge& e = edges[p];
                if (e.FromIndex == e.ToIndex)
                    continue;
                const std::uint32_t id = firstId_[At(v)] + static_cast<std::uint32_t>(p);
                items_[fill[At(e.FromIndex)]++] = {e.ToIndex, e.Weight, id};
                items_[fill[At(e.ToIndex)]++] = {e.FromIndex, e.Weight, id};
            }
        }
    }

    const TIncidence* begin(int v) const { return items_.data() + first_[At(v)]; }
    const TIncidence* end(int v) const { return items_.data() + first_[At(v) + 1]; }
    std::size_t Size() const { return items_.size(); }
    std::uint32_t Entries() const { return firstId_.back(); }

    // The owner and place of the entry with this id.
    TEntryRef Entry(std::uint32_t id) const {
        const auto owner =
            std::upper_bound(firstId_.begin(), firstId_.end(), id) - firstId_.begin() - 1;
        return {static_cast<int>(owner), static_cast<int>(id - firstId_[At(owner)])};
    }

    long long Weight = 0; // of all entries, loops included

private:
    std::vector<std::size_t> first_;     // by vertex: where its incidences start
    std::vector<std::uint32_t> firstId_; // by vertex: the id of its first entry
    std::vector<TIncidence> items_;
};

// The vertices outside the tree with the rank of their least crossing entry.
// Both kinds give the outside vertex of least rank; ranks are distinct.
class TArrayQueue {
public:
    explicit TArrayQueue(int n) : place_(At(n), Absent) {}

    bool Empty() const { return vertex_.empty(); }

    void Lower(int v, std::uint64_t rank) {
        std::int32_t& at = place_[At(v)];
        if (at == Absent) {
            at = static_cast<std::int32_t>(vertex_.size());
            vertex_.push_back(v);
            rank_.push_back(rank);
        } else {
            rank_[At(at)] = rank;
        }
    }

    int PopMin() {
        const std::size_t least = At(std::min_element(rank_.begin(), rank_.end()) - rank_.begin());
        const int v = vertex_[least];
        place_[At(v)] = Absent;
        vertex_[least] = vertex_.back();
        rank_[least] = rank_.back();
        place_[At(vertex_[least])] = static_cast<std::int32_t>(least);
        vertex_.pop_back();
        rank_.pop_back();
        return v;
    }

private:
    static constexpr std::int32_t Absent = -1;
    std::vector<std::int32_t> vertex_;
    std::vector<std::uint64_t> rank_;
    std::vector<std::int32_t> place_;
};

template <class Queue>
void Grow(const TGraphList& graph, const TIncidences& around, TSpanningRun& run) {
    const int n = graph.Count();
    std::vector<std::uint64_t> best(At(n), NoRank); // least crossing rank, by outside vertex
    std::vector<std::int32_t> via(At(n), -1);       // its tree-side end
    std::vector<char> inTree(At(n), 0);
    Queue queue(n);
    run.Steps.reserve(At(n - 1));

    const auto join = [&](int x) {
        inTree[At(x)] = 1;
        for (const TIncidence* it = around.begin(x); it != around.end(x); ++it) {
            if (inTree[At(it->Other)])
                continue;
            const std::uint64_t rank = Rank(it->Weight, it->Id);
            if (rank < best[At(it->Other)]) {
                best[At(it->Other)] = rank;
                via[At(it->Other)] = x;
                queue.Lower(it->Other, rank);
            }
        }
    };

    long long treeWeight = 0;
    join(0);
    for (int inside = 1; inside < n; ++inside) {
        if (queue.Empty()) {
            run.Closing.push_back(spanning::NotConnectedLine);
            break;
        }
        const int v = queue.PopMin();
        const std::uint64_t rank = best[At(v)];
        const std::int32_t weight = WeightOf(rank);
        TTreeStep step{Format("Connect %s to %s, Weight %d", graph.Get(via[At(v)]).c_str(),
                              graph.Get(v).c_str(), weight),
                       {}};
        step.Marks.push_back(around.Entry(static_cast<std::uint32_t>(rank)));
        run.Steps.push_back(std::move(step));
        treeWeight += weight;
        join(v);
    }
    spanning::AppendSummary(run.Closing, static_cast<long long>(run.Steps.size()), treeWeight);
}

} // namespace

TSpanningRun RunPrim(const TGraphList& graph, TPrimQueue queue) {
    const int n = graph.Count();
    const TIncidences around(graph);

    TSpanningRun run;
    run.Header = spanning::HeaderLines(n, around.Entries(), around.Weight, spanning::PrimTitle);
    if (n == 0) {
        spanning::AppendSummary(run.Closing, 0, 0);
        return run;
    }
    if (queue == TPrimQueue::Auto) {
        // Dense: scanning every outside vertex per step beats the heap's sifts
        // once the average degree reaches about half the vertices.
        const bool dense = 2.0 * static_cast<double>(around.Size()) >= static_cast<double>(n) * n;
        queue = dense ? TPrimQueue::Array : TPrimQueue::Heap;
    }
    if (queue == TPrimQueue::Array)
        Grow<TArrayQueue>(graph, around, run);
    else
        Grow<TVertexHeap>(graph, around, run);
    return run;
}
