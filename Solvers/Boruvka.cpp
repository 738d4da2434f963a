#include "Solvers/Boruvka.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/DisjointSets.h"
#include "Solvers/Index.h"
#include "Solvers/Reasoning.h"
#include "Solvers/SentenceText.h"
#include "Solvers/SpanningReport.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

using sentence::Counted;
using sentence::Number;
using sentence::Say;
using sentence::SayCounted;

// An entry between two components: the components' numbers (A holds Low, B
// holds High) and the entry as Kruskal's run orders it.
struct TLink {
    std::uint32_t A;
    std::uint32_t B;
    std::int32_t Weight;
    std::int32_t Low;
    std::int32_t High;
};

// Of two entries of equal weight, the one first in Kruskal's order.
bool TieFirst(const TLink& x, const TLink& y) {
    return x.Low != y.Low ? x.Low < y.Low : x.High < y.High;
}

bool SameEdge(const TLink& x, const TLink& y) {
    return x.Weight == y.Weight && x.Low == y.Low && x.High == y.High;
}

constexpr std::uint32_t NoLink = std::numeric_limits<std::uint32_t>::max();

// The state of a round as it starts, for a record that looks at it: the
// links still between components, and by component number its lowest
// vertex and its least leaving weight.
struct TRoundStart {
    int Round;
    const std::vector<TLink>& Links;
    const std::vector<std::int32_t>& Lowest;
    const std::vector<std::int32_t>& LeastWeight;
    const std::vector<std::uint32_t>& Best;
};

struct TNoRecord {
    bool RoundStarts(const TRoundStart&) { return true; }
    void Chose(const TBoruvkaChoice&) {}
};

struct TChoiceRecord {
    std::vector<TBoruvkaChoice> choices;
    bool RoundStarts(const TRoundStart&) { return true; }
    void Chose(const TBoruvkaChoice& choice) { choices.push_back(choice); }
};

// Components are numbered in order of their lowest vertex, from vertex by
// vertex at the start. Each round finds every component's lightest link in
// one pass, takes them in order of component, then renumbers the joined
// components and keeps only the links still between two of them.
template <class Record> TSpanningRun BoruvkaPass(const TGraphList& graph, Record& record) {
    const int n = graph.Count();
    std::size_t entries = 0;
    for (int v = 0; v < n; ++v)
        entries += graph.Node(v)->Edges.size();
    std::vector<TLink> links;
    links.reserve(entries);
    long long totalWeight = 0;
    for (int v = 0; v < n; ++v) {
        for (const TEdge& e : graph.Node(v)->Edges) {
            spanning::CheckFarEnd(e, n);
            totalWeight += e.Weight;
            if (e.ToIndex == v)
                continue; // a loop never leaves its component
            const std::int32_t low = std::min(v, e.ToIndex), high = std::max(v, e.ToIndex);
            links.push_back({static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(high),
                             e.Weight, low, high});
        }
    }
    TSpanningRun run;
    run.Header = spanning::HeaderLines(n, static_cast<long long>(entries), totalWeight,
                                       spanning::BoruvkaTitle);

    std::vector<spanning::TLineParts> tree;
    tree.reserve(n > 0 ? At(n - 1) : 0);
    long long treeWeight = 0;
    std::vector<std::int32_t> lowest(At(n));
    std::iota(lowest.begin(), lowest.end(), 0);
    std::vector<std::int32_t> least;
    std::vector<std::uint32_t> best, number;
    for (int round = 1; !links.empty(); ++round) {
        const std::size_t components = lowest.size();
        least.assign(components, std::numeric_limits<std::int32_t>::max());
        best.assign(components, NoLink);
        const auto offer = [&](std::uint32_t c, std::uint32_t i, const TLink& l) {
            if (l.Weight < least[c] ||
                (l.Weight == least[c] && (best[c] == NoLink || TieFirst(l, links[best[c]])))) {
                least[c] = l.Weight;
                best[c] = i;
            }
        };
        for (std::uint32_t i = 0; i < links.size(); ++i) {
            const TLink& l = links[i];
            offer(l.A, i, l);
            offer(l.B, i, l);
        }
        if (!record.RoundStarts({round, links, lowest, least, best}))
            break;

        // The choices never close a cycle: along one, each component's choice
        // would be lighter than the edge that led into it.
        TDisjointSets joined(static_cast<int>(components));
        for (std::uint32_t c = 0; c < components; ++c) {
            if (best[c] == NoLink)
                continue;
            const TLink& l = links[best[c]];
            const bool low = l.A == c;
            const std::uint32_t other = low ? l.B : l.A;
            const bool isNew = !(other < c && SameEdge(links[best[other]], l));
            record.Chose({round, lowest[c], low ? l.Low : l.High, low ? l.High : l.Low, l.Weight,
                          lowest[other], isNew});
            if (!isNew)
                continue;
            joined.Join(static_cast<int>(c), static_cast<int>(other));
            tree.push_back({l.Low, l.High, l.Weight});
            treeWeight += l.Weight;
        }

        // The lowest old number of a joined component has its lowest vertex,
        // so numbering them as first met keeps the order.
        number.assign(components, NoLink);
        std::size_t next = 0;
        for (std::uint32_t c = 0; c < components; ++c) {
            const auto root = At(joined.Find(static_cast<int>(c)));
            if (number[root] == NoLink) {
                number[root] = static_cast<std::uint32_t>(next);
                lowest[next++] = lowest[c];
            }
            number[c] = number[root];
        }
        lowest.resize(next);
        std::size_t kept = 0;
        for (const TLink& l : links) {
            const std::uint32_t a = number[l.A], b = number[l.B];
            if (a != b)
                links[kept++] = {a, b, l.Weight, l.Low, l.High};
        }
        links.resize(kept);
    }

    run.Steps.resize(tree.size());
    spanning::WriteStepLines(graph, tree, spanning::KruskalLine, run);
    spanning::MarkEdgeEntries(graph, tree, run.Steps);
    if (static_cast<long long>(tree.size()) < n - 1LL)
        run.Closing.push_back(spanning::NotConnectedLine);
    else
        spanning::AppendSummary(run.Closing, static_cast<long long>(tree.size()), treeWeight);
    return run;
}

