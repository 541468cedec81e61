// Fire class "R-30": the 770 reduced sections (the rules every record keeps, their relation to the
// cold records, the two byte-equal copies) and their selection over the 1272 keys.
#include "catalogue/catalogue.h"
#include "input/input.h"
#include "section/section.h"
#include "tests/catalogue/record_depth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

CrossSectionFile ReadAt(CatalogueRecordPosition position, size_t *length = nullptr) {
    CrossSectionFile f{};
    const size_t start = position.Offset;
    EXPECT_TRUE(ReadCatalogueRecord(position, f)) << "record at " << start;
    if (length) *length = position.Offset - start;
    return f;
}

CrossSectionFile R30(int k, size_t *length = nullptr) {
    return ReadAt(FireCatalogueRecord(CatalogueR30Store(), 'B', k), length);
}

size_t R30Offset(int k) { return FireCatalogueRecord(CatalogueR30Store(), 'B', k).Offset; }

CrossSectionFile Cold(int k) {
    CatalogueRecordPosition p = CatalogueR0CopyStart('B');
    p.Offset = CatalogueR0RecordOffset(k);
    return ReadAt(p);
}

bool Has(const std::string &designation, const char *word) {
    return (" " + designation + " ").find(std::string(" ") + word + " ") != std::string::npos;
}

// The depth fire takes from the bottom of the element's cold section in 30 minutes.
float RemovedDepth(const CatalogueKeyEntry &e) {
    if (e.Key.Series == 3 || e.Key.Series == 4) return 19.0f;
    if (e.Key.Profile == 1) return e.Key.Series == 5 && e.HeightMm == 70 ? 45.5f : 39.0f;
    return e.Key.LayerClass == AdditionalLayerClassZ1p ? 92.0f : 65.5f;
}

struct Outcome {
    bool record = false, unavailable = false;
    size_t offset = 0;
    std::string designation;
};

Outcome Select(void (*select)(const CatalogueKey &), const CatalogueKey &key) {
    CatalogueRecordSelectedFlag = 0;
    ElementDesignation = "previous";
    SelectedCatalogueRecord = {nullptr, 0, 12345};
    select(key);
    Outcome o;
    o.record = CatalogueRecordSelectedFlag == 1;
    o.unavailable = FireDesignAvailableFlag == 0;
    o.offset = SelectedCatalogueRecord.Offset;
    o.designation = ElementDesignation;
    return o;
}

} // namespace

TEST(CatalogueR30Records, TheCopiesHold770RecordsBackToBackAndAreByteEqual) {
    const FireCatalogueStore &store = CatalogueR30Store();
    ASSERT_EQ(FireCatalogueRecordCount(store), CatalogueR30RecordCount);
    EXPECT_EQ(std::memcmp(store.Copies[1], store.Copies[2], store.CopySize), 0) << "types B and C";
    CatalogueRecordPosition walk = {store.Copies[1], store.CopySize, 0};
    int count = 0;
    while (walk.Offset < walk.CopySize) {
        ++count;
        EXPECT_EQ(R30Offset(count), walk.Offset) << count;
        CrossSectionFile f{};
        ASSERT_TRUE(ReadCatalogueRecord(walk, f)) << count;
    }
    EXPECT_EQ(count, CatalogueR30RecordCount);
    EXPECT_EQ(walk.Offset, store.CopySize);
    EXPECT_EQ(FireCatalogueRecord(store, 'B', 771).Copy, nullptr);
    EXPECT_EQ(BuiltInFireClassSelection(30, 'B'), &SelectCatalogueElementR30B);
    EXPECT_EQ(BuiltInFireClassSelection(30, 'C'), &SelectCatalogueElementR30C);
}

