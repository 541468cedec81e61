// Whole design sessions on the real main window, as an engineer works: a catalogue element chosen
// on the Material tab, a two-span system and its loads entered, the calculation pressed and its
// design moments checked against the continuous beam worked out by hand; an own section applied in
// the cross-section editor; the project saved and opened again; the language switched; and every
// kind of input change taking the results away until the next calculation.
#include "shell_fixture.h"
#include "main_window_actions.h"

#include "analysis/analysis.h"
#include "program/conventions.h"
#include "input/input.h"
#include "section/section.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int GeometryTab = 1, LineLoadTab = 2;
constexpr int SpanCountList = 3, Span1Field = 48, Span2Field = 49;
constexpr int ExtraDead1Field = 57, ExtraDead2Field = 58, Live1Field = 64, Live2Field = 65;
constexpr int LiveByCategoryBox = 23;
constexpr int SeriesList = 9, HeightList = 10, WoodList = 11, ProfileList = 12, LayerList = 13;
constexpr int UtilisationSaggingField = 98;
constexpr int FreeSectionBox = 248, EditorButton = 246, EditorApplyButton = 1234;

class WorkflowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(StartProgram());
        Pump();
        GuiTestClearShown();
    }
    void TearDown() override {
        ElementSource = 0;
        for (const std::string &path : tempFiles_) std::remove(path.c_str());
        ShellTest::TearDown();
    }

    static void Command(int command) {
        GuiSimulateToolBarClick(MainWindow, MainToolBar, command);
        Pump();
    }
    // Clicks into the field, empties it as a person selecting its text would, types the new entry
    // and leaves the field for `leaveTo`.
    static void TypeInto(int window, int control, const std::string &text, int leaveTo) {
        GuiSimulateFocus(window, control);
        Pump();
        GuiSetText(window, control, "");
        GuiSimulateTyping(window, control, text);
        Pump();
        GuiSetFocus(window, leaveTo);
        Pump();
    }
    // A main window field, left for the tab control.
    static void Type(int control, const std::string &text) { TypeInto(MainWindow, control, text, InputPanel); }
    // A field of the cross-section editor, which reads its fields when they lose the focus.
    static void EditorType(int control, const std::string &text) {
        TypeInto(SectionEditorWindow, control, text, 6009);
    }
    static std::string Text(int control) { return GuiGetText(MainWindow, control); }
    // In the open editor: three longitudinal layers of these thicknesses (mm), each one board over
    // the 625 mm width, applied.
    static void ApplyOwnThreeLayers(const char *bottom, const char *middle, const char *top) {
        const char *thickness[4] = {"", bottom, middle, top};
        for (int i = 1; i <= 3; ++i) {
            EditorType(5030 + i, thickness[i]);
            EditorType(5050 + i, "625");
        }
        EditorType(6007, "625");
        Click(EditorApplyButton, SectionEditorWindow);
    }
    // The free cross-section mode behind its access code, as the check box 248 asks for it.
    void EnterFreeSectionMode() {
        const std::string accessFile = TempPath("access");
        {
            std::ofstream out(accessFile);
            out << MakeAccessLine("Balken") << "\n";
        }
        ASSERT_EQ(chmod(accessFile.c_str(), 0600), 0);
        ASSERT_EQ(setenv("QDM_ACCESS_FILE", accessFile.c_str(), 1), 0);
        GuiTestQueueInputAnswer(true, "Balken");
        Click(FreeSectionBox);
        unsetenv("QDM_ACCESS_FILE");
        ASSERT_EQ(FreeSectionModeFlag, 1);
        ASSERT_TRUE(GuiControlEnabled(MainWindow, EditorButton));
    }
    static int State(int control) { return GuiGetState(MainWindow, control); }

    // Velda Q3, spruce, closed soffit, no additional layer, the third height of the list.
    static void ChooseCatalogueElement() {
        Choose(SeriesList, 1);
        Choose(WoodList, 1);
        Choose(ProfileList, 1);
        Choose(LayerList, 0);
        Choose(HeightList, 2);
    }
    // Two spans of 4.50 m, 1.0 kN/m2 additional permanent load and 2.8 kN/m2 imposed load free per
    // span; the line-load tab then enables the calculate button.
    static void EnterSystemAndLoads() {
        Choose(InputPanel, GeometryTab);
        Choose(SpanCountList, 1);
        Type(Span1Field, "4500");
        Type(Span2Field, "4500");
        Choose(InputPanel, LineLoadTab);
        if (State(LiveByCategoryBox) == 1) Click(LiveByCategoryBox);
        Type(ExtraDead1Field, "1.0");
        Type(ExtraDead2Field, "1.0");
        Type(Live1Field, "2.8");
        Type(Live2Field, "2.8");
    }
    static void PressCalculate() { Click(CalculateButton); }
    // The catalogue element on the two-span system, calculated: the results are current.
    static void CalculateCatalogueTwoSpans() {
        ChooseCatalogueElement();
        EnterSystemAndLoads();
        PressCalculate();
        ASSERT_EQ(CalculationCurrentFlag, 1);
    }
    // Through the geometry tab to the line-load tab, which enables the calculate button, and
    // calculated again: the same input gives the same utilisation ratios as `before`.
    static void RecalculateExpecting(const std::vector<float> &before) {
        Choose(InputPanel, GeometryTab);
        Choose(InputPanel, LineLoadTab);
        ASSERT_TRUE(GuiControlEnabled(MainWindow, CalculateButton));
        PressCalculate();
        ASSERT_EQ(CalculationCurrentFlag, 1);
        EXPECT_EQ(Ratios(), before);
    }

    static std::vector<float> Ratios() { return std::vector<float>(UtilisationRatios, UtilisationRatios + 6); }

    // The picture the calculate button shows (0 when none matches).
    int ButtonPicture() { return CalculateButtonPicture(TempPath("")); }
    std::string TempPath(const std::string &name) {
        std::string path = ::testing::TempDir() + "qdm-workflow-" + std::to_string(getpid()) + "-" + name;
        tempFiles_.push_back(path);
        return path;
    }
    static std::string FileBytes(const std::string &path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> tempFiles_;
};

