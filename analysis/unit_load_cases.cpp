// The continuous beam under its seventeen unit load cases: support moments by the three-moment
// equations (one stiffness for all spans), cantilever end moments, reactions and shears per support.
#include "analysis/analysis.h"
#include "program/conventions.h"
#include "input/input.h"

float PermanentLineLoads[7] = {};
UnitLoadCaseRecord UnitLoadCaseResults[17];

float InnerSupportMoment(const UnitLoadCaseRecord &r, int k) {
    switch (k) {
    case 1: return r.M1;
    case 2: return r.M2;
    case 3: return r.M3;
    case 4: return r.M4;
    default: return 0.0f;
    }
}

float SupportReaction(const UnitLoadCaseRecord &r, int p) {
    switch (p) {
    case 1: return r.A0;
    case 2: return r.A1;
    case 3: return r.A2;
    case 4: return r.A3;
    case 5: return r.A4;
    case 6: return r.Ae;
    default: return 0.0f;
    }
}

float ShearRightOfInnerSupport(const UnitLoadCaseRecord &r, int k) {
    switch (k) {
    case 1: return r.V1r;
    case 2: return r.V2r;
    case 3: return r.V3r;
    case 4: return r.V4r;
    default: return 0.0f;
    }
}

namespace {

// The loads of one unit case per field: a line load w, or a point load P at a.
struct CaseLoads {
    bool PointCase = false;
    double W[7] = {};
    double P[7] = {};
    double A[7] = {};
};

CaseLoads LoadsOfCase(int k, UnitLoadCaseRecord &record) {
    CaseLoads loads;
    if (k == 1) {
        for (int f = 0; f < 7; ++f) loads.W[f] = PermanentLineLoads[f];
    } else if (k == 2) {
        loads.PointCase = true;
        for (int f = 0; f < 7; ++f) {
            loads.P[f] = PointLoadsG[f];
            loads.A[f] = PointLoadPositionsG[f];
        }
    } else if (k == 3) {
        for (int f = 0; f < 7; ++f) loads.W[f] = SnowLineLoad;
    } else if (k <= 10) {
        const int f = k - 4;
        // The category load and the partition allowance act on the spans only.
        const float w = (f == 0 || f == 6) ? LiveLineLoads[f]
                                           : LiveLineLoads[f] + CategoryLiveLineLoad + EffectivePartitionLineLoad;
        record.CaseLineLoads[f] = w;
        loads.W[f] = w;
    } else {
        const int f = k - 11;
        loads.PointCase = true;
        record.CasePointLoads[f].Load = PointLoadsQ[f];
        record.CasePointLoads[f].Position = RoundToInt(PointLoadPositionsQ[f]);
        loads.P[f] = record.CasePointLoads[f].Load;
        loads.A[f] = record.CasePointLoads[f].Position;
    }
    return loads;
}

// Loading term of span j at its right end (support j) and at its left end (support j - 1).
double TermAtRightEnd(const CaseLoads &c, int j, double l) {
    if (!c.PointCase) return -c.W[j] * l * l * l / 4.0;
    const double a = c.A[j];
    return -c.P[j] * a * (l - a) * (l + a) / l;
}
double TermAtLeftEnd(const CaseLoads &c, int j, double l) {
    if (!c.PointCase) return -c.W[j] * l * l * l / 4.0;
    const double a = c.A[j];
    return -c.P[j] * a * (l - a) * (2.0 * l - a) / l;
}

// Simple-beam shares of field j at its left and right end, and its total load.
double LeftShare(const CaseLoads &c, int j, double l) {
    return c.PointCase ? c.P[j] * (1.0 - c.A[j] / l) : c.W[j] * l / 2.0;
}
double RightShare(const CaseLoads &c, int j, double l) {
    return c.PointCase ? c.P[j] * c.A[j] / l : c.W[j] * l / 2.0;
}
double TotalLoad(const CaseLoads &c, int j, double l) { return c.PointCase ? c.P[j] : c.W[j] * l; }

void SolveCase(int k) {
    UnitLoadCaseRecord &r = UnitLoadCaseResults[k - 1];
    r = UnitLoadCaseRecord{};
    const CaseLoads c = LoadsOfCase(k, r);
    const float *s = InnerSupportFlags;  // s[1..4]
    const float *e = SpanCountFlags;     // e[1..5]
    float *lf = FieldLengths;

    // End moments of the cantilevers, with the lengths as they stand now.
    if (c.PointCase) {
        r.ML = static_cast<float>(-c.P[0] * (static_cast<double>(lf[0]) - c.A[0]));
        r.MR = static_cast<float>(-c.P[6] * c.A[6]);
    } else {
        r.ML = static_cast<float>(-c.W[0] * lf[0] * lf[0] / 2.0);
        r.MR = static_cast<float>(-c.W[6] * lf[6] * lf[6] / 2.0);
    }

    // Three-moment equations of inner supports 1 to 4; rows and couplings carry the support flags.
    double rhs[5] = {};
    for (int i = 1; i <= 4; ++i) {
        const double li = lf[i], ln = lf[i + 1];
        rhs[i] = TermAtRightEnd(c, i, li) + TermAtLeftEnd(c, i + 1, ln);
        if (i == 1) rhs[i] += -static_cast<double>(r.ML) * lf[1];
        if (i <= 3) rhs[i] += -static_cast<double>(e[i + 1]) * r.MR * ln;
        else rhs[i] += -static_cast<double>(r.MR) * lf[5];
    }
    float m[20] = {};
    auto at = [&m](int row, int col) -> float & { return m[col * 4 + row]; };
    const double l1 = lf[1], l2 = lf[2], l3 = lf[3], l4 = lf[4], l5 = lf[5];
    at(0, 0) = static_cast<float>(2.0 * s[1] * (l1 + l2));
    at(0, 1) = static_cast<float>(s[2] * l2);
    at(1, 0) = static_cast<float>(s[2] * l2);
    at(1, 1) = static_cast<float>(2.0 * s[2] * (l2 + l3));
    at(1, 2) = static_cast<float>(s[3] * l3);
    at(2, 1) = static_cast<float>(s[3] * l3);
    at(2, 2) = static_cast<float>(2.0 * s[3] * (l3 + l4));
    at(2, 3) = static_cast<float>(s[4] * l4);
    at(3, 2) = static_cast<float>(s[4] * l4);
    at(3, 3) = static_cast<float>(2.0 * s[4] * (l4 + l5));
    for (int i = 1; i <= 4; ++i) at(i - 1, 4) = static_cast<float>(s[i] * rhs[i]);
    // The early stop at the first absent support leaves the present moments solved, the rest 0.
    (void)SolveLinearSystem(m, 5);
    r.M1 = at(0, 4);
    r.M2 = at(1, 4);
    r.M3 = at(2, 4);
    r.M4 = at(3, 4);

    // An unticked cantilever shrinks to a negligible length from here on (line-load cases only).
    if (!c.PointCase) {
        const float tiny = (k == 1) ? 0.000001f : 0.00000001f;
        if (!CantileverChecks.Left) lf[0] = tiny;
        if (!CantileverChecks.Right) lf[6] = tiny;
    }

    double l[7];
    for (int j = 0; j < 7; ++j) l[j] = lf[j];
    const double M[6] = {r.ML, r.M1, r.M2, r.M3, r.M4, 0.0};  // M[0] is the left end moment
    const double MR = r.MR;

    // Reactions: simple-beam shares corrected by the end-moment differences of each field.
    const double a0 = RightShare(c, 0, l[0]) - M[0] / l[0] + LeftShare(c, 1, l[1]) -
                      (M[0] - s[1] * M[1] - e[1] * MR) / l[1];
    double a[5] = {a0, 0, 0, 0, 0};
    for (int i = 1; i <= 3; ++i)
        a[i] = s[i] * (RightShare(c, i, l[i]) - (M[i] - M[i - 1]) / l[i] + LeftShare(c, i + 1, l[i + 1]) -
                       (M[i] - s[i + 1] * M[i + 1] - e[i + 1] * MR) / l[i + 1]);
    a[4] = s[4] * (RightShare(c, 4, l[4]) - (M[4] - M[3]) / l[4] + LeftShare(c, 5, l[5]) - (M[4] - MR) / l[5]);
    double ae = LeftShare(c, 6, l[6]) - MR / l[6];
    for (int j = 1; j <= 5; ++j) ae += e[j] * (RightShare(c, j, l[j]) - (MR - M[j - 1]) / l[j]);
    r.A0 = static_cast<float>(a[0]);
    r.A1 = static_cast<float>(a[1]);
    r.A2 = static_cast<float>(a[2]);
    r.A3 = static_cast<float>(a[3]);
    r.A4 = static_cast<float>(a[4]);
    r.Ae = static_cast<float>(ae);

    // Shears beside the supports, summed from the left end.
    double vl[5], vr[5];
    vl[0] = -TotalLoad(c, 0, l[0]);
    vr[0] = vl[0] + a[0];
    for (int i = 1; i <= 4; ++i) {
        vl[i] = s[i] * (vr[i - 1] - TotalLoad(c, i, l[i]));
        vr[i] = s[i] * (vl[i] + a[i]);
    }
    double vel = 0.0;
    for (int j = 1; j <= 5; ++j) vel += e[j] * (vr[j - 1] - TotalLoad(c, j, l[j]));
    r.V0l = static_cast<float>(vl[0]);
    r.V0r = static_cast<float>(vr[0]);
    r.V1l = static_cast<float>(vl[1]);
    r.V1r = static_cast<float>(vr[1]);
    r.V2l = static_cast<float>(vl[2]);
    r.V2r = static_cast<float>(vr[2]);
    r.V3l = static_cast<float>(vl[3]);
    r.V3r = static_cast<float>(vr[3]);
    r.V4l = static_cast<float>(vl[4]);
    r.V4r = static_cast<float>(vr[4]);
    r.Vel = static_cast<float>(vel);
    r.Ver = static_cast<float>(vel + ae);
}

}  // namespace

void SolveUnitLoadCases() {
    // A zero length would be divided by: absent fields take part with a tiny length and zero flags.
    for (float &l : FieldLengths)
        if (l == 0.0f) l = 0.0001f;
    for (int f = 0; f < 7; ++f) PermanentLineLoads[f] = SelfWeightLineLoad + FillLineLoad + ExtraDeadLineLoads[f];
    for (int k = 1; k <= 17; ++k) SolveCase(k);
}
