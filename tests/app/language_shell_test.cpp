// The language switch on the real main window: titles and file names of a new project, captions,
// tooltips and list entries in the chosen language, every choice kept, the EN 1995-1-1 category
// list with its French garage categories, the partition row at its per-language places, the
// element codes, and the results and the project marked out of date.
#include "shell_fixture.h"

#include "catalogue/catalogue.h"
#include "input/input.h"
#include "section/section.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The catalogue loader's pause, kept for a person to see the waiting picture, is left out here.
class LanguageTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CatalogueLoadPauseMs = 0;
    }
    void TearDown() override {
        ElementSource = 0;
        CatalogueLoadPauseMs = 1000;
        ShellTest::TearDown();
    }
};

constexpr int German = 278, French = 279, Italian = 280;
constexpr int De = 1, Fr = 2, It = 3;

void Switch(int command) { HandleEvent(ShellTest::CommandEvent(MainWindow, command)); }

// Hands every event the toolkit has queued to the loop, as the loop's turns would.
void RunQueuedEvents() {
    GuiEvent event;
    while (GuiPollEvent(&event)) HandleEvent(event);
}

std::vector<std::string> Items(int control) {
    std::vector<std::string> items;
    for (int i = 0; i < GuiCountItems(MainWindow, control); ++i) items.push_back(GuiGetItemText(MainWindow, control, i));
    return items;
}

// The line-load tab in view, so that a person can reach its options.
void ShowLineLoadTab() { GuiSetState(MainWindow, InputPanel, 2); }

const std::string TitlePrefix = "   TARVOLIN QDM v8.08  -  ";

// ---- Title and file name ----------------------------------------------------------------------

TEST_F(LanguageTest, NewProjectIsCalledNeuNouveauOrNuovoInTitleAndFileName) {
    ASSERT_TRUE(StartProgram());
    const struct {
        int command;
        const char *name;
    } cases[] = {{French, "nouveau"}, {Italian, "nuovo"}, {German, "neu"}, {Italian, "nuovo"}, {French, "nouveau"}};
    for (const auto &c : cases) {
        Switch(c.command);
        EXPECT_EQ(GuiGetWindowTitle(MainWindow), TitlePrefix + c.name) << c.name;
        EXPECT_EQ(ProjectFileName, c.name);
    }
}

TEST_F(LanguageTest, SavedOrOpenedProjectKeepsItsFileNameInTheTitle) {
    ASSERT_TRUE(StartProgram());
    GuiSetWindowTitle(MainWindow, TitlePrefix + "Halle 3.qdm");
    ProjectFileName = "Halle 3.qdm";
    Switch(French);
    EXPECT_EQ(GuiGetWindowTitle(MainWindow), TitlePrefix + "Halle 3.qdm");
    EXPECT_EQ(ProjectFileName, "Halle 3.qdm");
}

// ---- Texts of the main window ----------------------------------------------------------------

