// Recording what is drawn: positions, fonts and texts as the program passed them, on a real image
// (which is still painted) and on the recorder (which paints nothing); printer pages and failures.
#include "tests/gui/gui_fixture.h"

#include <unistd.h>

namespace {

using GuiRecordingTest = GuiTest;

TEST_F(GuiRecordingTest, AnImageIsPaintedAndItsCallsAreKeptInOrder) {
  ASSERT_TRUE(GuiCreateImage(7001, 200, 100));
  ASSERT_TRUE(GuiLoadFontPixels(7002, "Symbol", 20));
  GuiTestClearDrawn();
  GuiTestRecordDrawing(true);
  ASSERT_TRUE(GuiBeginDrawingImage(7001));
  GuiFillTarget(GuiRgb(255, 255, 255));
  GuiSetDrawFont(7002);
  GuiSetTextBackground(false);
  GuiDrawText(10, 20, "y", GuiRgb(0, 0, 0));
  GuiDrawLineWH(5, 90, 100, 0, GuiRgb(0, 0, 0));
  GuiDrawImage(7001, 1, 2, 30, 40);
  GuiEndDrawing();
  GuiTestRecordDrawing(false);
  const std::vector<GuiDrawn> &drawn = GuiTestDrawn();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].Kind, GUI_DRAWN_TEXT);
  EXPECT_EQ(drawn[0].Text, "y");  // as passed; the Symbol face shows psi
  EXPECT_EQ(drawn[0].Font, 7002);
  EXPECT_TRUE(drawn[0].Opaque);
  EXPECT_EQ(drawn[0].X, 10);
  EXPECT_EQ(drawn[1].Kind, GUI_DRAWN_LINE);
  EXPECT_EQ(drawn[1].W, 100);
  EXPECT_EQ(drawn[2].Image, 7001);
  EXPECT_EQ(drawn[2].H, 40);
  EXPECT_EQ(GuiImagePixel(7001, 50, 90), GuiRgb(0, 0, 0));  // still painted
  GuiTestClearDrawn();
  GuiFreeImage(7001);
  GuiFreeFont(7002);
}

TEST_F(GuiRecordingTest, TheRecorderMeasuresTextButPaintsNothing) {
  ASSERT_TRUE(GuiLoadFontPixels(7003, "Tahoma", 30));
  ASSERT_TRUE(GuiBeginDrawingRecorder(300, 400));
  EXPECT_EQ(GuiTargetWidth(), 300);
  EXPECT_EQ(GuiTargetHeight(), 400);
  GuiSetDrawFont(7003);
  EXPECT_GT(GuiTextWidth("WWW"), GuiTextWidth("iii"));
  GuiDrawText(1, 1, "nothing recorded while off", 0);
  EXPECT_TRUE(GuiTestDrawn().empty());
  // Ending a print job does not end the recorder.
  GuiEndPrintJob();
  EXPECT_TRUE(GuiDrawing());
  GuiEndDrawing();
  EXPECT_FALSE(GuiBeginDrawingRecorder(0, 10));
  GuiFreeFont(7003);
}

TEST_F(GuiRecordingTest, PretendedPrinterFailuresEndTheJobAsFailed) {
  const std::string pdf = ::testing::TempDir() + "qdm-gui-fail-" + std::to_string(getpid()) + ".pdf";
  GuiTestQueuePrintAnswer(pdf, 72);
  ASSERT_TRUE(GuiPrintDialog());
  GuiTestFailPrintJobAt(0);
  EXPECT_FALSE(GuiBeginPrintJob("doc"));
  ASSERT_TRUE(GuiBeginPrintJob("doc"));  // the pretence is used once
  GuiTestFailPrintJobAt(3);
  GuiTestRecordDrawing(true);
  GuiTestClearDrawn();
  EXPECT_TRUE(GuiNewPrinterPage());
  EXPECT_FALSE(GuiNewPrinterPage());
  GuiTestRecordDrawing(false);
  ASSERT_EQ(GuiTestDrawn().size(), 1u);
  EXPECT_EQ(GuiTestDrawn()[0].Kind, GUI_DRAWN_PAGE);
  EXPECT_FALSE(GuiEndPrintJob());
  GuiTestClearDrawn();
  GuiTestQueuePrintAnswer(pdf, 72);
  ASSERT_TRUE(GuiPrintDialog());
  ASSERT_TRUE(GuiBeginPrintJob("doc"));
  EXPECT_TRUE(GuiEndPrintJob());
  unlink(pdf.c_str());
}

}  // namespace
