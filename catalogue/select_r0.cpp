// Selection of fire class "R-0": turns the Material-tab key into one record of the element type's
// copy and the element's designation. A table lookup of the key, with the fill flag cleared under
// the same conditions as the branches of series 3 and 5 clear it.
#include "catalogue/catalogue.h"
#include "input/input.h"

CatalogueRecordPosition SelectedCatalogueRecord = {nullptr, 0, 0};
std::string ElementDesignation;
int32_t CatalogueRecordSelectedFlag = 0;
int32_t FireDesignAvailableFlag = 0;

const CatalogueKeyEntry *StartCatalogueSelection(const CatalogueKey &key) {
    FireDesignAvailableFlag = 1;
    if (key.Wood != 1 && key.Wood != 2) return nullptr;
    // Series 3 and Morna Q without additional layer carry no fill: the branch clears the flag
    // whatever the height, even when it then finds no record.
    if (key.Series == 3 && key.Profile >= 1 && key.Profile <= 4) FillPresentFlag = 0;
    if (key.Series == 5 && key.Profile >= 1 && key.Profile <= 3 && key.LayerClass == AdditionalLayerClassNone)
        FillPresentFlag = 0;
    return FindCatalogueKey(key);
}

namespace {

void SelectCatalogueElementR0(char elementType, const CatalogueKey &key) {
    const CatalogueKeyEntry *entry = StartCatalogueSelection(key);
    if (!entry) return;
    CatalogueRecordPosition position = CatalogueR0CopyStart(elementType);
    position.Offset = CatalogueR0RecordOffset(entry->RecordNumber);
    SelectedCatalogueRecord = position;
    ElementDesignation = entry->Designation;
    CatalogueRecordSelectedFlag = 1;
}

} // namespace

void SelectCatalogueElementR0A(const CatalogueKey &key) { SelectCatalogueElementR0('A', key); }
void SelectCatalogueElementR0B(const CatalogueKey &key) { SelectCatalogueElementR0('B', key); }
void SelectCatalogueElementR0C(const CatalogueKey &key) { SelectCatalogueElementR0('C', key); }
