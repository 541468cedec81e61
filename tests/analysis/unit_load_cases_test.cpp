// The continuous beam's unit load cases against textbook values of beam statics.
#include "beam_fixture.h"

#include <cmath>

namespace {

// The relative part covers single-precision rounding, and the fixed 1e-3 keeps the tolerance above
// zero when the expected value is 0. For w l^2 / 8 = 4,000,000 the sum is 80 + 0.001.
float Near(float expected) { return std::fabs(expected) * 2e-5f + 1e-3f; }

// Takes the one-based case number: 1 is the permanent line loads, 2 the permanent point loads, 3
// snow, 4 to 10 the imposed line load of fields 0 to 6, and 11 to 17 the imposed point load of
// fields 0 to 6. Field f is therefore found in case 4 + f or 11 + f.
const UnitLoadCaseRecord &Case(int k) { return UnitLoadCaseResults[k - 1]; }

}  // namespace

using UnitLoadCases = BeamTest;

// With w l = 8000 the reactions are 3000, 10000 and 3000, which add up to the 16000 on the beam.
// Ae belongs to the last support whatever the span count, so the unused A2 must stay exactly 0.
TEST_F(UnitLoadCases, TwoEqualSpansUnderUniformLoad) {
    const float l = 4000.0f, w = 2.0f;
    SetBeam({l, l});
    SelfWeightLineLoad = w;
    SolveUnitLoadCases();
    const UnitLoadCaseRecord &r = Case(1);
    EXPECT_NEAR(r.M1, -w * l * l / 8.0f, Near(w * l * l / 8.0f));
    EXPECT_EQ(r.M2, 0.0f);
    EXPECT_NEAR(r.A1, 1.25f * w * l, Near(1.25f * w * l));
    EXPECT_NEAR(r.A0, 0.375f * w * l, Near(0.375f * w * l));
    EXPECT_NEAR(r.Ae, 0.375f * w * l, Near(0.375f * w * l));
    EXPECT_EQ(r.A2, 0.0f);
    // The shear changes sign across the support, from -5000 to +5000, and the jump equals A1.
    EXPECT_NEAR(r.V1l, -0.625f * w * l, Near(w * l));
    EXPECT_NEAR(r.V1r, 0.625f * w * l, Near(w * l));
}

TEST_F(UnitLoadCases, ThreeEqualSpansUnderUniformLoad) {
    const float l = 5000.0f, w = 1.5f;
    SetBeam({l, l, l});
    // Loading the beam with snow alone puts the result in case 3, so this also checks that snow
    // goes through the same equations as the permanent load.
    SnowLineLoad = w;
    SolveUnitLoadCases();
    const UnitLoadCaseRecord &r = Case(3);
    EXPECT_NEAR(r.M1, -0.1f * w * l * l, Near(0.1f * w * l * l));
    EXPECT_NEAR(r.M2, -0.1f * w * l * l, Near(0.1f * w * l * l));
    EXPECT_EQ(r.M3, 0.0f);
    EXPECT_NEAR(r.A0, 0.4f * w * l, Near(0.4f * w * l));
    EXPECT_NEAR(r.A1, 1.1f * w * l, Near(1.1f * w * l));
    EXPECT_NEAR(r.A2, 1.1f * w * l, Near(1.1f * w * l));
    EXPECT_NEAR(r.Ae, 0.4f * w * l, Near(0.4f * w * l));
}

TEST_F(UnitLoadCases, LeftCantileverMomentAndShear) {
    const float c = 1500.0f, l = 4000.0f, w = 3.0f;
    SetBeam({l}, c);
    SnowLineLoad = w;
    SolveUnitLoadCases();
    const UnitLoadCaseRecord &r = Case(3);
    EXPECT_NEAR(r.ML, -w * c * c / 2.0f, Near(w * c * c / 2.0f));
    EXPECT_NEAR(r.V0l, -w * c, Near(w * c));
    // Single span with an overhang: the moment of the overhang lifts the far support.
    const float a0 = w * c + w * l / 2.0f + w * c * c / (2.0f * l);
    // The overhang moment of 3,375,000 divided by l moves 843.75 from the far support to the near
    // one: a0 = 11343.75 and ae = 5156.25, together w (c + l) = 16500.
    const float ae = w * l / 2.0f - w * c * c / (2.0f * l);
    EXPECT_NEAR(r.A0, a0, Near(a0));
    EXPECT_NEAR(r.Ae, ae, Near(ae));
}

