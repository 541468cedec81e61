// The cross-section editor's checks without a window: which values of a cross layer, a contact joint
// and the layer thicknesses raise which message lines, and the lamella figure of a build-up.
#include "section/section.h"

#include <gtest/gtest.h>

namespace {

std::string Texts(const std::vector<EditorMessageLine> &lines) {
    std::string out;
    for (const EditorMessageLine &l : lines) out += l.Title + "|" + l.Text + "\n";
    return out;
}

} // namespace

TEST(EditorRules, ACrossLayersShareAndBoardWidthHoldTheirBoundsAndALongitudinalLayerHasNone) {
    const std::string share = "ACHTUNG !|Anteil der Querlage muss größer 0% und kleiner 100% sein. \n";
    const std::string board = "ACHTUNG !|Die Brettbreite muss größer 0 und kleiner 240 mm sein. \n";
    struct Case {
        int32_t value;
        bool shareRefused, boardRefused;
    };
    const Case cases[] = {{-5, true, true}, {0, true, true}, {1, false, false}, {100, false, false},
                          {101, true, false}, {240, true, false}, {241, true, true}};
    for (const Case &c : cases) {
        EXPECT_EQ(Texts(CrossShareLines(true, c.value)), c.shareRefused ? share : "") << c.value;
        EXPECT_EQ(Texts(CrossBoardWidthLines(true, c.value)), c.boardRefused ? board : "") << c.value;
        EXPECT_TRUE(CrossShareLines(false, c.value).empty()) << c.value;
        EXPECT_TRUE(CrossBoardWidthLines(false, c.value).empty()) << c.value;
    }
}

TEST(EditorRules, AContactJointWiderThanEitherRoundedNetWidthNamesTheNarrowerLayer) {
    struct Case {
        int layer;
        int32_t contact;
        float below, above;
        int narrower;  // 0: fits
    };
    const Case cases[] = {
        {2, 600, 600.0f, 600.0f, 0},    // as wide as both
        {2, 601, 600.0f, 620.0f, 1},    // wider than the layer below, the narrower one
        {3, 601, 620.0f, 600.0f, 3},    // wider than the layer above
        {2, 601, 600.0f, 600.0f, 2},    // equal widths: the upper layer is named
        {2, 600, 599.5f, 700.0f, 0},    // 599.5 rounds half to even to 600
        {2, 601, 600.5f, 700.0f, 1},    // 600.5 rounds to 600
    };
    for (const Case &c : cases) {
        const ContactWidthCheck check = CheckContactWidth(c.layer, c.contact, c.below, c.above);
        EXPECT_EQ(check.NarrowerLayer, c.narrower) << c.layer << " " << c.contact;
        if (c.narrower == 0) {
            EXPECT_TRUE(check.Lines.empty());
            continue;
        }
        EXPECT_EQ(Texts(check.Lines), "ACHTUNG !|Die Breite der " + std::to_string(c.layer - 1) +
                                          ". Kontaktfuge ist größer als die Nettobreite der " +
                                          std::to_string(c.narrower) + ". Lage.\n");
    }
}

TEST(EditorRules, EveryZeroContactJointIsNamedFromBelowAndLayerOneHasNone) {
    const int32_t contacts[9] = {0, 0, 600, 0, 580, 0, 0, 0, 0};
    EXPECT_EQ(Texts(ZeroContactJointLines(5, contacts)),
              "ACHTUNG !|Die Breite der 2. Kontaktfuge ist Null!\nACHTUNG !|Die Breite der 4. Kontaktfuge ist Null!\n");
    EXPECT_TRUE(ZeroContactJointLines(1, contacts).empty());
    EXPECT_EQ(ZeroContactJointLines(8, contacts).size(), 5u);
    EXPECT_EQ(ZeroContactJointLines(12, contacts).size(), 5u);  // never beyond eight layers
}

TEST(EditorRules, LamellaFigureCountsWholeLamellasPerGroupUnlessTheTopNamesIt) {
    struct Case {
        int n;
        float thickness[9];
        bool cross[9];
        int32_t figure;
    };
    const Case cases[] = {
        {3, {0, 26.5f, 26.5f, 53.0f}, {}, 4},                                // one group: 1 + 1 + 2
        {3, {0, 26.5f, 40.0f, 40.0f}, {}, 80},                               // the top pair names it
        {2, {0, 60.0f, 100.0f}, {}, 100},                                    // pair 160, top 100: the later rule wins
        {5, {0, 26.5f, 26.5f, 19.0f, 53.0f, 26.5f}, {0, 0, 0, 1, 0, 0}, 3},  // groups 2 and 3 around a cross layer
        {5, {0, 26.5f, 20.0f, 79.5f, 20.0f, 26.5f}, {0, 0, 1, 0, 1, 0}, 3},  // the middle group of three
        {2, {0, 27.0f, 25.0f}, {}, 0},                                       // no whole lamellas
    };
    for (const Case &c : cases) {
        bool cross[9];
        for (int i = 0; i < 9; ++i) cross[i] = c.cross[i];
        EXPECT_EQ(LamellaFigureOf(c.n, c.thickness, cross), c.figure) << c.n << " " << c.thickness[1];
    }
}
