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

// A unit with its exponent that would reach the field it stands before moves left as a group,
// keeping a pixel free before the field, but not past `leftLimit`.
struct UnitBeforeField {
    int Field;
    int Controls[3];  // the first shows the leftmost letters, the last the exponent
};

void KeepBeforeField(const UnitBeforeField &unit, int leftLimit) {
    const int first = unit.Controls[0], exponent = unit.Controls[2];
    if (!GuiControlExists(MainWindow, unit.Field) || !GuiControlExists(MainWindow, exponent)) return;
    const GuiTextInk last = GuiCaptionInk(MainWindow, exponent), lead = GuiCaptionInk(MainWindow, first);
    if (last.runs.empty() || lead.runs.empty()) return;
    const int overlap = last.runs.back().x + last.runs.back().w + 1 - GuiControlX(MainWindow, unit.Field);
    const int shift = std::min(overlap, lead.runs.front().x - leftLimit);
    if (shift <= 0) return;
    for (int control : unit.Controls)
        GuiSetControlRect(MainWindow, control, GuiControlX(MainWindow, control) - shift,
                          GuiControlY(MainWindow, control), GuiControlWidth(MainWindow, control),
                          GuiControlHeight(MainWindow, control));
}

// Where the letters of a caption end (its left edge when it shows none).
int InkEnd(int control) {
    const GuiTextInk ink = GuiCaptionInk(MainWindow, control);
    return ink.runs.empty() ? GuiControlX(MainWindow, control) : ink.runs.back().x + ink.runs.back().w;
}

}  // namespace

void PlaceMainWindowIndices() {
    // The leading captions start from their layout again, so that a switch back to a shorter
    // language undoes a shift.
    GuiSetControlRect(MainWindow, 210, 838, 45, 15, 20);
    GuiSetControlRect(MainWindow, 121, 127, 166, 80, 20);
    for (const IndexPlace &place : MainWindowIndices)
        GuiPlaceBehind(MainWindow, place.Base, place.Index, place.Gap, place.AtLeast);
    // rho in kg/m3 before the density field (within the fill box), s1 in kN/m2 before the snow
    // load field (a blank behind the snow check box's caption).
    KeepBeforeField({55, {210, 124, 125}}, 829 + 4);
    KeepBeforeField({54, {121, 230, 122}}, InkEnd(20) + 4);
}
