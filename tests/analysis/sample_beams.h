// Set-ups of the static system, the loads and the section shared by the analysis tests and the
// analysis benchmark. Free of GoogleTest so the benchmark can use it too.
#pragma once
#include "analysis/analysis.h"
#include "input/input.h"
#include "section/section.h"

#include <initializer_list>

// Spans in mm; cantilever lengths 0 leave the cantilever unticked.
inline void SetBeam(std::initializer_list<float> spans, float left = 0.0f, float right = 0.0f) {
    for (float &l : FieldLengths) l = 0.0f;
    int n = 0;
    for (float l : spans) FieldLengths[++n] = l;
    FieldLengths[0] = left;
    FieldLengths[6] = right;
    SpanCount = static_cast<float>(n);
    for (int j = 0; j < 5; ++j) InnerSupportFlags[j] = (j >= 1 && j <= n - 1) ? 1.0f : 0.0f;
    for (int j = 0; j < 6; ++j) SpanCountFlags[j] = (j == n) ? 1.0f : 0.0f;
    TotalLength = 0.0f;
    for (float l : FieldLengths) TotalLength += l;
    CantileverChecks.Left = left > 0.0f ? 1 : 0;
    CantileverChecks.Right = right > 0.0f ? 1 : 0;
}

// Five unequal spans with both cantilevers: every field differs in length, so a field mixed up
// with its neighbour shows.
inline void SetFiveSpanBeam() { SetBeam({4200.0f, 3800.0f, 5000.0f, 3000.0f, 4400.0f}, 1100.0f, 900.0f); }

// Every kind of load at once, different on every field: line loads of both groups, snow, the
// category load and one permanent and one variable point load per field.
inline void SetMixedLoads() {
    SelfWeightLineLoad = 1.1f;
    FillLineLoad = 0.4f;
    for (int f = 0; f < 7; ++f) {
        ExtraDeadLineLoads[f] = 0.1f * f;
        LiveLineLoads[f] = 1.0f + 0.2f * f;
        PointLoadsG[f] = 1000.0f + 100.0f * f;
        PointLoadPositionsG[f] = 300.0f + 50.0f * f;
        PointLoadsQ[f] = 2000.0f + 150.0f * f;
        PointLoadPositionsQ[f] = 500.0f + 40.0f * f;
    }
    SnowLineLoad = 0.8f;
    CategoryLiveLineLoad = 1.2f;
}

// Uniform stiffness and resistances on every field, as the section routines would leave them.
inline void SetUniformSection(float ei, float mPos = 1.0e8f, float mNeg = -1.0e8f, float v = 1.0e5f) {
    for (int f = 0; f < 8; ++f) {
        FieldStiffness[f] = ei;
        SpanVibrationStiffness[f] = ei;
        FieldMomentResistancePos[f] = mPos;
        FieldMomentResistanceNeg[f] = mNeg;
        FieldShearResistance[f] = v;
    }
}

// A symmetric five-layer element (longitudinal, cross, longitudinal, cross, longitudinal) of C24,
// 625 mm wide, both finger-joint boxes ticked, handed to the analysis.
inline void BuildFiveLayerSection() {
    SetSectionStartValues();
    LoadMaterialTableVariant(kMaterialDin);
    LayerCount = 5;
    const float thickness[6] = {0, 30.0f, 20.0f, 40.0f, 20.0f, 30.0f};
    SectionEditorStates states;
    for (int i = 1; i <= 5; ++i) {
        LayerThickness[i] = thickness[i];
        CrossLayerFlag[i] = (i == 2 || i == 4) ? 1 : 0;
        MaterialIndex[i] = 0;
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