// ---- Hand values of two equal spans ------------------------------------------------------------

// Two equal spans L under g on both and q by pattern (N/mm, mm, N mm).
struct TwoEqualSpans {
    double L, g, q;
    // Span 1 at x from the end support: simply supported share plus the support moment's share
    // (-gL^2/8 with both spans loaded; -qL^2/16 from q on span 1 alone, the same from span 2 alone).
    double Mg(double x) const { return g * x * (L - x) / 2.0 - g * L * L / 8.0 * x / L; }
    double Mq1(double x) const { return q * x * (L - x) / 2.0 - q * L * L / 16.0 * x / L; }
    double Mq2(double x) const { return -q * L * L / 16.0 * x / L; }
};

// EN 1995-1-1, service class 1, no snow, imposed load short-term with psi0 0.7: permanent and
// imposed factor and k_mod of the five combinations; gamma_M 1.3 of solid timber.
struct Combination {
    double G, Q, Kmod;
};
constexpr Combination kCombinations[5] = {
    {1.35, 0.0, 0.6}, {1.35, 0.0, 0.9}, {1.35, 1.5, 0.9}, {1.35, 1.5 * 0.7, 0.9}, {1.35, 1.5, 0.9}};
constexpr double kGammaM = 1.3;

// The governing stored design moments (design value * gamma_M / k_mod), sagging and hogging.
struct StoredMoments {
    double Sagging, Hogging;
};
StoredMoments WorkStoredMoments(const TwoEqualSpans &b) {
    StoredMoments r{0.0, 0.0};
    for (const Combination &c : kCombinations) {
        double sag = 0.0;
        for (int i = 0; i <= 100000; ++i) {
            const double x = b.L * i / 100000.0;
            sag = std::max(sag, c.G * b.Mg(x) + c.Q * std::max(0.0, b.Mq1(x)) + c.Q * std::max(0.0, b.Mq2(x)));
        }
        const double hog = -(c.G * b.g + c.Q * b.q) * b.L * b.L / 8.0;
        const double eta = kGammaM / c.Kmod;
        r.Sagging = std::max(r.Sagging, sag * eta);
        r.Hogging = std::min(r.Hogging, hog * eta);
    }
    return r;
}

// ---- 1. Catalogue element to verdict --------------------------------------------------------------

TEST_F(WorkflowTest, CatalogueElementOnTwoSpansGivesTheDesignMomentsOfTheContinuousBeam) {
    ChooseCatalogueElement();
    ASSERT_EQ(ElementDesignation, "Velda Q3 196 GE FI");
    ASSERT_EQ(Text(HeightList), "196");
    // The record reached the section model: its five layers, its height within the 2 % gate.
    EXPECT_EQ(LayerCount, 5);
    EXPECT_NEAR(SectionHeight, 196.0f, 0.02f * 196.0f);
    EXPECT_EQ(ElementWidth, 62.5f);
    // Timber of 4 to 6 kN/m3 over 625 mm x 196 mm with its joints and slots: 20 to 75 kg/m.
    EXPECT_GT(SectionMassPerMetre, 20.0f);
    EXPECT_LT(SectionMassPerMetre, 75.0f);

    EnterSystemAndLoads();
    ASSERT_TRUE(GuiControlEnabled(MainWindow, CalculateButton));
    ASSERT_EQ(State(318), 1) << "EN 1995-1-1 at start";
    ASSERT_EQ(LiveLoadDurationClass, 2);
    ASSERT_FLOAT_EQ(LiveLoadPsi0, 0.7f);
    ASSERT_EQ(State(22), 0) << "no fill";
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);

    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(std::isfinite(UtilisationRatios[k])) << k;
        EXPECT_GT(UtilisationRatios[k], 0.01f) << k;
        EXPECT_LT(UtilisationRatios[k], 1.0f) << k << ": a 196 mm element over 4.5 m under 2.8 kN/m2 passes";
    }

    // Self weight from the section's mass, the area loads over the 0.625 m element width.
    const double g = SectionMassPerMetre * 9.81 / 1000.0 + 1.0 * 0.625, q = 2.8 * 0.625;
    const StoredMoments hand = WorkStoredMoments({4500.0, g, q});
    EXPECT_NEAR(MomentExtremes.GoverningSagging, hand.Sagging, 1e-3 * hand.Sagging);
    EXPECT_NEAR(MomentExtremes.GoverningHogging, hand.Hogging, 1e-3 * -hand.Hogging);
    // Equal spans of one section: one resistance, and the ratio is the stored moment over it.
    EXPECT_EQ(FieldMomentResistancePos[1], FieldMomentResistancePos[2]);
    EXPECT_NEAR(UtilisationRatios[0] * FieldMomentResistancePos[1], hand.Sagging, 1e-3 * hand.Sagging);
    EXPECT_NEAR(UtilisationRatios[1] * -FieldMomentResistanceNeg[1], -hand.Hogging, 1e-3 * -hand.Hogging);
    // Under this much imposed load a combination with it governs the hogging, not dead load alone.
    EXPECT_GE(MomentExtremes.HoggingCombination, 3);

    // The panel shows, over the banner, with the pass picture on the button.
    EXPECT_EQ(ResultPanelShownFlag, 1);
    EXPECT_TRUE(GuiControlVisible(MainWindow, UtilisationSaggingField));
    EXPECT_FALSE(GuiControlVisible(MainWindow, BannerImageControl));
    EXPECT_NEAR(TextToFloat(Text(UtilisationSaggingField)), UtilisationRatios[0], 0.006);
    EXPECT_EQ(ButtonPicture(), ChecksPassedPicture);
    EXPECT_TRUE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 275));
}

