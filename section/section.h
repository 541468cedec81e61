// Cross-section model, material table and section routines (gamma method, resistances per unit
// action): the shared records and procedures that the editor, the catalogue and the analysis use.
// Qt-free; layer 1 is the lowest layer, per-layer arrays are indexed 1..8 (index 0 unused).
#pragma once
#include <cstdint>
#include <string>
#include <map>
#include <vector>

constexpr int kMaxLayers = 8;
constexpr int kPositionCount = 12;  // rows of the per-position tables: 0..6 fields, 7..11 spans 1..5

// ---------------------------------------------------------------------------------------------
// Cross-section model (one layered section, lives for the whole run)
// ---------------------------------------------------------------------------------------------

struct CrossLayerListRecord {
    uint8_t Count = 0;
    uint8_t Layers[2] = {0, 0};            // ascending
};

// 1 after any validation message of the editor or a refusal of the section routines; while it is 1
// the section cannot be taken over. The section routines only ever set it; sources clear it.
extern int32_t SectionInputError;
// Why the section routines refused (UTF-8, lines separated by '\r'), and the title to show it with.
// The routines show nothing themselves; whoever drives them decides what the user sees. The text of
// the latest failure stays until a new one replaces it: read it only while SectionInputError is 1.
extern std::string SectionInputErrorText;
extern std::string SectionInputErrorTitle;

// A new section (the editor's "Neu"); SectionWidth etc. only while NewSectionMark is 1.
// The editor shows SectionWidth in field 6007 itself.
void ResetSectionDefaults();
// The values of program start (thicknesses 19/20/26.5, shares 0, cross board widths 62, ...).
void SetSectionStartValues();

// ---------------------------------------------------------------------------------------------
// Material table: rows 1..MaterialCount (4), columns 1..11 (1 = name, 2..11 the values below)
// ---------------------------------------------------------------------------------------------
enum MaterialColumn {
    kColName = 1, kColE0m = 2, kColGmean = 3, kColGr = 4, kColFm = 5, kColFt0 = 6, kColFt90 = 7,
    kColFc0 = 8, kColFc90 = 9, kColFv = 10, kColFr = 11
};
constexpr int kMaxMaterials = 8;

enum MaterialVariant { kMaterialDin = 1, kMaterialEc = 2 };
// Fills the table from the built-in text of one variant (core).
void LoadMaterialTableVariant(int variant);
// The built-in texts themselves (CR LF lines), for tests and the report.
const std::string &MaterialTableText(int variant);
// Reads options 6667 (DIN) / 6668 (EC) of the current editor and loads that variant;
// with neither set the table stays as loaded last. (editor_states.cpp)
void LoadMaterialTable();

// The editor window the editor procedures work on: SectionEditorWindow (11), or SectionLoaderWindow
// (12) while the catalogue loader's entries are current (it has no window).
extern int32_t CurrentEditorWindow;
// Where the section in the model came from: 0 catalogue, 1 free mode without section, 2 own section.
extern int32_t ElementSource;
// Factor for every coordinate and size of the cross-section editor windows; at most 1.0. Start-up
// sets it from the desktop size.
extern float EditorGuiScale;
// The control from which the editor's keyboard navigation starts; the event loop keeps it.
extern int32_t LastFocusedControl;
// ElementSource, EditorGuiScale and LastFocusedControl back to their start values.
void ResetSectionSharedState();

// ---------------------------------------------------------------------------------------------
// Values taken over from the editor for the analysis (set by ApplySectionToAnalysis)
// ---------------------------------------------------------------------------------------------
struct AppliedLayerMaterialsRecord {
    uint8_t Index[9] = {};                 // state of material choice 5020+i
    std::string Text[9];                   // the shown item, e.g. "C24" or "BSSH 640"
};

struct ExtraRowValuesRecord {
    // Top cross row "Querlage oben"
    int32_t TopOn = 0;
    float TopThickness = 0, TopJoint = 0, TopShare = 0, TopBoardWidth = 0;   // d, f, QL %, b
    int32_t TopLayer1Choice = 0;
    // Bottom acoustic row "Akustik Fi unten"
    int32_t BottomOn = 0;
    float BottomLowerThickness = 0, BottomUpperThickness = 0;               // du, do
    float BottomJoint = 0, BottomShare = 0, BottomBoardWidth = 0;            // f, QL %, b
    int32_t BottomSlots = 0;                                                 // box 6070 "Schlitze"
};

// The control states ApplySectionToAnalysis reads, as plain values (filled from the current editor's
// entries, or directly by tests).
struct SectionEditorStates {
    uint8_t MaterialChoice[9] = {};        // 5020+i
    std::string MaterialText[9];           // text of 5020+i
    int32_t FingerJointBoxes[2] = {0, 0};  // 8043, 8044
    uint8_t JointOptions[9] = {};          // 5190+j, j = 0..n-1
    uint8_t CrossLayerBoxes[9] = {};       // 5010+i
    int32_t TopRowBox = 0;                 // 5010
    float TopD = 0, TopF = 0, TopShare = 0, TopB = 0;           // 5030, 5050, 5060, 5110
    int32_t BottomRowBox = 0;              // 6010
    float BottomDu = 0, BottomDo = 0, BottomF = 0, BottomShare = 0, BottomB = 0;  // 6030..6110
    int32_t SlotsBox = 0;                  // 6070
    uint8_t FillChoice = 0;                // 7004
    float FillAreaCm2 = 0;                 // 7007
};
// Core of ApplySectionToAnalysis: dimensions (zeroes) the per-position tables and copies the states.
void ApplySectionStatesToAnalysis(const SectionEditorStates &states);
// Reads the states of the current editor and runs the core above (editor_states.cpp).
void ReadSectionEditorStates(SectionEditorStates &states);
void ApplySectionToAnalysis();

// ---------------------------------------------------------------------------------------------
// Section routines: interface values
// ---------------------------------------------------------------------------------------------

struct GammaPassStateRecord {
    uint8_t PassMode = 0;                  // 0 single, 1 first of two, 2 second
    uint8_t FirstLayer = 1;                // 1, or 3 in the second pass
    uint8_t LayerOffset = 0;               // 0, or 2 in the second pass
    uint8_t SecondPassFlag = 0;
};
// (0, 1, 0, 0): every section source runs this before the first computation of a new section.
void ResetGammaPassState();


// Working values of the last pass (read by the resistances and the report).
struct SubSectionRecord {
    int32_t LayerCount = 0;                // n_k
    float Height = 0, Area = 0, E = 0, G = 0;
    float Fm = 0, Ft0 = 0, Ft90 = 0, Fc0 = 0, Fc90 = 0, Fv = 0, Fr = 0;
    float Centroid = 0;                    // z_k above the sub-section's underside
    float SecondMoment = 0;                // I_k
    float Gamma = 0, Distance = 0;         // gamma_k, a_k
    float ConnectionStiffness = 0;         // K_k
    float BottomStress = 0, TopStress = 0, CentroidStress = 0;   // per reference moment
    float Underside = 0, ZeroLine = 0;     // u_k, z0_k above the section's underside
    float ZeroLineFirstMoment = 0;         // S0_k
    float ZeroLineWidth = 0;               // b0_k
    float ZeroLineShear = 0;               // tau0_k
};

