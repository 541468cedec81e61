// Design envelopes of the support reactions for the five combinations (imposed loads patterned per
// support), their extremes and drawing scales, and the characteristic reactions of the report.
#include "analysis/analysis.h"
#include "analysis/envelope_sampling.h"
#include "input/input.h"


// The combinations of the envelopes, except that the fire situation takes all three load groups
// in full.
void PrepareReactionCombination(int c) {
    PrepareEnvelopeCombination(c);
    if (IsFireSituation()) {
        PartialFactorState &p = PartialFactorRecord;
        p.PermanentFactor = p.ImposedFactor = p.SnowFactor = p.GammaM = 1.0f;
    }
}

namespace {

// Reaction of support j (1 to 6) in unit case i, picked by the selector.
float SelectedReaction(const UnitLoadCaseRecord &record) {
    float sum = 0.0f;
    for (int p = 1; p <= 6; ++p) sum += SupportReaction(record, p) * static_cast<float>(SupportSelector[p - 1]);
    return sum;
}

// Characteristic value of a factored part: k_mod multiplied back, load factor and gamma_M divided out;
// 0 where the combination does not carry the load.
float Characteristic(float part, float loadFactor) {
    const PartialFactorState &p = PartialFactorRecord;
    if (loadFactor == 0.0f || p.GammaM == 0.0f) return 0.0f;
    return part * p.Kmod / loadFactor / p.GammaM;
}

}  // namespace

void ComputeSupportReactions() {
    PartialFactorRecord.Kmod = 0.0f;
    for (int c = 1; c <= 5; ++c) {
        std::vector<float> &maxList = ReactionEnvelopeLists.Lists[2 * c - 2];
        std::vector<float> &minList = ReactionEnvelopeLists.Lists[2 * c - 1];
        maxList.clear();
        minList.clear();
        PrepareReactionCombination(c);
        CaseFactor factor[18];
        for (int i = 1; i <= 17; ++i) factor[i] = CaseFactorOf(i);
        for (int j = 1; j <= 6; ++j) {
            for (int p = 0; p < 6; ++p) SupportSelector[p] = (p == j - 1) ? 1 : 0;
            float v[18];
            for (int i = 1; i <= 17; ++i)
                v[i] = factor[i].Used() ? FactoredTerm(SelectedReaction(UnitLoadCaseResults[i - 1]), factor[i]) : 0.0f;
            float maximum = v[1] + v[2] + v[3];
            float minimum = maximum;
            float positive = 0.0f, negative = 0.0f;
            for (int i = 4; i <= 17; ++i) {
                if (v[i] > 0.0f) {
                    maximum += v[i];
                    positive += v[i];
                } else if (v[i] < 0.0f) {
                    minimum += v[i];
                    negative += v[i];
                }
            }
            const PartialFactorState &pf = PartialFactorRecord;
            CharacteristicReactions.Permanent[j - 1] = Characteristic(v[1] + v[2], pf.PermanentFactor);
            CharacteristicReactions.Snow[j - 1] = Characteristic(v[3], pf.SnowFactor);
            CharacteristicReactions.ImposedMax[j - 1] = Characteristic(positive, pf.ImposedFactor);
            CharacteristicReactions.ImposedMin[j - 1] = Characteristic(negative, pf.ImposedFactor);
            maxList.push_back(maximum);
            minList.push_back(minimum);
        }
    }
    ListExtremes(ReactionEnvelopeLists, ReactionExtremes.Max, ReactionExtremes.Min, ReactionExtremes.Scale);
}