// By vertex, the lowest vertex of its component once the new choices among
// the first `end` are joined.
std::vector<std::int32_t> GroupsAfter(int vertices, const std::vector<TBoruvkaChoice>& choices,
                                      std::size_t end) {
    TDisjointSets sets(vertices);
    for (std::size_t k = 0; k < end; ++k)
        if (choices[k].New)
            sets.Join(choices[k].Inside, choices[k].Outside);
    std::vector<std::int32_t> lowest(At(vertices), -1), groups(At(vertices));
    for (int v = 0; v < vertices; ++v) {
        const auto root = At(sets.Find(v));
        if (lowest[root] < 0)
            lowest[root] = v;
        groups[At(v)] = lowest[root];
    }
    return groups;
}

// "A" for a vertex alone, "the component of A (3 vertices)" otherwise.
std::string ComponentText(const TGraphList& graph, std::int32_t lowest, std::size_t size) {
    if (size == 1)
        return VertexText(graph, lowest);
    return Say(QT_TRANSLATE_NOOP("Report", "the component of %1 (%2)"), VertexText(graph, lowest),
               Counted(QT_TRANSLATE_N_NOOP("Report", "%n vertex(es)"), static_cast<long long>(size),
                       "vertex", "vertices"));
}

// By vertex: how many vertices share its group.
std::vector<std::size_t> GroupSizes(const std::vector<std::int32_t>& groups) {
    std::vector<std::size_t> count(groups.size(), 0), size(groups.size(), 0);
    for (const std::int32_t g : groups)
        ++count[At(g)];
    for (std::size_t v = 0; v < groups.size(); ++v)
        size[v] = count[At(groups[v])];
    return size;
}

// The stored entry between a and b of this weight, either way round.
TEntryRef StoredEntry(const TGraphList& graph, int a, int b, std::int32_t weight) {
    for (const auto& [owner, other] : {std::pair{a, b}, std::pair{b, a}}) {
        const TEdgeArray& edges = graph.Node(owner)->Edges;
        for (std::size_t p = 0; p < edges.size(); ++p)
            if (edges[p].ToIndex == other && edges[p].Weight == weight)
                return {owner, static_cast<int>(p)};
    }
    return {-1, -1};
}

} // namespace

TSpanningRun RunBoruvka(const TGraphList& graph) {
    TNoRecord none;
    return BoruvkaPass(graph, none);
}

TBoruvkaExplained ExplainBoruvka(const TGraphList& graph) {
    TChoiceRecord record;
    TBoruvkaExplained explained;
    explained.Run = BoruvkaPass(graph, record);
    explained.Reasoning = TBoruvkaReasoning(graph.Count(), std::move(record.choices));
    return explained;
}

TBoruvkaReasoning::TBoruvkaReasoning(int vertices, std::vector<TBoruvkaChoice> choices)
    : vertices_(vertices), choices_(std::move(choices)) {
    roundStart_.clear();
    for (std::size_t k = 0; k < choices_.size(); ++k) {
        if (k == 0 || choices_[k].Round != choices_[k - 1].Round)
            roundStart_.push_back(k);
        treeEdges_ += choices_[k].New;
    }
    roundStart_.push_back(choices_.size());
}

