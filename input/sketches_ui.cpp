// The picture of the main window: the static system in its lower band and the stacked loads with
// the point-load arrows in its upper band, drawn into the system sketch image.
#include "program/windows.h"
#include "program/pictures.h"
#include "program/texts.h"
#include "program/conventions.h"
#include "gui/gui.h"
#include "input/input.h"

#include <cmath>
#include <string>

namespace {

constexpr uint32_t BeamColour = GuiRgb(130, 30, 30);
constexpr uint32_t DimensionColour = GuiRgb(0, 0, 0);
// Load colours follow the kind of load: the permanent one serves self weight, fill, extra dead
// loads and the G,k arrows, the imposed one the free, category and partition loads and the Q,k
// arrows.
constexpr uint32_t PermanentColour = GuiRgb(90, 180, 90);
constexpr uint32_t SnowColour = GuiRgb(255, 0, 0);
constexpr uint32_t ImposedColour = GuiRgb(0, 0, 255);
constexpr uint32_t TextColour = GuiRgb(0, 0, 0);
constexpr int SketchFont = 3;  // Arial 8

bool MaterialTabShown() { return GuiGetState(MainWindow, InputPanel) == 0; }

// The canvas exists from the start; should it be missing, a white one takes its place.
bool BeginSketch() {
    if (!GuiImageExists(SystemSketchImage)) {
        if (!GuiCreateImage(SystemSketchImage, 976, 336)) return false;
        GuiBeginDrawingImage(SystemSketchImage);
        GuiFillTarget(GuiRgb(255, 255, 255));
        return true;
    }
    return GuiBeginDrawingImage(SystemSketchImage);
}

// Must follow each successful BeginSketch: it ends the drawing before the image is handed to the
// control, so the window gets the finished picture.
void ShowSketch() {
    GuiEndDrawing();
    GuiSetControlImage(MainWindow, SketchImageControl, SystemSketchImage);
}

// Opens and closes its own drawing pass, so call it before BeginSketch and not between BeginSketch
// and ShowSketch.
void ClearBand(int y, int h) {
    if (MaterialTabShown()) return;
    if (!BeginSketch()) return;
    GuiDrawBox(0, y, 976, h, GuiRgb(255, 255, 255));
    ShowSketch();
}

void DrawLabel(int x, int y, const std::string &text) {
    GuiSetDrawFont(SketchFont);
    GuiSetTextBackground(true);
    GuiDrawText(x, y, text, TextColour);
}

// Compares magnitudes, so an uplift of -5 outweighs a load of 3 and gives 5; seven zeros give 0.
float MaxAbs(const float (&values)[7]) {
    float m = 0.0f;
    for (float v : values) m = std::fabs(v) > m ? std::fabs(v) : m;
    return m;
}

// a / b, or 0 where b is 0 (an element without width shows no area load).
float Ratio(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// Entries may carry a decimal comma, which is turned into a point before the conversion.
float EnteredValue(int control) {
    std::string text = GuiGetText(MainWindow, control);
    CommasToPoints(text);
    return TextToFloat(text);
}

// A band of `height` px whose bottom line lies at `bottom`, over `length` px from x, with
// hatch lines at x + (length * i) div count for i = 0 to count.
void DrawBand(int x, int length, int bottom, int height, int count, uint32_t colour) {
    if (count < 1) count = 1;  // a very short field still shows its two end lines
    GuiDrawLineWH(x, bottom, length, 0, colour);
    GuiDrawLineWH(x, bottom - height, length, 0, colour);
    for (int i = 0; i <= count; ++i) {
        // Multiplying before dividing puts the last line exactly on the band's end: 100 px with
        // count 7 gives 14, 28 and so on up to 100, whereas a rounded step of 14 would stop at 98.
        const int xi = x + (length * i) / count;
        GuiDrawLineWH(xi, bottom, 0, -height, colour);
    }
}

// Centres a label in its band: the middle of the band, less 7 px for the upper part of the text.
// Bottom 250 and height 60 give 213.
int LabelY(int bottom, int height) { return RoundToInt(static_cast<float>(bottom) - height / 2.0f - 7.0f); }

std::string LineAndAreaText(float lineLoad, float areaLoad) {
    return FloatToText(lineLoad, 2) + " kN/m (" + FloatToText(areaLoad, 2) + " kN/m²)";
}

// Each arrow has its tip on `row` and a shaft of 25 to 45 px upwards, scaled against the largest
// load of the same kind: half the largest gives 35 px. Fields without load or without width are
// skipped. Positions count from the start of their own field, so the field's pixel offset is
// added.
void DrawPointLoadArrows(const float (&loads)[7], const float (&positions)[7], int row, const char *name,
                         uint32_t colour, const SketchFieldPositions &p) {
    const float largest = MaxAbs(loads);
    for (int k = 0; k < 7; ++k) {
        if (loads[k] == 0.0f || p.Width[k] == 0) continue;
        const int x = RoundToInt(static_cast<float>(p.X[k]) + positions[k] * SketchScale);
        const int length = PointLoadArrowLength(loads[k], largest);
        GuiDrawLineWH(x, row, 0, -length, colour);
        // A positive load has the base of its head 20 px above the tip, so it points down; a
        // negative one has it below, so it points up.
        const int head = loads[k] > 0.0f ? -20 : 20;
        GuiDrawLine(x, row, x - 10, row + head, colour);
        GuiDrawLine(x, row, x + 10, row + head, colour);
        GuiDrawLineWH(x - 10, row + head, 20, 0, colour);
        // The label sits higher on the shaft for a downward load: with 45 px it is 36 px above the
        // row, against 18 px for an upward one.
        const float rise = loads[k] > 0.0f ? 0.8f : 0.4f;
        DrawLabel(x + 5, RoundToInt(static_cast<float>(row) - rise * static_cast<float>(length)),
                  std::string(name) + " = " + FloatToText(loads[k] / 1000.0f, 2) + " kN");
    }
}

// Returns the text and writes its left edge to `x`. The offset from the beam's centre depends on
// the variant, since the one naming the element is longer: with a 900 px beam the centre is 490,
// giving 375 for the short text and 275 for the long one.
std::string SelfWeightLabel(int *x) {
    const float centre = TotalLength * SketchScale / 2.0f + 40.0f;
    const std::string values = FloatToText(SelfWeightLineLoad, 2) + " kN/m (" +
                               FloatToText(SelfWeightAreaLoad * 1000.0f / 9.81f, 1) + " kg/m²)";
    if (GuiGetState(MainWindow, CrossSectionModeCheck) == 1) {
        *x = RoundToInt(centre - 115.0f);
        return TextTable[314] + ": " + values;
    }
    *x = RoundToInt(centre - 215.0f);
    return TextTable[314] + " (" + GuiGetText(MainWindow, ElementSeriesChoice) + " " + ElementCodes.ProfileCode + " " +
           ElementCodes.WoodCode + " " + ElementCodes.AdditionalLayerCode + " - " + GuiGetText(MainWindow, ElementHeightChoice) +
           "): " + values;
}

} // namespace

void ClearSketchLowerArea() { ClearBand(260, 76); }

// Stops at y 265, where the beam begins, so the loads can be redrawn without wiping the system
// below. The lower area starts at 260, so the two bands overlap by 5 px.
void ClearSketchUpperArea() { ClearBand(0, 265); }

// Besides drawing, this refreshes shared state from the window: field lengths, total length, scale
// and cantilever flags. The order matters, because the scale needs the new total and the pixel
// positions need both the lengths and the scale.
void DrawSystemSketch() {
    if (MaterialTabShown()) return;
    std::string texts[7];
    for (int k = 0; k < 7; ++k) texts[k] = GuiGetText(MainWindow, 47 + k);
    SetFieldLengthsFromTexts(texts);
    SetSketchScale();
    CantileverChecks.Left = GuiGetState(MainWindow, 18) == 1 ? 1 : 0;
    CantileverChecks.Right = GuiGetState(MainWindow, 19) == 1 ? 1 : 0;
    const SketchFieldPositions p = ComputeSketchFieldPositions();
    if (!BeginSketch()) return;

    for (int k = 0; k < 7; ++k) GuiDrawBox(p.X[k], 265, p.Width[k], 5, BeamColour);
    GuiDrawLineWH(30, 315, RoundToInt(TotalLength * SketchScale + 20.0f), 0, DimensionColour);

    const int n = SpanCountFromText(GuiGetText(MainWindow, SpanCountChoice));
    const int sixthEnd = p.X[6] + p.Width[6];
    // Index 0 is the left cantilever, so the first support stands at p.X[1], and n spans need n +
    // 1 supports: two spans use p.X[1] to p.X[3].
    for (int s = 1; s <= n + 1 && s <= 6; ++s) {
        const int x = p.X[s];
        GuiDrawLine(x, 270, x + 15, 285, BeamColour);
        GuiDrawLine(x, 270, x - 15, 285, BeamColour);
        GuiDrawLineWH(x - 15, 285, 30, 0, BeamColour);
        // Supports after the first get a second base line, the usual sign for one that can slide
        // lengthwise.
        if (s > 1) GuiDrawLineWH(x - 15, 290, 30, 0, BeamColour);
        GuiDrawLineWH(x, 295, 0, 25, DimensionColour);
    }
    const bool left = CantileverChecks.Left == 1, right = CantileverChecks.Right == 1;
    if (left) GuiDrawLineWH(40, 295, 0, 25, DimensionColour);
    if (right) GuiDrawLineWH(sixthEnd, 295, 0, 25, DimensionColour);

    for (int k = 1; k <= n; ++k)
        DrawLabel((p.X[k] + p.X[k + 1]) / 2 - 10, 290, FloatToText(FieldLengths[k], 0) + " mm");
    if (left) DrawLabel((40 + p.X[1]) / 2 - 10, 290, FloatToText(FieldLengths[0], 0) + " mm");
    if (right) DrawLabel((p.X[6] + sixthEnd) / 2 - 10, 290, FloatToText(FieldLengths[6], 0) + " mm");
    static const char *letters[6] = {"a", "b", "c", "d", "e", "f"};
    for (int s = 1; s <= n + 1 && s <= 6; ++s) DrawLabel(p.X[s] - 2, 320, letters[s - 1]);
    ShowSketch();
}

// Stacks the load bands upwards from the layout's base line, then adds the point-load arrows
// beneath them. It reads the scale and lengths without setting them, so DrawSystemSketch must have
// run for the current entries, as ValidateSystemLength ensures.
void DrawLoadSketch() {
    ClearSketchUpperArea();
    if (!BeginSketch()) return;
    const SketchFieldPositions p = ComputeSketchFieldPositions();
    bool anyG = false, anyQ = false;
    for (int k = 0; k < 7; ++k) {
        anyG = anyG || PointLoadsG[k] != 0.0f;
        anyQ = anyQ || PointLoadsQ[k] != 0.0f;
    }
    const LoadSketchLayoutRecord layout = LoadSketchLayout(anyG, anyQ);
    // Per-field loads count with their largest magnitude, so one scale fits the whole stack. With
    // non-negative loads the bands use at most AvailableHeight, and five gaps of 10 px come on
    // top: 250 - 180 - 50 leaves about 20 px free at the top, and the other layouts leave the
    // same.
    const float sum = MaxAbs(LiveLineLoads) + SketchCategoryLiveLoad + EffectivePartitionLineLoad + SnowLineLoad +
                      FillLineLoad + SelfWeightLineLoad + MaxAbs(ExtraDeadLineLoads);
    const float scale = sum > 0.0f ? static_cast<float>(layout.AvailableHeight) / sum : 0.0f;
    auto heightOf = [scale](float load) { return RoundToInt(std::fabs(load) * scale); };

    const bool beamShown = TotalLength * SketchScale > 0.0f;
    const int beamLength = RoundToInt(TotalLength * SketchScale);
    int bottom = layout.BaseLine;
    int labelX = 0;

    const int selfHeight = heightOf(SelfWeightLineLoad);
    if (SelfWeightLineLoad != 0.0f && beamShown) {
        DrawBand(40, beamLength, bottom, selfHeight, 60, PermanentColour);
        // The label is built in its own statement because it also sets labelX; as arguments of one
        // call, labelX could be read before it is set.
        const std::string label = SelfWeightLabel(&labelX);
        DrawLabel(labelX, LabelY(bottom, selfHeight), label);
    }
    // The gap is taken even when a band is not drawn: from 250, a self weight of 60 px moves the
    // base to 180, and an absent fill then moves it to 170.
    bottom -= selfHeight + 10;

    const int fillHeight = heightOf(FillLineLoad);
    if (FillLineLoad != 0.0f && beamShown) {
        DrawBand(40, beamLength, bottom, fillHeight, 60, PermanentColour);
        // The factor 100 converts an element width in cm to metres: 0.5 kN/m on a width of 50 is 1
        // kN/m², shown as 102 kg/m².
        DrawLabel(RoundToInt(TotalLength * SketchScale / 2.0f + 40.0f - 115.0f), LabelY(bottom, fillHeight),
                  TextTable[317] + FloatToText(FillLineLoad, 2) + " kN/m (" +
                      FloatToText(Ratio(FillLineLoad * 1000.0f / 9.81f, ElementWidth) * 100.0f, 0) + " kg/m²)");
    }
    bottom -= fillHeight + 10;

    // The tallest field sets the step to the next layer, so that layer starts level above fields
    // with smaller loads.
    const int deadHeight = heightOf(MaxAbs(ExtraDeadLineLoads));
    for (int k = 0; k < 7; ++k) {
        if (ExtraDeadLineLoads[k] == 0.0f || p.Width[k] == 0) continue;
        const int h = heightOf(ExtraDeadLineLoads[k]);
        // The hatch count follows the field's share of the total length, which keeps the spacing
        // equal to that of the full-length bands: a third of the length gets 20 of 60 intervals.
        DrawBand(p.X[k], p.Width[k], bottom, h, HatchCount(Ratio(FieldLengths[k], TotalLength)), PermanentColour);
        // The area load shown is the user's entry from the field's own input control, not a value
        // worked back from the line load.
        DrawLabel(p.X[k] + p.Width[k] / 2 - 70, LabelY(bottom, h),
                  "g,k = " + LineAndAreaText(ExtraDeadLineLoads[k], EnteredValue(56 + k)));
    }
    bottom -= deadHeight + 10;

    const int snowHeight = heightOf(SnowLineLoad);
    if (SnowLineLoad != 0.0f && beamShown) {
        DrawBand(40, beamLength, bottom, snowHeight, 60, SnowColour);
        DrawLabel(RoundToInt(TotalLength * SketchScale / 2.0f + 40.0f - 70.0f), LabelY(bottom, snowHeight),
                  TextTable[318] + LineAndAreaText(SnowLineLoad, Ratio(SnowLineLoad, ElementWidth) * 100.0f));
    }
    bottom -= snowHeight + 10;

    // Imposed loads: the free per-field loads and the category load share one base.
    for (int k = 0; k < 7; ++k) {
        if (LiveLineLoads[k] == 0.0f || p.Width[k] == 0) continue;
        const int h = heightOf(LiveLineLoads[k]);
        DrawBand(p.X[k], p.Width[k], bottom, h, HatchCount(Ratio(FieldLengths[k], TotalLength)), ImposedColour);
        DrawLabel(p.X[k] + p.Width[k] / 2 - 70, LabelY(bottom, h),
                  "q,k = " + LineAndAreaText(LiveLineLoads[k], Ratio(LiveLineLoads[k], ElementWidth) * 100.0f));
    }
    // Category and partition loads cover the spans only, so fields 0 and 6, the cantilevers, are
    // left out of both sums.
    int spanPixels = 0;
    float spanLength = 0.0f;
    for (int k = 1; k <= 5; ++k) {
        spanPixels += p.Width[k];
        spanLength += FieldLengths[k];
    }
    const int spanCount = HatchCount(Ratio(spanLength, TotalLength));
    const int spanCentre = p.X[1] + spanPixels / 2 - 70;
    const int categoryHeight = heightOf(SketchCategoryLiveLoad);
    if (SketchCategoryLiveLoad != 0.0f && spanPixels != 0) {
        DrawBand(p.X[1], spanPixels, bottom, categoryHeight, spanCount, ImposedColour);
        DrawLabel(spanCentre, LabelY(bottom, categoryHeight),
                  "q,k = " + LineAndAreaText(SketchCategoryLiveLoad,
                                             Ratio(SketchCategoryLiveLoad, ElementWidth) * 100.0f));
    }
    bottom -= categoryHeight + 10;
    const int partitionHeight = heightOf(EffectivePartitionLineLoad);
    if (EffectivePartitionLineLoad != 0.0f && spanPixels != 0) {
        DrawBand(p.X[1], spanPixels, bottom, partitionHeight, spanCount, ImposedColour);
        DrawLabel(spanCentre, LabelY(bottom, partitionHeight),
                  TextTable[319] + LineAndAreaText(EffectivePartitionLineLoad,
                                                   Ratio(EffectivePartitionLineLoad, ElementWidth) * 100.0f));
    }

    // The layout gives row 0 to a kind without point loads, so its arrows must be skipped here.
    if (anyG) DrawPointLoadArrows(PointLoadsG, PointLoadPositionsG, layout.RowG, "G,k", PermanentColour, p);
    if (anyQ) DrawPointLoadArrows(PointLoadsQ, PointLoadPositionsQ, layout.RowQ, "Q,k", ImposedColour, p);
    ShowSketch();
}
