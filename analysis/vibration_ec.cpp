// Vibration check to EN 1995-1-1: unit-load deflection under a moving 1 kN load, fundamental
// frequency with the continuity factor k_f, unit impulse velocity response and its limit.
#include "analysis/analysis.h"
#include "analysis/envelope_sampling.h"
#include "program/conventions.h"
#include "input/input.h"

#include <algorithm>
#include <cmath>
#include <vector>

const float KfOneNeighbourTable[11] = {1.00f, 1.09f, 1.15f, 1.20f, 1.24f, 1.27f, 1.30f, 1.33f, 1.38f, 1.42f, 1.56f};

const float KfTwoNeighbourTable[11][11] = {
    {1.000f},
    {1.048f, 1.134f},
    {1.073f, 1.187f, 1.263f},
    {1.088f, 1.218f, 1.315f, 1.376f},
    {1.100f, 1.240f, 1.350f, 1.424f, 1.472f},
    {1.110f, 1.259f, 1.379f, 1.461f, 1.517f, 1.558f},
    {1.119f, 1.276f, 1.407f, 1.496f, 1.557f, 1.604f, 1.644f},
    {1.129f, 1.294f, 1.437f, 1.534f, 1.600f, 1.650f, 1.696f, 1.745f},
    {1.140f, 1.315f, 1.471f, 1.579f, 1.650f, 1.704f, 1.753f, 1.804f, 1.859f},
    {1.152f, 1.338f, 1.512f, 1.636f, 1.716f, 1.775f, 1.826f, 1.880f, 1.943f, 2.020f},
    {1.166f, 1.365f, 1.561f, 1.709f, 1.801f, 1.869f, 1.925f, 1.983f, 2.051f, 2.139f, 2.255f},
};

int32_t KfTableIndex(float ratio) {
    // The tenfold ratio is a single-precision product: 10 * 0.45f is exactly 4.5 and rounds up.
    const float tenfold = 10.0f * ratio;
    if (!std::isfinite(tenfold)) return 10;
    const int32_t index = 10 - static_cast<int32_t>(std::round(std::fmax(-1.0f, std::fmin(tenfold, 11.0f))));
    return index < 0 ? 0 : index > 10 ? 10 : index;
}

