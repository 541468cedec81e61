// The four families of envelope point lists, their release after use, and the diagram scale.
#include "analysis/analysis.h"

EnvelopeListSet MomentEnvelopeLists;
EnvelopeListSet ShearEnvelopeLists;
EnvelopeListSet ReactionEnvelopeLists;
EnvelopeListSet DeflectionEnvelopeLists;

namespace {
// Empties the lists and gives their storage back, so no point values stay between uses.
void ReleaseLists(EnvelopeListSet &set) {
    for (std::vector<float> &list : set.Lists) std::vector<float>().swap(list);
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