struct CrossLayerRecord {
    int32_t Position = 0;                  // c_m
    int32_t RoundedThickness = 0;
    float ContactWidth = 0;                // b_c,m
    float E = 0, G = 0, Gr = 0;
    float Fm = 0, Ft0 = 0, Ft90 = 0, Fc0 = 0, Fc90 = 0, Fv = 0, Fr = 0;
    float Share = 0;                       // fraction
    float Thickness = 0;                   // t_c,m
};

struct LayerSectionRecord {
    float Area = 0;                        // 0 for a cross layer
    float Centroid = 0;                    // above the section's underside
    float FirstMoment = 0;                 // S_i
    float CumulativeFirstMoment = 0;       // sum S_i
    float JointShear = 0;                  // tau_j,i of the joint between layer i and i+1
};

// Per-position result tables: row p = SectionPositionIndex; [p][k] with k = 1..3 (or m = 1..2),
// [p][i] with i a layer or joint 1..8.
struct PositionResultTablesRecord {
    float Gamma[kPositionCount][4];
    float CentroidDistance[kPositionCount][4];      // column 1 -a_1, 2 a_2, 3 a_3
    float Stiffness[kPositionCount];
    uint8_t Flipped[kPositionCount];
    float Height[kPositionCount][4], Area[kPositionCount][4], Modulus[kPositionCount][4];
    float CrossGr[kPositionCount][4], CrossContactWidth[kPositionCount][4];
    float CrossShare[kPositionCount][4], CrossThickness[kPositionCount][4];
    float CentroidHeight[kPositionCount][4], SecondMoment[kPositionCount][4];
    float BottomStress[kPositionCount][4], TopStress[kPositionCount][4], CentroidStress[kPositionCount][4];
    float ZeroLineWidth[kPositionCount][4];
    float ZeroLineFirstMoment[kPositionCount][4], ZeroLineShear[kPositionCount][4];
    float JointShear[kPositionCount][9], CumulativeFirstMoment[kPositionCount][9];
    // Section without cross layers.
    float SingleHeight[kPositionCount], SingleArea[kPositionCount];
    float SingleCentroidHeight[kPositionCount], SingleSecondMoment[kPositionCount];
    float SingleBottomStress[kPositionCount], SingleTopStress[kPositionCount];
    float SingleModulus[kPositionCount][4];         // column 1
    // Cross-layer shares at the joints examined by the resistances (column = cross layer's layer).
    float JointCrossShare[kPositionCount][9];
    // First-pass copies of a two-pass (acoustic) section.
    float FirstStiffness[kPositionCount];
    uint8_t FirstFlipped[kPositionCount];
    float FirstHeight[kPositionCount][4], FirstArea[kPositionCount][4], FirstModulus[kPositionCount][4];
    float FirstCentroidHeight[kPositionCount][4], FirstSecondMoment[kPositionCount][4];
    float FirstGamma[kPositionCount][4], FirstCentroidDistance[kPositionCount][4];
    float FirstCrossGr[kPositionCount][4], FirstCrossContactWidth[kPositionCount][4];
    float FirstCrossShare[kPositionCount][4], FirstCrossThickness[kPositionCount][4];
    float FirstSingleHeight[kPositionCount], FirstSingleArea[kPositionCount];
    float FirstSingleModulus[kPositionCount][4];
    float FirstSingleCentroidHeight[kPositionCount], FirstSingleSecondMoment[kPositionCount];
    float FirstConnectionStiffness[4];              // K_1..K_3, not per position
    int32_t FirstSubSectionCount;
    int32_t FirstCrossLayerCount;
};

// Ratios of the reference actions' stresses to the strengths, in the section's own order.
struct UnitUtilisationsRecord {
    float Shear[4];                        // U_v,k   zero-line shear
    float BottomBending[4];                // U_mb,k
    float TopBending[4];                   // U_mt,k
    float Centroid[4];                     // U_n,k
    float Joint[9];                        // U_j,i   glue joint i (between layer i and i+1)
};

