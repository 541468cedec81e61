// Taking a section over for the analysis: the per-position tables are dimensioned afresh and the
// editor's states (materials, finger joints, joint options, extra rows, fill) are copied.
#include "section/section.h"

void ApplySectionStatesToAnalysis(const SectionEditorStates &states) {
    // Re-dimensioning: the results of the previous section must not survive into this one.
    PositionResultTables = PositionResultTablesRecord{};
    AppliedLayerMaterials = AppliedLayerMaterialsRecord{};
    for (uint8_t &b : AppliedJointOptions) b = 0;
    for (uint8_t &b : AppliedCrossLayerBoxes) b = 0;

    const int n = (LayerCount > kMaxLayers) ? kMaxLayers : LayerCount;
    for (int i = 1; i <= n; ++i) {
        AppliedLayerMaterials.Index[i] = states.MaterialChoice[i];
        AppliedLayerMaterials.Text[i] = states.MaterialText[i];
        AppliedCrossLayerBoxes[i] = states.CrossLayerBoxes[i];
    }
    for (int j = 0; j < n; ++j) AppliedJointOptions[j] = states.JointOptions[j];
    FingerJointsApplied[0] = states.FingerJointBoxes[0];
    FingerJointsApplied[1] = states.FingerJointBoxes[1];
    FirstLayerMaterial = states.MaterialChoice[1];

    ExtraRowValues.TopOn = states.TopRowBox;
    ExtraRowValues.TopThickness = states.TopD;
    ExtraRowValues.TopJoint = states.TopF;
    ExtraRowValues.TopShare = states.TopShare;
    ExtraRowValues.TopBoardWidth = states.TopB;
    ExtraRowValues.TopLayer1Choice = states.MaterialChoice[1];
    ExtraRowValues.BottomOn = states.BottomRowBox;
    ExtraRowValues.BottomLowerThickness = states.BottomDu;
    ExtraRowValues.BottomUpperThickness = states.BottomDo;
    ExtraRowValues.BottomJoint = states.BottomF;
    ExtraRowValues.BottomShare = states.BottomShare;
    ExtraRowValues.BottomBoardWidth = states.BottomB;
    ExtraRowValues.BottomSlots = states.SlotsBox;

    FillKind = states.FillChoice;
    FillArea = states.FillAreaCm2 / 10000.0f;
}
