/*
 * Lists the lessons and builds the graph that each one's text describes. A lesson's Id ties the
 * parts together: LessonGraphs holds it with the texts, LessonFile makes the file name from it,
 * and MakeLessonGraph picks by it between hand-placed graphs, fixed-weight or seeded, and requests
 * to GenerateExercise. An Id added to the list therefore needs a branch in MakeLessonGraph too.
 * Seeds are constants, and several texts hold only for the graph that their seed gives.
 */
#include "Exercises/LessonGraphs.h"

#include <QtGlobal>

#include "Exercises/ExerciseGenerator.h"
#include "Exercises/SeededRandom.h"
#include "GraphStore/UTGraphSearch.h"

#include <initializer_list>

namespace {

struct TPlace {
    const char* Name;
    int X, Y;
};

// From and To are positions in the list of places, counted from 0: {0, 1, 3} joins the first two
// vertices with weight 3.
struct TLink {
    int From, To, Weight;
};

// Vertices go in before links, because a link finds its ends by index. Reordering the places would
// silently rewire the graph.
std::unique_ptr<TGraphList> Drawn(std::initializer_list<TPlace> places,
                                  std::initializer_list<TLink> links) {
    auto graph = std::make_unique<TGraphList>();
    for (const TPlace& p : places)
        graph->AddNode(p.Name, p.X, p.Y);
    for (const TLink& l : links)
        graph->AddEdge(graph->Node(l.From), graph->Node(l.To), l.Weight);
    return graph;
}

// Skips keeps its default of 0 and no stop token is passed, so the caller waits for the result. An
// EExerciseRequest from the generator passes through.
std::unique_ptr<TGraphList> Generated(int vertices, int edges, std::uint64_t seed, TTreeGoal trees,
                                      std::int32_t low, std::int32_t high) {
    TExerciseRequest request;
    request.Vertices = vertices;
    request.Edges = edges;
    request.Seed = seed;
    request.Trees = trees;
    request.LowWeight = low;
    request.HighWeight = high;
    return GenerateExercise(request);
}

// Vertices at the given places, each joined to the next in `pairs`, with
// weights drawn from the seed.
std::unique_ptr<TGraphList> Weighted(std::initializer_list<TPlace> places,
                                     const std::vector<std::pair<int, int>>& pairs,
                                     std::uint64_t seed, std::int32_t low, std::int32_t high) {
    auto graph = std::make_unique<TGraphList>();
    for (const TPlace& p : places)
        graph->AddNode(p.Name, p.X, p.Y);
    // Each pair takes one draw in list order, so inserting or moving a pair changes the weights of
    // those after it.
    TSeededRandom random(seed);
    for (const auto& [a, b] : pairs)
        graph->AddEdge(graph->Node(a), graph->Node(b),
                       static_cast<std::int32_t>(random.Between(low, high)));
    return graph;
}

std::unique_ptr<TGraphList> Grid() {
    static const char* const Names[] = {"A", "B", "C", "D", "E", "F", "G", "H",
                                        "I", "J", "K", "L", "M", "N", "O", "P"};
    auto graph = std::make_unique<TGraphList>();
    // Four to a row, 90 pixels apart: vertex 6 (G) is in column 2 of row 1, at (240, 150).
    for (int i = 0; i < 16; ++i)
        graph->AddNode(Names[i], 60 + 90 * (i % 4), 60 + 90 * (i / 4));
    TSeededRandom random(4);
    for (int i = 0; i < 16; ++i) {
        // The last column has no right-hand neighbour; without this test vertex 3 would be joined
        // to vertex 4, at the start of the next row. The draw across comes before the draw down,
        // and swapping them would change the weights.
        if (i % 4 < 3)
            graph->AddEdge(graph->Node(i), graph->Node(i + 1),
                           static_cast<std::int32_t>(random.Between(1, 9)));
        if (i / 4 < 3)
            graph->AddEdge(graph->Node(i), graph->Node(i + 4),
                           static_cast<std::int32_t>(random.Between(1, 9)));
    }
    return graph;
}

// b starts above a, so there are no loops and no pair comes twice: n = 5 gives 10 pairs, n below 2
// none.
std::vector<std::pair<int, int>> EveryPair(int n) {
    std::vector<std::pair<int, int>> pairs;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            pairs.emplace_back(a, b);
    return pairs;
}

} // namespace

