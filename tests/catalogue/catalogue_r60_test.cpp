// Fire class "R-60": the store of the 338 reduced sections, its dormant copies, and the selection
// over the keys of the cold catalogue, nested around the keys of "R-90".
#include "catalogue/catalogue.h"
#include "input/input.h"
#include "section/section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

CrossSectionFile ReadB(int position, size_t *length = nullptr) {
    CatalogueRecordPosition pos = FireCatalogueRecord(CatalogueR60Store(), 'B', position);
    const size_t start = pos.Offset;
    CrossSectionFile f{};
    EXPECT_TRUE(ReadCatalogueRecord(pos, f)) << position;
    if (length) *length = pos.Offset - start;
    return f;
}

float Height(const CrossSectionFile &f) {
    float h = f.TopRowOn ? f.TopRowD : 0.0f;
    for (int i = 0; i < f.LayerCount; ++i) h += f.Layers[i].Thickness;
    return h;
}

const CatalogueKeyEntry &Entry(const std::string &designation) {
    for (const CatalogueKeyEntry &e : CatalogueKeyTable())
        if (e.Designation == designation) return e;
    static const CatalogueKeyEntry none{};
    return none;
}

}  // namespace

TEST(CatalogueR60Store, ThreeCopiesOf338RecordsWithTheLengthsOfTheirLayers) {
    const FireCatalogueStore &s = CatalogueR60Store();
    EXPECT_EQ(s.CopySize, 110107u);
    EXPECT_EQ(FireCatalogueRecordCount(s), 338);
    std::map<std::pair<int, int>, int> lengths;  // (layers, top row) -> records
    size_t end = 0;
    for (int p = 1; p <= 338; ++p) {
        size_t length = 0;
        const CrossSectionFile f = ReadB(p, &length);
        EXPECT_EQ(FireCatalogueRecord(s, 'B', p).Offset, end) << p;
        end += length;
        ++lengths[{f.LayerCount, f.TopRowOn}];
        EXPECT_EQ(f.BottomRowOn, 0) << p;
        EXPECT_EQ(f.FingerJointBottom, 0) << p;
        EXPECT_EQ(f.AbsorberLayers, 0) << p;
        for (int i = 0; i < f.LayerCount; ++i) {
            EXPECT_TRUE(f.Layers[i].MaterialIndex == 0 || f.Layers[i].MaterialIndex == 2) << p;
            EXPECT_EQ(f.Layers[i].Widths[12], 0) << p;
            if (i > 0) EXPECT_GE(f.Layers[i].ContactWidth, 215) << p;
        }
    }
    EXPECT_EQ(end, 110107u);
    // At most one cross layer, always inside: layer 2 of 3 or layer 3 of 4; sections 24.0 to 369.5 mm
    // (the flanges the office's tables thicken to 24.5 mm keep their cold 24.0 mm).
    std::map<std::pair<int, int>, int> crossAt;
    float lowest = 1e9f, highest = 0.0f;
    for (int p = 1; p <= 338; ++p) {
        const CrossSectionFile f = ReadB(p);
        for (int i = 0; i < f.LayerCount; ++i)
            if (f.Layers[i].CrossFlag) ++crossAt[{i + 1, f.LayerCount}];
        lowest = std::min(lowest, Height(f));
        highest = std::max(highest, Height(f));
    }
    EXPECT_EQ(crossAt, (std::map<std::pair<int, int>, int>{{{2, 3}, 55}, {{3, 4}, 6}}));
    EXPECT_EQ(lowest, 24.0f);
    EXPECT_EQ(highest, 369.5f);
    const std::map<std::pair<int, int>, int> expected = {{{1, 0}, 4},   {{1, 1}, 31}, {{2, 0}, 11}, {{2, 1}, 37},
                                                         {{3, 0}, 154}, {{3, 1}, 6},  {{4, 0}, 88}, {{5, 0}, 7}};
    EXPECT_EQ(lengths, expected);
    // Type C equals B; type A differs only in the fill area of record 1, bytes 304 to 307.
    EXPECT_EQ(std::memcmp(s.Copies[2], s.Copies[1], s.CopySize), 0);
    for (size_t b = 0; b < s.CopySize; ++b)
        if (s.Copies[0][b] != s.Copies[1][b]) EXPECT_TRUE(b >= 304 && b <= 307) << b;
    float a = 0, bb = 0;
    std::memcpy(&a, s.Copies[0] + 304, 4);
    std::memcpy(&bb, s.Copies[1] + 304, 4);
    EXPECT_EQ(a, 88.8682f);
    EXPECT_EQ(bb, 89.3482f);
}

