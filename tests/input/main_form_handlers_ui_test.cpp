// The main window's handlers: every input change marks the results out of date and the project as
// modified; only moving to a load tab with a passing system enables the calculate button.
#include "input_ui_fixture.h"

#include "catalogue/catalogue.h"

#include "app/app.h"

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using MainFormTest = InputUiTest;

TEST_F(MainFormTest, EveryLoadControlHidesTheResultsAndMarksTheProjectModified) {
    EnterThreeSpans();
    SelectTab(2);
    for (int control : {20, 21, 17, 320, 321, 22, 23, 4, 25, 26, 27, 5, 7, 24, 16}) {
        // The state is renewed before each control. Without this the first event would leave the
        // results out of date, and the remaining controls would pass even if their handlers did
        // nothing.
        PretendCalculated();
        Event(control);
        EXPECT_TRUE(ResultsInvalidated()) << control;
        EXPECT_EQ(ProjectSavedFlag, 0) << control;
    }
}

// In contrast to the load controls, these handlers leave CalculationCurrentFlag alone. Entering
// the geometry tab has already invalidated the results, as the test of tabs 0 and 1 shows, so a
// second invalidation is not expected from them.
TEST_F(MainFormTest, GeometryControlsMarkTheProjectModifiedWithoutInvalidatingAgain) {
    EnterThreeSpans();
    for (int control : {3, 18, 19}) {
        PretendCalculated();
        Event(control);
        EXPECT_EQ(CalculationCurrentFlag, 1) << control;
        EXPECT_EQ(ProjectSavedFlag, 0) << control;
    }
}

TEST_F(MainFormTest, MaterialAndGeometryTabsInvalidateAndDisableTheCalculateButton) {
    for (int tab : {0, 1}) {
        PretendCalculated();
        // The button is enabled by hand, so that finding it disabled afterwards can be put down to
        // the change of tab.
        GuiEnableControl(MainWindow, CalculateButton, true);
        SelectTab(tab);
        EXPECT_TRUE(ResultsInvalidated()) << tab;
        EXPECT_FALSE(Enabled(CalculateButton)) << tab;
        EXPECT_EQ(ProjectSavedFlag, 1) << "a change of tab is no change of the project";
    }
}

