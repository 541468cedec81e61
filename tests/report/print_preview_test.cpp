// The print preview on the real main window after a calculation: the window and its page at each
// zoom, paging over reports of one and of six pages, printing from the preview, both paths of a
// picture that cannot be had, and the page content where the header rule and the footer lie.
#include "tests/analysis/calculation_fixture.h"

#include "program/printing.h"
#include "report/report.h"

#include <unistd.h>

#include <cstdio>

namespace {

// A body of `PageCount` pages, each with one line of text.
int g_pages = 1;
void PagesOfLines() {
    for (int page = 1; page <= g_pages; ++page) {
        DrawReportLine(2.0f, "Seite " + std::to_string(page), ReportFont50);
        if (page == g_pages) break;
        ReportCursorY = ReportPageTop() + 22.0f;
        BreakPageIfNeeded(22.0f);
    }
    DrawPageFooter();
}
const std::vector<ReportSection> kPagesOfLines = {PagesOfLines};

class PrintPreviewTest : public CalculationTest {
protected:
    void TearDown() override {
        ReportSectionsOverride = nullptr;
        GuiTestSetImageMemoryLimit(0);
        // Pictures outlive the window; the next test starts without a page kept from this one.
        GuiFreeImage(3);
        for (int image = 901; image <= 910; ++image) GuiFreeImage(image);
        CalculationTest::TearDown();
    }

    // A calculation with the short print-out, then the preview button; `pages` > 0 replaces the
    // report's body by that many pages of lines.
    void OpenPreview(int pages = 0) {
        EnterTwoSpanSystem("4000", "1.5", "3");
        PressCalculate();
        ASSERT_TRUE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 276));
        if (pages > 0) {
            g_pages = pages;
            ReportSectionsOverride = &kPagesOfLines;
        }
        GuiSimulateToolBarClick(MainWindow, MainToolBar, 276);
        Pump();
        ASSERT_TRUE(GuiWindowExists(PreviewWindow));
    }

    static void Press(int control) { Click(control, PreviewWindow); }
    static bool Enabled(int control) { return GuiControlEnabled(PreviewWindow, control); }
    static int PageWidth() { return GuiImageWidth(PreviewPageImage); }
    static int PageHeight() { return GuiImageHeight(PreviewPageImage); }

    // Pixels of the shown page darker than mid grey in rows y0..y1.
    static int DarkPixels(int y0, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < PageWidth(); ++x)
                if (GuiGreen(GuiImagePixel(PreviewPageImage, x, y)) < 128) ++n;
        return n;
    }
    static int WhitePixels() {
        int n = 0;
        for (int y = 0; y < PageHeight(); ++y)
            for (int x = 0; x < PageWidth(); ++x)
                if (GuiImagePixel(PreviewPageImage, x, y) == GuiRgb(255, 255, 255)) ++n;
        return n;
    }
};

TEST_F(PrintPreviewTest, OpensOnPageOneAtHalfSizeOverTheDisabledMainWindow) {
    OpenPreview();
    EXPECT_FALSE(GuiWindowEnabled(MainWindow));
    EXPECT_EQ(GuiGetWindowTitle(PreviewWindow), TextTable[654]);
    EXPECT_EQ(GuiWindowWidth(PreviewWindow), 1280 - 10);
    EXPECT_EQ(GuiWindowHeight(PreviewWindow), 1024 - 80);
    const int pictures[6] = {35, 37, 38, 40, 39, 36};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(GuiGetControlKind(PreviewWindow, 701 + k), GUI_CONTROL_PICTURE_BUTTON);
        EXPECT_EQ(GuiControlX(PreviewWindow, 701 + k), 10 + 70 * k);
        EXPECT_EQ(GuiControlWidth(PreviewWindow, 701 + k), 50);
        EXPECT_EQ(GuiGetTooltip(PreviewWindow, 701 + k), TextTable[655 + k]);
        EXPECT_TRUE(GuiImageExists(pictures[k]));
    }
    EXPECT_FALSE(Enabled(702));
    EXPECT_TRUE(Enabled(703));
    EXPECT_TRUE(Enabled(704));
    EXPECT_TRUE(Enabled(705));
    EXPECT_EQ(GuiControlWidth(PreviewWindow, 700), 1280 - 32);
    EXPECT_EQ(GuiControlHeight(PreviewWindow, 700), 1024 - 158);
    // A 620 x 877 page in a 620 x 877 inner area.
    EXPECT_EQ(PreviewPageImage, 901);
    EXPECT_EQ(PageWidth(), 620);
    EXPECT_EQ(PageHeight(), 877);
    EXPECT_EQ(GuiControlWidth(PreviewWindow, 801), 620);
    EXPECT_EQ(GuiControlHeight(PreviewWindow, 801), 877);
    EXPECT_EQ(PreviewLastPageImage, 900 + ReportPageNumber);
}

