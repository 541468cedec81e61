// The shear-force diagram: both envelopes of one combination as dots, the values on either side of
// every support with lines to the axis, the jumps at point loads, the title, k_mod and extremes in kN.
#include "analysis/analysis.h"
#include "program/conventions.h"
#include "diagrams/diagrams.h"
#include "gui/gui.h"
#include "program/texts.h"
#include "input/input.h"

namespace {

constexpr float kNPerKn = 1000.0f;

const DiagramTitleRow kTitles[5] = {
    {{363, 364}, 0, 0, 365},        {{366, 367, 368}, 0, 0, 369},   {{370, 371, 372}, 0, 0, 373},
    {{374, 375, 376}, 1, 377, 378}, {{379, 380, 381}, 2, 382, 383},
};

// One combination's drawing context: its two lists and its scale.
struct ShearContext {
    int K;
    const std::vector<float> *Lists[2];  // maximum, minimum
    float Scale;
};

// A list value in whole newtons (the lines are drawn from these, the labels from the exact values).
int32_t WholeNewtons(float v) { return RoundToInt(v); }
int RowOf(const ShearContext &c, int32_t newtons) {
    return DiagramPixel(kAxisRow + static_cast<double>(c.Scale) * newtons);
}

bool Holds(const std::vector<float> &list, int64_t j) { return j >= 0 && j < static_cast<int64_t>(list.size()); }

// A support site: lines from both envelope values to the axis, labels of a positive maximum and a
// negative minimum.
void DrawShearSite(const ShearContext &c, int64_t j, double d) {
    const float m = ListValueAt(*c.Lists[0], j), w = ListValueAt(*c.Lists[1], j);
    const double x = DiagramColumnAt(d);
    const int column = DiagramPixel(x);
    GuiDrawLine(column, RowOf(c, WholeNewtons(m)), column, kAxisRow, kDiagramBlack);
    GuiDrawLine(column, RowOf(c, WholeNewtons(w)), column, kAxisRow, kDiagramBlack);
    if (m > 0.0f) DrawValueLabel(x, m, c.Scale, kNPerKn, c.K, true);
    if (w < 0.0f) DrawValueLabel(x, w, c.Scale, kNPerKn, c.K, false);
}

void DrawShearSites(const ShearContext &c) {
    const bool left = CantileverChecks.Left == 1;
    const int spans = static_cast<int>(SpanCount);
    double d = FieldLengths[0];
    if (left) DrawShearSite(c, SupportPointIndex[0], d);
    const int64_t start = left ? SupportPointIndex[0] : -1;
    DrawShearSite(c, start + 1, d);
    for (int f = 1; f <= spans && f <= 5; ++f) {
        if (f > 1) DrawShearSite(c, static_cast<int64_t>(SupportPointIndex[f - 1]) + 1, d);
        d += FieldLengths[f];
        DrawShearSite(c, SupportPointIndex[f], d);
    }
    if (CantileverChecks.Right == 1) {
        int last = 1;
        for (int f = 1; f <= 5; ++f)
            if (SpanCountFlags[f] == 1.0f) last = f;
        double whole = 0.0;
        for (int f = 0; f <= 5; ++f) whole += FieldLengths[f];
        DrawShearSite(c, static_cast<int64_t>(SupportPointIndex[last]) + 1, whole);
    }
}

// The jump lines at x between the value b before and c after the load, split at the axis where
// the sign changes.
void DrawJumpLines(const ShearContext &ctx, int x, int32_t b, int32_t c) {
    const int yb = RowOf(ctx, b), yc = RowOf(ctx, c);
    if (b >= 0 && c >= 0) {
        GuiDrawLine(x, yb, x, yc, kDiagramBlue);
    } else if (b < 0 && c < 0) {
        GuiDrawLine(x, yb, x, yc, kDiagramRed);
    } else if (b >= 0) {
        GuiDrawLine(x, yb, x, kAxisRow, kDiagramBlue);
        GuiDrawLine(x, yc, x, kAxisRow, kDiagramRed);
    } else {
        GuiDrawLine(x, yb, x, kAxisRow, kDiagramRed);
        GuiDrawLine(x, yc, x, kAxisRow, kDiagramBlue);
    }
}

// The jump between elements j and j + 1 of each list (j = -1: from 0 to the first element). A load
// whose neighbours lie outside a list (after the last sample of the last field, or a damaged index)
// draws nothing for that list.
void DrawJumpBetween(const ShearContext &c, int x, int64_t j) {
    for (const std::vector<float> *list : c.Lists) {
        if (!Holds(*list, j + 1) || (j != -1 && !Holds(*list, j))) continue;
        const int32_t before = j == -1 ? 0 : WholeNewtons((*list)[static_cast<size_t>(j)]);
        DrawJumpLines(c, x, before, WholeNewtons((*list)[static_cast<size_t>(j + 1)]));
    }
}

// The position of one field's load, the length it is compared with and its jump index.
struct FieldLoad {
    double A;
    double K;
    int64_t J;
};

// The jump step for one kind of point load in every field.
void DrawJumps(const ShearContext &c, bool imposed) {
    double start = 0.0;  // distance of the field's left end from the beam's left end
    const int spans = static_cast<int>(SpanCount);
    for (int f = 0; f <= 6; ++f) {
        FieldLoad load;
        if (imposed) {
            load = {static_cast<double>(UnitLoadCaseResults[10 + f].CasePointLoads[f].Position),
                    static_cast<double>(RoundToInt(FieldLengths[f])), PointLoadJumpIndices[2 * f + 1]};
        } else {
            load = {PointLoadPositionsG[f], FieldLengths[f], PointLoadJumpIndices[2 * f]};
        }
        const int x = DiagramPixel(DiagramColumnAt(start + load.A));
        if (f == 0 && CantileverChecks.Left == 1 && load.A < load.K) {
            // At the free end the value before the load is 0; a negative position (a damaged file)
            // lies off the beam and draws nothing.
            if (load.A == 0.0) DrawJumpBetween(c, x, -1);
            else if (load.A > 0.0) DrawJumpBetween(c, x, load.J);
        } else if (f >= 1 && f <= 5 && f <= spans && load.A > 0.0 && load.A < load.K) {
            DrawJumpBetween(c, x, load.J);
        } else if (f == 6 && CantileverChecks.Right == 1) {
            if (load.A > 0.0 && load.A < load.K) DrawJumpBetween(c, x, load.J);
            if (load.A > 0.0 && load.A == load.K) {
                // The load at the free end: the last value before it falls to 0 there.
                for (const std::vector<float> *list : c.Lists) {
                    if (!Holds(*list, load.J)) continue;
                    const int32_t b = WholeNewtons((*list)[static_cast<size_t>(load.J)]);
                    GuiDrawLine(x, RowOf(c, b), x, kAxisRow, b >= 0 ? kDiagramBlue : kDiagramRed);
                }
            }
        }
        start += FieldLengths[f];
    }
}

}  // namespace

