#include "Platform/SysUtils.h"
#include "Solvers/DisjointSets.h"
#include "Solvers/SpanningReport.h"
#include "Solvers/SpanningTree.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// One entry as an undirected edge, ordered by (weight, lower end, higher end).
struct TKey {
    std::int32_t Weight;
    std::int32_t Low;
    std::int32_t High;

    friend bool operator<(const TKey& a, const TKey& b) {
        if (a.Weight != b.Weight)
            return a.Weight < b.Weight;
        if (a.Low != b.Low)
            return a.Low < b.Low;
        return a.High < b.High;
    }
};

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

// For each tree edge (Low, High), in step order, the first entry Low->High in
// Low's array and the first High->Low in High's array, where they exist. One
// pass over the arrays of the vertices that touch the tree: O(V + E).
void MarkTreeEntries(const TGraphList& graph, const std::vector<TKey>& tree,
                     std::vector<TTreeStep>& steps) {
    const int n = graph.Count();
    // The tree's edges around each vertex, as (other end, 2 * step + side),
    // side 0 for the lower end's own entry and 1 for the higher end's.
    std::vector<std::int32_t> start(At(n) + 1, 0);
    for (const TKey& t : tree) {
        ++start[At(t.Low) + 1];
        ++start[At(t.High) + 1];
    }
    for (std::size_t v = 0; v < At(n); ++v)
        start[v + 1] += start[v];
    std::vector<std::pair<std::int32_t, std::int32_t>> around(2 * tree.size());
    std::vector<std::int32_t> fill(start.begin(), start.end() - 1);
    for (std::size_t k = 0; k < tree.size(); ++k) {
        const auto code = static_cast<std::int32_t>(2 * k);
        around[At(fill[At(tree[k].Low)]++)] = {tree[k].High, code};
        around[At(fill[At(tree[k].High)]++)] = {tree[k].Low, code + 1};
    }

    std::vector<TEntryRef> found(2 * tree.size(), TEntryRef{-1, -1});
    std::vector<std::int32_t> wanted(At(n), -1); // by other end: the code still looked for
    for (int u = 0; u < n; ++u) {
        const auto first = around.begin() + start[At(u)];
        const auto last = around.begin() + start[At(u) + 1];
        if (first == last)
            continue;
        for (auto it = first; it != last; ++it)
            wanted[At(it->first)] = it->second;
        const std::vector<TEdge>& edges = graph.Node(u)->Edges;
        for (std::size_t p = 0; p < edges.size(); ++p) {
            std::int32_t& code = wanted[At(edges[p].ToIndex)];
            if (code >= 0) {
                found[At(code)] = {u, static_cast<int>(p)};
                code = -1;
            }
        }
        for (auto it = first; it != last; ++it)
            wanted[At(it->first)] = -1;
    }

    for (std::size_t k = 0; k < tree.size(); ++k)
        for (const TEntryRef& ref : {found[2 * k], found[2 * k + 1]})
            if (ref.Vertex >= 0)
                steps[k].Marks.push_back(ref);
}

} // namespace

TSpanningRun RunKruskal(const TGraphList& graph) {
    const int n = graph.Count();
    std::size_t entries = 0;
    for (int v = 0; v < n; ++v)
        entries += graph.Node(v)->Edges.size();

    std::vector<TKey> keys;
    keys.reserve(entries);
    long long totalWeight = 0;
    for (int v = 0; v < n; ++v) {
        for (const TEdge& e : graph.Node(v)->Edges) {
            spanning::CheckEnds(e, n);
            keys.push_back(
                {e.Weight, std::min(e.FromIndex, e.ToIndex), std::max(e.FromIndex, e.ToIndex)});
            totalWeight += e.Weight;
        }
    }
    std::sort(keys.begin(), keys.end());

    TSpanningRun run;
    run.Header = spanning::HeaderLines(n, static_cast<long long>(entries), totalWeight,
                                       spanning::KruskalTitle);

    std::vector<TKey> tree;
    tree.reserve(n > 0 ? At(n - 1) : 0);
    run.Steps.reserve(tree.capacity());
    TDisjointSets sets(n);
    long long treeWeight = 0;
    for (const TKey& key : keys) {
        // Stop once the tree is complete, before looking at any further key.
        if (static_cast<long long>(tree.size()) == n - 1LL)
            break;
        if (!sets.Join(key.Low, key.High))
            continue;
        treeWeight += key.Weight;
        tree.push_back(key);
        run.Steps.push_back({Format("(Connect %2s to %2s, Weight %d)", graph.Get(key.Low).c_str(),
                                    graph.Get(key.High).c_str(), key.Weight),
                             {}});
    }
    MarkTreeEntries(graph, tree, run.Steps);

    if (static_cast<long long>(tree.size()) < n - 1LL)
        run.Closing.push_back(spanning::NotConnectedLine);
    else
        spanning::AppendSummary(run.Closing, static_cast<long long>(tree.size()), treeWeight);
    return run;
}
