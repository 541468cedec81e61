// The printed report: the page engine (frame, fonts, line cursor, header, footer, page breaks,
// print job), the sections of the report body and the one-page print of the result view.
// Qt-free: everything is drawn through gui/, so the same body runs on the printer, into the
// preview picture and onto a recording target.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// ---- Report fonts -------------------------------------------------------------------------------
// Font numbers of the eight report fonts (gui font numbers), by their labels.
constexpr int ReportFont40 = 40;            // Tahoma 0.2: header labels, footer, small print
constexpr int ReportFont50 = 50;            // Tahoma 0.25: body text, header values
constexpr int ReportFont60Bold = 60;        // Tahoma 0.25 bold: "ACHTUNG" lines
constexpr int ReportFont60Underlined = 70;  // Tahoma 0.25 underlined: headings
constexpr int ReportFont80 = 80;            // Tahoma 0.25 x 0.65: indices
constexpr int ReportFont81 = 81;            // Tahoma 0.25 x 0.65 x 0.8: an index of an index
constexpr int ReportFont90 = 90;            // Symbol 0.25: Greek letters
constexpr int ReportFont100 = 100;          // Symbol 0.25 x 0.65: Greek indices
constexpr int kReportFontCount = 8;

struct ReportFontSpec {
    int Font;
    const char *Face;
    double SizeFactor;
    int Flags;  // GuiFontFlags
};
extern const ReportFontSpec ReportFontTable[kReportFontCount];

// Size s of a report font (integer part of ReportScaleY x f, in double) and its em height in
// device pixels for a screen of `screenDpiY`: round(s x D / 72).
int32_t ReportFontSize(float scaleY, double sizeFactor);
int32_t ReportFontPixels(float scaleY, double sizeFactor, int screenDpiY);
// Creates the eight fonts for the current ReportScaleY (a font that cannot be made keeps no handle).
void LoadReportFonts();

// ---- Engine state ---------------------------------------------------------------------------
extern int32_t ReportToPrinterFlag;    // 1 printer, 0 preview picture
extern int32_t ReportFireClassState;   // state of the fire-class list when the report started
extern float ReportScaleX;             // device pixels per cm across
extern float ReportScaleY;             // device pixels per cm down
extern int32_t ReportPageNumber;
extern int32_t ReportFonts[kReportFontCount];  // font numbers, 0 when the font could not be made
extern float ReportLinePitch;          // 0.4 cm
extern int32_t ReportPageLimit;        // 22 cm
extern float ReportCursorY;            // cm from the top of the target (the preview: of the picture)
extern int32_t ReportSelectedFont;     // font selected last (lines that name none use it)
// Set when a printer page could not be begun during the run (the rest is then not drawn) or
// the printer reported an error when the job ended; a new body starts with it clear.
extern int32_t ReportPrintFailedFlag;

// The A4 page frame in cm.
inline constexpr float kReportPageWidth = 21.0f;
inline constexpr float kReportPageHeight = 29.7f;
inline constexpr float kReportBodyTop = 3.0f;
inline constexpr float kReportFooterY = 29.0f;

// ---- What the report reads of the main window's controls ------------------------------------
// Taken from the controls when a report run starts (ReadReportControls); tests set it directly.
struct ReportControlState {
    std::string ProjectName;         // control 111
    std::string PositionNumber;      // control 110
    int32_t SeriesState = 0;         // control 9
    std::string SeriesText;          // control 9
    std::string HeightText;          // control 10
    std::string ServiceClassText;    // control 14
    int32_t FireClassState = 0;      // control 15
    std::string FireClassText = "R-0";
    int32_t CrossSectionMode = 0;    // control 248
    int32_t DinOption = 0;           // control 317
    int32_t EcOption = 0;            // control 318
    std::string LiveLoadDurationText;  // control 5
    int32_t VibrationCheckState = 0;   // control 16
    int32_t SpanCountState = 0;        // control 3
    int32_t PartitionOptions[3] = {};  // controls 25, 26, 27
    int32_t FillCheckState = 0;        // control 22
    int32_t SnowCheckState = 0;        // control 20
    std::string AltitudeText;          // control 112
    int32_t LongPrintOut = 0;          // control 325
    // Records of the shell the report prints.
    std::string ProjectFileName;
    std::string ProgramVersion;
    std::string SoffitProfileText;     // LastElementTexts: the soffit profile chosen last
    std::string ProfileCode, WoodCode, AdditionalLayerCode;
    int32_t AdditionalLayerIndex = 0;
    float SelfWeightAreaLoad = 0.0f;
    int32_t LanguageIndex = 1;
};
extern ReportControlState ReportControls;
// Takes ReportControls from the main window; without a main window (tests) it keeps them as set.
void ReadReportControls();
// Defined by the shell, which owns these records: ReportControls.ProjectFileName and
// ProgramVersion from its own, and the answer of a report message box kept as every answer is.
void ReadShellRecordsForReport();
void KeepReportMessageAnswer(int answer);

