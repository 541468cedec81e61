// Load inputs on the main window: DIN snow from zone and altitude, the imposed-load categories by
// code and language, free imposed loads per field, the partition allowance and the fill density.
#include "input_ui_fixture.h"

#include "catalogue/catalogue.h"
#include "section/section.h"

namespace {

using LoadInputsTest = InputUiTest;

void ChooseDin() {
    GuiSetState(MainWindow, 317, 1);
    GuiSetState(MainWindow, 318, 0);
    ConfigureLoadInputsForCode();
}

TEST_F(LoadInputsTest, DinSnowOnStartsAtZoneOneSeaLevelWithMu080) {
    EnterThreeSpans();
    SelectTab(2);
    ChooseDin();
    GuiSetState(MainWindow, 20, 1);
    Event(20);
    EXPECT_EQ(GuiGetState(MainWindow, 21), 1);
    EXPECT_EQ(Text(113), "0.80");
    EXPECT_EQ(Text(112), "0");
    EXPECT_FALSE(Enabled(54));
    EXPECT_EQ(Text(54), "0.52");  // zone "1" at sea level: the minimum 0.65 times mu1 0.80
}

TEST_F(LoadInputsTest, DinSnowFollowsZoneAndAltitude) {
    EnterThreeSpans();
    SelectTab(2);
    ChooseDin();
    GuiSetState(MainWindow, 20, 1);
    Event(20);
    Choose(17, 2);
    SetText(112, "");
    Type(112, "300");
    EXPECT_EQ(Text(54), "0.71");
    EXPECT_FLOAT_EQ(SnowLineLoad, 0.71f * 62.5f / 100.0f);
    EXPECT_EQ(SnowInputMemory[0], 2);
}

TEST_F(LoadInputsTest, SnowOffUnderDinEmptiesTheSnowFields) {
    SelectTab(2);
    ChooseDin();
    GuiSetState(MainWindow, 20, 1);
    Event(20);
    GuiSetState(MainWindow, 20, 0);
    Event(20);
    for (int c : {54, 112, 113}) EXPECT_EQ(Text(c), "") << c;
    EXPECT_EQ(GuiGetState(MainWindow, 21), 0);
    EXPECT_FALSE(Enabled(112));
}

TEST_F(LoadInputsTest, EcSnowIsEnteredDirectlyWithItsOwnDurationAndFactors) {
    EnterThreeSpans();
    SelectTab(2);
    GuiSetState(MainWindow, 20, 1);
    Event(20);
    EXPECT_TRUE(Enabled(54));
    EXPECT_TRUE(GuiControlVisible(MainWindow, 320));
    EXPECT_FALSE(GuiControlVisible(MainWindow, 112));
    Choose(320, 1);
    EXPECT_EQ(SnowDurationClass, 3);
    EXPECT_EQ(SnowDurationText, "mittel");
    Choose(321, 1);
    EXPECT_EQ(SnowPsi0, 0.7f);
    EXPECT_EQ(SnowPsi2, 0.2f);
}

struct CategoryCase {
    int language;
    bool din;
    int item;
    float lineLoad;
    int durationItem;
    const char *durationText;
    const char *pair;
};

TEST_F(LoadInputsTest, CategoryChoiceSetsLoadDurationAndFactors) {
    const CategoryCase cases[] = {
        {2, false, 1, 0.9375f, 2, "moyen terme", "0,7 / 0,3"},
        {1, false, 1, 1.25f, 2, "mittel", "0,7 / 0,3"},
        {1, false, 5, 1.875f, 1, "kurz", "0,7 / 0,6"},
        {2, false, 13, 1.4375f, 2, "moyen terme", "0,7 / 0,6"},
        {2, false, 14, 3.125f, 2, "moyen terme", "0,7 / 0,3"},
        {1, true, 18, 0.625f, 1, "kurz", "0,0 / 0,0"},
        {3, true, 16, 3.75f, 3, "lunga durata", "1,0 / 0,8"},
    };
    EnterThreeSpans();
    SelectTab(2);
    for (const CategoryCase &c : cases) {
        LanguageIndex = uint8_t(c.language);
        SelectLanguageTables(c.language);
        GuiSetState(MainWindow, 317, c.din ? 1 : 0);
        GuiSetState(MainWindow, 318, c.din ? 0 : 1);
        ConfigureLoadInputsForCode();
        Choose(4, c.item);
        EXPECT_FLOAT_EQ(CategoryLiveLineLoad, c.lineLoad) << c.item;
        EXPECT_EQ(GuiGetState(MainWindow, 5), c.durationItem) << c.item;
        EXPECT_EQ(Text(151), c.durationText) << c.item;
        EXPECT_EQ(Text(175), c.pair) << c.item;
    }
}

TEST_F(LoadInputsTest, CategoryNoneLeavesClassAndFactorsAsTheyWere) {
    EnterThreeSpans();
    SelectTab(2);
    Choose(4, 12);  // E1: long, 1.0 / 0.8
    Choose(4, 0);
    EXPECT_EQ(CategoryLiveLineLoad, 0.0f);
    EXPECT_EQ(LiveLoadDurationClass, 4);
    EXPECT_EQ(LiveLoadPsi0, 1.0f);
    EXPECT_EQ(Text(175), "1,0 / 0,8");
}

TEST_F(LoadInputsTest, FrenchListHasSixteenItemsAndTheGermanFourteen) {
    ConfigureLoadInputsForCode();
    EXPECT_EQ(GuiCountItems(MainWindow, 4), 14);
    LanguageIndex = 2;
    SelectLanguageTables(2);
    ConfigureLoadInputsForCode();
    EXPECT_EQ(GuiCountItems(MainWindow, 4), 16);
    EXPECT_EQ(GuiGetItemText(MainWindow, 4, 13), TextTable[968]);
}

TEST_F(LoadInputsTest, FreeModeWithTwoSpansOpensTheFieldsOfThoseSpans) {
    SelectTab(1);
    Choose(3, 1);
    GuiSetState(MainWindow, 18, 1);
    Event(18);
    SelectTab(2);
    GuiSetState(MainWindow, 23, 0);
    Event(23);
    EXPECT_EQ(LiveLoadInputMode, 1);
    EXPECT_TRUE(Enabled(64));
    EXPECT_TRUE(Enabled(65));
    for (int c : {66, 67, 68, 69}) EXPECT_FALSE(Enabled(c)) << c;
    EXPECT_TRUE(Enabled(63));  // the left cantilever is ticked
    EXPECT_FALSE(Enabled(4));
    EXPECT_TRUE(Enabled(5));
    EXPECT_EQ(Text(175), "0,7 / 0,3");
}

TEST_F(LoadInputsTest, PartitionAllowanceActsOnlyInCategoryMode) {
    EnterThreeSpans();
    SelectTab(2);
    GuiSetState(MainWindow, 27, 1);
    Event(27);
    EXPECT_FLOAT_EQ(PartitionLineLoad, 0.75f);
    EXPECT_FLOAT_EQ(EffectivePartitionLineLoad, 0.75f);
    GuiSetState(MainWindow, 26, 1);
    Event(26);
    EXPECT_FLOAT_EQ(EffectivePartitionLineLoad, 0.5f);
    GuiSetState(MainWindow, 23, 0);
    Event(23);
    EXPECT_EQ(EffectivePartitionLineLoad, 0.0f);
    EXPECT_EQ(GuiGetState(MainWindow, 26), 0);
}

TEST_F(LoadInputsTest, FreeDurationAndFactorChoices) {
    SelectTab(2);
    GuiSetState(MainWindow, 23, 0);
    Event(23);
    const char *names[4] = {"sehr kurz", "kurz", "mittel", "lang"};
    for (int item = 0; item < 4; ++item) {
        Choose(5, item);
        EXPECT_EQ(LiveLoadDurationClass, item + 1);
        EXPECT_EQ(Text(151), names[item]);
    }
    Choose(7, 2);
    EXPECT_EQ(LiveLoadPsi0, 0.6f);
    EXPECT_EQ(LiveLoadPsi2, 0.0f);
    EXPECT_EQ(Text(175), "0,6 / 0,0");
}

TEST_F(LoadInputsTest, FillKindChangeBringsTheDefaultDensityOfTheNewKind) {
    FillPresentFlag = 1;
    FillKind = 1;
    FillDensity = 0.0f;
    UpdateFillDensityField();
    EXPECT_EQ(Text(55), "1400");
    EXPECT_TRUE(Enabled(55));
    FillDensity = 1500.0f;  // typed and prepared
    UpdateFillDensityField();
    EXPECT_EQ(Text(55), "1500");
    FillKind = 2;
    UpdateFillDensityField();
    EXPECT_EQ(Text(55), "60");
    FillDensity = 60.0f;
    FillKind = 1;
    UpdateFillDensityField();
    EXPECT_EQ(Text(55), "1400");
    FillPresentFlag = 0;
    UpdateFillDensityField();
    EXPECT_EQ(Text(55), "");
    EXPECT_FALSE(Enabled(55));
    FillKind = 0;
}

TEST_F(LoadInputsTest, LoadPreparationReadsEveryLoadField) {
    EnterThreeSpans();
    SelectTab(3);
    SetText(58, "1.5");
    SetText(71, "2.5");
    SetText(78, "1200");
    SetText(86, "-1");
    ComputeLoadsAndDrawLoadSketch();
    EXPECT_FLOAT_EQ(ExtraDeadLineLoads[2], 0.9375f);
    EXPECT_EQ(PointLoadsG[1], 2500.0f);
    EXPECT_EQ(PointLoadPositionsG[1], 1200.0f);
    EXPECT_EQ(PointLoadsQ[2], -1000.0f);
}

} // namespace

