// Fire class "R-90": the store of the 47 reduced sections in its three copies, each record against
// the drawing office's table, and the selection over the whole key space of the cold catalogue.
#include "catalogue/catalogue.h"
#include "input/input.h"
#include "program/conventions.h"
#include "section/section.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// One expected record, compared field by field in EveryRecordReadsBackAsItsTableRow. Rows carry no
// position of their own: the row at index p - 1 stands for the record at position p, so a row
// inserted or moved shifts every comparison after it.
struct Row {
    // The designation without its wood suffix. HeightOf reads the element height out of it and the
    // cross-layer check its prefix, so its wording takes part in the test.
    const char *key;
    std::vector<float> thicknesses;
    float topRow;  // 0: none
    // Kept as decimal text so that the expected value goes through TextToFloat, not through the
    // compiler's own reading of a literal.
    const char *fillArea;
};

// Record key, layer thicknesses bottom to top, top cross row d and fill area (cm2), in stored order.
// The office's tables give 24.5 mm for twelve flanges whose cold layer is 24.0 mm: a fire section is
// never thicker than what is left of the element, so those hold 24.0 (fill areas as the office's).
const std::vector<Row> &Table() {
    // Thicknesses plus top row come to the designation's height less 92 mm, within 0.5 mm. "Velda
    // Q3 Z2 196 GE" gives 53.0 + 26.5 + 24.5 = 104.0 = 196 - 92, while "Morna Q3 Z2 196 GE" with
    // its 24.0 flange gives 103.5.
    static const std::vector<Row> rows = {
        {"Morna Q3 Z2 169 GE", {26.5f, 26.5f, 24.0f}, 0.0f, "108.975"},
        {"Morna Q3 Z2 196 GE", {53.0f, 26.5f, 24.0f}, 0.0f, "215.045"},
        {"Morna Q3 Z2 222 GE", {79.5f, 26.5f, 24.0f}, 0.0f, "321.575"},
        {"Morna Q3 Z2 249 GE", {106.0f, 26.5f, 24.0f}, 0.0f, "428.105"},
        {"Morna Q3 Z2 275 GE", {132.5f, 26.5f, 24.0f}, 0.0f, "535.095"},
        {"Morna Q3 Z2 302 GE", {159.0f, 26.5f, 24.0f}, 0.0f, "641.165"},
        {"Morna Q3 Z2 309 GE", {132.5f, 24.5f, 33.0f, 27.0f}, 0.0f, "591.485"},
        {"Morna Q3 Z2 335 GE", {159.0f, 24.0f, 33.0f, 27.0f}, 0.0f, "696.605"},
        {"Morna Q3 Z2 355 GE", {159.0f, 24.0f, 53.0f, 27.0f}, 0.0f, "691.605"},
        {"Morna Q3 Z2 375 GE", {159.0f, 24.0f, 73.0f, 27.0f}, 0.0f, "686.605"},
        {"Morna Q3 Z2 395 GE", {159.0f, 24.0f, 93.0f, 27.0f}, 0.0f, "681.605"},
        {"Morna Q3 Z2 415 GE", {159.0f, 24.0f, 113.0f, 27.0f}, 0.0f, "676.605"},
        {"Morna Q3 Z2 435 GE", {159.0f, 24.0f, 133.0f, 27.0f}, 0.0f, "671.605"},
        {"Velda Q3 Z2 169 GE", {26.5f, 26.5f}, 24.0f, "263.225"},
        {"Velda Q3 Z2 196 GE", {53.0f, 26.5f}, 24.5f, "373.6875"},
        {"Velda Q3 Z2 222 GE", {79.5f, 26.5f}, 24.0f, "480.525"},
        {"Velda Q3 Z2 249 GE", {106.0f, 26.5f}, 24.5f, "590.9875"},
        {"Velda Q3 Z2 275 GE", {132.5f, 26.5f}, 24.0f, "697.825"},
        {"Velda Q3 Z2 302 GE", {159.0f, 26.5f}, 24.5f, "808.2875"},
        {"Velda Q4 Z2 169 GE", {53.0f}, 24.0f, "239.375"},
        {"Velda Q4 Z2 196 GE", {79.5f}, 24.5f, "329.9625"},
        {"Velda Q4 Z2 222 GE", {106.0f}, 24.0f, "416.925"},
        {"Velda Q4 Z2 249 GE", {132.5f}, 24.5f, "507.5125"},
        {"Velda Q4 Z2 275 GE", {159.0f}, 24.0f, "594.475"},
        {"Velda Q4 Z2 302 GE", {185.5f}, 24.5f, "685.0625"},
        {"Tiska Q3 Z2 143 GE", {26.5f, 24.0f}, 0.0f, "107.595"},
        {"Tiska Q3 Z2 169 GE", {26.5f, 26.5f, 24.0f}, 0.0f, "217.41"},
        {"Tiska Q3 Z2 196 GE", {53.0f, 26.5f, 24.5f}, 0.0f, "326.06"},
        {"Tiska Q3 Z2 222 GE", {79.5f, 26.5f, 24.0f}, 0.0f, "434.71"},
        {"Tiska Q3 Z2 249 GE", {106.0f, 26.5f, 24.5f}, 0.0f, "543.36"},
        {"Tiska Q3 Z2 275 GE", {132.5f, 26.5f, 24.0f}, 0.0f, "652.01"},
        {"Tiska Q3 Z2 302 GE", {159.0f, 26.5f, 24.5f}, 0.0f, "760.66"},
        {"Tiska Q3 Z2 309 GE", {132.5f, 24.5f, 60.0f}, 0.0f, "724.125"},
        {"Tiska Q3 Z2 335 GE", {159.0f, 24.0f, 60.0f}, 0.0f, "832.775"},
        {"Tiska Q3 Z2 355 GE", {159.0f, 24.0f, 80.0f}, 0.0f, "877.775"},
        {"Tiska Q3 Z2 375 GE", {159.0f, 24.0f, 100.0f}, 0.0f, "922.775"},
        {"Tiska Q3 Z2 395 GE", {159.0f, 24.0f, 120.0f}, 0.0f, "967.775"},
        {"Tiska Q3 Z2 415 GE", {159.0f, 24.0f, 140.0f}, 0.0f, "1012.775"},
        {"Tiska Q3 Z2 435 GE", {159.0f, 24.0f, 160.0f}, 0.0f, "1057.775"},
        {"Tiska Q4 Z2 116 GE", {24.0f}, 0.0f, "41.465"},
        {"Tiska Q4 Z2 143 GE", {26.5f, 24.0f}, 0.0f, "87.805"},
        {"Tiska Q4 Z2 169 GE", {26.5f, 26.5f, 24.0f}, 0.0f, "165.695"},
        {"Tiska Q4 Z2 196 GE", {53.0f, 26.5f, 24.5f}, 0.0f, "243.865"},
        {"Tiska Q4 Z2 222 GE", {79.5f, 26.5f, 24.0f}, 0.0f, "319.395"},
        {"Tiska Q4 Z2 249 GE", {106.0f, 26.5f, 24.5f}, 0.0f, "397.565"},
        {"Tiska Q4 Z2 275 GE", {132.5f, 26.5f, 24.0f}, 0.0f, "473.095"},
        {"Tiska Q4 Z2 302 GE", {159.0f, 26.5f, 24.5f}, 0.0f, "551.265"},
    };
    return rows;
}

