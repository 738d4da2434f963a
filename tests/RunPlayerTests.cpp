// The recording of a run and its player: every position of worked runs of
// both algorithms, moves in any order giving the same states as playing
// forwards, and the run state that decides which commands are available.

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/RunPlayer.h"
#include "Solvers/RunState.h"
#include "Solvers/SpanningTree.h"
#include "support/EntryGraph.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// GoogleTest looks up PrintTo in the namespace of the printed type, so this one stands outside the
// unnamed namespace below. It makes a failed comparison of marks show vertex and entry numbers.
static void PrintTo(const TEntryRef& ref, std::ostream* os) {
    *os << "{" << ref.Vertex << ", " << ref.Entry << "}";
}

namespace {

using Lines = std::vector<std::string>;
using Marks = std::vector<TEntryRef>;

// A square with a diagonal and a second entry C to B beside B to C:
//   A --1-- B
//   | \     |
//   4   5   2 (and 9, stored at C)
//   |     \ |
//   D --3-- C
std::unique_ptr<TGraphList> Square() {
    // Each triple is start, end and weight, and an entry's number is its place at its start
    // vertex. C holds D (3) first and B (9) second, so C to B is {2, 1} in the expected marks. The
    // weights add up to 24, the total in the headers below.
    return MakeGraph({"A", "B", "C", "D"},
                     {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 0, 4}, {0, 2, 5}, {2, 1, 9}});
}

// Two components: A-B-C and D-E.
std::unique_ptr<TGraphList> TwoParts() {
    // B-C is lighter than A-B, so Kruskal's run takes it first, while Prim's, starting at A, has
    // to take A-B first. The weights add up to 10.
    return MakeGraph({"A", "B", "C", "D", "E"}, {{0, 1, 2}, {1, 2, 1}, {3, 4, 7}});
}

// Edges and weight count the stored entries of the whole graph, not the tree: Square has 6 and 24,
// although its tree has 3 and 6.
Lines Header(int vertices, int edges, int weight, bool kruskal) {
    return {std::to_string(vertices) + " vertices", std::to_string(edges) + " edges",
            "Total weight: " + std::to_string(weight), "-------------------",
            kruskal ? "Minimal Spanning tree (Kruskal's Algorithm):"
                    : "Minimal Spanning tree (Prim's Algorithm):"};
}

Lines Summary(int edges, int weight) {
    return {"      Edges: " + std::to_string(edges), "      Weight: " + std::to_string(weight)};
}

const std::string NotConnected = "Graph is not connected, no spanning tree exists";

// What one step of a worked run adds.
struct StepCase {
    Lines lines;
    Marks marks;
};

struct WorkedRun {
    const char* name;
    std::function<std::unique_ptr<TGraphList>()> graph;
    std::function<TSpanningRun(const TGraphList&)> run;
    Lines header;
    std::vector<StepCase> steps; // tree edges, then the closing step
};

TSpanningRun Kruskal(const TGraphList& g) {
    return RunKruskal(g);
}
TSpanningRun Prim(const TGraphList& g) {
    return RunPrim(g);
}

void PrintTo(const WorkedRun& run, std::ostream* os) {
    *os << run.name;
}

