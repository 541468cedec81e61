// Structural analysis and verification: the shared result records and the numeric procedures of the
// continuous beam (unit load cases, design combinations, envelopes, reactions, deflections, vibration).
// Qt-free; the few control states it needs arrive through AnalysisControls.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// ---- Control states read by the analysis ----------------------------------------------------
// The calculation driver copies these from the main window's controls before a calculation;
// tests set them directly.
struct AnalysisControlState {
    std::string FireResistanceText = "R-0";  // text of the fire-resistance list (control 15)
    std::string ServiceClassText = "1";      // text of the service-class list (control 14)
    int32_t DinOption = 1;                   // state of option 317 (DIN 1052)
    int32_t EcOption = 0;                    // state of option 318 (EN 1995-1-1)
    int32_t VibrationCheckItem = 0;          // item of the vibration list (control 16): 0 no, 1 yes
};
extern AnalysisControlState AnalysisControls;

// The cold (persistent) design situation is fire class "R-0" (the same text in every language).
bool IsFireSituation();

// ---- Linear solver and float helpers --------------------------------------------------------
// Gauss-Jordan elimination in place without pivot search on (count - 1) rows and count columns,
// stored column by column (row r, column c at c * (count - 1) + r). Stops at the first zero (or NaN)
// pivot and returns 0; returns 1 when every pivot was non-zero, the solution in the last column.
int32_t SolveLinearSystem(float *matrix, int32_t count);
// The steps of SolveLinearSystem for systems that differ in their last column only: pivots and
// factors depend on the other columns alone, so they are formed once, and each right-hand side
// then passes through the very operations SolveLinearSystem would apply to it.
inline constexpr int32_t kEliminationMaxRows = 4;
struct EliminationSteps {
    int32_t Rows = 0;
    int32_t Completed = 0;  // pivots found before the first zero (or NaN) one
    float Pivots[kEliminationMaxRows] = {};
    double Factors[kEliminationMaxRows][kEliminationMaxRows] = {};  // step i, row j
};
// From a matrix laid out as for SolveLinearSystem (its last column is not read), count - 1 rows at
// most kEliminationMaxRows (a larger one is refused with 0 and no steps). Returns what
// SolveLinearSystem would.
int32_t PrepareElimination(const float *matrix, int32_t count, EliminationSteps &steps);
// Brings count right-hand sides (one value per row each) to the last column SolveLinearSystem would
// leave. Independent systems side by side let their long division chains overlap.
void ApplyElimination(const EliminationSteps &steps, float (*rhs)[kEliminationMaxRows], int32_t count);
// The same for count right-hand sides held row by row: rows[r][b] is row r of right-hand side b.
// Each value passes through exactly the operations ApplyElimination applies to it.
void ApplyEliminationByRows(const EliminationSteps &steps, float *const *rows, size_t count);
// b when a < b or either is NaN, else a (a tie gives a).
float MaxFloat(float a, float b);
// b when a >= b, else a (NaN included; a tie gives b).
float MinFloat(float a, float b);

// ---- Modification and deformation factors ---------------------------------------------------
// Working record of the combination or serviceability case being formed.
struct PartialFactorState {
    float Kmod = 0.0f;
    int32_t CombinationNumber = 0;
    float DurationClass = 0.0f;
    float PermanentFactor = 0.0f;
    float ImposedFactor = 0.0f;
    float SnowFactor = 0.0f;
    float GammaM = 0.0f;
    int32_t PointCounter = 0;
};

// Writes k_mod into PartialFactorRecord from its duration class, the service class and the fire class.
void LookupKmod();
// Writes DeformationFactor from the service class.
void SetCreepFactor();

