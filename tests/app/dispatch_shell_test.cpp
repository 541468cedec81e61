// The event loop's dispatch: one handler per event by window and control number, commands by
// number after the control handlers, command 2 only from the help popup, one command-line
// argument per turn, the preview's wheel, paging and zoom, the result window's remembered options,
// the editor's focus record and the F1 + F12 exit.
#include "shell_fixture.h"

#include "analysis/analysis.h"
#include "report/report.h"
#include "section/section.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace {

using DispatchTest = ShellTest;

// One expected entry of the control table; a null handler says that the event must be ignored.
struct Route {
    int window, control;
    HandlerProcedure handler;
};

// Looks handlers up without starting the program or calling them. Control numbers repeat between
// windows, so the window has to take part in the search: 301 is an information icon in the main
// window and the moments button in the result window. Runs of fields are tried at chosen numbers,
// with neighbours that belong to another handler, such as 76 for loads and 77 for positions.
TEST_F(DispatchTest, EachControlGoesToTheHandlerOfItsWindow) {
    const Route routes[] = {
        {MainWindow, 1, HandleInputPanelTab},
        {MainWindow, 243, HandleCalculateButton},
        {MainWindow, 9, HandleElementSeriesChoice},
        {MainWindow, 13, HandleAdditionalLayerChoice},
        {MainWindow, 15, HandleFireResistanceChoice},
        {MainWindow, 324, HandlePrintLengthOption},
        {MainWindow, 325, HandlePrintLengthOption},
        {MainWindow, 26, HandlePartitionOption},
        {MainWindow, 47, HandleLengthField},
        {MainWindow, 53, HandleLengthField},
        {MainWindow, 54, HandleSnowLoadField},
        {MainWindow, 55, HandleFillDensityField},
        {MainWindow, 56, HandleLoadField},
        {MainWindow, 69, HandleLoadField},
        {MainWindow, 76, HandleLoadField},
        {MainWindow, 77, HandlePointLoadPositionField},
        {MainWindow, 84, HandleLoadField},
        {MainWindow, 97, HandlePointLoadPositionField},
        {MainWindow, 110, HandleProjectTextField},
        {MainWindow, 112, HandleAltitudeField},
        {MainWindow, 113, HandleShapeCoefficientField},
        {MainWindow, 284, HandleInformationIcon},
        {MainWindow, 301, HandleInformationIcon},  // the vibration row's icon, not the moments button
        {MainWindow, 308, HandleInformationIcon},
        {ResultWindow, 301, ResultShowMoments},
        {ResultWindow, 304, ResultShowDeflections},
        {ResultWindow, 305, ResultCloseWindow},
        {ResultWindow, 403, ResultDeflectionOption},
        {ResultWindow, 505, ResultCombinationOption},
        {PreviewWindow, 702, PreviewPageBack},
        {PreviewWindow, 706, PreviewClose},
        {HelpPopupWindow, 949, CloseHelpPopup},
        {SectionEditorWindow, 6002, HandleSectionEditorControl},
        {SectionEditorWindow, 222, HandleSectionEditorControl},
        // Controls without a handler, and windows whose events are not routed.
        {MainWindow, 14, nullptr},
        {MainWindow, 307, nullptr},
        {MainWindow, 317, nullptr},
        {MainWindow, 253, nullptr},
        {ResultWindow, 300, nullptr},
        {PreviewWindow, 700, nullptr},
        {HelpPopupWindow, 951, nullptr},
        {SectionLoaderWindow, 6002, nullptr},
        {7, 1, nullptr},
    };
    // The window and control are added to the message, since a bare handler address would not tell
    // which row failed.
    for (const Route &r : routes)
        EXPECT_EQ(FindControlHandler(r.window, r.control), r.handler)
            << "window " << r.window << " control " << r.control;
}

