/*
 * Turns a grader's verdicts and state into sentences and into frames for the reasoning overlay.
 * The sentence functions pick the wording by verdict and by Prim or Kruskal, and name edges
 * through the entry references held in the grade. The frame functions add vertex groups and edge
 * roles, reading the cut or the learner's steps back from the grader. Ties, cuts and groups are
 * worked out at the time of the call, so a grader that has moved on since the grade would describe
 * a different position. Nothing here changes the grader or the graph.
 */
#include "Solvers/GradeExplained.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/Index.h"
#include "Solvers/Reasoning.h"
#include "Solvers/SentenceText.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace {

using sentence::Counted;
using sentence::Number;
using sentence::Say;
using sentence::SayCounted;

// The reference must name an existing entry: neither the vertex nor the position is checked here,
// so an Unknown grade has to be turned away before it gets this far.
const TEdge& EntryOf(const TGraphList& graph, TEntryRef ref) {
    return graph.Node(ref.Vertex)->Edges[At(ref.Entry)];
}

// "B–D, weight 6": the owner first.
std::string Weighed(const TGraphList& graph, TEntryRef ref) {
    const TEdge& e = EntryOf(graph, ref);
    // The macro only marks the literal for translation and yields it unchanged; Say receives it
    // together with the values for %1 and %2.
    return Say(QT_TRANSLATE_NOOP("Report", "%1, weight %2"), EdgeText(graph, ref.Vertex, e.ToIndex),
               Number(e.Weight));
}

// The lightest choice the other way round: its lower end first.
std::string WeighedLowFirst(const TGraphList& graph, TEntryRef ref) {
    const TEdge& e = EntryOf(graph, ref);
    // An entry owned by vertex 3 that leads to vertex 1 is written from 1 to 3, so the text does
    // not depend on which end owns the entry.
    return Say(QT_TRANSLATE_NOOP("Report", "%1, weight %2"),
               EdgeText(graph, std::min(ref.Vertex, e.ToIndex), std::max(ref.Vertex, e.ToIndex)),
               Number(e.Weight));
}

// Joins the names with an en dash in path order. The closing edge is not repeated: for a rejected
// B–D the path B, C, D gives "B–C–D".
std::string PathText(const TGraphList& graph, const std::vector<std::int32_t>& path) {
    std::string text;
    for (const std::int32_t v : path)
        text += (text.empty() ? "" : "\u2013") + VertexText(graph, v);
    return text;
}

// One edge may be listed at both of its ends, so the ends are compared without regard to order,
// along with the weight. An entry from 1 to 3 of weight 4 matches one from 3 to 1 of weight 4;
// parallel edges of equal weight match as well.
bool SameEdge(const TGraphList& graph, TEntryRef a, TEntryRef b) {
    const TEdge& x = EntryOf(graph, a);
    const TEdge& y = EntryOf(graph, b);
    return std::minmax(a.Vertex, x.ToIndex) == std::minmax(b.Vertex, y.ToIndex) &&
           x.Weight == y.Weight;
}

// Groups by vertex: Kruskal's trees of two or more vertices by their lowest
// vertex, Prim's tree as 0; -1 for the rest.
std::vector<std::int32_t> Groups(const TGrader& grader) {
    // A lone vertex carries its own number as its label, which would look like a group of one.
    // Counting the labels first lets Kruskal's case leave it at -1: labels 0, 0, 2 have sizes 2,
    // 0, 1 and give the groups 0, 0, -1.
    const std::vector<std::int32_t>& trees = grader.Trees();
    std::vector<std::int32_t> groups(trees.size(), -1);
    std::vector<int> size(trees.size(), 0);
    for (const std::int32_t t : trees)
        ++size[At(t)];
    for (std::size_t v = 0; v < trees.size(); ++v) {
        // Prim's start is in the tree before the first step, so it is tinted even while alone.
        if (grader.Kind() == TRunKind::Prim)
            groups[v] = grader.InTree(static_cast<int>(v)) ? 0 : -1;
        else if (size[At(trees[v])] > 1)
            groups[v] = trees[v];
    }
    return groups;
}

// The cut but for `except`, which the caller draws itself.
void AddCut(const TGrader& grader, TReasoningFrame& frame, TEntryRef except = {-1, -1}) {
    // The default `except` of -1, -1 equals no real entry, so the whole cut is drawn. The
    // exception is tested only against the heavier crossing entries: what MistakeFrame passes is
    // either heavier than the lightest choice or does not cross at all, so it cannot be among the
    // lightest.
    const std::vector<TEntryRef> lightest = grader.LightestChoices();
    // Skipping the lightest entries here keeps them from getting two roles in one frame.
    for (const TEntryRef c : grader.ValidChoices())
        if (!(c == except) && std::find(lightest.begin(), lightest.end(), c) == lightest.end())
            frame.Edges.push_back({c, TEdgeRole::Crossing});
    for (const TEntryRef c : lightest)
        frame.Edges.push_back({c, TEdgeRole::Chosen});
}

} // namespace

