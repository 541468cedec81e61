// Vibration checks after DIN 1052 (mid-span deflection below 6 mm) and EN 1995-1-1 (frequency and
// unit impulse velocity), against the worked figures and beam formulas.
#include "beam_fixture.h"

#include <cmath>

namespace {

// Each of the two helpers writes both flags, so a test can switch from one code to the other and
// still have exactly one chosen.
void Din() {
    AnalysisControls.DinOption = 1;
    AnalysisControls.EcOption = 0;
}
void En() {
    AnalysisControls.DinOption = 0;
    AnalysisControls.EcOption = 1;
}

// The unit load cases are solved before the check. Tests that afterwards change just the uniform
// section or the chosen code call CheckVibration alone.
void RunVibration() {
    SolveUnitLoadCases();
    CheckVibration();
}

// Walks every figure of the result through two parallel tables, so that an infinity or a NaN in
// any span shows up, including spans beyond the span count.
bool AllFinite(const VibrationResultRecord &v) {
    const float *values[] = {v.SpanLoads, v.EndMoments, v.Deflections, v.UnitLoadDeflections, v.BValues,
                             v.Masses, v.Frequencies, &v.VelocityValues[0][0], v.GoverningVelocityValues};
    // Entry i is the length of array i above. The eight end moments are two for each of the at
    // most four inner supports, 2 * (5 - 1). The 15 runs flat through the two-dimensional velocity
    // table from its first element. A new array needs an entry in both tables and a higher bound
    // in the loop.
    const int counts[] = {5, 8, 5, 5, 5, 5, 5, 15, 3};
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < counts[i]; ++j)
            if (!std::isfinite(values[i][j])) return false;
    return std::isfinite(v.LowestFrequency) && std::isfinite(v.Kf);
}

}  // namespace

using VibrationDin = BeamTest;

