// Shear-force envelopes of the five design combinations at the sampling points of the moment
// envelopes, the jumps at the point loads and the shear utilisation with its extremes and scales.
#include "analysis/analysis.h"
#include "analysis/envelope_sampling.h"
#include "input/input.h"


namespace {

// Shear of unit case k over field f in single precision: a start value falling with the line load,
// and a drop by the point load from its position on (the load is included at x = a).
struct ShearShape {
    float Start = 0.0f;  // shear just right of the field's left support (0 at the free end of field 0)
    float W = 0.0f;
    float P = 0.0f, A = 0.0f;
    bool PointCase = false;
};

ShearShape ShapeOf(int k, int f) {
    const UnitLoadCaseRecord &r = UnitLoadCaseResults[k - 1];
    ShearShape shape;
    if (f == 1) shape.Start = r.V0r;
    else if (f >= 2 && f <= 5) shape.Start = ShearRightOfInnerSupport(r, f - 1);
    else if (f == 6) shape.Start = r.Ver;
    shape.PointCase = (k == 2 || k >= 11);
    if (k == 1) shape.W = PermanentLineLoads[f];
    else if (k == 3) shape.W = SnowLineLoad;
    else if (k == 4 + f) shape.W = r.CaseLineLoads[f];
    else if (k == 2) shape.P = PointLoadsG[f], shape.A = PointLoadPositionsG[f];
    else if (k == 11 + f) shape.P = r.CasePointLoads[f].Load, shape.A = static_cast<float>(r.CasePointLoads[f].Position);
    return shape;
}

// Adds unit case k over the field's n points from first on. Only a line load on the field makes the
// shear vary from point to point; otherwise it is the start value, or the start value before and
// start - P from the point load on, and each term is formed once for its run of points. (Without a
// line load, start - 0 * x is the start value itself, but for the sign of a zero, whose term adds
// nothing either way.)
QDM_WIDE_LANES void AccumulateShearCase(const ShearShape &p, int k, const CaseFactor (&factor)[6][18],
                                        const std::vector<float> &xs, std::vector<float> &unit, size_t first) {
    const size_t n = xs.size();
    const float start = p.Start, w = p.W, a = p.A;
    const float *x = xs.data();
    if (p.PointCase) {
        const size_t m = LeadingRun(x, n, [a](float xi) { return xi < a; });
        AccumulateConstantCase(start, m, factor, k, ShearEnvelopeLists.Lists, first);
        AccumulateConstantCase(start - p.P, n - m, factor, k, ShearEnvelopeLists.Lists, first + m);
    } else if (w == 0.0f) {
        AccumulateConstantCase(start, n, factor, k, ShearEnvelopeLists.Lists, first);
    } else {
        unit.resize(n);
        float *out = unit.data();
        for (size_t i = 0; i < n; ++i) out[i] = start - w * x[i];
        AccumulateCase(out, n, factor, k, ShearEnvelopeLists.Lists, first);
    }
}

// The jump of a point load lies after the last point of its field before the load.
void RecordJump(int entry, double a, const std::vector<float> &xs, int32_t first) {
    for (size_t i = 0; i < xs.size() && xs[i] < a; ++i) PointLoadJumpIndices[entry] = first + static_cast<int32_t>(i);
}

void SampleCombinations(const CaseFactor (&factor)[6][18]) {
    const float step = TotalLength / static_cast<float>(EnvelopePointCount[1]);
    // Kept between calculations, so no field's points allocate.
    static std::vector<float> xs;
    static std::vector<float> unit;
    int32_t counter = 0;
    for (int f = 0; f < 7; ++f) {
        if (!EnvelopeFieldPresent(f)) {
            SupportPointIndex[f] = counter - 1;
            continue;
        }
        FieldPositions(FieldLengths[f], step, xs);
        const size_t first = static_cast<size_t>(counter), n = xs.size();
        for (std::vector<float> &list : ShearEnvelopeLists.Lists) list.resize(first + n, 0.0f);
        // The jump indices are positional: recorded whatever the combinations make of the loads.
        RecordJump(2 * f, PointLoadPositionsG[f], xs, counter);
        RecordJump(2 * f + 1, UnitLoadCaseResults[11 + f - 1].CasePointLoads[f].Position, xs, counter);
        for (int k = 1; k <= 17; ++k) {
            bool used = false;
            for (int c = 1; c <= 5; ++c) used = used || factor[c][k].Used();
            if (!used) continue;  // a zero term changes neither envelope
            AccumulateShearCase(ShapeOf(k, f), k, factor, xs, unit, first);
        }
        counter += static_cast<int32_t>(n);
        SupportPointIndex[f] = counter - 1;
    }
    PartialFactorRecord.PointCounter = counter;
}

// For each combination and field in turn, as a scan of every point would: at each point first the
// upward, then the downward ratio, and a value is taken only where it goes strictly beyond the one
// held.
void ScanExtremes() {
    ShearExtremes = ShearExtremeRecord{};
    UtilisationRatios[2] = 0.0f;
    ShearExtremeRecord &e = ShearExtremes;
    float &eta = UtilisationRatios[2];
    static std::vector<float> ratios;  // room for the ratios of a field, where they are all needed
    for (int c = 1; c <= 5; ++c) {
        const uint8_t combination = static_cast<uint8_t>(c);
        const std::vector<float> &maxList = ShearEnvelopeLists.Lists[2 * c - 2];
        const std::vector<float> &minList = ShearEnvelopeLists.Lists[2 * c - 1];
        for (int f = 0; f < 7; ++f) {
            // Each field visits exactly its own points, so each side of a support meets its own field.
            const int first = (f == 0) ? 0 : SupportPointIndex[f - 1] + 1;
            if (SupportPointIndex[f] < first) continue;
            const size_t count = static_cast<size_t>(SupportPointIndex[f] - first + 1);
            const float *mx = maxList.data() + first, *mn = minList.data() + first;
            const float largest = RunningMax(mx, count, 0.0f), smallest = RunningMin(mn, count, 0.0f);
            const RatioPeak up = PeakUtilisation(mx, count, false, FieldShearResistance[f], largest, ratios);
            const RatioPeak down = PeakUtilisation(mn, count, true, FieldShearResistance[f], -smallest, ratios);
            const float ratio = down.Ratio > up.Ratio ? down.Ratio : up.Ratio;
            if (ratio > eta) {
                eta = ratio;
                // The first point reaching the ratio, its upward side before its downward one.
                const size_t i = up.Ratio == ratio ? up.Index : count, j = down.Ratio == ratio ? down.Index : count;
                e.GoverningShear = (i <= j) ? mx[i] : mn[j];
                e.GoverningCombination = combination;
            }
            if (largest > e.CombinationMax[c - 1]) e.CombinationMax[c - 1] = largest;
            if (smallest < e.CombinationMin[c - 1]) e.CombinationMin[c - 1] = smallest;
            // The field's largest magnitude: its largest maximum or its most negative minimum.
            const float magnitude = RunningMaxNegated(mn, count, largest);
            if (magnitude > e.FieldMagnitude[f]) {
                e.FieldMagnitude[f] = magnitude;
                e.FieldCombination[f] = combination;
            }
        }
    }
}

}  // namespace

void ComputeShearForceEnvelopes() {
    EnvelopePointCount[1] = 6000;
    PartialFactorRecord.Kmod = 0.0f;
    // Every calculation starts without jumps: a load at position 0 never inherits an old index.
    for (int32_t &index : PointLoadJumpIndices) index = -1;
    CaseFactor factor[6][18] = {};
    for (int c = 1; c <= 5; ++c) {
        PrepareEnvelopeCombination(c);
        for (int k = 1; k <= 17; ++k) factor[c][k] = CaseFactorOf(k);
    }
    for (std::vector<float> &list : ShearEnvelopeLists.Lists) {
        list.clear();
        list.reserve(static_cast<size_t>(EnvelopePointCount[1]) + 8);
    }
    SampleCombinations(factor);
    ScanExtremes();
    for (int c = 1; c <= 5; ++c)
        ShearDiagramScales[c - 1] = DiagramScale(ShearExtremes.CombinationMax[c - 1], ShearExtremes.CombinationMin[c - 1]);
}