// Other commands are found whichever window sends them, here the main window, the editor and the
// popup. Command 2 depends on its sender, and 281, just after the language commands, has no
// handler.
TEST_F(DispatchTest, CommandsCountFromEveryWindowExceptCommandTwo) {
    EXPECT_EQ(FindCommandHandler(MainWindow, 273), CommandOpenProject);
    EXPECT_EQ(FindCommandHandler(SectionEditorWindow, 276), CommandPrintPreview);
    EXPECT_EQ(FindCommandHandler(HelpPopupWindow, 280), CommandItalian);
    EXPECT_EQ(FindCommandHandler(HelpPopupWindow, 2), CommandCloseHelpPopup);
    EXPECT_EQ(FindCommandHandler(MainWindow, 2), nullptr);
    EXPECT_EQ(FindCommandHandler(SectionEditorWindow, 2), nullptr);
    EXPECT_EQ(FindCommandHandler(MainWindow, 281), nullptr);
}

TEST_F(DispatchTest, EscClosesTheHelpPopupOnlyWhenItComesFromThePopup) {
    ASSERT_TRUE(StartProgram());
    ASSERT_TRUE(GuiOpenWindow(HelpPopupWindow, 10, 10, 200, 100, "help", GUI_WINDOW_BORDERLESS));
    // Puts the main window in the state it has while a popup is open, disabled, so that closing
    // the popup must be seen to enable it again.
    GuiEnableWindow(MainWindow, false);
    // Command 2 from the main window finds no handler, so the popup must stay and the main window
    // must remain disabled.
    HandleEvent(CommandEvent(MainWindow, 2));
    EXPECT_TRUE(GuiWindowExists(HelpPopupWindow));
    EXPECT_FALSE(GuiWindowEnabled(MainWindow));
    HandleEvent(CommandEvent(HelpPopupWindow, 2));
    EXPECT_FALSE(GuiWindowExists(HelpPopupWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
}

TEST_F(DispatchTest, HelpPopupClosesWithItsCloseIcon) {
    ASSERT_TRUE(StartProgram());
    ASSERT_TRUE(GuiOpenWindow(HelpPopupWindow, 10, 10, 200, 100, "help", GUI_WINDOW_BORDERLESS));
    GuiEnableWindow(MainWindow, false);
    // Control 951 of the popup has no handler, so its event must leave the window open; 949 is the
    // one that closes it.
    HandleEvent(ControlEvent(HelpPopupWindow, 951));
    EXPECT_TRUE(GuiWindowExists(HelpPopupWindow));
    HandleEvent(ControlEvent(HelpPopupWindow, 949));
    EXPECT_FALSE(GuiWindowExists(HelpPopupWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
}

TEST_F(DispatchTest, PreviewCommandStartsOnPageOneAtHalfSize) {
    ASSERT_TRUE(StartProgram());
    HandleEvent(CommandEvent(MainWindow, 276));
    EXPECT_EQ(PreviewZoom, 0.5f);
    // Page n of the preview is picture 900 + n, so the first page is 901 and the last is 900 plus
    // the number of pages.
    EXPECT_EQ(PreviewPageImage, 901);
    // The provisional 901 + the five pages of the short print-out is replaced by the rendering.
    EXPECT_EQ(PreviewLastPageImage, 900 + ReportPageNumber);
    EXPECT_EQ(PreviewOnFirstPageFlag, 1);
}

// The index is 1 for German, 2 for French and 3 for Italian, set by commands 278, 279 and 280. The
// final step returns to German, which shows that the start language can be chosen again.
TEST_F(DispatchTest, LanguageButtonsSetTheLanguageWhicheverWindowSendsThem) {
    ASSERT_TRUE(StartProgram());
    HandleEvent(CommandEvent(MainWindow, 279));
    EXPECT_EQ(LanguageIndex, 2);
    HandleEvent(CommandEvent(SectionEditorWindow, 280));
    EXPECT_EQ(LanguageIndex, 3);
    HandleEvent(CommandEvent(MainWindow, 278));
    EXPECT_EQ(LanguageIndex, 1);
}

// Three files: the first at start, the second on the first event, the third on the second.
TEST_F(DispatchTest, TheLoopTakesOneCommandLineArgumentPerTurn) {
    // The list must be set before the start, because StartProgram already takes the first argument
    // from it.
    SetCommandLineArgumentList({"a.qdm", "b.qdm", "c.qdm"});
    ASSERT_TRUE(StartProgram());
    EXPECT_EQ(ProjectPath, "a.qdm");
    // Set by hand to show that opening an argument clears the flag. It is set again before the
    // last turn, where nothing is opened and it must stay.
    OpenWithDialogFlag = 1;
    // No handler belongs to control 9999, so what changes here is the work that the loop does on
    // every turn, whatever the event was.
    HandleEvent(ControlEvent(MainWindow, 9999));
    EXPECT_EQ(ProjectPath, "b.qdm");
    EXPECT_EQ(OpenWithDialogFlag, 0);
    HandleEvent(ControlEvent(MainWindow, 9999));
    EXPECT_EQ(ProjectPath, "c.qdm");
    OpenWithDialogFlag = 1;
    HandleEvent(ControlEvent(MainWindow, 9999));
    // A turn with no argument left empties the path, so the last file is not opened again.
    EXPECT_EQ(ProjectPath, "");
    EXPECT_EQ(OpenWithDialogFlag, 1);  // nothing left to open
}

// Handlers take no event of their own and read these globals instead, so all five must be filled
// from the event before a handler runs.
TEST_F(DispatchTest, CurrentEventIsKeptForTheHandlers) {
    ASSERT_TRUE(StartProgram());
    HandleEvent(ControlEvent(MainWindow, 57, GUI_SUB_TEXT_CHANGED, GUI_TYPE_CHANGE));
    EXPECT_EQ(CurrentEventKind, GUI_EVENT_CONTROL);
    EXPECT_EQ(CurrentEventWindow, MainWindow);
    EXPECT_EQ(CurrentEventControl, 57);
    EXPECT_EQ(CurrentEventType, GUI_TYPE_CHANGE);
    EXPECT_EQ(CurrentEventSubKind, GUI_SUB_TEXT_CHANGED);
    HandleEvent(CommandEvent(MainWindow, 277));
    // For a command the control field holds the command number, so a handler must look at the kind
    // before it reads the number as a control.
    EXPECT_EQ(CurrentEventKind, GUI_EVENT_COMMAND);
    EXPECT_EQ(CurrentEventControl, 277);
}

// ---- Preview window ------------------------------------------------------------------------

void OpenPreviewWindow() {
    // An ASSERT in a helper returns from the helper alone. The calling test goes on, and its own
    // checks then fail on the missing window.
    ASSERT_TRUE(GuiOpenWindow(PreviewWindow, 10, 10, 600, 400, "preview", GUI_WINDOW_TITLE | GUI_WINDOW_SIZABLE));
    GuiCreateScrollArea(PreviewWindow, 700, 0, 40, 600, 360, 600, 2000, 30);
    // The buttons 701 to 706 stand side by side, 40 pixels apart, so the handlers find real
    // controls to enable and disable.
    for (int c = 701; c <= 706; ++c) GuiCreateButton(PreviewWindow, c, 40 * (c - 701), 0, 38, 38, "");
    GuiSetWheelEvents(PreviewWindow, true);
}

// Builds the event by hand and hands it to the dispatcher directly, without any simulated mouse. A
// positive delta means that the wheel is turned away from the user.
GuiEvent Wheel(int delta) {
    GuiEvent e;
    e.Kind = GUI_EVENT_WHEEL;
    e.Window = PreviewWindow;
    e.WheelDelta = delta;
    return e;
}

TEST_F(DispatchTest, WheelScrollsThePreviewByAThirdOfItsDistance) {
    ASSERT_TRUE(StartProgram());
    OpenPreviewWindow();
    // Starting at 300 leaves room above, so no step is cut off at the top edge: 300 - 120 / 3 =
    // 260, then 260 - 60 / 3 = 240.
    GuiSetScrollY(PreviewWindow, 700, 300);
    HandleEvent(Wheel(120));  // one notch away from the user: 40 pixels up
    EXPECT_EQ(GuiGetScrollY(PreviewWindow, 700), 260);
    HandleEvent(Wheel(60));   // a fine wheel's step: 20 pixels
    EXPECT_EQ(GuiGetScrollY(PreviewWindow, 700), 240);
    // -121 / 3 is -40 in integer division, which drops the remainder toward zero. Rounding down
    // would give -41 and a position of 281.
    HandleEvent(Wheel(-121)); // toward the user, the division truncating: 40 down
    EXPECT_EQ(GuiGetScrollY(PreviewWindow, 700), 280);
    // The same turn of the wheel over another window must leave the preview where it is.
    GuiEvent other = Wheel(120);
    other.Window = MainWindow;
    HandleEvent(other);
    EXPECT_EQ(GuiGetScrollY(PreviewWindow, 700), 280);
}

TEST_F(DispatchTest, ZoomStopsAtAQuarterAndAtTheShortPrintOutsFullSize) {
    ASSERT_TRUE(StartProgram());
    OpenPreviewWindow();
    // The upper limit is set here because no preview command has run in this test to choose it.
    PreviewMaxZoom = 1;
    PreviewZoom = 0.5f;
    HandleEvent(ControlEvent(PreviewWindow, 704));
    // Each click changes the zoom by 0.125. Eighths are exact in single precision, so the values
    // can be compared for equality and the limits are met without rounding.
    EXPECT_EQ(PreviewZoom, 0.375f);
    EXPECT_TRUE(GuiControlEnabled(PreviewWindow, 704));
    HandleEvent(ControlEvent(PreviewWindow, 704));
    EXPECT_EQ(PreviewZoom, 0.25f);
    // The button goes off on the click that reaches the limit, not on the next one, so the user
    // never has a live button that does nothing.
    EXPECT_FALSE(GuiControlEnabled(PreviewWindow, 704));
    EXPECT_TRUE(GuiControlEnabled(PreviewWindow, 705));

    // The zoom is moved back without an event, so the button for smaller is still off from the
    // step before. The first click on 705 must turn it on again, which the loop checks.
    PreviewZoom = 0.5f;
    for (float expected : {0.625f, 0.75f, 0.875f}) {
        HandleEvent(ControlEvent(PreviewWindow, 705));
        EXPECT_EQ(PreviewZoom, expected);
        EXPECT_TRUE(GuiControlEnabled(PreviewWindow, 705));
        EXPECT_TRUE(GuiControlEnabled(PreviewWindow, 704));
    }
    HandleEvent(ControlEvent(PreviewWindow, 705));
    EXPECT_EQ(PreviewZoom, 1.0f);
    EXPECT_FALSE(GuiControlEnabled(PreviewWindow, 705));
    // Every button but close leaves the keyboard focus on the page for the wheel.
    EXPECT_EQ(GuiGetFocus(PreviewWindow), 700);
}

// A report of three pages, a line on each (a page with nothing on it would not be one).
void ThreePages() {
    // Each of the two passes draws a line, moves the cursor to where a further 22 no longer fits
    // and so forces a page break. The line after the loop then puts something on page three.
    for (int page = 1; page < 3; ++page) {
        DrawReportLine(2.0f, "Zeile", ReportFont50);
        ReportCursorY = ReportPageTop() + 22.0f;
        BreakPageIfNeeded(22.0f);
    }
    DrawReportLine(2.0f, "Zeile", ReportFont50);
}

TEST_F(DispatchTest, PagingStopsAtTheFirstAndTheLastPage) {
    ASSERT_TRUE(StartProgram());
    const std::vector<ReportSection> sections = {ThreePages};
    // The override points at a local list, so it must be cleared before the test returns, or a
    // later rendering would read a list that no longer exists. The checks from here on are
    // EXPECTs, which let the test run through to that last line.
    ReportSectionsOverride = &sections;
    OpenPreviewWindow();
    // Page, last page and both flags are set by hand to the state on page one of three, because
    // the window was opened without the preview command.
    PreviewPageImage = 901;
    PreviewLastPageImage = 903;
    PreviewOnFirstPageFlag = 1;
    PreviewOnLastPageFlag = 0;
    // The dispatcher is called directly, so a disabled button does not hold the next event back.
    // That event therefore tests the handler's own stop at the first page.
    GuiEnableControl(PreviewWindow, 702, false);

    HandleEvent(ControlEvent(PreviewWindow, 702));  // back on the first page: nothing
    EXPECT_EQ(PreviewPageImage, 901);
    HandleEvent(ControlEvent(PreviewWindow, 703));
    EXPECT_EQ(PreviewPageImage, 902);
    // Leaving the first page clears its flag and turns the back button on. The walk goes 901, 902,
    // 903 and back, so both ends are reached and left once.
    EXPECT_EQ(PreviewOnFirstPageFlag, 0);
    EXPECT_TRUE(GuiControlEnabled(PreviewWindow, 702));
    HandleEvent(ControlEvent(PreviewWindow, 703));
    EXPECT_EQ(PreviewPageImage, 903);
    // Arriving at the last page sets its flag and turns the forward button off at once; the next
    // event finds nothing further to show.
    EXPECT_EQ(PreviewOnLastPageFlag, 1);
    EXPECT_FALSE(GuiControlEnabled(PreviewWindow, 703));
    HandleEvent(ControlEvent(PreviewWindow, 703));  // forward on the last page: nothing
    EXPECT_EQ(PreviewPageImage, 903);
    HandleEvent(ControlEvent(PreviewWindow, 702));
    EXPECT_EQ(PreviewPageImage, 902);
    EXPECT_EQ(PreviewOnLastPageFlag, 0);
    EXPECT_TRUE(GuiControlEnabled(PreviewWindow, 703));
    HandleEvent(ControlEvent(PreviewWindow, 702));
    EXPECT_EQ(PreviewPageImage, 901);
    EXPECT_EQ(PreviewOnFirstPageFlag, 1);
    EXPECT_FALSE(GuiControlEnabled(PreviewWindow, 702));
    ReportSectionsOverride = nullptr;
}

TEST_F(DispatchTest, ClosingThePreviewGivesTheMainWindowBack) {
    ASSERT_TRUE(StartProgram());
    OpenPreviewWindow();
    // The preview leaves the main window disabled while it is open, so its close handler has to
    // enable that window as well as destroy its own.
    GuiEnableWindow(MainWindow, false);
    HandleEvent(ControlEvent(PreviewWindow, 706));
    EXPECT_FALSE(GuiWindowExists(PreviewWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
}

// Returns the window's picture as the bytes of a PNG file, or an empty string when the grab fails.
// The process number in the name keeps test programs that run side by side from overwriting each
// other's file, and the file is removed after reading.
std::string GrabMainWindow(const std::string &name) {
    const std::string path = ::testing::TempDir() + "qdm-dispatch-" + std::to_string(getpid()) + "-" + name + ".png";
    if (!GuiGrabWindow(MainWindow, path)) return "";
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return bytes;
}

// The picture the calculate button shows (310, 311 or 312; 0 when none matches), told apart by
// grabbing the window as it is and with each candidate picture.
int CalculateButtonPicture() {
    // The grabs may differ in the button's picture alone, so the focus goes to a fixed control and
    // waiting redraws are finished first. The events caused by that are thrown away, so they do
    // not reach a later step.
    GuiSetFocus(MainWindow, InputPanel);
    GuiProcessPending();
    GuiClearEvents();
    const std::string now = GrabMainWindow("now");
    int found = 0;
    // The loop runs through all candidates and keeps the first match. It leaves the button with
    // the last picture tried, so a caller must set the picture again before its next check.
    for (int image : {CalculationNeededPicture, ChecksPassedPicture, ChecksFailedPicture}) {
        GuiSetControlImage(MainWindow, CalculateButton, image);
        GuiProcessPending();
        // Two failed grabs would both be empty and would compare equal, so an empty first grab
        // never counts as a match.
        if (found == 0 && !now.empty() && GrabMainWindow("candidate") == now) found = image;
    }
    return found;
}

// Closing the preview brings back the verdict of the calculation: passed only when every ratio is
// at most 1.0 (not a number fails), the vibration check did not fail and no combination met a
// service or duration class without a k_mod.
TEST_F(DispatchTest, ClosingThePreviewShowsTheVerdictOfTheLastCalculation) {
    // One calculation outcome and the picture expected for it. A vibration status of 1 belongs to
    // a passing case; 2 is the failure.
    struct VerdictCase {
        const char *name;
        float ratio;       // every utilisation ratio
        int vibration;     // VibrationStatus
        int kmodMissing;   // KmodMissingFlag
        int picture;
    };
    // A ratio of exactly 1.0 still passes. NaN compares false with everything, so a search for
    // ratios above 1.0 would let it through; the test has to be that each ratio is at most 1.0.
    const VerdictCase cases[] = {
        {"all checks pass, ratio exactly 1.0", 1.0f, 1, 0, ChecksPassedPicture},
        {"a ratio above 1.0", 1.01f, 0, 0, ChecksFailedPicture},
        {"a ratio that is not a number", std::numeric_limits<float>::quiet_NaN(), 0, 0, ChecksFailedPicture},
        {"vibration failed", 0.5f, 2, 0, ChecksFailedPicture},
        {"a combination without k_mod", 0.5f, 0, 1, ChecksFailedPicture},
    };
    ASSERT_TRUE(StartProgram());
    for (const VerdictCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (float &ratio : UtilisationRatios) ratio = 0.5f;
        // Just one ratio in the middle gets the value of the case and the others stay at 0.5, so a
        // single bad ratio must be enough to fail.
        UtilisationRatios[4] = c.ratio;
        VibrationStatus = c.vibration;
        KmodMissingFlag = c.kmodMissing;
        // A neutral picture is put on the button first, so the verdict seen afterwards can come
        // only from closing the preview and not from the case before.
        GuiSetControlImage(MainWindow, CalculateButton, CalculationNeededPicture);
        OpenPreviewWindow();
        GuiEnableWindow(MainWindow, false);
        HandleEvent(ControlEvent(PreviewWindow, 706));
        EXPECT_EQ(CalculateButtonPicture(), c.picture);
    }
    // These are globals that outlive the test, so they are put back for the tests that follow.
    for (float &ratio : UtilisationRatios) ratio = 0.0f;
    VibrationStatus = 0;
    KmodMissingFlag = 0;
}

// ---- Result window -------------------------------------------------------------------------

void OpenResultWindow() {
    ASSERT_TRUE(GuiOpenWindow(ResultWindow, 10, 10, 900, 500, "results", GUI_WINDOW_TITLE | GUI_WINDOW_SIZABLE));
    for (int c = 301; c <= 306; ++c) GuiCreateButton(ResultWindow, c, 10, 30 * (c - 301), 80, 25, "");
    for (int c = 401; c <= 405; ++c) GuiCreateOption(ResultWindow, c, 100, 30 * (c - 401), 80, 25, "", 0, c == 401);
    for (int c = 501; c <= 505; ++c) GuiCreateOption(ResultWindow, c, 200, 30 * (c - 501), 80, 25, "", 0, c == 501);
    // The remembered state is the deflection case 401, the combination 501 and view 1, the
    // moments. The options are then checked to agree with it, as the tests compare what is shown
    // with what is remembered.
    ResultWindowState = {401, 501, 1};
    GuiSetState(ResultWindow, 501, 1);
    GuiSetState(ResultWindow, 401, 1);
}

// Choose an option as a person would: it becomes checked, then its event arrives.
void Choose(int option) {
    GuiSetState(ResultWindow, option, 1);
    HandleEvent(ShellTest::ControlEvent(ResultWindow, option));
}

TEST_F(DispatchTest, DeflectionViewShowsTheRememberedCaseNotTheLastChosen) {
    ASSERT_TRUE(StartProgram());
    OpenResultWindow();
    HandleEvent(ControlEvent(ResultWindow, 304));
    EXPECT_EQ(ResultWindowState.View, 4);
    // Choosing a case does not store it yet. Pressing the deflection button again while in that
    // view therefore goes back to the remembered 401.
    Choose(403);
    HandleEvent(ControlEvent(ResultWindow, 304));
    EXPECT_EQ(GuiGetState(ResultWindow, 401), 1);
    EXPECT_EQ(GuiGetState(ResultWindow, 403), 0);

    Choose(403);
    // Leaving for another view is the step that stores the chosen case, so 403 is still there on
    // the return to the deflection view.
    HandleEvent(ControlEvent(ResultWindow, 301));  // leaving the view keeps its case
    EXPECT_EQ(ResultWindowState.View, 1);
    EXPECT_EQ(ResultWindowState.DeflectionOption, 403);
    HandleEvent(ControlEvent(ResultWindow, 304));
    EXPECT_EQ(GuiGetState(ResultWindow, 403), 1);
}

TEST_F(DispatchTest, CombinationIsRememberedAcrossTheDeflectionView) {
    ASSERT_TRUE(StartProgram());
    OpenResultWindow();
    HandleEvent(ControlEvent(ResultWindow, 302));
    EXPECT_EQ(ResultWindowState.View, 2);
    Choose(503);
    // Unlike the deflection case, a combination is remembered as soon as it is chosen.
    EXPECT_EQ(ResultWindowState.CombinationOption, 503);
    HandleEvent(ControlEvent(ResultWindow, 304));
    // The option is changed without an event, so the remembered 503 stays as it was. The shear or
    // other force view opened next must restore 503 from the record and not read the option on
    // screen.
    GuiSetState(ResultWindow, 501, 1);  // the options hidden behind the deflection view change
    HandleEvent(ControlEvent(ResultWindow, 303));
    EXPECT_EQ(ResultWindowState.View, 3);
    EXPECT_EQ(GuiGetState(ResultWindow, 503), 1);
}

TEST_F(DispatchTest, ClosingTheResultWindowLetsTheCalculationRunAgain) {
    ASSERT_TRUE(StartProgram());
    OpenResultWindow();
    GuiEnableWindow(MainWindow, false);
    // Set to 1 so that the reset by the close handler can be seen. With the flag at 0 the results
    // no longer count as current and the calculation may be started again.
    CalculationCurrentFlag = 1;
    HandleEvent(ControlEvent(ResultWindow, 305));
    EXPECT_FALSE(GuiWindowExists(ResultWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
    EXPECT_EQ(CalculationCurrentFlag, 0);
}

// ---- Focus record and the emergency exit ----------------------------------------------------

TEST_F(DispatchTest, FocusRecordFollowsFocusEventsAndTheEditorsLayerFields) {
    ASSERT_TRUE(StartProgram());
    // The layer numbers below rest on this count: with three layers 5013 and 5023 exist and 5014
    // does not.
    ASSERT_EQ(LayerCount, 3);
    LastFocusedControl = 0;
    // Typing in a field is not the same as entering it: a text change in 6007 leaves the record
    // alone, and the focus event that follows sets it.
    HandleEvent(ControlEvent(SectionEditorWindow, 6007, GUI_SUB_TEXT_CHANGED, GUI_TYPE_CHANGE));
    EXPECT_EQ(LastFocusedControl, 0);
    HandleEvent(ControlEvent(SectionEditorWindow, 6007, GUI_SUB_FOCUS_GAINED, GUI_TYPE_FOCUS));
    EXPECT_EQ(LastFocusedControl, 6007);
    // Control 6004 is recorded on a change of selection, without any focus event.
    HandleEvent(ControlEvent(SectionEditorWindow, 6004, GUI_SUB_SELECTION_CHANGED, GUI_TYPE_CHANGE));
    EXPECT_EQ(LastFocusedControl, 6004);
    // The layer fields are 5010 + layer and 5020 + layer, and an ordinary control event is enough
    // to record them.
    HandleEvent(ControlEvent(SectionEditorWindow, 5013));  // layer 3 of 3
    EXPECT_EQ(LastFocusedControl, 5013);
    HandleEvent(ControlEvent(SectionEditorWindow, 5023));
    EXPECT_EQ(LastFocusedControl, 5023);
    HandleEvent(ControlEvent(SectionEditorWindow, 5014));  // layer 4 does not exist
    HandleEvent(ControlEvent(SectionEditorWindow, 5010));  // the top row box is no layer
    HandleEvent(ControlEvent(SectionEditorWindow, 5020));
    // All three events before this are outside layers 1 to 3: 5014 is above the layer count, and
    // 5010 and 5020 would be layer 0. The last valid field must therefore still be on record.
    EXPECT_EQ(LastFocusedControl, 5023);
}

TEST_F(DispatchTest, HoldingF1AndF12EndsTheProgramWithoutAQuestion) {
    ASSERT_TRUE(StartProgram());
    // The project is marked as unsaved, so a question about saving would have a reason to appear;
    // the empty list of shown dialogs at the end proves that none did.
    ProjectSavedFlag = 0;
    GuiTestSetKeyDown(GUI_KEY_F1, true);
    // The event itself carries no key. The loop looks at the state of the two keys on each turn,
    // so any event is enough to notice them, and F1 alone must not end the program.
    HandleEvent(ControlEvent(MainWindow, 9999));
    EXPECT_EQ(ProgramEndRequested, 0);
    GuiTestSetKeyDown(GUI_KEY_F12, true);
    HandleEvent(ControlEvent(MainWindow, 9999));
    EXPECT_EQ(ProgramEndRequested, 1);
    EXPECT_TRUE(GuiTestShown().empty());
}

} // namespace
