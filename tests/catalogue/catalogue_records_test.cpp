// The built-in records of fire class "R-0": layout of the copies, the product-data rules every
// record keeps, the records described field by field and the differences between the copies.
#include "catalogue/catalogue.h"
#include "section/section.h"
#include "tests/catalogue/record_depth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One copy taken apart in file order. The three vectors run in parallel: index k holds record k +
// 1, the byte offset where it starts and its length in bytes. A test that picks records by
// catalogue number has to subtract one.
struct CopyRecords {
    std::vector<CrossSectionFile> records;
    std::vector<size_t> offsets;
    std::vector<size_t> lengths;
    // Offset at which the walk stopped. It equals the copy's size when the records fill the copy
    // without a gap or a remainder.
    size_t end = 0;
    // False once the reader refuses a record. The vectors then hold what was read up to that
    // point.
    bool ok = true;
};

// Reads one copy from its start, letting the reader move the position from record to record. No
// offset table is used here, so the offsets found can serve as an independent check of
// CatalogueR0RecordOffset.
CopyRecords Walk(char type) {
    CopyRecords out;
    CatalogueRecordPosition pos = CatalogueR0CopyStart(type);
    while (pos.Offset < pos.CopySize) {
        CrossSectionFile f;
        // Taken before the read, because a successful read moves pos.Offset to the next record;
        // the difference of the two is the record's length.
        size_t start = pos.Offset;
        if (!ReadCatalogueRecord(pos, f)) {
            out.ok = false;
            // A refused read leaves the position where it was, so going on would try the same
            // bytes forever.
            break;
        }
        out.records.push_back(f);
        out.offsets.push_back(start);
        out.lengths.push_back(pos.Offset - start);
    }
    out.end = pos.Offset;
    return out;
}

// All three copies are parsed on the first call and kept for the whole run, so the tests share
// them and may hold on to the references. A type letter other than A or B gives copy C.
const CopyRecords &Copy(char type) {
    static const CopyRecords a = Walk('A'), b = Walk('B'), c = Walk('C');
    return type == 'A' ? a : type == 'B' ? b : c;
}

// Record of copy B by its catalogue number, counted from 1. A number outside the copy throws from
// at(), since 0 wraps round to a huge index, instead of reading beyond the vector.
const CrossSectionFile &B(int k) { return Copy('B').records.at(size_t(k - 1)); }

// Widths holds thirteen integers for a layer: the six board widths b1 to b6 at 0 to 5, then the
// seven joints f1 to f7 at 6 to 12. Unused places are 0, so the expected lists are written out in
// full.
std::vector<int> Boards(const CrossSectionFileLayer &L) { return {L.Widths, L.Widths + 6}; }
std::vector<int> Joints(const CrossSectionFileLayer &L) { return {L.Widths + 6, L.Widths + 13}; }

} // namespace

TEST(CatalogueCopies, EachCopyIs994RecordsBackToBackEndingOnItsLastByte) {
    for (char type : {'A', 'B', 'C'}) {
        const CopyRecords &c = Copy(type);
        EXPECT_TRUE(c.ok) << type;
        EXPECT_EQ(c.records.size(), 994u) << type;
        // 5322 layers in 994 records with their extra rows.
        EXPECT_EQ(c.end, 552436u) << type;
        // The total can be checked by hand from the length rule in the next test: 992 records of
        // two or more layers take 992 x 49 + 5320 x 92 = 538048 bytes, two one-layer records 2 x
        // 146 = 292, 228 top rows 21 each and 358 bottom rows 26 each, which makes 552436.
        EXPECT_EQ(CatalogueR0CopyStart(type).CopySize, 552436u) << type;
        for (int k = 1; k <= 994; ++k) ASSERT_EQ(CatalogueR0RecordOffset(k), c.offsets[size_t(k - 1)]) << k;
    }
    // Record numbers run from 1 to 994. Numbers outside give 0, which is also the offset of record
    // 1, so a caller cannot recognise a bad number from the offset alone.
    EXPECT_EQ(CatalogueR0RecordOffset(0), 0u);
    EXPECT_EQ(CatalogueR0RecordOffset(995), 0u);
}

TEST(CatalogueCopies, RecordLengthsFollowLayerCountAndExtraRows) {
    // Layer count -> (records, lengths): the 18 lengths and the distribution of the plant's catalogue.
    const std::map<int, std::pair<int, std::set<size_t>>> expected = {
        {1, {2, {172}}},           {2, {33, {259, 280}}},     {3, {79, {325, 351, 372}}},
        {4, {190, {417, 438, 443, 464}}}, {5, {208, {509, 530, 535}}}, {6, {227, {601, 622, 627}}},
        {7, {185, {693}}},         {8, {70, {785}}}};
    std::map<int, std::pair<int, std::set<size_t>>> seen;
    const CopyRecords &c = Copy('B');
    for (size_t k = 0; k < c.records.size(); ++k) {
        const CrossSectionFile &f = c.records[k];
        const size_t n = f.LayerCount;
        // Record 479 has five layers and a top row: 49 + 5 x 92 + 21 = 530 bytes. One layer would
        // give 141 by the same formula but takes 146, since the inner cross board widths, 5 bytes
        // for each layer between the bottom and the top one, count n - 2 layers and stop at none
        // instead of going to minus one.
        const size_t base = n == 1 ? 146 : 49 + 92 * n;
        EXPECT_EQ(c.lengths[k], base + (f.TopRowOn ? 21 : 0) + (f.BottomRowOn ? 26 : 0)) << k + 1;
        seen[int(n)].first++;
        seen[int(n)].second.insert(c.lengths[k]);
    }
    // Comparing the whole maps also catches a layer count or a length that is not expected at all,
    // which a lookup of the expected entries would miss.
    EXPECT_EQ(seen, expected);
}

// Compares with the raw bytes of the copy and not with a second parse, so a field that the reader
// drops or the writer puts elsewhere shows up even if both agree with each other.
TEST(CatalogueCopies, ParsingAndWritingARecordGivesItsBytesBack) {
    for (char type : {'A', 'B', 'C'}) {
        const CatalogueRecordPosition start = CatalogueR0CopyStart(type);
        const CopyRecords &c = Copy(type);
        for (size_t k = 0; k < c.records.size(); ++k) {
            std::vector<unsigned char> bytes;
            ASSERT_TRUE(WriteCrossSectionRecord(c.records[k], bytes));
            // Must hold before the comparison below, which reads as many bytes from the copy as
            // the writer produced.
            ASSERT_EQ(bytes.size(), c.lengths[k]);
            ASSERT_TRUE(std::equal(bytes.begin(), bytes.end(), start.Copy + c.offsets[k])) << type << k + 1;
        }
    }
}

