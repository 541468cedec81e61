// Handlers of the main window's tabs, choices, check boxes, options and buttons, and the step every
// input change runs: the results are marked out of date until the next calculation.
#include "analysis/analysis.h"
#include "app/app.h"
#include "program/conventions.h"
#include "catalogue/catalogue.h"
#include "gui/gui.h"
#include "input/input.h"
#include "section/section.h"

#include <initializer_list>

namespace {

int State(int control) { return GuiGetState(MainWindow, control); }
std::string Text(int control) { return GuiGetText(MainWindow, control); }

void ShowControls(std::initializer_list<int> controls, bool visible) {
    for (int c : controls) GuiShowControl(MainWindow, c, visible);
}

void DisableCalculateButton() { GuiEnableControl(MainWindow, CalculateButton, false); }

// Last height item of each element series (states 1 to 8 of the series list).
const int SeriesHeightBounds[9] = {0, 6, 6, 2, 13, 3, 13, 14, 8};
// The bound of the series handled last; a choice of "Bitte auswählen" keeps it.
int CurrentHeightBound = 0;

// Granular fill in the voids can trickle through an acoustic soffit without an additional layer.
void ShowAcousticFillWarning(int titleLine) {
    const int series = State(9);
    if ((series == 1 || series == 2 || series == 7) && AdditionalLayerIndex == 0 &&
        LastElementTexts.Profile == LabelTable[18])
        GuiMessageBox(TextTable[titleLine],
                      TextTable[titleLine + 1] + "\n" + TextTable[titleLine + 2] + "\n" + TextTable[titleLine + 3],
                      GUI_MB_OK, GUI_ICON_WARNING);
}

// The catalogue look-up that every element choice ends with.
void ReloadElement() {
    UpdateElementLists();
    LoadCatalogueElement();
    ApplySectionWidthAndWeight();
    UpdateElementLists();
    StoreElementChoiceTexts();
}

// Moving to a load tab: the Material tab and the static system must pass before the calculation.
void EnterLoadTab(bool distributedLoadsTab) {
    if (distributedLoadsTab) ApplySectionWidthAndWeight();
    ApplySpanCount();
    CheckMaterialTabComplete();
    if (MaterialTabCompleteFlag == 1) ValidateSpanInput();
    if (distributedLoadsTab) {
        EnableSpanLiveLoadFields();
        EnableLeftCantileverLiveLoadField();
        EnableRightCantileverLiveLoadField();
    }
    ClearSketchLowerArea();
    ClearSketchUpperArea();
    DrawSystemSketch();
    ApplyPartitionAllowance();
    ApplyLiveLoadCategory();
    ComputeLoadsAndDrawLoadSketch();
}

void EnterFreeSectionMode() {
    GuiEnableControl(MainWindow, 246, true);
    ElementSource = 1;
    FireDesignAvailableFlag = 1;
    if (ResultPanelShownFlag == 1) HideResults();
    GuiSetState(MainWindow, 9, 0);
    GuiSetState(MainWindow, 8, 0);
    UpdateElementLists();
    if (GuiCountItems(MainWindow, 13) == 4) GuiRemoveItem(MainWindow, 13, 2);
    GuiSetState(MainWindow, 13, 0);
    LiveLoadCategoryIndex = 0;
    SketchCategoryLiveLoad = 0.0f;
    CatalogueRecordSelectedFlag = 0;
    ShowControls({9, 8, 10, 11, 12, 13}, false);
    GuiSetText(MainWindow, 15, LabelTable[189]);
    GuiShowControl(MainWindow, 15, false);
    GuiEnableToolBarButton(MainWindow, MainToolBar, 273, false);
    GuiEnableToolBarButton(MainWindow, MainToolBar, 274, false);
    FreeSectionModeFlag = 1;
    GuiEnableControl(MainWindow, 317, false);
    GuiEnableControl(MainWindow, 318, false);
}

void LeaveFreeSectionMode() {
    GuiSetControlImage(MainWindow, SketchImageControl, StartPicture);
    GuiEnableControl(MainWindow, 246, false);
    ElementSource = 0;
    ShowControls({9, 8, 10, 11, 12, 13, 15}, true);
    GuiEnableToolBarButton(MainWindow, MainToolBar, 273, true);
    GuiEnableToolBarButton(MainWindow, MainToolBar, 274, true);
    FreeSectionModeFlag = 0;
    GuiSetState(MainWindow, 318, 1);
    GuiSetState(MainWindow, 317, 0);
    ConfigureLoadInputsForCode();
    ApplySnowLoadOption();
    ComputeSnowLoadDin();
    ApplyLiveLoadMode();
    ApplyLiveLoadCategory();
}

// The common tail of the load controls: results out of date, loads and sketch again, project modified.
void AfterLoadChoice() {
    ComputeLoadsAndDrawLoadSketch();
    ProjectSavedFlag = 0;
}

} // namespace