// ---------------------------------------------------------------------------------------------
// The section model as one record: the layers and element values, the values taken over for the
// analysis, the section routines' results, the material table and the drawing's values. Everything a
// section source changes lives here, so that keeping and restoring a section is one assignment. Every
// value is also reachable by its own name (the references below).
// ---------------------------------------------------------------------------------------------
struct SectionModelRecord {
    uint8_t LayerCount = 3;                      // 1..8
    uint8_t CrossLayerFlag[9]{};                 // 1 = cross layer
    uint8_t BsshFlag[9]{};                       // BSSH option of an inner layer
    uint8_t MaterialIndex[9]{};                  // 0 C24, 1 C30, 2 GL24h, 3 acoustic board (layer 1 only)
    float LayerThickness[9] = {0.0f, 19.0f, 20.0f, 26.5f, 26.5f, 26.5f, 26.5f, 26.5f, 26.5f}; // mm
    std::string ThicknessText[9] = {"", "19.0", "20.0", "26.5", "26.5", "26.5", "26.5", "26.5", "26.5"}; // as shown, with a point as separator
    int32_t CrossShare[11]{};                    // percent; slot 0 bottom acoustic row, slot 9 top cross row
    int32_t CrossBoardWidth[11] = {62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 0}; // mm, 1..240; slots as CrossShare
    int32_t BoardWidths[13][9]{};                // [j][i]: j 0..5 boards b1..b6, j 6..12 joints f1..f7
    float NetWidth[9]{};                         // mm; always the unreduced value (see AcousticReductionApplied)
    int32_t LayerReserved[9]{};                  // always 0, carried through the file
    int32_t ContactWidth[9]{};                   // mm, entry i = joint between layer i-1 and i (i >= 2); unreduced
    int32_t ContactWidthAbove[9]{};              // overlap of layer i with layer i+1 (individual mode)
    CrossLayerListRecord CrossLayerList;
    // Element-wide values.
    float SectionWidth = 625.0f;                 // mm, 625 for a new section
    float AdditionalSelfWeight = 0.0f;           // kg/m
    uint8_t FillKind = 0;                        // 0 none, 1 granular fill, 2 insulation
    float FillArea = 0.0f;                       // m²
    uint8_t FingerJointStates[2] = {1, 1};       // bottom layer (box 8043), top layer (box 8044)
    int32_t TopCrossRowOn = 0;
    int32_t BottomAcousticRowOn = 0;
    float ReferenceForces[2] = {100.0f, 100.0f}; // [0] shear kN, [1] moment kNm; 100 and 100
    float SectionSpanInput = 0.0f;               // m; 0 in the editor
    float MaterialDivisor = 1.0f;                // 1.0
    float StrengthFactors[2] = {1.0f, 1.0f};     // 1.0, 1.0
    // The model never carries the acoustic reduction 0.747: the section routines apply it to their own
    // copy of the widths once per computation. So this flag stays 0; a file writer has nothing to undo.
    // Loaders still clear it, as before.
    uint8_t AcousticReductionApplied = 0;
    std::string SectionFileName = "C:\\neu.qxs";
    int32_t LamellaFigure = 0;
    // Editor state that ResetSectionDefaults reads and clears.
    uint8_t NewSectionMark = 0;                  // 1 when the editor was opened or reset by "Neu"
    int32_t RememberedBsshLayer = 0;
    int32_t RememberedBsshMaterial = 0;
    // Material table: rows 1..MaterialCount (4), columns 1..11 (MaterialColumn).
    int32_t MaterialCount = 0;
    std::string MaterialNames[kMaxMaterials + 1][12];
    float MaterialValues[kMaxMaterials + 1][12]{}; // N/mm²
    // Values taken over from the editor for the analysis (set by ApplySectionToAnalysis).
    AppliedLayerMaterialsRecord AppliedLayerMaterials;
    int32_t FingerJointsApplied[2] = {0, 0};     // bottom, top
    int32_t FirstLayerMaterial = 0;              // state of material choice 5021; 3 = acoustic board
    uint8_t AppliedJointOptions[9]{};            // j = 0..n-1: 0 "keine Blockfuge", j "Blockfuge" at joint j
    uint8_t AppliedCrossLayerBoxes[9]{};         // state of box 5010+i
    ExtraRowValuesRecord ExtraRowValues;
    // Section routines: interface values, working values and results.
    int32_t SectionPositionIndex = 0;            // 0..11
    float EffectiveBendingStiffness = 0.0f;      // N·mm²
    float FirstPassBendingStiffness = 0.0f;      // N·mm², whole section of a two-pass (acoustic) section
    float SectionMomentResistances[2] = {0.0f, 0.0f}; // kNm: [0] sagging (>= 0), [1] hogging (<= 0)
    float SectionShearResistance = 0.0f;         // kN
    float SectionMassPerMetre = 0.0f;            // kg/m
    uint8_t SectionFlipped = 0;                  // 1 while the computation's layers are upside down
    GammaPassStateRecord GammaPassState;
    // The layer values as the computation sees them: copied from the model at every
    // ComputeSectionValues, with the acoustic reduction applied once, and turned by FlipSection.
    float GammaLayerThickness[10]{};
    float GammaNetWidth[10]{};
    int32_t GammaContactWidth[10]{};
    SubSectionRecord SubSectionValues[4];        // k = 1..3
    CrossLayerRecord CrossLayerValues[3];        // m = 1..2
    LayerSectionRecord LayerSectionValues[10];
    float NeutralAxisHeight = 0.0f;              // z_NA
    int32_t GammaCrossLayerCount = 0;            // 0..2
    int32_t SubSectionCount = 1;                 // count + 1
    PositionResultTablesRecord PositionResultTables{};
    UnitUtilisationsRecord UnitUtilisations{};
    float JointShearFactors[9]{};                // 2 at the "Blockfuge" joint, else 1
    // The editor's drawing values (section_drawing_ui.cpp, the editor's field readers).
    uint8_t AbsorberLayerFlags[9]{};             // layer i lies in the absorber field 7052
    int32_t DimensionLineLayers[2] = {0, 0};     // fields 7054 (lower chain) and 7055 (upper chain); 0 = none
    // Height of the section last computed (mm) and the image of the own section's drawing; the editor
    // and the catalogue loader write them, the input handlers read them.
    float SectionHeight = 0.0f;
    int32_t SectionPictureHandle = -1;
    int32_t SectionDrawingImage = 1;             // image the drawing goes into (1)
    int32_t SectionDrawingWidth = 976;           // size of a canvas created for the drawing
    int32_t SectionDrawingHeight = 336;
};
extern SectionModelRecord SectionModel;

