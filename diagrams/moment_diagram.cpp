// The bending-moment diagram: both envelopes of one combination as dots, a line and value labels at
// every support, the title with the governing k_mod and the smallest and largest moment in kNm.
#include "analysis/analysis.h"
#include "diagrams/diagrams.h"
#include "gui/gui.h"
#include "program/texts.h"
#include "input/input.h"

namespace {

constexpr float kNmmPerKnm = 1000000.0f;

// Combination 5 names the imposed load at 1,50 and snow with its psi0, in the wording of the shear table.
const DiagramTitleRow kTitles[5] = {
    {{342, 343}, 0, 0, 344},        {{345, 346, 347}, 0, 0, 348},   {{349, 350, 351}, 0, 0, 352},
    {{353, 354, 355}, 1, 356, 357}, {{358, 359, 381}, 2, 382, 362},
};

// The support at the right end of field f: the lines to both envelope values and their labels.
void DrawMomentSite(int k, int f, double d, float scale) {
    const std::vector<float> &maxList = EnvelopeList(MomentEnvelopeLists.Lists, k, true);
    const std::vector<float> &minList = EnvelopeList(MomentEnvelopeLists.Lists, k, false);
    const int j = SupportPointIndex[f];
    const float m = ListValueAt(maxList, j), n = ListValueAt(minList, j);
    const double x = DiagramColumnAt(d);
    const int column = DiagramPixel(x);
    GuiDrawLineWH(column, kAxisRow, 0, DiagramPixel(static_cast<double>(m) * scale), kDiagramBlack);
    GuiDrawLineWH(column, kAxisRow, 0, DiagramPixel(static_cast<double>(n) * scale), kDiagramBlack);
    if (m > 0.0f) DrawValueLabel(x, m, scale, kNmmPerKnm, k, true);
    if (n < 0.0f) DrawValueLabel(x, n, scale, kNmmPerKnm, k, false);
    // Pattern loading of the imposed load can give one support values of both signs.
    if (k >= 3) {
        if (m < 0.0f) DrawValueLabel(x, m, scale, kNmmPerKnm, k, false);
        if (n > 0.0f) DrawValueLabel(x, n, scale, kNmmPerKnm, k, true);
    }
}

void DrawMomentSites(int k, float scale) {
    double d = FieldLengths[0];
    if (CantileverChecks.Left == 1) DrawMomentSite(k, 0, d, scale);
    const int spans = static_cast<int>(SpanCount);
    for (int f = 1; f <= spans && f <= 5; ++f) {
        d += FieldLengths[f];
        DrawMomentSite(k, f, d, scale);
    }
}

}  // namespace

void DrawMomentCombination(int k) {
    if (k < 1 || k > 5) return;
    const float scale = MomentDiagramScales[k - 1];
    SelectDiagramFont(kSmallFont);
    DrawDiagramTitle(DiagramTitle(kTitles[k - 1]), kTitles[k - 1].KmodLine, k);
    SelectDiagramFont(kSmallFont);
    DrawDiagramAxis();
    // No scale (a combination that is zero everywhere): the frame alone.
    if (!(scale > 0.0f)) return;
    DrawEnvelopeDots(EnvelopeList(MomentEnvelopeLists.Lists, k, true), EnvelopePointCount[0], scale);
    DrawEnvelopeDots(EnvelopeList(MomentEnvelopeLists.Lists, k, false), EnvelopePointCount[0], scale);
    DrawMomentSites(k, scale);
    DrawExtremeLines(
        "min M   = " + DiagramNumber(ShownDesignValue(MomentExtremes.CombinationMin[k - 1], kNmmPerKnm, k), 2) + " kNm",
        "max M   = " + DiagramNumber(ShownDesignValue(MomentExtremes.CombinationMax[k - 1], kNmmPerKnm, k), 2) +
            " kNm");
    DrawDiagramText(63, kAxisRow + 175, "d");
    DrawDiagramText(447, kAxisRow + 175, "d");
}

void DrawBendingMomentDiagram() { DrawCheckedDiagram(501, DrawMomentCombination); }
