// The selection keys of fire class "R-0": the 1272 leaves of the selection with their designations,
// their records and the fire classes that hold a record for them. The leaves are laid out in the
// order of the records in a copy, so a record's number follows from its place in the run.
#include "catalogue/catalogue.h"
#include "program/conventions.h"

#include <array>

namespace {

constexpr std::array<int, 17> CatalogueHeights = {70,  90,  116, 143, 169, 196, 222, 249, 275,
                                                  302, 309, 335, 355, 375, 395, 415, 435};

// A run of consecutive catalogue heights, the list the height combo holds for a series and class.
struct HeightRun {
    int first;
    int last;
};

constexpr HeightRun NoHeights = {0, -1};

// Height lists of the standard series per class none, Z1, Z1p, Z2.
HeightRun StandardHeights(int series, int layerClass) {
    switch (series) {
    case 1:
    case 2:
        return layerClass == AdditionalLayerClassZ2 ? HeightRun{169, 302} : HeightRun{143, 302};
    case 5:
        return layerClass == AdditionalLayerClassNone ? HeightRun{70, 143} : NoHeights;
    case 6:
        return layerClass == AdditionalLayerClassZ2 ? HeightRun{169, 435} : HeightRun{143, 435};
    case 7:
        return layerClass <= AdditionalLayerClassZ1 ? HeightRun{116, 435} : HeightRun{143, 435};
    case 8:
        return layerClass == AdditionalLayerClassNone ? HeightRun{90, 302} : HeightRun{116, 302};
    default:
        return NoHeights;
    }
}

std::vector<int> HeightsOf(HeightRun run) {
    std::vector<int> out;
    for (int h : CatalogueHeights)
        if (h >= run.first && h <= run.last) out.push_back(h);
    return out;
}

int IndexOf(const std::vector<int> &list, int h) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == h) return int(i);
    return -1;
}

const char *SeriesStem(int series) {
    static const char *const stems[] = {"",         "Velda Q3", "Velda Q4", "Sonvara Q Kl", "Sonvara Q3 Kl",
                                        "Morna Q",  "Morna Q3", "Tiska Q3", "Tiska Q4"};
    return stems[series];
}

const char *ClassPart(int layerClass) {
    switch (layerClass) {
    case AdditionalLayerClassZ1: return "Z1";
    case AdditionalLayerClassZ1p: return "Z1+";
    case AdditionalLayerClassZ2: return "Z2";
    default: return "";
    }
}

const char *WoodWord(int wood) { return wood == 1 ? "FI" : "WT"; }

std::string StandardDesignation(int series, int layerClass, int h, int profile, int wood) {
    static const char *const profiles[] = {"", "GE", "reflektierend", "Akustik"};
    std::string d = SeriesStem(series);
    if (*ClassPart(layerClass)) d += std::string(" ") + ClassPart(layerClass);
    return d + " " + FloatToText(h, 0) + " " + profiles[profile] + " " + WoodWord(wood);
}

std::string AcousticClassicDesignation(int series, int layerClass, int h, int wood) {
    std::string d = SeriesStem(series);
    if (series == 4 && layerClass == AdditionalLayerClassZ1) d += " Z1";
    return d + " " + FloatToText(h, 0) + " " + WoodWord(wood);
}

// Which other fire classes hold a record for a key that has one in "R-0".
void SetFireClasses(CatalogueKeyEntry &e, int heightIndex) {
    const CatalogueKey &k = e.Key;
    const bool heavySeries = k.Series == 1 || k.Series == 2 || k.Series >= 6; // all but 3, 4, 5
    e.HasR30 = k.Series == 3 || k.Series == 4 || k.LayerClass == AdditionalLayerClassZ1 ||
               k.LayerClass == AdditionalLayerClassZ1p || k.LayerClass == AdditionalLayerClassZ2 || k.Profile == 1;
    e.HasR60 = (k.Series == 4 && k.LayerClass == AdditionalLayerClassZ1 && heightIndex >= 1) ||
               (heavySeries && (k.LayerClass == AdditionalLayerClassZ2 ||
                           (k.LayerClass == AdditionalLayerClassZ1 && k.Profile == 1)));
    e.HasR90 = heavySeries && k.LayerClass == AdditionalLayerClassZ2 && k.Profile == 1;
}

void AddLeaf(std::vector<CatalogueKeyEntry> &table, int series, int heightIndex, int wood, int profile,
             int layerClass, int h, int record, std::string designation) {
    CatalogueKeyEntry e{{series, heightIndex, wood, profile, layerClass}, h, record, std::move(designation),
                        false, false, false};
    SetFireClasses(e, heightIndex);
    table.push_back(std::move(e));
}