// ---- 2. Own cross-section -----------------------------------------------------------------------

TEST_F(WorkflowTest, OwnSectionFromTheEditorIsTheOneTheCalculationUses) {
    EnterFreeSectionMode();
    Click(EditorButton);
    ASSERT_TRUE(GuiWindowExists(SectionEditorWindow));
    EXPECT_FALSE(GuiWindowEnabled(MainWindow));
    ASSERT_EQ(LayerCount, 3);
    // Three longitudinal C24 layers of 40, 60 and 40 mm, each one board over the 625 mm width.
    ApplyOwnThreeLayers("40", "60", "40");
    EXPECT_EQ(GuiTestShown().size(), 1u) << "only the access prompt: the section is accepted without a message";
    ASSERT_EQ(ElementSource, 2);
    EXPECT_FALSE(GuiWindowExists(SectionEditorWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
    EXPECT_EQ(SectionHeight, 140.0f);

    EnterSystemAndLoads();
    ASSERT_TRUE(GuiControlEnabled(MainWindow, CalculateButton));
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);

    // Longitudinal layers glued over their whole width act as one rigid section at every span:
    // E * sum(b t^3 / 12 + A d^2) about the middle, E 11000 N/mm2 of C24.
    const double b = 625.0, t[3] = {40.0, 60.0, 40.0}, z[3] = {20.0, 70.0, 120.0}, h = 140.0;
    double I = 0.0;
    for (int i = 0; i < 3; ++i) I += b * t[i] * t[i] * t[i] / 12.0 + b * t[i] * (z[i] - h / 2.0) * (z[i] - h / 2.0);
    const double EI = 11000.0 * I;
    EXPECT_NEAR(FieldStiffness[1], EI, 1e-5 * EI);
    EXPECT_NEAR(FieldStiffness[2], EI, 1e-5 * EI);
    // Bending resistance f_m W with the finger joints of the outer layers (on for a new section),
    // which take their 6 mm tip out of the 40 mm edge layer; shear f_v b h / 1.5 with f_v 2.0.
    const double MR = 24.0 * b * h * h / 6.0 * (1.0 - 6.0 / 40.0), VR = 2.0 * b * h / 1.5;
    EXPECT_NEAR(FieldMomentResistancePos[1], MR, 1e-4 * MR);
    EXPECT_NEAR(FieldMomentResistanceNeg[1], -MR, 1e-4 * MR);
    EXPECT_NEAR(FieldShearResistance[1], VR, 1e-4 * VR);
    // Self weight of 5 kN/m3 timber over 625 mm x 140 mm, the loads as in the catalogue case.
    EXPECT_NEAR(SelfWeightLineLoad, 5.0e-6 * b * h, 1e-6);
    const StoredMoments hand = WorkStoredMoments({4500.0, 5.0e-6 * b * h + 1.0 * 0.625, 2.8 * 0.625});
    EXPECT_NEAR(UtilisationRatios[0], hand.Sagging / MR, 1e-3 * hand.Sagging / MR);
    EXPECT_NEAR(UtilisationRatios[1], -hand.Hogging / MR, 1e-3 * -hand.Hogging / MR);
    EXPECT_EQ(ResultPanelShownFlag, 1);
}

// ---- 3. Project round trip ------------------------------------------------------------------------

TEST_F(WorkflowTest, SavedProjectOpensToTheSameResultsAndSavesToTheSameBytes) {
    ASSERT_NO_FATAL_FAILURE(CalculateCatalogueTwoSpans());
    const std::vector<float> before = Ratios();

    // A cancelled save dialog writes nothing and leaves the project unsaved.
    GuiTestQueueFileAnswer("");
    Command(274);
    EXPECT_EQ(ProjectSavedFlag, 0);
    // The name as typed in the dialog: the program adds ".qdm" and shows the name in the title.
    const std::string stem = TempPath("erster"), first = TempPath("erster.qdm"), second = TempPath("second.qdm");
    GuiTestQueueFileAnswer(stem);
    Command(274);
    ASSERT_FALSE(FileBytes(first).empty());
    EXPECT_TRUE(FileBytes(stem).empty()) << "no file without the extension";
    EXPECT_EQ(ProjectSavedFlag, 1);
    const std::string name = stem.substr(stem.rfind('/') + 1);
    EXPECT_EQ(ProjectFileName, name);
    EXPECT_EQ(GuiGetWindowTitle(MainWindow), "   TARVOLIN QDM v8.08  -  " + name);

    // Something else on every tab.
    Choose(InputPanel, GeometryTab);
    Type(Span1Field, "5200");
    Choose(InputPanel, LineLoadTab);
    Type(Live1Field, "4.0");
    Choose(InputPanel, 0);
    Choose(HeightList, 4);
    ASSERT_NE(Text(HeightList), "196");

    GuiTestQueueFileAnswer(first);
    Command(273);
    EXPECT_EQ(ProjectFileName, name + ".qdm");
    EXPECT_EQ(GuiGetWindowTitle(MainWindow), "   TARVOLIN QDM v8.08  -  " + name + ".qdm");
    EXPECT_EQ(Text(HeightList), "196");
    EXPECT_EQ(ElementDesignation, "Velda Q3 196 GE FI");
    EXPECT_EQ(Text(Span1Field), "4500");
    EXPECT_EQ(Text(Live1Field), "2.8");
    EXPECT_EQ(CalculationCurrentFlag, 0);
    EXPECT_EQ(ProjectSavedFlag, 0);
    EXPECT_FALSE(GuiControlEnabled(MainWindow, CalculateButton));
    // The results of the inputs before the opening are gone.
    EXPECT_FALSE(GuiControlVisible(MainWindow, UtilisationSaggingField));
    EXPECT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 275));
    EXPECT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 276));
    EXPECT_EQ(ButtonPicture(), CalculationNeededPicture);

    ASSERT_NO_FATAL_FAILURE(RecalculateExpecting(before));

    GuiTestQueueFileAnswer(second);
    Command(274);
    EXPECT_EQ(FileBytes(second), FileBytes(first));
}