std::vector<std::int32_t> TBoruvkaReasoning::ComponentsAt(int round) const {
    return GroupsAfter(vertices_, choices_, RoundStart(std::clamp(round, 1, Rounds() + 1)));
}

std::string TBoruvkaReasoning::Sentence(const TGraphList& graph, std::size_t k) const {
    const TBoruvkaChoice& c = choices_[k];
    const std::vector<std::int32_t> groups = ComponentsAt(c.Round);
    const std::vector<std::size_t> sizes = GroupSizes(groups);
    // The edges leaving the component, and those as light as the choice.
    std::size_t leaving = 0, asLight = 0;
    for (int v = 0; v < graph.Count(); ++v)
        for (const TEdge& e : graph.Node(v)->Edges) {
            const bool inside = groups[At(v)] == c.Component;
            if (inside == (groups[At(e.ToIndex)] == c.Component))
                continue;
            ++leaving;
            asLight += e.Weight == c.Weight;
        }
    const std::string leavingText =
        leaving == 1 ? Say(QT_TRANSLATE_NOOP("Report", "the only edge leaving it"))
                     : Say(QT_TRANSLATE_NOOP("Report", "the lightest of the %1 edges leaving it"),
                           Number(static_cast<long long>(leaving)));
    const long long others = static_cast<long long>(asLight) - 1;
    const std::string tie =
        others < 1
            ? std::string()
            : SayCounted(QT_TRANSLATE_N_NOOP("Report", " (as light as %n other(s), but "
                                                       "first in Kruskal's order)"),
                         others,
                         " (as light as " + Number(others) + (others == 1 ? " other" : " others") +
                             ", but first in Kruskal's order)");
    const std::string outcome =
        c.New ? Say(QT_TRANSLATE_NOOP("Report", "; a new tree edge"))
              : Say(QT_TRANSLATE_NOOP("Report", "; %1 chose it already in this round"),
                    ComponentText(graph, c.Other, sizes[At(c.Other)]));
    return Say(QT_TRANSLATE_NOOP("Report", "Round %1: %2 takes %3, weight %4, %5%6%7"),
               Number(c.Round), ComponentText(graph, c.Component, sizes[At(c.Component)]),
               EdgeText(graph, c.Inside, c.Outside), Number(c.Weight), leavingText, tie, outcome);
}

std::string TBoruvkaReasoning::ClosingSentence() const {
    if (vertices_ < 2)
        return Say(
            QT_TRANSLATE_NOOP("Report", "A graph of %1 needs no tree edge: there is no round"),
            Counted(QT_TRANSLATE_N_NOOP("Report", "%n vertex(es)"), vertices_, "vertex",
                    "vertices"));
    const std::string rounds =
        Counted(QT_TRANSLATE_N_NOOP("Report", "%n round(s)"), Rounds(), "round", "rounds");
    const long long parts = vertices_ - static_cast<long long>(treeEdges_);
    if (parts == 1)
        return Say(QT_TRANSLATE_NOOP("Report", "After %1 no component has an edge leaving it: one "
                                               "component holds all %2 vertices, and the tree has "
                                               "N \u2212 1 = %3 edges"),
                   rounds, Number(vertices_), Number(vertices_ - 1LL));
    return Say(QT_TRANSLATE_NOOP("Report", "After %1 no component has an edge leaving it, and %2 "
                                           "components remain: the graph is not connected"),
               rounds, Number(parts));
}

void WriteBoruvkaExplain(const TGraphList& graph, const TBoruvkaReasoning& reasoning,
                         const TLineWriter& write) {
    std::string line;
    int round = 0;
    for (const TBoruvkaChoice& c : reasoning.Choices()) {
        if (c.Round != round)
            write("round " + Number(round = c.Round));
        line.assign(c.New ? "take " : "same ");
        line.append(graph.Get(c.Inside)).append(" ").append(graph.Get(c.Outside)).append(" ");
        line.append(Number(c.Weight));
        write(line);
    }
}

