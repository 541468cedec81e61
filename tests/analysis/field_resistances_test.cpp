// Per-field stiffness and resistances: effective lengths, the section values per position,
// placeholders for absent fields, and the resistances at the supports.
#include "beam_fixture.h"
#include "section/section.h"

namespace {

struct SectionResult {
    float Stiffness, MomentPos, MomentNeg, Shear, FirstPassStiffness;
};

// The section routines run directly for one span, as the analysis should run them.
SectionResult Direct(int position, float metres) {
    EvaluateSectionAtPosition(metres, position);
    return {EffectiveBendingStiffness, SectionMomentResistances[0] * 1.0e6f, SectionMomentResistances[1] * 1.0e6f,
            SectionShearResistance * 1000.0f, FirstPassBendingStiffness};
}

class FieldResistances : public BeamTest {
protected:
    void SetUp() override {
        BeamTest::SetUp();
        BuildFiveLayerSection();
    }
};

}  // namespace

TEST_F(FieldResistances, TheSectionComputes) {
    const SectionResult r = Direct(0, 4.0f);
    EXPECT_EQ(SectionComputationRefused, 0) << SectionInputErrorText;
    EXPECT_GT(r.Stiffness, 0.0f);
    EXPECT_GT(r.MomentPos, 0.0f);
    EXPECT_LT(r.MomentNeg, 0.0f);
    EXPECT_GT(r.Shear, 0.0f);
    // The coupling depends on the span, so the positions below really differ.
    EXPECT_NE(Direct(0, 2.0f).Stiffness, Direct(0, 5.0f).Stiffness);
}

TEST_F(FieldResistances, SingleSpanUsesItsFullLengthAndPlaceholdersElsewhere) {
    SetBeam({5000.0f});
    ComputeFieldResistances();
    const int32_t effective[7] = {0, 5000, 0, 0, 0, 0, 0};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(EffectiveLengthTables.FieldEffective[k], effective[k]) << k;
    EXPECT_EQ(EffectiveLengthTables.SpanLengths[1], 5000);
    EXPECT_EQ(EffectiveLengthTables.PositionLengths[1], 5000);
    EXPECT_EQ(EffectiveLengthTables.PositionEffective[7], 5000);
    for (int k : {0, 2, 3, 4, 5, 6}) {
        EXPECT_EQ(FieldStiffness[k], 1.0e12f);
        EXPECT_EQ(FieldMomentResistancePos[k], 1.0e8f);
        EXPECT_EQ(FieldMomentResistanceNeg[k], -1.0e8f);
        EXPECT_EQ(FieldShearResistance[k], 999999.0f);
    }
    for (int k = 2; k <= 5; ++k) EXPECT_EQ(SpanVibrationStiffness[k], 1.0e12f);
    // The section interface is left as the last position set it.
    EXPECT_EQ(SectionPositionIndex, 11);
    EXPECT_EQ(SectionSpanInput, 0.0f);
    EXPECT_EQ(SectionFlipped, 0);
    const SectionResult span = Direct(1, 5.0f);
    EXPECT_EQ(FieldStiffness[1], span.Stiffness);
    EXPECT_EQ(FieldMomentResistancePos[1], span.MomentPos);
    EXPECT_EQ(FieldMomentResistanceNeg[1], span.MomentNeg);
    EXPECT_EQ(FieldShearResistance[1], span.Shear);
    EXPECT_EQ(SpanVibrationStiffness[1], span.Stiffness);
    // Both supports carry the span's values alone: the absent cantilevers take no part.
    for (int s : {0, 1}) {
        EXPECT_EQ(SupportResistances[s].Sagging, RoundToInt(span.MomentPos));
        EXPECT_EQ(SupportResistances[s].Hogging, RoundToInt(span.MomentNeg));
        EXPECT_EQ(SupportResistances[s].Shear, RoundToInt(span.Shear));
    }
    for (int s = 2; s < 6; ++s) EXPECT_EQ(SupportResistances[s].Sagging, 0);
}

