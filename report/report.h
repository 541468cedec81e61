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
// The fire class the run prints for, FireClassOfText of the fire-resistance list's text when the body
// began: 0 the cold design, 30, 60 or 90 minutes of fire.
extern int32_t ReportFireClass;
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
    std::string FireClassText = "R-0";  // control 15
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
    int32_t SelfWeightOfColdElement = 0;  // a fire section designed with its cold element's self weight
    int32_t LanguageIndex = 1;
};
extern ReportControlState ReportControls;
// Takes ReportControls from the main window; without a main window (tests) it keeps them as set.
void ReadReportControls();
// ReportControls.ProjectFileName and ProgramVersion from the session records, and the answer of a
// report message box kept as every answer is (session_records.cpp).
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
// The footer of the current page, once per page; nothing on a begun page that holds no line yet.
void DrawPageFooter();
// A new page; on the printer its sheet and header wait for its first line. A page begun and still
// empty is taken as the new page.
void BeginReportPage();
// A new run (fonts loaded, body begun) starts without a begun page or a drawn footer.
void ResetReportPageState();
// At the end of the body: a page begun but never drawn on is no page (the number goes back).
void EndReportOnLastContent();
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

// ==== The appendix of the long print-out and the section derivation text file. The records and
// derivations below are Qt-free (qdm_report_core); the drawing steps draw through the engine above.
// --- appendix: one position's section values (appendix_position.cpp)
// Everything the appendix prints or derives for one beam position, gathered from the per-position
// tables and the section values the calculation left. Sub-section values are in the position's own
// numbering (turned when the position was computed upside down); strengths, cross layers and layer
// numbers are those of the section the right way up.
constexpr int kAppendixPositions = 12;

enum class AppendixDataSet { Resistance, Serviceability };

struct AppendixSubSection {
    float Height = 0, Area = 0, Modulus = 0;         // h (mm), A (mm²), E_0,mean (N/mm²)
    float Gamma = 0, Distance = 0;                   // gamma, a (signed, as stored)
    float Centroid = 0, SecondMoment = 0;            // z (mm), I (mm⁴)
    float TopStress = 0, CentroidStress = 0, BottomStress = 0;   // per reference moment, N/mm²
    float ZeroLineFirstMoment = 0;                   // E·S beyond the zero line, N·mm
    float ZeroLineShear = 0;                         // tau under the reference shear, N/mm²
    float ZeroLineWidth = 0;                         // mm
};

struct AppendixCrossLayer {
    float RollingShearModulus = 0, ContactWidth = 0, Share = 0, Thickness = 0;  // share as a fraction
};

struct AppendixStrengths {
    float Fm = 0, Ft0 = 0, Fc0 = 0, Fv = 0;          // N/mm², sub-section counted from the real bottom
};

struct AppendixPosition {
    int Position = 0;
    int Length = 0, EffectiveLength = 0;             // whole mm
    int SubSectionCount = 1, CrossLayerCount = 0;
    bool Flipped = false;
    float Stiffness = 0;                             // EI_ef, N·mm²
    AppendixSubSection Sub[4];                       // k = 1..3, position numbering
    AppendixCrossLayer Cross[3];                     // c = 1..2 as stored: c = 1 the lower one
    float ConnectionStiffness[4] = {};               // K_1, K_3 of the section the right way up
    // Whole section (one sub-section).
    float WholeHeight = 0, WholeArea = 0, WholeModulus = 0, WholeSecondMoment = 0, WholeZeroLine = 0;
    float WholeTopStress = 0, WholeBottomStress = 0;
    // Joints j = 1..8 between layers j and j+1, in the position's numbering.
    float JointFirstMoment[9] = {}, JointShear[9] = {};
    // Read in the real layer order.
    int LayerCount = 1, FirstLayer = 1;              // first layer of the computation (1, or 3)
    int ContactWidth[10] = {};                       // entry j+1 = joint j
    float JointDivisor[9] = {};                      // 2 at a "Blockfuge" joint
    float JointCrossShare[9] = {};                   // percent, at the cross layer's layer number
    int CrossLayerNumber[3] = {};                    // layer of cross layer 1 and 2, 0 = none
    float CrossRollingStrength[3] = {};              // f_r,k of cross layer 1 and 2
    AppendixStrengths Strength[4];
    float TopThickness = 0, BottomThickness = 0;     // outer layers of the computation, mm
    bool FingerJointTop = false, FingerJointBottom = false;
    float ReferenceShear = 100, ReferenceMoment = 100;   // kN, kNm
};

