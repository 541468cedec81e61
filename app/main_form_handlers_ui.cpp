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
    const int series = State(ElementSeriesChoice);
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
    GuiSetState(MainWindow, ElementSeriesChoice, 0);
    GuiSetState(MainWindow, ElementTypeChoice, 0);
    UpdateElementLists();
    if (GuiCountItems(MainWindow, AdditionalLayerChoice) == 4) GuiRemoveItem(MainWindow, AdditionalLayerChoice, 2);
    GuiSetState(MainWindow, AdditionalLayerChoice, 0);
    LiveLoadCategoryIndex = 0;
    SketchCategoryLiveLoad = 0.0f;
    CatalogueRecordSelectedFlag = 0;
    ShowControls({9, 8, 10, 11, 12, 13}, false);
    GuiSetText(MainWindow, FireResistanceChoice, LabelTable[189]);
    GuiShowControl(MainWindow, FireResistanceChoice, false);
    GuiEnableToolBarButton(MainWindow, MainToolBar, 273, false);
    GuiEnableToolBarButton(MainWindow, MainToolBar, 274, false);
    FreeSectionModeFlag = 1;
    GuiEnableControl(MainWindow, DesignCodeDinOption, false);
    GuiEnableControl(MainWindow, DesignCodeEcOption, false);
}

void LeaveFreeSectionMode() {
    GuiSetControlImage(MainWindow, SketchImageControl, StartPicture);
    GuiEnableControl(MainWindow, 246, false);
    ElementSource = 0;
    ShowControls({9, 8, 10, 11, 12, 13, 15}, true);
    GuiEnableToolBarButton(MainWindow, MainToolBar, 273, true);
    GuiEnableToolBarButton(MainWindow, MainToolBar, 274, true);
    FreeSectionModeFlag = 0;
    GuiSetState(MainWindow, DesignCodeEcOption, 1);
    GuiSetState(MainWindow, DesignCodeDinOption, 0);
    ConfigureLoadInputsForCode();
    ApplySnowLoadOption();
    ComputeSnowLoadDin();
    ApplyLiveLoadMode();
    ApplyLiveLoadCategory();
}

// Every change of the element choice leaves the results out of date and the calculation to the load
// tabs' checks, whether or not the new choice has a section in the chosen fire class: the model may
// still hold the previous element.
void InvalidateElementResults() {
    InvalidateResults();
    DisableCalculateButton();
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
    if (ElementSource == 0 && FireClassOfText(Text(FireResistanceChoice)) == 0) {
        if (ElementHeightFitsSection(TextToInt(Text(ElementHeightChoice)), SectionHeight)) RunCalculation();
        return;
    }
    RunCalculation();
}

void HandleElementSeriesChoice() {
    const std::string series = Text(ElementSeriesChoice);
    if (series == LastElementTexts.Series) return;
    InvalidateElementResults();
    GuiSetState(MainWindow, AdditionalLayerChoice, 0);
    CatalogueRecordSelectedFlag = 0;
    LastElementTexts.Series = series;
    UpdateElementLists();
    LoadCatalogueElement();
    ApplySectionWidthAndWeight();
    const int state = State(ElementSeriesChoice);
    if (state >= 1 && state <= 8) CurrentHeightBound = SeriesHeightBounds[state];
    if (State(ElementHeightChoice) > CurrentHeightBound) GuiSetState(MainWindow, ElementHeightChoice, CurrentHeightBound);
    ShowAcousticFillWarning(257);
    UpdateElementLists();
    StoreElementChoiceTexts();
    UpdateFillDensityField();
    ProjectSavedFlag = 0;
}

void HandleElementTypeChoice() {
    if (State(ElementTypeChoice) == LastElementTypeState) return;
    LastElementTypeState = State(ElementTypeChoice);
    InvalidateElementResults();
    CatalogueRecordSelectedFlag = 0;
    ReloadElement();
    LastElementTypeState = State(ElementTypeChoice);
    ProjectSavedFlag = 0;
}

void HandleElementHeightChoice() {
    if (State(ElementHeightChoice) == ElementHeightIndex) return;
    ElementHeightIndex = uint8_t(State(ElementHeightChoice));
    InvalidateElementResults();
    CatalogueRecordSelectedFlag = 0;
    UpdateHeightListForAdditionalLayer();
    ReloadElement();
    ElementHeightIndex = uint8_t(State(ElementHeightChoice));
    ProjectSavedFlag = 0;
}

