// The appendix's derivation of the characteristic resistances from one position's section values:
// every candidate recomputed here from hand-made position records, and the governing values of real
// sections against the resistances the section routines computed for the verification.
#include "report/report.h"
#include "program/conventions.h"
#include "section/section.h"
#include "tests/section/section_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

void ExpectClose(double actual, double expected, const char *what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 2e-6) << what;
}

// Two sub-sections the right way up, C24 below and C30 above, sagging stresses per 100 kNm.
AppendixPosition TwoSubSections() {
    AppendixPosition p;
    p.SubSectionCount = 2;
    p.CrossLayerCount = 1;
    p.LayerCount = 4;
    p.FirstLayer = 1;
    p.CrossLayerNumber[1] = 2;
    p.CrossRollingStrength[1] = 1.1f;
    p.Sub[1] = {};
    p.Sub[1].BottomStress = 52.866f;
    p.Sub[1].CentroidStress = 30.0f;
    p.Sub[1].TopStress = 10.0f;
    p.Sub[2].BottomStress = 20.0f;
    p.Sub[2].CentroidStress = -15.0f;
    p.Sub[2].TopStress = -40.0f;
    p.Strength[1] = {24.0f, 14.5f, 21.0f, 4.0f};
    p.Strength[2] = {30.0f, 18.0f, 23.0f, 4.0f};
    p.BottomThickness = 26.5f;
    p.TopThickness = 20.0f;
    return p;
}

double Candidate(double f, double stress) { return f / std::fabs(stress / 100.0); }

TEST(MomentDerivation, BottomFingerJointReducesTheSaggingLowerEdgeOfTheBottomSubSection) {
    AppendixPosition p = TwoSubSections();
    p.FingerJointBottom = true;
    const MomentDerivation d = DeriveMomentResistances(p);
    ASSERT_EQ(d.Sagging.GroupCount, 2);
    // Normal position: from the top sub-section down.
    EXPECT_EQ(d.Sagging.Groups[0].PrintedNumber, 2);
    EXPECT_EQ(d.Sagging.Groups[1].PrintedNumber, 1);
    const MomentCandidate &lower = d.Sagging.Groups[1].Lower;
    EXPECT_EQ(lower.Member, MomentMember::LowerEdgeFingerJoint);
    // f_m,k 24 with a 26.5 mm bottom layer: k_KZ,u 0.774, 18.6 N/mm2, +M_Rk 35.12 kNm.
    EXPECT_EQ(AppendixNumber(lower.Factor, 3), "0.774");
    EXPECT_EQ(AppendixNumber(lower.Strength * lower.Factor, 1), "18.6");
    EXPECT_EQ(AppendixNumber(lower.Value, 2), "35.12");
    // Hogging: the bottom is in compression, so the plain member; the top finger joint is off.
    EXPECT_EQ(d.Hogging.Groups[1].Lower.Member, MomentMember::LowerEdge);
    EXPECT_EQ(d.Hogging.Groups[0].Upper.Member, MomentMember::UpperEdge);
}

