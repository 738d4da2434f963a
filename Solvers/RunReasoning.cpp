/*
 * Computes a spanning-tree run together with its reasoning, and gives the picture, sentence and
 * table rows for any position in its playback. A factory fills explained_ and, except for Prim,
 * takenAt_, the reasoning steps that add a tree edge; Recording and MapPosition use that list to
 * go between playback by tree edge and playback by reasoning step. FrameAt and Row turn a position
 * back into a step: 0 is before the run, one past the last step is its close. The graph passed to
 * them must be the one the run was computed from, as stored entries are found by index.
 */
#include "Solvers/RunReasoning.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/Index.h"

#include <QCoreApplication>

#include <algorithm>
#include <tuple>

namespace {

// A text of the reasoning table in the window's language (the report's
// context, which the command line leaves in English), with %1 filled in.
std::string Tr(const char* text, const std::string& fill = {}) {
    QString translated = QCoreApplication::translate("Report", text);
    // QString::arg warns when a text has no placeholder, so fill is used only where the translated
    // text holds %1.
    if (translated.contains(QLatin1String("%1")))
        translated = translated.arg(QString::fromStdString(fill));
    return translated.toStdString();
}

// A stored entry between a and b of this weight, either way round: the one
// the picture draws for that edge.
TEntryRef StoredEntry(const TGraphList& graph, int a, int b, std::int32_t weight) {
    // An edge may be stored at either end, so a's list is searched first and then b's. Parallel
    // entries of one weight resolve to the first one found, and {-1, -1} means there is no match.
    for (const auto& [owner, other] : {std::pair{a, b}, std::pair{b, a}}) {
        const TEdgeArray& edges = graph.Node(owner)->Edges;
        for (std::size_t p = 0; p < edges.size(); ++p)
            if (edges[p].ToIndex == other && edges[p].Weight == weight)
                return {owner, static_cast<int>(p)};
    }
    return {-1, -1};
}

// The edges of a tree path, as the picture draws them.
void AddPath(const TGraphList& graph, const TTreePath& path, TReasoningFrame& frame) {
    // Weights[k] belongs to the edge between Vertices[k] and Vertices[k + 1], so 4 vertices give 3
    // edges. Testing k + 1 < size() avoids size() - 1, which would wrap round for an empty path; a
    // loop's path of one vertex adds nothing.
    for (std::size_t k = 0; k + 1 < path.Vertices.size(); ++k)
        frame.Edges.push_back(
            {StoredEntry(graph, path.Vertices[k], path.Vertices[k + 1], path.Weights[k]),
             TEdgeRole::Cycle});
}

} // namespace

TRunReasoning TRunReasoning::Kruskal(const TGraphList& graph) {
    TRunReasoning r;
    r.kind_ = TRunKind::Kruskal;
    r.explained_ = ExplainKruskal(graph);
    const TKruskalReasoning& steps = *r.KruskalSteps();
    // Visiting entries in order leaves takenAt_ ascending, which the binary search in MapPosition
    // needs. Entries taken, taken, skipped, taken give 0, 1, 3.
    for (std::size_t i = 0; i < steps.Looked(); ++i)
        if (steps.Status(i) == TEntryStatus::Taken)
            r.takenAt_.push_back(i);
    // Counts the entries looked at, not the whole order: the run may stop before the end, and the
    // entries after that are no steps.
    r.reasoningSteps_ = steps.Looked();
    return r;
}

TRunReasoning TRunReasoning::Prim(const TGraphList& graph, TPrimSpan span) {
    TRunReasoning r;
    r.kind_ = TRunKind::Prim;
    // takenAt_ and reasoningSteps_ are left alone here, because Recording and MapPosition turn off
    // for Prim before they read them.
    r.explained_ = ExplainPrim(graph, span);
    return r;
}

TRunReasoning TRunReasoning::Boruvka(const TGraphList& graph) {
    TRunReasoning r;
    r.kind_ = TRunKind::Boruvka;
    r.explained_ = ExplainBoruvka(graph);
    const std::vector<TBoruvkaChoice>& choices = r.BoruvkaSteps()->Choices();
    // A choice that is not New repeats an edge another component has already chosen. It still
    // counts as a reasoning step, but adds no tree edge and so stays out of takenAt_.
    for (std::size_t k = 0; k < choices.size(); ++k)
        if (choices[k].New)
            r.takenAt_.push_back(k);
    r.reasoningSteps_ = choices.size();
    return r;
}

