// Static system, loads and project file: shared records and procedures.
// The static system and the one load set that the analysis, the sketches and the report read.
#pragma once
#include <cstdint>
#include <string>

// ---- Static system -------------------------------------------------------------------------
// Field numbering everywhere: 0 left cantilever, 1 to 5 spans 1 to 5, 6 right cantilever.

// Field lengths in mm; 0 for an absent field until the unit load cases replace it by a tiny length.
extern float FieldLengths[7];
// Number of spans n, exactly 1.0 to 5.0.
extern float SpanCount;
// Entry j (1 to 4) is 1.0 when inner support j (between spans j and j + 1) exists; entry 0 unused.
extern float InnerSupportFlags[5];
// One-hot: entry n (1 to 5) is 1.0, the others 0.0; entry 0 unused.
extern float SpanCountFlags[6];
// Sum of the seven entered field lengths, mm.
extern float TotalLength;

// States of the cantilever check boxes (controls 18 left, 19 right): ticked means the cantilever exists.
struct CantileverCheckStates {
    int32_t Left = 0;
    int32_t Right = 0;
};
extern CantileverCheckStates CantileverChecks;

// ---- Loads (line loads in kN/m, numerically N/mm; point loads in N; positions in mm) ----------

// Self weight of the chosen element, written by the element loader.
extern float SelfWeightLineLoad;
// Element width in cm, written by the element loader.
extern float ElementWidth;
// Self weight per area (kN/m²) and lamella figure of the chosen element, written by the element loader.
extern float SelfWeightAreaLoad;
extern float ElementLamellaFigure;
// The short codes of the element's soffit profile, wood and additional layer for the sketch
// caption and the report, and the additional layer's text as chosen.
struct ElementCodeTexts {
    std::string ProfileCode;
    std::string WoodCode;
    std::string AdditionalLayerCode;
    std::string AdditionalLayerText;
};
extern ElementCodeTexts ElementCodes;
// The fill flag the fill checkbox sets (1 ticked); the catalogue selection clears it for elements
// without fill.
extern int32_t FillPresentFlag;
// The fill checkbox as the user (or the project file) last set it. The catalogue selections clear
// FillPresentFlag for elements without fill; choosing an element with fill again brings this back.
extern int32_t FillChosenFlag;
extern float FillDensity;  // kg/m3
extern float FillLineLoad;
// One value for the whole beam, cantilevers included.
extern float SnowLineLoad;
// Additional permanent line load per field.
extern float ExtraDeadLineLoads[7];
// Free imposed line load per field (free input mode; empty in category mode).
extern float LiveLineLoads[7];
// Imposed line load of the chosen category; acts on the spans only.
extern float CategoryLiveLineLoad;
extern float PartitionLineLoad;
// The partition allowance in force: PartitionLineLoad in category mode, 0 in free mode.
extern float EffectivePartitionLineLoad;
// Permanent and variable point load of each field with its distance from the left end of the field
// (for the left cantilever from its free end, for the right cantilever from its support).
extern float PointLoadsG[7];
extern float PointLoadPositionsG[7];
extern float PointLoadsQ[7];
extern float PointLoadPositionsQ[7];

// 0 imposed load by category, 1 free per field.
extern int32_t LiveLoadInputMode;
// Item of the imposed-load category list last chosen.
extern int32_t LiveLoadCategoryIndex;
// SelfWeightAreaLoad, ElementLamellaFigure, ElementCodes and LiveLoadCategoryIndex back to their start values.
void ResetInputSharedState();
// Load-duration classes: 1 very short, 2 short, 3 medium, 4 long (5 permanent is used by the analysis).
extern int32_t LiveLoadDurationClass;
extern int32_t SnowDurationClass;
extern std::string SnowDurationText;
extern float LiveLoadPsi0;
extern float LiveLoadPsi2;
extern float SnowPsi0;
extern float SnowPsi2;
// Last snow zone item, EC duration item and EC factor item.
extern int32_t SnowInputMemory[3];

// --- input procedures (system, loads, sketches)
// Window-free rules of the static system, the loads and the sketches take plain values so that the
// numbers can be checked without a window; the *_ui.cpp procedures read the controls and call them.

