// The texts a drawing drew, as gui's drawing recorder kept them: position, font and string.
#pragma once
#include "gui/gui.h"

#include <string>
#include <vector>

struct DiagramTextRecord {
    int X = 0;
    int Y = 0;
    int Font = 0;
    std::string Text;
};

inline void StartRecordingDiagramTexts() {
    GuiTestClearDrawn();
    GuiTestRecordDrawing(true);
}

inline std::vector<DiagramTextRecord> StopRecordingDiagramTexts() {
    std::vector<DiagramTextRecord> texts;
    for (const GuiDrawn &d : GuiTestDrawn())
        if (d.Kind == GUI_DRAWN_TEXT) texts.push_back({d.X, d.Y, d.Font, d.Text});
    GuiTestRecordDrawing(false);
    GuiTestClearDrawn();
    return texts;
}
