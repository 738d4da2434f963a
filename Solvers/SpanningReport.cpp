#include "Solvers/SpanningReport.h"

#include "Platform/SysUtils.h"
#include "Solvers/SpanningTree.h"

#include <charconv>
#include <string_view>

namespace spanning {

std::vector<std::string> HeaderLines(int vertices, long long entries, long long totalWeight,
                                     const char* title) {
    return {IntToStr(vertices) + " vertices", IntToStr(entries) + " edges",
            "Total weight: " + IntToStr(totalWeight), std::string(19, '-'), title};
}

namespace {

// A name right-aligned in two characters, as "%2s" writes it.
void AppendInTwo(std::string& line, const std::string& name) {
    if (name.size() < 2)
        line.append(2 - name.size(), ' ');
    line += name;
}

// The weight's decimal text, as IntToStr writes it, without an allocation.
struct TDecimal {
    explicit TDecimal(std::int32_t value)
        : end(std::to_chars(text, text + sizeof text, value).ptr) {}
    std::string_view View() const { return {text, static_cast<std::size_t>(end - text)}; }

    char text[12];
    char* end;
};

} // namespace

std::string KruskalLine(const std::string& lower, const std::string& higher, std::int32_t weight) {
    const TDecimal w(weight);
    std::string line;
    line.reserve(27 + lower.size() + higher.size() + w.View().size());
    line += "(Connect ";
    AppendInTwo(line, lower);
    line += " to ";
    AppendInTwo(line, higher);
    line += ", Weight ";
    line += w.View();
    line += ')';
    return line;
}

std::string PrimLine(const std::string& treeSide, const std::string& added, std::int32_t weight) {
    const TDecimal w(weight);
    std::string line;
    line.reserve(21 + treeSide.size() + added.size() + w.View().size());
    line += "Connect ";
    line += treeSide;
    line += " to ";
    line += added;
    line += ", Weight ";
    line += w.View();
    return line;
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
        lines.push_back(step.Line);
    lines.insert(lines.end(), run.Closing.begin(), run.Closing.end());
    return lines;
}

void ApplyMarks(TGraphList& graph, const TTreeStep& step) {
    for (const TEntryRef& ref : step.Marks)
        graph.Node(ref.Vertex)->Edges.at(static_cast<std::size_t>(ref.Entry)).InTree = 1;
}