void HandleSoffitWoodChoice() {
    const std::string wood = Text(SoffitWoodChoice);
    if (wood == LastElementTexts.Wood) return;
    LastElementTexts.Wood = wood;
    InvalidateElementResults();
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
    const std::string profile = Text(SoffitProfileChoice);
    if (profile == LastElementTexts.Profile) return;
    LastElementTexts.Profile = profile;
    InvalidateElementResults();
    CatalogueRecordSelectedFlag = 0;
    ElementCodes.AdditionalLayerText = Text(AdditionalLayerChoice);
    const bool acoustic = profile == LabelTable[18];
    if (acoustic && GuiGetItemText(MainWindow, AdditionalLayerChoice, 2) != TextTable[265]) {
        GuiAddItem(MainWindow, AdditionalLayerChoice, 2, TextTable[266]);
    } else if (!acoustic && GuiGetItemText(MainWindow, AdditionalLayerChoice, 2) == TextTable[267]) {
        GuiRemoveItem(MainWindow, AdditionalLayerChoice, 2);
        if (ElementCodes.AdditionalLayerText == TextTable[268]) {
            ElementCodes.AdditionalLayerText = TextTable[269];
            GuiSetState(MainWindow, AdditionalLayerChoice, 1);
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
    if (State(ElementSeriesChoice) == 4 && State(AdditionalLayerChoice) > 1) GuiSetState(MainWindow, AdditionalLayerChoice, 1);
    if (State(AdditionalLayerChoice) == AdditionalLayerIndex) {
        AdditionalLayerChangedFlag = 0;
        return;
    }
    AdditionalLayerIndex = uint8_t(State(AdditionalLayerChoice));
    AdditionalLayerChangedFlag = 1;
    InvalidateElementResults();
    CatalogueRecordSelectedFlag = 0;
    UpdateElementLists();
    ElementCodes.AdditionalLayerText = Text(AdditionalLayerChoice);
    ElementHeightIndex = uint8_t(State(ElementHeightChoice));
    UpdateHeightListForAdditionalLayer();
    LoadCatalogueElement();
    ApplySectionWidthAndWeight();
    ShowAcousticFillWarning(285);
    UpdateElementLists();
    StoreElementChoiceTexts();
    ProjectSavedFlag = 0;
}

void HandleFireResistanceChoice() {
    const std::string fireClass = Text(FireResistanceChoice);
    if (fireClass == LastFireClassText) return;
    LastFireClassText = fireClass;
    // Results and report belong to the element they were computed for; after a choice without a
    // design in this fire class the model still holds the previous element, so they must go.
    InvalidateElementResults();
    CatalogueRecordSelectedFlag = 0;
    if (FireClassOfText(fireClass) > 0)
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

namespace {

// A file that cannot serve is told apart from a wrong code: the box names what is wrong with the
// file and where it is, and says nothing about the code.
constexpr int AccessFileTitleLine = 1148;

int AccessFileProblemLine(AccessFileCheck check) {
    switch (check) {
    case AccessFileCheck::Usable: return 0;
    case AccessFileCheck::Missing: return 1149;
    case AccessFileCheck::Empty: return 1150;
    case AccessFileCheck::Damaged: return 1151;
    case AccessFileCheck::Unreadable: return 1152;
    case AccessFileCheck::NotAFile: return 1153;
    case AccessFileCheck::NotOwned:
    case AccessFileCheck::WritableByOthers: return 1139;
    }
    return 0;
}

std::string WithPath(int line, const std::string &path) {
    std::string text = TextTable[line];
    if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, path);
    return text;
}

void RefuseFreeSectionMode(const std::string &title, const std::string &text) {
    GuiMessageBox(title, text, GUI_MB_OK, GUI_ICON_ERROR);
    ElementSource = 0;
    GuiSetState(MainWindow, CrossSectionModeCheck, 0);
}

} // namespace

void HandleCrossSectionModeCheck() {
    if (State(CrossSectionModeCheck) == 1) {
        std::string answer;
        const bool confirmed = GuiInputPrompt(TextTable[991], TextTable[992], "", true, &answer);
        const std::string path = AccessCodeFilePath();
        std::string line;
        const AccessFileCheck file = ReadAccessFile(path, line);
        if (confirmed && file == AccessFileCheck::Usable && AccessLineMatches(line, answer)) {
            EnterFreeSectionMode();
        } else if (confirmed && file != AccessFileCheck::Usable) {
            RefuseFreeSectionMode(TextTable[AccessFileTitleLine], WithPath(AccessFileProblemLine(file), path));
            return;
        } else {
            RefuseFreeSectionMode(TextTable[993], TextTable[994]);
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
    if (CurrentEventControl == 324 && State(ShortPrintOption) == 1) {
        GuiSetState(MainWindow, LongPrintOption, 0);
        GuiEnableToolBarButton(MainWindow, MainToolBar, 276, true);
        PreviewImageDepth = 32;
        PreviewPageCapacity = 5;
        PreviewMaxZoom = 1;
    } else if (CurrentEventControl == 325 && State(LongPrintOption) == 1) {
        GuiSetState(MainWindow, ShortPrintOption, 0);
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
    FillPresentFlag = State(FillDesignCheck);
    FillChosenFlag = FillPresentFlag;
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
    if (State(LiveLoadCategoryChoice) >= 0) LiveLoadCategoryIndex = State(LiveLoadCategoryChoice);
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
