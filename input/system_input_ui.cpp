// The static system on the main window: the span-count and cantilever switches of the length and
// load fields, and the check of the lengths when a load tab is opened.
#include "program/windows.h"
#include "program/texts.h"
#include "gui/gui.h"
#include "input/input.h"

#include <initializer_list>

namespace {

void EnableField(int control, bool enabled) {
    if (!enabled) GuiSetText(MainWindow, control, "");
    GuiEnableControl(MainWindow, control, enabled);
}

void EnableFields(std::initializer_list<int> controls, bool enabled) {
    for (int c : controls) EnableField(c, enabled);
}

SystemCheckEntries ReadSystemEntries() {
    SystemCheckEntries e;
    for (int k = 0; k < 7; ++k) e.Lengths[k] = GuiGetText(MainWindow, 47 + k);
    e.SpanCountText = GuiGetText(MainWindow, SpanCountChoice);
    e.LeftCantilever = GuiGetState(MainWindow, 18) == 1;
    e.RightCantilever = GuiGetState(MainWindow, 19) == 1;
    return e;
}

// Writes back the entries the check blanked.
void WriteBlankedEntries(const SystemCheckEntries &e) {
    for (int k = 0; k < 7; ++k)
        if (GuiGetText(MainWindow, 47 + k) != e.Lengths[k]) GuiSetText(MainWindow, 47 + k, e.Lengths[k]);
}

void ShowSystemMessage(const SystemCheckResult &r) {
    GuiMessageBox(TextTable[r.TitleLine], TextTable[r.TextLine], GUI_MB_OK, GUI_ICON_WARNING);
    GuiSetState(MainWindow, InputPanel, 1);
}

} // namespace

void ApplySpanCount() {
    const int n = SpanCountFromText(GuiGetText(MainWindow, SpanCountChoice));
    if (n == 0) return;
    for (int k = 1; k <= 5; ++k) EnableField(47 + k, k <= n);
    for (int k = 1; k <= 5; ++k) EnableFields({56 + k, 70 + k, 77 + k, 84 + k, 91 + k}, k <= n);
    // The free imposed loads follow their own rule (nothing in category mode), applied here too: only
    // the line-load tab applies it on opening, and the point-load tab would otherwise prepare the
    // load of a span that is gone.
    EnableSpanLiveLoadFields();
    SetSpanFlags(n);
}

void ApplyCantileverLeft() {
    const bool ticked = GuiGetState(MainWindow, 18) == 1;
    EnableFields({47, 56, 70, 77, 84, 91}, ticked);
    EnableLeftCantileverLiveLoadField();  // as for the spans: a removed cantilever keeps no load
    CantileverChecks.Left = ticked ? 1 : 0;
}

void ApplyCantileverRight() {
    const bool ticked = GuiGetState(MainWindow, 19) == 1;
    EnableFields({53, 62, 76, 83, 90, 97}, ticked);
    EnableRightCantileverLiveLoadField();
    CantileverChecks.Right = ticked ? 1 : 0;
}

void ValidateSpanInput() {
    SystemCheckEntries e = ReadSystemEntries();
    const SystemCheckResult r = CheckSystemEntries(e);
    if (r.Outcome == SystemCheckNotRun) return;
    WriteBlankedEntries(e);
    if (r.Outcome == SystemCheckSpansIncomplete) {
        ShowSystemMessage(r);
        return;
    }
    ValidateSystemLength();
}

void ValidateSystemLength() {
    SystemCheckEntries e = ReadSystemEntries();
    const SystemCheckResult r = CheckSystemEntries(e);
    switch (r.Outcome) {
    case SystemCheckNotRun: return;
    case SystemCheckSpansIncomplete:
    case SystemCheckLeftCantileverMissing:
    case SystemCheckRightCantileverMissing:
    case SystemCheckTooLong:
        WriteBlankedEntries(e);
        ShowSystemMessage(r);
        return;
    case SystemCheckPassedShort:
        GuiMessageBox(TextTable[987], TextTable[988] + "\n" + TextTable[989] + "\n" + TextTable[990], GUI_MB_OK,
                      GUI_ICON_WARNING);
        break;
    case SystemCheckPassed: break;
    }
    GuiEnableControl(MainWindow, CalculateButton, true);
    DrawSystemSketch();
    const int tab = GuiGetState(MainWindow, InputPanel);
    if (tab == 2 || tab == 3) ComputeLoadsAndDrawLoadSketch();
}
