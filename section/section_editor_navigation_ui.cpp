// The cross-section editor's event handlers (which checks run, in which order, for each field,
// box, choice and button) and its keyboard navigation along the two focus orders.
#include "section/section.h"

#include <algorithm>

#include "program/events.h"
#include "program/windows.h"
#include "program/conventions.h"
#include "gui/gui.h"

std::vector<int32_t> FocusOrderListA;
std::vector<int32_t> FocusOrderListB;

namespace {

bool Individual() { return EditorState(6004) == 1; }
bool CrossBox(int layer) { return EditorState(5010 + layer) == 1; }

} // namespace

// ---------------------------------------------------------------------------------------------
// Focus orders and navigation
// ---------------------------------------------------------------------------------------------

void BuildEditorFocusOrder() {
    int n = LayerCount;
    bool individual = Individual();
    std::vector<int32_t> &a = FocusOrderListA, &b = FocusOrderListB;
    a = {6002, 6009, 6007};
    for (int i = n; i >= 1; --i) {
        bool innerCross = i > 1 && i < n && CrossBox(i);
        a.push_back(5020 + i);
        a.push_back(5030 + i);
        if (individual) {
            if (innerCross) {
                for (int c : {5040 + i, 5050 + i, 5110 + i}) a.push_back(c);
            } else {
                for (int j = 0; j <= 11; ++j) a.push_back(5050 + 10 * j + i);
            }
        } else {
            if (CrossBox(i)) {
                a.push_back(5040 + i);
                a.push_back(7040 + i);
            } else {
                a.push_back(5180 + i);
            }
            if (i > 1) a.push_back(5200 + i);
        }
    }
    b.clear();
    if (individual) {
        for (int k = 6; k >= 1; --k)
            for (int i = 1; i <= n; ++i) {
                if (CrossBox(i) && k != 1) continue;
                b.push_back(5050 + 10 * (k + 5) + i);
                b.push_back(5050 + 10 * (k - 1) + i);
            }
    } else {
        for (int i = 2; i <= n; ++i) b.push_back(5200 + i);
        for (int i = 1; i <= n; ++i)
            if (!CrossBox(i)) b.push_back(5180 + i);
    }
    for (int i = 2; i <= n - 1; ++i)
        if (CrossBox(i)) {
            b.push_back(5040 + i);
            b.push_back(7040 + i);
        }
    for (int i = 1; i <= n; ++i) b.push_back(5030 + i);
    for (int i = 1; i <= n; ++i) b.push_back(5020 + i);
    for (int c : {6009, 6007, 6002}) b.push_back(c);
    LastFocusedControl = 6002;
}

int32_t NextInFocusOrder(const std::vector<int32_t> &list, int32_t from, bool forward) {
    if (list.empty()) return from;
    size_t last = list.size() - 1;
    auto it = std::find(list.begin(), list.end(), from);
    size_t at = (it == list.end()) ? last : size_t(it - list.begin());
    if (forward) return list[at == last ? 0 : at + 1];
    return list[at == 0 ? last : at - 1];
}

void NavigateSectionEditor(int command) {
    if (!GuiWindowExists(SectionEditorWindow)) return;
    const std::vector<int32_t> *list = nullptr;
    bool forward = true;
    switch (command) {
    case 2222:
    case 3333: list = &FocusOrderListA; break;
    case 4444: list = &FocusOrderListA; forward = false; break;
    case 5555: list = &FocusOrderListB; break;
    case 6666: list = &FocusOrderListB; forward = false; break;
    default: return;  // Return (11111) and every other command do nothing here
    }
    int32_t target = NextInFocusOrder(*list, LastFocusedControl, forward);
    // Drop-down lists report no focus event, so the walk remembers where it went itself.
    LastFocusedControl = target;
    GuiSetFocus(SectionEditorWindow, target);
}

// ---------------------------------------------------------------------------------------------
// Handler sequences
// ---------------------------------------------------------------------------------------------