inline uint8_t &LayerCount = SectionModel.LayerCount;
inline uint8_t (&CrossLayerFlag)[9] = SectionModel.CrossLayerFlag;
inline uint8_t (&BsshFlag)[9] = SectionModel.BsshFlag;
inline uint8_t (&MaterialIndex)[9] = SectionModel.MaterialIndex;
inline float (&LayerThickness)[9] = SectionModel.LayerThickness;
inline std::string (&ThicknessText)[9] = SectionModel.ThicknessText;
inline int32_t (&CrossShare)[11] = SectionModel.CrossShare;
inline int32_t (&CrossBoardWidth)[11] = SectionModel.CrossBoardWidth;
inline int32_t (&BoardWidths)[13][9] = SectionModel.BoardWidths;
inline float (&NetWidth)[9] = SectionModel.NetWidth;
inline int32_t (&LayerReserved)[9] = SectionModel.LayerReserved;
inline int32_t (&ContactWidth)[9] = SectionModel.ContactWidth;
inline int32_t (&ContactWidthAbove)[9] = SectionModel.ContactWidthAbove;
inline CrossLayerListRecord &CrossLayerList = SectionModel.CrossLayerList;
inline float &SectionWidth = SectionModel.SectionWidth;
inline float &AdditionalSelfWeight = SectionModel.AdditionalSelfWeight;
inline uint8_t &FillKind = SectionModel.FillKind;
inline float &FillArea = SectionModel.FillArea;
inline uint8_t (&FingerJointStates)[2] = SectionModel.FingerJointStates;
inline int32_t &TopCrossRowOn = SectionModel.TopCrossRowOn;
inline int32_t &BottomAcousticRowOn = SectionModel.BottomAcousticRowOn;
inline float (&ReferenceForces)[2] = SectionModel.ReferenceForces;
inline float &SectionSpanInput = SectionModel.SectionSpanInput;
inline float &MaterialDivisor = SectionModel.MaterialDivisor;
inline float (&StrengthFactors)[2] = SectionModel.StrengthFactors;
inline uint8_t &AcousticReductionApplied = SectionModel.AcousticReductionApplied;
inline std::string &SectionFileName = SectionModel.SectionFileName;
inline int32_t &LamellaFigure = SectionModel.LamellaFigure;
inline uint8_t &NewSectionMark = SectionModel.NewSectionMark;
inline int32_t &RememberedBsshLayer = SectionModel.RememberedBsshLayer;
inline int32_t &RememberedBsshMaterial = SectionModel.RememberedBsshMaterial;
inline int32_t &MaterialCount = SectionModel.MaterialCount;
inline std::string (&MaterialNames)[kMaxMaterials + 1][12] = SectionModel.MaterialNames;
inline float (&MaterialValues)[kMaxMaterials + 1][12] = SectionModel.MaterialValues;
inline AppliedLayerMaterialsRecord &AppliedLayerMaterials = SectionModel.AppliedLayerMaterials;
inline int32_t (&FingerJointsApplied)[2] = SectionModel.FingerJointsApplied;
inline int32_t &FirstLayerMaterial = SectionModel.FirstLayerMaterial;
inline uint8_t (&AppliedJointOptions)[9] = SectionModel.AppliedJointOptions;
inline uint8_t (&AppliedCrossLayerBoxes)[9] = SectionModel.AppliedCrossLayerBoxes;
inline ExtraRowValuesRecord &ExtraRowValues = SectionModel.ExtraRowValues;
inline int32_t &SectionPositionIndex = SectionModel.SectionPositionIndex;
inline float &EffectiveBendingStiffness = SectionModel.EffectiveBendingStiffness;
inline float &FirstPassBendingStiffness = SectionModel.FirstPassBendingStiffness;
inline float (&SectionMomentResistances)[2] = SectionModel.SectionMomentResistances;
inline float &SectionShearResistance = SectionModel.SectionShearResistance;
inline float &SectionMassPerMetre = SectionModel.SectionMassPerMetre;
inline uint8_t &SectionFlipped = SectionModel.SectionFlipped;
inline GammaPassStateRecord &GammaPassState = SectionModel.GammaPassState;
inline float (&GammaLayerThickness)[10] = SectionModel.GammaLayerThickness;
inline float (&GammaNetWidth)[10] = SectionModel.GammaNetWidth;
inline int32_t (&GammaContactWidth)[10] = SectionModel.GammaContactWidth;
inline SubSectionRecord (&SubSectionValues)[4] = SectionModel.SubSectionValues;
inline CrossLayerRecord (&CrossLayerValues)[3] = SectionModel.CrossLayerValues;
inline LayerSectionRecord (&LayerSectionValues)[10] = SectionModel.LayerSectionValues;
inline float &NeutralAxisHeight = SectionModel.NeutralAxisHeight;
inline int32_t &GammaCrossLayerCount = SectionModel.GammaCrossLayerCount;
inline int32_t &SubSectionCount = SectionModel.SubSectionCount;
inline PositionResultTablesRecord &PositionResultTables = SectionModel.PositionResultTables;
inline UnitUtilisationsRecord &UnitUtilisations = SectionModel.UnitUtilisations;
inline float (&JointShearFactors)[9] = SectionModel.JointShearFactors;
inline uint8_t (&AbsorberLayerFlags)[9] = SectionModel.AbsorberLayerFlags;
inline int32_t (&DimensionLineLayers)[2] = SectionModel.DimensionLineLayers;
inline float &SectionHeight = SectionModel.SectionHeight;
inline int32_t &SectionPictureHandle = SectionModel.SectionPictureHandle;
inline int32_t &SectionDrawingImage = SectionModel.SectionDrawingImage;
inline int32_t &SectionDrawingWidth = SectionModel.SectionDrawingWidth;
inline int32_t &SectionDrawingHeight = SectionModel.SectionDrawingHeight;

// ---------------------------------------------------------------------------------------------
// Section routines. Calling order: set SectionSpanInput and SectionPositionIndex;
// ComputeSectionValues; ComputeUnitUtilisations; ComputeSectionResistances; then, when
// SectionFlipped is 1, FlipSection and SectionFlipped := 0. EvaluateSectionAtPosition runs exactly
// that; every caller outside the routines' own tests goes through it.
// A section the routines cannot compute (no layers in a sub-section, a finger-joint layer of 6 mm or
// less, a zero width or reference force, a result that is not finite) is refused: SectionInputError
// := 1, SectionInputErrorText says why; the stiffnesses, resistances, mass and the position row are 0.
// A zero line outside sub-section 2 either way up is not a refusal: SectionInputError := 1 with the
// message text, and the values are computed with a_2 = 0.
// ---------------------------------------------------------------------------------------------
void ComputeSectionValues();
void ComputeGammaSection();
void FlipSection();
void ComputeSectionWithoutAcousticLayers();
void ComputeUnitUtilisations();
void ComputeSectionResistances();
void AfterSectionHook();
// The whole evaluation of the section in the model for a span (m) at a position (0 to 11): the
// values by the gamma method, the unit utilisations, the resistances, and the flip back.
void EvaluateSectionAtPosition(float spanMetres, int position);
// The net width of layer i and the contact width of joint i - 1 as the section routines compute
// with them: the acoustic board as layer 1 with 0.747 of its width (its joint rounded to whole mm).
float ComputedNetWidth(int layer);
int32_t ComputedContactWidth(int layer);
// 1 when the last ComputeSectionValues/ComputeUnitUtilisations refused the section.
extern uint8_t SectionComputationRefused;

// --- cross-section file records (cross_section_file.cpp)
#include <cstddef>
#include <vector>

// One cross-section as a ".qxs" file stores it, field for field; every built-in catalogue element is a
// record in the same layout. Per-layer arrays are indexed by layer number - 1 (layer 1, the visible
// underside, at [0]). Which parts are present follows from fields read before them: the extension
// from marker 9, the rows and board widths from the individual-board-width mode and the row flags.
struct CrossSectionFileLayer {
    int32_t CrossFlag;         // 1 = cross layer
    int32_t MaterialIndex;     // 0 C24, 1 C30, 2 GL24h, 3 acoustic board
    float Thickness;           // mm
    int32_t CrossShare;        // percent
    int32_t Widths[13];        // b1..b6, then joints f1..f7 (mm)
    int32_t NetWidth;          // mm
    int32_t Reserved;          // always 0
    int32_t ContactWidth;      // to the layer below (0 for layer 1)
    int32_t ContactWidthAbove; // to the layer above
};