// Reads one record, with positions counted from 1. The reader moves pos.Offset past what it has
// read, so the record length is the difference from the start saved beforehand. A failed read is
// reported with EXPECT because ASSERT cannot be used in a function that returns a value; the
// caller then still gets the structure that started zeroed.
CrossSectionFile Read(char type, int position, size_t *length = nullptr) {
    CatalogueRecordPosition pos = FireCatalogueRecord(CatalogueR90Store(), type, position);
    const size_t start = pos.Offset;
    CrossSectionFile f{};
    EXPECT_TRUE(ReadCatalogueRecord(pos, f)) << type << position;
    if (length) *length = pos.Offset - start;
    return f;
}

// Takes the number behind a space as the height: in "Morna Q3 Z2 169 GE" the parts Q3 and Z2 start
// with a letter and are passed over, which leaves 169. If several parts start with a digit the
// last one wins, and without any the result is 0.
int HeightOf(const std::string &designation) {
    int h = 0;
    for (size_t i = 0; i < designation.size(); ++i)
        if (designation[i] == ' ' && i + 1 < designation.size() && std::isdigit(designation[i + 1]))
            h = std::atoi(designation.c_str() + i + 1);
    return h;
}

}  // namespace

TEST(CatalogueR90Store, ThreeByteEqualCopiesOf47RecordsBackToBack) {
    const FireCatalogueStore &s = CatalogueR90Store();
    EXPECT_EQ(s.CopySize, 14182u);
    EXPECT_EQ(FireCatalogueRecordCount(s), 47);
    // Each copy is held against the B copy, so equality with B makes all three equal to one
    // another; for t = 1 the comparison is with itself.
    for (int t = 0; t < 3; ++t) EXPECT_EQ(std::memcmp(s.Copies[t], s.Copies[1], s.CopySize), 0) << t;
    // Walking the store from its first byte ends exactly on its last one.
    CatalogueRecordPosition walk = {s.Copies[1], s.CopySize, 0};
    // The walk is bounded by the whole copy, not by one record, so the reader can run on from
    // record to record. The offsets it collects are found independently of FireCatalogueRecord and
    // serve below to check that lookup.
    std::vector<size_t> starts;
    CrossSectionFile f;
    while (walk.Offset < walk.CopySize) {
        starts.push_back(walk.Offset);
        // This has to be an ASSERT: a failed read leaves the offset where it was, and the loop
        // would then never reach its end.
        ASSERT_TRUE(ReadCatalogueRecord(walk, f));
        const size_t n = f.LayerCount;
        // Record length from its content: 59 fixed bytes, 87 per layer, 5 more for each layer
        // beyond the second, and 21 for a top row. Three layers without a top row give 59 + 261 +
        // 5 = 325, one layer with a top row 59 + 87 + 21 = 167. The n > 2 test is needed because n
        // is unsigned, and n - 2 would wrap round for a single layer.
        const size_t expected = 59 + 87 * n + 5 * (n > 2 ? n - 2 : 0) + (f.TopRowOn ? 21 : 0);
        EXPECT_EQ(walk.Offset - starts.back(), expected) << starts.size();
    }
    // Must stop the test on a mismatch, since the fixed indices below would otherwise read past
    // the end of the vector.
    ASSERT_EQ(starts.size(), 47u);
    EXPECT_EQ(walk.Offset, 14182u);
    // The series begin at Morna Q3, Velda Q3, Velda Q4, Tiska Q3 and Tiska Q4.
    EXPECT_EQ(starts[0], 0u);
    // Follows from the lengths: six three-layer records of 325 bytes and seven four-layer records
    // of 417 make 1950 + 2919 = 4869.
    EXPECT_EQ(starts[13], 4869u);
    EXPECT_EQ(starts[19], 6393u);
    EXPECT_EQ(starts[25], 7395u);
    EXPECT_EQ(starts[39], 11853u);
    // The lookup by position has to give the same starts as the sequential walk.
    for (int p = 1; p <= 47; ++p) EXPECT_EQ(FireCatalogueRecord(s, 'B', p).Offset, starts[size_t(p - 1)]);
    // A position outside the store reads nothing; a read position never reaches past its record.
    EXPECT_EQ(FireCatalogueRecord(s, 'B', 0).Copy, nullptr);
    // One past the last position, and in the next line a copy type that does not exist, both give
    // a null copy as position 0 does.
    EXPECT_EQ(FireCatalogueRecord(s, 'B', 48).Copy, nullptr);
    EXPECT_EQ(FireCatalogueRecord(s, 'D', 1).Copy, nullptr);
    // The bound of a looked-up record is the start of the following one: record 14 ends at
    // starts[14], where record 15 begins.
    EXPECT_EQ(FireCatalogueRecord(s, 'B', 14).CopySize, starts[14]);
    // A record cut short by its bound fails alone and leaves the read position where it was.
    CatalogueRecordPosition cut = FireCatalogueRecord(s, 'B', 14);
    // Record 14 has two layers and a top row, 59 + 174 + 21 = 254 bytes, so a bound of 100 bytes
    // cuts it off in the middle.
    cut.CopySize = cut.Offset + 100;
    CrossSectionFile partial;
    EXPECT_FALSE(ReadCatalogueRecord(cut, partial));
    EXPECT_EQ(cut.Offset, starts[13]);
}

