// Shared set-up of the cross-section editor tests: the real editor window, headless, driven through
// gui's event queue with the modal services answered from test queues.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "gui/gui.h"
#include "input/input.h"
#include "section/section.h"

namespace editor_test {

// One turn of the event loop for the events the editor cares about: its handlers, the focus
// bookkeeping, then the shortcut commands.
inline void Dispatch(const GuiEvent &e) {
    // The handlers called below take no event argument, so the event has to be in these globals
    // before any of them runs.
    CurrentEventKind = e.Kind;
    CurrentEventWindow = e.Window;
    CurrentEventControl = e.Control;
    CurrentEventType = e.Type;
    CurrentEventSubKind = e.SubKind;
    // Control events of other windows skip the editor's handler, while focus tracking runs for
    // every event. For a command event, e.Control carries the id passed on to the shortcut
    // handler.
    if (e.Kind == GUI_EVENT_CONTROL && e.Window == SectionEditorWindow) HandleSectionEditorEvent();
    EditorTrackFocus();
    if (e.Kind == GUI_EVENT_COMMAND) NavigateSectionEditor(e.Control);
}

// Drains the queue, including events that handlers post while it runs. The limit of 1000 turns
// ends the loop if a handler keeps posting, so a test cannot hang here.
inline void Pump() {
    GuiEvent e;
    for (int guard = 0; guard < 1000 && GuiPollEvent(&e); ++guard) Dispatch(e);
}

inline void Post(int control, GuiEventType type, GuiSubKind sub) {
    GuiEvent e;
    e.Kind = GUI_EVENT_CONTROL;
    e.Window = SectionEditorWindow;
    e.Control = control;
    e.Type = type;
    e.SubKind = sub;
    GuiPostEvent(e);
    Pump();
}

// Types a value into a field and leaves it: the field's lost-focus handler runs.
inline void Enter(int control, const std::string &text) {
    // The text must be in place first, because Post runs the handler before it returns.
    GuiSetText(SectionEditorWindow, control, text);
    Post(control, GUI_TYPE_LOST_FOCUS, GUI_SUB_FOCUS_LOST);
}

inline void Click(int control) {
    GuiSimulateClick(SectionEditorWindow, control);
    Pump();
}

inline void Choose(int control, int index) {
    GuiSimulateChoose(SectionEditorWindow, control, index);
    Pump();
}

// Strips leading and trailing spaces: "  24 " has a = 2 and its last non-space at 3, so 3 - 2 + 1
// = 2 characters give "24". A blank field gives an empty string.
inline std::string Field(int control) {
    std::string t = GuiGetText(SectionEditorWindow, control);
    size_t a = t.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

inline int State(int control) { return GuiGetState(SectionEditorWindow, control); }

inline std::vector<std::string> MessagesShown() {
    std::vector<std::string> texts;
    for (const GuiShown &s : GuiTestShown())
        if (s.Kind == GUI_SHOWN_MESSAGE) texts.push_back(s.Title + "|" + s.Text);
    return texts;
}

// A file that cannot be opened gives an empty vector, just as an empty file does.
inline std::vector<unsigned char> ReadBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string &path, const std::vector<unsigned char> &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

// The process id keeps test processes running side by side apart. An unset or empty TMPDIR falls
// back to /tmp.
inline std::string TempPath(const std::string &name) {
    const char *dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/qdm_editor_" + std::to_string(::getpid()) + "_" + name;
}

// The answer is queued before the click, since the file dialog runs inside Click and takes it from
// there.
inline void SaveAs(const std::string &path) {
    GuiTestQueueFileAnswer(path);
    Click(666);
}

inline void OpenFile(const std::string &path) {
    GuiTestQueueFileAnswer(path);
    Click(444);
}

class EditorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        GuiInit(0, nullptr);
        GuiTestSetModalHooks(true);
        LoadTextTables();
        GuiLoadFont(1240, "Tahoma", 8);
        GuiLoadFont(1241, "Tahoma", 7);
        GuiLoadFont(1246, "Arial", 9, GUI_FONT_BOLD);
        GuiLoadFont(1256, "Arial", 7, GUI_FONT_HIGH_QUALITY);
    }
    void SetUp() override {
        GuiTestSetModalHooks(true);
        GuiClearEvents();
        EditorGuiScale = 1.0f;
        LastMessageAnswer = 0;
        SetSectionStartValues();
        OpenCrossSectionEditor();
        Pump();
        // Drops whatever opening the window showed, so each test counts only its own messages.
        GuiTestClearShown();
    }
    void TearDown() override {
        // A test may already have closed the editor itself.
        if (GuiWindowExists(SectionEditorWindow)) GuiCloseWindow(SectionEditorWindow);
        GuiClearEvents();
        GuiTestClearShown();
    }
};

} // namespace editor_test
