// The dependent choice lists of the Material tab (heights and profiles per series, the start of the
// height list per additional layer, the forced element type) and the completeness checks that the
// load tabs, the help popups and the web-page link run before they rely on the chosen element.
#include "catalogue/catalogue.h"

#include "program/windows.h"
#include "program/texts.h"
#include "program/conventions.h"
#include "gui/gui.h"
#include "input/input.h"
#include "section/section.h"

#include <initializer_list>

int32_t MaterialTabCompleteFlag = 0;
int32_t ListsSeriesIndex = 0;
std::string StoredHeightText;
std::string StoredSeriesText;

namespace {


int State(int control) { return GuiGetState(MainWindow, control); }
std::string Text(int control) { return GuiGetText(MainWindow, control); }
void SetState(int control, int state) { GuiSetState(MainWindow, control, state); }
void Enable(int control, bool on) { GuiEnableControl(MainWindow, control, on); }

uint8_t ByteIndex(int state) { return uint8_t(state < 0 ? 0 : state > 255 ? 255 : state); }

void FillList(int control, std::initializer_list<const char *> items) {
    GuiClearItems(MainWindow, control);
    for (const char *item : items) GuiAddItem(MainWindow, control, -1, item);
}

// Full height lists of the series; the trees key on these positions.
void FillHeightList(int series) {
    GuiClearItems(MainWindow, ElementHeightChoice);
    static const char *const upTo435[] = {"143", "169", "196", "222", "249", "275", "302", "309 BV",
                                          "335 BV", "355 BV", "375 BV", "395 BV", "415 BV", "435 BV"};
    switch (series) {
    case 1:
    case 2:
        for (int k = 0; k < 7; ++k) GuiAddItem(MainWindow, ElementHeightChoice, -1, upTo435[k]);
        break;
    case 3: FillList(ElementHeightChoice, {"90", "116", "143"}); break;
    case 4:
    case 6:
        for (const char *h : upTo435) GuiAddItem(MainWindow, ElementHeightChoice, -1, h);
        break;
    case 5: FillList(ElementHeightChoice, {"70", "90", "116", "143"}); break;
    case 7:
        GuiAddItem(MainWindow, ElementHeightChoice, -1, "116");
        for (const char *h : upTo435) GuiAddItem(MainWindow, ElementHeightChoice, -1, h);
        break;
    case 8:
        FillList(ElementHeightChoice, {"90", "116"});
        for (int k = 0; k < 7; ++k) GuiAddItem(MainWindow, ElementHeightChoice, -1, upTo435[k]);
        break;
    default: break;
    }
}

// Profile lists: the four standard items (their first three lines by series) or the acoustic codes.
void FillProfileList(int series) {
    GuiClearItems(MainWindow, SoffitProfileChoice);
    if (series == 3 || series == 4) {
        GuiAddItem(MainWindow, SoffitProfileChoice, -1, TextTable[496]);
        for (const char *code : {"625-95-30", "625-105-20", "625-126-30", "625-136-20"})
            GuiAddItem(MainWindow, SoffitProfileChoice, -1, code);
        return;
    }
    int first = 480;
    switch (series) {
    case 2: first = 496; break;
    case 5: first = 499; break;
    case 6: first = 543; break;
    case 7: first = 587; break;
    case 8: first = 605; break;
    default: break;
    }
    for (int k = 0; k < 3; ++k) GuiAddItem(MainWindow, SoffitProfileChoice, -1, TextTable[first + k]);
    GuiAddItem(MainWindow, SoffitProfileChoice, -1, LabelTable[18]);
}

// The additional-layer code of an additional-layer text of the current language.
std::string LayerCodeOf(const std::string &text) {
    if (text == TextTable[278]) return TextTable[967];
    if (text == TextTable[279]) return TextTable[280];
    if (text == TextTable[281]) return TextTable[282];
    return "";
}

void RebuildListsForSeries(int series, int oldProfile, int oldProfileCount) {
    FillHeightList(series);
    int count = GuiCountItems(MainWindow, ElementHeightChoice);
    int index = ElementHeightIndex < count ? ElementHeightIndex : count - 1;
    ElementHeightIndex = ByteIndex(index);
    SetState(ElementHeightChoice, index);
    FillProfileList(series);
    int newCount = GuiCountItems(MainWindow, SoffitProfileChoice);
    bool sameKind = (oldProfileCount == 4 || oldProfileCount == 5) && oldProfileCount == newCount;
    SetState(SoffitProfileChoice, sameKind && oldProfile >= 0 && oldProfile < newCount ? oldProfile : 0);
    GuiSetControlFont(MainWindow, SoffitProfileChoice, 1);
    // The series handler has put the additional layer back to none; its code must follow, or the
    // sketch label and the report would name the layer of the series before.
    ElementCodes.AdditionalLayerCode = LayerCodeOf(Text(AdditionalLayerChoice));
}

bool Placeholder(const std::string &text, int line) { return text == TextTable[line]; }

// The three tests of a catalogue choice, in their order: 0 when the choice is complete, else the
// TextTable line of the failing message's title. A profile is needed by every series: without
// one the acoustic-classic series 3 and 4 have no record either, and calculating would use the
// section of the element chosen before.
int FirstIncompleteChoice() {
    LastElementTexts.Series = Text(ElementSeriesChoice);
    LastElementTexts.Wood = Text(SoffitWoodChoice);
    LastElementTexts.Profile = Text(SoffitProfileChoice);
    if (Placeholder(LastElementTexts.Series, 320)) return 896;
    if (Placeholder(LastElementTexts.Wood, 321)) return 898;
    if (Placeholder(LastElementTexts.Profile, 322)) return 900;
    return 0;
}

void FailMaterialTab(const std::string &title, const std::string &text) {
    GuiMessageBox(title, text, GUI_MB_OK);
    SetState(InputPanel, 0);
    MaterialTabCompleteFlag = 0;
}

} // namespace

