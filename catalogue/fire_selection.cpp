// What the selections of the fire classes share: the record stores with their offset tables, read
// positions bounded by a record's own end, the common run (flag, fill rule, entry) and the table of
// the selections built into the program.
#include "catalogue/catalogue.h"
#include "input/input.h"

namespace {

uint32_t Offset(const FireCatalogueStore &store, int position) {
    const unsigned char *q = store.Offsets + size_t(position - 1) * 4;
    return uint32_t(q[0]) | uint32_t(q[1]) << 8 | uint32_t(q[2]) << 16 | uint32_t(q[3]) << 24;
}

int TypeIndex(char elementType) {
    return elementType == 'A' ? 0 : elementType == 'B' ? 1 : elementType == 'C' ? 2 : -1;
}

}  // namespace

int FireCatalogueRecordCount(const FireCatalogueStore &store) { return int(store.OffsetsSize / 4); }

CatalogueRecordPosition FireCatalogueRecord(const FireCatalogueStore &store, char elementType, int position) {
    const int type = TypeIndex(elementType);
    if (type < 0 || position < 1 || position > FireCatalogueRecordCount(store)) return {nullptr, 0, 0};
    const size_t start = Offset(store, position);
    const size_t end = position < FireCatalogueRecordCount(store) ? Offset(store, position + 1) : store.CopySize;
    if (start >= end || end > store.CopySize) return {nullptr, 0, 0};
    return {store.Copies[type], end, start};
}

void SelectFireCatalogueElement(const FireCatalogueStore &store, char elementType, const CatalogueKey &key,
                                int (*recordOf)(const CatalogueKeyEntry &entry)) {
    const CatalogueKeyEntry *entry = StartCatalogueSelection(key);
    if (!entry) return;
    const int position = recordOf(*entry);
    if (position == 0) {
        FireDesignAvailableFlag = 0;
        return;
    }
    SelectedCatalogueRecord = FireCatalogueRecord(store, elementType, position);
    ElementDesignation = entry->Designation;
    CatalogueRecordSelectedFlag = 1;
}

CatalogueSelection BuiltInFireClassSelection(int fireClass, char elementType) {
    const int type = TypeIndex(elementType);
    if (type < 0) return nullptr;
    static const CatalogueSelection r90[3] = {SelectCatalogueElementR90A, SelectCatalogueElementR90B,
                                              SelectCatalogueElementR90C};
    static const CatalogueSelection r60[3] = {SelectCatalogueElementR60A, SelectCatalogueElementR60B,
                                              SelectCatalogueElementR60C};
    // Type A has no R-30 catalogue: the type shows "B" whenever a series is chosen.
    static const CatalogueSelection r30[3] = {nullptr, SelectCatalogueElementR30B, SelectCatalogueElementR30C};
    if (fireClass == 30) return r30[type];
    if (fireClass == 60) return r60[type];
    if (fireClass == 90) return r90[type];
    return nullptr;
}
