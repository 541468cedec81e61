// Long print-outs of catalogue elements calculated through the real main window: every page holds
// body lines, carries one footer, and nothing stands below the footer line or past the printable
// width, on the drawing recorder and in a PDF read back, in German, French and Italian.
#include "tests/catalogue/material_tab_fixture.h"
#include "tests/report/page_content.h"
#include "tests/report/report_pdf.h"

#include "analysis/analysis.h"
#include "program/texts.h"
#include "report/report.h"
#include "section/section.h"

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kLanguageCommands[4] = {0, 278, 279, 280};

class ReportPageContent : public MaterialTabShellTest {
protected:
    static void UseLanguage(int language) {
        GuiEvent e;
        e.Kind = GUI_EVENT_COMMAND;
        e.Window = MainWindow;
        e.Control = kLanguageCommands[language];
        HandleEvent(e);
        Pump();
    }
    static void ChooseElement(int series, int wood, int profile, int height) {
        Choose(9, series);
        Choose(11, wood);
        Choose(12, profile);
        Choose(10, height);
    }
    // `spans` spans of `length` mm with 1.0 kN/m2 additional permanent and 2.0 kN/m2 imposed load.
    static void EnterSpans(int spans, const std::string &length) {
        Choose(InputPanel, session::GeometryTab);
        Choose(session::SpanCountList, spans - 1);
        Type(session::Span1Field, length);
        if (spans > 1) Type(session::Span2Field, length);
        Choose(InputPanel, session::LineLoadTab);
        if (GuiGetState(MainWindow, session::LiveByCategoryBox) == 1) Click(session::LiveByCategoryBox);
        Type(session::ExtraDead1Field, "1.0");
        Type(session::Live1Field, "2.0");
        if (spans > 1) {
            Type(session::ExtraDead2Field, "1.0");
            Type(session::Live2Field, "2.0");
        }
    }
    static bool Calculate() {
        Click(CalculateButton);
        Pump();
        return CalculationCurrentFlag == 1;
    }
    static void ChooseLongPrintOut() {
        Click(325);
        Pump();
    }
    // The report drawn as the preview draws it, onto the recorder; the words of its pages.
    static std::vector<PageWord> RecordReport(int *pages) {
        ReadReportControls();
        RecordSections({});
        *pages = ReportPageNumber;
        std::vector<PageWord> words = RecordedWords();
        GuiEndDrawing();
        GuiTestClearDrawn();
        return words;
    }
    static std::string FirstWord(const std::string &text) { return text.substr(0, text.find(' ')); }
    static std::string FooterWord() { return FirstWord(TextTable[664]); }
};

// Acoustic elements (layer 1 the acoustic board, the stiffness values ending the appendix) and the
// others, on one and two spans, with and without the vibration check: among them the long
// print-outs whose stiffness values ran over the footer and those that ended on an empty page.
TEST_F(ReportPageContent, EveryPageOfALongPrintOutHoldsLinesOneFooterAndNothingBelowIt) {
    int cases = 0, acoustic = 0;
    for (int series = 1; series <= 7; ++series)
        for (int wood : {1, 2})
            for (int height : {0, 1})
                for (int spans : {1, 2})
                    for (int vibration : {0, 1}) {
                        ChooseElement(series, wood, 3, height);
                        EnterSpans(spans, "4000");
                        if (GuiGetState(MainWindow, 16) != vibration) Choose(16, vibration);
                        if (!Calculate()) continue;
                        if (GuiGetState(MainWindow, 325) != 1) ChooseLongPrintOut();
                        int pages = 0;
                        const std::vector<PageWord> words = RecordReport(&pages);
                        EXPECT_EQ(PageFaults(words, FooterWord(), ProjectFileName, pages), "")
                            << GuiGetText(MainWindow, 9) << " " << GuiGetText(MainWindow, 10) << " wood " << wood
                            << ", " << spans << " spans, vibration " << vibration;
                        ++cases;
                        acoustic += FirstLayerMaterial == 3;
                    }
    EXPECT_GT(cases, 60);
    EXPECT_GT(acoustic, 20);
}

// The same through the printer: PDFs printed end to end and read back, in German, French and
// Italian, for an acoustic element on one span (its last page used to hold only header and footer)
// and on two spans (its stiffness values used to start below the footer). The single span prints
// no negative moment: its row has no value and no combination.
TEST_F(ReportPageContent, PrintedLongPrintOutsReadBackWithEveryWordOnItsPageInEveryLanguage) {
    struct Case { int series, spans; };
    const Case cases[] = {{2, 1}, {5, 2}};
    const std::string pdf = ::testing::TempDir() + "qdm-pages-" + std::to_string(getpid()) + ".pdf";
    for (int language : {1, 2, 3}) {
        UseLanguage(language);
        for (const Case &c : cases) {
            ChooseElement(c.series, 2, 3, 0);
            EnterSpans(c.spans, "4000");
            if (GuiGetState(MainWindow, 16) != 1) Choose(16, 1);
            ASSERT_TRUE(Calculate()) << language << " series " << c.series;
            ASSERT_EQ(FirstLayerMaterial, 3);
            if (GuiGetState(MainWindow, 325) != 1) ChooseLongPrintOut();
            GuiTestQueuePrintAnswer(pdf, 300);
            PrintReportToPrinter();
            const std::vector<std::string> pages = PdfPages(pdf);
            const std::vector<PageWord> words = PdfWords(pdf, FirstWord(TextTable[841]), FirstWord(TextTable[844]), FooterWord());
            if (getenv("QDM_KEEP_PDF"))
                KeepPdfCopy(pdf, "/tmp/qdm-pages-" + std::to_string(language) + "-" + std::to_string(c.spans) + ".pdf");
            unlink(pdf.c_str());
            ASSERT_GE(pages.size(), 5u) << language;
            ASSERT_FALSE(words.empty()) << language;
            EXPECT_EQ(PageFaults(words, FooterWord(), ProjectFileName, int(pages.size())), "")
                << "language " << language << ", " << c.spans << " spans";
            std::string all;
            for (const std::string &page : pages) all += page;
            EXPECT_TRUE(Contains(all, TextTable[1020] + ": ")) << language;
            if (c.spans != 1) continue;
            // The negative-moment table's row of the span: "1", "a, b" and k_mod 0.00 only.
            const size_t table = all.find(TextTable[729]);
            ASSERT_NE(table, std::string::npos) << language;
            const size_t row = all.find("a, b", table);
            ASSERT_NE(row, std::string::npos) << language;
            const size_t start = all.rfind('\n', row) + 1, end = all.find('\n', row);
            std::string line = all.substr(start, end - start);
            while (line.find("  ") != std::string::npos) line.replace(line.find("  "), 2, " ");
            EXPECT_EQ(line.substr(line.find_first_not_of(' ')), "1 a, b 0.00") << language;
        }
    }
}

}  // namespace