TRunReasoning TRunReasoning::ReverseDelete(const TGraphList& graph) {
    TRunReasoning r;
    r.kind_ = TRunKind::ReverseDelete;
    r.explained_ = ExplainReverseDelete(graph);
    const TReverseDeleteReasoning& steps = *r.ReverseDeleteSteps();
    // Indices here count heaviest first, unlike in Kruskal(), so takenAt_ lists the kept entries
    // in the order this run meets them.
    for (std::size_t j = 0; j < steps.Entries(); ++j)
        if (steps.Kept(j))
            r.takenAt_.push_back(j);
    r.reasoningSteps_ = steps.Entries();
    // Kruskal's order is stable: entries of one key keep the order in which
    // they are stored, so sorting the stored entries the same way pairs them.
    struct TStored {
        // Weight, then lower end, then higher end: an entry of weight 7 stored at vertex 5 and
        // leading to 2 gets the key (7, 2, 5), the same as one stored at 2 and leading to 5.
        std::tuple<std::int32_t, int, int> Key;
        TEntryRef Entry;
    };
    std::vector<TStored> stored;
    for (int v = 0; v < graph.Count(); ++v) {
        const TEdgeArray& edges = graph.Node(v)->Edges;
        for (std::size_t p = 0; p < edges.size(); ++p)
            stored.push_back(
                {{edges[p].Weight, std::min(v, edges[p].ToIndex), std::max(v, edges[p].ToIndex)},
                 {v, static_cast<int>(p)}});
    }
    // An unstable sort could swap parallel entries of equal weight, and the picture would then
    // show the kept one as deleted.
    std::stable_sort(stored.begin(), stored.end(),
                     [](const TStored& a, const TStored& b) { return a.Key < b.Key; });
    // The result runs lightest first, as Kruskal's order does; ReverseDeleteFrame flips the index
    // when it reads it.
    for (const TStored& s : stored)
        r.entryOf_.push_back(s.Entry);
    return r;
}

TRunReasoning TRunReasoning::Of(TRunKind kind, const TGraphList& graph, TPrimSpan span) {
    switch (kind) {
    case TRunKind::Kruskal:
        return Kruskal(graph);
    case TRunKind::Prim:
        return Prim(graph, span);
    case TRunKind::Boruvka:
        return Boruvka(graph);
    case TRunKind::ReverseDelete:
        return ReverseDelete(graph);
    }
    // Reached only by a kind without a case above; the function must still return a run, so
    // Kruskal's stands in.
    return Kruskal(graph);
}

const TSpanningRun& TRunReasoning::Run() const {
    // The spelled-out return type matters: a deduced one would be a copy, and the reference handed
    // to the caller would dangle.
    return std::visit([](const auto& explained) -> const TSpanningRun& { return explained.Run; },
                      explained_);
}

// Null when another kind of run is held, which Row uses to tell the kinds apart. The pointer leads
// into this object, so it lasts no longer than the object does.
const TKruskalReasoning* TRunReasoning::KruskalSteps() const {
    const auto* k = std::get_if<TKruskalExplained>(&explained_);
    return k ? &k->Reasoning : nullptr;
}

const TPrimReasoning* TRunReasoning::PrimSteps() const {
    const auto* p = std::get_if<TPrimExplained>(&explained_);
    return p ? &p->Reasoning : nullptr;
}

const TBoruvkaReasoning* TRunReasoning::BoruvkaSteps() const {
    const auto* b = std::get_if<TBoruvkaExplained>(&explained_);
    return b ? &b->Reasoning : nullptr;
}

// KruskalSteps stays null for this kind although the reasoning wraps Kruskal's, because the
// variant holds a different type.
const TReverseDeleteReasoning* TRunReasoning::ReverseDeleteSteps() const {
    const auto* d = std::get_if<TReverseDeleteExplained>(&explained_);
    return d ? &d->Reasoning : nullptr;
}

