/*
 * Exercises the graph store: a list of named vertices in which each vertex holds an array of
 * outgoing entries that refer to other vertices by position. Tests build a small graph by name,
 * edit it, then compare the names and entries, written out as strings, with what is expected,
 * often followed by a check of the store's invariants. The first edge sorts an unsorted list and
 * renumbers its vertices, so positions taken before it may be stale; the helpers therefore look
 * vertices up by name. The last tests compare the store's derived index of entries with a slow
 * reference built here.
 */
#include "GraphStore/UTGraphSearch.h"
#include "support/GraphInvariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Uses EXPECT rather than ASSERT, so a broken invariant is reported and the calling test still
// runs its remaining checks.
void ExpectInvariants(const TGraphList& g) {
    EXPECT_TRUE(GraphInvariantsHold(g));
}

// Scans from the front and compares exactly, so unlike the store's own lookup it tells "c" from
// "C" and needs no sorted list. An unknown name gives nullptr, which callers here pass on or
// dereference unchecked, so spell names as they were added.
TNode* NodeNamed(const TGraphList& g, const std::string& name) {
    for (int i = 0; i < g.Count(); ++i)
        if (g.Get(i) == name)
            return g.Node(i);
    return nullptr;
}

std::vector<std::string> Names(const TGraphList& g) {
    std::vector<std::string> names;
    for (int i = 0; i < g.Count(); ++i)
        names.push_back(g.Get(i));
    return names;
}

// Entries as "from>to:weight" by name, in list order then entry order.
std::vector<std::string> EntriesByName(const TGraphList& g) {
    // Both ends are resolved through the indices stored in the entry, not through i. If a deletion
    // or a sort renumbered vertices without updating an entry, the string would show a wrong name,
    // or Get would raise.
    std::vector<std::string> out;
    for (int i = 0; i < g.Count(); ++i)
        for (const TEdge& e : g.Node(i)->Edges)
            out.push_back(g.Get(e.FromIndex) + ">" + g.Get(e.ToIndex) + ":" +
                          std::to_string(e.Weight));
    return out;
}

// The marked entries as "from>to", in list order then entry order.
std::vector<std::string> EntriesMarked(const TGraphList& g) {
    std::vector<std::string> out;
    for (int i = 0; i < g.Count(); ++i)
        for (const TEdge& e : g.Node(i)->Edges)
            if (e.InTree)
                out.push_back(g.Get(e.FromIndex) + ">" + g.Get(e.ToIndex));
    return out;
}

// A graph whose messages are collected instead of shown.
struct RecordingGraph : TGraphList {
    // Refusals arrive here in order, so a test can check both how many there were and their exact
    // text.
    std::vector<std::string> messages;
    RecordingGraph() {
        // The handler captures this, so a graph must stay at the address where it was constructed
        // for as long as it may report messages.
        ShowMessage = [this](const std::string& m) { messages.push_back(m); };
    }
    // ASSERT_TRUE leaves only this helper on failure; the test that called it goes on with the
    // vertex missing.
    void Add(const std::string& name, int x = 0, int y = 0) { ASSERT_TRUE(AddNode(name, x, y)); }
    // The result of AddEdge is dropped, so an entry that was refused goes unnoticed here; tests
    // that depend on it check EdgeTotal or the entries. The default weight explains the ":5" in
    // expected strings such as "C>A:5".
    void Edge(const std::string& a, const std::string& b, int weight = 5) {
        AddEdge(NodeNamed(*this, a), NodeNamed(*this, b), weight);
    }
};

} // namespace

// Room counts the places in the entry array in total, not the free ones: it is 2 here with no
// entry stored, and the next test shows it still 2 with both places taken.
TEST(GraphStoreNodes, NewVertexHasItsPositionAndRoomForTwoEntries) {
    RecordingGraph g;
    g.Add("A", 10, 20);
    g.Add("B", 30, 40);
    const TNode& b = *g.Node(1);
    EXPECT_EQ(b.Index, 1);
    EXPECT_EQ(b.X, 30);
    EXPECT_EQ(b.Y, 40);
    EXPECT_EQ(b.EdgeCount(), 0);
    EXPECT_EQ(b.Room(), 2);
    EXPECT_FALSE(g.Indexed);
    EXPECT_EQ(g.EdgeTotal, 0);
}

TEST(GraphStoreNodes, EntryArrayGrowsByThree) {
    RecordingGraph g;
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"})
        g.Add(name);
    // Value k is the room after k + 1 entries. Two places are there from the start; the third
    // entry finds them full and makes 2 + 3 = 5, and the sixth makes 5 + 3 = 8.
    const std::vector<int> roomAfter = {2, 2, 5, 5, 5, 8, 8};
    // The names were added in ascending order, so the sort done by the first edge moves nothing
    // and positions 1 to 7 remain the seven targets, never A itself.
    TNode* a = NodeNamed(g, "A");
    for (std::size_t k = 0; k < roomAfter.size(); ++k) {
        g.AddEdge(a, g.Node(static_cast<int>(k) + 1), 1);
        EXPECT_EQ(a->EdgeCount(), static_cast<int>(k) + 1);
        EXPECT_EQ(a->Room(), roomAfter[k]) << "after entry " << k + 1;
    }
    ExpectInvariants(g);
}

