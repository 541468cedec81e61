// The result window's buttons and options: each view recomputes the envelopes of its quantity for
// all five combinations (or serviceability cases), draws the checked one and frees the lists again;
// and the opening of the window after a calculation.
#include "analysis/analysis.h"
#include "app/app.h"
#include "diagrams/diagrams.h"
#include "gui/gui.h"

namespace {

// The option of first..last that is checked, 0 when none is.
int CheckedOption(int first, int last) {
    for (int option = first; option <= last; ++option)
        if (GuiGetState(ResultWindow, option) == 1) return option;
    return 0;
}

void CheckOption(int option) {
    if (option != 0) GuiSetState(ResultWindow, option, 1);
}

void RedrawMoments() {
    ClearDiagramImage();
    ComputeMomentEnvelopes();
    DrawBendingMomentDiagram();
    ClearBendingMomentLists();
}

void RedrawShearForces() {
    ClearDiagramImage();
    ComputeShearForceEnvelopes();
    DrawShearForceDiagram();
    ClearShearForceLists();
}

void RedrawReactions() {
    ClearDiagramImage();
    ComputeSupportReactions();
    DrawSupportReactionDiagram();
    ClearSupportReactionLists();
}

void RedrawDeflections() {
    ClearDiagramImage();
    ComputeDeflections();
    DrawDeflectionDiagram();
    ClearDeflectionLists();
}

// Leaving the deflection view for a force view: keep its case, bring back the combination.
void ShowForceView(void (*redraw)(), int view) {
    if (int checked = CheckedOption(401, 405)) ResultWindowState.DeflectionOption = checked;
    CheckOption(ResultWindowState.CombinationOption);
    ShowCombinationOptions();
    redraw();
    ResultWindowState.View = view;
}

} // namespace

void ResultShowMoments() { ShowForceView(RedrawMoments, 1); }
void ResultShowShearForces() { ShowForceView(RedrawShearForces, 2); }
void ResultShowReactions() { ShowForceView(RedrawReactions, 3); }

void ResultShowDeflections() {
    if (int checked = CheckedOption(501, 505)) ResultWindowState.CombinationOption = checked;
    ShowDeflectionOptions();
    CheckOption(ResultWindowState.DeflectionOption);
    RedrawDeflections();
    ResultWindowState.View = 4;
}

// Closing the window lets the calculate button work again without an input change.
void ResultCloseWindow() {
    GuiEnableWindow(MainWindow, true);
    GuiCloseWindow(ResultWindow);
    CalculationCurrentFlag = 0;
}

void ResultPrintView() { PrintEvaluationView(); }

void ResultCombinationOption() {
    ResultWindowState.CombinationOption = CurrentEventControl;
    switch (ResultWindowState.View) {
    case 1: RedrawMoments(); break;
    case 2: RedrawShearForces(); break;
    case 3: RedrawReactions(); break;
    default: break;  // the deflection view does not show combinations
    }
}

// The case is not remembered here: the force-view buttons take it when the view is left.
void ResultDeflectionOption() { RedrawDeflections(); }

// After a calculation with graphics output: the result window, or on a small desktop the hint
// that it needs at least 1024 x 768.
void ShowResultWindowOrHint() {
    if (GuiGetState(MainWindow, GraphicsOutputCheck) != 1) return;
    if (LargeScreenFlag == 1) {
        OpenResultWindow();
        return;
    }
    GuiMessageBox(TextTable[308], TextTable[309], GUI_MB_OK);
}
