// The editor's side of taking a section over: reads the states of the current editor (the window or
// the loader's entries) into plain values for the section core, and picks the material variant. Qt-free.
#include "program/conventions.h"
#include "section/section.h"

namespace {

uint8_t StateByte(int control) {
    const int state = EditorState(control);
    return static_cast<uint8_t>(state < 0 ? 0 : state > 255 ? 255 : state);
}

float FieldNumber(int control) { return TextToFloat(EditorText(control)); }

}  // namespace

void ReadSectionEditorStates(SectionEditorStates &states) {
    states = SectionEditorStates{};
    const int n = (LayerCount > kMaxLayers) ? kMaxLayers : LayerCount;
    for (int i = 1; i <= n; ++i) {
        states.MaterialChoice[i] = StateByte(WoodGradeChoice + i);
        states.MaterialText[i] = EditorText(WoodGradeChoice + i);
        states.CrossLayerBoxes[i] = StateByte(CrossLayerCheck + i);
    }
    for (int j = 0; j < n; ++j) states.JointOptions[j] = StateByte(BlockJointOption + j);
    states.FingerJointBoxes[0] = EditorState(FingerJointBottomCheck);
    states.FingerJointBoxes[1] = EditorState(FingerJointTopCheck);
    states.TopRowBox = EditorState(TopCrossRowCheck);
    states.TopD = FieldNumber(TopRowThicknessField);
    states.TopF = FieldNumber(TopRowJointField);
    states.TopShare = FieldNumber(TopRowShareField);
    states.TopB = FieldNumber(TopRowBoardField);
    states.BottomRowBox = EditorState(AcousticRowCheck);
    states.BottomDu = FieldNumber(AcousticRowLowerField);
    states.BottomDo = FieldNumber(AcousticRowUpperField);
    states.BottomF = FieldNumber(AcousticRowJointField);
    states.BottomShare = FieldNumber(AcousticRowShareField);
    states.BottomB = FieldNumber(AcousticRowBoardField);
    states.SlotsBox = EditorState(AcousticSlotsCheck);
    states.FillChoice = StateByte(FillKindChoice);
    states.FillAreaCm2 = FieldNumber(FillAreaField);
}

void ApplySectionToAnalysis() {
    SectionEditorStates states;
    ReadSectionEditorStates(states);
    ApplySectionStatesToAnalysis(states);
}

void LoadMaterialTable() {
    if (EditorState(EditorDinOption) == 1) LoadMaterialTableVariant(kMaterialDin);
    else if (EditorState(EditorEcOption) == 1) LoadMaterialTableVariant(kMaterialEc);
}