// ---- 4. Language switch ---------------------------------------------------------------------------

TEST_F(WorkflowTest, FrenchItalianAndBackKeepTheDesignAndAskForANewCalculation) {
    ASSERT_NO_FATAL_FAILURE(CalculateCatalogueTwoSpans());
    const std::vector<float> before = Ratios();
    const int lists[] = {SeriesList, 8, HeightList, WoodList, ProfileList, LayerList, 14, 15, 16, SpanCountList, 5, 7};
    std::vector<int> states;
    for (int list : lists) states.push_back(State(list));
    const int fields[] = {Span1Field, Span2Field, ExtraDead1Field, ExtraDead2Field, Live1Field, Live2Field};
    std::vector<std::string> texts;
    for (int field : fields) texts.push_back(Text(field));

    for (int command : {279, 280, 278}) {
        Command(command);
        SCOPED_TRACE(command);
        for (size_t k = 0; k < std::size(lists); ++k) EXPECT_EQ(State(lists[k]), states[k]) << "list " << lists[k];
        for (size_t k = 0; k < std::size(fields); ++k) EXPECT_EQ(Text(fields[k]), texts[k]) << "field " << fields[k];
        EXPECT_EQ(ElementDesignation, "Velda Q3 196 GE FI");
        EXPECT_EQ(CalculationCurrentFlag, 0);
        EXPECT_EQ(ProjectSavedFlag, 0);
        EXPECT_EQ(ResultPanelShownFlag, 0);
        EXPECT_FALSE(GuiControlVisible(MainWindow, UtilisationSaggingField));
        EXPECT_EQ(ButtonPicture(), CalculationNeededPicture);
        EXPECT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 275));
    }
    EXPECT_EQ(LanguageIndex, 1);
    EXPECT_TRUE(GuiControlEnabled(MainWindow, CalculateButton)) << "on the load tab the button stays usable";
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    EXPECT_EQ(Ratios(), before);
}

// ---- 5. Invalidation ------------------------------------------------------------------------------

TEST_F(WorkflowTest, AnyChangedInputHidesTheResultsUntilTheNextPress) {
    ChooseCatalogueElement();
    EnterSystemAndLoads();
    struct Change {
        const char *what;
        int tab;
        void (*apply)();
        bool newRatios;  // the change moves at least one utilisation
    };
    const Change changes[] = {
        {"span length", GeometryTab, [] { Type(Span1Field, "4700"); }, true},
        {"additional permanent load", LineLoadTab, [] { Type(ExtraDead1Field, "1.4"); }, true},
        {"imposed load", LineLoadTab, [] { Type(Live2Field, "3.5"); }, true},
        {"imposed-load duration class", LineLoadTab, [] { Choose(5, 2); }, true},
        {"imposed-load combination factors", LineLoadTab, [] { Choose(7, 3); }, true},
        {"permanent point load", 3, [] { Type(71, "2.0"); Type(78, "2000"); }, true},
        {"element height", 0, [] { Choose(HeightList, 3); }, true},
        {"wood of the soffit", 0, [] { Choose(WoodList, 2); }, false},
        {"service class", 0, [] { Choose(14, 1); }, true},
        {"vibration check", 0, [] { Choose(16, 1); }, false},
        {"snow", LineLoadTab, [] { Click(20); Type(54, "0.9"); }, true},
        {"fill", LineLoadTab, [] { Click(22); }, true},
        {"imposed loads by category", LineLoadTab, [] { Click(LiveByCategoryBox); Choose(4, 2); }, true},
        {"third span", GeometryTab, [] { Choose(SpanCountList, 2); Type(50, "3000"); }, true},
        {"left cantilever", GeometryTab, [] { Click(18); Type(47, "800"); }, true},
        {"additional layer", 0, [] { Choose(LayerList, 1); }, true},
        {"element series", 0, [] { Choose(SeriesList, 2); }, true},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.what);
        Choose(InputPanel, LineLoadTab);
        PressCalculate();
        ASSERT_EQ(CalculationCurrentFlag, 1);
        ASSERT_EQ(ResultPanelShownFlag, 1);
        const std::vector<float> before = Ratios();
        Choose(InputPanel, change.tab);
        change.apply();
        EXPECT_EQ(CalculationCurrentFlag, 0);
        EXPECT_EQ(ResultPanelShownFlag, 0);
        EXPECT_FALSE(GuiControlVisible(MainWindow, UtilisationSaggingField));
        EXPECT_TRUE(GuiControlVisible(MainWindow, BannerImageControl));
        EXPECT_EQ(ProjectSavedFlag, 0);
        EXPECT_EQ(ButtonPicture(), CalculationNeededPicture);
        // Back on the load tab the results stay away until the button is pressed again.
        Choose(InputPanel, LineLoadTab);
        EXPECT_EQ(ResultPanelShownFlag, 0);
        ASSERT_TRUE(GuiControlEnabled(MainWindow, CalculateButton));
        PressCalculate();
        EXPECT_EQ(CalculationCurrentFlag, 1);
        EXPECT_EQ(ResultPanelShownFlag, 1);
        if (change.newRatios) {
            EXPECT_NE(Ratios(), before) << "the new input gives new utilisations";
        }
    }
    EXPECT_GT(SnowLineLoad, 0.0f) << "the snow entered last is in the load set";
}

