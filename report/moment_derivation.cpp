// Characteristic sagging and hogging moment resistances of one position, derived from the stresses
// per reference moment and the strengths: the candidates per sub-section edge and centroid, and the
// governing values. The stress over strength ratios are formed as the section routines form them,
// so that the governing values are the resistances the verification used.
#include "report/report.h"

#include <cmath>

namespace {

// |M_ref| / (|sigma| / f): the moment at which the stress reaches the strength; inf for no stress.
float Candidate(float stress, float strength, float mRef) {
    return std::fabs(mRef) / (std::fabs(stress) / strength);
}

MomentCandidate Plain(MomentMember member, float stress, float strength, float mRef, float sign) {
    return {member, strength, 1.0f, sign * Candidate(stress, strength, mRef)};
}

// The edge in tension under sagging carries the reduced strength f_m * k_KZ.
MomentCandidate SaggingFingerJoint(MomentMember member, float stress, float fm, float factor, float mRef) {
    return {member, fm, factor, std::fabs(mRef) / (std::fabs(stress) / factor / fm)};
}

MomentCandidate HoggingFingerJoint(MomentMember member, float stress, float fm, float factor, float mRef) {
    return {member, fm, factor, -(std::fabs(mRef) / (std::fabs(stress) / fm / factor))};
}

// The hogging check of an edge whose finger joint serves the sagging check: the verification takes
// the sagging ratio (with 1/k_KZ) back by k_KZ; formed so, the value is the one that was verified.
MomentCandidate HoggingPlainBesideFingerJoint(float stress, float fm, float factor, float mRef) {
    return {MomentMember::LowerEdge, fm, 1.0f, -(std::fabs(mRef) / (std::fabs(stress) / factor / fm * factor))};
}

MomentCandidate CentreCandidate(float sc, bool tension, const AppendixStrengths &f, float mRef, float sign) {
    return tension ? Plain(MomentMember::CentroidTension, sc, f.Ft0, mRef, sign)
                   : Plain(MomentMember::CentroidCompression, sc, f.Fc0, mRef, sign);
}

float SmallestOf(float a, float b, float c) {
    float m = a;
    if (b < m) m = b;
    if (c < m) m = c;
    return m;
}

float LargestOf(float a, float b, float c) {
    float m = a;
    if (b > m) m = b;
    if (c > m) m = c;
    return m;
}

}  // namespace