// None gives an empty string, which GradeSentence tests to decide whether a second sentence
// follows.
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

// Unknown, Done and Ok return at once; the mistakes build `s`, and the misconception, if one was
// found, is appended after the switch. The wording relies on Weighed ending in the weight, so that
// "B–D, weight 6" runs on into ", closes the cycle B–C–D".
std::string GradeSentence(const TGraphList& graph, const TGrader& grader, const TGrade& grade) {
    const bool prim = grader.Kind() == TRunKind::Prim;
    std::string s;
    switch (grade.Verdict) {
    // There is no entry to look up in this case, so it must not call Weighed.
    case TVerdict::Unknown:
        return Say(QT_TRANSLATE_NOOP("Report", "No such edge."));
    case TVerdict::Done:
        return prim ? Say(QT_TRANSLATE_NOOP("Report",
                                            "%1: nothing is left to take; the tree is complete."),
                          Weighed(graph, grade.Entry))
                    : Say(QT_TRANSLATE_NOOP("Report",
                                            "%1: nothing is left to take; the forest is complete."),
                          Weighed(graph, grade.Entry));
    case TVerdict::Ok: {
        const bool tie = grader.LightestChoices().size() > 1;
        // Whole sentences are chosen rather than pieced together, which leaves a translation free
        // to order its words differently.
        const char* right =
            prim ? (tie ? QT_TRANSLATE_NOOP("Report", "%1: right; one of the lightest edges "
                                                      "crossing between the tree and the rest.")
                        : QT_TRANSLATE_NOOP("Report", "%1: right; the lightest edge crossing "
                                                      "between the tree and the rest."))
                 : (tie ? QT_TRANSLATE_NOOP(
                              "Report", "%1: right; one of the lightest edges joining two trees.")
                        : QT_TRANSLATE_NOOP("Report",
                                            "%1: right; the lightest edge joining two trees."));
        return Say(right, Weighed(graph, grade.Entry));
    }
    case TVerdict::Cycle:
        // The path from a vertex to itself is that one vertex, so a size below two means both ends
        // are the same and there is no cycle to spell out.
        if (grade.Path.size() < 2)
            s = Say(QT_TRANSLATE_NOOP("Report", "%1 is a loop; no tree takes it."),
                    Weighed(graph, grade.Entry));
        else if (prim)
            s = Say(QT_TRANSLATE_NOOP("Report", "%1, joins two vertices already in the tree and "
                                                "closes the cycle %2; Prim's never takes it."),
                    Weighed(graph, grade.Entry), PathText(graph, grade.Path));
        else
            s = Say(QT_TRANSLATE_NOOP("Report", "%1, closes the cycle %2; Kruskal's skips it."),
                    Weighed(graph, grade.Entry), PathText(graph, grade.Path));
        break;
    case TVerdict::Detached:
        s = Say(QT_TRANSLATE_NOOP("Report",
                                  "%1, does not touch the tree; Prim's takes only an edge "
                                  "crossing between the tree and the rest."),
                Weighed(graph, grade.Entry));
        break;
    // Grade sets Lightest for this verdict alone, so the other cases must not read it.
    case TVerdict::Lighter:
        if (prim)
            s = Say(QT_TRANSLATE_NOOP("Report", "%1, crosses, but %2, crosses too and is lighter; "
                                                "Prim's takes the lightest crossing edge."),
                    Weighed(graph, grade.Entry), WeighedLowFirst(graph, grade.Lightest));
        else
            s = Say(QT_TRANSLATE_NOOP("Report", "%1, joins two trees, but %2, joins two trees too "
                                                "and is lighter; Kruskal's takes the lightest "
                                                "first."),
                    Weighed(graph, grade.Entry), WeighedLowFirst(graph, grade.Lightest));
        break;
    }
    const std::string why = MisconceptionSentence(grade.Misconception);
    return why.empty() ? s : s + " " + why;
}

