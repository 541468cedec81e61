// Section resistances per unit action: the stresses that the gamma method left for the reference
// moment and shear are turned into utilisation ratios (stress over strength) in the section's own
// order, and reduced to the sagging and hogging moment resistances and the shear resistance.
#include "section/section.h"

#include <cmath>
#include <string>
#include <utility>


namespace {

// One sub-section as the section stands the right way up (k = 1 lowest).
struct OwnSubSection {
    float Bottom = 0, Top = 0, Centre = 0;     // stresses per reference moment, tension positive
    float FirstMoment = 0, Shear = 0;          // S0, tau0
    float Fm = 0, Ft0 = 0, Fc0 = 0, Fv = 0;    // design strengths f'
    int32_t LayerCount = 0;
};

struct OwnSection {
    int S = 1;
    OwnSubSection Sub[4];
    float CrossFr[3] = {0, 0, 0};              // rolling-shear strength f_r' of own cross layer m
    float BottomThickness = 0, TopThickness = 0;
};

float Strength(float f) { return f * StrengthFactors[0] * StrengthFactors[1] / MaterialDivisor; }

// A turned section is read back: entry S-k+1 of the turned values, stresses negated, edges exchanged.
OwnSection ReadOwnSection() {
    OwnSection own;
    const int s = SubSectionCount;
    const bool flipped = SectionFlipped == 1;
    own.S = s;
    for (int k = 1; k <= s; ++k) {
        const SubSectionRecord &e = SubSectionValues[flipped ? s - k + 1 : k];
        OwnSubSection &o = own.Sub[k];
        o.Bottom = flipped ? -e.TopStress : e.BottomStress;
        o.Top = flipped ? -e.BottomStress : e.TopStress;
        o.Centre = flipped ? -e.CentroidStress : e.CentroidStress;
        o.FirstMoment = e.ZeroLineFirstMoment;
        o.Shear = e.ZeroLineShear;
        o.Fm = Strength(e.Fm);
        o.Ft0 = Strength(e.Ft0);
        o.Fc0 = Strength(e.Fc0);
        o.Fv = Strength(e.Fv);
        o.LayerCount = e.LayerCount;
    }
    const int count = GammaCrossLayerCount;
    for (int m = 1; m <= count; ++m) own.CrossFr[m] = Strength(CrossLayerValues[flipped ? count - m + 1 : m].Fr);
    const int n = LayerCount, lowest = GammaPassState.LayerOffset + 1;
    own.BottomThickness = GammaLayerThickness[flipped ? n : lowest];
    own.TopThickness = GammaLayerThickness[flipped ? lowest : n];
    return own;
}

float OwnJointStress(int i) {
    const int n = LayerCount, o = GammaPassState.LayerOffset;
    return LayerSectionValues[SectionFlipped == 1 ? n - i + o : i].JointShear;
}

void RefuseResistances(const char *text) {
    if (!SectionComputationRefused) {
        SectionComputationRefused = 1;
        SectionInputError = 1;
        SectionInputErrorTitle = "Achtung";
        SectionInputErrorText = std::string(text) + "\rDer Querschnitt kann nicht berechnet werden.";
    }
    UnitUtilisations = UnitUtilisationsRecord{};
    SectionMomentResistances[0] = SectionMomentResistances[1] = 0.0f;
    SectionShearResistance = 0.0f;
}

// 1 - 6/t: the finger joint weakens an outer layer by its 6 mm tip length.
float FingerJointFactor(float thickness) { return 1.0f - 6.0f / thickness; }

}  // namespace

void ComputeUnitUtilisations() {
    UnitUtilisations = UnitUtilisationsRecord{};
    for (float &f : JointShearFactors) f = 1.0f;
    JointShearFactors[0] = 0.0f;
    if (SectionComputationRefused) return;
    const OwnSection own = ReadOwnSection();
    const bool bottomJoint = FingerJointsApplied[0] == 1, topJoint = FingerJointsApplied[1] == 1;
    // A layer of 6 mm or less has no sound section left beside a finger joint.
    if ((bottomJoint && !(own.BottomThickness > 6.0f)) || (topJoint && !(own.TopThickness > 6.0f))) {
        RefuseResistances("Eine keilgezinkte Randlamelle muss dicker als 6 mm sein.");
        return;
    }
    const float mRef = ReferenceForces[1];
    UnitUtilisationsRecord &u = UnitUtilisations;
    for (int k = 1; k <= own.S; ++k) {
        const OwnSubSection &s = own.Sub[k];
        u.Shear[k] = (s.FirstMoment > 0.0f) ? s.Shear / s.Fv : 0.0f;
        u.BottomBending[k] = std::fabs(s.Bottom) / s.Fm;
        if (k == 1 && bottomJoint && mRef > 0.0f)
            u.BottomBending[k] = std::fabs(s.Bottom) / FingerJointFactor(own.BottomThickness) / s.Fm;
        u.TopBending[k] = std::fabs(s.Top) / s.Fm;
        if (k == own.S && topJoint && mRef < 0.0f)
            u.TopBending[k] = std::fabs(s.Top) / FingerJointFactor(own.TopThickness) / s.Fm;
        u.Centroid[k] = (s.Centre > 0.0f) ? std::fabs(s.Centre) / s.Ft0 : std::fabs(s.Centre) / s.Fc0;
    }

    const int n = LayerCount, f = GammaPassState.FirstLayer, p = SectionPositionIndex;
    for (int j = 1; j <= n - 1; ++j) JointShearFactors[j] = (AppliedJointOptions[j] == 1) ? 2.0f : 1.0f;

    const int n1 = own.Sub[1].LayerCount, n2 = own.Sub[2].LayerCount;
    const bool secondPass = GammaPassState.SecondPassFlag == 1;
    for (int i = f; i <= n - 1; ++i) {
        const float tau = OwnJointStress(i);
        const int region = (i <= n1 + 1) ? 1 : (i <= n1 + n2 + 2) ? 2 : 3;
        if (region == 3) {
            u.Joint[i] = std::fabs(JointShearFactors[i] * tau) / own.Sub[3].Fv;
            continue;
        }
        int c = 0;
        if (CrossLayerFlag[i] == 1) c = i;
        else if (CrossLayerFlag[i + 1] == 1) c = i + 1;
        if (c == 0) {
            u.Joint[i] = std::fabs(JointShearFactors[i] * tau) / own.Sub[region].Fv;
            continue;
        }
        // Rolling shear in a cross layer laid with gaps: the stress acts on its share of wood only.
        const int m = (region == 1 || secondPass) ? 1 : 2;
        u.Joint[i] = std::fabs((100.0f / static_cast<float>(CrossShare[c])) * tau) / own.CrossFr[m];
        if (p >= 0 && p < kPositionCount) PositionResultTables.JointCrossShare[p][c] = static_cast<float>(CrossShare[c]);
    }
}

