// One catalogue across the fire classes: over every key of the cold catalogue the classes nest,
// keep the cold designation, and each fire section is its cold record less the charred bottom
// layers; the fill areas keep their balance with the open area; the additional-layer texts of a
// class are the same text in each language.
#include "catalogue/catalogue.h"
#include "input/input.h"
#include "program/texts.h"
#include "section/section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

CrossSectionFile Read(CatalogueRecordPosition pos) {
    CrossSectionFile f{};
    EXPECT_TRUE(ReadCatalogueRecord(pos, f));
    return f;
}

CrossSectionFile ColdRecord(const CatalogueKeyEntry &e) {
    CatalogueRecordPosition pos = CatalogueR0CopyStart('B');
    pos.Offset = CatalogueR0RecordOffset(e.RecordNumber);
    return Read(pos);
}

// Runs a selection for the key and gives its record (or nothing): the outputs must name the key's
// cold designation, and an element of the cold catalogue never lacks an answer.
bool Selected(void (*select)(const CatalogueKey &), const CatalogueKeyEntry &e, CrossSectionFile &out) {
    CatalogueRecordSelectedFlag = 0;
    ElementDesignation.clear();
    select(e.Key);
    if (CatalogueRecordSelectedFlag != 1) {
        EXPECT_EQ(FireDesignAvailableFlag, 0) << e.Designation;
        return false;
    }
    EXPECT_EQ(ElementDesignation, e.Designation);
    out = Read(SelectedCatalogueRecord);
    return true;
}

// The cold layers a fire class takes away from the bottom of an element (besides the bottom row).
int RemovedLayers(const CatalogueKeyEntry &e, int fireClass) {
    const CatalogueKey &k = e.Key;
    if (fireClass == 90) return 4;
    if (k.Series == 4) return 4;
    if (k.Profile == 1) return 3;
    return k.Wood == 1 ? 2 : 4;
}

// Layers and top cross row, mm.
float SectionDepth(const CrossSectionFile &f) {
    float d = f.TopRowOn ? f.TopRowD : 0.0f;
    for (int i = 0; i < f.LayerCount; ++i) d += f.Layers[i].Thickness;
    return d;
}

float OpenArea(const CrossSectionFile &f) {
    float a = 0.0f;
    for (int i = 0; i < f.LayerCount; ++i) a += (625.0f - float(f.Layers[i].NetWidth)) * f.Layers[i].Thickness;
    return a / 100.0f;
}

// Empty when `fire` is `cold` less its lowest `k` layers (and the bottom row), layer for layer, up
// to the changes the drawing office sets per fire class: the upper flange of 24.0 / 24.5 mm, a
// cross layer laid to the full 625 mm, and a few grades and top-board widths. Each exception
// names its reason.
std::string RelationFault(const CrossSectionFile &cold, const CrossSectionFile &fire, int k) {
    if (fire.LayerCount != cold.LayerCount - k) return "layer count";
    if (fire.BottomRowOn) return "bottom acoustic row kept";
    if (fire.TopRowOn != cold.TopRowOn) return "top cross row";
    if (fire.Layers[0].ContactWidth != 0) return "exposed layer with a contact width";
    if (fire.FingerJointBottom || fire.FingerJointTop) return "finger joint kept";
    if (fire.AbsorberLayers) return "absorber kept";
    for (int i = 0; i < fire.LayerCount; ++i) {
        const CrossSectionFileLayer &c = cold.Layers[i + k], &f = fire.Layers[i];
        const std::string at = " of layer " + std::to_string(i + 1);
        if (c.CrossFlag != f.CrossFlag) return "cross flag" + at;
        const bool flange =
            (c.Thickness == 24.0f || c.Thickness == 24.5f) && (f.Thickness == 24.0f || f.Thickness == 24.5f);
        if (c.Thickness != f.Thickness && !flange) return "thickness" + at;
        // Named: a cold cross layer of 617 mm is stored at the element width 625; the narrowed
        // deck boards of two Sonvara profiles (465 -> 463).
        const bool crossWidth = c.CrossFlag && c.NetWidth == 617 && f.NetWidth == 625;
        const bool sonvaraDeck = c.NetWidth == 465 && f.NetWidth == 463;
        if (c.NetWidth != f.NetWidth && !crossWidth && !sonvaraDeck) return "net width" + at;
        // Named: the grades the office changed (C24 and GL24h exchanged), never the acoustic board.
        if (c.MaterialIndex != f.MaterialIndex && (f.MaterialIndex == 3 || c.MaterialIndex == 3))
            return "material" + at;
        if (i > 0) {
            const int expected = std::min(f.NetWidth, fire.Layers[i - 1].NetWidth);
            // Named: the butted 463 mm deck of the wide acoustic-classic profiles holds, like every
            // profile of its height, the first profile's contact of 435 mm.
            const bool firstProfileDeck = c.NetWidth == 463 && f.NetWidth == 463 && f.ContactWidth == 435;
            if (f.ContactWidth != c.ContactWidth && f.ContactWidth != expected && !firstProfileDeck)
                return "contact width" + at;
        }
    }
    if (fire.TopRowOn && (fire.TopRowD != cold.TopRowD || fire.TopRowB != cold.TopRowB)) return "top row values";
    return "";
}

}  // namespace