TEST(MomentDerivation, EveryCandidateOfANormalPositionRecomputed) {
    AppendixPosition p = TwoSubSections();
    p.FingerJointTop = true;
    const MomentDerivation d = DeriveMomentResistances(p);
    const double kzo = 1.0 - 6.0 / 20.0;
    // Top group (sub-section 2, C30): sagging centroid in compression, hogging in tension.
    const MomentGroup &top = d.Sagging.Groups[0];
    EXPECT_EQ(top.StorageIndex, 2);
    EXPECT_EQ(top.Upper.Member, MomentMember::UpperEdge) << "the top is compressed under sagging";
    ExpectClose(top.Upper.Value, Candidate(30.0, -40.0), "sagging upper");
    EXPECT_EQ(top.Centre.Member, MomentMember::CentroidCompression);
    ExpectClose(top.Centre.Value, Candidate(23.0, -15.0), "sagging centroid");
    ExpectClose(top.Lower.Value, Candidate(30.0, 20.0), "sagging lower");
    const MomentGroup &topHog = d.Hogging.Groups[0];
    EXPECT_EQ(topHog.Upper.Member, MomentMember::UpperEdgeFingerJoint);
    ExpectClose(topHog.Upper.Value, -30.0 * kzo / (40.0 / 100.0), "hogging upper with finger joint");
    EXPECT_EQ(topHog.Centre.Member, MomentMember::CentroidTension);
    ExpectClose(topHog.Centre.Value, -Candidate(18.0, 15.0), "hogging centroid");
    // Bottom group (sub-section 1, C24).
    const MomentGroup &bottom = d.Sagging.Groups[1];
    EXPECT_EQ(bottom.Centre.Member, MomentMember::CentroidTension);
    ExpectClose(bottom.Centre.Value, Candidate(14.5, 30.0), "sagging centroid bottom");
    ExpectClose(bottom.Lower.Value, Candidate(24.0, 52.866), "sagging lower bottom");
    EXPECT_EQ(d.Hogging.Groups[1].Centre.Member, MomentMember::CentroidCompression);
    // Governing: the smallest sagging candidate, the hogging one nearest zero.
    double smallest = 1e30, nearest = -1e30;
    for (const MomentGroup &g : d.Sagging.Groups)
        if (g.PrintedNumber) smallest = std::min({smallest, (double)g.Upper.Value, (double)g.Centre.Value, (double)g.Lower.Value});
    for (const MomentGroup &g : d.Hogging.Groups)
        if (g.PrintedNumber) nearest = std::max({nearest, (double)g.Upper.Value, (double)g.Centre.Value, (double)g.Lower.Value});
    EXPECT_EQ(d.Sagging.Resistance, (float)smallest);
    EXPECT_EQ(d.Hogging.Resistance, (float)nearest);
    EXPECT_LT(d.Hogging.Resistance, 0.0f);
}

TEST(MomentDerivation, AFlippedPositionIsReadFromTheRealTopWithNegatedStresses) {
    // Three sub-sections computed upside down: index 1 is the real top.
    AppendixPosition p;
    p.SubSectionCount = 3;
    p.Flipped = true;
    p.FingerJointTop = p.FingerJointBottom = true;
    p.TopThickness = 30.0f;
    p.BottomThickness = 20.0f;
    // Turned section under the opposite moment: real top (turned 1) in tension here.
    p.Sub[1].BottomStress = 40.0f; p.Sub[1].CentroidStress = 30.0f; p.Sub[1].TopStress = 20.0f;
    p.Sub[2].BottomStress = 5.0f; p.Sub[2].CentroidStress = 0.0f; p.Sub[2].TopStress = -5.0f;
    p.Sub[3].BottomStress = -20.0f; p.Sub[3].CentroidStress = -30.0f; p.Sub[3].TopStress = -45.0f;
    p.Strength[1] = {24.0f, 14.5f, 21.0f, 4.0f};
    p.Strength[2] = {28.0f, 16.0f, 22.0f, 4.0f};
    p.Strength[3] = {30.0f, 18.0f, 23.0f, 4.0f};
    const MomentDerivation d = DeriveMomentResistances(p);
    const int printed[3] = {1, 2, 3}, stored[3] = {3, 2, 1};
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(d.Sagging.Groups[g].PrintedNumber, printed[g]);
        EXPECT_EQ(d.Sagging.Groups[g].StorageIndex, stored[g]);
    }
    // Real top group: upper edge = -(turned lower edge) = -40, so compressed under sagging; its
    // strengths are those of the real top sub-section (index 3 from the bottom).
    const MomentGroup &top = d.Sagging.Groups[0];
    EXPECT_EQ(top.Upper.Member, MomentMember::UpperEdge);
    ExpectClose(top.Upper.Value, Candidate(30.0, 40.0), "upper edge of the real top");
    EXPECT_EQ(top.Centre.Member, MomentMember::CentroidCompression);
    ExpectClose(top.Centre.Value, Candidate(23.0, 30.0), "centroid of the real top");
    EXPECT_EQ(d.Hogging.Groups[0].Upper.Member, MomentMember::UpperEdgeFingerJoint);
    // The middle centroid on the neutral axis: compression member both ways, unbounded, a dash.
    EXPECT_EQ(d.Sagging.Groups[1].Centre.Member, MomentMember::CentroidCompression);
    EXPECT_EQ(d.Hogging.Groups[1].Centre.Member, MomentMember::CentroidCompression);
    EXPECT_EQ(d.Sagging.Groups[1].Centre.Value, kInf);
    EXPECT_EQ(AppendixNumber(d.Sagging.Groups[1].Centre.Value, 2), "-");
    EXPECT_EQ(AppendixNumber(d.Hogging.Groups[1].Centre.Value, 2), "-");
    // Real bottom: lower edge = -(turned top edge) = +45 in tension: the finger joint member.
    const MomentGroup &bottom = d.Sagging.Groups[2];
    EXPECT_EQ(bottom.Lower.Member, MomentMember::LowerEdgeFingerJoint);
    ExpectClose(bottom.Lower.Value, 24.0 * (1.0 - 6.0 / 20.0) / 0.45, "lower edge of the real bottom");
    EXPECT_LT(d.Sagging.Resistance, 1.0e10f) << "an unbounded candidate never governs";
}

