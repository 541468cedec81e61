// The cold records carry at their bottom, as whole layers, exactly what a fire of 30, 60 or 90
// minutes chars away, so that every fire section is its cold record less those layers; and the
// value counts of the whole cold catalogue.
#include "catalogue/catalogue.h"
#include "section/section.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Reads from the start of the copy to its end and relies on the reader to move the offset on. A
// record that cannot be read ends the list early, and Cold() then throws for the numbers behind
// it.
std::vector<CrossSectionFile> WalkB() {
    std::vector<CrossSectionFile> out;
    CatalogueRecordPosition pos = CatalogueR0CopyStart('B');
    CrossSectionFile f;
    while (pos.Offset < pos.CopySize && ReadCatalogueRecord(pos, f)) out.push_back(f);
    return out;
}

// Record numbers start at 1 and the list at 0. The catalogue is read once, on the first call, and
// the returned reference stays valid because the list is static. A number out of range, 0
// included, throws instead of giving a wrong record.
const CrossSectionFile &Cold(int record) {
    static const std::vector<CrossSectionFile> copy = WalkB();
    return copy.at(size_t(record - 1));
}

// One charred layer as the cold record must hold it: thickness, cross flag and, where it is fixed,
// the material (-1: any grade).
struct Charred {
    float t;
    int cross;
    int material;
};

// What a fire class takes from the bottom of an element: the bottom acoustic row or not, then the
// layers, lowest first.
struct Removal {
    bool row;
    std::vector<Charred> layers;
};

// Gives the expected loss from the key alone, without looking at the record, so that the
// comparison in CharredPartFault means something. Example: profile 2 with wood 1 at 60 minutes
// loses the bottom row of 19 + 20 mm and two plies of 26.5 mm, 92 mm in all.
Removal RemovalFor(const CatalogueKeyEntry &e, int fireClass) {
    const CatalogueKey &k = e.Key;
    const Charred ply{26.5f, 0, 2};
    // These two series follow no ply count: 30 minutes take the 19 mm board alone, while 60 and 90
    // minutes take the same four layers, 92 mm.
    if (k.Series == 3 || k.Series == 4) {
        if (fireClass == 30) return {false, {{19.0f, 0, 0}}};
        return {false, {{19.0f, 0, 0}, {26.5f, 0, 0}, {20.0f, 1, 0}, {26.5f, 0, -1}}};
    }
    // Number of 26.5 mm plies lost above the soffit layers. It is not used for profile 1 at 30
    // minutes, which returns before the plies are added.
    const int plies = fireClass == 30   ? (k.LayerClass == AdditionalLayerClassZ1p ? 2 : 1)
                      : fireClass == 60 ? (k.Profile == 1 ? 1 : 2)
                                        : 2;
    Removal r;
    if (k.Profile == 1) {
        r.row = false;
        const float cross = (k.Series == 5 && e.HeightMm == 70) ? 26.5f : 20.0f;
        r.layers = {{19.0f, 0, 0}, {cross, 1, 0}};
        if (fireClass == 30) return r;
    } else if (k.Wood == 1) {
        // Here the 19 + 20 mm are held in the bottom row fields and not in the layer list, so the
        // list starts directly with the plies.
        r.row = true;
    } else {
        r.row = false;
        r.layers = {{19.0f, 0, 3}, {20.0f, 1, 0}};
    }
    // For series 6 at a height of 143 mm the grade of the plies is left open; all others must have
    // material 2.
    for (int i = 0; i < plies; ++i)
        r.layers.push_back(k.Series == 6 && e.HeightMm == 143 ? Charred{26.5f, 0, -1} : ply);
    return r;
}