TEST_F(MainFormTest, LoadTabWithCompleteSpansEnablesTheCalculateButton) {
    EnterThreeSpans();
    for (int tab : {2, 3}) {
        // Each round goes back to the geometry tab, which disables the button. The enabled state
        // checked below therefore comes from entering this load tab and not from the round before.
        SelectTab(1);
        ASSERT_FALSE(Enabled(CalculateButton));
        SelectTab(tab);
        EXPECT_TRUE(Enabled(CalculateButton)) << tab;
        EXPECT_EQ(GuiGetState(MainWindow, InputPanel), tab);
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(MainFormTest, LoadTabWithIncompleteSpansSendsTheUserBackToGeometrie) {
    UseOwnSection();
    SelectTab(1);
    Choose(3, 1);  // two spans
    SetText(48, "4500");
    // A second span of 45 mm is too short. Moving to the load tab empties this field and puts the
    // panel back to tab 1, where the length has to be entered anew.
    SetText(49, "45");
    SelectTab(2);
    EXPECT_FALSE(Enabled(CalculateButton));
    EXPECT_EQ(GuiGetState(MainWindow, InputPanel), 1);
    EXPECT_EQ(Text(49), "");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Title, TextTable[325]);
    // The literal text is checked beside the table entry: comparing with TextTable alone would
    // still pass if the table held another text at this index.
    EXPECT_EQ(Messages()[0].Title, "Eingabe nicht vollständig oder Stäbe zu kurz!");
    EXPECT_EQ(Messages()[0].Text, TextTable[326]);
}

TEST_F(MainFormTest, SystemMessagesForCantileverTotalLengthAndShortSystem) {
    // The first row ticks the left cantilever but enters no length for it in field 47. The next
    // two enclose the limit of the total length: 6000 + 6000 + 6001 = 18001 mm is refused, 18000
    // mm passes without a message. The last row, 3 * 700 = 2100 mm, brings up a notice and still
    // enables the button, so a message alone does not mean refusal.
    const struct { bool left; std::string spans[3]; std::string title; bool enabled; } cases[] = {
        {true, {"4000", "4000", "4000"}, TextTable[333], false},
        {false, {"6000", "6000", "6001"}, TextTable[337], false},
        {false, {"6000", "6000", "6000"}, "", true},
        {false, {"700", "700", "700"}, TextTable[987], true},
    };
    UseOwnSection();
    for (const auto &c : cases) {
        SelectTab(1);
        // The box is set in every row, as the tick of the first row would otherwise carry over
        // into the rows without a cantilever.
        GuiSetState(MainWindow, 18, c.left ? 1 : 0);
        Event(18);
        for (int k = 0; k < 3; ++k) SetText(48 + k, c.spans[k]);
        // Clearing here drops whatever the entries above may have shown, so the count below covers
        // the change of tab alone.
        GuiTestClearShown();
        SelectTab(3);
        EXPECT_EQ(Enabled(CalculateButton), c.enabled) << c.spans[2];
        if (c.title.empty()) {
            EXPECT_TRUE(Messages().empty());
        } else {
            ASSERT_EQ(Messages().size(), 1u) << c.spans[2];
            EXPECT_EQ(Messages()[0].Title, c.title);
        }
    }
    EXPECT_EQ(TextTable[987], "Achtung!");
}

TEST_F(MainFormTest, FewerSpansEmptyAndDisableTheFieldsOfTheDroppedSpan) {
    EnterThreeSpans();
    // The fields come in groups of seven, from the left cantilever over five spans to the right
    // cantilever. The third span is therefore at offset 3: 47 + 3 = 50 for the length, 70 + 3 = 73
    // and 77 + 3 = 80 for a point load and its position.
    for (int c : {59, 73, 80, 87, 94}) SetText(c, "1");
    Choose(3, 1);
    for (int c : {50, 59, 73, 80, 87, 94}) {
        EXPECT_EQ(Text(c), "") << c;
        EXPECT_FALSE(Enabled(c)) << c;
    }
    // Two spans share one inner support, so only the first of the two support flags checked is
    // set. SpanCountFlags is indexed by the number of spans itself, and the flag of the former
    // count 3 has to be cleared.
    EXPECT_EQ(SpanCount, 2.0f);
    EXPECT_EQ(InnerSupportFlags[1], 1.0f);
    EXPECT_EQ(InnerSupportFlags[2], 0.0f);
    EXPECT_EQ(SpanCountFlags[2], 1.0f);
    EXPECT_EQ(SpanCountFlags[3], 0.0f);
}

TEST_F(MainFormTest, UntickingACantileverEmptiesItsLengthAndLoadFields) {
    EnterThreeSpans();
    GuiSetState(MainWindow, 19, 1);
    Event(19);
    EXPECT_EQ(CantileverChecks.Right, 1);
    // These are the fields at offset 6 of their groups, for example 47 + 6 = 53 for the length and
    // 70 + 6 = 76 for a point load.
    for (int c : {53, 62, 76, 83, 90, 97}) {
        EXPECT_TRUE(Enabled(c)) << c;
        // Every field gets a text while it is enabled; a field that was empty from the start could
        // not show that unticking empties it.
        SetText(c, "12");
    }
    GuiSetState(MainWindow, 19, 0);
    Event(19);
    for (int c : {53, 62, 76, 83, 90, 97}) {
        EXPECT_EQ(Text(c), "") << c;
        EXPECT_FALSE(Enabled(c)) << c;
    }
    EXPECT_EQ(CantileverChecks.Right, 0);
}

TEST_F(MainFormTest, LongPrintOutDisablesThePreviewAndTheShortOneEnablesIt) {
    GuiSetState(MainWindow, 325, 1);
    // Controls 325 (long) and 324 (short) exclude each other. The test sets both states itself
    // here, whereas in the second half it ticks 324 alone and expects the handler to clear 325.
    GuiSetState(MainWindow, 324, 0);
    Event(325);
    EXPECT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 276));
    EXPECT_EQ(PreviewPageCapacity, 18);
    EXPECT_EQ(PreviewImageDepth, 8);
    EXPECT_EQ(PreviewMaxZoom, 0);
    GuiSetState(MainWindow, 324, 1);
    Event(324);
    EXPECT_EQ(GuiGetState(MainWindow, 325), 0);
    EXPECT_TRUE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 276));
    EXPECT_EQ(PreviewPageCapacity, 5);
    EXPECT_EQ(PreviewMaxZoom, 1);
}