// The R-30 records whose bottom layer stays finger-jointed: the plates of Morna Q are jointed
// through, and "Sonvara Q3 Kl 435" with 625-95-30 keeps the joint of its cold section. Every other
// fire section has lost the finger-jointed soffit.
std::set<int> R30FingerJointed() {
    std::set<int> out;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable())
        if (e.HasR30 && (e.Key.Series == 5 || (e.Key.Series == 4 && e.HeightMm == 435 && e.Key.Profile == 1 &&
                                               e.Key.LayerClass == AdditionalLayerClassNone)))
            out.insert(CatalogueR30RecordNumber(e.RecordNumber));
    return out;
}

// What every record keeps, so the loader never refuses one and the design sees only the two grades.
TEST(CatalogueR30Records, EveryRecordIsALoadableReducedSectionOfC24AndGL24h) {
    const std::set<int> fingerJointed = R30FingerJointed();
    EXPECT_EQ(fingerJointed.size(), 5u) << "four Morna Q records and one Sonvara Q3 Kl";
    for (int k = 1; k <= CatalogueR30RecordCount; ++k) {
        size_t length = 0;
        const CrossSectionFile f = R30(k, &length);
        SCOPED_TRACE("record " + std::to_string(k));
        const int n = f.LayerCount;
        EXPECT_EQ(length, 59u + 87u * n + 5u * (n > 2 ? n - 2 : 0) + (f.TopRowOn ? 21u : 0u));
        EXPECT_EQ(f.ElementWidth, 625.0f);
        EXPECT_EQ(f.ReservedFloat, 0.0f);
        EXPECT_EQ(f.ReferenceShear, 100.0f);
        EXPECT_EQ(f.ReferenceMoment, 100.0f);
        EXPECT_EQ(f.Span, 0.0f);
        EXPECT_EQ(f.StrengthFactor1, 1.0f);
        EXPECT_EQ(f.StrengthFactor2, 1.0f);
        EXPECT_EQ(f.MaterialDivisor, 1.0f);
        EXPECT_EQ(f.BoardWidthMode, 1);
        EXPECT_EQ(f.Marker, 9);
        EXPECT_EQ(f.BottomRowOn, 0);
        EXPECT_EQ(f.FingerJointBottom, fingerJointed.count(k) ? 1 : 0) << "the bottom layer's finger joint";
        EXPECT_EQ(f.FingerJointTop, 0);
        EXPECT_EQ(f.AutoFillArea, 0);
        EXPECT_EQ(f.AbsorberLayers, 0);
        EXPECT_EQ(f.Layers[0].CrossFlag, 0) << "a cross layer is never the exposed layer";
        EXPECT_EQ(f.Layers[0].ContactWidth, 0);
        int jointOptions = 0;
        for (int i = 0; i < n; ++i) {
            const CrossSectionFileLayer &L = f.Layers[i];
            EXPECT_TRUE(L.MaterialIndex == 0 || L.MaterialIndex == 2) << "layer " << i + 1;
            jointOptions += f.BlockJointStates[i];
            EXPECT_EQ(L.Reserved, 0) << "layer " << i + 1;
            if (i == 0) continue;
            EXPECT_GT(L.ContactWidth, 0) << "layer " << i + 1;
            EXPECT_LE(L.ContactWidth, L.NetWidth) << "layer " << i + 1;
            EXPECT_LE(L.ContactWidth, f.Layers[i - 1].NetWidth) << "layer " << i + 1;
            EXPECT_EQ(f.Layers[i - 1].ContactWidthAbove, L.ContactWidth) << "layer " << i;
        }
        EXPECT_EQ(jointOptions, 1) << "one joint option is chosen";
    }
}

