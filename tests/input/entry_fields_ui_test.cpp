// Entry fields of the main window, typed one character per event: limits that empty a field, the
// decimal-point rules, positions kept inside their field, snow duration by altitude, text limits.
#include "input_ui_fixture.h"

namespace {

using EntryFieldsTest = InputUiTest;

// One typing run: `typed` goes into the emptied field one character per event, and `expected` is
// the text left after the last character's event. A field that was emptied halfway would go on
// taking the remaining characters.
struct TypingCase {
    int control;
    const char *typed;
    const char *expected;
};

// A limit acts on the keystroke that breaks it, so an emptied field shows up as "" only when the
// last character is the offending one. In field 57 "1000." still stands and the 5 makes it 1000.5,
// beyond 1000. "1e3" is read as 1000 and stays, while "1e4" is 10000 and goes. Length counts too:
// "1.2345" with six characters stays and a seventh empties the field.
TEST_F(EntryFieldsTest, TypedTextsAgainstTheFieldLimits) {
    EnterThreeSpans();
    SelectTab(2);
    GuiSetState(MainWindow, 23, 0);  // free imposed loads, so that field 64 takes input
    Event(23);
    GuiSetState(MainWindow, 20, 1);  // EC snow on: field 54 takes input
    Event(20);
    // Field 54 keeps a lone "-" because it is not yet a number, then empties once "-1" makes it
    // negative. Its sixth character empties it as well.
    const TypingCase cases[] = {
        {57, "1000", "1000"},       {57, "-1000", "-1000"},  {57, "1000.5", ""},   // beyond 1000 goes
        {57, "1.2345", "1.2345"},   {57, "1.23456", ""},     {57, "abc", "abc"},      {57, "1e3", "1e3"},   {57, "1e4", ""},
        {64, "12,", "12."},         {64, "1.5,", "1.5"},     {64, "1.5.", "1.5"},
        {54, "12345", "12345"},     {54, "123456", ""},      {54, "-", "-"},       {54, "-1", ""},
        {54, "0,8", "0.8"},
    };
    for (const TypingCase &c : cases) {
        SetText(c.control, "");
        Type(c.control, c.typed);
        EXPECT_EQ(Text(c.control), c.expected) << c.control << " typed " << c.typed;
    }
}

// The keystroke is simulated directly because the caret has to be placed after the focus has been
// handled and before the comma arrives. From caret 1 in "15" the comma gives "1,5" with caret 2.
// The replacement keeps the length, so the caret stays at 2.
TEST_F(EntryFieldsTest, CommaTypedBetweenTwoDigitsBecomesAPointBeforeTheCaret) {
    EnterThreeSpans();
    SelectTab(2);
    SetText(57, "15");
    GuiSimulateFocus(MainWindow, 57);
    Pump();
    GuiSetEditSelection(MainWindow, 57, 1, 1);
    GuiSimulateTyping(MainWindow, 57, ",");
    Pump();
    EXPECT_EQ(Text(57), "1.5");
    EXPECT_EQ(Caret(57), 2);
}

// Boxes 317 and 318 select DIN, and ConfigureLoadInputsForCode must run before the snow switch so
// that the snow event sees that code. "1.25" fills the four characters, and the fifth character of
// "12345" empties the field.
TEST_F(EntryFieldsTest, ShapeCoefficientGetsALeadingZeroAndKeepsFourCharacters) {
    EnterThreeSpans();
    SelectTab(2);
    GuiSetState(MainWindow, 317, 1);
    GuiSetState(MainWindow, 318, 0);
    ConfigureLoadInputsForCode();
    GuiSetState(MainWindow, 20, 1);
    Event(20);
    const TypingCase cases[] = {{113, ".", "0."}, {113, "1.25", "1.25"}, {113, "12345", ""}};
    for (const TypingCase &c : cases) {
        SetText(113, "");
        Type(113, c.typed);
        EXPECT_EQ(Text(113), c.expected) << c.typed;
    }
    // The loop ends with an emptied field, so the point is typed again to look at the caret. It
    // must stand behind the point at 2, not at 1 behind the inserted zero, or the next digit would
    // land in front of the point.
    SetText(113, "");
    Type(113, ".");
    EXPECT_EQ(Caret(113), 2);
}

// The class follows each keystroke. 1000 is still "kurz" and 1001 is "mittel". "10010" passes
// through 1001 with class 3 before its fifth digit empties the field, which must bring class 2 and
// the factors 0.5 / 0.0 back.
TEST_F(EntryFieldsTest, AltitudeSetsTheSnowDurationWhateverTheCode) {
    EnterThreeSpans();
    SelectTab(2);
    GuiSetState(MainWindow, 317, 1);
    GuiSetState(MainWindow, 318, 0);
    ConfigureLoadInputsForCode();
    GuiSetState(MainWindow, 20, 1);
    Event(20);
    const struct { const char *typed; int cls; const char *text; float psi0, psi2; } cases[] = {
        {"1000", 2, "kurz", 0.5f, 0.0f}, {"1001", 3, "mittel", 0.7f, 0.2f}, {"10010", 2, "kurz", 0.5f, 0.0f}};
    for (const auto &c : cases) {
        SetText(112, "");
        Type(112, c.typed);
        EXPECT_EQ(SnowDurationClass, c.cls) << c.typed;
        EXPECT_EQ(SnowDurationText, c.text) << c.typed;
        EXPECT_EQ(SnowPsi0, c.psi0) << c.typed;
        EXPECT_EQ(SnowPsi2, c.psi2) << c.typed;
    }
    EXPECT_EQ(Text(112), "");  // the fifth digit emptied the field
}

// The limits themselves are allowed: 9000 in field 47 and 18000 in field 48 stay, and one more
// empties the field. Box 18 adds the left cantilever, whose length is field 47.
TEST_F(EntryFieldsTest, LengthsAboveTheirLimitEmptyTheField) {
    SelectTab(1);
    GuiSetState(MainWindow, 18, 1);
    Event(18);
    const TypingCase cases[] = {{47, "9000", "9000"}, {47, "9001", ""}, {48, "18000", "18000"}, {48, "18001", ""}};
    for (const TypingCase &c : cases) {
        SetText(c.control, "");
        Type(c.control, c.typed);
        EXPECT_EQ(Text(c.control), c.expected) << c.typed;
    }
}

// Positions 78 and 92 are checked against length 48 at every keystroke, so the intermediate
// lengths 2, 25 and 250 count as well. Even a position that would fit the finished length is lost
// while that length is being typed.
TEST_F(EntryFieldsTest, ShorteningALengthBelowAPositionResetsThePosition) {
    SelectTab(1);
    SetText(78, "3000");
    SetText(92, "2500");
    SetText(48, "");
    Type(48, "2500");
    EXPECT_EQ(Text(78), "0");
    EXPECT_EQ(Text(92), "0");  // reset at the first digit, when the length was 2
    // Typing an empty text only moves the focus. Event(48) then runs the length's handler with the
    // complete 2500 in the field, which tests the equal case without the short intermediate
    // lengths.
    SetText(78, "2500");
    Type(48, "");
    Event(48);
    EXPECT_EQ(Text(78), "2500");  // a position equal to the length stays
}

// The span is 4000 long, so 4, 40 and 400 pass and only the last digit decides. A position out of
// range becomes "0", whereas a length beyond its limit leaves its field empty.
TEST_F(EntryFieldsTest, PositionBeyondItsFieldIsSetToZero) {
    EnterThreeSpans();
    SelectTab(3);
    SetText(79, "");
    Type(79, "4001");
    EXPECT_EQ(Text(79), "0");
    SetText(79, "");
    Type(79, "4000");
    EXPECT_EQ(Text(79), "4000");
}

// With limit + 1 characters only the last keystroke is too many, hence exactly one message. The
// shown messages are cleared for each field so that the count belongs to that field, and the size
// is asserted before the first message is read.
TEST_F(EntryFieldsTest, ProjectTextsAreCutAtTheirLimitWithAMessage) {
    const struct { int control; int limit; int textLine; } cases[] = {{110, 15, 290}, {111, 40, 292}};
    for (const auto &c : cases) {
        SetText(c.control, "");
        GuiTestClearShown();
        Type(c.control, std::string(c.limit + 1, 'x'));
        EXPECT_EQ(Text(c.control), std::string(c.limit, 'x'));
        EXPECT_EQ(Caret(c.control), c.limit);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].Text, TextTable[c.textLine]);
    }
}