TEST(CatalogueCopies, TypesAAndCDifferFromBOnlyInTheFourListedRecords) {
    // Numbers of the records whose bytes differ from copy B. The offsets and lengths of B are used
    // for all three copies; this works because the records start at the same offsets in each copy,
    // as the first test checks.
    std::set<int> diffA, diffC;
    const CopyRecords &a = Copy('A'), &b = Copy('B'), &c = Copy('C');
    const unsigned char *pa = CatalogueR0CopyStart('A').Copy, *pb = CatalogueR0CopyStart('B').Copy,
                        *pc = CatalogueR0CopyStart('C').Copy;
    for (size_t k = 0; k < b.records.size(); ++k) {
        if (!std::equal(pa + b.offsets[k], pa + b.offsets[k] + b.lengths[k], pb + b.offsets[k])) diffA.insert(int(k + 1));
        if (!std::equal(pc + b.offsets[k], pc + b.offsets[k] + b.lengths[k], pb + b.offsets[k])) diffC.insert(int(k + 1));
    }
    EXPECT_EQ(diffA, (std::set<int>{759}));
    EXPECT_EQ(diffC, (std::set<int>{138, 196, 691, 759}));

    // 138: layers 1 and 3 GL24h in B, C24 in C, with the grade byte of the layer-1 BSSH pair.
    EXPECT_EQ(b.records[137].Layers[0].MaterialIndex, 2);
    EXPECT_EQ(b.records[137].Layers[2].MaterialIndex, 2);
    EXPECT_EQ(b.records[137].BsshMaterialState[0], 2);
    EXPECT_EQ(c.records[137].Layers[0].MaterialIndex, 0);
    EXPECT_EQ(c.records[137].Layers[2].MaterialIndex, 0);
    EXPECT_EQ(c.records[137].BsshMaterialState[0], 0);
    // 196: joint f2 of layer 5.
    EXPECT_EQ(b.records[195].Layers[4].Widths[7], 0);
    EXPECT_EQ(c.records[195].Layers[4].Widths[7], 9);
    // 691: thickness of layer 6 and the fill area.
    EXPECT_FLOAT_EQ(b.records[690].Layers[5].Thickness, 120.0f);
    EXPECT_FLOAT_EQ(c.records[690].Layers[5].Thickness, 120.3f);
    EXPECT_FLOAT_EQ(b.records[690].FillArea, 1159.245f);
    EXPECT_FLOAT_EQ(c.records[690].FillArea, 1159.92f);
    // 759: first dimension-line layer.
    EXPECT_EQ(a.records[758].DimensionLayer1, 2);
    EXPECT_EQ(b.records[758].DimensionLayer1, 1);
    EXPECT_EQ(c.records[758].DimensionLayer1, 2);
}

