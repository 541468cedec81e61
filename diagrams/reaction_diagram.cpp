// The support-reaction diagram: at each of the six support places a blue bar with its triangle for a
// positive (pressing) reaction and a red one for a negative (lifting) reaction, with values in kN.
#include "analysis/analysis.h"
#include "diagrams/diagrams.h"
#include "gui/gui.h"
#include "program/texts.h"
#include "input/input.h"

namespace {

constexpr float kNPerKn = 1000.0f;

const DiagramTitleRow kTitles[5] = {
    {{384, 385}, 0, 0, 386},        {{387, 388, 389}, 0, 0, 390},   {{391, 392, 393}, 0, 0, 394},
    {{395, 396, 397}, 1, 398, 399}, {{400, 401, 402}, 2, 403, 404},
};

// A line whose start is x plus an offset, rounded after the addition (x itself stays unrounded).
void LineFrom(double x, double dx, int y, int w, int h, uint32_t colour) {
    GuiDrawLineWH(DiagramPixel(x + dx), y, w, h, colour);
}

// The bar, its label and its support triangle; down (+1) for a pressing reaction, up (-1) for a lifting one.
void DrawReactionBar(double x, float v, float scale, int k, int direction, uint32_t colour) {
    LineFrom(x, 0.0, kAxisRow, 0, DiagramPixel(static_cast<double>(v) * scale), colour);
    DrawValueLabel(x, v, scale, kNPerKn, k, direction > 0);
    LineFrom(x, -10.0, kAxisRow + 10 * direction, 20, 0, colour);
    LineFrom(x, 0.0, kAxisRow, -10, 10 * direction, colour);
    LineFrom(x, 0.0, kAxisRow, 10, 10 * direction, colour);
}

}  // namespace

void DrawReactionCombination(int k) {
    if (k < 1 || k > 5) return;
    const float scale = ReactionExtremes.Scale[k - 1];
    SelectDiagramFont(kSmallFont);
    DrawDiagramTitle(DiagramTitle(kTitles[k - 1]), kTitles[k - 1].KmodLine, k);
    SelectDiagramFont(kSmallFont);
    DrawDiagramAxis();
    const std::vector<float> &maxList = EnvelopeList(ReactionEnvelopeLists.Lists, k, true);
    const std::vector<float> &minList = EnvelopeList(ReactionEnvelopeLists.Lists, k, false);
    double d = 0.0;
    for (int j = 1; j <= 6; ++j) {
        d += FieldLengths[j - 1];
        const double x = static_cast<double>(SketchOriginX) + static_cast<double>(SketchScale) * d;
        // Without a scale every value is 0 and no bar is drawn.
        const float v = ListValueAt(maxList, j - 1);
        if (v > 0.0f && scale > 0.0f) DrawReactionBar(x, v, scale, k, 1, kDiagramBlue);
        const float w = ListValueAt(minList, j - 1);
        if (w < 0.0f && scale > 0.0f) DrawReactionBar(x, w, scale, k, -1, kDiagramRed);
    }
    DrawExtremeLines("min A   = " + DiagramNumber(ShownDesignValue(ReactionExtremes.Min[k - 1], kNPerKn, k), 2) + " kN",
                     "max A   = " + DiagramNumber(ShownDesignValue(ReactionExtremes.Max[k - 1], kNPerKn, k), 2) +
                         " kN");
    SelectDiagramFont(kSmallFont);
    DrawDiagramText(63, kAxisRow + 175, "d");
    DrawDiagramText(447, kAxisRow + 175, "d");
}

void DrawSupportReactionDiagram() { DrawCheckedDiagram(501, DrawReactionCombination); }