TEST_F(MainFormTest, WithoutTheAccessFileEveryAnswerIsRefused) {
    // The answer must be queued before the event, because the handler asks for the code while it
    // runs. The prompt is the first box shown and the file's problem follows it, so an answer is
    // needed even where the file cannot be used.
    GuiTestQueueInputAnswer(true, "anything");
    GuiSetState(MainWindow, 248, 1);
    Event(248);
    ASSERT_FALSE(GuiTestShown().empty());
    EXPECT_EQ(GuiTestShown()[0].Kind, GUI_SHOWN_INPUT);
    EXPECT_TRUE(GuiTestShown()[0].Masked);
    EXPECT_EQ(GuiTestShown()[0].Title, TextTable[991]);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Title, "Zugangsdatei unbrauchbar");
    // With no usable file there is nothing to compare the answer with, so the message must not
    // sound like a wrong code.
    EXPECT_EQ(Messages()[0].Text.find("Zutritt verweigert"), std::string::npos);
    // The handler takes the tick back, so the box agrees with the mode that is still in force.
    EXPECT_EQ(GuiGetState(MainWindow, 248), 0);
    EXPECT_EQ(ElementSource, 0);
    EXPECT_EQ(FreeSectionModeFlag, 0);
}

// An access file that cannot serve is never reported as a wrong code: each problem says what is
// wrong with the file and where it is (a pipe without a writer must not hold the program), and only
// a usable file with another code gives "Zutritt verweigert !".
TEST_F(MainFormTest, AccessFileProblemsAreToldApartFromAWrongCode) {
    const std::string path = ::testing::TempDir() + "qdm-access-kinds-" + std::to_string(getpid());
    // One valid line serves the rows whose content is nullptr. In those rows the file's content is
    // in order, and the refusal has to come from the file mode or from the answer.
    const std::string good = MakeAccessLine("Balken");
    // One row describes what stands at the path, the code typed and the box expected. An empty
    // content string means an empty file, while nullptr means the valid line, so the two must not
    // be exchanged.
    struct Case {
        const char *name;
        int kind;  // 0 none, 1 file with `content`, 2 folder, 3 pipe
        const char *content;
        mode_t mode;
        const char *answer;
        std::string title, text;
    } cases[] = {
        {"missing", 0, "", 0600, "Balken", "Zugangsdatei unbrauchbar",
         "Der Querschnittsmodus bleibt gesperrt: die Datei mit dem Zugangscode fehlt (" + path + ")."},
        {"empty", 1, "", 0600, "Balken", "Zugangsdatei unbrauchbar",
         "Der Querschnittsmodus bleibt gesperrt: die Datei mit dem Zugangscode ist leer (" + path + ")."},
        {"damaged", 1, "$argon2id$kaputt\n", 0600, "Balken", "Zugangsdatei unbrauchbar",
         "Der Querschnittsmodus bleibt gesperrt: die Datei mit dem Zugangscode enthält keine gültige Zeile (" + path +
             ")."},
        {"folder", 2, "", 0700, "Balken", "Zugangsdatei unbrauchbar",
         "Der Querschnittsmodus bleibt gesperrt: unter dem Namen der Zugangsdatei steht keine Datei (" + path + ")."},
        {"pipe", 3, "", 0600, "Balken", "Zugangsdatei unbrauchbar",
         "Der Querschnittsmodus bleibt gesperrt: unter dem Namen der Zugangsdatei steht keine Datei (" + path + ")."},
        {"others may write", 1, nullptr, 0622, "Balken", "Zugangsdatei unbrauchbar",
         "Der Querschnittsmodus bleibt gesperrt: die Datei mit dem Zugangscode gehört nicht Ihnen oder kann von "
         "anderen geändert werden (" + path + ")."},
        {"wrong code", 1, nullptr, 0600, "Brett", "Falsches Passwort", "Zutritt verweigert !"},
    };
    setenv("QDM_ACCESS_FILE", path.c_str(), 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == 1) {
            std::ofstream(path) << (c.content ? std::string(c.content) : good + "\n");
            // The mode is set after the file is written because a new file's mode is reduced by
            // the umask. Under the common umask 022 a requested 0622 would become 0600, and the
            // row on write permission would test nothing.
            chmod(path.c_str(), c.mode);
        }
        if (c.kind == 2) mkdir(path.c_str(), c.mode);
        if (c.kind == 3) mkfifo(path.c_str(), c.mode);
        GuiTestClearShown();
        GuiTestQueueInputAnswer(true, c.answer);
        GuiSetState(MainWindow, 248, 1);
        Event(248);
        // One of the two calls fits what was created: unlink takes a file or a pipe, rmdir an
        // empty folder, and the other fails without effect. They stand before the assertions, so a
        // failing ASSERT leaves nothing at the path, and the next row finds it free.
        unlink(path.c_str());
        rmdir(path.c_str());
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].Title, c.title);
        EXPECT_EQ(Messages()[0].Text, c.text);
        EXPECT_EQ(GuiGetState(MainWindow, 248), 0);
        EXPECT_EQ(FreeSectionModeFlag, 0);
    }
    unsetenv("QDM_ACCESS_FILE");
}