// ---- Per-field stiffness and resistances ----------------------------------------------------
extern float FieldStiffness[8];            // N mm2, fields 0 to 6
extern float FieldMomentResistancePos[8];  // N mm, sagging, positive
extern float FieldMomentResistanceNeg[8];  // N mm, hogging, negative
extern float FieldShearResistance[8];      // N
extern float SpanVibrationStiffness[8];    // N mm2, spans 1 to 5 with their lengths cut to 100 mm
struct SupportResistanceRecord {
    int32_t Sagging = 0;  // N mm
    int32_t Hogging = 0;  // N mm, negative
    int32_t Shear = 0;    // N
};
extern SupportResistanceRecord SupportResistances[6];  // supports a to f
struct EffectiveLengthRecord {
    int32_t FieldEffective[7] = {};      // effective length of each field
    int32_t SpanLengths[7] = {};         // spans 1 to 5 cut to whole 100 mm (entries 0 and 6 are 0)
    int32_t PositionLengths[12] = {};    // field lengths to the nearest mm, then the span lengths
    int32_t PositionEffective[12] = {};  // field effective lengths, then the span lengths
};
extern EffectiveLengthRecord EffectiveLengthTables;
// Placeholders of a field or span that does not exist.
inline constexpr float kPlaceholderStiffness = 1.0e12f;
inline constexpr float kPlaceholderMomentPos = 1.0e8f;
inline constexpr float kPlaceholderMomentNeg = -1.0e8f;
inline constexpr float kPlaceholderShear = 999999.0f;

void ComputeFieldResistances();

// ---- Unit load cases ------------------------------------------------------------------------
extern float PermanentLineLoads[7];  // N/mm per field: self weight + fill + additional permanent
struct CasePointLoad {
    float Load = 0.0f;     // N
    int32_t Position = 0;  // mm from the left end of the field, whole millimetres
};
// One unit load case; the load words are zero for cases 1 to 3 (their loads are the load set).
struct UnitLoadCaseRecord {
    float CaseLineLoads[7] = {};        // cases 4 to 10
    CasePointLoad CasePointLoads[7];    // cases 11 to 17
    float M1 = 0, M2 = 0, M3 = 0, M4 = 0, ML = 0, MR = 0;
    float A0 = 0, A1 = 0, A2 = 0, A3 = 0, A4 = 0, Ae = 0;
    float V0l = 0, V0r = 0, V1l = 0, V1r = 0, V2l = 0, V2r = 0, V3l = 0, V3r = 0, V4l = 0, V4r = 0;
    float Vel = 0, Ver = 0;
};
extern UnitLoadCaseRecord UnitLoadCaseResults[17];  // case k at entry k - 1

// Moment over inner support k (1 to 4) of a case.
float InnerSupportMoment(const UnitLoadCaseRecord &record, int k);
// Reaction at support position p (1 left end, 2 to 5 inner supports 1 to 4, 6 right end).
float SupportReaction(const UnitLoadCaseRecord &record, int p);
// Shear just right of inner support k (1 to 4).
float ShearRightOfInnerSupport(const UnitLoadCaseRecord &record, int k);

void SolveUnitLoadCases();

// ---- Design combinations --------------------------------------------------------------------
// Prepares combination c (1 to 5) for an envelope pass: duration class, k_mod, the factors of the
// cold or fire situation, point counter 0, CombinationKmod. Used by the envelopes and reactions.
void PrepareEnvelopeCombination(int c);
// Duration class of combination c as a float code.
float CombinationDurationClass(int c);
// Combination c (1 to 5) for the support reactions: as PrepareEnvelopeCombination, but the fire
// situation takes every load group in full (factors and gamma_M 1).
void PrepareReactionCombination(int c);
// Factors on permanent, imposed and snow loads of serviceability case c (1 to 5) into
// PartialFactorRecord, from the combination factors and DeformationFactor (k_def).
void SetDeflectionCaseFactors(int c);

// ---- Envelope lists and their release -------------------------------------------------------
// Ten lists: combination (or case) 1 maximum, 1 minimum, 2 maximum, ..., 5 minimum.
struct EnvelopeListSet {
    std::vector<float> Lists[10];
};
extern EnvelopeListSet MomentEnvelopeLists;
extern EnvelopeListSet ShearEnvelopeLists;
extern EnvelopeListSet ReactionEnvelopeLists;
extern EnvelopeListSet DeflectionEnvelopeLists;
void ClearBendingMomentLists();
void ClearShearForceLists();
void ClearSupportReactionLists();
void ClearDeflectionLists();

// 150 pixels over the larger magnitude; 0 (nothing to draw) when both extremes are 0.
float DiagramScale(float maximum, float minimum);
// Per combination: the largest value of its maximum list and the smallest of its minimum list
// (0 where no value lies beyond 0) and the diagram scale of the two.
void ListExtremes(const EnvelopeListSet &set, float (&max)[5], float (&min)[5], float (&scale)[5]);

// ---- Bending-moment and shear-force envelopes -----------------------------------------------