TRunRecording TRunReasoning::Recording(bool reasoning) const {
    // Prim's run steps, restarts included, already are its reasoning steps, so one recording
    // serves both settings.
    if (!reasoning || kind_ == TRunKind::Prim)
        return RecordRun(Run());
    // A step that takes a tree edge carries the run's step; the others mark
    // and write nothing.
    const TSpanningRun& run = Run();
    TRunRecording recording;
    recording.Header = run.Header;
    // One slot per reasoning step and one for the close. With takenAt_ 0, 1, 3 and 5 reasoning
    // steps there are 6 slots: 0, 1 and 3 get the run's steps 0, 1 and 2, slot 5 gets the closing
    // lines, and 2 and 4 stay empty.
    recording.Steps.resize(reasoningSteps_ + 1);
    for (std::size_t t = 0; t < takenAt_.size(); ++t) {
        // Pairs by rank, so the run must list its tree edges in the same order as takenAt_ and
        // have at least as many steps.
        const TTreeStep& step = run.Steps[t];
        recording.Steps[takenAt_[t]] = {step.Marks, {std::string(step.Line)}};
    }
    recording.Steps.back() = {TStepMarks{}, run.Closing};
    return recording;
}

// Converts a position between the two playbacks so that the same tree edges stay on show. With
// takenAt_ 0, 1, 3 and 5 reasoning steps, reasoning position 3 becomes tree position 2, and tree
// position 3 becomes reasoning position 4. The closing positions, 6 and 4, map to each other.
int TRunReasoning::MapPosition(int position, bool fromReasoning) const {
    if (kind_ == TRunKind::Prim || position <= 0)
        return std::max(position, 0);
    const auto steps = static_cast<int>(reasoningSteps_);
    const auto trees = static_cast<int>(takenAt_.size());
    if (fromReasoning) {
        if (position > steps)
            return trees + 1;
        // The tree edges taken at steps 1 .. position.
        return static_cast<int>(
            std::upper_bound(takenAt_.begin(), takenAt_.end(), At(position - 1)) -
            takenAt_.begin());
    }
    if (position > trees)
        return steps + 1;
    // Lands on the step that takes the edge, so going there and back may lose skipped steps: in
    // the example above, reasoning position 3 gives tree position 2, which leads back to reasoning
    // position 2.
    return static_cast<int>(takenAt_[At(position - 1)]) + 1;
}

// The step on show, counted from 0, or -1 both before the run and at its close; callers tell these
// two apart by testing position <= 0.
long long TRunReasoning::ReasoningStepAt(int position) const {
    return position >= 1 && At(position) <= reasoningSteps_ ? position - 1 : -1;
}

// Gives the number of growth choices made before this position, and the index of the restart on
// show or -1. With 3 choices and one restart whose Before is 2, position 3 gives {2, 0}, the
// restart, and position 4 gives {2, -1}, the third choice.
std::pair<std::size_t, long long> TRunReasoning::PrimStepAt(int position) const {
    const TPrimReasoning& steps = *PrimSteps();
    const std::size_t choices = steps.Choices().size();
    if (position <= 0)
        return {0, -1};
    // Position p shows the run's step p - 1: a restart or a growth step,
    // the restarts before it counted out.
    std::size_t step = At(position - 1), restarts = 0;
    for (const TPrimRestart& r : steps.Restarts()) {
        const std::size_t at = r.Before + restarts; // its place among the run's steps
        if (at == step)
            return {r.Before, static_cast<long long>(restarts)};
        // The early exit relies on the restarts being in run order: once one lies beyond the step,
        // so do those after it.
        if (at > step)
            break;
        ++restarts;
    }
    // At the closing position the difference reaches the number of choices, which callers read as
    // no choice on show; the minimum also holds it there for positions further on.
    return {std::min(step - restarts, choices), -1};
}

int TRunReasoning::BoruvkaRoundAt(int position) const {
    const TBoruvkaReasoning& steps = *BoruvkaSteps();
    const long long k = ReasoningStepAt(position);
    if (k >= 0)
        return steps.Choices()[At(k)].Round;
    // Before the run the first round is on show, and at the close the last one. A run without
    // rounds still answers 1, so RowCountAt checks the round against Rounds().
    return position <= 0 ? 1 : std::max(steps.Rounds(), 1);
}

TReasoningFrame TRunReasoning::FrameAt(const TGraphList& graph, int position) const {
    switch (kind_) {
    case TRunKind::Kruskal:
        return KruskalFrame(graph, position);
    case TRunKind::Prim:
        return PrimFrame(graph, position);
    case TRunKind::Boruvka:
        return BoruvkaFrame(graph, position);
    case TRunKind::ReverseDelete:
        return ReverseDeleteFrame(graph, position);
    }
    return {};
}

