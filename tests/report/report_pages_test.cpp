// The page engine: frame rounding, fonts, the line cursor, header and footer, page breaks.
#include "tests/report/report_fixture.h"
#include "tests/report/report_pdf.h"

#include "program/conventions.h"

#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace {

using ReportPages = ReportTest;

TEST_F(ReportPages, FramePointsRoundEachCoordinateHalfToEven) {
    ReportScaleX = 2.0f;
    ReportScaleY = 4.0f;
    EXPECT_EQ(ReportDeviceX(1.25f), 2);  // 2.5 -> 2
    EXPECT_EQ(ReportDeviceX(1.75f), 4);  // 3.5 -> 4
    EXPECT_EQ(ReportDeviceY(0.625f), 2);  // 2.5 -> 2
    EXPECT_EQ(ReportDeviceY(0.875f), 4);  // 3.5 -> 4
}

TEST_F(ReportPages, FontSizesFollowTheScaleAndTheScreenDpi) {
    // A4 at 600 dpi less the margins: 229.43 printer pixels per cm down the page.
    EXPECT_EQ(ReportFontSize(229.43f, 0.25), 57);
    EXPECT_EQ(ReportFontPixels(229.43f, 0.25, 96), 76);
    EXPECT_EQ(ReportFontSize(229.43f, 0.2), 45);
    EXPECT_EQ(ReportFontPixels(229.43f, 0.2, 96), 60);
    // The preview truncates the size at each zoom: font 50 is smaller in proportion when zoomed out.
    struct Case { float zoom; int size; int pixels; };
    const Case cases[] = {{0.25f, 3, 4}, {0.5f, 7, 9}, {0.75f, 11, 15}, {1.0f, 14, 19}};
    for (const Case &c : cases) {
        const float scaleY = c.zoom * 1754.0f / 29.7f;
        EXPECT_EQ(ReportFontSize(scaleY, 0.25), c.size) << c.zoom;
        EXPECT_EQ(ReportFontPixels(scaleY, 0.25, 96), c.pixels) << c.zoom;
    }
}

TEST_F(ReportPages, EveryThresholdBreaksExactlyAtItsValueAndNotAFloatStepBelow) {
    const float pitch = 0.4f;
    const float thresholds[] = {22.0f, 22.0f + 4, 22.0f + 2 * pitch, 22.0f + 2, 22.0f - 10 * pitch, 22.0f + 4 * pitch};
    for (float threshold : thresholds) {
        ReportPageNumber = 1;
        ReportCursorY = std::nextafter(threshold, 0.0f);
        BreakPageIfNeeded(threshold);
        EXPECT_EQ(ReportPageNumber, 1) << threshold;
        ReportCursorY = threshold;
        BreakPageIfNeeded(threshold);
        EXPECT_EQ(ReportPageNumber, 2) << threshold;
        EXPECT_FLOAT_EQ(ReportCursorY, 29.7f + 3.0f) << threshold;
    }
}

TEST_F(ReportPages, PreviewPagesLieOneBelowTheOtherInThePicture) {
    ReportPageNumber = 3;
    EXPECT_FLOAT_EQ(ReportPageTop() + PageLimitThreshold(), 81.4f);
    ReportCursorY = ReportPageTop() + 22.0f;
    BreakPageIfNeeded(22.0f);
    EXPECT_EQ(ReportPageNumber, 4);
    EXPECT_FLOAT_EQ(ReportCursorY, 92.1f);
    // The footer of page 3 and the header of page 4 sit at their page's own top.
    const GuiDrawn footer = FindText("Datei: neu");
    EXPECT_EQ(footer.Y, ReportDeviceY(2 * 29.7f + 29.0f));
    EXPECT_EQ(FindText("4").Y, ReportDeviceY(3 * 29.7f + 1.95f));
    // On the printer every page is a new sheet.
    ReportToPrinterFlag = 1;
    EXPECT_EQ(ReportPageTop(), 0.0f);
}