// ---- Static system (static_system.cpp) ------------------------------------------------------
// "1" to "5" give 1 to 5; any other text gives 0 (no change of the system).
int SpanCountFromText(const std::string &text);
// InnerSupportFlags, SpanCountFlags and SpanCount for n spans (1 to 5; other values change nothing).
void SetSpanFlags(int spanCount);
// An entry of fewer than three characters, or of a value below 100 mm (leading zeros), counts as missing.
std::string BlankShortLengthEntry(const std::string &text);
// Sum of the seven length texts, each read as an integer (empty gives 0), in mm.
int32_t SystemLengthSum(const std::string (&lengthTexts)[7]);
// FieldLengths := decimal values of the seven length texts, TotalLength := their sum.
void SetFieldLengthsFromTexts(const std::string (&lengthTexts)[7]);

// Outcome of the check of the system entries before the loads can be entered.
enum SystemCheckOutcome {
    SystemCheckNotRun = 0,      // the span count is not "1" to "5": nothing is said
    SystemCheckPassed,
    SystemCheckPassedShort,     // passes, with the advisory that the system is shorter than 2.50 m
    SystemCheckSpansIncomplete,
    SystemCheckLeftCantileverMissing,
    SystemCheckRightCantileverMissing,
    SystemCheckTooLong
};
struct SystemCheckEntries {
    std::string Lengths[7];     // texts of the length fields 47 to 53
    std::string SpanCountText;  // text of the span-count list
    bool LeftCantilever = false;
    bool RightCantilever = false;
};
struct SystemCheckResult {
    SystemCheckOutcome Outcome = SystemCheckNotRun;
    int TitleLine = 0;  // TextTable line of the message title (0: no message)
    int TextLine = 0;   // TextTable line of the message text
};
// Blanks the short entries of present spans and ticked cantilevers in place, then checks
// completeness and the total length (at most 18000 mm).
SystemCheckResult CheckSystemEntries(SystemCheckEntries &entries);

// ---- Snow (snow_loads.cpp) ------------------------------------------------------------------
// Characteristic ground snow load s_k in kN/m2 of the DIN zone item (0 "1", 1 "1a", 2 "2",
// 3 "2a", 4 "3") at the altitude in m, raised to the zone's minimum; false for another item.
bool SnowGroundLoadDin(int zoneItem, int32_t altitude, float *groundLoad);
// Duration class, text line and factors of snow under DIN by altitude: above 1000 m medium.
struct SnowDurationValues {
    int32_t DurationClass;
    int TextLine;  // TextTable line of "kurz" / "mittel"
    float Psi0;
    float Psi2;
};
SnowDurationValues SnowDurationForAltitude(int32_t altitude);

// ---- Imposed-load categories (live_load_categories.cpp) -------------------------------------
enum DesignCodeChoice { DesignCodeNone = 0, DesignCodeDin = 1, DesignCodeEc = 2 };
struct LiveLoadCategoryRow {
    int TextLine;           // TextTable line of the list text
    float Qk;               // kN/m2
    int32_t DurationClass;  // 2 short, 3 medium, 4 long
    int PsiItem;            // item of the combination-factor list
};
// Items of the category list of the code and language, "keine" (item 0) included; 0 for no code.
int LiveLoadCategoryItemCount(DesignCodeChoice code, bool french);
// TextTable line of list item `item`; 0 outside the list.
int LiveLoadCategoryTextLine(DesignCodeChoice code, bool french, int item);
// The row of a category item, nullptr for "keine", an item beyond the table or no code.
const LiveLoadCategoryRow *FindLiveLoadCategory(DesignCodeChoice code, bool french, int item);
// The selected EC item carried across a language switch (French has F and G before H).
int CarryLiveLoadCategoryItem(int item, bool fromFrench, bool toFrench);
// Item of the duration list for a class (1 to 4 give 0 to 3) and its TextTable line (935 to 938).
int DurationClassItem(int32_t durationClass);
int DurationClassTextLine(int32_t durationClass);
// The seven pairs psi0 / psi2 of the combination-factor list, by item.
struct PsiPair {
    const char *Text;
    float Psi0;
    float Psi2;
};
extern const PsiPair LiveLoadPsiPairs[7];

