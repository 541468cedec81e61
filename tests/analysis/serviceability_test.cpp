// Support reactions, deflection envelopes of the serviceability cases and the deflection checks.
#include "beam_fixture.h"

#include <cmath>

namespace {

void RunToDeflections() {
    SolveUnitLoadCases();
    ComputeSupportReactions();
    ComputeDeflections();
}

float Rel(float value, float tolerance = 1e-4f) { return std::fabs(value) * tolerance + 1e-6f; }

}  // namespace

using Reactions = BeamTest;

TEST_F(Reactions, SingleSpanEndReactionsAndEmptyInnerPositions) {
    const float l = 5000.0f, g = 2.0f;
    SetBeam({l});
    SelfWeightLineLoad = g;
    RunToDeflections();
    const float expected = g * l / 2.0f * 1.35f * 1.3f / 0.6f;
    for (int c = 1; c <= 5; ++c) {
        const std::vector<float> &maxList = ReactionEnvelopeLists.Lists[2 * c - 2];
        ASSERT_EQ(maxList.size(), 6u);
        for (int p = 1; p <= 4; ++p) EXPECT_EQ(maxList[p], 0.0f);
    }
    EXPECT_NEAR(ReactionEnvelopeLists.Lists[0][0], expected, Rel(expected));
    EXPECT_NEAR(ReactionEnvelopeLists.Lists[0][5], expected, Rel(expected));
    EXPECT_EQ(ReactionEnvelopeLists.Lists[0], ReactionEnvelopeLists.Lists[1]);  // no imposed terms
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(CharacteristicReactions.Permanent[p], 0.0f);
    EXPECT_NEAR(CharacteristicReactions.Permanent[0], g * l / 2.0f, Rel(g * l));
    EXPECT_NEAR(ReactionExtremes.Max[0], expected, Rel(expected));
    EXPECT_FLOAT_EQ(ReactionExtremes.Scale[0], 150.0f / ReactionExtremes.Max[0]);
    ClearSupportReactionLists();
    for (const std::vector<float> &list : ReactionEnvelopeLists.Lists) EXPECT_TRUE(list.empty());
}

TEST_F(Reactions, CharacteristicReactionsSumToTheLoads) {
    SetBeam({4000.0f, 5000.0f, 3500.0f}, 900.0f, 1200.0f);
    SelfWeightLineLoad = 1.2f;
    SnowLineLoad = 0.9f;
    PointLoadsG[2] = 3000.0f;
    PointLoadPositionsG[2] = 1200.0f;
    RunToDeflections();
    double permanent = 0.0, snow = 0.0;
    for (int p = 0; p < 6; ++p) {
        permanent += CharacteristicReactions.Permanent[p];
        snow += CharacteristicReactions.Snow[p];
    }
    const double length = 900.0 + 4000.0 + 5000.0 + 3500.0 + 1200.0;
    EXPECT_NEAR(permanent, 1.2 * length + 3000.0, 0.05);
    EXPECT_NEAR(snow, 0.9 * length, 0.05);
    // Inner supports 3 and 4 (positions 4 and 5) do not exist.
    EXPECT_EQ(CharacteristicReactions.Permanent[3], 0.0f);
    EXPECT_EQ(CharacteristicReactions.Permanent[4], 0.0f);
}

TEST_F(Reactions, CantileverImposedLoadLiftsTheFarSupport) {
    const float l = 4000.0f, c = 1500.0f, q = 2.0f;
    SetBeam({l}, c);
    LiveLineLoads[0] = q;
    SnowDurationClass = 2;
    LiveLoadDurationClass = 3;
    RunToDeflections();
    const float uplift = -q * c * c / (2.0f * l);
    EXPECT_NEAR(CharacteristicReactions.ImposedMin[5], uplift, Rel(uplift));
    EXPECT_EQ(CharacteristicReactions.ImposedMax[5], 0.0f);
    // Combination 3 (imposed leading, medium-term k_mod 0.8) lowers only the minimum at the far support.
    EXPECT_NEAR(ReactionEnvelopeLists.Lists[5][5], uplift * 1.5f * 1.3f / 0.8f, Rel(uplift));
    EXPECT_EQ(ReactionEnvelopeLists.Lists[4][5], 0.0f);
    // Combinations 4 and 5 take the shorter class, snow's short term.
    EXPECT_FLOAT_EQ(CombinationKmod[3], 0.9f);
    EXPECT_FLOAT_EQ(CombinationKmod[4], 0.9f);
    EXPECT_NEAR(ReactionExtremes.Min[2], uplift * 1.5f * 1.3f / 0.8f, Rel(uplift));
}

