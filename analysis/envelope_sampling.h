// Internal to the analysis: the sampling points of a field, the factor of a unit case within a
// combination and the pattern-loading accumulation shared by the moment, shear and deflection
// envelopes.
#pragma once
#include <cstddef>
#include <vector>

// The loops over every envelope point run as a second copy for processors with 256-bit vector
// lanes, picked once at start-up: the same IEEE operations on eight values at a time instead of four
// (no fused multiply-add, no reordering), so the same bits. Left out where the dispatch cannot be
// had (other processors and compilers, the sanitizer build).
#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__) && !defined(__clang__) &&                           \
    !defined(__SANITIZE_ADDRESS__) && !defined(QDM_NO_WIDE_LANES)
#define QDM_WIDE_LANES __attribute__((target_clones("avx2", "default")))
#else
#define QDM_WIDE_LANES
#endif

// Positions 0, d, 2d, ... below the field length, the position held as a float and advanced step by
// step; at least the point at 0. A step of 0 (a beam without length) gives that single point. The
// points of the last few lengths and steps are kept and handed out again for the same bits of both.
void FieldPositions(float length, float step, std::vector<float> &xs);

// FieldPositions gives non-decreasing points (each the one before plus a positive step), so a
// condition that holds at a point holds at every point before it when it is "x <= a", "x < a" or
// the negation of "x > a" or "x >= a" (against a NaN position each is the same at every point):
// such a condition splits the points into a leading run and the rest, and each part can then be
// formed without a branch per point. Returns the length of the leading run.
template <typename Condition> size_t LeadingRun(const float *xs, size_t n, Condition holds) {
    size_t low = 0, high = n;  // holds below low, fails from high on
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        if (holds(xs[mid])) low = mid + 1;
        else high = mid;
    }
    return low;
}

// The factor of one unit case within one combination: its action factor, gamma_M and k_mod.
struct CaseFactor {
    float Action = 0.0f;
    float GammaM = 1.0f;
    float Kmod = 1.0f;
    // A zero action factor adds nothing; a k_mod of 0 (classes outside the table) cannot be divided
    // by, so such terms count as 0 and the driver is told by KmodMissingFlag.
    bool Used() const { return Action != 0.0f && Kmod != 0.0f; }
};
// The factor of unit case k (1 to 17) in the combination now held in PartialFactorRecord.
CaseFactor CaseFactorOf(int k);
// The factored term value * action * gamma_M / k_mod, in single precision and in that order.
inline float FactoredTerm(float value, const CaseFactor &f) { return value * f.Action * f.GammaM / f.Kmod; }

// The same for two envelope pairs whose combinations give this case the same factor (bit for bit):
// each term is formed once and added to both pairs, each pair receiving exactly the value a pass
// of its own would add.
void AccumulateFactoredTwice(const float *unit, size_t n, const CaseFactor &factor, bool patterned, float *maxAcc1,
                             float *minAcc1, float *maxAcc2, float *minAcc2);
// Adds unit case k to the envelopes of every combination 1 to 5 that uses it, in combination
// order, sharing the terms of combinations with the same factor. lists holds the ten envelope
// lists (combination c maximum at 2c - 2, minimum at 2c - 1), first the field's first point.
void AccumulateCase(const float *unit, size_t n, const CaseFactor (&factor)[6][18], int k, std::vector<float> *lists,
                    size_t first);

// The same for a case whose unit value is one and the same at n points from first on: each
// combination's term is formed once and added at every point, as a pass per point would add it. A
// term that adds +0 (a zero term, or a patterned term on the side it does not worsen) is left out,
// which changes nothing: an envelope that starts at +0 never holds -0.
void AccumulateConstantCase(float value, size_t n, const CaseFactor (&factor)[6][18], int k, std::vector<float> *lists,
                            size_t first);

// Adds the factored unit values of one case to the envelopes of a field's points. Cases that are
// not patterned (permanent loads, snow) go into both; a patterned (imposed) term only into the
// envelope it makes worse, and a term of exactly 0 into neither.
void AccumulateFactored(const float *unit, size_t n, const CaseFactor &factor, bool patterned, float *maxAcc,
                        float *minAcc);

// The same for terms scale * value that already carry their factor: each term is the value the
// product gives, added as AccumulateFactored adds a term of factor 1.
void AccumulateScaled(const float *unit, size_t n, float scale, bool patterned, float *maxAcc, float *minAcc);

// UtilisationRatio of each of n actions (negated first when asked) against one resistance, formed
// for a whole run of points at once: the same quotient per point as one call per point.
void PointUtilisations(const float *actions, size_t n, bool negate, float resistance, float *ratios);

// The scans of the envelopes keep a value only when it is strictly beyond the one held (a NaN never
// is). Over a run of points such a scan ends with the largest (smallest) value beyond its start, or
// the start itself; these give that end without a branch per point, and the point the scan kept
// last is the first one holding that value. Every scan here starts at 0 or beyond (a maximum at
// 0 or above, a minimum at 0 or below), so a value beyond the start is not 0 and is the same float
// whichever point held it first.
float RunningMax(const float *values, size_t n, float start);
float RunningMin(const float *values, size_t n, float start);
// The same for the negated values, each -v in place of v.
float RunningMaxNegated(const float *values, size_t n, float start);
// Index of the first value equal to target; n when there is none.
size_t FirstEqual(const float *values, size_t n, float target);

// The largest ratio beyond 0 of n actions (each negated first when asked) against one resistance,
// as UtilisationRatio forms it per point, and the first point giving it (n and ratio 0 when none
// lies beyond 0). extreme is the largest (negated) action beyond 0, or 0. Division by a positive,
// finite resistance keeps the order of the actions, so the largest ratio is the extreme's own and
// only the points within a few units in the last place of the extreme can give it as well; any
// other resistance takes the ratio of every point.
struct RatioPeak {
    float Ratio = 0.0f;
    size_t Index = 0;
};
RatioPeak PeakUtilisation(const float *actions, size_t n, bool negate, float resistance, float extreme,
                          std::vector<float> &scratch);