// Empty when the cold record holds the charred part whole and a longitudinal layer above it.
std::string CharredPartFault(const CatalogueKeyEntry &e, int fireClass) {
    // Returns the first difference as text, so that a failing test prints the reason.
    const CrossSectionFile &f = Cold(e.RecordNumber);
    const Removal r = RemovalFor(e, fireClass);
    // Compared both ways: a row that is missing and a row that should not be there are both
    // faults.
    if (r.row != (f.BottomRowOn == 1)) return "bottom acoustic row";
    if (r.row && (f.BottomRowDu != 19.0f || f.BottomRowDo != 20.0f)) return "bottom row not 19 + 20 mm";
    const size_t k = r.layers.size();
    // At least one layer must remain; this also makes the look at layer k below the loop valid.
    if (f.LayerCount <= int(k)) return "no layer left above the charred part";
    for (size_t i = 0; i < k; ++i) {
        const CrossSectionFileLayer &L = f.Layers[i];
        const Charred &c = r.layers[i];
        const std::string at = " of layer " + std::to_string(i + 1);
        // Exact comparison works because 19, 20 and 26.5 have exact float values.
        if (L.Thickness != c.t) return "thickness" + at;
        if (L.CrossFlag != c.cross) return "cross flag" + at;
        if (c.material >= 0 && L.MaterialIndex != c.material) return "material" + at;
    }
    // Layer k, counted from 0, is the lowest one left after the fire, and it must run lengthwise.
    if (f.Layers[k].CrossFlag) return "cross layer exposed";
    return "";
}

}  // namespace

TEST(CatalogueCharringLayers, EveryFireClassTakesWholeLayersFromTheColdRecord) {
    int checked[3] = {0, 0, 0};
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        const bool has[3] = {e.HasR30, e.HasR60, e.HasR90};
        for (int c = 0; c < 3; ++c) {
            if (!has[c]) continue;
            const int fireClass = 30 * (c + 1);
            // The smallest Morna Q3 with the plus layer has a cross layer right above its two plies;
            // the 30-minute section leaves that cross layer out as well.
            if (fireClass == 30 && e.Designation.rfind("Morna Q3 Z1+ 143 Akustik", 0) == 0) {
                // Checks that the exception still holds. If the record no longer had the cross
                // layer there, this would fail and the special case could go.
                EXPECT_EQ(Cold(e.RecordNumber).Layers[RemovalFor(e, 30).layers.size()].CrossFlag, 1) << e.Designation;
                continue;
            }
            EXPECT_EQ(CharredPartFault(e, fireClass), "") << e.Designation << " R-" << fireClass;
            ++checked[c];
        }
    }
    // The two keys skipped above are not counted, hence the subtraction. The fixed totals also
    // catch a key table that has lost entries, which the loop alone would pass.
    EXPECT_EQ(checked[0], 1048 - 2);
    EXPECT_EQ(checked[1], 488);
    EXPECT_EQ(checked[2], 94);
}