TEST(CatalogueR90Store, EveryRecordReadsBackAsItsTableRow) {
    // The loop indexes the table by position, so a table of another size has to end the test here.
    ASSERT_EQ(Table().size(), 47u);
    for (int p = 1; p <= 47; ++p) {
        const Row &row = Table()[size_t(p - 1)];
        SCOPED_TRACE(row.key);
        const CrossSectionFile f = Read('B', p);
        ASSERT_EQ(f.LayerCount, int(row.thicknesses.size()));
        float height = 0.0f;
        for (int i = 0; i < f.LayerCount; ++i) {
            // Exact comparison is sound for these floats: all thicknesses are multiples of 0.5,
            // which binary floats hold without rounding, and so are their sums.
            EXPECT_EQ(f.Layers[i].Thickness, row.thicknesses[size_t(i)]) << "layer " << i + 1;
            height += f.Layers[i].Thickness;
            // Checks both directions at once: the lowest layer has contact width 0, and every
            // layer above it has a value other than 0.
            EXPECT_EQ(f.Layers[i].ContactWidth == 0, i == 0) << "layer " << i + 1;
            EXPECT_TRUE(f.Layers[i].MaterialIndex == 0 || f.Layers[i].MaterialIndex == 2);
        }
        EXPECT_EQ(f.TopRowOn ? f.TopRowD : 0.0f, row.topRow);
        height += f.TopRowOn ? f.TopRowD : 0.0f;
        // The half millimetre allows for the nominal heights being whole numbers and for the 24.0
        // mm flanges: "Tiska Q3 Z2 143 GE" has 26.5 + 24.0 = 50.5 against 143 - 92 = 51.
        EXPECT_LE(std::abs(height - float(HeightOf(row.key) - 92)), 0.5f);
        // The stored value is the nearest float to the office's decimal; the loader shows two decimals.
        EXPECT_EQ(f.FillArea, TextToFloat(row.fillArea));
        // The right side goes to two-decimal text, back to a float and to text again, so it also
        // shows that the shortened value survives being read and written once more: 373.6875
        // becomes "373.69" and stays so.
        EXPECT_EQ(FloatToText(f.FillArea, 2), FloatToText(TextToFloat(FloatToText(TextToFloat(row.fillArea), 2)), 2));
        EXPECT_EQ(f.FingerJointBottom, 0);
        EXPECT_EQ(f.FingerJointTop, 0);
        EXPECT_EQ(f.BottomRowOn, 0);
        EXPECT_EQ(f.Marker, 9);
        EXPECT_EQ(f.DimensionLayer1, 1);
        // The second dimension line names the top layer, or 0 where there is only one layer and
        // the first line already covers it.
        EXPECT_EQ(f.DimensionLayer2, f.LayerCount == 1 ? 0 : f.LayerCount);
        int crosses = 0;
        for (int i = 0; i < f.LayerCount; ++i) crosses += f.Layers[i].CrossFlag;
        // rfind with position 0 is a prefix test. Exactly one cross layer is expected in the six
        // Morna Q3 Z2 records up to 302 and none in the others, such as "Morna Q3 Z2 309 GE".
        EXPECT_EQ(crosses, std::string(row.key).rfind("Morna Q3 Z2", 0) == 0 && HeightOf(row.key) <= 302 ? 1 : 0);
    }
}

