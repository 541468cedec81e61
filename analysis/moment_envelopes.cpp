// Bending-moment envelopes of the five design combinations, sampled along the whole beam, and the
// sagging and hogging utilisations with their governing moments, extremes and diagram scales.
#include "analysis/analysis.h"
#include "analysis/envelope_sampling.h"
#include "input/input.h"

#include <cmath>

bool EnvelopeFieldPresent(int f) {
    if (f == 0) return CantileverChecks.Left != 0;
    if (f == 6) return CantileverChecks.Right != 0;
    for (int n = f; n <= 5; ++n)
        if (SpanCount == static_cast<float>(n)) return true;
    return false;
}

namespace {

// The moment of one unit case over one field, set up once per field and evaluated by the formulas
// of the field's kind in single precision, term by term as written.
enum class FieldKind { LeftCantilever, Span, RightCantilever };
struct MomentShape {
    FieldKind Kind = FieldKind::Span;
    float Length = 0.0f;
    float Left = 0.0f, Right = 0.0f;  // end moments of a span
    float W = 0.0f;                   // line load of the case on the field
    float P = 0.0f, A = 0.0f;         // point load of the case on the field and its position
    bool PointCase = false;
};

MomentShape ShapeOf(int k, int f, float l) {
    const UnitLoadCaseRecord &r = UnitLoadCaseResults[k - 1];
    MomentShape shape;
    shape.Length = l;
    shape.PointCase = (k == 2 || k >= 11);
    if (k == 1) shape.W = PermanentLineLoads[f];
    else if (k == 3) shape.W = SnowLineLoad;
    else if (k == 4 + f) shape.W = r.CaseLineLoads[f];
    if (k == 2) shape.P = PointLoadsG[f], shape.A = PointLoadPositionsG[f];
    else if (k == 11 + f) shape.P = r.CasePointLoads[f].Load, shape.A = static_cast<float>(r.CasePointLoads[f].Position);
    if (f == 0) {
        shape.Kind = FieldKind::LeftCantilever;
    } else if (f == 6) {
        shape.Kind = FieldKind::RightCantilever;
    } else {
        shape.Kind = FieldKind::Span;
        shape.Left = (f == 1) ? r.ML : InnerSupportMoment(r, f - 1);
        shape.Right = (f <= 4) ? InnerSupportFlags[f] * InnerSupportMoment(r, f) + SpanCountFlags[f] * r.MR
                               : SpanCountFlags[5] * r.MR;
    }
    return shape;
}

// The case leaves the field without moment: a cantilever without a load of its own, a span without
// end moments and load. Its terms at every point are then 0 (of either sign) and add nothing.
bool ShapeVanishes(const MomentShape &s) {
    const bool finite = std::isfinite(s.A) && std::fabs(s.Length) < 1.0e6f;
    const bool unloaded = s.W == 0.0f && s.P == 0.0f && finite;
    if (s.Kind != FieldKind::Span) return unloaded;
    return unloaded && s.Left == 0.0f && s.Right == 0.0f && s.Length != 0.0f;
}

// Moments of the unit case at the points xs: a span carries the line between its end moments plus
// its own load; a cantilever only its own load (x from the free end on the left, from the support
// on the right). The field's kind is decided once; factors that do not depend on x are formed
// once, each the very float the per-point formula forms first, so every value keeps its bits.
QDM_WIDE_LANES void UnitMoments(const MomentShape &s, const float *__restrict xs, size_t n, float *__restrict unit) {
    const float l = s.Length, a = s.A, p = s.P;
    switch (s.Kind) {
    case FieldKind::LeftCantilever:
        if (!s.PointCase) {
            const float half = -0.5f * s.W;
            for (size_t i = 0; i < n; ++i) unit[i] = half * (xs[i] * xs[i]);
        } else {
            // Loaded from the first point beyond the load on.
            const size_t m = LeadingRun(xs, n, [a](float x) { return !(x > a); });
            for (size_t i = 0; i < m; ++i) unit[i] = 0.0f;
            for (size_t i = m; i < n; ++i) unit[i] = -(xs[i] - a) * p;
        }
        return;
    case FieldKind::RightCantilever:
        if (!s.PointCase) {
            const float half = -0.5f * s.W;
            for (size_t i = 0; i < n; ++i) unit[i] = half * ((l - xs[i]) * (l - xs[i]));
        } else {
            const size_t m = LeadingRun(xs, n, [a](float x) { return x < a; });
            for (size_t i = 0; i < m; ++i) unit[i] = -(a - xs[i]) * p;
            for (size_t i = m; i < n; ++i) unit[i] = 0.0f;
        }
        return;
    case FieldKind::Span: break;
    }
    const float left = s.Left, rise = s.Right - s.Left;
    if (!s.PointCase) {
        const float half = 0.5f * s.W;
        for (size_t i = 0; i < n; ++i) {
            const float x = xs[i];
            const float line = left + x * rise / l;
            unit[i] = line + half * (l * x - x * x);
        }
        return;
    }
    // At x = a the two formulas agree; the first applies up to and including a.
    const float share = p * (1.0f - a / l);
    const size_t m = LeadingRun(xs, n, [a](float x) { return x <= a; });
    for (size_t i = 0; i < m; ++i) {
        const float x = xs[i];
        const float line = left + x * rise / l;
        unit[i] = line + share * x;
    }
    for (size_t i = m; i < n; ++i) {
        const float x = xs[i];
        const float line = left + x * rise / l;
        unit[i] = line + (share * x - (x - a) * p);
    }
}

// Samples the fields once for all five combinations: each unit case is evaluated once per point
// and added to each combination's envelopes in case order, as a pass per combination would.
void SampleCombinations(const CaseFactor (&factor)[6][18]) {
    const float step = TotalLength / static_cast<float>(EnvelopePointCount[0]);
    // Kept between calculations, so no field's points allocate.
    static std::vector<float> xs;
    static std::vector<float> unit;
    int32_t counter = 0;
    for (int f = 0; f < 7; ++f) {
        if (!EnvelopeFieldPresent(f)) {
            SupportPointIndex[f] = counter;
            continue;
        }
        const float l = FieldLengths[f];
        FieldPositions(l, step, xs);
        const size_t first = static_cast<size_t>(counter), n = xs.size();
        for (std::vector<float> &list : MomentEnvelopeLists.Lists) list.resize(first + n, 0.0f);
        unit.resize(n);
        for (int k = 1; k <= 17; ++k) {
            bool used = false;
            for (int c = 1; c <= 5; ++c) used = used || factor[c][k].Used();
            if (!used) continue;  // a zero term changes neither envelope
            const MomentShape shape = ShapeOf(k, f, l);
            if (ShapeVanishes(shape)) continue;
            UnitMoments(shape, xs.data(), n, unit.data());
            AccumulateCase(unit.data(), n, factor, k, MomentEnvelopeLists.Lists, first);
        }
        counter += static_cast<int32_t>(n);
        SupportPointIndex[f] = counter;
    }
    PartialFactorRecord.PointCounter = counter;
}

// For each combination and field in turn, as a scan of every point would: a ratio, field or
// combination extreme is taken only where it goes strictly beyond the value held.
void ScanExtremes() {
    MomentExtremes = MomentExtremeRecord{};
    UtilisationRatios[0] = 0.0f;
    UtilisationRatios[1] = 0.0f;
    MomentExtremeRecord &e = MomentExtremes;
    static std::vector<float> ratios;  // room for the ratios of a field, where they are all needed
    for (int c = 1; c <= 5; ++c) {
        const uint8_t combination = static_cast<uint8_t>(c);
        const std::vector<float> &maxList = MomentEnvelopeLists.Lists[2 * c - 2];
        const std::vector<float> &minList = MomentEnvelopeLists.Lists[2 * c - 1];
        for (int f = 0; f < 7; ++f) {
            // Boundary points (the support moment) belong to the fields on both sides.
            const int first = (f == 0) ? 0 : SupportPointIndex[f - 1];
            if (SupportPointIndex[f] < first) continue;
            const size_t count = static_cast<size_t>(SupportPointIndex[f] - first + 1);
            const float *mx = maxList.data() + first, *mn = minList.data() + first;
            // The extremes of the field's points alone (0 when none lies beyond it) decide the
            // ratios and both the combination's and the field's extremes, as the scan would.
            const float largest = RunningMax(mx, count, 0.0f), smallest = RunningMin(mn, count, 0.0f);
            const RatioPeak sagging = PeakUtilisation(mx, count, false, FieldMomentResistancePos[f], largest, ratios);
            if (sagging.Ratio > UtilisationRatios[0]) {
                UtilisationRatios[0] = sagging.Ratio;
                e.GoverningSagging = mx[sagging.Index];
                e.SaggingCombination = combination;
            }
            const RatioPeak hogging = PeakUtilisation(mn, count, true, -FieldMomentResistanceNeg[f], -smallest, ratios);
            if (hogging.Ratio > UtilisationRatios[1]) {
                UtilisationRatios[1] = hogging.Ratio;
                e.GoverningHogging = mn[hogging.Index];
                e.HoggingCombination = combination;
            }
            if (largest > e.CombinationMax[c - 1]) e.CombinationMax[c - 1] = largest;
            if (smallest < e.CombinationMin[c - 1]) e.CombinationMin[c - 1] = smallest;
            if (largest > e.FieldMax[f]) {
                e.FieldMax[f] = largest;
                e.FieldMaxCombination[f] = combination;
            }
            if (smallest < e.FieldMin[f]) {
                e.FieldMin[f] = smallest;
                e.FieldMinCombination[f] = combination;
            }
        }
    }
}

}  // namespace

void ComputeMomentEnvelopes() {
    EnvelopePointCount[0] = 6000;
    PartialFactorRecord.Kmod = 0.0f;
    KmodMissingFlag = 0;
    CaseFactor factor[6][18] = {};
    for (int c = 1; c <= 5; ++c) {
        PrepareEnvelopeCombination(c);
        for (int k = 1; k <= 17; ++k) factor[c][k] = CaseFactorOf(k);
    }
    for (std::vector<float> &list : MomentEnvelopeLists.Lists) {
        list.clear();
        list.reserve(static_cast<size_t>(EnvelopePointCount[0]) + 8);
    }
    SampleCombinations(factor);
    // The closing 0.0 makes the point count a valid index (the value over the last support
    // when there is no right cantilever).
    for (std::vector<float> &list : MomentEnvelopeLists.Lists) list.push_back(0.0f);
    ScanExtremes();
    for (int c = 1; c <= 5; ++c)
        MomentDiagramScales[c - 1] = DiagramScale(MomentExtremes.CombinationMax[c - 1], MomentExtremes.CombinationMin[c - 1]);
}