namespace {

TEST_F(LoadInputsTest, SwitchingEcSnowOnAgainUsesTheDurationAndFactorsItShows) {
    EnterThreeSpans();
    SelectTab(2);
    GuiSetState(MainWindow, 20, 1);
    Event(20);
    Choose(320, 1);
    Choose(321, 1);
    ASSERT_EQ(SnowDurationClass, 3);
    GuiSetState(MainWindow, 20, 0);
    Event(20);
    GuiSetState(MainWindow, 20, 1);
    Event(20);  // the remembered items were reset: "kurz" and 0,5 / 0,0 are shown
    EXPECT_EQ(GuiGetState(MainWindow, 320), 0);
    EXPECT_EQ(SnowDurationClass, 2);
    EXPECT_EQ(SnowPsi0, 0.5f);
    EXPECT_EQ(SnowPsi2, 0.0f);
}

} // namespace

namespace {

// Closing the cross-section editor with "Berechnung nach EC" after snow was computed under DIN:
// check box 21 is still ticked, and the refresh sequence runs the compute switch after the snow
// switch. Under EC the snow is entered directly, so field 54 must stay open for it.
TEST_F(LoadInputsTest, DirectSnowEntryStaysOpenWhenTheCodeTurnsFromDinToEc) {
    EnterThreeSpans();
    SelectTab(2);
    ChooseDin();
    GuiSetState(MainWindow, 20, 1);
    Event(20);
    ASSERT_EQ(GuiGetState(MainWindow, 21), 1);
    ASSERT_FALSE(Enabled(54));
    GuiSetState(MainWindow, 317, 0);
    GuiSetState(MainWindow, 318, 1);
    RefreshMainWindowAfterSectionEditor(0);  // "Beenden" of the editor with its EC option
    EXPECT_TRUE(Enabled(54));
    SetText(54, "");
    Type(54, "1.2");
    EXPECT_EQ(Text(54), "1.2");
    EXPECT_FLOAT_EQ(SnowLineLoad, 1.2f * 62.5f / 100.0f);
}

} // namespace