TEST(CatalogueR90Store, TellingRecords) {
    // Velda Q3 Z2 196: the model takes the fill area from its two-decimal text.
    const CrossSectionFile velda = Read('B', 15);
    // The stored value is 373.6875. Going through the text changes the result: 373.69 / 10000
    // gives 0.037369 where the stored value would give 0.03736875.
    EXPECT_EQ(FloatToText(velda.FillArea, 2), "373.69");
    EXPECT_EQ(velda.TopRowD, 24.5f);
    EXPECT_FLOAT_EQ(TextToFloat(FloatToText(velda.FillArea, 2)) / 10000.0f, 0.037369f);
    // Tiska Q4 Z2 116, the thinnest section: one C24 layer of 24.0 mm (the cold deck's thickness,
    // the office's grade) in 146 bytes.
    size_t length = 0;
    const CrossSectionFile thin = Read('B', 40, &length);
    // The shortest form a record of this store takes: 59 fixed bytes plus 87 for its single layer,
    // with no top row.
    EXPECT_EQ(length, 146u);
    EXPECT_EQ(thin.LayerCount, 1);
    EXPECT_EQ(thin.Layers[0].MaterialIndex, 0);
    EXPECT_EQ(thin.Layers[0].Thickness, 24.0f);
    EXPECT_EQ(thin.DimensionLayer2, 0);
    // Morna Q3 Z2 169 to 302: the only cross layers, 617 net as in the cold element (the office's
    // 625 would widen the layer), with a cross board width of 115.
    for (int p = 1; p <= 6; ++p) {
        const CrossSectionFile m = Read('B', p);
        EXPECT_EQ(m.Layers[1].CrossFlag, 1);
        EXPECT_EQ(m.Layers[1].NetWidth, 617);
        EXPECT_EQ(m.CrossBoardWidth[1], 115);
    }
}

