// Every printed text keeps its content on the page: the short and the long print-out of designs
// calculated through the real main window, drawn in German, French and Italian at the printer's
// and at the preview's scale, measured in the real fonts. No text may end beyond the printable
// width, and no text's cell (painted white) or letters may cover letters of a text drawn before it.
// The collisions the German layout already has are named below; a translation may add none.
#include "tests/catalogue/material_tab_fixture.h"

#include "analysis/analysis.h"
#include "catalogue/catalogue.h"
#include "program/texts.h"
#include "report/report.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int FireClassList = 15, VibrationList = 16, ShortOption = 324, LongOption = 325;
constexpr int DinOption = 317, EcOption = 318;

// One drawn text with its cell and the ink of each of its visible letters, in device pixels of the
// target.
struct MeasuredText {
    std::string Text;
    int X = 0, Y = 0, W = 0, H = 0;
    bool Opaque = false;
    std::vector<GuiTextRun> Letters;
};

// The texts recorded so far, measured on the open recorder in the fonts they were drawn in.
std::vector<MeasuredText> MeasureRecordedTexts() {
    std::vector<MeasuredText> out;
    for (const GuiDrawn &d : GuiTestDrawn()) {
        if (d.Kind != GUI_DRAWN_TEXT) continue;
        GuiSetDrawFont(d.Font);
        MeasuredText m;
        m.Text = d.Text;
        m.X = d.X;
        m.Y = d.Y;
        m.W = GuiTextWidth(d.Text);
        m.H = GuiTextHeight(d.Text);
        m.Opaque = d.Opaque;
        for (GuiTextRun r : GuiTextLetterInk(d.Text)) {
            r.x += d.X;
            r.y += d.Y;
            m.Letters.push_back(r);
        }
        out.push_back(std::move(m));
    }
    return out;
}

// Letters of two texts closer than this run into each other: 0.4 mm, less than the narrowest gap
// between two letters of one word is not, but a word that ends where the next begins reads as one.
constexpr float kLetterGapCm = 0.04f;

bool Meet(const GuiTextRun &a, const GuiTextRun &b, int gap) {
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether `later`, drawn after `earlier`, hides ink of one of its letters: its white cell, or
// (drawn transparently) one of its own letters, lies over it. The same text drawn again at the
// same place hides nothing.
bool Covers(const MeasuredText &later, const MeasuredText &earlier, int gap) {
    if (later.Text == earlier.Text && later.X == earlier.X && later.Y == earlier.Y) return false;
    const GuiTextRun cell{later.X, later.Y, later.W, later.H};
    // An index stands close to its letter by design: only texts of the line keep the gap.
    if (!later.Opaque || !earlier.Opaque) gap = 0;
    for (const GuiTextRun &e : earlier.Letters) {
        if (later.Opaque) {
            if (Meet(cell, e, gap)) return true;
        } else {
            for (const GuiTextRun &l : later.Letters)
                if (Meet(l, e, gap)) return true;
        }
    }
    return false;
}

struct Faults {
    std::set<std::pair<std::size_t, std::size_t>> Collisions;  // (earlier, later) in drawing order
    std::set<std::size_t> PastEdge;                             // texts ending beyond the width
    std::set<std::size_t> PastRule;                             // texts ending beyond the header rule
};

// The header rule and the logo end here; a sentence of the body (it starts left of the tables'
// columns) keeps within them.
constexpr float kRuleEndCm = 19.3f;
constexpr float kSentenceStartCm = 6.0f;

Faults FindFaults(const std::vector<MeasuredText> &texts, int printableWidth, float scaleX) {
    Faults f;
    const int gap = int(kLetterGapCm * scaleX + 0.5f);
    for (std::size_t j = 0; j < texts.size(); ++j) {
        if (texts[j].Letters.empty()) continue;
        const int end = texts[j].Letters.back().x + texts[j].Letters.back().w;
        if (end > printableWidth) f.PastEdge.insert(j);
        if (texts[j].X < kSentenceStartCm * scaleX && end > kRuleEndCm * scaleX) f.PastRule.insert(j);
        // Lines lie close together in drawing order; a text is checked against the texts of the
        // page drawn before it.
        for (std::size_t i = j; i-- > 0;) {
            if (texts[i].Y < texts[j].Y - 3 * texts[j].H - 200) break;
            if (Covers(texts[j], texts[i], gap)) f.Collisions.insert({i, j});
        }
    }
    return f;
}

// A drawn text with each number as "#", so that one entry names a collision in every design.
std::string Pattern(const std::string &text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool minus = text[i] == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!minus && !std::isdigit(static_cast<unsigned char>(text[i]))) {
            out += text[i];
            continue;
        }
        out += '#';
        ++i;
        while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) ++i;
        --i;
    }
    return out;
}

