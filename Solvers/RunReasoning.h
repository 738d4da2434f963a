#pragma once

// A run together with its reasoning, for the player: the plain recording
// (one step per tree edge, and per restart of Prim's run spanning every part)
// and the reasoning's recording (Kruskal's: one step per entry the run looks
// at, skipped ones too; Borůvka's: one per component's choice, round by round;
// reverse-delete: one per entry, heaviest first, deleted ones too; Prim's: the
// same steps as the plain one), the position in one that shows the same tree
// as a position in the other, and at each position of the reasoning's
// recording what the picture and the state panel show. Both recordings hold
// the run's own marks and report lines, so the report at the end is the same
// with or without the reasoning.
//
// Queries that take the graph need the graph the run was made from,
// unchanged since; the run state's hold on the graph during playback keeps it
// so.

#include "Solvers/Boruvka.h"
#include "Solvers/Reasoning.h"
#include "Solvers/ReverseDelete.h"
#include "Solvers/RunPlayer.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class TGraphList;

// How an entry stands out in the picture at a position.
enum class TEdgeRole : std::uint8_t {
    Taken,    // the entry looked at joins two trees (reverse-delete: is kept)
    Rejected, // the entry looked at would close (reverse-delete: lies on) a cycle
    Cycle,    // an edge of that cycle
    Crossing, // an entry of the cut (Prim's tree, Borůvka's component)
    Chosen,   // the crossing entry the run takes
};

struct TFrameEdge {
    TEntryRef Entry;
    TEdgeRole Role;
    friend bool operator==(const TFrameEdge&, const TFrameEdge&) = default;
};

// What the reasoning view shows at one position.
struct TReasoningFrame {
    std::string Sentence;
    // By vertex: the group it is tinted by (Kruskal's: the lowest vertex of
    // its tree; Prim's: 0 for the tree), -1 for a vertex left plain.
    std::vector<std::int32_t> Groups;
    // Kruskal's entry that joins two trees: the groups of its lower and its
    // higher end's trees, drawn apart; -1 otherwise.
    std::int32_t LowerGroup = -1;
    std::int32_t JoinedGroup = -1;
    // Entries drawn over the graph, in drawing order.
    std::vector<TFrameEdge> Edges;
    // Reverse-delete: the entries deleted so far, drawn as gone.
    std::vector<TEntryRef> Deleted;
    // The state panel's current row, -1 for none.
    int CurrentRow = -1;
};

class TRunReasoning {
public:
    // The run on the graph, with its reasoning from the same pass.
    static TRunReasoning Kruskal(const TGraphList& graph);
    static TRunReasoning Prim(const TGraphList& graph, TPrimSpan span = TPrimSpan::FirstPart);
    static TRunReasoning Boruvka(const TGraphList& graph);
    static TRunReasoning ReverseDelete(const TGraphList& graph);
    // The run of this kind.
    static TRunReasoning Of(TRunKind kind, const TGraphList& graph,
                            TPrimSpan span = TPrimSpan::FirstPart);

    TRunKind Kind() const { return kind_; }
    const TSpanningRun& Run() const;

    // RecordRun of the run, or the reasoning's recording.
    TRunRecording Recording(bool reasoning) const;
    // The position of the other recording that shows the same tree edges
    // (for Kruskal's, the step that took the last of them): from the plain
    // recording into the reasoning's, or back.
    int MapPosition(int position, bool fromReasoning) const;

    // At a position of the reasoning's recording (0 .. its step count).
    TReasoningFrame FrameAt(const TGraphList& graph, int position) const;

    // The state panel: Kruskal's entries in the run's order (edge, weight,
    // status; at the end "not needed" for those never looked at), Prim's vertices (vertex, in tree,
    // best crossing edge, its weight), the components of Borůvka's round on show (component, chosen
    // edge, weight, status) or reverse-delete's entries heaviest first (edge,
    // weight, status), as text at a position. Only Borůvka's rows change in
    // number with the position; RowCount() is RowCountAt(0).
    static constexpr int Columns = 4;
    std::vector<std::string> ColumnTitles() const;
    int RowCount() const { return RowCountAt(0); }
    int RowCountAt(int position) const;
    std::vector<std::string> Row(const TGraphList& graph, int position, int row) const;

    const TKruskalReasoning* KruskalSteps() const;
    const TPrimReasoning* PrimSteps() const;
    const TBoruvkaReasoning* BoruvkaSteps() const;
    const TReverseDeleteReasoning* ReverseDeleteSteps() const;

private:
    TRunReasoning() = default;
    // The step of the reasoning's recording that leads to the position
    // (0-based), or -1 at the start and at the closing step.
    long long ReasoningStepAt(int position) const;
    // Prim's position as (choice, restart): the growth step it shows, and
    // the restart it shows or -1.
    std::pair<std::size_t, long long> PrimStepAt(int position) const;
    // The Borůvka round on show at a position.
    int BoruvkaRoundAt(int position) const;
    TReasoningFrame KruskalFrame(const TGraphList& graph, int position) const;
    TReasoningFrame PrimFrame(const TGraphList& graph, int position) const;
    TReasoningFrame BoruvkaFrame(const TGraphList& graph, int position) const;
    TReasoningFrame ReverseDeleteFrame(const TGraphList& graph, int position) const;

    TRunKind kind_ = TRunKind::Kruskal;
    std::variant<TKruskalExplained, TPrimExplained, TBoruvkaExplained, TReverseDeleteExplained>
        explained_;
    // By tree edge, the step of the reasoning's recording that took it
    // (Kruskal's, Borůvka's and reverse-delete's).
    std::vector<std::size_t> takenAt_;
    // The steps of the reasoning's recording before its closing one.
    std::size_t reasoningSteps_ = 0;
    // Reverse-delete: the stored entry of each entry of Kruskal's order.
    std::vector<TEntryRef> entryOf_;
    // Prim's table at the position last asked for.
    mutable int bestPosition_ = -1;
    mutable std::vector<TCutEntry> best_;
    mutable std::vector<bool> tree_;
};

// The demonstration of ties broken by weight alone on the graph, as a frame:
// the round's components tinted, the choices that close a cycle drawn as
// that cycle, and the sentence; no cycle to show gives the sentence that says
// so and no edge.
TReasoningFrame NaiveTiesFrame(const TGraphList& graph);
