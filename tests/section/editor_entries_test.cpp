// A record of editor entries must give what a window's controls give: the same script of
// creations, texts, states, option groups, list items, enabling and showing is run through the
// editor's accessors on a record and on a window, and every control is compared after each step.
// And the editor window shows its record: after each thing a person does, every control of the
// window holds what the record holds.
#include "tests/gui/gui_fixture.h"
#include "tests/section/editor_fixture.h"

#include "program/windows.h"
#include "section/section.h"

#include <random>
#include <string>
#include <vector>

namespace {

// Each value stands for one editor accessor call in RunSteps. That switch has no default, so a new
// value does nothing there until it gets a case of its own.
enum class Do { Create, Remove, Text, State, Enable, Show, AddItem, RemoveItem, ClearItems };

// Steps are written as positional braces, so the order of the members matters. The defaults allow
// short forms such as {Do::Remove, 35}, while a text step has to fill Value with an unused 0 to
// reach Text.
struct Step {
    Do What;
    int Control;
    int Value = 0;  // state, item index, 0/1 for enable and show, the kind for Create
    std::string Text;
    bool NewGroup = false;
};

// The kind travels in Value as an int, and RunSteps casts it back when it builds the control.
Step Create(int control, EditorControlKind kind, const std::string &text = "", bool newGroup = false) {
    return {Do::Create, control, int(kind), text, newGroup};
}

// The steps don't say where they act. The accessors work on the record while CurrentEditorEntries
// points to one, and on CurrentEditorWindow while it is null, so the caller sets both before the
// call.
void RunSteps(const std::vector<Step> &steps) {
    for (const Step &s : steps) {
        switch (s.What) {
        case Do::Create: {
            // Position and size are the same for every control because FirstDifference doesn't
            // compare them.
            EditorControlSpec spec = EditorSpec(s.Control, EditorControlKind(s.Value), 10, 10, 50, 20, s.Text);
            spec.NewGroup = s.NewGroup;
            CreateEditorControl(spec);
            break;
        }
        case Do::Remove: RemoveEditorControl(s.Control); break;
        case Do::Text: SetEditorText(s.Control, s.Text); break;
        case Do::State: SetEditorState(s.Control, s.Value); break;
        case Do::Enable: EnableEditorControl(s.Control, s.Value != 0); break;
        case Do::Show: ShowEditorControl(s.Control, s.Value != 0); break;
        case Do::AddItem: AddEditorItem(s.Control, s.Value, s.Text); break;
        case Do::RemoveItem: RemoveEditorItem(s.Control, s.Value); break;
        case Do::ClearItems: ClearEditorItems(s.Control); break;
        }
    }
}

// The first control whose kind, text, state, enabling, showing or items differ; "" when none does.
std::string FirstDifference(const EditorEntriesRecord &record, int w, int lastControl) {
    // Numbers without a control are compared as well, so record and window must also agree on what
    // a removed or never created control answers.
    for (int c = 1; c <= lastControl; ++c) {
        // The kinds come from two different enums and are compared as ints. The item counts belong
        // to this condition, so the loop below runs only when both lists are equally long and its
        // index fits both.
        bool same = int(EntryKind(record, c)) == int(GuiGetControlKind(w, c)) &&
                    EntryTextOf(record, c) == GuiGetText(w, c) && EntryState(record, c) == GuiGetState(w, c) &&
                    EntryEnabled(record, c) == GuiControlEnabled(w, c) &&
                    EntryShown(record, c) == GuiControlVisible(w, c) &&
                    CountEntryItems(record, c) == GuiCountItems(w, c);
        for (int k = 0; same && k < GuiCountItems(w, c); ++k)
            same = EntryItemText(record, c, k) == GuiGetItemText(w, c, k);
        // The message gives kind, state and text only. When both halves read alike, the difference
        // lies in enabling, showing or the items.
        if (!same)
            return "control " + std::to_string(c) + ": record kind " + std::to_string(EntryKind(record, c)) +
                   " state " + std::to_string(EntryState(record, c)) + " text '" + EntryTextOf(record, c) +
                   "', window kind " + std::to_string(GuiGetControlKind(w, c)) + " state " +
                   std::to_string(GuiGetState(w, c)) + " text '" + GuiGetText(w, c) + "'";
    }
    return "";
}

class EditorEntriesTest : public GuiTest {
protected:
    // Both targets are globals that outlive the test. Without this reset the accessors would still
    // act on the loader window when the next test starts.
    void TearDown() override {
        CurrentEditorEntries = nullptr;
        CurrentEditorWindow = SectionEditorWindow;
        GuiTest::TearDown();
    }