TEST(MomentDerivation, WholeSectionTakesTheFingerJointsOnTheEdgesInTension) {
    AppendixPosition p;
    p.SubSectionCount = 1;
    p.WholeBottomStress = 50.0f;
    p.WholeTopStress = -60.0f;
    p.Strength[1].Fm = 24.0f;
    p.FingerJointBottom = p.FingerJointTop = true;
    p.BottomThickness = 26.5f;
    p.TopThickness = 40.0f;
    const MomentDerivation d = DeriveWholeSectionMoments(p);
    const MomentGroup &s = d.Sagging.Groups[0], &h = d.Hogging.Groups[0];
    EXPECT_EQ(s.Lower.Member, MomentMember::LowerEdgeFingerJoint);
    EXPECT_EQ(s.Upper.Member, MomentMember::UpperEdge);
    EXPECT_EQ(h.Upper.Member, MomentMember::UpperEdgeFingerJoint);
    EXPECT_EQ(h.Lower.Member, MomentMember::LowerEdge);
    ExpectClose(s.Lower.Value, 24.0 * (1 - 6 / 26.5) / 0.5, "sagging lower");
    ExpectClose(s.Upper.Value, 24.0 / 0.6, "sagging upper");
    ExpectClose(h.Upper.Value, -24.0 * (1 - 6 / 40.0) / 0.6, "hogging upper");
    ExpectClose(h.Lower.Value, -24.0 / 0.5, "hogging lower");
    EXPECT_EQ(d.Sagging.Resistance, std::min(s.Lower.Value, s.Upper.Value));
    EXPECT_EQ(d.Hogging.Resistance, std::max(h.Upper.Value, h.Lower.Value));
    // No stress at all: the start values stay, and print as a dash.
    p.WholeBottomStress = p.WholeTopStress = 0.0f;
    const MomentDerivation none = DeriveWholeSectionMoments(p);
    EXPECT_EQ(none.Sagging.Resistance, 1.0e11f);
    EXPECT_EQ(none.Hogging.Resistance, -1.0e11f);
    EXPECT_EQ(AppendixNumber(none.Sagging.Resistance, 2), "-");
}

