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
        states.MaterialChoice[i] = StateByte(w, 5020 + i);
        states.MaterialText[i] = GuiGetText(w, 5020 + i);
        states.CrossLayerBoxes[i] = StateByte(w, 5010 + i);
    }
    for (int j = 0; j < n; ++j) states.JointOptions[j] = StateByte(w, 5190 + j);
    states.FingerJointBoxes[0] = GuiGetState(w, 8043);
    states.FingerJointBoxes[1] = GuiGetState(w, 8044);
    states.TopRowBox = GuiGetState(w, 5010);
    states.TopD = FieldNumber(w, 5030);
    states.TopF = FieldNumber(w, 5050);
    states.TopShare = FieldNumber(w, 5060);
    states.TopB = FieldNumber(w, 5110);
    states.BottomRowBox = GuiGetState(w, 6010);
    states.BottomDu = FieldNumber(w, 6030);
    states.BottomDo = FieldNumber(w, 6040);
    states.BottomF = FieldNumber(w, 6050);
    states.BottomShare = FieldNumber(w, 6060);
    states.BottomB = FieldNumber(w, 6110);
    states.SlotsBox = GuiGetState(w, 6070);
    states.FillChoice = StateByte(w, 7004);
    states.FillAreaCm2 = FieldNumber(w, 7007);
}

void ApplySectionToAnalysis() {
    SectionEditorStates states;
    ReadSectionEditorStates(states);
    ApplySectionStatesToAnalysis(states);
}

void LoadMaterialTable() {
    const int w = CurrentEditorWindow;
    if (GuiGetState(w, 6667) == 1) LoadMaterialTableVariant(kMaterialDin);
    else if (GuiGetState(w, 6668) == 1) LoadMaterialTableVariant(kMaterialEc);
}