TEST(CatalogueRecords, Record479IsTheFiveLayerVeldaQ3Z1Of143mm) {
    const CrossSectionFile &f = B(479);
    // The loops below index five rows and five layers, so a different count has to end the test
    // here.
    ASSERT_EQ(f.LayerCount, 5);
    struct Row {
        int cross, material;
        float t;
        std::vector<int> b, f;
        int net, contact, above;
    };
    // Rows run from the bottom layer up. The last column repeats the contact width of the next row
    // (625, 617, 215, 215) and ends in 0, as nothing lies above the top layer. Boards and joints
    // fill the element: in layer 4, 70 + 75 + 70 = 215 of wood and 45 + 155 + 155 + 55 = 410 of
    // joints make 625.
    const Row rows[5] = {
        {0, 0, 19.0f, {625, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, 625, 0, 625},
        {1, 0, 20.0f, {625, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, 625, 625, 617},
        {0, 2, 26.5f, {299, 318, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0, 0}, 617, 617, 215},
        {0, 2, 26.5f, {70, 75, 70, 0, 0, 0}, {45, 155, 155, 55, 0, 0, 0}, 215, 215, 215},
        {0, 2, 26.5f, {90, 95, 90, 0, 0, 0}, {45, 125, 125, 55, 0, 0, 0}, 275, 215, 0},
    };
    for (int i = 0; i < 5; ++i) {
        const CrossSectionFileLayer &L = f.Layers[i];
        EXPECT_EQ(L.CrossFlag, rows[i].cross) << i + 1;
        EXPECT_EQ(L.MaterialIndex, rows[i].material) << i + 1;
        EXPECT_FLOAT_EQ(L.Thickness, rows[i].t) << i + 1;
        EXPECT_EQ(Boards(L), rows[i].b) << i + 1;
        EXPECT_EQ(Joints(L), rows[i].f) << i + 1;
        EXPECT_EQ(L.NetWidth, rows[i].net) << i + 1;
        EXPECT_EQ(L.ContactWidth, rows[i].contact) << i + 1;
        EXPECT_EQ(L.ContactWidthAbove, rows[i].above) << i + 1;
    }
    EXPECT_EQ(f.Layers[1].CrossShare, 100);
    EXPECT_EQ(f.FingerJointBottom, 1);
    EXPECT_EQ(f.FingerJointTop, 0);
    EXPECT_FLOAT_EQ(f.AdditionalSelfWeight, 0.0f);
    EXPECT_EQ(std::vector<int>(f.BlockJointStates, f.BlockJointStates + 5), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(f.BsshState[0], 1); // "kein BSSH"
    for (int i = 1; i < 4; ++i) EXPECT_EQ(f.BsshState[i], 0);
    EXPECT_EQ(f.TopRowOn, 1);
    EXPECT_FLOAT_EQ(f.TopRowD, 24.5f);
    EXPECT_FLOAT_EQ(f.TopRowF, 45.0f);
    EXPECT_FLOAT_EQ(f.TopRowB, 525.0f);
    EXPECT_FLOAT_EQ(f.TopRowShare, 50.0f);
    EXPECT_EQ(f.TopRowBoardWidth, 62);
    EXPECT_EQ(f.BottomRowOn, 0);
    EXPECT_EQ(f.FillKind, 1);
    EXPECT_FLOAT_EQ(f.FillArea, 267.1575f);
    EXPECT_EQ(f.CrossBoardWidth[1], 115);
    EXPECT_EQ(f.CrossBoardBox[1], 0);
    EXPECT_EQ(f.AbsorberLayers, 0);
    EXPECT_EQ(f.DimensionLayer1, 4);
    EXPECT_EQ(f.DimensionLayer2, 5);
    EXPECT_EQ(Copy('B').lengths[478], 530u);
    // The top cross row is not among the layers but adds to the height: 19 + 20 + 79.5 + 24.5 =
    // 143 mm.
    EXPECT_FLOAT_EQ(RecordDepth(f), 19.0f + 20.0f + 3 * 26.5f + 24.5f);
}

TEST(CatalogueRecords, Record129IsTheOneLayerMornaQOf70mmOnItsAcousticRow) {
    const CrossSectionFile &f = B(129);
    ASSERT_EQ(f.LayerCount, 1);
    EXPECT_EQ(Copy('B').lengths[128], 172u);
    const CrossSectionFileLayer &L = f.Layers[0];
    EXPECT_EQ(L.CrossFlag, 0);
    EXPECT_EQ(L.MaterialIndex, 0);
    EXPECT_FLOAT_EQ(L.Thickness, 24.5f);
    // The boards add up to 502, the net width below, and the joints to 73. That makes 575, so 50
    // mm of the 625 mm element remain; they are not written into the seventh joint, which stays 0.
    EXPECT_EQ(Boards(L), (std::vector<int>{48, 115, 115, 62, 115, 47}));
    EXPECT_EQ(Joints(L), (std::vector<int>{50, 5, 5, 4, 4, 5, 0})) << "the rest of the width is not stored";
    EXPECT_EQ(L.NetWidth, 502);
    EXPECT_EQ(f.BottomRowOn, 1);
    EXPECT_FLOAT_EQ(f.BottomRowDu, 19.0f);
    EXPECT_FLOAT_EQ(f.BottomRowDo, 26.5f);
    EXPECT_FLOAT_EQ(f.BottomRowF, 0.0f);
    EXPECT_FLOAT_EQ(f.BottomRowB, 625.0f);
    EXPECT_FLOAT_EQ(f.BottomRowShare, 50.0f);
    EXPECT_EQ(f.BottomRowSlots, 1);
    EXPECT_EQ(f.BottomRowBoardWidth, 62);
    EXPECT_EQ(f.BottomRowBoardBox, 1);
    EXPECT_FLOAT_EQ(f.AdditionalSelfWeight, 2.15f);
    EXPECT_EQ(f.FillKind, 0);
    EXPECT_FLOAT_EQ(f.FillArea, 0.0f);
    EXPECT_EQ(f.DimensionLayer1, 1);
    // With a single layer there is no second one to dimension, so 0 stands for none. DomainFault
    // accepts this pair for one-layer sections alone.
    EXPECT_EQ(f.DimensionLayer2, 0);
    // The layer is just 24.5 mm thick; the bottom row adds its two parts: 24.5 + 19 + 26.5 = 70
    // mm.
    EXPECT_FLOAT_EQ(RecordDepth(f), 70.0f);
    // The other one-layer record, 140, has no BSSH pairs and no inner cross board widths either.
    EXPECT_EQ(B(140).LayerCount, 1);
    EXPECT_EQ(Copy('B').lengths[139], 172u);
}

TEST(CatalogueRecords, Record6IsTheSixLayerSonvaraQ3KlOf196mm) {
    const CrossSectionFile &f = B(6);
    ASSERT_EQ(f.LayerCount, 6);
    EXPECT_EQ(Copy('B').lengths[5], 601u);
    const int cross[6] = {0, 0, 1, 0, 1, 0};
    const float t[6] = {19.0f, 26.5f, 20.0f, 79.5f, 26.5f, 24.5f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.Layers[i].CrossFlag, cross[i]) << i + 1;
        EXPECT_EQ(f.Layers[i].MaterialIndex, 0) << i + 1;
        EXPECT_FLOAT_EQ(f.Layers[i].Thickness, t[i]) << i + 1;
    }
    EXPECT_EQ(Boards(f.Layers[0]), (std::vector<int>{95, 95, 95, 95, 95, 0}));
    EXPECT_EQ(Joints(f.Layers[0]), (std::vector<int>{5, 30, 30, 30, 30, 0, 0})) << "the rest of the width is not stored";
    // Five boards of 95 mm. With the joints, 5 + 4 x 30 = 125, they cover 600 of the 625 mm, and
    // the missing 25 mm are again left out of the record.
    EXPECT_EQ(f.Layers[0].NetWidth, 475);
    EXPECT_EQ(f.Layers[1].NetWidth, 375);
    EXPECT_EQ(f.Layers[2].NetWidth, 575);
    EXPECT_EQ(f.Layers[2].CrossShare, 50);
    EXPECT_EQ(f.Layers[3].NetWidth, 225);
    EXPECT_EQ(f.Layers[4].CrossShare, 50);
    EXPECT_EQ(Boards(f.Layers[5]), (std::vector<int>{90, 95, 95, 95, 90, 0}));
    EXPECT_EQ(f.Layers[5].NetWidth, 465);
    EXPECT_EQ(f.FingerJointBottom, 1);
    EXPECT_FLOAT_EQ(f.AdditionalSelfWeight, 1.72f);
    EXPECT_EQ(f.FillKind, 2);
    EXPECT_FLOAT_EQ(f.FillArea, 271.8782f);
    EXPECT_EQ(f.CrossBoardWidth[2], 115);
    EXPECT_EQ(f.CrossBoardWidth[4], 115);
    EXPECT_EQ(f.AbsorberLayers, 2);
    EXPECT_EQ(f.DimensionLayer1, 1);
    EXPECT_EQ(f.DimensionLayer2, 2);
    EXPECT_EQ(f.TopRowOn, 0);
    EXPECT_EQ(f.BottomRowOn, 0);
    // No extra rows here, so the layers alone give the height: 19 + 26.5 + 20 + 79.5 + 26.5 + 24.5
    // = 196 mm.
    EXPECT_FLOAT_EQ(RecordDepth(f), 196.0f);
}

// Every leaf's designated height is the height of its record's build-up, in every copy but the one
// deliberately dormant difference of record 691 in copy C.
TEST(CatalogueRecords, EveryRecordAddsUpToTheHeightInItsDesignations) {
    for (char type : {'A', 'B', 'C'}) {
        // The loop runs over table entries, not records, so a record with several designations is
        // checked against each of them.
        for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
            // Copy C has layer 6 of this record at 120.3 mm instead of 120, so its depth misses
            // the named height by 0.3 mm. The last line of the test pins that depth separately.
            if (type == 'C' && e.RecordNumber == 691) continue;
            const CrossSectionFile &f = Copy(type).records.at(size_t(e.RecordNumber - 1));
            // The designation names the height as the word before the profile/wood words.
            const std::string &d = e.Designation;
            size_t end = d.rfind(' ');
            // Two words follow the height in most series, one in series 3 and 4. For "Morna Q3 Z2
            // 335 Akustik FI" end first stands at the space before FI, then at the one before
            // Akustik; start comes to lie behind the space before 335, which cuts out "335".
            if (e.Key.Series != 3 && e.Key.Series != 4) end = d.rfind(' ', end - 1);
            const size_t start = d.rfind(' ', end - 1) + 1;
            const int named = std::atoi(d.substr(start, end - start).c_str());
            EXPECT_EQ(named, e.HeightMm) << d;
            EXPECT_FLOAT_EQ(RecordDepth(f), float(named)) << type << " " << e.RecordNumber << " " << d;
        }
    }
    EXPECT_NEAR(RecordDepth(Copy('C').records[690]), 395.3f, 1e-3f);
}

// The closed Morna Q elements open their series in ascending height, and their fire sections of
// 30 minutes follow them in the same order.
TEST(CatalogueRecords, TheClosedMornaQElementsRunInAscendingHeight) {
    const float heights[] = {70.0f, 90.0f, 116.0f, 143.0f};
    // Starting from 0 also requires the first fire record number to be positive, so a lookup that
    // yields 0 fails at once.
    int previous = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(RecordDepth(B(125 + i)), heights[i]) << 125 + i;
        EXPECT_EQ(B(125 + i).BottomRowOn, 0) << "closed soffit";
        const int fire = CatalogueR30RecordNumber(125 + i);
        EXPECT_GT(fire, previous) << 125 + i;
        previous = fire;
    }
}

