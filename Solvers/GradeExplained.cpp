#include "Solvers/GradeExplained.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/Index.h"
#include "Solvers/Reasoning.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace {

// A sentence in the window's language, in the report's context.
std::string Say(const char* sentence) {
    return QCoreApplication::translate("Report", sentence).toStdString();
}

const TEdge& EntryOf(const TGraphList& graph, TEntryRef ref) {
    return graph.Node(ref.Vertex)->Edges[At(ref.Entry)];
}

// "B–D, weight 6": the owner first.
std::string Weighed(const TGraphList& graph, TEntryRef ref) {
    const TEdge& e = EntryOf(graph, ref);
    return EdgeText(graph, ref.Vertex, e.ToIndex) + ", weight " + std::to_string(e.Weight);
}

// The lightest choice the other way round: its lower end first.
std::string WeighedLowFirst(const TGraphList& graph, TEntryRef ref) {
    const TEdge& e = EntryOf(graph, ref);
    return EdgeText(graph, std::min(ref.Vertex, e.ToIndex), std::max(ref.Vertex, e.ToIndex)) +
           ", weight " + std::to_string(e.Weight);
}

std::string PathText(const TGraphList& graph, const std::vector<std::int32_t>& path) {
    std::string text;
    for (const std::int32_t v : path)
        text += (text.empty() ? "" : "\u2013") + VertexText(graph, v);
    return text;
}

std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

bool SameEdge(const TGraphList& graph, TEntryRef a, TEntryRef b) {
    const TEdge& x = EntryOf(graph, a);
    const TEdge& y = EntryOf(graph, b);
    return std::minmax(a.Vertex, x.ToIndex) == std::minmax(b.Vertex, y.ToIndex) &&
           x.Weight == y.Weight;
}

// Groups by vertex: Kruskal's trees of two or more vertices by their lowest
// vertex, Prim's tree as 0; -1 for the rest.
std::vector<std::int32_t> Groups(const TGrader& grader) {
    const std::vector<std::int32_t>& trees = grader.Trees();
    std::vector<std::int32_t> groups(trees.size(), -1);
    std::vector<int> size(trees.size(), 0);
    for (const std::int32_t t : trees)
        ++size[At(t)];
    for (std::size_t v = 0; v < trees.size(); ++v) {
        if (grader.Kind() == TRunKind::Prim)
            groups[v] = grader.InTree(static_cast<int>(v)) ? 0 : -1;
        else if (size[At(trees[v])] > 1)
            groups[v] = trees[v];
    }
    return groups;
}

// The cut but for `except`, which the caller draws itself.
void AddCut(const TGrader& grader, TReasoningFrame& frame, TEntryRef except = {-1, -1}) {
    const std::vector<TEntryRef> lightest = grader.LightestChoices();
    for (const TEntryRef c : grader.ValidChoices())
        if (!(c == except) && std::find(lightest.begin(), lightest.end(), c) == lightest.end())
            frame.Edges.push_back({c, TEdgeRole::Crossing});
    for (const TEntryRef c : lightest)
        frame.Edges.push_back({c, TEdgeRole::Chosen});
}

} // namespace

std::string MisconceptionSentence(TMisconception misconception) {
    switch (misconception) {
    case TMisconception::None:
        return "";
    case TMisconception::IgnoresCycles:
        return Say(QT_TRANSLATE_NOOP("Report",
                                     "Taking the lightest edge whatever it closes is a common "
                                     "mistake."));
    case TMisconception::NearestNeighbour:
        return Say(QT_TRANSLATE_NOOP("Report", "Taking the lightest edge at the vertex that joined "
                                               "last, instead of the lightest edge leaving the "
                                               "whole tree, is a common mistake."));
    case TMisconception::LightestAtVertex:
        return Say(QT_TRANSLATE_NOOP("Report", "Taking the lightest edge at one vertex, instead of "
                                               "the lightest of all the valid choices, is a common "
                                               "mistake."));
    case TMisconception::PathLength:
        return Say(QT_TRANSLATE_NOOP("Report",
                                     "Taking the vertex nearest the start along the tree, "
                                     "as a shortest-path run would, is a common mistake: "
                                     "Prim's looks at the weight of the one edge only."));
    }
    return "";
}

