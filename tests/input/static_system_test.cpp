// The static system: flags of the span count, the field lengths and the check of the entries.
#include "input/input.h"

#include <gtest/gtest.h>

namespace {

TEST(SpanFlags, TwoSpansHaveOneInnerSupportAndTheOneHotFlagAtTwo) {
    SetSpanFlags(2);
    EXPECT_EQ(SpanCount, 2.0f);
    const float inner[5] = {0, 1, 0, 0, 0};
    const float count[6] = {0, 0, 1, 0, 0, 0};
    // Both flag arrays are used from index 1. Inner support j is set while j is below the span
    // count, so two spans set only flag 1.
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(InnerSupportFlags[j], inner[j]) << j;
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(SpanCountFlags[j], count[j]) << j;
}

TEST(SpanFlags, FiveSpansHaveFourInnerSupportsAndACountOutsideOneToFiveChangesNothing) {
    SetSpanFlags(5);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(InnerSupportFlags[j], 1.0f);
    // The counts 0 and 6 are ignored as a whole: the count and flags of the call with 5 must still
    // stand afterwards.
    SetSpanFlags(0);
    SetSpanFlags(6);
    EXPECT_EQ(SpanCount, 5.0f);
    EXPECT_EQ(SpanCountFlags[5], 1.0f);
}

// The whole text has to be a single digit from 1 to 5. "12" is not cut to 1, and " 2" gives 0
// although TextToInt would skip the blank. 0 stands for no valid count.
TEST(SpanFlags, OnlyTheTextsOneToFiveGiveASpanCount) {
    const struct { const char *text; int n; } cases[] = {
        {"1", 1}, {"3", 3}, {"5", 5}, {"0", 0}, {"6", 0}, {"", 0}, {"12", 0}, {" 2", 0}};
    for (const auto &c : cases) EXPECT_EQ(SpanCountFromText(c.text), c.n) << c.text;
}

TEST(FieldLengths, AreTheDecimalValuesOfTheSevenFieldsAndTheirSum) {
    // Index 0 is the left cantilever, 1 to 5 are the spans and 6 is the right cantilever. An empty
    // text counts as 0: 1200 + 4500 + 3000 + 800 = 9500.
    const std::string texts[7] = {"1200", "4500", "", "3000", "", "", "800"};
    SetFieldLengthsFromTexts(texts);
    EXPECT_EQ(FieldLengths[0], 1200.0f);
    EXPECT_EQ(FieldLengths[2], 0.0f);
    EXPECT_EQ(TotalLength, 9500.0f);
    // The sum taken straight from the texts has to agree with TotalLength, which is filled from
    // the same entries.
    EXPECT_EQ(SystemLengthSum(texts), 9500);
}

// One set of entries with the expected result. Lengths left out of an initialiser are empty
// strings, and a title and text of 0 mean that no message is due.
struct SystemCase {
    const char *name;
    const char *spans;
    std::string lengths[7];
    bool left, right;
    SystemCheckOutcome outcome;
    int title, text;
};

// The message lines depend on the span count for missing spans (323 for one, 325 for two, 331 for
// five) and on the side for cantilevers. The total may reach 18000 mm inclusive, and ticked
// cantilevers count in it: 9000 + 9000 + 100 = 18100 is too long. The advisory for a short system
// is an outcome of its own that still counts as passed.
TEST(SystemCheck, CasesOfCompletenessAndTotalLength) {
    const SystemCase cases[] = {
        {"two spans with a short second entry", "2", {"", "4500", "45"}, false, false,
         SystemCheckSpansIncomplete, 325, 326},
        {"five spans, the fifth missing", "5", {"", "3000", "3000", "3000", "3000", ""}, false, false,
         SystemCheckSpansIncomplete, 331, 332},
        {"one span missing", "1", {"", ""}, false, false, SystemCheckSpansIncomplete, 323, 324},
        {"left cantilever ticked but empty", "2", {"", "4000", "4000"}, true, false,
         SystemCheckLeftCantileverMissing, 333, 334},
        {"right cantilever ticked with a two-digit entry", "1", {"", "4000", "", "", "", "", "99"}, false, true,
         SystemCheckRightCantileverMissing, 335, 336},
        {"exactly 18000 mm", "3", {"", "6000", "6000", "6000"}, false, false, SystemCheckPassed, 0, 0},
        {"18001 mm", "3", {"", "6000", "6000", "6001"}, false, false, SystemCheckTooLong, 337, 338},
        {"cantilevers count in the total", "1", {"9000", "9000", "", "", "", "", "100"}, true, true,
         SystemCheckTooLong, 337, 338},
        {"a single span of 2000 mm passes with the advisory", "1", {"", "2000"}, false, false,
         SystemCheckPassedShort, 987, 988},
        {"2500 mm is no longer short", "1", {"", "2500"}, false, false, SystemCheckPassed, 0, 0},
        {"an unknown span count says nothing", "x", {"", ""}, false, false, SystemCheckNotRun, 0, 0},
    };
    for (const SystemCase &c : cases) {
        // The entries are built afresh for each case because CheckSystemEntries blanks short texts
        // in the object it is given.
        SystemCheckEntries e;
        for (int k = 0; k < 7; ++k) e.Lengths[k] = c.lengths[k];
        e.SpanCountText = c.spans;
        e.LeftCantilever = c.left;
        e.RightCantilever = c.right;
        const SystemCheckResult r = CheckSystemEntries(e);
        EXPECT_EQ(r.Outcome, c.outcome) << c.name;
        EXPECT_EQ(r.TitleLine, c.title) << c.name;
        EXPECT_EQ(r.TextLine, c.text) << c.name;
    }
}

// A member shorter than 100 mm counts as missing also when leading zeros give it three
// characters: a span of "000" would otherwise pass as a beam of no length at all.
TEST(SystemCheck, LeadingZerosDoNotLetAMemberBelow100mmPass) {
    // The value decides, not the number of characters: "099" is 99 and counts as missing, while
    // "0150" is 150 and passes. 100 is the smallest length accepted.
    const SystemCase cases[] = {
        {"a single span of 000 mm", "1", {"", "000"}, false, false, SystemCheckSpansIncomplete, 323, 324},
        {"a second span of 099 mm", "2", {"", "4000", "099"}, false, false, SystemCheckSpansIncomplete, 325, 326},
        {"a left cantilever of 0050 mm", "1", {"0050", "4000"}, true, false, SystemCheckLeftCantileverMissing,
         333, 334},
        {"0150 is 150 mm and stays", "1", {"", "4000", "", "", "", "", "0150"}, false, true, SystemCheckPassed, 0,
         0},
        {"100 mm is long enough", "2", {"", "4000", "100"}, false, false, SystemCheckPassed, 0, 0},
    };
    for (const SystemCase &c : cases) {
        SystemCheckEntries e;
        for (int k = 0; k < 7; ++k) e.Lengths[k] = c.lengths[k];
        e.SpanCountText = c.spans;
        e.LeftCantilever = c.left;
        e.RightCantilever = c.right;
        const SystemCheckResult r = CheckSystemEntries(e);
        EXPECT_EQ(r.Outcome, c.outcome) << c.name;
        EXPECT_EQ(r.TitleLine, c.title) << c.name;
        EXPECT_EQ(r.TextLine, c.text) << c.name;
    }
    EXPECT_EQ(BlankShortLengthEntry("000"), "");
    EXPECT_EQ(BlankShortLengthEntry("099"), "");
    // A text that is long enough comes back as typed, with its leading zero kept.
    EXPECT_EQ(BlankShortLengthEntry("0150"), "0150");
    EXPECT_EQ(BlankShortLengthEntry("4500"), "4500");
}

TEST(SystemCheck, ShortEntriesOfPresentFieldsAreBlankedOthersStay) {
    SystemCheckEntries e;
    const std::string lengths[7] = {"50", "4500", "45", "12", "", "", "77"};
    for (int k = 0; k < 7; ++k) e.Lengths[k] = lengths[k];
    e.SpanCountText = "2";
    e.LeftCantilever = false;  // field 0 is not checked, so its text stays
    e.RightCantilever = true;
    // The result is not looked at here; the test is about what the call writes back into e. Only a
    // field that exists under the span count and the ticks may be blanked, so 45 and 77 go.
    CheckSystemEntries(e);
    EXPECT_EQ(e.Lengths[0], "50");
    EXPECT_EQ(e.Lengths[1], "4500");
    EXPECT_EQ(e.Lengths[2], "");
    EXPECT_EQ(e.Lengths[3], "12");  // span 3 does not exist with two spans
    EXPECT_EQ(e.Lengths[6], "");
}

} // namespace