// ---- Load preparation (load_preparation.cpp) ------------------------------------------------
// Line load in kN/m of an area load in kN/m2 over the element width (cm).
float AreaToLineLoad(float areaLoad, float elementWidth);
// Partition allowance: option 1 (0.80 kN/m2), option 2 (1.20 kN/m2), else none.
float PartitionAllowanceFor(int option, float elementWidth);
// The entries of the load tabs as read from the fields (kN/m2, kN, mm).
struct LoadEntryValues {
    float FillDensity = 0;
    float SnowAreaLoad = 0;
    float ExtraDeadAreaLoads[7] = {};
    float LiveAreaLoads[7] = {};
    float PointG[7] = {};
    float PositionG[7] = {};
    float PointQ[7] = {};
    float PositionQ[7] = {};
    int32_t LiveLoadMode = 0;  // 0 by category, 1 free per field
};
// FillDensity, FillLineLoad and SnowLineLoad (fill area in m2).
void PrepareWholeBeamLoads(const LoadEntryValues &entries, float fillArea);
// Point loads, LiveLineLoads, EffectivePartitionLineLoad, SketchCategoryLiveLoad, ExtraDeadLineLoads.
void PrepareFieldLoads(const LoadEntryValues &entries);
// The category load as the load sketch stacks it (0 in free mode).
extern float SketchCategoryLiveLoad;

// ---- Sketch geometry (sketch_geometry.cpp) --------------------------------------------------
extern float SketchScale;    // pixels per mm
extern int32_t SketchOriginX;  // x of the left end of the beam
// SketchScale := 900 / TotalLength (0 when TotalLength is 0), SketchOriginX := 40.
void SetSketchScale();
struct SketchFieldPositions {
    int32_t X[7];      // left end of each field
    int32_t Width[7];  // pixel width of each field
};
SketchFieldPositions ComputeSketchFieldPositions();
struct LoadSketchLayoutRecord {
    int32_t BaseLine;
    int32_t AvailableHeight;
    int32_t RowG;  // 0 without G arrows
    int32_t RowQ;  // 0 without Q arrows
};
LoadSketchLayoutRecord LoadSketchLayout(bool pointLoadsG, bool pointLoadsQ);
// Hatch count of a band over a share of the whole length (60 over the whole beam).
int32_t HatchCount(float share);
// Arrow length of a point load against the largest of its kind: 25 to 45 px.
int32_t PointLoadArrowLength(float load, float largestLoad);

// ---- Entry-field rules (entry_rules.cpp) ----------------------------------------------------
// An entry field's text with the caret (characters in front of it) while a rule works on it.
struct EntryText {
    std::string Text;
    int32_t Caret = 0;
    bool FocusWanted = false;  // the rule asks for the keyboard focus on the field
};
// Number of characters (not bytes) of a UTF-8 text.
int32_t CharacterCount(const std::string &text);
// The first n characters of a UTF-8 text.
std::string FirstCharacters(const std::string &text, int32_t n);
// The two decimal-point rules: a comma in front of the caret becomes a point; a second point in
// front of the caret goes. Text that arrived in one piece (pasted) is first brought into the form
// typing produces: commas as points, only the first point kept.
void ApplyDecimalPointRulesTo(EntryText &entry);
// Keeps the digits 0 to 9 only (digits-only fields; pasted text).
void KeepDigitsOnly(EntryText &entry);

