#pragma once

// Why each choice of Borůvka's run is right, as data for the reasoning view
// and for quillet-mst --explain, recorded by the run's own pass; and what
// happens when ties are broken by weight alone. Queries that take the graph
// need the graph the run was computed from, unchanged since. Sentences are
// UTF-8, names read as Latin-1; the explain lines keep names as stored.

#include "Solvers/Reasoning.h"
#include "Solvers/SpanningTree.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TGraphList;

// One component's choice in a round: its lightest leaving edge by Kruskal's
// order. Components are named by their lowest vertex.
struct TBoruvkaChoice {
    std::int32_t Round;     // from 1
    std::int32_t Component; // the component that chooses
    std::int32_t Inside;    // the edge's end in that component
    std::int32_t Outside;   // its other end
    std::int32_t Weight;
    std::int32_t Other; // the component at Outside
    bool New;           // false: Other chose the same edge earlier in the round
    friend bool operator==(const TBoruvkaChoice&, const TBoruvkaChoice&) = default;
};

class TBoruvkaReasoning {
public:
    TBoruvkaReasoning() = default;
    // From the run's pass: every choice, round by round, each round's in
    // order of the choosing component.
    TBoruvkaReasoning(int vertices, std::vector<TBoruvkaChoice> choices);

    int Vertices() const { return vertices_; }
    const std::vector<TBoruvkaChoice>& Choices() const { return choices_; }
    // The rounds that took an edge.
    int Rounds() const { return static_cast<int>(roundStart_.size()) - 1; }
    // Round r's choices are [RoundStart(r), RoundStart(r + 1)); r from 1 to
    // Rounds() + 1, the last giving Choices().size().
    std::size_t RoundStart(int round) const {
        return roundStart_.at(static_cast<std::size_t>(round - 1));
    }
    std::size_t TreeEdges() const { return treeEdges_; }

    // By vertex, the lowest vertex of its component at the start of round r
    // (Rounds() + 1: after the last round). O(V + choices).
    std::vector<std::int32_t> ComponentsAt(int round) const;

    // What choice k is and why: "Round 2: the component of A (3 vertices)
    // takes A–D, weight 4, the lightest of the 5 edges leaving it; a new tree
    // edge". O(V + E).
    std::string Sentence(const TGraphList& graph, std::size_t k) const;
    // Why the run ends where it does.
    std::string ClosingSentence() const;

private:
    int vertices_ = 0;
    std::vector<TBoruvkaChoice> choices_;
    std::vector<std::size_t> roundStart_{0};
    std::size_t treeEdges_ = 0;
};

// Borůvka's run and its reasoning from one pass: the run is RunBoruvka's.
struct TBoruvkaExplained {
    TSpanningRun Run;
    TBoruvkaReasoning Reasoning;
};
TBoruvkaExplained ExplainBoruvka(const TGraphList& graph);

// The lines of quillet-mst --explain boruvka: "round K", then per choice
// "take U V W" (new) or "same U V W" (chosen already by the other side), U
// the end inside the choosing component.
std::vector<std::string> BoruvkaExplainLines(const TGraphList& graph,
                                             const TBoruvkaReasoning& reasoning);
// The same lines handed to `write` one at a time, in order, each made when it
// is written.
void WriteBoruvkaExplain(const TGraphList& graph, const TBoruvkaReasoning& reasoning,
                         const TLineWriter& write);

// Ties broken by weight alone: any lightest leaving edge may be a component's
// choice. NaiveTies looks at the start of each round of the run (the
// components are the run's) for components that, choosing so, close a cycle:
// a cycle of edges each of which is a lightest leaving edge of both the
// components it joins. Cycle[k] is the choice of Components[k], joining it
// to Components[k + 1] (the last to the first).
struct TNaiveTieChoice {
    TEntryRef Entry;
    std::int32_t Component; // the component that chooses, by its lowest vertex
    std::int32_t Inside;
    std::int32_t Outside;
    std::int32_t Weight;
    friend bool operator==(const TNaiveTieChoice&, const TNaiveTieChoice&) = default;
};

struct TNaiveTies {
    int Round = 0;                      // from 1
    std::vector<std::int32_t> Groups;   // by vertex: its component at the round's start
    std::vector<TNaiveTieChoice> Cycle; // the choices that close the cycle, in its order
    std::string Sentence;               // what happens, and why a consistent rule prevents it
};

// The first round in which choices by weight alone can close a cycle, or
// nothing when none can. O(E log V).
std::optional<TNaiveTies> NaiveTies(const TGraphList& graph);
// What the demonstration says on a graph where no round can close a cycle.
std::string NoNaiveTiesSentence();
