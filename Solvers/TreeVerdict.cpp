#include "Solvers/TreeVerdict.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/DisjointSets.h"
#include "Solvers/Index.h"
#include "Solvers/SpanningReport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

namespace {

// One entry as an undirected edge, with its place among all entries.
struct TItem {
    std::int32_t Weight;
    std::int32_t A; // the owner
    std::int32_t B; // the far end
    std::uint32_t Flat;
};

// Stable least-significant-digit radix sort by weight, 11 bits at a time,
// skipping the digits in which no two weights differ: one pass for the
// weights that a user types.
void SortByWeight(std::vector<TItem>& items) {
    constexpr unsigned DigitBits = 11;
    constexpr std::size_t Buckets = std::size_t{1} << DigitBits;
    const auto key = [](const TItem& item) {
        return static_cast<std::uint32_t>(item.Weight) ^ 0x80000000u;
    };
    if (items.size() < 2)
        return;
    std::uint32_t differing = 0;
    const std::uint32_t first = key(items.front());
    for (const TItem& item : items)
        differing |= key(item) ^ first;
    std::vector<TItem> scratch;
    std::array<std::uint32_t, Buckets> count;
    for (unsigned shift = 0; shift < 32; shift += DigitBits) {
        if ((differing >> shift & (Buckets - 1)) == 0)
            continue;
        scratch.resize(items.size());
        count.fill(0);
        for (const TItem& item : items)
            ++count[key(item) >> shift & (Buckets - 1)];
        std::uint32_t next = 0;
        for (std::uint32_t& c : count)
            next += std::exchange(c, next);
        for (const TItem& item : items)
            scratch[count[key(item) >> shift & (Buckets - 1)]++] = item;
        items.swap(scratch);
    }
}

const TEdge& EntryAt(const TGraphList& graph, TEntryRef ref) {
    return graph.Node(ref.Vertex)->Edges[At(ref.Entry)];
}

// The entry on the tree path between the two ends of `in` that weighs what
// `in` weighs, nearest to in's far end; nothing when the path has none.
std::optional<TEntryRef> PathEntryOfWeight(const TGraphList& graph, std::span<const TEntryRef> tree,
                                           const TItem& in) {
    const int n = graph.Count();
    // The tree's edges around each vertex.
    std::vector<int> start(At(n) + 1, 0);
    for (const TEntryRef& ref : tree) {
        ++start[At(ref.Vertex) + 1];
        ++start[At(EntryAt(graph, ref).ToIndex) + 1];
    }
    for (std::size_t v = 0; v < At(n); ++v)
        start[v + 1] += start[v];
    std::vector<std::pair<int, int>> around(2 * tree.size()); // (other end, tree position)
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (std::size_t k = 0; k < tree.size(); ++k) {
        const int a = tree[k].Vertex, b = EntryAt(graph, tree[k]).ToIndex;
        around[At(fill[At(a)]++)] = {b, static_cast<int>(k)};
        around[At(fill[At(b)]++)] = {a, static_cast<int>(k)};
    }
    // Search from in's owner until its far end is reached.
    std::vector<int> via(At(n), -2); // tree position of the edge that reached a vertex
    std::vector<int> from(At(n), -1);
    std::vector<int> queue{in.A};
    via[At(in.A)] = -1;
    for (std::size_t q = 0; q < queue.size() && via[At(in.B)] == -2; ++q) {
        const int u = queue[q];
        for (int i = start[At(u)]; i < start[At(u) + 1]; ++i) {
            const auto [w, k] = around[At(i)];
            if (via[At(w)] != -2)
                continue;
            via[At(w)] = k;
            from[At(w)] = u;
            queue.push_back(w);
        }
    }
    for (int v = in.B; v != in.A && via[At(v)] >= 0; v = from[At(v)]) {
        const TEntryRef ref = tree[At(via[At(v)])];
        if (EntryAt(graph, ref).Weight == in.Weight)
            return ref;
    }
    return std::nullopt;
}

bool ByPosition(const TEntryRef& x, const TEntryRef& y) {
    return std::pair(x.Vertex, x.Entry) < std::pair(y.Vertex, y.Entry);
}

} // namespace

