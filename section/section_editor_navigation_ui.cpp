// The cross-section editor's event handlers (which checks run, in which order, for each field,
// box, choice and button) and its keyboard navigation along the two focus orders.
#include "section/section.h"

#include <algorithm>
#include <iterator>

#include "gui/gui.h"
#include "program/conventions.h"
#include "program/events.h"
#include "program/windows.h"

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

// One route of the editor's events: the controls First to Last, when the route acts, and what it does
// with the control's number. The first route that holds the control takes the event, acting or not.
enum class RouteWhen { AnyEvent, FocusLost };
struct EditorRoute {
    int First;
    int Last;
    RouteWhen When;
    void (*Handler)(int control);
};

// The buttons and the design code leave the error flag as it is.
const EditorRoute EditorButtons[] = {
    {222, 222, RouteWhen::AnyEvent, [](int) { EditorNewSection(); }},
    {444, 444, RouteWhen::AnyEvent, [](int) { EditorOpenFile(); }},
    {666, 666, RouteWhen::AnyEvent, [](int) { EditorSaveFile(); }},
    {1234, 1234, RouteWhen::AnyEvent, [](int) { EditorApply(); }},
    {1111, 1111, RouteWhen::AnyEvent, [](int) { EditorClose(); }},
    {6667, 6668, RouteWhen::AnyEvent, [](int) { EditorDesignCodeOption(); }},
};

void OnElementWidthField(int) {
    ReadElementWidth();
    if (Individual()) ComputeContactWidthsFromJoints();
    Tail();
}

void OnMaterialChoice(int c) {
    ReadMaterialIndices();
    DrawCrossSection();
    if (c == 5021 && LayerCount > 2) OnAcousticBoardChoice();
}

void OnThicknessField(int) {
    ReadThicknessesAndTotalHeight();
    UpdateBsshOptions();
    ReadBsshFlags();
    UpdateBsshMaterialNames();
    CheckAbsorberAndDimensionLayers();
    Tail();
}

void OnFingerJointBox(int) {
    FingerJointStates[0] = uint8_t(EditorState(8043) == 1);
    FingerJointStates[1] = uint8_t(EditorState(8044) == 1);
}

void OnAbsorberOrDimensionField(int) {
    CheckAbsorberAndDimensionLayers();
    DrawCrossSection();
    TrimEditorFields();
    SelectAllEditorFields();
}

void Draw(int) { DrawCrossSection(); }
void TopRowField(int) { OnTopRowField(); }
void BottomRowField(int) { OnBottomRowField(); }
void BoardOrJointWidth(int) { OnBoardOrJointWidth(); }

bool Route(const EditorRoute *routes, std::size_t count, int c, bool lost) {
    for (std::size_t k = 0; k < count; ++k) {
        const EditorRoute &r = routes[k];
        if (c < r.First || c > r.Last) continue;
        if (r.When == RouteWhen::AnyEvent || lost) r.Handler(c);
        return true;
    }
    return false;
}

} // namespace

void HandleSectionEditorEvent() {
    if (CurrentEventKind != GUI_EVENT_CONTROL) return;
    const int c = CurrentEventControl;
    const int n = LayerCount;
    const bool lost = CurrentEventSubKind == GUI_SUB_FOCUS_LOST || CurrentEventType == GUI_TYPE_LOST_FOCUS;
    if (Route(EditorButtons, std::size(EditorButtons), c, lost)) return;
    if (!KeepsErrorFlag(c)) SectionInputError = 0;
    // The layer rows reach as far as the section has layers.
    const EditorRoute fields[] = {
        {6002, 6002, RouteWhen::AnyEvent, [](int) { OnLayerCount(); }},
        {6004, 6004, RouteWhen::AnyEvent, [](int) { OnBoardWidthMode(); }},
        {6009, 6009, RouteWhen::FocusLost, [](int) { OnAdditionalWeight(); }},
        {5012, 5010 + n - 1, RouteWhen::AnyEvent, [](int control) { OnCrossLayerBox(control - 5010); }},
        {6007, 6007, RouteWhen::FocusLost, OnElementWidthField},
        {5021, 5020 + n, RouteWhen::AnyEvent, OnMaterialChoice},
        {5031, 5030 + n, RouteWhen::FocusLost, OnThicknessField},
        {5042, 5047, RouteWhen::FocusLost, [](int) { ReadCrossLayerShares(); Tail(); }},
        {7042, 7047, RouteWhen::FocusLost, [](int) { ReadCrossBoardWidths(); Tail(); }},
        {9042, 9047, RouteWhen::AnyEvent, Draw},
        {5291, 5298, RouteWhen::AnyEvent, [](int) { ReadBsshFlags(); UpdateBsshMaterialNames(); Tail(); }},
        {5190, 5198, RouteWhen::AnyEvent, Draw},
        {8043, 8044, RouteWhen::AnyEvent, OnFingerJointBox},
        {5010, 5010, RouteWhen::AnyEvent, [](int) { OnRowBox(ApplyTopCrossLayerMode); }},
        {6010, 6010, RouteWhen::AnyEvent, [](int) { OnRowBox(ApplyBottomAcousticMode); }},
        {9049, 9049, RouteWhen::AnyEvent, [](int) { CheckTopCrossLayerRow(); Tail(); }},
        {6070, 6070, RouteWhen::AnyEvent, [](int) { CheckBottomAcousticRow(); Tail(); }},
        {9040, 9040, RouteWhen::AnyEvent, [](int) { CheckBottomAcousticRow(); Tail(); }},
        {7004, 7004, RouteWhen::AnyEvent, [](int) { ApplyFillKind(); }},
        {7006, 7006, RouteWhen::AnyEvent, [](int) { ReadFillArea(); }},
        // The rest act when their field loses the focus. Fields 5060 and 5110 of the top row are
        // also board-width fields and take both steps.
        {5030, 5030, RouteWhen::FocusLost, TopRowField},
        {5050, 5050, RouteWhen::FocusLost, TopRowField},
        {5060, 5060, RouteWhen::FocusLost, [](int) { OnTopRowField(); OnBoardOrJointWidth(); }},
        {5110, 5110, RouteWhen::FocusLost, [](int) { OnTopRowField(); OnBoardOrJointWidth(); }},
        {7049, 7049, RouteWhen::FocusLost, TopRowField},
        {6030, 6030, RouteWhen::FocusLost, BottomRowField},
        {6040, 6040, RouteWhen::FocusLost, BottomRowField},
        {6050, 6050, RouteWhen::FocusLost, BottomRowField},
        {6060, 6060, RouteWhen::FocusLost, BottomRowField},
        {6110, 6110, RouteWhen::FocusLost, BottomRowField},
        {7040, 7040, RouteWhen::FocusLost, BottomRowField},
        {7052, 7052, RouteWhen::FocusLost, OnAbsorberOrDimensionField},
        {7054, 7055, RouteWhen::FocusLost, OnAbsorberOrDimensionField},
        {7007, 7007, RouteWhen::FocusLost, [](int) { ReadFillArea(); }},
        {5051, 5178, RouteWhen::FocusLost, BoardOrJointWidth},
        {5181, 5188, RouteWhen::FocusLost, [](int) { ReadNetWidths(); ReadContactWidths(); Tail(); }},
        {5201, 5208, RouteWhen::FocusLost, [](int) { ReadContactWidths(); Tail(); }},
    };
    Route(fields, std::size(fields), c, lost);
}
