// Speed of the numeric calculation: five spans with both cantilevers and every kind of load.
#include "analysis/analysis.h"
#include "input/input.h"
#include "section/section.h"
#include "tests/analysis/sample_beams.h"

#include <benchmark/benchmark.h>

namespace {

// The system and loads of the analysis tests, plus the partition allowance and fixed combination
// factors, so that every load path of the calculation runs.
void SetUpSystemAndLoads() {
    SetFiveSpanBeam();
    SetMixedLoads();
    EffectivePartitionLineLoad = 0.5f;
    SnowPsi0 = 0.5f;
    SnowPsi2 = 0.2f;
    LiveLoadPsi0 = 0.7f;
    LiveLoadPsi2 = 0.3f;
    AnalysisControls = AnalysisControlState{};
}

void SetUpStiffness() { SetUniformSection(2.0e12f, 5.0e7f, -5.0e7f, 5.0e4f); }

// The whole numeric calculation: the calculate button's steps and the vibration check.
void BM_WholeCalculation(benchmark::State &state) {
    SetUpSystemAndLoads();
    BuildFiveLayerSection();
    AnalysisControls.DinOption = 0;
    AnalysisControls.EcOption = 1;
    for (auto _ : state) {
        const bool calculated = RunAnalysisSteps();
        benchmark::DoNotOptimize(calculated);
        CheckVibration();
        benchmark::DoNotOptimize(VibrationStatus);
    }
}
BENCHMARK(BM_WholeCalculation)->Unit(benchmark::kMicrosecond);

// The per-field resistances alone: twelve evaluations of the section.
void BM_FieldResistances(benchmark::State &state) {
    SetUpSystemAndLoads();
    BuildFiveLayerSection();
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
