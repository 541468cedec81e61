// Print jobs: the dialog, the body drawn once per job, failures said once, the result-view page.
#include "tests/report/report_fixture.h"
#include "tests/report/report_pdf.h"

#include <unistd.h>

namespace {

// Fixture for whole print jobs: each test queues the dialog's answer, runs a printing routine and
// then checks the recorded GUI calls and, where a job succeeds, the text of the PDF. TearDown
// takes back the armed failure and removes the file.
class ReportPrinting : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        GuiEndDrawing();  // printing opens its own target
        pdf_ = ::testing::TempDir() + "qdm-report-" + std::to_string(getpid()) + ".pdf";
    }
    void TearDown() override {
        // Takes back a failure armed by a test, so that the next print job in this process does
        // not fail as well.
        GuiTestFailPrintJobAt(-1);
        unlink(pdf_.c_str());
        ReportTest::TearDown();
    }
    int MessagesShown() const {
        int n = 0;
        for (const GuiShown &s : GuiTestShown()) n += s.Kind == GUI_SHOWN_MESSAGE;
        return n;
    }
    std::string pdf_;
};

// A global because the section is a plain function; a test sets it to 0 before the run it counts.
int g_bodyRuns = 0;

void TwoPagesOfLines() {
    ++g_bodyRuns;
    DrawReportLine(2.0f, "Erste Seite", ReportFont50);
    // Puts the cursor on the limit passed to the break check, which is enough to start the second
    // sheet without filling the first.
    ReportCursorY = 22.0f;
    BreakPageIfNeeded(22.0f);
    DrawReportLine(2.0f, "Zweite Seite", ReportFont50);
    // Only the last sheet needs this call: the page break has already put the footer on the first.
    DrawPageFooter();
}

TEST_F(ReportPrinting, TwoPagesPrintedToPdfCarryHeaderPageNumberAndFooterOnEachSheet) {
    const std::vector<ReportSection> sections = {TwoPagesOfLines};
    // Holds the address of the local vector, so the vector must live until printing returns.
    ReportSectionsOverride = &sections;
    ReportControls.ProjectFileName = "Muster.qdm";
    ReportControls.ProjectName = "Haus am See";
    g_bodyRuns = 0;
    GuiTestQueuePrintAnswer(pdf_, 300);
    PrintReportToPrinter();
    EXPECT_EQ(g_bodyRuns, 1);  // the body is drawn once per job
    EXPECT_EQ(MessagesShown(), 0);
    const std::vector<std::string> pages = PdfPages(pdf_);
    // Stops here when pdftotext gave no text, since the checks below index both pages.
    ASSERT_EQ(pages.size(), 2u);
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(Contains(pages[i], "Projekt:")) << i;
        EXPECT_TRUE(Contains(pages[i], "Haus am See")) << i;
        EXPECT_TRUE(Contains(pages[i], "TARVOLIN - Bemessungsprogramm QDM v8.08")) << i;
        EXPECT_TRUE(Contains(pages[i], "Seite:")) << i;
        EXPECT_TRUE(Contains(pages[i], "Datei: Muster.qdm")) << i;
    }
    EXPECT_TRUE(Contains(pages[0], "Erste Seite"));
    EXPECT_TRUE(Contains(pages[1], "Zweite Seite"));
    // The page number stands right of its label.
    EXPECT_TRUE(Contains(pages[1], "2\n") || Contains(pages[1], "2 "));
    EXPECT_EQ(ReportFireClass, 0);
}

TEST_F(ReportPrinting, CancellingTheDialogPrintsNothingAndSaysNothing) {
    g_bodyRuns = 0;
    const std::vector<ReportSection> sections = {TwoPagesOfLines};
    ReportSectionsOverride = &sections;
    GuiTestQueuePrintAnswer("", 300);
    PrintReportToPrinter();
    EXPECT_EQ(g_bodyRuns, 0);
    EXPECT_EQ(MessagesShown(), 0);
    ASSERT_EQ(GuiTestShown().size(), 1u);
    EXPECT_EQ(GuiTestShown()[0].Kind, GUI_SHOWN_PRINT);
}