TReasoningFrame TRunReasoning::KruskalFrame(const TGraphList& graph, int position) const {
    TReasoningFrame frame;
    const TKruskalReasoning& steps = *KruskalSteps();
    const long long entry = ReasoningStepAt(position);
    if (entry < 0) {
        // TreesAt(i) is the state before entry i is looked at, so 0 gives the start and Looked()
        // the finished forest.
        frame.Groups = steps.TreesAt(position <= 0 ? 0 : steps.Looked());
        frame.Sentence =
            position <= 0
                ? "Kruskal's run looks at the edges in the order of the table, lightest first"
                : steps.ClosingSentence();
        return frame;
    }
    const std::size_t i = At(entry);
    const TKruskalEntry& e = steps.Order()[i];
    frame.Groups = steps.TreesAt(i);
    frame.Sentence = steps.Sentence(graph, i);
    frame.CurrentRow = static_cast<int>(i);
    const TEntryRef stored = StoredEntry(graph, e.Low, e.High, e.Weight);
    if (steps.Status(i) == TEntryStatus::Taken) {
        // The two trees before the join, a vertex alone being a tree too.
        for (const std::int32_t end : {e.Low, e.High})
            if (frame.Groups[At(end)] < 0)
                frame.Groups[At(end)] = end;
        // Neither group is -1 by now: an end that was in no tree has been given its own index as
        // its group.
        frame.LowerGroup = frame.Groups[At(e.Low)];
        frame.JoinedGroup = frame.Groups[At(e.High)];
        frame.Edges.push_back({stored, TEdgeRole::Taken});
    } else {
        // The path goes in first and the rejected entry last, just as the other frames add the
        // entry on show after the rest.
        AddPath(graph, steps.Cycle(i), frame);
        frame.Edges.push_back({stored, TEdgeRole::Rejected});
    }
    return frame;
}

TReasoningFrame TRunReasoning::PrimFrame(const TGraphList& graph, int position) const {
    TReasoningFrame frame;
    const TPrimReasoning& steps = *PrimSteps();
    const std::size_t choices = steps.Choices().size();
    const auto [step, restart] = PrimStepAt(position);
    // This is the tree before the choice on show is made, so the chosen edge still crosses the cut
    // in the picture.
    const std::vector<bool> tree = steps.TreeAt(step);
    frame.Groups.assign(tree.size(), -1);
    for (std::size_t v = 0; v < tree.size(); ++v)
        if (tree[v])
            frame.Groups[v] = 0;
    // Spanning every part, each part is tinted as the vertex it started at.
    if (!steps.Restarts().empty() && !frame.Groups.empty()) {
        auto restart = steps.Restarts().begin();
        // Replays the choices made so far, each joined vertex taking the group of the vertex it
        // hangs on: after a restart at vertex 4, those reached from it get group 4. Restarts due
        // before choice k come first, since that choice may grow from the new vertex. The exit
        // test sits in the middle so that restarts due right after the last replayed choice are
        // still applied.
        for (std::size_t k = 0;; ++k) {
            for (; restart != steps.Restarts().end() && restart->Before <= k; ++restart)
                if (restart->Before <= step)
                    frame.Groups[At(restart->Vertex)] = restart->Vertex;
            if (k >= std::min(step, choices))
                break;
            const TPrimChoice& c = steps.Choices()[k];
            frame.Groups[At(c.Joins)] = frame.Groups[At(c.TreeSide)];
        }
    }
    const std::vector<TCutEntry> cut = steps.CutAt(graph, step);
    // True only when a growth choice is on show, not at the start, a restart or the close. The
    // front of the cut is then that choice, so the loop below skips it and it is added last in its
    // own role.
    const bool chosen = position >= 1 && restart < 0 && step < choices;
    for (std::size_t c = chosen ? 1 : 0; c < cut.size(); ++c)
        frame.Edges.push_back({cut[c].Entry, TEdgeRole::Crossing});
    if (restart >= 0) {
        // Prim's table has one row per vertex, so the current row is a vertex index, here and for
        // a choice.
        frame.CurrentRow = steps.Restarts()[At(restart)].Vertex;
        frame.Sentence = steps.RestartSentence(graph, At(restart));
    } else if (chosen) {
        frame.Edges.push_back({cut.front().Entry, TEdgeRole::Chosen});
        frame.CurrentRow = steps.Choices()[step].Joins;
        frame.Sentence = steps.Sentence(graph, step);
    } else if (position <= 0 && graph.Count() > 0) {
        // Words the count as "no edge crosses", "1 edge crosses" or "2 edges cross".
        frame.Sentence = "The tree starts at " + VertexText(graph, 0) + "; " +
                         (cut.empty() ? std::string("no edge crosses")
                                      : std::to_string(cut.size()) +
                                            (cut.size() == 1 ? " edge crosses" : " edges cross")) +
                         " between it and the rest";
    } else {
        // Reached at the close, and also at position 0 of an empty graph, which has no vertex to
        // name as the start.
        frame.Sentence = steps.Sentence(graph, choices);
    }
    return frame;
}