TEST(CatalogueR60Selection, KeysWithARecordNestAroundR90AndEachSectionLiesTheRemovedDepthLower) {
    int records = 0, notAvailable = 0;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        FireDesignAvailableFlag = 7;
        CatalogueRecordSelectedFlag = 0;
        SelectCatalogueElementR60B(e.Key);
        const bool record = CatalogueRecordSelectedFlag == 1;
        EXPECT_EQ(record, e.HasR60) << e.Designation;
        EXPECT_EQ(FireDesignAvailableFlag, record ? 1 : 0) << e.Designation;
        if (e.HasR90) EXPECT_TRUE(record) << e.Designation;
        if (!record) {
            ++notAvailable;
            continue;
        }
        ++records;
        EXPECT_EQ(ElementDesignation, e.Designation);
        CatalogueRecordPosition pos = SelectedCatalogueRecord;
        CrossSectionFile f;
        ASSERT_TRUE(ReadCatalogueRecord(pos, f));
        const float removed = (e.Key.Profile == 1 && e.Key.Series != 4) ? 65.5f : 92.0f;
        EXPECT_LE(std::abs(Height(f) - (float(e.HeightMm) - removed)), 0.5f) << e.Designation;
        for (auto *other : {SelectCatalogueElementR60A, SelectCatalogueElementR60C}) {
            const size_t offset = SelectedCatalogueRecord.Offset;
            other(e.Key);
            EXPECT_EQ(SelectedCatalogueRecord.Offset, offset);
        }
    }
    EXPECT_EQ(records, 488);
    EXPECT_EQ(notAvailable, 784);
}

