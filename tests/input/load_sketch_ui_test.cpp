// The load stack over a system with a left cantilever: the category load and the partition
// allowance cover the spans only, the partition band sits above the category band, and a point
// load on the left cantilever stands at its distance from the free end.
#include "input_ui_fixture.h"

#include "section/section.h"

namespace {

using LoadSketchTest = InputUiTest;

constexpr uint32_t White = GuiRgb(255, 255, 255);
constexpr uint32_t Blue = GuiRgb(0, 0, 255);
constexpr uint32_t Green = GuiRgb(90, 180, 90);

uint32_t Pixel(int x, int y) { return GuiImagePixel(SystemSketchImage, x, y); }

// Left cantilever of 1000 mm and one span of 8000 mm: 0.1 px per mm, the cantilever from x 40 to
// 140, the span from 140 to 940. The element weighs nothing, so only the chosen loads are stacked.
void CantileverAndOneSpan() {
    ElementSource = 2;
    SectionMassPerMetre = 0.0f;
    GuiSetState(MainWindow, InputPanel, 1);
    GuiSetState(MainWindow, 3, 0);
    HandleEvent(ShellTest::ControlEvent(MainWindow, 3));
    GuiSetState(MainWindow, 18, 1);
    HandleEvent(ShellTest::ControlEvent(MainWindow, 18));
    GuiSetText(MainWindow, 47, "1000");
    GuiSetText(MainWindow, 48, "8000");
}

TEST_F(LoadSketchTest, CategoryLoadAndPartitionAllowanceAreDrawnOverTheSpansOnly) {
    CantileverAndOneSpan();
    SelectTab(2);
    ASSERT_EQ(GuiGetState(MainWindow, InputPanel), 2);
    Choose(4, 1);  // EC, German: residential floors 2.0 kN/m2 -> 1.25 kN/m on 62.5 cm
    GuiSetState(MainWindow, 26, 1);
    Event(26);     // 0.8 kN/m2 -> 0.5 kN/m
    ASSERT_FLOAT_EQ(CategoryLiveLineLoad, 1.25f);
    ASSERT_FLOAT_EQ(EffectivePartitionLineLoad, 0.5f);
    // S = 1.75 kN/m over 180 px. Four empty bands of 10 px gaps lift the category band's bottom
    // from 250 to 210; its height is rnd(1.25 * 180 / 1.75) = 129. The partition band's bottom is
    // 10 px above it at 71, its height rnd(0.5 * 180 / 1.75) = 51, its top at 20.
    EXPECT_EQ(Pixel(500, 210), Blue);
    EXPECT_EQ(Pixel(500, 81), Blue);
    EXPECT_EQ(Pixel(500, 80), White);
    EXPECT_EQ(Pixel(500, 71), Blue);
    EXPECT_EQ(Pixel(500, 20), Blue);
    EXPECT_EQ(Pixel(500, 19), White);
    EXPECT_EQ(Pixel(140, 150), Blue);  // first hatch line at the left support
    for (int y : {210, 150, 71, 40}) EXPECT_EQ(Pixel(100, y), White) << "over the cantilever, y " << y;
}

TEST_F(LoadSketchTest, PointLoadOnTheLeftCantileverIsPlacedFromItsFreeEnd) {
    CantileverAndOneSpan();
    SelectTab(3);
    ASSERT_EQ(GuiGetState(MainWindow, InputPanel), 3);
    GuiSetText(MainWindow, 70, "2");
    GuiSetText(MainWindow, 77, "300");
    ComputeLoadsAndDrawLoadSketch();
    ASSERT_EQ(PointLoadsG[0], 2000.0f);
    // x = 40 + 300 * 0.1 = 70, on the G row 263; the only load: a 45 px shaft.
    EXPECT_EQ(Pixel(70, 250), Green);
    EXPECT_EQ(Pixel(70, 219), Green);
    EXPECT_EQ(Pixel(70, 217), White);
    EXPECT_EQ(Pixel(75, 253), Green);  // head: 10 px to the right over 20 px up
}

} // namespace
