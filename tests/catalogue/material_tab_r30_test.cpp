// Fire class "R-30" on the real main window: an element loads its reduced section and is designed
// with it in every language, an element without an R-30 design leaves no result of the previous one,
// and a fill the user chose comes back with the next element that has one.
#include "material_tab_fixture.h"

#include "analysis/analysis.h"
#include "catalogue/catalogue.h"
#include "input/input.h"
#include "program/texts.h"
#include "section/section.h"

namespace {

struct Choice {
    int control;
    int item;
};

constexpr int GeometryTab = 1, LineLoadTab = 2, SpanCountList = 3, Span1Field = 48, Span2Field = 49;
constexpr int ExtraDead1Field = 57, ExtraDead2Field = 58, Live1Field = 64, Live2Field = 65, LiveByCategoryBox = 23;
constexpr int FireClassList = 15, FillCheck = 22, PrintButton = 275, PreviewButton = 276;
constexpr int German = 278, French = 279, Italian = 280;

class FireClassR30Test : public MaterialTabShellTest {
protected:
    // Two spans of 4.50 m with 1.0 kN/m2 extra dead and 2.0 kN/m2 imposed load, then the calculation.
    static void Calculate() {
        GuiSimulateChoose(MainWindow, InputPanel, GeometryTab);
        Pump();
        GuiSimulateChoose(MainWindow, SpanCountList, 1);
        Pump();
        Type(Span1Field, "4500");
        Type(Span2Field, "4500");
        GuiSimulateChoose(MainWindow, InputPanel, LineLoadTab);
        Pump();
        if (GuiGetState(MainWindow, LiveByCategoryBox) == 1) {
            GuiSimulateClick(MainWindow, LiveByCategoryBox);
            Pump();
        }
        Type(ExtraDead1Field, "1.0");
        Type(ExtraDead2Field, "1.0");
        Type(Live1Field, "2.0");
        Type(Live2Field, "2.0");
        ASSERT_TRUE(GuiControlEnabled(MainWindow, CalculateButton));
        GuiSimulateClick(MainWindow, CalculateButton);
        Pump();
    }
    static void SwitchLanguage(int command) {
        HandleEvent(CommandEvent(MainWindow, command));
        Pump();
    }
};

} // namespace

// "Velda Q3 Z1 169 reflektierend FI": 65.5 mm of the cold 169 mm char away; the height list keeps
// 169 and the calculation runs although the section is far below it.
TEST_F(FireClassR30Test, ReducedSectionIsLoadedAndDesignedInEveryLanguage) {
    for (int language : {German, French, Italian}) {
        SCOPED_TRACE(language);
        SwitchLanguage(language);
        Choose(9, 0);
        for (const Choice &step : std::vector<Choice>{{9, 1}, {11, 1}, {12, 2}, {13, 1}, {10, 1}})
            Choose(step.control, step.item);
        Choose(FireClassList, 1);
        GuiTestClearShown();
        ASSERT_EQ(FireDesignAvailableFlag, 1);
        EXPECT_EQ(ElementDesignation, "Velda Q3 Z1 169 reflektierend FI");
        // The cold section with its top row of 24.5 mm is 169.5 mm deep; 65.5 mm of it chars away.
        EXPECT_NEAR(SectionHeight, 169.5f - 65.5f, 0.01f);
        Calculate();
        EXPECT_EQ(CalculationCurrentFlag, 1);
        EXPECT_TRUE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, PrintButton));
        GuiSimulateChoose(MainWindow, InputPanel, 0);
        Pump();
        Choose(FireClassList, 0);
    }
}

// A choice without an R-30 design keeps the previous element in the model, but its results and
// report are gone until the next calculation.
TEST_F(FireClassR30Test, ChoiceWithoutFireDesignLeavesNoResultOfThePreviousElement) {
    for (const Choice &step : std::vector<Choice>{{9, 1}, {11, 1}, {12, 1}, {10, 0}}) Choose(step.control, step.item);
    Choose(FireClassList, 1);
    GuiTestClearShown();
    ASSERT_EQ(ElementDesignation, "Velda Q3 143 GE FI");
    Calculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    ASSERT_EQ(ResultPanelShownFlag, 1);
    const float height = SectionHeight;
    // The Material tab's controls change the element even while the load tab is shown.
    Choose(12, 2);  // "reflektierend" without additional layer: no R-30 design
    EXPECT_EQ(FireDesignAvailableFlag, 0);
    EXPECT_EQ(ElementDesignation, "Velda Q3 143 GE FI") << "the previous element stays loaded";
    EXPECT_EQ(SectionHeight, height);
    EXPECT_EQ(CalculationCurrentFlag, 0);
    EXPECT_EQ(ResultPanelShownFlag, 0);
    EXPECT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, PrintButton));
    EXPECT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, PreviewButton));
    // Nor can the previous section be calculated under the new choice: the load tabs check first.
    EXPECT_FALSE(GuiControlEnabled(MainWindow, CalculateButton));
    GuiSimulateChoose(MainWindow, InputPanel, 0);
    Pump();
    GuiSimulateChoose(MainWindow, InputPanel, LineLoadTab);
    Pump();
    EXPECT_EQ(GuiGetState(MainWindow, InputPanel), 0) << "back to the Material tab";
    EXPECT_FALSE(GuiControlEnabled(MainWindow, CalculateButton));
    EXPECT_EQ(CalculationCurrentFlag, 0);
}

// The user ticks the fill of a Velda element, looks at Morna Q (no fill) and comes back to Velda:
// the fill is there again, in the box and in the loads.
TEST_F(FireClassR30Test, FillChosenForOneElementComesBackAfterAnElementWithoutFill) {
    for (const Choice &step : std::vector<Choice>{{9, 1}, {11, 1}, {12, 1}}) Choose(step.control, step.item);
    Choose(FillCheck, 1);
    ASSERT_EQ(FillPresentFlag, 1);
    Choose(9, 5);
    EXPECT_EQ(FillPresentFlag, 0) << "Morna Q carries no fill";
    Choose(9, 1);
    Choose(11, 1);
    Choose(12, 1);
    EXPECT_EQ(FillPresentFlag, 1);
    EXPECT_EQ(GuiGetState(MainWindow, FillCheck), 1);
    // Unticked by the user, it stays off.
    Choose(FillCheck, 0);
    Choose(9, 5);
    Choose(9, 1);
    Choose(11, 1);
    Choose(12, 1);
    EXPECT_EQ(FillPresentFlag, 0);
}
