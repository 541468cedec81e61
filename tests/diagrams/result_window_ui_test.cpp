// The result window after a real calculation: the opening view, the event sequences of the view
// buttons and options with their remembered choices, and the calculation's results left unchanged
// by any number of view changes.
#include "tests/analysis/calculation_fixture.h"

#include "diagrams/diagrams.h"
#include "tests/diagrams/drawn_texts.h"

#include <cstring>

namespace {

class ResultWindowTest : public CalculationTest {
protected:
    void OpenAfterCalculation() {
        EnterTwoSpanSystem("4000", "1.5", "3");
        Click(24);  // graphics output
        StartRecordingDiagramTexts();
        PressCalculate();
        opening_ = StopRecordingDiagramTexts();
        ASSERT_TRUE(GuiWindowExists(ResultWindow));
    }

    // The texts the event drew.
    static std::vector<DiagramTextRecord> ClickResult(int control) {
        StartRecordingDiagramTexts();
        Click(control, ResultWindow);
        return StopRecordingDiagramTexts();
    }

    static std::string Title(const std::vector<DiagramTextRecord> &texts) {
        for (const DiagramTextRecord &t : texts)
            if (t.X == 20 && t.Y == 5) return t.Text;
        return "";
    }

    static int Coloured() {
        int n = 0;
        for (int y = 0; y < 396; ++y)
            for (int x = 0; x < 976; ++x) {
                const uint32_t c = GuiImagePixel(ResultDiagramImage, x, y);
                if (c == GuiRgb(0, 0, 255) || c == GuiRgb(255, 0, 0)) ++n;
            }
        return n;
    }

    static bool Set(int option) { return GuiGetState(ResultWindow, option) == 1; }
    static bool Shown(int option) { return GuiControlVisible(ResultWindow, option); }

    std::vector<DiagramTextRecord> opening_;
};

std::string MomentTitle1() { return TextTable[342] + "·" + TextTable[343]; }

TEST_F(ResultWindowTest, OpensWithTheMomentDiagramOfCombinationOne) {
    OpenAfterCalculation();
    EXPECT_TRUE(Set(501));
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(Shown(401 + k));
    EXPECT_EQ(Title(opening_), MomentTitle1());
    EXPECT_GT(Coloured(), 1000);
    EXPECT_EQ(GuiWindowX(ResultWindow), 5);
    EXPECT_EQ(GuiWindowY(ResultWindow), 30);
    // The inner area holds the whole canvas control, so the extreme-value lines stay visible.
    EXPECT_GE(GuiWindowHeight(ResultWindow), GuiControlY(ResultWindow, 300) + GuiControlHeight(ResultWindow, 300));
}

TEST_F(ResultWindowTest, ACombinationChosenInTheMomentViewComesBackAfterTheDeflectionView) {
    OpenAfterCalculation();
    EXPECT_EQ(Title(ClickResult(503)), TextTable[349] + "·" + TextTable[350] + "·" + TextTable[351]);
    // EN 1995-1-1 is the start code: case 1 in its terms.
    EXPECT_EQ(Title(ClickResult(304)), TextTable[413]);
    EXPECT_TRUE(Set(401));
    EXPECT_TRUE(Shown(401));
    EXPECT_FALSE(Shown(503));
    const auto back = ClickResult(301);
    EXPECT_EQ(Title(back), TextTable[349] + "·" + TextTable[350] + "·" + TextTable[351]);
    EXPECT_TRUE(Set(503));
    EXPECT_EQ(ResultWindowState.View, 1);
}

TEST_F(ResultWindowTest, ACaseChosenInTheDeflectionViewComesBackAfterAForceView) {
    OpenAfterCalculation();
    ClickResult(304);
    EXPECT_EQ(Title(ClickResult(404)), TextTable[425]);
    ClickResult(302);
    EXPECT_TRUE(Set(501));
    EXPECT_EQ(ResultWindowState.DeflectionOption, 404);
    EXPECT_EQ(ResultWindowState.View, 2);
    EXPECT_EQ(Title(ClickResult(304)), TextTable[425]);
    EXPECT_TRUE(Set(404));
    // A combination chosen in the deflection view would only be remembered: here 501 stays.
    EXPECT_EQ(ResultWindowState.CombinationOption, 501);
}

TEST_F(ResultWindowTest, TheSameViewAgainIsDrawnAgainFromFreshEnvelopes) {
    OpenAfterCalculation();
    ClickResult(303);
    const int reactions = Coloured();
    EXPECT_GT(reactions, 0);
    EXPECT_EQ(Title(ClickResult(303)), TextTable[384] + "·" + TextTable[385]);
    EXPECT_EQ(Coloured(), reactions);
    EXPECT_TRUE(MomentEnvelopeLists.Lists[0].empty());
    EXPECT_TRUE(ReactionEnvelopeLists.Lists[0].empty());
}

// The report reads the calculation's records after the window is closed; the views compute the
// envelopes again, each routine with its own rule for SupportPointIndex and its own last factors.
TEST_F(ResultWindowTest, CyclingThroughEveryViewLeavesTheCalculationsResultsAsTheyWere) {
    // The whole record of what the envelope, reaction and deflection routines leave.
    auto bytes = [] {
        return std::string(reinterpret_cast<const char *>(&EnvelopeResults), sizeof EnvelopeResults);
    };
    // What the calculation alone leaves, without the window.
    EnterTwoSpanSystem("4000", "1.5", "3");
    PressCalculate();
    ASSERT_FALSE(GuiWindowExists(ResultWindow));
    const std::string calculation = bytes();
    // The same calculation with the window: its opening view must keep them too.
    Click(24);
    PressCalculate();
    ASSERT_TRUE(GuiWindowExists(ResultWindow));
    EXPECT_EQ(bytes(), calculation);
    for (int control : {302, 503, 303, 505, 304, 403, 405, 301, 502, 302, 304}) ClickResult(control);
    EXPECT_EQ(bytes(), calculation);
}

// A beam without length never reaches a sampling loop with a step of 0, and no drawer reads past
// the short lists that it leaves.
TEST_F(ResultWindowTest, ABeamWithoutLengthDrawsEveryViewWithoutReadingPastItsLists) {
    OpenAfterCalculation();
    TotalLength = 0.0f;
    SketchScale = 0.0f;
    for (int control : {301, 302, 303, 304, 505}) {
        ClickResult(control);
        for (int y = 0; y < 396; ++y)
            for (int x = 51; x < 976; ++x) {  // the reaction triangles reach 10 columns to each side
                const uint32_t c = GuiImagePixel(ResultDiagramImage, x, y);
                ASSERT_FALSE(c == GuiRgb(0, 0, 255) || c == GuiRgb(255, 0, 0)) << control << " at " << x << "," << y;
            }
    }
}

TEST_F(ResultWindowTest, CloseButtonGivesTheMainWindowBack) {
    OpenAfterCalculation();
    Click(305, ResultWindow);
    EXPECT_FALSE(GuiWindowExists(ResultWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
    EXPECT_EQ(CalculationCurrentFlag, 0);
}

}  // namespace