TEST(CatalogueFireClasses, OverEveryColdKeyTheClassesNestAndReduceTheColdRecord) {
    int r30 = 0, r60 = 0, r90 = 0, keysWithR30 = 0;
    std::set<int> fillPlus312, fillOther;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        SCOPED_TRACE(e.Designation);
        const CrossSectionFile cold = ColdRecord(e);
        CrossSectionFile f30{}, f60{}, f90{};
        const bool has30 = Selected(SelectCatalogueElementR30B, e, f30);
        const bool has60 = Selected(SelectCatalogueElementR60B, e, f60);
        const bool has90 = Selected(SelectCatalogueElementR90B, e, f90);
        // 90 minutes available => 60 minutes => 30 minutes, each from its own store.
        if (has90) EXPECT_TRUE(has60);
        if (has60) EXPECT_TRUE(has30);
        EXPECT_EQ(has30, e.HasR30);
        EXPECT_EQ(has60, e.HasR60);
        r30 += has30;
        keysWithR30 += e.HasR30;
        // A longer fire leaves less of the section.
        if (has30) EXPECT_LT(SectionDepth(f30), SectionDepth(cold));
        if (has60) EXPECT_LT(SectionDepth(f60), SectionDepth(f30));
        if (has90) EXPECT_LT(SectionDepth(f90), SectionDepth(f60));
        EXPECT_EQ(has90, e.HasR90);
        if (has60) {
            ++r60;
            EXPECT_EQ(RelationFault(cold, f60, RemovedLayers(e, 60)), "") << "R-60";
        }
        if (has90) {
            ++r90;
            EXPECT_EQ(RelationFault(cold, f90, 4), "") << "R-90";
            EXPECT_EQ(RelationFault(f60, f90, 1), "") << "R-90 against R-60";
            // The 30-minute section less its two lowest 26.5 mm layers; named: the upper flange
            // the office sets to 24.0 or 24.5 mm per class moves the depth by 0.5 mm.
            EXPECT_EQ(RelationFault(f30, f90, 2), "") << "R-90 against R-30";
            EXPECT_NEAR(SectionDepth(f30) - SectionDepth(f90), 53.0f, 0.5f);
        }
        // The fill beside the ribs of Velda and Tiska Q3 keeps its balance with the open area.
        const bool balanced = e.Key.Series == 1 || e.Key.Series == 2 || e.Key.Series == 7;
        if (has60 && balanced && e.Designation != "Velda Q4 Z2 222 reflektierend FI")
            EXPECT_NEAR(f60.FillArea - OpenArea(f60), cold.FillArea - OpenArea(cold), 0.002f) << "R-60 fill";
        // Morna Q3 and Tiska Q4 fill to 617 mm: the full-width 39 mm the fire takes give 3.12 cm2,
        // unless the office's drawing has another flange thickness or the fill of another element.
        if (has60 && (e.Key.Series == 6 || e.Key.Series == 8)) {
            const bool plus312 = std::fabs(f60.FillArea - cold.FillArea - 3.12f) < 0.001f;
            (plus312 ? fillPlus312 : fillOther).insert(e.RecordNumber);
        }
    }
    EXPECT_EQ(fillPlus312.size(), 96u);
    EXPECT_EQ(fillPlus312.size() + fillOther.size(), 127u);
    EXPECT_EQ(r30, keysWithR30);
    EXPECT_EQ(r60, 488);
    EXPECT_EQ(r90, 94);
}

