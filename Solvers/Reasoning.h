#pragma once

// Why each step of a spanning-tree run is right, as data for the reasoning
// view and for quillet-mst --explain. Kruskal's reasoning comes from the run's
// own pass (its sorted entries and the status of each one it looked at);
// Prim's from the run's own choices (the entry of each tree edge). Neither
// chooses anything again. The per-step pictures (the trees of Kruskal's run,
// the cut of Prim's) and the sentences are made on demand from that data, so
// that a run of a million entries pays only for what is asked.
//
// Every query that takes the graph needs the graph the run was computed from,
// unchanged since (as ApplyMarks does). Sentences are UTF-8; vertex names are
// read as Latin-1, as the report panel reads them.

#include "Solvers/SpanningTree.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TGraphList;

// One entry as Kruskal's run orders it: by weight, then lower end, then
// higher end.
struct TKruskalEntry {
    std::int32_t Weight;
    std::int32_t Low;
    std::int32_t High;
    friend bool operator==(const TKruskalEntry&, const TKruskalEntry&) = default;
};

enum class TEntryStatus : std::uint8_t {
    Waiting, // not looked at (the run stopped first, or it has not got there)
    Taken,   // joined two trees
    Skipped, // its ends were already in one tree: it would close a cycle
};

// A path in the forest of tree edges: the vertices from one end to the other
// and the weight of each tree edge along it (one fewer than the vertices).
struct TTreePath {
    std::vector<std::int32_t> Vertices;
    std::vector<std::int32_t> Weights;
    friend bool operator==(const TTreePath&, const TTreePath&) = default;
};

class TKruskalReasoning {
public:
    TKruskalReasoning() = default;
    // From the run's pass: its sorted entries, and the status of the first
    // statuses.size() of them, the ones it looked at.
    TKruskalReasoning(int vertices, std::vector<TKruskalEntry> order,
                      std::vector<TEntryStatus> statuses);

    int Vertices() const { return vertices_; }
    // Every entry of the graph, in the run's order.
    const std::vector<TKruskalEntry>& Order() const { return order_; }
    // The run looked at Order()[0 .. Looked()) and at no later entry.
    std::size_t Looked() const { return looked_; }
    // The entry's status at the end of the run.
    TEntryStatus Status(std::size_t i) const {
        return i < looked_ ? status_[i] : TEntryStatus::Waiting;
    }
    // The status of entry i while the run looks at entry `step` (step ==
    // Looked(): after the run): Waiting from step on.
    TEntryStatus StatusAt(std::size_t i, std::size_t step) const {
        return i < step ? Status(i) : TEntryStatus::Waiting;
    }
    std::size_t TreeEdges() const { return treeEdges_; }
    bool Spanning() const { return treeEdges_ + 1 >= static_cast<std::size_t>(vertices_); }

    // The tree path from a to b through the tree edges; a and b must lie in
    // one tree of the final forest. For a skipped entry it is the path that
    // joined its ends when the run looked at it, since the forest then was
    // part of the final one. O(length of the path).
    TTreePath Path(int a, int b) const {
        TTreePath path;
        Path(a, b, path);
        return path;
    }
    // The same into `path`, reusing its storage.
    void Path(int a, int b, TTreePath& path) const;
    // The path of skipped entry i from its lower end to its higher.
    TTreePath Cycle(std::size_t i) const { return Path(order_[i].Low, order_[i].High); }
    void Cycle(std::size_t i, TTreePath& path) const { Path(order_[i].Low, order_[i].High, path); }
    // Calls visit(i, cycle) for every skipped entry i in the run's order, the
    // path reused from one call to the next: the same paths as Cycle, read
    // ahead of need.
    void ForEachCycle(const std::function<void(std::size_t, const TTreePath&)>& visit) const;

    // The trees while the run looks at entry `step` (after the joins of the
    // entries before it): by vertex, the lowest position in its tree, or -1
    // for a vertex alone. O(V + step).
    std::vector<std::int32_t> TreesAt(std::size_t step) const;

    // What the run does with entry `step` (< Looked()) and why:
    // "B–E, weight 3: B and E are in different trees; the lightest edge
    // leaving the tree of B; taken" or "C–E, weight 9: C and E are already
    // joined by C–F–E (5, 8); it would close the cycle C–F–E–C, on which it
    // is the heaviest; skipped". O(V + E).
    std::string Sentence(const TGraphList& graph, std::size_t step) const;
    // Why the run stopped where it did.
    std::string ClosingSentence() const;

private:
    int vertices_ = 0;
    std::vector<TKruskalEntry> order_;
    std::vector<TEntryStatus> status_;
    std::size_t looked_ = 0;
    std::size_t treeEdges_ = 0;
    // The final forest, each tree hung from its lowest vertex and cut into
    // heavy paths (each vertex's child with the largest subtree continues its
    // path), every path numbered in one run of places from its top down. Any
    // way up crosses at most log2 V paths, so a tree path is a few runs of
    // places copied out, with one jump in memory per run.
    struct TPlace {
        std::int32_t Top;      // the place of the top of its heavy path
        std::int32_t Up;       // the place of that top's parent; -1 at a root
        std::int32_t TopDepth; // the depth of that top
    };
    std::vector<TPlace> places_;
    std::vector<std::int32_t> vertexAt_; // by place
    std::vector<std::int32_t> weightAt_; // by place: of the tree edge to the parent
    std::vector<std::int32_t> placeOf_;  // by vertex
};

