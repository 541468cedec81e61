// The scaled drawing of the cross-section: end view and side view of the layers and the extra rows
// with boards, gaps, slots, dimension lines and block-joint marks, and the section height.
#include "section/section.h"

#include <algorithm>
#include <cmath>

#include "program/texts.h"
#include "program/conventions.h"
#include "gui/gui.h"


namespace {

constexpr uint32_t kBlack = GuiRgb(0, 0, 0);
constexpr uint32_t kWhite = GuiRgb(255, 255, 255);
constexpr uint32_t kBlue = GuiRgb(2, 2, 253);
constexpr uint32_t kTimber = GuiRgb(131, 194, 165);
constexpr uint32_t kBoard = GuiRgb(0, 136, 86);
constexpr uint32_t kAbsorber = GuiRgb(208, 177, 100);
constexpr uint32_t kBssh = GuiRgb(173, 118, 65);
constexpr int kSmallFont = 1256;  // Arial 7 pt
constexpr int kLargeFont = 1246;  // Arial 9 pt

// Pixel positions are kept as floats and rounded (half to even) only when drawn.
int Px(float v) {
    // A non-finite position becomes 0 and every other value is held within plus or minus 1,000,000
    // before rounding, so the conversion to int stays in range whatever scale or width produced
    // it.
    if (!std::isfinite(v)) return 0;
    return RoundToInt(std::clamp(v, -1.0e6f, 1.0e6f));
}

void Fill(float x, float y, float w, float h, uint32_t colour) {
    // The width is the difference of the two rounded edges, not the rounded width, so boxes that
    // touch in floats also touch in pixels. With x 10.4 and w 10.4 the box runs from 10 to 21, and
    // a neighbour starting at 20.8 also starts at 21. Rounding w alone would end the box at 20 and
    // leave a gap.
    GuiDrawBox(Px(x), Px(y), Px(x + w) - Px(x), Px(y + h) - Px(y), colour, true);
}

void Outline(float x, float y, float w, float h, uint32_t colour, int pen) {
    GuiSetPen(pen);
    GuiDrawBox(Px(x), Px(y), Px(x + w) - Px(x), Px(y + h) - Px(y), colour, false);
}

void Line(float x1, float y1, float x2, float y2, uint32_t colour, int pen = 1, bool dashed = false) {
    GuiSetPen(pen, dashed);
    GuiDrawLine(Px(x1), Px(y1), Px(x2), Px(y2), colour);
}

void Text(float x, float y, const std::string &text, int font = kSmallFont) {
    GuiSetDrawFont(font);
    GuiDrawText(Px(x), Px(y), text, kBlack);
}

void CentredText(float centre, float y, const std::string &text, int font) {
    // The font is selected before measuring, because half the measured width is what shifts the
    // text left of the centre.
    GuiSetDrawFont(font);
    GuiDrawText(Px(centre) - GuiTextWidth(text) / 2, Px(y), text, kBlack);
}

std::string LayerWord() {
    const std::string &t = TextTable[1107];
    return t.empty() ? std::string("Lage") : t;
}

// The widest layer name of an n-layer drawing, in pixels of the drawing's small font.
int LayerNameWidth(int n) {
    GuiSetDrawFont(kSmallFont);
    // The label of the extra rows counts even when neither row is drawn, so switching a row on or
    // off does not change the room kept for the names.
    int widest = GuiTextWidth(LayerWord() + " (X)");
    for (int i = 1; i <= n; ++i) widest = std::max(widest, GuiTextWidth(LayerWord() + " " + std::to_string(i)));
    return widest;
}

// One dimension chain: every piece's width written at textY, ticks between tickTop and
// tickBottom at the boundaries, the dimension line at lineY.
struct DimensionChain {
    float textY, tickTop, tickBottom, lineY;
};
// Fixed positions work here because the stack starts at y 30 at any scale, so ticks from 20 to 28
// and text at 10 stay above it. The lower chain must follow the bottom of the stack and is
// therefore built from yBottom for each drawing.
const DimensionChain kAbove{10, 20, 28, 23};
DimensionChain BelowChain(float yb) { return DimensionChain{yb + 10, yb + 2, yb + 10, yb + 5}; }

void DimensionPiece(const DimensionChain &c, float x, float w, long long value) {
    // A piece without width is left out together with its ticks, so an empty board puts no "0" in
    // the chain. w is in pixels, while value is the width in mm that gets printed.
    if (w <= 0) return;
    Line(x, c.tickTop, x, c.tickBottom, kBlack);
    Line(x + w, c.tickTop, x + w, c.tickBottom, kBlack);
    Line(x, c.lineY, x + w, c.lineY, kBlack);
    CentredText(x + w / 2, c.textY, std::to_string(value), kSmallFont);
}

struct Scheme {
    uint32_t fill, board, gap;
};
Scheme SchemeFor(bool second) {
    return second ? Scheme{kAbsorber, kBoard, kAbsorber} : Scheme{kTimber, kBoard, kWhite};
}

// Gap between the boards of a cross layer or row laid with gaps (share s percent, board width w).
long long GapWidth(long long share, long long width) {
    // Small shares count as no gap, which also keeps 0 out of the division below. A share of 80
    // with 200 mm boards gives 20 * 200 / 80 = 50 mm. The division drops the fraction: 70 percent
    // of 100 mm boards gives 42, not 42.86.
    if (share <= 5) return 0;
    return (100 - share) * width / share;
}

struct Drawing {
    float k = 0;          // pixels per mm
    float sideX = 0;      // left edge of the side view
    float reserve = 0;    // side-view length R in mm
    float yBottom = 0;    // y of the lower dimension chain
    int n = 0;
};

// Side view of a cross layer or row: boards and gaps along the reserve R, the rest at the right end.
void SideViewBoards(const Drawing &d, float y, float h, long long w, long long g, const Scheme &s,
                    const DimensionChain *chain) {
    float R = d.reserve;
    Fill(d.sideX, y, R * d.k, h, s.fill);
    // Without a positive pitch there is nothing to divide by, and the strip keeps the plain fill
    // drawn above.
    if (w <= 0 || w + g <= 0) return;
    // The last board needs no gap after it, so one gap is added to R when counting boards but not
    // when counting gaps. With R 550, boards of 200 and gaps of 50, that is 600 / 250 = 2.4, so 2
    // boards, and 550 / 250 = 2.2, so 2 gaps.
    long long boards = std::max<long long>(0, RoundToInt(float(R + g) / float(w + g)));
    long long gaps = std::max<long long>(0, RoundToInt(R / float(w + g)));
    float x = d.sideX;
    for (long long b = 0; b < boards && x < d.sideX + R * d.k; ++b) {
        Fill(x, y, w * d.k, h, s.board);
        Outline(x, y, w * d.k, h, s.board, 3);
        if (chain) DimensionPiece(*chain, x, w * d.k, w);
        x += w * d.k;
        if (b < gaps) {
            Fill(x, y, g * d.k, h, s.gap);
            if (chain && g > 0) DimensionPiece(*chain, x, g * d.k, g);
            x += g * d.k;
        }
    }
    // What is left at the right end continues the pattern: after a board it is a gap, after a gap
    // the start of another board. In the example with R 550, 400 mm of boards and 100 mm of gaps
    // leave 50 mm, and as both counts are 2 the rest takes the board colour.
    float rest = R - float(boards * w) - float(gaps * g);
    if (rest > 0) Fill(x, y, rest * d.k, h, gaps < boards ? s.gap : s.board);
}

void Slots(float x, float bottom, float height, long long count, float step, uint32_t colour, int pen) {
    // Slots start one step in from the left edge and run upwards from the bottom. The cap of 10000
    // bounds the drawing time when a very large width has been entered.
    for (long long m = 1; m <= count && m <= 10000; ++m)
        Line(x + m * step, bottom, x + m * step, bottom - height, colour, pen);
}

int ShareOfField(int control) { return EditorInt(control); }

// Last cross layer of each half of the stack (0 when none).
void HalfMarks(int n, int &lowerMark, int &upperMark) {
    int lowerEnd, upperStart;
    if (n % 2 == 0) {
        lowerEnd = n / 2;
        upperStart = n / 2 + 1;
    } else {
        // With half-to-even rounding the middle layer of an odd stack does not always fall the
        // same way. For n = 5 the values 2.5 and 3.5 give 2 and 4, so layer 3 is in neither half;
        // for n = 7 the values 3.5 and 4.5 both give 4, so layer 4 is in both.
        lowerEnd = RoundToInt(float(n / 2) + 0.5f);
        upperStart = RoundToInt(float(n / 2) + 1.5f);
    }
    lowerMark = upperMark = 0;
    // The loops do not stop at the first hit, so the lower mark ends as the cross layer nearest
    // the middle and the upper mark as the topmost one.
    for (int i = 1; i <= lowerEnd && i <= n; ++i)
        if (EditorState(CrossLayerCheck + i) == 1) lowerMark = i;
    for (int i = std::max(1, upperStart); i <= n; ++i)
        if (EditorState(CrossLayerCheck + i) == 1) upperMark = i;
}

void DrawTopRow(const Drawing &d, float &y, float rowD, int upperMark) {
    long long f = EditorInt(TopRowJointField), b = EditorInt(TopRowBoardField);
    if (EditorState(TopCrossRowCheck) != 1 || b <= 0) return;
    Scheme s = SchemeFor(EditorState(TopRowBoardCheck) == 1);
    long long w = std::clamp<long long>(CrossBoardWidth[9], 0, 100000);
    long long g = GapWidth(ShareOfField(TopRowShareField), w);
    float h = rowD * d.k;
    Fill(f * d.k + 50, y, b * d.k, h, s.fill);
    Outline(f * d.k + 50, y, b * d.k, h, s.board, 3);
    // The row gets the upper dimension chain only when no cross layer of the upper half claims it;
    // otherwise two sets of widths would be written over each other at the same height.
    SideViewBoards(d, y, h, w, g, s, upperMark == 0 ? &kAbove : nullptr);
    Text(2, y, FloatToText(rowD, 1));
    Text(SectionWidth * d.k + 60, y, LayerWord() + " (X)");
    int share = ShareOfField(TopRowShareField);
    if (share > 0) CentredText((f + b / 2.0f) * d.k + 50, y + h / 2 - 6, std::to_string(share) + " %", kLargeFont);
    y += h;
}

// Draws one layer at y and then moves y down by its scaled thickness, so the caller has to go from
// layer n down to 1. Board positions are worked out first, because the fill behind the boards, the
// boards themselves, the dimension chains and the block-joint marks all use them.
void DrawLayer(const Drawing &d, int i, float &y, int lowerMark, int upperMark) {
    float t = LayerThickness[i], h = t * d.k;
    bool cross = EditorState(CrossLayerCheck + i) == 1;
    bool acoustic = (i == 1 && EditorState(WoodGradeChoice + 1) == 3);
    int boardsUsed = cross ? 1 : 6;
    float starts[7] = {}, widths[7] = {};
    float x = 50;
    float usedFrom = -1, usedTo = -1;
    for (int j = 1; j <= boardsUsed; ++j) {
        // Rows 0 to 5 of BoardWidths hold the boards and rows 6 to 11 the distance in front of
        // each, so board 1 uses rows 6 and 0. The distance is added even when the board is empty,
        // which keeps the following boards in place.
        x += BoardWidths[5 + j][i] * d.k;
        starts[j] = x;
        widths[j] = BoardWidths[j - 1][i] * d.k;
        if (widths[j] > 0) {
            if (usedFrom < 0) usedFrom = x;
            usedTo = x + widths[j];
        }
        x += widths[j];
    }
    // The strip from the first to the last used board is painted before the boards, so it shows
    // only in the joints between them. If both flags are set, the absorber colour covers the
    // timber.
    if (!cross && usedFrom >= 0) {
        if (BsshFlag[i]) Fill(usedFrom, y, usedTo - usedFrom, h, kTimber);
        if (AbsorberLayerFlags[i]) Fill(usedFrom, y, usedTo - usedFrom, h, kAbsorber);
    }
    DimensionChain below = BelowChain(d.yBottom);
    if (cross) {
        Scheme s = SchemeFor(EditorState(CrossBoardCheck + i) == 1);
        Fill(starts[1], y, widths[1], h, s.fill);
        Outline(starts[1], y, widths[1], h, s.board, 3);
        long long w = std::clamp<long long>(CrossBoardWidth[i], 0, 100000);
        long long g = GapWidth(CrossShare[i], w);
        // A layer can carry both marks, as layer 2 does when it is the cross layer of a
        // three-layer stack. It then gets the upper chain only.
        const DimensionChain *chain = (i == upperMark) ? &kAbove : (i == lowerMark) ? &below : nullptr;
        SideViewBoards(d, y, h, w, g, s, chain);
        float netHalf = NetWidth[i] / 2.0f;
        Text((netHalf + BoardWidths[6][i] + 20) * d.k, y + h / 2 - 8, std::to_string(CrossShare[i]) + "%", kLargeFont);
    } else {
        for (int j = 1; j <= 6; ++j) {
            if (widths[j] <= 0) continue;
            Fill(starts[j], y, widths[j], h, kBoard);
            Outline(starts[j], y, widths[j], h, kBoard, 3);
            // One is subtracted so that no slot falls on the right edge: a 120 mm board gives 120
            // / 12 - 1 = 9 slots, at 12 to 108 mm.
            if (acoustic) Slots(starts[j], y + h, 12 * d.k, BoardWidths[j - 1][i] / 12 - 1, 12 * d.k, kWhite, 3);
            if (i == DimensionLineLayers[1]) DimensionPiece(kAbove, starts[j], widths[j], BoardWidths[j - 1][i]);
            if (i == DimensionLineLayers[0]) DimensionPiece(below, starts[j], widths[j], BoardWidths[j - 1][i]);
        }
        Fill(d.sideX, y, d.reserve * d.k, h, AbsorberLayerFlags[i] ? kAbsorber : kTimber);
        // The 115 mm band is centred in the side view; with a reserve of 300 mm, 92.5 mm remain on
        // each side.
        if (BsshFlag[i]) Fill(d.sideX + (d.reserve - 115) / 2 * d.k, y, 115 * d.k, h, kBoard);
        if (BsshFlag[i] && usedFrom >= 0)
            CentredText((usedFrom + usedTo) / 2, y + h / 2 - 8, EditorText(WoodGradeChoice + i), kLargeFont);
    }
    // Option i marks the joint between layers i and i + 1, which is the top edge of layer i, so
    // the top layer has none. The mark comes after the boards, which would otherwise paint over
    // it.
    if (EditorState(BlockJointOption + i) == 1 && i < d.n) {
        for (int j = 1; j <= boardsUsed; ++j)
            if (widths[j] > 0) Fill(starts[j], y, widths[j], 2, kBlack);
    }
    Text(2, y, FloatToText(t, 1));
    Text(SectionWidth * d.k + 60, y, LayerWord() + " " + std::to_string(i));
    Line(25, y, 45, y, kBlack);
    y += h;
}

void DrawBottomRow(const Drawing &d, float &y, float du, float dO, int lowerMark) {
    long long f = EditorInt(AcousticRowJointField), b = EditorInt(AcousticRowBoardField);
    if (EditorState(AcousticRowCheck) != 1 || b <= 0) return;
    Scheme s = SchemeFor(EditorState(AcousticRowBoardCheck) == 1);
    long long w = std::clamp<long long>(CrossBoardWidth[0], 0, 100000);
    long long g = GapWidth(ShareOfField(AcousticRowShareField), w);
    // The row has two parts: the upper one, dO thick, is drawn like a cross layer with boards and
    // gaps, and the lower one, du thick, as a board that can carry slots. y moves on between them.
    float hUpper = dO * d.k, hLower = du * d.k;
    Fill(f * d.k + 50, y, b * d.k, hUpper, s.fill);
    Outline(f * d.k + 50, y, b * d.k, hUpper, s.board, 3);
    DimensionChain below = BelowChain(d.yBottom);
    SideViewBoards(d, y, hUpper, w, g, s, lowerMark == 0 ? &below : nullptr);
    Text(SectionWidth * d.k + 60, y, LayerWord() + " (X)");
    Text(2, y, FloatToText(dO, 1));
    int share = ShareOfField(AcousticRowShareField);
    if (share > 0) CentredText((f + b / 2.0f) * d.k + 50, y + hUpper / 2 - 6, std::to_string(share) + " %", kLargeFont);
    Line(25, y, 45, y, kBlack);
    y += hUpper;
    Fill(f * d.k + 50, y, b * d.k, hLower, kBoard);
    Outline(f * d.k + 50, y, b * d.k, hLower, kBoard, 3);
    if (EditorState(AcousticSlotsCheck) == 1)
        Slots(f * d.k + 50, y + hLower, 12 * d.k, b / 12 - 1, 12 * d.k, kWhite, 3);
    Fill(d.sideX, y, d.reserve * d.k, hLower, kTimber);
    Text(2, y, FloatToText(du, 1));
    Line(25, y, 45, y, kBlack);
    y += hLower;
    Line(25, y, 45, y, kBlack);
}

void DrawIndividual(int n, float W, float H, float T) {
    // A row that is switched off counts as 0 mm, so a thickness still standing in its field does
    // not affect the scale.
    float rowD = EditorState(TopCrossRowCheck) == 1 ? EditorDecimal(TopRowThicknessField) : 0.0f;
    float du = EditorState(AcousticRowCheck) == 1 ? EditorDecimal(AcousticRowLowerField) : 0.0f;
    float dO = EditorState(AcousticRowCheck) == 1 ? EditorDecimal(AcousticRowUpperField) : 0.0f;
    float totalHeight = T + rowD + du + dO;
    long long R = 300;
    for (int slot = 0; slot <= 9; ++slot) {
        long long s = slot == 0   ? ShareOfField(AcousticRowShareField)
                      : slot == 9 ? ShareOfField(TopRowShareField)
                                  : CrossShare[slot];
        long long w = std::clamp<long long>(CrossBoardWidth[slot], 0, 100000);
        if (s <= 5 || s > 100) continue;
        long long g = GapWidth(s, w);
        // The side view is made long enough for 2.2 pitches of the widest pattern, and at least
        // 300 mm. Boards of 200 mm at 80 percent have a pitch of 250 mm and need 550 mm.
        R = std::max<long long>(R, RoundToInt(float(w + g) * 2.2f));
    }
    Drawing d;
    d.n = n;
    d.reserve = float(R);
    // The layer names stand between the cross-section and the side view; a longer name than the
    // 40 pixels kept for it ("Couche (X)") pushes the side view right and the scale down.
    const float nameRoom = std::max(40.0f, float(LayerNameWidth(n) + 2));
    // The scale depends on this section alone.
    d.k = std::min((W - 80 - (nameRoom - 40)) / (SectionWidth + d.reserve + 50), (H - 60) / totalHeight);
    if (!std::isfinite(d.k) || d.k <= 0) return;
    d.sideX = SectionWidth * d.k + 60 + nameRoom;
    // The stack starts at 30, so 35 puts the lower chain 5 pixels under its bottom edge. The 60
    // pixels taken off H for the scale leave room for both chains.
    d.yBottom = totalHeight * d.k + 35;
    int lowerMark, upperMark;
    HalfMarks(n, lowerMark, upperMark);
    // The three calls below share y by reference and must run from top to bottom.
    float y = 30;
    DrawTopRow(d, y, rowD, upperMark);
    for (int i = n; i >= 1; --i) DrawLayer(d, i, y, lowerMark, upperMark);
    DrawBottomRow(d, y, du, dO, lowerMark);
    float netSum = 0;
    for (int i = 1; i <= n; ++i) netSum += NetWidth[i];
    // Besides drawing, this stores the rounded total height, extra rows included, in
    // SectionHeight. DrawNetWidthsOnly does not touch that value.
    if (netSum > 0) {
        Line(32, 25, 32, y - 20, kBlack);
        int32_t height = RoundedMm(totalHeight);
        SectionHeight = float(height);
        Text(2, y + 5, "h = " + std::to_string(height) + " mm");
        Text(2, y + 15, "b = " + std::to_string(RoundedMm(SectionWidth)) + " mm");
    }
}

void DrawNetWidthsOnly(int n, float W, float H, float T) {
    // Neighbouring layers are drawn 6 mm apart to make room for the contact strip, so five layers
    // of 30 mm take 150 + 24 = 174 mm of drawing height.
    float stack = T + float(n - 1) * 6.0f;
    float k = std::min((W - 60) / SectionWidth, (H - 60) / stack);
    if (!std::isfinite(k) || k <= 0) return;
    float y = 30;
    for (int i = n; i >= 1; --i) {
        float t = LayerThickness[i], h = t * k;
        if (EditorState(CrossLayerCheck + i) == 1) {
            // Drawing changes shared data here: a cross layer takes the full section width as its
            // net width. The label position below already reads the new value.
            NetWidth[i] = SectionWidth;
            Fill(30, y, SectionWidth * k, h, kTimber);
            Outline(30, y, SectionWidth * k, h, kBoard, 3);
            Text((NetWidth[i] / 2 + BoardWidths[6][i] + 20) * k, y + h / 2 - 8, std::to_string(CrossShare[i]) + "%",
                 kLargeFont);
        } else {
            float x = (SectionWidth - NetWidth[i]) / 2 * k + 30, w = NetWidth[i] * k;
            bool acoustic = (i == 1 && EditorState(WoodGradeChoice + 1) == 3);
            Fill(x, y, w, h, BsshFlag[i] ? kBssh : kBoard);
            if (acoustic) {
                // Bars stand every 10 mm without one on the right edge: a net width of 100 mm
                // gives 10 - 1 = 9 bars. Clamping first keeps the rounding in range.
                long long bars = RoundToInt(std::clamp(NetWidth[i] / 10.0f, 0.0f, 1.0e6f)) - 1;
                for (long long m = 1; m <= bars && m <= 10000; ++m)
                    Fill(x + m * 10 * k - 1, y + h / 2, 3, h / 2, kBlack);
            }
            if (BsshFlag[i]) CentredText(x + w / 2, y + h / 2 - 8, EditorText(WoodGradeChoice + i), kLargeFont);
            Outline(x, y, w, h, kBoard, 3);
        }
        Text(SectionWidth * k + 40, y + 5, std::to_string(i), kLargeFont);
        if (i > 1) {
            y += h;
            // ContactWidth[i] belongs to the joint under layer i, towards layer i - 1, and its
            // strip is centred on the section. Layer 1 has no layer below and so no strip.
            float cw = float(ContactWidth[i]) * k;
            GuiSetPen(2);
            GuiDrawBox(Px((SectionWidth * k - cw) / 2 + 30), Px(y), Px(cw), Px(6 * k), kBlue, false);
            y += 6 * k;
        }
        GuiSetPen(1, true);
        GuiDrawBox(30, 30, Px(SectionWidth * k), Px(stack * k), kBlack, false);
    }
}

} // namespace

