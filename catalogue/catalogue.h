// Element catalogue and element selection: the selection keys of the Material tab, the table of the
// 1272 keys with their designations and records, the selections of fire classes "R-0", "R-60" and
// "R-90" and the reader of the built-in records. Qt-free; the Material-tab handlers read the controls
// and call in here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct CrossSectionFile;

// --- selection keys (catalogue_keys.cpp)

// Additional-layer classes of AdditionalLayerCombo; a text of no class (empty, another language)
// gives AdditionalLayerClassUnknown.
enum AdditionalLayerClass : int {
    AdditionalLayerClassUnknown = -1,
    AdditionalLayerClassNone = 0,
    AdditionalLayerClassZ1 = 1,
    AdditionalLayerClassZ1p = 2,
    AdditionalLayerClassZ2 = 3,
    AdditionalLayerClassZ3 = 4,
};

// The five Material-tab values the selection of every fire class reads: the item indices of
// ElementSeriesCombo (9), ElementHeightCombo (10), SoffitWoodCombo (11), SoffitProfileCombo (12)
// and the class of the text of AdditionalLayerCombo (13).
struct CatalogueKey {
    int Series;
    int Height;
    int Wood;
    int Profile;
    int LayerClass;
};

// One leaf of the selection: the key, the height its list position stands for, the designation,
// the record (number 1..994, the same position in every copy) and whether the fire classes
// "R-30", "R-60" and "R-90" hold a record for it.
struct CatalogueKeyEntry {
    CatalogueKey Key; // series 3 does not read the class: LayerClass is AdditionalLayerClassNone there
    int HeightMm;
    int RecordNumber;
    std::string Designation;
    bool HasR30;
    bool HasR60;
    bool HasR90;
};

constexpr int CatalogueR0RecordCount = 994;
constexpr int CatalogueKeyCount = 1272;

// The 1272 keys that have an "R-0" record, in the order of their records in a copy.
const std::vector<CatalogueKeyEntry> &CatalogueKeyTable();

// The entry of a key, or nullptr when the key has no record (series 3 ignores the class).
const CatalogueKeyEntry *FindCatalogueKey(const CatalogueKey &key);

// Class of an additional-layer text, compared byte for byte with the TextTable entries of the
// current language (the caller passes TextTable, indexed by line position).
int AdditionalLayerClassOfText(std::string_view text, std::span<const std::string> textTable);

// --- built-in records (catalogue_records.cpp)

// A read position in one copy of the records; never read beyond CopySize.
struct CatalogueRecordPosition {
    const unsigned char *Copy;
    size_t CopySize;
    size_t Offset;
};

// The copy of element type 'A', 'B' or 'C' (any other type gives an empty copy).
CatalogueRecordPosition CatalogueR0CopyStart(char elementType);

// Offset of record k (1..994) within each copy; 0 for a number outside the catalogue.
uint32_t CatalogueR0RecordOffset(int recordNumber);

// Reads the record at `position` and leaves the position on the first byte after it. A record that
// does not fit in the rest of its copy gives false and leaves the position unchanged.
bool ReadCatalogueRecord(CatalogueRecordPosition &position, CrossSectionFile &out);

// --- selection of fire class "R-0" (select_r0.cpp)

// Outputs of the selection, kept until the next run.
extern CatalogueRecordPosition SelectedCatalogueRecord;
extern std::string ElementDesignation;
extern int32_t CatalogueRecordSelectedFlag;
extern int32_t FireDesignAvailableFlag;
// FillPresentFlag (input/input.h): the selection only ever clears it, since series 3 and 5 carry no fill.