TEST_F(Reactions, FireSituationTakesAllLoadsInFull) {
    SetBeam({4000.0f, 4000.0f});
    SelfWeightLineLoad = 1.0f;
    SnowLineLoad = 0.5f;
    LiveLineLoads[1] = LiveLineLoads[2] = 2.0f;
    AnalysisControls.FireResistanceText = "R-30";
    RunToDeflections();
    for (int c = 2; c <= 5; ++c) {
        EXPECT_EQ(ReactionEnvelopeLists.Lists[2 * c - 2], ReactionEnvelopeLists.Lists[0]);
        EXPECT_EQ(ReactionEnvelopeLists.Lists[2 * c - 1], ReactionEnvelopeLists.Lists[1]);
    }
    for (float kmod : CombinationKmod) EXPECT_EQ(kmod, 1.15f);
    // Middle support: (G + S + both spans' imposed load) 1.25 w l, divided by 1.15.
    const float middle = 1.25f * (1.0f + 0.5f + 2.0f) * 4000.0f / 1.15f;
    EXPECT_NEAR(ReactionEnvelopeLists.Lists[0][1], middle, Rel(middle));
}

TEST_F(Reactions, UnloadedBeamHasZeroScales) {
    SetBeam({4000.0f});
    RunToDeflections();
    for (float scale : ReactionExtremes.Scale) EXPECT_EQ(scale, 0.0f);
    for (float scale : DeflectionExtremes.Scale) EXPECT_EQ(scale, 0.0f);
    for (int i = 3; i < 6; ++i) EXPECT_EQ(UtilisationRatios[i], 0.0f);
    EXPECT_EQ(LengthOverDeflection(4000.0f, DeflectionCheckResults.Checks[2].W), 0.0f);
}

using Deflections = BeamTest;

TEST_F(Deflections, MidSpanDeflectionOfASimpleBeamAndCreep) {
    const float l = 6000.0f, g = 1.5f, ei = 3.0e12f;
    SetBeam({l});
    SetUniformSection(ei);
    SelfWeightLineLoad = g;
    AnalysisControls.DinOption = 0;
    AnalysisControls.EcOption = 1;
    RunToDeflections();
    const float w = 5.0f * g * l * l * l * l / (384.0f * ei);
    EXPECT_NEAR(DeflectionExtremes.Max[0], w, Rel(w));  // EC initial deflection counts G once
    EXPECT_NEAR(DeflectionExtremes.Max[4], 1.6f * w, Rel(w));  // quasi-permanent with k_def 0.6
    EXPECT_NEAR(DeflectionExtremes.Max[2], 1.6f * w, Rel(w));
    EXPECT_EQ(DeflectionPointCount, 2000);
    EXPECT_EQ(DeflectionEnvelopeLists.Lists[0].size(), 2000u);

    // Under DIN the initial cases leave the permanent load out; the final cases count it with k_def.
    AnalysisControls.DinOption = 1;
    AnalysisControls.EcOption = 0;
    ComputeDeflections();
    EXPECT_EQ(DeflectionExtremes.Max[0], 0.0f);
    EXPECT_EQ(DeflectionExtremes.Scale[0], 0.0f);
    EXPECT_NEAR(DeflectionExtremes.Max[2], 0.6f * w, Rel(w));
    EXPECT_NEAR(DeflectionExtremes.Max[4], 1.6f * w, Rel(w));
    ClearDeflectionLists();
    for (const std::vector<float> &list : DeflectionEnvelopeLists.Lists) EXPECT_TRUE(list.empty());
}

