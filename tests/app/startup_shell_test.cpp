// Start-up: the order of its steps as far as they can be seen from outside, the single-instance
// question, the desktop measures, the start state of every control and shared value, and the first
// command-line argument.
#include "shell_fixture.h"

#include "analysis/analysis.h"
#include "catalogue/catalogue.h"
#include "program/data.h"
#include "input/input.h"
#include "section/section.h"

namespace {

using StartupTest = ShellTest;

TEST_F(StartupTest, FirstCopyOpensTheGermanMainWindowWithoutAQuestion) {
    ASSERT_TRUE(StartProgram());
    EXPECT_EQ(ProgramEndRequested, 0);
    EXPECT_EQ(FirstInstanceFlag, 1);
    EXPECT_TRUE(GuiTestShown().empty());
    ASSERT_TRUE(GuiWindowExists(MainWindow));
    EXPECT_TRUE(GuiWindowVisible(MainWindow));
    EXPECT_EQ(GuiGetWindowTitle(MainWindow), "   TARVOLIN QDM v8.08  -  neu");
    EXPECT_EQ(ProgramVersion, "8.08");
    EXPECT_EQ(ProjectFileName, "neu");
}

TEST_F(StartupTest, CanvasesFontsAndPicturesAreLoadedForTheWholeRun) {
    ASSERT_TRUE(StartProgram());
    EXPECT_EQ(GuiImageWidth(SystemSketchImage), 976);
    EXPECT_EQ(GuiImageHeight(SystemSketchImage), 336);
    EXPECT_EQ(GuiImagePixel(SystemSketchImage, 500, 200), GuiRgb(255, 255, 255));
    EXPECT_EQ(GuiImageWidth(ElementBannerImage), 976);
    EXPECT_EQ(GuiImageHeight(ElementBannerImage), 76);
    EXPECT_EQ(GuiImageWidth(ResultDiagramImage), 976);
    EXPECT_EQ(GuiImageHeight(ResultDiagramImage), 396);
    for (int font : {1, 2, 3, 5, 8, 9, 11, 12, 31, 32, 1240, 1241, 1246, 1256})
        EXPECT_TRUE(GuiFontExists(font)) << "font " << font;
    for (int i = 0; i < BuiltInPictureCount; ++i)
        EXPECT_TRUE(GuiImageExists(BuiltInPictures[i].Number)) << "picture " << BuiltInPictures[i].Number;
}

TEST_F(StartupTest, SecondCopyAsksInGermanAndNoEndsBeforeAnyWindow) {
    PretendOtherCopyRuns();
    GuiTestQueueMessageAnswer(GUI_ANSWER_NO);
    EXPECT_FALSE(StartProgram());
    EXPECT_EQ(ProgramEndRequested, 1);
    EXPECT_FALSE(GuiWindowExists(MainWindow));
    // The question comes after the pictures, fonts and texts were loaded.
    EXPECT_TRUE(GuiImageExists(SystemSketchImage));
    EXPECT_TRUE(GuiFontExists(32));
    ASSERT_EQ(GuiTestShown().size(), 1u);
    const GuiShown &shown = GuiTestShown()[0];
    EXPECT_EQ(shown.Kind, GUI_SHOWN_MESSAGE);
    EXPECT_EQ(shown.Buttons, GUI_MB_YES_NO);
    EXPECT_EQ(shown.Title, "Tarvolin QDM v 8.08");
    EXPECT_EQ(shown.Text, "Das Programm Tarvolin QDM wird\nauf diesem System bereits ausgeführt!\n"
                          "Möchten Sie fortfahren?");
    EXPECT_EQ(LastMessageAnswer, GUI_ANSWER_NO);
}

// A second copy leaves the first argument to the loop's first turn.
TEST_F(StartupTest, SecondCopyAfterYesStartsAndLeavesTheFirstArgumentToTheLoop) {
    PretendOtherCopyRuns();
    GuiTestQueueMessageAnswer(GUI_ANSWER_YES);
    SetCommandLineArgumentList({"first.qdm", "second.qdm"});
    ASSERT_TRUE(StartProgram());
    EXPECT_TRUE(GuiWindowExists(MainWindow));
    EXPECT_EQ(FirstInstanceFlag, 0);
    EXPECT_EQ(ProjectPath, "neu");
    HandleEvent(ControlEvent(MainWindow, 9999));
    EXPECT_EQ(ProjectPath, "first.qdm");
}

TEST_F(StartupTest, FirstCopyTakesTheFirstArgumentDuringStart) {
    SetCommandLineArgumentList({"first.qdm", "second.qdm", "third.qdm"});
    ASSERT_TRUE(StartProgram());
    EXPECT_EQ(ProjectPath, "first.qdm");
    EXPECT_EQ(OpenWithDialogFlag, 0);
}

// The lock file cannot be had: no question, start goes on, and the argument waits for the loop.
TEST_F(StartupTest, UnavailableLockStartsWithoutAQuestion) {
    GuiTestSetInstanceLockPath("/nonexistent-directory-of-qdm/lock");
    SetCommandLineArgumentList({"first.qdm"});
    ASSERT_TRUE(StartProgram());
    EXPECT_TRUE(GuiTestShown().empty());
    EXPECT_EQ(FirstInstanceFlag, 0);
    EXPECT_EQ(ProjectPath, "neu");
}

// ---- Desktop size --------------------------------------------------------------------------

// Text height of font `font` compared with Tahoma at 7 and at 8 points, to tell its size.
int TahomaPointsOf(int font) {
    GuiLoadFont(9901, "Tahoma", 7);
    GuiLoadFont(9902, "Tahoma", 8);
    auto height = [](int f) {
        GuiSetDrawFont(f);
        return GuiTextHeight("Hg");
    };
    int h = height(font);
    int result = h == height(9901) ? 7 : (h == height(9902) ? 8 : 0);
    GuiFreeFont(9901);
    GuiFreeFont(9902);
    return result;
}

struct DesktopCase {
    int width, height;
    int largeScreen;
    float scale;          // min(width / 1000, (height - 50) / 955), at most 1
    int editorFontPoints; // 8 from a scale of 0.9 on
    int windowW, windowH, scrollH;
};

// The editor's start values (scale 1.0) come before the scale is computed, so a small desktop's
// scale is what remains after start.
TEST_F(StartupTest, DesktopSizeGivesLargeScreenFlagEditorScaleAndWindowSize) {
    const DesktopCase cases[] = {
        {1024, 767, 0, 717.0f / 955.0f, 7, 1000, 677, 647},
        {1023, 768, 0, 718.0f / 955.0f, 7, 1003, 708, 708},
        {1024, 768, 1, 718.0f / 955.0f, 7, 1000, 708, 708},
        {1280, 1024, 1, 1.0f, 8, 1000, 708, 708},  // X 1.28, Y 1.020
        {800, 600, 0, 550.0f / 955.0f, 7, 780, 510, 480},
        {800, 814, 0, 0.8f, 7, 780, 708, 708},     // X = Y = 0.8
        {1000, 1005, 0, 1.0f, 8, 980, 708, 708},   // X = Y = 1.0
        {1024, 700, 0, 650.0f / 955.0f, 7, 1000, 610, 580},
        {1200, 960, 1, 910.0f / 955.0f, 8, 1000, 708, 708},  // 0.953: still the larger font
    };
    for (const DesktopCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        GuiTestSetDesktopSize(c.width, c.height);
        EXPECT_EQ(LargeScreenFlagFor(c.width, c.height), c.largeScreen);
        ASSERT_TRUE(StartProgram());
        EXPECT_EQ(LargeScreenFlag, c.largeScreen);
        EXPECT_FLOAT_EQ(EditorGuiScale, c.scale);
        EXPECT_EQ(TahomaPointsOf(1240), c.editorFontPoints);
        EXPECT_EQ(TahomaPointsOf(1241), 7);
        EXPECT_EQ(GuiWindowWidth(MainWindow), c.windowW);
        EXPECT_EQ(GuiWindowHeight(MainWindow), c.windowH);
        EXPECT_EQ(GuiControlHeight(MainWindow, MainScrollArea), c.scrollH);
        EXPECT_EQ(GuiControlWidth(MainWindow, MainScrollArea), c.windowW);
        GuiCloseWindow(MainWindow);
        GuiReleaseInstanceLock();
    }
}

// ---- Start state ---------------------------------------------------------------------------

struct ControlState {
    int control;
    int enabled;  // 1, 0, or -1: not checked
    int visible;
    int state;    // -9: not checked
    const char *text;  // nullptr: not checked
};

constexpr int kAny = -9;

TEST_F(StartupTest, EveryControlHasItsStartState) {
    ASSERT_TRUE(StartProgram());
    const ControlState table[] = {
        // Design code EN 1995-1-1, shown only. (After the whole start: the design code's load inputs
    // and the category mode have adjusted what the first steps set.)
        {317, 0, 1, 0, nullptr}, {318, 0, 1, 1, nullptr},
        // Snow off under EN 1995-1-1: the EC snow inputs show, disabled and empty; the DIN ones are hidden.
        {20, 1, 1, 0, nullptr}, {54, 0, 1, kAny, ""}, {121, 0, 1, kAny, nullptr},
        {122, 0, 1, kAny, nullptr}, {230, 0, 1, kAny, nullptr},
        {319, 0, 1, kAny, nullptr}, {320, 0, 1, kAny, ""}, {321, 0, 1, kAny, ""}, {322, 0, 1, kAny, nullptr},
        {148, -1, 0, kAny, nullptr}, {112, -1, 0, kAny, ""}, {21, -1, 0, 0, nullptr},
        {234, -1, 0, kAny, nullptr}, {235, -1, 0, kAny, nullptr}, {17, -1, 0, -1, nullptr},
        {113, -1, 0, kAny, ""}, {231, -1, 0, kAny, nullptr}, {232, -1, 0, kAny, nullptr},
        {233, -1, 0, kAny, nullptr},
        // Short print-out, but printing waits for a calculation.
        {324, 0, 1, 1, nullptr}, {325, 0, 1, 0, nullptr},
        {24, 1, 1, 0, nullptr}, {16, 1, 1, 0, "nein"},
        // Three spans: cantilevers and spans 4 and 5 without input.
        {47, 0, 1, kAny, ""}, {48, 1, 1, kAny, ""}, {49, 1, 1, kAny, ""}, {50, 1, 1, kAny, ""},
        {51, 0, 1, kAny, ""}, {52, 0, 1, kAny, ""}, {53, 0, 1, kAny, ""},
        {3, 1, 1, 2, "3"}, {18, 1, 1, 0, nullptr}, {19, 1, 1, 0, nullptr},
        // No fill.
        {55, 0, 1, kAny, ""}, {22, 0, 1, 0, nullptr},
        {124, 0, 1, kAny, nullptr}, {125, 0, 1, kAny, nullptr}, {210, 0, 1, kAny, nullptr},
        // Imposed loads by category ("keine", the first EC category), no partition allowance;
        // the category mode fixes duration "kurz" and psi 0.7 / 0.3.
        {23, 1, 1, 1, nullptr}, {4, 1, 1, 0, "keine"},
        {25, 1, 1, 1, nullptr}, {26, 1, 1, 0, nullptr}, {27, 1, 1, 0, nullptr},
        {144, 1, 1, kAny, nullptr}, {145, 1, 1, kAny, nullptr},
        {5, 0, 1, 1, "kurz"}, {149, 0, 1, kAny, nullptr}, {151, 1, 1, kAny, "kurz"},
        {7, 0, 1, 4, "0,7 / 0,3"}, {173, 0, 1, kAny, nullptr}, {174, 0, 1, kAny, nullptr},
        {175, 1, 1, kAny, "0,7 / 0,3"},
        // Editor button and calculate button wait.
        {246, 0, 1, kAny, nullptr}, {CalculateButton, 0, 1, kAny, nullptr},
        // Material tab: nothing chosen.
        {9, 1, 1, 0, "Bitte auswählen"}, {8, 1, 1, 0, ""}, {10, 1, 1, 0, "Bitte auswählen"},
        {11, 1, 1, 0, "Bitte auswählen"}, {12, 1, 1, 0, "Bitte auswählen"},
        {13, 1, 1, 0, "keine Zusatzlage"}, {14, 1, 1, 0, "1"}, {15, 1, 1, 0, "R-0"},
        {248, 1, 1, 0, nullptr}, {110, 1, 1, kAny, ""}, {111, 1, 1, kAny, ""},
        // Tab labels numbered among the result labels stay visible when the results are hidden.
        {202, 1, 1, kAny, nullptr}, {203, 1, 1, kAny, nullptr}, {204, 1, 1, kAny, nullptr},
        {205, 1, 1, kAny, nullptr}, {176, 1, 1, kAny, nullptr}, {177, 1, 1, kAny, nullptr},
        // Result strip: the banner shows, the results are hidden.
        {38, 1, 1, kAny, nullptr}, {BannerImageControl, 1, 1, kAny, nullptr},
        {SketchImageControl, 1, 1, kAny, nullptr}, {InputPanel, 1, 1, 0, nullptr},
    };
    for (const ControlState &row : table) {
        SCOPED_TRACE("control " + std::to_string(row.control));
        ASSERT_TRUE(GuiControlExists(MainWindow, row.control));
        if (row.enabled >= 0) { EXPECT_EQ(GuiControlEnabled(MainWindow, row.control), row.enabled == 1); }
        if (row.visible >= 0) { EXPECT_EQ(GuiControlVisible(MainWindow, row.control), row.visible == 1); }
        if (row.state != kAny) { EXPECT_EQ(GuiGetState(MainWindow, row.control), row.state); }
        if (row.text) { EXPECT_EQ(GuiGetText(MainWindow, row.control), row.text); }
    }
    // The load rows of absent fields take no input; spans 1 to 3 do (the q row waits for free mode).
    for (int first : {56, 63, 70, 77, 84, 91}) {
        for (int k = 0; k < 7; ++k) {
            const int c = first + k;
            const bool spanOneToThree = k >= 1 && k <= 3;
            SCOPED_TRACE("load field " + std::to_string(c));
            EXPECT_EQ(GuiControlEnabled(MainWindow, c), spanOneToThree && first != 63);
            EXPECT_EQ(GuiGetText(MainWindow, c), "");
        }
    }
    const int results[] = {39, 40, 41, 42, 43, 44, 45, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107,
                           108, 109, 152, 170, 172, 178, 201, 206, 209, 258, 259, 262, 269, 270, 271,
                           298, 299, 300, 301};
    for (int c : results) EXPECT_FALSE(GuiControlVisible(MainWindow, c)) << "result control " << c;
    EXPECT_EQ(GuiCountItems(MainWindow, 4), 14);  // the German list of EN 1991-1-1 categories
    EXPECT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 275));
    EXPECT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 276));
    for (int command : {273, 274, 277, 278, 279, 280})
        EXPECT_TRUE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, command)) << command;
}

