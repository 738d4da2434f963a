#include "Solvers/DisjointSets.h"
#include "Solvers/Index.h"
#include "Solvers/Reasoning.h"
#include "Solvers/SpanningReport.h"
#include "Solvers/SpanningTree.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace {

// One entry as an undirected edge.
using TKey = TKruskalEntry;

// Sorts the keys into (weight, lower end, higher end) order with a stable
// least-significant-digit radix sort: packed into one number where they fit
// (SortPacked), otherwise field by field in 11-bit digits, the higher end's first
// and the weight's last, skipping every digit in which no two keys differ.
// O(E) time, one scratch copy.
// Sorts keys whose three fields, less their least values, fit one 64-bit
// number side by side (weight highest): that number orders them as the
// fields do, so one radix sort of 8-byte numbers does, in digits of 8 bits
// for a few thousand keys (fewer, smaller tables) and 11 bits above. False,
// and nothing changed, when the fields do not fit.
bool SortPacked(std::vector<TKey>& keys) {
    std::uint32_t least[3] = {~0u, ~0u, ~0u};
    std::uint32_t most[3] = {0, 0, 0};
    const auto field = [](const TKey& key, unsigned f) -> std::uint32_t {
        return f == 0   ? static_cast<std::uint32_t>(key.High)
               : f == 1 ? static_cast<std::uint32_t>(key.Low)
                        : static_cast<std::uint32_t>(key.Weight) ^ 0x80000000u;
    };
    for (const TKey& key : keys)
        for (unsigned f = 0; f < 3; ++f) {
            least[f] = std::min(least[f], field(key, f));
            most[f] = std::max(most[f], field(key, f));
        }
    unsigned width[3];
    unsigned total = 0;
    for (unsigned f = 0; f < 3; ++f) {
        width[f] = static_cast<unsigned>(std::bit_width(most[f] - least[f]));
        total += width[f];
    }
    if (total > 64)
        return false;
    const unsigned lowShift = width[0];
    const unsigned weightShift = width[0] + width[1];
    std::vector<std::uint64_t> packed(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const TKey& key = keys[i];
        packed[i] =
            (weightShift < 64 ? std::uint64_t{field(key, 2) - least[2]} << weightShift : 0) |
            std::uint64_t{field(key, 1) - least[1]} << lowShift | (field(key, 0) - least[0]);
    }
    const unsigned digitBits = keys.size() < 4096 ? 8 : 11;
    const std::size_t buckets = std::size_t{1} << digitBits;
    std::vector<std::uint64_t> scratch(keys.size());
    std::vector<std::uint32_t> count(buckets);
    for (unsigned shift = 0; shift < total; shift += digitBits) {
        std::fill(count.begin(), count.end(), 0);
        for (const std::uint64_t k : packed)
            ++count[(k >> shift) & (buckets - 1)];
        std::uint32_t next = 0;
        for (std::uint32_t& c : count)
            next += std::exchange(c, next);
        for (const std::uint64_t k : packed)
            scratch[count[(k >> shift) & (buckets - 1)]++] = k;
        packed.swap(scratch);
    }
    const auto part = [](std::uint64_t k, unsigned shift, unsigned bits) {
        return static_cast<std::uint32_t>(
            bits == 0 ? 0 : (k >> shift) & ((std::uint64_t{1} << bits) - 1));
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::uint64_t k = packed[i];
        keys[i] = {
            static_cast<std::int32_t>((part(k, weightShift, width[2]) + least[2]) ^ 0x80000000u),
            static_cast<std::int32_t>(part(k, lowShift, width[1]) + least[1]),
            static_cast<std::int32_t>(part(k, 0, width[0]) + least[0])};
    }
    return true;
}

void SortKeys(std::vector<TKey>& keys) {
    if (keys.size() < 2 || SortPacked(keys))
        return;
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
    static constexpr bool KeepsOrder = false;
    void Looked(bool) {}
    void Sorted(std::vector<TKey>&) {}
};

// The reasoning view's record: the status of every entry looked at, and the
// sorted entries themselves, handed over once the run is done with them.
struct TReasoningRecord {
    std::vector<TEntryStatus> statuses;
    std::vector<TKey> order;
    static constexpr bool KeepsOrder = true;
    void Looked(bool taken) {
        statuses.push_back(taken ? TEntryStatus::Taken : TEntryStatus::Skipped);
    }
    void Sorted(std::vector<TKey>& keys) { order = std::move(keys); }
};

// The closing lines and, with a title, the header and the step lines: what a
// run adds to its tree edges. title: nullptr for the tree alone.
TSpanningRun FinishRun(const TGraphList& graph, const std::vector<spanning::TLineParts>& lines,
                       long long entries, long long totalWeight, long long treeWeight,
                       const char* title) {
    const int n = graph.Count();
    TSpanningRun run;
    run.Steps.resize(lines.size());
    spanning::MarkEdgeEntries(graph, lines, run.Steps);
    if (!title)
        return run;
    run.Header = spanning::HeaderLines(n, entries, totalWeight, title);
    spanning::WriteStepLines(graph, lines, spanning::KruskalLine, run);
    if (static_cast<long long>(lines.size()) < n - 1LL)
        run.Closing.push_back(spanning::NotConnectedLine);
    else
        spanning::AppendSummary(run.Closing, static_cast<long long>(lines.size()), treeWeight);
    return run;
}

