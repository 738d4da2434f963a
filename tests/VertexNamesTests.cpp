// The name a new vertex takes: the next code that shows as a glyph and that
// no vertex's name compares equal to. Checked with a table of the codes that
// Latin-1 text shows in a font that has every printable character, as the
// window's font does; the table from a real font is checked in
// VisibleNameCodesTests.

#include "GraphStore/VertexNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

// What a font with every printable Latin-1 character shows: no control code
// (C0, 0x7F, C1), no space (0x20, the no-break space 0xA0), no soft hyphen.
bool Latin1Visible(std::uint8_t c) {
    return c > 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0xA0) && c != 0xAD;
}

std::string Codes(int first, int last) {
    std::string s;
    for (int c = first; c <= last; ++c)
        s += static_cast<char>(c);
    return s;
}

// Every visible code but those that `keep` names.
std::string VisibleCodesExcept(bool (*keep)(int)) {
    std::string s;
    for (int c = 0; c < 256; ++c)
        if (Latin1Visible(static_cast<std::uint8_t>(c)) && !keep(c))
            s += static_cast<char>(c);
    return s;
}

struct NameCase {
    const char* label;
    std::string existing; // one vertex per character, in this order
    int next;
    std::optional<int> code; // nullopt: no name is left
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.label;
}

class NewVertexName : public ::testing::TestWithParam<NameCase> {};

TEST_P(NewVertexName, IsTheNextVisibleCodeThatNoVertexHas) {
    const NameCase& c = GetParam();
    TGraphList graph;
    for (const char ch : c.existing)
        ASSERT_TRUE(graph.AddNode(std::string(1, ch), 0, 0));
    const std::optional<std::uint8_t> code =
        NewVertexNameCode(graph, static_cast<std::uint8_t>(c.next), Latin1Visible);
    if (c.code) {
        ASSERT_TRUE(code.has_value());
        EXPECT_EQ(int{*code}, *c.code);
    } else {
        EXPECT_FALSE(code.has_value()) << "gave code " << int{code.value_or(0)};
    }
    EXPECT_EQ(graph.Count(), static_cast<int>(c.existing.size())) << "the graph changed";
}

INSTANTIATE_TEST_SUITE_P(
    Codes, NewVertexName,
    ::testing::Values(NameCase{"first_vertex", "", 'A', 'A'},
                      NameCase{"after_Z", Codes('A', 'Z'), 'Z' + 1, '['},
                      NameCase{"after_tilde_past_the_controls_and_no_break_space", "", 0x7F, 0xA1},
                      NameCase{"inside_the_C1_controls", "", 0x85, 0xA1},
                      NameCase{"no_break_space", "", 0xA0, 0xA1},
                      NameCase{"soft_hyphen", "", 0xAD, 0xAE},
                      NameCase{"the_last_code", "", 0xFF, 0xFF},
                      NameCase{"past_the_end_round_to_the_first_visible", "\xff", 0xFF, '!'},
                      NameCase{"code_zero", "", 0, '!'}, NameCase{"space", "", ' ', '!'},
                      // Lower-case letters compare equal to upper-case ones.
                      NameCase{"lower_case_after_backquote", Codes('A', '`'), 'a', '{'},
                      NameCase{"lower_case_of_taken_letters", "AB", 'a', 'c'},
                      NameCase{"upper_case_of_taken_letters", "ab", 'A', 'C'},
                      NameCase{"untaken_lower_case", "AB", 'x', 'x'},
                      NameCase{"taken_and_invisible_together", Codes('{', '~'), '{', 0xA1},
                      // Found also when the list is not in name order.
                      NameCase{"list_out_of_order", "CAB", 'A', 'D'},
                      NameCase{"last_free_visible_code",
                               VisibleCodesExcept([](int c) { return c == '7'; }), '8', '7'},
                      NameCase{"only_invisible_codes_free",
                               VisibleCodesExcept([](int) { return false; }), 'A', std::nullopt},
                      NameCase{"every_code_equal_to_one_taken",
                               VisibleCodesExcept([](int c) { return c >= 'a' && c <= 'z'; }), 'q',
                               std::nullopt}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

TEST(NewVertexNameRefused, WhenNoCodeIsVisibleNoneIsGivenAndEachCodeIsAskedOnce) {
    TGraphList graph;
    std::multiset<int> asked;
    const std::optional<std::uint8_t> code = NewVertexNameCode(graph, 'A', [&](std::uint8_t c) {
        asked.insert(c);
        return false;
    });
    EXPECT_FALSE(code.has_value());
    EXPECT_EQ(asked.size(), 256u);
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(asked.count(c), 1u) << "code " << c;
}

} // namespace
