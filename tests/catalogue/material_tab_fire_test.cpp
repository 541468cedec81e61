// Fire class "R-90" on the real main window: the reduced section of a closed two-layer element is
// loaded and calculated in the fire situation, an element without one shows the banner, and going
// back to "R-0" brings the cold section back.
#include "material_tab_fixture.h"
#include "tests/app/main_window_actions.h"

#include "analysis/analysis.h"
#include "catalogue/catalogue.h"
#include "input/input.h"
#include "program/conventions.h"
#include "section/section.h"

#include <cmath>
#include <string>

namespace {

class MaterialTabFireTest : public MaterialTabShellTest {};

}  // namespace

TEST_F(MaterialTabFireTest, ReducedSectionIsLoadedAndCalculatedInTheFireSituation) {
    ChooseVeldaQ3Z2();
    ASSERT_EQ(ElementDesignation, "Velda Q3 Z2 169 GE FI");
    ASSERT_EQ(LayerCount, 6);
    const float coldStiffness = EffectiveBendingStiffness, coldMass = SectionMassPerMetre;
    EXPECT_NEAR(SectionHeight, 169.0f, 0.01f);

    GuiTestClearShown();
    Choose(15, 3);  // "R-90"
    ASSERT_EQ(GuiGetText(MainWindow, 15), "R-90");
    // The class notice, then the reduced section of the same element: two 26.5 mm layers and the
    // 24.0 mm top row, 92 mm below the designation.
    bool notice = false;
    for (const GuiShown &s : GuiTestShown())
        if (s.Kind == GUI_SHOWN_MESSAGE && s.Title == TextTable[1116])
            notice = s.Text == TextTable[1117] + "R-90." + "\n" + TextTable[1120];
    EXPECT_TRUE(notice);
    EXPECT_EQ(FireDesignAvailableFlag, 1);
    EXPECT_EQ(ElementDesignation, "Velda Q3 Z2 169 GE FI");
    ASSERT_EQ(LayerCount, 2);
    EXPECT_EQ(LayerThickness[1], 26.5f);
    EXPECT_EQ(LayerThickness[2], 26.5f);
    EXPECT_NEAR(SectionHeight, 77.0f, 0.01f);
    EXPECT_FLOAT_EQ(FillArea, 0.026323f);  // 263.225 cm2 shown as "263.23"
    EXPECT_LT(EffectiveBendingStiffness, coldStiffness);
    EXPECT_LT(SectionMassPerMetre, coldMass);
    for (int c : {248, 16, 24}) EXPECT_FALSE(GuiControlEnabled(MainWindow, c)) << c;

    CalculateOneSpan();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    EXPECT_EQ(AnalysisControls.FireResistanceText, "R-90");
    EXPECT_EQ(PartialFactorRecord.Kmod, 1.15f);
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(std::isfinite(UtilisationRatios[k])) << k;

    // French and Italian reach the same reduced section: the class texts change with the language.
    Choose(InputPanel, 0);
    const char *const twoLayers[] = {"deux couches add. (CA2)", "due strati suppl. (SS2)", "zwei Zusatzlagen (Z2)"};
    for (int command : {279, 280, 278}) {
        const char *expected = twoLayers[command == 279 ? 0 : command == 280 ? 1 : 2];
        GuiSimulateToolBarClick(MainWindow, MainToolBar, command);
        Pump();
        EXPECT_EQ(GuiGetText(MainWindow, 13), expected) << command;
        EXPECT_EQ(FireDesignAvailableFlag, 1) << command;
        EXPECT_EQ(ElementDesignation, "Velda Q3 Z2 169 GE FI") << command;
        EXPECT_EQ(LayerCount, 2) << command;
        EXPECT_NEAR(SectionHeight, 77.0f, 0.01f) << command;
    }

    // Back to "R-0": the cold section of the element, the cold-only controls enabled again.
    Choose(15, 0);
    EXPECT_EQ(LayerCount, 6);
    EXPECT_EQ(EffectiveBendingStiffness, coldStiffness);
    for (int c : {248, 16, 24}) EXPECT_TRUE(GuiControlEnabled(MainWindow, c)) << c;
}