namespace {

// Largest deflection of each present span under 1000 N moved in 5 mm steps over the beam.
QDM_WIDE_LANES void UnitLoadDeflections(const double *l, const double *ei, int32_t longest) {
    VibrationResultRecord &v = VibrationResults;
    const float *s = InnerSupportFlags;
    int32_t rounded[6] = {};
    for (int k = 1; k <= 5; ++k) rounded[k] = RoundToInt(FieldLengths[k]);
    constexpr double F = 1000.0;
    // Three-moment equations with the load on one span alone (cantilevers take no part): the
    // coefficients are the same for every load position, only the right-hand side moves.
    float m[20] = {};
    auto at = [&m](int row, int col) -> float & { return m[col * 4 + row]; };
    for (int i = 1; i <= 4; ++i) {
        if (i >= 2) at(i - 1, i - 2) = static_cast<float>(s[i] * l[i]);
        at(i - 1, i - 1) = static_cast<float>(s[i] * 2.0 * (l[i] + l[i + 1]));
        if (i <= 3) at(i - 1, i) = static_cast<float>(s[i + 1] * l[i + 1]);
    }
    EliminationSteps steps;
    (void)PrepareElimination(m, 5, steps);
    // The load positions x = 0, 5, 10, ... below the longest span (at least x = 0).
    int32_t positions = 0;
    for (int32_t x = 0;;) {
        ++positions;
        x += 5;
        if (!(x < longest)) break;
    }
    // Span by span, the systems of all the positions on it solved together: each position's system
    // passes through the same operations as alone, and the largest deflection is the same whichever
    // position reaches it first.
    static std::vector<float> rowValues[kEliminationMaxRows], zeros, deflections;
    float *rows[kEliminationMaxRows];
    for (int k = 1; k <= 5; ++k) {
        if (static_cast<float>(k) > SpanCount || rounded[k] < 0) continue;
        // Positions 0 to count - 1 stand on span k (x <= its length in whole millimetres).
        const size_t count = static_cast<size_t>(std::min<int64_t>(positions, rounded[k] / 5 + 1));
        for (int r = 0; r < kEliminationMaxRows; ++r) {
            rowValues[r].resize(count);
            rows[r] = rowValues[r].data();
        }
        zeros.assign(count, 0.0f);
        deflections.resize(count);
        // Row i carries the load when span k is its left span (i = k) or its right span (i + 1 = k).
        for (int i = 1; i <= 4; ++i) {
            float *__restrict row = rows[i - 1];
            const double li = l[i], ln = l[i + 1], si = s[i];
            if (i == k) {
                for (size_t p = 0; p < count; ++p) {
                    const double a = static_cast<double>(static_cast<int32_t>(p) * 5);
                    row[p] = static_cast<float>(si * (0.0 + -F * a * (li - a) * (li + a) / li));
                }
            } else if (i + 1 == k) {
                for (size_t p = 0; p < count; ++p) {
                    const double a = static_cast<double>(static_cast<int32_t>(p) * 5);
                    row[p] = static_cast<float>(si * (0.0 + -F * a * (ln - a) * (2.0 * ln - a) / ln));
                }
            } else {
                for (size_t p = 0; p < count; ++p) row[p] = static_cast<float>(si * 0.0);
            }
        }
        ApplyEliminationByRows(steps, rows, count);
        // An end without a moment reads 0, as the end moment 0.0 itself.
        const float *__restrict left = (k == 1) ? zeros.data() : rows[k - 2];
        const float *__restrict right = (static_cast<float>(k) == SpanCount || k == 5) ? zeros.data() : rows[k - 1];
        const double lk = l[k], eik = ei[k];
        float *__restrict out = deflections.data();
        for (size_t p = 0; p < count; ++p) {
            const double a = static_cast<double>(static_cast<int32_t>(p) * 5);
            const double ml = left[p], mr = right[p];
            const double w = ((ml / 3.0 + mr / 6.0) * lk * a - ml * a * a / 2.0 - (mr - ml) * a * a * a / (6.0 * lk) +
                              F * (lk - a) * lk * lk / 6.0 * (a / lk) *
                                  (1.0 - ((lk - a) / lk) * ((lk - a) / lk) - (a / lk) * (a / lk))) / eik;
            out[p] = static_cast<float>(w);
        }
        v.UnitLoadDeflections[k - 1] = RunningMax(out, count, v.UnitLoadDeflections[k - 1]);
    }
}

float ParameterB(float w) {
    if (w < 0.5f) return 150.0f;
    if (w < 1.0f) return 180.0f - 60.0f * w;
    if (w < 2.0f) return 160.0f - 40.0f * w;
    if (w <= 4.0f) return 110.0f - 15.0f * w;
    return 50.0f;
}

float ContinuityFactor(int32_t longest) {
    const float *l = FieldLengths;
    float kf = 1.0f;
    for (int k = 1; k <= 5; ++k) {
        if (RoundToInt(l[k]) != longest) continue;  // the last longest span decides
        if (k == 1) {
            kf = (l[2] > 0.0001f) ? KfOneNeighbourTable[KfTableIndex(l[2] / l[1])] : 1.0f;
        } else if (k <= 4 && l[k + 1] > 0.0001f) {
            const float ra = l[k + 1] / l[k], rb = l[k - 1] / l[k];
            const int32_t row = KfTableIndex(MinFloat(ra, rb)), column = KfTableIndex(MaxFloat(ra, rb));
            kf = KfTwoNeighbourTable[row][column <= row ? column : row];
        } else {
            kf = KfOneNeighbourTable[KfTableIndex(l[k - 1] / l[k])];
        }
    }
    return kf;
}

// n_40, v and the limit b^(f * zeta - 1) for a frequency, a length in mm, a mass and b.
void VelocityValues(double f, double length, double mass, double b, float *out) {
    double n40 = 0.0;
    if (f > 0.0 && f <= 40.0) n40 = std::pow(((40.0 / f) * (40.0 / f) - 1.0) * std::pow(625.0 / length, 4.0) * 200.0, 0.25);
    out[0] = static_cast<float>(n40);
    out[1] = static_cast<float>(4.0 * (0.4 + 0.6 * n40) / (0.625 * mass * length / 1000.0 + 200.0));
    out[2] = static_cast<float>(std::pow(b, f * 0.01 - 1.0));
}

}  // namespace