// Each R-30 record is the cold record of the same element less the depth the fire takes; the one
// element whose cut would leave a cross layer exposed loses that layer too.
TEST(CatalogueR30Records, EachSectionIsItsColdSectionLessTheCharredDepth) {
    std::map<int, int> coldOfR30;
    std::set<std::string> velda;
    int fillKindSame = 0, fillSame = 0, fillSlightlyChanged = 0;
    double lowest = 0.0, highest = 0.0;
    std::multiset<double> larger;
    int weightSame = 0, weightClearedAcoustic = 0, weightClearedClassic = 0, weightOneMat = 0, weightAsAcoustic = 0;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        const int k = CatalogueR30RecordNumber(e.RecordNumber);
        EXPECT_EQ(k != 0, e.HasR30) << e.Designation;
        if (!k) continue;
        auto [it, fresh] = coldOfR30.emplace(k, e.RecordNumber);
        EXPECT_EQ(it->second, e.RecordNumber) << "one cold record per R-30 record: " << e.Designation;
        if (!fresh) continue;
        const CrossSectionFile fire = R30(k), cold = Cold(e.RecordNumber);
        const float depth = RecordDepth(cold) - RemovedDepth(e);
        if (Has(e.Designation, "Z1+") && e.HeightMm == 143 && e.Key.Series == 6) {
            ASSERT_EQ(fire.LayerCount, 1) << e.Designation;
            EXPECT_EQ(fire.Layers[0].Thickness, 26.5f) << e.Designation;
            EXPECT_EQ(fire.Layers[0].MaterialIndex, 0) << e.Designation;
        } else {
            EXPECT_NEAR(RecordDepth(fire), depth, 1e-3) << e.Designation;
        }
        // The kept layers are the cold record's top layers as they stand there (regenerate the R-30
        // source whenever a cold record changes).
        for (int i = 1; i <= fire.LayerCount; ++i) {
            const CrossSectionFileLayer &a = fire.Layers[fire.LayerCount - i], &b = cold.Layers[cold.LayerCount - i];
            EXPECT_EQ(a.CrossFlag, b.CrossFlag) << e.Designation << " layer " << fire.LayerCount - i + 1;
            // C30 (index 1) is designed as C24 (0) in fire, the grade nowhere stronger than C30; the
            // office designs the deck of "Tiska Q4 Z1+ 116 Akustik FI" in C24 too.
            const bool c24Deck = e.Designation == "Tiska Q4 Z1+ 116 Akustik FI";
            EXPECT_EQ(a.MaterialIndex, b.MaterialIndex == 1 || c24Deck ? 0 : b.MaterialIndex)
                << e.Designation << " layer " << fire.LayerCount - i + 1;
            EXPECT_EQ(a.Thickness, b.Thickness) << e.Designation << " layer " << fire.LayerCount - i + 1;
            if (i < fire.LayerCount || (e.Key.Series != 3 && e.Key.Series != 4))
                EXPECT_EQ(a.NetWidth, b.NetWidth) << e.Designation << " layer " << fire.LayerCount - i + 1;
        }
        // The fire design takes the series' fill (granular in Velda and Tiska), never a lighter one
        // than the element holds: granular fill and no fill stay.
        const bool granularSeries = e.Designation.rfind("Velda", 0) == 0 || e.Designation.rfind("Tiska", 0) == 0;
        EXPECT_EQ(fire.FillKind, cold.FillKind == 2 && granularSeries ? 1 : cold.FillKind) << e.Designation;
        fillKindSame += fire.FillKind == cold.FillKind;
        const double change = std::round((double(fire.FillArea) - double(cold.FillArea)) * 100.0) / 100.0;
        if (change == 0.0) ++fillSame;
        else if (std::fabs(change) <= 5.83) {
            ++fillSlightlyChanged;
            lowest = std::min(lowest, change);
            highest = std::max(highest, change);
        } else {
            EXPECT_GT(change, 0.0) << e.Designation << ": only a larger fill load may differ this much";
            larger.insert(change);
        }
        if (fire.AdditionalSelfWeight == cold.AdditionalSelfWeight) ++weightSame;
        else if (fire.AdditionalSelfWeight == 0.0f) ++(e.Key.Series <= 4 && e.Key.Series >= 3 ? weightClearedClassic : weightClearedAcoustic);
        else if (fire.AdditionalSelfWeight == 1.72f) {
            EXPECT_TRUE(cold.AdditionalSelfWeight == 3.44f || cold.AdditionalSelfWeight == 5.16f) << e.Designation;
            ++weightOneMat;
        } else {
            EXPECT_TRUE(cold.AdditionalSelfWeight == 0.0f && fire.AdditionalSelfWeight == 1.63f && e.Key.Profile == 2)
                << e.Designation;
            ++weightAsAcoustic;
        }
        EXPECT_EQ(fire.TopRowOn, cold.TopRowOn) << e.Designation;
        if (e.Key.Series <= 2) EXPECT_EQ(fire.TopRowOn, 1) << e.Designation;
    }
    EXPECT_EQ(coldOfR30.size(), size_t(CatalogueR30RecordCount));
    // The fill keeps its balance with the open area of the section: the removed layers take the fill
    // of their joints, charred slots and the office's fuller drawings add some.
    EXPECT_EQ(fillKindSame, 762);
    EXPECT_EQ(fillSame, 91);
    EXPECT_EQ(fillSlightlyChanged, 677);
    EXPECT_DOUBLE_EQ(lowest, -5.27);
    EXPECT_DOUBLE_EQ(highest, 5.83);
    // The two fire drawings of a taller element keep the fill of its fuller cavity.
    EXPECT_EQ(larger, (std::multiset<double>{106.53, 154.23}));
    // The additional self weight enters no fire result (the fire design takes the cold element's).
    EXPECT_EQ(weightSame, 523);
    EXPECT_EQ(weightClearedAcoustic, 122);
    EXPECT_EQ(weightClearedClassic, 67);
    EXPECT_EQ(weightOneMat, 2);
    EXPECT_EQ(weightAsAcoustic, 56);
}