void UpdateElementLists() {
    const int s = State(ElementSeriesChoice);
    // A height list that still holds only the placeholder was never built for a series: a main
    // window built anew (a new start in the same process) must not keep the lists of the old one.
    const bool unbuilt = GuiCountItems(MainWindow, ElementHeightChoice) <= 1 && s >= 1 && s <= 8;
    const bool changed = s != ListsSeriesIndex || unbuilt;
    ListsSeriesIndex = s;
    LastElementTexts.Series = Text(ElementSeriesChoice);
    ElementHeightIndex = ByteIndex(State(ElementHeightChoice));
    const int w = State(SoffitWoodChoice);
    const int p = State(SoffitProfileChoice);
    const int profileCount = GuiCountItems(MainWindow, SoffitProfileChoice);
    AdditionalLayerIndex = ByteIndex(State(AdditionalLayerChoice));
    ElementCodes.AdditionalLayerText = Text(AdditionalLayerChoice);

    if (s <= 0 || s > 8) {
        Enable(ElementTypeChoice, true);
        SetState(ElementTypeChoice, 0);
        GuiClearItems(MainWindow, ElementHeightChoice);
        GuiAddItem(MainWindow, ElementHeightChoice, -1, TextTable[466]);
        SetState(ElementHeightChoice, 0);
        Enable(AdditionalLayerChoice, true);
        Enable(SoffitProfileChoice, true);
        if (changed) {
            FillProfileList(1);
            GuiSetControlFont(MainWindow, SoffitProfileChoice, 1);
        }
        SetState(SoffitProfileChoice, 0);
        Enable(SoffitWoodChoice, true);
        SetState(SoffitWoodChoice, 0);
    } else {
        // Catalogue elements are always looked up as type "B".
        Enable(ElementTypeChoice, true);
        if (State(ElementTypeChoice) != 2) SetState(ElementTypeChoice, 2);
        if (changed) RebuildListsForSeries(s, p, profileCount);
        if (s == 3 || s == 5) {
            Enable(AdditionalLayerChoice, false);
            SetState(AdditionalLayerChoice, 0);
            ElementCodes.AdditionalLayerCode.clear();
        } else {
            Enable(AdditionalLayerChoice, true);
        }
        Enable(SoffitProfileChoice, true);
        Enable(SoffitWoodChoice, true);
    }
    RefreshElementBanner(s, w, p);
}