TEST_F(ReportPages, LinesKeepTheirFontAndTheCursorAdvancesByPitches) {
    ReportCursorY = 5.0f;
    DrawReportLine(2.0f, "a", ReportFont60Underlined);
    DrawReportLine(4.0f, "b");
    DrawReportLine(6.0f, "c", ReportFont80, 0.2f);
    const std::vector<GuiDrawn> texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].Font, ReportFont60Underlined);
    EXPECT_EQ(texts[1].Font, ReportFont60Underlined);
    EXPECT_EQ(texts[2].Font, ReportFont80);
    EXPECT_EQ(texts[1].X, ReportDeviceX(4.0f));
    EXPECT_EQ(texts[2].Y, ReportDeviceY(5.2f));
    EXPECT_TRUE(texts[0].Opaque);
    AdvanceReportLine(1.5f);
    AdvanceReportLine(2.0f);
    EXPECT_FLOAT_EQ(ReportCursorY, 5.0f + 1.5f * 0.4f + 2.0f * 0.4f);
    // Widths are in cm of the frame: device pixels over the horizontal scale.
    SelectReportFont(ReportFont50);
    EXPECT_NEAR(ReportTextWidth("ANMERKUNG: ") * ReportScaleX, float(GuiTextWidth("ANMERKUNG: ")), 1e-3f);
    EXPECT_GT(ReportTextWidthIn("WWW", ReportFont50), ReportTextWidthIn("WWW", ReportFont80));
}

TEST_F(ReportPages, ThePositionNumberNeverCoversTheEndOfItsLabel) {
    for (int language : {1, 2, 3}) {
        for (bool printer : {true, false}) {
            GuiTestClearDrawn();
            UseLanguage(language);
            ReportToPrinterFlag = printer ? 1 : 0;
            ReportControls.PositionNumber = "Pos. 4711";
            ReportPageNumber = 1;
            DrawPageHeader();
            const GuiDrawn label = FindText(TextTable[printer ? 843 : 847]);
            const GuiDrawn value = FindText("Pos. 4711");
            SelectReportFont(ReportFont40);
            const int labelEnd = label.X + GuiTextWidth(TextTable[printer ? 843 : 847]);
            EXPECT_GT(value.X, labelEnd) << language << printer;
            // Never left of its place 1 cm behind the label, and no further right than the label needs.
            EXPECT_GE(value.X, ReportDeviceX(15.0f)) << language << printer;
            EXPECT_LE(value.X, std::max(ReportDeviceX(15.0f), labelEnd + ReportDeviceX(0.1f) + 1)) << language;
        }
    }
}

TEST_F(ReportPages, HeaderShowsItsFieldsAndTheLogoOfTheLanguage) {
    struct Case { int language; bool printer; const char *project; const char *product; int logo; };
    const Case cases[] = {
        {1, true, "Projekt:", "TARVOLIN - Bemessungsprogramm QDM v8.08", 30},
        {2, true, nullptr, "TARVOLIN - Programme de calcul QDM v8.08", 300},
        {3, true, "Progetto:", "TARVOLIN - programma di calcolo QDM v8.08", 301},
        {3, false, "Progetto:", "TARVOLIN - programma di calcolo QDM v8.08", 301},
    };
    for (const Case &c : cases) {
        GuiTestClearDrawn();
        UseLanguage(c.language);
        ReportToPrinterFlag = c.printer ? 1 : 0;
        ReportControls.ProjectName = c.language == 2 ? "" : "Haus Muster";
        ReportControls.PositionNumber = "";
        ReportPageNumber = 1;
        for (int logo : {30, 300, 301}) GuiCreateImage(logo, 380, 76);
        DrawPageHeader();
        if (c.project) {
            EXPECT_TRUE(Drawn(c.project)) << c.language;
        }
        EXPECT_EQ(FindText(c.product).X, ReportDeviceX(6.0f)) << c.language;
        if (c.language == 2) {
            // An empty project name leaves its place empty.
            for (const GuiDrawn &d : GuiTestDrawn())
                EXPECT_FALSE(d.Kind == GUI_DRAWN_TEXT && d.X == ReportDeviceX(3.5f) && d.Y == ReportDeviceY(0.95f));
            EXPECT_TRUE(Drawn("Projet:"));
        } else {
            EXPECT_EQ(FindText("Haus Muster").Y, ReportDeviceY(0.95f));
        }
        EXPECT_EQ(FindText("05.03.2017").X, ReportDeviceX(3.5f));
        EXPECT_EQ(FindText("1").X, ReportDeviceX(19.0f));
        // An empty position leaves its place empty; its label is drawn.
        EXPECT_TRUE(Drawn(TextTable[c.printer ? 843 : 847]));
        int logos = 0;
        for (const GuiDrawn &d : GuiTestDrawn()) {
            if (d.Kind != GUI_DRAWN_IMAGE) continue;
            ++logos;
            EXPECT_EQ(d.Image, c.logo);
            EXPECT_EQ(d.X, ReportDeviceX(14.8967f));
            EXPECT_EQ(d.W, ReportDeviceX(4.4033f));
            EXPECT_EQ(d.H, ReportDeviceY(0.88f));
        }
        EXPECT_EQ(logos, 1);
        bool rule = false;
        for (const GuiDrawn &d : GuiTestDrawn())
            if (d.Kind == GUI_DRAWN_LINE && d.Y == ReportDeviceY(1.7f) && d.X == ReportDeviceX(1.8f) &&
                d.W == ReportDeviceX(17.5f) && d.H == 0)
                rule = true;
        EXPECT_TRUE(rule);
    }
    for (int logo : {30, 300, 301}) GuiFreeImage(logo);
}