    // Each step on a record and on an invisible window, and every control of both compared after it.
    void ExpectTheSameOnRecordAndWindow(const std::vector<Step> &steps, int lastControl) {
        // Record and window both start empty on each call: the record is new, and the window left
        // by the previous script is closed and opened again.
        EditorEntriesRecord record;
        GuiCloseWindow(SectionLoaderWindow);
        ASSERT_TRUE(GuiOpenWindow(SectionLoaderWindow, 0, 0, 400, 300, "", GUI_WINDOW_INVISIBLE));
        CurrentEditorWindow = SectionLoaderWindow;
        for (size_t k = 0; k < steps.size(); ++k) {
            // The record goes first, then the null pointer sends the same step to the window. The
            // pointer is null again before the assertion can leave the function, so it never
            // outlasts the local record.
            CurrentEditorEntries = &record;
            RunSteps({steps[k]});
            CurrentEditorEntries = nullptr;
            RunSteps({steps[k]});
            const std::string difference = FirstDifference(record, SectionLoaderWindow, lastControl);
            // ASSERT_EQ leaves only this helper. A caller that loops over scripts goes on with the
            // next one, and k counts the steps from 0.
            ASSERT_EQ(difference, "") << "after step " << k;
        }
    }
};

struct Script {
    const char *What;
    std::vector<Step> Steps;
};

// The scripts hold no expected values, since the window is the reference. In the first one, label
// 4 separates options 1 to 3 from 5 and 6, so setting 5 should leave 2 set, while setting 3 should
// then clear 2.
const Script kScripts[] = {
    {"options share a group until another control is made; setting one clears the others",
     {Create(1, EDITOR_OPTION, "keine Blockfuge", true), Create(2, EDITOR_OPTION, "Blockfuge"),
      Create(3, EDITOR_OPTION, "Blockfuge"), Create(4, EDITOR_LABEL, "h"), Create(5, EDITOR_OPTION, "BSSH"),
      Create(6, EDITOR_OPTION, "BSSH"), {Do::State, 2, 1}, {Do::State, 5, 1}, {Do::State, 3, 7},
      {Do::State, 6, 1}, {Do::State, 6, 0}, {Do::State, 1, 0}}},
    {"an option made again joins the group open then; the old group keeps the rest",
     {Create(10, EDITOR_OPTION, "a", true), Create(11, EDITOR_OPTION, "b"), Create(12, EDITOR_OPTION, "c"),
      {Do::State, 11, 1}, Create(13, EDITOR_LABEL, "x"), Create(11, EDITOR_OPTION, "b", true),
      Create(14, EDITOR_OPTION, "d"), {Do::State, 10, 1}, {Do::State, 14, 1}, {Do::State, 11, 1},
      {Do::State, 12, 1}}},
    {"a list: a state outside its items selects none, inserting and removing keep the selected item",
     {Create(20, EDITOR_COMBO), {Do::AddItem, 20, -1, "1"}, {Do::AddItem, 20, -1, "2"},
      {Do::AddItem, 20, 9, "3"}, {Do::State, 20, 5}, {Do::State, 20, 1}, {Do::AddItem, 20, 0, "0"},
      {Do::RemoveItem, 20, 0}, {Do::RemoveItem, 20, 7}, {Do::Text, 20, 0, "3"}, {Do::Text, 20, 0, "9"},
      {Do::RemoveItem, 20, 2}, {Do::AddItem, 20, 1, "4"}, Create(21, EDITOR_COMBO), {Do::AddItem, 21, -1, "nein"},
      {Do::State, 21, 0}, {Do::ClearItems, 21}, {Do::AddItem, 21, -1, "Schüttung"}}},
    {"boxes, fields and labels; a control removed or never made answers nothing",
     {Create(30, EDITOR_CHECK_BOX, "mit"), {Do::State, 30, 2}, Create(31, EDITOR_EDIT, " 12 "),
      {Do::State, 31, 1}, Create(32, EDITOR_LABEL, ""), {Do::Text, 32, 0, "[mm]  ="}, Create(33, EDITOR_GROUP_BOX),
      {Do::Enable, 31, 0}, {Do::Show, 32, 0}, {Do::Show, 32, 1}, {Do::Enable, 34, 0}, {Do::Text, 34, 0, "x"},
      {Do::State, 34, 1}, Create(35, EDITOR_BUTTON, "Neu"), {Do::Remove, 35}, {Do::Text, 35, 0, "y"},
      Create(30, EDITOR_EDIT, "0"), {Do::Text, 30, 0, "Dämmung"}}},
};

TEST_F(EditorEntriesTest, ScriptsGiveTheWindowsOutcomes) {
    for (const Script &s : kScripts) {
        SCOPED_TRACE(s.What);
        // The highest number in the scripts is 35, so 36 to 40 check controls that were never
        // made.
        ExpectTheSameOnRecordAndWindow(s.Steps, 40);
    }
}

// Many mixed steps over a few numbers, so that kinds meet every operation in every order.
TEST_F(EditorEntriesTest, AMixedRunGivesTheWindowsOutcomes) {
    // Options and lists, which keep the most state, come up most often.
    const EditorControlKind kinds[] = {EDITOR_BUTTON, EDITOR_CHECK_BOX, EDITOR_OPTION, EDITOR_OPTION, EDITOR_OPTION,
                                       EDITOR_GROUP_BOX, EDITOR_LABEL, EDITOR_EDIT, EDITOR_COMBO, EDITOR_COMBO};
    // Items and text steps draw from the same few texts, so a text set on a list often matches one
    // of its items, and equal items can occur.
    const char *texts[] = {"", "0", " 12 ", "Dämmung", "1", "2"};
    // The fixed seed repeats the same steps on every run of a build, so a reported step number can
    // be found again.
    std::mt19937 random(41);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    std::vector<Step> steps;
    for (int k = 0; k < 3000; ++k) {
        // Controls run from 1 to 8 and values from -1 to 3. As an item index, -1 lies outside any
        // list and 3 lies outside the shorter ones.
        const int control = 1 + pick(8), value = pick(5) - 1;
        const std::string text = texts[pick(6)];
        switch (pick(10)) {
        case 0: steps.push_back(Create(control, kinds[pick(10)], text, pick(4) == 0)); break;
        case 1: steps.push_back({Do::Remove, control}); break;
        case 2: steps.push_back({Do::Text, control, 0, text}); break;
        case 3: steps.push_back({Do::State, control, value}); break;
        case 4: steps.push_back({Do::Enable, control, pick(2)}); break;
        case 5: steps.push_back({Do::Show, control, pick(2)}); break;
        case 6: steps.push_back({Do::AddItem, control, value, text}); break;
        case 7: steps.push_back({Do::RemoveItem, control, value}); break;
        case 8: steps.push_back({Do::ClearItems, control}); break;
        // A roll of 9 sets state 1. Case 3 does so only for one value in five, so together about
        // 12 % of the steps switch something on.
        default: steps.push_back({Do::State, control, 1}); break;
        }
    }
    // The limit 8 must match the range of control numbers drawn above, or some controls would go
    // unchecked.
    ExpectTheSameOnRecordAndWindow(steps, 8);
}

using EditorWindowRecordTest = editor_test::EditorTest;

// The steps build on one another in a single open editor, so their order is part of the test. Here
// the editor fills its own record, and nothing is replayed.
TEST_F(EditorWindowRecordTest, TheWindowShowsItsRecordAfterEveryStepOfAPerson) {
    using namespace editor_test;
    const std::pair<const char *, void (*)()> steps[] = {
        {"four layers", [] { Choose(LayerNumberChoice, 3); }},
        {"element width", [] { Enter(ElementWidthField, "600"); }},
        {"board widths of layer 3",
         [] {
             Enter(BoardWidthField + 3, "250");
             Enter(BoardWidthField + 10 * 6 + 3, "20");
         }},
        {"cross layer 2", [] { Click(CrossLayerCheck + 2); }},
        {"its share", [] { Enter(CrossShareField + 2, "80"); }},
        {"a BSSH option", [] { Click(BsshOption + 3); }},
        {"acoustic board below", [] { Choose(WoodGradeChoice + 1, 3); }},
        {"top row with its thickness", [] { Click(TopCrossRowCheck); Enter(TopRowThicknessField, "20"); }},
        {"fill", [] { Choose(FillKindChoice, 1); }},
        {"net widths only", [] { Click(IndividualWidthsCheck); }},
        {"DIN", [] { Click(EditorDinOption); }},
        {"a new section", [] { Click(NewSectionButton); }},
    };
    // Comparing before the first step keeps a difference that is there from the opening from being
    // blamed on "four layers".
    ASSERT_EQ(FirstDifference(EditorWindowEntries, SectionEditorWindow, 9999), "") << "opened";
    for (const auto &[what, step] : steps) {
        step();
        // The wide limit also covers controls that a step creates or removes elsewhere in the
        // window, not just the field it touched. The first difference ends the test, because later
        // steps would start from it.
        ASSERT_EQ(FirstDifference(EditorWindowEntries, SectionEditorWindow, 9999), "") << what;
    }
}

} // namespace
