// Internal to the analysis: the sampling points of a field, the factor of a unit case within a
// combination and the pattern-loading accumulation shared by the moment, shear and deflection
// envelopes.
#pragma once
#include <cstddef>
#include <vector>

// Positions 0, d, 2d, ... below the field length, the position held as a float and advanced step by
// step; at least the point at 0. A step of 0 (a beam without length) gives that single point.
void FieldPositions(float length, float step, std::vector<float> &xs);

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

// Adds the factored unit values of one case to the envelopes of a field's points. Cases that are
// not patterned (permanent loads, snow) go into both; a patterned (imposed) term only into the
// envelope it makes worse, and a term of exactly 0 into neither.
void AccumulateFactored(const float *unit, size_t n, const CaseFactor &factor, bool patterned, float *maxAcc,
                        float *minAcc);
