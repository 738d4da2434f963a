#pragma once

// A run together with its reasoning, for the player: the plain recording
// (one step per tree edge) and the reasoning's recording (Kruskal's: one step
// per entry the run looks at, skipped ones too; Prim's: the same steps as the
// plain one), the position in one that shows the same tree as a position in
// the other, and at each position of the reasoning's recording what the
// picture and the state panel show. Both recordings hold the run's own marks
// and report lines, so the report at the end is the same with or without the
// reasoning.
//
// Queries that take the graph need the graph the run was made from,
// unchanged since; the run state's hold on the graph during playback keeps it
// so.

#include "Solvers/Reasoning.h"
#include "Solvers/RunPlayer.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class TGraphList;

// How an entry stands out in the picture at a position.
enum class TEdgeRole : std::uint8_t {
    Taken,    // Kruskal's entry being looked at, which joins two trees
    Rejected, // Kruskal's entry being looked at, which would close a cycle
    Cycle,    // a tree edge of that cycle
    Crossing, // Prim's: an entry of the cut
    Chosen,   // Prim's: the crossing entry the run takes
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
    // The state panel's current row, -1 for none.
    int CurrentRow = -1;
};

class TRunReasoning {
public:
    // The run on the graph, with its reasoning from the same pass.
    static TRunReasoning Kruskal(const TGraphList& graph);
    static TRunReasoning Prim(const TGraphList& graph);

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
    // status), or Prim's vertices (vertex, in tree, best
    // crossing edge, its weight), as text at a position.
    static constexpr int Columns = 4;
    std::vector<std::string> ColumnTitles() const;
    int RowCount() const;
    std::vector<std::string> Row(const TGraphList& graph, int position, int row) const;

    const TKruskalReasoning* KruskalSteps() const;
    const TPrimReasoning* PrimSteps() const;

private:
    TRunReasoning() = default;
    // The entry at position k of the Kruskal recording that is looked at,
    // or -1 at the start and at the closing step.
    long long KruskalEntryAt(int position) const;

    TRunKind kind_ = TRunKind::Kruskal;
    std::variant<TKruskalExplained, TPrimExplained> explained_;
    // Kruskal's: by tree edge, the entry of Order() that took it.
    std::vector<std::size_t> takenAt_;
    // Prim's table at the position last asked for.
    mutable int bestPosition_ = -1;
    mutable std::vector<TCutEntry> best_;
    mutable std::vector<bool> tree_;
};
