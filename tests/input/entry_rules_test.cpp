// Entry-field text rules: a typed comma becomes a point, a second point goes, and text pasted in
// one piece is brought into the form typing produces.
#include "input/input.h"

#include <gtest/gtest.h>

namespace {

struct DecimalCase {
    const char *what;
    const char *text;
    int caret;
    const char *expected;
    int expectedCaret;
};

// Runs the rules on the case's text and caret, checks both results and hands the entry back for
// further checks.
EntryText ExpectDecimalRule(const DecimalCase &c) {
    EntryText e;
    e.Text = c.text;
    e.Caret = c.caret;
    ApplyDecimalPointRulesTo(e);
    EXPECT_EQ(e.Text, c.expected) << c.what;
    EXPECT_EQ(e.Caret, c.expectedCaret) << c.what;
    return e;
}

TEST(DecimalPointRules, TypedCharactersInFrontOfTheCaret) {
    const DecimalCase cases[] = {
        {"comma behind 12", "12,", 3, "12.", 3},
        {"comma behind 1.5", "1.5,", 4, "1.5", 3},
        {"point behind 1.5", "1.5.", 4, "1.5", 3},
        {"point in front of 1.5", ".1.5", 1, "1.5", 0},
        {"comma between the digits of 15", "1,5", 2, "1.5", 2},
        {"comma into an empty field", ",", 1, ".", 1},
        {"letters stay", "abc", 3, "abc", 3},
        {"minus sign stays", "-1.5", 4, "-1.5", 4},
        {"one point stays", "2.75", 2, "2.75", 2},
    };
    for (const DecimalCase &c : cases) ExpectDecimalRule(c);
}

TEST(DecimalPointRules, PastedTextKeepsOnlyItsFirstDecimalSeparator) {
    const DecimalCase cases[] = {
        {"pasted with a comma", "1,25", 4, "1.25", 4},
        {"pasted with two commas", "1,2,3", 5, "1.23", 4},
        {"pasted with two points", "1.2.3", 5, "1.23", 4},
        {"pasted in front, caret at 0", "1,5", 0, "1.5", 0},
        {"comma pasted elsewhere than in front of the caret", "1,57", 4, "1.57", 4},
    };
    for (const DecimalCase &c : cases) EXPECT_FALSE(ExpectDecimalRule(c).FocusWanted) << c.what;
}

TEST(DigitsOnly, NonDigitsAreDroppedAndTheCaretFollows) {
    EntryText e;
    e.Text = "1a2b3";
    e.Caret = 4;
    KeepDigitsOnly(e);
    EXPECT_EQ(e.Text, "123");
    EXPECT_EQ(e.Caret, 2);
    e.Text = "-4.5";
    e.Caret = 0;
    KeepDigitsOnly(e);
    EXPECT_EQ(e.Text, "45");
    EXPECT_EQ(e.Caret, 0);
}

TEST(Characters, AreCountedAndCutAsCharactersNotBytes) {
    EXPECT_EQ(CharacterCount("Größe"), 5);
    EXPECT_EQ(FirstCharacters("Größe", 3), "Grö");
    EXPECT_EQ(FirstCharacters("abc", 10), "abc");
    EXPECT_EQ(CharacterCount(""), 0);
}

} // namespace