TEST(CatalogueRecords, EachSeriesKeepsItsRecordsAndLayerRange) {
    // Series (designation prefix) -> records, fewest and most layers of the plant's catalogue.
    struct Range {
        // The starting values lie outside the possible layer counts of 1 to 8, so the first record
        // of a series replaces both.
        int records = 0, fewest = 99, most = 0;
    };
    const std::map<std::string, Range> expected = {
        {"Velda Q3", {114, 3, 6}},     {"Velda Q4", {114, 2, 5}}, {"Sonvara Q Kl", {12, 4, 4}},
        {"Sonvara Q3 Kl", {112, 6, 8}}, {"Morna Q", {20, 1, 5}},  {"Morna Q3", {233, 4, 8}},
        {"Tiska Q3", {248, 3, 7}},     {"Tiska Q4", {141, 2, 7}}};
    // Keyed by record number, so a record with several designations counts once for its series.
    // The expected record counts add up to 994.
    std::map<int, std::string> seriesOf;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        const std::string &d = e.Designation;
        // The series name normally ends at the second space, as in "Velda Q3". Where "Kl" comes
        // next it belongs to the name, and the end moves on to the third space, as in "Sonvara Q3
        // Kl".
        size_t end = d.find(' ', d.find(' ') + 1);
        if (d.compare(end + 1, 3, "Kl ") == 0) end = d.find(' ', end + 1);
        seriesOf[e.RecordNumber] = d.substr(0, end);
    }
    std::map<std::string, Range> seen;
    for (const auto &[record, series] : seriesOf) {
        Range &r = seen[series];
        ++r.records;
        const int n = B(record).LayerCount;
        r.fewest = std::min(r.fewest, n);
        r.most = std::max(r.most, n);
    }
    // Checked before the loop, because seen[series] inserts an empty entry for a series that is
    // missing and would change the size.
    EXPECT_EQ(seen.size(), expected.size());
    for (const auto &[series, r] : expected) {
        EXPECT_EQ(seen[series].records, r.records) << series;
        EXPECT_EQ(seen[series].fewest, r.fewest) << series;
        EXPECT_EQ(seen[series].most, r.most) << series;
    }
}

// These constants matter to the other tests too: with a marker other than 9 or with board width
// mode 0 a record is written shorter, and the length rule used above would no longer fit.
TEST(CatalogueRecords, FieldsThatHoldOneValueInEveryRecord) {
    for (char type : {'A', 'B', 'C'}) {
        for (const CrossSectionFile &f : Copy(type).records) {
            EXPECT_FLOAT_EQ(f.ElementWidth, 625.0f);
            EXPECT_FLOAT_EQ(f.ReservedFloat, 0.0f);
            EXPECT_EQ(f.BoardWidthMode, 1);
            for (int i = 0; i < f.LayerCount; ++i) EXPECT_EQ(f.Layers[i].Reserved, 0);
            EXPECT_FLOAT_EQ(f.ReferenceShear, 100.0f);
            EXPECT_FLOAT_EQ(f.ReferenceMoment, 100.0f);
            EXPECT_FLOAT_EQ(f.Span, 0.0f);
            EXPECT_FLOAT_EQ(f.StrengthFactor1, 1.0f);
            EXPECT_FLOAT_EQ(f.StrengthFactor2, 1.0f);
            EXPECT_FLOAT_EQ(f.MaterialDivisor, 1.0f);
            EXPECT_EQ(f.Marker, 9);
            // The lowest layer has none below it, so its contact width is 0; DomainFault therefore
            // starts its contact check at the second layer.
            EXPECT_EQ(f.Layers[0].ContactWidth, 0);
            EXPECT_EQ(f.AutoFillArea, 0);
        }
    }
}

