#include "Solvers/RunReasoning.h"

#include "GraphStore/UTGraphSearch.h"

#include <algorithm>

namespace {

std::size_t At(long long i) {
    return static_cast<std::size_t>(i);
}

// A stored entry between a and b of this weight, either way round: the one
// the picture draws for that edge.
TEntryRef StoredEntry(const TGraphList& graph, int a, int b, std::int32_t weight) {
    for (const auto& [owner, other] : {std::pair{a, b}, std::pair{b, a}}) {
        const TEdgeArray& edges = graph.Node(owner)->Edges;
        for (std::size_t p = 0; p < edges.size(); ++p)
            if (edges[p].ToIndex == other && edges[p].Weight == weight)
                return {owner, static_cast<int>(p)};
    }
    return {-1, -1};
}

} // namespace

TRunReasoning TRunReasoning::Kruskal(const TGraphList& graph) {
    TRunReasoning r;
    r.kind_ = TRunKind::Kruskal;
    r.explained_ = ExplainKruskal(graph);
    const TKruskalReasoning& steps = *r.KruskalSteps();
    for (std::size_t i = 0; i < steps.Looked(); ++i)
        if (steps.Status(i) == TEntryStatus::Taken)
            r.takenAt_.push_back(i);
    return r;
}

TRunReasoning TRunReasoning::Prim(const TGraphList& graph) {
    TRunReasoning r;
    r.kind_ = TRunKind::Prim;
    r.explained_ = ExplainPrim(graph);
    return r;
}

const TSpanningRun& TRunReasoning::Run() const {
    return kind_ == TRunKind::Kruskal ? std::get<TKruskalExplained>(explained_).Run
                                      : std::get<TPrimExplained>(explained_).Run;
}

const TKruskalReasoning* TRunReasoning::KruskalSteps() const {
    const auto* k = std::get_if<TKruskalExplained>(&explained_);
    return k ? &k->Reasoning : nullptr;
}

const TPrimReasoning* TRunReasoning::PrimSteps() const {
    const auto* p = std::get_if<TPrimExplained>(&explained_);
    return p ? &p->Reasoning : nullptr;
}

TRunRecording TRunReasoning::Recording(bool reasoning) const {
    if (!reasoning || kind_ == TRunKind::Prim)
        return RecordRun(Run());
    const TSpanningRun& run = Run();
    const TKruskalReasoning& steps = *KruskalSteps();
    TRunRecording recording;
    recording.Header = run.Header;
    recording.Steps.reserve(steps.Looked() + 1);
    std::size_t tree = 0;
    for (std::size_t i = 0; i < steps.Looked(); ++i) {
        if (steps.Status(i) == TEntryStatus::Taken) {
            const TTreeStep& step = run.Steps[tree++];
            recording.Steps.push_back({step.Marks, {std::string(step.Line)}});
        } else {
            recording.Steps.push_back({});
        }
    }
    recording.Steps.push_back({TStepMarks{}, run.Closing});
    return recording;
}

int TRunReasoning::MapPosition(int position, bool fromReasoning) const {
    if (kind_ == TRunKind::Prim || position <= 0)
        return std::max(position, 0);
    const auto looked = static_cast<int>(KruskalSteps()->Looked());
    const auto trees = static_cast<int>(takenAt_.size());
    if (fromReasoning) {
        if (position > looked)
            return trees + 1;
        // The tree edges taken at steps 1 .. position.
        return static_cast<int>(
            std::upper_bound(takenAt_.begin(), takenAt_.end(), At(position - 1)) -
            takenAt_.begin());
    }
    if (position > trees)
        return looked + 1;
    return static_cast<int>(takenAt_[At(position - 1)]) + 1;
}

long long TRunReasoning::KruskalEntryAt(int position) const {
    const auto looked = static_cast<long long>(KruskalSteps()->Looked());
    return position >= 1 && position <= looked ? position - 1 : -1;
}

