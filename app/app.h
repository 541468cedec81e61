#pragma once
// Application shell: shared records and procedures of the start-up, main window and event loop.
#include <cstdint>
#include <string>
#include <vector>

struct GuiEvent;

// --- text tables (text_tables.cpp)
// All visible text in German, French and Italian, by line position in the built-in tables (UTF-8 here;
// the built-in form is Windows-1252). Columns 1 German, 2 French, 3 Italian; row and slot 0 and the
// rows past a table's last line (194..200, 1123..1200) stay empty.
constexpr int kLabelTableSlots = 200;
constexpr int kTextTableSlots = 1200;
extern std::string LabelTableAll[kLabelTableSlots + 1][4];
extern std::string TextTableAll[kTextTableSlots + 1][4];
// The texts of the current language.
extern std::string LabelTable[kLabelTableSlots + 1];
extern std::string TextTable[kTextTableSlots + 1];
// 1 German, 2 French, 3 Italian; German at every start.
extern uint8_t LanguageIndex;

// Fills the all-languages tables from the built-in text and makes German current.
void LoadTextTables();
// Copies column `languageIndex` (1 to 3) of both all-languages tables into the current tables;
// any other value leaves them as they are.
void SelectLanguageTables(int languageIndex);
// --- end text tables

// --- application shell (startup.cpp, main_window.cpp, event_loop.cpp and the handler files)

// ---- Numbers of windows, pictures and canvases -----------------------------------------------
constexpr int MainWindow = 0;
constexpr int ResultWindow = 3;
constexpr int PreviewWindow = 4;
constexpr int HelpPopupWindow = 5;
constexpr int SectionEditorWindow = 11;
constexpr int SectionLoaderWindow = 12;

constexpr int SystemSketchImage = 249;   // system and load sketch of the main window
constexpr int ElementBannerImage = 315;  // banner of the chosen element series
constexpr int ResultDiagramImage = 250;  // canvas of the result diagrams
constexpr int StartPicture = 313;        // sketch control while no sketch or section picture applies
constexpr int NoFireDesignPicture = 314; // Material tab while the element has no record of its fire class
constexpr int InfoIconPicture = 44;
constexpr int CalculationNeededPicture = 310;  // calculate button: a calculation is still to be run
constexpr int ChecksPassedPicture = 311;
constexpr int ChecksFailedPicture = 312;

// ---- Start-up (startup.cpp) -----------------------------------------------------------------
extern std::string ProgramVersion;  // "8.08": window titles, message boxes, about box, report
// 1 when the desktop is at least 1024 x 768: the result window may open.
extern int32_t LargeScreenFlag;
// Factor for every coordinate and size of the cross-section editor windows; at most 1.0.
extern float EditorGuiScale;
// The desktop as read before the main window was built.
extern int32_t DesktopWidth;
extern int32_t DesktopHeight;
// 1 when the single-instance check found no other copy: start-up then opens the first argument.
extern int32_t FirstInstanceFlag;
extern std::string ProjectPath;
extern std::string ProjectFileName;
extern int32_t LastMessageAnswer;  // the answer of the last question box
// Picture shown in the sketch control while the Material tab is open.
extern int32_t MaterialTabPicture;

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
// Every shared value of the shell back to 0 / empty (the first step of the start).
void ClearShellState();
// Measurement hooks for tools/startup_time.sh and screenshots, run once the main window stands:
// QDM_REPORT_SHOWN=1 prints "shown <Unix time in ns>" on stdout, QDM_GRAB_MAIN_WINDOW=<png> saves a
// picture of window 0. True when one of them ran: the program then ends without entering the loop.
bool RunStartupProbe();

// ---- Main window (main_window.cpp) ----------------------------------------------------------
constexpr int InputPanel = 1;
constexpr int MainScrollArea = 999;
constexpr int MainToolBar = 272;
constexpr int CalculateButton = 243;
constexpr int BannerImageControl = 252;
constexpr int SketchImageControl = 257;
// Window 0 with the toolbar, the scroll area, the result strip, the four tabs and the sketch.
void BuildMainWindow();
// Inner size of window 0 and height of its scroll area for a desktop of that size.
int MainWindowWidthFor(int desktopWidth);
int MainWindowHeightFor(int desktopHeight);
int MainScrollAreaHeightFor(int desktopHeight);

// ---- State shared by the shell and the handlers ---------------------------------------------
extern int32_t CalculationCurrentFlag;  // 1 after a calculation: the calculate button then waits
extern uint8_t ResultPanelShownFlag;    // 1 while the results panel must be hidden at the next change
extern int32_t ProjectSavedFlag;        // 1 while nothing needs saving
extern int32_t ElementSource;           // 0 catalogue, 1 free mode without section, 2 own section
extern int32_t FreeSectionModeFlag;     // 1 while the free cross-section mode is on
extern int32_t OpenWithDialogFlag;      // LoadProjectFile: 1 ask with the open dialog, 0 open ProjectPath
extern int32_t ElementSelectedFlag;
// CatalogueRecordSelectedFlag, FireDesignAvailableFlag and FillPresentFlag: catalogue/catalogue.h.
extern float SelfWeightAreaLoad;
extern float ElementLamellaFigure;
extern int32_t LiveLoadCategoryIndex;
// Change detection of the Material tab.
struct ElementChoiceTexts {
    std::string Series;
    std::string Wood;
    std::string Profile;
};
extern ElementChoiceTexts LastElementTexts;
extern std::string LastFireClassText;
extern int32_t LastElementTypeState;
extern uint8_t ElementHeightIndex;
extern uint8_t AdditionalLayerIndex;
extern int32_t AdditionalLayerChangedFlag;
struct ElementCodeTexts {
    std::string ProfileCode;
    std::string WoodCode;
    std::string AdditionalLayerCode;
    std::string AdditionalLayerText;
};
extern ElementCodeTexts ElementCodes;

