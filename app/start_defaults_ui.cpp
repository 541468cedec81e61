// The start states of the main window's controls and of the shared values, in the fixed order of
// the start-up (the cross-section editor's start values are in editor_start_defaults.cpp).
#include "analysis/analysis.h"
#include "app/app.h"
#include "catalogue/catalogue.h"
#include "gui/gui.h"
#include "input/input.h"
#include "section/section.h"

namespace {

void Enable(std::initializer_list<int> controls, bool enabled) {
    for (int c : controls) GuiEnableControl(MainWindow, c, enabled);
}

void Show(std::initializer_list<int> controls, bool visible) {
    for (int c : controls) GuiShowControl(MainWindow, c, visible);
}

void EmptyText(std::initializer_list<int> controls) {
    for (int c : controls) GuiSetText(MainWindow, c, "");
}

// Code and print-out: EN 1995-1-1 in force, shown but not selectable; the short print-out.
void ApplyCodeAndPrintDefaults() {
    GuiSetState(MainWindow, DesignCodeDinOption, 0);
    GuiSetState(MainWindow, DesignCodeEcOption, 1);
    Enable({DesignCodeDinOption, DesignCodeEcOption}, false);
    Show({319, 320, 321, 322, 323}, false);
    GuiSetState(MainWindow, ShortPrintOption, 1);
    GuiSetState(MainWindow, LongPrintOption, 0);
    PreviewImageDepth = 32;
    PreviewPageCapacity = 5;
    PreviewMaxZoom = 1;
    GuiSetState(MainWindow, GraphicsOutputCheck, 0);
    GuiSetState(MainWindow, VibrationCheckChoice, 0);
}

// Three spans: the cantilevers and spans 4 and 5 take no input until they are chosen.
void ApplyGeometryDefaults() {
    Enable({47, 51, 52, 53}, false);
    Enable({56, 60, 61, 62, 70, 74, 75, 76, 77, 81, 82, 83, 84, 88, 89, 90, 91, 95, 96, 97}, false);
}

// Snow switched off with its fields empty and locked; the fill density locked.
void ApplySnowAndFillDefaults() {
    EmptyText({54, 112, 113});
    GuiSetState(MainWindow, 17, -1);
    Enable({54, 112, 17, 113, 21, 121, 122, 148, 230, 231, 232, 233, 234, 235}, false);
    Enable({55}, false);
}

// Imposed loads by category, medium duration, psi 0.7 / 0.3, no partition allowance.
void ApplyLiveLoadDefaults() {
    GuiSetState(MainWindow, LiveLoadByCategoryCheck, 1);
    GuiSetState(MainWindow, LiveLoadCategoryChoice, 3);
    Enable({25, 26, 27, 144, 145}, true);
    GuiSetState(MainWindow, 25, 1);
    GuiSetState(MainWindow, LiveLoadDurationChoice, 2);
    Enable({5, 149}, false);
    GuiSetText(MainWindow, 151, TextTable[4]);
    LiveLoadDurationClass = 3;
    GuiSetState(MainWindow, 7, 4);
    Enable({7, 173, 174}, false);
    GuiSetText(MainWindow, 175, "0,7 / 0,3");
    LiveLoadPsi0 = 0.7f;
    LiveLoadPsi2 = 0.3f;
    EmptyText({63, 64, 65, 66, 67, 68, 69});
    Enable({63, 64, 65, 66, 67, 68, 69}, false);
    Enable({246}, false);
    LiveLoadInputMode = 0;
    LiveLoadCategoryIndex = 0;
}

// Nothing to calculate or print before the inputs have been checked.
void DisableCalculationAndPrinting() {
    Enable({CalculateButton}, false);
    GuiEnableToolBarButton(MainWindow, MainToolBar, 275, false);
    GuiEnableToolBarButton(MainWindow, MainToolBar, 276, false);
    Enable({ShortPrintOption, LongPrintOption}, false);
}

// The per-field stiffness and resistances and the characteristic reactions back to 0.
void ClearFieldResults() {
    for (int k = 0; k < 8; ++k) {
        FieldStiffness[k] = 0.0f;
        FieldMomentResistancePos[k] = 0.0f;
        FieldMomentResistanceNeg[k] = 0.0f;
        FieldShearResistance[k] = 0.0f;
        SpanVibrationStiffness[k] = 0.0f;
    }
    CharacteristicReactions = CharacteristicReactionRecord{};
}

} // namespace

void ApplyStartDefaults() {
    // No results yet; German; a catalogue element, none chosen.
    for (float &ratio : UtilisationRatios) ratio = 0.0f;
    LanguageIndex = 1;
    ElementSelectedFlag = 0;
    ElementSource = 0;
    // The control states of every tab, with printing and the calculate button off.
    ApplyCodeAndPrintDefaults();
    ApplyGeometryDefaults();
    ApplySnowAndFillDefaults();
    ApplyLiveLoadDefaults();
    DisableCalculationAndPrinting();
    // Snow of short duration with psi 0.5 / 0; three spans.
    SnowDurationClass = 2;
    SnowDurationText = TextTable[5];
    SpanCount = 3.0f;
    SnowPsi0 = 0.5f;
    SnowPsi2 = 0.0f;
    // No fill, and the preview at full size.
    Enable({FillDesignCheck, 124, 125, 210}, false);
    PreviewZoom = 1.0f;
    FillPresentFlag = 0;
    FillChosenFlag = 0;
    // The sketch control shows the system sketch; the Material tab its start picture.
    MaterialTabPicture = StartPicture;
    GuiSetControlImage(MainWindow, SketchImageControl, SystemSketchImage);
    // The results panel hidden; the load inputs as the design code in force has them.
    HideResults();
    ConfigureLoadInputsForCode();
    ApplyLiveLoadMode();
    // No element values, and the element choice texts of "nothing chosen" for the change detection.
    ClearElementValues();
    LastElementTexts = {TextTable[6], TextTable[7], TextTable[8]};
    LastFireClassText = LabelTable[189];
    FireDesignAvailableFlag = 1;
    ElementCodes = {"", "", "", TextTable[9]};
    ElementHeightIndex = 0;
    AdditionalLayerIndex = 0;
    // The preview starts at page 1; no per-field results; nothing to save; the free mode off.
    PreviewPageImage = 901;
    ClearFieldResults();
    ProjectSavedFlag = 1;
    FreeSectionModeFlag = 0;
}