// Collisions of the German layout itself (earlier text, later text, numbers as "#"): the blanks
// that the formulas of the appendix and the design-force heads leave for an index or for the
// text that follows are narrower than what is drawn there, by a few tenths of a millimetre
// ("f" and "m,k" of "< f m,k= 24.0", "-> +M Rk= 20.66", the closing bar of "|t |" under "< f",
// "+M d,maßg / +M Rd"). A translation must not add to them.
const std::set<std::pair<std::string, std::string>> &KnownGermanCollisions() {
    static const std::set<std::pair<std::string, std::string>> known = {
        {"   < f    * f     = # * # = # N/mm", "m,k"},
        {"   < f    = # N/mm", "m,k"},
        {"  = # / (# + pi  * E         * A     / (K  * l    )) = #", "TQ,#"},
        {"  = G         * b     * f     / d      = # N/mm", "QL,#"},
        {"(f  ·", "z"},
        {"+M         / +M", "fi,d,maßg"},
        {"+M        / +M", "d,maßg"},
        {"-> +M   = # kNm", "Rk"},
        {"-> -M   = # kNm", "Rk"},
        {"-> V   = # kN", "Rk"},
        {"-M         / -M", "fi,d,maßg"},
        {"-M        / -M", "d,maßg"},
        {"= S     * E       * V   / (EI     * b) = # * #   * V    N/mm", "Rk"},
        {"= S   * E       * V   / (EI     * b) = # * #   * V    N/mm", "Rk"},
        {"= S  * E       * V   / (EI     * b * f) = # * #   * V    N/mm", "Rk"},
        {"= S  * E       * V   / (EI     * b) = # * #   * V    N/mm", "Rk"},
        {"S   = # mm", "GQ"},
        {"c,#,k", "  = # * #   * M     N/mm"},
        {"m,k", "  = # * #   * M     N/mm"},
        {"t", "#,k"},
        {"t,#,k", "  = # * #   * M     N/mm"},
        {"|V   | / V", "fi,d"},
        {"|s       |", "   < f      = # N/mm"},
        {"|s       |", "t,#,k"},
        {"|t     |", "#,k"},
        {"|t     |", "< f    = # N/mm"},
        {"|t     |", "F,k"},
    };
    return known;
}

struct Design {
    const char *name;
    void (*enter)();
};

class ReportFitTest : public MaterialTabShellTest {
protected:
    // The report drawn at a scale onto a recorder as tall as `pages` pages, then measured.
    static std::vector<MeasuredText> DrawAndMeasure(float scaleX, float scaleY, int width, int height) {
        ReadReportControls();
        ReportToPrinterFlag = 0;
        ReportScaleX = scaleX;
        ReportScaleY = scaleY;
        LoadReportFonts();
        GuiBeginDrawingRecorder(width, height * 40);
        GuiTestClearDrawn();
        GuiTestRecordDrawing(true);
        DrawReportBody();
        GuiTestRecordDrawing(false);
        GuiBeginDrawingRecorder(width, height * 40);
        std::vector<MeasuredText> texts = MeasureRecordedTexts();
        GuiEndDrawing();
        GuiTestClearDrawn();
        return texts;
    }
};

// Spans, loads and the options of a design on the geometry and load tabs, calculated.
void EnterSpans(const std::vector<std::pair<int, const char *>> &fields, int spanItem, bool left, bool right) {
    Choose(InputPanel, session::GeometryTab);
    Choose(session::SpanCountList, spanItem);
    if ((GuiGetState(MainWindow, 18) == 1) != left) Click(18);
    if ((GuiGetState(MainWindow, 19) == 1) != right) Click(19);
    for (const auto &f : fields)
        if (f.first >= 47 && f.first <= 53) session::Type(f.first, f.second);
    Choose(InputPanel, session::LineLoadTab);
    if (GuiGetState(MainWindow, session::LiveByCategoryBox) == 1) Click(session::LiveByCategoryBox);
    for (const auto &f : fields)
        if (f.first >= 56 && f.first <= 69) session::Type(f.first, f.second);
    Choose(InputPanel, 3);
    for (const auto &f : fields)
        if (f.first >= 70 && f.first <= 97) session::Type(f.first, f.second);
    Choose(InputPanel, session::LineLoadTab);
}