TEST_F(ReportPages, ADateHasTwoDigitDayAndMonthAndFourDigitYear) {
    ReportDateOverride.clear();
    const std::string date = ReportDateText();
    ASSERT_EQ(date.size(), 10u);
    EXPECT_EQ(date[2], '.');
    EXPECT_EQ(date[5], '.');
}

// Three pages with a line each: a page with nothing on it would not be a page.
void ThreePages() {
    for (int i = 0; i < 2; ++i) {
        DrawReportLine(2.0f, "Zeile", ReportFont50);
        ReportCursorY = ReportPageTop() + 22.0f;
        BreakPageIfNeeded(22.0f);
    }
    DrawReportLine(2.0f, "Zeile", ReportFont50);
    DrawPageFooter();
}

TEST_F(ReportPages, EveryPageLeftGetsTheFooterWithTheProjectFileName) {
    ReportControls.ProjectFileName = "Muster.qdm";
    const std::vector<ReportSection> sections = {ThreePages};
    ReportSectionsOverride = &sections;
    DrawReportBody();
    EXPECT_EQ(ReportPageNumber, 3);
    int footers = 0;
    for (const GuiDrawn &d : GuiTestDrawn()) {
        if (d.Kind != GUI_DRAWN_TEXT || d.Text != "Datei: Muster.qdm") continue;
        EXPECT_EQ(d.Font, ReportFont40);
        EXPECT_EQ(d.Y, ReportDeviceY(footers * 29.7f + 29.0f));
        ++footers;
    }
    EXPECT_EQ(footers, 3);
    for (int page = 1; page <= 3; ++page) EXPECT_TRUE(Drawn(std::to_string(page)));
}

}  // namespace