// ---- Access code of the free cross-section mode (access_code.cpp) --------------------------
// SHA-256 of the bytes, as 64 lower-case hex digits (for lines of the older form only).
std::string Sha256Hex(const std::string &bytes);
// The file that holds the hashed code: $QDM_ACCESS_FILE, else
// $XDG_CONFIG_HOME/tarvolin-qdm/free-section-access, else ~/.config/tarvolin-qdm/free-section-access.
std::string AccessCodeFilePath();
// The line to store for a code: an Argon2id password hash with its own salt and cost settings
// ("$argon2id$..."); empty when the hash could not be made (memory).
std::string MakeAccessLine(const std::string &code);
// True when the answer is the code of the line: an Argon2id line, or a line of the older form
// "sha256:<salt>:<digest>" (<salt> hex digits, <digest> the SHA-256 in hex of the salt text as
// written followed by the code's UTF-8 bytes). Every other line matches no answer.
bool AccessLineMatches(const std::string &line, const std::string &answer);
// Whether the settings file may be trusted: it must be a file of this user that neither the group
// nor others may write, else anyone could put a line of a code they know into it. Besides: Missing
// (no such file), NotAFile (a folder, pipe or device: never opened in a way that could block),
// Unreadable (no right to read it), Empty (no line), Damaged (the first line is no access line).
enum class AccessFileCheck { Usable, Missing, NotOwned, WritableByOthers, NotAFile, Unreadable, Empty, Damaged };
// True when the line has the form of an access line (either kind), whatever code it holds.
bool AccessLineWellFormed(const std::string &line);
// Judges the file and, only when it is usable, gives its first line.
AccessFileCheck ReadAccessFile(const std::string &path, std::string &line);
// True when the answer matches the line of a usable file at AccessCodeFilePath; false without one,
// so that the mode then stays closed to every answer.
bool AccessCodeMatches(const std::string &answer);
// The "--make-access-line" helper (access_line_prompt.cpp): asks for the code twice on the terminal
// with echo off (without a terminal: once, the first line of the input), prints only the line for
// the settings file on standard output. Returns the exit code: 0, or 1 with the reason on the terminal.
int RunMakeAccessLine();

// ---- Calculate button (calculation_gate.cpp) ------------------------------------------------
// A catalogue element of fire class "R-0" is calculated only while the chosen height lies strictly
// between 0.98 and 1.02 times the loaded section's height, both bounds rounded to whole mm.
bool ElementHeightFitsSection(int32_t heightMm, float sectionHeight);

// ---- Procedures on the main window's controls (*_ui.cpp) -------------------------------------
void ApplySpanCount();
void ApplyCantileverLeft();
void ApplyCantileverRight();
void ValidateSpanInput();
void ValidateSystemLength();
void ApplySnowLoadOption();
void ApplySnowComputeOption();
void ComputeSnowLoadDin();
void UpdateFillDensityField();
void EnableSpanLiveLoadFields();
void EnableLeftCantileverLiveLoadField();
void EnableRightCantileverLiveLoadField();
void ApplyLiveLoadDurationClass();
void ApplyLiveLoadCombinationFactors();
void ApplyPartitionAllowance();
void ClearSketchLowerArea();
void ClearSketchUpperArea();
void DrawSystemSketch();
void DrawLoadSketch();
// The design code in force from options 317 (DIN) and 318 (EC).
DesignCodeChoice ChosenDesignCode();
// Fill density shown last: 0 / 1 granular default / typed, 10 / 11 insulation default / typed.
extern int32_t FillDensityDefaultState;
// 1 or 2 while a project file is being read (the reader sets it); 0 otherwise.
extern int32_t LoadingState;
// The load inputs of the design code in force, the imposed-load mode and category, and the loads
// with their sketch.
void ConfigureLoadInputsForCode();
void ApplyLiveLoadMode();
void ApplyLiveLoadCategory();
void ComputeLoadsAndDrawLoadSketch();
// The imposed-load category list (control 4) of the code in the language in force (LanguageIndex),
// filled anew from the category table; the caller sets the item. The one place its items are named.
void FillLiveLoadCategoryList(DesignCodeChoice code);

// What the Material tab shows for a catalogue element in place of the sketch (the element lists
// with their banner and picture); the shell sets it at start-up, nullptr shows nothing.
extern void (*CatalogueElementPictureHook)();
// --- end input procedures

// --- project file (project_file_*.cpp)
#include <cstddef>
#include <vector>

