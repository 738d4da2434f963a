#include "Solvers/SpanningReport.h"
#include "Solvers/SpanningTree.h"
#include "Solvers/VertexHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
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

// The graph's entries numbered in scan order, and the place of an entry found
// again from its number.
class TEntryNumbers {
public:
    std::uint32_t Entries() const { return firstId_[At(n_)]; }

    // The place of the entry with this number, which one of its two ends owns.
    TEntryRef Entry(std::uint32_t id, int end, int otherEnd) const {
        const int owner = firstId_[At(end)] <= id && id < firstId_[At(end) + 1] ? end : otherEnd;
        return {owner, static_cast<int>(id - firstId_[At(owner)])};
    }

    long long Weight = 0; // of all entries, loops included

protected:
    explicit TEntryNumbers(int n)
        : n_(n), firstId_(std::make_unique_for_overwrite<std::uint32_t[]>(At(n) + 1)) {}

    int n_;
    std::unique_ptr<std::uint32_t[]> firstId_; // by vertex: the number of its first entry
};

// An entry seen from one of its ends: the vertex at the other end, the
// entry's weight and its number.
struct TArc {
    std::int32_t Far;
    std::int32_t Weight;
    std::uint32_t Id;
};

// Each entry listed at both of its ends, every vertex's in one run, so that
// adding a vertex to the tree reads one run of memory and not the graph's
// scattered arrays. Loops are left out: they never cross, since both ends are
// in the tree when either is.
class TArcIndex : public TEntryNumbers {
public:
    explicit TArcIndex(const TGraphList& graph) : TEntryNumbers(graph.Count()) {
        // Counted two places up, filled one place up: once filled, the arcs
        // of v start at firstArc_[v] and end at firstArc_[v + 1].
        firstArc_ = std::make_unique<std::uint32_t[]>(At(n_) + 2);
        long long weight = 0;
        std::uint32_t id = 0;
        for (int v = 0; v < n_; ++v) {
            firstId_[At(v)] = id;
            const auto& edges = graph.Node(v)->Edges;
            std::uint32_t own = static_cast<std::uint32_t>(edges.size());
            for (const TEdge& e : edges) {
                spanning::CheckFarEnd(e, n_);
                weight += e.Weight;
                if (e.ToIndex == v)
                    --own;
                else
                    ++firstArc_[At(e.ToIndex) + 2];
            }
            firstArc_[At(v) + 2] += own;
            id += static_cast<std::uint32_t>(edges.size());
        }
        firstId_[At(n_)] = id;
        Weight = weight;
        for (std::size_t v = 2; v < At(n_) + 2; ++v)
            firstArc_[v] += firstArc_[v - 1];

        arcs_ = std::make_unique_for_overwrite<TArc[]>(2 * std::size_t{id});
        TArc* const arcs = arcs_.get();
        std::uint32_t* const next = firstArc_.get() + 1;
        id = 0;
        for (int v = 0; v < n_; ++v) {
            // Kept in a register: the stores to arcs could alias next[v].
            std::uint32_t own = next[At(v)];
            for (const TEdge& e : graph.Node(v)->Edges) {
                if (e.ToIndex != v) {
                    arcs[own++] = {e.ToIndex, e.Weight, id};
                    arcs[next[At(e.ToIndex)]++] = {v, e.Weight, id};
                }
                ++id;
            }
            next[At(v)] = own;
        }
    }

    const TArc* begin(int v) const { return arcs_.get() + firstArc_[At(v)]; }
    const TArc* end(int v) const { return arcs_.get() + firstArc_[At(v) + 1]; }

private:
    std::unique_ptr<std::uint32_t[]> firstArc_; // by vertex: where its arcs start
    std::unique_ptr<TArc[]> arcs_;
};

// By pair of vertices, one more than the least rank of an entry between them,
// either way (NoRank: none), held for both orders so that a vertex's row is one run of
// memory. O(V^2) memory: for dense graphs only.
class TRankMatrix : public TEntryNumbers {
public:
    static constexpr std::uint64_t NoRank = ~std::uint64_t{0};

    explicit TRankMatrix(const TGraphList& graph)
        : TEntryNumbers(graph.Count()),
          rank_(std::make_unique_for_overwrite<std::uint64_t[]>(At(n_) * At(n_))) {
        std::memset(rank_.get(), 0xff, sizeof(std::uint64_t) * At(n_) * At(n_)); // NoRank
        long long weight = 0;
        std::uint32_t id = 0;
        for (int v = 0; v < n_; ++v) {
            firstId_[At(v)] = id;
            std::uint64_t* const row = Row(v);
            for (const TEdge& e : graph.Node(v)->Edges) {
                spanning::CheckFarEnd(e, n_);
                weight += e.Weight;
                // Never 0, and below NoRank while there are fewer than
                // 2^32 - 1 entries.
                const std::uint64_t rank = Rank(e.Weight, id++) + 1;
                if (rank < row[At(e.ToIndex)]) {
                    row[At(e.ToIndex)] = rank;
                    Row(e.ToIndex)[At(v)] = rank;
                }
            }
        }
        firstId_[At(n_)] = id;
        Weight = weight;
    }

    std::uint64_t* Row(int v) const { return rank_.get() + At(v) * At(n_); }

private:
    std::unique_ptr<std::uint64_t[]> rank_;
};

