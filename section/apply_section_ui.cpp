// Window side of taking a section over: reads the states of the current editor window (visible
// editor or hidden loader) into plain values for the section core, and picks the material variant.
#include "program/conventions.h"
#include "gui/gui.h"
#include "section/section.h"

namespace {

uint8_t StateByte(int window, int control) {
    const int state = GuiGetState(window, control);
    return static_cast<uint8_t>(state < 0 ? 0 : state > 255 ? 255 : state);
}

float FieldNumber(int window, int control) { return TextToFloat(GuiGetText(window, control)); }

}  // namespace

void ReadSectionEditorStates(SectionEditorStates &states) {
    const int w = CurrentEditorWindow;
    states = SectionEditorStates{};
    const int n = (LayerCount > kMaxLayers) ? kMaxLayers : LayerCount;
    for (int i = 1; i <= n; ++i) {
        states.MaterialChoice[i] = StateByte(w, WoodGradeChoice + i);
        states.MaterialText[i] = GuiGetText(w, WoodGradeChoice + i);
        states.CrossLayerBoxes[i] = StateByte(w, CrossLayerCheck + i);
    }
    for (int j = 0; j < n; ++j) states.JointOptions[j] = StateByte(w, BlockJointOption + j);
    states.FingerJointBoxes[0] = GuiGetState(w, FingerJointBottomCheck);
    states.FingerJointBoxes[1] = GuiGetState(w, FingerJointTopCheck);
    states.TopRowBox = GuiGetState(w, TopCrossRowCheck);
    states.TopD = FieldNumber(w, TopRowThicknessField);
    states.TopF = FieldNumber(w, TopRowJointField);
    states.TopShare = FieldNumber(w, TopRowShareField);
    states.TopB = FieldNumber(w, TopRowBoardField);
    states.BottomRowBox = GuiGetState(w, AcousticRowCheck);
    states.BottomDu = FieldNumber(w, AcousticRowLowerField);
    states.BottomDo = FieldNumber(w, AcousticRowUpperField);
    states.BottomF = FieldNumber(w, AcousticRowJointField);
    states.BottomShare = FieldNumber(w, AcousticRowShareField);
    states.BottomB = FieldNumber(w, AcousticRowBoardField);
    states.SlotsBox = GuiGetState(w, AcousticSlotsCheck);
    states.FillChoice = StateByte(w, FillKindChoice);
    states.FillAreaCm2 = FieldNumber(w, FillAreaField);
}

void ApplySectionToAnalysis() {
    SectionEditorStates states;
    ReadSectionEditorStates(states);
    ApplySectionStatesToAnalysis(states);
}

void LoadMaterialTable() {
    const int w = CurrentEditorWindow;
    if (GuiGetState(w, EditorDinOption) == 1) LoadMaterialTableVariant(kMaterialDin);
    else if (GuiGetState(w, EditorEcOption) == 1) LoadMaterialTableVariant(kMaterialEc);
}