TEST_F(Deflections, TwoSpansWithOneSpanLoaded) {
    const float l = 5000.0f, q = 2.0f, ei = 2.5e12f;
    SetBeam({l, l});
    SetUniformSection(ei);
    LiveLineLoads[1] = q;
    RunToDeflections();
    // Loaded span: simple-beam deflection less the effect of the support moment -q l^2 / 16;
    // the unloaded span lifts under that moment.
    const double m1 = -q * double(l) * l / 16.0;
    double down = 0.0, up = 0.0;
    for (int i = 0; i <= 10000; ++i) {
        const double x = l * i / 10000.0;
        const double loaded = q * x * (double(l) * l * l - 2.0 * l * x * x + x * x * x) / (24.0 * ei) +
                              m1 * x * (double(l) * l - x * x) / (6.0 * l * ei);
        const double unloaded = m1 * x * (2.0 * l * l - 3.0 * l * x + x * x) / (6.0 * l * ei);
        down = std::max(down, loaded);
        up = std::min(up, unloaded);
    }
    // Case 2 (imposed load leading) carries the imposed load with factor 1.
    EXPECT_NEAR(DeflectionExtremes.Max[1], down, down * 1e-3);
    EXPECT_NEAR(DeflectionExtremes.Min[1], up, -up * 1e-3);
    EXPECT_NEAR(FieldDeflections.FieldMaxima[2][1], -up, -up * 1e-3);
}

TEST_F(Deflections, PointsPerFieldFollowTheFieldLengths) {
    // 10 000 mm in all: a step of 5 mm.
    SetBeam({4000.0f, 5000.0f}, 0.0f, 1000.0f);
    SelfWeightLineLoad = 1.0f;
    LiveLineLoads[1] = 2.0f;
    RunToDeflections();
    const int32_t counts[7] = {0, 800, 1000, 0, 0, 0, 200};
    for (int f = 0; f < 7; ++f) EXPECT_EQ(DeflectionFieldPointCounts[f], counts[f]) << f;
    EXPECT_EQ(DeflectionEnvelopeLists.Lists[9].size(), 2000u);
    // The first point of the right cantilever sits on the support: no deflection in any case.
    EXPECT_NEAR(DeflectionEnvelopeLists.Lists[8][1800], 0.0f, 1e-6f);
    // The cantilever lifts under the load of span 1 and sags under the rest: its field maximum is
    // taken over its own 200 points only.
    float largest = 0.0f;
    for (int i = 1800; i < 2000; ++i)
        largest = std::max({largest, DeflectionEnvelopeLists.Lists[8][i], -DeflectionEnvelopeLists.Lists[9][i]});
    EXPECT_EQ(FieldDeflections.FieldMaxima[6][4], largest);
}

// ---- deflection checks on hand-made envelopes ------------------------------------------------

namespace {

// One point per field; case c's maximum is w[c] and its minimum -up[c] on the given field.
void OnePointEnvelopes(int field, const float (&down)[5], const float (&up)[5]) {
    for (int32_t &count : DeflectionFieldPointCounts) count = 0;
    DeflectionFieldPointCounts[field] = 1;
    for (int c = 0; c < 5; ++c) {
        DeflectionEnvelopeLists.Lists[2 * c] = {down[c]};
        DeflectionEnvelopeLists.Lists[2 * c + 1] = {-up[c]};
    }
}

struct LimitCase {
    bool din;
    bool cantilever;
    int check;  // 0 A, 1 B, 2 C
    float length;
    float deflection;
    int32_t divisor;
    float ratio;
};

}  // namespace