std::string GradeSentence(const TGraphList& graph, const TGrader& grader, const TGrade& grade) {
    const bool prim = grader.Kind() == TRunKind::Prim;
    const char* run = prim ? "Prim's" : "Kruskal's";
    std::string s;
    switch (grade.Verdict) {
    case TVerdict::Unknown:
        return Say(QT_TRANSLATE_NOOP("Report", "No such edge."));
    case TVerdict::Done:
        return Weighed(graph, grade.Entry) + ": nothing is left to take; the " +
               (prim ? "tree" : "forest") + " is complete.";
    case TVerdict::Ok: {
        const bool tie = grader.LightestChoices().size() > 1;
        return Weighed(graph, grade.Entry) + ": right; " +
               (tie ? "one of the lightest edges" : "the lightest edge") +
               (prim ? " crossing between the tree and the rest." : " joining two trees.");
    }
    case TVerdict::Cycle:
        if (grade.Path.size() < 2)
            s = Weighed(graph, grade.Entry) + " is a loop; no tree takes it.";
        else
            s = Weighed(graph, grade.Entry) + ", " +
                (prim ? "joins two vertices already in the tree and closes the cycle "
                      : "closes the cycle ") +
                PathText(graph, grade.Path) + "; " + run +
                (prim ? " never takes it." : " skips it.");
        break;
    case TVerdict::Detached:
        s = Weighed(graph, grade.Entry) +
            ", does not touch the tree; Prim's takes only an edge crossing between the tree and "
            "the rest.";
        break;
    case TVerdict::Lighter:
        if (prim)
            s = Weighed(graph, grade.Entry) + ", crosses, but " +
                WeighedLowFirst(graph, grade.Lightest) +
                ", crosses too and is lighter; Prim's takes the lightest crossing edge.";
        else
            s = Weighed(graph, grade.Entry) + ", joins two trees, but " +
                WeighedLowFirst(graph, grade.Lightest) +
                ", joins two trees too and is lighter; Kruskal's takes the lightest first.";
        break;
    }
    const std::string why = MisconceptionSentence(grade.Misconception);
    return why.empty() ? s : s + " " + why;
}

std::string PredictionSentence(const TGraphList& graph, const TGrader& grader, const TGrade& grade,
                               TEntryRef taken) {
    if (grade.Verdict != TVerdict::Ok)
        return GradeSentence(graph, grader, grade);
    if (grade.Entry == taken || SameEdge(graph, grade.Entry, taken))
        return "Right: " +
               EdgeText(graph, grade.Entry.Vertex, EntryOf(graph, grade.Entry).ToIndex) + ".";
    return EdgeText(graph, grade.Entry.Vertex, EntryOf(graph, grade.Entry).ToIndex) +
           " was as good: both weigh " + std::to_string(EntryOf(graph, taken).Weight) + ".";
}

TReasoningFrame MistakeFrame(const TGraphList& graph, const TGrader& grader, const TGrade& grade) {
    TReasoningFrame frame;
    frame.Sentence = GradeSentence(graph, grader, grade);
    frame.Groups = Groups(grader);
    if (grade.Verdict == TVerdict::Unknown)
        return frame;
    if (grade.Verdict == TVerdict::Cycle) {
        // Each tree edge of the path is one of the learner's steps.
        for (std::size_t k = 0; k + 1 < grade.Path.size(); ++k) {
            const auto joins = [&](TEntryRef step) {
                const TEdge& e = EntryOf(graph, step);
                return std::minmax(step.Vertex, e.ToIndex) ==
                       std::minmax(grade.Path[k], grade.Path[k + 1]);
            };
            const auto step = std::find_if(grader.Steps().begin(), grader.Steps().end(), joins);
            if (step != grader.Steps().end())
                frame.Edges.push_back({*step, TEdgeRole::Cycle});
        }
    } else if (grade.Verdict == TVerdict::Lighter && grader.Kind() == TRunKind::Kruskal) {
        frame.Edges.push_back({grade.Lightest, TEdgeRole::Taken});
    } else if (grade.Verdict == TVerdict::Lighter || grade.Verdict == TVerdict::Detached) {
        AddCut(grader, frame, grade.Entry);
    }
    if (grade.Verdict != TVerdict::Ok)
        frame.Edges.push_back({grade.Entry, TEdgeRole::Rejected});
    return frame;
}

