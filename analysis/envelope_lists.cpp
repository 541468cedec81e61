// The four families of envelope point lists, their release after use, their extremes and the diagram scale.
#include "analysis/analysis.h"
#include "analysis/envelope_sampling.h"

EnvelopeListSet MomentEnvelopeLists;
EnvelopeListSet ShearEnvelopeLists;
EnvelopeListSet ReactionEnvelopeLists;
EnvelopeListSet DeflectionEnvelopeLists;

namespace {
// Empties the lists, so no point values stay readable between uses; their storage is kept for the
// next fill, which would otherwise allocate (and fault in) the same few hundred kilobytes again.
void ReleaseLists(EnvelopeListSet &set) {
    for (std::vector<float> &list : set.Lists) list.clear();
}
}  // namespace

void ClearBendingMomentLists() { ReleaseLists(MomentEnvelopeLists); }
void ClearShearForceLists() { ReleaseLists(ShearEnvelopeLists); }
void ClearSupportReactionLists() { ReleaseLists(ReactionEnvelopeLists); }
void ClearDeflectionLists() { ReleaseLists(DeflectionEnvelopeLists); }

float DiagramScale(float maximum, float minimum) {
    const float magnitude = (maximum > -minimum) ? maximum : -minimum;
    // Both extremes 0: there is nothing to draw, and 150 / 0 must not reach a conversion.
    if (!(magnitude > 0.0f)) return 0.0f;
    return 150.0f / magnitude;
}

void ListExtremes(const EnvelopeListSet &set, float (&max)[5], float (&min)[5], float (&scale)[5]) {
    for (int c = 1; c <= 5; ++c) {
        const std::vector<float> &maxList = set.Lists[2 * c - 2], &minList = set.Lists[2 * c - 1];
        max[c - 1] = RunningMax(maxList.data(), maxList.size(), 0.0f);
        min[c - 1] = RunningMin(minList.data(), minList.size(), 0.0f);
        scale[c - 1] = DiagramScale(max[c - 1], min[c - 1]);
    }
}
