/*
 * Tests the string list, a sequence of names that each own an optional object. Most tests fill a
 * list with objects that remember their original position and count their destruction, which shows
 * both where an object ended up and whether it was freed. Lookup must give the first match without
 * regard to case whether or not the names are in order, so it is tried in both states. The closing
 * tests use random names, against the order of adding and against a plain linear scan.
 */
#include "Platform/Exceptions.h"
#include "Platform/StringList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// An object that counts its destructions, so that the tests see what the list
// frees.
struct Tracked {
    // Only a pointer to the counter is kept, so the counter must outlive every object that reports
    // to it.
    Tracked(int id, int* destroyed) : id(id), destroyed(destroyed) {}
    // Without copies, each destruction counted stands for exactly one object made by a test; a
    // temporary copy would inflate the count.
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { ++*destroyed; }
    int id;
    int* destroyed;
};

class StringListTest : public ::testing::Test {
protected:
    // Appends the names in the order given; each object's id is its position.
    void Fill(const std::vector<std::string>& names) {
        // Count is read before the name is appended, so it equals the position the new object will
        // get. A second Fill carries on from the current length, and after Clear the ids start at
        // 0 again.
        for (const auto& name : names)
            list.AddObject(name, std::make_unique<Tracked>(list.Count(), &destroyed));
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int i = 0; i < list.Count(); ++i)
            names.push_back(list.Get(i));
        return names;
    }

    // Dereferences every object, so it is not for lists that hold an empty one, as
    // AddObjectAppendsInCallOrder builds.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (int i = 0; i < list.Count(); ++i)
            ids.push_back(list.GetObject(i)->id);
        return ids;
    }

    // Declared before the list so that it is destroyed after it: the list's destructor frees the
    // remaining objects, and they still write to this counter.
    int destroyed = 0;
    TStringList<Tracked> list;
};

TEST_F(StringListTest, AddObjectAppendsInCallOrder) {
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.AddObject("M", std::make_unique<Tracked>(10, &destroyed)), 0);
    EXPECT_EQ(list.AddObject("B", std::make_unique<Tracked>(11, &destroyed)), 1);
    EXPECT_EQ(list.AddObject("m", std::make_unique<Tracked>(12, &destroyed)), 2);
    EXPECT_EQ(list.AddObject("B", nullptr), 3); // duplicates and empty objects are taken
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"M", "B", "m", "B"}));
    EXPECT_EQ(list.GetObject(0)->id, 10);
    EXPECT_EQ(list.GetObject(2)->id, 12);
    EXPECT_EQ(list.GetObject(3), nullptr);
    EXPECT_EQ(destroyed, 0);
}

