// A short design session on the real main window for the window and Material tab tests: a catalogue
// element, two spans with loads, the graphics output on, and the free cross-section mode behind its
// access code.
#pragma once
#include "main_window_actions.h"

#include "app/app.h"
#include "gui/gui.h"
#include "input/input.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace session {

constexpr int GeometryTab = 1, LineLoadTab = 2;
constexpr int SpanCountList = 3, Span1Field = 48, Span2Field = 49;
constexpr int ExtraDead1Field = 57, ExtraDead2Field = 58, Live1Field = 64, Live2Field = 65;
constexpr int LiveByCategoryBox = 23, GraphicsOutputBox = 24;
constexpr int FreeSectionBox = 248, EditorButton = 246;

// Clicks into a main window field, empties it, types and leaves it for the tab control.
inline void Type(int control, const std::string &text) {
    GuiSimulateFocus(MainWindow, control);
    Pump();
    GuiSetText(MainWindow, control, "");
    GuiSimulateTyping(MainWindow, control, text);
    Pump();
    GuiSetFocus(MainWindow, InputPanel);
    Pump();
}

// A catalogue element: the first series, wood and profile, no additional layer, the third height.
inline void ChooseCatalogueElement() {
    Choose(9, 1);
    Choose(11, 1);
    Choose(12, 1);
    Choose(13, 0);
    Choose(10, 2);
}

// Two spans of 4.50 m with 1.0 kN/m2 additional permanent and 2.8 kN/m2 free imposed load.
inline void EnterSystemAndLoads() {
    Choose(InputPanel, GeometryTab);
    Choose(SpanCountList, 1);
    Type(Span1Field, "4500");
    Type(Span2Field, "4500");
    Choose(InputPanel, LineLoadTab);
    if (GuiGetState(MainWindow, LiveByCategoryBox) == 1) Click(LiveByCategoryBox);
    Type(ExtraDead1Field, "1.0");
    Type(ExtraDead2Field, "1.0");
    Type(Live1Field, "2.8");
    Type(Live2Field, "2.8");
}

// Check box 248 asks for the access code; this writes a matching access file for the moment.
inline void EnterFreeSectionMode(const std::string &accessFile) {
    {
        std::ofstream out(accessFile);
        out << "sha256:5eed:" << Sha256Hex(std::string("5eed") + "Balken") << "\n";
    }
    setenv("QDM_ACCESS_FILE", accessFile.c_str(), 1);
    GuiTestQueueInputAnswer(true, "Balken");
    Click(FreeSectionBox);
    unsetenv("QDM_ACCESS_FILE");
    std::remove(accessFile.c_str());
}

}  // namespace session
