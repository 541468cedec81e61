// The fire design path of each fire class through the real main window: the class chosen, its
// notice, the reduced section, the controls fire design disables, the calculation, the results panel,
// the printed element line and fire note (recorded and read back from the PDF), and back to "R-0"
// with the cold element, its report and its results restored.
#include "material_tab_fixture.h"
#include "tests/app/main_window_actions.h"
#include "tests/report/report_pdf.h"

#include "analysis/analysis.h"
#include "catalogue/catalogue.h"
#include "input/input.h"
#include "program/texts.h"
#include "report/report.h"
#include "section/section.h"

#include <unistd.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int FireClassList = 15;
constexpr int FireDisabledControls[] = {248, 16, 24};

// Runs of blanks as one: pdftotext -layout pads the columns of a line.
std::string OneBlank(const std::string &text) {
    std::string out;
    for (char ch : text) {
        const bool blank = ch == ' ' || ch == '\n';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : ch;
    }
    return out;
}

class FireDesignPathTest : public MaterialTabShellTest {
protected:
    void TearDown() override {
        GuiTestRecordDrawing(false);
        unlink(pdf_.c_str());
        MaterialTabShellTest::TearDown();
    }
    // The short print-out printed with the toolbar button into a PDF, recorded as it is drawn.
    std::string PrintReport() {
        PrintRecorded(pdf_);
        std::string all;
        for (const std::string &page : PdfPages(pdf_)) all += page;
        unlink(pdf_.c_str());
        return OneBlank(all);
    }
    static int IndexOf(const std::vector<GuiDrawn> &texts, const std::string &text) {
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i].Text == text) return int(i);
        return -1;
    }
    std::string pdf_ = ::testing::TempDir() + "qdm-fire-path-" + std::to_string(getpid()) + ".pdf";
};

// Each class takes its own depth off the 169 mm element: 65.5 mm (R-60: 103.5 mm left, drawn and
// kept as 104 mm, half to even) and 92 mm (R-90: 77 mm); R-30 takes the soffit board and the
// cross layer, 39 mm (130 mm).
struct ClassCase {
    int item;
    const char *text;
    float minHeight, maxHeight;
};
const ClassCase kClasses[] = {{1, "R-30", 130.0f, 130.0f}, {2, "R-60", 104.0f, 104.0f}, {3, "R-90", 77.0f, 77.0f}};

}  // namespace