TEST(CatalogueR60Selection, TellingRecords) {
    struct Case {
        const char *designation;
        float height;
        int layers;
        float fillArea;  // < 0: not fixed here
        size_t bytes;    // 0: not fixed here
    };
    const Case cases[] = {
        {"Velda Q3 Z2 169 GE FI", 103.5f, 3, 265.345f, 0},
        {"Velda Q3 Z2 169 Akustik FI", 77.0f, 2, 263.225f, 0},
        {"Morna Q3 Z1 143 GE FI", 77.5f, 3, 108.975f, 0},
        {"Sonvara Q3 Kl Z1 169 FI", 77.0f, 3, 89.3482f, 0},
        {"Velda Q4 Z1 143 GE FI", 77.5f, 1, -1, 167},
        {"Tiska Q4 Z2 116 Akustik FI", 24.0f, 1, -1, 146},
        {"Tiska Q4 Z2 116 reflektierend WT", 24.0f, 1, -1, 146},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.designation);
        const CatalogueKeyEntry &e = Entry(c.designation);
        const int position = CatalogueR60RecordOf(e);
        ASSERT_GT(position, 0);
        size_t length = 0;
        const CrossSectionFile f = ReadB(position, &length);
        EXPECT_EQ(Height(f), c.height);
        EXPECT_EQ(f.LayerCount, c.layers);
        if (c.fillArea >= 0) {
            EXPECT_EQ(f.FillArea, c.fillArea);
        }
        if (c.bytes) {
            EXPECT_EQ(length, c.bytes);
        }
    }
    const CrossSectionFile velda = ReadB(CatalogueR60RecordOf(Entry("Velda Q3 Z2 169 GE FI")));
    EXPECT_EQ(velda.DimensionLayer1, 2);
    EXPECT_EQ(velda.DimensionLayer2, 3);
    const CrossSectionFile morna = ReadB(CatalogueR60RecordOf(Entry("Morna Q3 Z1 143 GE FI")));
    EXPECT_EQ(morna.BlockJointStates[0], 1);  // "keine Blockfuge"
    EXPECT_EQ(morna.Layers[1].CrossFlag, 1);
    EXPECT_EQ(morna.Layers[1].NetWidth, 617);  // the cold cross layer's width, not the office's 625
    EXPECT_EQ(morna.DimensionLayer1, 1);
    EXPECT_EQ(morna.DimensionLayer2, 3);
    // The fire sheet draws the deck of this element as the one 525-mm board it is built with, where
    // the cold drawing shows 510 mm; the net width, which the section values read, is 525 in both.
    const CatalogueKeyEntry &deckKey = Entry("Morna Q3 Z2 335 reflektierend WT");
    const CrossSectionFile fireDeck = ReadB(CatalogueR60RecordOf(deckKey));
    CatalogueRecordPosition coldPosition = CatalogueR0CopyStart('B');
    coldPosition.Offset = CatalogueR0RecordOffset(deckKey.RecordNumber);
    CrossSectionFile cold{};
    ASSERT_TRUE(ReadCatalogueRecord(coldPosition, cold));
    const std::pair<const CrossSectionFile *, int> decks[] = {{&fireDeck, 525}, {&cold, 510}};
    for (const auto &[f, board] : decks) {
        const CrossSectionFileLayer &top = f->Layers[f->LayerCount - 1];
        EXPECT_EQ(std::vector<int>(top.Widths, top.Widths + 6), (std::vector<int>{board, 0, 0, 0, 0, 0}));
        EXPECT_EQ(top.NetWidth, 525);
    }
    // The acoustic-classic profiles make no difference once the slotted layers are gone.
    const CatalogueKeyEntry &sonvara = Entry("Sonvara Q3 Kl Z1 169 FI");
    const CrossSectionFile first = ReadB(CatalogueR60RecordOf(sonvara));
    EXPECT_EQ(first.AdditionalSelfWeight, 0.0f);
    EXPECT_EQ(first.Layers[2].NetWidth, 463);
    for (int profile = 2; profile <= 4; ++profile) {
        CatalogueKeyEntry other = sonvara;
        other.Key.Profile = profile;
        const int position = CatalogueR60RecordOf(other);
        EXPECT_NE(position, CatalogueR60RecordOf(sonvara));
        const CrossSectionFile f = ReadB(position);
        EXPECT_EQ(f.FillArea, first.FillArea) << profile;
        EXPECT_EQ(f.LayerCount, first.LayerCount) << profile;
    }
}

namespace {

std::vector<unsigned char> RecordBytes(int position) {
    const CatalogueRecordPosition p = FireCatalogueRecord(CatalogueR60Store(), 'B', position);
    return {p.Copy + p.Offset, p.Copy + p.CopySize};
}

}  // namespace

// The four acoustic-classic profiles of a height are one section byte for byte, deck of 463 mm
// included, in every height; the records of the same content give 155 contents in all (the
// office's 151, less the four profiled sections whose own cold flange is thinner than the closed
// element's they were taken over from).
TEST(CatalogueR60Store, ProfilesOfAHeightAreOneSectionAndTheStoreHolds155Contents) {
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        if (!e.HasR60 || e.Key.Series != 4 || e.Key.Profile != 1 || e.Key.Wood != 1) continue;
        CatalogueKeyEntry other = e;
        for (int profile = 2; profile <= 4; ++profile) {
            other.Key.Profile = profile;
            EXPECT_EQ(RecordBytes(CatalogueR60RecordOf(other)), RecordBytes(CatalogueR60RecordOf(e)))
                << e.Designation << " profile " << profile;
        }
        if (e.HeightMm <= 302) EXPECT_EQ(ReadB(CatalogueR60RecordOf(e)).Layers[2].NetWidth, 463) << e.Designation;
    }
    std::vector<std::vector<unsigned char>> contents;
    for (int position = 1; position <= FireCatalogueRecordCount(CatalogueR60Store()); ++position)
        contents.push_back(RecordBytes(position));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(std::unique(contents.begin(), contents.end()) - contents.begin(), 155);
}