TReasoningFrame TRunReasoning::BoruvkaFrame(const TGraphList& graph, int position) const {
    TReasoningFrame frame;
    const TBoruvkaReasoning& steps = *BoruvkaSteps();
    const long long k = ReasoningStepAt(position);
    if (k < 0) {
        // ComponentsAt(r) is the state as round r begins, so Rounds() + 1 asks for the state after
        // the last round.
        frame.Groups = steps.ComponentsAt(position <= 0 ? 1 : steps.Rounds() + 1);
        frame.Sentence = position <= 0 ? "Bor\u016Fvka's run goes in rounds: in each, every "
                                         "component takes its lightest leaving edge, all at once"
                                       : steps.ClosingSentence();
        return frame;
    }
    const TBoruvkaChoice& c = steps.Choices()[At(k)];
    // Choices of one round are shown against the components as they stood when it began, because
    // they are made all at once; a join shows only from the next round on.
    frame.Groups = steps.ComponentsAt(c.Round);
    frame.LowerGroup = c.Component;
    frame.JoinedGroup = c.Other;
    // The choices of all rounds share one list while the table shows a single round: if round 2
    // starts at choice 4, choice 6 is row 2.
    frame.CurrentRow = static_cast<int>(At(k) - steps.RoundStart(c.Round));
    frame.Sentence = steps.Sentence(graph, At(k));
    // The component's cut, then its choice over it.
    const TEntryRef chosen = StoredEntry(graph, c.Inside, c.Outside, c.Weight);
    // An entry crosses when exactly one of its ends lies in the component, whichever end stores
    // it. The chosen entry is held back so that it appears once, last, in its own role.
    for (int v = 0; v < graph.Count(); ++v) {
        const TEdgeArray& edges = graph.Node(v)->Edges;
        for (std::size_t p = 0; p < edges.size(); ++p) {
            const bool inside = frame.Groups[At(v)] == c.Component;
            const TEntryRef ref{v, static_cast<int>(p)};
            if (inside != (frame.Groups[At(edges[p].ToIndex)] == c.Component) && ref != chosen)
                frame.Edges.push_back({ref, TEdgeRole::Crossing});
        }
    }
    frame.Edges.push_back({chosen, TEdgeRole::Chosen});
    return frame;
}

TReasoningFrame TRunReasoning::ReverseDeleteFrame(const TGraphList& graph, int position) const {
    TReasoningFrame frame;
    const TReverseDeleteReasoning& steps = *ReverseDeleteSteps();
    frame.Groups.assign(At(graph.Count()), -1);
    const long long looking = ReasoningStepAt(position);
    // Entries decided before the one on show: 3 at position 4, and the full number at the close.
    // The entry on show is not among the deleted yet.
    const std::size_t done = position <= 0 ? 0 : std::min(At(position - 1), steps.Entries());
    // entryOf_ runs lightest first and j heaviest first, so of 5 entries j = 0 is entryOf_[4].
    // Unlike StoredEntry, this keeps parallel entries of equal weight apart.
    const auto entryOf = [&](std::size_t j) { return entryOf_[steps.Entries() - 1 - j]; };
    for (std::size_t j = 0; j < done; ++j)
        if (!steps.Kept(j))
            frame.Deleted.push_back(entryOf(j));
    if (looking < 0) {
        frame.Sentence = position <= 0 ? "Reverse-delete looks at the edges heaviest first and "
                                         "deletes each one that lies on a cycle of the edges left"
                                       : steps.ClosingSentence();
        return frame;
    }
    const std::size_t j = At(looking);
    const TKruskalEntry& e = steps.Entry(j);
    frame.Sentence = steps.Sentence(graph, j);
    frame.CurrentRow = static_cast<int>(j);
    if (steps.Kept(j)) {
        // The two sides of the cut it crosses alone.
        const std::vector<std::int8_t> side = steps.CutAt(j);
        // Each side is named after the end it holds: for an entry between 1 and 3, side 0 becomes
        // group 1 and side 1 group 3. Vertices joined to neither end have -1 and stay without a
        // group.
        for (std::size_t v = 0; v < side.size(); ++v)
            if (side[v] >= 0)
                frame.Groups[v] = side[v] == 0 ? e.Low : e.High;
        frame.LowerGroup = e.Low;
        frame.JoinedGroup = e.High;
        frame.Edges.push_back({entryOf(j), TEdgeRole::Taken});
    } else {
        AddPath(graph, steps.Path(j), frame);
        frame.Edges.push_back({entryOf(j), TEdgeRole::Rejected});
    }
    return frame;
}

