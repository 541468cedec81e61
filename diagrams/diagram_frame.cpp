// The frame every result diagram shares: rounding of coordinates, the column mapping of the system
// sketch, the axis, envelope dots, texts and fonts, titles, labels and extreme-value lines.
#include "analysis/analysis.h"
#include "program/conventions.h"
#include "diagrams/diagrams.h"
#include "gui/gui.h"
#include "program/texts.h"
#include "input/input.h"

#include <algorithm>

// Turns results into canvas coordinates: lengths are multiplied by SketchScale and shifted by
// SketchOriginX, values are scaled and added to kAxisRow, so positive ones lie below the axis.
// Computed coordinates stay in double until DiagramPixel rounds them. Texts appear in the font
// selected last, so a caller has to select one before drawing.
int32_t DiagramPixel(double value) { return RoundToInt(value); }

double DiagramColumnAt(double d) { return static_cast<double>(SketchOriginX) + d * static_cast<double>(SketchScale); }

void DrawDiagramAxis() {
    const int length = DiagramPixel(static_cast<double>(TotalLength) * static_cast<double>(SketchScale));
    GuiDrawLineWH(SketchOriginX, kAxisRow, length, 0, kDiagramBlack);
}

void DrawEnvelopeDots(const std::vector<float> &list, int n, float scale) {
    // With n zero or negative nothing is drawn and the division by n is never reached; a shorter
    // list keeps the spacing of n points.
    const int count = static_cast<int>(std::min<size_t>(list.size(), n > 0 ? static_cast<size_t>(n) : 0));
    for (int i = 1; i <= count; ++i) {
        const int y = DiagramPixel(kAxisRow + static_cast<double>(list[i - 1]) * static_cast<double>(scale));
        // A dot on the axis row would paint over the axis line.
        if (y == kAxisRow) continue;
        // With n = 100, list[0] lies at a hundredth of TotalLength and list[99] at its far end.
        const int x = DiagramPixel(SketchOriginX + static_cast<double>(i) * TotalLength * SketchScale / n);
        // The scale keeps every value within 150 rows of the axis; a stray value stays off the canvas.
        if (x < 0 || x >= kDiagramWidth || y < 0 || y >= kDiagramHeight) continue;
        GuiDrawPixel(x, y, y > kAxisRow ? kDiagramBlue : kDiagramRed);
    }
}

void SelectDiagramFont(int font) { GuiSetDrawFont(font); }

void DrawDiagramText(int x, int y, const std::string &text) { GuiDrawText(x, y, text, kDiagramBlack); }

std::string DiagramNumber(double value, int decimals) { return PrintedNumber(value, decimals); }

// k counts from 1 and is read only when kmodLine is not 0.
void DrawDiagramTitle(const std::string &title, int kmodLine, int k) {
    DrawDiagramText(20, kAxisRow - 195, title);
    if (kmodLine != 0)
        DrawDiagramText(20, kAxisRow - 185, TextTable[kmodLine] + DiagramNumber(CombinationKmod[k - 1], 2));
}

std::string JoinTitlePieces(const std::vector<std::string> &pieces) {
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += "·";
        joined += pieces[i];
    }
    return joined;
}

std::string DiagramTitle(const DiagramTitleRow &row) {
    std::vector<std::string> pieces;
    for (int line : row.LeadLines) pieces.push_back(TextTable[line]);
    // 0 leaves out both factor and tail line; 1 takes the live load factor, any other value the
    // snow factor.
    if (row.Psi0 != 0) {
        pieces.push_back(DiagramNumber(row.Psi0 == 1 ? LiveLoadPsi0 : SnowPsi0, 2));
        pieces.push_back(TextTable[row.TailLine]);
    }
    return JoinTitlePieces(pieces);
}

// For v = 26, divisor 1, GammaM 1.3 and a kmod of 0.8 this gives 16.
float ShownDesignValue(float v, float divisor, int k) {
    return v / divisor / PartialFactorRecord.GammaM * CombinationKmod[k - 1];
}

// The raw v places the label, while its text shows the converted value.
void DrawValueLabel(double x, float v, float scale, float divisor, int k, bool below) {
    const double row = kAxisRow + static_cast<double>(v) * static_cast<double>(scale) + (below ? 2.0 : -15.0);
    DrawDiagramText(DiagramPixel(x - 15.0), DiagramPixel(row), DiagramNumber(ShownDesignValue(v, divisor, k), 2));
}

// Leaves the large font selected; smaller text drawn afterwards must select its own.
void DrawExtremeLines(const std::string &minText, const std::string &maxText) {
    SelectDiagramFont(kLargeFont);
    DrawDiagramText(20, kAxisRow + 170, minText);
    DrawDiagramText(400, kAxisRow + 170, maxText);
}

// Each case holds two neighbouring lists, maximum first: k = 1 uses 0 and 1, k = 5 uses 8 and 9.
// Other k fall outside the array.
const std::vector<float> &EnvelopeList(const std::vector<float> (&lists)[10], int k, bool maximum) {
    return lists[2 * (k - 1) + (maximum ? 0 : 1)];
}

// j counts from 0; an index outside the list, or an empty list, reads as 0.
float ListValueAt(const std::vector<float> &list, int64_t j) {
    if (j < 0 || j >= static_cast<int64_t>(list.size())) return 0.0f;
    return list[static_cast<size_t>(j)];
}
