/*
 * Builds the text and the marks that the spanning-tree runs share. Step lines take two passes over
 * the same parts: LineLength adds up the exact size, then PutLine writes into one block of that
 * size, so the two must agree byte for byte for every shape. MarkEdgeEntries finds the entries
 * each tree edge marks, and ApplyMarks sets them on the graph through MarkEntries. ReportLines
 * joins header, step lines and closing lines.
 */
#include "Solvers/SpanningReport.h"

#include "Platform/SysUtils.h"
#include "Solvers/SpanningTree.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string_view>

namespace spanning {

std::vector<std::string> HeaderLines(int vertices, long long entries, long long totalWeight,
                                     const char* title) {
    return {IntToStr(vertices) + " vertices", IntToStr(entries) + " edges",
            "Total weight: " + IntToStr(totalWeight), std::string(19, '-'), title};
}

namespace {

// The length of the weight's decimal text, as IntToStr writes it.
std::size_t DecimalLength(std::int32_t value) {
    // Counts the first digit and any minus sign; the loop adds one for each further digit. -120
    // starts at 2, and going from 120 to 12 to 1 adds two, giving 4.
    std::size_t length = value < 0 ? 2 : 1;
    // The magnitude in 32 bits, so that the least value has one.
    std::uint32_t rest =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    for (; rest >= 10; rest /= 10)
        ++length;
    return length;
}

// Eleven characters hold the longest value, -2147483648, and no terminator is written.
char* PutDecimal(char* at, std::int32_t value) {
    return std::to_chars(at, at + 11, value).ptr;
}

char* Put(char* at, std::string_view text) {
    return std::copy(text.begin(), text.end(), at);
}

// Must pad as PutName does: in a padded shape "A" counts 2 and "ABC" counts 3, since long names
// are not cut.
std::size_t NameLength(const TLineShape& shape, std::string_view name) {
    return shape.PadNames ? std::max<std::size_t>(name.size(), 2) : name.size();
}

char* PutName(char* at, const TLineShape& shape, std::string_view name) {
    if (shape.PadNames && name.size() < 2)
        at = std::fill_n(at, 2 - name.size(), ' ');
    return Put(at, name);
}

char* PutLine(char* at, const TLineShape& shape, std::string_view first, std::string_view second,
              std::int32_t weight) {
    // The test is for a null pointer, not for zero length, so an empty name with a pointer still
    // gets the full line.
    if (second.data() == nullptr)
        return Put(Put(at, RestartText), first);
    at = Put(at, shape.Open);
    at = PutName(at, shape, first);
    at = Put(at, shape.Between);
    at = PutName(at, shape, second);
    at = Put(at, shape.BeforeWeight);
    at = PutDecimal(at, weight);
    return Put(at, shape.Close);
}

} // namespace

// Mirrors PutLine piece by piece. KruskalLine with names A and B and weight 5 gives 9 + 2 + 4 + 2
// + 9 + 1 + 1 = 28.
std::size_t LineLength(const TLineShape& shape, std::string_view first, std::string_view second,
                       std::int32_t weight) {
    if (second.data() == nullptr)
        return RestartText.size() + first.size();
    return shape.Open.size() + NameLength(shape, first) + shape.Between.size() +
           NameLength(shape, second) + shape.BeforeWeight.size() + DecimalLength(weight) +
           shape.Close.size();
}

// Sizes every line first, then writes them all into one block.
void WriteStepLines(const TGraphList& graph, const std::vector<TLineParts>& parts,
                    const TLineShape& shape, TSpanningRun& run) {
    // A restart has no second name: a view of no text at all.
    const auto second = [&graph](const TLineParts& p) {
        return p.Second == TLineParts::Restart ? std::string_view() : graph.Get(p.Second);
    };
    std::size_t total = 0;
    for (const TLineParts& p : parts)
        total += LineLength(shape, graph.Get(p.First), second(p), p.Weight);
    run.StepText = std::make_unique_for_overwrite<char[]>(total);
    char* at = run.StepText.get();
    for (std::size_t k = 0; k < parts.size(); ++k) {
        char* const start = at;
        at = PutLine(at, shape, graph.Get(parts[k].First), second(parts[k]), parts[k].Weight);
        run.Steps[k].Line = {start, static_cast<std::size_t>(at - start)};
    }
}

void MarkEdgeEntries(const TGraphList& graph, const std::vector<TLineParts>& edges,
                     std::vector<TTreeStep>& steps) {
    constexpr std::size_t CachedEntries = std::size_t{1} << 16;
    // Looking along both arrays of every edge costs their lengths: on a graph
    // whose entries stay in the cache, while that is within four times the
    // graph's entries, it beats the store's one pass over every array, which
    // needs tables of its own. On larger graphs the pass reads memory in
    // order and the looks would not.
    const int n = graph.Count();
    // looks is an upper bound: it adds whole arrays, while a search stops at its first match.
    std::size_t all = 0, looks = 0;
    for (int v = 0; v < n; ++v)
        all += graph.Node(v)->Edges.size();
    bool inside = true;
    for (const TLineParts& e : edges) {
        // The casts catch a negative index too: Restart, -1, becomes 4294967295. One such edge
        // sends the whole list to the store's pass.
        if (static_cast<unsigned>(e.First) >= static_cast<unsigned>(n) ||
            static_cast<unsigned>(e.Second) >= static_cast<unsigned>(n)) {
            inside = false;
            break;
        }
        looks += graph.Node(e.First)->Edges.size();
        if (e.Second != e.First)
            looks += graph.Node(e.Second)->Edges.size();
    }
    // A hub with 1000 entries and 1000 leaves with one each make all 2000; the 1000 tree edges
    // need 1000 * 1001 = 1001000 looks, far over 8000, so the store's pass is taken.
    if (inside && all <= CachedEntries && looks <= 4 * all) {
        const auto first = [&graph](int from, int to) {
            const TEdgeArray& array = graph.Node(from)->Edges;
            for (std::size_t i = 0; i < array.size(); ++i)
                if (array[i].ToIndex == to)
                    return static_cast<int>(i);
            return -1;
        };
        for (std::size_t k = 0; k < edges.size(); ++k) {
            const TLineParts& e = edges[k];
            // A direction without an entry gets no mark. First's entry goes in before Second's,
            // and two marks fill a step, so steps must arrive unmarked.
            if (const int at = first(e.First, e.Second); at >= 0)
                steps[k].Marks.push_back({e.First, at});
            if (e.Second != e.First)
                if (const int at = first(e.Second, e.First); at >= 0)
                    steps[k].Marks.push_back({e.Second, at});
        }
        return;
    }
    std::vector<TEdgeEntries> pairs;
    pairs.reserve(edges.size());
    for (const TLineParts& e : edges)
        pairs.push_back({e.First, e.Second});
    // Fills in AtA and AtB; pairs keeps the order of edges, as the loop below matches them to
    // steps by index.
    graph.FindEdgeEntries(pairs);
    for (std::size_t k = 0; k < edges.size(); ++k) {
        if (pairs[k].AtA >= 0)
            steps[k].Marks.push_back({pairs[k].A, pairs[k].AtA});
        if (pairs[k].AtB >= 0)
            steps[k].Marks.push_back({pairs[k].B, pairs[k].AtB});
    }
}

void AppendSummary(std::vector<std::string>& lines, long long treeEdges, long long treeWeight) {
    lines.push_back("      Edges: " + IntToStr(treeEdges));
    lines.push_back("      Weight: " + IntToStr(treeWeight));
}

} // namespace spanning

std::vector<std::string> ReportLines(const TSpanningRun& run) {
    std::vector<std::string> lines;
    lines.reserve(run.Header.size() + run.Steps.size() + run.Closing.size());
    lines.insert(lines.end(), run.Header.begin(), run.Header.end());
    // Copies the text out of the run's block, so the lines may outlive the run.
    for (const TTreeStep& step : run.Steps)
        lines.emplace_back(step.Line);
    lines.insert(lines.end(), run.Closing.begin(), run.Closing.end());
    return lines;
}

void ApplyMarks(TGraphList& graph, const TTreeStep& step) {
    MarkEntries(graph, {step.Marks.begin(), step.Marks.end()});
}

void MarkEntries(TGraphList& graph, std::span<const TEntryRef> entries) {
    // Only sets the flag, so marks from earlier steps stay.
    for (const TEntryRef& ref : entries)
        graph.Node(ref.Vertex)->Edges.at(static_cast<std::size_t>(ref.Entry)).InTree = 1;
}
