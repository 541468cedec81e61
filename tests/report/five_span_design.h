// A five-span design with both cantilevers, every kind of load and the EN vibration check, set
// straight into the records the report reads (no window needed): the longest report body.
#pragma once
#include "analysis/analysis.h"
#include "input/input.h"
#include "report/report.h"
#include "section/section.h"

// Fills the global records directly, with no input pass or calculation, so a report drawn next
// finds a finished design. In the seven-entry arrays index 0 is the left cantilever, 1 to 5 are
// the spans and 6 is the right cantilever; six-entry arrays go by support. Lengths are in mm,
// forces in N and moments in N mm, so 61500000 prints as 61.50 kNm. Only ReportControls and
// VibrationResults are reset first; globals not assigned here, such as ReportFireClass, keep the
// value the caller left in them.
inline void SetFiveSpanDesign() {
    ReportControls = ReportControlState{};
    ReportControlState &c = ReportControls;
    c.ProjectName = "Wohnhaus Lindenweg";
    c.PositionNumber = "Pos. 12";
    c.SeriesState = 1;
    c.SeriesText = "SARVO Velda Q3";
    c.ProfileCode = "A";
    c.WoodCode = "F";
    c.AdditionalLayerCode = "0";
    c.HeightText = "169";
    c.ServiceClassText = "1";
    c.FireClassText = "R-0";
    c.SoffitProfileText = "Akustik";
    c.EcOption = 1;
    c.LiveLoadDurationText = "mittel";
    c.VibrationCheckState = 1;
    // Counts from zero: 4 goes with the SpanCount of 5 set further down. The two are written
    // separately, so a change of one needs the other.
    c.SpanCountState = 4;
    c.PartitionOptions[2] = 1;
    c.FillCheckState = 1;
    c.SnowCheckState = 1;
    c.AltitudeText = "650";
    c.ProjectFileName = "Lindenweg.qdm";
    c.ProgramVersion = "8.08";
    c.SelfWeightAreaLoad = 0.85f;
    c.LanguageIndex = 1;
    const float lengths[7] = {1200, 4200, 4500, 4500, 3900, 4200, 900};
    for (int k = 0; k < 7; ++k) {
        FieldLengths[k] = lengths[k];
        FieldMomentResistancePos[k] = 61500000.0f - 100000.0f * k;
        FieldMomentResistanceNeg[k] = -58200000.0f + 100000.0f * k;
        FieldShearResistance[k] = 98000.0f;
        FieldStiffness[k] = 4.1e12f;
        ExtraDeadLineLoads[k] = 0.9375f;
        LiveLineLoads[k] = 0.0f;
        // Zero on the left cantilever, where k is 0; from span 1 on the load grows by 1.5 kN per
        // field.
        PointLoadsG[k] = 1500.0f * k;
        // Odd fields get half millimetres, which print half to even: 410.5 in span 1 as 410, 431.5
        // in span 3 as 432.
        PointLoadPositionsG[k] = 400.0f + 10.5f * k;
        PointLoadsQ[k] = 2000.0f;
        PointLoadPositionsQ[k] = 600.0f;
        MomentExtremes.FieldMax[k] = 30000000.0f + 1000000.0f * k;
        MomentExtremes.FieldMaxCombination[k] = uint8_t(1 + k % 5);
        MomentExtremes.FieldMin[k] = -25000000.0f - 500000.0f * k;
        // The modulo keeps the numbers within 1 to 5 over seven fields; the offset makes them
        // differ from the maximum's: field 3 has 4 above and 1 here.
        MomentExtremes.FieldMinCombination[k] = uint8_t(1 + (k + 2) % 5);
        ShearExtremes.FieldMagnitude[k] = 40000.0f + 1000.0f * k;
        ShearExtremes.FieldCombination[k] = 4;
        FieldDeflections.CheckA[k] = 3.5f + k;
        FieldDeflections.CheckB[k] = 5.1f + k;
        FieldDeflections.CheckC[k] = 2.2f + k;
    }
    SpanCount = 5.0f;
    CantileverChecks.Left = CantileverChecks.Right = 1;
    for (int j = 0; j < 6; ++j) SupportResistances[j] = {61000000, -58000000, 98000};
    ElementWidth = 62.5f;
    FillArea = 0.0125f;
    FillDensity = 1400.0f;
    FillLineLoad = 0.1f;
    SnowLineLoad = 0.5f;
    SnowDurationClass = 2;
    SnowPsi0 = 0.5f;
    SnowPsi2 = 0.0f;
    // Line loads hold the area load times the 0.625 m element width: 1.25 stands for 2.00 kN/m²,
    // the 0.75 below for 1.20 kN/m².
    CategoryLiveLineLoad = 1.25f;
    EffectivePartitionLineLoad = 0.75f;
    LiveLoadPsi0 = 0.7f;
    LiveLoadPsi2 = 0.3f;
    for (int c5 = 0; c5 < 5; ++c5) CombinationKmod[c5] = 0.8f;
    PartialFactorRecord.GammaM = 1.3f;
    for (int i = 0; i < 6; ++i) UtilisationRatios[i] = 0.7f;
    DeformationFactor = 0.6f;
    FailedDeflectionCount = 0;
    // Equals the largest CheckC entered above, 2.2 + 6 for the last field.
    DeflectionCheckResults.LargestCheckC = 8.2f;
    DeflectionCheckResults.Checks[2] = {8.2f, 4500.0f, 0};
    for (int j = 0; j < 6; ++j) {
        CharacteristicReactions.Permanent[j] = 9000.0f + 100.0f * j;
        CharacteristicReactions.Snow[j] = 1500.0f;
        CharacteristicReactions.ImposedMax[j] = 7000.0f;
        CharacteristicReactions.ImposedMin[j] = -400.0f;
    }
    VibrationResults = VibrationResultRecord{};
    VibrationResults.LongestSpan = 4500;
    // Five entries for five spans, counted from 0 unlike the field arrays. Element 0 of each
    // velocity row keeps its value from the reset.
    for (int k = 0; k < 5; ++k) {
        VibrationResults.UnitLoadDeflections[k] = 0.21f;
        VibrationResults.Frequencies[k] = 9.1f;
        VibrationResults.VelocityValues[k][1] = 0.012f;
        VibrationResults.VelocityValues[k][2] = 0.019f;
    }
    VibrationResults.LowestFrequency = 9.1f;
    VibrationResults.GoverningVelocityValues[1] = 0.012f;
    VibrationResults.GoverningVelocityValues[2] = 0.019f;
    LastSupportLetter = "";
}
