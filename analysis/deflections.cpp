// Deflection envelopes of the five serviceability cases (initial, final with creep, quasi-permanent):
// the unit-case deflections superposed with the factors of the design code, imposed loads patterned.
#include "analysis/analysis.h"
#include "analysis/envelope_sampling.h"
#include "input/input.h"

int32_t DeflectionPointCount = 0;
DeflectionExtremeRecord DeflectionExtremes;
int32_t DeflectionFieldPointCounts[7] = {};

namespace {

struct FieldLoad {
    float Q = 0.0f;  // line load
    float P = 0.0f;  // point load
    float A = 0.0f;  // its position from the left end of the field
};

// The load of unit case k (1 to 17) on field j.
FieldLoad CaseFieldLoad(int k, int j) {
    const UnitLoadCaseRecord &r = UnitLoadCaseResults[k - 1];
    FieldLoad load;
    if (k == 1) load.Q = PermanentLineLoads[j];
    else if (k == 2) load.P = PointLoadsG[j], load.A = PointLoadPositionsG[j];
    else if (k == 3) load.Q = SnowLineLoad;
    else if (k <= 10) load.Q = r.CaseLineLoads[j];
    else load.P = r.CasePointLoads[j].Load, load.A = static_cast<float>(r.CasePointLoads[j].Position);
    return load;
}

// A stiffness of 0 (a section the section routines refused) gives 0, never an infinite deflection;
// the refused section itself fails the bending check.
bool Stiff(int f) { return FieldStiffness[f] > 0.0f; }

float LeftEndMoment(const UnitLoadCaseRecord &r, int span) {
    return span == 1 ? r.ML : InnerSupportMoment(r, span - 1);
}
float RightEndMoment(const UnitLoadCaseRecord &r, int span) {
    if (span == 5) return SpanCountFlags[5] * r.MR;
    return InnerSupportFlags[span] * InnerSupportMoment(r, span) + SpanCountFlags[span] * r.MR;
}

// The deflections are single-precision values: every formula below is evaluated in float, term by
// term as written, with the case factor f in front.

// Deflection of span i of unit case k at x.
float SpanDeflection(int k, int i, float x, float f) {
    if (!Stiff(i)) return 0.0f;
    const UnitLoadCaseRecord &r = UnitLoadCaseResults[k - 1];
    const float l = FieldLengths[i];
    const float ml = LeftEndMoment(r, i), mr = RightEndMoment(r, i);
    const float xi = x / l;
    const FieldLoad load = CaseFieldLoad(k, i);
    const float x2 = x * x, x3 = x * x * x, l2 = l * l, l4 = l * l * l * l;
    const float xi3 = xi * xi * xi, xi4 = xi * xi * xi * xi;
    float point = 0.0f;
    if (load.P != 0.0f) {
        const float a = load.A;
        if (a >= x) {
            const float b = l - a;
            point = load.P * b * x * (l2 - b * b - x2) / (6.0f * l);
        } else {
            const float rest = l - x;
            point = load.P * a * rest * (l2 - a * a - rest * rest) / (6.0f * l);
        }
    }
    const float bracket = (ml / 3.0f + mr / 6.0f) * l * x - ml * x2 / 2.0f - (mr - ml) * x3 / (6.0f * l) +
                          load.Q * l4 / 24.0f * (xi4 - 2.0f * xi3 + xi) + point;
    return f / FieldStiffness[i] * bracket;
}

float LeftCantileverDeflection(int k, float x, float f) {
    const UnitLoadCaseRecord &r = UnitLoadCaseResults[k - 1];
    const float l0 = FieldLengths[0], l1 = FieldLengths[1];
    float w = 0.0f;
    if (Stiff(1)) {
        // Rotation of the first support under span 1's loads and end moments, carried over the lever arm.
        const FieldLoad span = CaseFieldLoad(k, 1);
        const float bracket = 2.0f * r.ML + InnerSupportFlags[1] * r.M1 + SpanCountFlags[1] * r.MR +
                              span.Q * (l1 * l1) / 4.0f +
                              span.P * span.A * (l1 - span.A) * (2.0f * l1 - span.A) / (l1 * l1);
        w = -f * l1 / (6.0f * FieldStiffness[1]) * (l0 - x) * bracket;
    }
    if (!Stiff(0)) return w;
    const FieldLoad own = CaseFieldLoad(k, 0);
    const float xi = x / l0;
    float point = 0.0f;
    if (own.P != 0.0f) {
        const float a = own.A, eta = (l0 - x) / l0;
        point = 3.0f * (eta * eta) * (l0 - a) / l0 - eta * eta * eta;
        if (a >= x) {
            const float lever = (a - x) / l0;
            point = point + lever * lever * lever;
        }
        point = own.P * (l0 * l0 * l0) / 6.0f * point;
    }
    const float bracket = own.Q * (l0 * l0 * l0 * l0) / 24.0f * (xi * xi * xi * xi - 4.0f * xi + 3.0f) + point;
    return w + f / FieldStiffness[0] * bracket;
}

float RightCantileverDeflection(int k, float x, float f) {
    const UnitLoadCaseRecord &r = UnitLoadCaseResults[k - 1];
    const float l6 = FieldLengths[6];
    // Rotation at the right end of the last span; the span-count flag picks that span.
    float rotation = 0.0f;
    for (int j = 1; j <= 5; ++j) {
        if (SpanCountFlags[j] == 0.0f || !Stiff(j)) continue;
        const float lj = FieldLengths[j];
        const FieldLoad span = CaseFieldLoad(k, j);
        const float bracket = span.Q * (lj * lj) / 4.0f +
                              span.P * span.A * (lj - span.A) * (lj + span.A) / (lj * lj) + LeftEndMoment(r, j) +
                              2.0f * r.MR;
        rotation = rotation + SpanCountFlags[j] * (lj / FieldStiffness[j]) * bracket;
    }
    const float w = -f * x / 6.0f * rotation;
    if (!Stiff(6)) return w;
    const FieldLoad own = CaseFieldLoad(k, 6);
    const float xi = x / l6;
    float point = 0.0f;
    if (own.P != 0.0f) {
        const float a = own.A;
        point = 3.0f * (xi * xi) * a / l6 - xi * xi * xi;
        if (a <= x) {
            const float lever = (x - a) / l6;
            point = point + lever * lever * lever;
        }
        point = own.P * (l6 * l6 * l6) / 6.0f * point;
    }
    const float bracket =
        own.Q * (l6 * l6 * l6 * l6) / 24.0f * (xi * xi * xi * xi - 4.0f * (xi * xi * xi) + 6.0f * (xi * xi)) + point;
    return w + f / FieldStiffness[6] * bracket;
}

float UnitDeflection(int k, int field, float x, float f) {
    if (field == 0) return LeftCantileverDeflection(k, x, f);
    if (field == 6) return RightCantileverDeflection(k, x, f);
    return SpanDeflection(k, field, x, f);
}

bool FieldSampled(int f) {
    if (f == 0) return CantileverChecks.Left != 0;
    if (f == 6) return CantileverChecks.Right != 0;
    return static_cast<float>(f) <= SpanCount;
}

// Factors on permanent, imposed and snow loads of serviceability case c.
void SetCaseFactors(int c) {
    const float kdef = DeformationFactor;
    const float q0 = LiveLoadPsi0, q2 = LiveLoadPsi2, s0 = SnowPsi0, s2 = SnowPsi2;
    const bool din = AnalysisControls.DinOption == 1;
    float g = 0.0f, q = 0.0f, s = 0.0f;
    switch (c) {
    case 1: g = din ? 0.0f : 1.0f, q = q0, s = 1.0f; break;
    case 2: g = din ? 0.0f : 1.0f, q = 1.0f, s = s0; break;
    case 3: g = din ? kdef : 1.0f + kdef, q = q0 + kdef * q2, s = 1.0f + kdef * s2; break;
    case 4: g = din ? kdef : 1.0f + kdef, q = 1.0f + kdef * q2, s = s0 + kdef * s2; break;
    default: g = 1.0f + kdef, q = (1.0f + kdef) * q2, s = (1.0f + kdef) * s2; break;
    }
    PartialFactorRecord.CombinationNumber = c;
    PartialFactorRecord.PermanentFactor = g;
    PartialFactorRecord.ImposedFactor = q;
    PartialFactorRecord.SnowFactor = s;
    PartialFactorRecord.PointCounter = 1;
}

// Samples the fields once for the five cases: the unit deflections of each case, its factor in
// front, are added to the case's envelopes in case order, as a pass per case would.
void SampleCases(const float (&factor)[6][18]) {
    const float step = TotalLength / static_cast<float>(DeflectionPointCount);
    const CaseFactor asIs{1.0f, 1.0f, 1.0f};  // the terms already carry their factor
    std::vector<float> xs;
    std::vector<float> unit;
    int32_t count = 0;
    for (int f = 0; f < 7; ++f) {
        int32_t fieldPoints = 0;
        if (FieldSampled(f) && FieldLengths[f] > 0.0f) {
            FieldPositions(FieldLengths[f], step, xs);
            const size_t first = static_cast<size_t>(count), n = xs.size();
            fieldPoints = static_cast<int32_t>(n);
            for (std::vector<float> &list : DeflectionEnvelopeLists.Lists) list.resize(first + n, 0.0f);
            unit.resize(n);
            for (int k = 1; k <= 17; ++k) {
                for (int c = 1; c <= 5; ++c) {
                    if (factor[c][k] == 0.0f) continue;  // a zero term changes neither envelope
                    for (size_t i = 0; i < n; ++i) unit[i] = UnitDeflection(k, f, xs[i], factor[c][k]);
                    AccumulateFactored(unit.data(), n, asIs, k > 3, DeflectionEnvelopeLists.Lists[2 * c - 2].data() + first,
                                       DeflectionEnvelopeLists.Lists[2 * c - 1].data() + first);
                }
            }
        }
        count += fieldPoints;
        DeflectionFieldPointCounts[f] = fieldPoints;
        SupportPointIndex[f] = count - 1;
    }
    PartialFactorRecord.PointCounter = count + 1;
}

}  // namespace

