#include "Solvers/DisjointSets.h"
#include "Solvers/Index.h"
#include "Solvers/Reasoning.h"
#include "Solvers/SpanningReport.h"
#include "Solvers/SpanningTree.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

// One entry as an undirected edge.
using TKey = TKruskalEntry;

// Sorts the keys into (weight, lower end, higher end) order with a stable
// least-significant-digit radix sort: 11-bit digits, the higher end's first
// and the weight's last, skipping every digit in which no two keys differ.
// O(E) time, one scratch copy.
void SortKeys(std::vector<TKey>& keys) {
    constexpr unsigned DigitBits = 11;
    constexpr std::size_t Buckets = std::size_t{1} << DigitBits;
    constexpr unsigned DigitsPerField = 3; // 33 bits cover a 32-bit field
    constexpr unsigned Digits = 3 * DigitsPerField;
    const auto field = [](const TKey& key, unsigned f) -> std::uint32_t {
        return f == 0   ? static_cast<std::uint32_t>(key.High)
               : f == 1 ? static_cast<std::uint32_t>(key.Low)
                        : static_cast<std::uint32_t>(key.Weight) ^ 0x80000000u;
    };
    const auto digit = [&](const TKey& key, unsigned d) -> std::size_t {
        return (field(key, d / DigitsPerField) >> (d % DigitsPerField * DigitBits)) & (Buckets - 1);
    };
    if (keys.size() < 2)
        return;

    // The bits of each field in which some key differs from the first.
    const TKey first = keys.front();
    std::array<std::uint32_t, 3> differing{};
    for (const TKey& key : keys)
        for (unsigned f = 0; f < 3; ++f)
            differing[f] |= field(key, f) ^ field(first, f);
    // The passes that can change the order, and their counts: a small graph
    // needs a few of the nine tables, not all of them.
    std::array<bool, Digits> sorts{};
    std::size_t tables = 0;
    for (unsigned d = 0; d < Digits; ++d) {
        sorts[d] = (differing[d / DigitsPerField] >> (d % DigitsPerField * DigitBits) &
                    (Buckets - 1)) != 0;
        tables += sorts[d];
    }
    std::vector<std::array<std::uint32_t, Buckets>> counts(tables); // zeroed
    for (const TKey& key : keys)
        for (unsigned d = 0, t = 0; d < Digits; ++d)
            if (sorts[d])
                ++counts[t++][digit(key, d)];

    std::vector<TKey> scratch(keys.size());
    for (unsigned d = 0, t = 0; d < Digits; ++d) {
        if (!sorts[d])
            continue;
        std::array<std::uint32_t, Buckets>& count = counts[t++];
        std::uint32_t next = 0;
        for (std::uint32_t& c : count)
            next += std::exchange(c, next);
        for (const TKey& key : keys)
            scratch[count[digit(key, d)]++] = key;
        keys.swap(scratch);
    }
}

// What the plain run records beside its report: nothing.
struct TNoReasoning {
    void Looked(bool) {}
    void Sorted(std::vector<TKey>&) {}
};

// The reasoning view's record: the status of every entry looked at, and the
// sorted entries themselves, handed over once the run is done with them.
struct TReasoningRecord {
    std::vector<TEntryStatus> statuses;
    std::vector<TKey> order;
    void Looked(bool taken) {
        statuses.push_back(taken ? TEntryStatus::Taken : TEntryStatus::Skipped);
    }
    void Sorted(std::vector<TKey>& keys) { order = std::move(keys); }
};

template <class Record>
TSpanningRun KruskalPass(const TGraphList& graph, Record& record, const char* title) {
    const int n = graph.Count();
    std::size_t entries = 0;
    for (int v = 0; v < n; ++v)
        entries += graph.Node(v)->Edges.size();

    std::vector<TKey> keys;
    keys.reserve(entries);
    long long totalWeight = 0;
    for (int v = 0; v < n; ++v) {
        for (const TEdge& e : graph.Node(v)->Edges) {
            spanning::CheckFarEnd(e, n);
            keys.push_back({e.Weight, std::min(v, e.ToIndex), std::max(v, e.ToIndex)});
            totalWeight += e.Weight;
        }
    }
    SortKeys(keys);

    TSpanningRun run;
    run.Header = spanning::HeaderLines(n, static_cast<long long>(entries), totalWeight, title);

    // The tree edges as their lines name them, lower end first.
    std::vector<spanning::TLineParts> lines;
    lines.reserve(n > 0 ? At(n - 1) : 0);
    TDisjointSets sets(n);
    long long treeWeight = 0;
    for (const TKey& key : keys) {
        // Stop once the tree is complete, before looking at any further key.
        if (static_cast<long long>(lines.size()) == n - 1LL)
            break;
        const bool taken = sets.Join(key.Low, key.High);
        record.Looked(taken);
        if (!taken)
            continue;
        treeWeight += key.Weight;
        lines.push_back({key.Low, key.High, key.Weight});
    }
    run.Steps.resize(lines.size());
    spanning::WriteStepLines(graph, lines, spanning::KruskalLine, run);
    spanning::MarkEdgeEntries(graph, lines, run.Steps);

    if (static_cast<long long>(lines.size()) < n - 1LL)
        run.Closing.push_back(spanning::NotConnectedLine);
    else
        spanning::AppendSummary(run.Closing, static_cast<long long>(lines.size()), treeWeight);
    record.Sorted(keys);
    return run;
}

} // namespace

TSpanningRun RunKruskal(const TGraphList& graph) {
    TNoReasoning none;
    return KruskalPass(graph, none, spanning::KruskalTitle);
}

// Deleting, heaviest first, every entry whose ends stay joined without it
// leaves exactly the entries that Kruskal's order keeps: so the same pass, its
// tree edges read from the heaviest down.
TSpanningRun RunReverseDelete(const TGraphList& graph) {
    TNoReasoning none;
    TSpanningRun run = KruskalPass(graph, none, spanning::ReverseDeleteTitle);
    std::reverse(run.Steps.begin(), run.Steps.end());
    return run;
}

TKruskalExplained ExplainKruskal(const TGraphList& graph) {
    TReasoningRecord record;
    TKruskalExplained explained;
    explained.Run = KruskalPass(graph, record, spanning::KruskalTitle);
    explained.Reasoning =
        TKruskalReasoning(graph.Count(), std::move(record.order), std::move(record.statuses));
    return explained;
}
