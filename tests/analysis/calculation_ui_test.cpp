// The calculate button end to end on the real main window: a two-span beam of a solid C24 board
// entered through the fields, checked against the moments, shear forces and deflections of the
// continuous beam worked out here by hand; the button's gates, the invalidation by an input
// change, the section refusal during a calculation, and the result window.
#include "calculation_fixture.h"

#include "diagrams/diagrams.h"

#include <algorithm>
#include <cmath>

namespace {

// Two equal spans L under g on both and q by pattern, solid rectangle b x h.
struct TwoSpanBeam {
    double L, g, q, EI, MRd, VRd;

    // Sagging moment in span 1 at x from the left support: simply supported part plus the share of
    // the moment over the middle support (-gL^2/8 with both spans loaded, -qL^2/16 with one).
    double Mg(double x) const { return g * x * (L - x) / 2.0 - g * L * L / 8.0 * x / L; }
    double Mq1(double x) const { return q * x * (L - x) / 2.0 - q * L * L / 16.0 * x / L; }
    double Mq2(double x) const { return -q * L * L / 16.0 * x / L; }
    // Deflection (downward) in span 1 of a simply supported span with an end moment M at the
    // middle support: w = p x (L^3 - 2 L x^2 + x^3) / 24EI + M x (L^2 - x^2) / 6EIL.
    double W(double p, double m, double x) const {
        return (p * x * (L * L * L - 2.0 * L * x * x + x * x * x) / 24.0 + m * x * (L * L - x * x) / (6.0 * L)) / EI;
    }
    double Wg(double x) const { return W(g, -g * L * L / 8.0, x); }
    double Wq1(double x) const { return W(q, -q * L * L / 16.0, x); }

