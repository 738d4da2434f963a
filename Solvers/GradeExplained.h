#pragma once

// What the window's exercises say and draw about a graded step: the sentence
// that gives the reason and the misconception in plain words, the reasoning
// overlay's frame for a mistake (the cycle it closes, the lighter edge, or the
// cut it misses) and for a hint (the valid choices), and the closing summary.
// Sentences are UTF-8, names read as Latin-1, as the reasoning view writes
// them. The grader must be in the state the grade was made in, and its graph
// unchanged.

#include "Solvers/Grading.h"
#include "Solvers/RunReasoning.h"

#include <array>
#include <cstddef>
#include <string>

class TGraphList;

// "B–D, weight 6, closes the cycle B–C–D; Kruskal's skips it. Taking the
// lightest edge whatever it closes is a common mistake." For an ok step:
// "B–E, weight 3: right; the lightest edge joining two trees" (Prim's: "...
// crossing between the tree and the rest"), with the run's own choice named
// when it is another of equal weight.
std::string GradeSentence(const TGraphList& graph, const TGrader& grader, const TGrade& grade);

// The misconception in plain words: "Taking the lightest edge whatever it
// closes is a common mistake."; empty for None.
std::string MisconceptionSentence(TMisconception misconception);

// For a prediction of the run's next step `taken`: "Right: B–E." when it is
// the same edge, "C–E was as good: both weigh 4." for another lightest valid
// choice, else the mistake's sentence.
std::string PredictionSentence(const TGraphList& graph, const TGrader& grader, const TGrade& grade,
                               TEntryRef taken);

// A mistake on the picture: a cycle's tree path (Cycle) and the entry
// (Rejected); a lighter mistake of Kruskal's, the lightest valid choice
// (Taken) and the entry; Prim's lighter or detached entry, the cut
// (Crossing), its lightest entry (Chosen) and the entry. Vertices are tinted
// by their tree (Kruskal's: the lowest vertex of a tree of two or more;
// Prim's: 0 for the tree).
TReasoningFrame MistakeFrame(const TGraphList& graph, const TGrader& grader, const TGrade& grade);

// The valid choices: Kruskal's, the lightest entries that join two trees
// (Taken); Prim's, every crossing entry (Crossing), the lightest ones
// emphasised (Chosen).
TReasoningFrame HintFrame(const TGraphList& graph, const TGrader& grader);

// Mistakes counted by verdict, for the summary.
struct TMistakeCount {
    std::array<std::size_t, 6> ByVerdict{}; // indexed by TVerdict; Ok stays 0
    void Add(const TGrade& grade) {
        if (grade.Mistake())
            ++ByVerdict[static_cast<std::size_t>(grade.Verdict)];
    }
    std::size_t Total() const;
};

// "A minimal spanning tree of weight 34 in 8 steps; 2 mistakes: 1 cycle, 1
// lighter edge" (a forest for a graph that is not connected, "the tree of
// A's part" for Prim's then; "no mistakes"); before the end, "3 of 8 steps so
// far; ...".
std::string SummaryLine(const TGraphList& graph, const TGrader& grader, const TMistakeCount& count);