TEST(CatalogueFireClasses, FillAreaOfOneElementAcrossTheClasses) {
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        if (e.Designation != "Velda Q3 Z2 169 GE FI") continue;
        CrossSectionFile f30{}, f60{}, f90{};
        ASSERT_TRUE(Selected(SelectCatalogueElementR30B, e, f30));
        ASSERT_TRUE(Selected(SelectCatalogueElementR60B, e, f60));
        ASSERT_TRUE(Selected(SelectCatalogueElementR90B, e, f90));
        EXPECT_EQ(ColdRecord(e).FillArea, 267.465f);
        EXPECT_EQ(f30.FillArea, 267.465f);
        EXPECT_EQ(f60.FillArea, 265.345f);
        EXPECT_EQ(f90.FillArea, 263.225f);
        return;
    }
    FAIL() << "no such element";
}

TEST(CatalogueFireClasses, AdditionalLayerTextsOfAClassAreOneTextInEachLanguage) {
    LoadTextTables();
    const std::vector<std::vector<int>> groups = {{619, 620, 624, 628, 633, 634, 638, 642},
                                                  {621, 625, 629, 635, 639, 643, 1096, 1097},
                                                  {630, 644},
                                                  {622, 626, 631, 636, 640, 645},
                                                  {623, 627, 632, 637, 641, 646}};
    for (int language = 1; language <= 3; ++language) {
        std::vector<std::string> column(1201);
        for (int i = 0; i <= 1200; ++i) column[size_t(i)] = TextTableAll[i][language];
        for (size_t g = 0; g < groups.size(); ++g) {
            const std::string &text = TextTableAll[groups[g][0]][language];
            EXPECT_FALSE(text.empty()) << language << " " << g;
            for (int entry : groups[g]) EXPECT_EQ(TextTableAll[entry][language], text) << language << " " << entry;
            // The selection finds the class of the text in that language.
            EXPECT_EQ(AdditionalLayerClassOfText(text, column), int(g)) << language << " " << g;
        }
    }
}

TEST(CatalogueFireClasses, FillAreaDifferencesOfTheClosedTwoLayerElements) {
    // cm2, R-90 minus minus R-60, by element as the drawing office lists them.
    auto differences = [](int series, int h) -> std::pair<float, float> {
        switch (series) {
        case 1:
        case 2: return {-4.24f, -2.12f};
        case 6:
            if (h == 169 || h == 275) return {3.58f, 0.46f};
            if (h == 196) return {2.66f, 0.0f};
            if (h == 249 || h == 302) return {2.66f, -0.46f};
            return {3.12f, 0.0f};
        case 7:
            if (h == 143) return {-5.405f, -2.12f};
            if (h == 169 || h == 222 || h == 275) return {-3.075f, -0.955f};
            if (h == 196 || h == 249 || h == 302) return {-4.24f, -0.955f};
            if (h == 309) return {-4.24f, -2.12f};
            return {-2.79f, -0.67f};
        default:
            if (h == 116) return {1.32f, -0.76f};
            if (h == 143) return {0.76f, -2.36f};
            return {3.12f, 0.0f};
        }
    };
    // cm2, R-90 minus R-30.
    auto fromR30 = [](int series, int h) -> float {
        switch (series) {
        case 1:
        case 2: return -4.24f;
        case 6:
            if (h == 169 || h == 275) return 0.46f;
            if (h == 196 || h == 249 || h == 302) return -0.46f;
            return 0.0f;
        case 7:
            if (h == 143) return -10.065f;
            if (h == 169 || h == 222 || h == 275) return -3.075f;
            if (h <= 309) return -4.24f;
            return -2.79f;
        default:
            if (h == 116) return -1.8f;
            if (h == 143) return -2.36f;
            return 0.0f;
        }
    };
    int checked = 0;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        if (!e.HasR90 || e.Key.Wood != 1) continue;
        SCOPED_TRACE(e.Designation);
        CrossSectionFile f30{}, f60{}, f90{};
        ASSERT_TRUE(Selected(SelectCatalogueElementR30B, e, f30));
        ASSERT_TRUE(Selected(SelectCatalogueElementR60B, e, f60));
        ASSERT_TRUE(Selected(SelectCatalogueElementR90B, e, f90));
        const auto [from0, from60] = differences(e.Key.Series, e.HeightMm);
        EXPECT_NEAR(f90.FillArea - ColdRecord(e).FillArea, from0, 0.001f);
        EXPECT_NEAR(f90.FillArea - f60.FillArea, from60, 0.001f);
        EXPECT_NEAR(f90.FillArea - f30.FillArea, fromR30(e.Key.Series, e.HeightMm), 0.001f) << "R-30";
        ++checked;
    }
    EXPECT_EQ(checked, 47);
}