TEST_F(PrintPreviewTest, ZoomLadderFromAQuarterToFullSizeWithTheButtonsAtBothEnds) {
    OpenPreview(2);
    Press(704);
    Press(704);
    EXPECT_EQ(PreviewZoom, 0.25f);
    EXPECT_FALSE(Enabled(704));
    EXPECT_TRUE(Enabled(705));
    EXPECT_EQ(PageWidth(), 310);
    EXPECT_EQ(PageHeight(), 438);  // 438.5 to the even neighbour
    const struct {
        float Zoom;
        int W, H;
    } ladder[] = {{0.375f, 465, 658}, {0.5f, 620, 877},     {0.625f, 775, 1096},
                  {0.75f, 930, 1316}, {0.875f, 1085, 1535}, {1.0f, 1240, 1754}};
    for (const auto &step : ladder) {
        Press(705);
        EXPECT_EQ(PreviewZoom, step.Zoom);
        EXPECT_EQ(PageWidth(), step.W) << step.Zoom;
        EXPECT_EQ(PageHeight(), step.H) << step.Zoom;
        EXPECT_TRUE(Enabled(704));
        EXPECT_EQ(GuiGetFocus(PreviewWindow), 700);
    }
    EXPECT_FALSE(Enabled(705));
}

TEST_F(PrintPreviewTest, AOnePageReportKeepsForwardEnabledAndForwardDoesNothing) {
    OpenPreview(1);
    EXPECT_EQ(PreviewLastPageImage, 901);
    EXPECT_TRUE(Enabled(703));
    Press(703);
    EXPECT_EQ(PreviewPageImage, 901);
    EXPECT_TRUE(Enabled(703));
    EXPECT_FALSE(Enabled(702));
}

// Five pages fit the usual picture; the sixth is not cut off but drawn like the others.
TEST_F(PrintPreviewTest, TheSixthPageOfASixPageReportShowsItsContent) {
    OpenPreview(6);
    EXPECT_EQ(PreviewLastPageImage, 906);
    // Already the first rendering holds all six pages in the tall picture (number 3).
    EXPECT_GE(GuiImageHeight(3), PreviewPageTop(7));
    for (int k = 2; k <= 6; ++k) Press(703);
    EXPECT_EQ(PreviewPageImage, 906);
    EXPECT_FALSE(Enabled(703));
    EXPECT_TRUE(Enabled(702));
    EXPECT_GT(WhitePixels(), PageWidth() * PageHeight() / 2);
    EXPECT_GT(DarkPixels(ReportDeviceY(kReportBodyTop) - 2, ReportDeviceY(kReportBodyTop + 0.6f)), 20);
    EXPECT_FALSE(GuiImageExists(905));  // one page picture at a time
}

// Each page starts exactly at its band: the header rule at 1.7 cm and the footer at 29 cm lie on
// the same rows of every page.
TEST_F(PrintPreviewTest, HeaderRuleAndFooterTextAreDarkAtTheirRowsOnEveryPage) {
    OpenPreview(3);
    const int rule = ReportDeviceY(1.7f);
    const int footer = ReportDeviceY(kReportFooterY);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1) Press(703);
        SCOPED_TRACE(page);
        EXPECT_GT(DarkPixels(rule, rule), 400);  // 17.5 cm of a 21 cm wide page of 620 pixels
        EXPECT_EQ(DarkPixels(rule - 3, rule - 1), 0);
        EXPECT_GT(DarkPixels(footer, footer + 6), 20);
    }
}