// ---- Further paths of a design session -----------------------------------------------------------

TEST_F(WorkflowTest, ProjectSavedInFrenchOpensInFrenchWithTheSameElementAndResults) {
    Command(279);
    ASSERT_NO_FATAL_FAILURE(CalculateCatalogueTwoSpans());
    const std::vector<float> before = Ratios();
    const std::string path = TempPath("francais.qdm");
    GuiTestQueueFileAnswer(path);
    Command(274);
    ASSERT_FALSE(FileBytes(path).empty());

    Command(278);
    Choose(InputPanel, 0);
    Choose(SeriesList, 0);
    ASSERT_EQ(LanguageIndex, 1);
    GuiTestQueueFileAnswer(path);
    Command(273);
    EXPECT_EQ(LanguageIndex, 2);
    EXPECT_EQ(GuiGetTabPageCaption(MainWindow, InputPanel, 0), LabelTableAll[5][2]);
    EXPECT_EQ(ElementDesignation, "Velda Q3 196 GE FI");
    EXPECT_EQ(LayerCount, 5);
    EXPECT_NEAR(SectionHeight, 196.0f, 0.02f * 196.0f);
    ASSERT_NO_FATAL_FAILURE(RecalculateExpecting(before));
}

TEST_F(WorkflowTest, ProjectNamedOnTheCommandLineOpensAtStartAndCalculatesAsSaved) {
    ASSERT_NO_FATAL_FAILURE(CalculateCatalogueTwoSpans());
    const std::vector<float> before = Ratios();
    const std::string path = TempPath("start.qdm");
    GuiTestQueueFileAnswer(path);
    Command(274);
    ASSERT_FALSE(FileBytes(path).empty());

    // A new start of the program with the file as its argument.
    for (int window : {0, 3, 4, 5, 11, 12}) GuiCloseWindow(window);
    GuiReleaseInstanceLock();
    GuiClearEvents();
    SetCommandLineArgumentList({path});
    ASSERT_TRUE(StartProgram());
    Pump();
    EXPECT_EQ(ElementDesignation, "Velda Q3 196 GE FI");
    EXPECT_EQ(Text(Span2Field), "4500");
    ASSERT_NO_FATAL_FAILURE(RecalculateExpecting(before));
}

