// One view of the result window: the envelopes of its quantity for all five combinations (or
// serviceability cases) computed again, the checked one drawn and the lists freed, leaving the
// calculation's own results as they were.
#include "analysis/analysis.h"
#include "diagrams/diagrams.h"
#include "gui/gui.h"

namespace {

struct ViewSteps {
    void (*Compute)();
    void (*Draw)();
    void (*Discard)();
};
const ViewSteps kViews[4] = {
    {ComputeMomentEnvelopes, DrawBendingMomentDiagram, ClearBendingMomentLists},
    {ComputeShearForceEnvelopes, DrawShearForceDiagram, ClearShearForceLists},
    {ComputeSupportReactions, DrawSupportReactionDiagram, ClearSupportReactionLists},
    {ComputeDeflections, DrawDeflectionDiagram, ClearDeflectionLists},
};

}  // namespace

void RedrawResultView(int view) {
    if (view < 1 || view > 4) return;
    const ViewSteps &steps = kViews[view - 1];
    // A view recomputes the envelope results with its own rules (each routine sets SupportPointIndex its
    // way, the last one leaves its factors behind); the report and the results panel read the
    // calculation's own after the window is closed.
    const EnvelopeResultsRecord kept = EnvelopeResults;
    ClearDiagramImage();
    steps.Compute();
    steps.Draw();
    steps.Discard();
    EnvelopeResults = kept;
}
