// The editor's side of taking a section over: reads the states of the current editor (the window or
// the loader's entries) into plain values for the section core, and picks the material variant. Qt-free.
#include "program/conventions.h"
#include "section/section.h"

void ReadSectionEditorStates(SectionEditorStates &states) {
    // Starting from a fresh record drops the entries of layers above the present count that an
    // earlier, taller section may have left.
    states = SectionEditorStates{};
    // The cap holds the layer index to kMaxLayers; a count of 0 or less runs neither loop and
    // leaves the per-layer entries at their defaults.
    const int n = (LayerCount > kMaxLayers) ? kMaxLayers : LayerCount;
    for (int i = 1; i <= n; ++i) {
        states.MaterialChoice[i] = EditorStateByte(WoodGradeChoice + i);
        states.MaterialText[i] = EditorText(WoodGradeChoice + i);
        states.CrossLayerBoxes[i] = EditorStateByte(CrossLayerCheck + i);
    }
    // Joint options count from 0, unlike the layer entries above: with five layers j runs from 0
    // to 4.
    for (int j = 0; j < n; ++j) states.JointOptions[j] = EditorStateByte(BlockJointOption + j);
    states.FingerJointBoxes[0] = EditorState(FingerJointBottomCheck);
    states.FingerJointBoxes[1] = EditorState(FingerJointTopCheck);
    states.TopRowBox = EditorState(TopCrossRowCheck);
    states.TopD = EditorFloat(TopRowThicknessField);
    states.TopF = EditorFloat(TopRowJointField);
    states.TopShare = EditorFloat(TopRowShareField);
    states.TopB = EditorFloat(TopRowBoardField);
    states.BottomRowBox = EditorState(AcousticRowCheck);
    states.BottomDu = EditorFloat(AcousticRowLowerField);
    states.BottomDo = EditorFloat(AcousticRowUpperField);
    states.BottomF = EditorFloat(AcousticRowJointField);
    states.BottomShare = EditorFloat(AcousticRowShareField);
    states.BottomB = EditorFloat(AcousticRowBoardField);
    states.SlotsBox = EditorState(AcousticSlotsCheck);
    states.FillChoice = EditorStateByte(FillKindChoice);
    states.FillAreaCm2 = EditorFloat(FillAreaField);
}

void ApplySectionToAnalysis() {
    SectionEditorStates states;
    ReadSectionEditorStates(states);
    ApplySectionStatesToAnalysis(states);
}

void LoadMaterialTable() {
    // The DIN option is asked first and wins if both read 1; with neither set, the table loaded
    // before stays in place.
    if (EditorState(EditorDinOption) == 1) LoadMaterialTableVariant(kMaterialDin);
    else if (EditorState(EditorEcOption) == 1) LoadMaterialTableVariant(kMaterialEc);
}