TEST_F(WorkflowTest, LookingThroughTheResultWindowLeavesTheResultsOfTheCalculationAlone) {
    ChooseCatalogueElement();
    Click(24);  // graphics output
    ASSERT_EQ(State(24), 1);
    EnterSystemAndLoads();
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    ASSERT_TRUE(GuiWindowExists(ResultWindow));
    EXPECT_FALSE(GuiWindowEnabled(MainWindow));
    const std::vector<float> before = Ratios();
    const std::string sagging = Text(99), hogging = Text(101);
    const float governingSagging = MomentExtremes.GoverningSagging;

    // Every view and a few combinations, as an engineer looks through them.
    for (int control : {302, 503, 303, 501, 304, 403, 301, 505}) Click(control, ResultWindow);
    EXPECT_EQ(Ratios(), before);
    EXPECT_EQ(MomentExtremes.GoverningSagging, governingSagging);
    EXPECT_EQ(Text(99), sagging);
    EXPECT_EQ(Text(101), hogging);
    for (const EnvelopeListSet *set : {&MomentEnvelopeLists, &ShearEnvelopeLists, &ReactionEnvelopeLists, &DeflectionEnvelopeLists})
        for (const std::vector<float> &list : set->Lists) EXPECT_TRUE(list.empty());

    // Closing lets the button calculate again without a change: the same results.
    Click(305, ResultWindow);
    EXPECT_FALSE(GuiWindowExists(ResultWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
    EXPECT_EQ(CalculationCurrentFlag, 0);
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    EXPECT_EQ(Ratios(), before);
    EXPECT_TRUE(GuiWindowExists(ResultWindow));
    Click(305, ResultWindow);
}

TEST_F(WorkflowTest, FullProjectWithEveryKindOfInputSurvivesSaveOpenAndLanguage) {
    Type(111, "Halle Süd");
    Type(110, "Pos. 3");
    Choose(SeriesList, 1);
    Choose(WoodList, 1);
    Choose(ProfileList, 1);
    Choose(LayerList, 1);
    Choose(HeightList, 2);
    Choose(14, 1);  // service class 2
    Choose(16, 1);  // vibration check
    Choose(InputPanel, GeometryTab);
    Choose(SpanCountList, 1);
    Click(19);  // right cantilever
    Type(Span1Field, "4200");
    Type(Span2Field, "3800");
    Type(53, "900");
    Choose(InputPanel, LineLoadTab);
    Click(22);  // fill
    Type(ExtraDead1Field, "0.8");
    Type(ExtraDead2Field, "0.8");
    Type(59, "0.5");
    if (State(LiveByCategoryBox) == 0) Click(LiveByCategoryBox);
    Choose(4, 3);
    Click(26);
    Click(20);  // snow
    Type(54, "0.75");
    Choose(InputPanel, 3);
    Type(71, "1.5");
    Type(78, "2100");
    Type(90, "1.0");
    Type(97, "900");
    Choose(InputPanel, LineLoadTab);
    // The load set by hand over the 0.625 m width: fill of 1400 kg/m3 in the element's fill area,
    // category 3 of 2.5 kN/m2, the 0.8 kN/m2 partition allowance, snow as entered.
    ASSERT_EQ(ElementDesignation, "Velda Q3 Z1 196 GE FI");
    EXPECT_EQ(Text(55), "1400");
    EXPECT_NEAR(FillLineLoad, 1400.0 * FillArea * 9.81 / 1000.0, 1e-5);
    EXPECT_GT(FillArea, 0.0f);
    EXPECT_NEAR(CategoryLiveLineLoad, 2.5 * 0.625, 1e-6);
    EXPECT_NEAR(EffectivePartitionLineLoad, 0.8 * 0.625, 1e-6);
    EXPECT_NEAR(SnowLineLoad, 0.75 * 0.625, 1e-6);
    EXPECT_EQ(PointLoadsG[1], 1500.0f);
    EXPECT_EQ(PointLoadsQ[6], 1000.0f);
    EXPECT_EQ(PointLoadPositionsQ[6], 900.0f);
    ASSERT_TRUE(GuiControlEnabled(MainWindow, CalculateButton));
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    const std::vector<float> before = Ratios();
    const int vibration = VibrationStatus;
    const int panel[] = {98, 99, 100, 101, 102, 103, 104, 106, 108, 209};
    std::vector<std::string> shown;
    for (int c : panel) shown.push_back(Text(c));

    const std::string first = TempPath("full1.qdm"), second = TempPath("full2.qdm");
    GuiTestQueueFileAnswer(first);
    Command(274);
    ASSERT_FALSE(FileBytes(first).empty());

    // Elsewhere in between: French, another element, other spans.
    Command(279);
    Choose(InputPanel, 0);
    Choose(SeriesList, 2);
    Command(278);
    GuiTestQueueFileAnswer(first);
    Command(273);
    EXPECT_EQ(Text(111), "Halle Süd");
    EXPECT_EQ(State(19), 1);
    EXPECT_EQ(Text(53), "900");
    ASSERT_NO_FATAL_FAILURE(RecalculateExpecting(before));
    EXPECT_EQ(VibrationStatus, vibration);
    for (size_t k = 0; k < std::size(panel); ++k) EXPECT_EQ(Text(panel[k]), shown[k]) << panel[k];
    GuiTestQueueFileAnswer(second);
    Command(274);
    EXPECT_EQ(FileBytes(second), FileBytes(first));

    // French and back with the category in force: the same design once more.
    Command(279);
    Command(278);
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    EXPECT_EQ(Ratios(), before);
    EXPECT_EQ(VibrationStatus, vibration);
}

TEST_F(WorkflowTest, OwnSectionWithACrossLayerGetsTheGammaMethodStiffnessOfItsEffectiveLength) {
    EnterFreeSectionMode();
    Click(EditorButton);
    ASSERT_TRUE(GuiWindowExists(SectionEditorWindow));
    // 40 mm C24 boards over the width, the middle layer a full cross layer.
    Click(5012, SectionEditorWindow);
    for (int i = 1; i <= 3; ++i) {
        EditorType(5030 + i, "40");
        if (i != 2) EditorType(5050 + i, "625");
    }
    EditorType(5042, "100");
    EditorType(6007, "625");
    Click(EditorApplyButton, SectionEditorWindow);
    ASSERT_EQ(ElementSource, 2);
    EnterSystemAndLoads();
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);

    // End spans of a continuous beam count with 0.8 of their length.
    ASSERT_EQ(EffectiveLengthTables.FieldEffective[1], 3600);
    // Two sub-sections joined through the cross layer: K = G_r b / t_c (G_r 50 N/mm2), gamma of
    // the lower one 1 / (1 + pi^2 E A t_c / (G_r b l^2)), the upper one rigid; with equal flanges
    // of area A at the centroid distance d, EI = E (2 I_flange + A d^2 gamma / (1 + gamma)).
    const double E = 11000.0, b = 625.0, t = 40.0, A = b * t, d = 80.0, l = 3600.0;
    const double pi = std::acos(-1.0);
    const double gamma = 1.0 / (1.0 + pi * pi * E * A * t / (50.0 * b * l * l));
    const double EI = E * (2.0 * b * t * t * t / 12.0 + A * d * d * gamma / (1.0 + gamma));
    EXPECT_NEAR(FieldStiffness[1], EI, 1e-4 * EI);
    EXPECT_NEAR(FieldStiffness[2], EI, 1e-4 * EI);
    // Softer than the rigid section and stiffer than the two boards alone.
    EXPECT_LT(FieldStiffness[1], E * (2.0 * b * t * t * t / 12.0 + A * d * d / 2.0));
    EXPECT_GT(FieldStiffness[1], E * 2.0 * b * t * t * t / 12.0);
}

TEST_F(WorkflowTest, DesignCodeChosenInTheEditorGovernsTheMainWindowAndTheCalculation) {
    EnterFreeSectionMode();
    Click(EditorButton);
    Click(6667, SectionEditorWindow);  // "Berechnung nach DIN"
    ApplyOwnThreeLayers("40", "60", "40");
    ASSERT_EQ(ElementSource, 2);
    EXPECT_EQ(State(317), 1);
    EXPECT_EQ(State(318), 0);
    EXPECT_EQ(GuiCountItems(MainWindow, 4), 20) << "the imposed-load categories of DIN 1052";

    EnterSystemAndLoads();
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    // DIN 1052 combines these loads with the same factors, k_mod and gamma_M as EN 1995-1-1.
    const double b = 625.0, h = 140.0;
    const double MR = 24.0 * b * h * h / 6.0 * (1.0 - 6.0 / 40.0);
    const StoredMoments hand = WorkStoredMoments({4500.0, 5.0e-6 * b * h + 1.0 * 0.625, 2.8 * 0.625});
    EXPECT_NEAR(UtilisationRatios[0], hand.Sagging / MR, 1e-3 * hand.Sagging / MR);
    EXPECT_NEAR(UtilisationRatios[1], -hand.Hogging / MR, 1e-3 * -hand.Hogging / MR);
    EXPECT_EQ(Text(179), "Q,inst") << "the deflection rows carry the DIN subscripts";
}

TEST_F(WorkflowTest, ChangedOwnSectionTakesTheOldResultsAwayAndCalculatesWithTheNewOne) {
    EnterFreeSectionMode();
    Click(EditorButton);
    ApplyOwnThreeLayers("40", "60", "40");
    EnterSystemAndLoads();
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);

    // Back to the editor for a thinner section: 30 / 40 / 30 mm.
    Choose(InputPanel, 0);
    Click(EditorButton);
    ASSERT_TRUE(GuiWindowExists(SectionEditorWindow));
    ApplyOwnThreeLayers("30", "40", "30");
    ASSERT_EQ(ElementSource, 2);
    EXPECT_EQ(SectionHeight, 100.0f);
    EXPECT_EQ(CalculationCurrentFlag, 0);
    EXPECT_EQ(ResultPanelShownFlag, 0);
    EXPECT_FALSE(GuiControlVisible(MainWindow, UtilisationSaggingField));

    Choose(InputPanel, LineLoadTab);
    ASSERT_TRUE(GuiControlEnabled(MainWindow, CalculateButton));
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    const double b = 625.0, h = 100.0;
    const double MR = 24.0 * b * h * h / 6.0 * (1.0 - 6.0 / 30.0);
    const StoredMoments hand = WorkStoredMoments({4500.0, 5.0e-6 * b * h + 1.0 * 0.625, 2.8 * 0.625});
    EXPECT_NEAR(UtilisationRatios[0], hand.Sagging / MR, 1e-3 * hand.Sagging / MR);
    EXPECT_NEAR(FieldStiffness[1], 11000.0 * b * h * h * h / 12.0, 1e-5 * 11000.0 * b * h * h * h / 12.0);
}