struct CrossSectionFile {
    uint8_t LayerCount;       // 1..8
    float ElementWidth;       // mm
    float ReservedFloat;      // 0.0 on writing
    uint8_t BoardWidthMode;   // box 6004: 1 = individual board widths
    CrossSectionFileLayer Layers[8];
    float ReferenceShear;     // kN
    float ReferenceMoment;    // kNm
    float Span;               // m
    float StrengthFactor1;
    uint8_t FingerJointBottom; // box 8043
    float StrengthFactor2;
    float AdditionalSelfWeight; // kg/m
    float MaterialDivisor;
    uint8_t FingerJointTop;     // box 8044
    uint8_t BlockJointStates[8]; // [0] "keine Blockfuge", [k] "Blockfuge" between layers k and k+1
    uint8_t Marker;              // 9: the extension below follows
    // Extension. BSSH pair i (i = 1..n-1) at [i-1]: the option's state and the layer's material
    // state; the options of all layers 1..n-1 exist, so every pair takes two bytes.
    uint8_t BsshState[8];
    uint8_t BsshMaterialState[8];
    uint8_t TopRowOn;            // box 5010 "Querlage oben" (only with the mode on)
    float TopRowD, TopRowF, TopRowB;
    uint8_t BottomRowOn;         // box 6010 "Akustik Fi unten" (only with the mode on)
    float BottomRowDu, BottomRowDo, BottomRowF, BottomRowB;
    float TopRowShare;
    float BottomRowShare;
    uint8_t BottomRowSlots;      // box 6070
    uint8_t FillKind;            // 0 none, 1 granular fill, 2 insulation
    uint8_t AutoFillArea;        // box 7006
    float FillArea;              // cm2
    int32_t CrossBoardWidth[8];  // layer i (2..n-1) at [i-1], with box 9040+i
    uint8_t CrossBoardBox[8];
    int32_t TopRowBoardWidth;    // field 7049, box 9049
    uint8_t TopRowBoardBox;
    int32_t BottomRowBoardWidth; // field 7040, box 9040
    uint8_t BottomRowBoardBox;
    int32_t AbsorberLayers;      // the digits of field 7052 read as one number
    int32_t DimensionLayer1;     // 39: dimension lines from the bottom to the top layer
    int32_t DimensionLayer2;
};

// Size in bytes of the record `file` describes (the same rule the reader follows).
size_t CrossSectionRecordSize(const CrossSectionFile &file);

// Reads one record from p[0 .. remaining). Never reads past `remaining`: a layer count outside 1..8
// or a record cut short gives false, `consumed` 0, and `out` holds the fields that were there with 0
// for the rest (what a reader of a short file sees). On success `consumed` is the record's length.
bool ParseCrossSectionRecord(const unsigned char *p, size_t remaining, CrossSectionFile &out,
                             size_t &consumed);

// Appends the record's bytes to `out`, byte for byte the file layout (a layer count outside 1..8
// writes nothing and gives false).
bool WriteCrossSectionRecord(const CrossSectionFile &file, std::vector<unsigned char> &out);

// Mass per metre (kg/m) of the section a record holds, as SectionMassPerMetre is once the record is
// loaded (individual board widths on): layers, additional self weight and the cross rows.
float CrossSectionRecordMassPerMetre(const CrossSectionFile &file);
// --- end cross-section file records

// --- the editor's entries of a stored record (section_entries.cpp, Qt-free)
// What a stored record puts into the editor's fields: texts by the editor's own rules (whole
// millimetres and thicknesses right-aligned in 14 characters; thicknesses and the rows' du, do, d
// with one decimal, the additional weight and the fill area with two; the widths a layer does not
// have empty) and the states of its boxes and lists. Which of them the editor keeps depends on its
// own procedures (a refused cross layer, a row that cannot be shown), run in stored_record_editor.cpp.
struct SectionEditorLayerEntries {
    int CrossBox = 0;                      // 5010+i
    int MaterialChoice = 0;                // 5020+i
    std::string Thickness;                 // 5030+i
    std::string Share;                     // 5040+i, emptied by the editor unless the box stays on
    std::string Widths[13];                // 5050+10j+i: b1..b6, f1..f7
    std::string NetWidth;                  // 5180+i
    std::string ContactWidth;              // 5200+i
};
struct SectionEditorEntries {
    int LayerCountChoice = 0;              // 6002: item n - 1
    std::string ElementWidth;              // 6007
    int IndividualWidthsBox = 0;           // 6004
    SectionEditorLayerEntries Layers[9];   // 1..n
    int FingerJointBoxes[2] = {0, 0};      // 8043, 8044
    std::string AdditionalWeight;          // 6009
    int BlockJointOptions[9] = {};         // 5190+k set; "keine Blockfuge" (k = 0) when the record sets none
    bool Extension = false;                // the record holds the fields behind marker 9
    int BsshOptions[9] = {};               // 5290+i, i = 1..n-1
    int BsshMaterials[9] = {};             // the material item of a BSSH layer i
    int TopRowBox = 0;                     // 5010 "Querlage oben"
    std::string TopRow[3];                 // 5030 d, 5050 f, 5110 b
    std::string TopRowShare;               // 5060
    int BottomRowBox = 0;                  // 6010 "Akustik Fi unten"
    std::string BottomRow[4];              // 6030 du, 6040 do, 6050 f, 6110 b
    std::string BottomRowShare;            // 6060
    int SlotsBox = 0;                      // 6070
    int FillChoice = 0;                    // 7004
    int AutoFillBox = 0;                   // 7006
    std::string FillArea;                  // 7007, cm²
    std::string CrossBoardWidths[9];       // 7040+i, i = 2..n-1
    int CrossBoardBoxes[9] = {};           // 9040+i
    std::string TopBoardWidth;             // 7049
    int TopBoardBox = 0;                   // 9049
    std::string BottomBoardWidth;          // 7040
    int BottomBoardBox = 0;                // 9040
    std::string AbsorberLayers;            // 7052
    std::string DimensionLayers[2];        // 7054, 7055 (the catalogue's 39 read as 1 to n)
};
SectionEditorEntries EntriesFromStoredRecord(const CrossSectionFile &file);
// --- end of the editor's entries

// --- the editor's checks over plain values (editor_rules.cpp, Qt-free)
// A message the editor raises: shown in an OK box with its title, and SectionInputError := 1.
struct EditorMessageLine {
    std::string Title;
    std::string Text;
};
// The share (1..100 %) and the board width (1..240 mm) of a cross layer; nothing for a longitudinal one.
std::vector<EditorMessageLine> CrossShareLines(bool crossLayer, int32_t share);
std::vector<EditorMessageLine> CrossBoardWidthLines(bool crossLayer, int32_t width);
// The contact joint below `layer` against the rounded net widths of the layers below and above it:
// the message, and the layer of the smaller net width, whose width the field gets back (0: it fits).
struct ContactWidthCheck {
    std::vector<EditorMessageLine> Lines;
    int NarrowerLayer = 0;
};
ContactWidthCheck CheckContactWidth(int layer, int32_t contact, float netBelow, float netAbove);
// A contact joint of width 0 between layers i-1 and i (i = 2..n): one line each, from below.
std::vector<EditorMessageLine> ZeroContactJointLines(int layerCount, const int32_t (&contactWidth)[9]);
// The lamella figure of layers 1..n: the largest count of whole 26.5 mm lamellas in a group between
// the first two cross layers, unless the top pair or the top layer is 60, 80, ... 200 mm thick.
int32_t LamellaFigureOf(int layerCount, const float (&thickness)[9], const bool (&crossBox)[9]);
int32_t RoundedMm(float value);              // whole mm, half to even; NaN 0, clamped to +-2e9
std::string RightAligned(const std::string &text, int width);
// --- end of the editor's checks