// On Square both algorithms take the weights 1, 2 and 3, together 6; Kruskal's also marks an entry
// stored the other way, Prim's just the one it followed. On TwoParts Kruskal's goes on to D-E and
// closes with one line, while Prim's stops at 2 edges of weight 3 and reports them after the
// message. Kruskal's lines pad the names and stand in brackets. With one vertex or none the
// closing step is the whole run.
const std::vector<WorkedRun>& WorkedRuns() {
    static const std::vector<WorkedRun> runs = {
        {"kruskal_square",
         Square,
         Kruskal,
         Header(4, 6, 24, true),
         {{{"(Connect  A to  B, Weight 1)"}, {{0, 0}}},
          // B-C marks B to C at B and the first entry C to B at C.
          {{"(Connect  B to  C, Weight 2)"}, {{1, 0}, {2, 1}}},
          {{"(Connect  C to  D, Weight 3)"}, {{2, 0}}},
          {Summary(3, 6), {}}}},
        {"prim_square",
         Square,
         Prim,
         Header(4, 6, 24, false),
         {{{"Connect A to B, Weight 1"}, {{0, 0}}},
          // Only the chosen entry: B to C, not C to B.
          {{"Connect B to C, Weight 2"}, {{1, 0}}},
          {{"Connect C to D, Weight 3"}, {{2, 0}}},
          {Summary(3, 6), {}}}},
        {"kruskal_two_parts",
         TwoParts,
         Kruskal,
         Header(5, 3, 10, true),
         {{{"(Connect  B to  C, Weight 1)"}, {{1, 0}}},
          {{"(Connect  A to  B, Weight 2)"}, {{0, 0}}},
          {{"(Connect  D to  E, Weight 7)"}, {{3, 0}}},
          {{NotConnected}, {}}}},
        {"prim_two_parts",
         TwoParts,
         Prim,
         Header(5, 3, 10, false),
         {{{"Connect A to B, Weight 2"}, {{0, 0}}},
          {{"Connect B to C, Weight 1"}, {{1, 0}}},
          {Lines{NotConnected, "      Edges: 2", "      Weight: 3"}, {}}}},
        {"kruskal_one_vertex",
         [] { return MakeGraph({"A"}, {}); },
         Kruskal,
         Header(1, 0, 0, true),
         {{Summary(0, 0), {}}}},
        {"prim_one_vertex",
         [] { return MakeGraph({"A"}, {}); },
         Prim,
         Header(1, 0, 0, false),
         {{Summary(0, 0), {}}}},
        {"kruskal_no_vertex",
         [] { return MakeGraph({}, {}); },
         Kruskal,
         Header(0, 0, 0, true),
         {{Summary(0, 0), {}}}},
        {"prim_no_vertex",
         [] { return MakeGraph({}, {}); },
         Prim,
         Header(0, 0, 0, false),
         {{Summary(0, 0), {}}}},
    };
    return runs;
}

// The marks set on the graph, entry by entry in list and array order.
Marks MarksOn(const TGraphList& g) {
    Marks marks;
    for (int v = 0; v < g.Count(); ++v)
        for (int e = 0; e < g.Node(v)->EdgeCount(); ++e)
            if (g.Node(v)->Edges[static_cast<std::size_t>(e)].InTree != 0)
                marks.push_back({v, e});
    return marks;
}

// A player's marks come in the order of the run, those of MarksOn in the order of the graph.
// Kruskal's run on TwoParts gives {1, 0} before {0, 0}, so the expected marks are sorted by vertex
// and then by entry before the two are compared.
Marks Sorted(Marks marks) {
    std::sort(marks.begin(), marks.end(), [](const TEntryRef& a, const TEntryRef& b) {
        return std::tie(a.Vertex, a.Entry) < std::tie(b.Vertex, b.Entry);
    });
    return marks;
}

class WorkedRunTest : public ::testing::TestWithParam<WorkedRun> {};

TEST_P(WorkedRunTest, EveryPositionShowsTheHeaderAndTheStepsUpToIt) {
    const WorkedRun& worked = GetParam();
    std::unique_ptr<TGraphList> graph = worked.graph();
    TRunPlayer player(RecordRun(worked.run(*graph)));
    ASSERT_EQ(player.StepCount(), static_cast<int>(worked.steps.size()));

    Lines expectedLines = worked.header;
    Marks expectedMarks;
    for (int k = 0; k <= player.StepCount(); ++k) {
        SCOPED_TRACE("position " + std::to_string(k));
        if (k > 0) {
            const StepCase& step = worked.steps[static_cast<std::size_t>(k - 1)];
            expectedLines.insert(expectedLines.end(), step.lines.begin(), step.lines.end());
            expectedMarks.insert(expectedMarks.end(), step.marks.begin(), step.marks.end());
            EXPECT_EQ(player.StepAt(k).Lines, step.lines);
        }
        // A seek that doesn't move returns false, and the player starts at 0, so the first round
        // is excused.
        ASSERT_TRUE(player.SeekTo(k) || k == 0);
        EXPECT_EQ(player.Position(), k);
        EXPECT_EQ(player.Lines(), expectedLines);
        EXPECT_EQ(player.Marks(), expectedMarks);
        player.ShowMarks(*graph);
        EXPECT_EQ(MarksOn(*graph), Sorted(expectedMarks));
    }
    EXPECT_TRUE(player.AtEnd());
    EXPECT_TRUE(player.StepAt(player.StepCount()).Marks.empty())
        << "the closing step marks nothing";
}

