// Design combinations, k_mod, and the bending and shear envelopes with pattern loading.
#include "beam_fixture.h"

#include <cmath>

namespace {

// Modified design value factor of an action in combination c: gamma_F * gamma_M / k_mod.
float Stored(float value, float gammaF, float kmod) { return value * gammaF * 1.3f / kmod; }

void RunEnvelopes() {
    SolveUnitLoadCases();
    ComputeMomentEnvelopes();
    ComputeShearForceEnvelopes();
}

}  // namespace

struct KmodCase {
    const char *fire;
    const char *service;
    float duration;
    float expected;
};

TEST(Kmod, TableByServiceClassDurationAndFire) {
    const KmodCase cases[] = {
        {"R-0", "1", 1.0f, 1.1f},  {"R-0", "1", 2.0f, 0.9f},  {"R-0", "1", 3.0f, 0.8f},  {"R-0", "1", 4.0f, 0.7f},
        {"R-0", "1", 5.0f, 0.6f},  {"R-0", "2", 1.0f, 1.1f},  {"R-0", "2", 5.0f, 0.6f},  {"R-0", "3", 1.0f, 0.9f},
        {"R-0", "3", 2.0f, 0.7f},  {"R-0", "3", 3.0f, 0.65f}, {"R-0", "3", 4.0f, 0.55f}, {"R-0", "3", 5.0f, 0.5f},
        {"R-30", "1", 5.0f, 1.15f}, {"R-60", "2", 2.0f, 1.15f}, {"R-90", "9", 7.0f, 1.15f},
    };
    for (const KmodCase &c : cases) {
        AnalysisControls.FireResistanceText = c.fire;
        AnalysisControls.ServiceClassText = c.service;
        PartialFactorRecord.Kmod = 0.0f;
        PartialFactorRecord.DurationClass = c.duration;
        LookupKmod();
        EXPECT_FLOAT_EQ(PartialFactorRecord.Kmod, c.expected) << c.fire << " " << c.service << " " << c.duration;
    }
    // Classes outside the table leave k_mod as it was.
    AnalysisControls.FireResistanceText = "R-0";
    AnalysisControls.ServiceClassText = "4";
    PartialFactorRecord.Kmod = 0.42f;
    PartialFactorRecord.DurationClass = 2.0f;
    LookupKmod();
    EXPECT_EQ(PartialFactorRecord.Kmod, 0.42f);
    AnalysisControls.ServiceClassText = "1";
    PartialFactorRecord.DurationClass = 2.5f;
    LookupKmod();
    EXPECT_EQ(PartialFactorRecord.Kmod, 0.42f);
}

TEST(Kmod, CreepFactorBySeviceClassOnly) {
    const std::pair<const char *, float> cases[] = {{"1", 0.6f}, {"2", 0.8f}, {"3", 2.0f}};
    for (auto [service, kdef] : cases) {
        AnalysisControls.ServiceClassText = service;
        AnalysisControls.FireResistanceText = "R-60";
        DeformationFactor = 0.0f;
        SetCreepFactor();
        EXPECT_FLOAT_EQ(DeformationFactor, kdef);
    }
    AnalysisControls = AnalysisControlState{};
}

TEST(Combinations, DurationClassOfTheAccompanyingCombinations) {
    ClearLoads();
    SnowDurationClass = 2;
    LiveLoadDurationClass = 3;
    EXPECT_EQ(CombinationDurationClass(1), 5.0f);
    EXPECT_EQ(CombinationDurationClass(4), 2.0f);
    EXPECT_EQ(CombinationDurationClass(5), 2.0f);
    SnowDurationClass = 3;
    LiveLoadDurationClass = 1;
    EXPECT_EQ(CombinationDurationClass(4), 1.0f);
    SnowDurationClass = 3;
    LiveLoadDurationClass = 3;
    EXPECT_EQ(CombinationDurationClass(5), 3.0f);
}

using Envelopes = BeamTest;

