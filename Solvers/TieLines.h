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

// The count in full when it has at most maxDigits digits (or three); otherwise in
// scientific form, three significant digits rounded: "2.29 × 10^41".
QString CountText(const mpz_class& count, int maxDigits);

// "This is the only minimal spanning tree." or "One of 12 minimal spanning
// trees, all of weight 34. Swap C–F (5) for E–H (5) to get another." (the
// first entry leaves the tree, the second joins it). A graph that is not
// connected is spoken of as a whole: "The graph has 4 minimal spanning
// forests, all of weight 9." The count is written as CountText does.
QString VerdictLine(const TGraphList& graph, const TTreeCount& count, const TTreeVerdict& verdict,
                    int maxDigits);
// The same with the swap's sentence given, for callers that no longer hold
// the graph.
QString VerdictLine(const TTreeCount& count, const QString& swapSentence, int maxDigits);
// " Swap C–F (5) for E–H (5) to get another.", or nothing without a swap.
QString SwapSentence(const TGraphList& graph, const TTreeVerdict& verdict);

// The verdict while the count is still being made, for a tree that is not
// the only one: "Counting the minimal spanning trees... Swap C–F (5) for E–H
// (5) to get another."
QString PendingVerdictLine(const TGraphList& graph, const TTreeVerdict& verdict);

// Kruskal's and Prim's trees of the same unchanged graph, side by side:
// whether they are the same tree, or in how many entries they differ, that
// both weigh the same, and why. `connected` is the count's: Prim's tree of a
// graph that is not connected spans one part only and is not compared.
QString ComparisonLine(const TTreeDifference& difference, std::size_t treeEntries, long long weight,
                       bool connected);

// The comparison line while the differing entries are on show, with their
// legend: "Solid: only in Kruskal's tree; dashed: only in Prim's tree (1 of
// their 8 entries; both weigh 35)."
QString DifferenceLegend(TRunKind first, TRunKind second, std::size_t differing,
                         std::size_t treeEntries, long long weight);

// "Kruskal's", "Prim's", "Borůvka's", "reverse-delete": a run as the lines
// name it.
QString RunName(TRunKind kind);

// Two runs' trees (forests, when `forest`) of the same unchanged graph, side
// by side, as above: `comparable` when both span every part that the other
// does; only Prim's run of the first part alone is not.
QString ComparisonLine(TRunKind first, TRunKind second, const TTreeDifference& difference,
                       std::size_t treeEntries, long long weight, bool comparable, bool forest);
