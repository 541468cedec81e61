// The calculation behind the calculate button: sketches and loads from the main window, the
// analysis and verification in their fixed order, the results panel, the pass or fail picture of
// the button, printing, the deflection advisory, then what the shell shows after it.
#include "analysis/analysis.h"
#include "program/windows.h"
#include "program/pictures.h"
#include "gui/gui.h"
#include "input/input.h"
#include "section/section.h"

namespace {

constexpr int kPrintCommand = 275;
constexpr int kPreviewCommand = 276;

// The section routines refused the section during the calculation: the user hears why once, and
// nothing of this calculation is presented; the results stay out of date as after an input change.
void AbandonCalculation() {
    GuiMessageBox(SectionInputErrorTitle, SectionInputErrorText, GUI_MB_OK);
    InvalidateResults();
}

void RunVibrationStep() {
    const int item = GuiGetState(MainWindow, VibrationCheckChoice);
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
    GuiEnableControl(MainWindow, ShortPrintOption, true);
    GuiEnableControl(MainWindow, LongPrintOption, true);
    // The preview exists for the short print-out only.
    GuiEnableToolBarButton(MainWindow, MainToolBar, kPreviewCommand,
                           GuiGetState(MainWindow, ShortPrintOption) == 1);
}

}  // namespace

void (*CalculationPresentedHook)() = nullptr;

void ReadAnalysisControls() {
    AnalysisControls.FireResistanceText = GuiGetText(MainWindow, FireResistanceChoice);
    AnalysisControls.ServiceClassText = GuiGetText(MainWindow, ServiceClassChoice);
    AnalysisControls.DinOption = GuiGetState(MainWindow, DesignCodeDinOption);
    AnalysisControls.EcOption = GuiGetState(MainWindow, DesignCodeEcOption);
    AnalysisControls.VibrationCheckItem = GuiGetState(MainWindow, VibrationCheckChoice);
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