TEST_F(PrintPreviewTest, PrintingFromThePreviewKeepsItsPageAndZoom) {
    OpenPreview(3);
    Press(703);
    Press(705);
    const std::string pdf = ::testing::TempDir() + "qdm-preview-" + std::to_string(getpid()) + ".pdf";
    GuiTestQueuePrintAnswer(pdf, 150);
    GuiTestClearShown();
    Press(701);
    int prints = 0;
    for (const GuiShown &s : GuiTestShown()) prints += s.Kind == GUI_SHOWN_PRINT;
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(PreviewPageImage, 902);
    EXPECT_EQ(PreviewZoom, 0.625f);
    EXPECT_EQ(PageWidth(), 775);
    EXPECT_EQ(GuiGetFocus(PreviewWindow), 700);
    std::remove(pdf.c_str());
}

TEST_F(PrintPreviewTest, NoMemoryAtTheSmallestZoomEndsThePreview) {
    OpenPreview(2);
    Press(704);
    // Enough for the page picture at 0.375, not for the tall picture at 0.25.
    GuiTestSetImageMemoryLimit(310LL * 438 * 4 * 2);
    GuiTestClearShown();
    Press(704);
    EXPECT_EQ(MessagesTitled("Tarvolin QDM"), 1);
    EXPECT_EQ(GuiTestShown().back().Text, TextTable[661]);
    EXPECT_FALSE(GuiWindowExists(PreviewWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
}

// A larger zoom goes back to the view before the step; a failed page step keeps the zoom.
TEST_F(PrintPreviewTest, NoMemoryAtALargerZoomShowsTheViewFromBeforeTheStep) {
    OpenPreview(3);
    GuiTestSetImageMemoryLimit(700LL * 4000 * 4);  // below the picture of five pages at 0.625
    GuiTestClearShown();
    Press(705);
    ASSERT_EQ(MessagesTitled("Tarvolin QDM"), 1);
    EXPECT_EQ(GuiTestShown().back().Text, TextTable[662]);
    EXPECT_EQ(PreviewZoom, 0.5f);
    EXPECT_TRUE(Enabled(704));
    EXPECT_FALSE(Enabled(705));  // the refused zoom is not offered again
    EXPECT_FALSE(Enabled(702));
    EXPECT_EQ(PreviewPageImage, 901);
    EXPECT_EQ(PageWidth(), 620);
    EXPECT_EQ(GuiControlWidth(PreviewWindow, 801), 620);

    // Refuse the picture of five pages at 0.5 (620 x 4385), then step a page.
    GuiTestSetImageMemoryLimit(620LL * 2000 * 4);
    GuiTestClearShown();
    Press(703);
    ASSERT_EQ(MessagesTitled("Tarvolin QDM"), 1);
    EXPECT_EQ(PreviewZoom, 0.5f);  // a page step changes no zoom and takes none back
    EXPECT_EQ(PreviewPageImage, 901);
    EXPECT_FALSE(Enabled(702));
    EXPECT_TRUE(Enabled(703));
    EXPECT_TRUE(GuiImageExists(901));
    EXPECT_TRUE(GuiWindowExists(PreviewWindow));

    // With the memory back the step works; zooming out offers zooming in again.
    GuiTestSetImageMemoryLimit(0);
    Press(703);
    EXPECT_EQ(PreviewPageImage, 902);
    Press(704);
    EXPECT_EQ(PreviewZoom, 0.375f);
    EXPECT_TRUE(Enabled(705));
}

// The scroll range follows the page shown: a refused zoom step leaves the range of the page kept
// from before, not that of the larger page that could not be made.
TEST_F(PrintPreviewTest, ARefusedZoomStepKeepsTheScrollRangeOfThePageShown) {
    OpenPreview(3);
    auto lowestScroll = [] {
        Pump();
        GuiSetScrollY(PreviewWindow, 700, 100000);
        return GuiGetScrollY(PreviewWindow, 700);
    };
    const int atHalf = lowestScroll();
    GuiTestSetImageMemoryLimit(700LL * 4000 * 4);  // below the picture of five pages at 0.625
    Press(705);
    ASSERT_EQ(PreviewZoom, 0.5f);
    EXPECT_EQ(lowestScroll(), atHalf);
    // With the memory back the larger page brings its larger range, once zoom in is offered again.
    GuiTestSetImageMemoryLimit(0);
    Press(705);
    ASSERT_EQ(PreviewZoom, 0.5f);  // disabled: the press does nothing
    Press(704);
    Press(705);
    Press(705);
    ASSERT_EQ(PreviewZoom, 0.625f);
    EXPECT_GT(lowestScroll(), atHalf + 200);  // 1096 rows at 0.625 against 877
}

// With no view shown yet there is nothing to go back to: one zoom step smaller, zoom in disabled.
TEST_F(PrintPreviewTest, NoMemoryForTheFirstRenderingStepsTheZoomDownOnce) {
    EnterTwoSpanSystem("4000", "1.5", "3");
    PressCalculate();
    GuiTestSetImageMemoryLimit(100LL * 100 * 4);
    GuiTestClearShown();
    GuiSimulateToolBarClick(MainWindow, MainToolBar, 276);
    Pump();
    ASSERT_TRUE(GuiWindowExists(PreviewWindow));
    EXPECT_EQ(MessagesTitled("Tarvolin QDM"), 1);
    EXPECT_EQ(GuiTestShown().back().Text, TextTable[662]);
    EXPECT_EQ(PreviewZoom, 0.375f);
    EXPECT_FALSE(Enabled(705));
    EXPECT_FALSE(GuiControlExists(PreviewWindow, 801));
    Press(704);  // 0.25: still no memory, the preview ends
    EXPECT_FALSE(GuiWindowExists(PreviewWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
}

// Nothing shown yet and a page step that fails too: the page step changed no zoom and takes none
// back, so the zoom-out button still stops at a quarter.
TEST_F(PrintPreviewTest, APageStepFailingBeforeAnyPageWasShownKeepsTheZoom) {
    EnterTwoSpanSystem("4000", "1.5", "3");
    PressCalculate();
    g_pages = 3;
    ReportSectionsOverride = &kPagesOfLines;
    GuiTestSetImageMemoryLimit(100LL * 100 * 4);
    GuiSimulateToolBarClick(MainWindow, MainToolBar, 276);
    Pump();
    ASSERT_EQ(PreviewZoom, 0.375f);
    GuiTestClearShown();
    Press(703);
    EXPECT_EQ(MessagesTitled("Tarvolin QDM"), 1);
    EXPECT_EQ(PreviewZoom, 0.375f);
    EXPECT_TRUE(Enabled(704));
    EXPECT_FALSE(Enabled(705));
    Press(704);  // a quarter, still no memory: the preview ends rather than going below
    EXPECT_FALSE(GuiWindowExists(PreviewWindow));
    EXPECT_EQ(PreviewZoom, 0.25f);
}

// The wheel over the real preview: the page moves by a third of the wheel distance, 40 pixels for
// one notch, and the page area takes the focus.
TEST_F(PrintPreviewTest, TheWheelScrollsThePageByAThirdOfItsDistance) {
    OpenPreview(2);
    Press(705);
    Press(705);  // 0.75: the page is taller than the area
    GuiSetScrollY(PreviewWindow, 700, 300);
    ASSERT_EQ(GuiGetScrollY(PreviewWindow, 700), 300);
    GuiSetFocus(PreviewWindow, 701);
    GuiSimulateWheel(PreviewWindow, 120);
    Pump();
    EXPECT_EQ(GuiGetScrollY(PreviewWindow, 700), 260);
    EXPECT_EQ(GuiGetFocus(PreviewWindow), 700);
    GuiSimulateWheel(PreviewWindow, -121);  // toward the user; the division truncates
    Pump();
    EXPECT_EQ(GuiGetScrollY(PreviewWindow, 700), 300);
}

}  // namespace

