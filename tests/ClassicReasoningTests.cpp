// What the player and the reasoning view show for Borůvka's and the
// reverse-delete runs, for Prim's run spanning every part, and for ties
// broken by weight alone: recordings that map to the same tree both ways,
// and at every position a frame whose cut, cycle, sides and table hold for
// the graph, checked against it directly.

#include "GraphStore/UTGraphSearch.h"
#include "Platform/SysUtils.h"
#include "Solvers/DisjointSets.h"
#include "Solvers/RunPlayer.h"
#include "Solvers/RunReasoning.h"
#include "Solvers/SpanningTree.h"
#include "support/EntryGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

std::size_t At(long long i) {
    return static_cast<std::size_t>(i);
}

// A random graph of A, B, ... with entries in random order, loops and both
// directions included; few distinct weights when `most` is small.
std::unique_ptr<TGraphList> RandomGraph(std::mt19937& rng, int n, int entries, std::int32_t most) {
    std::vector<EntrySpec> specs;
    std::uniform_int_distribution<int> vertex(0, std::max(n - 1, 0));
    std::uniform_int_distribution<std::int32_t> weight(0, most);
    for (int k = 0; n > 0 && k < entries; ++k)
        specs.push_back({vertex(rng), vertex(rng), weight(rng)});
    return MakeGraph(n, specs);
}

const TEdge& EntryAt(const TGraphList& graph, TEntryRef ref) {
    return graph.Node(ref.Vertex)->Edges.at(At(ref.Entry));
}

std::vector<TEntryRef> EntriesWith(const TReasoningFrame& frame, TEdgeRole role) {
    std::vector<TEntryRef> refs;
    for (const TFrameEdge& e : frame.Edges)
        if (e.Role == role)
            refs.push_back(e.Entry);
    return refs;
}

TEST(ClassicReasoning, RecordingsMapToTheSameTreeBothWays) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        const int n = static_cast<int>(seed % 11);
        const auto graph = RandomGraph(rng, n, static_cast<int>(seed % 4) * n,
                                       static_cast<std::int32_t>(seed % 4));
        for (const TRunKind kind : {TRunKind::Boruvka, TRunKind::ReverseDelete, TRunKind::Prim}) {
            SCOPED_TRACE(static_cast<int>(kind));
            const TRunReasoning r = TRunReasoning::Of(kind, *graph, TPrimSpan::EveryPart);
            EXPECT_EQ(r.Kind(), kind);
            TRunPlayer plain(r.Recording(false));
            TRunPlayer reasoned(r.Recording(true));
            EXPECT_EQ(plain.LinesAt(plain.StepCount()), ReportLines(r.Run()));
            EXPECT_EQ(reasoned.LinesAt(reasoned.StepCount()), ReportLines(r.Run()));
            for (int p = 0; p <= plain.StepCount(); ++p) {
                const int q = r.MapPosition(p, false);
                EXPECT_EQ(plain.LinesAt(p), reasoned.LinesAt(q)) << "plain position " << p;
                EXPECT_EQ(plain.MarksAt(p), reasoned.MarksAt(q)) << "plain position " << p;
                EXPECT_EQ(r.MapPosition(q, true), p);
            }
            for (int q = 0; q <= reasoned.StepCount(); ++q)
                EXPECT_EQ(reasoned.LinesAt(q), plain.LinesAt(r.MapPosition(q, true)))
                    << "reasoning position " << q;
        }
        if (HasFailure())
            return;
    }
}

