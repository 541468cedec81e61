// Speed of the calculate button's numeric path: the steps the calculation driver runs between the
// load preparation and the results panel (resistances per field from the section routines, the
// unit load cases, the four envelopes each released at once), without windows or drawing; and the
// whole calculation with the vibration check for one, three and five spans.
#include "analysis/analysis.h"
#include "input/input.h"
#include "section/section.h"
#include "tests/analysis/sample_beams.h"

#include <benchmark/benchmark.h>

namespace {

// Permanent and imposed line loads on every field (with extras also a point load of each group per
// field and snow), their classes and factors, the EC design code.
void SetUpLoads(bool extras) {
    SelfWeightLineLoad = 0.5f;
    for (int f = 0; f < 7; ++f) {
        ExtraDeadLineLoads[f] = 0.9375f;
        LiveLineLoads[f] = 1.875f;
        PointLoadsG[f] = extras ? 1000.0f : 0.0f;
        PointLoadPositionsG[f] = 300.0f;
        PointLoadsQ[f] = extras ? 2000.0f : 0.0f;
        PointLoadPositionsQ[f] = 500.0f;
    }
    SnowLineLoad = extras ? 0.8f : 0.0f;
    SnowDurationClass = 2;
    LiveLoadDurationClass = 2;
    SnowPsi0 = 0.5f;
    SnowPsi2 = 0.0f;
    LiveLoadPsi0 = 0.7f;
    LiveLoadPsi2 = 0.3f;
    AnalysisControls = AnalysisControlState{};
    AnalysisControls.DinOption = 0;
    AnalysisControls.EcOption = 1;
}

// Longitudinal layers of the given thicknesses with cross layers between them, 625 mm wide.
void SetUpSection(std::initializer_list<float> thicknesses) {
    SetSectionStartValues();
    LoadMaterialTableVariant(kMaterialEc);
    LayerCount = static_cast<uint8_t>(thicknesses.size());
    SectionEditorStates states;
    CrossLayerList.Count = 0;
    int i = 0;
    for (float t : thicknesses) {
        ++i;
        const bool cross = i % 2 == 0;
        LayerThickness[i] = t;
        CrossLayerFlag[i] = cross ? 1 : 0;
        MaterialIndex[i] = 0;
        NetWidth[i] = 625.0f;
        ContactWidth[i] = i >= 2 ? 625 : 0;
        CrossShare[i] = cross ? 100 : 0;
        if (cross) CrossLayerList.Layers[CrossLayerList.Count++] = static_cast<uint8_t>(i);
        states.CrossLayerBoxes[i] = CrossLayerFlag[i];
        states.MaterialText[i] = "C24";
    }
    SectionWidth = 625.0f;
    ApplySectionStatesToAnalysis(states);
    ResetGammaPassState();
}

// The two-span beam of the end-to-end tests: a solid 200 mm board, 2 x 4 m.
void BM_DriverStepsTwoSpanBoard(benchmark::State &state) {
    SetBeam({4000.0f, 4000.0f});
    SetUpLoads(false);
    SetUpSection({200.0f});
    for (auto _ : state) {
        const bool calculated = RunAnalysisSteps();
        benchmark::DoNotOptimize(calculated);
        benchmark::DoNotOptimize(UtilisationRatios[0]);
    }
}
BENCHMARK(BM_DriverStepsTwoSpanBoard)->Unit(benchmark::kMicrosecond);

// The largest system: five spans, both cantilevers, point loads and snow, a five-layer element.
void BM_DriverStepsFiveSpansFiveLayers(benchmark::State &state) {
    SetFiveSpanBeam();
    SetUpLoads(true);
    SetUpSection({30.0f, 20.0f, 40.0f, 20.0f, 30.0f});
    for (auto _ : state) {
        const bool calculated = RunAnalysisSteps();
        benchmark::DoNotOptimize(calculated);
        benchmark::DoNotOptimize(UtilisationRatios[5]);
    }
}
BENCHMARK(BM_DriverStepsFiveSpansFiveLayers)->Unit(benchmark::kMicrosecond);

// The whole numeric calculation of the calculate button with the vibration check chosen (EN):
// spans 1, 3 or 5 of the five-span beam, both cantilevers, and either no point load or one of each
// group on every field (14 entered; only those on present fields act). Arguments: spans, point loads.
void BM_WholeCalculation(benchmark::State &state) {
    static constexpr float kSpans[5] = {4200.0f, 3800.0f, 5000.0f, 3000.0f, 4400.0f};
    const int spans = static_cast<int>(state.range(0));
    const bool pointLoads = state.range(1) != 0;
    switch (spans) {
    case 1: SetBeam({kSpans[0]}, 1100.0f, 900.0f); break;
    case 3: SetBeam({kSpans[0], kSpans[1], kSpans[2]}, 1100.0f, 900.0f); break;
    default: SetFiveSpanBeam(); break;
    }
    SetUpLoads(pointLoads);
    SnowLineLoad = 0.8f;  // snow in both variants: only the point loads differ
    AnalysisControls.VibrationCheckItem = 1;
    SetUpSection({30.0f, 20.0f, 40.0f, 20.0f, 30.0f});
    for (auto _ : state) {
        const bool calculated = RunAnalysisSteps();
        benchmark::DoNotOptimize(calculated);
        CheckVibration();
        benchmark::DoNotOptimize(UtilisationRatios[0]);
        benchmark::DoNotOptimize(VibrationStatus);
    }
}
BENCHMARK(BM_WholeCalculation)
    ->ArgNames({"spans", "point_loads"})
    ->ArgsProduct({{1, 3, 5}, {0, 14}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