// The start every selection of every fire class makes: FireDesignAvailableFlag := 1; for a wood of
// the catalogue (1 or 2) the fill rule of series 3 and 5 and the key's entry; nullptr otherwise.
const CatalogueKeyEntry *StartCatalogueSelection(const CatalogueKey &key);
// Looks the key up in the catalogue of the element type's copy: FireDesignAvailableFlag := 1;
// FillPresentFlag := 0 on the way through series 3 and series 5 without an additional layer; at a key
// with a record SelectedCatalogueRecord, ElementDesignation and CatalogueRecordSelectedFlag := 1.
void SelectCatalogueElementR0A(const CatalogueKey &key);
void SelectCatalogueElementR0B(const CatalogueKey &key);
void SelectCatalogueElementR0C(const CatalogueKey &key);

// --- fire classes "R-30", "R-60" and "R-90" (fire_selection.cpp, select_r30.cpp, select_r60.cpp,
// select_r90.cpp)
// A fire catalogue is a record store per element type (three byte-equal copies) with the record
// start offsets, and a table from key to record position or "not available".
struct FireCatalogueStore {
    const unsigned char *Copies[3]; // element types A, B, C
    size_t CopySize;
    const unsigned char *Offsets;   // four bytes little-endian per record
    size_t OffsetsSize;
};

// Records in the store, from the offset table.
int FireCatalogueRecordCount(const FireCatalogueStore &store);
// Read position of record `position` (1..count) in the copy of type 'A', 'B' or 'C', bounded by
// the record's own end (the next record's start or the end of the store); a position outside the
// store gives an empty position.
CatalogueRecordPosition FireCatalogueRecord(const FireCatalogueStore &store, char elementType, int position);

// The run every fire-class selection makes: FireDesignAvailableFlag := 1; the fill rule of series
// 3 and 5; then, for a key of the cold catalogue, its record (`recordOf` gives its position, 0 for
// not available) or FireDesignAvailableFlag := 0. A key outside the cold catalogue changes nothing
// more.
void SelectFireCatalogueElement(const FireCatalogueStore &store, char elementType, const CatalogueKey &key,
                                int (*recordOf)(const CatalogueKeyEntry &entry));

// Fire class "R-30": 770 records, the sections left after 30 minutes of fire from below, one per
// cold record of an element with an R-30 design and in the cold records' order. Element types B and
// C read byte-equal copies; type A has no R-30 selection (a chosen series always shows type B).
constexpr int CatalogueR30RecordCount = 770;
const FireCatalogueStore &CatalogueR30Store();
// The R-30 record position (1..770) of cold record k (1..994); 0 when that element has no R-30 design.
int CatalogueR30RecordNumber(int r0RecordNumber);
// Record position of a cold-catalogue key in the R-30 store, 0 when its element has no R-30 design
// (a standard series with "reflektierend" or "Akustik" and no additional layer).
int CatalogueR30RecordOf(const CatalogueKeyEntry &entry);
void SelectCatalogueElementR30B(const CatalogueKey &key);
void SelectCatalogueElementR30C(const CatalogueKey &key);

// Fire class "R-60": 338 records.
constexpr int CatalogueR60RecordCount = 338;
const FireCatalogueStore &CatalogueR60Store();
// Record position 1..338 of a cold-catalogue key in the R-60 store, 0 when it has none.
int CatalogueR60RecordOf(const CatalogueKeyEntry &entry);
void SelectCatalogueElementR60A(const CatalogueKey &key);
void SelectCatalogueElementR60B(const CatalogueKey &key);
void SelectCatalogueElementR60C(const CatalogueKey &key);

// Fire class "R-90": 47 records of the closed-soffit elements with two additional layers.
constexpr int CatalogueR90RecordCount = 47;
const FireCatalogueStore &CatalogueR90Store();
// Record position 1..47 of a cold-catalogue key in the R-90 store, 0 when it has none.
int CatalogueR90RecordOf(const CatalogueKeyEntry &entry);
void SelectCatalogueElementR90A(const CatalogueKey &key);
void SelectCatalogueElementR90B(const CatalogueKey &key);
void SelectCatalogueElementR90C(const CatalogueKey &key);