// Telling fill areas of fire sections against their cold elements (cm2): a 26.5-mm plate of net 617
// takes 2.12 with it; Morna Q3 and Tiska Q4 fill to 617 mm, so a removed full-width 39 mm adds 3.12;
// the closed Tiska Q3 fill is drawn to a 26.5-mm deck beside the 392-mm cap.
TEST(CatalogueR30Records, FillAreasOfTellingElements) {
    struct Case {
        const char *designation;
        int profile;
        float cold, fire;
    };
    const Case cases[] = {
        {"Velda Q3 Z1 169 Akustik FI", 0, 373.995f, 371.875f}, {"Velda Q3 Z2 169 GE FI", 0, 267.465f, 267.465f},
        {"Sonvara Q3 Kl Z1 169 FI", 1, 85.828f, 89.1682f},
    };
    for (const Case &c : cases) {
        const CatalogueKeyEntry *found = nullptr;
        for (const CatalogueKeyEntry &e : CatalogueKeyTable())
            if (e.Designation == c.designation && (c.profile == 0 || e.Key.Profile == c.profile)) found = &e;
        ASSERT_NE(found, nullptr) << c.designation;
        EXPECT_FLOAT_EQ(Cold(found->RecordNumber).FillArea, c.cold) << c.designation;
        EXPECT_FLOAT_EQ(R30(CatalogueR30RecordNumber(found->RecordNumber)).FillArea, c.fire) << c.designation;
    }
    // Shifts that follow from the geometry, checked over whole groups of the catalogue.
    std::map<std::string, std::set<double>> shifts;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        const int k = CatalogueR30RecordNumber(e.RecordNumber);
        if (!k || Has(e.Designation, "Sonvara") || Cold(e.RecordNumber).FillArea == 0.0f) continue;
        const double d = std::round((double(R30(k).FillArea) - double(Cold(e.RecordNumber).FillArea)) * 1000.0) / 1000.0;
        if (d > 5.83) continue;  // a taller element's drawing, counted with the larger fills
        const std::string series = e.Designation.substr(0, e.Designation.find(' ', e.Designation.find(' ') + 1));
        shifts[series + (e.Key.Profile == 1 ? " closed" : " profiled")].insert(d);
    }
    EXPECT_EQ(shifts["Morna Q3 closed"], (std::set<double>{3.12}));
    EXPECT_EQ(shifts["Tiska Q4 closed"], (std::set<double>{3.12}));
    EXPECT_EQ(shifts["Morna Q3 profiled"], (std::set<double>{3.12}));
    EXPECT_EQ(shifts["Velda Q4 closed"], (std::set<double>{0.0}));
    EXPECT_EQ(shifts["Velda Q3 profiled"], (std::set<double>{-2.12, -4.24}));
    EXPECT_EQ(shifts["Tiska Q3 closed"], (std::set<double>{0.0, 4.66, 5.825}));
}

