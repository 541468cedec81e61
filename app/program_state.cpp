// The shell's own shared values, and the reset of the shared state of every part at the start of
// the program.
#include "analysis/analysis.h"
#include "app/app.h"
#include "catalogue/catalogue.h"
#include "diagrams/diagrams.h"
#include "input/input.h"
#include "section/section.h"

int32_t ProjectSavedFlag = 0;
int32_t FreeSectionModeFlag = 0;
int32_t OpenWithDialogFlag = 0;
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