// The titles must stay in the order of the cells Row returns. QT_TRANSLATE_NOOP marks each literal
// for Qt's text extraction, which cannot see through the variable that Tr passes on.
std::vector<std::string> TRunReasoning::ColumnTitles() const {
    switch (kind_) {
    case TRunKind::Kruskal:
    case TRunKind::ReverseDelete:
        return {Tr(QT_TRANSLATE_NOOP("Report", "#")), Tr(QT_TRANSLATE_NOOP("Report", "Edge")),
                Tr(QT_TRANSLATE_NOOP("Report", "Weight")),
                Tr(QT_TRANSLATE_NOOP("Report", "Status"))};
    case TRunKind::Prim:
        return {Tr(QT_TRANSLATE_NOOP("Report", "Vertex")), Tr(QT_TRANSLATE_NOOP("Report", "Tree")),
                Tr(QT_TRANSLATE_NOOP("Report", "Best crossing")),
                Tr(QT_TRANSLATE_NOOP("Report", "Weight"))};
    case TRunKind::Boruvka:
        return {Tr(QT_TRANSLATE_NOOP("Report", "Component")),
                Tr(QT_TRANSLATE_NOOP("Report", "Lightest leaving")),
                Tr(QT_TRANSLATE_NOOP("Report", "Weight")),
                Tr(QT_TRANSLATE_NOOP("Report", "Status"))};
    }
    return {};
}

int TRunReasoning::RowCountAt(int position) const {
    switch (kind_) {
    case TRunKind::Kruskal:
        return static_cast<int>(KruskalSteps()->Order().size());
    case TRunKind::Prim:
        return PrimSteps()->Vertices();
    case TRunKind::ReverseDelete:
        return static_cast<int>(ReverseDeleteSteps()->Entries());
    case TRunKind::Boruvka: {
        const TBoruvkaReasoning& steps = *BoruvkaSteps();
        const int round = BoruvkaRoundAt(position);
        if (round > steps.Rounds())
            return 0;
        // The last round asks for the start of a round that was never run, so RoundStart must
        // answer the number of choices there.
        return static_cast<int>(steps.RoundStart(round + 1) - steps.RoundStart(round));
    }
    }
    return 0;
}