// The list holds a name that steps down, an empty one, an exact duplicate and one that differs
// only in case, and each is accepted without a message because no entry depends on the order yet.
TEST(GraphStoreNodes, AnyNameIsTakenWhileNoEdgeExists) {
    RecordingGraph g;
    for (const char* name : {"B", "A", "", "A", "a"})
        EXPECT_TRUE(g.AddNode(name, 0, 0)) << name;
    EXPECT_EQ(g.Count(), 5);
    EXPECT_TRUE(g.messages.empty());
}

// In character order "0" comes before "A", so the sort moves it from position 2 to 0 and A and B
// become 1 and 2. The new entry must hold these new positions, not the old 0 and 1. Its distance
// comes from the coordinates: the root of 30*30 + 40*40 is 50.
TEST(GraphStoreNodes, FirstEdgeSortsVerticesAddedOutOfOrder) {
    RecordingGraph g;
    g.Add("A", 0, 0);
    g.Add("B", 30, 40);
    g.Add("0", 60, 80);
    EXPECT_EQ(Names(g), (std::vector<std::string>{"A", "B", "0"}));
    g.Edge("A", "B", 7);
    EXPECT_EQ(Names(g), (std::vector<std::string>{"0", "A", "B"}));
    EXPECT_TRUE(g.Indexed);
    const TEdge& e = NodeNamed(g, "A")->Edges.at(0);
    EXPECT_EQ(e.FromIndex, 1);
    EXPECT_EQ(e.ToIndex, 2);
    EXPECT_EQ(e.Weight, 7);
    EXPECT_EQ(e.Distance, 50);
    EXPECT_EQ(e.InTree, 0);
    ExpectInvariants(g);
}

TEST(GraphStoreNodes, WhileEdgesExistOnlyNamesAfterTheLastAreTaken) {
    struct Case {
        const char* name;
        bool taken;
    };
    // The last name is "B". "b" equals it without case and is refused, while "BA" is longer and so
    // comes after it. "[" (91) lies between "B" (66) and "b" (98): that it is taken shows that the
    // comparison folds to upper case, since folding to lower case would put it before the last
    // name.
    const Case cases[] = {{"C", true}, {"b", false}, {"B", false}, {"A", false},
                          {"", false}, {"BA", true}, {"[", true},  {"0", false}};
    for (const Case& c : cases) {
        // A fresh graph for each case, because an accepted name becomes the new last one and would
        // change the answer for the cases after it.
        RecordingGraph g;
        g.Add("A");
        g.Add("B");
        g.Edge("A", "B");
        const auto before = EntriesByName(g);
        EXPECT_EQ(g.AddNode(c.name, 1, 1), c.taken) << c.name;
        EXPECT_EQ(g.Count(), c.taken ? 3 : 2) << c.name;
        EXPECT_EQ(g.messages.size(), c.taken ? 0u : 1u) << c.name;
        if (!c.taken) {
            EXPECT_EQ(
                g.messages[0],
                "Not added - if edges exist, new node id must be greater than existing nodes");
        }
        EXPECT_EQ(EntriesByName(g), before);
        ExpectInvariants(g);
    }
}

// "A" sorts before the vertices present, so it can be added only when the order rule is off. Both
// ways of losing the last entry must bring EdgeTotal back to 0: deleting the entry itself, and
// deleting a vertex at one of its ends.
TEST(GraphStoreNodes, RuleEndsWithTheLastEntry) {
    RecordingGraph byEdge;
    byEdge.Add("B");
    byEdge.Add("C");
    byEdge.Edge("B", "C");
    byEdge.DeleteEdge(NodeNamed(byEdge, "B")->Edges[0]);
    EXPECT_EQ(byEdge.EdgeTotal, 0);
    EXPECT_TRUE(byEdge.AddNode("A", 0, 0));

    RecordingGraph byVertex;
    byVertex.Add("B");
    byVertex.Add("C");
    byVertex.Edge("B", "C");
    EXPECT_TRUE(byVertex.DeleteNode("B"));
    EXPECT_EQ(byVertex.EdgeTotal, 0);
    EXPECT_TRUE(byVertex.AddNode("A", 0, 0));
}