// At each choice: the groups are the components the earlier rounds made; the
// chosen entry joins the choosing component to the other one; the crossing
// entries are exactly the others that leave it; the round's table has a row
// per component with a leaving edge, the one on show "choosing", those
// before it made.
TEST(ClassicReasoning, BoruvkaFramesShowEachComponentsCut) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        const int n = 1 + static_cast<int>(seed % 10);
        const auto graph = RandomGraph(rng, n, 2 * n, static_cast<std::int32_t>(seed % 3 + 1));
        const TRunReasoning r = TRunReasoning::Boruvka(*graph);
        const TBoruvkaReasoning& steps = *r.BoruvkaSteps();
        const TRunRecording recording = r.Recording(true);
        TDisjointSets forest(n);
        int round = 0;
        for (std::size_t k = 0; k < steps.Choices().size(); ++k) {
            const TBoruvkaChoice& c = steps.Choices()[k];
            SCOPED_TRACE("choice " + std::to_string(k));
            if (c.Round != round) {
                // A new round: the components are the forest of the rounds before.
                for (std::size_t j = 0; j < k; ++j)
                    if (steps.Choices()[j].New)
                        forest.Join(steps.Choices()[j].Inside, steps.Choices()[j].Outside);
                round = c.Round;
            }
            const TReasoningFrame frame = r.FrameAt(*graph, static_cast<int>(k) + 1);
            for (int v = 0; v < n; ++v) {
                int lowest = v;
                for (int u = 0; u < n; ++u)
                    if (forest.Find(u) == forest.Find(v))
                        lowest = std::min(lowest, u);
                EXPECT_EQ(frame.Groups.at(At(v)), lowest) << "vertex " << v;
            }
            EXPECT_EQ(frame.LowerGroup, c.Component);
            EXPECT_EQ(frame.JoinedGroup, c.Other);
            const std::vector<TEntryRef> chosen = EntriesWith(frame, TEdgeRole::Chosen);
            ASSERT_EQ(chosen.size(), 1u);
            const TEdge& e = EntryAt(*graph, chosen[0]);
            EXPECT_EQ(std::minmax(chosen[0].Vertex, e.ToIndex), std::minmax(c.Inside, c.Outside));
            EXPECT_EQ(e.Weight, c.Weight);
            std::size_t leaving = 0;
            for (int v = 0; v < n; ++v)
                for (const TEdge& x : graph->Node(v)->Edges)
                    leaving += (frame.Groups[At(v)] == c.Component) !=
                               (frame.Groups[At(x.ToIndex)] == c.Component);
            const std::vector<TEntryRef> crossing = EntriesWith(frame, TEdgeRole::Crossing);
            EXPECT_EQ(crossing.size() + 1, leaving);
            for (const TEntryRef& ref : crossing)
                EXPECT_NE(frame.Groups[At(ref.Vertex)] == c.Component,
                          frame.Groups[At(EntryAt(*graph, ref).ToIndex)] == c.Component);
            // Only a new choice marks the tree.
            EXPECT_EQ(recording.Steps[k].Marks.empty(), !c.New);
            // The table of the round.
            const int rows = r.RowCountAt(static_cast<int>(k) + 1);
            EXPECT_EQ(rows,
                      static_cast<int>(steps.RoundStart(c.Round + 1) - steps.RoundStart(c.Round)));
            ASSERT_GE(frame.CurrentRow, 0);
            for (int row = 0; row < rows; ++row) {
                const std::string status = r.Row(*graph, static_cast<int>(k) + 1, row).at(3);
                if (row < frame.CurrentRow)
                    EXPECT_TRUE(status == "new" || status.starts_with("same as")) << status;
                else
                    EXPECT_EQ(status, row == frame.CurrentRow ? "choosing" : "waiting");
            }
            EXPECT_NE(frame.Sentence.find("Round " + std::to_string(c.Round)), std::string::npos)
                << frame.Sentence;
        }
        if (HasFailure())
            return;
    }
}

// At each entry, heaviest first: a deleted one with a cycle of edges still
// there, none of them deleted; a kept one with two sides that no edge left
// but itself joins; the deleted entries so far drawn as gone.
TEST(ClassicReasoning, ReverseDeleteFramesShowTheCycleOrTheCut) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        const int n = 1 + static_cast<int>(seed % 10);
        const auto graph = RandomGraph(rng, n, 2 * n, static_cast<std::int32_t>(seed % 3 + 1));
        const TRunReasoning r = TRunReasoning::ReverseDelete(*graph);
        const TReverseDeleteReasoning& steps = *r.ReverseDeleteSteps();
        std::vector<TEntryRef> deleted;
        for (std::size_t j = 0; j < steps.Entries(); ++j) {
            SCOPED_TRACE("entry " + std::to_string(j));
            const TReasoningFrame frame = r.FrameAt(*graph, static_cast<int>(j) + 1);
            EXPECT_EQ(frame.Deleted, deleted);
            EXPECT_EQ(frame.CurrentRow, static_cast<int>(j));
            const TKruskalEntry& key = steps.Entry(j);
            const bool kept = steps.Kept(j);
            const std::vector<TEntryRef> self =
                EntriesWith(frame, kept ? TEdgeRole::Taken : TEdgeRole::Rejected);
            ASSERT_EQ(self.size(), 1u);
            const TEdge& e = EntryAt(*graph, self[0]);
            EXPECT_EQ(std::minmax(self[0].Vertex, e.ToIndex), std::minmax(key.Low, key.High));
            EXPECT_EQ(e.Weight, key.Weight);
            EXPECT_EQ(std::count(deleted.begin(), deleted.end(), self[0]), 0);
            const auto gone = [&](TEntryRef ref) {
                return ref == self[0] ||
                       std::find(deleted.begin(), deleted.end(), ref) != deleted.end();
            };
            if (kept) {
                EXPECT_EQ(frame.Groups.at(At(key.Low)), key.Low);
                EXPECT_EQ(frame.Groups.at(At(key.High)), key.High);
                for (int v = 0; v < n; ++v)
                    for (std::size_t p = 0; p < graph->Node(v)->Edges.size(); ++p) {
                        const TEntryRef ref{v, static_cast<int>(p)};
                        const int far = graph->Node(v)->Edges[p].ToIndex;
                        if (gone(ref))
                            continue;
                        EXPECT_EQ(frame.Groups[At(v)], frame.Groups[At(far)])
                            << "an edge left crosses the cut: " << v << " " << far;
                    }
                EXPECT_EQ(r.Row(*graph, static_cast<int>(j) + 2, static_cast<int>(j)).at(3),
                          "kept: bridge");
            } else {
                deleted.push_back(self[0]);
                // The cycle's edges run from one end to the other, none gone.
                std::vector<int> ends;
                for (const TEntryRef& ref : EntriesWith(frame, TEdgeRole::Cycle)) {
                    EXPECT_FALSE(gone(ref));
                    ends.push_back(ref.Vertex);
                    ends.push_back(EntryAt(*graph, ref).ToIndex);
                }
                // Every vertex on a path is met twice but its two ends once.
                for (int v = 0; v < n; ++v) {
                    const auto times = std::count(ends.begin(), ends.end(), v);
                    const bool end = key.Low != key.High && (v == key.Low || v == key.High);
                    EXPECT_EQ(times % 2, end ? 1 : 0) << "vertex " << v;
                }
                EXPECT_EQ(r.Row(*graph, static_cast<int>(j) + 2, static_cast<int>(j)).at(3),
                          "deleted: cycle");
            }
        }
        EXPECT_EQ(r.FrameAt(*graph, static_cast<int>(steps.Entries()) + 1).Deleted, deleted);
        if (HasFailure())
            return;
    }
}

