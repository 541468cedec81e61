// Geometry of the system and load sketch: the horizontal scale shared with the result diagrams,
// the pixel positions of the fields, the layout of the load stack and the arrow lengths.
#include "program/conventions.h"
#include "input/input.h"

#include <cmath>

float SketchScale = 0.0f;
int32_t SketchOriginX = 40;

void SetSketchScale() {
    SketchScale = TotalLength > 0.0f ? 900.0f / TotalLength : 0.0f;
    SketchOriginX = 40;
}

SketchFieldPositions ComputeSketchFieldPositions() {
    SketchFieldPositions p{};
    p.X[0] = 40;
    for (int k = 0; k < 7; ++k) {
        const float pixels = FieldLengths[k] * SketchScale;
        p.Width[k] = IntegerPart(pixels);
        if (k < 6) p.X[k + 1] = IntegerPart(static_cast<float>(p.X[k]) + pixels);
    }
    return p;
}

LoadSketchLayoutRecord LoadSketchLayout(bool pointLoadsG, bool pointLoadsQ) {
    if (pointLoadsG && pointLoadsQ) return {165, 95, 263, 217};
    if (pointLoadsG) return {210, 140, 263, 0};
    if (pointLoadsQ) return {215, 145, 0, 263};
    return {250, 180, 0, 0};
}

int32_t HatchCount(float share) { return RoundToInt(share * 60.0f); }

int32_t PointLoadArrowLength(float load, float largestLoad) {
    const int32_t largest = RoundToInt(std::fabs(largestLoad));
    // A largest load below half a newton rounds to 0: it is then its own maximum.
    if (largest == 0) return 45;
    const int32_t length = RoundToInt(std::fabs(load) * 20.0f / static_cast<float>(largest) + 25.0f);
    return length > 45 ? 45 : length;
}
