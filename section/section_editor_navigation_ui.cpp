// The cross-section editor's event handlers (which checks run, in which order, for each field,
// box, choice and button) and its keyboard navigation along the two focus orders.
#include "section/section.h"

#include <algorithm>
#include <iterator>

#include "gui/gui.h"
#include "program/conventions.h"
#include "program/events.h"
#include "program/windows.h"

// ---------------------------------------------------------------------------------------------
// Navigation along the focus orders
// ---------------------------------------------------------------------------------------------

void NavigateSectionEditor(int command) {
    // Without the editor window there is nothing to focus, and LastFocusedControl keeps its value.
    if (!GuiWindowExists(SectionEditorWindow)) return;
    const std::vector<int32_t> *list = nullptr;
    bool forward = true;
    // The command picks both the list and the direction: 2222 and 3333 step forward through list A
    // and 4444 steps back, while FocusUpCommand steps forward through list B and FocusDownCommand
    // back.
    switch (command) {
    case 2222:
    case 3333: list = &FocusOrderListA; break;
    case 4444: list = &FocusOrderListA; forward = false; break;
    case FocusUpCommand: list = &FocusOrderListB; break;
    case FocusDownCommand: list = &FocusOrderListB; forward = false; break;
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

// The common ending of most field changes. A handler must have stored its new values before
// calling it, because the drawing is made first, from the shared section data.
void Tail() {
    DrawCrossSection();
    TrimEditorFields();
    SelectAllEditorFields();
    ReadFillArea();
}

void OnLayerCount() {
    // The list index starts at 0, so entry 4 means five layers. Choosing the number already in use
    // returns here and leaves the grid and its entries alone.
    int chosen = EditorState(LayerNumberChoice) + 1;
    if (chosen == LayerCount || chosen < 1 || chosen > kMaxLayers) return;
    NewSectionMark = 0;
    // The old grid is hidden while LayerCount still holds the previous number. The handler does
    // not assign LayerCount itself; the loop further down relies on the calls before it having
    // brought it up to date.
    HideLayerGrid();
    BuildLayerGrid();
    ApplyBoardWidthMode();
    ReadMaterialIndices();
    ReadThicknessesAndTotalHeight();
    ReadBoardAndJointWidths();
    ReadNetWidths();
    for (int i = 1; i <= LayerCount; ++i) UpdateCrossLayerList(i);
    // Contact widths are read after the net widths, the same order as in the other handlers that
    // read both.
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
    // The mode functions for the two extra rows, the cross-layer fields and the fill come last,
    // after the field values have been read and drawn.
    ApplyTopCrossLayerMode();
    ApplyBottomAcousticMode();
    EnableCrossLayerFields();
    ApplyFillKind();
}

void OnAdditionalWeight() {
    std::string text = EditorText(AdditionalWeightField);
    // A decimal comma is accepted: "12,5" is turned into "12.5" before the conversion, and the
    // number is then written back right-aligned. A field left empty stays empty instead of being
    // filled with the converted number.
    CommasToPoints(text);
    AdditionalSelfWeight = TextToFloat(text);
    if (!text.empty()) SetEditorText(AdditionalWeightField, RightAligned(FloatToText(AdditionalSelfWeight, 2), 14));
    SelectEditorText(AdditionalWeightField);
}

// Clearing the chosen option of a group leaves none chosen; the group's "none" option takes over.
void ClearOption(int option, int noneOption) {
    // The state is tested before it is cleared, so the "none" option is set only when this very
    // option was the chosen one; a choice elsewhere in the group survives.
    if (EditorState(option) == 1) SetEditorState(noneOption, 1);
    SetEditorState(option, 0);
}

// The routes pass only layers 2 to n - 1, so i - 1 and i + 1 are both real layers. The flag and
// the options that exclude each other are settled first, then the widths are read, and the lists
// and names that depend on them are refreshed before the redraw in Tail.
void OnCrossLayerBox(int i) {
    CrossLayerFlag[i] = uint8_t(EditorCrossBox(i));
    bool on = EditorCrossBox(i);
    if (on) {
        // A cross layer cannot have a block joint on either face or the Bssh option. Joint i lies
        // on its upper face and joint i - 1 on its lower one, so for layer 3 the joints 3 and 2
        // are cleared.
        ClearOption(BlockJointOption + i, NoBlockJointOption);
        ClearOption(BlockJointOption + i - 1, NoBlockJointOption);
        ClearOption(BsshOption + i, NoBsshOption);
    }
    // Clearing the box enables the three options again but does not bring back a choice that was
    // removed when it was ticked.
    for (int c : {BlockJointOption + i, BlockJointOption + i - 1, BsshOption + i}) EnableEditorControl(c, !on);
    ApplyCrossLayerRow(i);
    UpdateCrossLayerList(i);
    // With individual widths the contact widths follow from the boards and joints, so these are
    // read first and the contact widths computed from them.
    if (EditorIndividualWidths()) {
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

// Expects at least three layers, since it sets layers 2 and 3 without checking; OnMaterialChoice
// calls it only when LayerCount is above 2.
void OnAcousticBoardChoice() {
    int n = LayerCount;
    if (EditorState(WoodGradeChoice + 1) == 3) {
        // Grade entry 3 on layer 1 makes layer 2 a cross layer: the box is ticked and locked. The
        // bottom finger joint is switched off and locked as well, and both the controls and the
        // stored flags are set, so they agree without another read.
        SetEditorState(CrossLayerCheck + 2, 1);
        EnableEditorControl(CrossLayerCheck + 2, false);
        SetEditorState(FingerJointBottomCheck, 0);
        EnableEditorControl(FingerJointBottomCheck, false);
        FingerJointStates[0] = 0;
        CrossLayerFlag[2] = 1;
        // A share already entered is kept; only a missing one becomes 100, which GapWidth turns
        // into boards without gaps.
        if (CrossShare[2] == 0) CrossShare[2] = 100;
        SetEditorState(CrossLayerCheck + 3, 0);
        CrossLayerFlag[3] = 0;
        // Layer 4 may become a cross layer only if it is not the top layer and layer 5 is not one
        // already, so that two cross layers do not lie next to each other.
        if (n > 4 && EditorState(CrossLayerCheck + 5) != 1) EnableEditorControl(CrossLayerCheck + 4, true);
        for (int i = 1; i <= n; ++i) UpdateCrossLayerList(i);
        UpdateBsshOptions();
        ReadBsshFlags();
        UpdateBsshMaterialNames();
        DrawCrossSection();
        if (EditorIndividualWidths()) {
            for (int j = 1; j <= 11; ++j) {
                // Rows 0 and 6 are left alone: they are the two that DrawLayer uses for the single
                // board of a cross layer and the distance in front of it. The other rows are
                // emptied and locked.
                if (j == 6) continue;
                SetEditorText(BoardWidthField + 10 * j + 2, "");
                EnableEditorControl(BoardWidthField + 10 * j + 2, false);
            }
            for (int c : {BoardWidthField + 10 * 12 + 2, NetWidthField + 2}) {
                EnableEditorControl(c, false);
                SetEditorText(c, "0");
            }
        } else {
            SetEditorText(BoardWidthField + 2, "");
            SetEditorText(BoardWidthField + 10 * 12 + 2, "");
            SetEditorText(NetWidthField + 2, "");
            EnableEditorControl(NetWidthField + 2, false);
            EnableEditorControl(NetWidthField + 3, true);
        }
        TrimEditorFields();
        SelectAllEditorFields();
    } else {
        // For any other grade the two boxes are only unlocked. Layer 2 stays a cross layer until
        // its box is cleared by hand, and the finger joint is not ticked again.
        EnableEditorControl(CrossLayerCheck + 2, true);
        EnableEditorControl(FingerJointBottomCheck, true);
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
    // Passing the step as a pointer lets the boxes, which apply a mode, and the fields, which
    // check the row, share the same sequence afterwards.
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
    // The contact widths are computed from the joints just read, so this has to follow
    // ReadBoardAndJointWidths.
    ComputeContactWidthsFromJoints();
    ReadContactWidths();
    TrimEditorFields();
    SelectAllEditorFields();
    ReadFillArea();
}

// Both ends belong to the range: with first 2 and last 7 the controls base + 2 to base + 7 match.
bool InLayerRange(int c, int base, int first, int last) { return c >= base + first && c <= base + last; }

// Controls whose events leave the error flag alone.
bool KeepsErrorFlag(int c) {
    return c == AdditionalWeightField || c == NoBlockJointOption || InLayerRange(c, CrossBoardCheck, 2, 7);
}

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
    {NewSectionButton, NewSectionButton, RouteWhen::AnyEvent, [](int) { EditorNewSection(); }},
    {OpenSectionButton, OpenSectionButton, RouteWhen::AnyEvent, [](int) { EditorOpenFile(); }},
    {SaveSectionButton, SaveSectionButton, RouteWhen::AnyEvent, [](int) { EditorSaveFile(); }},
    {ApplySectionButton, ApplySectionButton, RouteWhen::AnyEvent, [](int) { EditorApply(); }},
    {CloseEditorButton, CloseEditorButton, RouteWhen::AnyEvent, [](int) { EditorClose(); }},
    {EditorDinOption, EditorEcOption, RouteWhen::AnyEvent, [](int) { EditorDesignCodeOption(); }},
};

void OnElementWidthField(int) {
    ReadElementWidth();
    // With net widths only, there are no joints to compute from, and the contact widths stay as
    // they are.
    if (EditorIndividualWidths()) ComputeContactWidthsFromJoints();
    Tail();
}

void OnMaterialChoice(int c) {
    ReadMaterialIndices();
    DrawCrossSection();
    // Only layer 1 can be the acoustic board. The handler also runs when another grade is chosen,
    // because the boxes locked for it must be released.
    if (c == WoodGradeChoice + 1 && LayerCount > 2) OnAcousticBoardChoice();
}

void OnThicknessField(int) {
    ReadThicknessesAndTotalHeight();
    // A new thickness can change which layers may take the Bssh option, so the options are updated
    // before the flags are read from them, and the names follow the flags.
    UpdateBsshOptions();
    ReadBsshFlags();
    UpdateBsshMaterialNames();
    CheckAbsorberAndDimensionLayers();
    Tail();
}

void OnFingerJointBox(int) {
    FingerJointStates[0] = uint8_t(EditorState(FingerJointBottomCheck) == 1);
    FingerJointStates[1] = uint8_t(EditorState(FingerJointTopCheck) == 1);
}

void OnAbsorberOrDimensionField(int) {
    CheckAbsorberAndDimensionLayers();
    DrawCrossSection();
    TrimEditorFields();
    SelectAllEditorFields();
}

void Draw(int) { DrawCrossSection(); }
// A field's own step, then the redraw and tidying every change ends with.
template <void (*Step)()> void ThenTail(int) {
    // Step is a template argument, so each use is a plain function of its own and fits the Handler
    // pointer, which cannot hold a lambda with captures.
    Step();
    Tail();
}
void TopRowField(int) { OnTopRowField(); }
void BottomRowField(int) { OnBottomRowField(); }
void BoardOrJointWidth(int) { OnBoardOrJointWidth(); }

bool Route(const EditorRoute *routes, std::size_t count, int c, bool lost) {
    for (std::size_t k = 0; k < count; ++k) {
        const EditorRoute &r = routes[k];
        // A range whose Last is below its First matches no control, so a route for layers that do
        // not exist is simply passed over.
        if (c < r.First || c > r.Last) continue;
        // A focus-lost route that meets another event does nothing but still returns true, so no
        // later route with an overlapping range gets that event.
        if (r.When == RouteWhen::AnyEvent || lost) r.Handler(c);
        return true;
    }
    return false;
}

} // namespace

void HandleSectionEditorEvent() {
    if (CurrentEventKind != GUI_EVENT_CONTROL) return;
    ReadEditorWindowIntoEntries();
    const int c = CurrentEventControl;
    // The limit is taken once per event, and the table below is built anew each time because of
    // it. With n = 5 the cross-layer route covers layers 2 to 4; with n = 2 it runs from 2 to 1
    // and is empty.
    const int n = LayerCount;
    // Losing the focus can be reported in two ways, and either one is enough.
    const bool lost = CurrentEventSubKind == GUI_SUB_FOCUS_LOST || CurrentEventType == GUI_TYPE_LOST_FOCUS;
    if (Route(EditorButtons, std::size(EditorButtons), c, lost)) return;
    // The flag is reset before the handler runs, so an error found by this event's checks remains
    // set afterwards.
    if (!KeepsErrorFlag(c)) SectionInputError = 0;
    // The layer rows reach as far as the section has layers.
    const EditorRoute fields[] = {
        {LayerNumberChoice, LayerNumberChoice, RouteWhen::AnyEvent, [](int) { OnLayerCount(); }},
        {IndividualWidthsCheck, IndividualWidthsCheck, RouteWhen::AnyEvent, [](int) { OnBoardWidthMode(); }},
        {AdditionalWeightField, AdditionalWeightField, RouteWhen::FocusLost, [](int) { OnAdditionalWeight(); }},
        {CrossLayerCheck + 2, CrossLayerCheck + n - 1, RouteWhen::AnyEvent,
         [](int control) { OnCrossLayerBox(control - CrossLayerCheck); }},
        {ElementWidthField, ElementWidthField, RouteWhen::FocusLost, OnElementWidthField},
        {WoodGradeChoice + 1, WoodGradeChoice + n, RouteWhen::AnyEvent, OnMaterialChoice},
        {LayerThicknessField + 1, LayerThicknessField + n, RouteWhen::FocusLost, OnThicknessField},
        {CrossShareField + 2, CrossShareField + 7, RouteWhen::FocusLost, ThenTail<ReadCrossLayerShares>},
        {CrossBoardWidthField + 2, CrossBoardWidthField + 7, RouteWhen::FocusLost, ThenTail<ReadCrossBoardWidths>},
        {CrossBoardCheck + 2, CrossBoardCheck + 7, RouteWhen::AnyEvent, Draw},
        {BsshOption + 1, BsshOption + 8, RouteWhen::AnyEvent,
         [](int) {
             ReadBsshFlags();
             UpdateBsshMaterialNames();
             Tail();
         }},
        {NoBlockJointOption, BlockJointOption + 8, RouteWhen::AnyEvent, Draw},
        {FingerJointBottomCheck, FingerJointTopCheck, RouteWhen::AnyEvent, OnFingerJointBox},
        {TopCrossRowCheck, TopCrossRowCheck, RouteWhen::AnyEvent, [](int) { OnRowBox(ApplyTopCrossLayerMode); }},
        {AcousticRowCheck, AcousticRowCheck, RouteWhen::AnyEvent, [](int) { OnRowBox(ApplyBottomAcousticMode); }},
        {TopRowBoardCheck, TopRowBoardCheck, RouteWhen::AnyEvent, ThenTail<CheckTopCrossLayerRow>},
        {AcousticSlotsCheck, AcousticSlotsCheck, RouteWhen::AnyEvent, ThenTail<CheckBottomAcousticRow>},
        {AcousticRowBoardCheck, AcousticRowBoardCheck, RouteWhen::AnyEvent, ThenTail<CheckBottomAcousticRow>},
        {FillKindChoice, FillKindChoice, RouteWhen::AnyEvent, [](int) { ApplyFillKind(); }},
        {AutoFillAreaCheck, AutoFillAreaCheck, RouteWhen::AnyEvent, [](int) { ReadFillArea(); }},
        // The rest act when their field loses the focus. Fields 5060 and 5110 of the top row are
        // also board-width fields and take both steps.
        {TopRowThicknessField, TopRowThicknessField, RouteWhen::FocusLost, TopRowField},
        {TopRowJointField, TopRowJointField, RouteWhen::FocusLost, TopRowField},
        {TopRowShareField, TopRowShareField, RouteWhen::FocusLost,
         [](int) {
             // This entry and the one for the row's board field must stand before the wide
             // BoardWidthField range, which would otherwise take the event first and skip the
             // row's own step.
             OnTopRowField();
             OnBoardOrJointWidth();
         }},
        {TopRowBoardField, TopRowBoardField, RouteWhen::FocusLost,
         [](int) {
             OnTopRowField();
             OnBoardOrJointWidth();
         }},
        {TopRowBoardWidthField, TopRowBoardWidthField, RouteWhen::FocusLost, TopRowField},
        {AcousticRowLowerField, AcousticRowLowerField, RouteWhen::FocusLost, BottomRowField},
        {AcousticRowUpperField, AcousticRowUpperField, RouteWhen::FocusLost, BottomRowField},
        {AcousticRowJointField, AcousticRowJointField, RouteWhen::FocusLost, BottomRowField},
        {AcousticRowShareField, AcousticRowShareField, RouteWhen::FocusLost, BottomRowField},
        {AcousticRowBoardField, AcousticRowBoardField, RouteWhen::FocusLost, BottomRowField},
        {AcousticRowBoardWidthField, AcousticRowBoardWidthField, RouteWhen::FocusLost, BottomRowField},
        {AbsorberLayersField, AbsorberLayersField, RouteWhen::FocusLost, OnAbsorberOrDimensionField},
        {DimensionLineField, SecondDimensionLineField, RouteWhen::FocusLost, OnAbsorberOrDimensionField},
        {FillAreaField, FillAreaField, RouteWhen::FocusLost, [](int) { ReadFillArea(); }},
        {BoardWidthField + 1, BoardWidthField + 10 * 12 + 8, RouteWhen::FocusLost, BoardOrJointWidth},
        {NetWidthField + 1, NetWidthField + 8, RouteWhen::FocusLost,
         [](int) {
             // The net widths come first, then the contact widths, and only then the redraw in
             // Tail, which shows both.
             ReadNetWidths();
             ReadContactWidths();
             Tail();
         }},
        {ContactWidthField + 1, ContactWidthField + 8, RouteWhen::FocusLost, ThenTail<ReadContactWidths>},
    };
    // The result is not needed: a control without a route has nothing further to do.
    Route(fields, std::size(fields), c, lost);
}
