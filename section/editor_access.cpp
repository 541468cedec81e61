// The editor procedures' way to their controls: a record of entries (the loader's while it reads a
// catalogue record, else the one the editor window shows), and the window that shows it. Qt-free.
#include "section/section.h"

#include "program/conventions.h"

#include <algorithm>

EditorEntriesRecord *CurrentEditorEntries = nullptr;
EditorEntriesRecord EditorWindowEntries;
const EditorWindowControls *EditorWindowSide = nullptr;

namespace {

// The editor window shows its record while it is open; a closed editor has no controls.
const EditorWindowControls *Window() {
    if (CurrentEditorEntries || !EditorWindowSide) return nullptr;
    return EditorWindowSide->WindowOpen(CurrentEditorWindow) ? EditorWindowSide : nullptr;
}

// The record the procedures work on, given the window found by Window().
EditorEntriesRecord *RecordFor(const EditorWindowControls *window) {
    if (CurrentEditorEntries) return CurrentEditorEntries;
    return window ? &EditorWindowEntries : nullptr;
}

EditorEntriesRecord *Record() { return RecordFor(Window()); }

} // namespace

int EditorUnits(float units) { return RoundToInt(units * EditorGuiScale); }

EditorControlSpec EditorSpec(int control, EditorControlKind kind, float ux, float uy, float uw, float uh,
                             const std::string &text, int font) {
    EditorControlSpec s;
    s.Control = control;
    s.Kind = kind;
    s.X = EditorUnits(ux);
    s.Y = EditorUnits(uy);
    s.W = EditorUnits(uw);
    s.H = EditorUnits(uh);
    s.Text = text;
    s.Font = font;
    return s;
}

// Every change goes into the record and, when a window shows it, into the window.
void CreateEditorControl(const EditorControlSpec &spec) {
    const EditorWindowControls *w = Window();
    if (EditorEntriesRecord *r = RecordFor(w)) CreateEntry(*r, spec.Control, spec.Kind, spec.Text, spec.NewGroup);
    if (w) w->Create(CurrentEditorWindow, spec);
}

void RemoveEditorControl(int control) {
    const EditorWindowControls *w = Window();
    if (EditorEntriesRecord *r = RecordFor(w)) RemoveEntry(*r, control);
    if (w) w->Remove(CurrentEditorWindow, control);
}

void SetEditorText(int control, const std::string &text) {
    const EditorWindowControls *w = Window();
    if (EditorEntriesRecord *r = RecordFor(w)) SetEntryText(*r, control, text);
    if (w) w->SetText(CurrentEditorWindow, control, text);
}

void SetEditorState(int control, int state) {
    const EditorWindowControls *w = Window();
    if (EditorEntriesRecord *r = RecordFor(w)) SetEntryState(*r, control, state);
    if (w) w->SetState(CurrentEditorWindow, control, state);
}

void EnableEditorControl(int control, bool on) {
    const EditorWindowControls *w = Window();
    if (EditorEntriesRecord *r = RecordFor(w)) EnableEntry(*r, control, on);
    if (w) w->Enable(CurrentEditorWindow, control, on);
}

void ShowEditorControl(int control, bool on) {
    const EditorWindowControls *w = Window();
    if (EditorEntriesRecord *r = RecordFor(w)) ShowEntry(*r, control, on);
    if (w) w->Show(CurrentEditorWindow, control, on);
}

void AddEditorItem(int control, int index, const std::string &text) {
    const EditorWindowControls *w = Window();
    if (EditorEntriesRecord *r = RecordFor(w)) AddEntryItem(*r, control, index, text);
    if (w) w->AddItem(CurrentEditorWindow, control, index, text);
}

void RemoveEditorItem(int control, int index) {
    const EditorWindowControls *w = Window();
    if (EditorEntriesRecord *r = RecordFor(w)) RemoveEntryItem(*r, control, index);
    if (w) w->RemoveItem(CurrentEditorWindow, control, index);
}

void ClearEditorItems(int control) {
    const EditorWindowControls *w = Window();
    if (EditorEntriesRecord *r = RecordFor(w)) ClearEntryItems(*r, control);
    if (w) w->ClearItems(CurrentEditorWindow, control);
}

// Everything the procedures read comes from the record.
EditorControlKind EditorControlKindOf(int control) {
    const EditorEntriesRecord *r = Record();
    return r ? EntryKind(*r, control) : EDITOR_NONE;
}

bool EditorControlExists(int control) { return EditorControlKindOf(control) != EDITOR_NONE; }

std::string EditorText(int control) {
    const EditorEntriesRecord *r = Record();
    return r ? EntryTextOf(*r, control) : std::string();
}

int EditorState(int control) {
    const EditorEntriesRecord *r = Record();
    return r ? EntryState(*r, control) : 0;
}

bool EditorIndividualWidths() { return EditorState(IndividualWidthsCheck) == 1; }

bool EditorCrossBox(int layer) { return EditorState(CrossLayerCheck + layer) == 1; }

int CountEditorItems(int control) {
    const EditorEntriesRecord *r = Record();
    return r ? CountEntryItems(*r, control) : 0;
}

// Selections, focus and fitted captions belong to a window; a record has none.
void SelectEditorText(int control) {
    if (const EditorWindowControls *w = Window()) w->SelectAll(CurrentEditorWindow, control);
}

void FocusEditorControl(int control) {
    if (const EditorWindowControls *w = Window()) w->Focus(CurrentEditorWindow, control);
}

void FitEditorCaptions() {
    if (const EditorWindowControls *w = Window()) w->FitCaptions(CurrentEditorWindow);
}

int32_t EditorInt(int control) { return TextToInt(EditorText(control)); }

float EditorFloat(int control) { return TextToFloat(EditorText(control)); }

uint8_t EditorStateByte(int control) { return uint8_t(std::clamp(EditorState(control), 0, 255)); }

float EditorDecimal(int control) {
    std::string text = EditorText(control);
    CommasToPoints(text);
    return TextToFloat(text);
}

// Every editor message is modal with one OK button and marks the section as not applicable; the
// loader's messages are shown as the editor's are.
void EditorMessage(const std::string &title, const std::string &text) {
    if (EditorWindowSide) EditorWindowSide->Message(title, text);
    SectionInputError = 1;
}

void ShowEditorMessages(const std::vector<EditorMessageLine> &lines) {
    for (const EditorMessageLine &line : lines) EditorMessage(line.Title, line.Text);
}