TEST_F(FieldResistances, EffectiveLengthsOfContinuousBeamAndCantilever) {
    SetBeam({4000.0f, 5000.0f, 4000.0f}, 0.0f, 1260.0f);
    ComputeFieldResistances();
    const int32_t effective[7] = {0, 3200, 4000, 3200, 0, 0, 2500};
    const int32_t spans[7] = {0, 4000, 5000, 4000, 0, 0, 0};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(EffectiveLengthTables.FieldEffective[k], effective[k]) << k;
        EXPECT_EQ(EffectiveLengthTables.SpanLengths[k], spans[k]) << k;
    }
    EXPECT_EQ(FieldStiffness[6], Direct(6, 2.5f).Stiffness);
    EXPECT_EQ(SpanVibrationStiffness[2], Direct(8, 5.0f).Stiffness);
    // Support d lies between span 3 and the right cantilever: the weaker of the two.
    EXPECT_EQ(SupportResistances[3].Sagging,
              RoundToInt(MinFloat(FieldMomentResistancePos[3], FieldMomentResistancePos[6])));
    EXPECT_EQ(SupportResistances[3].Hogging,
              RoundToInt(MaxFloat(FieldMomentResistanceNeg[3], FieldMomentResistanceNeg[6])));
    EXPECT_EQ(SupportResistances[4].Shear, 0);
}

TEST_F(FieldResistances, LengthRoundingTraps) {
    SetBeam({4990.0f, 2500.5f, 2501.5f});
    ComputeFieldResistances();
    EXPECT_EQ(EffectiveLengthTables.FieldEffective[1], 3900);  // 0.8 * 4990 = 3992
    EXPECT_EQ(EffectiveLengthTables.SpanLengths[1], 4900);
    EXPECT_EQ(EffectiveLengthTables.PositionLengths[1], 4990);
    EXPECT_EQ(EffectiveLengthTables.PositionLengths[2], 2500);  // halves to even
    EXPECT_EQ(EffectiveLengthTables.PositionLengths[3], 2502);
    // 100 mm / 1000 is exactly the single-precision 0.1, not below it.
    EXPECT_FALSE(static_cast<float>(100) / 1000.0f < 0.1f);
}

TEST_F(FieldResistances, ShortExistingFieldsAreCheckedAtOneDecimetre) {
    // A span of 110 mm in a continuous beam and a 40 mm cantilever exist and carry load.
    SetBeam({3000.0f, 110.0f}, 40.0f);
    ComputeFieldResistances();
    EXPECT_EQ(EffectiveLengthTables.FieldEffective[2], 100);
    EXPECT_EQ(EffectiveLengthTables.FieldEffective[0], 100);
    const SectionResult short_ = Direct(2, 0.1f);
    EXPECT_EQ(FieldMomentResistancePos[2], short_.MomentPos);
    EXPECT_EQ(FieldShearResistance[2], short_.Shear);
    EXPECT_EQ(FieldShearResistance[0], Direct(0, 0.1f).Shear);
    EXPECT_LT(FieldShearResistance[0], 999999.0f);
    EXPECT_EQ(EffectiveLengthTables.SpanLengths[2], 100);  // its full-length position, 0.1 m
}

TEST_F(FieldResistances, FewerSpansClearTheSupportsBeyond) {
    SetBeam({4000.0f, 4000.0f, 4000.0f, 4000.0f, 4000.0f});
    ComputeFieldResistances();
    EXPECT_GT(SupportResistances[5].Shear, 0);
    SetBeam({4000.0f, 4000.0f, 4000.0f});
    ComputeFieldResistances();
    EXPECT_GT(SupportResistances[3].Shear, 0);
    EXPECT_EQ(SupportResistances[4].Shear, 0);
    EXPECT_EQ(SupportResistances[5].Sagging, 0);
    EXPECT_EQ(SupportResistances[5].Hogging, 0);
}

TEST_F(FieldResistances, AcousticFirstLayerTakesTheWholeSectionStiffness) {
    // Layer 1 of acoustic board: the stiffness of the whole section, the resistances of the rest.
    SectionEditorStates states;
    for (int i = 1; i <= 5; ++i) {
        states.CrossLayerBoxes[i] = CrossLayerFlag[i];
        states.MaterialText[i] = "C24";
    }
    MaterialIndex[1] = 3;
    states.MaterialChoice[1] = 3;
    states.FingerJointBoxes[0] = states.FingerJointBoxes[1] = 1;
    ApplySectionStatesToAnalysis(states);
    ResetGammaPassState();
    ASSERT_EQ(FirstLayerMaterial, 3);
    SetBeam({4000.0f});
    ComputeFieldResistances();
    const SectionResult direct = Direct(1, 4.0f);
    ASSERT_EQ(SectionComputationRefused, 0) << SectionInputErrorText;
    EXPECT_EQ(FieldStiffness[1], direct.FirstPassStiffness);
    EXPECT_EQ(FieldMomentResistancePos[1], direct.MomentPos);
    EXPECT_EQ(SpanVibrationStiffness[1], Direct(7, 4.0f).FirstPassStiffness);
}