// Spanning every part: the restart's frame names the vertex, which joins
// the trees shown, each part tinted as the vertex it started at; each growth
// step still shows its cut and its choice.
TEST(ClassicReasoning, PrimRestartsHaveFramesOfTheirOwn) {
    const auto graph = MakeGraph(6, {{0, 1, 2}, {2, 3, 1}, {3, 4, 5}, {2, 4, 3}});
    const TRunReasoning r = TRunReasoning::Prim(*graph, TPrimSpan::EveryPart);
    const TRunRecording recording = r.Recording(true);
    // A–B, restart at C, C–D, C–E, restart at F, then the closing step.
    ASSERT_EQ(recording.Steps.size(), 6u);
    const struct {
        int Position;
        const char* Line;
        int Row;
        std::vector<std::int32_t> Groups;
    } cases[] = {
        {1, "Connect A to B, Weight 2", 1, {0, -1, -1, -1, -1, -1}},
        {2, "Restart at C", 2, {0, 0, 2, -1, -1, -1}},
        {3, "Connect C to D, Weight 1", 3, {0, 0, 2, -1, -1, -1}},
        {4, "Connect C to E, Weight 3", 4, {0, 0, 2, 2, -1, -1}},
        {5, "Restart at F", 5, {0, 0, 2, 2, 2, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        ASSERT_EQ(recording.Steps[At(c.Position - 1)].Lines, std::vector<std::string>{c.Line});
        const TReasoningFrame frame = r.FrameAt(*graph, c.Position);
        EXPECT_EQ(frame.CurrentRow, c.Row);
        EXPECT_EQ(frame.Groups, c.Groups);
        const std::vector<TEntryRef> chosen = EntriesWith(frame, TEdgeRole::Chosen);
        if (recording.Steps[At(c.Position - 1)].Marks.empty()) {
            EXPECT_TRUE(chosen.empty());
            EXPECT_NE(frame.Sentence.find("starts again at " + graph->Get(c.Row)),
                      std::string::npos)
                << frame.Sentence;
        } else {
            ASSERT_EQ(chosen.size(), 1u);
            EXPECT_EQ(chosen[0], recording.Steps[At(c.Position - 1)].Marks[0]);
        }
    }
    EXPECT_NE(r.FrameAt(*graph, 6).Sentence.find("forest"), std::string::npos);
}

TEST(ClassicReasoning, NaiveTiesFrameDrawsTheCycleOrSaysThereIsNone) {
    const auto triangle = MakeGraph(3, {{0, 1, 5}, {1, 2, 5}, {2, 0, 5}});
    const TReasoningFrame shown = NaiveTiesFrame(*triangle);
    EXPECT_EQ(EntriesWith(shown, TEdgeRole::Rejected).size(), 3u);
    EXPECT_EQ(shown.Groups, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_NE(shown.Sentence.find("close a cycle"), std::string::npos);

    const auto distinct = MakeGraph(3, {{0, 1, 1}, {1, 2, 2}, {2, 0, 3}});
    const TReasoningFrame none = NaiveTiesFrame(*distinct);
    EXPECT_TRUE(none.Edges.empty());
    EXPECT_EQ(none.Sentence, NoNaiveTiesSentence());
}

} // namespace