// ---- Frame and drawing ----------------------------------------------------------------------
// Device coordinate of a frame length: round-half-even(scale x cm), in single precision.
int32_t ReportDeviceX(float cm);
int32_t ReportDeviceY(float cm);
// Where the current page begins on the target: 0 on the printer, (page - 1) x 29.7 in the preview.
float ReportPageTop();

void SelectReportFont(int font);
// Draws `text` at x cm on the current line + dy cm, in `font` (0: the font selected last, which
// then stays selected for the following lines).
void DrawReportLine(float x, const std::string &text, int font = 0, float dy = 0.0f);
// Draws text at a fixed place: x cm, y cm below the current page's top.
void DrawReportTextAt(float x, float yOnPage, const std::string &text, int font);
// Width of the text in the selected font, in cm.
float ReportTextWidth(const std::string &text);
// Width measured in `font`, which stays selected afterwards.
float ReportTextWidthIn(const std::string &text, int font);
// Horizontal line from x cm, `length` cm long, at the current line + dy cm.
void DrawReportRule(float x, float length, float dy);
// Picture stretched into the frame rectangle (x, y on the target in cm).
void DrawReportPicture(int image, float x, float y, float width, float height);
void AdvanceReportLine(float lines);

// ---- Pages --------------------------------------------------------------------------------
void DrawPageHeader();
void DrawPageFooter();
void BeginReportPage();
// At ReportCursorY >= ReportPageTop() + threshold: footer, then a new page.
void BreakPageIfNeeded(float threshold);
// Thresholds in cm below the page top.
float PageLimitThreshold();  // 22
// Today's date as dd.mm.yyyy; tests may fix it.
std::string ReportDateText();
extern std::string ReportDateOverride;  // "" = today

// ---- The body -----------------------------------------------------------------------------
// The sections of the body in their fixed order; each draws itself (or nothing) with the engine.
using ReportSection = void (*)();
const std::vector<ReportSection> &ReportBodySections();
// The sections of the appendix, drawn after them with the long print-out (control 325).
const std::vector<ReportSection> &ReportAppendixSections();
// Tests draw a body of their own sections through the real entry points; nullptr normally.
extern const std::vector<ReportSection> *ReportSectionsOverride;
// Page 1 header, cursor at 3 cm, the sections, EndReport. The target is open when it is called.
void DrawReportBody();
void EndReport();
// Creates the fonts; on the printer begins the job named ProjectFileName and its first page and
// then draws the body once. False when the job or its page could not begin: nothing is drawn
// and the failure is said (as is a job that fails part-way).
bool LoadReportFontsAndBeginPrintJob();

// ---- Entry points -------------------------------------------------------------------------
// The print command: the print dialog (cancel: nothing, silently), the scales, the job.
void PrintReportToPrinter();
// The result window's diagram on one page with the printer header, "Datei:" and "Element:".
void PrintEvaluationView();
// Scales from the chosen printer's printable area.
void SetReportScalesFromPrinter();
// Shows the failure of a print job once (text lines 895 / 894 in the current language).
void ReportPrintFailure(bool jobBegan);

// ---- Print preview (print_preview_ui.cpp) ---------------------------------------------------
// Window 4 over the disabled main window: the six picture buttons and the scroll area that the
// page display goes into. Nothing more when the window cannot be made.
void OpenPrintPreviewWindow();
// The whole report drawn again at PreviewZoom into the tall picture (3), sized for all its pages,
// and page PreviewPageImage - 900 shown. Without the memory for the picture: message 661 at the
// smallest zoom (the preview ends), else 662 and the preview as it was before this step.
void RenderPrintPreview();
// Top row of page k's band in the tall picture, rounded as the report rounds its page tops.
int32_t PreviewPageTop(int32_t page);

// ---- Body sections ---------------------------------------------------------------------------
// Field k (0 left cantilever, 1 to 5 spans, 6 right cantilever) has a row: FieldLengths[k] > 1 mm.
bool ReportFieldPresent(int k);
// A number as the report prints it.
std::string ReportNumber(double value, int decimals);
// An index in font 80 at x + the width of `before` (measured in `font`) + 0.05, 0.2 cm down.
void DrawReportSubscript(float x, const std::string &before, int font, const std::string &index,
                         float gap = 0.05f);

// The label of field k's row: the left or right cantilever text at 4.5, a span's digit at 5.
void DrawFieldLabel(int k, int leftCantileverLine, int rightCantileverLine);
// A superscript in font 80 at x + the width of `before` (measured in `font`) + 0.05, 0.1 cm up.
void DrawReportSuperscript(float x, const std::string &before, int font, const std::string &index);

void DrawReportOpeningLines();     // element line, section picture, fill warning, design basis
void DrawSystemAndResistances();   // system picture, field and support resistances, finger joints
void DrawAreaLoads();
void DrawPointLoads();
void DrawDesignForces();
void DrawLoadBearingVerification();
void DrawDeflections();
void DrawSupportReactions();
void DrawVibrationAndFireNotes();

// Letter of the last support of the beam, set by the support table ("b" to "f").
extern std::string LastSupportLetter;
// The imposed-load duration text of the load table.
extern std::string ReportLiveDurationText;