// Each direction is handled by itself, not all or nothing. With weights 3 and 7 and A>B already
// stored, the call still adds B>A:7 but returns false because A>B was refused. When the first
// weight is NoEdge nothing is stored and the result is true, even with a second weight of 7.
TEST(GraphStoreEdges, AddEdgePairFollowsItsTable) {
    constexpr int No = TGraphList::NoEdge;
    // Entries that exist beforehand weigh 1.
    struct Case {
        int weightAB;
        bool abExists;
        int weightBA;
        bool baExists;
        bool result;
        std::vector<std::string> entriesAfter;
    };
    const std::vector<Case> cases = {
        {No, false, 7, false, true, {}},
        {No, true, 7, true, true, {"A>B:1", "B>A:1"}},
        {3, false, No, false, true, {"A>B:3"}},
        {3, false, No, true, true, {"A>B:3", "B>A:1"}},
        {3, true, No, false, false, {"A>B:1"}},
        {3, false, 7, false, true, {"A>B:3", "B>A:7"}},
        {3, true, 7, false, false, {"A>B:1", "B>A:7"}},
        {3, false, 7, true, false, {"A>B:3", "B>A:1"}},
        {3, true, 7, true, false, {"A>B:1", "B>A:1"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        RecordingGraph g;
        g.Add("A");
        g.Add("B", 3, 4);
        // The weight of 1 differs from the 3 and 7 passed later, so an existing entry that was
        // overwritten instead of kept would show in the strings.
        if (c.abExists)
            g.Edge("A", "B", 1);
        if (c.baExists)
            g.Edge("B", "A", 1);
        EXPECT_EQ(g.AddEdgePair(NodeNamed(g, "A"), NodeNamed(g, "B"), c.weightAB, c.weightBA),
                  c.result)
            << "case " << i;
        EXPECT_EQ(EntriesByName(g), c.entriesAfter) << "case " << i;
        ExpectInvariants(g);
    }
}

// A duplicate is judged by its two ends in their direction, not by weight: the second A>B is
// refused and the stored 5 is not replaced by 9. B>A has its own entry in B's array, so the total
// is 2.
TEST(GraphStoreEdges, SameEdgeTwiceIsStoredOnceButReverseIsAParallelEntry) {
    RecordingGraph g;
    g.Add("A");
    g.Add("B");
    EXPECT_TRUE(g.AddEdge(NodeNamed(g, "A"), NodeNamed(g, "B"), 5));
    EXPECT_FALSE(g.AddEdge(NodeNamed(g, "A"), NodeNamed(g, "B"), 9));
    EXPECT_TRUE(g.AddEdge(NodeNamed(g, "B"), NodeNamed(g, "A"), 6));
    EXPECT_EQ(EntriesByName(g), (std::vector<std::string>{"A>B:5", "B>A:6"}));
    EXPECT_EQ(g.EdgeTotal, 2);
    ExpectInvariants(g);
}

TEST(GraphStoreEdges, FindEdgeGivesAccessToTheStoredEntry) {
    RecordingGraph g;
    g.Add("A");
    g.Add("B");
    g.Add("C");
    g.Edge("A", "B", 5);
    // FindEdge points this at the entry inside A's array, not at a copy, which is why the write
    // below shows up in the graph. Such a pointer should not be kept across edits that may grow or
    // shift the array.
    TEdge* entry = nullptr;
    ASSERT_TRUE(g.FindEdge(NodeNamed(g, "A"), NodeNamed(g, "B"), entry));
    entry->Weight = 42;
    EXPECT_EQ(NodeNamed(g, "A")->Edges[0].Weight, 42);
    // Starts out non-null so that a failed search that reset the pointer to null would be noticed.
    // Only A>B is stored, so the search from B to A fails.
    TEdge* untouched = entry;
    EXPECT_FALSE(g.FindEdge(NodeNamed(g, "B"), NodeNamed(g, "A"), untouched));
    EXPECT_EQ(untouched, entry);
}

TEST(GraphStoreEdges, DeleteEdgeRemovesOnlyThatDirection) {
    RecordingGraph g;
    for (const char* n : {"A", "B", "C"})
        g.Add(n);
    g.Edge("A", "B", 1);
    g.Edge("A", "C", 2);
    g.Edge("B", "A", 3);
    // Built by hand, not taken from the graph, to show that deletion matches on the two positions.
    // 0 and 1 are A and B, as the names were added in sorted order.
    TEdge byValue{};
    byValue.FromIndex = 0;
    byValue.ToIndex = 1;
    byValue.Weight = 999; // only the two indices count
    g.DeleteEdge(byValue);
    EXPECT_EQ(EntriesByName(g), (std::vector<std::string>{"A>C:2", "B>A:3"}));
    // Deleting an entry that is absent must not lower EdgeTotal. Three entries less the one really
    // removed leaves 2, not 1.
    g.DeleteEdge(byValue); // nothing left in that direction
    EXPECT_EQ(g.EdgeTotal, 2);
    ExpectInvariants(g);
}

// Once A>B is deleted, A>C takes the same first place in A's array. If adding an entry did not
// reset the mark, A>C would inherit the 1 set for A>B and show up as a tree edge.
TEST(GraphStoreEdges, NewEntryStartsUnmarkedInAReusedSlot) {
    RecordingGraph g;
    for (const char* n : {"A", "B", "C"})
        g.Add(n);
    g.Edge("A", "B");
    g.MarkTreeEdge("A", "B", 1);
    g.DeleteEdge(NodeNamed(g, "A")->Edges[0]);
    g.Edge("A", "C");
    EXPECT_EQ(NodeNamed(g, "A")->Edges[0].InTree, 0);
}

// Three of the seven entries touch B (A>B, B>C and D>B), which leaves four. C and D move down from
// positions 2 and 3 to 1 and 2, and the surviving entries must be renumbered with them, or the
// strings would name the wrong vertices.
TEST(GraphStoreDelete, MiddleVertexTakesEveryTouchingEntryAndRenumbers) {
    RecordingGraph g;
    for (const char* n : {"A", "B", "C", "D"})
        g.Add(n);
    g.Edge("A", "B", 1);
    g.Edge("A", "C", 2);
    g.Edge("A", "D", 3);
    g.Edge("B", "C", 4);
    g.Edge("C", "D", 5);
    g.Edge("D", "B", 6);
    g.Edge("D", "A", 7);
    EXPECT_TRUE(g.DeleteNode("B"));
    EXPECT_EQ(Names(g), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(EntriesByName(g), (std::vector<std::string>{"A>C:2", "A>D:3", "C>D:5", "D>A:7"}));
    EXPECT_EQ(g.EdgeTotal, 4);
    ExpectInvariants(g);
}

// A loop is one entry that both leads to and is held by its vertex: deleting
// the vertex takes it once, whether the loop comes before or after the
// vertex's other entries, and the other vertices' entries to it go too.
TEST(GraphStoreDelete, AVertexThatHoldsALoopTakesItOnce) {
    struct Case {
        const char* label;
        std::vector<std::pair<std::string, std::string>> edges; // in the order drawn
        std::string deleted;
        std::vector<std::string> entriesAfter;
        int edgeTotalAfter;
    };
    // In "loop first" the entries B>B, B>C and A>B go, three of four, so the total is 1. Counting
    // the loop once as held by B and once as leading to B would give 0, and the order rule would
    // end while C>A is still stored.
    const Case cases[] = {
        {"only a loop", {{"B", "B"}}, "B", {}, 0},
        {"loop first", {{"B", "B"}, {"B", "C"}, {"A", "B"}, {"C", "A"}}, "B", {"C>A:5"}, 1},
        {"loop last", {{"B", "C"}, {"A", "B"}, {"B", "B"}, {"C", "A"}}, "B", {"C>A:5"}, 1},
        {"loops on two vertices",
         {{"A", "A"}, {"B", "B"}, {"C", "C"}, {"C", "B"}},
         "B",
         {"A>A:5", "C>C:5"},
         2},
        {"last vertex", {{"C", "C"}, {"A", "C"}, {"C", "A"}, {"A", "B"}}, "C", {"A>B:5"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingGraph g;
        for (const char* n : {"A", "B", "C"})
            g.Add(n);
        for (const auto& [from, to] : c.edges)
            g.Edge(from, to);
        // Edge drops the result of AddEdge, so this makes sure that every entry of the case, loops
        // included, was stored before the deletion is judged.
        ASSERT_EQ(g.EdgeTotal, static_cast<int>(c.edges.size()));
        EXPECT_TRUE(g.DeleteNode(c.deleted));
        EXPECT_EQ(EntriesByName(g), c.entriesAfter);
        EXPECT_EQ(g.EdgeTotal, c.edgeTotalAfter);
        ExpectInvariants(g);
        // With no entry left the ordering rule is off again.
        if (c.edgeTotalAfter == 0) {
            // "0" sorts before "A", so it would be refused with a message if the total had not
            // reached exactly 0.
            EXPECT_TRUE(g.AddNode("0", 0, 0));
            EXPECT_TRUE(g.messages.empty());
        }
    }
}

// Deleting and moving report an unknown name by returning false; marking gives no result and
// leaves the entry of the known end A alone.
TEST(GraphStoreDelete, UnknownNamesChangeNothing) {
    RecordingGraph g;
    g.Add("A", 1, 2);
    g.Add("B", 3, 4);
    g.Edge("A", "B");
    EXPECT_FALSE(g.DeleteNode("Q"));
    EXPECT_FALSE(g.MoveNode("Q", 9, 9));
    g.MarkTreeEdge("A", "Q", 1);
    EXPECT_EQ(Names(g), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(g.Node(0)->X, 1);
    EXPECT_EQ(g.Node(0)->Edges[0].InTree, 0);
}

TEST(GraphStoreFind, VerticesAddedOutOfOrderAreStillFound) {
    // Without edges the list is not sorted; every vertex must still be found.
    RecordingGraph g;
    for (const char* n : {"D", "B", "A", "C"})
        g.Add(n, 0, 0);
    EXPECT_TRUE(g.MoveNode("A", 5, 6));
    EXPECT_EQ(NodeNamed(g, "A")->X, 5);
    EXPECT_TRUE(g.MoveNode("c", 7, 8)) << "names compare without case";
    EXPECT_EQ(NodeNamed(g, "C")->Y, 8);
    // Deleting closes the gap without sorting: the rest keep the order in which they were added,
    // and each Index must again equal its position.
    EXPECT_TRUE(g.DeleteNode("D"));
    EXPECT_EQ(Names(g), (std::vector<std::string>{"B", "A", "C"}));
    for (int i = 0; i < g.Count(); ++i)
        EXPECT_EQ(g.Node(i)->Index, i);
}

// The distance is worked out when the edge is added, here 5 for offsets 3 and 4, and stored in the
// entry. Moving B to (300, 400) would make it 500, but a move does not touch entries.
TEST(GraphStoreMove, KeepsStoredDistance) {
    RecordingGraph g;
    g.Add("A", 0, 0);
    g.Add("B", 3, 4);
    g.Edge("A", "B");
    EXPECT_TRUE(g.MoveNode("B", 300, 400));
    EXPECT_EQ(g.Node(1)->X, 300);
    EXPECT_EQ(g.Node(0)->Edges[0].Distance, 5);
}

TEST(GraphStoreNear, FirstEntryWithinToleranceInListOrder) {
    RecordingGraph g;
    g.Add("A", 100, 100);
    g.Add("B", 200, 100);
    g.Add("C", 100, 104);
    g.Add("D", 200, 104);
    // Added before A>B on purpose, so the hit below cannot be explained by the order of adding:
    // the search goes by the vertices' positions in the list.
    g.Edge("C", "D", 2); // sorting keeps A..D in place
    g.Edge("A", "B", 1);
    TEdge hit{};
    // The point is 3 away from A-B at y = 100 and 1 away from C-D at y = 104. Both are within 10,
    // and the search stops at the first that qualifies, not at the nearest.
    ASSERT_TRUE(g.EdgeNear(150, 103, 10, hit));
    EXPECT_EQ(hit.Weight, 1) << "A's entry comes first in list order, though C's is nearer";
    EXPECT_EQ(hit.FromIndex, 0);
    EXPECT_EQ(hit.ToIndex, 1);

    // The weight of -1 acts as a marker: a miss must leave the caller's entry as it was.
    TEdge untouched{};
    untouched.Weight = -1;
    // The tolerance is exclusive: y = 114 is exactly 10 from C-D and misses, while y = 113 is 9
    // away and hits. A-B is 14 and 13 away, so only C-D can answer.
    EXPECT_FALSE(g.EdgeNear(150, 114, 10, untouched)) << "10 pixels from C-D is not nearer than 10";
    EXPECT_EQ(untouched.Weight, -1);
    EXPECT_TRUE(g.EdgeNear(150, 113, 10, hit));
    EXPECT_EQ(hit.Weight, 2);
    // Distance is measured to the segment, not to the endless line: the point has the same y as
    // A-B but lies 50 past B.
    EXPECT_FALSE(g.EdgeNear(250, 100, 10, hit)) << "in line with A-B beyond its end";

    TGraphList empty;
    EXPECT_FALSE(empty.EdgeNear(0, 0, 10, untouched));
}

TEST(GraphStoreMarks, MarkTreeEdgeMarksWhicheverDirectionIsStored) {
    RecordingGraph g;
    for (const char* n : {"A", "B", "C"})
        g.Add(n);
    g.Edge("A", "B");
    g.Edge("B", "A");
    g.Edge("C", "A");
    // One call marks both parallel entries, A>B and B>A. C>A is an edge of A too but leads
    // elsewhere, so it stays unmarked.
    g.MarkTreeEdge("A", "B", 1);
    EXPECT_EQ(NodeNamed(g, "A")->Edges[0].InTree, 1);
    EXPECT_EQ(NodeNamed(g, "B")->Edges[0].InTree, 1);
    EXPECT_EQ(NodeNamed(g, "C")->Edges[0].InTree, 0);
    // Found although only C>A is stored and both names are given in the other case.
    g.MarkTreeEdge("a", "c", 1);
    EXPECT_EQ(NodeNamed(g, "C")->Edges[0].InTree, 1);
    // A value of 0 takes the mark off both directions again, so C>A is the only marked entry left
    // for the check below.
    g.MarkTreeEdge("A", "B", 0);
    g.MarkTreeEdge("B", "C", 1); // no entry either way: nothing else is marked
    EXPECT_EQ(EntriesMarked(g), (std::vector<std::string>{"C>A"}));
    g.MarkTreeEdge("A", "C", 1);
    g.ClearTreeMarks();
    for (int i = 0; i < g.Count(); ++i)
        for (const TEdge& e : g.Node(i)->Edges)
            EXPECT_EQ(e.InTree, 0);
}

// With nothing to reorder, the call must still set Indexed, even on an empty list, and must still
// rewrite Index, which is set to 7 by hand here to prove it.
TEST(GraphStoreSort, SortAndIndexOnTinyListsOnlyRenumbers) {
    TGraphList g;
    g.SortAndIndex();
    EXPECT_TRUE(g.Indexed);
    g.AddNode("Z", 0, 0);
    g.Node(0)->Index = 7;
    g.SortAndIndex();
    EXPECT_EQ(g.Node(0)->Index, 0);
}

// The x values 1 to 4 record the order of adding. "a" was added before "A" and "b" before "B", so
// a stable sort that ignores case keeps each pair that way round.
TEST(GraphStoreSort, NamesThatCompareEqualKeepTheirOrder) {
    RecordingGraph g;
    g.Add("b", 1, 0);
    g.Add("a", 2, 0);
    g.Add("B", 3, 0);
    g.Add("A", 4, 0);
    g.SortAndIndex();
    EXPECT_EQ(Names(g), (std::vector<std::string>{"a", "A", "b", "B"}));
}

// The check that the other tests lean on must refuse what the store must
// never hold: names that step down in the list's order while entries exist
// or while the list is marked as sorted (Indexed set by hand here, so that
// AddEdge stores its entry without sorting first).
TEST(GraphStoreInvariants, NamesThatStepDownWhileOrderIsClaimedAreRefused) {
    // Each claim of order is tried separately: first Indexed with no entry, then an entry with
    // Indexed switched off again. Either one alone must be enough to refuse B before A.
    RecordingGraph unsorted;
    unsorted.Add("B");
    unsorted.Add("A");
    EXPECT_TRUE(GraphInvariantsHold(unsorted)) << "no entry: any order";
    unsorted.Indexed = true;
    EXPECT_FALSE(GraphInvariantsHold(unsorted));
    unsorted.AddEdge(unsorted.Node(0), unsorted.Node(1), 5);
    unsorted.Indexed = false;
    EXPECT_FALSE(GraphInvariantsHold(unsorted)) << "an entry while the names step down";

    RecordingGraph equal;
    equal.Add("a");
    equal.Add("A");
    equal.Indexed = true;
    equal.AddEdge(equal.Node(1), equal.Node(0), 5);
    EXPECT_TRUE(GraphInvariantsHold(equal)) << "names that compare equal may stand side by side";

    RecordingGraph counted;
    counted.Add("A");
    counted.Add("B");
    counted.Edge("A", "B");
    // One entry is stored but the total now says 2, so the check must count the entries themselves
    // and not rely on EdgeTotal.
    ++counted.EdgeTotal;
    EXPECT_FALSE(GraphInvariantsHold(counted));
}

TEST(GraphStoreList, PositionsOutsideTheListRaiseTheListError) {
    RecordingGraph g;
    g.Add("A");
    // With one vertex only position 0 is valid; 1 is the first position past the end. Get and Node
    // must refuse the same positions, and the message must carry the position asked for.
    for (int bad : {-1, 1, 5}) {
        try {
            g.Get(bad);
            FAIL() << bad;
        } catch (const EStringListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(bad) + ")");
        }
        EXPECT_THROW(g.Node(bad), EStringListError);
    }
}

// A, B, C, D with A->C and A->B in A's array, B->A (a parallel entry),
// C->A, and D->D (a loop).
void FillEntryFixture(TGraphList& g) {
    // The names are added in sorted order, so the first AddEdge leaves A to D at positions 0 to 3
    // and the numbers used by the tests hold. A>C is stored before A>B so that a place in A's
    // array differs from the order of the targets.
    g.AddNode("A", 0, 0);
    g.AddNode("B", 10, 0);
    g.AddNode("C", 20, 0);
    g.AddNode("D", 30, 0);
    g.AddEdge(g.Node(0), g.Node(2), 7); // A's entry 0
    g.AddEdge(g.Node(0), g.Node(1), 1); // A's entry 1
    g.AddEdge(g.Node(1), g.Node(0), 2); // B's entry 0
    g.AddEdge(g.Node(2), g.Node(0), 3); // C's entry 0
    g.AddEdge(g.Node(3), g.Node(3), 4); // D's entry 0
}

// AtA is the place in A's array of the first entry leading to B, AtB the same from B's side, and
// -1 means none. For the pair (0, 1), A's array holds C then B, giving 1, and B's holds A, giving
// 0. A loop is reported on the A side only, so one entry is not counted twice.
TEST(GraphStoreEntries, FirstEntryEachWayForEveryPairAtOnce) {
    TGraphList g;
    FillEntryFixture(g);
    struct Case {
        int a, b;
        int atA, atB;
    };
    const Case cases[] = {
        {0, 1, 1, 0},   // both ways stored
        {1, 0, 0, 1},   // the same edge named the other way round
        {0, 2, 0, 0},   // both ways, at the front of each array
        {1, 2, -1, -1}, // no entry either way
        {3, 3, 0, -1},  // a loop is one entry
        {2, 3, -1, -1},
    };
    std::vector<TEdgeEntries> pairs;
    for (const Case& c : cases)
        pairs.push_back({c.a, c.b});
    g.FindEdgeEntries(pairs);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        EXPECT_EQ(pairs[k].A, cases[k].a);
        EXPECT_EQ(pairs[k].B, cases[k].b);
        EXPECT_EQ(pairs[k].AtA, cases[k].atA) << "pair " << k;
        EXPECT_EQ(pairs[k].AtB, cases[k].atB) << "pair " << k;
    }

    // Four vertices make 3 the last valid position. One end outside the graph raises the error; it
    // is not treated as a pair without entries.
    std::vector<TEdgeEntries> outside{{0, 4}};
    EXPECT_THROW(g.FindEdgeEntries(outside), EStringListError);
}

// The direction matters: (0, 1) changes A>B and leaves the parallel B>A at 2. A direction that is
// not stored returns false, and no entry is created for it.
TEST(GraphStoreEntries, SetWeightChangesOnlyTheFirstEntryFromTheOwner) {
    struct Case {
        int from, to;
        bool found;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {0, 1, true, {"A>C:7", "A>B:99", "B>A:2", "C>A:3", "D>D:4"}},
        {1, 0, true, {"A>C:7", "A>B:1", "B>A:99", "C>A:3", "D>D:4"}},
        {3, 3, true, {"A>C:7", "A>B:1", "B>A:2", "C>A:3", "D>D:99"}},
        {2, 0, true, {"A>C:7", "A>B:1", "B>A:2", "C>A:99", "D>D:4"}},
        {1, 2, false, {"A>C:7", "A>B:1", "B>A:2", "C>A:3", "D>D:4"}}, // no entry B->C
        {2, 1, false, {"A>C:7", "A>B:1", "B>A:2", "C>A:3", "D>D:4"}},
    };
    for (const Case& c : cases) {
        TGraphList g;
        FillEntryFixture(g);
        EXPECT_EQ(g.SetWeight(c.from, c.to, 99), c.found) << c.from << ">" << c.to;
        EXPECT_EQ(EntriesByName(g), c.after) << c.from << ">" << c.to;
        EXPECT_EQ(g.EdgeTotal, 5);
    }
    TGraphList g;
    FillEntryFixture(g);
    // A position outside the list raises, unlike a missing entry between two valid vertices, which
    // only returns false.
    EXPECT_THROW(g.SetWeight(0, 7, 1), EStringListError);
    EXPECT_THROW(g.SetWeight(-1, 0, 1), EStringListError);
}

namespace {

// The index by its definition: for each vertex, every entry that touches it
// and is no loop, as (other end, weight, number), in scan order.
std::vector<std::vector<TEndsIndex::TArc>> ArcsByDefinition(const TGraphList& g) {
    std::vector<std::vector<TEndsIndex::TArc>> around(static_cast<std::size_t>(g.Count()));
    for (int x = 0; x < g.Count(); ++x) {
        // Restarts for every x, so an entry has the same number whichever vertex's list it appears
        // in.
        std::uint32_t id = 0;
        for (int v = 0; v < g.Count(); ++v)
            for (const TEdge& e : g.Node(v)->Edges) {
                // An entry touches x either because x holds it, and then the other end is its
                // target, or because it leads to x, and then the other end is its holder v. In the
                // entry fixture, A gets (C, 7, 0), (B, 1, 1), (B, 2, 2) and (C, 3, 3), while D,
                // with only its loop, gets nothing.
                if (e.ToIndex != v && (v == x || e.ToIndex == x))
                    around[static_cast<std::size_t>(x)].push_back(
                        {v == x ? e.ToIndex : v, e.Weight, id});
                // Counts entries that were passed over too, loops among them; otherwise the
                // numbers would no longer agree with the scan over the whole graph.
                ++id;
            }
    }
    return around;
}

void ExpectIndexOf(const TGraphList& g, const TEndsIndex& index) {
    // Fatal within this helper, because the loop below asks the index about each vertex of the
    // graph.
    ASSERT_EQ(index.Vertices(), g.Count());
    const auto around = ArcsByDefinition(g);
    std::uint32_t id = 0;
    long long weight = 0;
    for (int v = 0; v < g.Count(); ++v) {
        // At this point id is the number of entries held by the vertices before v. For the entry
        // fixture that gives 0, 2, 3 and 4, with 5 entries in all; loops count here and in the
        // total weight, although Around leaves them out.
        EXPECT_EQ(index.FirstId(v), id) << "vertex " << v;
        id += static_cast<std::uint32_t>(g.Node(v)->Edges.size());
        for (const TEdge& e : g.Node(v)->Edges)
            weight += e.Weight;
        const auto arcs = index.Around(v);
        EXPECT_EQ(std::vector<TEndsIndex::TArc>(arcs.begin(), arcs.end()),
                  around[static_cast<std::size_t>(v)])
            << "vertex " << v;
    }
    EXPECT_EQ(index.Entries(), id);
    EXPECT_EQ(index.TotalWeight(), weight);
}

} // namespace

// After every kind of change, the index the store hands out is the one a
// fresh build gives, and that is the index by its definition; a change that
// leaves every far end and weight as it was keeps the same index.
TEST(GraphStoreEndsIndex, StaysTheFreshIndexThroughEveryEdit) {
    RecordingGraph g;
    for (const char* name : {"A", "B", "C", "D"})
        g.Add(name, 10, 10);
    g.Edge("A", "B", 4);
    g.Edge("B", "C", 2);
    g.Edge("C", "A", 7);
    g.AddEdge(g.Node(3), g.Node(3), 1); // a loop
    g.AddEdgePair(g.Node(1), g.Node(3), 5, 6);
    // Filled by one edit and read by a later one through captures by reference, so it must live
    // outside the table.
    std::string snapshot;

    // The edits run one after another on the same graph, so their order matters: positions such as
    // 4 exist only once E has been added, and the snapshot must be taken before it is restored.
    // The two in-place edits write straight to an entry's field instead of calling an edit method,
    // and the index must follow those as well.
    const struct {
        const char* what;
        bool changesEntries;
        std::function<void(RecordingGraph&)> edit;
    } edits[] = {
        {"nothing", false, [](RecordingGraph&) {}},
        {"a move", false, [](RecordingGraph& h) { h.MoveNodeAt(2, 50, 60); }},
        {"a tree mark", false, [](RecordingGraph& h) { h.MarkTreeEdge("A", "B", 1); }},
        {"a snapshot taken", false, [&](RecordingGraph& h) { snapshot = h.SaveToBytes(); }},
        {"a new vertex", true, [](RecordingGraph& h) { h.Add("E", 30, 30); }},
        {"a new edge", true, [](RecordingGraph& h) { h.Edge("A", "E", 8); }},
        {"both directions", true,
         [](RecordingGraph& h) { h.AddEdgePair(h.Node(2), h.Node(4), 3, 9); }},
        {"a weight set", true, [](RecordingGraph& h) { ASSERT_TRUE(h.SetWeight(1, 2, -5)); }},
        {"a weight changed in place", true,
         [](RecordingGraph& h) { h.Node(0)->Edges[0].Weight = 40; }},
        {"a far end changed in place", true,
         [](RecordingGraph& h) { h.Node(0)->Edges[0].ToIndex = 3; }},
        {"an entry deleted", true,
         [](RecordingGraph& h) { h.DeleteEdge(h.Node(1)->Edges.front()); }},
        {"a vertex deleted", true, [](RecordingGraph& h) { h.DeleteNodeAt(1); }},
        {"the snapshot restored", true, [&](RecordingGraph& h) { h.LoadFromBytes(snapshot); }},
        {"another file loaded", true,
         [](RecordingGraph& h) {
             RecordingGraph other;
             other.Add("P");
             other.Add("Q");
             other.Edge("P", "Q", 11);
             other.Edge("Q", "P", 12);
             h.LoadFromBytes(other.SaveToBytes());
         }},
        {"every vertex deleted", true,
         [](RecordingGraph& h) {
             // Position 0 is deleted each time because the remaining vertices move down to fill
             // it.
             while (h.Count() > 0)
                 h.DeleteNodeAt(0);
         }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        // Holding the shared pointer keeps the old index alive through the edit. The copy by value
        // beside it is what proves, at the end of the round, that the old object was not modified
        // in place.
        const std::shared_ptr<const TEndsIndex> before = g.EndsIndex();
        const TEndsIndex copy = *before;
        e.edit(g);
        const std::shared_ptr<const TEndsIndex> after = g.EndsIndex();
        ASSERT_TRUE(after);
        // Two separate checks: equality with a fresh build shows that the kept index is not stale,
        // and the comparison with the definition shows that the build itself is right.
        EXPECT_EQ(*after, TEndsIndex(g));
        ExpectIndexOf(g, *after);
        if (e.changesEntries) {
            EXPECT_NE(*after, copy);
        } else {
            // Compares the pointers, not the contents: the same object must be handed out again,
            // not an equal one built anew.
            EXPECT_EQ(after, before) << "the kept index is made again";
        }
        // What was handed out stays as it was.
        EXPECT_EQ(*before, copy);
    }
}

TEST(GraphStoreEndsIndex, AFarEndOutsideTheGraphRaisesTheListError) {
    RecordingGraph g;
    g.Add("A");
    g.Add("B");
    g.Edge("A", "B", 1);
    (void)g.EndsIndex();
    // Positions 0 and 1 exist, so 2 is the first one outside. The index was already made once
    // above, so this also shows that the earlier one is not handed out again after the entry went
    // bad.
    g.Node(0)->Edges[0].ToIndex = 2;
    EXPECT_THROW((void)g.EndsIndex(), EStringListError);
}
