// The whole short print-out of a design calculated through the real main window, printed to PDF
// and read back, in German, French and Italian.
#include "tests/analysis/calculation_fixture.h"
#include "tests/report/report_pdf.h"

#include "report/report.h"

#include <unistd.h>

namespace {

class ReportEndToEnd : public CalculationTest {
protected:
    void TearDown() override {
        unlink(pdf_.c_str());
        CalculationTest::TearDown();
    }
    // The number of a panel field without its unit ("5.71 kNm" -> "5.71").
    static std::string PanelNumber(int control) {
        std::string text = GuiGetText(MainWindow, control);
        return text.substr(0, text.find(' '));
    }
    static std::string Fixed2(float value) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", double(value));
        return text;
    }
    // The panel gives values from 10 on with one decimal less than the report: a report number
    // that the panel's rounding turns into the panel text counts.
    static bool ContainsShown(const std::string &all, const std::string &shown) {
        if (Contains(all, shown)) return true;
        const size_t point = shown.find('.');
        if (point == std::string::npos || shown.size() - point != 2) return false;
        const double value = std::stod(shown);
        for (int step = -5; step <= 5; ++step) {
            char text[64];
            std::snprintf(text, sizeof text, "%.2f", value + step / 100.0);
            char back[64];
            std::snprintf(back, sizeof back, "%.1f", std::stod(text));
            if (shown == back && Contains(all, text)) return true;
        }
        return false;
    }
    std::string pdf_ = ::testing::TempDir() + "qdm-e2e-" + std::to_string(getpid()) + ".pdf";
};

TEST_F(ReportEndToEnd, PrintedReportShowsWhatTheResultsPanelShowsInEveryLanguage) {
    struct Case { int command; int language; const char *heading; };
    const Case cases[] = {{278, 1, "Nachweis der Tragfähigkeit:"},
                          {279, 2, "Vérification de la capacité portante:"},
                          {280, 3, "Verifica della capacità portante:"}};
    for (const Case &c : cases) {
        GuiEvent language;
        language.Kind = GUI_EVENT_COMMAND;
        language.Window = MainWindow;
        language.Control = c.command;
        HandleEvent(language);
        Pump();
        ASSERT_EQ(LanguageIndex, c.language);
        // The switch invalidated the results; the entries stay and the load tab checks them again.
        if (c.language == 1) EnterTwoSpanSystem("4000", "1.5", "3");
        Choose(InputPanel, 1);
        Choose(InputPanel, 2);
        PressCalculate();
        ASSERT_EQ(CalculationCurrentFlag, 1) << c.language;
        GuiTestQueuePrintAnswer(pdf_, 300);
        GuiSimulateToolBarClick(MainWindow, MainToolBar, 275);
        Pump();
        const std::vector<std::string> pages = PdfPages(pdf_);
        ASSERT_GE(pages.size(), 1u) << c.language;
        std::string all;
        for (const std::string &page : pages) all += page;
        EXPECT_TRUE(Contains(all, c.heading)) << c.language;
        // Design moments and shear, utilisations, deflections as the panel shows them.
        for (int control : {99, 101, 103, 98, 100, 102, 104, 106, 108})
            EXPECT_TRUE(ContainsShown(all, PanelNumber(control))) << c.language << " control " << control << " "
                                                              << PanelNumber(control);
        // The reactions per metre of width, and the field resistances the calculation used.
        const float width = ElementWidth;
        for (int entry : {0, 1, 5})
            EXPECT_TRUE(Contains(all, Fixed2(CharacteristicReactions.Permanent[entry] / 1000.0f / width * 100.0f)))
                << entry;
        EXPECT_TRUE(Contains(all, Fixed2(FieldMomentResistancePos[1] / 1e6f)));
        EXPECT_TRUE(Contains(all, Fixed2(FieldShearResistance[2] / 1e3f)));
        EXPECT_TRUE(Contains(all, Fixed2(FieldStiffness[1] / 1e9f)));
        EXPECT_TRUE(Contains(pages.back(), TextTable[664] + ProjectFileName)) << c.language;
        EXPECT_TRUE(Contains(all, TextTable[839])) << c.language;  // no vibration check asked for
        if (getenv("QDM_KEEP_PDF")) KeepPdfCopy(pdf_, "/tmp/qdm-e2e-" + std::to_string(c.language) + ".pdf");
        unlink(pdf_.c_str());
    }
}

}  // namespace