TEST_F(FireDesignPathTest, EveryClassIsDesignedAndPrintedInTheFireSituationAndR0ComesBackCold) {
    ChooseVeldaQ3Z2();
    ASSERT_EQ(ElementDesignation, "Velda Q3 Z2 169 GE FI");
    const int coldLayers = LayerCount;
    const float coldStiffness = EffectiveBendingStiffness, coldHeight = SectionHeight;
    CalculateOneSpan();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    const float coldRatios[6] = {UtilisationRatios[0], UtilisationRatios[1], UtilisationRatios[2],
                                 UtilisationRatios[3], UtilisationRatios[4], UtilisationRatios[5]};
    const std::string coldReport = PrintReport();
    ASSERT_FALSE(coldReport.empty());
    EXPECT_FALSE(Contains(coldReport, OneBlank(TextTable[1110])));

    float previousHeight = coldHeight, previousRatio = 0.0f;
    for (const ClassCase &c : kClasses) {
        SCOPED_TRACE(c.text);
        Choose(InputPanel, 0);
        GuiTestClearShown();
        Choose(FireClassList, c.item);
        ASSERT_EQ(GuiGetText(MainWindow, FireClassList), c.text);
        // The class notice names the class and says the cold design is separate.
        int notices = 0;
        for (const GuiShown &s : GuiTestShown())
            if (s.Kind == GUI_SHOWN_MESSAGE && s.Title == TextTable[1116]) {
                ++notices;
                EXPECT_EQ(s.Text, TextTable[1117] + c.text + "." + "\n" + TextTable[1120]);
            }
        EXPECT_EQ(notices, 1);
        // The same element, its reduced section: each longer fire leaves less of it.
        ASSERT_EQ(FireDesignAvailableFlag, 1);
        EXPECT_EQ(ElementDesignation, "Velda Q3 Z2 169 GE FI");
        EXPECT_LT(LayerCount, coldLayers);
        EXPECT_GE(SectionHeight, c.minHeight);
        EXPECT_LE(SectionHeight, c.maxHeight);
        EXPECT_LT(SectionHeight, previousHeight);
        previousHeight = SectionHeight;
        EXPECT_LT(EffectiveBendingStiffness, coldStiffness);
        for (int control : FireDisabledControls) EXPECT_FALSE(GuiControlEnabled(MainWindow, control)) << control;

        CalculateOneSpan();
        ASSERT_EQ(CalculationCurrentFlag, 1);
        EXPECT_EQ(ResultPanelShownFlag, 1);
        EXPECT_EQ(AnalysisControls.FireResistanceText, c.text);
        EXPECT_EQ(PartialFactorRecord.Kmod, 1.15f);
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(std::isfinite(UtilisationRatios[k]) && UtilisationRatios[k] > 0.0f) << k;
        // The fire situation checks the ultimate limit states only.
        for (int k = 3; k < 6; ++k) EXPECT_EQ(UtilisationRatios[k], 0.0f) << k;
        // The same loads in the fire situation on less and less section.
        EXPECT_GT(UtilisationRatios[0], previousRatio);
        EXPECT_NE(UtilisationRatios[0], coldRatios[0]);
        previousRatio = UtilisationRatios[0];

        const std::string report = PrintReport();
        const std::vector<GuiDrawn> texts = RecordedTexts();
        // Element line: the element in body text, the class 2 cm behind it as an underlined heading.
        const std::string fireLine = TextTable[1110] + " " + c.text;
        const int at = IndexOf(texts, fireLine);
        ASSERT_GT(at, 0);
        EXPECT_EQ(texts[at].Font, ReportFont60Underlined);
        const GuiDrawn &element = texts[at - 1];
        EXPECT_EQ(element.Font, ReportFont50);
        for (const char *part : {"Velda Q3", "Z2", "- 169"}) EXPECT_TRUE(Contains(element.Text, part)) << element.Text;
        EXPECT_FALSE(Contains(element.Text, TextTable[954])) << "no service class in the fire element line";
        EXPECT_EQ(element.Y, texts[at].Y);
        EXPECT_GT(texts[at].X, element.X);
        EXPECT_TRUE(Contains(report, OneBlank(element.Text + " " + fireLine))) << report.substr(0, 600);
        // Fire note: its five lines in order, the class named in the second.
        const int note = IndexOf(texts, TextTable[1116]);
        ASSERT_GE(note, 0);
        ASSERT_LT(note + 4, int(texts.size()));
        const std::string lines[] = {TextTable[1116], TextTable[1117] + c.text + ".", TextTable[1118], TextTable[1119],
                                     TextTable[1120]};
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(texts[note + k].Text, lines[k]) << k;
            EXPECT_TRUE(Contains(report, OneBlank(lines[k]))) << k << " " << lines[k];
        }
        EXPECT_FALSE(Contains(report, OneBlank(TextTable[839]))) << "no serviceability note in fire";
    }

    // Back to "R-0": the cold element, the cold-only controls, the cold results and the cold report.
    Choose(InputPanel, 0);
    GuiTestClearShown();
    Choose(FireClassList, 0);
    EXPECT_EQ(ElementDesignation, "Velda Q3 Z2 169 GE FI");
    EXPECT_EQ(LayerCount, coldLayers);
    EXPECT_EQ(SectionHeight, coldHeight);
    EXPECT_EQ(EffectiveBendingStiffness, coldStiffness);
    for (int control : FireDisabledControls) EXPECT_TRUE(GuiControlEnabled(MainWindow, control)) << control;
    CalculateOneSpan();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    EXPECT_EQ(AnalysisControls.FireResistanceText, "R-0");
    for (int k = 0; k < 6; ++k) EXPECT_EQ(UtilisationRatios[k], coldRatios[k]) << k;
    const std::string report = PrintReport();
    const std::vector<GuiDrawn> texts = RecordedTexts();
    EXPECT_EQ(IndexOf(texts, TextTable[1116]), -1) << "no fire note in the cold report";
    bool coldLine = false;
    for (const GuiDrawn &d : texts)
        coldLine = coldLine || (Contains(d.Text, "Velda Q3") && Contains(d.Text, TextTable[954]) && d.Font == ReportFont50);
    EXPECT_TRUE(coldLine) << "the element line with its service class";
    EXPECT_EQ(report, coldReport) << "the cold report prints as before the fire classes";
}

// The printed fire note and element line follow the language: "R-60" in French and Italian.
TEST_F(FireDesignPathTest, FireNoteAndElementLinePrintInTheLanguageInForce) {
    ChooseVeldaQ3Z2();
    Choose(FireClassList, 2);
    ASSERT_EQ(FireDesignAvailableFlag, 1);
    for (int command : {279, 280, 278}) {
        SCOPED_TRACE(command);
        HandleEvent(CommandEvent(MainWindow, command));
        Pump();
        ASSERT_EQ(GuiGetText(MainWindow, FireClassList), "R-60");
        ASSERT_EQ(FireDesignAvailableFlag, 1);
        CalculateOneSpan();
        ASSERT_EQ(CalculationCurrentFlag, 1);
        const std::string report = PrintReport();
        const std::vector<GuiDrawn> texts = RecordedTexts();
        EXPECT_GT(IndexOf(texts, TextTable[1110] + " R-60"), 0);
        for (const std::string &line : {TextTable[1116], TextTable[1117] + "R-60.", TextTable[1120]}) {
            EXPECT_GE(IndexOf(texts, line), 0) << line;
            EXPECT_TRUE(Contains(report, OneBlank(line))) << line;
        }
        Choose(InputPanel, 0);
    }
}
