#include "Solvers/SpanningReport.h"
#include "Solvers/Index.h"
#include "Solvers/SpanningTree.h"
#include "Solvers/VertexHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// The key both engines order crossing entries by: the heap engine keeps it in
// TVertexHeap's slots, the matrix engine in its matrix and its best array.
// Entries are numbered in scan order (owner position, then place in its
// array), so (weight, number) orders them exactly as a full scan prefers
// them. The key packs that pair into one number with the same order, plus
// one:
//     key = ((weight with its sign bit flipped) << 32 | number) + 1
// Flipping the sign bit turns the signed order of weights into the unsigned
// order of the high half. Two values stay free for the vertices' state:
// Closed (0), a vertex in the tree, which no key equals since even the least
// weight's first entry has key 1, and no key is below, so a closed vertex is
// never offered a better entry; and NoKey (all ones), a vertex with no
// crossing entry yet, which no key reaches since the store's entry count is a
// 32-bit signed number and so every entry number is below 2^31.
constexpr std::uint64_t Closed = 0;
constexpr std::uint64_t NoKey = ~std::uint64_t{0};
static_assert(NoKey == TVertexHeap::NoKey && Closed == TVertexHeap::ClosedKey);

std::uint64_t Key(std::int32_t weight, std::uint32_t id) {
    return (std::uint64_t{static_cast<std::uint32_t>(weight) ^ 0x80000000u} << 32 | id) + 1;
}

std::int32_t WeightOf(std::uint64_t key) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>((key - 1) >> 32) ^ 0x80000000u);
}