// The new boxes in French and Italian: the file's problem and its place, no blank before a colon.
TEST_F(MainFormTest, AccessFileProblemIsToldInFrenchAndItalian) {
    // Nothing is created at this path, so both languages report the reason for a missing file.
    const std::string path = ::testing::TempDir() + "qdm-access-lang-" + std::to_string(getpid());
    setenv("QDM_ACCESS_FILE", path.c_str(), 1);
    const struct { void (*command)(); const char *title, *text; } cases[] = {
        {CommandFrench, "Fichier d'accès inutilisable", "Le mode section reste verrouillé: le fichier du code d'accès est introuvable ("},
        {CommandItalian, "File d'accesso inutilizzabile", "La modalità sezione resta bloccata: il file del codice d'accesso non esiste ("},
    };
    for (const auto &c : cases) {
        // The language is switched before the event, since the handler takes its texts at the
        // moment it shows the box.
        c.command();
        GuiTestClearShown();
        GuiTestQueueInputAnswer(true, "Balken");
        GuiSetState(MainWindow, 248, 1);
        Event(248);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].Title, c.title);
        EXPECT_EQ(Messages()[0].Text, std::string(c.text) + path + ").");
    }
    unsetenv("QDM_ACCESS_FILE");
}

TEST_F(MainFormTest, TheStoredCodeOpensTheFreeCrossSectionModeAndUncheckingLeavesIt) {
    const std::string path = ::testing::TempDir() + "qdm-access-ui-" + std::to_string(getpid());
    // Salt "ab", code "c": the hash of "abc".
    std::ofstream(path) << "sha256:ab:ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\n";
    // Write permission for others would have the file refused even with the right code, as the
    // modes 0622 and 0666 show in the neighbouring tests.
    chmod(path.c_str(), 0600);
    setenv("QDM_ACCESS_FILE", path.c_str(), 1);
    GuiTestQueueInputAnswer(true, "c");
    GuiSetState(MainWindow, 248, 1);
    Event(248);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ElementSource, 1);
    EXPECT_EQ(FreeSectionModeFlag, 1);
    // Entering the mode swaps the inputs: control 246 becomes usable, while the series list 9 and
    // the fire class list 15 disappear.
    EXPECT_TRUE(Enabled(246));
    EXPECT_FALSE(GuiControlVisible(MainWindow, 9));
    EXPECT_FALSE(GuiControlVisible(MainWindow, 15));
    EXPECT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 273));

    // No answer is queued for this event. The code guards the way into the mode, while unticking
    // leads out of it without a prompt.
    GuiSetState(MainWindow, 248, 0);
    Event(248);
    EXPECT_EQ(ElementSource, 0);
    EXPECT_EQ(FreeSectionModeFlag, 0);
    EXPECT_FALSE(Enabled(246));
    EXPECT_TRUE(GuiControlVisible(MainWindow, 9));
    EXPECT_TRUE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 274));
    EXPECT_EQ(GuiGetState(MainWindow, 318), 1);
    unsetenv("QDM_ACCESS_FILE");
    unlink(path.c_str());
}