// The row must be below RowCountAt(position). Whichever steps pointer is not null picks the table,
// and Prim is what remains.
std::vector<std::string> TRunReasoning::Row(const TGraphList& graph, int position, int row) const {
    if (const TKruskalReasoning* steps = KruskalSteps()) {
        const TKruskalEntry& e = steps->Order()[At(row)];
        const long long looking = ReasoningStepAt(position);
        // Rows below done have their verdict. If the run looked at 4 of 5 entries, its closing
        // position 5 makes done 4: rows 0 to 3 read taken or skipped, and row 4 reads "not
        // needed".
        const std::size_t done = position <= 0 ? 0 : std::min(At(position - 1), steps->Looked());
        std::string status = Tr(QT_TRANSLATE_NOOP("Report", "waiting"));
        if (row == looking)
            status = Tr(QT_TRANSLATE_NOOP("Report", "looking"));
        else if (At(row) < done)
            status = steps->Status(At(row)) == TEntryStatus::Taken
                         ? Tr(QT_TRANSLATE_NOOP("Report", "taken"))
                         : Tr(QT_TRANSLATE_NOOP("Report", "skipped: cycle"));
        else if (position > static_cast<long long>(steps->Looked()))
            // the run is over and stopped before this entry
            status = Tr(QT_TRANSLATE_NOOP("Report", "not needed"));
        return {std::to_string(row + 1), EdgeText(graph, e.Low, e.High), std::to_string(e.Weight),
                status};
    }
    if (const TReverseDeleteReasoning* steps = ReverseDeleteSteps()) {
        const TKruskalEntry& e = steps->Entry(At(row));
        const long long looking = ReasoningStepAt(position);
        // This pass looks at every entry, so done covers the whole table at the close and no row
        // needs a status for entries never reached.
        const std::size_t done = position <= 0 ? 0 : std::min(At(position - 1), steps->Entries());
        std::string status = Tr(QT_TRANSLATE_NOOP("Report", "waiting"));
        if (row == looking)
            status = Tr(QT_TRANSLATE_NOOP("Report", "looking"));
        else if (At(row) < done)
            status = steps->Kept(At(row)) ? Tr(QT_TRANSLATE_NOOP("Report", "kept: bridge"))
                                          : Tr(QT_TRANSLATE_NOOP("Report", "deleted: cycle"));
        return {std::to_string(row + 1), EdgeText(graph, e.Low, e.High), std::to_string(e.Weight),
                status};
    }
    if (const TBoruvkaReasoning* steps = BoruvkaSteps()) {
        const int round = BoruvkaRoundAt(position);
        // The row counts within the round on show, so the round's start turns it into an index
        // over all choices.
        const std::size_t k = steps->RoundStart(round) + At(row);
        const TBoruvkaChoice& c = steps->Choices()[k];
        const long long looking = ReasoningStepAt(position);
        // The round's choices up to the one on show are made; at the end, all.
        const bool made = looking < 0 ? position > 0 : k < At(looking);
        std::string status = Tr(QT_TRANSLATE_NOOP("Report", "waiting"));
        if (static_cast<long long>(k) == looking)
            status = Tr(QT_TRANSLATE_NOOP("Report", "choosing"));
        else if (made)
            status =
                c.New ? Tr(QT_TRANSLATE_NOOP("Report", "new"))
                      : Tr(QT_TRANSLATE_NOOP("Report", "same as %1's"), VertexText(graph, c.Other));
        return {VertexText(graph, c.Component), EdgeText(graph, c.Inside, c.Outside),
                std::to_string(c.Weight), status};
    }
    const TPrimReasoning& steps = *PrimSteps();
    const std::size_t step = PrimStepAt(position).first;
    // BestAt and TreeAt answer for the whole table while a call returns one row, so their results
    // are kept until the position changes. Only the position is compared, so the graph must be the
    // same from call to call. This const method writes to members, so calls on one object from
    // several threads need a lock.
    if (bestPosition_ != position) {
        best_ = steps.BestAt(graph, step);
        tree_ = steps.TreeAt(step);
        bestPosition_ = position;
    }
    const bool inTree = tree_[At(row)];
    const TCutEntry& best = best_[At(row)];
    const std::string none = "\u2013";
    // A negative vertex means no crossing entry. Only this branch can say "in tree", so BestAt
    // must leave tree vertices without one; an outside vertex lands here when no edge joins it to
    // the tree yet.
    if (best.Entry.Vertex < 0)
        return {VertexText(graph, row),
                inTree ? Tr(QT_TRANSLATE_NOOP("Report", "in tree"))
                       : Tr(QT_TRANSLATE_NOOP("Report", "outside")),
                none, none};
    return {VertexText(graph, row), Tr(QT_TRANSLATE_NOOP("Report", "outside")),
            EdgeText(graph, best.TreeSide, best.Outside), std::to_string(best.Weight)};
}

// Builds a picture apart from any run, from the graph alone. Without ties to show, it has no
// edges, a group of -1 for each vertex and a sentence saying so; otherwise the edges of the cycle
// are all drawn as rejected.
TReasoningFrame NaiveTiesFrame(const TGraphList& graph) {
    TReasoningFrame frame;
    const std::optional<TNaiveTies> ties = NaiveTies(graph);
    if (!ties) {
        frame.Groups.assign(At(graph.Count()), -1);
        frame.Sentence = NoNaiveTiesSentence();
        return frame;
    }
    frame.Groups = ties->Groups;
    for (const TNaiveTieChoice& c : ties->Cycle)
        frame.Edges.push_back({c.Entry, TEdgeRole::Rejected});
    frame.Sentence = ties->Sentence;
    return frame;
}
