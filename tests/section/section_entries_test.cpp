// What a stored record puts into the editor's fields, without a window: the editor's text rules for
// decimals and empty fields, the joint options and the catalogue's dimension-line shorthand.
#include "section/section.h"

#include <gtest/gtest.h>

namespace {

// Three layers, the middle one a cross layer, individual board widths.
CrossSectionFile ThreeLayers() {
    CrossSectionFile f{};
    f.LayerCount = 3;
    f.ElementWidth = 625.4f;
    f.BoardWidthMode = 1;
    for (int i = 0; i < 3; ++i) {
        CrossSectionFileLayer &l = f.Layers[i];
        l.CrossFlag = i == 1;
        l.Thickness = i == 1 ? 20.0f : 26.54f;
        l.CrossShare = 80;
        for (int j = 0; j < 13; ++j) l.Widths[j] = 10 + j;
        l.NetWidth = 600;
        l.ContactWidth = i == 0 ? 0 : 590;
    }
    f.AdditionalSelfWeight = 12.5f;
    f.Marker = 9;
    f.FillArea = 123.456f;
    f.DimensionLayer1 = 2;
    f.DimensionLayer2 = 3;
    return f;
}

std::string Field(const std::string &shown) { return shown.size() == 14 ? shown.substr(shown.find_first_not_of(' ')) : "width " + std::to_string(shown.size()); }

} // namespace

TEST(SectionEntries, NumbersAreShownByTheEditorsRulesRightAlignedIn14Characters) {
    const SectionEditorEntries e = EntriesFromStoredRecord(ThreeLayers());
    EXPECT_EQ(e.LayerCountChoice, 2);
    EXPECT_EQ(Field(e.ElementWidth), "625");
    EXPECT_EQ(Field(e.Layers[1].Thickness), "26.5");  // one decimal
    EXPECT_EQ(Field(e.Layers[2].Thickness), "20.0");
    EXPECT_EQ(Field(e.Layers[1].Share), "80");
    EXPECT_EQ(Field(e.Layers[3].NetWidth), "600");
    EXPECT_EQ(Field(e.Layers[2].ContactWidth), "590");
    EXPECT_EQ(Field(e.AdditionalWeight), "12.50");      // two decimals
    EXPECT_EQ(Field(e.FillArea), "123.46");
    EXPECT_EQ(e.DimensionLayers[0], "2");
    EXPECT_EQ(e.DimensionLayers[1], "3");
    EXPECT_TRUE(e.Extension);
}

TEST(SectionEntries, WidthsALayerDoesNotHaveStayEmpty) {
    CrossSectionFile f = ThreeLayers();
    const SectionEditorEntries individual = EntriesFromStoredRecord(f);
    for (int j = 0; j < 13; ++j) {
        EXPECT_EQ(Field(individual.Layers[1].Widths[j]), std::to_string(10 + j)) << j;
        // A cross layer has one board b1 with its joints f1 and f7.
        const bool kept = j == 0 || j == 6 || j == 12;
        EXPECT_EQ(individual.Layers[2].Widths[j].empty(), !kept) << j;
    }
    f.BoardWidthMode = 0;
    const SectionEditorEntries simple = EntriesFromStoredRecord(f);
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j < 13; ++j) EXPECT_TRUE(simple.Layers[i].Widths[j].empty()) << i << " " << j;
    EXPECT_EQ(Field(simple.Layers[2].NetWidth), "600");  // the net width is the simple mode's entry
}

TEST(SectionEntries, JointOptionsAndTheCataloguesDimensionShorthand) {
    CrossSectionFile f = ThreeLayers();
    SectionEditorEntries e = EntriesFromStoredRecord(f);
    EXPECT_EQ(e.BlockJointOptions[0], 1);  // none set: "keine Blockfuge"
    EXPECT_EQ(e.BlockJointOptions[1] + e.BlockJointOptions[2], 0);
    f.BlockJointStates[2] = 1;
    f.BlockJointStates[1] = 7;  // only a 1 sets an option
    e = EntriesFromStoredRecord(f);
    EXPECT_EQ(e.BlockJointOptions[0], 0);
    EXPECT_EQ(e.BlockJointOptions[1], 0);
    EXPECT_EQ(e.BlockJointOptions[2], 1);
    // 39 draws the dimension lines from the bottom layer to the top layer, whatever follows.
    f.DimensionLayer1 = 39;
    f.DimensionLayer2 = 5;
    e = EntriesFromStoredRecord(f);
    EXPECT_EQ(e.DimensionLayers[0], "1");
    EXPECT_EQ(e.DimensionLayers[1], "3");
}