TEST_F(Envelopes, PatternLoadingTwoEqualSpans) {
    const float l = 4000.0f, q = 2.0f;
    SetBeam({l, l});
    LiveLineLoads[1] = LiveLineLoads[2] = q;  // free input, imposed load per span
    RunEnvelopes();
    // One span loaded: the largest span moment is 49/512 q l^2 at 7/16 l; both loaded: -q l^2 / 8.
    const float kmod = 0.9f;  // short-term imposed load, service class 1
    EXPECT_NEAR(MomentExtremes.FieldMax[1], Stored(49.0f / 512.0f * q * l * l, 1.5f, kmod), 2e-4f * q * l * l);
    EXPECT_NEAR(MomentExtremes.FieldMax[2], Stored(49.0f / 512.0f * q * l * l, 1.5f, kmod), 2e-4f * q * l * l);
    EXPECT_NEAR(MomentExtremes.CombinationMin[2], Stored(-q * l * l / 8.0f, 1.5f, kmod), 2e-4f * q * l * l);
    EXPECT_EQ(MomentExtremes.FieldMaxCombination[1], 3);  // combination 3 comes before 5 with equal values
    // Without permanent load and snow, combinations 1 and 2 are empty.
    EXPECT_EQ(MomentExtremes.CombinationMax[0], 0.0f);
    EXPECT_EQ(MomentDiagramScales[0], 0.0f);
}

TEST_F(Envelopes, PatternLoadingThreeEqualSpans) {
    const float l = 5000.0f, q = 1.0f;
    SetBeam({l, l, l});
    LiveLineLoads[1] = LiveLineLoads[2] = LiveLineLoads[3] = q;
    RunEnvelopes();
    const float kmod = 0.9f;
    // Outer spans: spans 1 and 3 loaded, 0.10125 q l^2; middle span alone loaded, 0.075 q l^2.
    EXPECT_NEAR(MomentExtremes.FieldMax[1], Stored(0.10125f * q * l * l, 1.5f, kmod), 2e-4f * q * l * l);
    EXPECT_NEAR(MomentExtremes.FieldMax[2], Stored(0.075f * q * l * l, 1.5f, kmod), 2e-4f * q * l * l);
    EXPECT_NEAR(MomentExtremes.FieldMax[3], Stored(0.10125f * q * l * l, 1.5f, kmod), 2e-4f * q * l * l);
}

TEST_F(Envelopes, PointCountsAndSupportIndices) {
    // 6000 mm in all: a step of exactly 1 mm.
    SetBeam({1500.0f, 3000.0f}, 1500.0f);
    SelfWeightLineLoad = 1.0f;
    SolveUnitLoadCases();
    ComputeMomentEnvelopes();
    const int32_t momentIndex[7] = {1500, 3000, 6000, 6000, 6000, 6000, 6000};
    for (int f = 0; f < 7; ++f) EXPECT_EQ(SupportPointIndex[f], momentIndex[f]) << f;
    for (const std::vector<float> &list : MomentEnvelopeLists.Lists) {
        ASSERT_EQ(list.size(), 6001u);
        EXPECT_EQ(list.back(), 0.0f);  // the closing element
    }
    // Without imposed loads the maximum and minimum lists agree.
    EXPECT_EQ(MomentEnvelopeLists.Lists[0], MomentEnvelopeLists.Lists[1]);
    ComputeShearForceEnvelopes();
    const int32_t shearIndex[7] = {1499, 2999, 5999, 5999, 5999, 5999, 5999};
    for (int f = 0; f < 7; ++f) EXPECT_EQ(SupportPointIndex[f], shearIndex[f]) << f;
    for (const std::vector<float> &list : ShearEnvelopeLists.Lists) EXPECT_EQ(list.size(), 6000u);

    ClearBendingMomentLists();
    ClearShearForceLists();
    for (const std::vector<float> &list : MomentEnvelopeLists.Lists) EXPECT_TRUE(list.empty());
    for (const std::vector<float> &list : ShearEnvelopeLists.Lists) EXPECT_TRUE(list.empty());
    ClearShearForceLists();  // releasing empty lists changes nothing
}

TEST_F(Envelopes, WithoutLeftCantileverTheFirstSpanStartsAtIndexZero) {
    SetBeam({6000.0f});
    SelfWeightLineLoad = 1.0f;
    SolveUnitLoadCases();
    ComputeMomentEnvelopes();
    EXPECT_EQ(SupportPointIndex[0], 0);
    EXPECT_EQ(SupportPointIndex[1], 6000);
    EXPECT_EQ(SupportPointIndex[6], 6000);
    ComputeShearForceEnvelopes();
    EXPECT_EQ(SupportPointIndex[0], -1);
    EXPECT_EQ(SupportPointIndex[1], 5999);
}