// The overlap above the top layer: 0 or one of the family values; a profiled two-layer element has
// that of the closed one of its height (same upper layers), unless its whole section is that of a
// closed one-layer element or it keeps no more than two layers under no top cross row.
TEST(CatalogueR60Store, OverlapAboveTheTopLayerTakesTheFamilyValues) {
    std::map<int, int> counts;
    for (int position = 1; position <= FireCatalogueRecordCount(CatalogueR60Store()); ++position) {
        const CrossSectionFile f = ReadB(position);
        ++counts[f.Layers[f.LayerCount - 1].ContactWidthAbove];
    }
    for (const auto &[value, count] : counts) {
        const int allowed[] = {0, 123, 275, 290, 335, 353, 392, 400};
        EXPECT_NE(std::find(std::begin(allowed), std::end(allowed), value), std::end(allowed)) << value;
    }
    EXPECT_EQ(338 - counts[0], 126);
    const std::pair<const char *, bool> cases[] = {
        {"Velda Q4 Z2 196 Akustik FI", true},        {"Tiska Q3 Z2 222 reflektierend WT", true},
        {"Tiska Q4 Z2 196 Akustik WT", true},        {"Velda Q3 Z2 169 reflektierend FI", true},
        {"Tiska Q4 Z2 116 Akustik FI", false},       {"Tiska Q4 Z2 116 reflektierend WT", false},
        {"Tiska Q4 Z2 143 Akustik WT", false},       {"Tiska Q4 Z2 143 reflektierend FI", false},
    };
    for (const auto &[designation, takenOver] : cases) {
        const std::string stem = std::string(designation).substr(0, std::string(designation).find(' ', 12));
        const CrossSectionFile profiled = ReadB(CatalogueR60RecordOf(Entry(designation)));
        const CrossSectionFile closed = ReadB(CatalogueR60RecordOf(Entry(stem + " GE FI")));
        const int closedAbove = closed.Layers[closed.LayerCount - 1].ContactWidthAbove;
        EXPECT_EQ(profiled.Layers[profiled.LayerCount - 1].ContactWidthAbove, takenOver ? closedAbove : 0)
            << designation;
        EXPECT_EQ(profiled.LayerCount <= 2 && !profiled.TopRowOn, !takenOver) << designation;
        EXPECT_NE(closedAbove, 0) << stem;
    }
}

