// The results panel and the verdict of a calculation on given results: number formats, the pass
// bounds (1.0049 for the forces in the panel, 1.0 for the deflections and the calculate button),
// the significance of small deflections, the fire design, the code's subscripts and the advisory.
#include "calculation_fixture.h"

#include <cmath>
#include <limits>

namespace {

// One expected string, sagging, serves both SaggingValueNumber and UtilisationText. A null
// deflection skips the DeflectionText check for that row.
struct FormatCase {
    float value;
    const char *sagging, *deflection;
};

TEST(ResultFormats, DecimalsShrinkAsTheValuesGrow) {
    // The number of decimals is picked from the value before rounding: 9.996 is below 10, keeps
    // two decimals and prints as 10.00, while 10.0 itself drops to one. A negative value counts as
    // below 10 here, hence -45.60. Deflections change from mm to m at 999, so 998.9 gives 999 mm
    // and 999.0 gives 1.0 m. The float 0.005f lies just under 0.005 and rounds down to 0.00.
    const FormatCase cases[] = {
        {9.996f, "10.00", "10.0 mm"},
        {10.0f, "10.0", "10 mm"},
        {99.94f, "99.9", "100 mm"},
        {100.0f, "100", "100 mm"},
        {-45.6f, "-45.60", nullptr},
        {45.6f, "45.6", "46 mm"},
        {0.005f, "0.00", "0.0 mm"},
        {9.94f, "9.94", "9.9 mm"},
        {998.9f, "999", "999 mm"},
        {999.0f, "999", "1.0 m"},
        {1200.0f, "1200", "1.2 m"},
    };
    for (const FormatCase &c : cases) {
        EXPECT_EQ(SaggingValueNumber(c.value), c.sagging) << c.value;
        EXPECT_EQ(UtilisationText(c.value), c.sagging) << c.value;
        if (c.deflection) {
            EXPECT_EQ(DeflectionText(c.value), c.deflection) << c.value;
        }
    }
    // Hogging moments count their decimals from the negative side.
    EXPECT_EQ(HoggingValueNumber(-9.99f), "-9.99");
    // The bounds -10 and -100 already belong to the shorter format. A positive value lies above
    // -10 and so gets two decimals.
    EXPECT_EQ(HoggingValueNumber(-10.0f), "-10.0");
    EXPECT_EQ(HoggingValueNumber(-99.9f), "-99.9");
    EXPECT_EQ(HoggingValueNumber(-100.0f), "-100");
    EXPECT_EQ(HoggingValueNumber(5.0f), "5.00");
}

// A calculation's records set by hand: a governing combination 3 (k_mod 0.9), gamma_M 1.3.
class ResultsPanelTest : public CalculationTest {
protected:
    void SetUp() override {
        CalculationTest::SetUp();
        for (float &r : UtilisationRatios) r = 0.5f;
        // The same k_mod for every combination makes the conversion back to design values easy to
        // follow: stored value * 0.9 / 1.3.
        for (float &k : CombinationKmod) k = 0.9f;
        PartialFactorRecord.GammaM = 1.3f;
        VibrationStatus = 0;
        KmodMissingFlag = 0;
        // Stored values are design values * gamma_M / k_mod: 12.5 kNm, -20 kNm and 30 kN.
        MomentExtremes.GoverningSagging = 12.5e6f * 1.3f / 0.9f;
        MomentExtremes.GoverningHogging = -20.0e6f * 1.3f / 0.9f;
        MomentExtremes.SaggingCombination = MomentExtremes.HoggingCombination = 3;
        ShearExtremes.GoverningShear = 30.0e3f * 1.3f / 0.9f;
        ShearExtremes.GoverningCombination = 3;
        // The ratios l / w that follow from these records are 4000 / 8 = 500, 4000 / 12 = 333 and
        // 4500 / 5 = 900.
        SetCheck(0, 8.0f, 4000.0f, 406);
        SetCheck(1, 12.0f, 4000.0f, 943);
        SetCheck(2, 5.0f, 4500.0f, 944);
        DeflectionCheckResults.LargestCheckC = 5.0f;
    }

