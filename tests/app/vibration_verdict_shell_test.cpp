// A design whose permanent loads leave no positive mass: the vibration row says the check cannot
// be computed, shows its fail picture and never a frequency of 0.00 Hz, in every language.
#include "shell_fixture.h"
#include "design_session.h"

#include <string>

namespace {

using namespace session;

class VibrationVerdictTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(StartProgram());
        Pump();
    }
    // The catalogue element on two spans with the vibration check chosen, the additional
    // permanent load of both spans as given, calculated.
    static void CalculateWithPermanentLoad(const std::string &load) {
        ChooseCatalogueElement();
        Choose(16, 1);  // vibration check: yes
        EnterSystemAndLoads();
        Type(ExtraDead1Field, load);
        Type(ExtraDead2Field, load);
        Click(CalculateButton);
        ASSERT_EQ(CalculationCurrentFlag, 1);
        if (GuiWindowExists(ResultWindow)) Click(305, ResultWindow);
    }
};

TEST_F(VibrationVerdictTest, NoPositiveMassIsNotComputableWithTheFailPicture) {
    CalculateWithPermanentLoad("-5.0");
    ASSERT_LT(SelfWeightLineLoad + ExtraDeadLineLoads[1], 0.0f) << "the permanent loads leave a negative mass";
    const std::string row = GuiGetText(MainWindow, 209);
    EXPECT_EQ(row, TextTable[1140]);
    EXPECT_EQ(row.find("Hz"), std::string::npos) << "no frequency is shown";
    EXPECT_TRUE(GuiControlVisible(MainWindow, 271));
    EXPECT_FALSE(GuiControlVisible(MainWindow, 270));
    EXPECT_EQ(VibrationStatus, 2);
}

TEST_F(VibrationVerdictTest, NotComputableMessageShowsWholeInEachLanguage) {
    CalculateWithPermanentLoad("-5.0");
    for (int command : {279, 280, 278}) {
        GuiSimulateToolBarClick(MainWindow, MainToolBar, command);
        Pump();
        Choose(InputPanel, GeometryTab);
        Choose(InputPanel, LineLoadTab);
        Click(CalculateButton);
        if (GuiWindowExists(ResultWindow)) Click(305, ResultWindow);
        SCOPED_TRACE(int(LanguageIndex));
        EXPECT_EQ(GuiGetText(MainWindow, 209), TextTable[1140]);
        EXPECT_FALSE(TextTable[1140].empty());
        EXPECT_FALSE(GuiCaptionInk(MainWindow, 209).cut);
    }
}

// A positive mass keeps the computed frequency in the row.
TEST_F(VibrationVerdictTest, PositiveMassShowsTheLowestFrequency) {
    CalculateWithPermanentLoad("1.0");
    EXPECT_NE(GuiGetText(MainWindow, 209).find("Hz"), std::string::npos);
    EXPECT_GT(VibrationResults.LowestFrequency, 0.0f);
}

}  // namespace
