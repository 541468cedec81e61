// Speed of the numeric calculation: five spans with both cantilevers and every kind of load.
#include "analysis/analysis.h"
#include "input/input.h"
#include "section/section.h"

#include <benchmark/benchmark.h>

namespace {

const float kSpans[7] = {1100.0f, 4200.0f, 3800.0f, 5000.0f, 3000.0f, 4400.0f, 900.0f};

void SetUpSystemAndLoads() {
    for (int f = 0; f < 7; ++f) FieldLengths[f] = kSpans[f];
    SpanCount = 5.0f;
    for (int j = 1; j <= 4; ++j) InnerSupportFlags[j] = 1.0f;
    for (int j = 0; j <= 5; ++j) SpanCountFlags[j] = (j == 5) ? 1.0f : 0.0f;
    TotalLength = 0.0f;
    for (float l : FieldLengths) TotalLength += l;
    CantileverChecks.Left = CantileverChecks.Right = 1;
    SelfWeightLineLoad = 1.1f;
    FillLineLoad = 0.4f;
    SnowLineLoad = 0.8f;
    CategoryLiveLineLoad = 1.2f;
    EffectivePartitionLineLoad = 0.5f;
    for (int f = 0; f < 7; ++f) {
        ExtraDeadLineLoads[f] = 0.1f * f;
        LiveLineLoads[f] = 1.0f + 0.2f * f;
        PointLoadsG[f] = 1000.0f + 100.0f * f;
        PointLoadPositionsG[f] = 300.0f + 50.0f * f;
        PointLoadsQ[f] = 2000.0f + 150.0f * f;
        PointLoadPositionsQ[f] = 500.0f + 40.0f * f;
    }
    SnowPsi0 = 0.5f;
    SnowPsi2 = 0.2f;
    LiveLoadPsi0 = 0.7f;
    LiveLoadPsi2 = 0.3f;
    AnalysisControls = AnalysisControlState{};
}

void SetUpStiffness() {
    for (int f = 0; f < 8; ++f) {
        FieldStiffness[f] = SpanVibrationStiffness[f] = 2.0e12f;
        FieldMomentResistancePos[f] = 5.0e7f;
        FieldMomentResistanceNeg[f] = -5.0e7f;
        FieldShearResistance[f] = 5.0e4f;
    }
}

// A five-layer element (longitudinal and cross layers alternating), 625 mm wide.
void SetUpSection() {
    SetSectionStartValues();
    LoadMaterialTableVariant(kMaterialDin);
    LayerCount = 5;
    const float thickness[6] = {0, 30.0f, 20.0f, 40.0f, 20.0f, 30.0f};
    SectionEditorStates states;
    for (int i = 1; i <= 5; ++i) {
        LayerThickness[i] = thickness[i];
        CrossLayerFlag[i] = (i == 2 || i == 4) ? 1 : 0;
        NetWidth[i] = 625.0f;
        ContactWidth[i] = (i >= 2) ? 625 : 0;
        CrossShare[i] = (i == 2 || i == 4) ? 100 : 0;
        states.CrossLayerBoxes[i] = CrossLayerFlag[i];
        states.MaterialText[i] = "C24";
    }
    CrossLayerList.Count = 2;
    CrossLayerList.Layers[0] = 2;
    CrossLayerList.Layers[1] = 4;
    states.FingerJointBoxes[0] = states.FingerJointBoxes[1] = 1;
    ApplySectionStatesToAnalysis(states);
    ResetGammaPassState();
}

// The whole numeric calculation in the order of the calculation driver.
void BM_WholeCalculation(benchmark::State &state) {
    SetUpSystemAndLoads();
    SetUpSection();
    AnalysisControls.DinOption = 0;
    AnalysisControls.EcOption = 1;
    for (auto _ : state) {
        ComputeFieldResistances();
        SolveUnitLoadCases();
        ComputeMomentEnvelopes();
        ClearBendingMomentLists();
        ComputeShearForceEnvelopes();
        ClearShearForceLists();
        ComputeSupportReactions();
        ClearSupportReactionLists();
        ComputeDeflections();
        ClearDeflectionLists();
        CheckVibration();
        benchmark::DoNotOptimize(VibrationStatus);
    }
}
BENCHMARK(BM_WholeCalculation)->Unit(benchmark::kMicrosecond);

// The per-field resistances alone: twelve evaluations of the section.
void BM_FieldResistances(benchmark::State &state) {
    SetUpSystemAndLoads();
    SetUpSection();
    for (auto _ : state) {
        ComputeFieldResistances();
        benchmark::DoNotOptimize(FieldStiffness[1]);
    }
}
BENCHMARK(BM_FieldResistances)->Unit(benchmark::kMicrosecond);

// Unit load cases and the moment and shear envelopes (the ultimate-limit-state part).
void BM_UnitCasesAndEnvelopes(benchmark::State &state) {
    SetUpSystemAndLoads();
    SetUpStiffness();
    for (auto _ : state) {
        SolveUnitLoadCases();
        ComputeMomentEnvelopes();
        ClearBendingMomentLists();
        ComputeShearForceEnvelopes();
        ClearShearForceLists();
        benchmark::DoNotOptimize(UtilisationRatios[0]);
    }
}
BENCHMARK(BM_UnitCasesAndEnvelopes)->Unit(benchmark::kMicrosecond);

// Reactions, deflections and both vibration checks after one solution of the beam.
void BM_Serviceability(benchmark::State &state) {
    SetUpSystemAndLoads();
    SetUpStiffness();
    SolveUnitLoadCases();
    for (auto _ : state) {
        ComputeSupportReactions();
        ClearSupportReactionLists();
        ComputeDeflections();
        ClearDeflectionLists();
        AnalysisControls.DinOption = 1;
        AnalysisControls.EcOption = 0;
        CheckVibration();
        AnalysisControls.DinOption = 0;
        AnalysisControls.EcOption = 1;
        CheckVibration();
        benchmark::DoNotOptimize(VibrationStatus);
    }
}
BENCHMARK(BM_Serviceability)->Unit(benchmark::kMicrosecond);

}  // namespace