namespace {

// Compares exactly, without a tolerance. That suits values read straight from a record, which are
// the same floats as the literals in the list; a computed sum could miss its entry by rounding.
bool Among(float v, std::initializer_list<float> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Adds up the wood alone; the joints from index 6 on are left out.
int BoardSum(const CrossSectionFileLayer &L) {
    int sum = 0;
    for (int j = 0; j < 6; ++j) sum += L.Widths[j];
    return sum;
}

// The rules a cross-section of the catalogue keeps; the message names the first one broken.
std::string DomainFault(const CrossSectionFile &f) {
    // The checks run layer by layer from the bottom and then over the whole section, returning at
    // the first fault. An empty string means that all rules hold.
    const int n = f.LayerCount;
    int crossCount = 0;
    for (int i = 0; i < n; ++i) {
        const CrossSectionFileLayer &L = f.Layers[i];
        const std::string at = " in layer " + std::to_string(i + 1);
        if (!Among(L.Thickness, {19.0f, 20.0f, 24.0f, 24.5f, 26.5f, 27.0f, 28.0f, 33.0f, 48.0f, 53.0f, 60.0f,
                                 68.0f, 73.0f, 79.5f, 80.0f, 88.0f, 93.0f, 100.0f, 106.0f, 108.0f, 113.0f,
                                 120.0f, 132.5f, 133.0f, 140.0f, 159.0f, 160.0f, 184.0f, 185.5f, 186.0f,
                                 210.5f, 212.0f}))
            return "planed thickness" + at;
        // Estimate uses this index to look up a table of four stiffness values, so the range
        // matters beyond this check.
        if (L.MaterialIndex < 0 || L.MaterialIndex > 3) return "material" + at;
        if (L.MaterialIndex == 3 && i != 0) return "acoustic board above layer 1" + at;
        int sum = 0;
        for (int j = 0; j < 13; ++j) {
            if (L.Widths[j] < 0) return "negative width" + at;
            sum += L.Widths[j];
        }
        // Boards and joints lie within the element; what they leave of its width is not stored.
        if (sum > 625) return "widths beyond the element" + at;
        if (L.Widths[12] != 0) return "the rest of the width stored as the last joint" + at;
        if (L.CrossFlag) {
            ++crossCount;
            // Has to come before the look at the neighbours: once it has passed, a cross layer has
            // a layer below and a layer above it.
            if (i == 0 || i == n - 1) return "cross layer at the bottom or top" + at;
            if (i > 0 && f.Layers[i - 1].CrossFlag) return "adjacent cross layers" + at;
            if (L.CrossShare != 100 && L.CrossShare != 50) return "cross share" + at;
            if (L.Widths[0] != L.NetWidth) return "cross board not the net width" + at;
            // A cross layer is described by one board and one joint. Index 6 is the first joint
            // and may hold a value; the other places after the first board must be 0.
            for (int j = 1; j < 13; ++j)
                if (j != 6 && L.Widths[j] != 0) return "cross layer with more than b1 and f1" + at;
            if (L.MaterialIndex != 0 && L.MaterialIndex != 2) return "cross layer material" + at;
            if (f.CrossBoardWidth[i] != 115 && f.CrossBoardWidth[i] != 62 && f.CrossBoardWidth[i] != 65)
                return "cross board width" + at;
        } else {
            if (L.CrossShare != 0 && L.CrossShare != 100) return "share of a longitudinal layer" + at;
            // Where the net width is not the sum of the boards (the test below names those layers),
            // the drawing shows less wood than the section values reckon with, never more.
            if (BoardSum(L) > L.NetWidth) return "boards wider than the net width" + at;
        }
        if (i > 0) {
            // Two layers can touch at most over the narrower of the two. Layer 5 of record 479 has
            // 275 mm of boards on a layer of 215 mm, and its contact width is 215.
            const int lower = f.Layers[i - 1].NetWidth;
            if (L.ContactWidth <= 0 || L.ContactWidth > lower || L.ContactWidth > L.NetWidth)
                return "contact width" + at;
        }
    }
    if (crossCount > 2) return "more than two cross layers";
    if (f.Layers[n - 1].ContactWidthAbove != 0) return "contact above the top layer";
    if (!Among(f.AdditionalSelfWeight, {0.0f, 1.63f, 1.72f, 3.35f, 3.44f, 5.16f, 2.15f})) return "additional weight";
    if (f.FingerJointTop != 0) return "top finger joint";
    if (f.FingerJointBottom && f.Layers[0].MaterialIndex != 0 && f.Layers[0].MaterialIndex != 2)
        return "bottom finger joint in an acoustic board";
    int joints = 0;
    for (int i = 0; i < n; ++i) {
        if (f.BlockJointStates[i] > 1) return "block joint state";
        joints += f.BlockJointStates[i];
    }
    if (joints > 1) return "more than one block joint option";
    int bssh = 0;
    // A state exists for each layer that has another above it, so a one-layer section skips the
    // loop.
    for (int i = 0; i < n - 1; ++i) {
        if (f.BsshState[i] > 1) return "BSSH state";
        bssh += f.BsshState[i];
        // Index 0 is the option "kein BSSH" and names no layer, so the rules for the layer and its
        // neighbours begin at index 1. The loop bound keeps i + 1 inside the section.
        if (f.BsshState[i] && i > 0) {
            const CrossSectionFileLayer &L = f.Layers[i];
            if (L.CrossFlag || f.Layers[i - 1].CrossFlag || f.Layers[i + 1].CrossFlag) return "BSSH beside a cross layer";
            if (!Among(L.Thickness, {24.0f, 24.5f, 26.5f})) return "BSSH thickness";
            // The stored grade has to match the material of the layer, with one exception: a layer
            // of material 0 may carry grade 2.
            if (f.BsshMaterialState[i] != L.MaterialIndex && !(L.MaterialIndex == 0 && f.BsshMaterialState[i] == 2))
                return "BSSH grade";
        }
    }
    if (bssh > 1) return "more than one BSSH option";
    if (f.TopRowOn) {
        if (!Among(f.TopRowD, {24.5f, 24.0f}) || f.TopRowF != 45.0f || f.TopRowB != 525.0f || f.TopRowShare != 50.0f ||
            f.TopRowBoardWidth != 62 || f.TopRowBoardBox != 0)
            return "top cross row";
    }
    if (f.BottomRowOn) {
        // The two thicknesses are checked as pairs, not one by one: 20 with 26.5 mm would be
        // refused although each value occurs.
        const bool thick = (f.BottomRowDu == 19.0f && f.BottomRowDo == 20.0f) ||
                           (f.BottomRowDu == 20.0f && f.BottomRowDo == 19.0f) ||
                           (f.BottomRowDu == 19.0f && f.BottomRowDo == 26.5f);
        if (!thick || f.BottomRowF != 0.0f || f.BottomRowB != 625.0f || !Among(f.BottomRowShare, {50.0f, 100.0f}))
            return "bottom acoustic row";
        const bool boards = (f.BottomRowBoardWidth == 62) || (f.BottomRowBoardWidth == 115 && !f.BottomRowBoardBox) ||
                            (f.BottomRowBoardWidth == 100 && !f.BottomRowBoardBox);
        if (!boards) return "bottom row board width";
    }
    if (f.FillKind > 2) return "fill kind";
    if (f.FillKind == 0 && f.FillArea != 0.0f) return "fill area without fill";
    if (f.FillArea < 0.0f) return "negative fill area";
    if (f.AbsorberLayers != 0 && f.AbsorberLayers != 2) return "absorber layers";
    // Both numbers count layers from 1 and must name two different layers of this section.
    const bool pair = f.DimensionLayer1 >= 1 && f.DimensionLayer1 <= n && f.DimensionLayer2 >= 1 &&
                      f.DimensionLayer2 <= n && f.DimensionLayer1 != f.DimensionLayer2;
    if (!pair && !(n == 1 && f.DimensionLayer1 == 1 && f.DimensionLayer2 == 0)) return "dimension-line layers";
    return "";
}

} // namespace

TEST(CatalogueRecords, EveryRecordKeepsTheValueDomainsOfTheCatalogue) {
    const CopyRecords &b = Copy('B');
    for (size_t k = 0; k < b.records.size(); ++k) {
        // Taken by value, since the two exceptions below are changed before the check and the
        // parsed copies are shared by all tests.
        CrossSectionFile f = b.records[k];
        // Two records keep an overlap above their top layer and a dimension line to a layer above
        // the section; the loader never reads the one and the editor's check clears the other.
        if (k + 1 == 569 || k + 1 == 986) {
            // The deviation is asserted before it is overwritten. If the data of these two records
            // changed, the test would fail here and show that the exception is no longer needed.
            EXPECT_NE(f.Layers[f.LayerCount - 1].ContactWidthAbove, 0) << k + 1;
            EXPECT_GT(std::max(f.DimensionLayer1, f.DimensionLayer2), int(f.LayerCount)) << k + 1;
            f.Layers[f.LayerCount - 1].ContactWidthAbove = 0;
            f.DimensionLayer1 = 1;
            f.DimensionLayer2 = 2;
        }
        EXPECT_EQ(DomainFault(f), "") << "record " << k + 1;
    }
}

// The section values read the net width; the board widths only draw the section. The net width of
// a longitudinal layer is the sum of its boards in all but four layers: the decks of the profiled
// 335-mm Morna Q3 elements with two additional layers, drawn as one 510-mm board over the 525 mm
// they are built with. Their overlap with the layer below stays the 525 of the built deck.
TEST(CatalogueRecords, FourDecksAreDrawnNarrowerThanTheirNetWidth) {
    // A set for each record, because one record can serve several designations.
    std::map<int, std::set<std::string>> names;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) names[e.RecordNumber].insert(e.Designation);
    std::set<std::string> found;
    const CopyRecords &b = Copy('B');
    for (size_t k = 0; k < b.records.size(); ++k) {
        const CrossSectionFile &f = b.records[k];
        for (int i = 0; i < f.LayerCount; ++i) {
            const CrossSectionFileLayer &L = f.Layers[i];
            // Cross layers are left out: their first board equals the net width, which DomainFault
            // already checks.
            if (L.CrossFlag || BoardSum(L) == L.NetWidth) continue;
            std::string where;
            for (const std::string &name : names[int(k + 1)]) where += name + ", ";
            where += i + 1 == f.LayerCount ? "top layer" : "layer " + std::to_string(i + 1);
            where += ": boards";
            for (int j = 0; j < 6 && L.Widths[j] != 0; ++j) where += " " + std::to_string(L.Widths[j]);
            where += ", net " + std::to_string(L.NetWidth) + ", contact " + std::to_string(L.ContactWidth);
            // Each deviating layer becomes one line of text, so the final comparison reports a new
            // deviation as well as a missing one, with its designations and widths.
            found.insert(where);
        }
    }
    EXPECT_EQ(found, (std::set<std::string>{
                         "Morna Q3 Z2 335 Akustik FI, top layer: boards 510, net 525, contact 525",
                         "Morna Q3 Z2 335 Akustik WT, top layer: boards 510, net 525, contact 525",
                         "Morna Q3 Z2 335 reflektierend FI, top layer: boards 510, net 525, contact 525",
                         "Morna Q3 Z2 335 reflektierend WT, top layer: boards 510, net 525, contact 525",
                     }));
}

