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

// The weight's decimal text, as IntToStr writes it, without an allocation.
struct TDecimal {
    explicit TDecimal(std::int32_t value)
        : end(std::to_chars(text, text + sizeof text, value).ptr) {}
    std::string_view View() const { return {text, static_cast<std::size_t>(end - text)}; }

    char text[12];
    char* end;
};

char* Put(char* at, std::string_view text) {
    return std::copy(text.begin(), text.end(), at);
}

// A name right-aligned in two characters, as "%2s" writes it.
char* PutInTwo(char* at, const std::string& name) {
    if (name.size() < 2)
        at = std::fill_n(at, 2 - name.size(), ' ');
    return Put(at, name);
}

std::size_t InTwo(const std::string& name) {
    return std::max<std::size_t>(name.size(), 2);
}

std::size_t Unpadded(const std::string& name) {
    return name.size();
}

// Sizes every line first, then writes them all into one block.
template <class NameWidth, class WriteLine>
void WriteLines(const TGraphList& graph, const std::vector<TLineParts>& parts, TSpanningRun& run,
                std::size_t fixed, NameWidth width, WriteLine write) {
    std::size_t total = 0;
    for (const TLineParts& p : parts)
        total += fixed + width(graph.Get(p.First)) + width(graph.Get(p.Second)) +
                 TDecimal(p.Weight).View().size();
    run.StepText = std::make_unique_for_overwrite<char[]>(total);
    char* at = run.StepText.get();
    for (std::size_t k = 0; k < parts.size(); ++k) {
        char* const start = at;
        at = write(at, graph.Get(parts[k].First), graph.Get(parts[k].Second),
                   TDecimal(parts[k].Weight).View());
        run.Steps[k].Line = {start, static_cast<std::size_t>(at - start)};
    }
}

} // namespace

void WriteKruskalLines(const TGraphList& graph, const std::vector<TLineParts>& parts,
                       TSpanningRun& run) {
    WriteLines(
        graph, parts, run, 23, InTwo,
        [](char* at, const std::string& lower, const std::string& higher, std::string_view weight) {
            at = Put(at, "(Connect ");
            at = PutInTwo(at, lower);
            at = Put(at, " to ");
            at = PutInTwo(at, higher);
            at = Put(at, ", Weight ");
            at = Put(at, weight);
            *at++ = ')';
            return at;
        });
}

void WritePrimLines(const TGraphList& graph, const std::vector<TLineParts>& parts,
                    TSpanningRun& run) {
    WriteLines(graph, parts, run, 21, Unpadded,
               [](char* at, const std::string& treeSide, const std::string& added,
                  std::string_view weight) {
                   at = Put(at, "Connect ");
                   at = Put(at, treeSide);
                   at = Put(at, " to ");
                   at = Put(at, added);
                   at = Put(at, ", Weight ");
                   return Put(at, weight);
               });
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
    for (const TTreeStep& step : run.Steps)
        lines.emplace_back(step.Line);
    lines.insert(lines.end(), run.Closing.begin(), run.Closing.end());
    return lines;
}

void ApplyMarks(TGraphList& graph, const TTreeStep& step) {
    for (const TEntryRef& ref : step.Marks)
        graph.Node(ref.Vertex)->Edges.at(static_cast<std::size_t>(ref.Entry)).InTree = 1;
}