// The position record of data set `set` as the last calculation left it.
AppendixPosition ReadAppendixPosition(int position, AppendixDataSet set);
// The cross layer the appendix prints above sub-section k (1 or 2) of the position, and its printed
// number q (1 or 3): the index of the gamma factor that was computed with it.
int CrossFor(const AppendixPosition &p, int k, int *printedNumber);
// K of the gamma factor gamma_k (k = 1 or 3) of the position: the connection stiffness of the cross
// layer next to sub-section k in the position's numbering.
float ConnectionStiffnessFor(const AppendixPosition &p, int k);
// The edge and centroid stresses per reference moment of each sub-section, the right way up, in
// the order the appendix prints them: from the real top down, numbered as the position numbers them.
struct EdgeStressRow {
    int SubSection = 1;
    float Upper = 0, Centre = 0, Lower = 0;          // N/mm² under the reference moment, tension positive
};
std::vector<EdgeStressRow> EdgeStressRows(const AppendixPosition &p);
// The index of a centroid stress: tension "t,0,k" only for a positive stress; a stress of exactly
// zero is taken as compression, as the moment derivation takes it.
const char *CentroidStressIndex(float stress);
// 1 - 6/t: a finger joint takes 6 mm of an outer layer out of action.
float FingerJointFactorOf(float thickness);

// --- appendix: characteristic moment resistances (moment_derivation.cpp)
enum class MomentMember {
    UpperEdge, UpperEdgeFingerJoint, CentroidTension, CentroidCompression, LowerEdge, LowerEdgeFingerJoint
};
struct MomentCandidate {
    MomentMember Member = MomentMember::UpperEdge;
    float Strength = 0;                              // f as printed (positive)
    float Factor = 1;                                // k_KZ on a finger-joint member
    float Value = 0;                                 // kNm, signed; inf when the stress is 0
};
struct MomentGroup {
    int PrintedNumber = 0;                           // k as printed
    int StorageIndex = 0;                            // counted from the real bottom
    MomentCandidate Upper, Centre, Lower;
    float Governing = 0;
};
struct MomentDirection {
    int GroupCount = 0;
    MomentGroup Groups[3];                           // in printing order: real top first
    float Resistance = 0;                            // smallest sagging / nearest-zero hogging candidate
};
struct MomentDerivation {
    MomentDirection Sagging, Hogging;
};
// Several sub-sections: groups, candidates and governing values.
MomentDerivation DeriveMomentResistances(const AppendixPosition &p);
// One sub-section: sagging lower then upper edge, hogging upper then lower edge (group 0 only,
// no centroid member); the resistances start from +-1e11.
MomentDerivation DeriveWholeSectionMoments(const AppendixPosition &p);

// --- appendix: characteristic shear resistances (shear_derivation.cpp)
enum class JointRule { Plain, Blockfuge, RollingShear };
struct ZeroLineCandidate {
    int PrintedNumber = 0, StorageIndex = 0;
    bool HasZeroLine = true;
    float FirstMoment = 0;                           // S = E·S / E, mm³
    float Modulus = 0, Width = 0;
    float Coefficient = 0;                           // tau / V_ref
    float Strength = 0;                              // f_v,k as printed
    float Value = 0;                                 // kN; inf when unbounded
};
struct JointCandidate {
    int Joint = 0;                                   // j: between layers j and j+1
    int StorageIndex = 0;
    int SubSection = 1;                              // i, counted from the real bottom
    bool CrossJoint = false;
    float Share = 0;                                 // percent of the adjoining cross layer
    float FirstMoment = 0, Modulus = 0;
    int Width = 0;
    float Coefficient = 0;                           // as printed (divided by the share at a cross joint)
    JointRule Rule = JointRule::Plain;
    float Strength = 0;                              // as printed (0.5 f_v at a "Blockfuge")
    float Value = 0;
};
struct ShearDerivation {
    int ZeroLineCount = 0;
    ZeroLineCandidate ZeroLines[3];
    int JointCount = 0;
    JointCandidate Joints[8];                        // from the top joint down
    float Resistance = 1.0e11f;
};
ShearDerivation DeriveShearResistances(const AppendixPosition &p);
ShearDerivation DeriveWholeSectionShear(const AppendixPosition &p);

