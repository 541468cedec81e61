// The quit path: what closing the main window asks and when the program ends, with a save that
// succeeds or fails; and the loop itself ending on a close request.
#include "shell_fixture.h"

namespace {

using QuitTest = ShellTest;

int SaveCalls = 0;
int SaveResult = 0;  // the ProjectSavedFlag the pretended save leaves behind

void PretendedSave() {
    ++SaveCalls;
    ProjectSavedFlag = SaveResult;
}

struct QuitCase {
    const char *name;
    int saved, freeMode;
    int answer;      // queued answer of the question (0: none asked)
    int saveResult;  // 1 saved, 0 cancelled or failed
    bool asked, saveRuns, ends;
};

TEST_F(QuitTest, CloseRequestAsksOnlyForUnsavedChangesAndEndsOnlyAfterASave) {
    const QuitCase cases[] = {
        {"saved", 1, 0, 0, 0, false, false, true},
        {"free cross-section mode", 0, 1, 0, 0, false, false, true},
        {"unsaved, Yes, saved", 0, 0, GUI_ANSWER_YES, 1, true, true, true},
        {"unsaved, Yes, save cancelled or failed", 0, 0, GUI_ANSWER_YES, 0, true, true, false},
        {"unsaved, No", 0, 0, GUI_ANSWER_NO, 0, true, false, true},
        {"unsaved, Cancel", 0, 0, GUI_ANSWER_CANCEL, 0, true, false, false},
    };
    for (const QuitCase &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartProgram());
        SaveBeforeQuit = PretendedSave;
        SaveCalls = 0;
        SaveResult = c.saveResult;
        ProjectSavedFlag = c.saved;
        FreeSectionModeFlag = c.freeMode;
        GuiTestClearShown();
        if (c.answer) GuiTestQueueMessageAnswer(c.answer);
        HandleEvent(CloseRequest());
        EXPECT_EQ(GuiTestShown().size(), c.asked ? 1u : 0u);
        EXPECT_EQ(SaveCalls, c.saveRuns ? 1 : 0);
        EXPECT_EQ(ProgramEndRequested, c.ends ? 1 : 0);
        GuiCloseWindow(MainWindow);
        GuiReleaseInstanceLock();
    }
}

TEST_F(QuitTest, QuestionNamesTheProjectFile) {
    ASSERT_TRUE(StartProgram());
    ProjectSavedFlag = 0;
    ProjectFileName = "Halle 3";
    GuiTestQueueMessageAnswer(GUI_ANSWER_CANCEL);
    HandleEvent(CloseRequest());
    ASSERT_EQ(GuiTestShown().size(), 1u);
    const GuiShown &shown = GuiTestShown()[0];
    EXPECT_EQ(shown.Buttons, GUI_MB_YES_NO_CANCEL);
    EXPECT_EQ(shown.Title, "TARVOLIN QDM v8.08");
    EXPECT_EQ(shown.Text, TextTable[315] + "Halle 3" + TextTable[316]);
    EXPECT_EQ(shown.Text, "Möchten Sie die Änderungen in 'Halle 3' speichern ?");
    EXPECT_EQ(LastMessageAnswer, GUI_ANSWER_CANCEL);
    EXPECT_EQ(ProgramEndRequested, 0);
}

// Until saving is built, "Yes" cannot save anything, so the program must stay open.
TEST_F(QuitTest, YesWithoutAWorkingSaveKeepsTheProgramRunning) {
    ASSERT_TRUE(StartProgram());
    ProjectSavedFlag = 0;
    GuiTestQueueMessageAnswer(GUI_ANSWER_YES);
    HandleEvent(CloseRequest());
    EXPECT_EQ(ProgramEndRequested, 0);
}

TEST_F(QuitTest, LoopRunsTurnsUntilTheCloseRequestEndsIt) {
    SetCommandLineArgumentList({"a.qdm", "b.qdm", "c.qdm", "d.qdm"});
    ASSERT_TRUE(StartProgram());
    GuiPostEvent(ControlEvent(MainWindow, 9999));
    GuiPostEvent(CloseRequest());
    GuiPostEvent(ControlEvent(MainWindow, 9999));  // after the end: never taken
    EXPECT_EQ(RunEventLoop(), 0);
    EXPECT_EQ(ProgramEndRequested, 1);
    EXPECT_EQ(ProjectPath, "c.qdm");  // a at start, b and c on the two turns
}

// A person's actions through the toolkit reach the loop: a language button, then the close box.
// The switch marks the project as modified, so closing asks; "No" ends without saving.
TEST_F(QuitTest, ToolbarClickAndCloseBoxArriveThroughTheToolkit) {
    ASSERT_TRUE(StartProgram());
    GuiProcessPending();
    GuiSimulateToolBarClick(MainWindow, MainToolBar, 280);
    GuiSimulateCloseBox(MainWindow);
    GuiTestQueueMessageAnswer(GUI_ANSWER_NO);
    EXPECT_EQ(RunEventLoop(), 0);
    EXPECT_EQ(LanguageIndex, 3);
    ASSERT_EQ(GuiTestShown().size(), 1u);
    EXPECT_EQ(GuiTestShown()[0].Buttons, GUI_MB_YES_NO_CANCEL);
}

} // namespace
