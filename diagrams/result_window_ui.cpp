// The result window: its view buttons, the options of the five combinations and of the five
// serviceability cases (one radio group, one row visible at a time) and the diagram canvas.
#include "diagrams/diagrams.h"

#include "analysis/analysis.h"
#include "program/windows.h"
#include "program/pictures.h"
#include "program/texts.h"
#include "gui/gui.h"
#include "input/input.h"

ResultWindowRecord ResultWindowState;

void ResetResultWindowState() { ResultWindowState = ResultWindowRecord{}; }

namespace {

constexpr int kDiagramControl = 300;
constexpr int kButtonFont = 1;
constexpr uint32_t kCanvasGrey = GuiRgb(230, 230, 230);

struct ButtonRow {
    int Control, X, TextLine;
};
// Created in number order; the close button stands at the right end.
constexpr ButtonRow kButtons[] = {
    {301, 10, 294}, {302, 172, 295}, {303, 336, 296}, {304, 500, 297}, {305, 828, 298}, {306, 664, 893},
};

constexpr int kDeflectionOptionX[5] = {10, 206, 402, 598, 794};
constexpr int kDinDeflectionLines[5] = {299, 300, 301, 302, 303};
constexpr int kEcDeflectionLines[5] = {304, 305, 1108, 1109, 306};

struct OptionRow {
    int X, W;
    const char *Text;
};
// The same texts in every language.
constexpr OptionRow kCombinationOptions[5] = {
    {10, 122, "1,35·g"},
    {204, 190, "1,35·g + 1,50·s"},
    {398, 190, "1,35·g + 1,50·q"},
    {592, 190, "1,35·g + 1,50·s + 1,50·psi,0·q"},
    {786, 190, "1,35·g + 1,50·q + 1,50·psi,0·s"},
};

bool CreateButtons() {
    for (const ButtonRow &b : kButtons)
        if (!GuiCreateButton(ResultWindow, b.Control, b.X, 15, 152, 30, TextTable[b.TextLine])) return false;
    for (const ButtonRow &b : kButtons) GuiSetControlFont(ResultWindow, b.Control, kButtonFont);
    return true;
}

// The serviceability options in the terms of the code in force; none without a chosen code.
bool CreateDeflectionOptions() {
    const int *lines = nullptr;
    const DesignCodeChoice code = ChosenDesignCode();
    if (code == DesignCodeDin) lines = kDinDeflectionLines;
    else if (code == DesignCodeEc) lines = kEcDeflectionLines;
    if (lines == nullptr) return true;
    for (int k = 0; k < 5; ++k)
        if (!GuiCreateOption(ResultWindow, 401 + k, kDeflectionOptionX[k], 57, 192, 20, TextTable[lines[k]]))
            return false;
    return true;
}

// Made right after the serviceability options, so that all ten form one group.
bool CreateCombinationOptions() {
    for (int k = 0; k < 5; ++k) {
        const OptionRow &o = kCombinationOptions[k];
        if (!GuiCreateOption(ResultWindow, 501 + k, o.X, 57, o.W, 20, o.Text)) return false;
    }
    return true;
}

bool CreateResultWindow() {
    const int flags = GUI_WINDOW_TITLE | GUI_WINDOW_SIZABLE;
    if (!GuiOpenWindow(ResultWindow, 5, 30, 990, 500, TextTable[293], flags)) return false;
    if (GuiWindowExists(MainWindow)) GuiCentreWindowOn(ResultWindow, MainWindow);
    return CreateButtons() && CreateDeflectionOptions() && CreateCombinationOptions() &&
           GuiCreatePicture(ResultWindow, kDiagramControl, 5, 90, 980, 400, ResultDiagramImage, GUI_BORDER_SUNKEN);
}

void ShowOptions(int first, bool visible) {
    for (int option = first; option < first + 5; ++option) GuiShowControl(ResultWindow, option, visible);
}

}  // namespace

void ShowCombinationOptions() {
    ShowOptions(501, true);
    ShowOptions(401, false);
}

void ShowDeflectionOptions() {
    ShowOptions(401, true);
    ShowOptions(501, false);
}

void ClearDiagramImage() {
    GuiSetControlImage(ResultWindow, kDiagramControl, ResultDiagramImage);
    if (GuiBeginDrawingImage(ResultDiagramImage)) {
        GuiSetTextBackground(true);
        // The rectangle is larger than the canvas and clipped to it: the whole canvas turns grey.
        GuiDrawBox(0, 0, 980, 400, kCanvasGrey);
        GuiEndDrawing();
    }
    GuiSetControlImage(ResultWindow, kDiagramControl, ResultDiagramImage);
}

void OpenResultWindow() {
    ResultWindowState.DeflectionOption = 401;
    ResultWindowState.CombinationOption = 501;
    GuiEnableWindow(MainWindow, false);
    if (!CreateResultWindow()) {
        // Nothing would enable the main window again: give it back and leave the calculation.
        GuiCloseWindow(ResultWindow);
        GuiEnableWindow(MainWindow, true);
        return;
    }
    ResultWindowState.View = 1;
    ShowCombinationOptions();
    GuiSetState(ResultWindow, 501, 1);
    ClearDiagramImage();
    ComputeMomentEnvelopes();
    DrawBendingMomentDiagram();
    ClearBendingMomentLists();
}
