#pragma once

// Why each step of the reverse-delete run is right, as data for the
// reasoning view and for quillet-mst --explain. It reads Kruskal's pass: an
// entry is deleted exactly when Kruskal's run does not take it, and the path
// that lets it go is the tree path between its ends, which only entries
// lighter than it or kept form. Queries that take the graph need the graph
// the run was computed from, unchanged since. Sentences are UTF-8, names
// read as Latin-1; the explain lines keep names as stored.

#include "Solvers/Reasoning.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TGraphList;

class TReverseDeleteReasoning {
public:
    TReverseDeleteReasoning() = default;
    explicit TReverseDeleteReasoning(TKruskalReasoning kruskal);

    int Vertices() const { return kruskal_.Vertices(); }
    // Step j looks at entry j of the heaviest-first order, the reverse of
    // Kruskal's; 0 <= j < Entries().
    std::size_t Entries() const { return kruskal_.Order().size(); }
    const TKruskalEntry& Entry(std::size_t j) const { return kruskal_.Order()[KruskalIndex(j)]; }
    // Kept: its removal would part its ends. Otherwise it is deleted.
    bool Kept(std::size_t j) const {
        return kruskal_.Status(KruskalIndex(j)) == TEntryStatus::Taken;
    }
    // For a deleted entry, a path from its lower end to its higher among the
    // entries left when its turn comes, itself apart (a loop: its one
    // vertex). O(length of the path).
    TTreePath Path(std::size_t j) const;
    void Path(std::size_t j, TTreePath& path) const;

    // For a kept entry: by vertex, 0 on its lower end's side of the cut that
    // its removal would make among the entries left, 1 on its higher end's,
    // -1 elsewhere. O(V + E).
    std::vector<std::int8_t> CutAt(std::size_t j) const;

    // "E–F, weight 8: E and F stay joined by E–D–F (3, 5) without it; it is
    // the heaviest on that cycle; deleted" or "B–C, weight 2: no other path
    // joins B and C among the edges left, so it crosses its cut alone (a
    // bridge); kept". O(V + E).
    std::string Sentence(const TGraphList& graph, std::size_t j) const;
    std::string ClosingSentence() const;

    const TKruskalReasoning& Kruskal() const { return kruskal_; }

private:
    std::size_t KruskalIndex(std::size_t j) const { return Entries() - 1 - j; }
    TKruskalReasoning kruskal_;
};

struct TReverseDeleteExplained {
    TSpanningRun Run;
    TReverseDeleteReasoning Reasoning;
};
// The run is RunReverseDelete's. Cost: Kruskal's reasoning's.
TReverseDeleteExplained ExplainReverseDelete(const TGraphList& graph);

// The lines of quillet-mst --explain reverse-delete, one per entry heaviest
// first: "delete U V W via X1 ... Xk" or "keep U V W", U the lower end.
std::vector<std::string> ReverseDeleteExplainLines(const TGraphList& graph,
                                                   const TReverseDeleteReasoning& reasoning);
// The same lines handed to `write` one at a time, in order, each made when it
// is written: a delete's path is O(V) long, and all of them together can be
// far more than memory holds.
void WriteReverseDeleteExplain(const TGraphList& graph, const TReverseDeleteReasoning& reasoning,
                               const TLineWriter& write);