TEST(CatalogueR60Store, ClosedTwoLayerRecordsAreTheirR90SectionOnTheRemaining26mmPly) {
    int checked = 0;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        if (!e.HasR90 || e.Key.Wood != 1) continue;
        SCOPED_TRACE(e.Designation);
        CatalogueRecordPosition p60 = FireCatalogueRecord(CatalogueR60Store(), 'B', CatalogueR60RecordOf(e));
        CatalogueRecordPosition p90 = FireCatalogueRecord(CatalogueR90Store(), 'B', CatalogueR90RecordOf(e));
        CrossSectionFile f60, f90;
        ASSERT_TRUE(ReadCatalogueRecord(p60, f60));
        ASSERT_TRUE(ReadCatalogueRecord(p90, f90));
        ASSERT_EQ(f60.LayerCount, f90.LayerCount + 1);
        const CrossSectionFileLayer &ply = f60.Layers[0];
        EXPECT_EQ(ply.Thickness, 26.5f);
        EXPECT_EQ(ply.CrossFlag, 0);
        EXPECT_EQ(ply.MaterialIndex, 2);
        EXPECT_EQ(std::vector<int>(ply.Widths, ply.Widths + 13),
                  (std::vector<int>{299, 318, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(ply.NetWidth, 617);
        // The layers above keep cross flag and net width; thicknesses differ at most by the
        // 24.0 / 24.5 mm flange the two classes set differently.
        for (int i = 0; i < f90.LayerCount; ++i) {
            EXPECT_EQ(f60.Layers[i + 1].CrossFlag, f90.Layers[i].CrossFlag) << i;
            if (!f90.Layers[i].CrossFlag) EXPECT_EQ(f60.Layers[i + 1].NetWidth, f90.Layers[i].NetWidth) << i;
            EXPECT_LE(std::abs(f60.Layers[i + 1].Thickness - f90.Layers[i].Thickness), 0.5f) << i;
        }
        EXPECT_EQ(f60.TopRowOn, f90.TopRowOn);
        ++checked;
    }
    EXPECT_EQ(checked, 47);
}

namespace {

std::vector<unsigned char> Bytes(const std::string &designation) {
    const CatalogueRecordPosition p =
        FireCatalogueRecord(CatalogueR60Store(), 'B', CatalogueR60RecordOf(Entry(designation)));
    return {p.Copy + p.Offset, p.Copy + p.CopySize};
}

}  // namespace

TEST(CatalogueR60Store, RecordsOfTheSameContent) {
    // The four profiled records of a two-layer element hold one section, except the additional
    // self weight of "Tiska Q4 Z2 116 Akustik FI".
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        if (!e.HasR60 || e.Key.Profile != 3 || e.Key.Wood != 1 || e.Key.LayerClass != AdditionalLayerClassZ2) continue;
        const std::string stem = e.Designation.substr(0, e.Designation.size() - std::string(" Akustik FI").size());
        if (stem == "Tiska Q4 Z2 116") {
            EXPECT_NE(Bytes(e.Designation), Bytes(stem + " Akustik WT"));
            continue;
        }
        // "Velda Q4 Z2 222 reflektierend FI" too, whose cold record alone carries an overlap above
        // its top layer.
        for (const char *other : {" Akustik WT", " reflektierend FI", " reflektierend WT"})
            EXPECT_EQ(Bytes(e.Designation), Bytes(stem + other)) << stem << other;
    }
    // Eight profiled two-layer elements have the section of the closed one-layer element 26.5 mm
    // lower; in four of them the element's own cold flange is 24.0 mm where the closed one's is 24.5,
    // and the fire section keeps the thinner one (0.5 mm lower, all else the same).
    struct Pair {
        const char *profiled, *closed;
        float thinner;
    };
    const Pair pairs[] = {{"Morna Q3 Z2 169", "Morna Q3 Z1 143", 0.5f}, {"Morna Q3 Z2 196", "Morna Q3 Z1 169", 0.0f},
                          {"Morna Q3 Z2 249", "Morna Q3 Z1 222", 0.0f}, {"Morna Q3 Z2 275", "Morna Q3 Z1 249", 0.5f},
                          {"Morna Q3 Z2 302", "Morna Q3 Z1 275", 0.0f}, {"Tiska Q3 Z2 143", "Tiska Q3 Z1 116", 0.0f},
                          {"Tiska Q3 Z2 169", "Tiska Q3 Z1 143", 0.5f}, {"Tiska Q3 Z2 335", "Tiska Q3 Z1 309", 0.5f}};
    for (const Pair &pair : pairs) {
        const std::string profiled = std::string(pair.profiled) + " Akustik FI", closed = std::string(pair.closed) + " GE FI";
        if (pair.thinner == 0.0f) {
            EXPECT_EQ(Bytes(profiled), Bytes(closed)) << pair.profiled;
            continue;
        }
        const CrossSectionFile a = ReadB(CatalogueR60RecordOf(Entry(profiled)));
        const CrossSectionFile b = ReadB(CatalogueR60RecordOf(Entry(closed)));
        EXPECT_EQ(Height(b) - Height(a), pair.thinner) << pair.profiled;
        ASSERT_EQ(a.LayerCount, b.LayerCount) << pair.profiled;
        int differing = 0;
        for (int i = 0; i < a.LayerCount; ++i) {
            differing += a.Layers[i].Thickness != b.Layers[i].Thickness;
            EXPECT_EQ(a.Layers[i].NetWidth, b.Layers[i].NetWidth) << pair.profiled;
            EXPECT_EQ(a.Layers[i].MaterialIndex, b.Layers[i].MaterialIndex) << pair.profiled;
        }
        EXPECT_EQ(differing, 1) << pair.profiled;
    }
}

TEST(CatalogueR60Selection, OverTheWholeKeySpaceTypesAAndCAnswerAsB) {
    struct Outputs {
        int32_t available, selected, fill;
        std::string designation;
        size_t offset;
        bool operator==(const Outputs &) const = default;
    };
    auto run = [](void (*select)(const CatalogueKey &), const CatalogueKey &key) {
        static const unsigned char marker = 0;
        SelectedCatalogueRecord = {&marker, 1, 0};
        ElementDesignation = "untouched";
        CatalogueRecordSelectedFlag = 7;
        FireDesignAvailableFlag = 7;
        FillPresentFlag = 1;
        select(key);
        return Outputs{FireDesignAvailableFlag, CatalogueRecordSelectedFlag, FillPresentFlag, ElementDesignation,
                       SelectedCatalogueRecord.Offset};
    };
    int records = 0, notAvailable = 0;
    for (int series = 0; series <= 9; ++series)
        for (int wood = 0; wood <= 3; ++wood)
            for (int profile = 0; profile <= 5; ++profile)
                for (int cls = -1; cls <= 4; ++cls)
                    for (int height = -1; height <= 15; ++height) {
                        const CatalogueKey key{series, height, wood, profile, cls};
                        const Outputs b = run(SelectCatalogueElementR60B, key);
                        ASSERT_EQ(run(SelectCatalogueElementR60A, key), b);
                        ASSERT_EQ(run(SelectCatalogueElementR60C, key), b);
                        // Only keys of the cold catalogue have an answer; the rest leave the outputs.
                        const bool cold = FindCatalogueKey(key) != nullptr;
                        EXPECT_EQ(b.selected == 1 || b.available == 0, cold);
                        if (!cold) {
                            EXPECT_EQ(b.available, 1);
                            EXPECT_EQ(b.designation, "untouched");
                        }
                        // Series 3 ignores the class: count its keys once, with the class none.
                        if (series == 3 && cls != 0) continue;
                        records += b.selected == 1;
                        notAvailable += b.available == 0;
                    }
    EXPECT_EQ(records, 488);
    EXPECT_EQ(notAvailable, 784);
}

// The boards of the acoustic-classic fire sections as the section picture draws them: up to 302 the
// slat and cross layers start with a 25 mm joint; the deck is butted with one first joint, 463 mm
// of deck up to 302 and 465 mm above.
TEST(CatalogueR60Store, AcousticClassicBoardsAndJoints) {
    struct Case {
        const char *designation;
        int profile;
        std::vector<int> deck;
    };
    const Case cases[] = {
        {"Sonvara Q3 Kl Z1 169 FI", 1, {95, 89, 95, 89, 95, 0, 81, 0, 0, 0, 0, 0, 0}},
        {"Sonvara Q3 Kl Z1 169 WT", 3, {95, 89, 95, 89, 95, 0, 81, 0, 0, 0, 0, 0, 0}},
        {"Sonvara Q3 Kl Z1 302 FI", 4, {95, 89, 95, 89, 95, 0, 81, 0, 0, 0, 0, 0, 0}},
        {"Sonvara Q3 Kl Z1 309 FI", 2, {90, 95, 95, 95, 90, 0, 80, 0, 0, 0, 0, 0, 0}},
        {"Sonvara Q3 Kl Z1 435 WT", 1, {90, 95, 95, 95, 90, 0, 80, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.designation);
        CatalogueKeyEntry e = Entry(c.designation);
        e.Key.Profile = c.profile;
        const CrossSectionFile f = ReadB(CatalogueR60RecordOf(e));
        const CrossSectionFileLayer &deck = f.Layers[f.LayerCount - 1];
        if (e.HeightMm <= 302) {
            ASSERT_EQ(f.LayerCount, 3);
            EXPECT_EQ(f.Layers[0].Widths[6], 25);
            EXPECT_EQ(f.Layers[1].Widths[6], 25);
        }
        EXPECT_EQ(std::vector<int>(deck.Widths, deck.Widths + 13), c.deck);
        EXPECT_EQ(deck.NetWidth, c.deck[0] + c.deck[1] + c.deck[2] + c.deck[3] + c.deck[4]);
    }
}

TEST(CatalogueR60Store, FiAndWtProfilesShare150RecordsAnd188StandAlone) {
    // The two soffit woods of a profiled element read one reduced section; every other key has its own.
    std::map<int, int> keysOfRecord;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        const int record = CatalogueR60RecordOf(e);
        if (record > 0) ++keysOfRecord[record];
    }
    int shared = 0, single = 0;
    for (const auto &[record, keys] : keysOfRecord) (keys > 1 ? shared : single) += 1;
    EXPECT_EQ(keysOfRecord.size(), 338u);
    EXPECT_EQ(shared, 150);
    EXPECT_EQ(single, 188);
}

// The two dimension lines name layers of the section (0: none), never one above it; the closed
// two-layer Tiska elements dimension from their layer 2.
TEST(CatalogueR60Store, DimensionLinesNameLayersOfTheSection) {
    for (int p = 1; p <= CatalogueR60RecordCount; ++p) {
        const CrossSectionFile f = ReadB(p);
        EXPECT_LE(f.DimensionLayer1, f.LayerCount) << p;
        EXPECT_LE(f.DimensionLayer2, f.LayerCount) << p;
    }
    struct Case {
        const char *designation;
        int first, second;
    };
    const Case cases[] = {{"Tiska Q3 Z2 143 GE FI", 2, 3}, {"Tiska Q4 Z2 143 GE FI", 2, 3},
                          {"Tiska Q4 Z2 116 GE FI", 2, 0}, {"Tiska Q3 Z2 169 GE FI", 2, 4}};
    for (const Case &c : cases) {
        const CrossSectionFile f = ReadB(CatalogueR60RecordOf(Entry(c.designation)));
        EXPECT_EQ(f.DimensionLayer1, c.first) << c.designation;
        EXPECT_EQ(f.DimensionLayer2, c.second) << c.designation;
    }
}

// The deck of the acoustic-classic fire sections up to 302 mm is the butted 463 mm deck that the
// wide profiles carry cold: only the narrow profiles' sections 169 to 302 differ from their cold
// deck's width (465 mm), 12 records.
TEST(CatalogueR60Store, AcousticClassicDecksDifferFromTheColdOnesInTwelveRecords) {
    std::set<int> differing;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        if (!e.HasR60 || e.Key.Series != 4) continue;
        CatalogueRecordPosition p = CatalogueR0CopyStart('B');
        p.Offset = CatalogueR0RecordOffset(e.RecordNumber);
        CrossSectionFile cold{};
        ASSERT_TRUE(ReadCatalogueRecord(p, cold));
        const int position = CatalogueR60RecordOf(e);
        const CrossSectionFile fire = ReadB(position);
        const CrossSectionFileLayer &a = fire.Layers[fire.LayerCount - 1], &b = cold.Layers[cold.LayerCount - 1];
        if (a.NetWidth != b.NetWidth) {
            differing.insert(position);
            EXPECT_LE(e.Key.Profile, 2) << e.Designation;
            EXPECT_LE(e.HeightMm, 302) << e.Designation;
            EXPECT_EQ(a.NetWidth, 463) << e.Designation;
            EXPECT_EQ(b.NetWidth, 465) << e.Designation;
        }
    }
    EXPECT_EQ(differing.size(), 12u);
}