MomentDerivation DeriveMomentResistances(const AppendixPosition &p) {
    MomentDerivation d;
    const int n = p.SubSectionCount;
    if (n < 2 || n > 3) return d;
    const float mRef = p.ReferenceMoment;
    const float kzo = FingerJointFactorOf(p.TopThickness), kzu = FingerJointFactorOf(p.BottomThickness);
    d.Sagging.GroupCount = d.Hogging.GroupCount = n;
    d.Sagging.Resistance = 1.0e14f;
    d.Hogging.Resistance = -1.0e14f;
    for (int g = 0; g < n; ++g) {
        // Printed from the real top down; a turned position is numbered from the real top.
        const int k = p.Flipped ? g + 1 : n - g;
        const int storage = p.Flipped ? n - k + 1 : k;
        const AppendixSubSection &s = p.Sub[k];
        const float upper = p.Flipped ? -s.BottomStress : s.TopStress;
        const float lower = p.Flipped ? -s.TopStress : s.BottomStress;
        const float centre = p.Flipped ? -s.CentroidStress : s.CentroidStress;
        // The strengths belong to the sub-section itself, counted from the real bottom.
        const AppendixStrengths &f = p.Strength[storage];
        const bool top = g == 0, bottom = g == n - 1;

        MomentGroup &sag = d.Sagging.Groups[g];
        sag.PrintedNumber = k;
        sag.StorageIndex = storage;
        sag.Upper = (top && p.FingerJointTop && centre > 0.0f)
                        ? SaggingFingerJoint(MomentMember::UpperEdgeFingerJoint, upper, f.Fm, kzo, mRef)
                        : Plain(MomentMember::UpperEdge, upper, f.Fm, mRef, 1.0f);
        sag.Centre = CentreCandidate(centre, centre > 0.0f, f, mRef, 1.0f);
        sag.Lower = (bottom && p.FingerJointBottom && centre > 0.0f)
                        ? SaggingFingerJoint(MomentMember::LowerEdgeFingerJoint, lower, f.Fm, kzu, mRef)
                        : Plain(MomentMember::LowerEdge, lower, f.Fm, mRef, 1.0f);

        // Under a hogging moment a negative centroid stress means tension.
        MomentGroup &hog = d.Hogging.Groups[g];
        hog.PrintedNumber = k;
        hog.StorageIndex = storage;
        hog.Upper = (top && p.FingerJointTop && centre < 0.0f)
                        ? HoggingFingerJoint(MomentMember::UpperEdgeFingerJoint, upper, f.Fm, kzo, mRef)
                        : Plain(MomentMember::UpperEdge, upper, f.Fm, mRef, -1.0f);
        hog.Centre = CentreCandidate(centre, centre < 0.0f, f, mRef, -1.0f);
        if (bottom && p.FingerJointBottom && centre < 0.0f)
            hog.Lower = HoggingFingerJoint(MomentMember::LowerEdgeFingerJoint, lower, f.Fm, kzu, mRef);
        else if (bottom && p.FingerJointBottom)
            hog.Lower = HoggingPlainBesideFingerJoint(lower, f.Fm, kzu, mRef);
        else
            hog.Lower = Plain(MomentMember::LowerEdge, lower, f.Fm, mRef, -1.0f);
    }
    // Governing values by sub-section from the real bottom, as the tables store them.
    for (int g = n - 1; g >= 0; --g) {
        MomentGroup &sag = d.Sagging.Groups[g];
        sag.Governing = SmallestOf(sag.Upper.Value, sag.Centre.Value, sag.Lower.Value);
        if (sag.Governing < d.Sagging.Resistance) d.Sagging.Resistance = sag.Governing;
        MomentGroup &hog = d.Hogging.Groups[g];
        hog.Governing = LargestOf(hog.Upper.Value, hog.Centre.Value, hog.Lower.Value);
        if (hog.Governing > d.Hogging.Resistance) d.Hogging.Resistance = hog.Governing;
    }
    return d;
}

MomentDerivation DeriveWholeSectionMoments(const AppendixPosition &p) {
    MomentDerivation d;
    const float mRef = p.ReferenceMoment;
    const float kzo = FingerJointFactorOf(p.TopThickness), kzu = FingerJointFactorOf(p.BottomThickness);
    const float fm = p.Strength[1].Fm;
    const float top = p.WholeTopStress, bottom = p.WholeBottomStress;
    d.Sagging.GroupCount = d.Hogging.GroupCount = 1;

    MomentGroup &sag = d.Sagging.Groups[0];
    sag.PrintedNumber = sag.StorageIndex = 1;
    sag.Lower = p.FingerJointBottom ? SaggingFingerJoint(MomentMember::LowerEdgeFingerJoint, bottom, fm, kzu, mRef)
                                    : Plain(MomentMember::LowerEdge, bottom, fm, mRef, 1.0f);
    sag.Upper = Plain(MomentMember::UpperEdge, top, fm, mRef, 1.0f);
    d.Sagging.Resistance = 1.0e11f;
    if (sag.Lower.Value < d.Sagging.Resistance) d.Sagging.Resistance = sag.Lower.Value;
    if (sag.Upper.Value < d.Sagging.Resistance) d.Sagging.Resistance = sag.Upper.Value;
    sag.Governing = d.Sagging.Resistance;

    MomentGroup &hog = d.Hogging.Groups[0];
    hog.PrintedNumber = hog.StorageIndex = 1;
    hog.Upper = p.FingerJointTop ? HoggingFingerJoint(MomentMember::UpperEdgeFingerJoint, top, fm, kzo, mRef)
                                 : Plain(MomentMember::UpperEdge, top, fm, mRef, -1.0f);
    hog.Lower = p.FingerJointBottom ? HoggingPlainBesideFingerJoint(bottom, fm, kzu, mRef)
                                    : Plain(MomentMember::LowerEdge, bottom, fm, mRef, -1.0f);
    d.Hogging.Resistance = -1.0e11f;
    if (hog.Upper.Value > d.Hogging.Resistance) d.Hogging.Resistance = hog.Upper.Value;
    if (hog.Lower.Value > d.Hogging.Resistance) d.Hogging.Resistance = hog.Lower.Value;
    hog.Governing = d.Hogging.Resistance;
    return d;
}
