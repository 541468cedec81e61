// Drawing on numbered images: exact pixels of fills, lines and boxes, text in numbered fonts
// with its extents, copies and stretching.
#include "tests/gui/gui_fixture.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

const uint32_t kWhite = GuiRgb(255, 255, 255);
const uint32_t kBlack = GuiRgb(0, 0, 0);
const uint32_t kBlue = GuiRgb(0, 0, 255);
const uint32_t kRed = GuiRgb(255, 0, 0);
const uint32_t kGrey = GuiRgb(230, 230, 230);

int CountColour(int image, uint32_t colour) {
  int n = 0;
  for (int y = 0; y < GuiImageHeight(image); ++y)
    for (int x = 0; x < GuiImageWidth(image); ++x) n += GuiImagePixel(image, x, y) == colour;
  return n;
}

}  // namespace

TEST_F(GuiTest, NewImageIsBlackAndFillCoversEveryPixel) {
  ASSERT_TRUE(GuiCreateImage(250, 976, 396));
  EXPECT_EQ(GuiImageWidth(250), 976);
  EXPECT_EQ(GuiImageHeight(250), 396);
  EXPECT_EQ(GuiImagePixel(250, 500, 200), kBlack);
  ASSERT_TRUE(GuiBeginDrawingImage(250));
  EXPECT_EQ(GuiTargetWidth(), 976);
  GuiFillTarget(kGrey);
  GuiEndDrawing();
  EXPECT_EQ(CountColour(250, kGrey), 976 * 396);
  EXPECT_FALSE(GuiCreateImage(251, 0, 10));
  // A canvas beyond the memory the layer grants fails like a failed allocation.
  EXPECT_FALSE(GuiCreateImage(251, 100000, 100000));
  EXPECT_FALSE(GuiImageExists(251));
  EXPECT_FALSE(GuiBeginDrawingImage(251));
}

// The diagrams' two line forms: (x1, y1)-(x2, y2) sets both ends; (x, y, w, h) leaves the end out.
TEST_F(GuiTest, OnePixelLinesSetExactlyTheirPixels) {
  ASSERT_TRUE(GuiCreateImage(1, 20, 20));
  ASSERT_TRUE(GuiBeginDrawingImage(1));
  GuiFillTarget(kWhite);
  GuiDrawLine(2, 3, 12, 3, kBlue);     // 11 pixels
  GuiDrawLineWH(2, 6, 10, 0, kRed);    // 10 pixels, x 2..11
  GuiDrawLineWH(15, 10, 0, -5, kBlack);  // 5 pixels, y 10 down to 6
  GuiDrawLine(0, 19, 4, 15, kBlack);   // a diagonal of 5
  GuiEndDrawing();
  EXPECT_EQ(CountColour(1, kBlue), 11);
  EXPECT_EQ(GuiImagePixel(1, 12, 3), kBlue);
  EXPECT_EQ(CountColour(1, kRed), 10);
  EXPECT_EQ(GuiImagePixel(1, 11, 6), kRed);
  EXPECT_EQ(GuiImagePixel(1, 12, 6), kWhite);
  EXPECT_EQ(GuiImagePixel(1, 15, 10), kBlack);
  EXPECT_EQ(GuiImagePixel(1, 15, 5), kWhite);
  EXPECT_EQ(CountColour(1, kBlack), 5 + 5);
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(GuiImagePixel(1, i, 19 - i), kBlack);
}

TEST_F(GuiTest, BoxesFilledAndOutlinedWithThePen) {
  ASSERT_TRUE(GuiCreateImage(1, 30, 30));
  ASSERT_TRUE(GuiBeginDrawingImage(1));
  GuiFillTarget(kWhite);
  GuiDrawBox(2, 2, 5, 4, kRed);  // 20 pixels
  GuiSetPen(1);
  GuiDrawBox(10, 10, 6, 5, kBlue, false);  // outline of 6 x 5: 2*6 + 2*3 = 18 pixels
  GuiSetPen(3);
  GuiDrawBox(0, 20, 10, 10, kBlack, false);  // 3-pixel frame inside 10 x 10: 100 - 16
  GuiEndDrawing();
  EXPECT_EQ(CountColour(1, kRed), 20);
  EXPECT_EQ(GuiImagePixel(1, 6, 5), kRed);
  EXPECT_EQ(GuiImagePixel(1, 7, 5), kWhite);
  EXPECT_EQ(CountColour(1, kBlue), 18);
  EXPECT_EQ(GuiImagePixel(1, 12, 12), kWhite);
  EXPECT_EQ(CountColour(1, kBlack), 100 - 16);
}

TEST_F(GuiTest, ThickLinesAndPixels) {
  ASSERT_TRUE(GuiCreateImage(1, 40, 40));
  ASSERT_TRUE(GuiBeginDrawingImage(1));
  GuiFillTarget(kWhite);
  GuiDrawPixel(5, 5, kRed);
  EXPECT_EQ(GuiGetPixel(5, 5), kRed);
  GuiSetPen(3);
  GuiDrawLine(10, 20, 30, 20, kBlue);
  GuiEndDrawing();
  EXPECT_EQ(GuiImagePixel(1, 20, 19), kBlue);
  EXPECT_EQ(GuiImagePixel(1, 20, 20), kBlue);
  EXPECT_EQ(GuiImagePixel(1, 20, 21), kBlue);
  EXPECT_EQ(GuiImagePixel(1, 20, 24), kWhite);
}