TEST_F(WorkflowTest, ClosingWithUnsavedResultsSavesTheProjectThatOpensToTheSameResults) {
    ASSERT_NO_FATAL_FAILURE(CalculateCatalogueTwoSpans());
    const std::vector<float> before = Ratios();
    ASSERT_EQ(ProjectSavedFlag, 0);
    const std::string path = TempPath("beim-beenden.qdm");
    GuiTestQueueMessageAnswer(GUI_ANSWER_YES);
    GuiTestQueueFileAnswer(path);
    HandleEvent(CloseRequest());
    EXPECT_EQ(ProgramEndRequested, 1);
    ASSERT_FALSE(FileBytes(path).empty());

    for (int window : {0, 3, 4, 5, 11, 12}) GuiCloseWindow(window);
    GuiReleaseInstanceLock();
    GuiClearEvents();
    ASSERT_TRUE(StartProgram());
    GuiTestQueueFileAnswer(path);
    Command(273);
    ASSERT_NO_FATAL_FAILURE(RecalculateExpecting(before));
}

TEST_F(WorkflowTest, FrenchGarageCategoryComesBackWithItsFileAfterGermanDroppedIt) {
    Command(279);
    ChooseCatalogueElement();
    Choose(InputPanel, GeometryTab);
    Choose(SpanCountList, 1);
    Type(Span1Field, "4500");
    Type(Span2Field, "4500");
    Choose(InputPanel, LineLoadTab);
    if (State(LiveByCategoryBox) == 0) Click(LiveByCategoryBox);
    ASSERT_EQ(GuiCountItems(MainWindow, 4), 16) << "French EN 1995-1-1 list with the garage categories";
    Choose(4, 14);  // G, garages of 5.0 kN/m2
    EXPECT_NEAR(CategoryLiveLineLoad, 5.0 * 0.625, 1e-6);
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    const std::vector<float> before = Ratios();
    const std::string path = TempPath("garage.qdm");
    GuiTestQueueFileAnswer(path);
    Command(274);
    ASSERT_FALSE(FileBytes(path).empty());

    // German has no garage category G: the list falls back to "keine".
    Command(278);
    EXPECT_EQ(State(4), 0);
    EXPECT_EQ(CategoryLiveLineLoad, 0.0f);

    // The file brings French back, and with it the category.
    GuiTestQueueFileAnswer(path);
    Command(273);
    EXPECT_EQ(LanguageIndex, 2);
    EXPECT_EQ(State(4), 14);
    EXPECT_NEAR(CategoryLiveLineLoad, 5.0 * 0.625, 1e-6);
    Choose(InputPanel, GeometryTab);
    Choose(InputPanel, LineLoadTab);
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    EXPECT_EQ(Ratios(), before);
}