TEST_F(Envelopes, SingleSpanUtilisationsOfPermanentLoad) {
    const float l = 6000.0f, g = 2.0f;
    SetBeam({l});
    SelfWeightLineLoad = g;
    SetUniformSection(2.0e12f, 5.0e7f, -5.0e7f, 2.0e4f);
    RunEnvelopes();
    // Combination 1 (k_mod 0.6) governs: mid-span g l^2 / 8 and support shear g l / 2.
    const float m = Stored(g * l * l / 8.0f, 1.35f, 0.6f);
    EXPECT_NEAR(UtilisationRatios[0], m / 5.0e7f, 1e-4f);
    EXPECT_NEAR(MomentExtremes.GoverningSagging, m, m * 1e-5f);
    EXPECT_EQ(MomentExtremes.SaggingCombination, 1);
    // Only the negligible end moment of the absent cantilevers hogs.
    EXPECT_LT(UtilisationRatios[1], 1e-9f);
    const float v = Stored(g * l / 2.0f, 1.35f, 0.6f);
    EXPECT_NEAR(UtilisationRatios[2], v / 2.0e4f, 1e-4f);
    EXPECT_NEAR(ShearExtremes.GoverningShear, v, v * 1e-4f);
    EXPECT_EQ(ShearExtremes.GoverningCombination, 1);
    EXPECT_NEAR(ShearExtremes.FieldMagnitude[1], v, v * 1e-4f);
    EXPECT_FLOAT_EQ(MomentDiagramScales[0], 150.0f / MomentExtremes.CombinationMax[0]);
}

TEST_F(Envelopes, SupportMomentMeetsTheWeakerAdjacentField) {
    const float l = 3000.0f, g = 1.0f;
    SetBeam({l, l});
    SelfWeightLineLoad = g;
    RunEnvelopes();
    SetUniformSection(2.0e12f, 1.0e8f, -2.0e7f);
    FieldMomentResistanceNeg[2] = -1.0e7f;
    ComputeMomentEnvelopes();
    const float support = Stored(-g * l * l / 8.0f, 1.35f, 0.6f);
    EXPECT_NEAR(MomentExtremes.GoverningHogging, support, -support * 1e-4f);
    EXPECT_NEAR(UtilisationRatios[1], support / -1.0e7f, 1e-4f);
}

TEST_F(Envelopes, ShearJumpIndexAtPointLoadAndResetEveryCalculation) {
    // 12 000 mm in all: a step of 2 mm; a permanent point load in span 2 at 1000 mm.
    SetBeam({6000.0f, 6000.0f});
    PointLoadsG[2] = 10000.0f;
    PointLoadPositionsG[2] = 1000.0f;
    PointLoadsQ[1] = 5000.0f;
    PointLoadPositionsQ[1] = 0.0f;
    RunEnvelopes();
    EXPECT_EQ(PointLoadJumpIndices[4], 3000 + 499);  // the point at 998 mm
    const std::vector<float> &maxList = ShearEnvelopeLists.Lists[0];
    const float jump = maxList[3499] - maxList[3500];
    EXPECT_NEAR(jump, Stored(10000.0f, 1.35f, 0.6f), 1.0f);
    EXPECT_EQ(PointLoadJumpIndices[3], -1);  // imposed load at position 0: no point before it

    // A later calculation without the load keeps no index from the earlier one.
    PointLoadPositionsG[2] = 0.0f;
    RunEnvelopes();
    EXPECT_EQ(PointLoadJumpIndices[4], -1);
}