TEST_F(LanguageTest, CaptionsTooltipsTabsAndListsTakeTheSameLinesInTheNewLanguage) {
    ASSERT_TRUE(StartProgram());
    Switch(Italian);
    EXPECT_EQ(GuiGetText(MainWindow, 2), "Numero di campate");
    const struct {
        int control, line;
    } captions[] = {{2, 35}, {20, 47}, {114, 39}, {120, 45}, {157, 3}, {202, 6}, {217, 64}, {248, 182}, {316, 166},
                    {325, 184}};
    for (const auto &c : captions)
        EXPECT_EQ(GuiGetText(MainWindow, c.control), LabelTableAll[c.line][It]) << "control " << c.control;
    EXPECT_EQ(GuiGetToolBarTooltip(MainWindow, MainToolBar, 273), "Apri");
    EXPECT_EQ(GuiGetToolBarTooltip(MainWindow, MainToolBar, 277), LabelTableAll[165][It]);
    EXPECT_EQ(GuiGetToolBarTooltip(MainWindow, MainToolBar, 279), "français");  // fixed texts
    EXPECT_EQ(GuiGetTooltip(MainWindow, 247), LabelTableAll[193][It]);
    EXPECT_EQ(GuiGetTooltip(MainWindow, 325), LabelTableAll[188][It]);
    const int tabLines[4] = {5, 34, 46, 114};
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(GuiGetTabPageCaption(MainWindow, InputPanel, page), LabelTableAll[tabLines[page]][It]);
    EXPECT_EQ(Items(11), (std::vector<std::string>{"Selezionare", "Abete rosso (con nodi)", "Abete bianco (senza nodi)"}));
    EXPECT_EQ(GuiGetItemText(MainWindow, 9, 8), LabelTableAll[181][It]);
    EXPECT_EQ(GuiGetItemText(MainWindow, 5, 0), "istantanea");
    EXPECT_EQ(GuiGetItemText(MainWindow, 320, 1), LabelTableAll[53][It]);
    EXPECT_EQ(GuiGetText(MainWindow, 22), "Graniglia");  // no fill: the caption of line 54
    // Label 151 shows the duration class chosen in list 5 until the category applies its own.
    EXPECT_EQ(GuiGetText(MainWindow, 151), GuiGetText(MainWindow, 5));
    // The banner of the language.
    EXPECT_EQ(MaterialTabPicture, StartPicture);
}

TEST_F(LanguageTest, FillCheckNamesTheInsulationOfTheElement) {
    ASSERT_TRUE(StartProgram());
    FillKind = 2;
    Switch(French);
    EXPECT_EQ(GuiGetText(MainWindow, 22), "Isolation");
    FillKind = 0;
}

TEST_F(LanguageTest, HeightPlaceholderIsRelabelledOnlyWhileItIsShown) {
    ASSERT_TRUE(StartProgram());
    Switch(French);
    EXPECT_EQ(GuiGetItemText(MainWindow, 10, 0), "Veuillez choisir");
    // With a series the list holds its heights, which no language changes.
    GuiSimulateChoose(MainWindow, 9, 7);
    RunQueuedEvents();
    const std::vector<std::string> heights = Items(10);
    ASSERT_FALSE(heights.empty());
    ASSERT_NE(heights[0], "Veuillez choisir");
    GuiSimulateChoose(MainWindow, 10, 2);
    RunQueuedEvents();
    const int height = GuiGetState(MainWindow, 10);
    Switch(Italian);
    EXPECT_EQ(Items(10), heights);
    EXPECT_EQ(GuiGetState(MainWindow, 10), height);
}

// ---- Every list and choice survives ------------------------------------------------------------

TEST_F(LanguageTest, FrenchAndBackToGermanLeavesEveryListAndChoiceAsItWas) {
    ASSERT_TRUE(StartProgram());
    // An element and load choices as a person makes them.
    for (auto [list, item] : {std::pair{9, 7}, {10, 2}, {11, 2}, {12, 3}, {13, 1}, {16, 1}}) {
        GuiSimulateChoose(MainWindow, list, item);
        RunQueuedEvents();
    }
    GuiSetState(MainWindow, 320, 1);
    ShowLineLoadTab();
    GuiSimulateChoose(MainWindow, 4, 5);
    GuiSimulateClick(MainWindow, 27);
    RunQueuedEvents();
    ASSERT_EQ(GuiGetState(MainWindow, 9), 7);
    ASSERT_EQ(GuiGetState(MainWindow, 11), 2);
    ASSERT_EQ(GuiGetState(MainWindow, 4), 5);
    ASSERT_EQ(GuiGetState(MainWindow, 27), 1);

    const int lists[] = {9, 8, 10, 11, 12, 13, 16, 4, 5, 7, 320, 321, 3, 14, 15};
    std::vector<std::vector<std::string>> before;
    std::vector<int> states;
    for (int list : lists) {
        before.push_back(Items(list));
        states.push_back(GuiGetState(MainWindow, list));
    }

    Switch(French);
    EXPECT_EQ(GuiGetItemText(MainWindow, 11, 2), "Sapin blanc (sans nœuds)");
    EXPECT_EQ(GuiGetItemText(MainWindow, 4, 5), TextTableAll[884][Fr]);
    Switch(German);

    for (std::size_t k = 0; k < std::size(lists); ++k) {
        EXPECT_EQ(Items(lists[k]), before[k]) << "list " << lists[k];
        EXPECT_EQ(GuiGetState(MainWindow, lists[k]), states[k]) << "list " << lists[k];
    }
    EXPECT_EQ(GuiGetState(MainWindow, 25), 0);
    EXPECT_EQ(GuiGetState(MainWindow, 26), 0);
    EXPECT_EQ(GuiGetState(MainWindow, 27), 1);
}