// Drawing data of the office's 30-minute sheets, which no section value reads: the overlap above
// the top layer, where a sheet gives one, is the top layer's overlap with the layer below (never
// wider than either); a cross layer keeps the board width of its cold layer, but the 115-mm boards
// are drawn as 62-mm ones in some sheets.
TEST(CatalogueR30Records, OverlapAboveTheTopLayerAndCrossBoardWidthsOfTheFireSheets) {
    std::set<int> seen;
    int withOverlap = 0, narrowed = 0;
    std::map<std::string, int> overlapOf;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        const int k = CatalogueR30RecordNumber(e.RecordNumber);
        if (!k || !seen.insert(k).second) continue;
        const CrossSectionFile fire = R30(k), cold = Cold(e.RecordNumber);
        const int n = fire.LayerCount, gone = cold.LayerCount - n;
        const int above = fire.Layers[n - 1].ContactWidthAbove;
        overlapOf[e.Designation] = above;
        if (above != 0) {
            ++withOverlap;
            ASSERT_GE(n, 2) << e.Designation;
            EXPECT_EQ(above, std::min(fire.Layers[n - 1].NetWidth, fire.Layers[n - 2].NetWidth)) << e.Designation;
        }
        bool narrow = false;
        for (int i = 1; i + 1 < n; ++i) {
            if (!fire.Layers[i].CrossFlag) continue;
            const int was = cold.CrossBoardWidth[i + gone], is = fire.CrossBoardWidth[i];
            EXPECT_TRUE(is == was || (was == 115 && is == 62)) << e.Designation << " layer " << i + 1;
            EXPECT_EQ(fire.CrossBoardBox[i], cold.CrossBoardBox[i + gone]) << e.Designation << " layer " << i + 1;
            narrow = narrow || is != was;
        }
        narrowed += narrow;
    }
    EXPECT_EQ(withOverlap, 443);
    EXPECT_EQ(narrowed, 26);
    // The closed two-layer elements, whose 60- and 90-minute sheets give theirs.
    const std::pair<const char *, int> cases[] = {
        {"Morna Q3 Z2 169 GE FI", 525},  {"Morna Q3 Z2 302 GE FI", 525}, {"Velda Q4 Z2 169 GE FI", 290},
        {"Velda Q4 Z2 302 GE FI", 290},  {"Tiska Q3 Z2 143 GE FI", 0},   {"Tiska Q3 Z2 169 GE FI", 335},
        {"Tiska Q3 Z2 309 GE FI", 335},  {"Tiska Q3 Z2 435 GE FI", 335}, {"Tiska Q4 Z2 116 GE FI", 0},
        {"Tiska Q4 Z2 143 GE FI", 353},  {"Tiska Q4 Z2 302 GE FI", 353}, {"Velda Q3 Z2 169 GE FI", 0},
        {"Velda Q3 Z2 249 GE FI", 0},
    };
    for (const auto &[designation, overlap] : cases) {
        ASSERT_TRUE(overlapOf.count(designation)) << designation;
        EXPECT_EQ(overlapOf[designation], overlap) << designation;
    }
}

