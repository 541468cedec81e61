// The shared values of the shell that the handlers of every subsystem read and write, and their
// reset at the start of the program.
#include "app/app.h"

int32_t CalculationCurrentFlag = 0;
uint8_t ResultPanelShownFlag = 0;
int32_t ProjectSavedFlag = 0;
int32_t ElementSource = 0;
int32_t FreeSectionModeFlag = 0;
int32_t OpenWithDialogFlag = 0;
int32_t ElementSelectedFlag = 0;
float SelfWeightAreaLoad = 0.0f;
float ElementLamellaFigure = 0.0f;
int32_t LiveLoadCategoryIndex = 0;
ElementChoiceTexts LastElementTexts;
std::string LastFireClassText;
int32_t LastElementTypeState = 0;
uint8_t ElementHeightIndex = 0;
uint8_t AdditionalLayerIndex = 0;
int32_t AdditionalLayerChangedFlag = 0;
ElementCodeTexts ElementCodes;

float PreviewZoom = 0.0f;
int32_t PreviewPageImage = 0;
int32_t PreviewLastPageImage = 0;
int32_t PreviewPageCapacity = 0;
int32_t PreviewImageDepth = 0;
int32_t PreviewMaxZoom = 0;
int32_t PreviewOnFirstPageFlag = 0;
int32_t PreviewOnLastPageFlag = 0;
ResultWindowRecord ResultWindowState;

int32_t CurrentEventKind = 0;
int32_t CurrentEventWindow = 0;
int32_t CurrentEventControl = 0;
int32_t CurrentEventType = 0;
int32_t CurrentEventSubKind = 0;
int32_t LastFocusedControl = 0;
int32_t ProgramEndRequested = 0;

// Every start looks the same: nothing survives from an earlier run in this process either.
void ClearShellState() {
    ProgramVersion.clear();
    LargeScreenFlag = 0;
    EditorGuiScale = 0.0f;
    DesktopWidth = 0;
    DesktopHeight = 0;
    FirstInstanceFlag = 0;
    ProjectPath.clear();
    ProjectFileName.clear();
    LastMessageAnswer = 0;
    MaterialTabPicture = 0;

    CalculationCurrentFlag = 0;
    ResultPanelShownFlag = 0;
    ProjectSavedFlag = 0;
    ElementSource = 0;
    FreeSectionModeFlag = 0;
    OpenWithDialogFlag = 0;
    ElementSelectedFlag = 0;
    SelfWeightAreaLoad = 0.0f;
    ElementLamellaFigure = 0.0f;
    LiveLoadCategoryIndex = 0;
    LastElementTexts = ElementChoiceTexts{};
    LastFireClassText.clear();
    LastElementTypeState = 0;
    ElementHeightIndex = 0;
    AdditionalLayerIndex = 0;
    AdditionalLayerChangedFlag = 0;
    ElementCodes = ElementCodeTexts{};

    PreviewZoom = 0.0f;
    PreviewPageImage = 0;
    PreviewLastPageImage = 0;
    PreviewPageCapacity = 0;
    PreviewImageDepth = 0;
    PreviewMaxZoom = 0;
    PreviewOnFirstPageFlag = 0;
    PreviewOnLastPageFlag = 0;
    ResultWindowState = ResultWindowRecord{};

    CurrentEventKind = 0;
    CurrentEventWindow = 0;
    CurrentEventControl = 0;
    CurrentEventType = 0;
    CurrentEventSubKind = 0;
    LastFocusedControl = 0;
    ProgramEndRequested = 0;
}
