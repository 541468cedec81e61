// Start values of the cross-section editor and of the element values that the sections feed.
#include "app/app.h"
#include "input/input.h"
#include "section/section.h"

void ClearElementValues() {
    FillKind = 0;
    ElementWidth = 0.0f;
    SelfWeightLineLoad = 0.0f;
    SelfWeightAreaLoad = 0.0f;
    FillArea = 0.0f;
    ElementLamellaFigure = 0.0f;
}

// The model of a new section (three layers 19 / 20 / 26.5 mm, 625 mm wide, both finger joints
// on, file "C:\neu.qxs"); the editor windows keep full size until the desktop has been measured.
void ApplyEditorStartDefaults() {
    SetSectionStartValues();
    EditorGuiScale = 1.0f;
    SectionEditorClosedHook = RefreshMainWindowAfterSectionEditor;
}
