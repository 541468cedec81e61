// The load factors of every combination, worked out by hand from the combination rules with
// distinct combination factors (imposed psi0 0.7, psi2 0.3; snow psi0 0.5, psi2 0.2), so that a
// factor taken from the wrong action or the wrong psi shows in the combination it belongs to.
#include "beam_fixture.h"

namespace {

struct Factors {
    int Combination;
    float Permanent, Imposed, Snow;
};

class CombinationFactors : public BeamTest {
protected:
    void SetUp() override {
        BeamTest::SetUp();
        LiveLoadPsi0 = 0.7f;
        LiveLoadPsi2 = 0.3f;
        SnowPsi0 = 0.5f;
        SnowPsi2 = 0.2f;
        SnowDurationClass = 2;      // short
        LiveLoadDurationClass = 3;  // medium
    }
    static void Fire() { AnalysisControls.FireResistanceText = "R-30"; }
    static void Expect(const Factors &f, const char *set) {
        const PartialFactorState &p = PartialFactorRecord;
        EXPECT_FLOAT_EQ(p.PermanentFactor, f.Permanent) << set << " combination " << f.Combination;
        EXPECT_FLOAT_EQ(p.ImposedFactor, f.Imposed) << set << " combination " << f.Combination;
        EXPECT_FLOAT_EQ(p.SnowFactor, f.Snow) << set << " combination " << f.Combination;
    }
};

// Persistent situation: gamma_G 1.35 everywhere; the leading variable action with gamma_Q 1.5, the
// accompanying one with psi0 * 1.5 (combination 4 leads with snow, 5 with the imposed load).
const Factors kCold[] = {
    {1, 1.35f, 0.0f, 0.0f},
    {2, 1.35f, 0.0f, 1.5f},
    {3, 1.35f, 1.5f, 0.0f},
    {4, 1.35f, 0.7f * 1.5f, 1.5f},
    {5, 1.35f, 1.5f, 0.5f * 1.5f},
};

TEST_F(CombinationFactors, ColdCombinationsLeadWithOneActionAndTakeTheOtherWithPsi0) {
    for (const Factors &f : kCold) {
        PrepareEnvelopeCombination(f.Combination);
        Expect(f, "cold");
        EXPECT_FLOAT_EQ(PartialFactorRecord.GammaM, 1.3f);
    }
}

// Accidental (fire) situation: gamma 1.0 on the permanent load, each variable action quasi-permanent
// with psi2; combination 5 carries nothing.
const Factors kFire[] = {
    {1, 1.0f, 0.0f, 0.0f},
    {2, 1.0f, 0.0f, 0.2f},
    {3, 1.0f, 0.3f, 0.0f},
    {4, 1.0f, 0.3f, 0.2f},
    {5, 0.0f, 0.0f, 0.0f},
};

TEST_F(CombinationFactors, FireCombinationsTakeTheVariableActionsWithPsi2) {
    Fire();
    for (const Factors &f : kFire) {
        PrepareEnvelopeCombination(f.Combination);
        Expect(f, "fire");
        EXPECT_FLOAT_EQ(PartialFactorRecord.GammaM, 1.0f);
        EXPECT_FLOAT_EQ(PartialFactorRecord.Kmod, 1.15f);
    }
}

TEST_F(CombinationFactors, DurationClassIsThePermanentOneThenTheLeadingActionsThenTheShorter) {
    const float expected[] = {5.0f, 2.0f, 3.0f, 2.0f, 2.0f};
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(CombinationDurationClass(c), expected[c - 1]) << c;
    LiveLoadDurationClass = 1;  // very short imposed load: now the shorter of the two
    EXPECT_EQ(CombinationDurationClass(4), 1.0f);
    EXPECT_EQ(CombinationDurationClass(5), 1.0f);
}

TEST_F(CombinationFactors, ReactionsUseTheColdCombinationsAndInFireEveryLoadInFull) {
    for (const Factors &f : kCold) {
        PrepareReactionCombination(f.Combination);
        Expect(f, "cold reactions");
        EXPECT_FLOAT_EQ(PartialFactorRecord.GammaM, 1.3f);
    }
    Fire();
    for (int c = 1; c <= 5; ++c) {
        PrepareReactionCombination(c);
        Expect({c, 1.0f, 1.0f, 1.0f}, "fire reactions");
        EXPECT_FLOAT_EQ(PartialFactorRecord.GammaM, 1.0f);
    }
}

// Serviceability with k_def 0.6. Cases 1 and 2: initial deflection, one variable action in full and
// the other with psi0 (DIN counts the variable part only, EC adds the permanent load). Cases 3 and
// 4: the same plus creep, k_def on the permanent load and k_def * psi2 on each variable action.
// Case 5: the quasi-permanent final deflection, (1 + k_def) on G and (1 + k_def) * psi2 on each
// variable action.
TEST_F(CombinationFactors, DeflectionCasesOfBothCodesCombineCreepWithPsi2) {
    DeformationFactor = 0.6f;
    const Factors din[] = {
        {1, 0.0f, 0.7f, 1.0f},
        {2, 0.0f, 1.0f, 0.5f},
        {3, 0.6f, 0.7f + 0.6f * 0.3f, 1.0f + 0.6f * 0.2f},
        {4, 0.6f, 1.0f + 0.6f * 0.3f, 0.5f + 0.6f * 0.2f},
        {5, 1.6f, 1.6f * 0.3f, 1.6f * 0.2f},
    };
    const Factors ec[] = {
        {1, 1.0f, 0.7f, 1.0f},
        {2, 1.0f, 1.0f, 0.5f},
        {3, 1.6f, 0.7f + 0.6f * 0.3f, 1.0f + 0.6f * 0.2f},
        {4, 1.6f, 1.0f + 0.6f * 0.3f, 0.5f + 0.6f * 0.2f},
        {5, 1.6f, 1.6f * 0.3f, 1.6f * 0.2f},
    };
    AnalysisControls.DinOption = 1;
    AnalysisControls.EcOption = 0;
    for (const Factors &f : din) {
        SetDeflectionCaseFactors(f.Combination);
        Expect(f, "DIN deflection");
    }
    AnalysisControls.DinOption = 0;
    AnalysisControls.EcOption = 1;
    for (const Factors &f : ec) {
        SetDeflectionCaseFactors(f.Combination);
        Expect(f, "EC deflection");
    }
}

}  // namespace
