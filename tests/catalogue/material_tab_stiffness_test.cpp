// The beam stiffness of catalogue elements with a profiled soffit, loaded through the Material tab and
// evaluated by the per-field analysis: the silver-fir variant carries its acoustic board as layer 1 and
// is computed in two passes, the spruce variant carries its soffit as the bottom acoustic row.
#include "material_tab_fixture.h"

#include "analysis/analysis.h"
#include "program/conventions.h"
#include "catalogue/catalogue.h"
#include "input/input.h"
#include "section/section.h"

#include <cmath>

namespace {

constexpr int GeometryTab = 1, LineLoadTab = 2, SpanCountList = 3, Span1Field = 48, Span2Field = 49;
constexpr int ExtraDead1Field = 57, ExtraDead2Field = 58, Live1Field = 64, Live2Field = 65, LiveByCategoryBox = 23;

class ProfiledSoffitStiffnessTest : public MaterialTabShellTest {
protected:
    // Morna Q 70 with the profile "Akustik"; wood 1 spruce (FI), 2 silver fir (WT).
    static void ChooseMornaQ70Akustik(int wood) {
        Choose(9, 0);
        Choose(9, 5);
        Choose(11, wood);
        Choose(12, 3);
    }
    // One simply supported span of 4 m: effective length and span length are both 4000 mm.
    static void RunFieldsOfOneSpan() {
        for (float &l : FieldLengths) l = 0.0f;
        FieldLengths[1] = 4000.0f;
        SpanCount = 1.0f;
        CantileverChecks = CantileverCheckStates{};
        ComputeFieldResistances();
    }
};

double Rectangle(double e, double b, double t) { return e * b * t * t * t / 12.0; }

// Whole section of "Morna Q 70 Akustik WT" by the gamma method (first pass) for a span in mm:
//  sub-section 1 = acoustic board 19 mm, width 625 * 0.747 = 466.875 mm; one layer of the board
//    counts like C30: E1 = 12000, Gr = 50 N/mm2;
//  cross layer 26.5 mm, share 50 %, contact width min(round(625 * 0.747) = 467, 617) = 467 mm;
//  sub-section 2 = C24 24.5 mm, 617 mm: E2 = 11000.
//  K1 = 50 * 467 * 0.5 / 26.5 = 440.6 N/mm2, gamma1 = 1 / (1 + pi2 E1 A1 / (K1 L2));
//  a2 = gamma1 E1 A1 (19 + 26.5 + 12.25 - 9.5) / (gamma1 E1 A1 + E2 A2), a1 = 48.25 - a2;
//  EI = E1 I1 + E2 I2 + gamma1 E1 A1 a1^2 + E2 A2 a2^2.
double MornaQ70AkustikWtWholeStiffness(double span) {
    const double pi = std::acos(-1.0);
    const double b1 = 625.0 * 0.747, t1 = 19.0, e1 = 12000.0;
    const double b2 = 617.0, t2 = 24.5, e2 = 11000.0;
    const double k1 = 50.0 * 467.0 * 0.5 / 26.5;
    const double ea1 = e1 * b1 * t1, ea2 = e2 * b2 * t2;
    const double gamma1 = 1.0 / (1.0 + pi * pi * ea1 / (k1 * span * span));
    const double distance = t1 + 26.5 + t2 / 2.0 - t1 / 2.0;
    const double a2 = gamma1 * ea1 * distance / (gamma1 * ea1 + ea2), a1 = distance - a2;
    return Rectangle(e1, b1, t1) + Rectangle(e2, b2, t2) + gamma1 * ea1 * a1 * a1 + ea2 * a2 * a2;
}

TEST_F(ProfiledSoffitStiffnessTest, SilverFirAcousticBoardStiffensTheSpanThroughTheFirstPass) {
    ChooseMornaQ70Akustik(2);
    ASSERT_EQ(ElementDesignation, "Morna Q 70 Akustik WT");
    ASSERT_EQ(FirstLayerMaterial, 3);
    RunFieldsOfOneSpan();

    // L = 4000 mm: gamma1 = 0.8703, a2 = 17.26 mm, a1 = 30.99 mm, EI = 1.500e11 N mm2.
    const double whole = MornaQ70AkustikWtWholeStiffness(4000.0);
    EXPECT_NEAR(whole, 1.500e11, 0.001e11);
    EXPECT_NEAR(FieldStiffness[1], whole, whole * 1e-5);
    EXPECT_NEAR(SpanVibrationStiffness[1], whole, whole * 1e-5);

    // The second pass, which sets the resistances, sees only the top board: 8.32e9 N mm2.
    const double top = Rectangle(11000.0, 617.0, 24.5);
    EXPECT_NEAR(EffectiveBendingStiffness, top, top * 1e-5);
    EXPECT_EQ(SectionFlipped, 0);
    EXPECT_EQ(NetWidth[1], 625.0f) << "the model keeps the unreduced width of the board";
}

TEST_F(ProfiledSoffitStiffnessTest, CalculatedTwoSpanBeamOfTheSilverFirElementUsesTheWholeSection) {
    ChooseMornaQ70Akustik(2);
    ASSERT_EQ(ElementDesignation, "Morna Q 70 Akustik WT");
    // Two spans of 4.50 m entered as a person does: effective length 0.8 * 4500 = 3600 mm.
    auto choose = [](int control, int item) {
        GuiSimulateChoose(MainWindow, control, item);
        Pump();
    };
    auto type = [](int control, const char *text) { session::Type(control, text); };
    choose(InputPanel, GeometryTab);
    choose(SpanCountList, 1);
    type(Span1Field, "4500");
    type(Span2Field, "4500");
    choose(InputPanel, LineLoadTab);
    if (GuiGetState(MainWindow, LiveByCategoryBox) == 1) {
        GuiSimulateClick(MainWindow, LiveByCategoryBox);
        Pump();
    }
    type(ExtraDead1Field, "1.0");
    type(ExtraDead2Field, "1.0");
    type(Live1Field, "2.0");
    type(Live2Field, "2.0");
    ASSERT_TRUE(GuiControlEnabled(MainWindow, CalculateButton));
    GuiSimulateClick(MainWindow, CalculateButton);
    Pump();
    ASSERT_EQ(CalculationCurrentFlag, 1);

    // L = 3600 mm: EI = 1.474e11 N mm2 in both spans; the full spans (4500 mm) for the vibration check.
    const double field = MornaQ70AkustikWtWholeStiffness(3600.0), span = MornaQ70AkustikWtWholeStiffness(4500.0);
    EXPECT_NEAR(field, 1.474e11, 0.001e11);
    EXPECT_NEAR(FieldStiffness[1], field, field * 1e-5);
    EXPECT_NEAR(FieldStiffness[2], field, field * 1e-5);
    EXPECT_NEAR(SpanVibrationStiffness[1], span, span * 1e-5);
}

TEST_F(ProfiledSoffitStiffnessTest, SpruceSoffitIsTheBottomAcousticRowAndAddsNoStiffness) {
    // The spruce variant stores one C24 board layer of 24.5 mm with 502 mm of boards; its profiled
    // underside (19 mm slotted board and 26.5 mm row) is the bottom acoustic row, which adds mass only.
    ChooseMornaQ70Akustik(1);
    ASSERT_EQ(ElementDesignation, "Morna Q 70 Akustik FI");
    ASSERT_EQ(LayerCount, 1);
    EXPECT_EQ(FirstLayerMaterial, 0);
    const float massWithRow = SectionMassPerMetre;
    RunFieldsOfOneSpan();

    // EI = 11000 * 502 * 24.5^3 / 12 = 6.767e9 N mm2, whatever the span.
    const double single = Rectangle(11000.0, 502.0, 24.5);
    EXPECT_NEAR(single, 6.767e9, 0.001e9);
    EXPECT_NEAR(FieldStiffness[1], single, single * 1e-5);
    EXPECT_NEAR(SpanVibrationStiffness[1], single, single * 1e-5);
    // Mass: the layer 24.5 * 502 at 5 kN/m3, plus the row (0.747 * 19 * 625 + 26.5 * 625 * 0.5) and 2.15 kg/m.
    const double mass = 24.5 * 502.0 * 0.000509683974 + (0.747 * 19.0 * 625.0 + 26.5 * 625.0 * 0.5) * 0.0005 / 0.981 + 2.15;
    EXPECT_NEAR(massWithRow, mass, 1e-3);
}

}  // namespace