TEST(CatalogueRecords, ExtraRowsFillAndSoffitsByRecordKind) {
    int none = 0, bottom = 0, top = 0, both = 0, acousticBoards = 0, fill[3] = {0, 0, 0};
    for (const CrossSectionFile &f : Copy('B').records) {
        // Each comparison adds 0 or 1. The four cases exclude one another and cover all
        // combinations, so their totals below, 502 + 264 + 134 + 94, come to 994.
        none += !f.TopRowOn && !f.BottomRowOn;
        bottom += !f.TopRowOn && f.BottomRowOn;
        top += f.TopRowOn && !f.BottomRowOn;
        both += f.TopRowOn && f.BottomRowOn;
        acousticBoards += f.Layers[0].MaterialIndex == 3;
        // Guards the index into fill, which has three places.
        ASSERT_LT(f.FillKind, 3);
        fill[f.FillKind]++;
        // A visible acoustic board sits under a cross layer whenever the section has one above it.
        if (f.Layers[0].MaterialIndex == 3 && f.LayerCount > 2) {
            EXPECT_EQ(f.Layers[1].CrossFlag, 1);
        }
    }
    EXPECT_EQ(none, 502);
    EXPECT_EQ(bottom, 264);
    EXPECT_EQ(top, 134);
    EXPECT_EQ(both, 94);
    // Each profiled spruce soffit is an acoustic row, each profiled silver-fir soffit an acoustic board.
    EXPECT_EQ(acousticBoards, 358);
    // Granular fill, insulation and none, with nine insulated records that leave no fill area.
    EXPECT_EQ(fill[0], 29);
    EXPECT_EQ(fill[1], 619);
    EXPECT_EQ(fill[2], 346);
    int insulatedWithoutArea = 0;
    for (const CrossSectionFile &f : Copy('B').records) insulatedWithoutArea += f.FillKind == 2 && f.FillArea == 0.0f;
    EXPECT_EQ(insulatedWithoutArea, 9);
    // Fill kinds by series; a fill area exactly where a fill lies in a cavity: not on the solid
    // Morna Q plates (their insulation is a mat on top), not in the low acoustic Tiska Q4 elements
    // whose absorber fills the cavity.
    const std::map<int, std::set<int>> kindsOfSeries = {{1, {1}}, {2, {1, 2}}, {3, {0}}, {4, {2}},
                                                        {5, {0, 2}}, {6, {1, 2}}, {7, {1}}, {8, {1, 2}}};
    std::map<int, std::set<int>> kinds;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        const CrossSectionFile &f = B(e.RecordNumber);
        kinds[e.Key.Series].insert(f.FillKind);
        const bool noCavity = e.Key.Series == 5 || (e.Key.Series == 8 && e.Key.Profile == 3 &&
                                                    e.Key.LayerClass == AdditionalLayerClassNone && e.HeightMm <= 143);
        // Tested in both directions: an area without a filled cavity fails, and so does a filled
        // cavity without an area.
        EXPECT_EQ(f.FillArea > 0.0f, f.FillKind != 0 && !noCavity) << e.Designation;
        EXPECT_EQ(f.TopRowOn == 1, e.Key.Series == 1 || e.Key.Series == 2) << e.Designation;
    }
    EXPECT_EQ(kinds, kindsOfSeries);
}

