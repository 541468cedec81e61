// The gamma method against hand formulas: plain bending of a section without cross layers, the
// EN 1995-1-1 Annex B gamma method for two and three sub-sections, the a_2 rule and the flip, the
// acoustic two-pass section, the mass per metre, and the refusal of sections that cannot be computed.
#include "section_fixture.h"

#include <algorithm>
#include <cstring>

using namespace section_test;

namespace {

// Moduli in N/mm². kE24 belongs to material 0, kE30 to material 1 and to the acoustic board,
// material 3. The hand formulas take lengths in mm, while the program's span input is in metres.
constexpr double kE24 = 11000, kE30 = 12000, kGr = 50;
constexpr double kM = 100e6;   // reference moment 100 kNm in N·mm
constexpr double kV = 100e3;   // reference shear 100 kN in N

// Turns a cross layer into a joint stiffness per mm of span: modulus times loaded width over
// thickness. A 20 mm layer with 600 mm contact gives 50 * 600 / 20 = 1500 N/mm². The share scales
// the width for a cross layer with gaps.
Joint CrossJoint(double t, double contact, double share = 1.0) { return Joint{t, kGr * contact * share / t}; }

// ---- one sub-section ----

struct PlainCase {
    const char *name;
    // Listed from the bottom upwards, so index k here is layer k + 1 in the program's one-based
    // arrays.
    std::vector<Layer> layers;
};

// No layer here is a cross layer, so nothing can slip and the span has no influence on the
// expected values. The results go to the Single* tables instead of the per-sub-section ones.
TEST(SingleSubSection, StiffnessAndEdgeStressesFollowPlainBendingTheory) {
    const PlainCase cases[] = {
        {"symmetric three layers", {{30, 600}, {40, 500}, {30, 600}}},
        {"unequal layers", {{20, 600}, {40, 400}, {30, 500}}},
        {"single layer", {{80, 600}}},
    };
    for (const PlainCase &c : cases) {
        SetSection(c.layers);
        Evaluate(5.0);
        ASSERT_EQ(SectionInputError, 0) << c.name;
        // EI = E * sum(b t³/12 + A d²) about the common centroid.
        const Part whole = MakePart(c.layers, kE24);
        ExpectRelative(EffectiveBendingStiffness, kE24 * whole.I, 2e-6, c.name);
        ExpectRelative(PositionResultTables.Stiffness[0], kE24 * whole.I, 2e-6, c.name);
        ExpectRelative(PositionResultTables.SingleCentroidHeight[0], whole.Z, 2e-6, c.name);
        // sigma = M z / I, tension positive at the bottom under a sagging moment.
        ExpectRelative(PositionResultTables.SingleBottomStress[0], kM * whole.Z / whole.I, 2e-6, c.name);
        ExpectRelative(PositionResultTables.SingleTopStress[0], -kM * (whole.H - whole.Z) / whole.I, 2e-6, c.name);
        // A lone sub-section counts as fully coupled in the working record, yet its row in the
        // position table remains zero. Code reading the table must not take that zero for a
        // decoupled section.
        EXPECT_FLOAT_EQ(SubSectionValues[1].Gamma, 1.0f) << c.name;
        EXPECT_FLOAT_EQ(PositionResultTables.Gamma[0][1], 0.0f) << c.name << ": sub-section tables stay empty";
        // Glue-joint shear tau = V S / (I b) with S the first moment of the part below the joint.
        double below = 0, s = 0;
        // Stops one layer short because the first moment is back at zero at the top edge, where
        // there is no joint. In the symmetric case the first joint has s = 600 * 30 * 35 = 630000
        // mm³, which gives 100e3 * 630000 / (49.47e6 * 500), about 2.55 N/mm².
        for (size_t k = 0; k + 1 < c.layers.size(); ++k) {
            const Layer &l = c.layers[k];
            s += l.B * l.T * (whole.Z - (below + l.T / 2));
            below += l.T;
            // Shear passes only where both boards touch, so the narrower neighbour sets the glue
            // width.
            const double contact = std::min(l.B, c.layers[k + 1].B);
            ExpectRelative(PositionResultTables.JointShear[0][k + 1], kV * s / (whole.I * contact), 2e-5, c.name);
        }
    }
}

// ---- three sub-sections, symmetric ----

std::vector<Layer> FiveLayers(double b5 = 600, double b = 600) {
    // b is the width of layers 1 and 3, b5 that of the top layer alone. Equal widths put the zero
    // line at mid-height, 70 mm, and a different b5 shifts a_2 away from zero.
    return {{30, b}, {20, 600, true}, {40, b}, {20, 600, true}, {30, b5}};
}

TEST(GammaMethod, SymmetricFiveLayerSectionMatchesAnnexB) {
    SetSection(FiveLayers());
    Evaluate(5.0);
    ASSERT_EQ(SectionInputError, 0);
    const Part p1 = MakePart({{30, 600}}, kE24), p2 = MakePart({{40, 600}}, kE24), p3 = p1;
    // By hand, gamma_1 = 1 / (1 + π² * 11000 * 18000 / (1500 * 5000²)), about 0.950. With a_1 = 70
    // - 15 = 55 mm, EI_ef comes to about 1.20e12 N·mm².
    const GammaResult r = GammaMethod({p1, p2, p3}, {CrossJoint(20, 600), CrossJoint(20, 600)}, 5000);
    ExpectRelative(PositionResultTables.Gamma[0][1], r.Gamma[1], 2e-6, "gamma_1");
    EXPECT_FLOAT_EQ(PositionResultTables.Gamma[0][2], 1.0f);
    ExpectRelative(PositionResultTables.Gamma[0][3], r.Gamma[3], 2e-6, "gamma_3");
    EXPECT_EQ(PositionResultTables.CentroidDistance[0][2], 0.0f) << "a_2 = 0 by symmetry";
    // The program stores the distance with its direction, negative for the sub-section below the
    // zero line, while the hand formula returns a magnitude. Hence the sign change for a_1 but not
    // for a_3.
    ExpectRelative(-PositionResultTables.CentroidDistance[0][1], r.A[1], 2e-6, "a_1");
    ExpectRelative(PositionResultTables.CentroidDistance[0][3], r.A[3], 2e-6, "a_3");
    ExpectRelative(EffectiveBendingStiffness, r.EI, 1e-5, "EI_ef");
    // B.7/B.8: edge stress = E (gamma a ± h/2) M / EI_ef.
    ExpectRelative(PositionResultTables.BottomStress[0][1], kE24 * (r.Gamma[1] * r.A[1] + 15) * kM / r.EI, 1e-5, "bottom");
    ExpectRelative(PositionResultTables.TopStress[0][3], -kE24 * (r.Gamma[3] * r.A[3] + 15) * kM / r.EI, 1e-5, "top");
    EXPECT_EQ(SectionFlipped, 0);
}

TEST(GammaMethod, EachPositionKeepsItsOwnRow) {
    SetSection(FiveLayers());
    Evaluate(2.0, 3);
    // Both runs use the same section, so only the span separates the rows: gamma_1 is about 0.754
    // at 2 m and 0.965 at 6 m. If the second run wrote over the first, row 3 would show the larger
    // value.
    Evaluate(6.0, 9);
    const Part p1 = MakePart({{30, 600}}, kE24), p2 = MakePart({{40, 600}}, kE24);
    for (const auto &[row, span] : {std::pair{3, 2000.0}, std::pair{9, 6000.0}}) {
        const GammaResult r = GammaMethod({p1, p2, p1}, {CrossJoint(20, 600), CrossJoint(20, 600)}, span);
        ExpectRelative(PositionResultTables.Gamma[row][1], r.Gamma[1], 2e-6, "gamma_1 of the row's span");
        ExpectRelative(PositionResultTables.Stiffness[row], r.EI, 1e-5, "EI_ef of the row's span");
    }
    // No run used position 0, so its row must still be empty.
    EXPECT_EQ(PositionResultTables.Stiffness[0], 0.0f);
}

TEST(GammaMethod, ZeroSpanDecouplesTheSubSections) {
    const std::vector<Layer> layers = {{30, 600}, {20, 600, true}, {40, 600}};
    SetSection(layers);
    // The span squared stands in a denominator inside the gamma formula, so zero must be handled
    // as the limit gamma = 0. Each part then bends about its own centroid, and the expected
    // stiffness is 11000 * (1.35e6 + 3.2e6), about 5.0e10 N·mm².
    Evaluate(0.0);
    ASSERT_EQ(SectionInputError, 0);
    const Part p1 = MakePart({{30, 600}}, kE24), p2 = MakePart({{40, 600}}, kE24);
    EXPECT_EQ(PositionResultTables.Gamma[0][1], 0.0f);
    EXPECT_EQ(PositionResultTables.CentroidDistance[0][2], 0.0f);
    ExpectRelative(EffectiveBendingStiffness, kE24 * p1.I + kE24 * p2.I, 2e-6, "E1 I1 + E2 I2");
    for (float v : {SectionMomentResistances[0], SectionMomentResistances[1], SectionShearResistance})
        EXPECT_TRUE(std::isfinite(v));
}

TEST(GammaMethod, VeryLongSpanApproachesTheRigidSection) {
    SetSection(FiveLayers());
    // A span of 2000 m makes the slip term in gamma about 3e-7, so the joints act almost as rigid.
    // The centroids are heights above the bottom edge, and by symmetry the common one lies at 70
    // mm.
    Evaluate(2000.0);
    // Rigid glue: the longitudinal layers about their common centroid, cross layers carry nothing.
    const double y[] = {15, 70, 125}, t[] = {30, 40, 30};
    double ei = 0;
    for (int k = 0; k < 3; ++k) ei += kE24 * (600 * t[k] * t[k] * t[k] / 12 + 600 * t[k] * (y[k] - 70) * (y[k] - 70));
    // Any slip takes stiffness away, so the limit must be approached from below.
    EXPECT_LT(EffectiveBendingStiffness, ei);
    ExpectRelative(EffectiveBendingStiffness, ei, 1e-4, "rigid limit");
}

// ---- a_2 rule and flip ----

// Width of the top layer that gives the wanted a_2 (bisection on the independent formula).
double TopWidthForA2(double target) {
    // The search relies on a_2 falling as the top layer widens: it is 0 at 500 mm by symmetry and
    // about -2.9 mm at 600 mm. A target outside that range would silently end at one of the
    // bounds. Eighty halvings exhaust the precision of a double.
    double lo = 500, hi = 600;
    for (int it = 0; it < 80; ++it) {
        const double mid = (lo + hi) / 2;
        const Part p1 = MakePart({{30, 500}}, kE24), p2 = MakePart({{40, 500}}, kE24), p3 = MakePart({{30, mid}}, kE24);
        const GammaResult r = GammaMethod({p1, p2, p3}, {CrossJoint(20, 500), CrossJoint(20, 500)}, 5000);
        (r.A[2] > target ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

TEST(GammaMethod, SmallNegativeA2IsTakenAsZero) {
    // The value -0.1 lies between the flip limit of -0.2 and zero, where a_2 is set to zero and
    // the section keeps its orientation.
    SetSection(FiveLayers(TopWidthForA2(-0.1), 500), 500);
    SectionSpanInput = 5.0f;
    ComputeSectionValues();
    EXPECT_EQ(SectionFlipped, 0);
    EXPECT_EQ(PositionResultTables.CentroidDistance[0][2], 0.0f);
    EXPECT_EQ(SectionInputError, 0);
}

TEST(GammaMethod, A2BelowMinusPointTwoFlipsTheSectionAndKeepsItsStiffness) {
    const double b5 = TopWidthForA2(-0.3);
    SetSection(FiveLayers(b5, 500), 500);
    SectionSpanInput = 5.0f;
    // Run without the later steps, this call leaves the section turned, so SectionFlipped and the
    // working distances can be checked in that state.
    ComputeSectionValues();
    EXPECT_EQ(SectionFlipped, 1);
    // The table records the turn for this position, whereas SectionFlipped is a working flag that
    // is cleared once the layers are back in order.
    EXPECT_EQ(PositionResultTables.Flipped[0], 1);
    EXPECT_EQ(SectionInputError, 0);
    EXPECT_NEAR(PositionResultTables.CentroidDistance[0][2], 0.3, 1e-3) << "turned over, a_2 changes sign";
    const Part p1 = MakePart({{30, 500}}, kE24), p2 = MakePart({{40, 500}}, kE24), p3 = MakePart({{30, b5}}, kE24);
    const GammaResult r = GammaMethod({p1, p2, p3}, {CrossJoint(20, 500), CrossJoint(20, 500)}, 5000);
    ExpectRelative(EffectiveBendingStiffness, r.EI, 1e-5, "EI_ef is independent of the orientation");
}

// The same element laid upside down is computed without a flip; a sagging moment on one is a hogging
// moment on the other, its bottom finger joint the other's top one, its first joint the other's last.
// A short span (0.5 m) keeps the sub-sections loosely coupled, so the edge and the block joint govern.
std::vector<Layer> SevenLayers(double bTop, bool upsideDown = false) {
    // Both outer sub-sections have two layers, so there is a glue joint inside each one that can
    // be made a block joint. Reversing comes last, which puts the layer of width bTop at the
    // bottom.
    std::vector<Layer> l = {{30, 500}, {30, 500}, {20, 600, true}, {40, 500}, {20, 600, true}, {30, 500}, {30, bTop}};
    if (upsideDown) std::reverse(l.begin(), l.end());
    return l;
}

TEST(GammaMethod, FlippedSectionGivesTheResistancesOfTheElementLaidUpsideDown) {
    // The bracket is wide because at 0.5 m span gamma times area of an outer part cannot exceed
    // 1250 * 500² / (π² * 11000), about 2878 mm². Extra width therefore moves a_2 only slowly.
    double lo = 500, hi = 3000;
    for (int it = 0; it < 80; ++it) {
        const double mid = (lo + hi) / 2;
        (IndependentGamma(SevenLayers(mid), 500, 500).A[2] > -0.3 ? lo : hi) = mid;
    }
    const double bTop = (lo + hi) / 2;
    struct Case { const char *name; int finger, block; };
    float plainSagging = 0, plainShear = 0;
    // The plain case has to come first, since the other two compare their resistances with the
    // values it stores.
    for (const Case c : {Case{"plain", 0, 0}, Case{"finger joint", 1, 0}, Case{"block joint", 0, 1}}) {
        SetSection(SevenLayers(bTop), 500, c.finger, 0, c.block);
        Evaluate(0.5);
        ASSERT_EQ(PositionResultTables.Flipped[0], 1) << c.name;
        // Copied now because the second SetSection and Evaluate below overwrite these globals.
        const float sagging = SectionMomentResistances[0], hogging = SectionMomentResistances[1];
        const float shear = SectionShearResistance;
        if (c.finger == 0 && c.block == 0) {
            plainSagging = sagging;
            plainShear = shear;
        }
        if (c.finger) {
            EXPECT_LT(sagging, 0.9f * plainSagging) << "the finger joint governs";
        }
        if (c.block) {
            EXPECT_LT(shear, 0.9f * plainShear) << "the block joint governs";
        }
        // Everything is mirrored with the layers: the bottom finger joint becomes the top one, and
        // joint 1 of the six joints becomes joint 6.
        SetSection(SevenLayers(bTop, true), 500, 0, c.finger, c.block ? 6 : 0);
        Evaluate(0.5);
        ASSERT_EQ(PositionResultTables.Flipped[0], 0) << c.name;
        EXPECT_NEAR(sagging, -SectionMomentResistances[1], 1e-4 * sagging) << c.name;
        // Hogging resistances are negative, so the tolerance is taken from the sagging value; one
        // scaled by hogging would be negative and could never be met.
        EXPECT_NEAR(hogging, -SectionMomentResistances[0], 1e-4 * sagging) << c.name;
        EXPECT_NEAR(shear, SectionShearResistance, 1e-4 * shear) << c.name;
    }
}

TEST(GammaMethod, FlippingTwiceRestoresEveryArray) {
    SetSection({{30, 500}, {20, 600, true}, {40, 450}, {20, 600, true}, {25, 550}}, 400);
    // These two widths differ from each other and from the 400 mm of the other joints, so a joint
    // that ends up in the wrong place is noticed.
    ContactWidth[3] = 420;
    ContactWidth[5] = 380;
    SectionSpanInput = 4.0f;
    ComputeSectionValues();
    ASSERT_EQ(SectionFlipped, 0);
    // Ten entries cover the one-based layer numbers with index 0 left over. The copies hold the
    // state before any turn.
    float thickness[10], width[10];
    std::memcpy(thickness, GammaLayerThickness, sizeof thickness);
    std::memcpy(width, GammaNetWidth, sizeof width);
    int32_t contact[10];
    std::memcpy(contact, GammaContactWidth, sizeof contact);
    SubSectionRecord subs[4];
    CrossLayerRecord crosses[3];
    LayerSectionRecord layers[10];
    std::copy(SubSectionValues, SubSectionValues + 4, subs);
    std::copy(CrossLayerValues, CrossLayerValues + 3, crosses);
    std::copy(LayerSectionValues, LayerSectionValues + 10, layers);

    FlipSection();
    // Entry i is the joint between layers i - 1 and i, so with five layers entry 5 moves to 7 - 5
    // = 2.
    EXPECT_EQ(GammaContactWidth[2], 380) << "the top joint comes to the bottom";
    EXPECT_FLOAT_EQ(GammaLayerThickness[1], 25.0f);
    // Layer i moves to 6 - i, so the upper cross layer in position 4 becomes the first one, in
    // position 2.
    EXPECT_EQ(CrossLayerValues[1].Position, 2);
    FlipSection();
    EXPECT_EQ(SectionFlipped, 1) << "every call marks the section turned; the caller clears it";
    SectionFlipped = 0;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(GammaLayerThickness[i], thickness[i]);
        EXPECT_EQ(GammaNetWidth[i], width[i]);
        EXPECT_EQ(GammaContactWidth[i], contact[i]);
        EXPECT_EQ(LayerSectionValues[i].Area, layers[i].Area);
    }
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(SubSectionValues[k].Height, subs[k].Height);
        EXPECT_EQ(SubSectionValues[k].Area, subs[k].Area);
        EXPECT_EQ(SubSectionValues[k].E, subs[k].E);
        // Centroid and gamma may differ by a few units in the last place after two turns, while
        // the heights, areas and moduli around them must match exactly.
        EXPECT_FLOAT_EQ(SubSectionValues[k].Centroid, subs[k].Centroid);
        EXPECT_FLOAT_EQ(SubSectionValues[k].Gamma, subs[k].Gamma);
        EXPECT_EQ(SubSectionValues[k].LayerCount, subs[k].LayerCount);
        EXPECT_EQ(SubSectionValues[k].BottomStress, subs[k].BottomStress);
    }
    EXPECT_FLOAT_EQ(SubSectionValues[2].Distance, subs[2].Distance);
    for (int m = 1; m <= 2; ++m) {
        EXPECT_EQ(CrossLayerValues[m].Position, crosses[m].Position);
        EXPECT_EQ(CrossLayerValues[m].ContactWidth, crosses[m].ContactWidth);
    }
    // The model itself is never turned.
    EXPECT_FLOAT_EQ(LayerThickness[1], 30.0f);
    EXPECT_EQ(ContactWidth[5], 380);
}

TEST(GammaMethod, NoZeroLineInTheMiddleEitherWayIsReportedAndComputedWithA2Zero) {
    // By hand a_2 is about -99 mm as entered and +99 mm turned over, but the middle sub-section is
    // only 20 mm thick. The zero line is outside it in both orientations, so turning cannot help.
    SetSection({{20, 600}, {20, 600, true}, {20, 600}, {20, 600, true}, {200, 600}});
    Evaluate(5.0);
    // This is a message with results still computed, unlike a refusal, which leaves zeros.
    // SectionInputError alone therefore does not tell whether the numbers are usable.
    EXPECT_EQ(SectionInputError, 1);
    EXPECT_EQ(SectionInputErrorTitle, "Information");
    EXPECT_EQ(SectionInputErrorText,
              "Es liegt keine Spannungsnullinie in Teilquerschnitt 2.\rDer eingegebene Querschnitt kann nach dem\r"
              "gamma-Verfahren nicht berechnet werden!");
    EXPECT_EQ(SectionFlipped, 0);
    EXPECT_EQ(PositionResultTables.CentroidDistance[0][2], 0.0f);
    EXPECT_FLOAT_EQ(GammaLayerThickness[5], 200.0f) << "layer order as entered";
    EXPECT_TRUE(std::isfinite(EffectiveBendingStiffness) && EffectiveBendingStiffness > 0);
}

// ---- acoustic board: two passes ----

std::vector<Layer> AcousticSection() {
    // Material 3 in the bottom layer marks the acoustic board. With its cross layer it forms the
    // part that the second pass leaves out.
    return {{25, 600, false, 3}, {20, 600, true}, {30, 600}, {20, 600, true}, {40, 600}};
}

TEST(AcousticSection, StiffnessFromTheWholeSectionResistancesFromTheSectionAboveTheBoard) {
    SetSection(AcousticSection(), 600, 1, 1);
    // The slotted board keeps 74.7 % of its width and of its glue joint (600 -> 448.2 mm, 448 mm).
    const Part board = MakePart({{25, 600 * 0.747}}, kE30);
    const Part middle = MakePart({{30, 600}}, kE24), top = MakePart({{40, 600}}, kE24);
    const GammaResult whole = GammaMethod({board, middle, top}, {CrossJoint(20, 448), CrossJoint(20, 600)}, 5000);
    // Guards the comparison itself: between -0.2 and 0 the program replaces a_2 by zero, and the
    // plain formula would no longer give the same stiffness.
    ASSERT_TRUE(whole.A[2] >= 0 || whole.A[2] < -0.2);
    // The second pass starts at layer 3, so two sub-sections and one cross joint remain.
    const GammaResult upper = GammaMethod({middle, top}, {CrossJoint(20, 600)}, 5000);

    for (int run = 0; run < 3; ++run) {  // the reduction applies once however often it is computed
        Evaluate(5.0, run);
        ASSERT_EQ(SectionInputError, 0);
        ExpectRelative(FirstPassBendingStiffness, whole.EI, 1e-5, "first pass");
        ExpectRelative(PositionResultTables.FirstStiffness[run], whole.EI, 1e-5, "first pass table");
        ExpectRelative(EffectiveBendingStiffness, upper.EI, 1e-5, "second pass");
        EXPECT_EQ(GammaPassState.PassMode, 2);
        EXPECT_EQ(GammaPassState.FirstLayer, 3);
    }
    // The reduced widths must not remain in the model. If they did, the next run would reduce
    // 448.2 mm again.
    EXPECT_FLOAT_EQ(NetWidth[1], 600.0f);
    EXPECT_EQ(ContactWidth[2], 600);
    EXPECT_EQ(AcousticReductionApplied, 0);
    // Mass of the whole section with the reduced board: 5 kN/m³ over 9.81 m/s².
    const double mass = (25 * 448.2 + 20 * 600 + 30 * 600 + 20 * 600 + 40 * 600) * 1e-6 * 5000 / 9.81;
    ExpectRelative(SectionMassPerMetre, mass, 1e-5, "mass");

    const float sagging = SectionMomentResistances[0], hogging = SectionMomentResistances[1];
    const float shear = SectionShearResistance;
    // The layers above the board entered as a section of their own, with the same finger joints,
    // must give the same resistances.
    SetSection({{30, 600}, {20, 600, true}, {40, 600}}, 600, 1, 1);
    Evaluate(5.0);
    EXPECT_NEAR(sagging, SectionMomentResistances[0], 1e-5 * sagging);
    EXPECT_NEAR(hogging, SectionMomentResistances[1], 1e-5 * sagging);
    EXPECT_NEAR(shear, SectionShearResistance, 1e-5 * shear);
}

TEST(AcousticSection, SecondPassThatFlipsMatchesTheSameLayersComputedAlone) {
    // Above the board a thick lower part and a thin upper part: the zero line leaves sub-section 2.
    SetSection({{25, 600, false, 3}, {20, 600, true}, {80, 600}, {20, 600, true}, {20, 600}}, 600, 1, 0, 3);
    SectionSpanInput = 5.0f;
    ComputeSectionValues();
    ASSERT_EQ(SectionInputError, 0);
    EXPECT_EQ(SectionFlipped, 1) << "the second pass turned the layers above the board";
    // Only layers 3 to 5 are mirrored in the second pass, layer i going to 8 - i, so the 20 mm top
    // layer arrives at index 3.
    EXPECT_EQ(GammaLayerThickness[1], 25.0f) << "the board and its cross layer stay where they are";
    EXPECT_EQ(GammaLayerThickness[3], 20.0f);
    const GammaResult upper = IndependentGamma({{80, 600}, {20, 600, true}, {20, 600}}, 600, 5000);
    ExpectRelative(EffectiveBendingStiffness, upper.EI, 1e-5, "second pass");
    // Both steps work on the section as it is turned, so they have to run before FlipSection
    // restores the entered order.
    ComputeUnitUtilisations();
    ComputeSectionResistances();
    FlipSection();
    SectionFlipped = 0;
    EXPECT_EQ(GammaLayerThickness[3], 80.0f);
    EXPECT_EQ(GammaContactWidth[3], 600);
    const float sagging = SectionMomentResistances[0], hogging = SectionMomentResistances[1];
    const float shear = SectionShearResistance;

    // Without the board and its cross layer the numbering drops by two, so block joint 3 becomes
    // joint 1.
    SetSection({{80, 600}, {20, 600, true}, {20, 600}}, 600, 1, 0, 1);
    Evaluate(5.0);
    EXPECT_EQ(PositionResultTables.Flipped[0], 1);
    EXPECT_NEAR(sagging, SectionMomentResistances[0], 1e-5 * sagging);
    EXPECT_NEAR(hogging, SectionMomentResistances[1], 1e-5 * sagging);
    EXPECT_NEAR(shear, SectionShearResistance, 1e-5 * shear);
}

// ---- mass ----

TEST(SectionMass, LayersCrossSharesExtraRowsAndAdditionalWeight) {
    SetSection({{30, 600}, {20, 600, true, 0, 60}, {40, 600}});
    AdditionalSelfWeight = 12.5f;
    ExtraRowValues.TopOn = 1;
    ExtraRowValues.TopThickness = 20;
    ExtraRowValues.TopBoardWidth = 600;
    ExtraRowValues.TopShare = 50;
    ExtraRowValues.BottomOn = 1;
    ExtraRowValues.BottomLowerThickness = 10;
    ExtraRowValues.BottomUpperThickness = 15;
    ExtraRowValues.BottomBoardWidth = 600;
    ExtraRowValues.BottomShare = 60;
    ExtraRowValues.BottomSlots = 1;
    Evaluate(4.0);
    // The same factor appears below as 0.0005 / 0.981. The three layers have 18000 + 7200 + 24000
    // = 49200 mm² and weigh about 25.1 kg/m.
    const double density = 5000 / 9.81 * 1e-6;  // kg/m per mm² of section
    const double layers = (30 * 600 + 20 * 600 * 0.6 + 40 * 600) * density;
    // The share reduces the top row and the upper bottom layer, while the slotted lower layer
    // takes only the factor 0.747. That makes 6000 + 4482 + 5400 = 15882 mm², about 8.1 kg/m; the
    // extra 12.5 is added as it stands, for a total of about 45.7.
    const double rows = 20 * 600 * 0.5 * 0.0005 / 0.981 + 0.747 * 10 * 600 * 0.0005 / 0.981 + 15 * 600 * 0.6 * 0.0005 / 0.981;
    ExpectRelative(SectionMassPerMetre, layers + rows + 12.5, 1e-5, "mass");
}

// ---- refusals ----

void ExpectRefusedAndFinite(const char *what) {
    // A refusal needs both flags, a text and zeroed results, so that no number from an earlier
    // section can pass for a current one.
    EXPECT_EQ(SectionInputError, 1) << what;
    EXPECT_EQ(SectionComputationRefused, 1) << what;
    EXPECT_FALSE(SectionInputErrorText.empty()) << what;
    EXPECT_EQ(SectionFlipped, 0) << what;
    for (float v : {EffectiveBendingStiffness, SectionMomentResistances[0], SectionMomentResistances[1],
                    SectionShearResistance, PositionResultTables.Stiffness[0], PositionResultTables.BottomStress[0][1],
                    PositionResultTables.SingleBottomStress[0], PositionResultTables.ZeroLineShear[0][1]}) {
        EXPECT_TRUE(std::isfinite(v)) << what;
        EXPECT_EQ(v, 0.0f) << what;
    }
}

TEST(SectionRefusal, SectionsThatCannotBeComputedAreRefusedWithFiniteZeroResults) {
    // The second pass would begin at layer 3, which a section of two layers does not have.
    SetSection({{25, 600, false, 3}, {30, 600}});
    Evaluate(5.0);
    ExpectRefusedAndFinite("acoustic board with nothing above its cross layer");

    SetSection({{30, 600}, {20, 600, true}, {20, 600, true}, {30, 600}, {30, 600}});
    Evaluate(5.0);
    ExpectRefusedAndFinite("two adjacent cross layers leave a sub-section without layers");

    // The centroid is at 60 mm, inside the middle layer that spans 40 to 80 mm. Its width of 0
    // would be the divisor of the shear stress there.
    SetSection({{40, 600}, {40, 0}, {40, 600}}, 500);
    Evaluate(5.0);
    ExpectRefusedAndFinite("no width at the zero line");

    SetSection({{40, 600}, {40, 600}, {40, 600}});
    ReferenceForces[0] = 0.0f;
    Evaluate(5.0);
    ExpectRefusedAndFinite("reference shear 0");

    SetSection({{40, 600}, {20, 600, true}, {40, 600}}, 600);
    // Overrides the 600 mm given by SetSection, so it has to follow that call. Entry 3 is the
    // joint between the cross layer and the top layer.
    ContactWidth[3] = 0;
    Evaluate(5.0);
    ExpectRefusedAndFinite("glue joint without contact width");
}

TEST(SectionRefusal, AFreshComputationAfterARefusalStartsClean) {
    SetSection({{25, 600, false, 3}, {30, 600}});
    Evaluate(5.0);
    ASSERT_EQ(SectionComputationRefused, 1);
    // A sound section straight after a refused one shows that the refusal flag does not carry
    // over.
    SetSection({{40, 600}, {40, 600}, {40, 600}});
    Evaluate(5.0);
    EXPECT_EQ(SectionComputationRefused, 0);
    EXPECT_EQ(SectionInputError, 0);
    EXPECT_GT(SectionShearResistance, 0.0f);
}

}  // namespace

namespace {

// Any section, sound or not, leaves finite values: computed ones, or zeros with the refusal set.
TEST(SectionRefusal, ArbitrarySectionsNeverLeaveInfiniteOrUndefinedValues) {
    // A fixed seed lets a given build repeat the same sections, so the trial number in a failure
    // message can be reproduced.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t range) {
        // The multiplication wraps modulo 2^32 by design. The low eight bits are dropped because
        // they repeat with short periods in such a generator. The result runs from 0 to range - 1,
        // so range must not be 0.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    int computed = 0, refused = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        std::vector<Layer> layers;
        const int n = 1 + static_cast<int>(next(8));
        for (int i = 1; i <= n; ++i) {
            // Thickness runs from 0 to 44 mm, and about one layer in four gets a random width from
            // 0 to 699 mm, so empty layers occur too.
            Layer l{static_cast<double>(next(45)), static_cast<double>(next(4) == 0 ? next(700) : 600)};
            l.Cross = next(3) == 0;
            // Only the bottom layer can draw material 3, the acoustic board.
            l.Material = static_cast<int>(next(i == 1 ? 4 : 3));
            l.Share = static_cast<int>(1 + next(100));
            layers.push_back(l);
        }
        // About one section in five starts with no contact width at all. The last argument is a
        // block joint from 0 to n - 1, with 0 for none, as n layers have n - 1 joints.
        SetSection(layers, next(5) == 0 ? 0 : static_cast<int>(next(650)), static_cast<int>(next(2)),
                   static_cast<int>(next(2)), static_cast<int>(next(static_cast<uint32_t>(n))));
        for (int i = 2; i <= n; ++i)
            if (next(6) == 0) ContactWidth[i] = static_cast<int32_t>(next(3));
        // The span includes 0 m, and the position varies so that rows other than the first are
        // written as well.
        Evaluate(static_cast<double>(next(12)), static_cast<int>(next(12)));
        const int p = SectionPositionIndex;
        bool finite = std::isfinite(EffectiveBendingStiffness) && std::isfinite(FirstPassBendingStiffness) &&
                      std::isfinite(SectionMomentResistances[0]) && std::isfinite(SectionMomentResistances[1]) &&
                      std::isfinite(SectionShearResistance) && std::isfinite(SectionMassPerMetre);
        for (int k = 1; k <= 3; ++k)
            finite = finite && std::isfinite(PositionResultTables.BottomStress[p][k]) &&
                     std::isfinite(PositionResultTables.ZeroLineShear[p][k]) && std::isfinite(PositionResultTables.Gamma[p][k]);
        for (int i = 1; i <= 8; ++i) finite = finite && std::isfinite(PositionResultTables.JointShear[p][i]);
        ASSERT_TRUE(finite) << "trial " << trial;
        EXPECT_EQ(SectionFlipped, 0);
        if (SectionComputationRefused) {
            ++refused;
            EXPECT_EQ(SectionInputError, 1);
            EXPECT_EQ(SectionShearResistance, 0.0f);
        } else {
            ++computed;
            // Sagging resistance is stored as positive and hogging as negative; zero is accepted
            // for both.
            EXPECT_GE(SectionMomentResistances[0], 0.0f) << "trial " << trial;
            EXPECT_LE(SectionMomentResistances[1], 0.0f) << "trial " << trial;
        }
    }
    // Both kinds must really occur for the check to mean anything.
    EXPECT_GT(computed, 300) << refused;
    EXPECT_GT(refused, 300) << computed;
}

}  // namespace