// Sorts 64-bit numbers with a stable least-significant-digit radix sort in
// digits of 8 bits for a few thousand numbers (small tables) and 11 above,
// placed only where `differing` (the bits in which some numbers differ) has
// bits: the numbers agree everywhere else. Every digit's table is counted in
// one pass. O(size) time, one scratch copy.
void RadixSort(std::vector<std::uint64_t>& numbers, std::uint64_t differing) {
    const unsigned digitBits = numbers.size() < 4096 ? 8 : 11;
    const std::size_t buckets = std::size_t{1} << digitBits;
    unsigned shifts[64];
    unsigned digits = 0;
    for (unsigned shift = 0; shift < 64;) {
        if ((differing >> shift) == 0)
            break;
        shift += static_cast<unsigned>(std::countr_zero(differing >> shift));
        shifts[digits++] = shift;
        shift += digitBits;
    }
    if (digits == 0)
        return;
    std::vector<std::uint32_t> counts(digits * buckets); // zeroed
    for (const std::uint64_t k : numbers)
        for (unsigned d = 0; d < digits; ++d)
            ++counts[d * buckets + ((k >> shifts[d]) & (buckets - 1))];
    std::vector<std::uint64_t> scratch(numbers.size());
    for (unsigned d = 0; d < digits; ++d) {
        std::uint32_t* const count = counts.data() + d * buckets;
        std::uint32_t next = 0;
        for (std::size_t b = 0; b < buckets; ++b)
            next += std::exchange(count[b], next);
        const unsigned shift = shifts[d];
        for (const std::uint64_t k : numbers)
            scratch[count[(k >> shift) & (buckets - 1)]++] = k;
        numbers.swap(scratch);
    }
}

// The run on graphs whose entries pack into one 64-bit number each: the
// weight with its sign bit flipped above, then the lower end, then the higher,
// each end in `endBits` bits. That number orders entries as the run takes
// them, so one sort of numbers does, and the pass reads the ends back from it.
template <class Record>
TSpanningRun PackedPass(const TGraphList& graph, Record& record, const char* title,
                        unsigned endBits) {
    const int n = graph.Count();
    std::size_t entries = 0;
    for (int v = 0; v < n; ++v)
        entries += graph.Node(v)->Edges.size();

    std::vector<std::uint64_t> packed(entries);
    std::uint64_t* at = packed.data();
    std::uint64_t anyOne = 0, allOnes = ~std::uint64_t{0};
    long long totalWeight = 0;
    for (int v = 0; v < n; ++v)
        for (const TEdge& e : graph.Node(v)->Edges) {
            spanning::CheckFarEnd(e, n);
            const auto low = static_cast<std::uint64_t>(std::min(v, e.ToIndex));
            const auto high = static_cast<std::uint64_t>(std::max(v, e.ToIndex));
            const std::uint64_t k =
                std::uint64_t{static_cast<std::uint32_t>(e.Weight) ^ 0x80000000u} << (2 * endBits) |
                low << endBits | high;
            *at++ = k;
            anyOne |= k;
            allOnes &= k;
            totalWeight += e.Weight;
        }
    RadixSort(packed, anyOne ^ allOnes);

    const std::uint64_t endMask = (std::uint64_t{1} << endBits) - 1;
    const auto weightOf = [&](std::uint64_t k) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(k >> (2 * endBits)) ^
                                         0x80000000u);
    };
    std::vector<spanning::TLineParts> lines;
    lines.reserve(n > 0 ? At(n - 1) : 0);
    TDisjointSets sets(n);
    long long treeWeight = 0;
    for (const std::uint64_t k : packed) {
        // Stop once the tree is complete, before looking at any further key.
        if (static_cast<long long>(lines.size()) == n - 1LL)
            break;
        const auto low = static_cast<std::int32_t>((k >> endBits) & endMask);
        const auto high = static_cast<std::int32_t>(k & endMask);
        const bool taken = sets.Join(low, high);
        record.Looked(taken);
        if (!taken)
            continue;
        treeWeight += weightOf(k);
        lines.push_back({low, high, weightOf(k)});
    }
    if constexpr (Record::KeepsOrder) {
        std::vector<TKey> keys(entries);
        for (std::size_t i = 0; i < entries; ++i)
            keys[i] = {weightOf(packed[i]),
                       static_cast<std::int32_t>((packed[i] >> endBits) & endMask),
                       static_cast<std::int32_t>(packed[i] & endMask)};
        record.Sorted(keys);
    }
    return FinishRun(graph, lines, static_cast<long long>(entries), totalWeight, treeWeight, title);
}

// title: nullptr for the tree alone, without lines.
template <class Record>
TSpanningRun KruskalPass(const TGraphList& graph, Record& record, const char* title) {
    const int n = graph.Count();
    const auto endBits =
        static_cast<unsigned>(std::bit_width(static_cast<unsigned>(n > 0 ? n - 1 : 0)));
    if (32 + 2 * endBits <= 64)
        return PackedPass(graph, record, title, endBits);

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
    record.Sorted(keys);
    return FinishRun(graph, lines, static_cast<long long>(entries), totalWeight, treeWeight, title);
}

} // namespace

TSpanningRun RunKruskal(const TGraphList& graph) {
    TNoReasoning none;
    return KruskalPass(graph, none, spanning::KruskalTitle);
}

TSpanningRun KruskalTree(const TGraphList& graph) {
    TNoReasoning none;
    return KruskalPass(graph, none, nullptr);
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