TEST_F(MainFormTest, AccessFileThatOthersMayWriteIsRefusedWithItsReason) {
    const std::string path = ::testing::TempDir() + "qdm-access-open-" + std::to_string(getpid());
    std::ofstream(path) << MakeAccessLine("Balken") << "\n";
    chmod(path.c_str(), 0666);
    setenv("QDM_ACCESS_FILE", path.c_str(), 1);
    GuiTestQueueInputAnswer(true, "Balken");
    GuiSetState(MainWindow, 248, 1);
    Event(248);
    // The variable and the file are removed before the first ASSERT, which would otherwise leave
    // the function and pass them on to later tests.
    unsetenv("QDM_ACCESS_FILE");
    unlink(path.c_str());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text, "Der Querschnittsmodus bleibt gesperrt: die Datei mit dem Zugangscode gehört nicht "
                                  "Ihnen oder kann von anderen geändert werden (" + path + ").");
    // The typed code is the right one here, yet it must not appear in the message.
    EXPECT_EQ(Messages()[0].Text.find("Balken"), std::string::npos);
    EXPECT_EQ(GuiGetState(MainWindow, 248), 0);
    EXPECT_EQ(FreeSectionModeFlag, 0);
}

// The handler compares the chosen text with the one remembered in LastElementTexts. An event that
// brings the same text leaves the project's saved state alone; a new text clears it and is
// remembered in turn.
TEST_F(MainFormTest, SameSeriesTextAgainDoesNothing) {
    ProjectSavedFlag = 1;
    Event(9);  // still "Bitte auswählen", as remembered at the start
    EXPECT_EQ(ProjectSavedFlag, 1);
    Choose(9, 7);
    EXPECT_EQ(ProjectSavedFlag, 0);
    EXPECT_EQ(LastElementTexts.Series, GuiGetItemText(MainWindow, 9, 7));
}

} // namespace

namespace {

TEST_F(MainFormTest, AcousticProfileAddsZ1pOnceAndAnotherProfileTurnsZ1pIntoZ1) {
    ASSERT_EQ(GuiCountItems(MainWindow, 13), 3);
    Choose(12, 3);  // "Akustik"
    // The acoustic profile inserts one entry at index 2 of the additional layers, which makes 3 +
    // 1 = 4. Leaving the profile removes it again, so a second visit must not find it twice.
    ASSERT_EQ(GuiCountItems(MainWindow, 13), 4);
    EXPECT_EQ(GuiGetItemText(MainWindow, 13, 2), TextTable[265]);
    EXPECT_EQ(ElementCodes.ProfileCode, LabelTable[18]);
    Choose(13, 2);
    EXPECT_EQ(ElementCodes.AdditionalLayerText, TextTable[265]);
    Choose(12, 1);  // "geschlossen"
    EXPECT_EQ(GuiCountItems(MainWindow, 13), 3);
    // The chosen item 2 has just been removed from the list. The selection moves to item 1, and
    // text and code follow it, so the element does not keep a layer its profile no longer offers.
    EXPECT_EQ(GuiGetState(MainWindow, 13), 1);
    EXPECT_EQ(ElementCodes.AdditionalLayerText, TextTable[269]);
    EXPECT_EQ(ElementCodes.AdditionalLayerCode, "Z1");
    EXPECT_EQ(ElementCodes.ProfileCode, "");
    Choose(12, 2);
    EXPECT_EQ(ElementCodes.ProfileCode, "reflektierend");
}

TEST_F(MainFormTest, AcousticSoffitWithGranularFillSeriesWarnsWithoutAdditionalLayer) {
    Choose(9, 7);
    int acoustic = -1;
    // The acoustic entry is looked up by its text, so the test does not rely on its position in
    // the profile list of this series. The start value -1 makes a missing entry fail at the ASSERT
    // below.
    for (int i = 0; i < GuiCountItems(MainWindow, 12); ++i)
        if (GuiGetItemText(MainWindow, 12, i) == LabelTable[18]) acoustic = i;
    ASSERT_GE(acoustic, 0);
    Choose(12, acoustic);
    // The message has to come from the change of series that follows, not from the choice of the
    // profile.
    GuiTestClearShown();
    Choose(9, 1);  // the acoustic soffit stays, now on a series with granular fill
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Title, TextTable[257]);
    EXPECT_EQ(Messages()[0].Text, TextTable[258] + "\n" + TextTable[259] + "\n" + TextTable[260]);
}

