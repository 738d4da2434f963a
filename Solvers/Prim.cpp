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

// An entry seen from the end that does not own it.
struct TIncoming {
    std::int32_t Owner;
    std::int32_t Weight;
    std::uint32_t Id;
};

// The graph's entries numbered, and each copied to the vertex at its far end,
// so that adding a vertex to the tree reads its own array and one run of
// incoming entries. Loops come along; they never cross, since both ends are
// in the tree when either is.
class TEntryIndex {
public:
    explicit TEntryIndex(const TGraphList& graph) : n_(graph.Count()) {
        firstId_ = std::make_unique_for_overwrite<std::uint32_t[]>(At(n_) + 1);
        // Counted two places up, filled one place up: once filled, the
        // incoming entries of v start at firstIn_[v] and end at firstIn_[v + 1].
        firstIn_ = std::make_unique<std::uint32_t[]>(At(n_) + 2);
        long long weight = 0;
        std::uint32_t id = 0;
        for (int v = 0; v < n_; ++v) {
            firstId_[At(v)] = id;
            const auto& edges = graph.Node(v)->Edges;
            for (const TEdge& e : edges) {
                spanning::CheckFarEnd(e, n_);
                weight += e.Weight;
                ++firstIn_[At(e.ToIndex) + 2];
            }
            id += static_cast<std::uint32_t>(edges.size());
        }
        firstId_[At(n_)] = id;
        Weight = weight;
        for (std::size_t v = 2; v < At(n_) + 2; ++v)
            firstIn_[v] += firstIn_[v - 1];

        incoming_ = std::make_unique_for_overwrite<TIncoming[]>(id);
        id = 0;
        for (int v = 0; v < n_; ++v)
            for (const TEdge& e : graph.Node(v)->Edges)
                incoming_[firstIn_[At(e.ToIndex) + 1]++] = {v, e.Weight, id++};
    }

    std::uint32_t Entries() const { return firstId_[At(n_)]; }
    std::uint32_t FirstId(int v) const { return firstId_[At(v)]; }
    const TIncoming* begin(int v) const { return incoming_.get() + firstIn_[At(v)]; }
    const TIncoming* end(int v) const { return incoming_.get() + firstIn_[At(v) + 1]; }

    // The place of the entry with this number, which one of its two ends owns.
    TEntryRef Entry(std::uint32_t id, int end, int otherEnd) const {
        const int owner = firstId_[At(end)] <= id && id < firstId_[At(end) + 1] ? end : otherEnd;
        return {owner, static_cast<int>(id - firstId_[At(owner)])};
    }

    long long Weight = 0; // of all entries, loops included

private:
    int n_;
    std::unique_ptr<std::uint32_t[]> firstId_; // by vertex: the number of its first entry
    std::unique_ptr<std::uint32_t[]> firstIn_; // by vertex: where its incoming entries start
    std::unique_ptr<TIncoming[]> incoming_;
};

// The vertices outside the tree that a crossing entry reaches, scanned whole
// for the least rank at each step: O(V) a step, no sifting.
class TArrayQueue {
public:
    explicit TArrayQueue(int n) : place_(At(n), Absent) {
        vertex_.reserve(At(n));
        rank_.reserve(At(n));
    }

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
    // The tree-side end of that entry; read only where best has been lowered.
    const auto via = std::make_unique_for_overwrite<std::int32_t[]>(At(n));
    Queue queue(n);
    std::vector<spanning::TLineParts> lines;
    lines.reserve(At(n - 1));
    run.Steps.reserve(At(n - 1));

    const auto offer = [&](int x, int other, std::uint64_t rank) {
        if (rank < best[At(other)]) {
            best[At(other)] = rank;
            via[At(other)] = x;
            queue.Lower(other, rank);
        }
    };
    const auto join = [&](int x) {
        best[At(x)] = Inside;
        std::uint32_t id = index.FirstId(x);
        for (const TEdge& e : graph.Node(x)->Edges)
            offer(x, e.ToIndex, Rank(e.Weight, id++));
        for (const TIncoming *it = index.begin(x), *end = index.end(x); it != end; ++it)
            offer(x, it->Owner, Rank(it->Weight, it->Id));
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
        lines.push_back({via[At(v)], v, weight});
        run.Steps.emplace_back();
        run.Steps.back().Marks.push_back(
            index.Entry(static_cast<std::uint32_t>(rank), v, via[At(v)]));
        treeWeight += weight;
        join(v);
    }
    spanning::WritePrimLines(graph, lines, run);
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
