// A small fixture for the analysis tests: sets up the static system and the load set directly.
#pragma once
#include "analysis/analysis.h"
#include "program/conventions.h"
#include "input/input.h"
#include "sample_beams.h"

#include <gtest/gtest.h>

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