    // Writes the deflection record only. UtilisationRatios stays as it is, so a test sets the pass
    // or fail of a check separately from its w and l.
    static void SetCheck(int check, float w, float l, int nameLine) {
        DeflectionCheckResults.Checks[check] = {w, l, nameLine};
    }
};

TEST_F(ResultsPanelTest, ShowsDesignValuesWithTheGoverningKmodAndTheFieldTexts) {
    ShowResultsPanel();
    EXPECT_EQ(Text(99), "12.5 kNm");
    EXPECT_EQ(Text(101), "-20.0 kNm");
    EXPECT_EQ(Text(103), "30.0 kN");
    EXPECT_EQ(Text(98), "0.50");
    EXPECT_EQ(Text(104), "8.0 mm");
    EXPECT_EQ(Text(106), "12 mm");
    EXPECT_EQ(Text(105), "500");
    EXPECT_EQ(Text(109), "900");
    EXPECT_EQ(Text(181), TextTable[438] + TextTable[406] + " (l = 4.0 m)");
    EXPECT_EQ(Text(197), TextTable[440] + TextTable[944] + " (l = 4.5 m)");
    EXPECT_EQ(ResultPanelShownFlag, 1);
    EXPECT_FALSE(Visible(BannerImageControl));
    for (int control : {39, 45, 152, 170, 172, 178, 201, 206, 209, 298, 300, 301}) EXPECT_TRUE(Visible(control)) << control;
    // The vibration icons are the vibration check's business.
    EXPECT_FALSE(Visible(270));
    EXPECT_FALSE(Visible(271));

    // Hiding must also clear the vibration icons 270 and 271, which ShowResultsPanel does not show
    // by itself.
    HideResults();
    EXPECT_EQ(ResultPanelShownFlag, 0);
    EXPECT_TRUE(Visible(BannerImageControl));
    for (int control = 39; control <= 45; ++control) EXPECT_FALSE(Visible(control));
    for (int control = 98; control <= 109; ++control) EXPECT_FALSE(Visible(control));
    for (int control = 258; control <= 271; ++control) EXPECT_FALSE(Visible(control)) << control;
    for (int control : {152, 172, 181, 201, 206, 209, 298, 299, 300, 301}) EXPECT_FALSE(Visible(control)) << control;
}

// Neither 0 nor 9 selects a k_mod, so the design value becomes zero although the stored force is
// not. The hogging moment keeps combination 3 and its -20.0 kNm, because each result is converted
// with its own combination.
TEST_F(ResultsPanelTest, NoGoverningCombinationShowsZeroDesignValues) {
    MomentExtremes.SaggingCombination = 0;
    ShearExtremes.GoverningCombination = 9;
    ShowResultsPanel();
    EXPECT_EQ(Text(99), "0.00 kNm");
    EXPECT_EQ(Text(103), "0.00 kN");
    EXPECT_EQ(Text(101), "-20.0 kNm");
}

// The same ratio is judged three ways: by a force icon, by a deflection icon and by
// CalculationPassed.
struct BoundCase {
    float ratio;
    bool forcePasses, deflectionPasses, buttonPasses;
};

TEST_F(ResultsPanelTest, ForceIconsPassTo10049DeflectionsAndTheButtonTo10) {
    const BoundCase cases[] = {
        {1.0f, true, true, true},
        {1.003f, true, false, false},
        {1.0049f, true, false, false},
        {1.005f, false, false, false},
    };
    for (const BoundCase &c : cases) {
        for (int i = 0; i < 6; ++i) {
            // Starts each round with the icons hidden, so a visible one comes from the
            // ShowResultsPanel call below.
            HideResults();
            for (float &r : UtilisationRatios) r = 0.5f;
            UtilisationRatios[i] = c.ratio;
            ShowResultsPanel();
            const bool force = i < 3;
            // Ratios 0 to 2 are the forces with pass icons 259, 261 and 263; ratios 3 to 5 are the
            // deflections with 265, 267 and 269. The fail icon is the control one below, for
            // example 258 for ratio 0.
            const int pass = force ? 259 + 2 * i : 265 + 2 * (i - 3);
            const bool expected = force ? c.forcePasses : c.deflectionPasses;
            EXPECT_EQ(Visible(pass), expected) << c.ratio << " ratio " << i;
            EXPECT_EQ(Visible(pass - 1), !expected) << c.ratio << " ratio " << i;
            // Failed forces are not counted, and the count does not add up over repeated
            // calculations: ratios 3, 4 and 5 fail in turn and each round expects 1.
            EXPECT_EQ(FailedDeflectionCount, !force && !expected ? 1 : 0) << c.ratio << " ratio " << i;
            // The button is stricter than the panel for forces: at 1.003 the force icon passes
            // while the whole calculation fails.
            EXPECT_EQ(CalculationPassed(), c.buttonPasses) << c.ratio << " ratio " << i;
        }
    }
    EXPECT_EQ(Text(98), "0.50");
    // A ratio of 1.003 prints as 1.00, which agrees with the pass icon it gets under the wider
    // force bound.
    UtilisationRatios[0] = 1.003f;
    ShowResultsPanel();
    EXPECT_EQ(Text(98), "1.00");
}

TEST_F(ResultsPanelTest, TheButtonFailsOnVibrationAMissingKmodOrANonNumber) {
    EXPECT_TRUE(CalculationPassed());
    VibrationStatus = 2;
    EXPECT_FALSE(CalculationPassed());
    VibrationStatus = 1;
    EXPECT_TRUE(CalculationPassed());
    KmodMissingFlag = 1;
    EXPECT_FALSE(CalculationPassed());
    KmodMissingFlag = 0;
    // Every comparison with NaN is false, so a test for ratio > 1 would let it through; the
    // verdict has to require that the ratio is within the bound.
    UtilisationRatios[4] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(CalculationPassed());
}

struct SignificanceCase {
    float w, l;
    bool linesShown, iconShown;
};

TEST_F(ResultsPanelTest, TinyDeflectionsShowTheFirstLineOnly) {
    // The values 0.5, 4999.5 and 4999.75 are exact in binary, so the third and fourth rows sit
    // exactly at and just above the limit of 9999. In the last row l / w is 500 / 0.02 = 25000.
    const SignificanceCase cases[] = {
        {0.005f, 4000.0f, false, false},
        {0.0f, 4000.0f, false, false},
        {0.5f, 4999.5f, true, true},     // l / w exactly 9999
        {0.5f, 4999.75f, false, false},  // 9999.5
        {0.02f, 500.0f, false, false},   // significant, but l / w above 9999 hides the icon again
    };
    for (const SignificanceCase &c : cases) {
        HideResults();
        SetCheck(0, c.w, c.l, 406);
        ShowResultsPanel();
        EXPECT_TRUE(Visible(104)) << c.w;
        EXPECT_EQ(Visible(181), c.linesShown) << c.w << " " << c.l;
        EXPECT_EQ(Visible(105), c.linesShown) << c.w << " " << c.l;
        EXPECT_EQ(Visible(183), c.linesShown) << c.w << " " << c.l;
        EXPECT_EQ(Visible(265), c.iconShown) << c.w << " " << c.l;
        // Ratio 3 is still 0.5 from SetUp, so the fail icon stays off in each row, whatever w and
        // l are.
        EXPECT_FALSE(Visible(264)) << c.w << " " << c.l;
    }
    // Left over from the third row: the later rows hide this field without writing their own
    // ratios into it.
    EXPECT_EQ(Text(105), "9999");
    SetCheck(0, 0.005f, 4000.0f, 406);
    ShowResultsPanel();
    EXPECT_EQ(Text(104), "0.0 mm");
}

TEST_F(ResultsPanelTest, FireDesignShowsTheForcesAndEmptyDeflectionFrames) {
    GuiSetState(MainWindow, 15, 1);  // "R-30"
    // A ratio of 2.0 and a deflection of 50 mm would fail the check and call for the advisory in
    // normal design; in the fire situation both must be ignored.
    UtilisationRatios[3] = 2.0f;
    DeflectionCheckResults.LargestCheckC = 50.0f;
    ShowResultsPanel();
    EXPECT_TRUE(Visible(99));
    EXPECT_TRUE(Visible(259));
    for (int frame = 39; frame <= 45; ++frame) EXPECT_TRUE(Visible(frame));
    for (int control : {104, 109, 178, 201, 206, 209, 264, 265, 271, 298, 300, 301}) EXPECT_FALSE(Visible(control)) << control;
    // A nonzero count would itself silence WarnLargeDeflection, so the empty message list below
    // proves something only together with this zero.
    EXPECT_EQ(FailedDeflectionCount, 0);
    GuiTestClearShown();
    WarnLargeDeflection();
    EXPECT_TRUE(GuiTestShown().empty());
}

TEST_F(ResultsPanelTest, SubscriptsFollowTheDesignCode) {
    GuiSetState(MainWindow, 317, 1);
    GuiSetState(MainWindow, 318, 0);
    ShowResultsPanel();
    EXPECT_EQ(Text(179), "Q,inst");
    EXPECT_EQ(Text(184), "Q,inst");
    EXPECT_EQ(Text(187), "fin-G,inst");
    EXPECT_EQ(Text(192), "fin-G,i.");
    EXPECT_EQ(Text(195), "fin");
    EXPECT_EQ(Text(200), "fin");
    // Only control 318 changes; the second call must replace the subscripts the first one left in
    // the same labels.
    GuiSetState(MainWindow, 318, 1);
    ShowResultsPanel();
    EXPECT_EQ(Text(184), "inst");
    EXPECT_EQ(Text(192), "fin");
    EXPECT_EQ(Text(200), "net,fin");
}

struct AdvisoryCase {
    float largest, w, l;
    uint8_t failed;
    bool shown;
};

TEST_F(ResultsPanelTest, AdvisoryAboveTenMillimetresOrBelowLOver500) {
    // Either condition is enough, and both bounds are strict. Row two has l / w = 1000 and warns
    // only because 10.01 exceeds 10 mm; row three has only 8 mm and warns because of 3992 / 8 =
    // 499. The last row meets both conditions and is silenced by the failed check alone.
    const AdvisoryCase cases[] = {
        {10.0f, 10.0f, 5000.0f, 0, false},  // exactly 10 mm and exactly l/500
        {10.01f, 5.0f, 5000.0f, 0, true},
        {8.0f, 8.0f, 3992.0f, 0, true},     // l/w = 499
        {0.0f, 0.0f, 4000.0f, 0, false},    // no deflection, no ratio
        {20.0f, 20.0f, 4000.0f, 1, false},  // a failed check suppresses it
    };
    for (const AdvisoryCase &c : cases) {
        GuiTestClearShown();
        DeflectionCheckResults.LargestCheckC = c.largest;
        SetCheck(2, c.w, c.l, 944);
        // Set by hand because ShowResultsPanel, which would count the failures, is not called
        // here.
        FailedDeflectionCount = c.failed;
        WarnLargeDeflection();
        EXPECT_EQ(MessagesTitled(TextTable[1041]), c.shown ? 1 : 0) << c.largest << " " << c.w;
    }
    GuiTestClearShown();
    // Check 2 still holds 20 mm on 4000 mm from the last row, so both conditions apply, yet a
    // single message must appear.
    DeflectionCheckResults.LargestCheckC = 12.0f;
    FailedDeflectionCount = 0;
    WarnLargeDeflection();
    ASSERT_EQ(GuiTestShown().size(), 1u);
    EXPECT_EQ(GuiTestShown()[0].Text, TextTable[1042] + "\r" + TextTable[1043] + "\r" + TextTable[1044]);
    EXPECT_EQ(GuiTestShown()[0].Buttons, GUI_MB_OK);
    EXPECT_EQ(GuiTestShown()[0].Icon, GUI_ICON_NONE);
}

TEST_F(ResultsPanelTest, VibrationVerdictComposedFromTheRecord) {
    VibrationMessage = VibrationMessageRecord{};
    VibrationMessage.Verdict = VibrationVerdict::DinPass;
    VibrationMessage.LeadTextLine = 431;
    VibrationMessage.HasValue = true;
    VibrationMessage.Value = 3.33f;
    VibrationMessage.ValueDecimals = 1;
    // Literal tail text is shown unchanged, with its decimal comma, while the value 3.33 is
    // formatted with a point and one decimal.
    VibrationMessage.TailText = " mm < 6,0 mm)";
    VibrationMessage.ShownIcon = 270;
    ShowVibrationResult();
    EXPECT_EQ(Text(209), TextTable[431] + "3.3 mm < 6,0 mm)");
    EXPECT_TRUE(Visible(270));
    EXPECT_FALSE(Visible(271));
    EXPECT_TRUE(Visible(301));

    VibrationMessage.Verdict = VibrationVerdict::EnFrequencyTooLow;
    VibrationMessage.LeadTextLine = 436;
    VibrationMessage.Value = 7.5f;
    VibrationMessage.ValueDecimals = 2;
    // The record is not cleared in between, so TailText still holds the DIN text; a set
    // TailTextLine must take its place.
    VibrationMessage.TailTextLine = 437;
    VibrationMessage.ShownIcon = 271;
    ShowVibrationResult();
    EXPECT_EQ(Text(209), TextTable[436] + "7.50" + TextTable[437]);
    // Showing icon 271 must also switch off icon 270 from the previous verdict.
    EXPECT_FALSE(Visible(270));
    EXPECT_TRUE(Visible(271));
}

}  // namespace