// Shear: four layers, cross layer 2; joints 3 (plain, Blockfuge), 2 (above the cross layer) and 1
// (below it, itself marked "Blockfuge").
AppendixPosition ShearRecord() {
    AppendixPosition p = TwoSubSections();
    for (int k = 1; k <= 2; ++k) {
        p.Sub[k].Modulus = 11000.0f;
        p.Sub[k].ZeroLineFirstMoment = 11000.0f * 2.0e5f;
        p.Sub[k].ZeroLineWidth = 600.0f;
    }
    p.Sub[1].ZeroLineShear = 0.0f;  // edge stresses of one sign: no zero line
    p.Sub[2].ZeroLineShear = 0.8f;
    p.JointShear[1] = 0.30f;
    p.JointShear[2] = 0.35f;
    p.JointShear[3] = 0.50f;
    for (int j = 1; j <= 3; ++j) p.JointFirstMoment[j] = 1.0e9f * j;
    for (int j = 2; j <= 4; ++j) p.ContactWidth[j] = 600 + j;
    p.JointDivisor[1] = 2.0f;
    p.JointDivisor[2] = 1.0f;
    p.JointDivisor[3] = 2.0f;
    p.JointCrossShare[2] = 50.0f;
    return p;
}

TEST(ShearDerivation, ZeroLinesJointsAndTheGoverningValueRecomputed) {
    const AppendixPosition p = ShearRecord();
    const ShearDerivation d = DeriveShearResistances(p);
    ASSERT_EQ(d.ZeroLineCount, 2);
    EXPECT_FALSE(d.ZeroLines[0].HasZeroLine) << "sub-section 1 has edge stresses of one sign";
    EXPECT_EQ(d.ZeroLines[0].Value, kInf);
    const ZeroLineCandidate &z = d.ZeroLines[1];
    EXPECT_TRUE(z.HasZeroLine);
    ExpectClose(z.FirstMoment, 2.0e5, "S = ES / E");
    EXPECT_EQ(AppendixNumber(z.Coefficient, 4), "0.0080");
    ExpectClose(z.Value, 4.0 / (0.8 / 100.0), "zero-line V_Rk");

    ASSERT_EQ(d.JointCount, 3);
    const JointCandidate &j3 = d.Joints[0], &j2 = d.Joints[1], &j1 = d.Joints[2];
    EXPECT_EQ(j3.Joint, 3);
    EXPECT_EQ(j3.SubSection, 2);
    EXPECT_EQ(j3.Rule, JointRule::Blockfuge);
    EXPECT_EQ(j3.Strength, 2.0f) << "half of f_v,k 4.0";
    ExpectClose(j3.Value, 0.5 * 4.0 / (0.5 / 100.0), "Blockfuge halves the strength");
    EXPECT_EQ(j3.Width, 604);
    // Joint 2 lies above cross layer 2: rolling shear on the cross layer's share.
    EXPECT_TRUE(j2.CrossJoint);
    EXPECT_EQ(j2.Rule, JointRule::RollingShear);
    EXPECT_EQ(j2.Share, 50.0f);
    ExpectClose(j2.Coefficient, 0.35 / 100.0 * 100.0 / 50.0, "stress on the share");
    ExpectClose(j2.Value, 1.1 / (0.35 / 100.0) * 50.0 / 100.0, "rolling-shear V_Rk");
    // Joint 1 lies below the cross layer (share read at layer 2) and is marked "Blockfuge": rolling
    // shear governs the check there, as in the verification, and nothing is halved.
    EXPECT_EQ(j1.SubSection, 1);
    EXPECT_TRUE(j1.CrossJoint);
    EXPECT_EQ(j1.Share, 50.0f);
    EXPECT_EQ(j1.Rule, JointRule::RollingShear);
    ExpectClose(j1.Value, 1.1 / (0.30 / 100.0) * 0.5, "rolling shear before the Blockfuge halving");
    EXPECT_EQ(d.Resistance, std::min({z.Value, j3.Value, j2.Value, j1.Value}));
}

TEST(ShearDerivation, AZeroEdgeStressStillBoundsAZeroLine) {
    AppendixPosition p = ShearRecord();
    p.Sub[1].TopStress = 0.0f;  // a ratio of exactly 0
    p.Sub[1].ZeroLineShear = 0.0f;
    const ShearDerivation d = DeriveShearResistances(p);
    EXPECT_TRUE(d.ZeroLines[0].HasZeroLine);
    EXPECT_EQ(d.ZeroLines[0].Value, kInf) << "no shear stress: unbounded, never governing";
    p.Sub[1].TopStress = -1.0f;
    EXPECT_TRUE(DeriveShearResistances(p).ZeroLines[0].HasZeroLine);
}

