// A small fixture for the analysis tests: sets up the static system and the load set directly.
#pragma once
#include "analysis/analysis.h"
#include "app/conventions.h"
#include "input/input.h"

#include <gtest/gtest.h>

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

inline void ClearLoads() {
    SelfWeightLineLoad = FillLineLoad = SnowLineLoad = 0.0f;
    CategoryLiveLineLoad = PartitionLineLoad = EffectivePartitionLineLoad = 0.0f;
    for (int f = 0; f < 7; ++f) {
        ExtraDeadLineLoads[f] = LiveLineLoads[f] = 0.0f;
        PointLoadsG[f] = PointLoadPositionsG[f] = PointLoadsQ[f] = PointLoadPositionsQ[f] = 0.0f;
    }
    SnowDurationClass = 2;
    LiveLoadDurationClass = 2;
    SnowPsi0 = 0.5f;
    SnowPsi2 = 0.0f;
    LiveLoadPsi0 = 0.7f;
    LiveLoadPsi2 = 0.3f;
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

inline void ColdDin(const char *serviceClass = "1") {
    AnalysisControls = AnalysisControlState{};
    AnalysisControls.ServiceClassText = serviceClass;
}

// Per-test reset of everything the analysis reads.
class BeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        ColdDin();
        ClearLoads();
        SetUniformSection(2.0e12f);
    }
};
