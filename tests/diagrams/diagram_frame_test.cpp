// The frame shared by the diagrams: the clear colour, the column of a dot, rounding of halves to
// even, and the axis row that no dot takes.
#include "tests/diagrams/diagram_fixture.h"

namespace {

using FrameTest = DiagramTest;

TEST_F(FrameTest, ClearingPaintsEveryPixelOfTheCanvasLightGrey) {
    ASSERT_TRUE(GuiBeginDrawingImage(ResultDiagramImage));
    GuiFillTarget(GuiRgb(1, 2, 3));
    GuiEndDrawing();
    ClearDiagramImage();
    EXPECT_EQ(PixelsOf(GuiRgb(230, 230, 230)).size(), size_t(kDiagramWidth) * kDiagramHeight);
}

// One span of 7200 mm: SketchScale is 0.125 exactly, so dot i of 6000 stands at 40 + 0.15 i and
// dots 10, 30 and 50 fall on halves (41.5, 44.5, 47.5), which go to the even column.
TEST_F(FrameTest, DotColumnsRoundHalvesToTheEvenNeighbour) {
    SetBeam(0.0f, {7200.0f}, 0.0f);
    ASSERT_EQ(SketchScale, 0.125f);
    const struct { int Dot, Column; } cases[] = {{10, 42}, {30, 44}, {50, 48}, {6000, 940}, {1, 40}};
    for (const auto &c : cases) {
        std::vector<float> list(6000, 0.0f);
        list[c.Dot - 1] = 1.0f;
        DrawOnCanvas([&] { DrawEnvelopeDots(list, 6000, 150.0f); });
        EXPECT_EQ(PixelsOf(kDiagramBlue), (std::set<Pixel>{{c.Column, 350}})) << "dot " << c.Dot;
    }
}

// A value whose row rounds to 200 gets no dot: 0.5 px either way is a half and goes to the even 200.
TEST_F(FrameTest, ValuesOnTheAxisRowGetNoDotAndColourFollowsTheRoundedRow) {
    SetBeam(0.0f, {6000.0f}, 0.0f);
    const std::vector<float> list = {0.5f, -0.5f, 0.49f, 1.5f, -1.5f, 150.0f, -150.0f};
    DrawOnCanvas([&] { DrawEnvelopeDots(list, 6000, 1.0f); });
    // Dot i at 40 + 0.15 i: columns 40, 40, 40, 41, 41, 41, 41.
    EXPECT_EQ(PixelsOf(kDiagramBlue), (std::set<Pixel>{{41, 202}, {41, 350}}));
    EXPECT_EQ(PixelsOf(kDiagramRed), (std::set<Pixel>{{41, 198}, {41, 50}}));
}

// The list ends before the count (a beam without length samples one point per field): only what
// the list holds is drawn, and nothing is read past its end.
TEST_F(FrameTest, AListShorterThanTheCountDrawsOnlyItsOwnValues) {
    SetBeam(0.0f, {6000.0f}, 0.0f);
    const std::vector<float> list = {1.0f, 1.0f};
    DrawOnCanvas([&] { DrawEnvelopeDots(list, 6000, 100.0f); });
    EXPECT_EQ(PixelsOf(kDiagramBlue).size(), 1u);  // both dots fall on column 40
}

TEST_F(FrameTest, AxisRunsFromTheOriginAlongTheWholeBeamWithoutItsEndPoint) {
    SetBeam(1500.0f, {4500.0f}, 0.0f);
    DrawOnCanvas([] { DrawDiagramAxis(); });
    EXPECT_EQ(PixelsOf(kDiagramBlack), [] {
        std::set<Pixel> row;
        for (int x = 40; x < 940; ++x) row.insert({x, 200});
        return row;
    }());
}

TEST_F(FrameTest, ShownValuesFollowTheDesignValueConversionAndNumberRule) {
    CombinationKmod[2] = 0.8f;
    PartialFactorRecord.GammaM = 1.3f;
    EXPECT_EQ(DiagramNumber(ShownDesignValue(-13000000.0f, 1000000.0f, 3), 2), "-8.00");
    EXPECT_EQ(DiagramNumber(ShownDesignValue(1300.0f, 1000.0f, 3), 2), "0.80");
    PartialFactorRecord.GammaM = 1.0f;  // fire situation
    EXPECT_EQ(DiagramNumber(ShownDesignValue(2500.0f, 1000.0f, 3), 2), "2.00");
    EXPECT_EQ(DiagramNumber(0.125, 2), "0.12");
    EXPECT_EQ(JoinTitlePieces({"a", "b", "c"}), "a·b·c");
}

}  // namespace