void ChooseHeight(const std::string &height) {
    for (int i = 0; i < GuiCountItems(MainWindow, 10); ++i)
        if (GuiGetItemText(MainWindow, 10, i) == height) {
            GuiSetState(MainWindow, 10, i);
            HandleEvent(ShellTest::ControlEvent(MainWindow, 10));
            Pump();
            return;
        }
    ADD_FAILURE() << "no height " << height;
}

void ChooseItem(int control, int item) {
    GuiSetState(MainWindow, control, item);
    HandleEvent(ShellTest::ControlEvent(MainWindow, control));
    Pump();
}

// A design starts from a cold element of no series in the chosen code.
void ChooseCode(int option) {
    Choose(InputPanel, 0);
    GuiSetState(MainWindow, DinOption, option == DinOption);
    GuiSetState(MainWindow, EcOption, option == EcOption);
    HandleEvent(ShellTest::ControlEvent(MainWindow, option));
    Pump();
    ChooseItem(FireClassList, 0);
    ChooseItem(9, 0);
}

// Sonvara Q3 klassik 222 WT 625-105-20 Z1 in R-60 (EN), one span of 5.20 m.
void EnterR60Design() {
    ChooseCode(EcOption);
    ChooseItem(9, 4);
    ChooseItem(11, 2);
    ChooseItem(12, 2);
    ChooseItem(13, 1);
    ChooseHeight("222");
    ChooseItem(FireClassList, 2);
    EnterSpans({{48, "5200"}, {57, "1.2"}, {64, "2.0"}}, 0, false, false);
}

// Three spans with both cantilevers and point loads on every field (DIN, vibration check on).
void EnterThreeSpanDesign() {
    ChooseCode(DinOption);
    ChooseItem(9, 1);
    ChooseItem(11, 1);
    ChooseItem(12, 1);
    ChooseItem(13, 2);
    ChooseItem(10, 2);
    ChooseItem(VibrationList, 1);
    EnterSpans({{47, "1200"}, {48, "3600"}, {49, "8000"}, {50, "3600"}, {53, "1400"},
                {56, "1.0"}, {57, "1.0"}, {58, "3.0"}, {59, "1.0"}, {62, "1.0"},
                {63, "2.0"}, {64, "2.0"}, {65, "5.0"}, {66, "2.0"}, {69, "2.0"},
                {70, "1.5"}, {71, "2.5"}, {72, "3.0"}, {73, "2.0"}, {76, "1.0"},
                {77, "600"}, {78, "1800"}, {79, "4000"}, {80, "1500"}, {83, "1400"},
                {84, "1.0"}, {85, "3.0"}, {86, "4.0"}, {87, "2.5"}, {90, "1.5"},
                {91, "1000"}, {92, "1800"}, {93, "2000"}, {94, "3000"}, {97, "900"}},
               2, true, true);
}

// Morna Q Akustik in silver fir (the acoustic board as layer 1), two spans (EN, vibration check on).
void EnterAcousticDesign() {
    ChooseCode(EcOption);
    ChooseItem(9, 5);
    ChooseItem(11, 2);
    ChooseItem(12, 3);
    ChooseItem(10, 1);
    ChooseItem(VibrationList, 1);
    EnterSpans({{48, "4500"}, {49, "3900"}, {57, "0.8"}, {58, "0.8"}, {64, "2.0"}, {65, "5.0"}}, 1, false, false);
}

// Tiska Q4 with two additional layers, the most layers of a series (EN, R-30, cantilever left).
void EnterManyLayerDesign() {
    ChooseCode(EcOption);
    ChooseItem(9, 8);
    ChooseItem(11, 1);
    ChooseItem(12, 2);
    ChooseItem(13, 2);
    ChooseItem(10, 3);
    ChooseItem(FireClassList, 1);
    EnterSpans({{47, "1500"}, {48, "4800"}, {56, "1.0"}, {57, "1.0"}, {63, "2.0"}, {64, "2.0"}, {70, "1.0"},
                {71, "2.0"}, {77, "700"}, {78, "2400"}},
               0, true, false);
}

