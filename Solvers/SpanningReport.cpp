#include "Solvers/SpanningReport.h"

#include "Platform/SysUtils.h"
#include "Solvers/SpanningTree.h"

namespace spanning {

std::vector<std::string> HeaderLines(int vertices, long long entries, long long totalWeight,
                                     const char* title) {
    return {IntToStr(vertices) + " vertices", IntToStr(entries) + " edges",
            "Total weight: " + IntToStr(totalWeight), std::string(19, '-'), title};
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