void HandleInputPanelTab() {
    if (State(InputPanel) == 0) {
        InvalidateResults();
        DisableCalculateButton();
        ClearSketchUpperArea();
        ClearSketchLowerArea();
        if (ElementSource == 0)
            UpdateElementLists();
        else if (ElementSource == 1)
            GuiSetControlImage(MainWindow, SketchImageControl, StartPicture);
        else
            GuiSetControlImage(MainWindow, SketchImageControl, SectionPictureHandle);
    }
    if (State(InputPanel) == 1) {
        ApplySectionWidthAndWeight();
        InvalidateResults();
        DisableCalculateButton();
        ClearSketchLowerArea();
        ClearSketchUpperArea();
        DrawSystemSketch();
    }
    if (State(InputPanel) == 2) EnterLoadTab(true);
    if (State(InputPanel) == 3) EnterLoadTab(false);
}

void HandleCalculateButton() {
    if (CalculationCurrentFlag != 0) return;
    if (ElementSource == 0 && State(15) == 0) {
        if (ElementHeightFitsSection(TextToInt(Text(10)), SectionHeight)) RunCalculation();
        return;
    }
    RunCalculation();
}

void HandleElementSeriesChoice() {
    const std::string series = Text(9);
    if (series == LastElementTexts.Series) return;
    GuiSetState(MainWindow, 13, 0);
    CatalogueRecordSelectedFlag = 0;
    LastElementTexts.Series = series;
    UpdateElementLists();
    LoadCatalogueElement();
    ApplySectionWidthAndWeight();
    const int state = State(9);
    if (state >= 1 && state <= 8) CurrentHeightBound = SeriesHeightBounds[state];
    if (State(10) > CurrentHeightBound) GuiSetState(MainWindow, 10, CurrentHeightBound);
    ShowAcousticFillWarning(257);
    UpdateElementLists();
    StoreElementChoiceTexts();
    UpdateFillDensityField();
    ProjectSavedFlag = 0;
}

void HandleElementTypeChoice() {
    if (State(8) == LastElementTypeState) return;
    LastElementTypeState = State(8);
    CatalogueRecordSelectedFlag = 0;
    ReloadElement();
    LastElementTypeState = State(8);
    ProjectSavedFlag = 0;
}

void HandleElementHeightChoice() {
    if (State(10) == ElementHeightIndex) return;
    ElementHeightIndex = uint8_t(State(10));
    CatalogueRecordSelectedFlag = 0;
    UpdateHeightListForAdditionalLayer();
    ReloadElement();
    ElementHeightIndex = uint8_t(State(10));
    ProjectSavedFlag = 0;
}

void HandleSoffitWoodChoice() {
    const std::string wood = Text(11);
    if (wood == LastElementTexts.Wood) return;
    LastElementTexts.Wood = wood;
    CatalogueRecordSelectedFlag = 0;
    if (wood == TextTable[261])
        ElementCodes.WoodCode = TextTable[262];
    else if (wood == TextTable[263])
        ElementCodes.WoodCode = TextTable[264];
    else
        ElementCodes.WoodCode.clear();
    UpdateHeightListForAdditionalLayer();
    ReloadElement();
    ProjectSavedFlag = 0;
}

