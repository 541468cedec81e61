// Indices and units placed behind the measured width of the text they belong to, as the report
// and the diagrams place theirs: the fonts on screen are not those the fixed places were chosen
// for, and a fixed place puts an exponent onto its "m" or into the next field. Run after the
// main window is built and after every language switch.
#include "app/app.h"
#include "gui/gui.h"

#include <algorithm>
#include <cmath>

namespace {

struct IndexPlace {
    int Base;              // the caption the index belongs to
    int Index;             // the index (or the caption that follows the base)
    int Gap;               // pixels between the base's letters and the index's
    bool AtLeast = false;  // a caption of its own: moved only to the right, where it would touch
};

// Exponents and subscripts behind the run of letters left of their place; the unit right behind
// rho; the partition options a blank behind "Trennwand:", the information icon behind kN/m2.
const IndexPlace MainWindowIndices[] = {
    // Line loads: g k,Aufb. in kN/m2, q k in kN/m2, s1 in kN/m2, rho in kg/m3, the partition row.
    {126, 128, 1},
    {126, 127, 1},
    {127, 286, 1, true},
    {130, 132, 1},
    {130, 131, 1},
    {129, 146, 1},
    {121, 230, 1},
    {121, 122, 1},
    {210, 124, 1},
    {124, 125, 1},
    {143, 25, 4, true},
    {26, 144, 1},
    {27, 145, 1},
    {173, 174, 1},
    {322, 323, 1},
    {234, 235, 1},
    {232, 233, 1},
    // Point loads: G k,Aufbau, x F von G k, Q k, x F von Q k, psi 0 / 2.
    {133, 134, 1},
    {135, 137, 1},
    {135, 136, 1},
    {138, 139, 1},
    {140, 142, 1},
    {140, 141, 1},
    {176, 177, 1},
};

// The run of the base's letters that the index follows: the last one starting left of it.
const GuiTextRun *RunBefore(const GuiTextInk &base, int x) {
    const GuiTextRun *found = nullptr;
    for (const GuiTextRun &run : base.runs)
        if (run.x <= x) found = &run;
    return found;
}

void PlaceBehind(int window, const IndexPlace &place) {
    if (!GuiControlExists(window, place.Base) || !GuiControlExists(window, place.Index)) return;
    const GuiTextInk base = GuiCaptionInk(window, place.Base);
    const GuiTextInk index = GuiCaptionInk(window, place.Index);
    int x = GuiControlX(window, place.Index), y = GuiControlY(window, place.Index);
    int w = GuiControlWidth(window, place.Index), h = GuiControlHeight(window, place.Index);
    // What shows first of the index: an option's circle, its letters, or a picture as a whole.
    const GuiTextRun whole{x, y, w, h};
    const GuiTextRun *first = index.indicator.w > 0 ? &index.indicator : !index.runs.empty() ? &index.runs[0] : &whole;
    const GuiTextRun *run = RunBefore(base, x);
    if (!run) return;
    // The index's own letters must show whole and uncondensed: its control grows to hold them.
    if (!index.runs.empty() && index.indicator.w == 0) {
        const GuiTextRun &last = index.runs.back();
        w = std::max(w, int(std::ceil((last.x + last.w - x) / index.scale)));
        h = std::max(h, last.y + last.h - y);
    }
    const int shift = run->x + run->w + place.Gap - first->x;
    if (place.AtLeast && shift < 0) return;
    x += shift;
    GuiSetControlRect(window, place.Index, x, y, w, h);
}

// rho, its unit and the exponent stand before the density field 55; where the unit is too long
// for the room, the three move left together (not past the frame of the fill box).
void KeepDensityUnitBeforeItsField() {
    const int field = 55, frameLeft = 829 + 4;
    if (!GuiControlExists(MainWindow, field) || !GuiControlExists(MainWindow, 125)) return;
    const GuiTextInk exponent = GuiCaptionInk(MainWindow, 125);
    const GuiTextInk rho = GuiCaptionInk(MainWindow, 210);
    if (exponent.runs.empty() || rho.runs.empty()) return;
    const int overlap = exponent.runs.back().x + exponent.runs.back().w - GuiControlX(MainWindow, field);
    const int shift = std::min(overlap, rho.runs.front().x - frameLeft);
    if (shift <= 0) return;
    for (int control : {210, 124, 125})
        GuiSetControlRect(MainWindow, control, GuiControlX(MainWindow, control) - shift,
                          GuiControlY(MainWindow, control), GuiControlWidth(MainWindow, control),
                          GuiControlHeight(MainWindow, control));
}

}  // namespace

void PlaceMainWindowIndices() {
    // The unit's and the rho's places start from their layout again, so that a switch back to a
    // shorter language undoes the shift.
    GuiSetControlRect(MainWindow, 210, 838, 45, 15, 20);
    for (const IndexPlace &place : MainWindowIndices) PlaceBehind(MainWindow, place);
    KeepDensityUnitBeforeItsField();
}
