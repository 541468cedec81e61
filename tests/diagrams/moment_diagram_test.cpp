// The bending-moment diagram on a two-span beam and on a beam with a left cantilever: support lines
// to both envelope values, the labels by sign and combination, titles, extremes and the zero case.
#include "tests/diagrams/diagram_fixture.h"

namespace {

class MomentDiagramTest : public DiagramTest {
protected:
    // Two spans of 3000 mm: 3000 samples each, then the closing 0.0. Sagging 1 kNm-ish everywhere,
    // the inner support (index 3000) hogging with -2e6 in the maximum and -4e6 in the minimum.
    void SetTwoSpans(int k) {
        SetBeam(0.0f, {3000.0f, 3000.0f}, 0.0f);
        EnvelopePointCount[0] = 6000;
        std::vector<float> &max = List(MomentEnvelopeLists, k, true), &min = List(MomentEnvelopeLists, k, false);
        max.assign(6001, 1.0e6f);
        min.assign(6001, -1.0e6f);
        max[3000] = -2.0e6f;
        min[3000] = -4.0e6f;
        max[6000] = min[6000] = 0.0f;
        SupportPointIndex[0] = 0;
        SupportPointIndex[1] = 3000;
        SupportPointIndex[2] = 6000;
        MomentExtremes.CombinationMax[k - 1] = 3.0e6f;
        MomentExtremes.CombinationMin[k - 1] = -4.0e6f;
        for (float &s : MomentDiagramScales) s = 0.0f;
        MomentDiagramScales[k - 1] = DiagramScale(3.0e6f, -4.0e6f);
    }
};

TEST_F(MomentDiagramTest, InnerSupportLinesReachBothEnvelopesAndTheLargestMagnitudeLies150PixelsOut) {
    SetTwoSpans(1);
    DrawOnCanvas([] { DrawMomentCombination(1); });
    // Column 40 + 3000 * 0.15 = 490: heights -75 and -150, drawn up from row 200 without their ends.
    EXPECT_EQ(PixelsOf(kDiagramBlack, 485, 50, 495, 199), Column(490, 51, 199));
    // The right end support reads the closing 0.0: a line of height 0 sets no pixel.
    EXPECT_TRUE(PixelsOf(kDiagramBlack, 941, 50, 975, 350).empty());
    // Dots: 1e6 at 37.5 px below (a half: row 238), -1e6 at 162.5 above (row 162).
    std::set<int> blueRows, redRows;
    for (const Pixel &p : PixelsOf(kDiagramBlue)) blueRows.insert(p.second);
    for (const Pixel &p : PixelsOf(kDiagramRed)) redRows.insert(p.second);
    EXPECT_EQ(blueRows, (std::set<int>{238}));
    // The inner support's minimum sample stands just above its line's open end; its maximum sample
    // lies under the line.
    EXPECT_EQ(redRows, (std::set<int>{162, 50}));
}

TEST_F(MomentDiagramTest, LabelsOfCombinationsOneAndTwoShowOnlyTheUsualSignsAndThreeToFiveBoth) {
    const struct {
        int K;
        bool NegativeMaximumLabelled;
    } cases[] = {{1, false}, {2, false}, {3, true}, {4, true}, {5, true}};
    for (const auto &c : cases) {
        SetTwoSpans(c.K);
        const auto texts = DrawOnCanvas([&] { DrawMomentCombination(c.K); });
        // -4e6 N mm / 1e6 / 1.3 * 0.6 = -1.846 kNm, above the axis at row 200 - 150 - 15.
        const DiagramTextRecord *minimum = FindText(texts, 475, 35);
        ASSERT_NE(minimum, nullptr) << c.K;
        EXPECT_EQ(minimum->Text, "-1.85");
        EXPECT_EQ(minimum->Font, kSmallFont);
        const DiagramTextRecord *maximum = FindText(texts, 475, 110);
        EXPECT_EQ(maximum != nullptr, c.NegativeMaximumLabelled) << c.K;
        if (maximum) EXPECT_EQ(maximum->Text, "-0.92");
    }
}

TEST_F(MomentDiagramTest, TitleKmodAndExtremeLinesStandAtTheirPlacesInTheirFonts) {
    SetTwoSpans(4);
    CombinationKmod[3] = 0.9f;
    const auto texts = DrawOnCanvas([] { DrawMomentCombination(4); });
    ASSERT_NE(FindText(texts, 20, 5), nullptr);
    EXPECT_EQ(FindText(texts, 20, 5)->Text,
              TextTable[353] + "·" + TextTable[354] + "·" + TextTable[355] + "·0.70·" + TextTable[356]);
    EXPECT_EQ(FindText(texts, 20, 15)->Text, TextTable[357] + "0.90");
    EXPECT_EQ(FindText(texts, 20, 370)->Text, "min M   = -2.77 kNm");
    EXPECT_EQ(FindText(texts, 400, 370)->Text, "max M   = 2.08 kNm");
    EXPECT_EQ(FindText(texts, 20, 370)->Font, kLargeFont);
    for (int x : {63, 447}) {
        ASSERT_NE(FindText(texts, x, 375), nullptr);
        EXPECT_EQ(FindText(texts, x, 375)->Text, "d");
        EXPECT_EQ(FindText(texts, x, 375)->Font, kLargeFont);
    }
    // Combination 5 takes the imposed-load piece and the snow piece from the shear wording.
    SetTwoSpans(5);
    const auto five = DrawOnCanvas([] { DrawMomentCombination(5); });
    EXPECT_EQ(FindText(five, 20, 5)->Text,
              TextTable[358] + "·" + TextTable[359] + "·" + TextTable[381] + "·0.50·" + TextTable[382]);
    EXPECT_EQ(FindText(five, 20, 15)->Text, TextTable[362] + "0.60");
}

// A 1500 mm left cantilever with a 4500 mm span: SketchScale 0.15, the left end support at column
// 265; the right end support at 940.
TEST_F(MomentDiagramTest, ACantileverPutsTheLeftEndSupportAtItsLengthAndTheSpanEndAt940) {
    SetBeam(1500.0f, {4500.0f}, 0.0f);
    ASSERT_FLOAT_EQ(SketchScale, 0.15f);
    EnvelopePointCount[0] = 6000;
    std::vector<float> &max = List(MomentEnvelopeLists, 1, true), &min = List(MomentEnvelopeLists, 1, false);
    max.assign(6001, 0.0f);
    min.assign(6001, 0.0f);
    SupportPointIndex[0] = 1500;
    SupportPointIndex[1] = 6000;
    min[1500] = -2.0e6f;
    max[6000] = 1.0e6f;  // not a real moment at a free end: only where the line stands matters
    MomentExtremes.CombinationMax[0] = 1.0e6f;
    MomentExtremes.CombinationMin[0] = -2.0e6f;
    MomentDiagramScales[0] = DiagramScale(1.0e6f, -2.0e6f);
    DrawOnCanvas([] { DrawMomentCombination(1); });
    EXPECT_EQ(PixelsOf(kDiagramBlack, 250, 50, 280, 199), Column(265, 51, 199));
    EXPECT_EQ(PixelsOf(kDiagramBlack, 930, 201, 950, 276), Column(940, 201, 274));
}

TEST_F(MomentDiagramTest, ACombinationWithoutMomentsShowsTitleAndAxisOnly) {
    SetTwoSpans(2);
    for (std::vector<float> &l : MomentEnvelopeLists.Lists) std::fill(l.begin(), l.end(), 0.0f);
    MomentExtremes.CombinationMax[1] = MomentExtremes.CombinationMin[1] = 0.0f;
    MomentDiagramScales[1] = DiagramScale(0.0f, 0.0f);
    const auto texts = DrawOnCanvas([] { DrawMomentCombination(2); });
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_TRUE(PixelsOf(kDiagramBlue).empty());
    EXPECT_TRUE(PixelsOf(kDiagramRed).empty());
    EXPECT_EQ(PixelsOf(kDiagramBlack, 0, 30, 975, 395).size(), 900u);
}

}  // namespace