TEST_F(WorkflowTest, CancelledOrRefusedOpeningLeavesTheDesignAsItWas) {
    ASSERT_NO_FATAL_FAILURE(CalculateCatalogueTwoSpans());
    const std::vector<float> before = Ratios();
    const std::string damaged = TempPath("kaputt.qdm");
    {
        std::ofstream out(damaged, std::ios::binary);
        out << "kein Projekt";
    }
    for (const std::string &answer : {std::string(), damaged}) {
        SCOPED_TRACE(answer.empty() ? "cancelled" : "damaged file");
        GuiTestClearShown();
        GuiTestQueueFileAnswer(answer);
        Command(273);
        int messages = 0;
        for (const GuiShown &shown : GuiTestShown()) messages += shown.Kind == GUI_SHOWN_MESSAGE;
        EXPECT_EQ(messages, answer.empty() ? 0 : 1);
        EXPECT_EQ(ElementDesignation, "Velda Q3 196 GE FI");
        EXPECT_EQ(Text(HeightList), "196");
        EXPECT_EQ(Text(Span1Field), "4500");
        EXPECT_EQ(Text(Live2Field), "2.8");
        ASSERT_NO_FATAL_FAILURE(RecalculateExpecting(before));
    }
}

TEST_F(WorkflowTest, OwnSectionSavedAndOpenedInTheEditorCalculatesAsBefore) {
    EnterFreeSectionMode();
    Click(EditorButton);
    // Three 40 mm layers, the middle one a full cross layer, saved as a cross-section file.
    Click(5012, SectionEditorWindow);
    for (int i = 1; i <= 3; ++i) {
        EditorType(5030 + i, "40");
        if (i != 2) EditorType(5050 + i, "625");
    }
    EditorType(5042, "100");
    EditorType(6007, "625");
    const std::string path = TempPath("eigen.qxs");
    GuiTestQueueFileAnswer(path);
    Click(666, SectionEditorWindow);
    ASSERT_FALSE(FileBytes(path).empty());
    Click(EditorApplyButton, SectionEditorWindow);
    EnterSystemAndLoads();
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    const std::vector<float> before = Ratios();
    const float stiffness = FieldStiffness[1];

    // Another session in the editor: a new section, then the file.
    Choose(InputPanel, 0);
    Click(EditorButton);
    Click(222, SectionEditorWindow);  // "Neu"
    GuiTestQueueFileAnswer(path);
    Click(444, SectionEditorWindow);
    ASSERT_EQ(LayerCount, 3);
    EXPECT_EQ(LayerThickness[2], 40.0f);
    EXPECT_EQ(CrossLayerFlag[2], 1);
    Click(EditorApplyButton, SectionEditorWindow);
    ASSERT_EQ(ElementSource, 2);
    Choose(InputPanel, LineLoadTab);
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    EXPECT_EQ(FieldStiffness[1], stiffness);
    EXPECT_EQ(Ratios(), before);
}

}  // namespace

namespace {

// A DIN project with snow from zone and altitude carries no EC snow choice; when an own section
// turns the code to EC the two EC boxes show the class and factors the calculation then uses.
TEST_F(WorkflowTest, EcSnowBoxesShowTheValuesInForceAfterTheCodeTurnsFromDin) {
    ChooseCatalogueElement();
    GuiSetState(MainWindow, DesignCodeDinOption, 1);  // as a DIN project leaves them
    GuiSetState(MainWindow, DesignCodeEcOption, 0);
    ConfigureLoadInputsForCode();
    EnterSystemAndLoads();
    Click(20);  // snow
    Type(112, "1200");
    ASSERT_EQ(SnowDurationClass, 3);  // "mittel" above 1000 m
    const std::string project = TempPath("din.qdm");
    GuiTestQueueFileAnswer(project);
    Command(274);
    GuiTestQueueFileAnswer(project);
    Command(273);
    ASSERT_EQ(State(DesignCodeDinOption), 1);

    EnterFreeSectionMode();
    Click(EditorButton);
    Click(6668, SectionEditorWindow);  // "Berechnung nach EC"
    ApplyOwnThreeLayers("40", "60", "40");
    ASSERT_EQ(State(DesignCodeEcOption), 1);
    ASSERT_EQ(State(20), 1);
    EXPECT_EQ(State(320), 1);  // "mittel"
    EXPECT_EQ(State(321), 1);  // 0.7 / 0.2
    EXPECT_EQ(SnowDurationClass, 3);
    EXPECT_EQ(SnowPsi0, 0.7f);
    EXPECT_EQ(SnowPsi2, 0.2f);
}

}  // namespace