void ComputeDeflections() {
    DeflectionPointCount = 2000;
    DeformationFactor = 0.0f;
    float factor[6][18] = {};
    for (int c = 1; c <= 5; ++c) {
        SetCreepFactor();
        SetCaseFactors(c);
        const PartialFactorState &p = PartialFactorRecord;
        for (int k = 1; k <= 17; ++k) factor[c][k] = (k <= 2) ? p.PermanentFactor : (k == 3) ? p.SnowFactor : p.ImposedFactor;
    }
    for (std::vector<float> &list : DeflectionEnvelopeLists.Lists) {
        list.clear();
        list.reserve(static_cast<size_t>(DeflectionPointCount) + 8);
    }
    SampleCases(factor);
    DeflectionExtremeRecord &e = DeflectionExtremes;
    for (int c = 1; c <= 5; ++c) {
        e.Max[c - 1] = 0.0f;
        e.Min[c - 1] = 0.0f;
        for (float value : DeflectionEnvelopeLists.Lists[2 * c - 2])
            if (value > e.Max[c - 1]) e.Max[c - 1] = value;
        for (float value : DeflectionEnvelopeLists.Lists[2 * c - 1])
            if (value < e.Min[c - 1]) e.Min[c - 1] = value;
        e.Scale[c - 1] = DiagramScale(e.Max[c - 1], e.Min[c - 1]);
    }
    ComputeDeflectionChecks();
}