void DrawShearCombination(int k) {
    if (k < 1 || k > 5) return;
    const ShearContext c{
        k,
        {&EnvelopeList(ShearEnvelopeLists.Lists, k, true), &EnvelopeList(ShearEnvelopeLists.Lists, k, false)},
        ShearDiagramScales[k - 1]};
    SelectDiagramFont(kSmallFont);
    DrawDiagramTitle(DiagramTitle(kTitles[k - 1]), kTitles[k - 1].KmodLine, k);
    SelectDiagramFont(kSmallFont);
    // No scale (a combination that is zero everywhere): the frame alone.
    if (c.Scale > 0.0f) {
        DrawEnvelopeDots(*c.Lists[0], EnvelopePointCount[1], c.Scale);
        DrawEnvelopeDots(*c.Lists[1], EnvelopePointCount[1], c.Scale);
        DrawShearSites(c);
        DrawJumps(c, false);
        if (k >= 3) DrawJumps(c, true);
        DrawExtremeLines(
            "min V   = " + DiagramNumber(ShownDesignValue(ShearExtremes.CombinationMin[k - 1], kNPerKn, k), 2) + " kN",
            "max V   = " + DiagramNumber(ShownDesignValue(ShearExtremes.CombinationMax[k - 1], kNPerKn, k), 2) + " kN");
        SelectDiagramFont(kSmallFont);
        DrawDiagramText(63, kAxisRow + 175, "d");
        DrawDiagramText(447, kAxisRow + 175, "d");
    }
    // Drawn last, so that the axis row is black under every line that ends on it.
    DrawDiagramAxis();
}

void DrawShearForceDiagram() { DrawCheckedDiagram(501, DrawShearCombination); }
