// The Tab key on the tabs of the main window: the focus walks the fields of the tab in reading
// order and comes back round to the tab's first field, never out to the toolbar.
#include "shell_fixture.h"
#include "main_window_actions.h"

#include <vector>

namespace {

using TabOrderTest = ShellTest;

std::vector<int> FocusAfterTabs(int count, GuiKey key = GUI_KEY_TAB) {
    std::vector<int> seen;
    for (int i = 0; i < count; ++i) {
        GuiSimulateKey(MainWindow, key);
        Pump();
        seen.push_back(GuiGetFocus(MainWindow));
    }
    return seen;
}

TEST_F(TabOrderTest, TabFromTheLastSpanFieldComesBackToTheFirstFieldOfTheGeometryTab) {
    ASSERT_TRUE(StartProgram());
    Pump();
    GuiSetState(MainWindow, InputPanel, 1);
    GuiProcessPending();
    ASSERT_EQ(GuiGetText(MainWindow, 3), "3");  // three spans: fields 48 to 50
    GuiSetFocus(MainWindow, 48);
    Pump();
    EXPECT_EQ(FocusAfterTabs(5), (std::vector<int>{49, 50, 3, 18, 19}));
    EXPECT_EQ(FocusAfterTabs(4, GUI_KEY_SHIFT_TAB), (std::vector<int>{18, 3, 50, 49}));
}

TEST_F(TabOrderTest, TabOnEveryTabStaysOnThatTab) {
    ASSERT_TRUE(StartProgram());
    Pump();
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        GuiSetState(MainWindow, InputPanel, page);
        GuiProcessPending();
        const std::vector<int> onPage = GuiTestControlsIn(MainWindow, InputPanel, page);
        int first = -1;
        for (int c : onPage)
            if (GuiGetControlKind(MainWindow, c) == GUI_CONTROL_EDIT && GuiControlEnabled(MainWindow, c)) {
                first = c;
                break;
            }
        if (first < 0) first = onPage.front();
        GuiSetFocus(MainWindow, first);
        Pump();
        for (int focus : FocusAfterTabs(40)) {
            EXPECT_NE(std::find(onPage.begin(), onPage.end(), focus), onPage.end()) << "focus left the tab: " << focus;
        }
    }
}

}  // namespace