namespace {

// One entry per step that marks any: the lightest, the first of equals.
template <class Steps>
std::vector<TEntryRef> LightestMarks(const TGraphList& graph, const Steps& steps) {
    std::vector<TEntryRef> tree;
    tree.reserve(steps.size());
    for (const auto& step : steps) {
        if (step.Marks.empty())
            continue;
        TEntryRef chosen = step.Marks[0];
        for (const TEntryRef& ref : step.Marks)
            if (EntryAt(graph, ref).Weight < EntryAt(graph, chosen).Weight)
                chosen = ref;
        tree.push_back(chosen);
    }
    return tree;
}

} // namespace

std::vector<TEntryRef> TreeEntries(const TGraphList& graph, const TSpanningRun& run) {
    return LightestMarks(graph, run.Steps);
}

std::vector<TEntryRef> TreeEntries(const TGraphList& graph, const TRunRecording& recording) {
    return LightestMarks(graph, recording.Steps);
}

TTreeVerdict JudgeTree(const TGraphList& graph, std::span<const TEntryRef> tree) {
    const int n = graph.Count();
    std::vector<std::uint32_t> offset(At(n) + 1, 0);
    for (int v = 0; v < n; ++v)
        offset[At(v) + 1] = offset[At(v)] + static_cast<std::uint32_t>(graph.Node(v)->EdgeCount());

    std::vector<TItem> items;
    items.reserve(offset.back());
    for (int v = 0; v < n; ++v) {
        const TEdgeArray& edges = graph.Node(v)->Edges;
        for (std::size_t p = 0; p < edges.size(); ++p) {
            spanning::CheckFarEnd(edges[p], n);
            if (edges[p].ToIndex != v)
                items.push_back({edges[p].Weight, v, edges[p].ToIndex,
                                 offset[At(v)] + static_cast<std::uint32_t>(p)});
        }
    }
    std::vector<std::uint8_t> inTree(offset.back(), 0);
    TDisjointSets parts(n); // the tree's parts
    for (const TEntryRef& ref : tree) {
        inTree[offset[At(ref.Vertex)] + static_cast<std::uint32_t>(ref.Entry)] = 1;
        parts.Join(ref.Vertex, EntryAt(graph, ref).ToIndex);
    }
    SortByWeight(items);

    // Class by class, lightest first, over the components that the lighter
    // classes join: an edge between two of them can be in a minimal tree, and
    // the tree is the only one when every such edge joins two components
    // still apart when its class is joined. Such an edge outside the tree
    // closes a tree path whose heaviest edges weigh what it weighs.
    TTreeVerdict verdict;
    std::optional<TItem> swapIn;
    TDisjointSets lighter(n);
    for (auto first = items.begin(); first != items.end();) {
        auto last = first;
        std::size_t useful = 0;
        for (; last != items.end() && last->Weight == first->Weight; ++last) {
            const int a = lighter.Find(last->A), b = lighter.Find(last->B);
            if (a == b) {
                last->A = -1; // closes a cycle of lighter edges
                continue;
            }
            ++useful;
            if (!swapIn && !inTree[last->Flat] && parts.Find(last->A) == parts.Find(last->B))
                swapIn = *last;
            last->A = a;
            last->B = b;
        }
        std::size_t joins = 0;
        for (auto e = first; e != last; ++e)
            if (e->A >= 0 && lighter.Join(e->A, e->B))
                ++joins;
        if (joins < useful)
            verdict.Unique = false;
        if (!verdict.Unique && swapIn)
            break;
        first = last;
    }

    if (swapIn) {
        if (const auto out = PathEntryOfWeight(graph, tree, *swapIn)) {
            const int owner = swapIn->A;
            verdict.Swap =
                TTreeSwap{*out, {owner, static_cast<int>(swapIn->Flat - offset[At(owner)])}};
        }
    }
    return verdict;
}

std::vector<TEntryRef> SwappedTree(std::span<const TEntryRef> tree, const TTreeSwap& swap) {
    std::vector<TEntryRef> swapped(tree.begin(), tree.end());
    std::replace(swapped.begin(), swapped.end(), swap.Out, swap.In);
    return swapped;
}

TTreeDifference CompareTrees(std::span<const TEntryRef> first, std::span<const TEntryRef> second) {
    std::vector<TEntryRef> a(first.begin(), first.end()), b(second.begin(), second.end());
    std::sort(a.begin(), a.end(), ByPosition);
    std::sort(b.begin(), b.end(), ByPosition);
    TTreeDifference difference;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(),
                        std::back_inserter(difference.OnlyInFirst), ByPosition);
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(),
                        std::back_inserter(difference.OnlyInSecond), ByPosition);
    return difference;
}
