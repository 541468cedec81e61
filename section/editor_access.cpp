// The editor procedures' way to their controls: the loader's record of entries while it reads a
// catalogue record, else the editor window through what the window code provides. Qt-free.
#include "section/section.h"

#include "program/conventions.h"

EditorEntriesRecord *CurrentEditorEntries = nullptr;
const EditorWindowControls *EditorWindowSide = nullptr;

namespace {

EditorEntriesRecord *Record() { return CurrentEditorEntries; }
const EditorWindowControls *Window() { return CurrentEditorEntries ? nullptr : EditorWindowSide; }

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

void CreateEditorControl(const EditorControlSpec &spec) {
    if (EditorEntriesRecord *r = Record()) CreateEntry(*r, spec.Control, spec.Kind, spec.Text, spec.NewGroup);
    else if (const EditorWindowControls *w = Window()) w->Create(CurrentEditorWindow, spec);
}

void RemoveEditorControl(int control) {
    if (EditorEntriesRecord *r = Record()) RemoveEntry(*r, control);
    else if (const EditorWindowControls *w = Window()) w->Remove(CurrentEditorWindow, control);
}

EditorControlKind EditorControlKindOf(int control) {
    if (const EditorEntriesRecord *r = Record()) return EntryKind(*r, control);
    const EditorWindowControls *w = Window();
    return w ? w->Kind(CurrentEditorWindow, control) : EDITOR_NONE;
}

bool EditorControlExists(int control) { return EditorControlKindOf(control) != EDITOR_NONE; }

std::string EditorText(int control) {
    if (const EditorEntriesRecord *r = Record()) return EntryTextOf(*r, control);
    const EditorWindowControls *w = Window();
    return w ? w->Text(CurrentEditorWindow, control) : std::string();
}

void SetEditorText(int control, const std::string &text) {
    if (EditorEntriesRecord *r = Record()) SetEntryText(*r, control, text);
    else if (const EditorWindowControls *w = Window()) w->SetText(CurrentEditorWindow, control, text);
}

int EditorState(int control) {
    if (const EditorEntriesRecord *r = Record()) return EntryState(*r, control);
    const EditorWindowControls *w = Window();
    return w ? w->State(CurrentEditorWindow, control) : 0;
}

void SetEditorState(int control, int state) {
    if (EditorEntriesRecord *r = Record()) SetEntryState(*r, control, state);
    else if (const EditorWindowControls *w = Window()) w->SetState(CurrentEditorWindow, control, state);
}

void EnableEditorControl(int control, bool on) {
    if (EditorEntriesRecord *r = Record()) EnableEntry(*r, control, on);
    else if (const EditorWindowControls *w = Window()) w->Enable(CurrentEditorWindow, control, on);
}

void ShowEditorControl(int control, bool on) {
    if (EditorEntriesRecord *r = Record()) ShowEntry(*r, control, on);
    else if (const EditorWindowControls *w = Window()) w->Show(CurrentEditorWindow, control, on);
}

void AddEditorItem(int control, int index, const std::string &text) {
    if (EditorEntriesRecord *r = Record()) AddEntryItem(*r, control, index, text);
    else if (const EditorWindowControls *w = Window()) w->AddItem(CurrentEditorWindow, control, index, text);
}

void RemoveEditorItem(int control, int index) {
    if (EditorEntriesRecord *r = Record()) RemoveEntryItem(*r, control, index);
    else if (const EditorWindowControls *w = Window()) w->RemoveItem(CurrentEditorWindow, control, index);
}

void ClearEditorItems(int control) {
    if (EditorEntriesRecord *r = Record()) ClearEntryItems(*r, control);
    else if (const EditorWindowControls *w = Window()) w->ClearItems(CurrentEditorWindow, control);
}

int CountEditorItems(int control) {
    if (const EditorEntriesRecord *r = Record()) return CountEntryItems(*r, control);
    const EditorWindowControls *w = Window();
    return w ? w->CountItems(CurrentEditorWindow, control) : 0;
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
