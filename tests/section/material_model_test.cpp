// The material table variants, the defaults of a new section, and the dimensioning of the tables
// when a section is taken over.
#include "section/section.h"

#include <gtest/gtest.h>

namespace {

// MaterialValues is one shared table that each load fills again, so the DIN values are copied out
// before the EC variant is loaded and compared with it.
TEST(MaterialTable, DinAndEcDifferOnlyInTensionPerpendicular) {
    LoadMaterialTableVariant(kMaterialDin);
    // Indexed like the table itself: rows 1 to 4, columns 2 to 11. Row 0 and columns 0 and 1 stay
    // uninitialised, so every loop over it must keep to these bounds.
    float din[5][12];
    for (int r = 1; r <= 4; ++r)
        for (int c = 2; c <= 11; ++c) din[r][c] = MaterialValues[r][c];
    EXPECT_EQ(MaterialCount, 4);
    // The leading 0 fills the unused row 0, so the index is the row number.
    const float dinFt90[] = {0, 0.4f, 0.4f, 0.5f, 0.4f};
    for (int r = 1; r <= 4; ++r) EXPECT_FLOAT_EQ(din[r][kColFt90], dinFt90[r]) << "row " << r;

    LoadMaterialTableVariant(kMaterialEc);
    EXPECT_EQ(MaterialCount, 4);
    // Against DIN, row 1 rises from 0.4 to 0.5 and rows 2 and 4 from 0.4 to 0.6; row 3 is 0.5 in
    // both.
    const float ecFt90[] = {0, 0.5f, 0.6f, 0.5f, 0.6f};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_FLOAT_EQ(MaterialValues[r][kColFt90], ecFt90[r]) << "row " << r;
        for (int c = 2; c <= 11; ++c)
            if (c != kColFt90) {
                EXPECT_FLOAT_EQ(MaterialValues[r][c], din[r][c]) << "row " << r << " col " << c;
            }
    }
}

TEST(MaterialTable, ValuesOfTheFourGrades) {
    LoadMaterialTableVariant(kMaterialEc);
    struct Row { const char *name; float e, g, gr, fm, ft0, fc0, fc90, fv, fr; };
    const Row rows[] = {{"C24", 11000, 690, 50, 24, 14, 21, 2.5f, 2.0f, 1.1f},
                        {"C30", 12000, 750, 50, 30, 18, 23, 2.7f, 2.0f, 1.1f},
                        {"GL24h", 11600, 720, 50, 24, 16.5f, 24, 2.7f, 2.5f, 1.1f},
                        {"Akustik-WT ", 12000, 750, 50, 30, 18, 23, 2.7f, 2.0f, 1.1f}};
    // The table counts its rows from 1 and the expected list from 0: r = 3 is compared with
    // rows[2], GL24h.
    for (int r = 1; r <= 4; ++r) {
        const Row &x = rows[r - 1];
        EXPECT_EQ(MaterialNames[r][kColName], x.name);  // the acoustic board keeps its trailing blank
        EXPECT_FLOAT_EQ(MaterialValues[r][kColE0m], x.e);
        EXPECT_FLOAT_EQ(MaterialValues[r][kColGmean], x.g);
        EXPECT_FLOAT_EQ(MaterialValues[r][kColGr], x.gr);
        EXPECT_FLOAT_EQ(MaterialValues[r][kColFm], x.fm);
        EXPECT_FLOAT_EQ(MaterialValues[r][kColFt0], x.ft0);
        EXPECT_FLOAT_EQ(MaterialValues[r][kColFc0], x.fc0);
        EXPECT_FLOAT_EQ(MaterialValues[r][kColFc90], x.fc90);
        EXPECT_FLOAT_EQ(MaterialValues[r][kColFv], x.fv);
        EXPECT_FLOAT_EQ(MaterialValues[r][kColFr], x.fr);
    }
    // MaterialNames also keeps the number columns as text, in the table's own notation: "11000"
    // without decimals, "16.5" with one.
    EXPECT_EQ(MaterialNames[1][kColE0m], "11000");
    EXPECT_EQ(MaterialNames[3][kColFt0], "16.5");
}

TEST(MaterialTable, EcTextCarriesTheShearStrengthNoteAfterTheTable) {
    const std::string &ec = MaterialTableText(kMaterialEc);
    // The note must follow a blank line with CRLF line ends; the MaterialCount of 4 expected for
    // this variant does not include it.
    EXPECT_NE(ec.find("\r\n\r\nDie Schubfestigkeiten f_v,k"), std::string::npos);
    EXPECT_EQ(MaterialTableText(kMaterialDin).find("Schubfestigkeiten"), std::string::npos);
}