TEST_F(UnitLoadCases, RightCantileverCarriesItsLoadAtTheEndSupport) {
    const float c = 1200.0f, l = 4500.0f, w = 2.0f;
    SetBeam({l, l}, 0.0f, c);
    SelfWeightLineLoad = w;
    SolveUnitLoadCases();
    const UnitLoadCaseRecord &r = Case(1);
    EXPECT_NEAR(r.MR, -w * c * c / 2.0f, Near(w * c * c / 2.0f));
    EXPECT_NEAR(r.Ver, w * c, Near(w * c));
    // The end moment enters the equation of inner support 1 through the span-count flag of span 2:
    // 2 (l + l) M1 = -2 w l^3 / 4 - MR l.
    const float m1 = (-2.0f * w * l * l * l / 4.0f - r.MR * l) / (4.0f * l);
    // The overhang relieves the inner support by a quarter of MR: -5,062,500 without it becomes
    // -4,702,500. The expected value uses the computed MR, which is checked on its own above.
    EXPECT_NEAR(r.M1, m1, Near(m1));
}

TEST_F(UnitLoadCases, PointLoadOnSingleAndTwoSpans) {
    const float l = 4000.0f, a = 1000.0f, P = 5000.0f;
    SetBeam({l});
    PointLoadsG[1] = P;
    PointLoadPositionsG[1] = a;
    SolveUnitLoadCases();
    EXPECT_NEAR(Case(2).A0, P * (l - a) / l, Near(P));
    EXPECT_NEAR(Case(2).Ae, P * a / l, Near(P));
    EXPECT_EQ(Case(2).M1, 0.0f);

    // SetBeam leaves the loads alone, so the permanent point load is still set. It does not
    // disturb the check below because the imposed load of field 1 has its own case, 12.
    SetBeam({l, l});
    PointLoadsQ[1] = P;
    PointLoadPositionsQ[1] = a;
    SolveUnitLoadCases();
    const float m1 = -P * a * (l * l - a * a) / (4.0f * l * l);
    EXPECT_NEAR(Case(12).M1, m1, Near(m1));
    EXPECT_EQ(Case(12).CasePointLoads[1].Position, 1000);
    EXPECT_EQ(Case(12).CasePointLoads[1].Load, P);
}

// The loading term contains a (l^2 - a^2), which vanishes at a = 0 and at a = l. Each load then
// goes straight into the support beneath it, and the inner support moment stays exactly 0.
TEST_F(UnitLoadCases, PointLoadAtEitherSupportHasNoLoadingTerm) {
    SetBeam({4000.0f, 4000.0f});
    PointLoadsG[1] = 1000.0f;
    PointLoadPositionsG[1] = 0.0f;
    PointLoadsG[2] = 1000.0f;
    PointLoadPositionsG[2] = 4000.0f;
    SolveUnitLoadCases();
    EXPECT_EQ(Case(2).M1, 0.0f);
    EXPECT_NEAR(Case(2).A0, 1000.0f, 1e-3f);
    EXPECT_NEAR(Case(2).Ae, 1000.0f, 1e-3f);
}

// Both positions are needed: rounding halves up would turn 2.5 into 3, and truncating would turn
// 3.5 into 3.
TEST_F(UnitLoadCases, ImposedPointPositionsRoundHalfToEven) {
    SetBeam({4000.0f, 4000.0f});
    PointLoadsQ[1] = 1000.0f;
    PointLoadPositionsQ[1] = 2.5f;
    PointLoadsQ[2] = 1000.0f;
    PointLoadPositionsQ[2] = 3.5f;
    SolveUnitLoadCases();
    EXPECT_EQ(Case(12).CasePointLoads[1].Position, 2);
    EXPECT_EQ(Case(13).CasePointLoads[2].Position, 4);
    EXPECT_EQ(Case(12).CasePointLoads[2].Load, 0.0f);  // only the loaded field's pair is set
}

TEST_F(UnitLoadCases, SingleSpanTinyCantileverTerms) {
    const float l = 5000.0f, w = 2.0f;
    SetBeam({l});
    SelfWeightLineLoad = w;
    SolveUnitLoadCases();
    const UnitLoadCaseRecord &r = Case(1);
    EXPECT_EQ(r.M1, 0.0f);
    EXPECT_EQ(r.M4, 0.0f);
    EXPECT_NEAR(r.A0, w * l / 2.0f + 0.0050005f * w, 1e-3f);
    // The expected value is only -0.000002, so the 1e-3 floor of Near would accept 0 here as well.
    EXPECT_NEAR(r.V0l, -0.000001f * w, 1e-9f);
    // Practically 0: only the two tiny-cantilever terms 0.005 w of the end reactions remain.
    EXPECT_NEAR(r.Ver, 0.010001f * w, 1e-3f);
    // After the calculation an absent span reads 0.0001 mm and an absent cantilever 1e-8 mm.
    EXPECT_EQ(FieldLengths[2], 0.0001f);
    EXPECT_EQ(FieldLengths[0], 0.00000001f);
    EXPECT_EQ(FieldLengths[6], 0.00000001f);
}