TReasoningFrame HintFrame(const TGraphList& graph, const TGrader& grader) {
    TReasoningFrame frame;
    frame.Groups = Groups(grader);
    const std::vector<TEntryRef> lightest = grader.LightestChoices();
    if (grader.Kind() == TRunKind::Prim) {
        AddCut(grader, frame);
        frame.Sentence =
            lightest.empty()
                ? Say(QT_TRANSLATE_NOOP("Report", "No edge crosses between the tree and the rest."))
                : Count(grader.ValidChoices().size(), "edge crosses", "edges cross") +
                      " between the tree and the rest; the lightest weigh" +
                      (lightest.size() == 1 ? "s " : " ") +
                      std::to_string(EntryOf(graph, lightest.front()).Weight) + ".";
        return frame;
    }
    for (const TEntryRef c : lightest)
        frame.Edges.push_back({c, TEdgeRole::Taken});
    frame.Sentence = lightest.empty()
                         ? Say(QT_TRANSLATE_NOOP("Report", "No edge joins two trees."))
                         : Count(lightest.size(), "edge", "edges") + " of weight " +
                               std::to_string(EntryOf(graph, lightest.front()).Weight) +
                               (lightest.size() == 1 ? " joins" : " join") +
                               " two trees, none lighter.";
    return frame;
}

std::size_t TMistakeCount::Total() const {
    return std::accumulate(ByVerdict.begin(), ByVerdict.end(), std::size_t{0});
}

std::string SummaryLine(const TGraphList& graph, const TGrader& grader,
                        const TMistakeCount& count) {
    const std::size_t steps = grader.Steps().size();
    const bool whole = grader.StepsNeeded() + 1 >= static_cast<std::size_t>(graph.Count());
    std::string line;
    if (!grader.Done())
        line =
            std::to_string(steps) + " of " + std::to_string(grader.StepsNeeded()) + " steps so far";
    else if (whole)
        line = "A minimal spanning tree of weight " + std::to_string(grader.TreeWeight()) + " in " +
               Count(steps, "step", "steps");
    else if (grader.Kind() == TRunKind::Prim)
        line = "A minimal spanning tree of " + VertexText(graph, grader.Start()) +
               "'s part, of weight " + std::to_string(grader.TreeWeight()) + ", in " +
               Count(steps, "step", "steps");
    else
        line = "A minimal spanning forest of weight " + std::to_string(grader.TreeWeight()) +
               " in " + Count(steps, "step", "steps");
    const std::size_t total = count.Total();
    if (total == 0)
        return line + "; no mistakes";
    line += "; " + Count(total, "mistake", "mistakes") + ":";
    const struct {
        TVerdict Verdict;
        const char* One;
        const char* Many;
    } kinds[] = {
        {TVerdict::Cycle, "cycle", "cycles"},
        {TVerdict::Lighter, "lighter edge", "lighter edges"},
        {TVerdict::Detached, "detached edge", "detached edges"},
        {TVerdict::Done, "edge after the end", "edges after the end"},
        {TVerdict::Unknown, "unknown edge", "unknown edges"},
    };
    bool first = true;
    for (const auto& k : kinds) {
        const std::size_t n = count.ByVerdict[static_cast<std::size_t>(k.Verdict)];
        if (n == 0)
            continue;
        line += (first ? " " : ", ") + Count(n, k.One, k.Many);
        first = false;
    }
    return line;
}