void UpdateHeightListForAdditionalLayer() {
    const std::string &t = ElementCodes.AdditionalLayerText;
    int layer = -1;  // 0 none, 1 Z1, 2 Z1p, 3 Z2
    if (t == TextTable[277]) layer = 0;
    else if (t == TextTable[278]) layer = 1;
    else if (t == TextTable[279]) layer = 2;
    else if (t == TextTable[281]) layer = 3;
    ElementCodes.AdditionalLayerCode = LayerCodeOf(t);
    if (layer < 0) return;

    // Per series: the first height of the full list and the height that the shorter list starts
    // with; the classes from `shortFrom` on use the shorter list.
    const char *full = nullptr, *shorter = nullptr;
    int shortFrom = 4;
    switch (State(ElementSeriesChoice)) {
    case 1:
    case 2:
    case 6: full = "143"; shorter = "169"; shortFrom = 3; break;
    case 7: full = "116"; shorter = "143"; shortFrom = 2; break;
    case 8: full = "90"; shorter = "116"; shortFrom = 1; break;
    default: return;
    }
    const std::string first = GuiGetItemText(MainWindow, ElementHeightChoice, 0);
    if (layer < shortFrom && first == shorter) {
        GuiAddItem(MainWindow, ElementHeightChoice, 0, full);
        ElementHeightIndex = ByteIndex(ElementHeightIndex + 1);
        SetState(ElementHeightChoice, ElementHeightIndex);
    } else if (layer >= shortFrom && first == full) {
        GuiRemoveItem(MainWindow, ElementHeightChoice, 0);
        if (ElementHeightIndex > 0) --ElementHeightIndex;
        SetState(ElementHeightChoice, ElementHeightIndex);
    }
}

void CheckMaterialTabComplete() {
    if (ElementSource == 1) {
        FailMaterialTab("Eingabe ist nicht vollständig", "Bitte erstellen Sie zuerst Ihren eigenen Querschnitt");
        return;
    }
    if (ElementSource == 2) {
        MaterialTabCompleteFlag = 1;
        return;
    }
    const int failed = FirstIncompleteChoice();
    if (failed != 0)
        FailMaterialTab(TextTable[failed], TextTable[failed + 1]);
    else
        MaterialTabCompleteFlag = 1;
    if (FireDesignAvailableFlag == 0) FailMaterialTab(TextTable[896], TextTable[897]);
}

void IsMaterialTabComplete() {
    if (ElementSource == 1) {
        ElementSelectedFlag = 0;
        return;
    }
    if (ElementSource == 2) {
        ElementSelectedFlag = 1;
        return;
    }
    ElementSelectedFlag = FirstIncompleteChoice() == 0 ? 1 : 0;
}

void UpdateFillCheckbox() {
    constexpr int FillDesignCheck = 22, DensityField = 55;
    if (FillKind == 0) {
        SetState(FillDesignCheck, 0);
        Enable(FillDesignCheck, false);
        GuiSetText(MainWindow, DensityField, "");
        Enable(DensityField, false);
        for (int c : {210, 124, 125}) Enable(c, false);
        return;
    }
    const bool granular = FillKind == 1;
    GuiSetText(MainWindow, FillDesignCheck, TextTable[granular ? 652 : 653]);
    GuiSetControlRect(MainWindow, FillDesignCheck, 838, 15, granular ? 92 : 95, 20);
    SetState(FillDesignCheck, FillPresentFlag == 1 ? 1 : 0);
    GuiSetControlFont(MainWindow, FillDesignCheck, 1);
    Enable(FillDesignCheck, true);
    if (LoadingState == 0 && FillPresentFlag == 0) {
        GuiSetText(MainWindow, DensityField, "");
        Enable(DensityField, false);
        for (int c : {210, 124, 125}) Enable(c, true);
    }
}

void StoreElementChoiceTexts() {
    StoredHeightText = Text(ElementHeightChoice);
    StoredSeriesText = Text(ElementSeriesChoice);
}