namespace {

// Mass per metre (kg/m at 450 kg/m3) and a rigid bending stiffness of the longitudinal boards
// (N mm2, E by grade), enough to rank two build-ups of one line.
struct Weight {
    double mass = 0, stiffness = 0;
};

// Stacks the section from the bottom up, collecting the mass as an area and the longitudinal
// boards as parts with their height. The stiffness then follows from the common centre of these
// parts. Cross layers add mass and height but no stiffness.
Weight Estimate(const CrossSectionFile &f) {
    const double e[4] = {11000, 12000, 11600, 12000};
    struct Part {
        double z0, t, width, e;
    };
    std::vector<Part> parts;
    double z = 0, mass = 0;
    if (f.BottomRowOn) {
        mass += (f.BottomRowDu + f.BottomRowDo * f.BottomRowShare / 100.0) * 625;
        // Of the bottom row, the first thickness counts as a full-width board along the span. The
        // second adds mass by its share and lifts the layers above, but carries nothing.
        parts.push_back({0, f.BottomRowDu, 625, 11000});
        z += f.BottomRowDu + f.BottomRowDo;
    }
    for (int i = 0; i < f.LayerCount; ++i) {
        const CrossSectionFileLayer &L = f.Layers[i];
        const double share = L.CrossFlag ? L.CrossShare / 100.0 : 1.0;
        mass += L.Thickness * L.NetWidth * share;
        if (!L.CrossFlag) parts.push_back({z, L.Thickness, double(L.NetWidth), e[L.MaterialIndex]});
        z += L.Thickness;
    }
    // Adds mass alone. The height z is not raised because no part is placed after the top row.
    if (f.TopRowOn) mass += f.TopRowD * f.TopRowB * f.TopRowShare / 100.0;
    double ea = 0, es = 0;
    for (const Part &p : parts) {
        ea += p.e * p.width * p.t;
        es += p.e * p.width * p.t * (p.z0 + p.t / 2);
    }
    // Centre of the parts weighted by E times area. In record 129 the row's 19 mm board has its
    // middle at 9.5 mm and the layer at 45.5 + 12.25 = 57.75 mm; with equal E the centre comes to
    // about 34.05 mm.
    const double centre = es / ea;
    Weight w;
    for (const Part &p : parts) {
        const double a = p.z0 + p.t / 2 - centre;
        // Each part contributes its own bending term, width x t^3 / 12, and its area times the
        // squared distance from the common centre. This treats the joints between the layers as
        // rigid.
        w.stiffness += p.e * (p.width * p.t * p.t * p.t / 12 + p.width * p.t * a * a);
    }
    // The sum so far is an area in mm2; 1e-6 turns it into m2. Record 129: (19 + 26.5 x 0.5) x 625
    // + 24.5 x 502 = 32455 mm2, which gives about 14.6 kg/m.
    w.mass = mass * 1e-6 * 450;
    return w;
}

} // namespace

TEST(CatalogueRecords, WithinALineTallerElementsAreStifferAndHeavier) {
    // A line: series, class, profile and wood; its records in ascending height.
    std::map<std::vector<int>, std::map<int, int>> lines;
    // The inner map sorts a line by height, so the loop below compares each element with the next
    // lower one. Two entries of the same line and height would share one place, and the later one
    // would stay.
    for (const CatalogueKeyEntry &e : CatalogueKeyTable())
        lines[{e.Key.Series, e.Key.LayerClass, e.Key.Profile, e.Key.Wood}][e.HeightMm] = e.RecordNumber;
    for (const auto &[line, byHeight] : lines) {
        Weight last;
        int lastHeight = 0;
        for (const auto &[h, record] : byHeight) {
            const Weight w = Estimate(B(record));
            // Height 0 marks the start of a line, where there is nothing to compare with yet.
            if (lastHeight) {
                EXPECT_GT(w.mass, last.mass) << "record " << record << " at " << h << " after " << lastHeight;
                EXPECT_GT(w.stiffness, last.stiffness) << "record " << record << " at " << h << " after " << lastHeight;
            }
            last = w;
            lastHeight = h;
        }
    }
}