namespace {

// Fills the global outputs with values that a selection can be told apart from: 7 is neither of
// the flag states 0 and 1, and a copy size of 1 is smaller than any record. The fill flag starts
// at 1 so that a selection clearing it shows. The marker is static because the global position
// keeps pointing to it after the return.
void Preset() {
    static const unsigned char marker = 0;
    SelectedCatalogueRecord = {&marker, 1, 0};
    ElementDesignation = "untouched";
    CatalogueRecordSelectedFlag = 7;
    FireDesignAvailableFlag = 7;
    FillPresentFlag = 1;
}

// Leaves out FireDesignAvailableFlag and FillPresentFlag on purpose: a selection may change both
// without finding a record.
bool Untouched() {
    return SelectedCatalogueRecord.CopySize == 1 && ElementDesignation == "untouched" &&
           CatalogueRecordSelectedFlag == 7;
}

// NoOutcome stands for a key that the cold catalogue does not hold, as opposed to NotAvailable, a
// cold element without a record in this fire class.
enum Outcome { Record, NotAvailable, NoOutcome };

// Presets the outputs, runs one selection and sorts the result. The record flag is looked at
// first, because only without a record must the position, the designation and that flag still hold
// their presets. Outputs of an earlier run are lost, so callers save what they want to compare.
Outcome RunSelection(void (*select)(const CatalogueKey &), const CatalogueKey &key) {
    Preset();
    select(key);
    if (CatalogueRecordSelectedFlag == 1) return Record;
    EXPECT_TRUE(Untouched());
    return FireDesignAvailableFlag == 0 ? NotAvailable : NoOutcome;
}

}  // namespace

TEST(CatalogueR90Selection, RecordsForTheClosedTwoLayerElementsNotAvailableForTheRestOfTheColdCatalogue) {
    int records = 0, notAvailable = 0;
    std::set<std::string> designations;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        const Outcome o = RunSelection(SelectCatalogueElementR90B, e.Key);
        // HasR90 in the key table and the selection have to agree for each entry, in both
        // directions.
        EXPECT_EQ(o == Record, e.HasR90) << e.Designation;
        EXPECT_NE(o, NoOutcome) << e.Designation;
        if (o == Record) {
            ++records;
            EXPECT_EQ(ElementDesignation, e.Designation);
            designations.insert(e.Designation);
            // The record is the R-90 record of the element: its section lies 92 mm below the designation.
            CatalogueRecordPosition pos = SelectedCatalogueRecord;
            CrossSectionFile f;
            ASSERT_TRUE(ReadCatalogueRecord(pos, f));
            float h = f.TopRowOn ? f.TopRowD : 0.0f;
            for (int i = 0; i < f.LayerCount; ++i) h += f.Layers[i].Thickness;
            EXPECT_LE(std::abs(h - float(e.HeightMm - 92)), 0.5f) << e.Designation;
        }
        notAvailable += o == NotAvailable;
    }
    // Each of the 47 records is reached by two keys, one per wood: "Velda Q3 Z2 169 GE" serves
    // both the FI and the WT element. That makes 94 records, and their designations are all
    // different.
    EXPECT_EQ(records, 94);
    EXPECT_EQ(notAvailable, 1178);
    EXPECT_EQ(designations.size(), 94u);
}

