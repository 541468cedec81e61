// The deflection diagram of one serviceability case: both envelopes as dots, the title of the case
// in the terms of the design code, and the smallest and largest deflection in mm with their symbols.
#include "analysis/analysis.h"
#include "diagrams/diagrams.h"
#include "gui/gui.h"
#include "program/texts.h"
#include "input/input.h"

namespace {

struct CaseTitles {
    int Din, Ec, ZeroDin, ZeroEc;
};
const CaseTitles kTitles[5] = {
    {412, 413, 414, 415}, {416, 417, 418, 419}, {420, 421, 422, 423}, {424, 425, 426, 427}, {428, 428, 429, 429},
};

struct Subscript {
    int MinX;
    const char *Text;
};
struct ExtremeTexts {
    const char *Label;        // after "min" / "max"
    Subscript First, Second;  // Second.Text null when there is one subscript
};

// The blanks in the labels leave the room the subscripts are drawn into; the maximum line's
// subscripts stand 384 columns further right.
ExtremeTexts ExtremeTextsFor(int k, bool din) {
    if (k <= 2) return {" w         = ", {62, din ? "Q,inst" : "inst"}, {0, nullptr}};
    if (k <= 4) {
        if (din) return {" w     - w         = ", {62, "fin"}, {102, "G,inst"}};
        return {" w         = ", {62, "fin"}, {0, nullptr}};
    }
    if (din) return {" w     = ", {62, "fin"}, {0, nullptr}};
    return {" w         = ", {62, "net,fin"}, {0, nullptr}};
}

void DrawSubscripts(const ExtremeTexts &texts) {
    SelectDiagramFont(kSmallFont);
    for (const Subscript &s : {texts.First, texts.Second}) {
        if (s.Text == nullptr) continue;
        DrawDiagramText(s.MinX, kAxisRow + 175, s.Text);
        DrawDiagramText(s.MinX + 384, kAxisRow + 175, s.Text);
    }
}

}  // namespace

void DrawDeflectionCase(int k) {
    if (k < 1 || k > 5) return;
    // The code cannot change while the window is open; the calculation took its state from option 317.
    const bool din = AnalysisControls.DinOption == 1;
    const float maximum = DeflectionExtremes.Max[k - 1], minimum = DeflectionExtremes.Min[k - 1];
    const float scale = DeflectionExtremes.Scale[k - 1];
    const CaseTitles &titles = kTitles[k - 1];
    SelectDiagramFont(kSmallFont);
    if (!(maximum > 0.0f || minimum < 0.0f) || !(scale > 0.0f)) {
        DrawDiagramText(20, kAxisRow - 195, TextTable[din ? titles.ZeroDin : titles.ZeroEc]);
        SelectDiagramFont(kSmallFont);
        DrawDiagramAxis();
        return;
    }
    DrawDiagramText(20, kAxisRow - 195, TextTable[din ? titles.Din : titles.Ec]);
    SelectDiagramFont(kSmallFont);
    DrawDiagramAxis();
    DrawEnvelopeDots(EnvelopeList(DeflectionEnvelopeLists.Lists, k, true), DeflectionPointCount, scale);
    DrawEnvelopeDots(EnvelopeList(DeflectionEnvelopeLists.Lists, k, false), DeflectionPointCount, scale);
    const ExtremeTexts texts = ExtremeTextsFor(k, din);
    DrawExtremeLines(std::string("min") + texts.Label + DiagramNumber(minimum, 1) + " mm",
                     std::string("max") + texts.Label + DiagramNumber(maximum, 1) + " mm");
    DrawSubscripts(texts);
}

void DrawDeflectionDiagram() { DrawCheckedDiagram(401, DrawDeflectionCase); }
