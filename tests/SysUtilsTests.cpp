#include "Platform/Exceptions.h"
#include "Platform/SysUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

int Sign(int v) {
    return (v > 0) - (v < 0);
}

TEST(CompareText, OrdersByFoldedUnsignedBytes) {
    struct Case {
        std::string a, b;
        int sign;
    };
    const std::vector<Case> cases = {
        // ASCII letters fold to one case.
        {"abc", "ABC", 0},
        {"Abc", "aBD", -1},
        {"a", "B", -1},
        {"B", "a", 1},
        {"Z", "z", 0},
        // A proper prefix comes first.
        {"", "", 0},
        {"", "a", -1},
        {"ab", "abc", -1},
        {"AB", "abc", -1},
        // The blank before the digits, the digits before the letters.
        {" ", "0", -1},
        {"A 1", "A1", -1},
        {" 9", "10", -1},
        {"9", "A", -1},
        {"@", "a", -1},
        // "[" ... "`" lie between the upper- and lower-case letters in ASCII;
        // with folding they all sort after "Z", and so after "z".
        {"Z", "[", -1},
        {"z", "[", -1},
        {"z", "\\", -1},
        {"z", "]", -1},
        {"z", "^", -1},
        {"z", "_", -1},
        {"z", "`", -1},
        {"_", "a", 1},
        {"{", "z", 1},
        // Bytes from 0x80 up compare unsigned, after all of ASCII, and are
        // not folded.
        {"\x80", "z", 1},
        {"\x80", "\x7f", 1},
        {"\xff", "~", 1},
        {"\xe9", "\xc9", 1},         // Latin-1 e-acute and E-acute stay apart
        {"\xc3\xa9", "\xc3\x89", 1}, // so do their UTF-8 forms
        {"caf\xc3\xa9", "CAFE", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(CompareText(c.a, c.b)), c.sign) << '"' << c.a << "\" vs \"" << c.b << '"';
        EXPECT_EQ(Sign(CompareText(c.b, c.a)), -c.sign) << '"' << c.b << "\" vs \"" << c.a << '"';
    }
}

TEST(CompareText, ComparesPastEmbeddedNulBytes) {
    using namespace std::string_literals;
    EXPECT_LT(CompareText("a\0a"s, "a\0b"s), 0);
    EXPECT_LT(CompareText("a"s, "a\0"s), 0);
}

TEST(StrToInt, AcceptsDecimalIntegersInRange) {
    struct Case {
        std::string text;
        std::int32_t value;
    };
    const std::vector<Case> cases = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+42", 42},
        {"-0", 0},
        {"007", 7},
        {"   7", 7},
        {"7   ", 7},
        {"  -13  ", -13},
        {" 5", 5}, // as a two-character field of a formatted key
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"+2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"-0002147483648", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(StrToInt, RejectsEverythingElseWithTheText) {
    const std::vector<std::string> cases = {
        "",
        "   ",
        "+",
        "-",
        " - 5",
        "- 5",
        "--5",
        "+-5",
        "12a",
        "a12",
        "1 2",
        "1.5",
        "1e3",
        "0x10",
        "2147483648",
        "-2147483649",
        "4294967296",
        "99999999999999999999999",
        "-99999999999999999999999",
    };
    for (const auto& text : cases) {
        try {
            const std::int32_t value = StrToInt(text);
            ADD_FAILURE() << '"' << text << "\" gave " << value;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
        }
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    struct Case {
        long long value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, "0"},
        {7, "7"},
        {-1, "-1"},
        {1234567, "1234567"},
        {2147483647, "2147483647"},
        {-2147483648LL, "-2147483648"},
        {std::numeric_limits<long long>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntToStr(c.value), c.text);
}

TEST(Format, PadsFieldsToTheirWidth) {
    EXPECT_EQ(Format("%3d%2d%2d", 1, 2, 3), "  1 2 3");
    EXPECT_EQ(Format("%3d%2d%2d", 12, 34, 5), " 1234 5");
    EXPECT_EQ(Format("%3d%2d%2d", 999, 10, 99), "9991099");
    EXPECT_EQ(Format("%3d%2d%2d", -5, 0, 0), " -5 0 0");
    EXPECT_EQ(Format("(Connect %2s to %2s, Weight %d)", "A", "B", 5),
              "(Connect  A to  B, Weight 5)");
    EXPECT_EQ(Format("%2s", "AB"), "AB");
    EXPECT_EQ(Format("%2s", "ABC"), "ABC"); // a width never truncates
    EXPECT_EQ(Format("%2s", ""), "  ");
    EXPECT_EQ(Format("%s", ""), "");
}

TEST(Format, LongResultsAreComplete) {
    const std::string long_text(5000, 'x');
    EXPECT_EQ(Format("<%s>", long_text.c_str()), "<" + long_text + ">");
}

// The fields of a formatted key read back with StrToInt, leading blanks and
// all.
TEST(Format, FieldsOfAKeyReadBack) {
    const std::string key = Format("%3d%2d%2d", 7, 3, 12);
    ASSERT_EQ(key.size(), 7u);
    EXPECT_EQ(StrToInt(key.substr(0, 3)), 7);
    EXPECT_EQ(StrToInt(key.substr(3, 2)), 3);
    EXPECT_EQ(StrToInt(key.substr(5, 2)), 12);
}

} // namespace
