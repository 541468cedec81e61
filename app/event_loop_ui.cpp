// The one event loop: each turn takes one event, hands out one command-line argument, routes the
// event to the one handler of its window, keeps the editor's focus record, runs commands, the quit
// path on a close request and the F1 + F12 exit.
#include "app/app.h"
#include "gui/gui.h"
#include "section/section.h"

#include <climits>

namespace {

std::vector<std::string> CommandLineArguments;
std::size_t NextArgument = 0;

// Main window: choices, options and buttons, the entry fields and the information icons.
const ControlHandlerEntry MainWindowHandlers[] = {
    {InputPanel, InputPanel, HandleInputPanelTab},
    {CalculateButton, CalculateButton, HandleCalculateButton},
    {ElementSeriesChoice, ElementSeriesChoice, HandleElementSeriesChoice},
    {ElementTypeChoice, ElementTypeChoice, HandleElementTypeChoice},
    {ElementHeightChoice, ElementHeightChoice, HandleElementHeightChoice},
    {SoffitWoodChoice, SoffitWoodChoice, HandleSoffitWoodChoice},
    {SoffitProfileChoice, SoffitProfileChoice, HandleSoffitProfileChoice},
    {AdditionalLayerChoice, AdditionalLayerChoice, HandleAdditionalLayerChoice},
    {FireResistanceChoice, FireResistanceChoice, HandleFireResistanceChoice},
    {VibrationCheckChoice, VibrationCheckChoice, HandleVibrationCheckChoice},
    {CrossSectionModeCheck, CrossSectionModeCheck, HandleCrossSectionModeCheck},
    {246, 246, HandleEditorButton},
    {247, 247, HandleElementInfoButton},
    {ShortPrintOption, LongPrintOption, HandlePrintLengthOption},
    {GraphicsOutputCheck, GraphicsOutputCheck, HandleGraphicsOutputCheck},
    {SpanCountChoice, SpanCountChoice, HandleSpanCountChoice},
    {18, 18, HandleCantileverLeftCheck},
    {19, 19, HandleCantileverRightCheck},
    {20, 20, HandleSnowLoadCheck},
    {21, 21, HandleSnowComputeCheck},
    {17, 17, HandleSnowZoneChoice},
    {320, 320, HandleSnowDurationChoice},
    {321, 321, HandleSnowFactorChoice},
    {FillDesignCheck, FillDesignCheck, HandleFillCheck},
    {LiveLoadByCategoryCheck, LiveLoadByCategoryCheck, HandleLiveLoadModeCheck},
    {LiveLoadCategoryChoice, LiveLoadCategoryChoice, HandleLiveLoadCategoryChoice},
    {25, 27, HandlePartitionOption},
    {LiveLoadDurationChoice, LiveLoadDurationChoice, HandleLiveLoadDurationChoice},
    {7, 7, HandleLiveLoadFactorChoice},
    {110, 111, HandleProjectTextField},
    {47, 53, HandleLengthField},
    {54, 54, HandleSnowLoadField},
    {55, 55, HandleFillDensityField},
    {56, 76, HandleLoadField},
    {77, 83, HandlePointLoadPositionField},
    {84, 90, HandleLoadField},
    {91, 97, HandlePointLoadPositionField},
    {112, 112, HandleAltitudeField},
    {113, 113, HandleShapeCoefficientField},
    {284, 306, HandleInformationIcon},
    {308, 308, HandleInformationIcon},
};

const ControlHandlerEntry ResultWindowHandlers[] = {
    {301, 301, ResultShowMoments},
    {302, 302, ResultShowShearForces},
    {303, 303, ResultShowReactions},
    {304, 304, ResultShowDeflections},
    {305, 305, ResultCloseWindow},
    {306, 306, ResultPrintView},
    {501, 505, ResultCombinationOption},
    {401, 405, ResultDeflectionOption},
};

const ControlHandlerEntry PreviewWindowHandlers[] = {
    {701, 701, PreviewPrint},
    {702, 702, PreviewPageBack},
    {703, 703, PreviewPageForward},
    {704, 704, PreviewZoomOut},
    {705, 705, PreviewZoomIn},
    {706, 706, PreviewClose},
};

const ControlHandlerEntry HelpPopupHandlers[] = {
    {949, 949, CloseHelpPopup},
};

// The editor tells its buttons, options and fields apart itself.
const ControlHandlerEntry SectionEditorHandlers[] = {
    {INT_MIN, INT_MAX, HandleSectionEditorControl},
};

const CommandHandlerEntry Commands[] = {
    {2, CommandCloseHelpPopup},
    {273, CommandOpenProject},
    {274, CommandSaveProject},
    {275, CommandPrint},
    {276, CommandPrintPreview},
    {277, CommandAbout},
    {278, CommandGerman},
    {279, CommandFrench},
    {280, CommandItalian},
};

template <std::size_t N>
HandlerProcedure FirstMatch(const ControlHandlerEntry (&table)[N], int control) {
    for (const ControlHandlerEntry &entry : table)
        if (control >= entry.FirstControl && control <= entry.LastControl) return entry.Handler;
    return nullptr;
}

// One notch away from the user (120) scrolls the page 40 pixels up.
void ScrollPreviewByWheel(int wheelDelta) {
    const int scrollArea = 700;
    int position = GuiGetScrollY(PreviewWindow, scrollArea);
    GuiSetFocus(PreviewWindow, scrollArea);
    GuiSetScrollY(PreviewWindow, scrollArea, position - wheelDelta / 3);
}

// Windows other than the main window have no close box; a close request that still arrives
// (Alt+F4, the window manager's menu) runs that window's own closing button, so that it can never
// reach the quit path and lose the inputs. Windows without a closing button ignore it.
int ClosingButtonOf(int window) {
    switch (window) {
    case ResultWindow: return 305;
    case PreviewWindow: return 706;
    case HelpPopupWindow: return 949;
    case SectionEditorWindow: return 1111;
    default: return 0;
    }
}

GuiEvent RouteCloseRequest(const GuiEvent &event) {
    if (event.Kind != GUI_EVENT_CLOSE_REQUEST || event.Window == MainWindow) return event;
    GuiEvent routed = event;
    routed.Kind = GUI_EVENT_NONE;
    if (const int button = ClosingButtonOf(event.Window)) {
        routed.Kind = GUI_EVENT_CONTROL;
        routed.Control = button;
        routed.Type = GUI_TYPE_LEFT_CLICK;
        routed.SubKind = GUI_SUB_CLICKED;
    }
    return routed;
}

void OpenNextCommandLineArgument() {
    ProjectPath = TakeNextCommandLineArgument();
    if (ProjectPath.empty()) return;
    OpenWithDialogFlag = 0;
    LoadProjectFile();
}

} // namespace