TEST_F(Deflections, LimitsOfBothCodesAsATable) {
    const LimitCase cases[] = {
        {true, false, 0, 5000.0f, 10.0f, 300, 0.6f},
        {false, false, 0, 5000.0f, 10.0f, 300, 0.6f},
        {true, true, 0, 1500.0f, 5.0f, 150, 0.5f},
        {false, true, 0, 1500.0f, 5.0f, 150, 0.5f},
        {true, false, 1, 4000.0f, 10.0f, 200, 0.5f},
        {false, false, 1, 4000.0f, 10.0f, 200, 0.5f},
        {true, true, 1, 1500.0f, 12.0f, 100, 0.8f},
        {false, true, 1, 1500.0f, 12.0f, 100, 0.8f},
        {true, false, 2, 6000.0f, 22.0f, 200, 22.0f * 200.0f / 6000.0f},
        {false, false, 2, 6000.0f, 22.0f, 300, 1.1f},
        {true, true, 2, 1500.0f, 5.0f, 100, 5.0f / 15.0f},
        {false, true, 2, 1500.0f, 5.0f, 150, 0.5f},
    };
    for (const LimitCase &t : cases) {
        if (t.cantilever) SetBeam({4000.0f}, 0.0f, t.length);
        else SetBeam({t.length});
        AnalysisControls.DinOption = t.din ? 1 : 0;
        AnalysisControls.EcOption = t.din ? 0 : 1;
        float down[5] = {};
        const float up[5] = {};
        // Check A reads cases 1 and 2, B cases 3 and 4, C case 5.
        down[t.check == 0 ? 1 : t.check == 1 ? 2 : 4] = t.deflection;
        OnePointEnvelopes(t.cantilever ? 6 : 1, down, up);
        ComputeDeflectionChecks();
        EXPECT_NEAR(UtilisationRatios[3 + t.check], t.ratio, 1e-5f)
            << (t.din ? "DIN" : "EC") << (t.cantilever ? " cantilever" : " span") << " check " << t.check;
        EXPECT_EQ(DeflectionCheckResults.Checks[t.check].W, t.deflection);
        EXPECT_EQ(DeflectionCheckResults.Checks[t.check].L, t.length);
        EXPECT_EQ(DeflectionLimitDivisor(t.check, t.cantilever, t.din), t.divisor);
    }
}

TEST_F(Deflections, UpwardCantileverCountsWithItsMagnitudeAndNamesTheField) {
    SetBeam({4000.0f}, 0.0f, 1500.0f);
    const float down[5] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    const float up[5] = {3.0f, 3.0f, 3.0f, 3.0f, 3.0f};
    OnePointEnvelopes(6, down, up);
    ComputeDeflectionChecks();
    EXPECT_EQ(FieldDeflections.FieldMaxima[6][0], 3.0f);
    EXPECT_EQ(DeflectionCheckResults.Checks[0].FieldNameLine, 411);
    EXPECT_EQ(DeflectionCheckResults.Checks[1].FieldNameLine, 951);
    EXPECT_EQ(DeflectionCheckResults.Checks[2].FieldNameLine, 952);
    EXPECT_EQ(DeflectionCheckResults.LargestCheckC, 3.0f);
}

TEST_F(Deflections, FireSituationGivesZeroChecksAndKeepsNames) {
    SetBeam({5000.0f});
    const float down[5] = {8.0f, 8.0f, 8.0f, 8.0f, 8.0f};
    const float up[5] = {};
    OnePointEnvelopes(1, down, up);
    ComputeDeflectionChecks();
    EXPECT_EQ(DeflectionCheckResults.Checks[0].FieldNameLine, 406);
    AnalysisControls.FireResistanceText = "R-60";
    ComputeDeflectionChecks();
    EXPECT_EQ(FieldDeflections.FieldMaxima[1][0], 8.0f);  // the maxima are still formed
    EXPECT_EQ(FieldDeflections.CheckA[1], 0.0f);
    for (int i = 3; i < 6; ++i) EXPECT_EQ(UtilisationRatios[i], 0.0f);
    EXPECT_EQ(DeflectionCheckResults.Checks[0].W, 0.0f);
    EXPECT_EQ(DeflectionCheckResults.Checks[0].L, 0.0f);
    EXPECT_EQ(DeflectionCheckResults.LargestCheckC, 0.0f);
    EXPECT_EQ(DeflectionCheckResults.Checks[0].FieldNameLine, 406);
}

TEST_F(Deflections, EqualRatiosKeepTheFieldVisitedFirstAndTinySpansAreSkipped) {
    SetBeam({3000.0f, 3000.0f});
    for (int32_t &count : DeflectionFieldPointCounts) count = 0;
    DeflectionFieldPointCounts[1] = DeflectionFieldPointCounts[2] = 1;
    for (int c = 0; c < 5; ++c) {
        DeflectionEnvelopeLists.Lists[2 * c] = {6.0f, 6.0f};
        DeflectionEnvelopeLists.Lists[2 * c + 1] = {0.0f, 0.0f};
    }
    ComputeDeflectionChecks();
    EXPECT_EQ(DeflectionCheckResults.Checks[0].FieldNameLine, 406);
    // A span of 1 mm or less takes no part, although its governing values are formed.
    FieldLengths[1] = 1.0f;
    ComputeDeflectionChecks();
    EXPECT_EQ(FieldDeflections.CheckA[1], 6.0f);
    EXPECT_EQ(DeflectionCheckResults.Checks[0].FieldNameLine, 407);
    EXPECT_EQ(LengthOverDeflection(3000.0f, 6.0f), 500.0f);
}

