#include "Solvers/TreeReport.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/SpanningReport.h"

#include <algorithm>

namespace {

const char* Title(TRunKind kind) {
    switch (kind) {
    case TRunKind::Kruskal:
        return spanning::KruskalTitle;
    case TRunKind::Prim:
        return spanning::PrimTitle;
    case TRunKind::Boruvka:
        return spanning::BoruvkaTitle;
    case TRunKind::ReverseDelete:
        return spanning::ReverseDeleteTitle;
    }
    return spanning::KruskalTitle;
}

} // namespace

TTreeReport TreeReport(const TGraphList& graph, TRunKind kind, const std::vector<TEntryRef>& tree) {
    // The graph of the tree's entries alone. On it every run takes each entry
    // in its own order and finds no other choice, which is what the run on the
    // whole graph does when every tie goes the tree's way.
    TGraphList own;
    own.LoadFromBytes(graph.SaveToBytes());
    const int n = graph.Count();
    std::vector<std::vector<bool>> kept(static_cast<std::size_t>(n));
    long long entries = 0, totalWeight = 0;
    for (int v = 0; v < n; ++v) {
        kept[static_cast<std::size_t>(v)].assign(graph.Node(v)->Edges.size(), false);
        for (const TEdge& e : graph.Node(v)->Edges) {
            spanning::CheckFarEnd(e, n);
            ++entries;
            totalWeight += e.Weight;
        }
    }
    for (const TEntryRef& ref : tree)
        kept.at(static_cast<std::size_t>(ref.Vertex)).at(static_cast<std::size_t>(ref.Entry)) =
            true;
    for (int v = 0; v < n; ++v) {
        TEdgeArray& edges = own.Node(v)->Edges;
        for (std::size_t k = edges.size(); k-- > 0;)
            if (!kept[static_cast<std::size_t>(v)][k])
                edges.erase(edges.begin() + k);
    }

    TSpanningRun run;
    switch (kind) {
    case TRunKind::Kruskal:
        run = RunKruskal(own);
        break;
    case TRunKind::Prim:
        run = RunPrim(own, TPrimQueue::Auto, TPrimSpan::EveryPart);
        break;
    case TRunKind::Boruvka:
        run = RunBoruvka(own);
        break;
    case TRunKind::ReverseDelete:
        run = RunReverseDelete(own);
        break;
    }
    // The header speaks of the whole graph, as the run's own does.
    run.Header = spanning::HeaderLines(n, entries, totalWeight, Title(kind));
    TTreeReport report;
    report.HeaderLines = run.Header.size();
    report.Lines = ReportLines(run);
    return report;
}
