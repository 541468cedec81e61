// The editor procedures' way to their controls: a record of entries (the loader's while it reads a
// catalogue record, else the one the editor window shows), and the window that shows it. Qt-free.
#include "section/section.h"

#include "program/conventions.h"

EditorEntriesRecord *CurrentEditorEntries = nullptr;
EditorEntriesRecord EditorWindowEntries;
const EditorWindowControls *EditorWindowSide = nullptr;

namespace {

// The editor window shows its record while it is open; a closed editor has no controls.
const EditorWindowControls *Window() {
    if (CurrentEditorEntries || !EditorWindowSide) return nullptr;
    return EditorWindowSide->WindowOpen(CurrentEditorWindow) ? EditorWindowSide : nullptr;
}

EditorEntriesRecord *Record() {
    if (CurrentEditorEntries) return CurrentEditorEntries;
    return Window() ? &EditorWindowEntries : nullptr;
}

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
    if (EditorEntriesRecord *r = Record()) CreateEntry(*r, spec.Control, spec.Kind, spec.Text, spec.NewGroup);
    if (const EditorWindowControls *w = Window()) w->Create(CurrentEditorWindow, spec);
}

void RemoveEditorControl(int control) {
    if (EditorEntriesRecord *r = Record()) RemoveEntry(*r, control);
    if (const EditorWindowControls *w = Window()) w->Remove(CurrentEditorWindow, control);
}

void SetEditorText(int control, const std::string &text) {
    if (EditorEntriesRecord *r = Record()) SetEntryText(*r, control, text);
    if (const EditorWindowControls *w = Window()) w->SetText(CurrentEditorWindow, control, text);
}

void SetEditorState(int control, int state) {
    if (EditorEntriesRecord *r = Record()) SetEntryState(*r, control, state);
    if (const EditorWindowControls *w = Window()) w->SetState(CurrentEditorWindow, control, state);
}

void EnableEditorControl(int control, bool on) {
    if (EditorEntriesRecord *r = Record()) EnableEntry(*r, control, on);
    if (const EditorWindowControls *w = Window()) w->Enable(CurrentEditorWindow, control, on);
}

void ShowEditorControl(int control, bool on) {
    if (EditorEntriesRecord *r = Record()) ShowEntry(*r, control, on);
    if (const EditorWindowControls *w = Window()) w->Show(CurrentEditorWindow, control, on);
}

void AddEditorItem(int control, int index, const std::string &text) {
    if (EditorEntriesRecord *r = Record()) AddEntryItem(*r, control, index, text);
    if (const EditorWindowControls *w = Window()) w->AddItem(CurrentEditorWindow, control, index, text);
}

void RemoveEditorItem(int control, int index) {
    if (EditorEntriesRecord *r = Record()) RemoveEntryItem(*r, control, index);
    if (const EditorWindowControls *w = Window()) w->RemoveItem(CurrentEditorWindow, control, index);
}

void ClearEditorItems(int control) {
    if (EditorEntriesRecord *r = Record()) ClearEntryItems(*r, control);
    if (const EditorWindowControls *w = Window()) w->ClearItems(CurrentEditorWindow, control);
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
