// Sampling points, unit-case factors and the pattern-loading accumulation of the envelope routines.
#include "analysis/envelope_sampling.h"

#include "analysis/analysis.h"

void FieldPositions(float length, float step, std::vector<float> &xs) {
    xs.clear();
    float x = 0.0f;
    do {
        xs.push_back(x);
        x = x + step;
    } while (step > 0.0f && x < length);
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
template <bool Patterned>
void Accumulate(const float *__restrict unit, size_t n, CaseFactor factor, float *__restrict maxAcc,
                float *__restrict minAcc) {
    for (size_t i = 0; i < n; ++i) {
        const float term = FactoredTerm(unit[i], factor);
        if constexpr (Patterned) {
            // Adding +0 leaves an accumulator that started at +0 unchanged: the same as adding nothing.
            maxAcc[i] += term > 0.0f ? term : 0.0f;
            minAcc[i] += term < 0.0f ? term : 0.0f;
        } else {
            maxAcc[i] += term;
            minAcc[i] += term;
        }
    }
}
}  // namespace

void AccumulateFactored(const float *unit, size_t n, const CaseFactor &factor, bool patterned, float *maxAcc,
                        float *minAcc) {
    if (patterned) Accumulate<true>(unit, n, factor, maxAcc, minAcc);
    else Accumulate<false>(unit, n, factor, maxAcc, minAcc);
}