TReasoningFrame TRunReasoning::FrameAt(const TGraphList& graph, int position) const {
    TReasoningFrame frame;
    if (const TKruskalReasoning* steps = KruskalSteps()) {
        const long long entry = KruskalEntryAt(position);
        if (entry < 0) {
            frame.Groups = steps->TreesAt(position <= 0 ? 0 : steps->Looked());
            frame.Sentence =
                position <= 0
                    ? "Kruskal's run looks at the edges in the order of the table, lightest first"
                    : steps->ClosingSentence();
            return frame;
        }
        const std::size_t i = At(entry);
        const TKruskalEntry& e = steps->Order()[i];
        frame.Groups = steps->TreesAt(i);
        frame.Sentence = steps->Sentence(graph, i);
        frame.CurrentRow = static_cast<int>(i);
        const TEntryRef stored = StoredEntry(graph, e.Low, e.High, e.Weight);
        if (steps->Status(i) == TEntryStatus::Taken) {
            // The two trees before the join, a vertex alone being a tree too.
            for (const std::int32_t end : {e.Low, e.High})
                if (frame.Groups[At(end)] < 0)
                    frame.Groups[At(end)] = end;
            frame.LowerGroup = frame.Groups[At(e.Low)];
            frame.JoinedGroup = frame.Groups[At(e.High)];
            frame.Edges.push_back({stored, TEdgeRole::Taken});
        } else {
            const TTreePath cycle = steps->Cycle(i);
            for (std::size_t k = 0; k + 1 < cycle.Vertices.size(); ++k)
                frame.Edges.push_back(
                    {StoredEntry(graph, cycle.Vertices[k], cycle.Vertices[k + 1], cycle.Weights[k]),
                     TEdgeRole::Cycle});
            frame.Edges.push_back({stored, TEdgeRole::Rejected});
        }
        return frame;
    }

    const TPrimReasoning& steps = *PrimSteps();
    const std::size_t choices = steps.Choices().size();
    const std::size_t step = position <= 0 ? 0 : std::min(At(position - 1), choices);
    const std::vector<bool> tree = steps.TreeAt(step);
    frame.Groups.assign(tree.size(), -1);
    for (std::size_t v = 0; v < tree.size(); ++v)
        if (tree[v])
            frame.Groups[v] = 0;
    const std::vector<TCutEntry> cut = steps.CutAt(graph, step);
    const bool chosen = position >= 1 && step < choices;
    for (std::size_t c = chosen ? 1 : 0; c < cut.size(); ++c)
        frame.Edges.push_back({cut[c].Entry, TEdgeRole::Crossing});
    if (chosen) {
        frame.Edges.push_back({cut.front().Entry, TEdgeRole::Chosen});
        frame.CurrentRow = steps.Choices()[step].Joins;
        frame.Sentence = steps.Sentence(graph, step);
    } else if (position <= 0 && graph.Count() > 0) {
        frame.Sentence = "The tree starts at " + VertexText(graph, 0) + "; " +
                         (cut.empty() ? std::string("no edge crosses")
                                      : std::to_string(cut.size()) +
                                            (cut.size() == 1 ? " edge crosses" : " edges cross")) +
                         " between it and the rest";
    } else {
        frame.Sentence = steps.Sentence(graph, choices);
    }
    return frame;
}

std::vector<std::string> TRunReasoning::ColumnTitles() const {
    if (kind_ == TRunKind::Kruskal)
        return {"#", "Edge", "Weight", "Status"};
    return {"Vertex", "Tree", "Best crossing", "Weight"};
}

int TRunReasoning::RowCount() const {
    if (const TKruskalReasoning* steps = KruskalSteps())
        return static_cast<int>(steps->Order().size());
    return PrimSteps()->Vertices();
}

std::vector<std::string> TRunReasoning::Row(const TGraphList& graph, int position, int row) const {
    if (const TKruskalReasoning* steps = KruskalSteps()) {
        const TKruskalEntry& e = steps->Order()[At(row)];
        const long long looking = KruskalEntryAt(position);
        const std::size_t done = position <= 0 ? 0 : std::min(At(position - 1), steps->Looked());
        std::string status = "waiting";
        if (row == looking)
            status = "looking";
        else if (At(row) < done)
            status = steps->Status(At(row)) == TEntryStatus::Taken ? "taken" : "skipped: cycle";
        return {std::to_string(row + 1), EdgeText(graph, e.Low, e.High), std::to_string(e.Weight),
                status};
    }
    const TPrimReasoning& steps = *PrimSteps();
    const std::size_t step = position <= 0 ? 0 : std::min(At(position - 1), steps.Choices().size());
    if (bestPosition_ != position) {
        best_ = steps.BestAt(graph, step);
        tree_ = steps.TreeAt(step);
        bestPosition_ = position;
    }
    const bool inTree = tree_[At(row)];
    const TCutEntry& best = best_[At(row)];
    const std::string none = "\u2013";
    if (best.Entry.Vertex < 0)
        return {VertexText(graph, row), inTree ? "in tree" : "outside", none, none};
    return {VertexText(graph, row), "outside", EdgeText(graph, best.TreeSide, best.Outside),
            std::to_string(best.Weight)};
}