TEST_F(Envelopes, FireSituationCombinationFiveIsEmpty) {
    const float l = 5000.0f;
    SetBeam({l, l});
    SelfWeightLineLoad = 2.0f;
    SnowLineLoad = 1.0f;
    SnowPsi2 = 0.2f;
    LiveLineLoads[1] = LiveLineLoads[2] = 2.0f;
    AnalysisControls.FireResistanceText = "R-30";
    RunEnvelopes();
    for (float kmod : CombinationKmod) EXPECT_EQ(kmod, 1.15f);
    EXPECT_EQ(MomentExtremes.CombinationMax[4], 0.0f);
    EXPECT_EQ(MomentExtremes.CombinationMin[4], 0.0f);
    EXPECT_EQ(ShearExtremes.CombinationMax[4], 0.0f);
    EXPECT_EQ(MomentDiagramScales[4], 0.0f);
    EXPECT_EQ(ShearDiagramScales[4], 0.0f);
    EXPECT_NE(MomentExtremes.SaggingCombination, 5);
    for (uint8_t c : MomentExtremes.FieldMaxCombination) EXPECT_NE(c, 5);
    EXPECT_EQ(PartialFactorRecord.GammaM, 1.0f);
    // Combination 1 is the unfactored permanent load with gamma_M 1.0 and k_mod 1.15.
    const float support = -2.0f * l * l / 8.0f / 1.15f;
    EXPECT_NEAR(MomentExtremes.CombinationMin[0], support, -support * 1e-4f);
}

TEST_F(Envelopes, KmodOutsideTheTableNeverDividesByZero) {
    SetBeam({4000.0f});
    SelfWeightLineLoad = 2.0f;
    AnalysisControls.ServiceClassText = "7";
    RunEnvelopes();
    EXPECT_EQ(KmodMissingFlag, 1);
    for (float ratio : UtilisationRatios) EXPECT_TRUE(std::isfinite(ratio));
    for (float scale : MomentDiagramScales) EXPECT_TRUE(std::isfinite(scale));
    for (float scale : ShearDiagramScales) EXPECT_TRUE(std::isfinite(scale));
    for (float value : MomentEnvelopeLists.Lists[0]) ASSERT_TRUE(std::isfinite(value));
}

TEST_F(Envelopes, RefusedSectionWithZeroResistanceFailsFinitely) {
    SetBeam({4000.0f});
    SelfWeightLineLoad = 2.0f;
    SetUniformSection(2.0e12f, 0.0f, 0.0f, 0.0f);
    RunEnvelopes();
    EXPECT_EQ(UtilisationRatios[0], kUnresistedUtilisation);
    EXPECT_EQ(UtilisationRatios[2], kUnresistedUtilisation);
    EXPECT_TRUE(std::isfinite(UtilisationRatios[1]));
    EXPECT_EQ(UtilisationRatio(-5.0f, 0.0f), 0.0f);  // an action in the other direction is not resisted here
}

TEST_F(Envelopes, PointLoadMomentUnderTheLoadAndCantileverRoot) {
    // 6000 mm in all (step 1 mm): a left cantilever of 1000 mm and a span of 5000 mm.
    const float c = 1000.0f, l = 5000.0f, P = 4000.0f, a = 2000.0f;
    SetBeam({l}, c);
    PointLoadsQ[1] = P;
    PointLoadPositionsQ[1] = a;
    PointLoadsQ[0] = P;
    PointLoadPositionsQ[0] = 400.0f;  // lever arm 600 mm to the support
    RunEnvelopes();
    const float kmod = 0.9f;
    // Span alone: P a b / l under the load; the cantilever load adds a falling line, not patterned away.
    EXPECT_NEAR(MomentExtremes.FieldMax[1], Stored(P * a * (l - a) / l, 1.5f, kmod), 1.0f);
    EXPECT_NEAR(MomentExtremes.FieldMin[0], Stored(-P * 600.0f, 1.5f, kmod), 1.0f);
    // The moment over the support (first point of the span) counts for both fields.
    EXPECT_EQ(MomentEnvelopeLists.Lists[0].size(), 6001u);
    EXPECT_NEAR(MomentExtremes.FieldMin[1], MomentExtremes.FieldMin[0], 1e-3f);
    // Shear of the cantilever: 0 up to the load, -P beyond it; jump after the point at 399 mm.
    EXPECT_EQ(PointLoadJumpIndices[1], 399);
    EXPECT_NEAR(ShearExtremes.FieldMagnitude[0], Stored(P, 1.5f, kmod), 0.01f);
}