VibrationVerdict CheckVibrationEurocode() {
    VibrationResultRecord &v = VibrationResults;
    for (float &length : FieldLengths)
        if (length == 0.0f) length = 0.0001f;
    v.LongestSpan = 0;
    for (int k = 1; k <= 5; ++k)
        if (static_cast<float>(v.LongestSpan) < FieldLengths[k]) v.LongestSpan = RoundToInt(FieldLengths[k]);

    double l[6] = {}, ei[6] = {};
    for (int k = 1; k <= 5; ++k) {
        l[k] = FieldLengths[k];
        ei[k] = FieldStiffness[k];
        v.UnitLoadDeflections[k - 1] = 0.0f;
    }
    UnitLoadDeflections(l, ei, v.LongestSpan);

    v.Kf = ContinuityFactor(v.LongestSpan);
    const double pi = std::acos(-1.0);
    for (int k = 1; k <= 5; ++k) {
        v.BValues[k - 1] = ParameterB(v.UnitLoadDeflections[k - 1]);
        v.Masses[k - 1] = 100.0f * (FillLineLoad + SelfWeightLineLoad + ExtraDeadLineLoads[k]);
        const double mass = v.Masses[k - 1];
        const double span = l[k] / 1000.0;
        // Without a mass no frequency can be formed: 0 Hz makes the check "not possible".
        v.Frequencies[k - 1] =
            mass > 0.0 ? static_cast<float>(v.Kf * pi / (2.0 * span * span) * std::sqrt((ei[k] / 1.0e6) / mass)) : 0.0f;
        const bool present = static_cast<float>(k) <= SpanCount;
        VelocityValues(v.Frequencies[k - 1], l[k], mass, v.BValues[k - 1], v.VelocityValues[k - 1]);
        // An absent span's placeholder frequency would raise b to an enormous power.
        if (!present || !std::isfinite(v.VelocityValues[k - 1][2])) v.VelocityValues[k - 1][2] = 0.0f;
    }
    float fmin = MinFloat(v.Frequencies[0], v.Frequencies[1]);
    for (int k = 3; k <= 5; ++k) fmin = MinFloat(fmin, v.Frequencies[k - 1]);
    v.LowestFrequency = fmin;
    int governing = 1;
    for (int k = 1; k <= 5; ++k)
        if (v.Frequencies[k - 1] == fmin) governing = k;
    v.GoverningLength = RoundToInt(FieldLengths[governing]);
    v.GoverningMass = RoundToInt(v.Masses[governing - 1]);
    v.GoverningB = RoundToInt(v.BValues[governing - 1]);
    VelocityValues(fmin, v.GoverningLength, v.GoverningMass, v.GoverningB, v.GoverningVelocityValues);
    v.UnitLoadDeflectionCount = 0;

    // A lowest frequency of exactly 8 Hz is not above 8 Hz: the check is not possible there either;
    // a velocity equal to its limit passes.
    if (!EnVibrationCheckPossible(fmin)) return VibrationVerdict::EnFrequencyTooLow;
    if (v.GoverningVelocityValues[1] > v.GoverningVelocityValues[2]) return VibrationVerdict::EnVelocityExceeded;
    return VibrationVerdict::EnPass;
}

bool EnVibrationCheckPossible(float lowestFrequency) { return lowestFrequency > 8.0f; }
