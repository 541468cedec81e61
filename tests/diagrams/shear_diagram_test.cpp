// The shear-force diagram: the jump lines at point loads (every field kind, both load kinds, the
// free ends, the bounds of the lists), the support sites in pairs, whole newtons before scaling,
// the title table, and lists long enough for the dots drawn from them.
#include "tests/analysis/sample_beams.h"
#include "tests/diagrams/diagram_fixture.h"

#include <optional>

namespace {

using Rows = std::optional<std::pair<int, int>>;

class ShearJumpTest : public DiagramTest {
protected:
    // Left cantilever 1000 mm, one span, right cantilever 1000 mm: X(d) = 40 + 0.15 d. One px per N,
    // no dots (count 0), every support index on the closing zeros, so only jump lines are coloured.
    void SetFixture(float span = 4000.0f) {
        SetBeam(1000.0f, {span}, 1000.0f);
        for (float &f : SpanCountFlags) f = 0.0f;
        SpanCountFlags[1] = 1.0f;
        EnvelopePointCount[1] = 0;
        for (int k = 1; k <= 5; ++k) {
            List(ShearEnvelopeLists, k, true) = {10, 20, -30, 40.4f, -50.6f, 60, 70, 80, 0};
            List(ShearEnvelopeLists, k, false) = {-10, -20, -30, -40, -50, -60, -70, -80, 0};
            ShearDiagramScales[k - 1] = 1.0f;
        }
        for (int32_t &s : SupportPointIndex) s = 8;
        // No load of its own anywhere: positions at a field's start (or the cantilever's end).
        for (int f = 0; f < 7; ++f) {
            PointLoadPositionsG[f] = f == 0 ? 1000.0f : 0.0f;
            UnitLoadCaseResults[10 + f].CasePointLoads[f].Position = f == 0 ? 1000 : 0;
            PointLoadJumpIndices[2 * f] = PointLoadJumpIndices[2 * f + 1] = 0;
        }
    }

