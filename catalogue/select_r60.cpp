// Fire class "R-60": the store of the 338 sections left after 60 minutes of fire and the selection
// of element types A, B and C. The elements with two additional layers of the heavy series and
// the closed ones with one, and Sonvara Q3 klassik with one from 169 mm, keep enough section.
#include "catalogue/catalogue.h"
#include "program/embedded.h"

#include <map>
#include <tuple>

QDM_EMBEDDED(CatalogueR60CopyA);
QDM_EMBEDDED(CatalogueR60CopyB);
QDM_EMBEDDED(CatalogueR60CopyC);
QDM_EMBEDDED(CatalogueR60Offsets);

const FireCatalogueStore &CatalogueR60Store() {
    static const FireCatalogueStore store = {{CatalogueR60CopyA, CatalogueR60CopyB, CatalogueR60CopyC},
                                             CatalogueR60CopyB_size,
                                             CatalogueR60Offsets,
                                             CatalogueR60Offsets_size};
    return store;
}

namespace {

using Key = std::tuple<int, int, int, int, int>;  // series, height index, wood (0 both), profile, class

// Record positions in stored order: Sonvara Q3 klassik Z1 by profile code, then per series the
// two-layer "Akustik" and "reflektierend" runs of each wood, the closed Z1 run and the closed Z2 run.
std::map<Key, int> BuildPositions() {
    std::map<Key, int> at;
    int position = 1;
    for (int profile = 1; profile <= 4; ++profile)
        for (int index = 1; index <= 13; ++index) at[{4, index, 0, profile, AdditionalLayerClassZ1}] = position++;
    struct Run {
        int profile, wood, layerClass;
    };
    const Run runs[] = {{3, 1, AdditionalLayerClassZ2}, {3, 2, AdditionalLayerClassZ2}, {2, 1, AdditionalLayerClassZ2},
                        {2, 2, AdditionalLayerClassZ2}, {1, 0, AdditionalLayerClassZ1}, {1, 0, AdditionalLayerClassZ2}};
    for (int series : {6, 1, 2, 7, 8}) {
        for (const Run &r : runs) {
            int count = 0;
            for (const CatalogueKeyEntry &e : CatalogueKeyTable())
                if (e.Key.Series == series && e.Key.Profile == r.profile && e.Key.LayerClass == r.layerClass &&
                    e.Key.Wood == (r.wood ? r.wood : 1))
                    ++count;
            for (int index = 0; index < count; ++index)
                at[{series, index, r.wood, r.profile, r.layerClass}] = position++;
        }
    }
    return at;
}

}  // namespace

int CatalogueR60RecordOf(const CatalogueKeyEntry &entry) {
    static const std::map<Key, int> positions = BuildPositions();
    const CatalogueKey &k = entry.Key;
    const bool shared = k.Profile == 1 || k.Series == 4;
    auto it = positions.find({k.Series, k.Height, shared ? 0 : k.Wood, k.Profile, k.LayerClass});
    return it == positions.end() ? 0 : it->second;
}

void SelectCatalogueElementR60A(const CatalogueKey &key) {
    SelectFireCatalogueElement(CatalogueR60Store(), 'A', key, CatalogueR60RecordOf);
}
void SelectCatalogueElementR60B(const CatalogueKey &key) {
    SelectFireCatalogueElement(CatalogueR60Store(), 'B', key, CatalogueR60RecordOf);
}
void SelectCatalogueElementR60C(const CatalogueKey &key) {
    SelectFireCatalogueElement(CatalogueR60Store(), 'C', key, CatalogueR60RecordOf);
}