void ComputeSectionResistances() {
    if (SectionComputationRefused) {
        SectionMomentResistances[0] = SectionMomentResistances[1] = 0.0f;
        SectionShearResistance = 0.0f;
        return;
    }
    const OwnSection own = ReadOwnSection();
    const UnitUtilisationsRecord &u = UnitUtilisations;
    const float mRef = ReferenceForces[1], vRef = ReferenceForces[0];
    const bool bottomJoint = FingerJointsApplied[0] == 1, topJoint = FingerJointsApplied[1] == 1;
    const int s = own.S;

    // Bending: the finger-joint factor belongs to the edge in tension under each sign of moment.
    float sagging = 0.0f, hogging = 0.0f;
    for (int k = 1; k <= s; ++k) {
        float bottomPos = u.BottomBending[k], topPos = u.TopBending[k];
        float bottomNeg = u.BottomBending[k], topNeg = u.TopBending[k];
        if (k == 1 && bottomJoint) {
            if (mRef < 0.0f) bottomPos = bottomPos / FingerJointFactor(own.BottomThickness);
            if (mRef > 0.0f) bottomNeg = bottomNeg * FingerJointFactor(own.BottomThickness);
        }
        if (k == s && topJoint) {
            if (mRef < 0.0f) topPos = topPos * FingerJointFactor(own.TopThickness);
            if (mRef > 0.0f) topNeg = topNeg / FingerJointFactor(own.TopThickness);
        }
        if (bottomPos > sagging) sagging = bottomPos;
        if (topPos > sagging) sagging = topPos;
        if (bottomNeg > hogging) hogging = bottomNeg;
        if (topNeg > hogging) hogging = topNeg;
    }
    const float bendingPos = std::fabs(mRef) / sagging;
    const float bendingNeg = std::fabs(mRef) / hogging;

    // Centroid: tension or compression parallel to the grain; a reversed moment swaps the two.
    float centrePos = 0.0f, centreNeg = 0.0f;
    for (int k = 1; k <= s; ++k) {
        const OwnSubSection &o = own.Sub[k];
        if (u.Centroid[k] > centrePos) centrePos = u.Centroid[k];
        const float reversed = (o.Centre > 0.0f) ? std::fabs(o.Centre) / o.Fc0 : std::fabs(o.Centre) / o.Ft0;
        if (reversed > centreNeg) centreNeg = reversed;
    }
    if (mRef < 0.0f) std::swap(centrePos, centreNeg);
    const float normalPos = (centrePos == 0.0f) ? 1.0e10f : std::fabs(mRef) / centrePos;
    const float normalNeg = (centreNeg == 0.0f) ? 1.0e10f : std::fabs(mRef) / centreNeg;

    SectionMomentResistances[0] = (bendingPos < normalPos) ? bendingPos : normalPos;
    SectionMomentResistances[1] = -((bendingNeg < normalNeg) ? bendingNeg : normalNeg);

    float shear = 0.0f;
    for (int k = 1; k <= s; ++k)
        if (u.Shear[k] > shear) shear = u.Shear[k];
    for (int i = GammaPassState.FirstLayer; i <= LayerCount - 1; ++i)
        if (u.Joint[i] > shear) shear = u.Joint[i];
    SectionShearResistance = vRef / shear;

    if (!std::isfinite(SectionMomentResistances[0]) || !std::isfinite(SectionMomentResistances[1]) ||
        !std::isfinite(SectionShearResistance))
        RefuseResistances("Die Widerst\xC3\xA4nde des Querschnitts sind nicht endlich.");
}