// A wrong answer gets the full reason from GradeSentence. A right one is compared with `taken`,
// which must itself be a lightest valid choice, since the last sentence claims one weight for both
// edges.
std::string PredictionSentence(const TGraphList& graph, const TGrader& grader, const TGrade& grade,
                               TEntryRef taken) {
    if (grade.Verdict != TVerdict::Ok)
        return GradeSentence(graph, grader, grade);
    const std::string edge =
        EdgeText(graph, grade.Entry.Vertex, EntryOf(graph, grade.Entry).ToIndex);
    // Naming the edge from its other end counts as the same prediction.
    if (grade.Entry == taken || SameEdge(graph, grade.Entry, taken))
        return Say(QT_TRANSLATE_NOOP("Report", "Right: %1."), edge);
    // An Ok verdict means the entry weighs as little as any valid choice, so the weight of `taken`
    // serves for both: with B–E taken at 4, the answer C–E gives "C–E was as good: both weigh 4."
    return Say(QT_TRANSLATE_NOOP("Report", "%1 was as good: both weigh %2."), edge,
               Number(EntryOf(graph, taken).Weight));
}

// The surrounding edges go in first and the rejected entry last. Done adds the rejected entry
// alone, Unknown has nothing to draw, and Ok leaves just the sentence and the groups.
TReasoningFrame MistakeFrame(const TGraphList& graph, const TGrader& grader, const TGrade& grade) {
    TReasoningFrame frame;
    frame.Sentence = GradeSentence(graph, grader, grade);
    frame.Groups = Groups(grader);
    if (grade.Verdict == TVerdict::Unknown)
        return frame;
    // A path of n vertices has n - 1 tree edges: B, C, D gives the pairs B–C and C–D. A loop's
    // single vertex gives no pair, and writing k + 1 on the left keeps an empty path from wrapping
    // below zero.
    if (grade.Verdict == TVerdict::Cycle) {
        // Each tree edge of the path is one of the learner's steps.
        for (std::size_t k = 0; k + 1 < grade.Path.size(); ++k) {
            // A step may be listed from either end while the path runs one way, so the two are
            // compared as unordered pairs.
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
        // Kruskal's has no single tree whose cut could be shown, so only the lighter edge is set
        // against the entry.
        frame.Edges.push_back({grade.Lightest, TEdgeRole::Taken});
    } else if (grade.Verdict == TVerdict::Lighter || grade.Verdict == TVerdict::Detached) {
        // The entry is kept out of the cut because it is added below as rejected.
        AddCut(grader, frame, grade.Entry);
    }
    if (grade.Verdict != TVerdict::Ok)
        frame.Edges.push_back({grade.Entry, TEdgeRole::Rejected});
    return frame;
}

// A finished run has no choices left, so each branch must deal with an empty list before it reads
// lightest.front() for the weight.
TReasoningFrame HintFrame(const TGraphList& graph, const TGrader& grader) {
    TReasoningFrame frame;
    frame.Groups = Groups(grader);
    const std::vector<TEntryRef> lightest = grader.LightestChoices();
    if (grader.Kind() == TRunKind::Prim) {
        AddCut(grader, frame);
        if (lightest.empty()) {
            frame.Sentence =
                Say(QT_TRANSLATE_NOOP("Report", "No edge crosses between the tree and the rest."));
            return frame;
        }
        // The two halves are counted separately because each takes its own singular or plural.
        // Three crossing entries with a single lightest of weight 4 read "3 edges cross between
        // the tree and the rest; the lightest weighs 4."
        const long long crossing = static_cast<long long>(grader.ValidChoices().size());
        const long long least = static_cast<long long>(lightest.size());
        frame.Sentence =
            Say(QT_TRANSLATE_NOOP("Report", "%1; %2."),
                SayCounted(QT_TRANSLATE_N_NOOP(
                               "Report", "%n edge(s) cross(es) between the tree and the rest"),
                           crossing,
                           Number(crossing) + (crossing == 1 ? " edge crosses" : " edges cross") +
                               " between the tree and the rest"),
                SayCounted(QT_TRANSLATE_N_NOOP("Report", "the lightest weigh(s) %1"), least,
                           least == 1 ? "the lightest weighs %1" : "the lightest weigh %1",
                           Number(EntryOf(graph, lightest.front()).Weight)));
        return frame;
    }
    for (const TEntryRef c : lightest)
        frame.Edges.push_back({c, TEdgeRole::Taken});
    if (lightest.empty()) {
        frame.Sentence = Say(QT_TRANSLATE_NOOP("Report", "No edge joins two trees."));
        return frame;
    }
    // The lightest choices share one weight, so the first speaks for them all: two of weight 3
    // read "2 edges of weight 3 join two trees, none lighter."
    const long long least = static_cast<long long>(lightest.size());
    frame.Sentence = SayCounted(
        QT_TRANSLATE_N_NOOP("Report", "%n edge(s) of weight %1 join(s) two trees, none lighter."),
        least,
        Number(least) + (least == 1 ? " edge of weight %1 joins" : " edges of weight %1 join") +
            " two trees, none lighter.",
        Number(EntryOf(graph, lightest.front()).Weight));
    return frame;
}

std::size_t TMistakeCount::Total() const {
    // The type of the initial value is the type of the sum, so a plain 0 would add up in int.
    return std::accumulate(ByVerdict.begin(), ByVerdict.end(), std::size_t{0});
}

// Progress or result comes first and mistakes second. The mistakes come solely from `count`, which
// the caller keeps; the grader holds no record of them that is read here.
std::string SummaryLine(const TGraphList& graph, const TGrader& grader,
                        const TMistakeCount& count) {
    const long long steps = static_cast<long long>(grader.Steps().size());
    // A tree over n vertices takes n - 1 edges. Adding 1 to the steps, instead of subtracting it
    // from the count, avoids a wrap below zero. Nine vertices that need 8 steps are whole; six
    // that need 4 fall into separate parts.
    const bool whole = grader.StepsNeeded() + 1 >= static_cast<std::size_t>(graph.Count());
    const auto stepsText = [&] {
        return Counted(QT_TRANSLATE_N_NOOP("Report", "%n step(s)"), steps, "step", "steps");
    };
    std::string line;
    // Done has to be asked first, as the later wordings speak of a finished tree or forest.
    if (!grader.Done())
        line = Say(QT_TRANSLATE_NOOP("Report", "%1 of %2 steps so far"), Number(steps),
                   Number(static_cast<long long>(grader.StepsNeeded())));
    else if (whole)
        line = Say(QT_TRANSLATE_NOOP("Report", "A minimal spanning tree of weight %1 in %2"),
                   Number(grader.TreeWeight()), stepsText());
    else if (grader.Kind() == TRunKind::Prim)
        line = Say(QT_TRANSLATE_NOOP("Report",
                                     "A minimal spanning tree of %1's part, of weight %2, in %3"),
                   VertexText(graph, grader.Start()), Number(grader.TreeWeight()), stepsText());
    else
        line = Say(QT_TRANSLATE_NOOP("Report", "A minimal spanning forest of weight %1 in %2"),
                   Number(grader.TreeWeight()), stepsText());
    const std::size_t total = count.Total();
    if (total == 0)
        return line + Say(QT_TRANSLATE_NOOP("Report", "; no mistakes"));
    std::string kindsText;
    // The rows set the order in which kinds are named, whatever the order of the enumerators. Ok
    // has no row because only mistakes are counted. A further kind of mistake would need a row
    // here and a slot in ByVerdict, or the total would exceed the kinds listed.
    const struct {
        TVerdict Verdict;
        const char* Text;
        const char* One;
        const char* Many;
    } kinds[] = {
        {TVerdict::Cycle, QT_TRANSLATE_N_NOOP("Report", "%n cycle(s)"), "cycle", "cycles"},
        {TVerdict::Lighter, QT_TRANSLATE_N_NOOP("Report", "%n lighter edge(s)"), "lighter edge",
         "lighter edges"},
        {TVerdict::Detached, QT_TRANSLATE_N_NOOP("Report", "%n detached edge(s)"), "detached edge",
         "detached edges"},
        {TVerdict::Done, QT_TRANSLATE_N_NOOP("Report", "%n edge(s) after the end"),
         "edge after the end", "edges after the end"},
        {TVerdict::Unknown, QT_TRANSLATE_N_NOOP("Report", "%n unknown edge(s)"), "unknown edge",
         "unknown edges"},
    };
    for (const auto& k : kinds) {
        const std::size_t n = count.ByVerdict[static_cast<std::size_t>(k.Verdict)];
        if (n == 0)
            continue;
        const std::string counted = Counted(k.Text, static_cast<long long>(n), k.One, k.Many);
        // The list so far becomes %1 of the next round, so the separator can be translated too: "1
        // cycle" grows into "1 cycle, 2 lighter edges".
        kindsText = kindsText.empty()
                        ? counted
                        : Say(QT_TRANSLATE_NOOP("Report", "%1, %2"), kindsText, counted);
    }
    return line + Say(QT_TRANSLATE_NOOP("Report", "; %1: %2"),
                      Counted(QT_TRANSLATE_N_NOOP("Report", "%n mistake(s)"),
                              static_cast<long long>(total), "mistake", "mistakes"),
                      kindsText);
}