TEST_F(MaterialTabFireTest, ElementWithoutAReducedSectionKeepsItsSectionAndShowsTheBanner) {
    Choose(9, 1);
    Choose(11, 1);
    Choose(12, 1);
    Choose(13, 1);  // Z1: no 90-minute section
    Choose(10, 0);
    ASSERT_EQ(ElementDesignation, "Velda Q3 Z1 143 GE FI");
    const int layers = LayerCount;
    const float stiffness = EffectiveBendingStiffness;
    Choose(15, 3);
    EXPECT_EQ(FireDesignAvailableFlag, 0);
    EXPECT_EQ(LayerCount, layers);
    EXPECT_EQ(EffectiveBendingStiffness, stiffness);
    EXPECT_EQ(ElementBannerLines[1], TextTable[1121]);
    EXPECT_EQ(MaterialTabPicture, NoFireDesignPicture);
    // Two additional layers reach the reduced section without a detour through "R-0".
    Choose(13, 2);
    Choose(10, 0);
    EXPECT_EQ(FireDesignAvailableFlag, 1);
    EXPECT_EQ(ElementDesignation, "Velda Q3 Z2 169 GE FI");
    EXPECT_EQ(LayerCount, 2);
    EXPECT_EQ(MaterialTabPicture, SectionPictureHandle);
}

TEST_F(MaterialTabFireTest, ColdToR90NotAvailableToR60AndBackKeepTabModelAndResultsConsistent) {
    // Velda Q3, spruce, "Akustik", two additional layers, 169 mm: no 90-minute section, a 60-minute one.
    Choose(9, 1);
    Choose(11, 1);
    Choose(12, 3);
    Choose(13, 3);  // with "Akustik" the list holds none, Z1, Z1p, Z2
    ASSERT_EQ(GuiGetText(MainWindow, 13), TextTable[631]);
    Choose(10, 0);
    ASSERT_EQ(ElementDesignation, "Velda Q3 Z2 169 Akustik FI");
    const int coldLayers = LayerCount;
    const float coldStiffness = EffectiveBendingStiffness;
    EXPECT_NEAR(SectionHeight, 169.0f, 0.01f);
    CalculateOneSpan();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    const float coldRatio = UtilisationRatios[0];
    EXPECT_GT(UtilisationRatios[3], 0.0f) << "the cold design checks the deflection";

    Choose(InputPanel, 0);
    Choose(15, 3);  // "R-90": not available, the section stays, the tab is incomplete
    EXPECT_EQ(FireDesignAvailableFlag, 0);
    EXPECT_EQ(LayerCount, coldLayers);
    EXPECT_EQ(EffectiveBendingStiffness, coldStiffness);
    EXPECT_EQ(MaterialTabPicture, NoFireDesignPicture);
    CheckMaterialTabComplete();
    EXPECT_EQ(MaterialTabCompleteFlag, 0);

    Choose(15, 2);  // "R-60": the acoustic row and two plies go, 92 mm
    ASSERT_EQ(GuiGetText(MainWindow, 15), "R-60");
    EXPECT_EQ(FireDesignAvailableFlag, 1);
    EXPECT_EQ(ElementDesignation, "Velda Q3 Z2 169 Akustik FI");
    EXPECT_EQ(LayerCount, 2);
    EXPECT_EQ(BottomAcousticRowOn, 0);
    EXPECT_NEAR(SectionHeight, 77.0f, 0.01f);
    EXPECT_LT(EffectiveBendingStiffness, coldStiffness);
    EXPECT_EQ(MaterialTabPicture, SectionPictureHandle);
    CalculateOneSpan();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    EXPECT_EQ(AnalysisControls.FireResistanceText, "R-60");
    EXPECT_EQ(PartialFactorRecord.Kmod, 1.15f);
    EXPECT_NE(UtilisationRatios[0], coldRatio);
    // In the fire situation only the ultimate limit states are checked: no deflection checks.
    for (int k = 3; k < 6; ++k) EXPECT_EQ(UtilisationRatios[k], 0.0f) << k;
    EXPECT_EQ(ResultPanelShownFlag, 1);

    Choose(InputPanel, 0);
    Choose(15, 0);  // back to the cold element
    EXPECT_EQ(LayerCount, coldLayers);
    EXPECT_EQ(EffectiveBendingStiffness, coldStiffness);
    EXPECT_NEAR(SectionHeight, 169.0f, 0.01f);
    CalculateOneSpan();
    ASSERT_EQ(CalculationCurrentFlag, 1);
    EXPECT_EQ(UtilisationRatios[0], coldRatio);
}