    // Largest value over span 1 of f(x), sampled finely.
    template <class F> double MaxOverSpan(F f) const {
        double best = -1e300;
        for (int i = 0; i <= 200000; ++i) best = std::max(best, f(L * i / 200000.0));
        return best;
    }
};

// The five combinations without snow: permanent factor, imposed factor and k_mod (service
// class 1; permanent loads class 5, imposed loads short-term: 0.6 and 0.9).
struct Combination {
    double G, Q, Kmod;
};
constexpr Combination kCombinations[5] = {
    {1.35, 0.0, 0.6}, {1.35, 0.0, 0.9}, {1.35, 1.5, 0.9}, {1.35, 1.5 * 0.7, 0.9}, {1.35, 1.5, 0.9}};
constexpr double kGammaM = 1.3;

struct HandResults {
    double Sagging, Hogging, Shear;          // utilisations
    double SaggingMd, HoggingMd, ShearVd;    // governing design values, kNm and kN
    double WA, WB, WC;                       // deflections of the three checks, mm
};

HandResults Work(const TwoSpanBeam &b) {
    HandResults r{};
    const double L = b.L;
    for (const Combination &c : kCombinations) {
        const double sag = b.MaxOverSpan([&](double x) {
            return c.G * b.Mg(x) + c.Q * std::max(0.0, b.Mq1(x)) + c.Q * std::max(0.0, b.Mq2(x));
        });
        const double hog = c.G * (-b.g * L * L / 8.0) + c.Q * 2.0 * (-b.q * L * L / 16.0);
        // Beside the middle support: 5/8 gL from g, 9/16 qL and 1/16 qL from q on each span.
        const double shear = c.G * 0.625 * b.g * L + c.Q * (9.0 / 16.0 + 1.0 / 16.0) * b.q * L;
        const double eta = kGammaM / c.Kmod;
        if (sag * eta / b.MRd > r.Sagging) r.Sagging = sag * eta / b.MRd, r.SaggingMd = sag / 1e6;
        if (-hog * eta / b.MRd > r.Hogging) r.Hogging = -hog * eta / b.MRd, r.HoggingMd = hog / 1e6;
        if (shear * eta / b.VRd > r.Shear) r.Shear = shear * eta / b.VRd, r.ShearVd = shear / 1e3;
    }
    // EN 1995-1-1, service class 1: k_def 0.6, psi0 0.7 and psi2 0.3 of the imposed loads.
    const double kdef = 0.6, psi0 = 0.7, psi2 = 0.3;
    auto w = [&](double fG, double fQ) { return b.MaxOverSpan([&](double x) { return fG * b.Wg(x) + fQ * b.Wq1(x); }); };
    r.WA = std::max(w(1.0, psi0), w(1.0, 1.0));
    r.WB = std::max(w(1.0 + kdef, psi0 + kdef * psi2), w(1.0 + kdef, 1.0 + kdef * psi2));
    r.WC = w(1.0 + kdef, (1.0 + kdef) * psi2);
    return r;
}

// The solid board: E 11000, f_m 24, f_v 2.0 N/mm2 (C24); W = b h^2 / 6, V_R = f_v b h / 1.5.
TwoSpanBeam BoardBeam(double g, double q) {
    const double b = 625.0, h = 200.0;
    return {4000.0, g, q, 11000.0 * b * h * h * h / 12.0, 24.0 * b * h * h / 6.0, 2.0 * b * h / 1.5};
}

// A shown number: its value and the number of decimals it was written with.
void ExpectShown(const std::string &text, double value, int decimals, const std::string &unit, double tolerance) {
    ASSERT_GE(text.size(), unit.size()) << text;
    EXPECT_EQ(text.substr(text.size() - unit.size()), unit) << text;
    const std::string number = text.substr(0, text.size() - unit.size());
    const std::size_t point = number.find('.');
    const int shownDecimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
    EXPECT_EQ(shownDecimals, decimals) << text;
    EXPECT_NEAR(TextToFloat(number), value, tolerance) << text;
}

using CalculateButtonTest = CalculationTest;

TEST_F(CalculateButtonTest, TwoSpanBeamMatchesTheContinuousBeamWorkedByHand) {
    EnterTwoSpanSystem("4000", "1.5", "3");
    ASSERT_TRUE(GuiControlEnabled(MainWindow, CalculateButton));
    PressCalculate();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    ASSERT_EQ(LiveLoadDurationClass, 2);
    ASSERT_FLOAT_EQ(LiveLoadPsi2, 0.3f);

    // Line loads over the 625 mm width: g = self weight + 1.5 kN/m2, q = 3 kN/m2.
    const double g = SelfWeightLineLoad + 1.5 * 0.625, q = 3.0 * 0.625;
    const TwoSpanBeam beam = BoardBeam(g, q);
    const HandResults hand = Work(beam);

    EXPECT_NEAR(UtilisationRatios[0], hand.Sagging, 1e-4 * hand.Sagging + 1e-6);
    EXPECT_NEAR(UtilisationRatios[1], hand.Hogging, 1e-4 * hand.Hogging);
    // The shear is sampled 1.3 mm beside the support.
    EXPECT_NEAR(UtilisationRatios[2], hand.Shear, 1e-3 * hand.Shear);
    EXPECT_NEAR(UtilisationRatios[3], hand.WA * 300.0 / 4000.0, 1e-3 * UtilisationRatios[3]);
    EXPECT_NEAR(UtilisationRatios[4], hand.WB * 200.0 / 4000.0, 1e-3 * UtilisationRatios[4]);
    EXPECT_NEAR(UtilisationRatios[5], hand.WC * 300.0 / 4000.0, 1e-3 * UtilisationRatios[5]);

    // The panel: design values (stored / gamma_M * k_mod), utilisations and deflections.
    EXPECT_TRUE(Visible(98));
    EXPECT_FALSE(Visible(BannerImageControl));
    EXPECT_EQ(ResultPanelShownFlag, 1);
    ExpectShown(Text(99), hand.SaggingMd, 2, " kNm", 0.011);
    ExpectShown(Text(101), hand.HoggingMd, hand.HoggingMd > -10.0 ? 2 : 1, " kNm", 0.051);
    ExpectShown(Text(103), (ShearExtremes.GoverningShear < 0 ? -1 : 1) * hand.ShearVd,
                hand.ShearVd < 10.0 || ShearExtremes.GoverningShear < 0 ? 2 : 1, " kN", 0.051);
    ExpectShown(Text(98), hand.Sagging, 2, "", 0.006);
    ExpectShown(Text(100), hand.Hogging, 2, "", 0.006);
    ExpectShown(Text(102), hand.Shear, 2, "", 0.006);
    ExpectShown(Text(104), hand.WA, 1, " mm", 0.051);
    ExpectShown(Text(106), hand.WB, 1, " mm", 0.051);
    ExpectShown(Text(108), hand.WC, 1, " mm", 0.051);
    ExpectShown(Text(105), 4000.0 / hand.WA, 0, "", 1.01);
    ExpectShown(Text(109), 4000.0 / hand.WC, 0, "", 1.01);
    EXPECT_EQ(Text(181).rfind(TextTable[438], 0), 0u) << Text(181);
    EXPECT_NE(Text(181).find(" (l = 4.0 m)"), std::string::npos) << Text(181);
    // EN 1995-1-1 is in force at start: its subscripts.
    EXPECT_EQ(Text(179), "inst");
    EXPECT_EQ(Text(187), "fin");
    EXPECT_EQ(Text(195), "net,fin");
    for (int pass : {259, 261, 263, 265, 267, 269}) EXPECT_TRUE(Visible(pass)) << pass;
    for (int fail : {258, 260, 262, 264, 266, 268}) EXPECT_FALSE(Visible(fail)) << fail;
    EXPECT_EQ(FailedDeflectionCount, 0);

    // Everything passes: the pass picture, printing on (preview with the short print-out).
    EXPECT_EQ(ButtonPicture(), ChecksPassedPicture);
    EXPECT_TRUE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 275));
    EXPECT_TRUE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 276));
    EXPECT_TRUE(GuiControlEnabled(MainWindow, 324));
    EXPECT_TRUE(GuiControlEnabled(MainWindow, 325));
    // No point list outlives the calculation.
    for (const EnvelopeListSet *set : {&MomentEnvelopeLists, &ShearEnvelopeLists, &ReactionEnvelopeLists, &DeflectionEnvelopeLists})
        for (const std::vector<float> &list : set->Lists) EXPECT_TRUE(list.empty());
    // Graphics output is not ticked: no result window.
    EXPECT_FALSE(GuiWindowExists(ResultWindow));
}

