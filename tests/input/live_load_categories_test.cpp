// The imposed-load categories: every row's q_k, duration class and combination factors for DIN,
// for EN 1995-1-1 in German and Italian, and for EN 1995-1-1 in French.
#include "input/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One expected table row in list order, without the "keine" item. The psi values are the factors
// themselves, not the index that the program's row stores.
struct ExpectedRow {
    float qk;
    int durationClass;
    float psi0, psi2;
};

// Compares one list with `rows`, where rows[i] belongs to item i + 1 because item 0 is "keine".
// The 19 DIN rows therefore need 20 items, and both item 0 and item 20 must find no row. `name`
// tells in a failure message which table was compared.
void ExpectTable(DesignCodeChoice code, bool french, const std::vector<ExpectedRow> &rows, const char *name) {
    EXPECT_EQ(LiveLoadCategoryItemCount(code, french), int(rows.size()) + 1) << name;
    EXPECT_EQ(FindLiveLoadCategory(code, french, 0), nullptr) << name << ": item 0 is \"keine\"";
    EXPECT_EQ(FindLiveLoadCategory(code, french, int(rows.size()) + 1), nullptr) << name;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int item = int(i) + 1;
        const LiveLoadCategoryRow *row = FindLiveLoadCategory(code, french, item);
        // A fatal assertion leaves only this helper, so the checks after the call in the test
        // still run. It must stand before the row is dereferenced.
        ASSERT_NE(row, nullptr) << name << " item " << item;
        EXPECT_EQ(row->Qk, rows[i].qk) << name << " item " << item;
        EXPECT_EQ(row->DurationClass, rows[i].durationClass) << name << " item " << item;
        // The row stores only an index into LiveLoadPsiPairs. Comparing the factors behind it
        // catches a wrong index as well as a reordered pair list.
        EXPECT_EQ(LiveLoadPsiPairs[row->PsiItem].Psi0, rows[i].psi0) << name << " item " << item;
        EXPECT_EQ(LiveLoadPsiPairs[row->PsiItem].Psi2, rows[i].psi2) << name << " item " << item;
        EXPECT_EQ(row->TextLine, LiveLoadCategoryTextLine(code, french, item)) << name << " item " << item;
    }
}

// Changing a value or the order here also changes what a chosen item number means, since an item
// is found by its position alone.
TEST(LiveLoadCategories, DinTableRowByRow) {
    ExpectTable(DesignCodeDin, false,
                {{1.0f, 3, 0.7f, 0.3f}, {1.5f, 3, 0.7f, 0.3f}, {2.0f, 3, 0.7f, 0.3f}, {2.0f, 3, 0.7f, 0.3f},
                 {3.0f, 3, 0.7f, 0.3f}, {5.0f, 3, 0.7f, 0.3f}, {3.0f, 2, 0.7f, 0.6f}, {4.0f, 2, 0.7f, 0.6f},
                 {5.0f, 2, 0.7f, 0.6f}, {5.0f, 2, 0.7f, 0.6f}, {5.0f, 2, 0.7f, 0.6f}, {2.0f, 3, 0.7f, 0.6f},
                 {5.0f, 3, 0.7f, 0.6f}, {5.0f, 3, 0.7f, 0.6f}, {5.0f, 4, 1.0f, 0.8f}, {6.0f, 4, 1.0f, 0.8f},
                 {7.5f, 4, 1.0f, 0.8f}, {1.0f, 2, 0.0f, 0.0f}, {4.0f, 2, 0.7f, 0.3f}},
                "DIN");
    // The same table whatever the language: the list texts are TextTable 859 to 878.
    EXPECT_EQ(LiveLoadCategoryTextLine(DesignCodeDin, true, 0), 859);
    // The text line is 859 plus the item, so the last item, 19, gives 878. The language flag
    // changes neither the lines nor the count of 20.
    EXPECT_EQ(LiveLoadCategoryTextLine(DesignCodeDin, false, 19), 878);
    EXPECT_EQ(LiveLoadCategoryItemCount(DesignCodeDin, true), 20);
}

// Thirteen rows plus "keine" make 14 items, whose text lines run without a gap from 879 to 892.
TEST(LiveLoadCategories, EcGermanAndItalianTableRowByRow) {
    ExpectTable(DesignCodeEc, false,
                {{2.0f, 3, 0.7f, 0.3f}, {2.0f, 3, 0.7f, 0.3f}, {2.5f, 3, 0.7f, 0.3f}, {3.0f, 3, 0.7f, 0.3f},
                 {3.0f, 2, 0.7f, 0.6f}, {4.0f, 2, 0.7f, 0.6f}, {5.0f, 2, 0.7f, 0.6f}, {5.0f, 2, 0.7f, 0.6f},
                 {5.0f, 2, 0.7f, 0.6f}, {4.0f, 3, 0.7f, 0.6f}, {5.0f, 3, 0.7f, 0.6f}, {7.5f, 4, 1.0f, 0.8f},
                 {0.4f, 2, 0.0f, 0.0f}},
                "EC");
    for (int item = 0; item <= 13; ++item) EXPECT_EQ(LiveLoadCategoryTextLine(DesignCodeEc, false, item), 879 + item);
}