namespace {

// Characteristic values of a grade (N/mm2): f_m, f_t0, f_t90, f_c0, f_c90, f_v, f_r, E_0,mean, G_mean.
// GL24h is at least C24 everywhere; C30 and GL24h each exceed the other somewhere (GL24h in shear
// and compression, C30 in bending and tension).
std::vector<float> GradeValues(int material) {
    switch (material) {
    case 0: return {24.0f, 14.0f, 0.4f, 21.0f, 2.5f, 2.0f, 1.1f, 11000.0f, 690.0f};
    case 1: return {30.0f, 18.0f, 0.4f, 23.0f, 2.7f, 2.0f, 1.1f, 12000.0f, 750.0f};
    case 2: return {24.0f, 16.5f, 0.5f, 24.0f, 2.7f, 2.5f, 1.1f, 11600.0f, 720.0f};
    default: return std::vector<float>(9, 1e9f);  // the acoustic board is never part of a fire section
    }
}

bool NowhereStronger(int fireMaterial, int coldMaterial) {
    const std::vector<float> f = GradeValues(fireMaterial), c = GradeValues(coldMaterial);
    for (size_t i = 0; i < f.size(); ++i)
        if (f[i] > c[i]) return false;
    return true;
}

// Empty when no layer of `fire` is thicker, wider, in wider contact, with a larger cross share or of
// a grade stronger anywhere than the same layer of `cold` (the two line up from the top), the top
// row is no thicker or wider, and every block joint of the cold element above a kept layer is still
// there.
std::string StrongerThanCold(const CrossSectionFile &cold, const CrossSectionFile &fire) {
    const int k = cold.LayerCount - fire.LayerCount;
    if (k <= 0) return "no charred layer";
    for (int i = 0; i < fire.LayerCount; ++i) {
        const CrossSectionFileLayer &c = cold.Layers[i + k], &f = fire.Layers[i];
        const std::string at = " of layer " + std::to_string(i + 1);
        if (f.CrossFlag != c.CrossFlag) return "cross flag" + at;
        if (f.Thickness > c.Thickness) return "thicker" + at;
        if (f.NetWidth > c.NetWidth) return "wider" + at;
        if (i > 0 && f.ContactWidth > c.ContactWidth) return "wider contact" + at;
        if (f.CrossFlag && f.CrossShare > c.CrossShare) return "larger cross share" + at;
        if (!NowhereStronger(f.MaterialIndex, c.MaterialIndex)) return "stronger grade" + at;
    }
    if (fire.TopRowOn && (!cold.TopRowOn || fire.TopRowD > cold.TopRowD || fire.TopRowB > cold.TopRowB))
        return "top cross row";
    for (int j = k + 1; j < cold.LayerCount; ++j)
        if (cold.BlockJointStates[j] == 1 && fire.BlockJointStates[j - k] != 1)
            return "block joint on top of cold layer " + std::to_string(j) + " lost";
    return "";
}

}  // namespace

