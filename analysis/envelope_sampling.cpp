// Sampling points, unit-case factors and the pattern-loading accumulation of the envelope routines.
#include "analysis/envelope_sampling.h"

#include "analysis/analysis.h"
#include "program/conventions.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {
// The points of the fields last sampled: the moment and shear envelopes sample every field with the
// same step, and a calculation after a load change the same fields again.
struct PositionsEntry {
    uint32_t LengthBits = 0, StepBits = 0;
    bool Filled = false;
    std::vector<float> Xs;
};
constexpr size_t kPositionsEntries = 16;  // seven fields for each of two steps, and some room
PositionsEntry PositionsCache[kPositionsEntries];
size_t PositionsNext = 0;

uint32_t Bits(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

void StepPositions(float length, float step, std::vector<float> &xs) {
    xs.clear();
    // Room for the usual count (the loop below decides the exact one), so no point reallocates.
    if (step > 0.0f && length > 0.0f && length / step < 1.0e7f)
        xs.reserve(static_cast<size_t>(IntegerPart(length / step)) + 2);
    float x = 0.0f;
    do {
        xs.push_back(x);
        x = x + step;
    } while (step > 0.0f && x < length);
}
}  // namespace

void FieldPositions(float length, float step, std::vector<float> &xs) {
    const uint32_t lengthBits = Bits(length), stepBits = Bits(step);
    for (const PositionsEntry &entry : PositionsCache)
        if (entry.Filled && entry.LengthBits == lengthBits && entry.StepBits == stepBits) {
            xs.assign(entry.Xs.begin(), entry.Xs.end());
            return;
        }
    StepPositions(length, step, xs);
    PositionsEntry &entry = PositionsCache[PositionsNext];
    PositionsNext = (PositionsNext + 1) % kPositionsEntries;
    entry.LengthBits = lengthBits;
    entry.StepBits = stepBits;
    entry.Filled = true;
    entry.Xs.assign(xs.begin(), xs.end());
}

CaseFactor CaseFactorOf(int k) {
    const PartialFactorState &p = PartialFactorRecord;
    CaseFactor f;
    f.Action = (k <= 2) ? p.PermanentFactor : (k == 3) ? p.SnowFactor : p.ImposedFactor;
    f.GammaM = p.GammaM;
    f.Kmod = p.Kmod;
    return f;
}

namespace {
// Adds the term of each point's unit value to the point's two envelopes; a patterned term only to
// the one it worsens. Adding +0 leaves an accumulator that started at +0 unchanged: the same as
// adding nothing.
template <bool Patterned, typename Term>
[[gnu::always_inline]] inline void AddTerms(const float *__restrict unit, size_t n, Term term, float *__restrict maxAcc,
                                            float *__restrict minAcc) {
    for (size_t i = 0; i < n; ++i) {
        const float t = term(unit[i]);
        if constexpr (Patterned) {
            maxAcc[i] += t > 0.0f ? t : 0.0f;
            minAcc[i] += t < 0.0f ? t : 0.0f;
        } else {
            maxAcc[i] += t;
            minAcc[i] += t;
        }
    }
}

template <typename Term>
[[gnu::always_inline]] inline void AddTerms(bool patterned, const float *unit, size_t n, Term term, float *maxAcc,
                                            float *minAcc) {
    if (patterned) AddTerms<true>(unit, n, term, maxAcc, minAcc);
    else AddTerms<false>(unit, n, term, maxAcc, minAcc);
}

template <bool Patterned>
[[gnu::always_inline]] inline void AccumulateTwice(const float *__restrict unit, size_t n, CaseFactor factor,
                                                   float *__restrict maxAcc1, float *__restrict minAcc1,
                                                   float *__restrict maxAcc2, float *__restrict minAcc2) {
    for (size_t i = 0; i < n; ++i) {
        const float term = FactoredTerm(unit[i], factor);
        if constexpr (Patterned) {
            const float up = term > 0.0f ? term : 0.0f, down = term < 0.0f ? term : 0.0f;
            maxAcc1[i] += up;
            minAcc1[i] += down;
            maxAcc2[i] += up;
            minAcc2[i] += down;
        } else {
            maxAcc1[i] += term;
            minAcc1[i] += term;
            maxAcc2[i] += term;
            minAcc2[i] += term;
        }
    }
}

bool SameFactor(const CaseFactor &a, const CaseFactor &b) {
    return std::memcmp(&a.Action, &b.Action, sizeof(float)) == 0 &&
           std::memcmp(&a.GammaM, &b.GammaM, sizeof(float)) == 0 && std::memcmp(&a.Kmod, &b.Kmod, sizeof(float)) == 0;
}
}  // namespace

