// The cross-section record reader on damaged bytes: cut-off and corrupted records are refused
// without a read past the end of what it was given.
#include "catalogue/catalogue.h"
#include "section/section.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<unsigned char> RecordBytes(int k) {
    const CatalogueRecordPosition copy = CatalogueR0CopyStart('B');
    const size_t start = CatalogueR0RecordOffset(k);
    const size_t end = k < CatalogueR0RecordCount ? CatalogueR0RecordOffset(k + 1) : copy.CopySize;
    return {copy.Copy + start, copy.Copy + end};
}

// Parses from a heap block of exactly the given size, so a read beyond it is an address error.
bool ParseExact(const std::vector<unsigned char> &bytes, size_t size, CrossSectionFile &out, size_t &consumed) {
    std::unique_ptr<unsigned char[]> block(new unsigned char[size ? size : 1]);
    std::copy(bytes.begin(), bytes.begin() + long(size), block.get());
    return ParseCrossSectionRecord(block.get(), size, out, consumed);
}

} // namespace

TEST(CrossSectionRecordBytes, EveryCutOffRecordIsRefused) {
    // One layer on the bottom row, both extra rows, top row only, bottom row only, eight layers.
    for (int k : {129, 385, 479, 300, 11}) {
        const std::vector<unsigned char> bytes = RecordBytes(k);
        CrossSectionFile f{};
        size_t consumed = 99;
        for (size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_FALSE(ParseExact(bytes, size, f, consumed)) << k << " cut at " << size;
            EXPECT_EQ(consumed, 0u);
        }
        EXPECT_TRUE(ParseExact(bytes, bytes.size(), f, consumed)) << k;
        EXPECT_EQ(consumed, bytes.size());
    }
}

TEST(CrossSectionRecordBytes, ACutOffRecordKeepsWhatWasThereAndZeroForTheRest) {
    const std::vector<unsigned char> bytes = RecordBytes(479);
    CrossSectionFile f{};
    size_t consumed = 0;
    // 100 bytes: the head and the first layer (10 + 84 bytes), then 6 bytes of layer 2.
    EXPECT_FALSE(ParseExact(bytes, 100, f, consumed));
    EXPECT_EQ(f.LayerCount, 5);
    EXPECT_FLOAT_EQ(f.ElementWidth, 625.0f);
    EXPECT_FLOAT_EQ(f.Layers[0].Thickness, 19.0f);
    EXPECT_EQ(f.Layers[0].ContactWidthAbove, 625);
    EXPECT_EQ(f.Layers[1].CrossFlag, 1);      // bytes 94..97
    EXPECT_FLOAT_EQ(f.Layers[1].Thickness, 0.0f); // would be bytes 102..105
    EXPECT_FLOAT_EQ(f.Layers[4].Thickness, 0.0f);
    EXPECT_EQ(f.Marker, 0);
}

TEST(CrossSectionRecordBytes, LayerCountsOutsideOneToEightAreRefused) {
    std::vector<unsigned char> bytes = RecordBytes(479);
    CrossSectionFile f{};
    size_t consumed = 0;
    for (unsigned char n : {0, 9, 39, 255}) {
        bytes[0] = n;
        EXPECT_FALSE(ParseExact(bytes, bytes.size(), f, consumed)) << int(n);
    }
}

TEST(CrossSectionRecordBytes, FlagsReadBeforeAPartDecideWhetherItIsThere) {
    std::vector<unsigned char> bytes = RecordBytes(479); // five layers, top row on, 530 bytes
    CrossSectionFile f{};
    size_t consumed = 0;
    ASSERT_TRUE(ParseExact(bytes, bytes.size(), f, consumed));
    // Marker other than 9: the record ends right after it, 41 + 85 n bytes.
    f.Marker = 8;
    std::vector<unsigned char> shortRecord;
    ASSERT_TRUE(WriteCrossSectionRecord(f, shortRecord));
    EXPECT_EQ(shortRecord.size(), 41u + 85u * 5u);
    CrossSectionFile g{};
    ASSERT_TRUE(ParseExact(shortRecord, shortRecord.size(), g, consumed));
    EXPECT_EQ(consumed, 466u);
    EXPECT_EQ(g.TopRowOn, 0);
    // Simple mode: no rows, no cross board widths, no absorber and dimension-line integers.
    f.Marker = 9;
    f.BoardWidthMode = 0;
    std::vector<unsigned char> simple;
    ASSERT_TRUE(WriteCrossSectionRecord(f, simple));
    EXPECT_EQ(simple.size(), 466u + 2u * 4u + 6u);
    ASSERT_TRUE(ParseExact(simple, simple.size(), g, consumed));
    EXPECT_EQ(consumed, simple.size());
    EXPECT_EQ(CrossSectionRecordSize(g), simple.size());
    // A three-layer section in simple mode without extra rows: 306 bytes.
    f.LayerCount = 3;
    std::vector<unsigned char> three;
    ASSERT_TRUE(WriteCrossSectionRecord(f, three));
    EXPECT_EQ(three.size(), 306u);
    // A corrupted row flag that asks for a row the bytes do not hold is refused, not over-read.
    bytes = RecordBytes(479);
    const size_t bottomFlag = 41 + 85 * 5 + 2 * 4 + 1 + 12;
    ASSERT_EQ(bytes[bottomFlag], 0);
    bytes[bottomFlag] = 1;
    EXPECT_FALSE(ParseExact(bytes, bytes.size(), f, consumed));
    bytes[bottomFlag] = 2; // any value but 1 means off
    EXPECT_TRUE(ParseExact(bytes, bytes.size(), f, consumed));
}

TEST(CrossSectionRecordBytes, TheDimensionMarker39IsCarriedThrough) {
    std::vector<unsigned char> bytes = RecordBytes(6);
    CrossSectionFile f{};
    size_t consumed = 0;
    ASSERT_TRUE(ParseExact(bytes, bytes.size(), f, consumed));
    f.DimensionLayer1 = 39;
    std::vector<unsigned char> out;
    ASSERT_TRUE(WriteCrossSectionRecord(f, out));
    ASSERT_EQ(out.size(), bytes.size());
    // The last three integers: absorber 2, then 39 and the second layer number, little-endian.
    const unsigned char tail[12] = {2, 0, 0, 0, 39, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_TRUE(std::equal(tail, tail + 12, out.end() - 12));
    CrossSectionFile g{};
    ASSERT_TRUE(ParseExact(out, out.size(), g, consumed));
    EXPECT_EQ(g.DimensionLayer1, 39);
}

TEST(CrossSectionRecordBytes, TheCatalogueReaderStopsAtTheEndOfItsCopy) {
    CatalogueRecordPosition last = CatalogueR0CopyStart('B');
    last.Offset = CatalogueR0RecordOffset(994);
    CrossSectionFile f{};
    ASSERT_TRUE(ReadCatalogueRecord(last, f));
    EXPECT_EQ(last.Offset, last.CopySize);
    EXPECT_FALSE(ReadCatalogueRecord(last, f));
    // A copy cut one byte short of its last record refuses that record and keeps the position.
    CatalogueRecordPosition cut = CatalogueR0CopyStart('B');
    cut.CopySize -= 1;
    cut.Offset = CatalogueR0RecordOffset(994);
    EXPECT_FALSE(ReadCatalogueRecord(cut, f));
    EXPECT_EQ(cut.Offset, CatalogueR0RecordOffset(994));
    CatalogueRecordPosition none = CatalogueR0CopyStart('D');
    EXPECT_FALSE(ReadCatalogueRecord(none, f));
}
