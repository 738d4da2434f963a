#pragma once

// The sentences that tell the user about ties: the verdict on the tree shown
// and the side-by-side comparison of Kruskal's and Prim's trees.

#include "Solvers/SpanningTree.h"
#include "Solvers/TreeCount.h"
#include "Solvers/TreeVerdict.h"

#include <QString>

class TGraphList;

// "C–F (5)": the entry's owner, an en dash, its far end, and its weight.
QString EntryLabel(const TGraphList& graph, TEntryRef ref);

// The count in full when it has at most maxDigits digits; otherwise in
// scientific form, three significant digits rounded: "2.29 × 10^41".
QString CountText(const mpz_class& count, int maxDigits);

// "This is the only minimal spanning tree." or "One of 12 minimal spanning
// trees, all of weight 34. Swap C–F (5) for E–H (5) to get another." (the
// first entry leaves the tree, the second joins it). A graph that is not
// connected is spoken of as a whole: "The graph has 4 minimal spanning
// forests, all of weight 9." The count is written as CountText does.
QString VerdictLine(const TGraphList& graph, const TTreeCount& count, const TTreeVerdict& verdict,
                    int maxDigits);

// Kruskal's and Prim's trees of the same unchanged graph, side by side:
// whether they are the same tree, or in how many entries they differ, that
// both weigh the same, and why. `connected` is the count's: Prim's tree of a
// graph that is not connected spans one part only and is not compared.
QString ComparisonLine(const TTreeDifference& difference, std::size_t treeEntries, long long weight,
                       bool connected);