TEST_F(StringListTest, DeleteFreesTheObjectAndShiftsTheRestDown) {
    Fill({"A", "B", "C", "D"});
    // Taken before the deletion to show that C's object itself moves down a place: the same
    // address is found at position 1, not a replacement.
    Tracked* const c = list.GetObject(2);
    list.Delete(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(Ids(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(list.GetObject(1), c);
    // The last goes first, while three names are left and 2 is still a valid position.
    list.Delete(2); // the last
    list.Delete(0); // the first
    EXPECT_EQ(Names(), (std::vector<std::string>{"C"}));
    EXPECT_EQ(destroyed, 3);
}

TEST_F(StringListTest, ClearFreesEveryObject) {
    Fill({"A", "B", "C"});
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(destroyed, 3);
}

TEST(StringList, DestructionFreesEveryObject) {
    int destroyed = 0;
    {
        // The inner block ends the list's life before the count is read; the fixture's own list
        // would live until after the test body.
        TStringList<Tracked> list;
        list.AddObject("A", std::make_unique<Tracked>(0, &destroyed));
        list.AddObject("B", std::make_unique<Tracked>(1, &destroyed));
    }
    EXPECT_EQ(destroyed, 2);
}

// Each operation is tried at the positions around the valid range 0 to 2 and at extreme ones. The
// message must contain the position as given, including its sign.
TEST_F(StringListTest, PositionsOutOfRangeRaiseTheIndexError) {
    Fill({"A", "B", "C"});
    const std::vector<std::pair<const char*, std::function<void(int)>>> operations = {
        {"Get", [this](int i) { list.Get(i); }},
        {"GetObject", [this](int i) { list.GetObject(i); }},
        {"Delete", [this](int i) { list.Delete(i); }},
    };
    for (const auto& [what, operation] : operations) {
        // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
        // a plain minus sign in front of it would not give an int constant.
        for (const int index : {-1, 3, 4, 1000, -2147483647 - 1}) {
            try {
                operation(index);
                // Not fatal, so the remaining positions and operations are still tried.
                ADD_FAILURE() << what << '(' << index << ") did not raise";
            } catch (const EStringListError& e) {
                EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(index) + ")")
                    << what;
            }
        }
    }
    // A refused position changes nothing.
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(destroyed, 0);
}

TEST(StringList, AnEmptyListHasNoPositionZero) {
    TStringList<int> list;
    try {
        list.Get(0);
        ADD_FAILURE() << "Get(0) did not raise";
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (0)");
    }
    EXPECT_THROW(list.GetObject(0), EStringListError);
    EXPECT_THROW(list.Delete(0), EStringListError);
}

TEST_F(StringListTest, FindIgnoresCaseInAnOrderedList) {
    Fill({"A", "C", "E", "G", "I", "K", "M"});
    // Guards the premise: if the names were not seen as ordered, the test would pass without
    // exercising a search in an ordered list.
    ASSERT_TRUE(list.InOrder());
    for (int i = 0; i < list.Count(); ++i) {
        for (const std::string& name :
             {list.Get(i), std::string(1, static_cast<char>(std::tolower(list.Get(i)[0])))}) {
            int index = -1;
            EXPECT_TRUE(list.Find(name, index)) << name;
            EXPECT_EQ(index, i) << name;
        }
    }
    // The names absent here fall before the first ("" and "@"), between two neighbours ("B", "H"),
    // after the last ("N"), or extend a stored name ("AA", "a "), so a match on a prefix alone
    // would be caught.
    for (const std::string name : {"", "B", "b", "H", "N", "@", "AA", "a "}) {
        int index = -1;
        EXPECT_FALSE(list.Find(name, index)) << '"' << name << '"';
    }
}

// A search that relied on order would miss names here, so each must be found by its own position.
// "D" is truly absent and must not be reported.
TEST_F(StringListTest, FindStillFindsEveryNameOutOfOrder) {
    Fill({"M", "B", "Z", "A", "Q", "c"});
    ASSERT_FALSE(list.InOrder());
    for (int i = 0; i < list.Count(); ++i) {
        int index = -1;
        EXPECT_TRUE(list.Find(list.Get(i), index)) << list.Get(i);
        EXPECT_EQ(index, i) << list.Get(i);
    }
    int index = -1;
    EXPECT_TRUE(list.Find("z", index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(list.Find("D", index));
}

TEST_F(StringListTest, FindGivesTheFirstOfEqualNames) {
    struct Case {
        std::vector<std::string> names;
        std::string key;
        int expected;
    };
    // In the long run of equal names a search that starts from the middle lands inside the run and
    // must still work back to the first, position 0 or 1. Out of order, "B" matches the "b" at 1
    // before the "B" at 3.
    const std::vector<Case> cases = {
        {{"A", "b", "B", "b", "C"}, "B", 1},                // in order
        {{"b", "B", "B", "B", "B", "B", "B", "C"}, "b", 0}, // in order, a long run
        {{"A", "B", "B", "B", "B", "B", "B", "b"}, "B", 1},
        {{"C", "b", "A", "B"}, "B", 1}, // out of order
        {{"C", "A", "c"}, "c", 0},
    };
    for (const auto& c : cases) {
        list.Clear();
        Fill(c.names);
        int index = -1;
        EXPECT_TRUE(list.Find(c.key, index)) << c.key;
        EXPECT_EQ(index, c.expected) << c.key;
    }
}

TEST_F(StringListTest, InOrderFollowsAddSortAndClear) {
    Fill({"A", "a", "B"});
    EXPECT_TRUE(list.InOrder()); // equal neighbours keep the order
    // The list is now A, a, B, A: the last name steps down from B, which is enough to lose the
    // order. Clearing restores it, as an empty list counts as ordered.
    Fill({"A"});
    EXPECT_FALSE(list.InOrder());
    list.Sort();
    EXPECT_TRUE(list.InOrder());
    list.Clear();
    EXPECT_TRUE(list.InOrder());
}

TEST_F(StringListTest, SortIsStableAndCarriesTheObjects) {
    Fill({"b", "B", "a", "B", "A", "c", "10", " 9", "b"});
    list.Sort();
    EXPECT_EQ(Names(), (std::vector<std::string>{" 9", "10", "a", "A", "b", "B", "B", "b", "c"}));
    // Ids are the old positions, so they show the tie order: the four spellings of "b" came from
    // 0, 1, 3 and 8 and must stay in that sequence. Find then gives 4, the "b" that leads the run,
    // although "B" was asked for.
    EXPECT_EQ(Ids(), (std::vector<int>{7, 6, 2, 4, 0, 1, 3, 8, 5}));
    int index = -1;
    EXPECT_TRUE(list.Find("B", index));
    EXPECT_EQ(index, 4);
    EXPECT_EQ(destroyed, 0);
}

// Long enough that an unstable sort would not get away with insertion sort.
TEST_F(StringListTest, SortKeepsTheOrderOfEqualNamesInALongList) {
    // The seven spellings are only four names without case, so 300 draws give long runs of equal
    // names. The fixed seed makes a failure repeatable.
    const std::vector<std::string> choices = {"b", "B", "a", "A", "c", "ab", "AB"};
    std::mt19937 random(3);
    std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
    std::vector<std::string> names(300);
    for (auto& name : names)
        name = choices[pick(random)];
    Fill(names);
    list.Sort();
    for (int i = 1; i < list.Count(); ++i) {
        const int order = CompareText(list.Get(i - 1), list.Get(i));
        ASSERT_LE(order, 0) << "at " << i;
        if (order == 0) {
            // Ids grow in the order of adding, so among equal names they must still rise strictly.
            ASSERT_LT(list.GetObject(i - 1)->id, list.GetObject(i)->id) << "at " << i;
        }
        // The id leads back to the name the object was added with; this fails if the sort moved
        // names and objects differently.
        ASSERT_EQ(list.Get(i), names[static_cast<std::size_t>(list.GetObject(i)->id)]);
    }
}

// Against a reference written here: a linear scan with its own case folding.
TEST_F(StringListTest, FindMatchesALinearScanOnRandomNames) {
    const auto fold = [](const std::string& s) {
        std::string out = s;
        for (char& ch : out)
            if (ch >= 'a' && ch <= 'z')
                ch = static_cast<char>(ch - 'a' + 'A');
        return out;
    };
    std::mt19937 random(7);
    // Names are this short so that hits and duplicates are common: without case the alphabet has
    // six characters, which allows only 6 + 36 = 42 different names for 30 places.
    std::uniform_int_distribution<int> length(1, 2);
    const std::string alphabet = "abcdABCD 1";
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    const auto randomName = [&] {
        std::string name;
        for (int n = length(random); n > 0; --n)
            name += alphabet[letter(random)];
        return name;
    };

    for (int round = 0; round < 40; ++round) {
        list.Clear();
        std::vector<std::string> names(30);
        std::generate(names.begin(), names.end(), randomName);
        // Odd rounds start with names already in order, so the list is searched in that state
        // without its own Sort having been called; even rounds start from random order.
        if (round % 2 == 1)
            std::sort(names.begin(), names.end(),
                      [&](const auto& a, const auto& b) { return fold(a) < fold(b); });
        Fill(names);
        for (const bool sorted : {false, true}) {
            if (sorted)
                list.Sort();
            // Read again after the sort, because the expected position refers to the list as it
            // stands now.
            const std::vector<std::string> current = Names();
            for (int probe = 0; probe < 30; ++probe) {
                const std::string key = randomName();
                const auto it = std::find_if(current.begin(), current.end(),
                                             [&](const auto& n) { return fold(n) == fold(key); });
                int index = -1;
                const bool found = list.Find(key, index);
                ASSERT_EQ(found, it != current.end()) << '"' << key << '"';
                if (found) {
                    // find_if stops at the first match, so this checks the position among
                    // duplicates and not merely that some equal name was found.
                    ASSERT_EQ(index, it - current.begin()) << '"' << key << '"';
                }
            }
        }
    }
}

} // namespace