std::uint32_t IdOf(std::uint64_t key) {
    return static_cast<std::uint32_t>(key - 1);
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

// By pair of vertices, the least key of an entry between them, either way
// (NoKey: none), held for both orders so that a vertex's row is one run of
// memory. O(V^2) memory: for dense graphs only.
class TKeyMatrix : public TEntryNumbers {
public:
    explicit TKeyMatrix(const TGraphList& graph)
        : TEntryNumbers(graph.Count()),
          key_(std::make_unique_for_overwrite<std::uint64_t[]>(At(n_) * At(n_))) {
        static_assert(NoKey == ~std::uint64_t{0}, "the fill below writes all ones");
        std::memset(key_.get(), 0xff, sizeof(std::uint64_t) * At(n_) * At(n_));
        long long weight = 0;
        std::uint32_t id = 0;
        for (int v = 0; v < n_; ++v) {
            firstId_[At(v)] = id;
            std::uint64_t* const row = Row(v);
            for (const TEdge& e : graph.Node(v)->Edges) {
                spanning::CheckFarEnd(e, n_);
                weight += e.Weight;
                const std::uint64_t key = Key(e.Weight, id++);
                if (key < row[At(e.ToIndex)]) {
                    row[At(e.ToIndex)] = key;
                    Row(e.ToIndex)[At(v)] = key;
                }
            }
        }
        firstId_[At(n_)] = id;
        Weight = weight;
    }

    std::uint64_t* Row(int v) const { return key_.get() + At(v) * At(n_); }

private:
    std::unique_ptr<std::uint64_t[]> key_;
};

// What a growth writes besides the marks: the header, lines and closing
// lines, or nothing for the tree alone.
enum class TReport { Written, None };

// The step of a vertex v that has just joined the tree by the entry of this
// key from via, found at `mark`: its line (for a written report) and its mark.
void AddStep(TEntryRef mark, int v, int via, std::uint64_t key, TReport report,
             std::vector<spanning::TLineParts>& lines, TSpanningRun& run) {
    if (report == TReport::Written)
        lines.push_back({via, v, WeightOf(key)});
    run.Steps.emplace_back();
    run.Steps.back().Marks.push_back(mark);
}

// A restart at vertex r: a step with its line and no mark.
void AddRestart(int r, std::vector<spanning::TLineParts>& lines, TSpanningRun& run) {
    lines.push_back({r, spanning::TLineParts::Restart, 0});
    run.Steps.emplace_back();
}

void Finish(const TGraphList& graph, const std::vector<spanning::TLineParts>& lines, bool restarted,
            TReport report, TSpanningRun& run) {
    if (report == TReport::None) {
        run.Closing.clear();
        return;
    }
    long long treeWeight = 0, treeEdges = 0;
    for (const spanning::TLineParts& line : lines)
        if (line.Second != spanning::TLineParts::Restart) {
            treeWeight += line.Weight;
            ++treeEdges;
        }
    spanning::WriteStepLines(graph, lines, spanning::PrimLine, run);
    if (restarted)
        run.Closing.push_back(spanning::NotConnectedLine);
    spanning::AppendSummary(run.Closing, treeEdges, treeWeight);
}

// Grows the tree from vertex 0. Every outside vertex keeps the key of its
// least crossing entry, lowered as the tree grows; the heap gives the vertex
// whose key is least, which is the entry a full scan would choose.
void GrowByHeap(const TGraphList& graph, TPrimSpan span, TReport report, TSpanningRun& run) {
    // Kept by the store while the entries stay as they are.
    const std::shared_ptr<const TEndsIndex> ends = graph.EndsIndex();
    const TEndsIndex& index = *ends;
    if (report == TReport::Written)
        run.Header = spanning::HeaderLines(graph.Count(), index.Entries(), index.TotalWeight(),
                                           spanning::PrimTitle);
    const int n = graph.Count();
    // By outside vertex: the key of its least crossing entry and that
    // entry's tree-side end.
    TVertexHeap queue(n);
    std::vector<spanning::TLineParts> lines;
    if (report == TReport::Written)
        lines.reserve(At(n - 1));
    run.Steps.reserve(At(n - 1));

    const auto join = [&](int x) {
        for (const TEndsIndex::TArc& arc : index.Around(x))
            queue.Offer(arc.Far, Key(arc.Weight, arc.Id), x);
    };
    // The place of the entry with this number, which v or via owns.
    const auto place = [&](std::uint32_t id, int v, int via) {
        const int owner = index.FirstId(v) <= id && id < index.FirstId(v + 1) ? v : via;
        return TEntryRef{owner, static_cast<int>(id - index.FirstId(owner))};
    };

    queue.Close(0);
    join(0);
    bool restarted = false;
    for (int inside = 1, unreached = 1; inside < n; ++inside) {
        if (queue.Empty()) {
            if (span == TPrimSpan::FirstPart) {
                run.Closing.push_back(spanning::NotConnectedLine);
                break;
            }
            // Every vertex below `unreached` is in a tree already.
            while (queue.IsClosed(unreached))
                ++unreached;
            AddRestart(unreached, lines, run);
            queue.Close(unreached);
            join(unreached);
            restarted = true;
            continue;
        }
        const TVertexHeap::TTop top = queue.PopMin();
        AddStep(place(IdOf(top.Key), top.Vertex, top.Value), top.Vertex, top.Value, top.Key, report,
                lines, run);
        join(top.Vertex);
    }
    Finish(graph, lines, restarted, report, run);
}

// The same growth on the key matrix: adding a vertex lowers the other
// vertices from its row and finds the next one in the same pass, O(V) a step.
void GrowByMatrix(const TGraphList& graph, TPrimSpan span, TReport report, TSpanningRun& run) {
    const TKeyMatrix matrix(graph);
    if (report == TReport::Written)
        run.Header = spanning::HeaderLines(graph.Count(), matrix.Entries(), matrix.Weight,
                                           spanning::PrimTitle);
    const int n = graph.Count();
    // By vertex: the key of its least crossing entry, or Closed.
    std::vector<std::uint64_t> best(At(n), NoKey);
    const auto via = std::make_unique_for_overwrite<std::int32_t[]>(At(n));
    std::vector<spanning::TLineParts> lines;
    if (report == TReport::Written)
        lines.reserve(At(n - 1));
    run.Steps.reserve(At(n - 1));

    int x = 0;
    best[0] = Closed;
    bool restarted = false;
    for (int inside = 1, unreached = 1; inside < n; ++inside) {
        const std::uint64_t* const row = matrix.Row(x);
        // The least of best - 1 over all vertices: Closed wraps to the top,
        // so the least is an outside vertex, and NoKey - 1 means none.
        std::uint64_t least = NoKey;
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
        if (least >= NoKey - 1) {
            if (span == TPrimSpan::FirstPart) {
                run.Closing.push_back(spanning::NotConnectedLine);
                break;
            }
            while (best[At(unreached)] == Closed)
                ++unreached;
            AddRestart(unreached, lines, run);
            best[At(unreached)] = Closed;
            x = unreached;
            restarted = true;
            continue;
        }
        AddStep(matrix.Entry(IdOf(least + 1), next, via[At(next)]), next, via[At(next)], least + 1,
                report, lines, run);
        best[At(next)] = Closed;
        x = next;
    }
    Finish(graph, lines, restarted, report, run);
}

TSpanningRun PrimPass(const TGraphList& graph, TPrimQueue queue, TPrimSpan span, TReport report) {
    const int n = graph.Count();
    TSpanningRun run;
    if (n == 0) {
        if (report == TReport::None)
            return run;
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
        GrowByMatrix(graph, span, report, run);
    else
        GrowByHeap(graph, span, report, run);
    return run;
}

} // namespace

TSpanningRun RunPrim(const TGraphList& graph, TPrimQueue queue, TPrimSpan span) {
    return PrimPass(graph, queue, span, TReport::Written);
}

TSpanningRun PrimTree(const TGraphList& graph, TPrimQueue queue) {
    return PrimPass(graph, queue, TPrimSpan::FirstPart, TReport::None);
}