// ---- EN 1995-1-1 categories ---------------------------------------------------------------------

TEST_F(LanguageTest, RoofCategoryHIsEntry13InGermanAnd15InFrench) {
    ASSERT_TRUE(StartProgram());
    ASSERT_EQ(GuiGetState(MainWindow, 318), 1);
    ASSERT_EQ(GuiCountItems(MainWindow, 4), 14);
    GuiSimulateChoose(MainWindow, 4, 13);
    RunQueuedEvents();
    ASSERT_EQ(GuiGetText(MainWindow, 4), TextTableAll[892][De]);
    // An own cross-section of 62.5 cm width, which the switch leaves as it is.
    ElementSource = 2;
    ElementWidth = 62.5f;

    Switch(French);
    EXPECT_EQ(GuiCountItems(MainWindow, 4), 16);
    EXPECT_EQ(GuiGetState(MainWindow, 4), 15);
    EXPECT_EQ(GuiGetText(MainWindow, 4), TextTableAll[892][Fr]);
    EXPECT_EQ(GuiGetItemText(MainWindow, 4, 13), TextTableAll[968][Fr]);
    EXPECT_EQ(GuiGetItemText(MainWindow, 4, 14), TextTableAll[969][Fr]);
    // The French roof load applies at once: 0.8 kN/m² on 62.5 cm of element width.
    EXPECT_FLOAT_EQ(CategoryLiveLineLoad, 0.5f);

    Switch(German);
    EXPECT_EQ(GuiCountItems(MainWindow, 4), 14);
    EXPECT_EQ(GuiGetState(MainWindow, 4), 13);
    EXPECT_EQ(GuiGetText(MainWindow, 4), "H   - nicht begehbare Dächer                (0,4 kN/m²)");
    EXPECT_FLOAT_EQ(CategoryLiveLineLoad, 0.25f);  // 0.4 kN/m² in German and Italian
}

TEST_F(LanguageTest, FrenchTwiceKeepsTheSixteenFrenchCategories) {
    ASSERT_TRUE(StartProgram());
    Switch(French);
    GuiSimulateChoose(MainWindow, 4, 15);
    RunQueuedEvents();
    const std::vector<std::string> french = Items(4);
    ASSERT_EQ(french.size(), 16u);
    Switch(French);
    EXPECT_EQ(Items(4), french);
    EXPECT_EQ(GuiGetState(MainWindow, 4), 15);
}

TEST_F(LanguageTest, FrenchGarageCategoryBecomesKeineInGermanOrItalian) {
    for (int garage : {13, 14})
        for (int target : {German, Italian}) {
            SCOPED_TRACE("garage entry " + std::to_string(garage) + ", command " + std::to_string(target));
            ASSERT_TRUE(StartProgram());
            Switch(French);
            GuiSimulateChoose(MainWindow, 4, garage);
            RunQueuedEvents();
            ASSERT_EQ(GuiGetState(MainWindow, 4), garage);
            Switch(target);
            EXPECT_EQ(GuiCountItems(MainWindow, 4), 14);
            EXPECT_EQ(GuiGetState(MainWindow, 4), 0);
            EXPECT_EQ(GuiGetText(MainWindow, 4), TextTableAll[879][target == German ? De : It]);
            EXPECT_EQ(CategoryLiveLineLoad, 0.0f);
            GuiCloseWindow(MainWindow);
            GuiReleaseInstanceLock();
        }
}