TEST_F(MainFormTest, SeriesChangeKeepsTheHeightWithinTheBoundOfTheNewSeries) {
    Choose(9, 7);  // "SARVO Tiska Q3": heights up to item 14
    ASSERT_GT(GuiCountItems(MainWindow, 10), 12);
    // Item 12 is allowed for this series but lies above the bound 2 of the next one, so it is
    // reduced to 2. It is not reset to 0, and item 1 further down survives the change back because
    // 1 is below 14.
    Choose(10, 12);
    Choose(9, 3);  // "SARVO Sonvara Q klassik": heights up to item 2
    EXPECT_EQ(GuiGetState(MainWindow, 10), 2);
    Choose(10, 1);
    Choose(9, 7);  // a height within the bound stays
    EXPECT_EQ(GuiGetState(MainWindow, 10), 1);
}

TEST_F(MainFormTest, SeriesStateFourAllowsOneAdditionalLayerAtMost) {
    Choose(9, 4);
    // Item 2 exists in the list but is over the limit for this series. The handler puts the
    // selection back to 1 and stores the corrected index, so control and AdditionalLayerIndex
    // agree.
    Choose(13, 2);
    EXPECT_EQ(GuiGetState(MainWindow, 13), 1);
    EXPECT_EQ(AdditionalLayerIndex, 1);
    EXPECT_EQ(AdditionalLayerChangedFlag, 1);
    ProjectSavedFlag = 1;
    // AdditionalLayerChangedFlag describes the latest event only: repeating the same choice clears
    // it, and the project stays marked as saved.
    Event(13);  // unchanged
    EXPECT_EQ(AdditionalLayerChangedFlag, 0);
    EXPECT_EQ(ProjectSavedFlag, 1);
}

TEST_F(MainFormTest, FireClassChoiceShowsTheNoticeOfItsVerifications) {
    Choose(15, 1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Title, "HINWEIS ZUR BERECHNUNG:");
    // The class name is placed between two table texts, so the notice names the class just chosen.
    // R-0 has no notice but is still remembered in LastFireClassText.
    EXPECT_EQ(Messages()[0].Text, TextTable[1117] + "R-30.\n" + TextTable[1120]);
    GuiTestClearShown();
    Choose(15, 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(LastFireClassText, "R-0");
}

TEST_F(MainFormTest, WoodChoiceSetsTheWoodCode) {
    Choose(9, 7);  // with a series chosen: without one the element lists reset the wood choice
    Choose(11, 1);
    EXPECT_EQ(ElementCodes.WoodCode, "FI");
    Choose(11, 2);
    EXPECT_EQ(ElementCodes.WoodCode, "WT");
    Choose(11, 0);
    EXPECT_EQ(ElementCodes.WoodCode, "");
}

} // namespace

namespace {

TEST_F(MainFormTest, LoadTabWithAFailingMaterialTabLeavesTheCalculateButtonDisabled) {
    EnterThreeSpans();
    // EnterThreeSpans has left a complete system, so the refusal can only come from the material.
    // The panel goes back to tab 0, not to the geometry tab as with incomplete spans.
    ElementSource = 1;  // free cross-section mode without an applied section: the Material tab fails
    GuiTestClearShown();
    SelectTab(2);
    EXPECT_FALSE(Enabled(CalculateButton));
    EXPECT_EQ(GuiGetState(MainWindow, InputPanel), 0);
    // Only the Material tab's own message: the system is not checked after a failed Material tab.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Title, "Eingabe ist nicht vollständig");
    ElementSource = 2;
    // The failed check left the panel on the Material tab. The way over the geometry tab and then
    // to the loads repeats the checks, and the system entered at the start still passes.
    SelectTab(1);
    SelectTab(2);
    EXPECT_TRUE(Enabled(CalculateButton));
    // ElementSource is a global and outlives this test, so it is put back to 0 for the following
    // ones.
    ElementSource = 0;
}

} // namespace