TEST_F(StartupTest, SharedValuesHaveTheirStartValues) {
    UtilisationRatios[2] = 3.0f;
    FieldStiffness[4] = 1.0f;
    ElementSource = 2;
    FreeSectionModeFlag = 1;
    ASSERT_TRUE(StartProgram());
    for (float ratio : UtilisationRatios) EXPECT_EQ(ratio, 0.0f);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(FieldStiffness[k], 0.0f);
    EXPECT_EQ(LanguageIndex, 1);
    EXPECT_EQ(ElementSelectedFlag, 0);
    EXPECT_EQ(ElementSource, 0);
    EXPECT_EQ(PreviewImageDepth, 32);
    EXPECT_EQ(PreviewPageCapacity, 5);
    EXPECT_EQ(PreviewMaxZoom, 1);
    EXPECT_EQ(PreviewZoom, 1.0f);
    EXPECT_EQ(PreviewPageImage, 901);
    EXPECT_EQ(LiveLoadDurationClass, 2);  // medium at first, then short by the category mode
    EXPECT_EQ(LiveLoadPsi0, 0.7f);
    EXPECT_EQ(LiveLoadPsi2, 0.3f);
    EXPECT_EQ(LiveLoadInputMode, 0);
    EXPECT_EQ(LiveLoadCategoryIndex, 0);
    EXPECT_EQ(SnowDurationClass, 2);
    EXPECT_EQ(SnowDurationText, "kurz");
    EXPECT_EQ(SpanCount, 3.0f);
    EXPECT_EQ(SnowPsi0, 0.5f);
    EXPECT_EQ(SnowPsi2, 0.0f);
    EXPECT_EQ(FillPresentFlag, 0);
    EXPECT_EQ(ResultPanelShownFlag, 0);  // set to 1, then cleared by hiding the results
    EXPECT_EQ(MaterialTabPicture, StartPicture);
    EXPECT_EQ(FillKind, 0);
    EXPECT_EQ(ElementWidth, 0.0f);
    EXPECT_EQ(SelfWeightLineLoad, 0.0f);
    EXPECT_EQ(SelfWeightAreaLoad, 0.0f);
    EXPECT_EQ(FillArea, 0.0f);
    EXPECT_EQ(LastElementTexts.Series, "Bitte auswählen");
    EXPECT_EQ(LastElementTexts.Wood, "Bitte auswählen");
    EXPECT_EQ(LastElementTexts.Profile, "Bitte auswählen");
    EXPECT_EQ(LastFireClassText, "R-0");
    EXPECT_EQ(FireDesignAvailableFlag, 1);
    EXPECT_EQ(ElementCodes.ProfileCode, "");
    EXPECT_EQ(ElementCodes.WoodCode, "");
    EXPECT_EQ(ElementCodes.AdditionalLayerCode, "");
    EXPECT_EQ(ElementCodes.AdditionalLayerText, "keine Zusatzlage");
    EXPECT_EQ(ElementHeightIndex, 0);
    EXPECT_EQ(AdditionalLayerIndex, 0);
    EXPECT_EQ(ProjectSavedFlag, 1);
    EXPECT_EQ(FreeSectionModeFlag, 0);
    // The editor's new section.
    EXPECT_EQ(LayerCount, 3);
    EXPECT_EQ(SectionWidth, 625.0f);
    EXPECT_EQ(LayerThickness[1], 19.0f);
    EXPECT_EQ(LayerThickness[2], 20.0f);
    EXPECT_EQ(LayerThickness[3], 26.5f);
    EXPECT_EQ(SectionFileName, "C:\\neu.qxs");
}

