// Keyboard navigation of the editor: the two focus orders and their wrap-around.
#include "editor_fixture.h"

using namespace editor_test;

namespace {
// Tab, Right and Left walk list A; Up and Down list B.
void Key(GuiKey key) {
    GuiSimulateKey(SectionEditorWindow, key);
    Pump();
}
}

TEST_F(EditorTest, FocusOrderAOfThreeLayersWithBoardWidths) {
    std::vector<int32_t> expected = {6002, 6009, 6007};
    for (int i = 3; i >= 1; --i) {
        expected.push_back(5020 + i);
        expected.push_back(5030 + i);
        for (int j = 0; j <= 11; ++j) expected.push_back(5050 + 10 * j + i);
    }
    EXPECT_EQ(FocusOrderListA, expected);
    EXPECT_EQ(LastFocusedControl, 6002);
}

TEST_F(EditorTest, TabAndLeftWrapAround) {
    const std::vector<int32_t> &a = FocusOrderListA;
    LastFocusedControl = a.back();
    Key(GUI_KEY_TAB);
    EXPECT_EQ(LastFocusedControl, 6002);
    Key(GUI_KEY_LEFT);
    EXPECT_EQ(LastFocusedControl, a.back());
    Key(GUI_KEY_RIGHT);
    EXPECT_EQ(LastFocusedControl, 6002);
    Key(GUI_KEY_TAB);
    EXPECT_EQ(LastFocusedControl, 6009);
    EXPECT_EQ(GuiGetFocus(SectionEditorWindow), 6009);
    // From a control that is not in the list the walk starts at the last entry.
    LastFocusedControl = 1234;
    Key(GUI_KEY_TAB);
    EXPECT_EQ(LastFocusedControl, a.front());
    LastFocusedControl = 1234;
    Key(GUI_KEY_LEFT);
    EXPECT_EQ(LastFocusedControl, a[a.size() - 2]);
    // Return does nothing.
    LastFocusedControl = 6009;
    Key(GUI_KEY_RETURN);
    EXPECT_EQ(LastFocusedControl, 6009);
}

TEST_F(EditorTest, UpAndDownWalkListB) {
    const std::vector<int32_t> &b = FocusOrderListB;
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.front(), 5160 + 1);  // f6 of layer 1
    EXPECT_EQ(b[1], 5100 + 1);       // b6 of layer 1
    EXPECT_EQ(b.back(), 6002);
    LastFocusedControl = 6002;
    Key(GUI_KEY_UP);
    EXPECT_EQ(LastFocusedControl, b.front());
    Key(GUI_KEY_DOWN);
    EXPECT_EQ(LastFocusedControl, 6002);
}

// Net widths only: Tab passes material, thickness, share and cross board width of an inner cross
// layer, then its contact width.
TEST_F(EditorTest, SimpleModeCrossLayerInTheTabOrder) {
    Click(6004);
    Click(5012);
    ASSERT_EQ(CrossLayerFlag[2], 1);
    const std::vector<int32_t> expected = {6002, 6009, 6007, 5023, 5033, 5183, 5203, 5022, 5032,
                                           5042, 7042, 5202, 5021, 5031, 5181};
    EXPECT_EQ(FocusOrderListA, expected);
    LastFocusedControl = 5032;
    Key(GUI_KEY_TAB);
    EXPECT_EQ(LastFocusedControl, 5042);
    Key(GUI_KEY_TAB);
    EXPECT_EQ(LastFocusedControl, 7042);
}
