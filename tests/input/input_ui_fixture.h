// Test fixture of the input handlers: the program started as a person would see it, events pumped
// through the real dispatch, and typing one character per event as the keyboard delivers it.
#pragma once
#include "tests/app/shell_fixture.h"

#include "input/input.h"

#include <string>
#include <vector>

class InputUiTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(StartProgram());
        Pump();
        GuiTestClearShown();
        ElementWidth = 62.5f;
        SelfWeightLineLoad = 0.0f;
        LoadingState = 0;
        FillDensityDefaultState = 0;
        for (int32_t &m : SnowInputMemory) m = 0;
        unsetenv("QDM_ACCESS_FILE");
        setenv("XDG_CONFIG_HOME", (::testing::TempDir() + "qdm-no-config").c_str(), 1);
    }

    static void Pump() {
        GuiEvent e;
        while (GuiPollEvent(&e)) HandleEvent(e);
    }

    // A click or a choice on a control: its event through the dispatch.
    static void Event(int control) {
        HandleEvent(ControlEvent(MainWindow, control));
        Pump();
    }

    static void Choose(int control, int item) {
        GuiSetState(MainWindow, control, item);
        Event(control);
    }

    static void SelectTab(int tab) { Choose(InputPanel, tab); }

    // Gives the field the focus and types the text one character per turn of the loop.
    static void Type(int control, const std::string &text) {
        GuiSimulateFocus(MainWindow, control);
        Pump();
        for (char c : text) {
            GuiSimulateTyping(MainWindow, control, std::string(1, c));
            Pump();
        }
    }

    static std::string Text(int control) { return GuiGetText(MainWindow, control); }
    static void SetText(int control, const std::string &text) { GuiSetText(MainWindow, control, text); }
    static bool Enabled(int control) { return GuiControlEnabled(MainWindow, control); }
    static int Caret(int control) {
        int start = 0, end = 0;
        GuiGetEditSelection(MainWindow, control, &start, &end);
        return end;
    }

    // The state a finished calculation leaves behind.
    static void PretendCalculated() {
        CalculationCurrentFlag = 1;
        ResultPanelShownFlag = 1;
        ProjectSavedFlag = 1;
        GuiEnableToolBarButton(MainWindow, MainToolBar, 275, true);
        GuiEnableToolBarButton(MainWindow, MainToolBar, 276, true);
        GuiEnableControl(MainWindow, 324, true);
        GuiEnableControl(MainWindow, 325, true);
    }

    static bool ResultsInvalidated() {
        return CalculationCurrentFlag == 0 && ResultPanelShownFlag == 0 &&
               !GuiToolBarButtonEnabled(MainWindow, MainToolBar, 275) &&
               !GuiToolBarButtonEnabled(MainWindow, MainToolBar, 276) && !Enabled(324) && !Enabled(325);
    }

    static std::vector<GuiShown> Messages() {
        std::vector<GuiShown> out;
        for (const GuiShown &s : GuiTestShown())
            if (s.Kind == GUI_SHOWN_MESSAGE) out.push_back(s);
        return out;
    }

    // An applied own cross-section: the Material tab then passes its check, so that opening a
    // load tab goes on to the check of the static system.
    static void UseOwnSection() { ElementSource = 2; }

    // Three spans of 4000 mm on the Geometrie tab, the state most tests start from.
    static void EnterThreeSpans() {
        UseOwnSection();
        SelectTab(1);
        for (int c : {48, 49, 50}) SetText(c, "4000");
    }
};