TEST_F(CalculateButtonTest, SecondPressWithoutChangeCalculatesNothingAndAnyChangeHidesTheResults) {
    EnterTwoSpanSystem("4000", "1.5", "3");
    PressCalculate();
    ASSERT_EQ(ResultPanelShownFlag, 1);
    const std::string shownMoment = Text(99);
    // A marker the calculation would overwrite.
    UtilisationRatios[0] = 7.0f;
    GuiTestClearShown();
    PressCalculate();
    EXPECT_EQ(UtilisationRatios[0], 7.0f);
    EXPECT_EQ(Text(99), shownMoment);

    Type(57, "5");  // another additional permanent load on span 1
    EXPECT_EQ(CalculationCurrentFlag, 0);
    EXPECT_EQ(ResultPanelShownFlag, 0);
    EXPECT_TRUE(Visible(BannerImageControl));
    for (int control : {98, 99, 103, 104, 109, 152, 209, 259, 269, 39, 45}) EXPECT_FALSE(Visible(control)) << control;
    EXPECT_EQ(ButtonPicture(), CalculationNeededPicture);
    EXPECT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 275));
    EXPECT_FALSE(GuiControlEnabled(MainWindow, 324));

    // The next press calculates the changed beam.
    PressCalculate();
    EXPECT_EQ(ResultPanelShownFlag, 1);
    // Span 2 keeps 1.5 kN/m2; the hogging moment of unequal g is -(g1 + g2) L^2 / 16.
    const double g1 = SelfWeightLineLoad + TextToFloat(Text(57)) * 0.625, g2 = SelfWeightLineLoad + 1.5 * 0.625;
    ASSERT_NE(Text(57), "1.5");
    const TwoSpanBeam beam = BoardBeam((g1 + g2) / 2.0, 3.0 * 0.625);
    EXPECT_NEAR(UtilisationRatios[1], Work(beam).Hogging, 1e-4);
}

TEST_F(CalculateButtonTest, FailingBendingGivesTheFailPictureAndNoAdvisoryOverFailedDeflections) {
    // 60 kN/m2 imposed: far beyond the board's bending resistance.
    EnterTwoSpanSystem("4000", "1.5", "60");
    PressCalculate();
    EXPECT_GT(UtilisationRatios[1], 1.0049f);
    EXPECT_TRUE(Visible(260));
    EXPECT_FALSE(Visible(261));
    EXPECT_EQ(ButtonPicture(), ChecksFailedPicture);
    EXPECT_GT(FailedDeflectionCount, 0);
    EXPECT_EQ(MessagesTitled(TextTable[1041]), 0);
}

TEST_F(CalculateButtonTest, ARefusedSectionIsReportedOnceAndNothingIsPresentedAsCalculated) {
    EnterTwoSpanSystem("4000", "1.5", "3");
    PressCalculate();
    ASSERT_EQ(ResultPanelShownFlag, 1);
    // As after closing the result window: the button works again with the results still shown,
    // and now the section cannot be computed (a finger-jointed 5 mm layer).
    CalculationCurrentFlag = 0;
    ApplySolidSection(5.0f, true);
    GuiTestClearShown();
    PressCalculate();
    EXPECT_EQ(MessagesTitled(SectionInputErrorTitle), 1);
    EXPECT_EQ(GuiTestShown().size(), 1u);
    EXPECT_EQ(CalculationCurrentFlag, 0);
    EXPECT_EQ(ResultPanelShownFlag, 0);
    EXPECT_FALSE(Visible(98));
    EXPECT_EQ(ButtonPicture(), CalculationNeededPicture);
    EXPECT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 275));
    EXPECT_FALSE(GuiControlEnabled(MainWindow, 325));
    EXPECT_EQ(SectionInputError, 1);
}