// --- the editor's controls as plain entries (editor_entries.cpp, Qt-free)
// What the editor's procedures read and write of a control: its kind, text, state, whether it is
// enabled and shown, a list's items and an option's group. The catalogue loader keeps its
// invisible editor in such a record; the editor window shows one (see CurrentEditorEntries).
// Kinds numbered as the gui layer numbers them.
enum EditorControlKind {
    EDITOR_NONE = 0, EDITOR_BUTTON, EDITOR_PICTURE_BUTTON, EDITOR_CHECK_BOX, EDITOR_OPTION, EDITOR_GROUP_BOX,
    EDITOR_LABEL, EDITOR_PICTURE, EDITOR_EDIT, EDITOR_COMBO
};
struct EditorEntry {
    EditorControlKind Kind = EDITOR_NONE;
    std::string Text;                      // caption, field text; a list shows its selected item instead
    int State = 0;                         // box and option 0/1; list: selected item, -1 none
    bool Enabled = true;
    bool Shown = true;
    std::vector<std::string> Items;        // a list's items
    int Group = 0;                         // options created one after another share a group
};
struct EditorEntriesRecord {
    std::map<int, EditorEntry> Controls;
    int OpenGroup = 0;                     // the group the next option joins; 0 after any other control
    int Groups = 0;
};
// Creating replaces a control of that number; an option joins the open group unless newGroup.
void CreateEntry(EditorEntriesRecord &r, int control, EditorControlKind kind, const std::string &text,
                 bool newGroup = false);
void RemoveEntry(EditorEntriesRecord &r, int control);
EditorControlKind EntryKind(const EditorEntriesRecord &r, int control);
// On a missing control: nothing, "" or 0, as on a window.
std::string EntryTextOf(const EditorEntriesRecord &r, int control);
void SetEntryText(EditorEntriesRecord &r, int control, const std::string &text);  // a list: selects that item
int EntryState(const EditorEntriesRecord &r, int control);
// An option set clears the others of its group; a list outside its items selects none.
void SetEntryState(EditorEntriesRecord &r, int control, int state);
bool EntryEnabled(const EditorEntriesRecord &r, int control);
void EnableEntry(EditorEntriesRecord &r, int control, bool on);
bool EntryShown(const EditorEntriesRecord &r, int control);
void ShowEntry(EditorEntriesRecord &r, int control, bool on);
// List items: inserted before `index` (-1 or beyond: appended), the selection staying on its item.
void AddEntryItem(EditorEntriesRecord &r, int control, int index, const std::string &text);
void RemoveEntryItem(EditorEntriesRecord &r, int control, int index);
void ClearEntryItems(EditorEntriesRecord &r, int control);
int CountEntryItems(const EditorEntriesRecord &r, int control);
std::string EntryItemText(const EditorEntriesRecord &r, int control, int index);
// --- end of the editor's controls as plain entries

// --- cross-section editor (editor_*.cpp Qt-free, section_editor_*_ui.cpp the window)
// The editor window (11) and the catalogue loader's entries share every routine below: they address
// controls by number in the current editor (see CurrentEditorEntries). Texts are UTF-8; numbers in
// fields as the editor shows them.
#include <vector>

constexpr int SectionDrawingControl = 1000;  // picture control of the drawing in the editor window

// The editor's buttons and keys.
constexpr int NewSectionButton = 222;      // "Neu"
constexpr int OpenSectionButton = 444;     // "Öffnen"
constexpr int SaveSectionButton = 666;     // "Speichern"
constexpr int ApplySectionButton = 1234;   // "Anwenden"
constexpr int CloseEditorButton = 1111;    // "Beenden"
constexpr int FocusUpCommand = 5555;       // the Up key: back along FocusOrderListB
constexpr int FocusDownCommand = 6666;     // the Down key: on along FocusOrderListB
constexpr int EditorDinOption = 6667;      // "Berechnung nach DIN"
constexpr int EditorEcOption = 6668;       // "Berechnung nach EC"

// The editor's head: the element as a whole.
constexpr int LayerCountCaption = 6001;        // "Anzahl der Lagen"
constexpr int LayerNumberChoice = 6002;        // item n - 1: n layers
constexpr int BoardWidthsCaption = 6003;       // "Eingabe der Einzelbrettbreiten"
constexpr int IndividualWidthsCheck = 6004;    // board widths typed in per layer
constexpr int ElementWidthCaption = 6006;      // "Elementbreite [mm]"
constexpr int ElementWidthField = 6007;
constexpr int AdditionalWeightCaption = 6088;  // "Zusätzliches Eigengewicht [kg/m]"
constexpr int AdditionalWeightField = 6009;
constexpr int FillKindCaption = 7003;          // "Schüttung/Dämmung möglich?"
constexpr int FillKindChoice = 7004;           // item 0: none, 1: fill, 2: insulation
constexpr int AutoFillAreaCaption = 7005;      // "Schüttfläche automatisch"
constexpr int AutoFillAreaCheck = 7006;        // "mit": the fill area follows from the section
constexpr int FillAreaField = 7007;            // cm²
constexpr int FillAreaUnitCaption = 7008;      // "cm"
constexpr int FillAreaUnitExponent = 7009;     // the "2" of cm²
constexpr int FingerJointBottomCheck = 8043;   // "Keilzinkung unten"
constexpr int FingerJointTopCheck = 8044;      // "Keilzinkung oben"

// The layer grid: the controls of layer i (1 = bottom .. n) are a base number plus i, and so is
// every grid control LayerGridBase + 10 j + i that HideLayerGrid hides.
constexpr int LayerGridBase = 5000;
constexpr int LayerNumberLabel = 5000;       // the layer number ("Lage")
constexpr int CrossLayerCheck = 5010;        // "Querlage"; hidden for layers 1 and n
constexpr int WoodGradeChoice = 5020;        // "Holzgüte": item r - 1 of the material table row r
constexpr int LayerThicknessField = 5030;    // "Lagendicke [mm]"
constexpr int CrossShareField = 5040;        // "Anteil Querlage [%]"
constexpr int CrossBoardWidthField = 7040;   // the board width of a cross layer
constexpr int CrossBoardCheck = 9040;        // the box beside it; the drawing shows that board in the other scheme
constexpr int BoardWidthField = 5050;        // + 10 k + i: k = 0..5 board width b(k+1), k = 6..12 joint width f(k-5)
constexpr int NetWidthField = 5180;          // "b netto"
constexpr int ContactWidthField = 5200;      // "b kontakt"; hidden for layer 1
constexpr int NoBlockJointOption = 5190;     // "keine Blockfuge"
constexpr int BlockJointOption = 5190;       // + i: "Blockfuge" between layers i and i + 1
constexpr int NoBsshOption = 5291;           // "kein BSSH"
constexpr int BsshOption = 5290;             // + i: "BSSH" for an inner layer i

