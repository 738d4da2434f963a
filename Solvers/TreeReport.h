#pragma once

// The report of a run whose ties led it to another minimal tree: what the
// report panel lists while the window shows one of the other minimal trees.

#include "Solvers/SpanningTree.h"

#include <cstddef>
#include <string>
#include <vector>

class TGraphList;

struct TTreeReport {
    std::vector<std::string> Lines; // as ReportLines gives them
    std::size_t HeaderLines = 0;    // the first lines that are the header
};

// The report that a run of this kind writes when its ties lead it to `tree`,
// entries of the graph that form a minimal forest, one entry an edge: the
// run's header for the whole graph, the tree's edges in the order in which
// the run takes them, named as the run names them, then the run's closing
// lines. Prim's run here spans every part, as the tree does. A ToIndex
// outside the graph raises EStringListError.
TTreeReport TreeReport(const TGraphList& graph, TRunKind kind, const std::vector<TEntryRef>& tree);
