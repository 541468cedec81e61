// The built-in records of fire class "R-0": the three copies (element types A, B, C), the record
// start offsets and a reader that never passes the end of its copy.
#include "catalogue/catalogue.h"
#include "program/data.h"
#include "program/embedded.h"
#include "section/section.h"

// Start offsets of the 994 records, four bytes little-endian each, packed with the copies.
QDM_EMBEDDED(CatalogueR0Offsets);

CatalogueRecordPosition CatalogueR0CopyStart(char elementType) {
    switch (elementType) {
    case 'A': return {CatalogueR0CopyA, CatalogueR0CopyA_size, 0};
    case 'B': return {CatalogueR0CopyB, CatalogueR0CopyB_size, 0};
    case 'C': return {CatalogueR0CopyC, CatalogueR0CopyC_size, 0};
    default: return {nullptr, 0, 0};
    }
}

uint32_t CatalogueR0RecordOffset(int recordNumber) {
    const size_t at = size_t(recordNumber - 1) * 4;
    if (recordNumber < 1 || at + 4 > CatalogueR0Offsets_size) return 0;
    const unsigned char *q = CatalogueR0Offsets + at;
    return uint32_t(q[0]) | uint32_t(q[1]) << 8 | uint32_t(q[2]) << 16 | uint32_t(q[3]) << 24;
}

bool ReadCatalogueRecord(CatalogueRecordPosition &position, CrossSectionFile &out) {
    if (!position.Copy || position.Offset >= position.CopySize) return false;
    size_t consumed = 0;
    if (!ParseCrossSectionRecord(position.Copy + position.Offset, position.CopySize - position.Offset, out,
                                 consumed))
        return false;
    position.Offset += consumed;
    return true;
}
