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
        if (d.kind != GUI_DRAWN_TEXT) continue;
        const float y = YCm(d);
        const int page = int(y / pageHeight) + 1;
        const float onPage = y - (page - 1) * pageHeight;
        if (d.text == "Datei: Lindenweg.qdm") {
            ++footers[page];
            continue;
        }
        // No body text reaches into the footer's line (a body line is 0.4 cm high).
        EXPECT_FALSE(onPage > 29.0f - 0.4f && onPage < 29.0f + 0.35f) << d.text << " on page " << page;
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
            if (drawn[i].kind == GUI_DRAWN_TEXT && drawn[i].text == heading) {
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
    if (getenv("QDM_KEEP_PDF")) std::system(("cp " + pdf + " /tmp/qdm-five.pdf").c_str());
    unlink(pdf.c_str());
}

}  // namespace