const Design Designs[] = {
    {"R-60 Sonvara Q3 klassik 222 WT 625-105-20 Z1", EnterR60Design},
    {"three spans, both cantilevers, point loads (DIN)", EnterThreeSpanDesign},
    {"acoustic Morna Q (EN)", EnterAcousticDesign},
    {"Tiska Q4 Z2, R-30, left cantilever (EN)", EnterManyLayerDesign},
};

std::string Describe(const std::vector<MeasuredText> &texts, std::size_t i) { return "\"" + texts[i].Text + "\""; }

}  // namespace

TEST_F(ReportFitTest, NoPrintedTextLosesContentInAnyLanguage) {
    const struct Scale {
        const char *name;
        float x, y;
        int w, h;
    } scales[] = {{"printer", 2480.0f / 21.0f, 3508.0f / 29.7f, 2480, 3508},
                  {"preview", 1240.0f / 21.0f, 1754.0f / 29.7f, 1240, 1754}};
    for (const Design &design : Designs) {
        HandleEvent(CommandEvent(MainWindow, 278));
        Pump();
        design.enter();
        for (int length : {ShortOption, LongOption}) {
            std::vector<MeasuredText> german[2];
            for (int command : {278, 279, 280}) {
                HandleEvent(CommandEvent(MainWindow, command));
                Pump();
                Choose(InputPanel, session::LineLoadTab);
                Click(CalculateButton);
                Pump();
                ASSERT_EQ(CalculationCurrentFlag, 1) << design.name << " language " << int(LanguageIndex) << " " << ElementDesignation << " " << (GuiTestShown().empty() ? "" : GuiTestShown().back().Text);
                GuiSetState(MainWindow, ShortOption, length == ShortOption);
                GuiSetState(MainWindow, LongOption, length == LongOption);
                // QDM_FIT_PDF=<folder> keeps each print-out as a PDF for a look at the pages.
                if (const char *folder = std::getenv("QDM_FIT_PDF")) {
                    GuiTestQueuePrintAnswer(std::string(folder) + "/fit-" + std::to_string(&design - Designs) +
                                                (length == LongOption ? "-long-" : "-short-") +
                                                std::to_string(LanguageIndex) + ".pdf",
                                            300);
                    PrintReportToPrinter();
                }
                for (int s = 0; s < 2; ++s) {
                    const Scale &scale = scales[s];
                    const std::vector<MeasuredText> texts = DrawAndMeasure(scale.x, scale.y, scale.w, scale.h);
                    const std::string where = std::string(design.name) + (length == LongOption ? ", long" : ", short") +
                                              ", " + scale.name + ", language " + std::to_string(LanguageIndex) + ": ";
                    const Faults faults = FindFaults(texts, scale.w, scale.x);
                    if (LanguageIndex == 1) {
                        german[s] = texts;
                        for (std::size_t i : faults.PastEdge) ADD_FAILURE() << where << Describe(texts, i) << " ends beyond the page";
                        for (const auto &c : faults.Collisions)
                            if (!KnownGermanCollisions().count({Pattern(texts[c.first].Text), Pattern(texts[c.second].Text)}))
                                ADD_FAILURE() << where << Describe(texts, c.second) << " covers "
                                              << Describe(texts, c.first);
                        continue;
                    }
                    ASSERT_EQ(texts.size(), german[s].size()) << where << "the same texts in every language";
                    const Faults germanFaults = FindFaults(german[s], scale.w, scale.x);
                    for (std::size_t i : faults.PastEdge)
                        if (!germanFaults.PastEdge.count(i))
                            ADD_FAILURE() << where << Describe(texts, i) << " ends beyond the page";
                    for (std::size_t i : faults.PastRule)
                        if (!germanFaults.PastRule.count(i))
                            ADD_FAILURE() << where << Describe(texts, i) << " ends beyond the header rule, the German "
                                          << Describe(german[s], i) << " does not";
                    for (const auto &c : faults.Collisions)
                        if (!germanFaults.Collisions.count(c))
                            ADD_FAILURE() << where << Describe(texts, c.second) << " covers " << Describe(texts, c.first)
                                          << " (German " << Describe(german[s], c.second) << " / "
                                          << Describe(german[s], c.first) << ")";
                }
            }
        }
    }
}