// The remembered category follows the carried-over entry: a refill of the list (design code,
// editor button) must not turn the roof into a garage.
TEST_F(LanguageTest, RefillAfterTheSwitchSelectsTheSameCategory) {
    ASSERT_TRUE(StartProgram());
    GuiSimulateChoose(MainWindow, 4, 13);
    RunQueuedEvents();
    Switch(French);
    ConfigureLoadInputsForCode();
    EXPECT_EQ(GuiGetState(MainWindow, 4), 15);
    EXPECT_EQ(GuiGetText(MainWindow, 4), TextTableAll[892][Fr]);
}

TEST_F(LanguageTest, DinCategoriesAreRelabelledInPlace) {
    ASSERT_TRUE(StartProgram());
    GuiSetState(MainWindow, 318, 0);
    GuiSetState(MainWindow, 317, 1);
    ConfigureLoadInputsForCode();
    ASSERT_EQ(GuiCountItems(MainWindow, 4), 20);
    GuiSimulateChoose(MainWindow, 4, 18);
    RunQueuedEvents();
    Switch(French);
    ASSERT_EQ(GuiCountItems(MainWindow, 4), 20);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(GuiGetItemText(MainWindow, 4, k), LabelTableAll[77 + k][Fr]) << k;
    EXPECT_EQ(GuiGetState(MainWindow, 4), 18);
}

// ---- Lists of the element ------------------------------------------------------------------------

TEST_F(LanguageTest, AcousticClassicSeriesKeepTheirSlotProfiles) {
    ASSERT_TRUE(StartProgram());
    // The Sonvara Q3 series with its slot profiles, as the element lists build them.
    GuiSetState(MainWindow, 9, 4);
    UpdateElementLists();
    ASSERT_EQ(GuiCountItems(MainWindow, 12), 5);
    GuiSetState(MainWindow, 12, 2);
    Switch(French);
    EXPECT_EQ(Items(12), (std::vector<std::string>{"Veuillez choisir", "625-95-30", "625-105-20", "625-126-30", "625-136-20"}));
    EXPECT_EQ(GuiGetState(MainWindow, 12), 2);
    EXPECT_EQ(ElementCodes.ProfileCode, "625-105-20");
}

TEST_F(LanguageTest, OtherSeriesGetTheFourSoffitKinds) {
    ASSERT_TRUE(StartProgram());
    GuiSetState(MainWindow, 9, 1);
    UpdateElementLists();
    Switch(Italian);
    EXPECT_EQ(Items(12), (std::vector<std::string>{"Selezionare", "chiuso", "riflettente", "Acustico"}));
}

TEST_F(LanguageTest, AdditionalLayerListWithZ1pIsRebuiltWithItsFourEntries) {
    ASSERT_TRUE(StartProgram());
    GuiClearItems(MainWindow, 13);
    for (const std::string &item : {LabelTable[21], LabelTable[22], TextTable[630], LabelTable[23]})
        GuiAddItem(MainWindow, 13, -1, item);
    GuiSetState(MainWindow, 13, 2);
    Switch(Italian);
    EXPECT_EQ(Items(13), (std::vector<std::string>{LabelTableAll[21][It], LabelTableAll[22][It], TextTableAll[630][It],
                                                   LabelTableAll[23][It]}));
    EXPECT_EQ(GuiGetState(MainWindow, 13), 2);
    EXPECT_EQ(ElementCodes.AdditionalLayerCode, TextTableAll[457][It]);  // "Z1p" in Italian
}

struct CodeCase {
    int wood, profile, layer, command;
    const char *woodCode, *profileCode, *layerCode;
};