QDM_WIDE_LANES void AccumulateFactored(const float *unit, size_t n, const CaseFactor &factor, bool patterned,
                                       float *maxAcc, float *minAcc) {
    // Terms that already carry their factor: value * 1 * 1 / 1 is the value itself, bit for bit.
    if (factor.Action == 1.0f && factor.GammaM == 1.0f && factor.Kmod == 1.0f)
        AddTerms(
            patterned, unit, n, [](float v) { return v; }, maxAcc, minAcc);
    else
        AddTerms(
            patterned, unit, n, [factor](float v) { return FactoredTerm(v, factor); }, maxAcc, minAcc);
}

QDM_WIDE_LANES void AccumulateScaled(const float *unit, size_t n, float scale, bool patterned, float *maxAcc,
                                     float *minAcc) {
    AddTerms(
        patterned, unit, n, [scale](float v) { return scale * v; }, maxAcc, minAcc);
}

QDM_WIDE_LANES void AccumulateFactoredTwice(const float *unit, size_t n, const CaseFactor &factor, bool patterned,
                                            float *maxAcc1, float *minAcc1, float *maxAcc2, float *minAcc2) {
    if (patterned) AccumulateTwice<true>(unit, n, factor, maxAcc1, minAcc1, maxAcc2, minAcc2);
    else AccumulateTwice<false>(unit, n, factor, maxAcc1, minAcc1, maxAcc2, minAcc2);
}

void AccumulateCase(const float *unit, size_t n, const CaseFactor (&factor)[6][18], int k, std::vector<float> *lists,
                    size_t first) {
    const bool patterned = k > 3;
    bool done[6] = {};
    for (int c = 1; c <= 5; ++c) {
        if (done[c] || !factor[c][k].Used()) continue;
        done[c] = true;
        // A later combination with the same factor takes the very same terms.
        int twin = 0;
        for (int d = c + 1; d <= 5 && twin == 0; ++d)
            if (!done[d] && SameFactor(factor[d][k], factor[c][k])) twin = d;
        float *maxAcc = lists[2 * c - 2].data() + first, *minAcc = lists[2 * c - 1].data() + first;
        if (twin == 0) {
            AccumulateFactored(unit, n, factor[c][k], patterned, maxAcc, minAcc);
            continue;
        }
        done[twin] = true;
        AccumulateFactoredTwice(unit, n, factor[c][k], patterned, maxAcc, minAcc, lists[2 * twin - 2].data() + first,
                                lists[2 * twin - 1].data() + first);
    }
}

namespace {
[[gnu::always_inline]] inline void AddToRun(float *__restrict acc, size_t n, float term) {
    for (size_t i = 0; i < n; ++i) acc[i] += term;
}
}  // namespace

QDM_WIDE_LANES void AccumulateConstantCase(float value, size_t n, const CaseFactor (&factor)[6][18], int k,
                                           std::vector<float> *lists, size_t first) {
    const bool patterned = k > 3;
    for (int c = 1; c <= 5; ++c) {
        if (!factor[c][k].Used()) continue;
        const float term = FactoredTerm(value, factor[c][k]);
        float *maxAcc = lists[2 * c - 2].data() + first, *minAcc = lists[2 * c - 1].data() + first;
        if (patterned) {
            // A NaN term worsens neither side and adds +0 to both.
            if (term > 0.0f) AddToRun(maxAcc, n, term);
            else if (term < 0.0f) AddToRun(minAcc, n, term);
        } else if (term != 0.0f) {
            AddToRun(maxAcc, n, term);
            AddToRun(minAcc, n, term);
        }
    }
}

QDM_WIDE_LANES void PointUtilisations(const float *__restrict actions, size_t n, bool negate, float resistance,
                                      float *__restrict ratios) {
    if (resistance == 0.0f) {
        for (size_t i = 0; i < n; ++i) ratios[i] = UtilisationRatio(negate ? -actions[i] : actions[i], 0.0f);
        return;
    }
    if (negate) {
        for (size_t i = 0; i < n; ++i) ratios[i] = -actions[i] / resistance;
    } else {
        for (size_t i = 0; i < n; ++i) ratios[i] = actions[i] / resistance;
    }
}