void (*SaveBeforeQuit)() = SaveProjectFile;

void SetCommandLineArguments(int argc, char **argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
    SetCommandLineArgumentList(arguments);
}

void SetCommandLineArgumentList(const std::vector<std::string> &arguments) {
    CommandLineArguments = arguments;
    NextArgument = 0;
}

std::string TakeNextCommandLineArgument() {
    if (NextArgument >= CommandLineArguments.size()) return "";
    return CommandLineArguments[NextArgument++];
}

HandlerProcedure FindControlHandler(int window, int control) {
    switch (window) {
    case MainWindow: return FirstMatch(MainWindowHandlers, control);
    case ResultWindow: return FirstMatch(ResultWindowHandlers, control);
    case PreviewWindow: return FirstMatch(PreviewWindowHandlers, control);
    case HelpPopupWindow: return FirstMatch(HelpPopupHandlers, control);
    case SectionEditorWindow: return FirstMatch(SectionEditorHandlers, control);
    default: return nullptr;
    }
}

HandlerProcedure FindCommandHandler(int window, int command) {
    // Command 2 is the Esc shortcut of the help popup; from any other window it means nothing.
    if (command == 2 && window != HelpPopupWindow) return nullptr;
    for (const CommandHandlerEntry &entry : Commands)
        if (entry.Command == command) return entry.Handler;
    return nullptr;
}

void EditorTrackFocus() {
    const int c = CurrentEventControl;
    if (CurrentEventSubKind == GUI_SUB_FOCUS_GAINED) LastFocusedControl = c;
    // The editor's layer fields send no focus event of their own, so any event of them counts.
    const bool layerField = (c - 5010 >= 1 && c - 5010 <= LayerCount) || (c - 5020 >= 1 && c - 5020 <= LayerCount);
    if (c == 6002 || c == 6004 || layerField) LastFocusedControl = c;
}

void EndProgram() { ProgramEndRequested = 1; }

// The free cross-section mode cannot save, so its inputs (and a section open in the editor) would
// be gone without a word: ending is asked for whenever anything was entered since the last save.
constexpr int FreeModeQuitLine = 1154;

void RunQuitPath() {
    if (ProjectSavedFlag == 0 && FreeSectionModeFlag != 0) {
        LastMessageAnswer = GuiMessageBox("TARVOLIN QDM v" + ProgramVersion, TextTable[FreeModeQuitLine], GUI_MB_YES_NO,
                                          GUI_ICON_QUESTION);
        if (LastMessageAnswer == GUI_ANSWER_YES) EndProgram();
        return;
    }
    if (ProjectSavedFlag == 0 && FreeSectionModeFlag == 0) {
        LastMessageAnswer = GuiMessageBox("TARVOLIN QDM v" + ProgramVersion,
                                          TextTable[315] + ProjectFileName + TextTable[316],
                                          GUI_MB_YES_NO_CANCEL, GUI_ICON_QUESTION);
        if (LastMessageAnswer == GUI_ANSWER_YES) {
            // Ending after a cancelled or failed save would lose the changes the user chose to keep.
            SaveBeforeQuit();
            if (ProjectSavedFlag == 1) EndProgram();
        } else if (LastMessageAnswer == GUI_ANSWER_NO) {
            EndProgram();
        }
        return;
    }
    EndProgram();
}

void HandleEvent(const GuiEvent &request) {
    const GuiEvent event = RouteCloseRequest(request);
    CurrentEventKind = event.Kind;
    CurrentEventWindow = event.Window;
    CurrentEventControl = event.Control;
    CurrentEventType = event.Type;
    CurrentEventSubKind = event.SubKind;

    OpenNextCommandLineArgument();

    if (event.Kind == GUI_EVENT_WHEEL && event.Window == PreviewWindow) ScrollPreviewByWheel(event.WheelDelta);

    if (event.Kind == GUI_EVENT_CONTROL) {
        if (HandlerProcedure handler = FindControlHandler(event.Window, event.Control)) handler();
    }

    EditorTrackFocus();

    if (event.Kind == GUI_EVENT_COMMAND) {
        EditorNavigate();
        if (HandlerProcedure handler = FindCommandHandler(event.Window, event.Control)) handler();
    }

    if (event.Kind == GUI_EVENT_CLOSE_REQUEST) {
        RunQuitPath();
        if (ProgramEndRequested) return;
    }

    if (GuiKeyDown(GUI_KEY_F1) && GuiKeyDown(GUI_KEY_F12)) EndProgram();
}

int RunEventLoop() {
    while (!ProgramEndRequested) HandleEvent(GuiWaitEvent());
    return 0;
}