TEST_F(Deflections, CantileversBendAndRotateWithTheSpan) {
    // 6000 mm in all (step 3 mm): span 4800 mm with cantilevers of 600 mm on either side.
    const double l = 4800.0, c = 600.0, q = 2.0, ei = 1.0e12;
    SetBeam({4800.0f}, 600.0f, 600.0f);
    SetUniformSection(static_cast<float>(ei));
    LiveLineLoads[6] = static_cast<float>(q);  // imposed load on the right cantilever alone
    LiveLineLoads[1] = static_cast<float>(q);  // and on the span alone
    AnalysisControls.DinOption = 0;
    AnalysisControls.EcOption = 1;
    RunToDeflections();
    const std::vector<float> &maxList = DeflectionEnvelopeLists.Lists[2];  // case 2, imposed load factor 1
    const std::vector<float> &minList = DeflectionEnvelopeLists.Lists[3];
    ASSERT_EQ(DeflectionFieldPointCounts[0], 200);
    ASSERT_EQ(DeflectionFieldPointCounts[6], 200);
    // Right cantilever at x = 597 mm: its own bending plus the support rotation q c^2 l / (6 EI)
    // from its moment on the span (downward); the span load turns it up by q l^3 / (24 EI).
    const double x = 597.0;
    const double own = q / (24.0 * ei) * (x * x * x * x - 4.0 * c * x * x * x + 6.0 * c * c * x * x);
    const double fromMoment = q * c * c / 2.0 * l / (3.0 * ei) * x;
    const double fromSpan = -q * l * l * l / (24.0 * ei) * x;
    EXPECT_NEAR(maxList[1999], own + fromMoment, 1e-3 * (own + fromMoment));
    EXPECT_NEAR(minList[1999], fromSpan, -1e-3 * fromSpan);
    // Left cantilever tip (x = 0, lever arm c): lifted by the span load, pressed down by the
    // right cantilever's moment through the span's far-end rotation M l / (6 EI).
    const double tipUp = -q * l * l * l / (24.0 * ei) * c;
    const double tipDown = q * c * c / 2.0 * l / (6.0 * ei) * c;
    EXPECT_NEAR(minList[0], tipUp, -1e-3 * tipUp);
    EXPECT_NEAR(maxList[0], tipDown, 1e-3 * tipDown);
}

// The deflections are single-precision results: with EC, case 5 (f_G = 1 + k_def = 1.6) holds at
// every point of a single span exactly the float value of
// f / EI [(ML/3 + MR/6) l x - ML x^2 / 2 - (MR - ML) x^3 / (6 l) + g l^4 / 24 (xi^4 - 2 xi^3 + xi)].
TEST_F(Deflections, ValuesAreTheSinglePrecisionFormulaAtEveryPoint) {
    const float l = 5432.0f, g = 2.7f, ei = 1.7e12f;
    SetBeam({l});
    SetUniformSection(ei);
    SelfWeightLineLoad = g;
    AnalysisControls.DinOption = 0;
    AnalysisControls.EcOption = 1;
    RunToDeflections();
    const UnitLoadCaseRecord &r = UnitLoadCaseResults[0];
    const float ml = r.ML, mr = r.MR, f = 1.0f + 0.6f;
    const float step = TotalLength / 2000.0f;
    const std::vector<float> &maxList = DeflectionEnvelopeLists.Lists[8];
    int index = 0, mismatches = 0;
    float x = 0.0f;
    do {
        const float xi = x / l;
        const float bracket = (ml / 3.0f + mr / 6.0f) * l * x - ml * (x * x) / 2.0f -
                              (mr - ml) * (x * x * x) / (6.0f * l) +
                              g * (l * l * l * l) / 24.0f * (xi * xi * xi * xi - 2.0f * (xi * xi * xi) + xi);
        if (maxList[index] != 0.0f + f / ei * bracket) ++mismatches;
        ++index;
        x = x + step;
    } while (x < l);
    EXPECT_EQ(index, static_cast<int>(maxList.size()));
    EXPECT_EQ(mismatches, 0);
}