void HandleSoffitProfileChoice() {
    const std::string profile = Text(12);
    if (profile == LastElementTexts.Profile) return;
    LastElementTexts.Profile = profile;
    CatalogueRecordSelectedFlag = 0;
    ElementCodes.AdditionalLayerText = Text(13);
    const bool acoustic = profile == LabelTable[18];
    if (acoustic && GuiGetItemText(MainWindow, 13, 2) != TextTable[265]) {
        GuiAddItem(MainWindow, 13, 2, TextTable[266]);
    } else if (!acoustic && GuiGetItemText(MainWindow, 13, 2) == TextTable[267]) {
        GuiRemoveItem(MainWindow, 13, 2);
        if (ElementCodes.AdditionalLayerText == TextTable[268]) {
            ElementCodes.AdditionalLayerText = TextTable[269];
            GuiSetState(MainWindow, 13, 1);
            ElementCodes.AdditionalLayerCode = TextTable[270];
        }
    }
    UpdateHeightListForAdditionalLayer();
    UpdateElementLists();
    LoadCatalogueElement();
    ApplySectionWidthAndWeight();
    ShowAcousticFillWarning(271);
    if (profile == TextTable[275])
        ElementCodes.ProfileCode.clear();
    else if (profile == TextTable[276])
        ElementCodes.ProfileCode = "reflektierend";
    else
        ElementCodes.ProfileCode = profile;  // "Akustik" and any other profile show as they read
    UpdateElementLists();
    StoreElementChoiceTexts();
    ProjectSavedFlag = 0;
}

void HandleAdditionalLayerChoice() {
    if (State(9) == 4 && State(13) > 1) GuiSetState(MainWindow, 13, 1);
    if (State(13) == AdditionalLayerIndex) {
        AdditionalLayerChangedFlag = 0;
        return;
    }
    AdditionalLayerIndex = uint8_t(State(13));
    AdditionalLayerChangedFlag = 1;
    CatalogueRecordSelectedFlag = 0;
    UpdateElementLists();
    ElementCodes.AdditionalLayerText = Text(13);
    ElementHeightIndex = uint8_t(State(10));
    UpdateHeightListForAdditionalLayer();
    LoadCatalogueElement();
    ApplySectionWidthAndWeight();
    ShowAcousticFillWarning(285);
    UpdateElementLists();
    StoreElementChoiceTexts();
    ProjectSavedFlag = 0;
}

void HandleFireResistanceChoice() {
    const std::string fireClass = Text(15);
    if (fireClass == LastFireClassText) return;
    LastFireClassText = fireClass;
    CatalogueRecordSelectedFlag = 0;
    if (State(15) > 0)
        GuiMessageBox(TextTable[1116], TextTable[1117] + fireClass + "." + "\n" + TextTable[1120], GUI_MB_OK,
                      GUI_ICON_INFO);
    ReloadElement();
    ProjectSavedFlag = 0;
}

void HandleVibrationCheckChoice() {
    InvalidateResults();
    ProjectSavedFlag = 0;
}

void HandleGraphicsOutputCheck() {
    InvalidateResults();
    ProjectSavedFlag = 0;
}

void HandleCrossSectionModeCheck() {
    if (State(248) == 1) {
        std::string answer;
        const bool confirmed = GuiInputPrompt(TextTable[991], TextTable[992], "", true, &answer);
        if (confirmed && AccessCodeMatches(answer)) {
            EnterFreeSectionMode();
        } else {
            GuiMessageBox(TextTable[993], TextTable[994], GUI_MB_OK, GUI_ICON_ERROR);
            ElementSource = 0;
            GuiSetState(MainWindow, 248, 0);
            return;
        }
    } else {
        LeaveFreeSectionMode();
    }
    ProjectSavedFlag = 0;
}

void HandleEditorButton() {
    ConfigureLoadInputsForCode();
    ApplySnowLoadOption();
    if (State(21) == 1) ApplySnowComputeOption();
    ComputeSnowLoadDin();
    ApplyLiveLoadMode();
    ApplyLiveLoadCategory();
    OpenCrossSectionEditor();
    ProjectSavedFlag = 0;
}