// By vertex, the least rank of a crossing entry (NoRank: none yet), and 0
// once the vertex is in the tree, which no rank goes below.
constexpr std::uint64_t NoRank = TRankMatrix::NoRank;
constexpr std::uint64_t Inside = 0;

// The step of a vertex that has just joined the tree: its line and its mark.
void AddStep(const TEntryNumbers& numbers, int v, int via, std::uint64_t rank,
             std::vector<spanning::TLineParts>& lines, TSpanningRun& run) {
    lines.push_back({via, v, WeightOf(rank)});
    run.Steps.emplace_back();
    run.Steps.back().Marks.push_back(numbers.Entry(static_cast<std::uint32_t>(rank), v, via));
}

void Finish(const TGraphList& graph, const std::vector<spanning::TLineParts>& lines,
            TSpanningRun& run) {
    long long treeWeight = 0;
    for (const spanning::TLineParts& line : lines)
        treeWeight += line.Weight;
    spanning::WritePrimLines(graph, lines, run);
    spanning::AppendSummary(run.Closing, static_cast<long long>(run.Steps.size()), treeWeight);
}

// Grows the tree from vertex 0. Every outside vertex keeps the rank of its
// least crossing entry, lowered as the tree grows; the heap gives the vertex
// whose rank is least, which is the entry a full scan would choose.
void GrowByHeap(const TGraphList& graph, TSpanningRun& run) {
    const TArcIndex index(graph);
    run.Header =
        spanning::HeaderLines(graph.Count(), index.Entries(), index.Weight, spanning::PrimTitle);
    const int n = graph.Count();
    // By outside vertex: the rank of its least crossing entry and that
    // entry's tree-side end.
    TVertexHeap queue(n);
    std::vector<spanning::TLineParts> lines;
    lines.reserve(At(n - 1));
    run.Steps.reserve(At(n - 1));

    const auto join = [&](int x) {
        for (const TArc *it = index.begin(x), *end = index.end(x); it != end; ++it)
            queue.Offer(it->Far, Rank(it->Weight, it->Id), x);
    };

    queue.Close(0);
    join(0);
    for (int inside = 1; inside < n; ++inside) {
        if (queue.Empty()) {
            run.Closing.push_back(spanning::NotConnectedLine);
            break;
        }
        const TVertexHeap::TTop top = queue.PopMin();
        AddStep(index, top.Vertex, top.Value, top.Key, lines, run);
        join(top.Vertex);
    }
    Finish(graph, lines, run);
}

// The same growth on the rank matrix: adding a vertex lowers the other
// vertices from its row and finds the next one in the same pass, O(V) a step.
void GrowByMatrix(const TGraphList& graph, TSpanningRun& run) {
    const TRankMatrix matrix(graph);
    run.Header =
        spanning::HeaderLines(graph.Count(), matrix.Entries(), matrix.Weight, spanning::PrimTitle);
    const int n = graph.Count();
    std::vector<std::uint64_t> best(At(n), NoRank);
    // Here best holds ranks as the matrix does, one more, so that only Inside
    // is 0.
    const auto via = std::make_unique_for_overwrite<std::int32_t[]>(At(n));
    std::vector<spanning::TLineParts> lines;
    lines.reserve(At(n - 1));
    run.Steps.reserve(At(n - 1));

    int x = 0;
    best[0] = Inside;
    for (int inside = 1; inside < n; ++inside) {
        const std::uint64_t* const row = matrix.Row(x);
        // The least of best - 1 over all vertices, the rank itself: Inside
        // wraps to the top, so the least is an outside vertex, and NoRank - 1
        // means none.
        std::uint64_t least = NoRank;
        int next = -1;
        for (int u = 0; u < n; ++u) {
            std::uint64_t b = best[At(u)];
            if (row[u] < b) {
                b = row[u];
                best[At(u)] = b;
                via[At(u)] = x;
            }
            if (b - 1 < least) {
                least = b - 1;
                next = u;
            }
        }
        if (least >= NoRank - 1) {
            run.Closing.push_back(spanning::NotConnectedLine);
            break;
        }
        AddStep(matrix, next, via[At(next)], least, lines, run);
        best[At(next)] = Inside;
        x = next;
    }
    Finish(graph, lines, run);
}

} // namespace

TSpanningRun RunPrim(const TGraphList& graph, TPrimQueue queue) {
    const int n = graph.Count();
    TSpanningRun run;
    if (n == 0) {
        run.Header = spanning::HeaderLines(0, 0, 0, spanning::PrimTitle);
        spanning::AppendSummary(run.Closing, 0, 0);
        return run;
    }
    if (queue == TPrimQueue::Auto) {
        // Scanning every vertex per step beats the heap's sifts once the
        // entries reach about a quarter of all ordered pairs.
        std::size_t entries = 0;
        for (int v = 0; v < n; ++v)
            entries += graph.Node(v)->Edges.size();
        const bool dense = 4.0 * static_cast<double>(entries) >= static_cast<double>(n) * n;
        queue = dense ? TPrimQueue::Array : TPrimQueue::Heap;
    }
    if (queue == TPrimQueue::Array)
        GrowByMatrix(graph, run);
    else
        GrowByHeap(graph, run);
    return run;
}