// Five elements once stored with more section than the fire leaves, now reduced like the rest.
TEST(CatalogueR30Records, ElementsOnceStoredUnreducedHaveTheirCharredDepthRemoved) {
    struct Case {
        int series, profile, layerClass, heightMm;
        float depth;
    };
    const Case cases[] = {
        {3, 1, AdditionalLayerClassNone, 90, 71.0f},  {4, 3, AdditionalLayerClassNone, 169, 150.0f},
        {4, 1, AdditionalLayerClassNone, 435, 416.0f}, {3, 4, AdditionalLayerClassNone, 143, 124.0f},
        {8, 1, AdditionalLayerClassZ1, 169, 130.0f},
    };
    for (const Case &c : cases) {
        for (int wood = 1; wood <= 2; ++wood) {
            const CatalogueKeyEntry *found = nullptr;
            for (const CatalogueKeyEntry &e : CatalogueKeyTable())
                if (e.Key.Series == c.series && e.Key.Profile == c.profile && e.Key.Wood == wood &&
                    e.HeightMm == c.heightMm && (c.series == 3 || e.Key.LayerClass == c.layerClass))
                    found = &e;
            ASSERT_NE(found, nullptr);
            EXPECT_NEAR(RecordDepth(R30(CatalogueR30RecordNumber(found->RecordNumber))), c.depth, 1e-3)
                << found->Designation << " profile " << c.profile;
        }
    }
    // The tallest narrow-profile "Sonvara Q3 Kl" is seven layers cold, 435 mm; its fire section six.
    const CatalogueKeyEntry *tall = FindCatalogueKey({4, 13, 1, 1, AdditionalLayerClassNone});
    ASSERT_NE(tall, nullptr);
    ASSERT_EQ(tall->Designation, "Sonvara Q3 Kl 435 FI");
    EXPECT_EQ(Cold(tall->RecordNumber).LayerCount, 7);
    EXPECT_EQ(RecordDepth(Cold(tall->RecordNumber)), 435.0f);
    EXPECT_EQ(R30(CatalogueR30RecordNumber(tall->RecordNumber)).LayerCount, 6);
}

// The slotted exposed layer of an acoustic-classic element chars at the sides of its slots: narrower
// slats, wider slots, the slats centred where they were.
TEST(CatalogueR30Records, AcousticClassicExposedSlatsAreCharredAtTheirSlots) {
    struct Case {
        int series, profile;
        int slat[2];  // the outer and the inner slats after the fire
        int slot, net;
    };
    const Case cases[] = {
        {4, 1, {55, 55}, 70, 275}, {4, 2, {65, 65}, 60, 325}, {4, 3, {75, 75}, 81, 300}, {4, 4, {91, 85}, 71, 352},
        {3, 3, {75, 75}, 81, 300}, {3, 4, {85, 85}, 71, 340},
    };
    for (const Case &c : cases) {
        const CatalogueKey key{c.series, c.series == 4 ? 0 : 2, 1, c.profile, AdditionalLayerClassNone};  // 143 mm
        const CatalogueKeyEntry *e = FindCatalogueKey(key);
        ASSERT_NE(e, nullptr);
        SCOPED_TRACE(e->Designation + " profile " + std::to_string(c.profile));
        const CrossSectionFile fire = R30(CatalogueR30RecordNumber(e->RecordNumber)), cold = Cold(e->RecordNumber);
        ASSERT_EQ(fire.LayerCount + 1, cold.LayerCount) << "only the soffit board goes";
        const CrossSectionFileLayer &exposed = fire.Layers[0];
        int slats = 0, total = 0, coldStack = 0, stack = 0;
        for (int i = 0; i < 13; ++i) total += exposed.Widths[i];
        for (int i = 0; i < 6; ++i) slats += exposed.Widths[i] != 0;
        for (int i = 0; i < slats; ++i) {
            coldStack += cold.Layers[1].Widths[i] + (i > 0 ? cold.Layers[1].Widths[6 + i] : 0);
            stack += exposed.Widths[i] + (i > 0 ? exposed.Widths[6 + i] : 0);
        }
        ASSERT_GE(slats, 4);
        EXPECT_EQ(exposed.Widths[0], c.slat[0]);
        EXPECT_EQ(exposed.Widths[slats - 1], c.slat[0]);
        for (int i = 1; i + 1 < slats; ++i) EXPECT_EQ(exposed.Widths[i], c.slat[1]) << "slat " << i + 1;
        for (int i = 1; i < slats; ++i) EXPECT_EQ(exposed.Widths[6 + i], c.slot) << "slot " << i;
        EXPECT_EQ(exposed.NetWidth, c.net);
        EXPECT_LT(exposed.NetWidth, cold.Layers[1].NetWidth);
        EXPECT_LE(total, 625);
        EXPECT_EQ(exposed.Widths[6], cold.Layers[1].Widths[6] + (coldStack - stack) / 2) << "first joint";
        EXPECT_EQ(exposed.Widths[12], 0) << "the rest of the width is not stored";
        EXPECT_EQ(fire.Layers[1].ContactWidth, std::min(c.net, fire.Layers[1].NetWidth));
        EXPECT_EQ(fire.AdditionalSelfWeight, 0.0f) << "the absorber went with the soffit board";
    }
}

