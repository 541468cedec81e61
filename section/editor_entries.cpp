// The editor's controls as plain entries: creating, texts, states, option groups, enabling,
// showing and list items, with the same outcomes a window's controls give. Qt-free.
#include "section/section.h"

namespace {

// A number without an entry gives null. The setters below then do nothing, and the getters answer
// with zero, false, EDITOR_NONE or an empty string.
EditorEntry *Find(EditorEntriesRecord &r, int control) {
    auto it = r.Controls.find(control);
    return it == r.Controls.end() ? nullptr : &it->second;
}

const EditorEntry *Find(const EditorEntriesRecord &r, int control) {
    auto it = r.Controls.find(control);
    return it == r.Controls.end() ? nullptr : &it->second;
}

// An entry of another kind counts as missing here, so the item functions can never put list items
// into a check box or an edit field.
EditorEntry *FindList(EditorEntriesRecord &r, int control) {
    EditorEntry *e = Find(r, control);
    return e && e->Kind == EDITOR_COMBO ? e : nullptr;
}

const EditorEntry *FindList(const EditorEntriesRecord &r, int control) {
    const EditorEntry *e = Find(r, control);
    return e && e->Kind == EDITOR_COMBO ? e : nullptr;
}

} // namespace

void CreateEntry(EditorEntriesRecord &r, int control, EditorControlKind kind, const std::string &text,
                 bool newGroup) {
    EditorEntry e;
    e.Kind = kind;
    // A combo starts at -1, meaning no item is chosen. The passed text is dropped for a combo and
    // for both picture kinds.
    if (kind == EDITOR_COMBO) e.State = -1;
    else if (kind != EDITOR_PICTURE && kind != EDITOR_PICTURE_BUTTON) e.Text = text;
    if (kind == EDITOR_OPTION) {
        // Options created one after another share a group. Two options, a check box and a third
        // option give two groups: the check box sets OpenGroup to 0, so the third option takes a
        // new number unless newGroup has already asked for one.
        if (newGroup || r.OpenGroup == 0) r.OpenGroup = ++r.Groups;
        e.Group = r.OpenGroup;
    } else {
        r.OpenGroup = 0;  // any other control ends a group
    }
    // Creating a number that already exists replaces the whole entry, so its old items, state and
    // flags are gone.
    r.Controls[control] = std::move(e);
}

void RemoveEntry(EditorEntriesRecord &r, int control) { r.Controls.erase(control); }

EditorControlKind EntryKind(const EditorEntriesRecord &r, int control) {
    const EditorEntry *e = Find(r, control);
    return e ? e->Kind : EDITOR_NONE;
}

// A combo has no text of its own: it answers with the chosen item, or with an empty string while
// State is -1.
std::string EntryTextOf(const EditorEntriesRecord &r, int control) {
    const EditorEntry *e = Find(r, control);
    if (!e) return std::string();
    if (e->Kind != EDITOR_COMBO) return e->Text;
    return e->State >= 0 && e->State < int(e->Items.size()) ? e->Items[size_t(e->State)] : std::string();
}

void SetEntryText(EditorEntriesRecord &r, int control, const std::string &text) {
    EditorEntry *e = Find(r, control);
    if (!e) return;
    if (e->Kind != EDITOR_COMBO) {
        e->Text = text;
        return;
    }
    // For a combo, setting the text means choosing the first item that equals it exactly. Without
    // a match the earlier choice stays.
    for (size_t k = 0; k < e->Items.size(); ++k)
        if (e->Items[k] == text) {
            e->State = int(k);
            return;
        }
}

int EntryState(const EditorEntriesRecord &r, int control) {
    const EditorEntry *e = Find(r, control);
    if (!e) return 0;
    const bool stated = e->Kind == EDITOR_CHECK_BOX || e->Kind == EDITOR_OPTION || e->Kind == EDITOR_COMBO;
    return stated ? e->State : 0;
}

void SetEntryState(EditorEntriesRecord &r, int control, int state) {
    EditorEntry *e = Find(r, control);
    if (!e) return;
    switch (e->Kind) {
    case EDITOR_CHECK_BOX: e->State = state != 0 ? 1 : 0; break;
    case EDITOR_OPTION:
        // The whole group is cleared first, this option included, and its own state is set
        // afterwards. Switching an option off clears only that option, so a group can end with
        // none chosen.
        if (state != 0)
            for (auto &[number, other] : r.Controls)
                if (other.Kind == EDITOR_OPTION && other.Group == e->Group) other.State = 0;
        e->State = state != 0 ? 1 : 0;
        break;
    // With three items the states 0 to 2 are accepted; 3 or a negative number becomes -1.
    case EDITOR_COMBO: e->State = state >= 0 && state < int(e->Items.size()) ? state : -1; break;
    default: break;
    }
}

bool EntryEnabled(const EditorEntriesRecord &r, int control) {
    const EditorEntry *e = Find(r, control);
    return e && e->Enabled;
}

void EnableEntry(EditorEntriesRecord &r, int control, bool on) {
    if (EditorEntry *e = Find(r, control)) e->Enabled = on;
}

bool EntryShown(const EditorEntriesRecord &r, int control) {
    const EditorEntry *e = Find(r, control);
    return e && e->Shown;
}

void ShowEntry(EditorEntriesRecord &r, int control, bool on) {
    if (EditorEntry *e = Find(r, control)) e->Shown = on;
}

void AddEntryItem(EditorEntriesRecord &r, int control, int index, const std::string &text) {
    EditorEntry *e = FindList(r, control);
    if (!e) return;
    const int count = int(e->Items.size());
    // An index outside the list appends the item.
    if (index < 0 || index > count) index = count;
    e->Items.insert(e->Items.begin() + index, text);
    // Keeps the same item chosen. With item 1 chosen, inserting at 0 or 1 moves the choice to 2,
    // while inserting at 2 leaves it at 1.
    if (e->State >= 0 && index <= e->State) ++e->State;
}

void RemoveEntryItem(EditorEntriesRecord &r, int control, int index) {
    EditorEntry *e = FindList(r, control);
    if (!e || index < 0 || index >= int(e->Items.size())) return;
    e->Items.erase(e->Items.begin() + index);
    // Removing the chosen item leaves no choice; removing one before it moves the choice down by
    // one.
    if (e->State == index) e->State = -1;
    else if (index < e->State) --e->State;
}

void ClearEntryItems(EditorEntriesRecord &r, int control) {
    if (EditorEntry *e = FindList(r, control)) {
        e->Items.clear();
        e->State = -1;
    }
}

int CountEntryItems(const EditorEntriesRecord &r, int control) {
    const EditorEntry *e = FindList(r, control);
    return e ? int(e->Items.size()) : 0;
}

std::string EntryItemText(const EditorEntriesRecord &r, int control, int index) {
    const EditorEntry *e = FindList(r, control);
    if (!e || index < 0 || index >= int(e->Items.size())) return std::string();
    return e->Items[size_t(index)];
}
