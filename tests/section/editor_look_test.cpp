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