void HandleElementInfoButton() { OpenElementWebPage(); }

void HandlePrintLengthOption() {
    if (CurrentEventControl == 324 && State(324) == 1) {
        GuiSetState(MainWindow, 325, 0);
        GuiEnableToolBarButton(MainWindow, MainToolBar, 276, true);
        PreviewImageDepth = 32;
        PreviewPageCapacity = 5;
        PreviewMaxZoom = 1;
    } else if (CurrentEventControl == 325 && State(325) == 1) {
        GuiSetState(MainWindow, 324, 0);
        GuiEnableToolBarButton(MainWindow, MainToolBar, 276, false);
        PreviewImageDepth = 8;
        PreviewPageCapacity = 18;
        PreviewMaxZoom = 0;
    }
}

void HandleSpanCountChoice() {
    ClearSketchLowerArea();
    ApplySpanCount();
    DrawSystemSketch();
    ProjectSavedFlag = 0;
}

void HandleCantileverLeftCheck() {
    ClearSketchLowerArea();
    // The fields first: a cantilever just removed must not stay in the sketch with its old length.
    ApplyCantileverLeft();
    DrawSystemSketch();
    ProjectSavedFlag = 0;
}

void HandleCantileverRightCheck() {
    ClearSketchLowerArea();
    // The fields first: a cantilever just removed must not stay in the sketch with its old length.
    ApplyCantileverRight();
    DrawSystemSketch();
    ProjectSavedFlag = 0;
}

void HandleSnowLoadCheck() {
    InvalidateResults();
    for (int32_t &item : SnowInputMemory) item = 0;
    ApplySnowLoadOption();
    if (State(21) == 1) ComputeSnowLoadDin();
    AfterLoadChoice();
}

void HandleSnowComputeCheck() {
    InvalidateResults();
    SnowInputMemory[0] = 0;
    ApplySnowComputeOption();
    ComputeSnowLoadDin();
    AfterLoadChoice();
}

void HandleSnowZoneChoice() {
    // Remembered so that switching the snow inputs again brings the zone back.
    if (State(17) >= 0) SnowInputMemory[0] = State(17);
    ComputeSnowLoadDin();
    InvalidateResults();
    AfterLoadChoice();
}

void HandleSnowDurationChoice() {
    const int item = State(320);
    if (item == 0) {
        SnowDurationClass = 2;
        SnowDurationText = TextTable[10];
    } else if (item == 1) {
        SnowDurationClass = 3;
        SnowDurationText = TextTable[11];
    }
    if (item >= 0) SnowInputMemory[1] = item;
    InvalidateResults();
    AfterLoadChoice();
}

void HandleSnowFactorChoice() {
    const int item = State(321);
    if (item == 0) {
        SnowPsi0 = 0.5f;
        SnowPsi2 = 0.0f;
    } else if (item == 1) {
        SnowPsi0 = 0.7f;
        SnowPsi2 = 0.2f;
    }
    if (item >= 0) SnowInputMemory[2] = item;
    InvalidateResults();
    AfterLoadChoice();
}

void HandleFillCheck() {
    InvalidateResults();
    FillPresentFlag = State(22);
    UpdateFillDensityField();
    AfterLoadChoice();
}

void HandleLiveLoadModeCheck() {
    InvalidateResults();
    ApplyLiveLoadMode();
    AfterLoadChoice();
}

void HandleLiveLoadCategoryChoice() {
    InvalidateResults();
    // Kept so that a refill of the list (design code, editor) selects the same category again.
    if (State(4) >= 0) LiveLoadCategoryIndex = State(4);
    ApplyLiveLoadCategory();
    AfterLoadChoice();
}

void HandlePartitionOption() {
    InvalidateResults();
    ApplyPartitionAllowance();
    AfterLoadChoice();
}

void HandleLiveLoadDurationChoice() {
    InvalidateResults();
    ApplyLiveLoadDurationClass();
    AfterLoadChoice();
}

void HandleLiveLoadFactorChoice() {
    InvalidateResults();
    ApplyLiveLoadCombinationFactors();
    AfterLoadChoice();
}