// The selection built into the program for fire class 30, 60 or 90 and element type 'A', 'B' or
// 'C'; nullptr while that catalogue is not part of the program.
using CatalogueSelection = void (*)(const CatalogueKey &key);
CatalogueSelection BuiltInFireClassSelection(int fireClass, char elementType);

// --- Material tab (_ui files)
// The element choice of the Material tab on the main window: the dependent choice lists and their
// completeness checks (element_choice_lists_ui.cpp), the element banner and the Material-tab picture
// (element_banner_ui.cpp), and loading the chosen record through the loader's entries, an
// invisible editor without a window (catalogue_loader_ui.cpp). None takes arguments: they read the
// controls and the shared state.

// Change detection of the Material tab: the choices last handled.
extern int32_t ElementSelectedFlag;
struct ElementChoiceTexts {
    std::string Series;
    std::string Wood;
    std::string Profile;
};
extern ElementChoiceTexts LastElementTexts;
extern std::string LastFireClassText;
extern int32_t LastElementTypeState;
extern uint8_t ElementHeightIndex;
extern uint8_t AdditionalLayerIndex;
extern int32_t AdditionalLayerChangedFlag;
// Picture shown in the sketch control while the Material tab is open.
extern int32_t MaterialTabPicture;
// The change detection and the picture above back to their start values.
void ResetElementChoiceState();

// 1 when the Material tab held a complete choice at the last CheckMaterialTabComplete.
extern int32_t MaterialTabCompleteFlag;
// The series for which the height and profile lists were built last (0 at start).
extern int32_t ListsSeriesIndex;
// The height and series texts kept by StoreElementChoiceTexts (read nowhere else).
extern std::string StoredHeightText;
extern std::string StoredSeriesText;
// Title, usage and fire-note line of the element banner, kept from call to call.
extern std::string ElementBannerLines[3];

void UpdateElementLists();
void UpdateHeightListForAdditionalLayer();
void CheckMaterialTabComplete();
void IsMaterialTabComplete();
void UpdateFillCheckbox();
void StoreElementChoiceTexts();
// Banner lines, element banner, result-strip banner and MaterialTabPicture for series s, wood w and
// profile p as UpdateElementLists read them before it reset any list.
void RefreshElementBanner(int s, int w, int p);

void LoadCatalogueElement();
// The self weight (kg/m) of the cold element while the loaded section is its fire section, else 0.
// The accidental design situation acts with the element as built: charring lowers the resistance,
// not the load, so the fire design takes this in place of the reduced section's mass.
extern float FireElementColdMass;
// 1 when the last ApplySectionWidthAndWeight took the self weight of the cold element.
extern int32_t SelfWeightOfColdElement;
// ElementWidth, SelfWeightLineLoad and SelfWeightAreaLoad from the loaded section (its mass, or
// FireElementColdMass where that is set) and ElementLamellaFigure.
void ApplySectionWidthAndWeight();
// The pause, in ms, while the waiting picture stays up after the section values are computed
// (1000 in the program; tests set 0).
extern int32_t CatalogueLoadPauseMs;
// Run once a record is taken over or refused, while the loader still holds its entries (tests read
// them there; the program leaves it empty).
extern void (*CatalogueLoadFinishedHook)();
// The loader's invisible editor: the entries the editor's procedures check and complete a record
// in, before the section model is computed from them. A load starts it afresh.
struct EditorEntriesRecord;
extern EditorEntriesRecord CatalogueLoaderEntries;
// Stand-ins for the selections of the fire classes "R-30", "R-60" and "R-90" by element type A, B, C
// ([class - 1][type]); a set entry takes the place of the built-in one. Where neither exists, every
// element with an "R-0" record counts as not available for fire design in that class.
extern CatalogueSelection FireClassSelections[3][3];
// The key of the Material tab as the controls show it now.
CatalogueKey MaterialTabCatalogueKey();
// --- end Material tab