// The first step of every start clears what an earlier run in this process left, in every part
// that owns shared values, not only in the shell.
TEST_F(StartupTest, ClearingTheStateReachesEveryOwner) {
    LargeScreenFlag = 1;
    ProjectPath = "/tmp/old.qdm";
    LastMessageAnswer = 7;
    EditorGuiScale = 0.5f;
    ElementLamellaFigure = 3.0f;
    AdditionalLayerChangedFlag = 1;
    CalculationCurrentFlag = 1;
    ResultWindowState.View = 4;
    PreviewOnLastPageFlag = 1;
    CurrentEventControl = 243;
    SectionWidth = 600.0f;
    LayerThickness[2] = 40.0f;
    EffectiveBendingStiffness = 1.0e12f;
    UtilisationRatios[0] = 0.8f;
    DeflectionCheckResults.Checks[1].W = 12.0f;
    ClearShellState();
    EXPECT_EQ(SectionWidth, 625.0f);
    EXPECT_EQ(LayerThickness[2], 20.0f);
    EXPECT_EQ(EffectiveBendingStiffness, 0.0f);
    EXPECT_EQ(UtilisationRatios[0], 0.0f);
    EXPECT_EQ(DeflectionCheckResults.Checks[1].W, 0.0f);
    EXPECT_EQ(LargeScreenFlag, 0);
    EXPECT_EQ(ProjectPath, "");
    EXPECT_EQ(LastMessageAnswer, 0);
    EXPECT_EQ(EditorGuiScale, 0.0f);
    EXPECT_EQ(ElementLamellaFigure, 0.0f);
    EXPECT_EQ(AdditionalLayerChangedFlag, 0);
    EXPECT_EQ(CalculationCurrentFlag, 0);
    EXPECT_EQ(ResultWindowState.View, 0);
    EXPECT_EQ(PreviewOnLastPageFlag, 0);
    EXPECT_EQ(CurrentEventControl, 0);
}

// Nothing to save after start: closing the window asks nothing.
TEST_F(StartupTest, ClosingRightAfterStartAsksNothing) {
    ASSERT_TRUE(StartProgram());
    HandleEvent(CloseRequest());
    EXPECT_EQ(ProgramEndRequested, 1);
    EXPECT_TRUE(GuiTestShown().empty());
}

} // namespace
