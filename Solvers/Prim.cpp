#include "Solvers/SpanningReport.h"
#include "Solvers/SpanningTree.h"
#include "Solvers/VertexHeap.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

std::size_t At(long long i) {
    return static_cast<std::size_t>(i);
}

// Entries are numbered in scan order (owner position, then place in its
// array), so (weight, number) orders crossing entries exactly as a full scan
// prefers them. Rank packs the pair into one number with that order.
std::uint64_t Rank(std::int32_t weight, std::uint32_t id) {
    return std::uint64_t{static_cast<std::uint32_t>(weight) ^ 0x80000000u} << 32 | id;
}

std::int32_t WeightOf(std::uint64_t rank) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(rank >> 32) ^ 0x80000000u);
}

// An entry seen from one of its ends.
struct TIncidence {
    std::int32_t Other;
    std::int32_t Weight;
    std::uint32_t Id;
};

// The graph's entries numbered, and copied around each of their two ends
// into one contiguous array, so that adding a vertex to the tree reads one
// run of memory. Loops are left out: they never cross.
class TEntryIndex {
public:
    explicit TEntryIndex(const TGraphList& graph) {
        const int n = graph.Count();
        firstId_.assign(At(n) + 1, 0);
        firstIncidence_.assign(At(n) + 1, 0);
        // Counters of the vertex at hand stay in registers.
        long long weight = 0;
        for (int v = 0; v < n; ++v) {
            const std::vector<TEdge>& edges = graph.Node(v)->Edges;
            std::uint32_t own = 0;
            for (const TEdge& e : edges) {
                spanning::CheckFarEnd(e, n);
                weight += e.Weight;
                if (e.ToIndex != v) {
                    ++own;
                    ++firstIncidence_[At(e.ToIndex) + 1];
                }
            }
            firstId_[At(v) + 1] = firstId_[At(v)] + static_cast<std::uint32_t>(edges.size());
            firstIncidence_[At(v) + 1] += own;
        }
        Weight = weight;
        for (std::size_t v = 0; v < At(n); ++v)
            firstIncidence_[v + 1] += firstIncidence_[v];

        incidences_ = std::make_unique_for_overwrite<TIncidence[]>(firstIncidence_.back());
        std::vector<std::uint32_t> fill(firstIncidence_.begin(), firstIncidence_.end() - 1);
        for (int v = 0; v < n; ++v) {
            const std::vector<TEdge>& edges = graph.Node(v)->Edges;
            std::uint32_t at = fill[At(v)];
            std::uint32_t id = firstId_[At(v)];
            for (const TEdge& e : edges) {
                if (e.ToIndex != v) {
                    incidences_[at++] = {e.ToIndex, e.Weight, id};
                    incidences_[fill[At(e.ToIndex)]++] = {v, e.Weight, id};
                }
                ++id;
            }
            fill[At(v)] = at;
        }
    }

    std::uint32_t Entries() const { return firstId_.back(); }
    const TIncidence* begin(int v) const { return incidences_.get() + firstIncidence_[At(v)]; }
    const TIncidence* end(int v) const { return incidences_.get() + firstIncidence_[At(v) + 1]; }

    // The place of the entry with this number, which one of its two ends owns.
    TEntryRef Entry(std::uint32_t id, int end, int otherEnd) const {
        const int owner = firstId_[At(end)] <= id && id < firstId_[At(end) + 1] ? end : otherEnd;
        return {owner, static_cast<int>(id - firstId_[At(owner)])};
    }

    long long Weight = 0; // of all entries, loops included

private:
    std::vector<std::uint32_t> firstId_;        // by vertex: the number of its first entry
    std::vector<std::uint32_t> firstIncidence_; // by vertex: where its incidences start
    std::unique_ptr<TIncidence[]> incidences_;
};

// The vertices outside the tree that a crossing entry reaches, scanned whole
// for the least rank at each step: O(V) a step, no sifting.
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

// Grows the tree from vertex 0. Every outside vertex keeps the rank of its
// least crossing entry, lowered as the tree grows; the queue gives the vertex
// whose rank is least, which is the entry a full scan would choose.
template <class Queue>
void Grow(const TGraphList& graph, const TEntryIndex& index, TSpanningRun& run) {
    const int n = graph.Count();
    // By vertex: the least rank of a crossing entry (NoRank: none yet), and 0
    // once the vertex is in the tree, which no rank goes below.
    constexpr std::uint64_t NoRank = ~std::uint64_t{0};
    constexpr std::uint64_t Inside = 0;
    std::vector<std::uint64_t> best(At(n), NoRank);
    std::vector<std::int32_t> via(At(n), -1); // the tree-side end of that entry
    Queue queue(n);
    run.Steps.reserve(At(n - 1));

    const auto join = [&](int x) {
        best[At(x)] = Inside;
        for (const TIncidence* it = index.begin(x); it != index.end(x); ++it) {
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
        run.Steps.push_back({spanning::PrimLine(graph.Get(via[At(v)]), graph.Get(v), weight), {}});
        run.Steps.back().Marks.push_back(
            index.Entry(static_cast<std::uint32_t>(rank), v, via[At(v)]));
        treeWeight += weight;
        join(v);
    }
    spanning::AppendSummary(run.Closing, static_cast<long long>(run.Steps.size()), treeWeight);
}

} // namespace

TSpanningRun RunPrim(const TGraphList& graph, TPrimQueue queue) {
    const int n = graph.Count();
    const TEntryIndex index(graph);

    TSpanningRun run;
    run.Header = spanning::HeaderLines(n, index.Entries(), index.Weight, spanning::PrimTitle);
    if (n == 0) {
        spanning::AppendSummary(run.Closing, 0, 0);
        return run;
    }
    if (queue == TPrimQueue::Auto) {
        // Scanning every outside vertex per step beats the heap's sifts once
        // the entries reach about a quarter of all ordered pairs.
        const bool dense = 4.0 * index.Entries() >= static_cast<double>(n) * n;
        queue = dense ? TPrimQueue::Array : TPrimQueue::Heap;
    }
    if (queue == TPrimQueue::Array)
        Grow<TArrayQueue>(graph, index, run);
    else
        Grow<TVertexHeap>(graph, index, run);
    return run;
}
