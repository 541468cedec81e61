// The quit path: what closing the main window asks and when the program ends, with a save that
// succeeds or fails; and the loop itself ending on a close request.
#include "shell_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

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
        // The free cross-section mode cannot save: Yes ends without a save, No stays.
        {"free cross-section mode, Yes", 0, 1, GUI_ANSWER_YES, 0, true, false, true},
        {"free cross-section mode, No", 0, 1, GUI_ANSWER_NO, 0, true, false, false},
        {"free cross-section mode, nothing entered", 1, 1, 0, 0, false, false, true},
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

// The free cross-section mode through its check box, the editor open over the main window: closing
// asks in the language in force with Yes and No, and No keeps the editor and its section.
TEST_F(QuitTest, FreeModeWithTheEditorOpenAsksBeforeEndingInEveryLanguage) {
    const std::string path = ::testing::TempDir() + "qdm-quit-access-" + std::to_string(getpid());
    // Salt "ab", code "c": the hash of "abc".
    { std::ofstream(path) << "sha256:ab:ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\n"; }
    chmod(path.c_str(), 0600);
    setenv("QDM_ACCESS_FILE", path.c_str(), 1);
    const struct { void (*command)(); const char *text; } cases[] = {
        {CommandGerman, "Im Querschnittsmodus kann nicht gespeichert werden; Ihre Eingaben gehen beim Beenden "
                        "verloren. Programm beenden?"},
        {CommandFrench, "Le mode section ne permet pas d'enregistrer; vos saisies seront perdues. Quitter le programme?"},
        {CommandItalian, "Nella modalità sezione non si può salvare; i dati inseriti andranno persi. Uscire dal "
                         "programma?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(StartProgram());
        c.command();
        GuiTestQueueInputAnswer(true, "c");
        GuiSetState(MainWindow, CrossSectionModeCheck, 1);
        HandleEvent(ControlEvent(MainWindow, CrossSectionModeCheck));
        ASSERT_EQ(FreeSectionModeFlag, 1);
        HandleEvent(ControlEvent(MainWindow, 246));  // the editor
        ASSERT_TRUE(GuiWindowExists(SectionEditorWindow));
        GuiTestClearShown();
        GuiTestQueueMessageAnswer(GUI_ANSWER_NO);
        HandleEvent(CloseRequest());
        ASSERT_EQ(GuiTestShown().size(), 1u);
        EXPECT_EQ(GuiTestShown()[0].Buttons, GUI_MB_YES_NO);
        EXPECT_EQ(GuiTestShown()[0].Text, c.text);
        EXPECT_EQ(ProgramEndRequested, 0);
        EXPECT_TRUE(GuiWindowExists(SectionEditorWindow));
        GuiTestQueueMessageAnswer(GUI_ANSWER_YES);
        HandleEvent(CloseRequest());
        EXPECT_EQ(ProgramEndRequested, 1);
        for (int window : {11, 0}) GuiCloseWindow(window);
        GuiReleaseInstanceLock();
    }
    unsetenv("QDM_ACCESS_FILE");
    unlink(path.c_str());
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
