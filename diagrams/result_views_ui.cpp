// One view of the result window: the envelopes of its quantity for all five combinations (or
// serviceability cases) computed again, the checked one drawn and the lists freed, leaving the
// calculation's own results as they were.
#include "analysis/analysis.h"
#include "diagrams/diagrams.h"
#include "gui/gui.h"

namespace {

// Everything the envelope routines write besides their lists. A view recomputes them with its own
// rules (each routine sets SupportPointIndex its way, the last one leaves its factors behind), and
// the report and the results panel read them after the window is closed.
struct CalculationResults {
    PartialFactorState Factors;
    float Kmod[5];
    float Kdef;
    int32_t KmodMissing;
    int32_t PointCounts[2];
    int32_t SupportIndices[7];
    int32_t JumpIndices[14];
    float Utilisations[6];
    MomentExtremeRecord Moments;
    float MomentScales[5];
    ShearExtremeRecord Shears;
    float ShearScales[5];
    ReactionExtremeRecord Reactions;
    CharacteristicReactionRecord Characteristic;
    int32_t Selector[6];
    int32_t DeflectionCount;
    DeflectionExtremeRecord Deflections;
    int32_t DeflectionFieldCounts[7];
    FieldDeflectionRecord FieldDeflection;
    DeflectionCheckRecord Checks;
};

template <typename T, size_t N>
void CopyArray(T (&to)[N], const T (&from)[N]) {
    for (size_t i = 0; i < N; ++i) to[i] = from[i];
}

CalculationResults SaveCalculationResults() {
    CalculationResults r;
    r.Factors = PartialFactorRecord;
    CopyArray(r.Kmod, CombinationKmod);
    r.Kdef = DeformationFactor;
    r.KmodMissing = KmodMissingFlag;
    CopyArray(r.PointCounts, EnvelopePointCount);
    CopyArray(r.SupportIndices, SupportPointIndex);
    CopyArray(r.JumpIndices, PointLoadJumpIndices);
    CopyArray(r.Utilisations, UtilisationRatios);
    r.Moments = MomentExtremes;
    CopyArray(r.MomentScales, MomentDiagramScales);
    r.Shears = ShearExtremes;
    CopyArray(r.ShearScales, ShearDiagramScales);
    r.Reactions = ReactionExtremes;
    r.Characteristic = CharacteristicReactions;
    CopyArray(r.Selector, SupportSelector);
    r.DeflectionCount = DeflectionPointCount;
    r.Deflections = DeflectionExtremes;
    CopyArray(r.DeflectionFieldCounts, DeflectionFieldPointCounts);
    r.FieldDeflection = FieldDeflections;
    r.Checks = DeflectionCheckResults;
    return r;
}

void RestoreCalculationResults(const CalculationResults &r) {
    PartialFactorRecord = r.Factors;
    CopyArray(CombinationKmod, r.Kmod);
    DeformationFactor = r.Kdef;
    KmodMissingFlag = r.KmodMissing;
    CopyArray(EnvelopePointCount, r.PointCounts);
    CopyArray(SupportPointIndex, r.SupportIndices);
    CopyArray(PointLoadJumpIndices, r.JumpIndices);
    CopyArray(UtilisationRatios, r.Utilisations);
    MomentExtremes = r.Moments;
    CopyArray(MomentDiagramScales, r.MomentScales);
    ShearExtremes = r.Shears;
    CopyArray(ShearDiagramScales, r.ShearScales);
    ReactionExtremes = r.Reactions;
    CharacteristicReactions = r.Characteristic;
    CopyArray(SupportSelector, r.Selector);
    DeflectionPointCount = r.DeflectionCount;
    DeflectionExtremes = r.Deflections;
    CopyArray(DeflectionFieldPointCounts, r.DeflectionFieldCounts);
    FieldDeflections = r.FieldDeflection;
    DeflectionCheckResults = r.Checks;
}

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
    const CalculationResults kept = SaveCalculationResults();
    ClearDiagramImage();
    steps.Compute();
    steps.Draw();
    steps.Discard();
    RestoreCalculationResults(kept);
}