namespace {

void Tail() {
    DrawCrossSection();
    TrimEditorFields();
    SelectAllEditorFields();
    ReadFillArea();
}

void OnLayerCount() {
    int chosen = EditorState(6002) + 1;
    if (chosen == LayerCount || chosen < 1 || chosen > kMaxLayers) return;
    NewSectionMark = 0;
    HideLayerGrid();
    BuildLayerGrid();
    ApplyBoardWidthMode();
    ReadMaterialIndices();
    ReadThicknessesAndTotalHeight();
    ReadBoardAndJointWidths();
    ReadNetWidths();
    for (int i = 1; i <= LayerCount; ++i) UpdateCrossLayerList(i);
    ReadContactWidths();
    UpdateBsshOptions();
    ReadBsshFlags();
    UpdateBsshMaterialNames();
    CheckAbsorberAndDimensionLayers();
    DrawCrossSection();
    FinishEditorFields();
}

void OnBoardWidthMode() {
    ReadEditorFields();
    ReadBsshFlags();
    DrawCrossSection();
    FinishEditorFields();
    ApplyTopCrossLayerMode();
    ApplyBottomAcousticMode();
    EnableCrossLayerFields();
    ApplyFillKind();
}

void OnAdditionalWeight() {
    std::string text = EditorText(6009);
    CommasToPoints(text);
    AdditionalSelfWeight = TextToFloat(text);
    if (!text.empty()) SetEditorText(6009, RightAligned(FloatToText(AdditionalSelfWeight, 2), 14));
    GuiSelectAllText(CurrentEditorWindow, 6009);
}

// Clearing the chosen option of a group leaves none chosen; the group's "none" option takes over.
void ClearOption(int option, int noneOption) {
    if (EditorState(option) == 1) SetEditorState(noneOption, 1);
    SetEditorState(option, 0);
}

void OnCrossLayerBox(int i) {
    CrossLayerFlag[i] = uint8_t(CrossBox(i));
    bool on = CrossBox(i);
    if (on) {
        ClearOption(5190 + i, 5190);
        ClearOption(5189 + i, 5190);
        ClearOption(5290 + i, 5291);
    }
    for (int c : {5190 + i, 5189 + i, 5290 + i}) EnableEditorControl(c, !on);
    ApplyCrossLayerRow(i);
    UpdateCrossLayerList(i);
    if (Individual()) {
        ReadBoardAndJointWidths();
        ComputeContactWidthsFromJoints();
    }
    ReadCrossLayerShares();
    ReadCrossBoardWidths();
    ReadNetWidths();
    ReadContactWidths();
    BuildEditorFocusOrder();
    UpdateBsshOptions();
    ReadBsshFlags();
    UpdateBsshMaterialNames();
    EnableCrossLayerFields();
    Tail();
}

void OnAcousticBoardChoice() {
    int n = LayerCount;
    if (EditorState(5021) == 3) {
        SetEditorState(5012, 1);
        EnableEditorControl(5012, false);
        SetEditorState(8043, 0);
        EnableEditorControl(8043, false);
        FingerJointStates[0] = 0;
        CrossLayerFlag[2] = 1;
        if (CrossShare[2] == 0) CrossShare[2] = 100;
        SetEditorState(5013, 0);
        CrossLayerFlag[3] = 0;
        if (n > 4 && EditorState(5015) != 1) EnableEditorControl(5014, true);
        for (int i = 1; i <= n; ++i) UpdateCrossLayerList(i);
        UpdateBsshOptions();
        ReadBsshFlags();
        UpdateBsshMaterialNames();
        DrawCrossSection();
        if (Individual()) {
            for (int j = 1; j <= 11; ++j) {
                if (j == 6) continue;
                SetEditorText(5050 + 10 * j + 2, "");
                EnableEditorControl(5050 + 10 * j + 2, false);
            }
            for (int c : {5172, 5182}) {
                EnableEditorControl(c, false);
                SetEditorText(c, "0");
            }
        } else {
            SetEditorText(5052, "");
            SetEditorText(5172, "");
            SetEditorText(5182, "");
            EnableEditorControl(5182, false);
            EnableEditorControl(5183, true);
        }
        TrimEditorFields();
        SelectAllEditorFields();
    } else {
        EnableEditorControl(5012, true);
        EnableEditorControl(8043, true);
        for (int i = 1; i <= n; ++i) UpdateCrossLayerList(i);
        ReadBsshFlags();
        UpdateBsshMaterialNames();
        DrawCrossSection();
        TrimEditorFields();
        SelectAllEditorFields();
    }
}

// A box or field of an extra row: its own check or mode first, then what every row change redoes.
void OnRowBox(void (*applyMode)()) {
    applyMode();
    CheckAbsorberAndDimensionLayers();
    DrawCrossSection();
    ReadThicknessesAndTotalHeight();
    TrimEditorFields();
    SelectAllEditorFields();
    // The fill area is read again, not reset: editing a row must not lose it.
    ReadFillArea();
}

void OnTopRowField() { OnRowBox(CheckTopCrossLayerRow); }

void OnBottomRowField() { OnRowBox(CheckBottomAcousticRow); }

void OnBoardOrJointWidth() {
    ReadBoardAndJointWidths();
    DrawCrossSection();
    ComputeContactWidthsFromJoints();
    ReadContactWidths();
    TrimEditorFields();
    SelectAllEditorFields();
    ReadFillArea();
}

bool InLayerRange(int c, int base, int first, int last) { return c >= base + first && c <= base + last; }

// Controls whose events leave the error flag alone.
bool KeepsErrorFlag(int c) { return c == 6009 || c == 5190 || InLayerRange(c, 9040, 2, 7); }

} // namespace