// Each loop runs past the valid values at both ends, so that keys outside the catalogue are tried
// as well.
TEST(CatalogueR90Selection, WholeKeySpaceTypesAgreeAndOnlyColdKeysHaveAnOutcome) {
    int keys = 0;
    for (int series = 0; series <= 9; ++series)
        for (int wood = 0; wood <= 3; ++wood)
            for (int profile = 0; profile <= 5; ++profile)
                for (int cls = -1; cls <= 4; ++cls)
                    for (int height = -1; height <= 15; ++height) {
                        // The fields are in the order series, height, wood, profile, class, which
                        // is not the order of the loops.
                        const CatalogueKey key{series, height, wood, profile, cls};
                        const Outcome b = RunSelection(SelectCatalogueElementR90B, key);
                        // The results of type B are copied here because the runs of A and C below
                        // preset the same globals again.
                        const std::string designation = ElementDesignation;
                        const int32_t fill = FillPresentFlag;
                        const size_t offset = SelectedCatalogueRecord.Offset;
                        for (auto *other : {SelectCatalogueElementR90A, SelectCatalogueElementR90C}) {
                            ASSERT_EQ(RunSelection(other, key), b);
                            EXPECT_EQ(FillPresentFlag, fill);
                            if (b == Record) {
                                EXPECT_EQ(ElementDesignation, designation);
                                EXPECT_EQ(SelectedCatalogueRecord.Offset, offset);
                            }
                        }
                        EXPECT_EQ(b != NoOutcome, FindCatalogueKey(key) != nullptr);
                        // The fill rule of series 3 and Morna Q without additional layer, and only there.
                        const bool fillRule =
                            (wood == 1 || wood == 2) && ((series == 3 && profile >= 1 && profile <= 4) ||
                                                         (series == 5 && profile >= 1 && profile <= 3 && cls == 0));
                        // The fill flag does not depend on the outcome: within the rule it is
                        // cleared even for a height past the list, where the key has no outcome.
                        // Series 3 is taken with any class, series 5 only with class 0.
                        EXPECT_EQ(FillPresentFlag, fillRule ? 0 : 1);
                        ++keys;
                    }
    EXPECT_GT(keys, 0);
}