std::vector<std::string> BoruvkaExplainLines(const TGraphList& graph,
                                             const TBoruvkaReasoning& reasoning) {
    std::vector<std::string> lines;
    WriteBoruvkaExplain(graph, reasoning,
                        [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

// --- Ties broken by weight alone -------------------------------------------

namespace {

// Looks at each round as it starts for a cycle of links that are each a
// lightest leaving link of both their components, and stops the run at the
// first round that has one.
struct TNaiveRecord {
    int vertices;
    std::vector<TBoruvkaChoice> choices; // the run's, before the round found
    std::optional<int> round;
    // The cycle as links, Cycle[k] leaving component Parts[k] for Parts[k + 1].
    std::vector<TLink> cycle;
    std::vector<std::uint32_t> parts;
    std::vector<std::int32_t> lowest;

    bool RoundStarts(const TRoundStart& start) {
        const std::size_t components = start.Lowest.size();
        const auto lightestOfBoth = [&](const TLink& l) {
            return l.Weight == start.LeastWeight[l.A] && l.Weight == start.LeastWeight[l.B];
        };
        TDisjointSets sets(static_cast<int>(components));
        // The forest of such links so far, by component.
        std::vector<std::vector<std::uint32_t>> around(components);
        for (std::uint32_t i = 0; i < start.Links.size(); ++i) {
            const TLink& l = start.Links[i];
            if (!lightestOfBoth(l))
                continue;
            if (sets.Join(static_cast<int>(l.A), static_cast<int>(l.B))) {
                around[l.A].push_back(i);
                around[l.B].push_back(i);
                continue;
            }
            // Already joined: the forest's path from B to A, and this link.
            std::vector<std::uint32_t> via(components, NoLink);
            std::vector<std::uint32_t> queue{l.B};
            std::vector<bool> seen(components, false);
            seen[l.B] = true;
            for (std::size_t q = 0; q < queue.size() && !seen[l.A]; ++q)
                for (const std::uint32_t j : around[queue[q]]) {
                    const TLink& f = start.Links[j];
                    const std::uint32_t next = f.A == queue[q] ? f.B : f.A;
                    if (seen[next])
                        continue;
                    seen[next] = true;
                    via[next] = j;
                    queue.push_back(next);
                }
            // A second entry of the same edge (same ends, same weight) closes
            // no cycle of edges.
            if (SameEdge(start.Links[via[l.A]], l))
                continue;
            // From A back along the path to B, then this link home to A.
            std::uint32_t at = l.A;
            while (at != l.B) {
                const TLink& f = start.Links[via[at]];
                parts.push_back(at);
                cycle.push_back(f);
                at = f.A == at ? f.B : f.A;
            }
            parts.push_back(l.B);
            cycle.push_back(l);
            lowest = start.Lowest;
            round = start.Round;
            return false;
        }
        return true;
    }
    void Chose(const TBoruvkaChoice& choice) { choices.push_back(choice); }
};

} // namespace

std::optional<TNaiveTies> NaiveTies(const TGraphList& graph) {
    TNaiveRecord record{graph.Count(), {}, std::nullopt, {}, {}, {}};
    BoruvkaPass(graph, record);
    if (!record.round)
        return std::nullopt;
    TNaiveTies ties;
    ties.Round = *record.round;
    // The round's components: the run's choices before it, joined.
    ties.Groups = GroupsAfter(graph.Count(), record.choices, record.choices.size());
    const std::vector<std::size_t> sizes = GroupSizes(ties.Groups);

    std::string who, cycle;
    const std::size_t k = record.cycle.size();
    for (std::size_t i = 0; i < k; ++i) {
        const TLink& l = record.cycle[i];
        const std::int32_t component = record.lowest[record.parts[i]];
        const bool low = l.A == record.parts[i];
        const std::int32_t inside = low ? l.Low : l.High, outside = low ? l.High : l.Low;
        ties.Cycle.push_back(
            {StoredEntry(graph, l.Low, l.High, l.Weight), component, inside, outside, l.Weight});
        const std::string takes = Say(QT_TRANSLATE_NOOP("Report", "%1 takes %2"),
                                      ComponentText(graph, component, sizes[At(component)]),
                                      EdgeText(graph, inside, outside));
        who = i == 0       ? takes
              : i + 1 == k ? Say(QT_TRANSLATE_NOOP("Report", "%1 and %2"), who, takes)
                           : Say(QT_TRANSLATE_NOOP("Report", "%1, %2"), who, takes);
        cycle = i == 0 ? EdgeText(graph, inside, outside)
                       : Say(QT_TRANSLATE_NOOP("Report", "%1, %2"), cycle,
                             EdgeText(graph, inside, outside));
    }
    ties.Sentence =
        Say(QT_TRANSLATE_NOOP(
                "Report", "Round %1 with ties broken by weight alone: %2, each a lightest edge "
                          "leaving its component (weight %3), and %4 close a cycle, which no tree "
                          "holds. Broken as Kruskal's order breaks them (weight, then the lower "
                          "vertex, then the higher), the edges stand in one strict order: each "
                          "choice along a cycle would be lighter than the one before it, so the "
                          "choices can never come round to where they began"),
            Number(ties.Round), who, Number(record.cycle[0].Weight), cycle);
    return ties;
}

std::string NoNaiveTiesSentence() {
    return Say(QT_TRANSLATE_NOOP("Report", "No round of this graph has lightest edges of equal "
                                           "weight that could close a cycle: here ties broken by "
                                           "weight alone choose a forest too"));
}
