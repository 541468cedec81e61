// Resistances per unit action against hand calculations: finger joints in the outer layers, rolling
// shear in a cross layer with a share of wood below 100 %, the doubled shear of a "Blockfuge" joint,
// and the refusal of a finger-jointed layer that is too thin.
#include "section_fixture.h"

using namespace section_test;

namespace {

constexpr double kE24 = 11000, kGr = 50;
constexpr double kM = 100e6, kV = 100e3;
constexpr double kFm = 24, kFv = 2.0, kFr = 1.1;

// Three 40 mm C24 layers, 600 mm wide: I = b h³/12, edge stress M (h/2) / I.
struct FingerCase {
    const char *name;
    int bottom, top;
    double sagging, hogging;   // factors on the plain resistance
};

TEST(Resistances, FingerJointInA40mmLayerWeakensOnlyTheEdgeInTension) {
    const double inertia = 600.0 * 120 * 120 * 120 / 12;
    const double plain = 100.0 / ((kM * 60 / inertia) / kFm);  // kNm
    const FingerCase cases[] = {
        {"none", 0, 0, 1, 1},
        {"bottom", 1, 0, 1 - 6.0 / 40, 1},
        {"top", 0, 1, 1, 1 - 6.0 / 40},
        {"both", 1, 1, 1 - 6.0 / 40, 1 - 6.0 / 40},
    };
    for (const FingerCase &c : cases) {
        SetSection({{40, 600}, {40, 600}, {40, 600}}, 600, c.bottom, c.top);
        Evaluate(5.0);
        ASSERT_EQ(SectionInputError, 0) << c.name;
        ExpectRelative(SectionMomentResistances[0], plain * c.sagging, 2e-6, c.name);
        ExpectRelative(SectionMomentResistances[1], -plain * c.hogging, 2e-6, c.name);
    }
}

TEST(Resistances, ReversedReferenceMomentSwapsTheFingerJointEdge) {
    const double inertia = 600.0 * 120 * 120 * 120 / 12;
    const double plain = 100.0 / ((kM * 60 / inertia) / kFm);
    SetSection({{40, 600}, {40, 600}, {40, 600}}, 600, 1, 0);
    ReferenceForces[1] = -100.0f;
    Evaluate(5.0);
    ExpectRelative(SectionMomentResistances[0], plain * 0.85, 2e-6, "sagging");
    ExpectRelative(SectionMomentResistances[1], -plain, 2e-6, "hogging");
    ReferenceForces[1] = 100.0f;
}

TEST(Resistances, BlockJointDoublesTheShearInItsJoint) {
    // tau = V S / (I b): at the centroid S = b h²/8, at the joints S = b t (h/2 - t/2).
    const double inertia = 600.0 * 120 * 120 * 120 / 12;
    const double centre = kV * (600.0 * 120 * 120 / 8) / (inertia * 600);
    const double joint = kV * (600.0 * 40 * 40) / (inertia * 600);
    SetSection({{40, 600}, {40, 600}, {40, 600}});
    Evaluate(5.0);
    ExpectRelative(SectionShearResistance, 100.0 / (centre / kFv), 2e-6, "no block joint: zero line governs");
    EXPECT_FLOAT_EQ(JointShearFactors[1], 1.0f);

    SetSection({{40, 600}, {40, 600}, {40, 600}}, 0, 0, 0, 1);
    Evaluate(5.0);
    EXPECT_FLOAT_EQ(JointShearFactors[1], 2.0f);
    EXPECT_FLOAT_EQ(JointShearFactors[2], 1.0f);
    ExpectRelative(UnitUtilisations.Joint[1], 2 * joint / kFv, 2e-6, "doubled joint ratio");
    ExpectRelative(UnitUtilisations.Joint[2], joint / kFv, 2e-6, "other joint");
    ExpectRelative(SectionShearResistance, 100.0 / (2 * joint / kFv), 2e-6, "block joint governs");
}

TEST(Resistances, CrossLayerWithHalfShareDoublesTheRollingShear) {
    // Two sub-sections, 30 and 60 mm, with a 20 mm cross layer of 50 % wood between.
    SetSection({{30, 600}, {20, 600, true, 0, 50}, {60, 600}}, 600);
    Evaluate(5.0);
    ASSERT_EQ(SectionInputError, 0);
    const Part p1 = MakePart({{30, 600}}, kE24), p2 = MakePart({{60, 600}}, kE24);
    const GammaResult r = GammaMethod({p1, p2}, {Joint{20, kGr * 600 * 0.5 / 20}}, 5000);
    ExpectRelative(EffectiveBendingStiffness, r.EI, 1e-5, "EI_ef");
    // Shear flow into the cross layer: V gamma_1 E_1 A_1 a_1 / EI_ef, per mm of joint width.
    const double flow = kV * r.Gamma[1] * kE24 * p1.A * r.A[1] / r.EI;
    const double tau = flow / 600;
    for (int i = 1; i <= 2; ++i) {
        ExpectRelative(LayerSectionValues[i].JointShear, tau, 1e-5, "joint stress");
        ExpectRelative(UnitUtilisations.Joint[i], (100.0 / 50) * tau / kFr, 1e-5, "rolling-shear ratio");
        EXPECT_FLOAT_EQ(PositionResultTables.JointCrossShare[0][2], 50.0f);
    }
    // Zero lines: sub-section 1 lies wholly in tension (gamma_1 a_1 > h_1/2), so only sub-section 2
    // has one, at the neutral axis; S0 = the flow's first moment plus the part of layer 3 below it.
    ASSERT_GT(r.Gamma[1] * r.A[1], 15.0);
    EXPECT_EQ(UnitUtilisations.Shear[1], 0.0f);
    const double axis = 30 + 20 + p2.Z - r.A[2];
    ASSERT_GT(axis, 50.0);
    const double d = axis - 50;
    const double s0 = r.Gamma[1] * kE24 * p1.A * r.A[1] + kE24 * 600 * d * d / 2;
    const double tau0 = kV * s0 / (r.EI * 600);
    ExpectRelative(UnitUtilisations.Shear[2], tau0 / kFv, 1e-5, "zero-line shear ratio");
    const double governing = std::max(tau0 / kFv, 2 * tau / kFr);
    ExpectRelative(SectionShearResistance, 100.0 / governing, 1e-5, "shear resistance");
}

TEST(Resistances, WithoutFingerJointsOnlyTheCentroidCheckSeparatesTheSigns) {
    // An unsymmetric two-part section: equal bending maxima for both signs; the centroid check (f_t0 14
    // against f_c0 21) may only lower one side.
    SetSection({{30, 600}, {20, 600, true}, {40, 600}}, 600);
    Evaluate(5.0);
    const UnitUtilisationsRecord &u = UnitUtilisations;
    float bending = 0;
    for (int k = 1; k <= 2; ++k) bending = std::max({bending, u.BottomBending[k], u.TopBending[k]});
    const float mb = 100.0f / bending;
    EXPECT_LE(SectionMomentResistances[0], mb * (1 + 1e-6f));
    EXPECT_LE(-SectionMomentResistances[1], mb * (1 + 1e-6f));
    // Sub-section 1 centroid in tension: sagging ratio |sigma_c| / 14, hogging ratio |sigma_c| / 21.
    const float centre = SubSectionValues[1].CentroidStress;
    ASSERT_GT(centre, 0.0f);
    EXPECT_FLOAT_EQ(u.Centroid[1], centre / 14.0f);
}

TEST(Resistances, FingerJointInALayerOfSixMillimetresOrLessIsRefused) {
    for (double t : {6.0, 5.0}) {
        SetSection({{t, 600}, {40, 600}, {40, 600}}, 600, 1, 0);
        Evaluate(5.0);
        EXPECT_EQ(SectionInputError, 1) << t;
        EXPECT_FALSE(SectionInputErrorText.empty());
        EXPECT_EQ(SectionMomentResistances[0], 0.0f);
        EXPECT_EQ(SectionMomentResistances[1], 0.0f);
        EXPECT_EQ(SectionShearResistance, 0.0f);
    }
    SetSection({{6, 600}, {40, 600}, {40, 600}}, 600, 0, 1);
    Evaluate(5.0);
    EXPECT_EQ(SectionInputError, 0) << "a thin layer without a finger joint is fine";
}

}  // namespace
