// The whole short print-out of a long design: its pages, their footers and the body's order.
#include "tests/report/five_span_design.h"
#include "tests/report/report_fixture.h"
#include "tests/report/report_pdf.h"

#include <unistd.h>

namespace {

using ReportBody = ReportTest;

TEST_F(ReportBody, FiveSpansRunOverSeveralPagesWithAFooterOnEachAndNothingOverIt) {
    SetFiveSpanDesign();
    GuiTestClearDrawn();
    DrawReportBody();
    const int pages = ReportPageNumber;
    EXPECT_GE(pages, 3);
    const float pageHeight = 29.7f;
    std::vector<int> footers(pages + 1, 0);
    for (const GuiDrawn &d : GuiTestDrawn()) {
        if (d.Kind != GUI_DRAWN_TEXT) continue;
        const float y = YCm(d);
        const int page = int(y / pageHeight) + 1;
        const float onPage = y - (page - 1) * pageHeight;
        if (d.Text == "Datei: Lindenweg.qdm") {
            ++footers[page];
            continue;
        }
        // No body text reaches into the footer's line (a body line is 0.4 cm high).
        EXPECT_FALSE(onPage > 29.0f - 0.4f && onPage < 29.0f + 0.35f) << d.Text << " on page " << page;
    }
    for (int page = 1; page <= pages; ++page) EXPECT_EQ(footers[page], 1) << page;
    // Every section came, in its order.
    const char *order[] = {"Element:", "System und Belastung:", "Flächenlasten:", "Einzellasten:",
                           "Maßgebende Schnittgrößen (Bemessungswerte):", "Nachweis der Tragfähigkeit:",
                           "Verformungen mit k     = 0.6:", "Auflagerkräfte: (charakteristische Werte)",
                           "Schwingungsnachweis:", "Hinweise zur Schwingungsuntersuchung:"};
    int last = -1;
    for (const char *heading : order) {
        int at = -1;
        const std::vector<GuiDrawn> &drawn = GuiTestDrawn();
        for (int i = 0; i < int(drawn.size()); ++i)
            if (drawn[i].Kind == GUI_DRAWN_TEXT && drawn[i].Text == heading) {
                at = i;
                break;
            }
        EXPECT_GT(at, last) << heading;
        last = at;
    }
    EXPECT_EQ(LastSupportLetter, "f");
    // The right cantilever rows of the four force tables name support f, as do both support tables.
    EXPECT_EQ(CountText("f"), 6);
    EXPECT_TRUE(Drawn(TextTable[666]));  // slotted acoustic soffit of series 1 without a layer
}

TEST_F(ReportBody, TheLongDesignPrintsToPdfPageByPage) {
    SetFiveSpanDesign();
    GuiEndDrawing();
    const std::string pdf = ::testing::TempDir() + "qdm-body-" + std::to_string(getpid()) + ".pdf";
    GuiTestQueuePrintAnswer(pdf, 300);
    PrintReportToPrinter();
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_GE(pages.size(), 3u);
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(Contains(pages[i], "Datei: Lindenweg.qdm")) << i;
        EXPECT_TRUE(Contains(pages[i], "Wohnhaus Lindenweg")) << i;
    }
    std::string all;
    for (const std::string &page : pages) all += page;
    EXPECT_TRUE(Contains(all, "Der Träger ist nicht schwingungsanfällig"));
    EXPECT_TRUE(Contains(all, "0.01200"));
    if (getenv("QDM_KEEP_PDF")) KeepPdfCopy(pdf, "/tmp/qdm-five.pdf");
    unlink(pdf.c_str());
}

}  // namespace

namespace {

// The long design once as a fire design in French and once with a failing DIN vibration check in
// Italian: each prints to PDF page by page with its footer, and only the lines of its own case.
TEST_F(ReportBody, FireDesignAndDinVibrationPrintInTheirLanguagesWithAFooterOnEveryPage) {
    struct Case { int language; bool fire; const char *fireText; bool din; };
    const Case cases[] = {{2, true, "R-60", false}, {3, false, "R-0", true}};
    for (const Case &c : cases) {
        SetFiveSpanDesign();
        UseLanguage(c.language);
        ReportControls.FireClassText = c.fireText;
        ReportControls.VibrationCheckState = c.fire ? 0 : 1;
        ReportControls.DinOption = c.din ? 1 : 0;
        ReportControls.EcOption = c.din ? 0 : 1;
        for (int k = 0; k < 5; ++k) VibrationResults.Deflections[k] = 4.0f + 1.0f * k;  // spans 4, 5 above 6 mm
        VibrationResults.LargestDeflection = 8.0f;
        GuiEndDrawing();
        const std::string pdf = ::testing::TempDir() + "qdm-cases-" + std::to_string(getpid()) + ".pdf";
        GuiTestQueuePrintAnswer(pdf, 300);
        PrintReportToPrinter();
        const std::vector<std::string> pages = PdfPages(pdf);
        ASSERT_GE(pages.size(), 3u) << c.language;
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_TRUE(Contains(pages[i], TextTable[664] + "Lindenweg.qdm")) << c.language << " page " << i;
        std::string all;
        for (const std::string &page : pages) all += page;
        const bool fire = c.fire;
        EXPECT_EQ(Contains(all, TextTable[1116]), fire) << c.language;
        EXPECT_EQ(Contains(all, TextTable[1117] + c.fireText + "."), fire) << c.language;
        EXPECT_EQ(Contains(all, "fi,Rk"), fire) << c.language;
        EXPECT_EQ(Contains(all, TextTable[762]), c.din) << c.language;
        EXPECT_EQ(Contains(all, TextTable[812]), c.din) << c.language;
        EXPECT_EQ(Contains(all, "8.0 mm > 6 mm"), c.din) << c.language;
        if (getenv("QDM_KEEP_PDF")) KeepPdfCopy(pdf, "/tmp/qdm-case-" + std::to_string(c.language) + ".pdf");
        unlink(pdf.c_str());
    }
}

}  // namespace