void DrawCrossSection() {
    SectionPositionIndex = 0;
    if (!GuiImageExists(SectionDrawingImage))
        GuiCreateImage(SectionDrawingImage, SectionDrawingWidth, SectionDrawingHeight);
    float W = float(GuiImageWidth(SectionDrawingImage)), H = float(GuiImageHeight(SectionDrawingImage));
    // A layer count out of range is treated as 0, so the arrays are not read past their layers and
    // the image stays blank.
    int n = (LayerCount >= 1 && LayerCount <= kMaxLayers) ? LayerCount : 0;
    float T = 0;
    for (int i = 1; i <= n; ++i) T += LayerThickness[i];
    if (GuiBeginDrawingImage(SectionDrawingImage)) {
        // The image is reused between calls, so it is wiped even when nothing can be drawn;
        // otherwise the previous section would stay visible.
        GuiFillTarget(kWhite);
        GuiSetTextBackground(true);
        // Both drawing modes divide by lengths built from T and SectionWidth, so neither may be
        // zero, negative or non-finite.
        bool drawable = n > 0 && std::isfinite(T) && T > 0 && std::isfinite(SectionWidth) && SectionWidth > 0;
        if (drawable) {
            if (EditorState(IndividualWidthsCheck) == 1) DrawIndividual(n, W, H, T);
            else DrawNetWidthsOnly(n, W, H, T);
        }
        GuiEndDrawing();
    }
    // The image is redrawn even when the editor has no drawing control; only the hand-over to the
    // window is skipped.
    if (EditorControlExists(SectionDrawingControl))
        GuiSetControlImage(CurrentEditorWindow, SectionDrawingControl, SectionDrawingImage);
}