TEST_F(GuiTest, TextHasExtentsAndDrawsInItsColour) {
  ASSERT_TRUE(GuiLoadFont(3, "Arial", 8));
  ASSERT_TRUE(GuiLoadFont(1, "Arial", 12));
  ASSERT_TRUE(GuiCreateImage(1, 200, 60));
  ASSERT_TRUE(GuiBeginDrawingImage(1));
  GuiFillTarget(kWhite);
  GuiSetDrawFont(3);
  int small = GuiTextWidth("Momentenverlauf");
  int small_h = GuiTextHeight("M");
  GuiSetDrawFont(1);
  int large = GuiTextWidth("Momentenverlauf");
  EXPECT_GT(small, 0);
  EXPECT_GT(small_h, 0);
  EXPECT_GT(large, small);  // 12 points are wider than 8
  EXPECT_LT(GuiTextWidth("i"), GuiTextWidth("iiii"));
  GuiDrawText(2, 2, "MMM", kBlue);
  GuiSetTextBackground(false, GuiRgb(255, 255, 0));
  GuiDrawText(2, 30, "x", kBlack);
  GuiEndDrawing();
  EXPECT_GT(CountColour(1, kBlue), 10);
  // Nothing is drawn above or left of the cell's top-left corner.
  for (int x = 0; x < 200; ++x) EXPECT_EQ(GuiImagePixel(1, x, 0), kWhite);
  EXPECT_EQ(GuiImagePixel(1, 3, 31), GuiRgb(255, 255, 0));  // opaque cell background
}

TEST_F(GuiTest, SymbolFontDrawsGreekLetters) {
  ASSERT_TRUE(GuiLoadFont(12, "Symbol", 12));
  ASSERT_TRUE(GuiLoadFont(1, "Arial", 12));
  ASSERT_TRUE(GuiCreateImage(1, 60, 30));
  ASSERT_TRUE(GuiCreateImage(2, 60, 30));
  // "r" in the Symbol font draws what a rho in a normal font draws, not an r.
  ASSERT_TRUE(GuiBeginDrawingImage(1));
  GuiFillTarget(kWhite);
  GuiSetDrawFont(12);
  GuiDrawText(2, 2, "r", kBlack);
  int symbol_width = GuiTextWidth("r");
  ASSERT_TRUE(GuiBeginDrawingImage(2));
  GuiFillTarget(kWhite);
  GuiSetDrawFont(12);
  GuiDrawText(2, 2, "\u03C1", kBlack);
  GuiEndDrawing();
  EXPECT_GT(symbol_width, 0);
  int differing = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) differing += GuiImagePixel(1, x, y) != GuiImagePixel(2, x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(GuiTest, CopiesAndStretching) {
  ASSERT_TRUE(GuiCreateImage(3, 10, 20));
  ASSERT_TRUE(GuiBeginDrawingImage(3));
  GuiFillTarget(kWhite);
  GuiDrawBox(0, 10, 10, 10, kRed);  // lower half red: the second "page"
  GuiEndDrawing();
  // The band of the second page, and a band reaching below the picture: black there.
  ASSERT_TRUE(GuiCopyImageRect(3, 902, 0, 10, 10, 10));
  EXPECT_EQ(CountColour(902, kRed), 100);
  ASSERT_TRUE(GuiCopyImageRect(3, 903, 0, 15, 10, 10));
  EXPECT_EQ(CountColour(903, kRed), 50);
  EXPECT_EQ(CountColour(903, kBlack), 50);
  // Stretching 10 x 20 into 40 x 80 of a larger picture.
  ASSERT_TRUE(GuiCreateImage(4, 50, 100));
  ASSERT_TRUE(GuiBeginDrawingImage(4));
  GuiFillTarget(kBlue);
  GuiDrawImage(3, 5, 10, 40, 80);
  GuiEndDrawing();
  EXPECT_EQ(GuiImagePixel(4, 25, 20), kWhite);
  EXPECT_EQ(GuiImagePixel(4, 25, 80), kRed);
  EXPECT_EQ(GuiImagePixel(4, 2, 50), kBlue);
  EXPECT_EQ(GuiImagePixel(4, 25, 95), kBlue);
  ASSERT_TRUE(GuiScaleImage(3, 5, 5, 10));
  EXPECT_EQ(GuiImageWidth(5), 5);
  ASSERT_TRUE(GuiCopyImage(3, 6));
  EXPECT_EQ(GuiImagePixel(6, 0, 19), kRed);
  GuiFreeImage(6);
  EXPECT_FALSE(GuiImageExists(6));
}

TEST_F(GuiTest, ImageSavesAsPngAndShowsInPictureControls) {
  ASSERT_TRUE(GuiCreateImage(249, 976, 336));
  ASSERT_TRUE(GuiBeginDrawingImage(249));
  GuiFillTarget(kWhite);
  GuiEndDrawing();
  std::string path = ::testing::TempDir() + "gui_sketch.png";
  ASSERT_TRUE(GuiSaveImagePng(249, path));
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  ASSERT_TRUE(OpenPlainWindow(0, 1000, 700));
  ASSERT_TRUE(GuiCreatePicture(0, 257, 10, 240, 0, 0, 249, GUI_BORDER_SUNKEN));
  EXPECT_EQ(GuiControlWidth(0, 257), 976);  // the picture's own size
  std::string shot = ::testing::TempDir() + "gui_window.png";
  EXPECT_TRUE(GuiGrabWindow(0, shot));
  std::remove(path.c_str());
  std::remove(shot.c_str());
}