TEST_F(LanguageTest, ElementCodesFollowTheChosenTextsInEveryLanguage) {
    const CodeCase cases[] = {
        {1, 1, 0, German, "FI", "", ""},
        {2, 2, 1, German, "WT", "reflektierend", "Z1"},
        {1, 2, 2, French, "Ép", "reflektierend", "CA2"},  // the reflecting code is German in every language
        {2, 3, 1, Italian, "AB", "Acustico", "SS1"},  // the acoustic code reads as its list item
        {0, 0, 0, French, "", "Veuillez choisir", ""},
    };
    for (const CodeCase &c : cases) {
        SCOPED_TRACE(std::string(c.woodCode) + " / " + c.profileCode + " / " + c.layerCode);
        ASSERT_TRUE(StartProgram());
        GuiSetState(MainWindow, 9, 1);
        UpdateElementLists();  // the lists of the series, as its handler leaves them
        GuiSetState(MainWindow, 11, c.wood);
        GuiSetState(MainWindow, 12, c.profile);
        GuiSetState(MainWindow, 13, c.layer);
        Switch(c.command);
        EXPECT_EQ(ElementCodes.WoodCode, c.woodCode);
        EXPECT_EQ(ElementCodes.ProfileCode, c.profileCode);
        EXPECT_EQ(ElementCodes.AdditionalLayerCode, c.layerCode);
        GuiCloseWindow(MainWindow);
        GuiReleaseInstanceLock();
    }
}

// ---- Partition row -------------------------------------------------------------------------------

struct PartitionPlaces {
    int command;
    int labelX, noneX, noneW;
    const char *label, *none;
};

TEST_F(LanguageTest, PartitionRowIsCreatedAgainAtThePlacesOfTheLanguage) {
    ASSERT_TRUE(StartProgram());
    const PartitionPlaces cases[] = {
        {French, 535, 618, 48, "Cloisons:", "aucune"},
        {Italian, 525, 608, 58, "Tramezzi:", "nessuno"},
        {German, 535, 618, 48, "Trennwand:", "keine"},
    };
    ShowLineLoadTab();
    for (const PartitionPlaces &c : cases) {
        SCOPED_TRACE(c.label);
        GuiSimulateClick(MainWindow, 26);
        RunQueuedEvents();
        Switch(c.command);
        EXPECT_EQ(GuiGetControlKind(MainWindow, 143), GUI_CONTROL_LABEL);
        EXPECT_EQ(GuiGetText(MainWindow, 143), c.label);
        EXPECT_EQ(GuiControlX(MainWindow, 143), c.labelX);
        EXPECT_EQ(GuiControlWidth(MainWindow, 143), 120);
        EXPECT_EQ(GuiGetText(MainWindow, 25), c.none);
        // "keine" keeps its place unless the label's letters would touch its circle, as the
        // wider German "Trennwand:" does in the screen font: then it stands a blank behind them.
        const GuiTextInk label = GuiCaptionInk(MainWindow, 143);
        ASSERT_FALSE(label.runs.empty());
        const int labelEnd = label.runs.back().x + label.runs.back().w;
        EXPECT_GE(GuiControlX(MainWindow, 25), c.noneX);
        EXPECT_GT(GuiCaptionInk(MainWindow, 25).indicator.x, labelEnd);
        if (GuiControlX(MainWindow, 25) > c.noneX) EXPECT_EQ(GuiCaptionInk(MainWindow, 25).indicator.x, labelEnd + 4);
        EXPECT_EQ(GuiControlWidth(MainWindow, 25), c.noneW);
        EXPECT_EQ(GuiControlX(MainWindow, 26), 670);
        EXPECT_EQ(GuiControlWidth(MainWindow, 26), 66);
        EXPECT_EQ(GuiControlX(MainWindow, 27), 747);
        EXPECT_EQ(GuiControlWidth(MainWindow, 27), 65);
        for (int option : {25, 26, 27}) EXPECT_EQ(GuiControlY(MainWindow, option), 124);
        // The choice is kept, and the three options still form one group.
        EXPECT_EQ(GuiGetState(MainWindow, 26), 1);
        GuiSimulateClick(MainWindow, 27);
        RunQueuedEvents();
        EXPECT_EQ(GuiGetState(MainWindow, 26), 0);
        EXPECT_EQ(GuiGetState(MainWindow, 27), 1);
    }
}

