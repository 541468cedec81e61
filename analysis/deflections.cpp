// Deflection envelopes of the five serviceability cases (initial, final with creep, quasi-permanent):
// the unit-case deflections superposed with the factors of the design code, imposed loads patterned.
#include "analysis/analysis.h"
#include "analysis/envelope_sampling.h"
#include "input/input.h"

#include <cmath>

// Factors on permanent, imposed and snow loads of serviceability case c.
void SetDeflectionCaseFactors(int c) {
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
// term as written, with the case factor f in front. The parts that do not depend on f are formed
// once per unit case and point (the unit bracket), those that neither depend on the point once per
// unit case and field; each is the very value the whole formula would form at that place, so the
// factored deflection f / EI * bracket is the same float whichever way it is reached.

// The powers of x and of xi = x / l of a span's points, the same for every unit case.
struct SpanPoints {
    const float *X = nullptr;
    const float *X2 = nullptr;     // x * x
    const float *X3 = nullptr;     // x * x * x
    const float *Shape = nullptr;  // xi^4 - 2 xi^3 + xi
    size_t N = 0;
};

QDM_WIDE_LANES void FormSpanPoints(float l, const std::vector<float> &xs, std::vector<float> (&powers)[3],
                                   SpanPoints &points) {
    const size_t n = xs.size();
    for (std::vector<float> &v : powers) v.resize(n);
    float *x2s = powers[0].data(), *x3s = powers[1].data(), *shapes = powers[2].data();
    for (size_t p = 0; p < n; ++p) {
        const float x = xs[p];
        const float xi = x / l;
        x2s[p] = x * x;
        x3s[p] = x * x * x;
        const float xi3 = xi * xi * xi, xi4 = xi * xi * xi * xi;
        shapes[p] = xi4 - 2.0f * xi3 + xi;
    }
    points = SpanPoints{xs.data(), x2s, x3s, shapes, n};
}

// Span i of unit case k carries nothing: no end moment and no load of its own, so every bracket is 0.
bool SpanBracketsVanish(int k, int i) {
    const UnitLoadCaseRecord &r = UnitLoadCaseResults[k - 1];
    const FieldLoad load = CaseFieldLoad(k, i);
    return LeftEndMoment(r, i) == 0.0f && RightEndMoment(r, i) == 0.0f && load.Q == 0.0f && load.P == 0.0f &&
           std::isfinite(load.A) && std::isfinite(FieldLengths[i]) && std::fabs(FieldLengths[i]) < 1.0e6f;
}

// Bracket of span i of unit case k at each point: end-moment line, line load and point load.
QDM_WIDE_LANES void SpanBrackets(int k, int i, const SpanPoints &points, float *out) {
    const UnitLoadCaseRecord &r = UnitLoadCaseResults[k - 1];
    const float *xs = points.X;
    const size_t n = points.N;
    const float l = FieldLengths[i];
    const float ml = LeftEndMoment(r, i), mr = RightEndMoment(r, i);
    const FieldLoad load = CaseFieldLoad(k, i);
    const float l2 = l * l, l4 = l * l * l * l;
    const float lineSlope = (ml / 3.0f + mr / 6.0f) * l;  // times x
    const float momentStep = mr - ml, sixL = 6.0f * l;
    const float lineLoad = load.Q * l4 / 24.0f;
    const float a = load.A, b = l - a, aa = a * a, bb = b * b;
    // Without a point load its term is +0, added all the same.
    for (size_t p = 0; p < n; ++p)
        out[p] = lineSlope * xs[p] - ml * points.X2[p] / 2.0f - momentStep * points.X3[p] / sixL +
                 lineLoad * points.Shape[p];
    if (load.P == 0.0f) {
        for (size_t p = 0; p < n; ++p) out[p] = out[p] + 0.0f;
        return;
    }
    // The points up to the load take the first formula, the rest the second.
    const size_t m = LeadingRun(xs, n, [a](float x) { return a >= x; });
    for (size_t p = 0; p < m; ++p) {
        out[p] = out[p] + load.P * b * xs[p] * (l2 - bb - points.X2[p]) / sixL;
    }
    for (size_t p = m; p < n; ++p) {
        const float rest = l - xs[p];
        out[p] = out[p] + load.P * a * rest * (l2 - aa - rest * rest) / sixL;
    }
}

// Own bracket of the left cantilever (field 0) of unit case k at each point.
QDM_WIDE_LANES void LeftCantileverBrackets(int k, const float *xs, size_t n, float *out) {
    const float l0 = FieldLengths[0];
    const FieldLoad own = CaseFieldLoad(k, 0);
    const float lineLoad = own.Q * (l0 * l0 * l0 * l0) / 24.0f;
    const float a = own.A, pointLoad = own.P * (l0 * l0 * l0) / 6.0f;
    const bool point = own.P != 0.0f;
    for (size_t p = 0; p < n; ++p) {
        const float x = xs[p];
        const float xi = x / l0;
        float shape = 0.0f;
        if (point) {
            const float eta = (l0 - x) / l0;
            const float far = 3.0f * (eta * eta) * (l0 - a) / l0 - eta * eta * eta;
            const float lever = (a - x) / l0;
            const float near = far + lever * lever * lever;
            shape = pointLoad * ((a >= x) ? near : far);
        }
        out[p] = lineLoad * (xi * xi * xi * xi - 4.0f * xi + 3.0f) + shape;
    }
}

// Bracket of span 1 whose rotation the left cantilever carries over its length (no point dependence).
float LeftCantileverSpanBracket(int k) {
    const UnitLoadCaseRecord &r = UnitLoadCaseResults[k - 1];
    const float l1 = FieldLengths[1];
    const FieldLoad span = CaseFieldLoad(k, 1);
    return 2.0f * r.ML + InnerSupportFlags[1] * r.M1 + SpanCountFlags[1] * r.MR + span.Q * (l1 * l1) / 4.0f +
           span.P * span.A * (l1 - span.A) * (2.0f * l1 - span.A) / (l1 * l1);
}

// Own bracket of the right cantilever (field 6) of unit case k at each point.
QDM_WIDE_LANES void RightCantileverBrackets(int k, const float *xs, size_t n, float *out) {
    const float l6 = FieldLengths[6];
    const FieldLoad own = CaseFieldLoad(k, 6);
    const float lineLoad = own.Q * (l6 * l6 * l6 * l6) / 24.0f;
    const float a = own.A, pointLoad = own.P * (l6 * l6 * l6) / 6.0f;
    const bool point = own.P != 0.0f;
    for (size_t p = 0; p < n; ++p) {
        const float x = xs[p];
        const float xi = x / l6;
        float shape = 0.0f;
        if (point) {
            const float before = 3.0f * (xi * xi) * a / l6 - xi * xi * xi;
            const float lever = (x - a) / l6;
            const float after = before + lever * lever * lever;
            shape = pointLoad * ((a <= x) ? after : before);
        }
        out[p] = lineLoad * (xi * xi * xi * xi - 4.0f * (xi * xi * xi) + 6.0f * (xi * xi)) + shape;
    }
}

// Rotation at the right end of the last span; the span-count flag picks that span.
float RightCantileverRotation(int k) {
    const UnitLoadCaseRecord &r = UnitLoadCaseResults[k - 1];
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
    return rotation;
}

// The unit deflections of case k over one field, set up once and then factored per serviceability
// case: w = f / EI * bracket on a span, the carried rotation of the neighbouring span added on a
// cantilever.
struct FieldDeflectionShape {
    int Field = 0;
    const float *Xs = nullptr;
    size_t N = 0;
    bool OwnStiff = false;      // the field's own bending counts
    bool CarriedStiff = false;  // left cantilever: span 1's rotation counts
    float CarriedBracket = 0.0f;  // left cantilever: span 1's bracket; right: rotation of the last span
    float *Brackets = nullptr;    // own bracket per point, room for N
    SpanPoints Span;              // a span's powers of x
    bool Vanishes = false;        // a span whose brackets are all 0
};

void SetUpShape(FieldDeflectionShape &s, int k) {
    const int f = s.Field;
    if (f == 0) {
        s.OwnStiff = Stiff(0);
        s.CarriedStiff = Stiff(1);
        if (s.CarriedStiff) s.CarriedBracket = LeftCantileverSpanBracket(k);
        if (s.OwnStiff) LeftCantileverBrackets(k, s.Xs, s.N, s.Brackets);
    } else if (f == 6) {
        s.OwnStiff = Stiff(6);
        s.CarriedBracket = RightCantileverRotation(k);
        if (s.OwnStiff) RightCantileverBrackets(k, s.Xs, s.N, s.Brackets);
    } else {
        s.OwnStiff = Stiff(f);
        s.Vanishes = SpanBracketsVanish(k, f);
        if (s.OwnStiff && !s.Vanishes) SpanBrackets(k, f, s.Span, s.Brackets);
    }
}

// Unit deflections of the set-up case with the factor f in front.
QDM_WIDE_LANES void FactoredDeflections(const FieldDeflectionShape &s, float f, float *unit) {
    const float *xs = s.Xs, *bracket = s.Brackets;
    const size_t n = s.N;
    if (s.Field == 0) {
        const float l0 = FieldLengths[0];
        const float carried = -f * FieldLengths[1] / (6.0f * FieldStiffness[1]);
        const float own = f / FieldStiffness[0];
        const float spanBracket = s.CarriedBracket;
        for (size_t p = 0; p < n; ++p) unit[p] = s.CarriedStiff ? carried * (l0 - xs[p]) * spanBracket : 0.0f;
        if (s.OwnStiff)
            for (size_t p = 0; p < n; ++p) unit[p] = unit[p] + own * bracket[p];
    } else if (s.Field == 6) {
        const float own = f / FieldStiffness[6];
        const float rotation = s.CarriedBracket;
        for (size_t p = 0; p < n; ++p) unit[p] = -f * xs[p] / 6.0f * rotation;
        if (s.OwnStiff)
            for (size_t p = 0; p < n; ++p) unit[p] = unit[p] + own * bracket[p];
    } else if (!s.OwnStiff) {
        for (size_t p = 0; p < n; ++p) unit[p] = 0.0f;
    } else {
        const float own = f / FieldStiffness[s.Field];
        for (size_t p = 0; p < n; ++p) unit[p] = own * bracket[p];
    }
}

bool FieldSampled(int f) {
    if (f == 0) return CantileverChecks.Left != 0;
    if (f == 6) return CantileverChecks.Right != 0;
    return static_cast<float>(f) <= SpanCount;
}

// Samples the fields once for the five cases: the unit deflections of each case, its factor in
// front, are added to the case's envelopes in case order, as a pass per case would.
void SampleCases(const float (&factor)[6][18]) {
    const float step = TotalLength / static_cast<float>(DeflectionPointCount);
    const CaseFactor asIs{1.0f, 1.0f, 1.0f};  // the terms already carry their factor
    // Kept between calculations, so no field's points allocate.
    static std::vector<float> xs;
    static std::vector<float> unit;
    static std::vector<float> brackets;
    static std::vector<float> powers[3];
    FieldDeflectionShape shape;
    int32_t count = 0;
    for (int f = 0; f < 7; ++f) {
        int32_t fieldPoints = 0;
        if (FieldSampled(f) && FieldLengths[f] > 0.0f) {
            FieldPositions(FieldLengths[f], step, xs);
            const size_t first = static_cast<size_t>(count), n = xs.size();
            fieldPoints = static_cast<int32_t>(n);
            for (std::vector<float> &list : DeflectionEnvelopeLists.Lists) list.resize(first + n, 0.0f);
            unit.resize(n);
            brackets.resize(n);
            shape.Brackets = brackets.data();
            shape.Field = f;
            shape.Xs = xs.data();
            shape.N = n;
            const bool span = f >= 1 && f <= 5;
            if (span && Stiff(f)) FormSpanPoints(FieldLengths[f], xs, powers, shape.Span);
            for (int k = 1; k <= 17; ++k) {
                bool used = false;
                for (int c = 1; c <= 5; ++c) used = used || factor[c][k] != 0.0f;
                if (!used) continue;
                SetUpShape(shape, k);
                for (int c = 1; c <= 5; ++c) {
                    if (factor[c][k] == 0.0f) continue;  // a zero term changes neither envelope
                    float *maxAcc = DeflectionEnvelopeLists.Lists[2 * c - 2].data() + first;
                    float *minAcc = DeflectionEnvelopeLists.Lists[2 * c - 1].data() + first;
                    if (span) {
                        // A span without stiffness adds 0 everywhere, and so does one whose brackets
                        // vanish, as long as the factor in front is finite.
                        if (!shape.OwnStiff) continue;
                        const float own = factor[c][k] / FieldStiffness[f];
                        if (shape.Vanishes && std::isfinite(own)) continue;
                        if (shape.Vanishes) SpanBrackets(k, f, shape.Span, shape.Brackets);
                        AccumulateScaled(shape.Brackets, n, own, k > 3, maxAcc, minAcc);
                        continue;
                    }
                    FactoredDeflections(shape, factor[c][k], unit.data());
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
        SetDeflectionCaseFactors(c);
        for (int k = 1; k <= 17; ++k) factor[c][k] = CaseFactorOf(k).Action;
    }
    for (std::vector<float> &list : DeflectionEnvelopeLists.Lists) {
        list.clear();
        list.reserve(static_cast<size_t>(DeflectionPointCount) + 8);
    }
    SampleCases(factor);
    ListExtremes(DeflectionEnvelopeLists, DeflectionExtremes.Max, DeflectionExtremes.Min, DeflectionExtremes.Scale);
    ComputeDeflectionChecks();
}
