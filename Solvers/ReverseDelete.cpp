#include "Solvers/ReverseDelete.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/Index.h"
#include "Solvers/SpanningReport.h"

#include <algorithm>

namespace {

std::string Number(long long value) {
    return std::to_string(value);
}

constexpr const char* Dash = "\u2013";

} // namespace

TReverseDeleteReasoning::TReverseDeleteReasoning(TKruskalReasoning kruskal)
    : kruskal_(std::move(kruskal)) {}

void TReverseDeleteReasoning::Path(std::size_t j, TTreePath& path) const {
    // The tree edges of Kruskal's order are all kept, and each on this path
    // comes before the entry in that order: none has gone yet.
    const TKruskalEntry& e = Entry(j);
    kruskal_.Path(e.Low, e.High, path);
}

TTreePath TReverseDeleteReasoning::Path(std::size_t j) const {
    TTreePath path;
    Path(j, path);
    return path;
}

std::vector<std::int8_t> TReverseDeleteReasoning::CutAt(std::size_t j) const {
    const std::size_t n = At(Vertices());
    const std::size_t self = KruskalIndex(j);
    const std::vector<TKruskalEntry>& order = kruskal_.Order();
    // Left when entry j's turn comes: every lighter entry and every kept one.
    const auto left = [&](std::size_t i) {
        return i != self && (i < self || kruskal_.Status(i) == TEntryStatus::Taken);
    };
    std::vector<std::int32_t> start(n + 1, 0);
    for (std::size_t i = 0; i < order.size(); ++i)
        if (left(i)) {
            ++start[At(order[i].Low) + 1];
            ++start[At(order[i].High) + 1];
        }
    for (std::size_t v = 0; v < n; ++v)
        start[v + 1] += start[v];
    std::vector<std::int32_t> around(At(start[n]));
    std::vector<std::int32_t> fill(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < order.size(); ++i)
        if (left(i)) {
            around[At(fill[At(order[i].Low)]++)] = order[i].High;
            around[At(fill[At(order[i].High)]++)] = order[i].Low;
        }
    std::vector<std::int8_t> side(n, -1);
    const TKruskalEntry& e = order[self];
    for (const auto& [from, mark] : {std::pair{e.Low, 0}, std::pair{e.High, 1}}) {
        if (side[At(from)] >= 0)
            continue;
        std::vector<std::int32_t> queue{from};
        side[At(from)] = static_cast<std::int8_t>(mark);
        for (std::size_t q = 0; q < queue.size(); ++q)
            for (std::int32_t k = start[At(queue[q])]; k < start[At(queue[q]) + 1]; ++k) {
                const std::int32_t w = around[At(k)];
                if (side[At(w)] >= 0)
                    continue;
                side[At(w)] = static_cast<std::int8_t>(mark);
                queue.push_back(w);
            }
    }
    return side;
}

std::string TReverseDeleteReasoning::Sentence(const TGraphList& graph, std::size_t j) const {
    const TKruskalEntry& e = Entry(j);
    const std::string low = VertexText(graph, e.Low), high = VertexText(graph, e.High);
    std::string s = low + Dash + high + ", weight " + Number(e.Weight) + ": ";
    if (Kept(j)) {
        const std::vector<std::int8_t> side = CutAt(j);
        const auto count = [&](int mark) {
            return static_cast<long long>(std::count(side.begin(), side.end(), mark));
        };
        const auto vertices = [](long long k) {
            return Number(k) + (k == 1 ? " vertex" : " vertices");
        };
        return s + "without it nothing joins the side of " + low + " (" + vertices(count(0)) +
               ") to the side of " + high + " (" + vertices(count(1)) +
               ") among the edges left: it crosses that cut alone, a bridge; kept";
    }
    if (e.Low == e.High)
        return s + "a loop at " + low + " is a cycle on its own; deleted";
    const TTreePath path = Path(j);
    std::string vertices, weights;
    for (std::size_t k = 0; k < path.Vertices.size(); ++k)
        vertices += (k ? Dash : "") + VertexText(graph, path.Vertices[k]);
    for (std::size_t k = 0; k < path.Weights.size(); ++k)
        weights += (k ? ", " : "") + Number(path.Weights[k]);
    const bool tie =
        std::find(path.Weights.begin(), path.Weights.end(), e.Weight) != path.Weights.end();
    return s + low + " and " + high + " stay joined without it by " + vertices + " (" + weights +
           "), so it lies on the cycle " + vertices + Dash + low + ", on which it is " +
           (tie ? "one of the heaviest" : "the heaviest") + "; deleted";
}

std::string TReverseDeleteReasoning::ClosingSentence() const {
    const long long kept = static_cast<long long>(kruskal_.TreeEdges());
    const long long deleted = static_cast<long long>(Entries()) - kept;
    std::string s =
        "Every edge has been looked at: " + Number(deleted) + " deleted, " + Number(kept) + " kept";
    if (Vertices() < 2)
        return s + "; a graph of " + Number(Vertices()) +
               (Vertices() == 1 ? " vertex" : " vertices") + " needs no tree edge";
    if (kruskal_.Spanning())
        return s + ", N \u2212 1 for " + Number(Vertices()) +
               " vertices: the kept edges form the tree";
    return s + ", fewer than N \u2212 1 = " + Number(Vertices() - 1LL) +
           ": the graph is not connected, and the kept edges form a forest";
}

TReverseDeleteExplained ExplainReverseDelete(const TGraphList& graph) {
    TKruskalExplained kruskal = ExplainKruskal(graph);
    TReverseDeleteExplained explained;
    explained.Run = std::move(kruskal.Run);
    explained.Run.Header.back() = spanning::ReverseDeleteTitle;
    std::reverse(explained.Run.Steps.begin(), explained.Run.Steps.end());
    explained.Reasoning = TReverseDeleteReasoning(std::move(kruskal.Reasoning));
    return explained;
}

void WriteReverseDeleteExplain(const TGraphList& graph, const TReverseDeleteReasoning& reasoning,
                               const TLineWriter& write) {
    TTreePath path;
    std::string line;
    for (std::size_t j = 0; j < reasoning.Entries(); ++j) {
        const TKruskalEntry& e = reasoning.Entry(j);
        line.assign(reasoning.Kept(j) ? "keep " : "delete ");
        line.append(graph.Get(e.Low)).append(" ").append(graph.Get(e.High)).append(" ");
        line.append(Number(e.Weight));
        if (!reasoning.Kept(j)) {
            reasoning.Path(j, path);
            line.append(" via");
            for (const std::int32_t v : path.Vertices)
                line.append(" ").append(graph.Get(v));
        }
        write(line);
    }
}

std::vector<std::string> ReverseDeleteExplainLines(const TGraphList& graph,
                                                   const TReverseDeleteReasoning& reasoning) {
    std::vector<std::string> lines;
    lines.reserve(reasoning.Entries());
    WriteReverseDeleteExplain(graph, reasoning,
                              [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}