struct MomentExtremeRecord {
    float CombinationMax[5] = {};
    float CombinationMin[5] = {};
    float GoverningSagging = 0.0f;
    float GoverningHogging = 0.0f;
    float FieldMax[7] = {};
    float FieldMin[7] = {};
    uint8_t FieldMaxCombination[7] = {};
    uint8_t FieldMinCombination[7] = {};
    uint8_t SaggingCombination = 0;
    uint8_t HoggingCombination = 0;
};

struct ShearExtremeRecord {
    float CombinationMax[5] = {};
    float CombinationMin[5] = {};
    float GoverningShear = 0.0f;
    float FieldMagnitude[7] = {};
    uint8_t FieldCombination[7] = {};
    uint8_t GoverningCombination = 0;
};

// Field f is sampled: field 0 and 6 when their check boxes are ticked, span k when k <= SpanCount.
bool EnvelopeFieldPresent(int f);

void ComputeMomentEnvelopes();
void ComputeShearForceEnvelopes();

// Ratio of a stored action to a resistance, both taken positive in the direction checked (the
// hogging pair negated). A resistance of 0 (a section the section routines refused) cannot be
// divided by: an action against it counts as this clearly failed, finite ratio.
inline constexpr float kUnresistedUtilisation = 999.0f;
inline float UtilisationRatio(float action, float resistance) {
    if (resistance == 0.0f) return action > 0.0f ? kUnresistedUtilisation : 0.0f;
    return action / resistance;
}

// ---- Support reactions ----------------------------------------------------------------------
struct ReactionExtremeRecord {
    float Max[5] = {};
    float Min[5] = {};
    float Scale[5] = {};
};
struct CharacteristicReactionRecord {
    float Permanent[6] = {};     // G_k per support position 1 to 6 (entries 0 to 5)
    float Snow[6] = {};          // S_k
    float ImposedMax[6] = {};    // positive part of Q_k
    float ImposedMin[6] = {};    // negative part of Q_k
};

void ComputeSupportReactions();

// ---- Deflections and their checks -----------------------------------------------------------
struct DeflectionExtremeRecord {
    float Max[5] = {};
    float Min[5] = {};
    float Scale[5] = {};
};
struct FieldDeflectionRecord {
    float FieldMaxima[7][5] = {};  // per field, per case: largest absolute deflection
    float CheckA[7] = {};
    float CheckB[7] = {};
    float CheckC[7] = {};
};
struct DeflectionCheck {
    float W = 0.0f;             // governing deflection, mm
    float L = 0.0f;             // length of the governing field, mm
    int32_t FieldNameLine = 0;  // TextTable line of the governing field's name; 0 before any
};
struct DeflectionCheckRecord {
    float LargestCheckC = 0.0f;
    DeflectionCheck Checks[3];  // A, B, C
};

// What the envelope, reaction and deflection routines leave besides their lists, as one record: the
// result window computes the envelopes of a view again and puts the calculation's values back by one
// assignment. Every value is also reachable by its own name (the references below).
struct EnvelopeResultsRecord {
    PartialFactorState PartialFactorRecord;
    float CombinationKmod[5]{};              // combinations 1 to 5 at entries 0 to 4
    float DeformationFactor = 0.0f;          // k_def
    // Set when a combination met a k_mod of 0 (service or duration class outside the tables): its
    // terms are then taken as 0 instead of dividing by zero, and the calculation must not count as passed.
    int32_t KmodMissingFlag = 0;
    int32_t EnvelopePointCount[2]{};         // moment, shear: 6000 steps over TotalLength
    int32_t SupportPointIndex[7]{};          // per field, by the rule of the routine that ran last
    int32_t PointLoadJumpIndices[14]{};      // per field: permanent point load, imposed point load; -1 none
    float UtilisationRatios[6]{};            // sagging, hogging, shear, deflection checks A, B, C
    MomentExtremeRecord MomentExtremes;
    float MomentDiagramScales[5]{};
    ShearExtremeRecord ShearExtremes;
    float ShearDiagramScales[5]{};
    ReactionExtremeRecord ReactionExtremes;
    CharacteristicReactionRecord CharacteristicReactions;
    int32_t SupportSelector[6]{};
    int32_t DeflectionPointCount = 0;
    DeflectionExtremeRecord DeflectionExtremes;
    // Number of points each field contributed to every deflection list (0 for a field not sampled).
    int32_t DeflectionFieldPointCounts[7]{};
    FieldDeflectionRecord FieldDeflections;
    DeflectionCheckRecord DeflectionCheckResults;
};
extern EnvelopeResultsRecord EnvelopeResults;