// The two rows below the grid ("Querlage oben" and "Akustik Fi unten") and the fields beside them.
// Each row's board fields are its base number plus the offsets of layer 0 (top row: slot 9).
constexpr int TopRowBase = 5000;
constexpr int TopCrossRowCheck = 5010;           // "Querlage oben"
constexpr int TopRowThicknessCaption = 5039;     // "d = "
constexpr int TopRowThicknessField = 5030;
constexpr int TopRowJointCaption = 5059;         // "f = "
constexpr int TopRowJointField = 5050;
constexpr int TopRowBoardCaption = 5119;         // "b = "
constexpr int TopRowBoardField = 5110;
constexpr int TopRowShareCaption = 5069;         // "QL = "
constexpr int TopRowShareField = 5060;
constexpr int TopRowBoardCheck = 9049;
constexpr int TopRowBoardWidthField = 7049;
constexpr int AcousticRowBase = 6000;
constexpr int AcousticRowCheck = 6010;           // "Akustik Fi unten"
constexpr int AcousticRowLowerCaption = 6039;    // "du = "
constexpr int AcousticRowLowerField = 6030;
constexpr int AcousticRowUpperCaption = 6049;    // "do = "
constexpr int AcousticRowUpperField = 6040;
constexpr int AcousticRowJointCaption = 6059;    // "f = "
constexpr int AcousticRowJointField = 6050;
constexpr int AcousticRowBoardCaption = 6119;    // "b = "
constexpr int AcousticRowBoardField = 6110;
constexpr int AcousticRowShareCaption = 6069;    // "QL = "
constexpr int AcousticRowShareField = 6060;
constexpr int AcousticRowBoardCheck = 9040;
constexpr int AcousticRowBoardWidthField = 7040;
constexpr int AcousticSlotsCheck = 6070;         // "Schlitze"
constexpr int AbsorberCaption = 7051;            // "Absorber zwischen d. Längslagen"
constexpr int AbsorberLayersField = 7052;        // the digits of the absorber layers
constexpr int DimensionLinesCaption = 7053;      // "Bemaßungs- linien im Querschnitt"
constexpr int DimensionLineField = 7054;         // the first of the two layers with a dimension line
constexpr int SecondDimensionLineField = 7055;
constexpr int TotalHeightCaption = 5400;         // "h" with the subscript "ges"
constexpr int TotalHeightSubscript = 5402;
constexpr int TotalHeightUnit = 5403;            // "[mm]  ="
constexpr int TotalHeightLabel = 5401;           // the total height

// The grid's column heads (each with its frame at head + 1; the first board head's frame is 7251,
// since 7051 is the absorber caption), the subscripts of the heads b and f (head + 2000) and the frames.
constexpr int LayerHead = 7000;           // "Lage"
constexpr int CrossLayerHead = 7010;      // "Querlage"
constexpr int WoodGradeHead = 7020;       // "Holzgüte"
constexpr int ThicknessHead = 7030;       // "Lagendicke [mm]"
constexpr int CrossShareHead = 7240;      // "Anteil Querlage [%]"
constexpr int BoardWidthHead = 7050;      // + 10 k: "b" with "i,k+1", k = 0..5
constexpr int FirstBoardHeadFrame = 7251;
constexpr int JointWidthHead = 7110;      // + 10 k: "f" with "i,k+1", k = 0..6
constexpr int NetWidthHead = 7180;        // "b" with "netto"
constexpr int ContactWidthHead = 7190;    // "b" with "kontakt"
constexpr int HeadSubscriptOffset = 2000;
constexpr int HeadRowFrame = 7300;
constexpr int GridFrame = 7301;           // around the grid
constexpr int ColumnFrame = 7302;         // + c, c = 0..5
constexpr int RowFrame = 7308;            // + r, one a layer, and one more below
constexpr int LastGridFrame = 7316;
extern int32_t BsshMaterialFromFile;         // material item of the BSSH layer while a record is read; -1 otherwise
extern std::vector<int32_t> FocusOrderListA; // Tab, Right, Left
extern std::vector<int32_t> FocusOrderListB; // Up, Down
extern const int TopRowControls[10];         // the controls of the row "Querlage oben" besides box 5010
extern const int BottomRowControls[13];      // the controls of the row "Akustik Fi unten" besides box 6010
// Run after the editor closed (applied = 1 after "Anwenden"): the main window's refresh sequence,
// set by the shell. The editor itself has already set the design-code options 317/318.
extern void (*SectionEditorClosedHook)(int applied);

// Where the procedures' controls live: a record of entries, either the loader's while it reads a
// catalogue record (CurrentEditorEntries), or else EditorWindowEntries, which the editor window
// CurrentEditorWindow shows while it is open: every change is written to the record and shown in
// the window, and what a person changes in the window is read into the record before each of its
// events is handled (ReadEditorWindowIntoEntries).
extern EditorEntriesRecord *CurrentEditorEntries;
extern EditorEntriesRecord EditorWindowEntries;
enum EditorTextAlign { EDITOR_ALIGN_LEFT, EDITOR_ALIGN_CENTRE, EDITOR_ALIGN_RIGHT };
struct EditorControlSpec {
    int Control = 0;
    EditorControlKind Kind = EDITOR_LABEL;
    int X = 0, Y = 0, W = 0, H = 0;        // pixels, for a window only
    std::string Text;
    EditorTextAlign Align = EDITOR_ALIGN_LEFT;
    bool Digits = false;                   // an entry field that takes digits only
    int Font = 0;                          // 0: the window's own
    bool NewGroup = false;                 // an option that starts a group
};
// How the editor window shows the record: what the window code provides (section_editor_window_ui.cpp).
struct EditorWindowControls {
    bool (*WindowOpen)(int window);
    void (*Create)(int window, const EditorControlSpec &spec);
    void (*Remove)(int window, int control);
    void (*SetText)(int window, int control, const std::string &text);
    void (*SetState)(int window, int control, int state);
    void (*Enable)(int window, int control, bool on);
    void (*Show)(int window, int control, bool on);
    void (*AddItem)(int window, int control, int index, const std::string &text);
    void (*RemoveItem)(int window, int control, int index);
    void (*ClearItems)(int window, int control);
    void (*SelectAll)(int window, int control);
    void (*Focus)(int window, int control);  // only while the editor window is shown
    void (*FitCaptions)(int window);
    void (*Message)(const std::string &title, const std::string &text);
};
extern const EditorWindowControls *EditorWindowSide;
extern const EditorWindowControls kEditorWindowControls;  // the gui layer's (section_editor_window_ui.cpp)
// The texts and states a person may have changed in the editor window, into EditorWindowEntries.
void ReadEditorWindowIntoEntries();