TEST_F(UnitLoadCases, ImposedLineLoadWordsPerField) {
    SetBeam({4000.0f, 4000.0f}, 1000.0f, 1000.0f);
    CategoryLiveLineLoad = 1.25f;
    EffectivePartitionLineLoad = 0.5f;
    LiveLineLoads[0] = 0.7f;
    LiveLineLoads[6] = 0.9f;
    SolveUnitLoadCases();
    // Category load and partition allowance act on the spans only.
    EXPECT_FLOAT_EQ(Case(5).CaseLineLoads[1], 1.75f);
    // Field 0 has an imposed load of 0.7, but it belongs to case 4. A record carries just the load
    // of its own field.
    EXPECT_EQ(Case(5).CaseLineLoads[0], 0.0f);
    EXPECT_FLOAT_EQ(Case(4).CaseLineLoads[0], 0.7f);
    EXPECT_FLOAT_EQ(Case(10).CaseLineLoads[6], 0.9f);
}

TEST_F(UnitLoadCases, EveryCaseIsInEquilibriumAndShearsJumpByTheReactions) {
    SetFiveSpanBeam();
    SetMixedLoads();
    SolveUnitLoadCases();
    for (int k = 1; k <= 17; ++k) {
        const UnitLoadCaseRecord &r = Case(k);
        double load = 0.0;
        for (int f = 0; f < 7; ++f) {
            const double l = FieldLengths[f];
            if (k == 1) load += PermanentLineLoads[f] * l;
            else if (k == 2) load += PointLoadsG[f];
            else if (k == 3) load += SnowLineLoad * l;
            else if (k <= 10) load += r.CaseLineLoads[f] * l;
            else load += r.CasePointLoads[f].Load;
        }
        // Converting the first term makes the whole sum run in double, so adding up the reactions
        // brings in no further single-precision rounding.
        const double sum = double(r.A0) + r.A1 + r.A2 + r.A3 + r.A4 + r.Ae;
        EXPECT_NEAR(sum, load, load * 1e-5 + 1e-3) << "case " << k;
        // A reaction can be negative when its support is lifted, hence the magnitude in the
        // tolerance. Five spans are used so that all four inner supports exist and every jump is
        // tested.
        EXPECT_NEAR(r.V0r - r.V0l, r.A0, std::fabs(r.A0) * 1e-5 + 1e-2) << "case " << k;
        EXPECT_NEAR(r.V1r - r.V1l, r.A1, std::fabs(r.A1) * 1e-5 + 1e-2) << "case " << k;
        EXPECT_NEAR(r.V2r - r.V2l, r.A2, std::fabs(r.A2) * 1e-5 + 1e-2) << "case " << k;
        EXPECT_NEAR(r.V3r - r.V3l, r.A3, std::fabs(r.A3) * 1e-5 + 1e-2) << "case " << k;
        EXPECT_NEAR(r.V4r - r.V4l, r.A4, std::fabs(r.A4) * 1e-5 + 1e-2) << "case " << k;
        EXPECT_NEAR(r.Ver - r.Vel, r.Ae, std::fabs(r.Ae) * 1e-5 + 1e-2) << "case " << k;
        // The shear right of the last support is what the right cantilever carries.
        const double cantilever = k == 1 ? PermanentLineLoads[6] * FieldLengths[6]
                                  : k == 2 ? PointLoadsG[6]
                                  : k == 3 ? SnowLineLoad * FieldLengths[6]
                                  : k <= 10 ? r.CaseLineLoads[6] * FieldLengths[6]
                                            : r.CasePointLoads[6].Load;
        // Snow gives 0.8 * 900 = 720, case 10 gives 2.2 * 900 = 1980 and case 17 gives 2900. For
        // an imposed load on another field the expected shear is 0 and just the fixed 1e-2 remains
        // as tolerance.
        EXPECT_NEAR(r.Ver, cantilever, cantilever * 1e-5 + 1e-2) << "case " << k;
    }
}