// Kruskal's run and its reasoning from one pass: the run is the one RunKruskal
// gives. Cost: the run's, plus O(V + E) for the forest.
struct TKruskalExplained {
    TSpanningRun Run;
    TKruskalReasoning Reasoning;
};
TKruskalExplained ExplainKruskal(const TGraphList& graph);

// An entry crossing between Prim's tree and the rest: its place, its ends
// (the tree-side one first) and its weight.
struct TCutEntry {
    TEntryRef Entry;
    std::int32_t TreeSide;
    std::int32_t Outside;
    std::int32_t Weight;
    friend bool operator==(const TCutEntry&, const TCutEntry&) = default;
};

// One tree edge of Prim's run: the chosen entry, its tree-side end, the vertex
// that joins, and the number of entries that crossed just before it joined.
struct TPrimChoice {
    TEntryRef Entry;
    std::int32_t TreeSide;
    std::int32_t Joins;
    std::int32_t Weight;
    std::size_t Crossing;
    friend bool operator==(const TPrimChoice&, const TPrimChoice&) = default;
};

// Prim's run spanning every part starts again at Vertex once Before tree
// edges have been taken.
struct TPrimRestart {
    std::size_t Before;
    std::int32_t Vertex;
    friend bool operator==(const TPrimRestart&, const TPrimRestart&) = default;
};

class TPrimReasoning {
public:
    TPrimReasoning() = default;
    // From the graph and the run computed from it. O(V + E).
    TPrimReasoning(const TGraphList& graph, const TSpanningRun& run);

    int Vertices() const { return vertices_; }
    const std::vector<TPrimChoice>& Choices() const { return choices_; }
    // The run's restarts, when it spans every part; in order.
    const std::vector<TPrimRestart>& Restarts() const { return restarts_; }
    // The run ended with vertices left outside and no entry crossing.
    bool Stuck() const { return stuck_; }

    // Step k is the growth step that adds Choices()[k]; step Choices().size()
    // is the one after the last (empty cut: done or stuck). By vertex, whether
    // it is in the tree at the start of step k (in one of the trees grown so
    // far, restarts up to step k included). O(V).
    std::vector<bool> TreeAt(std::size_t step) const;
    // The entries crossing at the start of step k, in the run's order of
    // preference (weight, then scan order): the first is the one the run
    // takes. Loops never cross. O(V + E).
    std::vector<TCutEntry> CutAt(const TGraphList& graph, std::size_t step) const;
    // By vertex outside the tree at step k, the least crossing entry at it in
    // the run's order; Entry.Vertex is -1 for a vertex in the tree or with no
    // crossing entry. O(V + E).
    std::vector<TCutEntry> BestAt(const TGraphList& graph, std::size_t step) const;

    // Why step k takes its entry ("B–C, weight 2: the lightest of the 3 edges
    // crossing between the tree and the rest; runner-up A–C, weight 4; C joins
    // the tree"), or, at the last step, why the run ends. O(V + E).
    std::string Sentence(const TGraphList& graph, std::size_t step) const;
    // Why the run starts again at Restarts()[r].
    std::string RestartSentence(const TGraphList& graph, std::size_t r) const;

private:
    int vertices_ = 0;
    std::vector<TPrimChoice> choices_;
    std::vector<TPrimRestart> restarts_;
    bool stuck_ = false;
};

// Prim's run and its reasoning: the run is the one RunPrim gives.
struct TPrimExplained {
    TSpanningRun Run;
    TPrimReasoning Reasoning;
};
TPrimExplained ExplainPrim(const TGraphList& graph, TPrimSpan span = TPrimSpan::FirstPart);

// A vertex's name as the sentences write it (UTF-8), and an edge's: its ends'
// names joined by an en dash.
std::string VertexText(const TGraphList& graph, int v);
std::string EdgeText(const TGraphList& graph, int a, int b);

// The lines of quillet-mst --explain: "take U V W" and "skip U V W via X1 …
// Xk" for Kruskal's run; "take U V W cut N", "restart X" before each further
// part when the run spans every part, and a last "none" when the tree does
// not reach every vertex, for Prim's. Names in Latin-1 as stored.
std::vector<std::string> KruskalExplainLines(const TGraphList& graph,
                                             const TKruskalReasoning& reasoning);
std::vector<std::string> PrimExplainLines(const TGraphList& graph, const TPrimReasoning& reasoning);
// The same lines handed to `write` one at a time, in order, each made when
// it is written, so that a run of a million entries keeps only one line (the
// longest is a skip's path, O(V)) besides the reasoning.
using TLineWriter = std::function<void(std::string_view line)>;
void WriteKruskalExplain(const TGraphList& graph, const TKruskalReasoning& reasoning,
                         const TLineWriter& write);
void WritePrimExplain(const TGraphList& graph, const TPrimReasoning& reasoning,
                      const TLineWriter& write);