TEST_F(LanguageTest, PartitionOptionsStayDisabledWithFreeImposedLoads) {
    ASSERT_TRUE(StartProgram());
    ShowLineLoadTab();
    GuiSimulateClick(MainWindow, 23);  // free imposed loads per field
    RunQueuedEvents();
    ASSERT_FALSE(GuiControlEnabled(MainWindow, 26));
    Switch(French);
    for (int option : {25, 26, 27}) EXPECT_FALSE(GuiControlEnabled(MainWindow, option)) << option;
    EXPECT_EQ(GuiGetState(MainWindow, 25), 1);
}

// ---- Results and project out of date -----------------------------------------------------------

TEST_F(LanguageTest, SwitchingRequiresANewCalculationAndMarksTheProjectModified) {
    ASSERT_TRUE(StartProgram());
    CalculationCurrentFlag = 1;
    ProjectSavedFlag = 1;
    ResultPanelShownFlag = 1;
    GuiEnableToolBarButton(MainWindow, MainToolBar, 275, true);
    GuiEnableToolBarButton(MainWindow, MainToolBar, 276, true);
    GuiEnableControl(MainWindow, 324, true);
    GuiEnableControl(MainWindow, 325, true);
    CatalogueRecordSelectedFlag = 1;
    Switch(German);  // the language in force: the same steps run
    EXPECT_EQ(CalculationCurrentFlag, 0);
    EXPECT_EQ(ProjectSavedFlag, 0);
    EXPECT_EQ(ResultPanelShownFlag, 0);
    EXPECT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 275));
    EXPECT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 276));
    EXPECT_FALSE(GuiControlEnabled(MainWindow, 324));
    EXPECT_FALSE(GuiControlEnabled(MainWindow, 325));
    EXPECT_EQ(CatalogueRecordSelectedFlag, 0);
    EXPECT_EQ(GuiGetWindowTitle(MainWindow), TitlePrefix + "neu");
}

// An own cross-section is no catalogue element: reading "the element" again must not clear its
// width and the point loads the user entered.
TEST_F(LanguageTest, OwnCrossSectionKeepsItsWidthAndPointLoads) {
    ASSERT_TRUE(StartProgram());
    ElementSource = 2;
    GuiSetState(MainWindow, 9, 0);
    ElementWidth = 62.5f;
    GuiSetText(MainWindow, 70, "3.5");
    GuiSetText(MainWindow, 91, "1200");
    Switch(Italian);
    EXPECT_EQ(ElementWidth, 62.5f);
    EXPECT_EQ(GuiGetText(MainWindow, 70), "3.5");
    EXPECT_EQ(GuiGetText(MainWindow, 91), "1200");
    EXPECT_EQ(ProjectSavedFlag, 0);
}

TEST_F(LanguageTest, AnyOtherLanguageNumberCountsAsGerman) {
    ASSERT_TRUE(StartProgram());
    Switch(French);
    LanguageIndex = 7;  // as a damaged project file might leave it
    ApplyLanguage();
    EXPECT_EQ(LanguageIndex, 1);
    EXPECT_EQ(LabelTable[1], "neu");
    EXPECT_EQ(GuiGetWindowTitle(MainWindow), TitlePrefix + "neu");
}

TEST_F(LanguageTest, FrenchOnlyMessageLinesAreEmptyInGermanAndItalian) {
    ASSERT_TRUE(StartProgram());
    Switch(Italian);
    EXPECT_EQ(TextTable[968], "");
    EXPECT_EQ(TextTable[969], "");
    Switch(French);
    EXPECT_NE(TextTable[968], "");
    EXPECT_NE(TextTable[969], "");
}

} // namespace