namespace {

// The bounds lie 2 % below and above the section height, and are rounded to whole millimetres with
// halves going to the even neighbour before the strict comparison.
TEST(CalculationGate, HeightMustLieStrictlyInsideTheRoundedBoundsOfTheSection) {
    // 143 mm: bounds 140.14 -> 140 and 145.86 -> 146, both exclusive.
    for (int h = 141; h <= 145; ++h) EXPECT_TRUE(ElementHeightFitsSection(h, 143.0f)) << h;
    EXPECT_FALSE(ElementHeightFitsSection(140, 143.0f));
    EXPECT_FALSE(ElementHeightFitsSection(146, 143.0f));
    // 125 mm: 122.5 and 127.5 round to the even neighbours 122 and 128.
    EXPECT_TRUE(ElementHeightFitsSection(123, 125.0f));
    // 127 fits only because 127.5 goes up to 128; a bound cut to 127 would exclude it.
    EXPECT_TRUE(ElementHeightFitsSection(127, 125.0f));
    EXPECT_FALSE(ElementHeightFitsSection(122, 125.0f));
    EXPECT_FALSE(ElementHeightFitsSection(128, 125.0f));
    // Both bounds are 0 here, and no height lies strictly between them.
    EXPECT_FALSE(ElementHeightFitsSection(0, 0.0f));  // no section loaded
}

} // namespace
