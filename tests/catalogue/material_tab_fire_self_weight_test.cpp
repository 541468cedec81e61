// The self weight in the fire situation: the accidental combination acts with the element as built,
// so a fire section, whose resistance is that of what the fire leaves, carries the self weight of
// its cold element; the report says so. And the mass of a stored record, read without loading it,
// is the mass the loaded section has.
#include "material_tab_fixture.h"
#include "tests/app/main_window_actions.h"

#include "catalogue/catalogue.h"
#include "input/input.h"
#include "program/texts.h"
#include "report/report.h"
#include "section/section.h"

#include <unistd.h>

#include <string>
#include <vector>

namespace {

constexpr int FireClassList = 15;

// The stored record of the Material tab's key in a fire class (0: "R-0").
CrossSectionFile StoredRecord(int fireClass) {
    const CatalogueKeyEntry *e = FindCatalogueKey(MaterialTabCatalogueKey());
    EXPECT_NE(e, nullptr);
    CrossSectionFile f{};
    if (!e) return f;
    CatalogueRecordPosition position = CatalogueR0CopyStart('B');
    position.Offset = CatalogueR0RecordOffset(e->RecordNumber);
    if (fireClass == 1) position = FireCatalogueRecord(CatalogueR30Store(), 'B', CatalogueR30RecordOf(*e));
    if (fireClass == 2) position = FireCatalogueRecord(CatalogueR60Store(), 'B', CatalogueR60RecordOf(*e));
    if (fireClass == 3) position = FireCatalogueRecord(CatalogueR90Store(), 'B', CatalogueR90RecordOf(*e));
    EXPECT_TRUE(ReadCatalogueRecord(position, f));
    return f;
}

class FireSelfWeightTest : public MaterialTabShellTest {
protected:
    // The texts the short print-out draws, printed with the toolbar button.
    std::vector<GuiDrawn> PrintedTexts() {
        PrintRecorded(pdf_);
        unlink(pdf_.c_str());
        return RecordedTexts();
    }
    // The printed self-weight value and whatever is drawn on its line behind it.
    static std::vector<std::string> SelfWeightLine(const std::vector<GuiDrawn> &texts) {
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].Text != TextTable[684]) continue;
            std::vector<std::string> line;
            for (const GuiDrawn &d : texts)
                if (d.Y == texts[i].Y && d.X > texts[i].X) line.push_back(d.Text);
            return line;
        }
        return {};
    }
    static bool Has(const std::vector<std::string> &line, const std::string &text) {
        for (const std::string &s : line)
            if (s == text) return true;
        return false;
    }
    std::string pdf_ = ::testing::TempDir() + "qdm-fire-self-weight-" + std::to_string(getpid()) + ".pdf";
};

}  // namespace

// Layers, additional self weight, the acoustic board's slotted width and both cross rows: the mass
// read from a record is the loaded section's, cold and in every fire class.
TEST_F(FireSelfWeightTest, TheMassOfAStoredRecordIsTheMassOfTheLoadedSection) {
    struct Case {
        int wood, profile, layer;
        const char *designation;
    };
    const Case cases[] = {{1, 1, 2, "Velda Q3 Z2 169 GE FI"},
                          {1, 3, 3, "Velda Q3 Z2 169 Akustik FI"},
                          {2, 3, 3, "Velda Q3 Z2 169 Akustik WT"},
                          {2, 2, 2, "Velda Q3 Z2 169 reflektierend WT"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.designation);
        Choose(InputPanel, 0);
        Choose(FireClassList, 0);
        Choose(9, 1);
        Choose(11, c.wood);
        Choose(12, c.profile);
        Choose(13, c.layer);
        Choose(10, 0);
        ASSERT_EQ(ElementDesignation, c.designation);
        const CatalogueKeyEntry *e = FindCatalogueKey(MaterialTabCatalogueKey());
        ASSERT_NE(e, nullptr);
        for (int fireClass = 0; fireClass <= (e->HasR90 ? 3 : 2); ++fireClass) {
            Choose(FireClassList, fireClass);
            ASSERT_EQ(CatalogueRecordSelectedFlag, 1) << fireClass;
            EXPECT_FLOAT_EQ(CrossSectionRecordMassPerMetre(StoredRecord(fireClass)), SectionMassPerMetre) << fireClass;
        }
    }
}

TEST_F(FireSelfWeightTest, AFireSectionCarriesTheSelfWeightOfItsColdElement) {
    ChooseVeldaQ3Z2();
    ASSERT_EQ(ElementDesignation, "Velda Q3 Z2 169 GE FI");
    const float coldMass = SectionMassPerMetre, coldLine = SelfWeightLineLoad, coldArea = SelfWeightAreaLoad;
    ASSERT_GT(coldMass, 0.0f);
    EXPECT_EQ(coldLine, coldMass * 9.81f / 1000.0f);
    EXPECT_EQ(SelfWeightOfColdElement, 0);
    CalculateOneSpan();
    const std::vector<std::string> coldPrinted = SelfWeightLine(PrintedTexts());
    ASSERT_FALSE(coldPrinted.empty());
    EXPECT_FALSE(Has(coldPrinted, "(R-0)")) << "the cold design names no class";

    for (int fireClass = 1; fireClass <= 3; ++fireClass) {
        SCOPED_TRACE(fireClass);
        Choose(InputPanel, 0);
        Choose(FireClassList, fireClass);
        ASSERT_EQ(FireDesignAvailableFlag, 1);
        // The reduced section weighs less, the load stays that of the whole element.
        EXPECT_LT(SectionMassPerMetre, 0.9f * coldMass);
        EXPECT_EQ(FireElementColdMass, coldMass);
        CalculateOneSpan();
        ASSERT_EQ(CalculationCurrentFlag, 1);
        EXPECT_EQ(SelfWeightOfColdElement, 1);
        EXPECT_EQ(SelfWeightLineLoad, coldLine);
        EXPECT_EQ(SelfWeightAreaLoad, coldArea);
        // Printed as the cold element's: the same value as in the cold report, marked "(R-0)".
        const std::vector<std::string> printed = SelfWeightLine(PrintedTexts());
        EXPECT_TRUE(Has(printed, "(R-0)"));
        for (const std::string &s : coldPrinted) EXPECT_TRUE(Has(printed, s)) << s;
    }
    // Back to the cold design: the element's own mass, unmarked.
    Choose(InputPanel, 0);
    Choose(FireClassList, 0);
    CalculateOneSpan();
    EXPECT_EQ(FireElementColdMass, 0.0f);
    EXPECT_EQ(SelfWeightOfColdElement, 0);
    EXPECT_EQ(SelfWeightLineLoad, coldLine);
    EXPECT_FALSE(Has(SelfWeightLine(PrintedTexts()), "(R-0)"));
}

// A free section is designed cold: a fire section loaded before leaves no weight behind.
TEST_F(FireSelfWeightTest, TheColdWeightOfAFireSectionIsNotCarriedOverToAFreeSection) {
    ChooseVeldaQ3Z2();
    Choose(FireClassList, 2);
    ASSERT_GT(FireElementColdMass, 0.0f);
    ElementSource = 2;
    ApplySectionWidthAndWeight();
    EXPECT_EQ(SelfWeightOfColdElement, 0);
    EXPECT_EQ(SelfWeightLineLoad, SectionMassPerMetre * 9.81f / 1000.0f);
}
