// Characteristic shear resistance of one position: the candidates at the zero line of every
// sub-section and in every joint between two layers, and the smallest of them. Ratios are formed as
// the section routines form them, and a joint next to a cross layer takes rolling shear before the
// halving of a "Blockfuge", as there: the printed V_Rk is the one that was verified.
#include "report/report.h"

#include <cmath>
#include <limits>

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// V_ref / (tau / f): the shear force at which the stress reaches the strength.
float ZeroLineValue(float tau, float fv, float vRef) { return (tau > 0.0f) ? vRef / (tau / fv) : kUnbounded; }

float JointValue(float stressFactor, float tau, float strength, float vRef) {
    const float ratio = std::fabs(stressFactor * tau) / strength;
    return (ratio > 0.0f) ? vRef / ratio : kUnbounded;
}

// Sub-section of joint j, counted from the real bottom, by the cross layers' layer numbers.
int SubSectionOfJoint(const AppendixPosition &p, int j) {
    int i = 1;
    if (!(j < p.CrossLayerNumber[1])) {
        if (p.SubSectionCount > 1) i = 2;
        if (p.CrossLayerNumber[2] != 0 && j >= p.CrossLayerNumber[2] && p.SubSectionCount > 2) i = 3;
    }
    return i;
}

// The cross layer a joint touches (1 before 2, the one below the joint before the one above), 0 for
// none; `shareLayer` receives the layer whose share applies.
int TouchedCrossLayer(const AppendixPosition &p, int j, int *shareLayer) {
    for (int k = 1; k <= 2; ++k) {
        const int c = p.CrossLayerNumber[k];
        if (c == 0) continue;
        if (j == c || j + 1 == c) {
            *shareLayer = c;
            return k;
        }
    }
    return 0;
}

void Consider(ShearDerivation &d, float value) {
    if (value < d.Resistance) d.Resistance = value;
}

JointCandidate PlainOrBlockJoint(const AppendixPosition &p, int j, int jj, int i, float modulus) {
    JointCandidate c;
    c.Joint = j;
    c.StorageIndex = jj;
    c.SubSection = i;
    c.FirstMoment = p.JointFirstMoment[jj] / modulus;
    c.Modulus = modulus;
    c.Width = p.ContactWidth[j + 1];
    const float tau = p.JointShear[jj];
    c.Coefficient = tau / p.ReferenceShear;
    const float fv = p.Strength[i].Fv;
    if (p.JointDivisor[j] == 2.0f) {
        c.Rule = JointRule::Blockfuge;
        c.Strength = 0.5f * fv;
        c.Value = JointValue(2.0f, tau, fv, p.ReferenceShear);
    } else {
        c.Strength = fv;
        c.Value = JointValue(1.0f, tau, fv, p.ReferenceShear);
    }
    return c;
}

}  // namespace

ShearDerivation DeriveShearResistances(const AppendixPosition &p) {
    ShearDerivation d;
    const int n = p.SubSectionCount;
    if (n < 2 || n > 3) return d;
    const float vRef = p.ReferenceShear;
    d.ZeroLineCount = n;
    for (int i = 1; i <= n; ++i) {
        ZeroLineCandidate &z = d.ZeroLines[i - 1];
        const AppendixSubSection &s = p.Sub[i];
        const int m = p.Flipped ? n - i + 1 : i;
        z.PrintedNumber = i;
        z.StorageIndex = m;
        // Edge stresses of one sign: the zero line lies outside. Their product, not their ratio,
        // decides: a zero edge stress still bounds a zero line.
        z.HasZeroLine = !(s.BottomStress * s.TopStress > 0.0f);
        z.Value = kUnbounded;
        if (!z.HasZeroLine) continue;
        z.FirstMoment = s.ZeroLineFirstMoment / s.Modulus;
        z.Modulus = s.Modulus;
        z.Width = s.ZeroLineWidth;
        z.Coefficient = s.ZeroLineShear / vRef;
        z.Strength = p.Strength[m].Fv;
        z.Value = ZeroLineValue(s.ZeroLineShear, z.Strength, vRef);
        Consider(d, z.Value);
    }
    const int offset = p.FirstLayer - 1;
    for (int j = p.LayerCount - 1; j >= p.FirstLayer && d.JointCount < 8; --j) {
        const int i = SubSectionOfJoint(p, j);
        // A turned position holds its joints and sub-sections from the real top.
        const int jj = p.Flipped ? p.LayerCount - j + offset : j;
        const float modulus = p.Sub[p.Flipped ? n - i + 1 : i].Modulus;
        int shareLayer = 0;
        const int k = TouchedCrossLayer(p, j, &shareLayer);
        JointCandidate c = PlainOrBlockJoint(p, j, jj, i, modulus);
        if (k != 0) {
            // Rolling shear acts on the cross layer's share of wood.
            c.CrossJoint = true;
            c.Share = p.JointCrossShare[shareLayer];
            const float tau = p.JointShear[jj];
            c.Coefficient = tau / vRef * 100.0f / c.Share;
            c.Rule = JointRule::RollingShear;
            c.Strength = p.CrossRollingStrength[k];
            c.Value = JointValue(100.0f / c.Share, tau, c.Strength, vRef);
        }
        Consider(d, c.Value);
        d.Joints[d.JointCount++] = c;
    }
    return d;
}

ShearDerivation DeriveWholeSectionShear(const AppendixPosition &p) {
    ShearDerivation d;
    const float vRef = p.ReferenceShear, e = p.WholeModulus;
    const AppendixSubSection &s = p.Sub[1];
    d.ZeroLineCount = 1;
    ZeroLineCandidate &z = d.ZeroLines[0];
    z.PrintedNumber = z.StorageIndex = 1;
    z.FirstMoment = s.ZeroLineFirstMoment / e;
    z.Modulus = e;
    z.Width = s.ZeroLineWidth;
    z.Coefficient = s.ZeroLineShear / vRef;
    z.Strength = p.Strength[1].Fv;
    z.Value = ZeroLineValue(s.ZeroLineShear, z.Strength, vRef);
    Consider(d, z.Value);
    for (int j = p.LayerCount - 1; j >= p.FirstLayer && d.JointCount < 8; --j) {
        JointCandidate c = PlainOrBlockJoint(p, j, j, 1, e);
        Consider(d, c.Value);
        d.Joints[d.JointCount++] = c;
    }
    return d;
}