inline PartialFactorState &PartialFactorRecord = EnvelopeResults.PartialFactorRecord;
inline float (&CombinationKmod)[5] = EnvelopeResults.CombinationKmod;
inline float &DeformationFactor = EnvelopeResults.DeformationFactor;
inline int32_t &KmodMissingFlag = EnvelopeResults.KmodMissingFlag;
inline int32_t (&EnvelopePointCount)[2] = EnvelopeResults.EnvelopePointCount;
inline int32_t (&SupportPointIndex)[7] = EnvelopeResults.SupportPointIndex;
inline int32_t (&PointLoadJumpIndices)[14] = EnvelopeResults.PointLoadJumpIndices;
inline float (&UtilisationRatios)[6] = EnvelopeResults.UtilisationRatios;
inline MomentExtremeRecord &MomentExtremes = EnvelopeResults.MomentExtremes;
inline float (&MomentDiagramScales)[5] = EnvelopeResults.MomentDiagramScales;
inline ShearExtremeRecord &ShearExtremes = EnvelopeResults.ShearExtremes;
inline float (&ShearDiagramScales)[5] = EnvelopeResults.ShearDiagramScales;
inline ReactionExtremeRecord &ReactionExtremes = EnvelopeResults.ReactionExtremes;
inline CharacteristicReactionRecord &CharacteristicReactions = EnvelopeResults.CharacteristicReactions;
inline int32_t (&SupportSelector)[6] = EnvelopeResults.SupportSelector;
inline int32_t &DeflectionPointCount = EnvelopeResults.DeflectionPointCount;
inline DeflectionExtremeRecord &DeflectionExtremes = EnvelopeResults.DeflectionExtremes;
inline int32_t (&DeflectionFieldPointCounts)[7] = EnvelopeResults.DeflectionFieldPointCounts;
inline FieldDeflectionRecord &FieldDeflections = EnvelopeResults.FieldDeflections;
inline DeflectionCheckRecord &DeflectionCheckResults = EnvelopeResults.DeflectionCheckResults;

// Limit divisor of check (0 A, 1 B, 2 C) for a span or a cantilever under DIN or EC.
int32_t DeflectionLimitDivisor(int check, bool cantilever, bool din);
// Length over deflection for display; 0 (nothing to show) when the deflection is 0.
float LengthOverDeflection(float length, float deflection);

void ComputeDeflections();
// The second phase of ComputeDeflections: field maxima, governing values, the three checks.
void ComputeDeflectionChecks();

// ---- Vibration check ------------------------------------------------------------------------
struct VibrationResultRecord {
    // DIN 1052
    float SpanLoads[5] = {};
    float EndMoments[8] = {};  // span 1 right, span 2 left, span 2 right, ..., span 5 left
    float Deflections[5] = {};
    float LargestDeflection = 0.0f;
    float DeflectionLimit = 0.0f;
    // EN 1995-1-1
    int32_t LongestSpan = 0;
    float UnitLoadDeflections[5] = {};  // mm/kN
    float BValues[5] = {};
    float Masses[5] = {};  // kg/m
    float Kf = 0.0f;
    float Frequencies[5] = {};
    float VelocityValues[5][3] = {};  // per span: n_40, v, limit
    float LowestFrequency = 0.0f;
    int32_t GoverningLength = 0;
    int32_t GoverningMass = 0;
    int32_t GoverningB = 0;
    float GoverningVelocityValues[3] = {};  // n_40, v, limit
    int32_t UnitLoadDeflectionCount = 0;    // never computed
};
extern VibrationResultRecord VibrationResults;
extern int32_t VibrationStatus;  // 0 passed or not made, 2 failed

// NotComputable: a present span without stiffness (its section was refused) or, to EN, without a
// positive mass; the check fails with a message saying why instead of dividing by zero.
enum class VibrationVerdict { None, DinPass, DinFail, EnPass, EnVelocityExceeded, EnFrequencyTooLow, NotComputable };
// The verdict line of the vibration box, kept as text-table lines and the number between them,
// so the results panel composes it in the current language.
struct VibrationMessageRecord {
    VibrationVerdict Verdict = VibrationVerdict::None;
    int32_t LeadTextLine = 0;   // TextTable line that opens the message; 0 for an empty message
    bool HasValue = false;
    float Value = 0.0f;         // w_max or f_min
    int32_t ValueDecimals = 0;
    int32_t TailTextLine = 0;   // TextTable line after the value, 0 when the tail is a fixed text
    std::string TailText;       // fixed text after the value
    int32_t ShownIcon = 0;      // 270 pass, 271 fail, 0 none
};
extern VibrationMessageRecord VibrationMessage;