TEST(SectionDefaults, NewSectionHasThreeLayersOfStartThicknessAndFullShares) {
    SetSectionStartValues();
    EXPECT_EQ(LayerCount, 3);
    EXPECT_FLOAT_EQ(LayerThickness[1], 19.0f);
    EXPECT_EQ(CrossBoardWidth[0], 62);
    EXPECT_EQ(CrossBoardWidth[9], 62);
    // From here the model gets values unlike the defaults, so the checks below show that the reset
    // wrote them.
    SectionWidth = 400.0f;
    NetWidth[2] = 300.0f;
    ContactWidth[3] = 200;
    CrossLayerFlag[2] = 1;
    BoardWidths[4][2] = 80;
    // With the mark at 1 the width returns from 400 to 625; the next test sets 0 and its 500
    // survives.
    NewSectionMark = 1;
    ResetSectionDefaults();
    EXPECT_FLOAT_EQ(LayerThickness[1], 17.0f);
    EXPECT_FLOAT_EQ(LayerThickness[2], 20.0f);
    // All eight layers get a thickness, although the section has only three.
    for (int i = 3; i <= 8; ++i) EXPECT_FLOAT_EQ(LayerThickness[i], 26.5f);
    EXPECT_EQ(ThicknessText[1], "17.0");
    EXPECT_EQ(ThicknessText[8], "26.5");
    EXPECT_FLOAT_EQ(SectionWidth, 625.0f);
    EXPECT_FLOAT_EQ(NetWidth[2], 0.0f);
    EXPECT_EQ(ContactWidth[3], 0);
    EXPECT_EQ(CrossLayerFlag[2], 0);
    EXPECT_EQ(BoardWidths[4][2], 0);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(CrossShare[i], 100);
}

TEST(SectionDefaults, ChangedLayerCountKeepsTheElementWidth) {
    SetSectionStartValues();
    SectionWidth = 500.0f;
    ReferenceForces[1] = 50.0f;
    NewSectionMark = 0;
    ResetSectionDefaults();
    EXPECT_FLOAT_EQ(SectionWidth, 500.0f);
    EXPECT_FLOAT_EQ(ReferenceForces[1], 50.0f);
    // The model is global and outlives the test, so the force is set back for tests that run
    // later. EXPECT does not abort, so this runs even after a failure.
    ReferenceForces[1] = 100.0f;
}

TEST(ApplySection, CopiesNLayersAndClearsWhatLiesAbove) {
    SetSectionStartValues();
    // Leftovers of an earlier, larger section, all beyond three layers; applying the new one must
    // clear them.
    PositionResultTables.Stiffness[4] = 7.0f;
    AppliedLayerMaterials.Index[5] = 2;
    AppliedJointOptions[4] = 1;
    LayerCount = 3;
    SectionEditorStates s;
    // All eight layers are filled, so zeros above layer 3 can only come from the cut at
    // LayerCount.
    for (int i = 1; i <= 8; ++i) {
        s.MaterialChoice[i] = 1;
        s.MaterialText[i] = "C30";
        s.CrossLayerBoxes[i] = 1;
    }
    for (int j = 0; j < 8; ++j) s.JointOptions[j] = 1;
    s.FingerJointBoxes[0] = 1;
    s.TopRowBox = 1;
    s.TopD = 20.0f;
    s.FillChoice = 2;
    s.FillAreaCm2 = 250.0f;
    ApplySectionStatesToAnalysis(s);
    EXPECT_FLOAT_EQ(PositionResultTables.Stiffness[4], 0.0f);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(AppliedLayerMaterials.Index[i], 1);
    for (int i = 4; i <= 8; ++i) {
        EXPECT_EQ(AppliedLayerMaterials.Index[i], 0);
        EXPECT_EQ(AppliedLayerMaterials.Text[i], "");
        EXPECT_EQ(AppliedCrossLayerBoxes[i], 0);
    }
    for (int j = 0; j < 3; ++j) EXPECT_EQ(AppliedJointOptions[j], 1);
    // Options count from 0, so three layers keep 0 to 2. Entry 8 lies past the eight supplied and
    // must be zero too.
    for (int j = 3; j < 9; ++j) EXPECT_EQ(AppliedJointOptions[j], 0);
    EXPECT_EQ(FirstLayerMaterial, 1);
    EXPECT_EQ(FingerJointsApplied[0], 1);
    EXPECT_EQ(ExtraRowValues.TopOn, 1);
    // The thickness goes over unchanged, while the fill area is divided by 10 000.
    EXPECT_FLOAT_EQ(ExtraRowValues.TopThickness, 20.0f);
    EXPECT_EQ(FillKind, 2);
    EXPECT_FLOAT_EQ(FillArea, 0.025f);  // 250 cm² in m²
}

}  // namespace
