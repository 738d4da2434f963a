/*
 * Checks the function that joins the lines of a hard-wrapped text while keeping its paragraph
 * breaks. A table pins the result for runs of breaks, stray CR and LF bytes and the ends of the
 * text, and a further test applies the function to its own output.
 */
#include "Utility/TextReflow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shows CR and LF so that a failure can be read.
std::string Visible(const std::string& text) {
    // Working byte by byte leaves UTF-8 intact, because no byte of a multi-byte character equals
    // CR or LF.
    std::string out;
    for (const char c : text) {
        if (c == '\r')
            out += "<CR>";
        else if (c == '\n')
            out += "<LF>";
        else
            out += c;
    }
    return out;
}

TEST(ReflowText, JoinsLinesAndKeepsParagraphBreaks) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    // Within a run, CR LF breaks count in pairs: each pair stays and an odd one left over becomes
    // a blank. Four empty lines are five breaks, so two pairs stay and one blank follows.
    const std::vector<Case> cases = {
        {"one break becomes a blank", "word\r\nword", "word word"},
        {"an empty line stays", "word\r\n\r\nword", "word\r\n\r\nword"},
        {"two empty lines become one and a leading blank", "word\r\n\r\n\r\nword",
         "word\r\n\r\n word"},
        {"three empty lines stay", "word\r\n\r\n\r\n\r\nword", "word\r\n\r\n\r\n\r\nword"},
        {"four empty lines become three and a blank", "a\r\n\r\n\r\n\r\n\r\nb",
         "a\r\n\r\n\r\n\r\n b"},
        {"a trailing space gives two blanks", "word \r\nword", "word  word"},
        {"a single break at the end becomes a blank", "word\r\n", "word "},
        {"an empty line at the end stays", "word\r\n\r\n", "word\r\n\r\n"},
        {"an empty line at the start stays", "\r\n\r\nword", "\r\n\r\nword"},
        {"a CR CR already there comes out as a paragraph break", "a\r\rb", "a\r\n\r\nb"},
        {"CR CR next to a break", "a\r\r\r\nb", "a\r\n\r\n b"},
        {"a lone LF is not a break", "a\nb", "a\nb"},
        {"a lone CR is not a break", "a\rb", "a\rb"},
        {"LF CR is not a break", "a\n\rb", "a\n\rb"},
        {"empty text", "", ""},
        {"text without breaks", "no breaks here", "no breaks here"},
        {"a short course",
         "Graphs are\r\nmade of vertices\r\nand edges.\r\n\r\nA tree\r\nhas no cycle.\r\n ",
         "Graphs are made of vertices and edges.\r\n\r\nA tree has no cycle.  "},
        {"bytes beyond ASCII pass through", "caf\xc3\xa9\r\nna\xc3\xafve",
         "caf\xc3\xa9 na\xc3\xafve"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Visible(ReflowText(c.text)), Visible(c.expected)) << c.what;
}

// The start-up formats the tutorial once; a text already formatted keeps no
// single break, so formatting it again must leave it alone.
TEST(ReflowText, ASecondPassChangesNothing) {
    const std::string text = "one\r\ntwo\r\n\r\nthree\r\nfour\r\n\r\n\r\n\r\nfive";
    const std::string once = ReflowText(text);
    // Pins the first pass, since a function that did nothing would satisfy the check below. The
    // runs of two and four breaks stay whole, and the single ones turn into blanks.
    EXPECT_EQ(Visible(once), Visible("one two\r\n\r\nthree four\r\n\r\n\r\n\r\nfive"));
    EXPECT_EQ(Visible(ReflowText(once)), Visible(once));
}

} // namespace