// The plant lists some low heights of the Morna Q and Tiska Q4 runs last; the closed Morna Q
// elements run in ascending height.
std::vector<int> RunOrder(int series, int soffit, int layerClass, std::vector<int> heights) {
    std::vector<int> low;
    if (layerClass == AdditionalLayerClassNone && series == 5) {
        static const std::vector<int> byRun[5] = {{}, {}, {}, {90, 70}, {70, 90}};
        low = byRun[soffit];
    } else if (layerClass == AdditionalLayerClassNone && series == 8 && soffit == 0) {
        low = {90};
    }
    std::vector<int> out;
    for (int h : heights)
        if (IndexOf(low, h) < 0) out.push_back(h);
    out.insert(out.end(), low.begin(), low.end());
    return out;
}

// Soffits of a standard series in the order of their runs: 0 closed "GE" (one record for both woods),
// 1 "Akustik" spruce, 2 "Akustik" silver fir, 3 "reflektierend" spruce, 4 "reflektierend" silver fir.
void AddStandardRun(std::vector<CatalogueKeyEntry> &table, int &record, int series, int soffit, int layerClass) {
    const std::vector<int> list = HeightsOf(StandardHeights(series, layerClass));
    static const int profileOf[5] = {1, 3, 3, 2, 2};
    static const int woodOf[5] = {0, 1, 2, 1, 2};
    for (int h : RunOrder(series, soffit, layerClass, list)) {
        const int index = IndexOf(list, h);
        const int profile = profileOf[soffit];
        for (int wood = 1; wood <= 2; ++wood) {
            if (woodOf[soffit] != 0 && woodOf[soffit] != wood) continue;
            AddLeaf(table, series, index, wood, profile, layerClass, h, record,
                    StandardDesignation(series, layerClass, h, profile, wood));
        }
        ++record;
    }
}

bool ClassOffered(int series, int layerClass) {
    return !HeightsOf(StandardHeights(series, layerClass)).empty();
}

std::vector<CatalogueKeyEntry> BuildKeyTable() {
    std::vector<CatalogueKeyEntry> table;
    table.reserve(CatalogueKeyCount);
    int record = 1;
    // Acoustic-classic series: one run of 31 records per profile code, both woods on each record.
    const std::vector<int> smallList = {90, 116, 143};
    const std::vector<int> tallList = HeightsOf({143, 435});
    for (int profile = 1; profile <= 4; ++profile) {
        for (int h : {116, 143, 90}) {
            for (int wood = 1; wood <= 2; ++wood)
                AddLeaf(table, 3, IndexOf(smallList, h), wood, profile, AdditionalLayerClassNone, h, record,
                        AcousticClassicDesignation(3, AdditionalLayerClassNone, h, wood));
            ++record;
        }
        for (int layerClass : {int(AdditionalLayerClassNone), int(AdditionalLayerClassZ1)}) {
            for (int h : tallList) {
                for (int wood = 1; wood <= 2; ++wood)
                    AddLeaf(table, 4, IndexOf(tallList, h), wood, profile, layerClass, h, record,
                            AcousticClassicDesignation(4, layerClass, h, wood));
                ++record;
            }
        }
    }
    const int classes[4] = {AdditionalLayerClassNone, AdditionalLayerClassZ1, AdditionalLayerClassZ1p,
                            AdditionalLayerClassZ2};
    for (int series : {5, 6, 1, 2, 7, 8}) {
        AddStandardRun(table, record, series, 0, AdditionalLayerClassNone);
        for (int soffit = 1; soffit <= 4; ++soffit) {
            for (int layerClass : classes) {
                // The "Z1p" build-up exists only behind the acoustic soffit.
                if (layerClass == AdditionalLayerClassZ1p && soffit > 2) continue;
                if (ClassOffered(series, layerClass)) AddStandardRun(table, record, series, soffit, layerClass);
            }
        }
        for (int layerClass : {int(AdditionalLayerClassZ1), int(AdditionalLayerClassZ2)})
            if (ClassOffered(series, layerClass)) AddStandardRun(table, record, series, 0, layerClass);
    }
    return table;
}

} // namespace

const std::vector<CatalogueKeyEntry> &CatalogueKeyTable() {
    static const std::vector<CatalogueKeyEntry> table = BuildKeyTable();
    return table;
}

const CatalogueKeyEntry *FindCatalogueKey(const CatalogueKey &key) {
    for (const CatalogueKeyEntry &e : CatalogueKeyTable()) {
        const CatalogueKey &k = e.Key;
        if (k.Series != key.Series || k.Height != key.Height || k.Wood != key.Wood || k.Profile != key.Profile)
            continue;
        if (k.Series == 3 || k.LayerClass == key.LayerClass) return &e;
    }
    return nullptr;
}

int AdditionalLayerClassOfText(std::string_view text, std::span<const std::string> textTable) {
    // The entries of the spruce "Akustik" branch name all five classes; every other branch holds the
    // same texts for the classes it offers.
    static const int entries[5] = {628, 629, 630, 631, 632};
    if (text.empty()) return AdditionalLayerClassUnknown;
    for (int c = 0; c < 5; ++c) {
        const int index = entries[c];
        if (index < int(textTable.size()) && textTable[index] == text) return c;
    }
    return AdditionalLayerClassUnknown;
}
