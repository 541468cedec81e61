// Handlers of the main window's entry fields: each corrects its text where it breaks the field's
// rules, keeps point-load positions inside their field, then starts what depends on the field.
// Every event of a field counts as a change of the project, entering or leaving it included.
#include "app/app.h"
#include "analysis/analysis.h"
#include "program/conventions.h"
#include "gui/gui.h"
#include "input/input.h"

namespace {

std::string Text(int control) { return GuiGetText(MainWindow, control); }
float Value(int control) { return TextToFloat(Text(control)); }
void Empty(int control) { GuiSetText(MainWindow, control, ""); }

// One more than the number of characters in front of the caret (the end of the selection).
int GetCaretColumn(int control) {
    int start = 0, end = 0;
    GuiGetEditSelection(MainWindow, control, &start, &end);
    const int lineStart = GuiEditLineIndex(MainWindow, control, GuiEditLineFromChar(MainWindow, control, start));
    return end - lineStart + 1;
}

void SetEditSelection(int control, int start, int end) { GuiSetEditSelection(MainWindow, control, start, end); }

// Runs one text rule over the field and writes back only what it changed, caret and focus included.
void ApplyEntryRule(int control, void (*rule)(EntryText &)) {
    EntryText entry;
    entry.Text = Text(control);
    entry.Caret = GetCaretColumn(control) - 1;
    const std::string before = entry.Text;
    rule(entry);
    if (entry.Text == before) return;
    GuiSetText(MainWindow, control, entry.Text);
    SetEditSelection(control, entry.Caret, entry.Caret);
    if (entry.FocusWanted) GuiSetFocus(MainWindow, control);
}

void ApplyDecimalPointRules(int control) { ApplyEntryRule(control, ApplyDecimalPointRulesTo); }

// Digits-only fields take digits from the keyboard; text pasted in one piece is filtered the same way.
void KeepDigits(int control) { ApplyEntryRule(control, KeepDigitsOnly); }

void EmptyWhenLongerThan(int control, int characters) {
    if (CharacterCount(Text(control)) > characters) Empty(control);
}

void EmptyWhenNegative(int control) {
    if (Value(control) < 0.0f) Empty(control);
}

// Field k of a per-field control: a cantilever always counts, a span only while it exists.
bool FieldExists(int k) { return k == 0 || k == 6 || SpanCount >= static_cast<float>(k); }

void RecomputeLoads() {
    InvalidateResults();
    ComputeLoadsAndDrawLoadSketch();
}

} // namespace

void HandleProjectTextField() {
    const int control = CurrentEventControl;
    const int limit = control == 110 ? 15 : 40;
    const std::string text = Text(control);
    if (CharacterCount(text) > limit) {
        const int title = control == 110 ? 289 : 291;
        GuiMessageBox(TextTable[title], TextTable[title + 1], GUI_MB_OK, GUI_ICON_WARNING);
        GuiSetText(MainWindow, control, FirstCharacters(text, limit));
        SetEditSelection(control, limit, limit);
    }
    ProjectSavedFlag = 0;
}

void HandleLengthField() {
    const int control = CurrentEventControl;
    const int k = control - 47;
    KeepDigits(control);
    const float limit = (k == 0 || k == 6) ? 9000.0f : 18000.0f;
    if (Value(control) > limit) Empty(control);
    const float length = Value(control);
    for (int position : {77 + k, 91 + k})
        if (length < Value(position)) GuiSetText(MainWindow, position, "0");
    if (FieldExists(k)) {
        ClearSketchLowerArea();
        DrawSystemSketch();
    }
    ProjectSavedFlag = 0;
}

void HandleLoadField() {
    const int control = CurrentEventControl;
    const int k = control >= 84 ? control - 84 : (control - 56) % 7;
    EmptyWhenLongerThan(control, 6);
    const float value = Value(control);
    if (value < -1000.0f || value > 1000.0f) Empty(control);
    ApplyDecimalPointRules(control);
    const bool imposed = control >= 63 && control <= 69;
    if (!(imposed && GuiGetState(MainWindow, LiveLoadByCategoryCheck) == 1) && FieldExists(k)) RecomputeLoads();
    ProjectSavedFlag = 0;
}

void HandlePointLoadPositionField() {
    const int control = CurrentEventControl;
    const int k = control >= 91 ? control - 91 : control - 77;
    KeepDigits(control);
    if (FieldExists(k)) {
        InvalidateResults();
        if (Value(47 + k) < Value(control)) GuiSetText(MainWindow, control, "0");
        ComputeLoadsAndDrawLoadSketch();
    }
    ProjectSavedFlag = 0;
}

void HandleSnowLoadField() {
    EmptyWhenNegative(54);
    EmptyWhenLongerThan(54, 5);
    ApplyDecimalPointRules(54);
    EmptyWhenNegative(54);
    RecomputeLoads();
    ProjectSavedFlag = 0;
}

void HandleAltitudeField() {
    KeepDigits(112);
    EmptyWhenNegative(112);
    EmptyWhenLongerThan(112, 4);
    InvalidateResults();
    if (GuiGetState(MainWindow, 21) == 1) ComputeSnowLoadDin();
    ComputeLoadsAndDrawLoadSketch();
    const SnowDurationValues snow = SnowDurationForAltitude(TextToInt(Text(112)));
    SnowDurationClass = snow.DurationClass;
    SnowDurationText = TextTable[snow.TextLine];
    SnowPsi0 = snow.Psi0;
    SnowPsi2 = snow.Psi2;
    ProjectSavedFlag = 0;
}

void HandleShapeCoefficientField() {
    EmptyWhenNegative(113);
    EmptyWhenLongerThan(113, 4);
    ApplyDecimalPointRules(113);
    const std::string text = Text(113);
    if (!text.empty() && text[0] == '.') {
        GuiSetText(MainWindow, 113, "0" + text);
        SetEditSelection(113, 2, 2);
    }
    ComputeSnowLoadDin();
    InvalidateResults();
    ComputeLoadsAndDrawLoadSketch();
    ProjectSavedFlag = 0;
}

void HandleFillDensityField() {
    KeepDigits(55);
    InvalidateResults();
    EmptyWhenLongerThan(55, 4);
    ComputeLoadsAndDrawLoadSketch();
    ProjectSavedFlag = 0;
}