TEST(CatalogueR30Selection, KeysSelectTheirRecordOrFindNoFireDesign) {
    int records = 0, unavailable = 0, shared = 0;
    std::set<std::string> designations;
    std::map<size_t, std::set<int>> woodsOfRecord;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        const Outcome o = Select(SelectCatalogueElementR30B, e.Key);
        const Outcome typeC = Select(SelectCatalogueElementR30C, e.Key);
        EXPECT_EQ(o.record, typeC.record);
        EXPECT_EQ(o.offset, typeC.offset);
        EXPECT_EQ(o.designation, typeC.designation);
        if (o.record) {
            ++records;
            EXPECT_FALSE(o.unavailable);
            EXPECT_EQ(o.designation, e.Designation) << "the cold element's designation";
            designations.insert(o.designation);
            woodsOfRecord[o.offset].insert(e.Key.Wood);
        } else {
            ++unavailable;
            EXPECT_TRUE(o.unavailable) << e.Designation;
            EXPECT_EQ(o.designation, "previous") << "a not-available key keeps the last designation";
            EXPECT_EQ(o.offset, 12345u);
            EXPECT_TRUE(e.Key.Series != 3 && e.Key.Series != 4 && e.Key.LayerClass == AdditionalLayerClassNone &&
                        e.Key.Profile != 1)
                << e.Designation;
        }
    }
    for (const auto &[offset, woods] : woodsOfRecord) shared += woods.size() == 2;
    // Records, keys with a record and keys without, per series 1..8.
    std::map<int, std::set<size_t>> recordsOf;
    std::map<int, int> keysWith, keysWithout;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        const Outcome o = Select(SelectCatalogueElementR30B, e.Key);
        if (o.record) {
            recordsOf[e.Key.Series].insert(o.offset);
            ++keysWith[e.Key.Series];
        } else {
            ++keysWithout[e.Key.Series];
        }
    }
    const int perSeries[9][3] = {{0, 0, 0},     {86, 106, 28},  {86, 106, 28}, {12, 24, 0}, {112, 224, 0},
                                 {4, 8, 16},    {177, 218, 56}, {188, 232, 60}, {105, 130, 36}};
    for (int series = 1; series <= 8; ++series) {
        EXPECT_EQ(int(recordsOf[series].size()), perSeries[series][0]) << "series " << series;
        EXPECT_EQ(keysWith[series], perSeries[series][1]) << "series " << series;
        EXPECT_EQ(keysWithout[series], perSeries[series][2]) << "series " << series;
    }
    EXPECT_EQ(records, 1048);
    EXPECT_EQ(unavailable, 224);
    EXPECT_EQ(designations.size(), 862u);
    EXPECT_EQ(woodsOfRecord.size(), size_t(CatalogueR30RecordCount));
    EXPECT_EQ(shared, 278);
}