// Print-out and preview state (the loop steps it, the preview reads it).
extern float PreviewZoom;
extern int32_t PreviewPageImage;      // image number of the page shown; 901 is page 1
extern int32_t PreviewLastPageImage;
extern int32_t PreviewPageCapacity;   // 5 short print-out, 18 long
extern int32_t PreviewImageDepth;     // 32 short, 8 long
extern int32_t PreviewMaxZoom;        // 1 short, 0 long
extern int32_t PreviewOnFirstPageFlag;
extern int32_t PreviewOnLastPageFlag;

// Remembered options and view of the result window.
struct ResultWindowRecord {
    int32_t DeflectionOption = 0;   // 401..405
    int32_t CombinationOption = 0;  // 501..505
    int32_t View = 0;               // 1 moments, 2 shear forces, 3 reactions, 4 deflections
};
extern ResultWindowRecord ResultWindowState;

// ---- Event loop (event_loop.cpp) ------------------------------------------------------------
// The event of the current turn (gui's kind, window, control or command number, type, sub-kind).
extern int32_t CurrentEventKind;
extern int32_t CurrentEventWindow;
extern int32_t CurrentEventControl;
extern int32_t CurrentEventType;
extern int32_t CurrentEventSubKind;
// The control from which the editor's keyboard navigation starts.
extern int32_t LastFocusedControl;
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

// ---- Handlers of the toolbar commands (commands.cpp) -----------------------------------------
void CommandCloseHelpPopup();   // 2, Esc of window 5
void CommandOpenProject();      // 273
void CommandSaveProject();      // 274
void CommandPrint();            // 275
void CommandPrintPreview();     // 276
void CommandAbout();            // 277
void CommandGerman();           // 278
void CommandFrench();           // 279
void CommandItalian();          // 280

// ---- Result window (window 3) handlers (result_window_handlers.cpp) ---------------------------
void ResultShowMoments();       // 301
void ResultShowShearForces();   // 302
void ResultShowReactions();     // 303
void ResultShowDeflections();   // 304
void ResultCloseWindow();       // 305
void ResultPrintView();         // 306
void ResultCombinationOption(); // 501..505
void ResultDeflectionOption();  // 401..405

// ---- Preview window (window 4) handlers (preview_window_handlers.cpp) -------------------------
void PreviewPrint();            // 701
void PreviewPageBack();         // 702
void PreviewPageForward();      // 703
void PreviewZoomOut();          // 704
void PreviewZoomIn();           // 705
void PreviewClose();            // 706

// ---- Help popup (help_popups.cpp) -----------------------------------------------------------
// Enables the main window again and closes window 5 (close icon 949 and Esc).
void CloseHelpPopup();

// ---- Handlers and operations the shell routes to or calls --------------------------------------
// Each is defined in the file of its subject; those not built yet stand in pending_handlers.cpp as
// named entries that do nothing. Main-window controls:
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
void InvalidateResults();
void HideResults();
void LoadProjectFile();
void SaveProjectFile();
void ApplyLanguage();
// Puts the main window's exponents and subscripts behind the measured text they belong to.
void PlaceMainWindowIndices();
// The toolkit's code of a language index: 1 "de", 2 "fr", 3 "it".
const char *ToolkitLanguageCode(int languageIndex);
void ApplySectionWidthAndWeight();
void ShowAboutBox();
void PrintReportToPrinter();
void OpenPrintPreviewWindow();
void RenderPrintPreview();
void PrintEvaluationView();
void ShowCombinationOptions();
void ShowDeflectionOptions();
void ClearDiagramImage();
void DrawBendingMomentDiagram();
void DrawShearForceDiagram();
void DrawSupportReactionDiagram();
void DrawDeflectionDiagram();
// Load inputs of the design code and the load sketch (defined with the load inputs, input/).
void ConfigureLoadInputsForCode();
void ApplyLiveLoadMode();
void ApplyLiveLoadCategory();
void ComputeLoadsAndDrawLoadSketch();
// --- end application shell

// --- language, help popups, about box
// (language_switch.cpp, help_popups.cpp, about_box.cpp, element_web_page.cpp)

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
// elements page; slot 0 unused). Kept together in about_box.cpp.
extern const char *const PublisherText;
extern const char *const AuthorText;
constexpr int ElementWebPageRowCount = 12;
extern const char *const ElementWebPageAddresses[ElementWebPageRowCount + 1];

// The row (1 to 12) of the web-page choice for a designation of a selected catalogue element.
int ElementWebPageRow(const std::string &designation);
// Opens the web page of the chosen element series (button 247), or the general elements page.
void OpenElementWebPage();
// --- end language