namespace {

// Free imposed loads of a span or cantilever that is taken away on the Geometrie tab must not stay
// in the load set when the user goes on to the point-load tab (which does not run the live-load
// field steps of the line-load tab): loads of absent fields are zero.
TEST_F(LoadInputsTest, FreeImposedLoadsOfRemovedFieldsGoWithTheField) {
    EnterThreeSpans();
    GuiSetState(MainWindow, 18, 1);
    Event(18);
    SetText(47, "1000");
    SelectTab(2);
    GuiSetState(MainWindow, 23, 0);
    Event(23);
    ASSERT_TRUE(Enabled(63));
    SetText(63, "1");
    SetText(66, "2");
    ComputeLoadsAndDrawLoadSketch();
    ASSERT_FLOAT_EQ(LiveLineLoads[3], 1.25f);
    SelectTab(1);
    Choose(3, 1);  // two spans
    GuiSetState(MainWindow, 18, 0);
    Event(18);
    SelectTab(3);
    ASSERT_EQ(GuiGetState(MainWindow, InputPanel), 3);
    EXPECT_EQ(Text(66), "");
    EXPECT_EQ(Text(63), "");
    EXPECT_FALSE(Enabled(66));
    EXPECT_FALSE(Enabled(63));
    EXPECT_EQ(LiveLineLoads[3], 0.0f);
    EXPECT_EQ(LiveLineLoads[0], 0.0f);
}

} // namespace