TEST(ShearDerivation, AFlippedPositionMirrorsJointStressesAndSubSectionStrengths) {
    AppendixPosition p = ShearRecord();
    p.Flipped = true;
    p.Strength[1].Fv = 3.0f;  // real bottom
    p.Strength[2].Fv = 4.0f;  // real top
    p.Sub[1].BottomStress = -10.0f;  // turned sub-section 1 (real top) has a zero line
    p.Sub[1].ZeroLineShear = 0.6f;
    const ShearDerivation d = DeriveShearResistances(p);
    // Turned zero line 1 belongs to the real top sub-section 2 and takes its strength.
    EXPECT_EQ(d.ZeroLines[0].StorageIndex, 2);
    EXPECT_EQ(d.ZeroLines[0].Strength, 4.0f);
    ExpectClose(d.ZeroLines[0].Value, 4.0 / (0.6 / 100.0), "mirrored zero-line candidate");
    // Real joint 3 (top) is turned joint 4 - 3 = 1.
    EXPECT_EQ(d.Joints[0].Joint, 3);
    EXPECT_EQ(d.Joints[0].StorageIndex, 1);
    ExpectClose(d.Joints[0].Value, 0.5 * 4.0 / (0.30 / 100.0), "turned joint stress, real Blockfuge and strength");
}

TEST(ShearDerivation, WholeSectionJointsFromTheTopDownWithTheBlockfugeHalved) {
    AppendixPosition p;
    p.SubSectionCount = 1;
    p.LayerCount = 3;
    p.WholeModulus = 11000.0f;
    p.Sub[1].ZeroLineFirstMoment = 11000.0f * 3.0e5f;
    p.Sub[1].ZeroLineShear = 0.9f;
    p.Sub[1].ZeroLineWidth = 620.0f;
    p.Strength[1].Fv = 4.0f;
    p.JointShear[1] = 0.6f;
    p.JointShear[2] = 0.7f;
    p.JointDivisor[1] = 1.0f;
    p.JointDivisor[2] = 2.0f;
    const ShearDerivation d = DeriveWholeSectionShear(p);
    ExpectClose(d.ZeroLines[0].FirstMoment, 3.0e5, "S_GQ");
    ExpectClose(d.ZeroLines[0].Value, 4.0 / 0.009, "zero-line V_Rk");
    ASSERT_EQ(d.JointCount, 2);
    EXPECT_EQ(d.Joints[0].Joint, 2);
    EXPECT_EQ(d.Joints[0].Rule, JointRule::Blockfuge);
    ExpectClose(d.Joints[0].Value, 2.0 / 0.007, "halved joint");
    EXPECT_EQ(d.Joints[1].Rule, JointRule::Plain);
    ExpectClose(d.Joints[1].Value, 4.0 / 0.006, "plain joint");
    EXPECT_EQ(d.Resistance, d.Joints[0].Value);
}

// ---- real sections: the derivation gives back what the verification used ----

using section_test::Layer;

struct SectionCase {
    const char *name;
    std::vector<Layer> layers;
    int fingerBottom, fingerTop, blockJoint;
};

void ExpectDerivationMatchesSection(const char *name, int position) {
    const AppendixPosition a = ReadAppendixPosition(position, AppendixDataSet::Resistance);
    const bool whole = a.SubSectionCount < 2;
    const MomentDerivation m = whole ? DeriveWholeSectionMoments(a) : DeriveMomentResistances(a);
    const ShearDerivation v = whole ? DeriveWholeSectionShear(a) : DeriveShearResistances(a);
    EXPECT_EQ(m.Sagging.Resistance, SectionMomentResistances[0]) << name;
    EXPECT_EQ(m.Hogging.Resistance, SectionMomentResistances[1]) << name;
    EXPECT_EQ(v.Resistance, SectionShearResistance) << name;
}

