// What a person sees of the editor's fields: the program selects the text of every field, but
// only the field with the keyboard focus shows its selection, so the focused one stands out.
#include "editor_fixture.h"

namespace editor_test {

std::vector<int> FieldsShowingASelection() {
    std::vector<int> shown;
    for (int c : GuiTestControlsIn(SectionEditorWindow, -1))
        if (GuiGetControlKind(SectionEditorWindow, c) == GUI_CONTROL_EDIT &&
            GuiControlVisible(SectionEditorWindow, c) && GuiEditShowsSelection(SectionEditorWindow, c))
            shown.push_back(c);
    return shown;
}

TEST_F(EditorTest, OnlyTheFocusedFieldShowsItsSelection) {
    GuiProcessPending();
    int selected = 0;
    for (int c : GuiTestControlsIn(SectionEditorWindow, -1)) {
        if (GuiGetControlKind(SectionEditorWindow, c) != GUI_CONTROL_EDIT) continue;
        int start = 0, end = 0;
        GuiGetEditSelection(SectionEditorWindow, c, &start, &end);
        if (end > start) ++selected;
    }
    ASSERT_GT(selected, 5) << "the editor selects the text of its fields";
    // The focus moves from field to field, and the visible selection with it.
    for (int field : {5032, 5031, 6009}) {
        SCOPED_TRACE(field);
        GuiSetFocus(SectionEditorWindow, field);
        GuiSelectAllText(SectionEditorWindow, field);
        Pump();
        GuiProcessPending();
        EXPECT_EQ(FieldsShowingASelection(), std::vector<int>{field});
    }
}

}  // namespace editor_test

namespace editor_test {

// The side view: timber, and the boards of the cross-layer row.
bool SideView(uint32_t p) { return p == GuiRgb(131, 194, 165) || p == GuiRgb(0, 136, 86); }

// Smoothed black letters, on white or blended into the side view's colours.
bool Dark(uint32_t p) { return !SideView(p) && GuiRed(p) + GuiGreen(p) + GuiBlue(p) < 450; }

// The layer names stand in front of the side view of the drawing: the French "Couche (X)" of a
// cross-layer row is wider than the room kept for the German "Lage (X)", so the side view moves
// right instead of covering or touching the name's letters.
TEST_F(EditorTest, LayerNamesOfTheDrawingStandClearOfTheSideView) {
    // A cross-layer row of 20 mm over 600 mm on top of the three layers.
    SetEditorState(5010, 1);
    SetEditorText(5030, "20");
    SetEditorText(5050, "0");
    SetEditorText(5110, "600");
    for (int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        SelectLanguageTables(language);
        DrawCrossSection();
        const int image = SectionDrawingImage;
        int named = 0;
        for (int y = 0; y < GuiImageHeight(image); ++y) {
            // The side view is the rightmost run of its colours; letters drawn over it end the run.
            int x0 = GuiImageWidth(image) - 1;
            while (x0 > 0 && !SideView(GuiImagePixel(image, x0, y))) --x0;
            if (x0 <= 0) continue;
            while (x0 > 0 && SideView(GuiImagePixel(image, x0 - 1, y))) --x0;
            bool letters = false;
            for (int x = std::max(0, x0 - 30); x < x0; ++x) letters = letters || Dark(GuiImagePixel(image, x, y));
            if (!letters) continue;
            ++named;
            EXPECT_FALSE(Dark(GuiImagePixel(image, x0 - 1, y)) || Dark(GuiImagePixel(image, x0 - 2, y)))
                << "letters reach into the side view in row " << y;
        }
        EXPECT_GT(named, 5) << "rows where a layer name stands before the side view";
    }
    SelectLanguageTables(1);
}

}  // namespace editor_test