extern const float KfOneNeighbourTable[11];
extern const float KfTwoNeighbourTable[11][11];
// Table index of a length ratio: 10 - round(10 * ratio), halves away from zero, kept within 0..10.
int32_t KfTableIndex(float ratio);

void CheckVibration();
// The two limits of the verdict, shared by the panel and the printed report: a DIN span deflection
// of 6 mm or more fails; the EN check needs a lowest frequency above 8 Hz (8.00 Hz: not possible).
bool DinDeflectionFails(float deflection);
bool EnVibrationCheckPossible(float lowestFrequency);
// The sign between a value shown with `decimals` and its limit that is true of the value and of the
// figure shown alike: for a value that reached the limit ">" or ">=", below it "<" or "<=".
std::string VibrationRelation(float value, int decimals, float limit, bool reached);
// Returns the verdict and leaves f_min in VibrationResults.LowestFrequency.
VibrationVerdict CheckVibrationEurocode();

// ---- Calculation pipeline (calculation_pipeline.cpp) ------------------------------------------
// The result families in the order the pipeline computes them.
enum class AnalysisStep { UnitLoadCases, MomentEnvelopes, ShearEnvelopes, SupportReactions, Deflections };
// Called once a family is computed, before its envelope point lists are released.
using AnalysisStepObserver = std::function<void(AnalysisStep)>;
// The per-field stiffness and resistances from the section in the model. False when the section
// routines refused the section at some position (SectionInputError is then 1 and says why).
bool ComputeCalculationResistances();
// The beam analysis on the per-field values in place: unit load cases, moment and shear envelopes,
// support reactions, deflections, each family's lists released once its extremes are taken.
void RunBeamAnalysis(const AnalysisStepObserver &observe = nullptr);
// The numeric middle of the calculate button: the resistances, then the beam analysis. False when
// the section was refused: nothing after the resistances has run.
bool RunAnalysisSteps();

// --- calculation driver and results panel (_ui files)
// The calculation of the calculate button (calculation_driver_ui.cpp) and the results panel of the
// main window with the deflection advisory (results_panel_ui.cpp). These read and write controls.

// The whole calculation: sketches, loads, analysis, panel, verdict picture, printing, advisory and
// the result window (or the small-screen hint).
void RunCalculation();
// AnalysisControls := the states of the fire-class, service-class, design-code and vibration controls.
void ReadAnalysisControls();
// True when all six utilisations are at most 1.0, the vibration check did not fail and every
// combination had its k_mod: the calculate button may show its pass picture.
bool CalculationPassed();

// 1 after a calculation: the calculate button then waits for an input change.
extern int32_t CalculationCurrentFlag;
// 1 while the results panel must be hidden at the next change.
extern uint8_t ResultPanelShownFlag;
// Both flags above back to 0.
void ResetCalculationState();
// What the shell shows once a calculation is presented (the result window or its hint); the shell
// sets it at start-up, nullptr shows nothing more.
extern void (*CalculationPresentedHook)();
// Marks the results out of date: the button's picture, printing off, the results panel hidden.
void InvalidateResults();

// Number of deflection checks shown as failed by the last panel fill (cold design only).
extern uint8_t FailedDeflectionCount;
// Fills and shows the results panel from the records of the last calculation.
void ShowResultsPanel();
// Hides the results panel, shows the banner again and clears ResultPanelShownFlag.
void HideResults();
// The vibration verdict of VibrationMessage in the panel's vibration row (text 209, icons 270/271, 301).
void ShowVibrationResult();
// The advisory after a cold design whose deflection checks pass with a large final deflection.
void WarnLargeDeflection();
// Numbers of the panel's value fields by their format rules (no unit).
std::string SaggingValueNumber(float value);  // 2 decimals below 10, 1 below 100, else none
std::string HoggingValueNumber(float value);  // 2 decimals above -10, 1 above -100, else none
std::string UtilisationText(float ratio);     // 2 decimals below 10, 1 below 100, else none
std::string DeflectionText(float w);          // with " mm", or in metres with " m" from 999 mm
// --- end calculation driver