// Charring takes wood away and adds none: over every record of every fire class, each kept layer is
// at most what the cold element has at that place, and the joints that weaken the cold element in
// shear weaken its fire section too. The fire design would otherwise rely on resistance the element
// does not have.
TEST(CatalogueFireClasses, NoFireSectionIsStrongerThanWhatIsLeftOfItsColdElement) {
    struct FireClass {
        const char *name;
        void (*select)(const CatalogueKey &);
        int keys;
    };
    const FireClass classes[] = {{"R-30", SelectCatalogueElementR30B, 1048},
                                 {"R-60", SelectCatalogueElementR60B, 488},
                                 {"R-90", SelectCatalogueElementR90B, 94}};
    for (const FireClass &c : classes) {
        int keys = 0;
        for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
            CrossSectionFile fire{};
            if (!Selected(c.select, e, fire)) continue;
            ++keys;
            EXPECT_EQ(StrongerThanCold(ColdRecord(e), fire), "") << c.name << " " << e.Designation;
        }
        EXPECT_EQ(keys, c.keys) << c.name;
    }
}

// Block joints: the flange over the ribs of the taller Morna Q3 and of Tiska Q3 is block-glued, and
// its joint to the layer above halves the shear strength there; the fire sections keep it.
TEST(CatalogueFireClasses, BlockJointsOfTheColdElementsAndTheirFireSections) {
    auto jointAt = [](const CrossSectionFile &f) {
        for (int j = 1; j < f.LayerCount; ++j)
            if (f.BlockJointStates[j] == 1) return j;
        return 0;
    };
    int cold = 0, withR30 = 0;
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        const CrossSectionFile f = ColdRecord(e);
        const int j = jointAt(f);
        if (j == 0) continue;
        SCOPED_TRACE(e.Designation);
        ++cold;
        EXPECT_TRUE(e.Key.Series == 6 || e.Key.Series == 7);
        EXPECT_EQ(f.Layers[j - 1].NetWidth, 335) << "the joint lies on the flange";
        EXPECT_EQ(f.Layers[j - 1].CrossFlag, 0);
        if (e.HasR30) ++withR30;
    }
    EXPECT_EQ(cold, 286) << "keys of the 250 cold records with a block joint";
    EXPECT_EQ(withR30, 286);
    // Named in the fire tables: "Tiska Q3 Z1 335 GE FI" at 60 minutes has it at interface 2.
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        if (e.Designation != "Tiska Q3 Z1 335 GE FI") continue;
        CrossSectionFile f60{};
        ASSERT_TRUE(Selected(SelectCatalogueElementR60B, e, f60));
        EXPECT_EQ(jointAt(f60), 2);
        EXPECT_EQ(jointAt(ColdRecord(e)), 5);
    }
}

// The BSSH layer is a layer of the element: a fire section keeps it as long as that layer is still
// an inner one, under its new number, and says "kein BSSH" once the fire took it or left it lowest.
// The profiled elements that share the section of a closed one lay it where the closed one does.
TEST(CatalogueFireClasses, TheBsshLayerStaysWithItsLayerInEveryFireSection) {
    auto bsshLayer = [](const CrossSectionFile &f) {
        for (int i = 1; i + 1 < f.LayerCount; ++i)
            if (f.BsshState[i] == 1) return i + 1;
        return 0;
    };
    const std::pair<const char *, void (*)(const CatalogueKey &)> classes[] = {
        {"R-30", SelectCatalogueElementR30B}, {"R-60", SelectCatalogueElementR60B}, {"R-90", SelectCatalogueElementR90B}};
    for (const auto &[name, select] : classes) {
        int kept = 0;
        for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
            CrossSectionFile fire{};
            if (!Selected(select, e, fire)) continue;
            const CrossSectionFile cold = ColdRecord(e);
            const int k = cold.LayerCount - fire.LayerCount, layer = bsshLayer(cold) - k;
            const int expected = layer >= 2 && layer < fire.LayerCount ? layer : 0;
            EXPECT_EQ(bsshLayer(fire), expected) << name << " " << e.Designation;
            if (fire.LayerCount > 1) EXPECT_EQ(fire.BsshState[0], expected == 0) << name << " " << e.Designation;
            kept += expected != 0;
        }
        SCOPED_TRACE(name);
        EXPECT_GT(kept, 0);
    }
}