// The envelope values are single-precision results: at every point of two unequal spans under a
// permanent line load, combination 1 (gamma 1.35, gamma_M 1.3, k_mod 0.6) holds exactly the float
// value of the span formula L + x (R - L) / l + g (l x - x^2) / 2, factored as m * 1.35 * 1.3 / 0.6,
// and the shear V_right - g x factored the same way; the support reactions likewise.
TEST_F(Envelopes, ValuesAreTheSinglePrecisionFormulasAtEveryPoint) {
    const float l1 = 4321.0f, l2 = 2999.0f, g = 3.3f;
    SetBeam({l1, l2});
    SelfWeightLineLoad = g;
    SolveUnitLoadCases();
    ComputeMomentEnvelopes();
    const UnitLoadCaseRecord &r = UnitLoadCaseResults[0];
    const float step = TotalLength / 6000.0f;
    const std::vector<float> &maxMoments = MomentEnvelopeLists.Lists[0];
    int index = 0, mismatches = 0;
    const float left[3] = {0.0f, r.ML, r.M1}, right[3] = {0.0f, r.M1, r.MR}, length[3] = {0.0f, l1, l2};
    std::vector<float> expectedShear;
    const float start[3] = {0.0f, r.V0r, r.V1r};
    for (int span = 1; span <= 2; ++span) {
        const float l = length[span], L = left[span], R = right[span];
        float x = 0.0f;
        do {
            const float m = L + x * (R - L) / l + 0.5f * g * (l * x - x * x);
            const float expected = 0.0f + m * 1.35f * 1.3f / 0.6f;
            if (maxMoments[index] != expected) ++mismatches;
            expectedShear.push_back(0.0f + (start[span] - g * x) * 1.35f * 1.3f / 0.6f);
            ++index;
            x = x + step;
        } while (x < l);
    }
    EXPECT_EQ(index + 1, static_cast<int>(maxMoments.size()));
    EXPECT_EQ(mismatches, 0);

    ComputeShearForceEnvelopes();
    const std::vector<float> &maxShears = ShearEnvelopeLists.Lists[0];
    ASSERT_EQ(maxShears.size(), expectedShear.size());
    mismatches = 0;
    for (size_t i = 0; i < expectedShear.size(); ++i)
        if (maxShears[i] != expectedShear[i]) ++mismatches;
    EXPECT_EQ(mismatches, 0);

    ComputeSupportReactions();
    const float reactions[6] = {r.A0, r.A1, r.A2, r.A3, r.A4, r.Ae};
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(ReactionEnvelopeLists.Lists[0][j], reactions[j] * 1.35f * 1.3f / 0.6f + 0.0f + 0.0f) << j;
}

// Absent spans 2 to 5 before a present right cantilever each visit the one point over the last
// support, the cantilever root, whose hogging moment -g c^2 / 2 then becomes their field minimum of
// combination 1 (k_mod 0.6 of the permanent load), checked against the placeholder -1e8 N mm.
TEST_F(Envelopes, AbsentSpansBeforeTheRightCantileverTakeTheMomentOverTheLastSupport) {
    const float l = 5000.0f, c = 1000.0f, g = 2.0f;  // 6000 mm in all: a step of 1 mm
    SetBeam({l}, 0.0f, c);
    SelfWeightLineLoad = g;
    SetUniformSection(2.0e12f, 5.0e7f, -5.0e7f, 2.0e4f);
    FieldMomentResistanceNeg[2] = kPlaceholderMomentNeg;
    SolveUnitLoadCases();
    ComputeMomentEnvelopes();
    for (int f = 2; f <= 5; ++f) EXPECT_EQ(SupportPointIndex[f], 5000) << f;
    const float root = Stored(-0.5f * g * c * c, 1.35f, 0.6f);
    EXPECT_FLOAT_EQ(MomentEnvelopeLists.Lists[1][5000], root);
    for (int f = 2; f <= 6; ++f) {
        EXPECT_FLOAT_EQ(MomentExtremes.FieldMin[f], root) << f;
        EXPECT_EQ(MomentExtremes.FieldMinCombination[f], 1) << f;
        EXPECT_EQ(MomentExtremes.FieldMax[f], 0.0f) << f;
    }
    // The governing hogging ratio is that of the real resistance of span 1 or the cantilever.
    EXPECT_FLOAT_EQ(UtilisationRatios[1], root / -5.0e7f);
    EXPECT_EQ(MomentExtremes.HoggingCombination, 1);
}
