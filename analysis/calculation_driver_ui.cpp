// The calculation behind the calculate button: sketches and loads from the main window, the
// analysis and verification in their fixed order, the results panel, the pass or fail picture of
// the button, printing, the deflection advisory, then what the shell shows after it.
#include "analysis/analysis.h"
#include "program/windows.h"
#include "program/pictures.h"
#include "program/texts.h"
#include "gui/gui.h"
#include "input/input.h"
#include "section/section.h"

namespace {

constexpr int kPrintCommand = 275;
constexpr int kPreviewCommand = 276;
constexpr int kShortPrintOption = 324;
constexpr int kLongPrintOption = 325;
constexpr int kVibrationCheckCombo = 16;

// The section routines refused the section during the calculation: the user hears why once, and
// nothing of this calculation is presented; the results stay out of date as after an input change.
void AbandonCalculation() {
    GuiMessageBox(SectionInputErrorTitle, SectionInputErrorText, GUI_MB_OK);
    InvalidateResults();
}

void RunVibrationStep() {
    const int item = GuiGetState(MainWindow, kVibrationCheckCombo);
    if (item == 1) {
        CheckVibration();
        ShowVibrationResult();
    } else if (item == 0) {
        GuiSetText(MainWindow, 209, "");
        if (GuiControlExists(MainWindow, 301)) GuiShowControl(MainWindow, 301, false);
        VibrationStatus = 0;
    }
}

void EnablePrinting() {
    GuiEnableToolBarButton(MainWindow, MainToolBar, kPrintCommand, true);
    GuiEnableControl(MainWindow, kShortPrintOption, true);
    GuiEnableControl(MainWindow, kLongPrintOption, true);
    // The preview exists for the short print-out only.
    GuiEnableToolBarButton(MainWindow, MainToolBar, kPreviewCommand,
                           GuiGetState(MainWindow, kShortPrintOption) == 1);
}

}  // namespace

void (*CalculationPresentedHook)() = nullptr;

void ReadAnalysisControls() {
    AnalysisControls.FireResistanceText = GuiGetText(MainWindow, 15);
    AnalysisControls.ServiceClassText = GuiGetText(MainWindow, 14);
    AnalysisControls.DinOption = GuiGetState(MainWindow, 317);
    AnalysisControls.EcOption = GuiGetState(MainWindow, 318);
    AnalysisControls.VibrationCheckItem = GuiGetState(MainWindow, kVibrationCheckCombo);
}

bool RunAnalysisSteps() {
    // The section routines only ever raise the error flag; what this calculation raises is its own.
    const int32_t earlierError = SectionInputError;
    SectionInputError = 0;
    ComputeFieldResistances();
    const bool refused = SectionInputError != 0;
    SectionInputError = earlierError != 0 || refused ? 1 : 0;
    if (refused) return false;
    SolveUnitLoadCases();
    ComputeMomentEnvelopes();
    ClearBendingMomentLists();
    ComputeShearForceEnvelopes();
    ClearShearForceLists();
    ComputeSupportReactions();
    ClearSupportReactionLists();
    ComputeDeflections();
    ClearDeflectionLists();
    return true;
}

bool CalculationPassed() {
    // "<=" so that a ratio that is not a number fails.
    for (float ratio : UtilisationRatios)
        if (!(ratio <= 1.0f)) return false;
    return VibrationStatus <= 1 && KmodMissingFlag == 0;
}

void RunCalculation() {
    CalculationCurrentFlag = 1;
    DrawSystemSketch();
    ComputeLoadsAndDrawLoadSketch();
    ReadAnalysisControls();
    if (!RunAnalysisSteps()) {
        AbandonCalculation();
        return;
    }
    ShowResultsPanel();
    RunVibrationStep();
    GuiSetControlImage(MainWindow, CalculateButton, CalculationPassed() ? ChecksPassedPicture : ChecksFailedPicture);
    EnablePrinting();
    WarnLargeDeflection();
    if (CalculationPresentedHook) CalculationPresentedHook();
}