// The whole text arrives in one event, for field 110 as 15 + 25 = 40 characters. It is cut to the
// first 15 with a single message, not one for each surplus character.
TEST_F(EntryFieldsTest, PastedProjectTextsKeepToTheSameLimits) {
    const struct { int control; int limit; int textLine; } cases[] = {{110, 15, 290}, {111, 40, 292}};
    for (const auto &c : cases) {
        SetText(c.control, "");
        GuiSimulateFocus(MainWindow, c.control);
        Pump();
        GuiTestClearShown();
        GuiSimulatePaste(MainWindow, c.control, std::string(c.limit + 25, 'y'));
        Pump();
        EXPECT_EQ(Text(c.control), std::string(c.limit, 'y'));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].Text, TextTable[c.textLine]);
        // A paste that fits is kept as it is, without a word.
        SetText(c.control, "");
        GuiTestClearShown();
        GuiSimulatePaste(MainWindow, c.control, std::string(c.limit, 'z'));
        Pump();
        EXPECT_EQ(Text(c.control), std::string(c.limit, 'z'));
        EXPECT_TRUE(Messages().empty());
    }
}

// Focus alone is enough, no character is typed. The finished state is set up again for every
// control because the previous round has already cleared its flags and buttons.
TEST_F(EntryFieldsTest, EnteringALoadFieldAfterACalculationInvalidatesTheResults) {
    EnterThreeSpans();
    SelectTab(3);
    for (int control : {71, 72, 78, 85, 92}) {
        PretendCalculated();
        GuiSimulateFocus(MainWindow, control);
        Pump();
        EXPECT_TRUE(ResultsInvalidated()) << control;
        EXPECT_EQ(ProjectSavedFlag, 0) << control;
    }
}