namespace {

// A sub-section of mixed grades is computed with the weakest family it holds: any glulam layer makes
// it GL24h, otherwise any C24 layer makes it C24, otherwise C30 (the acoustic board counts as C30).
TEST(GammaMethod, SubSectionGradeFollowsItsLayers) {
    struct Case { int lower1, lower2, upper1, upper2; float eLower, eUpper; };
    // The family decides, not the lowest modulus: materials 2 and 0 together give 11600, although
    // material 0 alone gives 11000. The rows also swap the roles of the lower and upper parts, so
    // one grade used for the whole section would fail.
    const Case cases[] = {
        {0, 1, 1, 1, 11000, 12000},
        {2, 0, 1, 2, 11600, 11600},
        {1, 1, 0, 0, 12000, 11000},
    };
    for (const Case &c : cases) {
        SetSection({{30, 600, false, c.lower1}, {30, 600, false, c.lower2}, {20, 600, true},
                    {30, 600, false, c.upper1}, {30, 600, false, c.upper2}});
        Evaluate(5.0);
        ASSERT_EQ(SectionInputError, 0);
        EXPECT_EQ(SubSectionValues[1].E, c.eLower);
        EXPECT_EQ(SubSectionValues[2].E, c.eUpper);
    }
}

}  // namespace