// Helpers on the current editor: its record or its window.
int EditorUnits(float units);                // editor units to pixels (EditorGuiScale, half to even)
// A control at a place in editor units, in the editor's font unless another is named.
EditorControlSpec EditorSpec(int control, EditorControlKind kind, float ux, float uy, float uw, float uh,
                             const std::string &text, int font = 1240);
void CreateEditorControl(const EditorControlSpec &spec);
void RemoveEditorControl(int control);
EditorControlKind EditorControlKindOf(int control);
void AddEditorItem(int control, int index, const std::string &text);
void RemoveEditorItem(int control, int index);
void ClearEditorItems(int control);
int CountEditorItems(int control);
void SelectEditorText(int control);          // a window's field: its text selected
void FitEditorCaptions();                    // a window's captions fitted to its fonts
std::string EditorText(int control);
void SetEditorText(int control, const std::string &text);
int EditorState(int control);
// The two states most procedures ask: individual board widths on, and layer i a cross layer.
bool EditorIndividualWidths();
bool EditorCrossBox(int layer);
void SetEditorState(int control, int state);
void EnableEditorControl(int control, bool on);
void ShowEditorControl(int control, bool on);
bool EditorControlExists(int control);
int32_t EditorInt(int control);              // integer reading of the field
float EditorFloat(int control);              // decimal reading as the text stands (a comma ends the number)
uint8_t EditorStateByte(int control);        // the state as a stored byte, 0 to 255
float EditorDecimal(int control);            // decimal reading, commas taken as points
void EditorMessage(const std::string &title, const std::string &text);  // OK box; SectionInputError := 1
void ShowEditorMessages(const std::vector<EditorMessageLine> &lines);   // each line as EditorMessage
void FocusEditorControl(int control);

// Window and buttons (section_editor_window_ui.cpp).
void OpenCrossSectionEditor();               // the main window's editor button 246
// Building the controls (editor_controls.cpp).
void BuildDesignCodeOptions();
void BuildEditorHeader();
void BuildLayerGrid();
void BuildFingerJointBoxes();
void HideLayerGrid();
// Removes the two extra rows (they are built again with the grid) and empties 7052, 7054, 7055:
// a new or opened section, or a fresh record in the loader, starts from there.
void ResetExtraRows();
// The editor window's "Neu" and the rest of its buttons (section_editor_window_ui.cpp).
void StartNewSection();
void EditorNewSection();                     // 222 "Neu"
void EditorOpenFile();                       // 444 "Öffnen"
void EditorSaveFile();                       // 666 "Speichern"
void EditorApply();                          // 1234 "Anwenden"
void EditorClose();                          // 1111 "Beenden"
void EditorDesignCodeOption();               // 6667, 6668
void ValidateWholeSection();                 // every check again (run by "Anwenden")

// Reading and checking the fields (editor_fields.cpp, Qt-free).
void ReadElementWidth();
void ReadCrossLayerFlags();
void ReadBsshFlags();
void UpdateBsshMaterialNames();
void ReadMaterialIndices();
void ReadThicknessesAndTotalHeight();
void ReadCrossLayerShares();
void ReadCrossBoardWidths();
void ReadBoardAndJointWidths();
void ReadNetWidths();
void ReadContactWidths();
void ComputeContactWidthsFromJoints();
void CheckTopCrossLayerRow();
void CheckBottomAcousticRow();
void CheckAbsorberAndDimensionLayers();
void ApplyFillKind();
void ReadFillArea();
void ApplyBoardWidthMode();
void ApplyCrossLayerRow(int layer);          // the layer whose cross box is being applied
void UpdateCrossLayerList(int layer);
void UpdateBsshOptions();
void ApplyTopCrossLayerMode();
void ApplyBottomAcousticMode();
void EnableCrossLayerFields();
void TrimEditorFields();
void SelectAllEditorFields();
// The fields of a freshly built layer grid, read in the order every rebuild of the grid needs
// (editor_controls.cpp).
void ReadEditorFields();
// Trimmed, selected and put in focus order: how every rebuild of the fields ends.
void FinishEditorFields();
// The values of a new section in the model and the header fields, the layer grid hidden; the
// layer count and the grid are set up by the caller.
void ClearEditorToNewSection();

// Drawing (section_drawing_ui.cpp): into SectionDrawingImage at its present size.
void DrawCrossSection();

// The focus orders (editor_focus_order.cpp), events and navigation (section_editor_navigation_ui.cpp).
void BuildEditorFocusOrder();
// The entry after (or before) `from` in the list, wrapping round; from the last entry when `from`
// is not in the list.
int32_t NextInFocusOrder(const std::vector<int32_t> &list, int32_t from, bool forward);
// Every control event of window 11 (reads CurrentEventKind/Control/Type/SubKind).
void HandleSectionEditorEvent();
// Every command: 2222/3333 Tab/Right, 4444 Left, 5555 Up, 6666 Down; others do nothing.
void NavigateSectionEditor(int command);

// The ".qxs" file. Qt-free part (section_file_format.cpp):
constexpr size_t kMaxSectionFileBytes = 65536;  // far above the largest record
// Whole file bytes to a checked record: false with a German reason when the file is short, names
// 0 or more than 8 layers, or holds a value that is not finite or outside the editor's ranges.
bool ParseSectionFile(const unsigned char *data, size_t size, CrossSectionFile &out, std::string &why);
bool CheckSectionFileValues(const CrossSectionFile &file, std::string &why);
// Reading goes through ReadRegularFile, saving through WriteFileReplacing (program/files.h).
// Window part (section_file_ui.cpp):
std::string SectionFilePathWithExtension(const std::string &name);
void EditorToSectionFileRecord(CrossSectionFile &file);
bool SaveSectionFile();                       // false when nothing was saved
bool ReadSectionFileRecord(const std::string &path, CrossSectionFile &record);  // shows its message
// One stored record (an opened ".qxs" file or a catalogue record) into the editor's controls and the
// model, the grid built for its layers: the one way both take (stored_record_editor.cpp). A catalogue
// record read into the loader's entries takes the loader's own steps at two points on the way (CatalogueRecordSteps).
enum class StoredRecordSource { SectionFile, Catalogue };
void PutStoredRecordIntoEditor(const CrossSectionFile &file, StoredRecordSource source);
// The loader's own steps: before the marker, the simple mode's cross-layer net widths emptied and the
// thicknesses read; after the dimension fields, the cross-layer fields enabled and checked.
enum class CatalogueRecordStage { BeforeMarker, AfterDimensionFields };
void CatalogueRecordSteps(CatalogueRecordStage stage);
// An opened file: the shared way, then the widths and contact widths read and the section drawn.
void ApplySectionFileRecord(const CrossSectionFile &file);
// --- end cross-section editor
