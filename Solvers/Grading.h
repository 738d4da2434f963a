#pragma once

// Grading a learner who performs Kruskal's or Prim's run by hand, one chosen
// edge at a time: the window's exercises and quillet-mst --grade share it.
//
// State: the learner's forest (Kruskal's) or the tree grown from a start
// vertex (Prim's), made of the steps graded ok so far. A chosen entry gets
// the first verdict that applies, in this order: Unknown (no such entry),
// Done (no valid step left), Cycle (both ends already in one tree), Detached
// (Prim's: neither end in the tree), Lighter (a lighter valid choice exists),
// Ok. Every lightest valid choice is ok, whatever tie rule the run itself
// follows: Kruskal's, any entry of the least weight whose ends lie in two
// trees; Prim's, any least entry crossing between the tree and the rest. A
// mistake also names the common wrong rule that would have chosen the entry,
// found by running those rules on the same state.
//
// The grader reads the graph it was made from at every call: that graph must
// stay unchanged while the grader lives. Loops are in no tree; every entry is
// an undirected edge between its owner and its ToIndex, a ToIndex outside the
// graph raises EStringListError at construction.

#include "Solvers/SpanningTree.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TGraphList;

enum class TVerdict : std::uint8_t { Unknown, Done, Cycle, Detached, Lighter, Ok };

// The wrong rules a mistake is checked against, in the order they are tried;
// the first that would have chosen the entry is named.
enum class TMisconception : std::uint8_t {
    None,
    IgnoresCycles,    // the lightest entry not yet taken (Prim's: at the tree), cycle or not
    NearestNeighbour, // Prim's: the lightest entry from the vertex that joined last to the rest
    LightestAtVertex, // the lightest entry not yet taken at one of its ends
    PathLength,       // Prim's: the outside vertex nearest the start by tree path plus entry
};

struct TGrade {
    TVerdict Verdict = TVerdict::Unknown;
    TEntryRef Entry{}; // the entry graded; meaningless for Unknown
    // Cycle: the learner's tree path from the entry's owner to its far end,
    // both included (a loop: its one vertex).
    std::vector<std::int32_t> Path;
    // Lighter: one of the lightest valid choices, the first the run itself
    // would take.
    TEntryRef Lightest{};
    TMisconception Misconception = TMisconception::None;

    bool Mistake() const { return Verdict != TVerdict::Ok; }
};

class TGrader {
public:
    // Kruskal's or Prim's run (any other kind grades as Kruskal's). Prim's
    // tree starts at `start`, a vertex position; a graph without vertices has
    // no valid step. O(V + E log E).
    TGrader(const TGraphList& graph, TRunKind kind, int start = 0);

    TRunKind Kind() const { return kind_; }
    int Start() const { return start_; }

    // The verdict on choosing the entry now; changes nothing. O(V + E).
    TGrade Grade(TEntryRef entry) const;
    // Grades the entry and applies it when it is ok.
    TGrade Take(TEntryRef entry);
    // Applies an entry that Grade calls ok (the run's own step, say).
    void Apply(TEntryRef entry);
    // Takes back the last ok step; false when there is none. O(V + steps).
    bool StepBack();

    // The ok steps so far, in order.
    const std::vector<TEntryRef>& Steps() const { return steps_; }
    long long TreeWeight() const;
    // The valid steps left: Kruskal's, the entries whose ends lie in two
    // trees; Prim's, the entries crossing between the tree and the rest.
    // In the run's order of preference. O(E).
    std::vector<TEntryRef> ValidChoices() const;
    // Those of them of the least weight: exactly the entries graded ok.
    std::vector<TEntryRef> LightestChoices() const;
    // No valid step is left: the ok steps make a minimal spanning forest
    // (Kruskal's) or the minimal tree of the start's part (Prim's).
    bool Done() const;
    // The ok steps a complete run makes: V minus the number of parts
    // (Kruskal's), the start's part's size minus one (Prim's).
    std::size_t StepsNeeded() const { return needed_; }
    // By vertex, the lowest vertex of its tree in the learner's forest (for
    // Prim's, the start's tree and vertices alone).
    const std::vector<std::int32_t>& Trees() const { return tree_; }
    bool InTree(int v) const;

    // For an entry graded ok, before it is applied: the report line that the
    // run writes for it and the entries the run marks for it.
    std::string LineFor(TEntryRef entry) const;
    TStepMarks MarksFor(TEntryRef entry) const;

    // The learner's tree path between two vertices of one tree, both
    // included. O(V).
    std::vector<std::int32_t> TreePath(int from, int to) const;

private:
    struct TFlatEntry {
        TEntryRef Ref;
        std::int32_t A; // owner
        std::int32_t B; // far end
        std::int32_t Weight;
    };
    // The place in entries_ of an entry, or -1 for no entry of the graph.
    long long PlaceOf(TEntryRef entry) const;
    bool Valid(const TFlatEntry& e) const;
    bool Crossing(const TFlatEntry& e) const { return InTree(e.A) != InTree(e.B); }
    TMisconception Explain(const TFlatEntry& e) const;
    void Rebuild();
    std::vector<long long> StartDistances() const;

    const TGraphList& graph_;
    TRunKind kind_;
    int start_;
    std::vector<TFlatEntry> entries_; // in the run's order of preference
    std::vector<std::size_t> offset_; // by vertex, the scan-order number of its first entry
    std::vector<std::size_t> place_;  // by scan-order number, the place in entries_
    std::vector<bool> taken_;         // by place: an ok step so far
    std::vector<TEntryRef> steps_;
    std::vector<std::int32_t> joined_; // Prim's: the vertices in the order they joined
    std::vector<std::int32_t> tree_;
    std::size_t needed_ = 0;
};

// The misconception's name in quillet-mst's output: "ignores-cycles",
// "nearest-neighbour", "lightest-at-a-vertex", "path-length"; empty for None.
const char* MisconceptionTag(TMisconception misconception);