// Holds the recording against the solver itself and not against the worked values: the last
// position must give the lines of ReportLines and the same marks as applying the run's steps one
// by one.
TEST_P(WorkedRunTest, TheEndHoldsTheSolversReportAndMarks) {
    const WorkedRun& worked = GetParam();
    std::unique_ptr<TGraphList> graph = worked.graph();
    const TSpanningRun run = worked.run(*graph);
    TRunPlayer player(RecordRun(run));
    player.ToEnd();
    EXPECT_EQ(player.Lines(), ReportLines(run));

    std::unique_ptr<TGraphList> applied = worked.graph();
    for (const TTreeStep& step : run.Steps)
        ApplyMarks(*applied, step);
    player.ShowMarks(*graph);
    EXPECT_EQ(MarksOn(*graph), MarksOn(*applied));
}

INSTANTIATE_TEST_SUITE_P(Runs, WorkedRunTest, ::testing::ValuesIn(WorkedRuns()),
                         [](const auto& info) { return std::string(info.param.name); });

// A graph of random entries on a few vertices: parallel entries, both
// directions, loops and a part left unconnected now and then.
std::unique_ptr<TGraphList> RandomGraph(std::mt19937& random) {
    const int vertices = std::uniform_int_distribution<int>(0, 12)(random);
    std::vector<std::string> names;
    for (int i = 0; i < vertices; ++i)
        names.push_back(std::string(1, static_cast<char>('A' + i)));
    std::vector<EntrySpec> entries;
    // With no vertex there is nothing for an entry to join. Otherwise there are up to three
    // entries for each vertex, 36 at the most: at times few enough to leave parts unconnected, at
    // others enough for cycles.
    const int count =
        vertices == 0 ? 0 : std::uniform_int_distribution<int>(0, 3 * vertices)(random);
    // The upper bound must not fall below the lower one, as it would at -1 with no vertices, even
    // though nothing is drawn then.
    std::uniform_int_distribution<int> vertex(0, std::max(vertices - 1, 0));
    std::uniform_int_distribution<int> weight(0, 20);
    // The two ends are drawn independently, which is where loops and parallel entries come from.
    // Braces evaluate from left to right, so the draws keep a fixed order and a seed gives the
    // same graph again.
    for (int i = 0; i < count; ++i)
        entries.push_back({vertex(random), vertex(random), weight(random)});
    return MakeGraph(names, entries);
}

// The window's way forward: one step's marks and lines on top of what is on
// show. Every other move rebuilds from the player.
struct Shown {
    Lines lines;
    Marks marks; // as set on the graph
    friend bool operator==(const Shown&, const Shown&) = default;
};

// The forward states are built without the player's own moves: each step's marks and lines are
// added to the state before. After that, a move must reproduce the state stored for the position
// it lands on. The 200 rounds are split evenly between the two algorithms.
TEST(RunPlayer, AnyOrderOfMovesGivesTheStatesThatPlayingForwardsGives) {
    std::mt19937 random(20261224);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::unique_ptr<TGraphList> graph = RandomGraph(random);
        const bool kruskal = round % 2 == 0;
        TRunPlayer player(RecordRun(kruskal ? RunKruskal(*graph) : RunPrim(*graph)));

        // Forwards, step by step, applying each step on top of the last.
        std::vector<Shown> forwards;
        graph->ClearTreeMarks();
        Lines lines = player.Recording().Header;
        // Entry 0 is the header alone, so forwards ends up with StepCount() + 1 states and a
        // position is its own index.
        forwards.push_back({lines, MarksOn(*graph)});
        for (int k = 1; k <= player.StepCount(); ++k) {
            const TRunStep& step = player.StepAt(k);
            for (const TEntryRef& ref : step.Marks)
                graph->Node(ref.Vertex)->Edges.at(static_cast<std::size_t>(ref.Entry)).InTree = 1;
            lines.insert(lines.end(), step.Lines.begin(), step.Lines.end());
            forwards.push_back({lines, MarksOn(*graph)});
        }

        // The graph still carries the marks of the last check, so after a step back this
        // comparison fails if ShowMarks leaves old marks standing.
        auto shownNow = [&] {
            player.ShowMarks(*graph);
            return Shown{player.Lines(), MarksOn(*graph)};
        };
        auto check = [&] {
            ASSERT_EQ(shownNow(), forwards[static_cast<std::size_t>(player.Position())])
                << "at position " << player.Position();
        };

        // Forward, back to the start, forward again.
        while (player.StepForward())
            check();
        EXPECT_TRUE(player.AtEnd());
        while (player.StepBack())
            check();
        EXPECT_TRUE(player.AtStart());
        check();
        while (player.StepForward())
            check();
        // Then jumps in any order, the ends included.
        std::uniform_int_distribution<int> any(-2, player.StepCount() + 2);
        for (int jump = 0; jump < 10; ++jump) {
            // Targets run from two before the start to two past the end, and the player has to
            // stop at the ends. The result is ignored because a jump to the present position
            // returns false.
            player.SeekTo(any(random));
            check();
            EXPECT_GE(player.Position(), 0);
            EXPECT_LE(player.Position(), player.StepCount());
        }
        player.ToStart();
        check();
        player.ToEnd();
        check();
    }
}

