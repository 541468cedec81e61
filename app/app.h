#pragma once
// Application shell: shared records and procedures of the start-up, main window and event loop.
#include <cstdint>
#include <string>
#include <vector>

#include "program/conventions.h"
#include "program/events.h"
#include "program/printing.h"
#include "program/session.h"
#include "program/pictures.h"
#include "program/texts.h"
#include "program/windows.h"

struct GuiEvent;

// --- application shell (startup_ui.cpp, main_window_ui.cpp, event_loop_ui.cpp and the handler files)

// ---- Start-up (startup_ui.cpp) -----------------------------------------------------------------
// 1 when the desktop is at least 1024 x 768: the result window may open.
extern int32_t LargeScreenFlag;
// The desktop as read before the main window was built.
extern int32_t DesktopWidth;
extern int32_t DesktopHeight;
// 1 when the single-instance check found no other copy: start-up then opens the first argument.
extern int32_t FirstInstanceFlag;

// The whole start: resources, single-instance check, main window, start states, the first
// command-line argument. False when the program is to end at once (No at the instance question).
bool StartProgram();
// Start-up followed by the event loop; returns the process exit code at the program's end.
int MainProgram(int argc, char **argv);
// Asks before running beside another copy; false (after EndProgram) when the user says No.
bool CheckSingleInstance();
// 1 exactly when width >= 1024 and height >= 768.
int32_t LargeScreenFlagFor(int width, int height);
// Sets EditorGuiScale from the desktop size and loads the editor fonts 1240 and 1241.
void ComputeEditorGuiScale();
// The start states of the controls and the shared values, after BuildMainWindow.
void ApplyStartDefaults();
// The cross-section editor's start values (model, factors, file name).
void ApplyEditorStartDefaults();
// Element width, self weight, fill kind and area and the lamella figure back to 0.
void ClearElementValues();
// Every shared value the shell and the parts reset at start back to its start value (the first step
// of the start): the shell's own list and each owner's Reset...() function.
void ClearShellState();
// Measurement hooks for tools/startup_time.sh and screenshots, run once the main window stands:
// QDM_REPORT_SHOWN=1 prints "shown <Unix time in ns>" on stdout, QDM_GRAB_MAIN_WINDOW=<png> saves a
// picture of window 0. True when one of them ran: the program then ends without entering the loop.
bool RunStartupProbe();

// ---- Main window (main_window_ui.cpp) ----------------------------------------------------------
// Window 0 with the toolbar, the scroll area, the result strip, the four tabs and the sketch.
void BuildMainWindow();
// Inner size of window 0 and height of its scroll area for a desktop of that size.
int MainWindowWidthFor(int desktopWidth);
int MainWindowHeightFor(int desktopHeight);
int MainScrollAreaHeightFor(int desktopHeight);

// ---- State shared by the shell's handlers ---------------------------------------------------
extern int32_t FreeSectionModeFlag;     // 1 while the free cross-section mode is on
extern int32_t OpenWithDialogFlag;      // LoadProjectFile: 1 ask with the open dialog, 0 open ProjectPath

// ---- Event loop (event_loop_ui.cpp) ------------------------------------------------------------
// Set by EndProgram; the loop returns at the end of that turn.
extern int32_t ProgramEndRequested;

// The program's end: the loop stops at the end of the turn and MainProgram closes everything.
void EndProgram();
// Turns until the program ends; returns the exit code.
int RunEventLoop();
// One turn on an event already taken from the queue: argument, wheel, routing, focus,
// commands, close request, the F1 + F12 exit.
void HandleEvent(const GuiEvent &event);
// Focus bookkeeping for the editor's keyboard navigation, run for every event.
void EditorTrackFocus();

// Command-line arguments, handed out one per request in order; "" when none is left.
void SetCommandLineArguments(int argc, char **argv);
void SetCommandLineArgumentList(const std::vector<std::string> &arguments);
std::string TakeNextCommandLineArgument();

// The quit path, run on a close request of the main window (other windows run their closing button).
void RunQuitPath();
// What the quit path runs after "Yes": the save; tests replace it.
extern void (*SaveBeforeQuit)();

// Routing tables: one handler per control number (a range of numbers shares one handler).
using HandlerProcedure = void (*)();
struct ControlHandlerEntry {
    int32_t FirstControl;
    int32_t LastControl;
    HandlerProcedure Handler;
};
struct CommandHandlerEntry {
    int32_t Command;
    HandlerProcedure Handler;
};
// The handler of that control in that window; nullptr when there is none.
HandlerProcedure FindControlHandler(int window, int control);
// The handler of a command sent from that window; nullptr when there is none.
HandlerProcedure FindCommandHandler(int window, int command);

// ---- Handlers of the toolbar commands (commands_ui.cpp) -----------------------------------------
void CommandCloseHelpPopup();   // 2, Esc of window 5
void CommandOpenProject();      // 273
void CommandSaveProject();      // 274
void CommandPrint();            // 275
void CommandPrintPreview();     // 276
void CommandAbout();            // 277
void CommandGerman();           // 278
void CommandFrench();           // 279
void CommandItalian();          // 280

