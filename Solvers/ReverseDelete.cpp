/*
 * Explains a reverse-delete run, which goes from the heaviest edge to the lightest and deletes
 * each one whose ends stay joined without it. No deletion is carried out: the kept edges are the
 * ones Kruskal's run takes in the same order, so its finished reasoning is read from the far end.
 * ExplainReverseDelete gets run and reasoning from one ExplainKruskal call. Sentence then
 * justifies a deleted entry by its path through kept edges, and a kept one by the cut it crosses
 * alone.
 */
#include "Solvers/ReverseDelete.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/Index.h"
#include "Solvers/SentenceText.h"
#include "Solvers/SpanningReport.h"

#include <algorithm>

namespace {

using sentence::Counted;
using sentence::Number;
using sentence::Say;

constexpr const char* Dash = "\u2013";

} // namespace

TReverseDeleteReasoning::TReverseDeleteReasoning(TKruskalReasoning kruskal)
    : kruskal_(std::move(kruskal)) {}

// Gives a reason only for a deleted entry; between the ends of a kept one the forest path is that
// entry itself.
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

// Marks each vertex 0 if the lower end still reaches it without entry j, 1 if only the higher end
// does, and -1 if neither does, as in another part of the graph. The neighbour lists are built
// afresh, so a call costs O(V + E).
std::vector<std::int8_t> TReverseDeleteReasoning::CutAt(std::size_t j) const {
    const std::size_t n = At(Vertices());
    const std::size_t self = KruskalIndex(j);
    const std::vector<TKruskalEntry>& order = kruskal_.Order();
    // Left when entry j's turn comes: every lighter entry and every kept one.
    const auto left = [&](std::size_t i) {
        // Position decides, not weight, so ties fall as the order has them. An entry Kruskal never
        // looked at is Waiting, not Taken, and so counts as gone once its turn has passed.
        return i != self && (i < self || kruskal_.Status(i) == TEntryStatus::Taken);
    };
    // Neighbour lists packed into one array: those of v lie in around from start[v] up to start[v
    // + 1]. Counting one slot higher lets the running sum make starts: with 0–1 and 1–2 left, 0 1
    // 2 1 becomes 0 1 3 4, and vertex 1 owns places 1 and 2.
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
        // If the lower end already reached the higher one, the entry is no bridge and there is no
        // second side to mark.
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
    const std::string weight = Number(e.Weight);
    if (Kept(j)) {
        // Vertices marked -1 enter neither count, so the two need not add up to the whole graph.
        const std::vector<std::int8_t> side = CutAt(j);
        const auto vertices = [&](int mark) {
            return Counted(QT_TRANSLATE_N_NOOP("Report", "%n vertex(es)"),
                           static_cast<long long>(std::count(side.begin(), side.end(), mark)),
                           "vertex", "vertices");
        };
        return Say(QT_TRANSLATE_NOOP("Report", "%1\u2013%2, weight %3: without it nothing joins "
                                               "the side of %1 (%4) to the side of %2 (%5) among "
                                               "the edges left: it crosses that cut alone, a "
                                               "bridge; kept"),
                   low, high, weight, vertices(0), vertices(1));
    }
    if (e.Low == e.High)
        return Say(QT_TRANSLATE_NOOP("Report", "%1\u2013%2, weight %3: a loop at %1 is a cycle on "
                                               "its own; deleted"),
                   low, high, weight);
    // The path runs from the lower end to the higher, so adding %1 after it closes the cycle:
    // C–F–E becomes C–F–E–C.
    const TTreePath path = Path(j);
    std::string vertices, weights;
    for (std::size_t k = 0; k < path.Vertices.size(); ++k)
        vertices += (k ? Dash : "") + VertexText(graph, path.Vertices[k]);
    for (std::size_t k = 0; k < path.Weights.size(); ++k)
        weights += (k ? ", " : "") + Number(path.Weights[k]);
    // Edges on the path come earlier in the ascending order, so none is heavier and only equality
    // needs looking for: 5, 8 against 9 leaves the entry the heaviest, 5, 9 against 9 one of the
    // heaviest.
    const bool tie =
        std::find(path.Weights.begin(), path.Weights.end(), e.Weight) != path.Weights.end();
    return tie ? Say(QT_TRANSLATE_NOOP("Report", "%1\u2013%2, weight %3: %1 and %2 stay joined "
                                                 "without it by %4 (%5), so it lies on the cycle "
                                                 "%4\u2013%1, on which it is one of the heaviest; "
                                                 "deleted"),
                     low, high, weight, vertices, weights)
               : Say(QT_TRANSLATE_NOOP("Report", "%1\u2013%2, weight %3: %1 and %2 stay joined "
                                                 "without it by %4 (%5), so it lies on the cycle "
                                                 "%4\u2013%1, on which it is the heaviest; "
                                                 "deleted"),
                     low, high, weight, vertices, weights);
}

std::string TReverseDeleteReasoning::ClosingSentence() const {
    const long long kept = static_cast<long long>(kruskal_.TreeEdges());
    const std::string deleted =
        Counted(QT_TRANSLATE_N_NOOP("Report", "%n deleted"),
                static_cast<long long>(Entries()) - kept, "deleted", "deleted");
    const std::string keptText =
        Counted(QT_TRANSLATE_N_NOOP("Report", "%n kept"), kept, "kept", "kept");
    // Has to precede the Spanning test, which also holds for 0 or 1 vertices.
    if (Vertices() < 2)
        return Say(QT_TRANSLATE_NOOP("Report", "Every edge has been looked at: %1, %2; a "
                                               "graph of %3 needs no tree edge"),
                   deleted, keptText,
                   Counted(QT_TRANSLATE_N_NOOP("Report", "%n vertex(es)"), Vertices(), "vertex",
                           "vertices"));
    if (kruskal_.Spanning())
        return Say(QT_TRANSLATE_NOOP("Report", "Every edge has been looked at: %1, %2, N \u2212 1 "
                                               "for %3 vertices: the kept edges form the tree"),
                   deleted, keptText, Number(Vertices()));
    // For example, 5 vertices and 7 entries with 3 kept: 3 + 1 is below 5, so it tells of 4
    // deleted and 3 kept, fewer than 4.
    return Say(QT_TRANSLATE_NOOP("Report", "Every edge has been looked at: %1, %2, fewer than "
                                           "N \u2212 1 = %3: the graph is not connected, and the "
                                           "kept edges form a forest"),
               deleted, keptText, Number(Vertices() - 1LL));
}

TReverseDeleteExplained ExplainReverseDelete(const TGraphList& graph) {
    TKruskalExplained kruskal = ExplainKruskal(graph);
    TReverseDeleteExplained explained;
    explained.Run = std::move(kruskal.Run);
    // Relies on the title being the header's last line, and so on a header that is not empty.
    explained.Run.Header.back() = spanning::ReverseDeleteTitle;
    // Kruskal took these edges from lightest to heaviest; here they are met the other way round.
    std::reverse(explained.Run.Steps.begin(), explained.Run.Steps.end());
    explained.Reasoning = TReverseDeleteReasoning(std::move(kruskal.Reasoning));
    return explained;
}

void WriteReverseDeleteExplain(const TGraphList& graph, const TReverseDeleteReasoning& reasoning,
                               const TLineWriter& write) {
    // Both buffers are reused, so a writer that keeps a line must copy it, as
    // ReverseDeleteExplainLines does. Lines read "keep A B 3" or "delete C E 9 via C F E".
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
