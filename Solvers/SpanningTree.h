#pragma once

// The spanning-tree runs as functions of the graph. A run reads the graph,
// changes nothing and returns everything the window plays back: the report
// lines and, for each tree edge, the entries to mark. The window clears the
// marks, then for each step applies its marks, appends its line, draws and
// pauses; nothing here draws, waits or touches a widget.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TGraphList;

// Which run. Grading knows Kruskal's and Prim's.
enum class TRunKind { Kruskal, Prim, Boruvka, ReverseDelete };

// An edge entry by position: the vertex whose array holds it, and its place
// in that array.
struct TEntryRef {
    int Vertex = 0;
    int Entry = 0;
    friend bool operator==(const TEntryRef&, const TEntryRef&) = default;
};

// The entries one step marks, in the order given: Kruskal's run marks at most
// one entry per direction, Prim's run one. Held in place, so a step costs no
// allocation beyond its line.
class TStepMarks {
public:
    static constexpr std::size_t Capacity = 2;

    // At most Capacity entries.
    void push_back(TEntryRef ref) { refs_[count_++] = ref; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const TEntryRef* begin() const { return refs_.data(); }
    const TEntryRef* end() const { return refs_.data() + count_; }
    const TEntryRef& operator[](std::size_t i) const { return refs_[i]; }

    friend bool operator==(const TStepMarks& a, const TStepMarks& b) {
        return a.count_ == b.count_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    std::array<TEntryRef, Capacity> refs_{};
    std::uint32_t count_ = 0;
};

// One tree edge as found: its report line and the entries to set InTree on
// (none for the restart of Prim's run spanning every part). The line's text
// belongs to the run that holds the step.
struct TTreeStep {
    std::string_view Line;
    TStepMarks Marks;
};

// A run moves but does not copy: the step lines view one block of text that
// the run owns, which a move hands on without relocating it.
struct TSpanningRun {
    TSpanningRun() = default;
    TSpanningRun(TSpanningRun&&) = default;
    TSpanningRun& operator=(TSpanningRun&&) = default;
    TSpanningRun(const TSpanningRun&) = delete;
    TSpanningRun& operator=(const TSpanningRun&) = delete;

    std::vector<std::string> Header;  // vertex count, entry count, total weight, dashes, title
    std::vector<TTreeStep> Steps;     // one per tree edge, in the order found
    std::vector<std::string> Closing; // the not-connected line and/or the two summary lines
    std::unique_ptr<char[]> StepText; // the text of every step line, one after another
};

// Every run reads every entry as an undirected edge between the vertex whose
// array holds it and the vertex at its ToIndex, sum weights in 64 bits, and
// raise EStringListError for a ToIndex that is no position in the graph.

// Kruskal's run: the entries in order of (weight, lower end, higher end), each
// kept when its ends are still apart, until N - 1 are kept. Lines read
// "(Connect %2s to %2s, Weight %d)", lower-index end first; each step marks the
// first entry from the lower end to the higher in the lower end's array and the
// first the other way in the higher end's array, where they exist. A graph that
// is not connected gets the trees of every component and the not-connected line
// in place of the summary; no vertex or one vertex gets the summary.
// Cost O(E) for a radix sort of the entries, then O(E alpha(V)) for the
// union-find; O(V + E) memory.
TSpanningRun RunKruskal(const TGraphList& graph);
// Kruskal's tree alone, what a spanning-tree library gives: the steps with
// RunKruskal's marks and no lines, no header and no closing lines.
TSpanningRun KruskalTree(const TGraphList& graph);

// Bor\u016Fvka's run: in rounds, every component of the forest so far takes its
// lightest leaving entry by Kruskal's order (weight, lower end, higher end),
// all at once; the components are taken in order of their lowest vertex, and
// an edge that two components choose counts once, for the first. Rounds go
// on while some component has a leaving entry; each at least halves the
// components that have one, so there are at most ceil(log2 V). The same
// order as Kruskal's makes every choice safe at once and the forest exactly
// Kruskal's. Lines, marks, the closing lines and the limits are Kruskal's
// run's; the steps come round by round. Cost O(E) a round, O(E log V) in all,
// each round reading only the entries still between two components; O(V + E)
// memory.
TSpanningRun RunBoruvka(const TGraphList& graph);

// Reverse-delete: the entries heaviest first, the reverse of Kruskal's order,
// each deleted when its ends stay joined without it (it lies on a cycle of
// the entries left) and kept otherwise. An entry is deleted exactly when
// Kruskal's run does not take it, so this is Kruskal's pass with its tree
// edges read back from the heaviest: the same lines, marks, closing lines and
// limits, the steps in the reverse order. Cost and memory those of Kruskal's
// run; no search per entry.
TSpanningRun RunReverseDelete(const TGraphList& graph);

// How Prim's run picks the next vertex. Both give the same run. Heap: an index
// of the entries around each vertex and a heap of the outside vertices. Array:
// a matrix of the least entry between each pair of vertices, whose row is
// scanned whole as each vertex joins. Auto takes the array for dense graphs
// (entries at least a quarter of V^2) and the heap otherwise.
enum class TPrimQueue { Auto, Heap, Array };

// What Prim's run spans of a graph that is not connected: the part of the
// vertex at position 0, or every part, each in turn.
enum class TPrimSpan { FirstPart, EveryPart };

// Prim's run: grows one tree from the vertex at position 0, each time taking
// the crossing entry least by (weight, position of its owner, position in the
// owner's array), from either end. Lines read "Connect %s to %s, Weight %d",
// tree-side end first; each step marks only the chosen entry. A graph that is
// not connected gets the tree of vertex 0, the not-connected line and then the
// summary; a graph without vertices gets the header and the summary.
// Spanning every part, the run starts again, when no entry crosses, at the
// first vertex by position that it has not reached: a step of its own with
// the line "Restart at F" and no mark. The closing lines are then the
// not-connected line and the summary of the whole forest (a graph in one
// part gets exactly the run above).
// Cost O(V + E log V) time and O(V + E) memory with the heap, O(V^2 + E) time
// and O(V^2) memory with the array.
TSpanningRun RunPrim(const TGraphList& graph, TPrimQueue queue = TPrimQueue::Auto,
                     TPrimSpan span = TPrimSpan::FirstPart);
// Prim's tree alone, what a spanning-tree library gives: the steps with
// RunPrim's marks and no lines, no header and no closing lines.
TSpanningRun PrimTree(const TGraphList& graph, TPrimQueue queue = TPrimQueue::Auto);

// What the report panel holds after the run: the header, the step lines in
// order, the closing lines.
std::vector<std::string> ReportLines(const TSpanningRun& run);

// Sets InTree to 1 on the step's entries. The graph must be the one the run was
// computed from, unchanged since.
void ApplyMarks(TGraphList& graph, const TTreeStep& step);

// Sets InTree to 1 on each entry; the entries must be the graph's.
void MarkEntries(TGraphList& graph, std::span<const TEntryRef> entries);