TEST(CatalogueRecords, TheReadableSourceNamesEachRecordByItsDesignations) {
    // The source tree: QDM_SOURCE_DIR when the test runner sets it, else the tree this file lies in.
    std::string root = ".";
    if (const char *dir = std::getenv("QDM_SOURCE_DIR")) {
        root = dir;
    } else {
        const std::string self = __FILE__;
        const size_t at = self.rfind("/tests/catalogue/");
        // If the path of this file does not contain the directory, root stays "." and the source
        // is looked for below the working directory.
        if (at != std::string::npos) root = self.substr(0, at);
    }
    std::ifstream in(root + "/data/catalogue/r0_catalogue.txt");
    // Without this check a file that cannot be opened would read as an empty source and fail later
    // with a long, misleading difference.
    ASSERT_TRUE(in) << root;
    std::map<int, std::set<std::string>> source;
    int record = 0;
    bool firstEntry = true;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("record ", 0) == 0) {
            const int k = std::atoi(line.c_str() + 7);
            // When the same record number follows itself, the later entry is another version of
            // that record, and its names are skipped. The comparison is with the entry just
            // before, so the versions of a record have to stand next to each other.
            firstEntry = k != record;
            record = k;
        } else if (line.rfind("name ", 0) == 0 && firstEntry) {
            source[record].insert(line.substr(5));
        }
    }
    std::map<int, std::set<std::string>> table;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) table[e.RecordNumber].insert(e.Designation);
    EXPECT_EQ(source, table);
}

TEST(CatalogueRecords, ValueCountsOverTheRecordsOfCopyB) {
    // Float keys work here because equal stored values are the same float; the counts add up to
    // 994 records.
    std::map<float, int> weights;
    std::map<int, int> crossPerRecord, crossShares, materials, crossBoards, jointOptions;
    int fingerJoints = 0, fingerJointsOnGlulam = 0, boxes = 0, swappedRows = 0, abovePairs = 0, aboveEqual = 0;
    int topAbove = 0, offGrades = 0, keinBssh = 0, oneBsshOption = 0;
    for (const CrossSectionFile &f : Copy('B').records) {
        int bsshOptions = 0;
        // Writing the bound as i + 1 keeps the loop empty for a one-layer record.
        for (int i = 0; i + 1 < f.LayerCount; ++i) bsshOptions += f.BsshState[i];
        oneBsshOption += bsshOptions == 1;
        keinBssh += f.LayerCount > 1 && f.BsshState[0] == 1;
        ++weights[f.AdditionalSelfWeight];
        int crosses = 0, joints = 0;
        for (int i = 0; i < f.LayerCount; ++i) {
            const CrossSectionFileLayer &L = f.Layers[i];
            ++materials[L.MaterialIndex];
            joints += f.BlockJointStates[i];
            if (L.CrossFlag) {
                ++crosses;
                ++crossShares[L.CrossShare];
                ++crossBoards[f.CrossBoardWidth[i]];
                boxes += f.CrossBoardBox[i];
            }
            if (i + 1 < f.LayerCount) {
                ++abovePairs;
                // The overlap of two layers is stored twice, in the lower layer as the width above
                // and in the upper one as its contact width. This counts the pairs in which both
                // agree.
                aboveEqual += L.ContactWidthAbove == f.Layers[i + 1].ContactWidth;
                // Counts grade values that differ from the material of their layer where the
                // option is not chosen; DomainFault looks at the grade of chosen options alone.
                offGrades += !f.BsshState[i] && f.BsshMaterialState[i] != L.MaterialIndex;
            }
        }
        ++crossPerRecord[crosses];
        ++jointOptions[joints];
        fingerJoints += f.FingerJointBottom;
        fingerJointsOnGlulam += f.FingerJointBottom && f.Layers[0].MaterialIndex == 2;
        swappedRows += f.BottomRowOn && f.BottomRowDu == 20.0f && f.BottomRowDo == 19.0f;
        topAbove += f.Layers[f.LayerCount - 1].ContactWidthAbove != 0;
    }
    // As the plant's catalogue states them.
    EXPECT_EQ(weights, (std::map<float, int>{{0.0f, 462}, {1.63f, 406}, {1.72f, 62}, {3.35f, 56}, {3.44f, 3},
                                              {5.16f, 3}, {2.15f, 2}}));
    EXPECT_EQ(fingerJoints, 277);
    EXPECT_EQ(fingerJointsOnGlulam, 2);
    EXPECT_EQ(materials[1], 1);
    EXPECT_EQ(materials[3], 358);
    EXPECT_EQ(crossBoards[62], 208);
    EXPECT_EQ(crossBoards[65], 1);
    EXPECT_EQ(boxes, 255);
    EXPECT_EQ(swappedRows, 16);
    EXPECT_EQ(abovePairs - aboveEqual, 20);
    // 5322 layers less one top layer for each of 994 records leave 4328 pairs, of which 4308 agree
    // and 20 do not.
    EXPECT_EQ(aboveEqual, 4308) << "of " << abovePairs << " layers below another";
    EXPECT_EQ(topAbove, 2);
    EXPECT_EQ(offGrades, 14);
    // One cross layer in 560 records and two in 123 make 806, the same total as the cross shares
    // (384 + 422) and the cross board widths (597 + 208 + 1). A change to one of these counts
    // should keep the totals equal.
    EXPECT_EQ(crossPerRecord, (std::map<int, int>{{0, 311}, {1, 560}, {2, 123}}));
    EXPECT_EQ(crossShares, (std::map<int, int>{{50, 384}, {100, 422}}));
    EXPECT_EQ(crossBoards[115], 597);
    EXPECT_EQ(materials[0], 1394);
    // The four material counts, 1394 + 1 + 3569 + 358, add up to the 5322 layers of the copy.
    EXPECT_EQ(materials[2], 3569);
    EXPECT_EQ(jointOptions, (std::map<int, int>{{0, 123}, {1, 871}}));
    // "kein BSSH" in 430 records; every other record of two or more layers names its BSSH layer
    // (the plant's count of 991 records with one option leaves one more without any; it names none).
    EXPECT_EQ(keinBssh, 430);
    // These are all records but the two with one layer, which have no states to count. Less the
    // 430 with "kein BSSH", 562 records name a layer.
    EXPECT_EQ(oneBsshOption, 992);
}