void HandleSectionEditorEvent() {
    if (CurrentEventKind != GUI_EVENT_CONTROL) return;
    int c = CurrentEventControl;
    int n = LayerCount;
    bool lost = CurrentEventSubKind == GUI_SUB_FOCUS_LOST || CurrentEventType == GUI_TYPE_LOST_FOCUS;
    switch (c) {
    case 222: EditorNewSection(); return;
    case 444: EditorOpenFile(); return;
    case 666: EditorSaveFile(); return;
    case 1234: EditorApply(); return;
    case 1111: EditorClose(); return;
    case 6667:
    case 6668: EditorDesignCodeOption(); return;
    default: break;
    }
    if (!KeepsErrorFlag(c)) SectionInputError = 0;
    if (c == 6002) return OnLayerCount();
    if (c == 6004) return OnBoardWidthMode();
    if (c == 6009) {
        if (lost) OnAdditionalWeight();
        return;
    }
    if (InLayerRange(c, 5010, 2, n - 1)) return OnCrossLayerBox(c - 5010);
    if (c == 6007) {
        if (!lost) return;
        ReadElementWidth();
        if (Individual()) ComputeContactWidthsFromJoints();
        return Tail();
    }
    if (InLayerRange(c, 5020, 1, n)) {
        ReadMaterialIndices();
        DrawCrossSection();
        if (c == 5021 && n > 2) OnAcousticBoardChoice();
        return;
    }
    if (InLayerRange(c, 5030, 1, n)) {
        if (!lost) return;
        ReadThicknessesAndTotalHeight();
        UpdateBsshOptions();
        ReadBsshFlags();
        UpdateBsshMaterialNames();
        CheckAbsorberAndDimensionLayers();
        return Tail();
    }
    if (InLayerRange(c, 5040, 2, 7)) {
        if (lost) {
            ReadCrossLayerShares();
            Tail();
        }
        return;
    }
    if (InLayerRange(c, 7040, 2, 7)) {
        if (lost) {
            ReadCrossBoardWidths();
            Tail();
        }
        return;
    }
    if (InLayerRange(c, 9040, 2, 7)) return DrawCrossSection();
    if (c >= 5291 && c <= 5298) {
        ReadBsshFlags();
        UpdateBsshMaterialNames();
        return Tail();
    }
    if (c >= 5190 && c <= 5198) return DrawCrossSection();
    if (c == 8043 || c == 8044) {
        FingerJointStates[0] = uint8_t(EditorState(8043) == 1);
        FingerJointStates[1] = uint8_t(EditorState(8044) == 1);
        return;
    }
    if (c == 5010) return OnRowBox(ApplyTopCrossLayerMode);
    if (c == 6010) return OnRowBox(ApplyBottomAcousticMode);
    if (c == 9049) {
        CheckTopCrossLayerRow();
        return Tail();
    }
    if (c == 6070 || c == 9040) {
        CheckBottomAcousticRow();
        return Tail();
    }
    if (c == 7004) return ApplyFillKind();
    if (c == 7006) return ReadFillArea();
    if (!lost) return;
    // The rest act when their field loses the focus.
    if (c == 5030 || c == 5050 || c == 5060 || c == 5110 || c == 7049) OnTopRowField();
    if (c == 6030 || c == 6040 || c == 6050 || c == 6060 || c == 6110 || c == 7040) return OnBottomRowField();
    if (c == 7052 || c == 7054 || c == 7055) {
        CheckAbsorberAndDimensionLayers();
        DrawCrossSection();
        TrimEditorFields();
        SelectAllEditorFields();
        return;
    }
    if (c == 7007) return ReadFillArea();
    if (c >= 5051 && c <= 5178) return OnBoardOrJointWidth();
    if (c >= 5181 && c <= 5188) {
        ReadNetWidths();
        ReadContactWidths();
        return Tail();
    }
    if (c >= 5201 && c <= 5208) {
        ReadContactWidths();
        return Tail();
    }
}
