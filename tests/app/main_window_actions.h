// What the tests of the real main window do as a person would: queued events run through the
// loop's dispatch, choices and clicks, and the picture the calculate button shows, found by
// grabbing the window as it is and again with each candidate picture (what the user sees, not a
// stored number).
#pragma once
#include "app/app.h"
#include "gui/gui.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

// Runs every queued event through the loop's dispatch.
inline void Pump() {
    GuiEvent e;
    while (GuiPollEvent(&e)) HandleEvent(e);
}
inline void Choose(int control, int index) {
    GuiSimulateChoose(MainWindow, control, index);
    Pump();
}
inline void Click(int control, int window = MainWindow) {
    GuiSimulateClick(window, control);
    Pump();
}

// The main window as image file bytes, "" when it cannot be grabbed; the file is removed again.
inline std::string GrabMainWindowBytes(const std::string &path) {
    if (!GuiGrabWindow(MainWindow, path)) return "";
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(path.c_str());
    return bytes;
}

// 310, 311 or 312, or 0 when none matches; the grabs go to files starting with `pathPrefix`. The
// button is left showing the matching picture.
inline int CalculateButtonPicture(const std::string &pathPrefix) {
    // A blinking caret in an entry field would make two grabs differ: the focus goes to the tab
    // control first, and the focus events that causes are dropped unhandled.
    GuiSetFocus(MainWindow, InputPanel);
    GuiProcessPending();
    GuiClearEvents();
    const std::string now = GrabMainWindowBytes(pathPrefix + "now.png");
    int found = 0;
    for (int image : {CalculationNeededPicture, ChecksPassedPicture, ChecksFailedPicture}) {
        GuiSetControlImage(MainWindow, CalculateButton, image);
        GuiProcessPending();
        if (found == 0 && !now.empty() && GrabMainWindowBytes(pathPrefix + "candidate.png") == now) found = image;
    }
    if (found != 0) GuiSetControlImage(MainWindow, CalculateButton, found);
    GuiProcessPending();
    return found;
}
