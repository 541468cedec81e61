// The support-reaction diagram: bars with their triangles at unrounded support places, blue down for
// pressing and red up for lifting reactions, only for the supports the system has.
#include "tests/diagrams/diagram_fixture.h"

namespace {

using ReactionDiagramTest = DiagramTest;

// The bar and triangle pixels of one support at column x; direction +1 below, -1 above the axis.
std::set<DiagramTest::Pixel> BarAndTriangle(int x, int height, int direction) {
    std::set<DiagramTest::Pixel> p;
    for (int i = 0; i < std::abs(height); ++i) p.insert({x, 200 + i * direction});
    for (int dx = -10; dx < 10; ++dx) p.insert({x + dx, 200 + 10 * direction});
    for (int t = 0; t < 10; ++t) {
        p.insert({x - t, 200 + t * direction});
        p.insert({x + t, 200 + t * direction});
    }
    return p;
}

class TwoSpanReactions : public ReactionDiagramTest {
protected:
    void SetUp() override {
        ReactionDiagramTest::SetUp();
        // Two spans of 3000 mm: values 1, 2 and 6 stand at columns 40, 490 and 940; 3 to 5 are 0.
        SetBeam(0.0f, {3000.0f, 3000.0f}, 0.0f);
        List(ReactionEnvelopeLists, 2, true) = {10000.0f, 40000.0f, 0.0f, 0.0f, 0.0f, 10000.0f};
        List(ReactionEnvelopeLists, 2, false) = {-5000.0f, 0.0f, 0.0f, 0.0f, 0.0f, -2000.0f};
        ReactionExtremes.Max[1] = 40000.0f;
        ReactionExtremes.Min[1] = -5000.0f;
        ReactionExtremes.Scale[1] = DiagramScale(40000.0f, -5000.0f);
    }
};

TEST_F(TwoSpanReactions, TheLargestReactionGetsABarOfExactly150PixelsWithItsTriangleBelow) {
    const auto texts = DrawOnCanvas([] { DrawReactionCombination(2); });
    EXPECT_EQ(PixelsOf(kDiagramBlue, 470, 0, 510, 395), BarAndTriangle(490, 150, 1));
    EXPECT_TRUE(PixelsOf(kDiagramRed, 470, 0, 510, 395).empty());
    // 40000 N / 1000 / 1.3 * 0.6 = 18.46 kN, below the bar's end.
    ASSERT_NE(FindText(texts, 475, 352), nullptr);
    EXPECT_EQ(FindText(texts, 475, 352)->Text, "18.46");
    // Values 3 to 5 belong to supports the system does not have: nothing beyond the three supports.
    EXPECT_TRUE(PixelsOf(kDiagramBlue, 60, 0, 470, 395).empty());
    EXPECT_TRUE(PixelsOf(kDiagramBlue, 510, 0, 920, 395).empty());
}

TEST_F(TwoSpanReactions, ASupportWithBothSignsShowsBlueBelowAndRedAbove) {
    const auto texts = DrawOnCanvas([] { DrawReactionCombination(2); });
    // Left end: 10000 N at the single-precision scale 150/40000 is 37.4999992 px (37), -5000 N is
    // 18.75 px (19) up; red is drawn last.
    std::set<Pixel> blue = BarAndTriangle(40, 37, 1), red = BarAndTriangle(40, -19, -1);
    for (const Pixel &p : red) blue.erase(p);
    EXPECT_EQ(PixelsOf(kDiagramBlue, 20, 0, 60, 395), blue);
    EXPECT_EQ(PixelsOf(kDiagramRed, 20, 0, 60, 395), red);
    ASSERT_NE(FindText(texts, 25, 166), nullptr);  // 200 - 18.75 - 15 = 166.25
    EXPECT_EQ(FindText(texts, 25, 166)->Text, "-2.31");
    EXPECT_EQ(FindText(texts, 25, 239)->Text, "4.62");  // 200 + 37.4999992 + 2
    // Right end: 10000 N down and -2000 N up (7.4999998 px, 7).
    std::set<Pixel> rightRed = BarAndTriangle(940, -7, -1);
    EXPECT_EQ(PixelsOf(kDiagramRed, 920, 0, 960, 395), rightRed);
}

TEST_F(TwoSpanReactions, TitleKmodExtremesAndSubscripts) {
    CombinationKmod[1] = 0.9f;
    const auto texts = DrawOnCanvas([] { DrawReactionCombination(2); });
    EXPECT_EQ(FindText(texts, 20, 5)->Text, TextTable[387] + "·" + TextTable[388] + "·" + TextTable[389]);
    EXPECT_EQ(FindText(texts, 20, 15)->Text, TextTable[390] + "0.90");
    EXPECT_EQ(FindText(texts, 20, 370)->Text, "min A   = -3.46 kN");
    EXPECT_EQ(FindText(texts, 400, 370)->Text, "max A   = 27.69 kN");
    EXPECT_EQ(FindText(texts, 400, 370)->Font, kLargeFont);
    EXPECT_EQ(FindText(texts, 63, 375)->Font, kSmallFont);
    EXPECT_EQ(FindText(texts, 447, 375)->Text, "d");
}

TEST_F(ReactionDiagramTest, OneSpanOf6000HasItsSupportsAtColumns40And940AndPsiTitles) {
    SetBeam(0.0f, {6000.0f}, 0.0f);
    List(ReactionEnvelopeLists, 4, true) = {20000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 20000.0f};
    List(ReactionEnvelopeLists, 4, false) = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    ReactionExtremes.Max[3] = 20000.0f;
    ReactionExtremes.Min[3] = 0.0f;
    ReactionExtremes.Scale[3] = DiagramScale(20000.0f, 0.0f);
    const auto texts = DrawOnCanvas([] { DrawReactionCombination(4); });
    std::set<Pixel> both = BarAndTriangle(40, 150, 1);
    for (const Pixel &p : BarAndTriangle(940, 150, 1)) both.insert(p);
    EXPECT_EQ(PixelsOf(kDiagramBlue), both);
    EXPECT_EQ(FindText(texts, 20, 5)->Text,
              TextTable[395] + "·" + TextTable[396] + "·" + TextTable[397] + "·0.70·" + TextTable[398]);
    EXPECT_EQ(FindText(texts, 20, 15)->Text, TextTable[399] + "0.60");
}

TEST_F(ReactionDiagramTest, AllReactionsZeroDrawTitlesAxisAndZeroExtremesOnly) {
    SetBeam(0.0f, {6000.0f}, 0.0f);
    List(ReactionEnvelopeLists, 5, true).assign(6, 0.0f);
    List(ReactionEnvelopeLists, 5, false).assign(6, 0.0f);
    ReactionExtremes.Max[4] = ReactionExtremes.Min[4] = 0.0f;
    ReactionExtremes.Scale[4] = DiagramScale(0.0f, 0.0f);
    const auto texts = DrawOnCanvas([] { DrawReactionCombination(5); });
    EXPECT_TRUE(PixelsOf(kDiagramBlue).empty());
    EXPECT_TRUE(PixelsOf(kDiagramRed).empty());
    EXPECT_EQ(FindText(texts, 20, 5)->Text,
              TextTable[400] + "·" + TextTable[401] + "·" + TextTable[402] + "·0.50·" + TextTable[403]);
    EXPECT_EQ(FindText(texts, 20, 370)->Text, "min A   = 0.00 kN");
    EXPECT_EQ(FindText(texts, 400, 370)->Text, "max A   = 0.00 kN");
    EXPECT_EQ(texts.size(), 6u);
}

}  // namespace