TEST_F(CalculateButtonTest, CatalogueElementInColdDesignNeedsTheChosenHeightWithinTwoPercent) {
    EnterTwoSpanSystem("4000", "1.5", "3");
    // The element list offers a height of 200 mm; the loaded section is 143 mm high.
    ElementSource = 0;
    GuiAddItem(MainWindow, 10, -1, "200");
    GuiSetState(MainWindow, 10, GuiCountItems(MainWindow, 10) - 1);
    SectionHeight = 143.0f;
    GuiTestClearShown();
    PressCalculate();
    EXPECT_EQ(CalculationCurrentFlag, 0);
    EXPECT_EQ(ResultPanelShownFlag, 0);
    EXPECT_TRUE(GuiTestShown().empty());
    // 200 lies strictly between round(196) and round(204).
    SectionHeight = 200.0f;
    PressCalculate();
    EXPECT_EQ(CalculationCurrentFlag, 1);
    EXPECT_EQ(ResultPanelShownFlag, 1);
}

TEST_F(CalculateButtonTest, VibrationChoiceNoClearsTheRowAndYesShowsTheVerdict) {
    EnterTwoSpanSystem("4000", "1.5", "3");
    GuiSetState(MainWindow, 16, 1);  // "ja"
    PressCalculate();
    EXPECT_NE(Text(209), "");
    EXPECT_NE(Visible(270), Visible(271));
    EXPECT_EQ(VibrationStatus == 0, Visible(270));
    // Back to "nein": the next calculation empties the row and passes on the ratios alone.
    Choose(16, 0);
    ASSERT_EQ(CalculationCurrentFlag, 0);
    VibrationStatus = 2;
    PressCalculate();
    EXPECT_EQ(Text(209), "");
    EXPECT_EQ(VibrationStatus, 0);
    EXPECT_FALSE(Visible(301));
    EXPECT_FALSE(Visible(270));
    EXPECT_FALSE(Visible(271));
}

TEST_F(CalculateButtonTest, GraphicsOutputOpensTheResultWindowOverTheDisabledMainWindow) {
    EnterTwoSpanSystem("4000", "1.5", "3");
    Click(24);
    ASSERT_EQ(GuiGetState(MainWindow, 24), 1);
    PressCalculate();
    ASSERT_TRUE(GuiWindowExists(ResultWindow));
    EXPECT_FALSE(GuiWindowEnabled(MainWindow));
    EXPECT_EQ(GuiWindowWidth(ResultWindow), 990);
    EXPECT_EQ(GuiWindowHeight(ResultWindow), 500);
    EXPECT_EQ(GuiGetWindowTitle(ResultWindow), TextTable[293]);
    const int buttonLines[6] = {294, 295, 296, 297, 298, 893};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(GuiGetText(ResultWindow, 301 + k), TextTable[buttonLines[k]]);
    // EN 1995-1-1: the serviceability cases in its terms, hidden under the combination row.
    const int caseLines[5] = {304, 305, 1108, 1109, 306};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(GuiGetText(ResultWindow, 401 + k), TextTable[caseLines[k]]);
        EXPECT_FALSE(GuiControlVisible(ResultWindow, 401 + k));
        EXPECT_TRUE(GuiControlVisible(ResultWindow, 501 + k));
    }
    EXPECT_EQ(GuiGetText(ResultWindow, 504), "1,35·g + 1,50·s + 1,50·psi,0·q");
    EXPECT_EQ(GuiGetState(ResultWindow, 501), 1);
    EXPECT_EQ(GuiGetControlKind(ResultWindow, 300), GUI_CONTROL_PICTURE);
    EXPECT_EQ(ResultWindowState.DeflectionOption, 401);
    EXPECT_EQ(ResultWindowState.CombinationOption, 501);
    EXPECT_EQ(ResultWindowState.View, 1);
    // The canvas is cleared light grey, corner to corner.
    EXPECT_EQ(GuiImagePixel(ResultDiagramImage, 0, 0), GuiRgb(230, 230, 230));
    EXPECT_EQ(GuiImagePixel(ResultDiagramImage, 975, 395), GuiRgb(230, 230, 230));
    // The options form one group: a case option clears the combination option.
    GuiSetState(ResultWindow, 403, 1);
    EXPECT_EQ(GuiGetState(ResultWindow, 501), 0);

    // Closing it gives the main window back and lets the button calculate again unchanged.
    Click(305, ResultWindow);
    EXPECT_FALSE(GuiWindowExists(ResultWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
    EXPECT_EQ(CalculationCurrentFlag, 0);
    UtilisationRatios[0] = 7.0f;
    PressCalculate();
    EXPECT_NE(UtilisationRatios[0], 7.0f);
    EXPECT_TRUE(GuiWindowExists(ResultWindow));
}

TEST_F(CalculateButtonTest, SmallScreenShowsTheHintInsteadOfTheResultWindow) {
    EnterTwoSpanSystem("4000", "1.5", "3");
    Click(24);
    LargeScreenFlag = 0;
    GuiTestClearShown();
    PressCalculate();
    EXPECT_FALSE(GuiWindowExists(ResultWindow));
    EXPECT_TRUE(GuiWindowEnabled(MainWindow));
    ASSERT_EQ(MessagesTitled(TextTable[308]), 1);
    EXPECT_EQ(GuiTestShown().back().Text, TextTable[309]);
}

TEST_F(CalculateButtonTest, LongPrintOutEnablesPrintingButNotThePreview) {
    EnterTwoSpanSystem("4000", "1.5", "3");
    GuiSetState(MainWindow, 324, 0);
    GuiSetState(MainWindow, 325, 1);
    PressCalculate();
    EXPECT_TRUE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 275));
    EXPECT_FALSE(GuiToolBarButtonEnabled(MainWindow, MainToolBar, 276));
}