TEST_F(ReportPrinting, AJobThatFailsSaysSoOnceInTheCurrentLanguage) {
    const std::vector<ReportSection> sections = {TwoPagesOfLines};
    ReportSectionsOverride = &sections;
    struct Case { int failAt; int language; int line; int bodyRuns; };
    // Failing at 0 means that no section is drawn and text 895 is shown; failing at 2 comes after
    // the body has run once and shows text 894. The second column picks the language.
    const Case cases[] = {{0, 1, 895, 0}, {2, 1, 894, 1}, {2, 2, 894, 1}, {0, 3, 895, 0}};
    for (const Case &c : cases) {
        UseLanguage(c.language);
        // MessagesShown counts everything since the last clear, so without this the second case
        // would find two messages.
        GuiTestClearShown();
        g_bodyRuns = 0;
        GuiTestQueuePrintAnswer(pdf_, 150);
        GuiTestFailPrintJobAt(c.failAt);
        PrintReportToPrinter();
        EXPECT_EQ(g_bodyRuns, c.bodyRuns) << c.failAt;
        ASSERT_EQ(MessagesShown(), 1) << c.failAt;
        EXPECT_EQ(GuiTestShown().back().Text, TextTableAll[c.line][c.language]);
    }
}

TEST_F(ReportPrinting, APreviewAfterAFailedJobDrawsTheWholeBody) {
    const std::vector<ReportSection> sections = {TwoPagesOfLines};
    ReportSectionsOverride = &sections;
    GuiTestQueuePrintAnswer(pdf_, 150);
    GuiTestFailPrintJobAt(2);
    PrintReportToPrinter();
    // The failed job leaves its flag at 1; the preview below must draw in full in spite of it.
    ASSERT_EQ(ReportPrintFailedFlag, 1);
    UsePreviewScale(0.5f);
    GuiTestClearDrawn();
    g_bodyRuns = 0;
    DrawReportBody();
    EXPECT_EQ(g_bodyRuns, 1);
    EXPECT_TRUE(Drawn("Zweite Seite"));
    EXPECT_EQ(ReportPageNumber, 2);
}

TEST_F(ReportPrinting, ResultViewPrintsOnePageWithFileElementAndTheStretchedDiagram) {
    ReportControls.ProjectFileName = "Decke.qdm";
    ReportControls.SeriesText = "SARVO Velda Q3";
    ReportControls.ProfileCode = "A";
    ReportControls.WoodCode = "F";
    ReportControls.AdditionalLayerCode = "0";
    ReportControls.HeightText = "143";
    ASSERT_TRUE(GuiCreateImage(ResultDiagramImage, 976, 396));
    GuiTestClearDrawn();
    GuiTestQueuePrintAnswer(pdf_, 300);
    PrintEvaluationView();
    // Without this flag the test would pass when no diagram is drawn at all, as the loop would
    // check nothing.
    bool diagram = false;
    for (const GuiDrawn &d : GuiTestDrawn())
        if (d.Kind == GUI_DRAWN_IMAGE && d.Image == ResultDiagramImage) {
            diagram = true;
            EXPECT_EQ(d.X, ReportDeviceX(1.8f));
            EXPECT_EQ(d.Y, ReportDeviceY(4.5f));
            // The box is fixed: 976 by 396 is a ratio of 2.46, 17.5 by 7.143 one of 2.45, so the
            // image is fitted to it and not scaled in exact proportion.
            EXPECT_EQ(d.W, ReportDeviceX(17.5f));
            EXPECT_EQ(d.H, ReportDeviceY(7.143f));
        }
    EXPECT_TRUE(diagram);
    EXPECT_EQ(FindText("SARVO Velda Q3 A F 0 143").X, ReportDeviceX(4.8f));
    EXPECT_EQ(FindText("Decke.qdm").Y, ReportDeviceY(3.0f));
    EXPECT_FALSE(Drawn("Datei: Decke.qdm"));  // no footer
    const std::vector<std::string> pages = PdfPages(pdf_);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(Contains(pages[0], "Datei:"));
    EXPECT_TRUE(Contains(pages[0], "Element:"));
    EXPECT_TRUE(Contains(pages[0], "Seite:"));
    GuiFreeImage(ResultDiagramImage);
}

}  // namespace