// --- appendix: layer build-up and weights (appendix_layers.cpp)
struct AppendixLayerRow {
    std::string Number;                              // "X" for the extra rows
    std::string Grade;                               // "BSSH *)", the grade name, or empty
    bool Cross = false;
    std::string Share, Thickness, NetWidth;          // printed texts; empty where nothing is printed
    std::string ContactWidth;                        // the joint below, on its own line; empty for none
};
struct AppendixLayerTable {
    std::vector<AppendixLayerRow> Rows;              // top cross row, layers n..1 (bottom row apart)
    bool BottomRow = false;
    AppendixLayerRow BottomCross, BottomLong;        // the two lines of the bottom acoustic row
    int BsshLayer = 0, BsshMaterialState = 0;
    std::string BsshLine;                            // the second line of the BSSH note; empty for none
    bool ExtraRowNote = false, AcousticBoardNote = false;
    float WoodWeight = 0, AdditionalWeight = 0, TotalWeight = 0;   // kg/m
};
AppendixLayerTable BuildAppendixLayerTable();
// A number of the appendix as the report prints it; its placeholders (the starting values 1e11 and
// 1e14, an unbounded candidate) print as a dash, a large value such as EI in N mm2 with its digits.
std::string AppendixNumber(float value, int decimals);
// A resistance as the field table and the appendix print it: the value the verification holds in
// N mm or N (`stored`), divided by `unit` (1e6 to kNm, 1e3 to kN) in double, so that one value is
// one printed figure wherever it stands. ResistanceNumber takes the appendix's value in kNm or kN
// and forms the stored one as the calculation does; its placeholders print as a dash.
std::string StoredResistanceNumber(float stored, float unit, int decimals);
std::string ResistanceNumber(float value, float unit, int decimals);
// The last position of the appendix loop: 11 with the vibration check and no acoustic board, else 6.
int AppendixLastPosition(int layer1MaterialState, int vibrationCheckState);


// --- section derivation text file (section_derivation_file.cpp)
// The whole text (UTF-8 lines) for the positions 0..11 that exist.
std::vector<std::string> SectionDerivationLines();
// Writes "Erweiterung_Ausdruck.txt" in `folder` (CP-1252, CR LF) through the file-replacing routine;
// false when it could not be written: the old file then stays as it was.
bool WriteSectionDerivationFile(const std::string &folder);
// The command: writes the file in the current directory; on failure the "Information" box with
// "Konnte Datei nicht erstellen!" (section_derivation_file_ui.cpp).
void WriteExtendedPrintoutText();

// --- the appendix drawn (appendix_*_section.cpp, resistance_derivation_section.cpp)
// The appendix of the long print-out, the last section of the body: nothing unless control 325 is
// set; then the layer page, the loop over the positions and, with the acoustic board, the stiffness
// values. It leaves SectionPositionIndex as it was.
void DrawAppendix();
void DrawAppendixLayers();
void DrawAppendixLoop();
void DrawStiffnessValues();
// Pieces of a position, shared by the loop and the stiffness part.
void DrawAppendixPositionHead(const AppendixPosition &a, bool serviceability);
void DrawSubSectionValues(const AppendixPosition &a, bool serviceability);
void DrawWholeSectionValues(const AppendixPosition &a, bool serviceability);
void DrawAppendixCountLines(int subSections, int crossLayers);
// The notes on the supports are left out for one span without cantilevers.
bool AppendixSupportNotes();
void DrawMomentDerivation(const AppendixPosition &a);
void DrawShearDerivation(const AppendixPosition &a, int lastPosition);
void DrawWholeSectionPosition(const AppendixPosition &a, int lastPosition);
