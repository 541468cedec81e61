// Fire class "R-90": the store of the 47 sections left after 90 minutes of fire and the selection
// of element types A, B and C. Only the closed-soffit elements with two additional layers of
// Velda Q3, Velda Q4, Morna Q3, Tiska Q3 and Tiska Q4 keep enough section; every other element of
// the cold catalogue is not available.
#include "catalogue/catalogue.h"
#include "program/embedded.h"

QDM_EMBEDDED(CatalogueR90CopyA);
QDM_EMBEDDED(CatalogueR90CopyB);
QDM_EMBEDDED(CatalogueR90CopyC);
QDM_EMBEDDED(CatalogueR90Offsets);

const FireCatalogueStore &CatalogueR90Store() {
    static const FireCatalogueStore store = {{CatalogueR90CopyA, CatalogueR90CopyB, CatalogueR90CopyC},
                                             CatalogueR90CopyB_size,
                                             CatalogueR90Offsets,
                                             CatalogueR90Offsets_size};
    return store;
}

int CatalogueR90RecordOf(const CatalogueKeyEntry &entry) {
    const CatalogueKey &k = entry.Key;
    if (k.Profile != 1 || k.LayerClass != AdditionalLayerClassZ2) return 0;
    // The store runs Morna Q3, Velda Q3, Velda Q4, Tiska Q3, Tiska Q4, each by ascending height,
    // and every height of the series' two-layer list has its record.
    struct Run {
        int series, first, count;
    };
    static const Run runs[] = {{6, 1, 13}, {1, 14, 6}, {2, 20, 6}, {7, 26, 14}, {8, 40, 8}};
    for (const Run &r : runs)
        if (r.series == k.Series && k.Height >= 0 && k.Height < r.count) return r.first + k.Height;
    return 0;
}

void SelectCatalogueElementR90A(const CatalogueKey &key) {
    SelectFireCatalogueElement(CatalogueR90Store(), 'A', key, CatalogueR90RecordOf);
}
void SelectCatalogueElementR90B(const CatalogueKey &key) {
    SelectFireCatalogueElement(CatalogueR90Store(), 'B', key, CatalogueR90RecordOf);
}
void SelectCatalogueElementR90C(const CatalogueKey &key) {
    SelectFireCatalogueElement(CatalogueR90Store(), 'C', key, CatalogueR90RecordOf);
}
