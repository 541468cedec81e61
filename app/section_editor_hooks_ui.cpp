// Routes the cross-section editor's events to the editor and refreshes the main window when the
// editor closes, so loads and sketches follow the section and design code just chosen there.
#include "app/app.h"
#include "catalogue/catalogue.h"
#include "gui/gui.h"
#include "input/input.h"
#include "section/section.h"

void HandleSectionEditorControl() { HandleSectionEditorEvent(); }

void EditorNavigate() { NavigateSectionEditor(CurrentEventControl); }

// The main window's refresh sequence after "Anwenden" (applied 1) or "Beenden" (applied 0);
// "Beenden" leaves the fill check box as it was.
void RefreshMainWindowAfterSectionEditor(int applied) {
    ConfigureLoadInputsForCode();
    if (applied) UpdateFillCheckbox();
    ApplySnowLoadOption();
    if (GuiGetState(MainWindow, 21) == 1) ApplySnowComputeOption();
    ComputeSnowLoadDin();
    ApplyLiveLoadMode();
    ApplyLiveLoadCategory();
    ComputeLoadsAndDrawLoadSketch();
}