// One design as a ".qdm" project file stores it, field by field in file order (no header, no
// version mark). Items are the selected items of drop-down lists counted from 0 (-1: none
// selected); check boxes and options are 0 / 1; texts are UTF-8 here and Windows-1252 in the file.
// The groups in brackets are stored only under their condition; after reading, the fields of a
// group that is not stored hold the defaults below.
struct ProjectFile {
    int32_t GraphicsOutput = 0;        // 1, check box 24
    int32_t SeriesItem = 0;            // 2, list 9
    int32_t TypeItem = 0;              // 3, list 8
    int32_t HeightItem = 0;            // 4, list 10
    int32_t WoodItem = 0;              // 5, list 11
    int32_t ProfileItem = 0;           // 6, list 12
    int32_t AdditionalLayerItem = 0;   // 7, list 13
    int32_t ServiceClassItem = 0;      // 8, list 14
    int32_t FireResistanceItem = 0;    // 9, list 15
    int32_t VibrationCheckItem = 0;    // 10, list 16
    std::string ProjectName;           // 11, field 111
    std::string PositionNumber;        // 12, field 110
    int32_t SpanCountItem = 0;         // 13, list 3 (0 to 4 for one to five spans)
    int32_t LeftCantilever = 0;        // 14, check box 18
    int32_t RightCantilever = 0;       // 15, check box 19
    std::string Lengths[7];            // 16-22, fields 47-53 as typed
    int32_t FillPresent = 0;           // 23, check box 22
    int32_t FillDensity = 0;           // 24, field 55 read as an integer (always stored)
    std::string ExtraDeadLoads[7];     // 25-31, fields 56-62
    int32_t LiveLoadByCategory = 0;    // 32, check box 23
    // [33a, only when LiveLoadByCategory is 0] fields 63-69, lists 5 and 7
    std::string LiveLoads[7];
    int32_t LiveLoadDurationItem = 0;
    int32_t LiveLoadPsiItem = 0;
    // [33b, only when LiveLoadByCategory is 1] list 4, options 25, 26, 27
    int32_t CategoryItem = 0;
    int32_t PartitionNone = 0;
    int32_t Partition080 = 0;
    int32_t Partition120 = 0;
    int32_t SnowOn = 0;                // 34, check box 20
    // [35, only when SnowOn is 1] field 54 as typed, field 112 read as an integer, check box 21
    std::string SnowLoad;
    int32_t Altitude = 0;
    int32_t ComputeSnow = 0;
    // [36, only when SnowOn and ComputeSnow are 1] list 17, the decimal value of field 113
    int32_t SnowZoneItem = 0;
    float ShapeCoefficient = 0.0f;
    std::string PointG[7];             // 37-43, fields 70-76
    std::string PositionG[7];          // 44-50, fields 77-83
    std::string PointQ[7];             // 51-57, fields 84-90
    std::string PositionQ[7];          // 58-64, fields 91-97
    int32_t DesignCodeDin = 0;         // 65, option 317
    int32_t DesignCodeEc = 0;          // 66, option 318
    int32_t EcSnowDurationItem = 0;    // 67, list 320
    int32_t EcSnowFactorItem = 0;      // 68, list 321
    int32_t Language = 0;              // 69, LanguageIndex (1 German, 2 French, 3 Italian)
    // The last field stored: 69, or 64, 66 or 68 for a file of an older version that ends after
    // the point loads, the design code or the EC snow items; the fields behind it read as 0 and
    // are not written back.
    int32_t LastField = 69;

    bool operator==(const ProjectFile &) const = default;
};

// Longest text line a project file holds (bytes in Windows-1252). The writer cuts longer texts only
// as a last guard: saving asks OverlongProjectText first and refuses with a message instead.
constexpr std::size_t ProjectTextMaxBytes = 1000;
// The first text of the project that the file could not hold whole; empty when every text fits.
std::string OverlongProjectText(const ProjectFile &project);

// The bytes of the file: 4-byte little-endian integers and floats, texts in Windows-1252 ended by
// CR LF. A line break or NUL inside a text would shift every later field, so it becomes a blank.
void WriteProjectFile(const ProjectFile &project, std::vector<unsigned char> &bytes);

// Reads the whole file and checks every field before the caller applies anything: list items
// within their lists, states 0 / 1, numbers within what their entry fields accept, point loads
// within the length of their field, the end of the file after field 64, 66, 68 or 69 and
// nothing behind the last field. A line ends at CR LF, CR, LF or NUL. `currentLanguage`
// stands for the language of a file that stores none. False with one sentence in the language in
// force (the current TextTable and LabelTable) in `error` and `project` unchanged when the file is
// refused.
bool ParseProjectFile(const unsigned char *data, std::size_t size, ProjectFile &project, std::string &error,
                      int currentLanguage = 1);

// Saving and opening on the main window belong to the shell (app/project_file_ui.cpp).
// The file itself is written by WriteFileReplacing (program/files.h).
// --- end project file