TEST(CatalogueR90Selection, EdgeCases) {
    // Values of the key's class field, local to this table. The case with -1 lies outside them and
    // shows that series 3 ignores the class.
    enum { None = 0, Z1 = 1, Z1p = 2, Z2 = 3, Z3 = 4 };
    struct Case {
        const char *what;
        CatalogueKey key;
        Outcome outcome;
        const char *designation;
        int fill;  // FillPresentFlag after the run (preset 1)
    };
    // The second key field is an index into a height list that differs by series, profile and
    // class. Height 435 is index 13 for Tiska Q3 GE with Z2, whose list starts at 143, but 12 for
    // Morna Q3, whose list starts at 169.
    const Case cases[] = {
        {"Velda Q3 first Z2 height FI", {1, 0, 1, 1, Z2}, Record, "Velda Q3 Z2 169 GE FI", 1},
        {"Velda Q3 first Z2 height WT", {1, 0, 2, 1, Z2}, Record, "Velda Q3 Z2 169 GE WT", 1},
        {"Tiska Q3 435", {7, 13, 1, 1, Z2}, Record, "Tiska Q3 Z2 435 GE FI", 1},
        {"Tiska Q3 past the Z2 list", {7, 14, 1, 1, Z2}, NoOutcome, nullptr, 1},
        {"Tiska Q3 Akustik Z1 435", {7, 14, 1, 3, Z1}, NotAvailable, nullptr, 1},
        {"Tiska Q3 Akustik Z1p past its list", {7, 14, 1, 3, Z1p}, NoOutcome, nullptr, 1},
        {"Tiska Q3 Akustik Z1p 435", {7, 13, 1, 3, Z1p}, NotAvailable, nullptr, 1},
        {"Morna Q3 GE Z2 435", {6, 12, 1, 1, Z2}, Record, "Morna Q3 Z2 435 GE FI", 1},
        {"Morna Q3 reflektierend Z2 435", {6, 12, 1, 2, Z2}, NotAvailable, nullptr, 1},
        {"Tiska Q4 GE none 302", {8, 8, 1, 1, None}, NotAvailable, nullptr, 1},
        {"Tiska Q4 GE Z1 past its list", {8, 8, 1, 1, Z1}, NoOutcome, nullptr, 1},
        {"Sonvara Q klassik any text", {3, 2, 2, 4, -1}, NotAvailable, nullptr, 0},
        {"Sonvara Q klassik past its list", {3, 3, 1, 1, Z3}, NoOutcome, nullptr, 0},
        {"Morna Q none 143", {5, 3, 1, 2, None}, NotAvailable, nullptr, 0},
        {"Morna Q Z1", {5, 0, 1, 1, Z1}, NoOutcome, nullptr, 1},
        {"Sonvara Q3 klassik Z2", {4, 0, 1, 1, Z2}, NoOutcome, nullptr, 1},
        {"Velda Q4 Z1p GE", {2, 0, 1, 1, Z1p}, NoOutcome, nullptr, 1},
        {"Velda Q4 Z1p Akustik", {2, 0, 1, 3, Z1p}, NotAvailable, nullptr, 1},
        {"Velda Q3 Z2 past its list", {1, 6, 1, 1, Z2}, NoOutcome, nullptr, 1},
        {"Velda Q3 Z1 first height", {1, 0, 1, 1, Z1}, NotAvailable, nullptr, 1},
        {"no wood, Sonvara Q klassik", {3, 0, 0, 1, None}, NoOutcome, nullptr, 1},
        {"no wood, Morna Q", {5, 0, 0, 1, None}, NoOutcome, nullptr, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (auto *select : {SelectCatalogueElementR90A, SelectCatalogueElementR90B, SelectCatalogueElementR90C}) {
            EXPECT_EQ(RunSelection(select, c.key), c.outcome);
            // RunSelection counts any value other than 0 as no outcome; here the flag has to be
            // exactly 1 in that case, so the preset 7 must have been overwritten.
            EXPECT_EQ(FireDesignAvailableFlag, c.outcome == NotAvailable ? 0 : 1);
            EXPECT_EQ(FillPresentFlag, c.fill);
            if (c.designation) EXPECT_EQ(ElementDesignation, c.designation);
        }
    }
    // A not-available run after a record keeps the record's outputs.
    SelectCatalogueElementR90B({1, 0, 1, 1, Z2});
    // The selections from here on are called directly, without Preset, so that the state left by
    // one call is what the next one meets.
    const size_t offset = SelectedCatalogueRecord.Offset;
    SelectCatalogueElementR90B({1, 0, 1, 1, Z1});
    // After such a run only this flag tells that the fire design is missing: the record flag is
    // still 1 and the position still points to the earlier element, so a caller has to look here
    // first.
    EXPECT_EQ(FireDesignAvailableFlag, 0);
    EXPECT_EQ(ElementDesignation, "Velda Q3 Z2 169 GE FI");
    EXPECT_EQ(SelectedCatalogueRecord.Offset, offset);
    EXPECT_EQ(CatalogueRecordSelectedFlag, 1);
    // Types A and C read their own copies, byte for byte those of B.
    SelectCatalogueElementR90A({1, 0, 1, 1, Z2});
    EXPECT_EQ(SelectedCatalogueRecord.Copy, CatalogueR90Store().Copies[0]);
    SelectCatalogueElementR90C({7, 13, 1, 1, Z2});
    EXPECT_EQ(SelectedCatalogueRecord.Copy, CatalogueR90Store().Copies[2]);
    // The offset is looked up for type B although C was selected, since equal copies have equal
    // offsets. Position 39 is the last Tiska Q3 record: 13 + 6 + 6 + 14.
    EXPECT_EQ(SelectedCatalogueRecord.Offset, FireCatalogueRecord(CatalogueR90Store(), 'B', 39).Offset);
}