// The run has four steps, three tree edges and the closing one. A move's result says whether the
// position changed: SeekTo(99) goes from 0 to 4 and returns true, while ToEnd after it returns
// false.
TEST(RunPlayer, MovesPastTheEndsStayThereAndSayNothingChanged) {
    std::unique_ptr<TGraphList> graph = Square();
    TRunPlayer player(RecordRun(RunKruskal(*graph)));
    EXPECT_FALSE(player.StepBack());
    EXPECT_FALSE(player.ToStart());
    EXPECT_FALSE(player.SeekTo(-5));
    EXPECT_EQ(player.Position(), 0);
    EXPECT_TRUE(player.SeekTo(99));
    EXPECT_EQ(player.Position(), 4);
    EXPECT_FALSE(player.StepForward());
    EXPECT_FALSE(player.ToEnd());
    EXPECT_TRUE(player.StepBack());
    EXPECT_EQ(player.Position(), 3);
    EXPECT_THROW(player.StepAt(0), std::out_of_range);
    EXPECT_THROW(player.StepAt(5), std::out_of_range);
}

// The run state: which commands each playback state allows.

enum : unsigned {
    // One bit for each command, at the place of its value in TRunCommand, so a state's whole set
    // of commands is one number. The trailing underscores keep the names apart from the functions
    // Kruskal and Prim above.
    Kruskal_ = 1u << static_cast<int>(TRunCommand::Kruskal),
    Prim_ = 1u << static_cast<int>(TRunCommand::Prim),
    Boruvka_ = 1u << static_cast<int>(TRunCommand::Boruvka),
    ReverseDelete_ = 1u << static_cast<int>(TRunCommand::ReverseDelete),
    ClearTree_ = 1u << static_cast<int>(TRunCommand::ClearTree),
    DeleteGraph_ = 1u << static_cast<int>(TRunCommand::DeleteGraph),
    Load_ = 1u << static_cast<int>(TRunCommand::Load),
    Save_ = 1u << static_cast<int>(TRunCommand::Save),
    SaveAs_ = 1u << static_cast<int>(TRunCommand::SaveAs),
    PointerEditing_ = 1u << static_cast<int>(TRunCommand::PointerEditing),
    MarkOtherTree_ = 1u << static_cast<int>(TRunCommand::MarkOtherTree),
    Undo_ = 1u << static_cast<int>(TRunCommand::Undo),
    Redo_ = 1u << static_cast<int>(TRunCommand::Redo),
    PlayPause_ = 1u << static_cast<int>(TRunCommand::PlayPause),
    StepBack_ = 1u << static_cast<int>(TRunCommand::StepBack),
    StepForward_ = 1u << static_cast<int>(TRunCommand::StepForward),
    ToStart_ = 1u << static_cast<int>(TRunCommand::ToStart),
    ToEnd_ = 1u << static_cast<int>(TRunCommand::ToEnd),
    Stop_ = 1u << static_cast<int>(TRunCommand::Stop),
};
// Unless the state is held, these are open while it is idle or ended and shut as a group while a
// run is playing or paused. Saving is among them.
constexpr unsigned GraphCommands = Kruskal_ | Prim_ | Boruvka_ | ReverseDelete_ | ClearTree_ |
                                   DeleteGraph_ | Load_ | Save_ | SaveAs_ | PointerEditing_ |
                                   MarkOtherTree_ | Undo_ | Redo_;
// Right only while Stop is the last command; one added after it would be left out of the check.
constexpr int CommandCount = static_cast<int>(TRunCommand::Stop) + 1;