// Fifteen rows, two more than the other EC list. The extra ones sit at items 13 and 14, which
// pushes the roofs from item 13 to 15.
TEST(LiveLoadCategories, EcFrenchTableRowByRowWithTheGaragesBeforeRoofs) {
    ExpectTable(DesignCodeEc, true,
                {{1.5f, 3, 0.7f, 0.3f}, {2.5f, 3, 0.7f, 0.3f}, {3.5f, 3, 0.7f, 0.3f}, {2.5f, 3, 0.7f, 0.3f},
                 {2.5f, 2, 0.7f, 0.6f}, {4.0f, 2, 0.7f, 0.6f}, {4.0f, 2, 0.7f, 0.6f}, {5.0f, 2, 0.7f, 0.6f},
                 {5.0f, 2, 0.7f, 0.6f}, {5.0f, 3, 0.7f, 0.6f}, {5.0f, 3, 0.7f, 0.6f}, {7.5f, 4, 1.0f, 0.8f},
                 {2.3f, 3, 0.7f, 0.6f}, {5.0f, 3, 0.7f, 0.3f}, {0.8f, 2, 0.0f, 0.0f}},
                "EC French");
    // Item 12 still follows 879 + item. The two additional rows take their texts from 968 and 969,
    // and the roofs return to 892, the line that item 13 has in the other list. A plain offset
    // would give wrong texts from item 13 on.
    EXPECT_EQ(LiveLoadCategoryTextLine(DesignCodeEc, true, 12), 891);
    EXPECT_EQ(LiveLoadCategoryTextLine(DesignCodeEc, true, 13), 968);
    EXPECT_EQ(LiveLoadCategoryTextLine(DesignCodeEc, true, 14), 969);
    EXPECT_EQ(LiveLoadCategoryTextLine(DesignCodeEc, true, 15), 892);
}

// Without a design code the count is 0, not 1: even the "keine" item is absent.
TEST(LiveLoadCategories, NoDesignCodeHasNoList) {
    EXPECT_EQ(LiveLoadCategoryItemCount(DesignCodeNone, false), 0);
    EXPECT_EQ(FindLiveLoadCategory(DesignCodeNone, false, 1), nullptr);
}

// The width is in cm, so the line load is q_k times width / 100: 1.5 × 0.625 = 0.9375 and 2.0 ×
// 0.625 = 1.25. The same item 1 gives different loads because the French list has its own q_k.
TEST(LiveLoadCategories, FrenchResidentialFloorsOnAWidthOf625cmGive09375kNPerMetre) {
    EXPECT_FLOAT_EQ(AreaToLineLoad(FindLiveLoadCategory(DesignCodeEc, true, 1)->Qk, 62.5f), 0.9375f);
    EXPECT_FLOAT_EQ(AreaToLineLoad(FindLiveLoadCategory(DesignCodeEc, false, 1)->Qk, 62.5f), 1.25f);
}

// The flags say whether the old and the new list are French. Item 13 means roofs in one list and a
// garage row in the other, so keeping the bare number would silently change the load. Rows without
// a counterpart fall back to 0, "keine"; items up to 12 keep their number.
TEST(LiveLoadCategories, RoofItemIsCarriedAcrossTheLanguageSwitch) {
    EXPECT_EQ(CarryLiveLoadCategoryItem(13, false, true), 15);  // H becomes H of the French list
    EXPECT_EQ(CarryLiveLoadCategoryItem(15, true, false), 13);
    EXPECT_EQ(CarryLiveLoadCategoryItem(14, true, false), 0);   // G has no German row
    EXPECT_EQ(CarryLiveLoadCategoryItem(13, true, false), 0);   // nor has F
    EXPECT_EQ(CarryLiveLoadCategoryItem(5, true, false), 5);
    EXPECT_EQ(CarryLiveLoadCategoryItem(5, false, true), 5);
    EXPECT_EQ(CarryLiveLoadCategoryItem(13, false, false), 13);  // German to Italian
}

// Classes count from 1 and list items from 0. Outside 1 to 4 the two functions answer differently:
// -1 for the item, because 0 is a valid item, and 0 for the text line.
TEST(DurationClasses, ClassesOneToFourAreItemsZeroToThreeWithTheirNames) {
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(DurationClassItem(c), c - 1);
        EXPECT_EQ(DurationClassTextLine(c), 934 + c);  // 935 "sehr kurz" .. 938 "lang"
    }
    EXPECT_EQ(DurationClassItem(5), -1);
    EXPECT_EQ(DurationClassTextLine(0), 0);
}

// The order matters as much as the values: category rows refer to a pair by its index, and the
// choice in the factor list is the same index. Index 4, for example, is 0.7 / 0.3. The texts use a
// decimal comma and are stored apart from the numbers, so both are compared.
TEST(PsiPairs, TheSevenPairsOfTheFactorList) {
    const struct { const char *text; float psi0, psi2; } expected[7] = {
        {"0,0 / 0,0", 0, 0}, {"0,5 / 0,0", 0.5f, 0}, {"0,6 / 0,0", 0.6f, 0}, {"0,7 / 0,2", 0.7f, 0.2f},
        {"0,7 / 0,3", 0.7f, 0.3f}, {"0,7 / 0,6", 0.7f, 0.6f}, {"1,0 / 0,8", 1.0f, 0.8f}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_STREQ(LiveLoadPsiPairs[i].Text, expected[i].text);
        EXPECT_EQ(LiveLoadPsiPairs[i].Psi0, expected[i].psi0);
        EXPECT_EQ(LiveLoadPsiPairs[i].Psi2, expected[i].psi2);
    }
}

} // namespace
