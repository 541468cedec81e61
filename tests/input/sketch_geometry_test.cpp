// Geometry of the sketch: the scale shared with the result diagrams, the field positions, the load
// stack layout by point loads, hatch counts and arrow lengths.
#include "input/input.h"

#include <gtest/gtest.h>

namespace {

// Writes the globals that the scale and the positions are worked out from. Fields not given are
// set to 0, so no length of an earlier test stays behind. It takes at most seven lengths, as k is
// not checked.
void SetLengths(std::initializer_list<float> lengths) {
    int k = 0;
    float total = 0;
    for (float v : lengths) {
        FieldLengths[k++] = v;
        total += v;
    }
    while (k < 7) FieldLengths[k++] = 0;
    TotalLength = total;
}

TEST(SketchGeometry, ASingleSpanOf6000mmRunsFrom40To940) {
    SetLengths({0, 6000});
    // The lengths must be set before the scale, and the scale before the positions. Here 900 px /
    // 6000 mm = 0.15.
    SetSketchScale();
    EXPECT_FLOAT_EQ(SketchScale, 0.15f);
    EXPECT_EQ(SketchOriginX, 40);
    const SketchFieldPositions p = ComputeSketchFieldPositions();
    EXPECT_EQ(p.X[1], 40);
    EXPECT_EQ(p.Width[1], 900);
    EXPECT_EQ(p.X[2], 940);
    // Absent fields have no width, so their start stays at the right end of the last span.
    EXPECT_EQ(p.X[6], 940);
}

TEST(SketchGeometry, CantileverAndSpansArePlacedOneAfterTheOther) {
    SetLengths({1000, 3500, 4500});  // 9000 mm: 0.1 px per mm
    SetSketchScale();
    const SketchFieldPositions p = ComputeSketchFieldPositions();
    EXPECT_EQ(p.X[0], 40);
    // Each start is the previous start plus the scaled length: 40 + 100 = 140, + 350 = 490, + 450
    // = 940.
    EXPECT_EQ(p.X[1], 140);
    EXPECT_EQ(p.X[2], 490);
    EXPECT_EQ(p.X[3], 940);
    EXPECT_EQ(p.Width[2], 450);
}

TEST(SketchGeometry, WithoutAnyLengthTheScaleIsZeroAndEverythingStandsAt40) {
    SetLengths({});
    // A total of 0 must give a scale of 0, not a division by the total.
    SetSketchScale();
    EXPECT_EQ(SketchScale, 0.0f);
    const SketchFieldPositions p = ComputeSketchFieldPositions();
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(p.X[k], 40);
        EXPECT_EQ(p.Width[k], 0);
    }
}

TEST(SketchGeometry, LoadStackLayoutDependsOnThePointLoads) {
    const struct { bool g, q; int base, height, rowG, rowQ; } cases[] = {
        {true, true, 165, 95, 263, 217}, {true, false, 210, 140, 263, 0},
        {false, true, 215, 145, 0, 263}, {false, false, 250, 180, 0, 0}};
    // Base line minus available height is 70 in each case, so the top edge stays put while rows of
    // point loads push the base line up. A row of 0 means that the load has no row.
    for (const auto &c : cases) {
        const LoadSketchLayoutRecord r = LoadSketchLayout(c.g, c.q);
        EXPECT_EQ(r.BaseLine, c.base);
        EXPECT_EQ(r.AvailableHeight, c.height);
        EXPECT_EQ(r.RowG, c.rowG);
        EXPECT_EQ(r.RowQ, c.rowQ);
    }
}

TEST(SketchGeometry, HatchCountIsTheRoundedShareOfSixty) {
    EXPECT_EQ(HatchCount(1.0f), 60);
    EXPECT_EQ(HatchCount(0.5f), 30);
    EXPECT_EQ(HatchCount(1.0f / 120.0f), 0);  // 0.5 rounds to the even 0
    EXPECT_EQ(HatchCount(0.025f), 2);         // 1.5 rounds to 2
}

TEST(SketchGeometry, ArrowsRunFrom25To45PixelsByTheShareOfTheLargestLoad) {
    EXPECT_EQ(PointLoadArrowLength(5000, 5000), 45);
    EXPECT_EQ(PointLoadArrowLength(-5000, 5000), 45);
    // 25 + 20 * 2500 / 5000 = 35. The sign of the load plays no part in the length.
    EXPECT_EQ(PointLoadArrowLength(2500, 5000), 35);
    EXPECT_EQ(PointLoadArrowLength(1, 5000), 25);
    EXPECT_EQ(PointLoadArrowLength(0.3f, 0.3f), 45);  // the largest rounds to 0 N
}

} // namespace