TEST(CatalogueR30Selection, TellingKeysAndStorePositions) {
    struct Case {
        CatalogueKey key;
        int record;  // position in the store, 0 = none
        bool available;
        const char *designation;
    };
    const Case cases[] = {
        {{1, 0, 1, 1, AdditionalLayerClassNone}, 306, true, "Velda Q3 143 GE FI"},
        {{1, 0, 2, 1, AdditionalLayerClassNone}, 306, true, "Velda Q3 143 GE WT"},
        {{3, 0, 1, 1, AdditionalLayerClassUnknown}, 3, true, "Sonvara Q Kl 90 FI"},
        {{3, 0, 1, 1, AdditionalLayerClassZ3}, 3, true, "Sonvara Q Kl 90 FI"},
        {{1, 0, 1, 3, AdditionalLayerClassZ1p}, 320, true, "Velda Q3 Z1+ 143 Akustik FI"},
        {{4, 13, 2, 4, AdditionalLayerClassZ1}, 124, true, "Sonvara Q3 Kl Z1 435 WT"},
        {{1, 0, 2, 2, AdditionalLayerClassNone}, 0, false, "previous"},
        {{7, 0, 1, 3, AdditionalLayerClassZ1p}, -1, true, "Tiska Q3 Z1+ 143 Akustik FI"},
        {{4, 3, 1, 1, AdditionalLayerClassZ2}, 0, true, "previous"},    // no leaf
        {{1, 0, 1, 1, AdditionalLayerClassZ1p}, 0, true, "previous"},   // Z1p behind a closed soffit
        {{3, 5, 1, 1, AdditionalLayerClassNone}, 0, true, "previous"},   // beyond the height run
        {{6, 0, 1, 2, AdditionalLayerClassZ3}, 0, true, "previous"},
        {{1, 0, 0, 1, AdditionalLayerClassNone}, 0, true, "previous"},   // no wood chosen
    };
    for (const Case &c : cases) {
        const Outcome o = Select(SelectCatalogueElementR30B, c.key);
        SCOPED_TRACE(c.designation);
        EXPECT_EQ(o.designation, c.designation);
        EXPECT_EQ(!o.unavailable, c.available);
        EXPECT_EQ(o.record, c.record != 0);
        if (c.record > 0) EXPECT_EQ(o.offset, R30Offset(c.record));
    }
    // One designation, four profile codes, four records.
    std::set<size_t> offsets;
    for (int profile = 1; profile <= 4; ++profile)
        offsets.insert(Select(SelectCatalogueElementR30B, {4, 13, 1, profile, AdditionalLayerClassZ1}).offset);
    EXPECT_EQ(offsets.size(), 4u);
}

// Series 3 and Morna Q without additional layer carry no fill: the selection clears the flag in
// those branches whatever it then finds, and leaves it alone everywhere else.
TEST(CatalogueR30Selection, FillFlagIsClearedOnlyInTheBranchesOfSeries3And5) {
    struct Case {
        CatalogueKey key;
        int fillAfter;
    };
    const Case cases[] = {
        {{3, 0, 1, 1, AdditionalLayerClassZ3}, 0},   {{3, 5, 1, 1, AdditionalLayerClassNone}, 0},
        {{5, 0, 1, 2, AdditionalLayerClassNone}, 0}, {{5, 3, 1, 3, AdditionalLayerClassNone}, 0},
        {{6, 0, 1, 2, AdditionalLayerClassNone}, 1}, {{1, 0, 1, 1, AdditionalLayerClassNone}, 1},
        {{3, 0, 0, 1, AdditionalLayerClassNone}, 1}, {{5, 0, 1, 0, AdditionalLayerClassNone}, 1},
    };
    for (const Case &c : cases) {
        FillPresentFlag = 1;
        Select(SelectCatalogueElementR30B, c.key);
        EXPECT_EQ(FillPresentFlag, c.fillAfter) << "series " << c.key.Series << " wood " << c.key.Wood
                                                << " profile " << c.key.Profile;
    }
    FillPresentFlag = 0;
}
