// Selection of fire class "R-30": the key of the Material tab selects the fire-reduced record of the
// element's cold record, or finds that the element has no R-30 design. Types B and C read their own,
// byte-identical copies of the records.
#include "catalogue/catalogue.h"
#include "data/data.h"
#include "data/embedded.h"
#include "input/input.h"

#include <vector>

// Start offsets of the 770 records, four bytes little-endian each, packed with the copies.
QDM_EMBEDDED(CatalogueR30Offsets);

namespace {

// Cold record number -> R-30 record number: the R-30 records follow the cold records of the same
// elements in their order, one for one.
const std::vector<int> &R30NumberOfCold() {
    static const std::vector<int> table = [] {
        std::vector<bool> hasR30(CatalogueR0RecordCount + 1, false);
        for (const CatalogueKeyEntry &e : CatalogueKeyTable())
            if (e.hasR30 && e.recordNumber >= 1 && e.recordNumber <= CatalogueR0RecordCount)
                hasR30[size_t(e.recordNumber)] = true;
        std::vector<int> numbers(CatalogueR0RecordCount + 1, 0);
        int next = 0;
        for (int k = 1; k <= CatalogueR0RecordCount; ++k)
            if (hasR30[size_t(k)]) numbers[size_t(k)] = ++next;
        return numbers;
    }();
    return table;
}

void SelectCatalogueElementR30(char elementType, const CatalogueKey &key) {
    FireDesignAvailableFlag = 1;
    if (key.wood != 1 && key.wood != 2) return;
    // The same branches as the cold selection clear the fill flag, before the key is looked up.
    if (key.series == 3 && key.profile >= 1 && key.profile <= 4) FillPresentFlag = 0;
    if (key.series == 5 && key.profile >= 1 && key.profile <= 3 && key.layerClass == AdditionalLayerClassNone)
        FillPresentFlag = 0;
    const CatalogueKeyEntry *entry = FindCatalogueKey(key);
    if (!entry) return;
    const int number = CatalogueR30RecordNumber(entry->recordNumber);
    if (!entry->hasR30 || number == 0) {
        FireDesignAvailableFlag = 0;
        return;
    }
    CatalogueRecordPosition position = CatalogueR30CopyStart(elementType);
    position.offset = CatalogueR30RecordOffset(number);
    SelectedCatalogueRecord = position;
    ElementDesignation = entry->designation;
    CatalogueRecordSelectedFlag = 1;
}

} // namespace

int CatalogueR30RecordNumber(int r0RecordNumber) {
    const std::vector<int> &table = R30NumberOfCold();
    if (r0RecordNumber < 1 || r0RecordNumber >= int(table.size())) return 0;
    return table[size_t(r0RecordNumber)];
}

CatalogueRecordPosition CatalogueR30CopyStart(char elementType) {
    switch (elementType) {
    case 'B': return {CatalogueR30CopyB, CatalogueR30CopyB_size, 0};
    case 'C': return {CatalogueR30CopyC, CatalogueR30CopyC_size, 0};
    default: return {nullptr, 0, 0};
    }
}

uint32_t CatalogueR30RecordOffset(int recordNumber) {
    const size_t at = size_t(recordNumber - 1) * 4;
    if (recordNumber < 1 || at + 4 > CatalogueR30Offsets_size) return 0;
    const unsigned char *q = CatalogueR30Offsets + at;
    return uint32_t(q[0]) | uint32_t(q[1]) << 8 | uint32_t(q[2]) << 16 | uint32_t(q[3]) << 24;
}

void SelectCatalogueElementR30B(const CatalogueKey &key) { SelectCatalogueElementR30('B', key); }
void SelectCatalogueElementR30C(const CatalogueKey &key) { SelectCatalogueElementR30('C', key); }