TEST(CatalogueCharringLayers, TheClosedTwoLayerElementsStandOnTheSameFourLayers) {
    int records = 0;
    std::set<int> seen;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        // Several keys can share one record. Each record is checked once, under the designation of
        // the first key that names it.
        if (!e.HasR90 || !seen.insert(e.RecordNumber).second) continue;
        ++records;
        const CrossSectionFile &f = Cold(e.RecordNumber);
        struct Row {
            int cross, material;
            float t;
            std::vector<int> widths;
            int net;
        };
        // In both plies the leading widths add up to the net width, 90 + 3 * 134 + 125 = 617 and
        // 299 + 318 = 617. The 8 at index 6 fills up to 625 but is not part of the net width.
        const Row rows[4] = {{0, 0, 19.0f, {625, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 625},
                             {1, 0, 20.0f, {625, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 625},
                             {0, 2, 26.5f, {90, 134, 134, 134, 125, 0, 8, 0, 0, 0, 0, 0, 0}, 617},
                             {0, 2, 26.5f, {299, 318, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0}, 617}};
        for (int i = 0; i < 4; ++i) {
            const CrossSectionFileLayer &L = f.Layers[i];
            EXPECT_EQ(L.CrossFlag, rows[i].cross) << e.Designation << " layer " << i + 1;
            EXPECT_EQ(L.MaterialIndex, rows[i].material) << e.Designation << " layer " << i + 1;
            EXPECT_EQ(L.Thickness, rows[i].t) << e.Designation << " layer " << i + 1;
            EXPECT_EQ(std::vector<int>(L.Widths, L.Widths + 13), rows[i].widths) << e.Designation << " layer " << i + 1;
            EXPECT_EQ(L.NetWidth, rows[i].net) << e.Designation << " layer " << i + 1;
        }
        // This one element is expected without the bottom finger joint that all the others have.
        const bool tiska309 = e.Designation.rfind("Tiska Q3 Z2 309 GE", 0) == 0;
        EXPECT_EQ(f.FingerJointBottom, tiska309 ? 0 : 1) << e.Designation;
        EXPECT_EQ(f.FingerJointTop, 0) << e.Designation;
        // Nothing lies on the uppermost layer, so it has no contact above.
        EXPECT_EQ(f.Layers[f.LayerCount - 1].ContactWidthAbove, 0) << e.Designation;
        // In these closed elements the lowest 19 + 20 mm are ordinary layers, as in the table
        // above, so the row must be off.
        EXPECT_EQ(f.BottomRowOn, 0) << e.Designation;
    }
    // Distinct records, against the 94 keys counted for 90 minutes in the test above.
    EXPECT_EQ(records, 47);
}

TEST(CatalogueCharringLayers, TellingColdSectionsOfTheFireCatalogues) {
    // Designation -> layers bottom first as thickness, cross flag, material, net width; top row d
    // (0: none); fill area. Each is the fire section with the charred layers below it.
    struct Layer {
        float t;
        int cross, material, net;
    };
    struct Case {
        const char *designation;
        std::vector<Layer> layers;
        float topRow;
        float fillArea;  // < 0: not fixed here
    };
    // The number in a designation is the whole depth in mm, which helps when adding a case: 19 +
    // 20 + 4 * 26.5 + 24 for the top row gives 169. The "Akustik FI" cases add up to 39 mm less,
    // because their bottom row is not in the layer list.
    const Case cases[] = {
        {"Velda Q3 Z2 169 GE FI",
         {{19, 0, 0, 625},
          {20, 1, 0, 625},
          {26.5f, 0, 2, 617},
          {26.5f, 0, 2, 617},
          {26.5f, 0, 2, 215},
          {26.5f, 0, 2, 275}},
         24.0f,
         267.465f},
        {"Velda Q3 Z2 169 Akustik FI",
         {{26.5f, 0, 2, 617}, {26.5f, 0, 2, 617}, {26.5f, 0, 2, 215}, {26.5f, 0, 2, 275}},
         24.0f,
         -1},
        {"Velda Q3 Z2 169 Akustik WT",
         {{19, 0, 3, 625},
          {20, 1, 0, 625},
          {26.5f, 0, 2, 617},
          {26.5f, 0, 2, 617},
          {26.5f, 0, 2, 215},
          {26.5f, 0, 2, 275}},
         24.0f,
         -1},
        {"Velda Q3 Z1 169 Akustik FI", {{26.5f, 0, 2, 617}, {53, 0, 2, 215}, {26.5f, 0, 2, 275}}, 24.0f, 373.995f},
        {"Velda Q4 Z1 143 Akustik FI", {{26.5f, 0, 2, 617}, {53, 0, 2, 290}}, 24.5f, -1},
        {"Velda Q4 Z2 169 Akustik FI", {{26.5f, 0, 2, 617}, {26.5f, 0, 2, 617}, {53, 0, 2, 290}}, 24.0f, -1},
        {"Morna Q3 Z1 143 GE FI",
         {{19, 0, 0, 625},
          {20, 1, 0, 625},
          {26.5f, 0, 0, 617},
          {26.5f, 0, 0, 215},
          {26.5f, 1, 0, 617},
          {24.5f, 0, 0, 525}},
         0,
         -1},
        {"Morna Q3 Z2 169 Akustik FI",
         {{26.5f, 0, 2, 617}, {26.5f, 0, 2, 617}, {26.5f, 0, 2, 215}, {26.5f, 1, 0, 617}, {24, 0, 0, 525}},
         0,
         -1},
        {"Tiska Q3 Z1 335 GE FI",
         {{19, 0, 0, 625}, {20, 1, 0, 625}, {26.5f, 0, 2, 617}, {185.5f, 0, 2, 215}, {24, 0, 2, 335}, {60, 0, 2, 400}},
         0,
         -1},
        {"Tiska Q4 Z2 116 Akustik WT",
         {{19, 0, 3, 625}, {20, 1, 0, 625}, {26.5f, 0, 2, 617}, {26.5f, 0, 2, 617}, {24, 0, 2, 353}},
         0,
         -1},
        {"Sonvara Q3 Kl Z1 169 FI",
         {{19, 0, 0, 475},
          {26.5f, 0, 0, 375},
          {20, 1, 0, 575},
          {26.5f, 0, 2, 575},
          {26.5f, 0, 2, 225},
          {26.5f, 1, 2, 575},
          {24, 0, 2, 465}},
         0,
         -1},
    };
    for (const Case &c : cases) {
        const CatalogueKeyEntry *entry = nullptr;
        for (const CatalogueKeyEntry &e : CatalogueKeyTable())
            if (!entry && e.Designation == c.designation) entry = &e;
        // A misspelt designation ends the test here, before the pointer is used.
        ASSERT_NE(entry, nullptr) << c.designation;
        const CrossSectionFile &f = Cold(entry->RecordNumber);
        // Must hold before the loop, which indexes the record by the expected number of layers.
        ASSERT_EQ(f.LayerCount, int(c.layers.size())) << c.designation;
        for (size_t i = 0; i < c.layers.size(); ++i) {
            const CrossSectionFileLayer &L = f.Layers[i];
            EXPECT_EQ(L.Thickness, c.layers[i].t) << c.designation << " layer " << i + 1;
            EXPECT_EQ(L.CrossFlag, c.layers[i].cross) << c.designation << " layer " << i + 1;
            EXPECT_EQ(L.MaterialIndex, c.layers[i].material) << c.designation << " layer " << i + 1;
            EXPECT_EQ(L.NetWidth, c.layers[i].net) << c.designation << " layer " << i + 1;
        }
        // The stored depth counts only while the row is switched on; a row that is off compares as
        // 0.
        EXPECT_EQ(f.TopRowOn ? f.TopRowD : 0.0f, c.topRow) << c.designation;
        if (c.fillArea >= 0) {
            EXPECT_EQ(f.FillArea, c.fillArea) << c.designation;
        }
    }
}

// Runs over all keys of series 3 and 4, with or without a fire class, and counts keys, not
// records.
TEST(CatalogueCharringLayers, AcousticClassicSlatsExposedByA30MinuteFireHaveTheirProfileWidth) {
    // The slotted soffit board chars away; the slats above it carry the profile's timber width.
    int checked = 0;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        if (e.Key.Series != 3 && e.Key.Series != 4) continue;
        // Index 1 is the second layer from the bottom, directly above the 19 mm board that
        // RemovalFor takes off at 30 minutes.
        const CrossSectionFileLayer &slats = Cold(e.RecordNumber).Layers[1];
        // Profiles 1 and 2 share one width in both series; only above them does the series decide,
        // so profile 3 gives 380 in series 3 and 392 in series 4.
        const int expected = e.Key.Profile <= 2 ? 375 : e.Key.Series == 4 ? 392 : 380;
        EXPECT_EQ(slats.CrossFlag, 0) << e.Designation;
        EXPECT_EQ(slats.NetWidth, expected) << e.Designation << " profile " << e.Key.Profile;
        ++checked;
    }
    EXPECT_EQ(checked, 248);
}