const std::vector<TLessonGraph>& LessonGraphs() {
    // Built on the first call and shared by later ones. QT_TRANSLATE_NOOP only marks a text for
    // translation, so the list holds the source texts, and whoever shows them must translate them
    // in the context "LessonGraphs".
    static const std::vector<TLessonGraph> lessons = {
        {"sample", QT_TRANSLATE_NOOP("LessonGraphs", "The sample"),
         QT_TRANSLATE_NOOP(
             "LessonGraphs",
             "Kruskal's and Prim's algorithms build the same tree here, taking its edges in "
             "different orders.")},
        {"kruskal-prim-differ",
         QT_TRANSLATE_NOOP("LessonGraphs", "Kruskal's and Prim's trees differ"),
         QT_TRANSLATE_NOOP(
             "LessonGraphs",
             "Equal weights let the two algorithms end with different minimal trees of the same "
             "weight.")},
        {"many-trees", QT_TRANSLATE_NOOP("LessonGraphs", "Many minimal trees"),
         QT_TRANSLATE_NOOP(
             "LessonGraphs",
             "Every edge weighs the same, so each of the graph's 40 spanning trees is minimal.")},
        {"unique-despite-ties",
         QT_TRANSLATE_NOOP("LessonGraphs", "A unique tree despite equal weights"),
         QT_TRANSLATE_NOOP("LessonGraphs",
                           "Several edges share a weight, yet only one spanning tree is minimal.")},
        {"not-connected", QT_TRANSLATE_NOOP("LessonGraphs", "A graph that is not connected"),
         QT_TRANSLATE_NOOP(
             "LessonGraphs",
             "No edge joins the two parts: there is no spanning tree, only a spanning forest.")},
        {"nearest-neighbour", QT_TRANSLATE_NOOP("LessonGraphs", "The nearest-neighbour mistake"),
         QT_TRANSLATE_NOOP(
             "LessonGraphs",
             "Walking from A always to the nearest new vertex makes a path heavier than the "
             "minimal tree.")},
        {"grid", QT_TRANSLATE_NOOP("LessonGraphs", "A grid"),
         QT_TRANSLATE_NOOP(
             "LessonGraphs",
             "A 4 by 4 grid: each vertex is joined to its neighbours across and down.")},
        {"complete", QT_TRANSLATE_NOOP("LessonGraphs", "A complete graph"),
         QT_TRANSLATE_NOOP("LessonGraphs", "Every pair of the 5 vertices is joined: 10 edges.")},
        {"tree-already", QT_TRANSLATE_NOOP("LessonGraphs", "A tree already"),
         QT_TRANSLATE_NOOP(
             "LessonGraphs",
             "The graph is its own minimal spanning tree: every edge is taken, none skipped.")},
        {"negative-weights", QT_TRANSLATE_NOOP("LessonGraphs", "Negative weights"),
         QT_TRANSLATE_NOOP(
             "LessonGraphs",
             "Weights below zero work like any others: every negative edge is in the tree.")},
        {"heaviest-bridge", QT_TRANSLATE_NOOP("LessonGraphs", "The heaviest edge is a bridge"),
         QT_TRANSLATE_NOOP("LessonGraphs", "The heaviest edge is the only link between two parts, "
                                           "so every minimal tree has it.")},
        {"lightest-edge", QT_TRANSLATE_NOOP("LessonGraphs", "The lightest edge"),
         QT_TRANSLATE_NOOP(
             "LessonGraphs",
             "The lightest edge is in every minimal tree: no cycle can make it the heaviest.")},
    };
    return lessons;
}

// The sample has its own file outside the lesson folder. Changing any other Id also changes the
// file name that is looked for.
std::string LessonFile(const TLessonGraph& lesson) {
    if (lesson.Id == "sample")
        return "Default.gra";
    return std::string(LessonFolder) + "/" + lesson.Id + ".gra";
}