TEST_F(VibrationDin, OneSpanPasses) {
    SetBeam({4000.0f});
    SelfWeightLineLoad = 2.0f;
    Din();
    RunVibration();
    // A single span has no inner support, so the moments must be exactly zero, not just small.
    for (float m : VibrationResults.EndMoments) EXPECT_EQ(m, 0.0f);
    // 5/384 * p l^4 / EI with p = 2, l^4 = 2.56e14 and the fixture's stiffness of 2.0e12 gives
    // 3.333 mm, well below the limit of 6 mm.
    EXPECT_NEAR(VibrationResults.Deflections[0], 10.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(VibrationResults.LargestDeflection, 10.0f / 3.0f, 1e-4f);
    EXPECT_EQ(VibrationResults.DeflectionLimit, 6.0f);
    EXPECT_EQ(VibrationStatus, 0);
    EXPECT_EQ(VibrationMessage.LeadTextLine, 431);
    EXPECT_EQ(VibrationMessage.ValueDecimals, 1);
    EXPECT_EQ(VibrationMessage.ShownIcon, 270);
}

TEST_F(VibrationDin, TwoEqualSpansUseTheHalfClampedMoment) {
    const float l = 4000.0f, p = 2.0f, ei = 2.0e12f;
    SetBeam({l, l});
    SelfWeightLineLoad = p;
    Din();
    RunVibration();
    // p l^2 / 16 is the support moment of a two-span beam with the load on one span alone: 2 *
    // 1.6e7 / 16 = 2.0e6. With both spans loaded it would be twice that, p l^2 / 8, and the
    // deflection would come out too small.
    EXPECT_NEAR(VibrationResults.EndMoments[0], -p * l * l / 16.0f, 1.0f);
    EXPECT_NEAR(VibrationResults.EndMoments[1], -p * l * l / 16.0f, 1.0f);
    for (int i = 2; i < 8; ++i) EXPECT_EQ(VibrationResults.EndMoments[i], 0.0f);
    const double l4 = double(l) * l * l * l;
    // The simple beam's sag less the lift M l^2 / (16 EI) from one end moment. With M = p l^2 / 16
    // that lift is p l^4 / (256 EI), so the figures are 3.333 - 1.0 = 2.333 mm.
    const double w = 5.0 * p * l4 / (384.0 * ei) - p * l4 / (256.0 * ei);
    EXPECT_NEAR(VibrationResults.Deflections[0], w, 1e-4);
    EXPECT_NEAR(VibrationResults.Deflections[1], w, 1e-4);
    EXPECT_EQ(VibrationResults.Deflections[2], 0.0f);  // spans beyond the span count count nothing
}

TEST_F(VibrationDin, ThreeEqualSpansWorkedFigures) {
    const float l = 4000.0f, p = 2.0f;
    SetBeam({l, l, l});
    SelfWeightLineLoad = p;
    Din();
    RunVibration();
    const VibrationResultRecord &v = VibrationResults;
    // The moments are stored in pairs, one pair for each inner support: entries 0 and 1 belong to
    // spans 1 and 2 at the first support, entries 2 and 3 to spans 2 and 3 at the second. The two
    // sides of a support may differ, as each span is examined with its own load arrangement.
    EXPECT_NEAR(v.EndMoments[0], -2.0e6f, 1.0f);  // span 1 on its two-span sub-beam
    EXPECT_NEAR(v.EndMoments[1], -1.6e6f, 1.0f);  // span 2: the exact three-span value
    EXPECT_NEAR(v.EndMoments[2], -1.6e6f, 1.0f);
    EXPECT_NEAR(v.EndMoments[3], -2.0e6f, 1.0f);
    EXPECT_NEAR(v.Deflections[0], 2.3333f, 1e-3f);
    // The middle span is lifted by both ends: 3.333 - 2 * 1.6e6 * l^2 / (16 EI) = 3.333 - 1.6 =
    // 1.733 mm. The moment 1.6e6 is p l^2 / 20, the value with the middle span alone loaded.
    EXPECT_NEAR(v.Deflections[1], 1.7333f, 1e-3f);
    EXPECT_NEAR(v.Deflections[2], 2.3333f, 1e-3f);
    EXPECT_NEAR(v.LargestDeflection, 2.3333f, 1e-3f);
    EXPECT_EQ(VibrationStatus, 0);
}

TEST_F(VibrationDin, QuasiPermanentLoadAndFailureThenFreshStatus) {
    SetBeam({5000.0f});
    SelfWeightLineLoad = 1.0f;
    SnowLineLoad = 1.0f;
    SnowPsi2 = 0.2f;
    LiveLineLoads[1] = 2.0f;
    LiveLoadPsi2 = 0.3f;
    SetUniformSection(1.0e12f);
    Din();
    RunVibration();
    // Permanent load counts in full, snow and imposed load with their psi2 factors: 1.0 + 0.2 *
    // 1.0 + 0.3 * 2.0 = 1.8.
    EXPECT_NEAR(VibrationResults.SpanLoads[0], 1.0f + 0.2f + 0.6f, 1e-6f);
    const double w = 5.0 / 384.0 * 1.8 * std::pow(5000.0, 4) / 1.0e12;  // 7.03 mm
    EXPECT_NEAR(VibrationResults.Deflections[0], w, 1e-3);
    EXPECT_EQ(VibrationStatus, 2);
    EXPECT_EQ(VibrationMessage.LeadTextLine, 430);
    EXPECT_EQ(VibrationMessage.ShownIcon, 271);
    // The next check starts afresh: a passing beam leaves no trace of the failure.
    SetUniformSection(4.0e12f);
    // Four times the stiffness brings the deflection down to about 3.66 mm. The load and the spans
    // are as before, so the check runs without solving the unit load cases again.
    CheckVibration();
    EXPECT_EQ(VibrationStatus, 0);
    EXPECT_EQ(VibrationMessage.LeadTextLine, 431);
    // Neither code chosen: nothing is checked and nothing stays from before.
    AnalysisControls.DinOption = 0;
    // Din() left EcOption at 0, so clearing DinOption alone leaves no code chosen. A text line and
    // an icon of 0 mean that there is no message.
    CheckVibration();
    EXPECT_EQ(VibrationStatus, 0);
    EXPECT_EQ(VibrationMessage.LeadTextLine, 0);
    EXPECT_EQ(VibrationMessage.ShownIcon, 0);
}

TEST_F(VibrationDin, ExactlySixMillimetresFails) {
    SetBeam({4000.0f});
    SelfWeightLineLoad = 1.0f;
    Din();
    // The stiffness for w = 5/384 p l^4 / EI = 6 mm, nudged to the float that gives 6.0 exactly.
    float ei = static_cast<float>(static_cast<double>(5.0f / 384.0f) * 2.56e14 / 6.0);
    // The starting stiffness is about 5.56e11. The factor 5/384 is taken in single precision
    // before the division, to land as near as possible to the float wanted.
    SetUniformSection(ei);
    RunVibration();
    // Single-precision rounding can miss 6.0 by a few units in the last place. Each pass moves the
    // stiffness by one float, up when the deflection is too large and down when it is too small,
    // and gives up after eight steps.
    for (int step = 0; step < 8 && VibrationResults.Deflections[0] != 6.0f; ++step) {
        ei = std::nextafter(ei, VibrationResults.Deflections[0] > 6.0f ? 1.0e13f : 0.0f);
        SetUniformSection(ei);
        CheckVibration();
    }
    // The limit itself counts as failed, which can be shown only at exactly 6.0. The assertion
    // ends the test if the search did not get there.
    ASSERT_EQ(VibrationResults.Deflections[0], 6.0f);
    EXPECT_EQ(VibrationStatus, 2);
    EXPECT_EQ(VibrationMessage.LeadTextLine, 430);
    // The panel's relation is true of the value it shows: 6.0 is not above 6,0.
    EXPECT_EQ(VibrationMessage.TailText, " mm >= 6,0 mm)");
}

// The sign between a figure shown and its limit holds for the value and for the figure.
TEST(VibrationRelation, TrueOfTheValueAndOfItsShownFigure) {
    // The flag reached carries the verdict of the check and is not derived from the two numbers:
    // 6.0 against 6.0 comes with true, 8.0 against 8.0 with false, and the sign must follow it.
    const struct { float value; int decimals; float limit; bool reached; const char *sign; } cases[] = {
        {6.0f, 1, 6.0f, true, ">="}, {6.04f, 1, 6.0f, true, ">="}, {6.06f, 1, 6.0f, true, ">"},
        {5.96f, 1, 6.0f, false, "<="}, {5.94f, 1, 6.0f, false, "<"}, {8.0f, 2, 8.0f, false, "<="},
        {7.996f, 2, 8.0f, false, "<="}, {7.99f, 2, 8.0f, false, "<"}};
    // 6.04 is shown as 6.0, so a plain ">" would look wrong beside the limit and ">=" is used;
    // 6.06 is shown as 6.1 and may have ">". In the same way 7.996 is shown as 8.00 and needs
    // "<=", while 7.99 keeps "<".
    for (const auto &c : cases)
        EXPECT_EQ(VibrationRelation(c.value, c.decimals, c.limit, c.reached), c.sign) << c.value;
}

using VibrationEn = BeamTest;

TEST(KfIndex, RatiosToTableIndexInSinglePrecision) {
    // All six results fit 10 less the ratio times ten, rounded half up: 0.75 gives 7.5, rounded to
    // 8, so index 2; 0.04 gives 0.4, rounded to 0, so index 10.
    EXPECT_EQ(KfTableIndex(1.0f), 0);
    EXPECT_EQ(KfTableIndex(0.75f), 2);
    EXPECT_EQ(KfTableIndex(0.5f), 5);
    EXPECT_EQ(KfTableIndex(0.45f), 5);  // 10 * 0.45f is exactly 4.5 in single precision and rounds up
    EXPECT_EQ(KfTableIndex(0.04f), 10);
    EXPECT_EQ(KfTableIndex(0.0f), 10);
}

TEST_F(VibrationEn, OneSpanWorkedFigures) {
    const float l = 4000.0f, ei = 2.0e12f, mass = 150.0f;
    SetBeam({l});
    SetUniformSection(ei);
    // 150 kg/m at 10 m/s2 is 1.5 kN/m, which is 1.5 N/mm, the unit of the line loads.
    SelfWeightLineLoad = mass / 100.0f;
    En();
    RunVibration();
    const VibrationResultRecord &v = VibrationResults;
    // A load of 1000 N at mid-span: F l^3 / (48 EI) = 6.4e13 / 9.6e13 = 0.667 mm.
    EXPECT_NEAR(v.UnitLoadDeflections[0], 1000.0 * std::pow(4000.0, 3) / (48.0 * ei), 1e-5);
    EXPECT_NEAR(v.BValues[0], 140.0f, 1e-3f);
    EXPECT_EQ(v.Kf, 1.0f);
    // First frequency of a simply supported beam: pi / (2 l^2) sqrt(EI / m), in m, N m2, kg/m.
    const double f = std::acos(-1.0) / (2.0 * 4.0 * 4.0) * std::sqrt(ei / 1.0e6 / mass);
    // Dividing EI by 1.0e6 turns N mm2 into N m2. The result is pi / 32 * sqrt(2.0e6 / 150) =
    // 11.34 Hz, above the 8 Hz that the check asks for.
    EXPECT_NEAR(v.Frequencies[0], f, 1e-4);
    EXPECT_NEAR(v.LowestFrequency, 11.34f, 0.005f);
    EXPECT_NEAR(v.GoverningVelocityValues[0], 1.081f, 0.001f);
    EXPECT_NEAR(v.GoverningVelocityValues[1], 0.00729f, 0.00001f);
    // The limit b^(f * 0.01 - 1) with b = 140 and f = 11.34 gives 140^-0.887 = 0.0125. The
    // velocity 0.00729 in entry 1 stays below it, so the beam passes.
    EXPECT_NEAR(v.GoverningVelocityValues[2], 0.0125f, 0.0001f);
    EXPECT_EQ(v.GoverningLength, 4000);
    EXPECT_EQ(v.GoverningMass, 150);
    EXPECT_EQ(v.GoverningB, 140);
    EXPECT_EQ(v.LongestSpan, 4000);
    EXPECT_TRUE(AllFinite(v));
    EXPECT_EQ(VibrationStatus, 0);
    EXPECT_EQ(VibrationMessage.LeadTextLine, 432);
    EXPECT_EQ(VibrationMessage.TailTextLine, 1106);
    EXPECT_EQ(VibrationMessage.ValueDecimals, 2);
}

// The span number governing counts from 1, as FieldLengths does. The initializer list does not own
// its lengths; they live as long as the table of cases, so a copied case must not outlive that
// table.
struct KfCase {
    std::initializer_list<float> spans;
    float kf;
    int governing;
};

TEST_F(VibrationEn, ContinuityFactorFromNeighbourRatios) {
    // The ratio is the neighbour's length over the longest span: 2000 / 4000 = 0.5 is table index
    // 5, and 3000 / 4000 = 0.75 is index 2. That same 0.75 gives 1.15 for an end span with one
    // neighbour but 1.263 for a middle span with two.
    const KfCase cases[] = {
        {{4000.0f, 2000.0f}, 1.27f, 1},
        {{4000.0f, 4000.0f}, 1.00f, 2},  // both longest: the later span decides, equal frequencies
        {{3000.0f, 4000.0f, 3000.0f}, 1.263f, 2},
        {{3000.0f, 3000.0f, 4000.0f}, 1.15f, 3},
    };
    for (const KfCase &c : cases) {
        SetBeam(c.spans);
        SetUniformSection(3.0e12f);
        SelfWeightLineLoad = 1.5f;
        En();
        RunVibration();
        EXPECT_FLOAT_EQ(VibrationResults.Kf, c.kf);
        EXPECT_EQ(VibrationResults.GoverningLength, RoundToInt(FieldLengths[c.governing]));
        EXPECT_TRUE(AllFinite(VibrationResults));
    }
}

TEST_F(VibrationEn, VelocityExceededOnAShortSoftHeavySpan) {
    SetBeam({1000.0f});
    SetUniformSection(1.46e10f);
    SelfWeightLineLoad = 5.0f;
    En();
    RunVibration();
    // The frequency must pass so that the velocity alone decides: pi / 2 * sqrt(1.46e4 / 500) is
    // about 8.49 Hz, just above 8.
    EXPECT_GT(VibrationResults.LowestFrequency, 8.0f);
    EXPECT_GT(VibrationResults.GoverningVelocityValues[1], VibrationResults.GoverningVelocityValues[2]);
    EXPECT_EQ(VibrationStatus, 2);
    EXPECT_EQ(VibrationMessage.LeadTextLine, 434);
    EXPECT_EQ(VibrationMessage.ShownIcon, 271);
}

TEST_F(VibrationEn, LowFrequencyAndExactlyEightHertzAreNotPossible) {
    SetBeam({6000.0f});
    SetUniformSection(1.0e12f);
    SelfWeightLineLoad = 3.0f;
    En();
    RunVibration();
    // pi / 72 * sqrt(1.0e6 / 300) is about 2.5 Hz, far enough below 8 for the ready text with its
    // plain "<".
    EXPECT_LT(VibrationResults.LowestFrequency, 8.0f);
    EXPECT_EQ(VibrationStatus, 2);
    EXPECT_EQ(VibrationMessage.LeadTextLine, 436);
    EXPECT_EQ(VibrationMessage.TailTextLine, 437);

    // Stiffness chosen for f = 8 Hz exactly: pi / (2 * 6^2) sqrt(EI / 1e6 / 300) = 8.
    const double ei = std::pow(8.0 * 2.0 * 36.0 / std::acos(-1.0), 2) * 300.0 * 1.0e6;
    SetBeam({6000.0f});
    // About 1.008e13 N mm2. The value is worked out in double and rounded to float once, so that
    // the frequency comes back as exactly 8.0, which the next assertion demands.
    SetUniformSection(static_cast<float>(ei));
    RunVibration();
    ASSERT_EQ(VibrationResults.LowestFrequency, 8.0f);
    EXPECT_EQ(VibrationStatus, 2);
    EXPECT_EQ(VibrationMessage.LeadTextLine, 436);
    // "8.00 Hz < 8 Hz" would be false: the tail says "<=".
    EXPECT_EQ(VibrationMessage.TailTextLine, 0);
    EXPECT_EQ(VibrationMessage.TailText, " Hz <= 8 Hz)");
}

TEST_F(VibrationEn, SpanWithoutStiffnessFailsWithoutDividingByZero) {
    SetBeam({4000.0f, 4000.0f});
    SelfWeightLineLoad = 1.5f;
    SetUniformSection(2.0e12f);
    // Span 2 loses its stiffness in both arrays while span 1 keeps its own, so a single bad span
    // must be enough for the verdict.
    FieldStiffness[2] = 0.0f;
    SpanVibrationStiffness[2] = 0.0f;
    // Both codes run on the same beam, as each divides by the stiffness in its own formulas. The
    // result is a failure with finite figures, not an infinity carried into the message.
    for (int code = 0; code < 2; ++code) {
        if (code == 0) Din();
        else En();
        RunVibration();
        EXPECT_EQ(VibrationStatus, 2);
        EXPECT_EQ(VibrationMessage.Verdict, VibrationVerdict::NotComputable);
        EXPECT_EQ(VibrationMessage.ShownIcon, 271);
        EXPECT_TRUE(AllFinite(VibrationResults));
    }
    // The deflection envelopes work with the same beam, so they are checked for the zero stiffness
    // as well.
    ComputeDeflections();
    for (float value : DeflectionEnvelopeLists.Lists[4]) ASSERT_TRUE(std::isfinite(value));
}
