// The close box of the result window and the cross-section editor, as Alt+F4 or the window
// manager's menu send it: each window runs its own closing button, the inputs stay and the program
// goes on; only the main window's close asks to save and quits.
#include "shell_fixture.h"
#include "design_session.h"

namespace {

using namespace session;

class WindowCloseTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(StartProgram());
        Pump();
        GuiTestClearShown();
    }
    void ExpectInputsKept() {
        EXPECT_EQ(ProgramEndRequested, 0);
        ASSERT_TRUE(GuiWindowExists(MainWindow));
        EXPECT_TRUE(GuiWindowEnabled(MainWindow));
        EXPECT_EQ(GuiGetText(MainWindow, Span1Field), "4500");
        EXPECT_EQ(GuiGetText(MainWindow, Span2Field), "4500");
        EXPECT_EQ(GuiGetText(MainWindow, ExtraDead2Field), "1.0");
    }
};

TEST_F(WindowCloseTest, ResultWindowCloseBoxRunsItsCloseButtonAndAsksNothing) {
    ChooseCatalogueElement();
    Click(GraphicsOutputBox);
    EnterSystemAndLoads();
    Click(CalculateButton);
    ASSERT_TRUE(GuiWindowExists(ResultWindow));
    ASSERT_EQ(ProjectSavedFlag, 0);  // unsaved: the quit path would ask
    GuiTestClearShown();

    GuiSimulateCloseBox(ResultWindow);
    Pump();
    EXPECT_TRUE(GuiTestShown().empty()) << "no save question over the result window";
    EXPECT_FALSE(GuiWindowExists(ResultWindow));
    EXPECT_EQ(CalculationCurrentFlag, 0);  // as button 305: the calculation can run again
    ExpectInputsKept();
}

TEST_F(WindowCloseTest, EditorCloseBoxRunsItsEndButtonAndKeepsTheMainWindow) {
    EnterFreeSectionMode(::testing::TempDir() + "qdm-close-access-" + std::to_string(getpid()));
    ASSERT_EQ(FreeSectionModeFlag, 1);  // the quit path would end at once, without a question
    EnterSystemAndLoads();
    Choose(InputPanel, 0);
    Click(EditorButton);
    ASSERT_TRUE(GuiWindowExists(SectionEditorWindow));
    GuiTestClearShown();

    GuiSimulateCloseBox(SectionEditorWindow);
    Pump();
    EXPECT_TRUE(GuiTestShown().empty());
    EXPECT_FALSE(GuiWindowExists(SectionEditorWindow));
    ExpectInputsKept();
}

// The preview window as the print preview opens it (its own controls stand in here): its close box
// runs button 706, which hands the main window back with the pass or fail picture.
TEST_F(WindowCloseTest, PreviewCloseBoxRunsItsCloseButton) {
    ASSERT_TRUE(GuiOpenWindow(PreviewWindow, 10, 10, 600, 400, "preview", GUI_WINDOW_TITLE | GUI_WINDOW_SIZABLE));
    GuiCreateScrollArea(PreviewWindow, 700, 0, 40, 600, 360, 600, 2000, 30);
    for (int c = 701; c <= 706; ++c) GuiCreateButton(PreviewWindow, c, 40 * (c - 701), 0, 38, 38, "");
    GuiEnableWindow(MainWindow, false);
    ProjectSavedFlag = 0;
    GuiSimulateCloseBox(PreviewWindow);
    Pump();
    EXPECT_TRUE(GuiTestShown().empty());
    EXPECT_FALSE(GuiWindowExists(PreviewWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
    EXPECT_EQ(ProgramEndRequested, 0);
}

// Windows without a closing button of their own (the hidden loader window) ignore a close request.
TEST_F(WindowCloseTest, CloseRequestOfAWindowWithoutClosingStepsDoesNothing) {
    ProjectSavedFlag = 0;
    for (int window : {SectionLoaderWindow, 77}) {
        HandleEvent(CloseRequest(window));
        EXPECT_TRUE(GuiTestShown().empty());
        EXPECT_EQ(ProgramEndRequested, 0);
    }
    GuiTestQueueMessageAnswer(GUI_ANSWER_CANCEL);
    HandleEvent(CloseRequest(MainWindow));
    EXPECT_EQ(GuiTestShown().size(), 1u) << "the main window's close still asks to save";
}

}  // namespace
