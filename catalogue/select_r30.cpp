// Fire class "R-30": the store of the 770 sections left after 30 minutes of fire from below and the
// selection of element types B and C. Every element with an additional layer, every closed soffit
// and every acoustic-classic element keeps a section; the others have no R-30 design.
#include "catalogue/catalogue.h"
#include "program/embedded.h"

#include <vector>

QDM_EMBEDDED(CatalogueR30CopyA);
QDM_EMBEDDED(CatalogueR30CopyB);
QDM_EMBEDDED(CatalogueR30CopyC);
QDM_EMBEDDED(CatalogueR30Offsets);

const FireCatalogueStore &CatalogueR30Store() {
    static const FireCatalogueStore store = {
        {CatalogueR30CopyA, CatalogueR30CopyB, CatalogueR30CopyC}, CatalogueR30CopyB_size, CatalogueR30Offsets,
        CatalogueR30Offsets_size};
    return store;
}

namespace {

// Cold record number -> R-30 record position: the R-30 records follow the cold records of the same
// elements in their order, one for one.
const std::vector<int> &R30NumberOfCold() {
    static const std::vector<int> table = [] {
        std::vector<bool> hasR30(CatalogueR0RecordCount + 1, false);
        for (const CatalogueKeyEntry &e : CatalogueKeyTable())
            if (e.HasR30 && e.RecordNumber >= 1 && e.RecordNumber <= CatalogueR0RecordCount)
                hasR30[size_t(e.RecordNumber)] = true;
        std::vector<int> numbers(CatalogueR0RecordCount + 1, 0);
        int next = 0;
        for (int k = 1; k <= CatalogueR0RecordCount; ++k)
            if (hasR30[size_t(k)]) numbers[size_t(k)] = ++next;
        return numbers;
    }();
    return table;
}

} // namespace

int CatalogueR30RecordNumber(int r0RecordNumber) {
    const std::vector<int> &table = R30NumberOfCold();
    if (r0RecordNumber < 1 || r0RecordNumber >= int(table.size())) return 0;
    return table[size_t(r0RecordNumber)];
}

int CatalogueR30RecordOf(const CatalogueKeyEntry &entry) {
    return entry.HasR30 ? CatalogueR30RecordNumber(entry.RecordNumber) : 0;
}

void SelectCatalogueElementR30B(const CatalogueKey &key) {
    SelectFireCatalogueElement(CatalogueR30Store(), 'B', key, CatalogueR30RecordOf);
}
void SelectCatalogueElementR30C(const CatalogueKey &key) {
    SelectFireCatalogueElement(CatalogueR30Store(), 'C', key, CatalogueR30RecordOf);
}