// ---- Result window (window 3) handlers (result_window_handlers_ui.cpp) ---------------------------
void ResultShowMoments();       // 301
void ResultShowShearForces();   // 302
void ResultShowReactions();     // 303
void ResultShowDeflections();   // 304
void ResultCloseWindow();       // 305
void ResultPrintView();         // 306
void ResultCombinationOption(); // 501..505
void ResultDeflectionOption();  // 401..405
// What a presented calculation shows next (registered as the analysis's CalculationPresentedHook).
void ShowResultWindowOrHint();

// ---- Preview window (window 4) handlers (preview_window_handlers_ui.cpp) -------------------------
void PreviewPrint();            // 701
void PreviewPageBack();         // 702
void PreviewPageForward();      // 703
void PreviewZoomOut();          // 704
void PreviewZoomIn();           // 705
void PreviewClose();            // 706

// ---- Help popup (help_popups_ui.cpp) -----------------------------------------------------------
// Enables the main window again and closes window 5 (close icon 949 and Esc).
void CloseHelpPopup();

// ---- Handlers and operations the shell routes to or calls --------------------------------------
// The shell's own; the handlers of a subsystem are declared in its header. Those not built yet
// stand in pending_handlers.cpp as named entries that do nothing. Main-window controls:
void HandleInputPanelTab();
void HandleCalculateButton();
void HandleElementSeriesChoice();
void HandleElementTypeChoice();
void HandleElementHeightChoice();
void HandleSoffitWoodChoice();
void HandleSoffitProfileChoice();
void HandleAdditionalLayerChoice();
void HandleFireResistanceChoice();
void HandleVibrationCheckChoice();
void HandleCrossSectionModeCheck();
void HandleEditorButton();
void HandleElementInfoButton();
void HandlePrintLengthOption();
void HandleGraphicsOutputCheck();
void HandleSpanCountChoice();
void HandleCantileverLeftCheck();
void HandleCantileverRightCheck();
void HandleSnowLoadCheck();
void HandleSnowComputeCheck();
void HandleSnowZoneChoice();
void HandleSnowDurationChoice();
void HandleSnowFactorChoice();
void HandleFillCheck();
void HandleLiveLoadModeCheck();
void HandleLiveLoadCategoryChoice();
void HandlePartitionOption();
void HandleLiveLoadDurationChoice();
void HandleLiveLoadFactorChoice();
void HandleProjectTextField();
void HandleLengthField();
void HandleSnowLoadField();
void HandleFillDensityField();
void HandleLoadField();
void HandlePointLoadPositionField();
void HandleAltitudeField();
void HandleShapeCoefficientField();
void HandleInformationIcon();
// Cross-section editor (window 11).
void HandleSectionEditorControl();
void EditorNavigate();
void RefreshMainWindowAfterSectionEditor(int applied);
// Operations called by the shell.
// Saving and opening a project file on the main window (project_file_ui.cpp).
void LoadProjectFile();
void SaveProjectFile();
// The inputs of the main window as they would be saved now.
struct ProjectFile;
ProjectFile ProjectFileFromControls();
void ApplyLanguage();
// Puts the main window's exponents and subscripts behind the measured text they belong to.
void PlaceMainWindowIndices();
// The toolkit's code of a language index: 1 "de", 2 "fr", 3 "it".
const char *ToolkitLanguageCode(int languageIndex);
void ShowAboutBox();
void PrintReportToPrinter();
void OpenPrintPreviewWindow();
void RenderPrintPreview();
void PrintEvaluationView();
// --- end application shell

// --- language, help popups, about box
// (language_switch_ui.cpp, help_popups_ui.cpp, about_box_ui.cpp, element_web_page_ui.cpp)

// ---- Help popup (window 5) ------------------------------------------------------------------
constexpr int HelpCloseIconControl = 949;  // the close icon (picture 5)
constexpr int HelpPopupImage = 950;        // the popup's picture, drawn anew for every popup
constexpr int HelpPictureControl = 951;    // shows image 950
constexpr int HelpCloseCommand = 2;        // the Esc shortcut of window 5

// What an information icon asks the popup to show. HelpLines has slots 1 to HelpLineCount (slot 0
// unused); the anchor is the main window's screen position when the icon was clicked.
struct HelpPopupRecord {
    std::vector<std::string> HelpLines;
    int32_t HelpLineCount = 0;
    float HelpAnchorX = 0.0f;
    float HelpAnchorY = 0.0f;
    float HelpOffsetX = 0.0f;
    float HelpOffsetY = 0.0f;
    float HelpWidth = 0.0f;
    float HelpHeight = 0.0f;
};
extern HelpPopupRecord HelpPopupRequest;

// Opens window 5 from HelpPopupRequest with the main window disabled; a popup that cannot be
// opened leaves the main window enabled.
void ShowHelpPopup();

// ---- About box and element web page ---------------------------------------------------------
// Settings of this build: the publisher and author texts of the about box and the maker's web
// pages, one per row of the page choice (rows 1 to 11 by series and height, row 12 the general
// elements page; slot 0 unused). Kept together in about_box_ui.cpp.
extern const char *const PublisherText;
extern const char *const AuthorText;
constexpr int ElementWebPageRowCount = 12;
extern const char *const ElementWebPageAddresses[ElementWebPageRowCount + 1];

// The row (1 to 12) of the web-page choice for a designation of a selected catalogue element.
int ElementWebPageRow(const std::string &designation);
// Opens the web page of the chosen element series (button 247), or the general elements page.
void OpenElementWebPage();
// --- end language