// Asks about the commands in turn and sets the same bits as the constants above, so a comparison
// finds a command wrongly allowed as well as one wrongly refused.
unsigned Allowed(const TRunState& state) {
    unsigned allowed = 0;
    for (int c = 0; c < CommandCount; ++c)
        if (state.Allows(static_cast<TRunCommand>(c)))
            allowed |= 1u << c;
    return allowed;
}

struct StateCase {
    const char* name;
    std::function<void(TRunState&)> reach; // from a fresh state, Square's Kruskal run at hand
    TPlayback playback;
    int position; // -1: no player
    unsigned allowed;
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

// The graph is a temporary that is gone when this returns, so a recording has to hold its own
// lines and marks and not refer back to it.
TRunRecording SquareKruskal() {
    return RecordRun(RunKruskal(*Square())); // 3 tree edges and the closing step
}

// Between the ends, moves both ways are open. At 0 StepBack and ToStart are shut, at 4 StepForward
// and ToEnd. Stop and PlayPause stay open for as long as there is a recording, unless the state is
// held.
const std::vector<StateCase>& StateCases() {
    static const std::vector<StateCase> cases = {
        {"fresh", [](TRunState&) {}, TPlayback::Idle, -1, GraphCommands},
        {"started", [](TRunState& s) { s.Start(SquareKruskal()); }, TPlayback::Paused, 0,
         PlayPause_ | StepForward_ | ToEnd_ | Stop_},
        {"playing_first_step_at_once",
         [](TRunState& s) {
             // Start leaves the run at position 0; Play then takes a step at once and doesn't wait
             // for the first tick.
             s.Start(SquareKruskal());
             s.Play();
         },
         TPlayback::Playing, 1, PlayPause_ | StepBack_ | StepForward_ | ToStart_ | ToEnd_ | Stop_},
        {"ticks_move_one_step",
         [](TRunState& s) {
             s.Start(SquareKruskal());
             s.Play();
             s.Tick();
         },
         TPlayback::Playing, 2, PlayPause_ | StepBack_ | StepForward_ | ToStart_ | ToEnd_ | Stop_},
        {"played_to_the_end_stops_there",
         [](TRunState& s) {
             s.Start(SquareKruskal());
             s.Play();
             // Play goes to 1 and three ticks go on to 4; the other seven find the run ended and
             // change nothing.
             for (int i = 0; i < 10; ++i)
                 s.Tick();
         },
         TPlayback::Ended, 4, GraphCommands | PlayPause_ | StepBack_ | ToStart_ | Stop_},
        {"paused_mid_run",
         [](TRunState& s) {
             s.Start(SquareKruskal());
             s.Play();
             s.Tick();
             s.Pause();
             s.Tick(); // a late timer call is ignored
         },
         TPlayback::Paused, 2, PlayPause_ | StepBack_ | StepForward_ | ToStart_ | ToEnd_ | Stop_},
        {"a_step_pauses_playback",
         [](TRunState& s) {
             s.Start(SquareKruskal());
             s.Play();
             // Moves from 1 to 2 and leaves playback paused, so a later tick can't carry the run
             // past the step just asked for.
             s.StepForward();
         },
         TPlayback::Paused, 2, PlayPause_ | StepBack_ | StepForward_ | ToStart_ | ToEnd_ | Stop_},
        {"back_from_the_end_holds_the_graph_again",
         [](TRunState& s) {
             s.Start(SquareKruskal());
             s.ToEnd();
             s.StepBack();
         },
         TPlayback::Paused, 3, PlayPause_ | StepBack_ | StepForward_ | ToStart_ | ToEnd_ | Stop_},
        {"to_start_while_playing",
         [](TRunState& s) {
             s.Start(SquareKruskal());
             s.Play();
             s.Tick();
             s.ToStart();
         },
         TPlayback::Paused, 0, PlayPause_ | StepForward_ | ToEnd_ | Stop_},
        {"to_end_while_playing",
         [](TRunState& s) {
             s.Start(SquareKruskal());
             s.Play();
             s.ToEnd();
         },
         TPlayback::Ended, 4, GraphCommands | PlayPause_ | StepBack_ | ToStart_ | Stop_},
        {"play_at_the_end_starts_again",
         [](TRunState& s) {
             s.Start(SquareKruskal());
             s.ToEnd();
             // At the end there is no step left to play, so the toggle goes back to the start and
             // plays from there: 0, then 1 at once.
             s.TogglePlay();
         },
         TPlayback::Playing, 1, PlayPause_ | StepBack_ | StepForward_ | ToStart_ | ToEnd_ | Stop_},
        {"toggle_twice_pauses",
         [](TRunState& s) {
             s.Start(SquareKruskal());
             s.TogglePlay();
             s.TogglePlay();
         },
         TPlayback::Paused, 1, PlayPause_ | StepBack_ | StepForward_ | ToStart_ | ToEnd_ | Stop_},
        {"stopped_mid_run",
         [](TRunState& s) {
             s.Start(SquareKruskal());
             s.Play();
             s.Tick();
             s.Stop();
             s.Tick();
         },
         TPlayback::Idle, -1, GraphCommands},
        {"stopped_at_the_end",
         [](TRunState& s) {
             s.Start(SquareKruskal());
             s.ToEnd();
             s.Stop();
         },
         TPlayback::Idle, -1, GraphCommands},
        {"held_by_an_exercise_allows_nothing", [](TRunState& s) { s.Hold(true); }, TPlayback::Idle,
         -1, 0u},
        {"held_with_a_run_at_its_end_allows_nothing",
         [](TRunState& s) {
             s.Start(SquareKruskal());
             s.ToEnd();
             // Hold leaves playback and position as they were and shuts every command, even Stop.
             s.Hold(true);
         },
         TPlayback::Ended, 4, 0u},
        {"let_go_by_the_exercise_allows_again",
         [](TRunState& s) {
             s.Hold(true);
             s.Start(SquareKruskal());
             s.Stop();
             s.Hold(false);
         },
         TPlayback::Idle, -1, GraphCommands},
        {"player_moves_without_a_recording_do_nothing",
         [](TRunState& s) {
             s.Play();
             s.StepForward();
             s.StepBack();
             s.ToEnd();
             s.ToStart();
             s.TogglePlay();
             s.Tick();
         },
         TPlayback::Idle, -1, GraphCommands},
        {"a_new_start_replaces_the_recording",
         [](TRunState& s) {
             s.Start(SquareKruskal());
             s.ToEnd();
             // The second Start drops the first run's place: from ended at 4 to paused at 0, with
             // the graph commands shut again.
             s.Start(SquareKruskal());
         },
         TPlayback::Paused, 0, PlayPause_ | StepForward_ | ToEnd_ | Stop_},
    };
    return cases;
}

class RunStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(RunStateTest, PlaybackPositionAndAvailableCommands) {
    const StateCase& c = GetParam();
    TRunState state;
    c.reach(state);
    EXPECT_EQ(state.Playback(), c.playback);
    if (c.position < 0) {
        EXPECT_EQ(state.Player(), nullptr);
    } else {
        ASSERT_NE(state.Player(), nullptr);
        EXPECT_EQ(state.Player()->Position(), c.position);
    }
    EXPECT_EQ(Allowed(state), c.allowed)
        << std::hex << "allowed " << Allowed(state) << ", expected " << c.allowed;
    // True just for playing and paused. Hold doesn't count: the held cases are idle or ended,
    // allow no command and still expect false here.
    EXPECT_EQ(state.HoldsGraph(),
              c.playback == TPlayback::Playing || c.playback == TPlayback::Paused);
}

INSTANTIATE_TEST_SUITE_P(States, RunStateTest, ::testing::ValuesIn(StateCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty graph gives a run of one step. At position 0 it is paused and holds the graph; Play
// takes the single step at once and so arrives at the end, with no playing state to be seen in
// between.
TEST(RunState, ARunWithOnlyTheClosingStepEndsAtTheFirstPlay) {
    for (bool kruskal : {true, false}) {
        SCOPED_TRACE(kruskal ? "Kruskal's" : "Prim's");
        std::unique_ptr<TGraphList> empty = MakeGraph({}, {});
        TRunState state;
        state.Start(RecordRun(kruskal ? RunKruskal(*empty) : RunPrim(*empty)));
        ASSERT_EQ(state.Player()->StepCount(), 1);
        EXPECT_TRUE(state.HoldsGraph()) << "paused after the header";
        state.Play();
        EXPECT_EQ(state.Playback(), TPlayback::Ended);
        EXPECT_EQ(state.Player()->Lines().back(), "      Weight: 0");
        EXPECT_FALSE(state.HoldsGraph());
    }
}

} // namespace