namespace {
// Eight independent running extremes, merged at the end: which lane meets a value first does not
// change the extreme, and "v beyond m ? v : m" keeps m on a tie or a NaN just as the scan does.
template <typename Beyond, typename Value>
[[gnu::always_inline]] inline float RunningExtreme(const float *__restrict values, size_t n, float start, Beyond beyond,
                                                   Value value) {
    constexpr size_t kLanes = 8;
    float lane[kLanes];
    for (float &m : lane) m = start;
    size_t i = 0;
    for (; i + kLanes <= n; i += kLanes)
        for (size_t j = 0; j < kLanes; ++j) {
            const float v = value(values[i + j]);
            lane[j] = beyond(v, lane[j]) ? v : lane[j];
        }
    float m = start;
    for (; i < n; ++i) {
        const float v = value(values[i]);
        m = beyond(v, m) ? v : m;
    }
    for (float v : lane) m = beyond(v, m) ? v : m;
    return m;
}
}  // namespace

QDM_WIDE_LANES float RunningMax(const float *values, size_t n, float start) {
    return RunningExtreme(
        values, n, start, [](float v, float m) { return v > m; }, [](float v) { return v; });
}

QDM_WIDE_LANES float RunningMin(const float *values, size_t n, float start) {
    return RunningExtreme(
        values, n, start, [](float v, float m) { return v < m; }, [](float v) { return v; });
}

QDM_WIDE_LANES float RunningMaxNegated(const float *values, size_t n, float start) {
    return RunningExtreme(
        values, n, start, [](float v, float m) { return v > m; }, [](float v) { return -v; });
}

size_t FirstEqual(const float *values, size_t n, float target) {
    for (size_t i = 0; i < n; ++i)
        if (values[i] == target) return i;
    return n;
}

namespace {
// First point from the threshold on whose quotient is ratio; blocks of points below the threshold
// are passed over whole.
template <bool Negate>
[[gnu::always_inline]] inline size_t FirstWithRatio(const float *__restrict actions, size_t n, float threshold,
                                                    float resistance, float ratio) {
    constexpr size_t kBlock = 8;
    auto action = [actions](size_t i) { return Negate ? -actions[i] : actions[i]; };
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        int32_t hit[kBlock];
        for (size_t j = 0; j < kBlock; ++j) hit[j] = action(i + j) >= threshold ? 1 : 0;
        int32_t any = 0;
        for (size_t j = 0; j < kBlock; ++j) any |= hit[j];
        if (any == 0) continue;
        for (size_t j = 0; j < kBlock; ++j)
            if (action(i + j) >= threshold && action(i + j) / resistance == ratio) return i + j;
    }
    for (; i < n; ++i)
        if (action(i) >= threshold && action(i) / resistance == ratio) return i;
    return n;
}
}  // namespace

QDM_WIDE_LANES RatioPeak PeakUtilisation(const float *actions, size_t n, bool negate, float resistance, float extreme,
                                         std::vector<float> &scratch) {
    if (resistance > 0.0f && std::isfinite(resistance)) {
        const float ratio = extreme / resistance;
        if (!(ratio > 0.0f)) return {0.0f, n};
        if (ratio >= std::numeric_limits<float>::min() && std::isfinite(ratio)) {
            // Equal quotients lie within one unit in the last place of each other, so their
            // actions within 2^-22 of the extreme's: a margin of 2^-20 holds every one of them.
            const float threshold = extreme - extreme * 0x1p-20f;
            const size_t i = negate ? FirstWithRatio<true>(actions, n, threshold, resistance, ratio)
                                    : FirstWithRatio<false>(actions, n, threshold, resistance, ratio);
            if (i < n) return {ratio, i};
        }
    }
    scratch.resize(n);
    PointUtilisations(actions, n, negate, resistance, scratch.data());
    const float ratio = RunningMax(scratch.data(), n, 0.0f);
    if (!(ratio > 0.0f)) return {0.0f, n};
    return {ratio, FirstEqual(scratch.data(), n, ratio)};
}
