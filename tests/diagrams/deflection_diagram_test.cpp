// The deflection diagram: titles and extreme-value texts by case and design code, 2000 dots per
// list, and the all-zero case that shows its own title and the axis only.
#include "tests/diagrams/diagram_fixture.h"

namespace {

// Draws one deflection case at a time on a test canvas and checks its texts, their places and its
// coloured dots. SetCase fills the shared envelope lists and extremes, and some tests also pick
// the design code in AnalysisControls. This must come before DrawOnCanvas runs DrawDeflectionCase,
// which is given only the case number. The texts it returns are searched by position, while the
// dots are read back from the canvas by colour.
class DeflectionDiagramTest : public DiagramTest {
protected:
    // One span of 6000 mm; case k sags 12.34 mm at its middle dot and lifts 3 mm at dot 100.
    void SetCase(int k, float maximum, float minimum) {
        SetBeam(0.0f, {6000.0f}, 0.0f);
        DeflectionPointCount = 2000;
        std::vector<float> &max = List(DeflectionEnvelopeLists, k, true),
                           &min = List(DeflectionEnvelopeLists, k, false);
        max.assign(2001, 0.0f);
        min.assign(2001, 0.0f);
        // Dots count from 1 and the list from 0, so index 999 is dot 1000, the middle of 2000.
        max[999] = maximum;
        min[99] = minimum;
        // Cases count from 1, the arrays of extremes from 0.
        DeflectionExtremes.Max[k - 1] = maximum;
        DeflectionExtremes.Min[k - 1] = minimum;
        DeflectionExtremes.Scale[k - 1] = DiagramScale(maximum, minimum);
    }
};

TEST_F(DeflectionDiagramTest, TextsAndSubscriptsFollowTheCaseAndTheDesignCode) {
    const struct {
        int K, Din, Title;
        std::string MinLine;
        std::vector<std::pair<int, std::string>> Subscripts;  // x under the minimum line
    } cases[] = {
        {1, 1, 412, "min w         = -3.0 mm", {{62, "Q,inst"}}},
        {2, 0, 417, "min w         = -3.0 mm", {{62, "inst"}}},
        {3, 1, 420, "min w     - w         = -3.0 mm", {{62, "fin"}, {102, "G,inst"}}},
        {4, 0, 425, "min w         = -3.0 mm", {{62, "fin"}}},
        {5, 1, 428, "min w     = -3.0 mm", {{62, "fin"}}},
        {5, 0, 428, "min w         = -3.0 mm", {{62, "net,fin"}}},
    };
    for (const auto &c : cases) {
        SetCase(c.K, 12.34f, -3.0f);
        AnalysisControls.DinOption = c.Din;
        // Keeps exactly one of the two design codes switched on.
        AnalysisControls.EcOption = 1 - c.Din;
        const auto texts = DrawOnCanvas([&] { DrawDeflectionCase(c.K); });
        ASSERT_NE(FindText(texts, 20, 5), nullptr);
        EXPECT_EQ(FindText(texts, 20, 5)->Text, TextTable[c.Title]) << c.K;
        EXPECT_EQ(FindText(texts, 20, 15), nullptr) << "no k_mod line";
        EXPECT_EQ(FindText(texts, 20, 370)->Text, c.MinLine) << c.K;
        // The maximum line is the minimum line with its first word and value exchanged, so the
        // gaps left for the subscripts stay the same. 12.34 appears with one decimal as 12.3.
        std::string maxLine = c.MinLine;
        maxLine.replace(0, 3, "max");
        maxLine.replace(maxLine.find("-3.0"), 4, "12.3");
        EXPECT_EQ(FindText(texts, 400, 370)->Text, maxLine);
        // Title, minimum line and maximum line, plus each subscript once per column: case 3 has
        // two subscripts and so 3 + 4 = 7 texts.
        EXPECT_EQ(texts.size(), 3 + 2 * c.Subscripts.size()) << c.K;
        // The right-hand subscripts stand 384 further on, although the lines themselves start 380
        // apart: 62 becomes 446.
        for (const auto &[x, s] : c.Subscripts)
            for (int column : {x, x + 384}) {
                ASSERT_NE(FindText(texts, column, 375), nullptr) << c.K << " " << column;
                EXPECT_EQ(FindText(texts, column, 375)->Text, s);
                EXPECT_EQ(FindText(texts, column, 375)->Font, kSmallFont);
            }
    }
}

// Dot i of 2000 at 40 + 0.45 i: dot 1000 at 490, dot 100 at 85; the largest value 150 rows out.
TEST_F(DeflectionDiagramTest, DotsOfBothListsAtTheirColumnsWithTheLargestMagnitude150PixelsOut) {
    SetCase(3, 12.0f, -3.0f);
    DrawOnCanvas([] { DrawDeflectionCase(3); });
    // 12 mm takes 150 pixels, so the axis is at row 200 and positive values go down. The zero
    // entries of the list leave no blue pixel.
    EXPECT_EQ(PixelsOf(kDiagramBlue), (std::set<Pixel>{{490, 350}}));
    EXPECT_EQ(PixelsOf(kDiagramRed), (std::set<Pixel>{{85, 162}}));  // -3 mm is -37.5 px: row 162.5, to the even 162
}

TEST_F(DeflectionDiagramTest, APositiveMaximumWithAZeroMinimumIsDrawnInFull) {
    SetCase(2, 4.0f, 0.0f);
    AnalysisControls.DinOption = 0;
    const auto texts = DrawOnCanvas([] { DrawDeflectionCase(2); });
    // One extreme other than zero is enough for the full diagram; the zero one is still printed,
    // without a sign.
    EXPECT_EQ(FindText(texts, 20, 370)->Text, "min w         = 0.0 mm");
    EXPECT_EQ(PixelsOf(kDiagramBlue).size(), 1u);
}

TEST_F(DeflectionDiagramTest, ACaseWithoutDeflectionShowsItsAllZeroTitleAndTheAxisOnly) {
    const struct { int K, Din, Title; } cases[] = {{5, 1, 429}, {5, 0, 429}, {1, 1, 414}, {2, 0, 419}, {4, 1, 426}};
    for (const auto &c : cases) {
        // Both extremes must be zero for the short form.
        SetCase(c.K, 0.0f, 0.0f);
        AnalysisControls.DinOption = c.Din;
        const auto texts = DrawOnCanvas([&] { DrawDeflectionCase(c.K); });
        // The title alone: neither extreme-value line nor any subscript is written.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].Text, TextTable[c.Title]);
        EXPECT_EQ(texts[0].X, 20);
        EXPECT_EQ(texts[0].Y, 5);
        EXPECT_TRUE(PixelsOf(kDiagramBlue).empty());
        EXPECT_TRUE(PixelsOf(kDiagramRed).empty());
        // The axis is as wide as the dots' range, 2000 * 0.45 = 900 columns. The area searched
        // begins at 30, below the title at 5, whose pixels would otherwise count too.
        EXPECT_EQ(PixelsOf(kDiagramBlack, 0, 30, 975, 395).size(), 900u);
    }
}

}  // namespace
