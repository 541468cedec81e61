// Speed of the section routines for one beam position: gamma method, unit utilisations and
// resistances of an eight-layer section with two cross layers (and of an acoustic two-pass section).
#include "section/section.h"

#include <benchmark/benchmark.h>

namespace {

// Layers are numbered from 1, lowest first, so entry 0 of the tables is only a filler. The start
// values and the material table are loaded first, because the loop then overwrites single layers
// on top of them.
void SetEightLayers(bool acoustic) {
    SetSectionStartValues();
    LoadMaterialTableVariant(kMaterialEc);
    LayerCount = 8;
    const float thickness[9] = {0, 30, 30, 20, 30, 30, 20, 30, 30};
    // The cross layers are 3 and 6 in the plain section, and 2 and 6 in the acoustic one. Layer 2
    // is 30 mm thick, so the acoustic section has one thicker cross layer.
    const bool cross[9] = {false, false, acoustic, !acoustic, false, false, true, false, false};
    SectionEditorStates states;
    for (int i = 1; i <= 8; ++i) {
        LayerThickness[i] = thickness[i];
        NetWidth[i] = 600.0f;
        CrossLayerFlag[i] = cross[i] ? 1 : 0;
        CrossShare[i] = cross[i] ? 80 : 100;
        // A contact width belongs to the joint with the layer below, which layer 1 does not have.
        if (i >= 2) ContactWidth[i] = 600;
        // Odd layers get material 1 and even ones 0; only the acoustic section has material 3, in
        // its lowest layer. Index, choice and text are set from the same number so that they
        // agree.
        const int material = (acoustic && i == 1) ? 3 : (i % 2);
        MaterialIndex[i] = static_cast<uint8_t>(material);
        states.MaterialChoice[i] = static_cast<uint8_t>(material);
        states.MaterialText[i] = material == 3 ? "Akustik WT" : material == 1 ? "C30" : "C24";
        states.CrossLayerBoxes[i] = cross[i] ? 1 : 0;
    }
    states.JointOptions[0] = 1;
    states.FingerJointBoxes[0] = states.FingerJointBoxes[1] = 1;
    ApplySectionStatesToAnalysis(states);
    ResetGammaPassState();
    // Cleared last, so that an error found after the timed loop comes from the evaluations and not
    // from the set-up.
    SectionInputError = 0;
}

// Steps through the positions in a ring, so that the time is an average over all of them: position
// 3 lies at 2.0 + 0.5 * 3 = 3.5, and after the last index it starts again at 0. The error flag is
// looked at once after the loop, which keeps the check out of the timing.
void EvaluatePositions(benchmark::State &state, bool acoustic) {
    SetEightLayers(acoustic);
    int position = 0;
    for (auto _ : state) {
        EvaluateSectionAtPosition(2.0f + 0.5f * static_cast<float>(position), position);
        benchmark::DoNotOptimize(SectionMomentResistances[0]);
        benchmark::DoNotOptimize(SectionShearResistance);
        position = (position + 1) % kPositionCount;
    }
    if (SectionInputError != 0) state.SkipWithError("section refused");
    state.SetItemsProcessed(state.iterations());
}

void BM_EightLayersTwoCrossLayers(benchmark::State &state) { EvaluatePositions(state, false); }
void BM_EightLayersAcousticTwoPasses(benchmark::State &state) { EvaluatePositions(state, true); }

}  // namespace

BENCHMARK(BM_EightLayersTwoCrossLayers);
BENCHMARK(BM_EightLayersAcousticTwoPasses);