// Gives null for the sample, which has no branch here, and for an unknown Id, so callers must test
// the result.
std::unique_ptr<TGraphList> MakeLessonGraph(const TLessonGraph& lesson) {
    const std::string& id = lesson.Id;
    // Weight 1 and any two of the three edges of weight 2 make a minimal tree, so each weighs 5.
    if (id == "kruskal-prim-differ")
        // Drawn round the square: Kruskal's run takes the ties by their ends'
        // names, Prim's by the vertex each was drawn from.
        return Drawn({{"A", 80, 80}, {"B", 300, 80}, {"C", 300, 300}, {"D", 80, 300}},
                     {{0, 1, 1}, {1, 2, 2}, {2, 3, 2}, {3, 0, 2}});
    // With both limits at 4, each spanning tree has 5 edges and weighs 20. The 40 trees named in
    // the lesson's text depend on the seed.
    if (id == "many-trees")
        return Generated(6, 9, 2, TTreeGoal::Any, 4, 4);
    // Thirteen edges share four possible weights, so some weight occurs at least four times; the
    // Unique goal still leaves one minimal tree.
    if (id == "unique-despite-ties")
        return Generated(8, 13, 5, TTreeGoal::Unique, 1, 4);
    // Links stay within vertices 0 to 2 or within 3 to 6. The minimal forest weighs 7 + 8 = 15.
    if (id == "not-connected")
        return Drawn({{"A", 60, 90},
                      {"B", 170, 60},
                      {"C", 110, 200},
                      {"D", 230, 220},
                      {"E", 330, 170},
                      {"F", 300, 320},
                      {"G", 190, 330}},
                     {{0, 1, 3},
                      {1, 2, 5},
                      {0, 2, 4},
                      {3, 4, 2},
                      {4, 5, 6},
                      {5, 6, 1},
                      {3, 6, 7},
                      {3, 5, 5}});
    // The walk goes A, B, C, D and costs 1 + 5 + 1 = 7; the minimal tree takes AB, CD and AC for
    // 4.
    if (id == "nearest-neighbour")
        return Drawn({{"A", 70, 190}, {"B", 190, 70}, {"C", 190, 310}, {"D", 320, 190}},
                     {{0, 1, 1}, {1, 2, 5}, {0, 2, 2}, {2, 3, 1}, {1, 3, 6}});
    if (id == "grid")
        return Grid();
    // Five vertices allow at most 3 * 5 - 6 = 9 edges without crossings, so the generator cannot
    // make this graph. The places lie on a circle, and the diagonals cross.
    if (id == "complete")
        return Weighted(
            {{"A", 192, 42}, {"B", 335, 146}, {"C", 280, 313}, {"D", 104, 313}, {"E", 49, 146}},
            EveryPair(5), 6, 1, 20);
    // Seven edges are the fewest that connect 8 vertices, so the result must be a tree.
    if (id == "tree-already")
        return Generated(8, 7, 8, TTreeGoal::Any, 1, 20);
    // The lesson's text needs negative edges that close no cycle, or one would be left out. Check
    // this again if the seed or the range changes.
    if (id == "negative-weights")
        return Generated(7, 11, 1, TTreeGoal::Any, -5, 9);
    // CD, weight 20, alone joins A, B, C to D, E, F. The minimal tree weighs 10 + 20 + 8 = 38.
    if (id == "heaviest-bridge")
        return Drawn(
            {{"A", 60, 100},
             {"B", 170, 60},
             {"C", 120, 220},
             {"D", 250, 190},
             {"E", 330, 80},
             {"F", 320, 310}},
            {{0, 1, 4}, {1, 2, 6}, {0, 2, 9}, {2, 3, 20}, {3, 4, 3}, {4, 5, 8}, {3, 5, 5}});
    // An edge of least weight is in some minimal tree, so a unique tree must contain it, even if
    // another edge ties with it.
    if (id == "lightest-edge")
        return Generated(8, 13, 12, TTreeGoal::Unique, 1, 20);
    return nullptr;
}
