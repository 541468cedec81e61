// The system and load sketch: scale, beam, supports and dimension line of one span, and the
// self-weight band filling the available height when it is the only load.
#include "input_ui_fixture.h"

#include "section/section.h"

namespace {

using SketchTest = InputUiTest;

constexpr uint32_t White = GuiRgb(255, 255, 255);
constexpr uint32_t Beam = GuiRgb(130, 30, 30);
constexpr uint32_t Black = GuiRgb(0, 0, 0);
constexpr uint32_t Green = GuiRgb(90, 180, 90);

uint32_t Pixel(int x, int y) { return GuiImagePixel(SystemSketchImage, x, y); }

void OneSpanOf6000() {
    ElementSource = 2;  // an applied own section: the load tabs open
    GuiSetState(MainWindow, InputPanel, 1);
    GuiSetState(MainWindow, 3, 0);
    HandleEvent(ShellTest::ControlEvent(MainWindow, 3));
    GuiSetText(MainWindow, 48, "6000");
}

TEST_F(SketchTest, OneSpanOf6000mmFromX40To940) {
    OneSpanOf6000();
    SelectTab(1);
    EXPECT_FLOAT_EQ(SketchScale, 0.15f);
    EXPECT_EQ(SketchOriginX, 40);
    EXPECT_EQ(Pixel(500, 267), Beam);
    EXPECT_EQ(Pixel(39, 267), White);
    EXPECT_EQ(Pixel(941, 267), White);
    EXPECT_EQ(Pixel(500, 315), Black);   // dimension line from 30, 920 px long
    EXPECT_EQ(Pixel(55, 285), Beam);     // right flank of support "a"
    EXPECT_EQ(Pixel(940, 290), Beam);    // second base line of support "b"
    EXPECT_EQ(Pixel(40, 290), White);    // support "a" has a single base line
    EXPECT_EQ(Pixel(40, 300), Black);    // dimension tick
    EXPECT_EQ(Pixel(500, 100), White);
}

TEST_F(SketchTest, WithoutLengthsTheScaleIsZero) {
    SelectTab(1);
    EXPECT_EQ(SketchScale, 0.0f);
    EXPECT_EQ(TotalLength, 0.0f);
}

TEST_F(SketchTest, SelfWeightAloneFillsThe180PxAboveTheBaseLine) {
    OneSpanOf6000();
    SectionMassPerMetre = 1000.0f / 9.81f;  // 1 kN/m once the load tab takes the element's weight
    SelectTab(2);
    ASSERT_EQ(GuiGetState(MainWindow, InputPanel), 2);
    EXPECT_EQ(Pixel(100, 250), Green);  // bottom line at the base line
    EXPECT_EQ(Pixel(100, 70), Green);   // top line 180 px higher
    EXPECT_EQ(Pixel(100, 69), White);
    EXPECT_EQ(Pixel(55, 150), Green);   // hatch 1 of 60, every 15 px
    EXPECT_EQ(Pixel(50, 150), White);
    EXPECT_EQ(Pixel(500, 267), Beam);   // the system stays below
}

TEST_F(SketchTest, PointLoadArrowStandsAtItsPosition) {
    OneSpanOf6000();
    SelectTab(3);
    GuiSetText(MainWindow, 71, "5");
    GuiSetText(MainWindow, 78, "2000");
    ComputeLoadsAndDrawLoadSketch();
    // G only: its row at y 263; x = 40 + 2000 * 0.15 = 340; the largest load: 45 px shaft.
    EXPECT_EQ(Pixel(340, 240), Green);
    EXPECT_EQ(Pixel(340, 219), Green);
    EXPECT_EQ(Pixel(345, 243), Green);  // head line: 10 px to the right over 20 px up
    EXPECT_EQ(Pixel(340, 200), White);
}

} // namespace

namespace {

TEST_F(SketchTest, RemovingACantileverRedrawsTheSystemWithoutIt) {
    OneSpanOf6000();
    GuiSetState(MainWindow, 18, 1);
    Event(18);
    GuiSetText(MainWindow, 47, "3000");
    SelectTab(1);
    EXPECT_FLOAT_EQ(SketchScale, 0.1f);
    GuiSetState(MainWindow, 18, 0);
    Event(18);
    EXPECT_FLOAT_EQ(SketchScale, 0.15f);
    EXPECT_EQ(TotalLength, 6000.0f);
    EXPECT_EQ(Pixel(939, 267), Beam);
}

} // namespace