TEST(ResistanceDerivation, GivesTheSectionRoutinesResistancesForEveryKindOfSection) {
    const std::vector<SectionCase> cases = {
        {"one sub-section, finger joints, Blockfuge", {{30, 620}, {40, 620}, {30, 620}}, 1, 1, 1},
        {"two sub-sections", {{40, 620}, {20, 620, true, 0, 50}, {60, 620, false, 1}}, 1, 0, 2},
        {"two sub-sections, turned", {{90, 620}, {20, 620, true}, {20, 620}}, 1, 1, 0},
        {"three sub-sections", {{30, 620}, {20, 620, true}, {40, 620}, {20, 620, true, 0, 80}, {30, 620}}, 1, 1, 3},
        {"three sub-sections, turned", {{20, 620}, {20, 620, true}, {30, 620, false, 1}, {20, 620, true, 0, 60}, {80, 620}}, 0, 1, 4},
    };
    for (const SectionCase &c : cases) {
        section_test::SetSection(c.layers, 0, c.fingerBottom, c.fingerTop, c.blockJoint);
        for (double span : {1.5, 4.0, 7.0}) {
            section_test::Evaluate(span, 1);
            ASSERT_EQ(SectionComputationRefused, 0) << c.name << ": " << SectionInputErrorText;
            ExpectDerivationMatchesSection(c.name, 1);
        }
    }
}

TEST(ResistanceDerivation, TheTurnedCasesAreTurned) {
    section_test::SetSection({{90, 620}, {20, 620, true}, {20, 620}});
    section_test::Evaluate(4.0, 2);
    EXPECT_EQ(PositionResultTables.Flipped[2], 1);
    section_test::SetSection({{20, 620}, {20, 620, true}, {30, 620, false, 1}, {20, 620, true, 0, 60}, {80, 620}});
    section_test::Evaluate(4.0, 2);
    EXPECT_EQ(PositionResultTables.Flipped[2], 1);
}

TEST(ResistanceDerivation, ThePrintedGammaFollowsFromThePrintedValues) {
    // gamma = 1 / (1 + pi² E A / (K l²)) from E, A and K as printed (0 decimals) and l_ef in mm.
    int turned = 0;
    for (const auto &layers : {std::vector<Layer>{{30, 620}, {20, 620, true}, {40, 620}, {20, 620, true, 0, 80}, {30, 620}},
                               std::vector<Layer>{{20, 620}, {20, 620, true, 0, 60}, {30, 620}, {20, 620, true}, {80, 620}}}) {
        section_test::SetSection(layers);
        const double span = 3.2;
        section_test::Evaluate(span, 3);
        const AppendixPosition a = ReadAppendixPosition(3, AppendixDataSet::Resistance);
        turned += a.Flipped ? 1 : 0;
        for (int k : {1, 3}) {
            const double e = std::stod(AppendixNumber(a.Sub[k].Modulus, 0));
            const double area = std::stod(AppendixNumber(a.Sub[k].Area, 0));
            const double K = std::stod(AppendixNumber(ConnectionStiffnessFor(a, k), 0));
            const double l = span * 1000.0, pi = std::acos(-1.0);
            const double gamma = 1.0 / (1.0 + pi * pi * e * area / (K * l * l));
            EXPECT_NEAR(gamma, std::stod(AppendixNumber(a.Sub[k].Gamma, 3)), 0.0006) << "gamma " << k << " flipped " << a.Flipped;
            // The printed K is the one of the printed cross layer with the same index q.
            int q = 0;
            const AppendixCrossLayer &c = a.Cross[CrossFor(a, k == 1 ? 1 : 2, &q)];
            EXPECT_EQ(q, k);
            EXPECT_FLOAT_EQ(ConnectionStiffnessFor(a, k), c.RollingShearModulus * c.ContactWidth * c.Share / c.Thickness);
        }
    }
    EXPECT_EQ(turned, 1) << "one normal and one turned position";
}

}  // namespace