TEST_F(CalculateButtonTest, HoggingJustAboveOnePassesInThePanelButFailsTheButton) {
    // The imposed load that brings the hogging utilisation to about 1.002:
    // eta = (1.35 g + 1.5 q) L^2 / 8 * gamma_M / k_mod / M_R.
    const double g = SelfWeightLineLoad + 1.5 * 0.625;
    const TwoSpanBeam unit = BoardBeam(g, 0.0);
    const double qLine = (1.002 * unit.MRd * 0.9 / 1.3 * 8.0 / (4000.0 * 4000.0) - 1.35 * g) / 1.5;
    const std::string qText = FloatToText(qLine / 0.625, 3);
    EnterTwoSpanSystem("4000", "1.5", qText);
    const HandResults hand = Work(BoardBeam(g, TextToFloat(qText) * 0.625));
    ASSERT_GT(hand.Hogging, 1.0005);
    ASSERT_LT(hand.Hogging, 1.004);
    PressCalculate();
    EXPECT_NEAR(UtilisationRatios[1], hand.Hogging, 1e-4);
    // Everything else passes.
    for (int i : {0, 2, 3, 4, 5}) EXPECT_LT(UtilisationRatios[i], 1.0f) << i;
    EXPECT_EQ(Text(100), "1.00");
    EXPECT_TRUE(Visible(261));
    EXPECT_FALSE(Visible(260));
    EXPECT_EQ(ButtonPicture(), ChecksFailedPicture);
    EXPECT_EQ(MessagesTitled(TextTable[1041]), 0);
}

// Each input change after a calculation puts the results out of date.
TEST_F(CalculateButtonTest, EveryKindOfInputChangeHidesTheResults) {
    struct Change {
        const char *what;
        void (*act)();
    };
    const Change changes[] = {
        {"imposed load of span 2", [] { Type(65, "1"); }},
        {"vibration check", [] { Choose(16, 1); }},
        {"graphics output", [] { Click(24); }},
        {"back to the Material tab", [] { Choose(InputPanel, 0); }},
    };
    for (const Change &change : changes) {
        EnterTwoSpanSystem("4000", "1.5", "3");
        PressCalculate();
        GuiCloseWindow(ResultWindow);
        GuiEnableWindow(MainWindow, true);
        ASSERT_EQ(ResultPanelShownFlag, 1) << change.what;
        change.act();
        EXPECT_EQ(ResultPanelShownFlag, 0) << change.what;
        EXPECT_EQ(CalculationCurrentFlag, 0) << change.what;
        EXPECT_FALSE(Visible(98)) << change.what;
        EXPECT_TRUE(Visible(BannerImageControl)) << change.what;
        // Start the next round from a fresh main window.
        GuiCloseWindow(MainWindow);
        GuiReleaseInstanceLock();
        ASSERT_TRUE(StartProgram());
        ApplySolidSection(kThickness, false);
    }
}

}  // namespace