    static std::set<Pixel> Run(int x, Rows rows) {
        if (!rows) return {};
        return Column(x, rows->first, rows->second);
    }
};

TEST_F(ShearJumpTest, JumpLinesAtPointLoadsFollowThePositionRulesOfEachFieldKind) {
    const struct {
        const char *Case;
        int K, Field;
        bool Imposed;
        float Position;
        int Jump;
        float Span;
        int X;
        Rows Blue, Red;  // rows in column X (row 200 belongs to the axis drawn last)
    } cases[] = {
        // Free end of the left cantilever: from 0 to the first values.
        {"left free end", 1, 0, false, 0.0f, 5, 4000, 40, {{201, 210}}, {{190, 199}}},
        // Inside the cantilever: 20 -> -30 splits at the axis, -20 -> -30 stays red.
        {"left inside", 1, 0, false, 500.0f, 1, 4000, 115, {{201, 220}}, {{170, 199}}},
        {"left at its support", 1, 0, false, 1000.0f, 1, 4000, 190, {}, {}},
        {"left beyond the field", 1, 0, false, 1200.0f, 1, 4000, 220, {}, {}},
        {"left at a negative position", 1, 0, false, -5.0f, 1, 4000, 39, {}, {}},
        // A span: r(40.4) = 40 -> r(-50.6) = -51 and -40 -> -50.
        {"span inside", 1, 1, false, 2000.0f, 3, 4000, 490, {{201, 240}}, {{149, 199}}},
        {"span from negative to positive", 1, 1, false, 2000.0f, 4, 4000, 490, {{201, 260}}, {{140, 199}}},
        {"span at its left support", 1, 1, false, 0.0f, 3, 4000, 190, {}, {}},
        {"span at its right support", 1, 1, false, 4000.0f, 3, 4000, 790, {}, {}},
        // Right cantilever inside, and at its free end: one line per list down to the axis.
        {"right inside", 1, 6, false, 500.0f, 5, 4000, 865, {{260, 270}}, {{130, 140}}},
        {"right free end", 1, 6, false, 1000.0f, 7, 4000, 940, {{201, 280}}, {{120, 200}}},
        // The last element has no element after it: nothing is read past the list.
        {"right inside after the last sample", 1, 6, false, 999.0f, 8, 4000, 940, {}, {}},
        {"right free end past the list", 1, 6, false, 1000.0f, 9, 4000, 940, {}, {}},
        // Imposed point loads: only combinations 3 to 5, whole millimetres against the rounded length.
        {"imposed in combination 2", 2, 1, true, 2000.0f, 3, 4000, 490, {}, {}},
        {"imposed in combination 3", 3, 1, true, 2000.0f, 3, 4000, 490, {{201, 240}}, {{149, 199}}},
        {"imposed in combination 5", 5, 6, true, 1000.0f, 7, 4000, 940, {{201, 280}}, {{120, 200}}},
        {"imposed at the rounded span end", 3, 1, true, 4000.0f, 3, 3999.6f, 790, {}, {}},
        {"permanent just before the span end", 3, 1, false, 3999.5f, 3, 3999.6f, 790, {{201, 240}}, {{149, 199}}},
    };
    for (const auto &c : cases) {
        SetFixture(c.Span);
        if (c.Imposed) {
            UnitLoadCaseResults[10 + c.Field].CasePointLoads[c.Field].Position = static_cast<int32_t>(c.Position);
            PointLoadJumpIndices[2 * c.Field + 1] = c.Jump;
        } else {
            PointLoadPositionsG[c.Field] = c.Position;
            PointLoadJumpIndices[2 * c.Field] = c.Jump;
        }
        DrawOnCanvas([&] { DrawShearCombination(c.K); });
        EXPECT_EQ(PixelsOf(kDiagramBlue), Run(c.X, c.Blue)) << c.Case;
        EXPECT_EQ(PixelsOf(kDiagramRed), Run(c.X, c.Red)) << c.Case;
    }
}

TEST_F(ShearJumpTest, PermanentAndImposedLoadsAtOnePlaceDrawTheSameLinesTwice) {
    SetFixture();
    PointLoadPositionsG[1] = 2000.0f;
    PointLoadJumpIndices[2] = 3;
    UnitLoadCaseResults[11].CasePointLoads[1].Position = 2000;
    PointLoadJumpIndices[3] = 3;
    DrawOnCanvas([] { DrawShearCombination(4); });
    EXPECT_EQ(PixelsOf(kDiagramBlue), Column(490, 201, 240));
    EXPECT_EQ(PixelsOf(kDiagramRed), Column(490, 149, 199));
}

class ShearSiteTest : public DiagramTest {
protected:
    // n + 1 samples; the values at the site indices are set by the test, the rest 0.
    void SetLists(int k, size_t n) {
        EnvelopePointCount[1] = 0;  // the sites alone
        List(ShearEnvelopeLists, k, true).assign(n, 0.0f);
        List(ShearEnvelopeLists, k, false).assign(n, 0.0f);
        ShearDiagramScales[k - 1] = 0.1f;
        for (float &f : SpanCountFlags) f = 0.0f;
        SpanCountFlags[static_cast<int>(SpanCount)] = 1.0f;
    }
    static std::vector<std::pair<int, std::string>> Labels(const std::vector<DiagramTextRecord> &texts) {
        std::vector<std::pair<int, std::string>> labels;
        for (const DiagramTextRecord &t : texts)
            if (t.Y > 30 && t.Y < 360) labels.push_back({t.X, t.Text});
        return labels;
    }
};

// One span without cantilevers: the first list value at the left support, the last at the right.
TEST_F(ShearSiteTest, OneSpanShowsTheFirstAndTheLastValues) {
    SetBeam(0.0f, {6000.0f}, 0.0f);
    SetLists(1, 11);
    SupportPointIndex[0] = -1;
    SupportPointIndex[1] = 10;
    List(ShearEnvelopeLists, 1, true)[0] = 1300.0f;
    List(ShearEnvelopeLists, 1, false)[0] = 650.0f;
    List(ShearEnvelopeLists, 1, true)[10] = -650.0f;
    List(ShearEnvelopeLists, 1, false)[10] = -1300.0f;
    const auto texts = DrawOnCanvas([] { DrawShearCombination(1); });
    EXPECT_EQ(PixelsOf(kDiagramBlack, 35, 201, 45, 340), Column(40, 201, 330));
    EXPECT_EQ(PixelsOf(kDiagramBlack, 935, 60, 945, 199), Column(940, 70, 199));
    // 1300 N / 1000 / 1.3 * 0.6 = 0.60 kN below; -1300 N above; the minimum of 650 and the
    // maximum of -650 get no label.
    EXPECT_EQ(Labels(texts), (std::vector<std::pair<int, std::string>>{{25, "0.60"}, {925, "-0.60"}}));
    EXPECT_NE(FindText(texts, 25, 332), nullptr);
    EXPECT_NE(FindText(texts, 925, 55), nullptr);
}

// With both cantilevers every support shows the values on both of its sides.
TEST_F(ShearSiteTest, CantileverSupportsShowBothSidesAndTheRightCantileverItsFirstValue) {
    SetBeam(1000.0f, {4000.0f}, 1000.0f);
    SetLists(3, 30);
    SupportPointIndex[0] = 4;
    SupportPointIndex[1] = 20;
    SupportPointIndex[6] = 29;
    auto &max = List(ShearEnvelopeLists, 3, true);
    auto &min = List(ShearEnvelopeLists, 3, false);
    max[4] = -100.0f, min[4] = -300.0f;    // left of the left support
    max[5] = 500.0f, min[5] = 400.0f;      // right of it
    max[20] = -200.0f, min[20] = -600.0f;  // left of the right support
    max[21] = 700.0f, min[21] = 300.0f;    // right of it: the first value of the right cantilever
    const auto texts = DrawOnCanvas([] { DrawShearCombination(3); });
    EXPECT_EQ(PixelsOf(kDiagramBlack, 185, 60, 195, 199), Column(190, 170, 199));
    EXPECT_EQ(PixelsOf(kDiagramBlack, 185, 201, 280, 260), Column(190, 201, 250));
    EXPECT_EQ(PixelsOf(kDiagramBlack, 785, 60, 795, 199), Column(790, 140, 199));
    EXPECT_EQ(PixelsOf(kDiagramBlack, 785, 201, 795, 270), Column(790, 201, 270));
    EXPECT_EQ(Labels(texts).size(), 4u);  // -300 and 500 at the left, -600 and 700 at the right
}

// Five spans: ten sites, each read at its own index (the labels tell which value was read).
TEST_F(ShearSiteTest, FiveSpansReadEachSiteAtItsOwnIndex) {
    SetBeam(0.0f, {1000.0f, 2000.0f, 1000.0f, 2000.0f, 3000.0f}, 0.0f);
    SetLists(1, 60);
    const int32_t last[6] = {-1, 9, 19, 29, 39, 59};
    for (int f = 0; f <= 5; ++f) SupportPointIndex[f] = last[f];
    std::vector<int> indices = {0, 9, 10, 19, 20, 29, 30, 39, 40, 59};
    for (size_t i = 0; i < indices.size(); ++i) List(ShearEnvelopeLists, 1, true)[indices[i]] = 130.0f * (i + 1);
    const auto texts = DrawOnCanvas([] { DrawShearCombination(1); });
    // Columns: 40 + d * 0.1 at d = 0, 1000, 1000, 3000, 3000, 4000, 4000, 6000, 6000, 9000.
    const int columns[10] = {40, 140, 140, 340, 340, 440, 440, 640, 640, 940};
    std::vector<std::pair<int, std::string>> expected;
    for (int i = 0; i < 10; ++i) expected.push_back({columns[i] - 15, DiagramNumber(0.06 * (i + 1), 2)});
    EXPECT_EQ(Labels(texts), expected);
}

// The lines end at the row of the value in whole newtons, the labels at the row of the exact value.
TEST_F(ShearSiteTest, LinesUseWholeNewtonsWhileLabelsUseTheExactValue) {
    SetBeam(0.0f, {6000.0f}, 0.0f);
    SetLists(1, 11);
    SupportPointIndex[0] = -1;
    SupportPointIndex[1] = 10;
    // 1494.6 N: 1495 N at 0.1 px/N is 149.5 px (row 350); the exact 149.46 px would give 349.
    List(ShearEnvelopeLists, 1, true)[0] = 1494.6f;
    const auto texts = DrawOnCanvas([] { DrawShearCombination(1); });
    EXPECT_EQ(PixelsOf(kDiagramBlack, 35, 201, 45, 350), Column(40, 201, 350));
    EXPECT_NE(FindText(texts, 25, 351), nullptr);  // 200 + 149.46 + 2
}

TEST_F(ShearSiteTest, TitlesPrintThePsiFactorWithAPointAndTheExtremesInKilonewtons) {
    SetBeam(0.0f, {6000.0f}, 0.0f);
    for (int k : {4, 5}) SetLists(k, 11);
    ShearExtremes.CombinationMin[3] = -2600.0f;
    ShearExtremes.CombinationMax[3] = 1300.0f;
    const auto four = DrawOnCanvas([] { DrawShearCombination(4); });
    EXPECT_EQ(FindText(four, 20, 5)->Text,
              TextTable[374] + "·" + TextTable[375] + "·" + TextTable[376] + "·0.70·" + TextTable[377]);
    EXPECT_NE(TextTable[375].find("1,50"), std::string::npos);
    EXPECT_EQ(FindText(four, 20, 15)->Text, TextTable[378] + "0.60");
    EXPECT_EQ(FindText(four, 20, 370)->Text, "min V   = -1.20 kN");
    EXPECT_EQ(FindText(four, 400, 370)->Text, "max V   = 0.60 kN");
    EXPECT_EQ(FindText(four, 63, 375)->Font, kSmallFont);
    const auto five = DrawOnCanvas([] { DrawShearCombination(5); });
    EXPECT_EQ(FindText(five, 20, 5)->Text,
              TextTable[379] + "·" + TextTable[380] + "·" + TextTable[381] + "·0.50·" + TextTable[382]);
}

// A zero combination: title, k_mod and the axis; the axis is drawn last over the sites' ends.
TEST_F(ShearSiteTest, AZeroCombinationDrawsTitleAndAxisOnly) {
    SetBeam(0.0f, {6000.0f}, 0.0f);
    SetLists(2, 11);
    ShearDiagramScales[1] = DiagramScale(0.0f, 0.0f);
    const auto texts = DrawOnCanvas([] { DrawShearCombination(2); });
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(PixelsOf(kDiagramBlack, 0, 30, 975, 395).size(), 900u);
}

// Each list holds at least the 6000 (moments, shear) or 2000 (deflections) points drawn from it,
// whatever the length of the beam, because every sampled field adds its own position 0.
TEST(EnvelopeListLengths, EveryListHoldsAtLeastThePointsDrawn) {
    for (float span : {1000.0f, 3333.0f, 6000.0f, 7200.0f, 9999.9f}) {
        for (bool cantilevers : {false, true}) {
            ::SetBeam({span, span * 0.7f}, cantilevers ? 900.0f : 0.0f, cantilevers ? 1234.5f : 0.0f);
            SetMixedLoads();
            SetUniformSection(2.0e12f);
            AnalysisControls = AnalysisControlState{};
            SolveUnitLoadCases();
            ComputeMomentEnvelopes();
            ComputeShearForceEnvelopes();
            ComputeDeflections();
            for (int i = 0; i < 10; ++i) {
                EXPECT_GE(MomentEnvelopeLists.Lists[i].size(), 6000u) << span;
                EXPECT_GE(ShearEnvelopeLists.Lists[i].size(), 6000u) << span;
                EXPECT_GE(DeflectionEnvelopeLists.Lists[i].size(), 2000u) << span;
            }
            ClearBendingMomentLists();
            ClearShearForceLists();
            ClearDeflectionLists();
        }
    }
}

}  // namespace