// The handler is called directly with CurrentEventControl set, since field 64 takes no input in
// category mode and the event would not come from the window. The results stay current, but the
// project counts as unsaved.
TEST_F(EntryFieldsTest, ImposedLoadFieldsInCategoryModeOnlyMarkTheProject) {
    PretendCalculated();
    CurrentEventControl = 64;
    HandleLoadField();
    EXPECT_EQ(CalculationCurrentFlag, 1);
    EXPECT_EQ(ProjectSavedFlag, 0);
}

// Field 61 holds the load of span 5, as field 58 holds that of span 2. An absent span has no part
// in the results, so they stay valid.
TEST_F(EntryFieldsTest, LoadFieldOfAnAbsentSpanDoesNotInvalidate) {
    PretendCalculated();  // three spans: span 5 does not exist
    CurrentEventControl = 61;
    HandleLoadField();
    EXPECT_EQ(CalculationCurrentFlag, 1);
    EXPECT_EQ(ProjectSavedFlag, 0);
}

} // namespace

namespace {

// The counterpart of the load fields: entering a length or a project text clears only the saved
// flag. PretendCalculated sets both flags to 1 before each focus, so a 0 can only come from that
// field.
TEST_F(EntryFieldsTest, LengthAndProjectFieldsMarkTheProjectWithoutInvalidating) {
    SelectTab(1);
    for (int control : {48, 49, 50}) {
        PretendCalculated();
        GuiSimulateFocus(MainWindow, control);
        Pump();
        EXPECT_EQ(CalculationCurrentFlag, 1) << control;
        EXPECT_EQ(ProjectSavedFlag, 0) << control;
    }
    SelectTab(0);
    for (int control : {110, 111}) {
        PretendCalculated();
        GuiSimulateFocus(MainWindow, control);
        Pump();
        EXPECT_EQ(CalculationCurrentFlag, 1) << control;
        EXPECT_EQ(ProjectSavedFlag, 0) << control;
    }
}

} // namespace
