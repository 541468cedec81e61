// The editor window's controls as built: kinds of entry, and the column heads' positions in editor
// units (EditorGuiScale 1, so units are pixels).
#include "editor_fixture.h"

using namespace editor_test;

// The element width is a text field (any text; the integer reading takes "700" from "700 mm"),
// while the board widths are number fields that take digits only.
TEST_F(EditorTest, ElementWidthIsATextFieldAndBoardWidthsTakeDigitsOnly) {
    GuiSetText(SectionEditorWindow, 6007, "");
    GuiSimulateTyping(SectionEditorWindow, 6007, "700 mm");
    EXPECT_EQ(GuiGetText(SectionEditorWindow, 6007), "700 mm");
    Post(6007, GUI_TYPE_LOST_FOCUS, GUI_SUB_FOCUS_LOST);
    EXPECT_EQ(SectionWidth, 700.0f);
    EXPECT_EQ(Field(6007), "700");
    GuiSetText(SectionEditorWindow, 5051, "");
    GuiSimulateTyping(SectionEditorWindow, 5051, "1a2");
    EXPECT_EQ(GuiGetText(SectionEditorWindow, 5051), "12");
}

// Column heads: every caption at y 88; "b" heads at 347 + 40k with their subscript at 361 + 40k,
// "f" heads at 324 + 40k with their subscript at 336 + 40k (y 110 and 115).
TEST_F(EditorTest, ColumnHeadsSitWhereTheGridExpectsThem) {
    const int w = SectionEditorWindow;
    for (int label : {7000, 7010, 7020, 7030, 7240}) EXPECT_EQ(GuiControlY(w, label), 88) << label;
    EXPECT_EQ(GuiControlX(w, 7030), 197);
    EXPECT_EQ(GuiControlX(w, 7240), 260);
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(GuiControlX(w, 7050 + 10 * k), 347 + 40 * k) << k;
        EXPECT_EQ(GuiControlX(w, 9050 + 10 * k), 361 + 40 * k) << k;
        EXPECT_EQ(GuiControlY(w, 9050 + 10 * k), 93) << k;
    }
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(GuiControlX(w, 7110 + 10 * k), 324 + 40 * k) << k;
        EXPECT_EQ(GuiControlY(w, 7110 + 10 * k), 110) << k;
        EXPECT_EQ(GuiControlX(w, 9110 + 10 * k), 336 + 40 * k) << k;
        EXPECT_EQ(GuiControlY(w, 9110 + 10 * k), 115) << k;
    }
}

// On a scaled screen every position and size is the editor unit times EditorGuiScale rounded half
// to even, and the block-joint options' 25 below their row is added after scaling.
TEST_F(EditorTest, ScaledControlsRoundHalfToEven) {
    Click(1111);
    EditorGuiScale = 0.75f;
    OpenCrossSectionEditor();
    Pump();
    const int w = SectionEditorWindow;
    struct Case {
        int control, x, y, width, height;
    };
    const Case cases[] = {
        {1234, 675, 150, 60, 22},   // 900, 200, 80, 30: 22.5 -> 22
        {6009, 308, 11, 38, 15},    // 410 -> 307.5 -> 308, 15 -> 11.25, 50 -> 37.5 -> 38
        {5190, 562, 220, 75, 15},   // 750 -> 562.5 -> 562; row of layer 1 (260 -> 195) + 25
        {7055, 712, 352, 15, 15},   // 950 -> 712.5 -> 712, 470 -> 352.5 -> 352
        {5010, 210, 230, 75, 15},   // y 3 * 50 + 156 = 306 -> 229.5 -> 230
        {5033, 150, 120, 38, 15},   // row of layer 3: 160 -> 120
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(GuiControlX(w, c.control), c.x);
        EXPECT_EQ(GuiControlY(w, c.control), c.y);
        EXPECT_EQ(GuiControlWidth(w, c.control), c.width);
        EXPECT_EQ(GuiControlHeight(w, c.control), c.height);
    }
    EXPECT_EQ(GuiGetText(w, 1234), "Anwenden");
    EXPECT_EQ(GuiGetText(w, 5190), "keine Blockfuge");
    EXPECT_EQ(GuiGetText(w, 5010), "Querlage oben");
}