namespace {

// Bodies whose last group ends past the page limit, as a position of the appendix may: the check
// after it begins no page, also when a forced page follows (the appendix after the body).
void LineThenBreak() {
    DrawReportLine(2.0f, "Zeile", ReportFont50);
    ReportCursorY = ReportPageTop() + 22.4f;
    BreakPageIfNeeded(22.0f);
}
void EndsAfterABreak() {
    LineThenBreak();
    DrawPageFooter();
}
void ForcedPageAfterABreak() {
    LineThenBreak();
    DrawPageFooter();
    BeginReportPage();
    AdvanceReportLine(1);
    DrawReportLine(4.5f, "Anhang", ReportFont40);
    LineThenBreak();
    DrawPageFooter();
}
// Two endings that each close the page with its footer, as the appendix positions do.
void FooterTwice() {
    DrawReportLine(2.0f, "Zeile", ReportFont50);
    DrawPageFooter();
    AdvanceReportLine(2);
    DrawPageFooter();
    ReportCursorY = ReportPageTop() + 22.0f;
    BreakPageIfNeeded(22.0f);
    DrawReportLine(2.0f, "Zeile", ReportFont50);
    DrawPageFooter();
    DrawPageFooter();
}

TEST_F(ReportPages, NoPageIsBegunThatHasNothingToPrintAndEachPageHasOneFooter) {
    struct Case { const char *name; ReportSection body; int pages; const char *lastLine; };
    const Case cases[] = {{"ends after a break", EndsAfterABreak, 1, "Zeile"},
                          {"forced page after a break", ForcedPageAfterABreak, 2, "Anhang"},
                          {"footer twice", FooterTwice, 2, "Zeile"}};
    for (const Case &c : cases) {
        const std::vector<ReportSection> sections = {c.body};
        ReportSectionsOverride = &sections;
        GuiTestClearDrawn();
        DrawReportBody();
        EXPECT_EQ(ReportPageNumber, c.pages) << c.name;
        std::vector<int> footers(c.pages + 1, 0);
        for (const GuiDrawn &d : GuiTestDrawn()) {
            if (d.Kind != GUI_DRAWN_TEXT || d.Text != "Datei: neu") continue;
            const int page = int(YCm(d) / 29.7f) + 1;
            ASSERT_LE(page, c.pages) << c.name;
            ++footers[page];
        }
        for (int page = 1; page <= c.pages; ++page) EXPECT_EQ(footers[page], 1) << c.name << " page " << page;
        // The line after a page change stands where it stood on a page begun at once: 3 cm below
        // the page top plus its advance, in the font it named.
        const GuiDrawn last = FindText(c.lastLine);
        if (c.pages == 2 && std::string(c.lastLine) == "Anhang") {
            EXPECT_EQ(last.Y, ReportDeviceY(29.7f + 3.4f)) << c.name;
            EXPECT_EQ(last.Font, ReportFont40) << c.name;
        }
    }
}

// On the printer a page's sheet and header come with its first line: a report that ends right after
// a break prints no sheet of header and footer alone, and a line after a break keeps its place and
// the font it was drawn in, the header's fonts notwithstanding.
void LinesAfterBreaks() {
    LineThenBreak();
    SelectReportFont(ReportFont40);
    AdvanceReportLine(1);
    DrawReportLine(4.5f, "Kleinschrift");
    LineThenBreak();
    DrawPageFooter();
}

TEST_F(ReportPages, ThePrinterBeginsASheetOnlyForALine) {
    GuiEndDrawing();
    const std::vector<ReportSection> sections = {LinesAfterBreaks};
    ReportSectionsOverride = &sections;
    const std::string pdf = ::testing::TempDir() + "qdm-sheets-" + std::to_string(getpid()) + ".pdf";
    GuiTestQueuePrintAnswer(pdf, 300);
    GuiTestRecordDrawing(true);
    GuiTestClearDrawn();
    PrintReportToPrinter();
    EXPECT_EQ(ReportPageNumber, 2);
    int sheets = 1, footers = 0;
    for (const GuiDrawn &d : GuiTestDrawn()) {
        if (d.Kind == GUI_DRAWN_PAGE) ++sheets;
        if (d.Kind == GUI_DRAWN_TEXT && d.Text == "Datei: neu") ++footers;
        if (d.Kind == GUI_DRAWN_TEXT && d.Text == "Kleinschrift") {
            EXPECT_EQ(d.Font, ReportFont40);
            EXPECT_EQ(d.Y, ReportDeviceY(3.4f));
            EXPECT_EQ(sheets, 2);
        }
    }
    EXPECT_EQ(sheets, 2);
    EXPECT_EQ(footers, 2);
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(Contains(pages[1], "Kleinschrift"));
    EXPECT_TRUE(Contains(pages[1], "Datei: neu"));
    unlink(pdf.c_str());
}

}  // namespace
