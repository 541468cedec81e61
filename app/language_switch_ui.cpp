// The language switch: makes the language of LanguageIndex current, labels the main window again
// from the same table lines, rebuilds the lists whose entries depend on language and design code,
// keeps every choice, derives the element codes and reads the element again.
#include "app/app.h"
#include "input/input.h"
#include "analysis/analysis.h"
#include "catalogue/catalogue.h"
#include "gui/gui.h"
#include "section/section.h"

#include <string>

namespace {

// The choices that survive the switch.
struct SavedChoices {
    int Series, Height, Wood, Profile, AdditionalLayer, VibrationCheck, LiveLoadCategory, LiveLoadDuration,
        ElementType;
    int Partition[3];
    bool PartitionEnabled[4];  // label 143 and options 25 to 27, re-created below
};

constexpr int PartitionControls[4] = {143, 25, 26, 27};

int State(int control) { return GuiGetState(MainWindow, control); }
std::string Text(int control) { return GuiGetText(MainWindow, control); }

SavedChoices SaveChoices() {
    SavedChoices s{};
    s.Series = State(ElementSeriesChoice);
    s.Height = State(ElementHeightChoice);
    s.Wood = State(SoffitWoodChoice);
    s.Profile = State(SoffitProfileChoice);
    s.AdditionalLayer = State(AdditionalLayerChoice);
    s.VibrationCheck = State(VibrationCheckChoice);
    s.LiveLoadCategory = State(LiveLoadCategoryChoice);
    s.LiveLoadDuration = State(LiveLoadDurationChoice);
    s.ElementType = State(ElementTypeChoice);
    for (int k = 0; k < 3; ++k) s.Partition[k] = State(25 + k);
    for (int k = 0; k < 4; ++k) s.PartitionEnabled[k] = GuiControlEnabled(MainWindow, PartitionControls[k]);
    return s;
}

// A new project's title carries "neu", "nouveau" or "nuovo"; a file name stays.
bool IsNewProjectName(const std::string &name) {
    for (int language = 1; language <= 3; ++language)
        if (name == LabelTableAll[1][language]) return true;
    return false;
}

void RetitleMainWindow() {
    const std::string prefix = "   TARVOLIN QDM v" + ProgramVersion + "  -  ";
    const std::string title = GuiGetWindowTitle(MainWindow);
    if (title.compare(0, prefix.size(), prefix) != 0) return;
    if (IsNewProjectName(title.substr(prefix.size()))) GuiSetWindowTitle(MainWindow, prefix + LabelTable[1]);
}

// Replaces the text of an entry that the list has, keeping its selection; a missing entry is not
// created.
void SetItemText(int control, int index, const std::string &text) {
    if (index < 0 || index >= GuiCountItems(MainWindow, control)) return;
    const int selected = State(control);
    GuiRemoveItem(MainWindow, control, index);
    GuiAddItem(MainWindow, control, index, text);
    GuiSetState(MainWindow, control, selected);
}

void SetItemsFromLabelLines(int control, int firstIndex, int firstLine, int lastLine) {
    for (int line = firstLine; line <= lastLine; ++line) SetItemText(control, firstIndex + line - firstLine, LabelTable[line]);
}

struct CaptionLine {
    int Control, Line;
};

// Every caption BuildMainWindow takes from LabelTable, by control (22 and 151 are set apart).
const CaptionLine Captions[] = {
    {2, 35},    {18, 36},   {19, 37},   {20, 47},   {23, 74},   {24, 170},  {30, 38},   {114, 39},
    {115, 40},  {116, 41},  {117, 42},  {118, 43},  {119, 44},  {120, 45},  {121, 173}, {124, 56},
    {126, 72},  {128, 73},  {130, 106}, {133, 129}, {134, 130}, {135, 138}, {138, 146}, {140, 160},
    {146, 76},  {147, 25},  {148, 48},  {149, 112}, {150, 152}, {157, 3},   {160, 4},   {202, 6},
    {203, 8},   {204, 32},  {205, 33},  {211, 58},  {212, 59},  {213, 60},  {214, 61},  {215, 62},
    {216, 63},  {217, 64},  {218, 115}, {219, 116}, {220, 117}, {221, 118}, {222, 119}, {223, 120},
    {224, 121}, {225, 10},  {226, 14},  {227, 20},  {228, 26},  {229, 29},  {231, 50},  {234, 49},
    {248, 182}, {316, 166}, {319, 51},  {324, 183}, {325, 184},
};

const CaptionLine Tooltips[] = {
    {22, 55}, {24, 171}, {243, 169}, {247, 193}, {317, 167}, {318, 168}, {325, 188},
};

void RelabelCaptionsAndTooltips() {
    for (const CaptionLine &c : Captions) GuiSetText(MainWindow, c.Control, LabelTable[c.Line]);
    for (int command = 273; command <= 277; ++command)
        GuiSetToolBarTooltip(MainWindow, MainToolBar, command, LabelTable[161 + command - 273]);
    for (const CaptionLine &t : Tooltips) GuiSetTooltip(MainWindow, t.Control, LabelTable[t.Line]);
    const int tabLines[4] = {5, 34, 46, 114};
    for (int page = 0; page < 4; ++page) GuiSetTabPageCaption(MainWindow, InputPanel, page, LabelTable[tabLines[page]]);
}

void RelabelFixedLists() {
    SetItemText(ElementSeriesChoice, 0, LabelTable[7]);
    SetItemsFromLabelLines(ElementSeriesChoice, 1, 174, 181);
    SetItemsFromLabelLines(ElementTypeChoice, 1, 185, 187);
    SetItemsFromLabelLines(SoffitWoodChoice, 0, 11, 13);
    SetItemsFromLabelLines(VibrationCheckChoice, 0, 30, 31);
    SetItemsFromLabelLines(LiveLoadDurationChoice, 0, 107, 110);
    SetItemsFromLabelLines(320, 0, 52, 53);
}

// The heights themselves come with the element lists; only the placeholder is relabelled.
void RelabelHeightPlaceholder() {
    const std::string shown = Text(ElementHeightChoice);
    for (int language = 1; language <= 3; ++language)
        if (shown == LabelTableAll[9][language]) {
            SetItemText(10, 0, LabelTable[9]);
            return;
        }
}

// The two acoustic-classic series (items 3 and 4) offer slot profiles instead of the soffit kinds.
void RelabelProfileList(int savedSeries) {
    if (savedSeries == 3 || savedSeries == 4) {
        const char *profiles[4] = {"625-95-30", "625-105-20", "625-126-30", "625-136-20"};
        SetItemText(12, 0, LabelTable[15]);
        for (int k = 0; k < 4; ++k) SetItemText(12, k + 1, profiles[k]);
        return;
    }
    SetItemsFromLabelLines(12, 0, 15, 18);
}

// Three entries, or four with the Z1p layer third.
void RebuildAdditionalLayerList(int savedChoice) {
    const int count = GuiCountItems(MainWindow, AdditionalLayerChoice);
    if (count != 3 && count != 4) return;
    GuiClearItems(MainWindow, AdditionalLayerChoice);
    GuiAddItem(MainWindow, AdditionalLayerChoice, -1, LabelTable[21]);
    GuiAddItem(MainWindow, AdditionalLayerChoice, -1, LabelTable[22]);
    if (count == 4) GuiAddItem(MainWindow, AdditionalLayerChoice, -1, TextTable[630]);
    GuiAddItem(MainWindow, AdditionalLayerChoice, -1, LabelTable[23]);
    GuiSetState(MainWindow, AdditionalLayerChoice, savedChoice);
}

// The category list shows the items of its code in the new language; under EN 1995-1-1 the French
// list has the garage categories F and G before H, so the chosen item is carried over. A list not
// yet filled stays empty. Returns the saved choice as carried over.
int RelabelCategoryList(int savedChoice) {
    const DesignCodeChoice code = ChosenDesignCode();
    const int items = GuiCountItems(MainWindow, LiveLoadCategoryChoice);
    if (items == 0 || (code != DesignCodeDin && code != DesignCodeEc)) return savedChoice;
    int choice = savedChoice;
    if (code == DesignCodeEc) {
        choice = CarryLiveLoadCategoryItem(savedChoice, items == 16, LanguageIndex == 2);
        // The remembered category follows, so that a later refill of the list selects the same one.
        if (choice != savedChoice && LiveLoadCategoryIndex == savedChoice) LiveLoadCategoryIndex = choice;
    }
    FillLiveLoadCategoryList(code);
    return choice;
}

void RelabelFillCheck() {
    GuiSetText(MainWindow, FillDesignCheck, LabelTable[54]);
    if (FillKind == 1) GuiSetText(MainWindow, FillDesignCheck, TextTable[652]);
    if (FillKind == 2) GuiSetText(MainWindow, FillDesignCheck, TextTable[653]);
}

// The partition row is created anew, as one option group, at the places of the language.
void RecreatePartitionRow(const SavedChoices &saved) {
    const bool italian = LanguageIndex == 3;
    if (!GuiOpenControlList(MainWindow, InputPanel, 2)) return;
    for (int control : PartitionControls) GuiRemoveControl(MainWindow, control);
    GuiCreateLabel(MainWindow, 143, italian ? 525 : 535, 124, 120, 20, LabelTable[97]);
    GuiSetControlFont(MainWindow, 143, 1);
    GuiCreateOption(MainWindow, 25, italian ? 608 : 618, 124, italian ? 58 : 48, 20, LabelTable[98], 0, true);
    GuiCreateOption(MainWindow, 26, 670, 124, 66, 20, "0.80 kN/m");
    GuiCreateOption(MainWindow, 27, 747, 124, 65, 20, "1.20 kN/m");
    for (int control : {25, 26, 27}) GuiSetControlFont(MainWindow, control, 3);
    GuiCloseControlList(MainWindow);
    // New controls start enabled; the live-load mode may have disabled the old ones.
    for (int k = 0; k < 4; ++k) GuiEnableControl(MainWindow, PartitionControls[k], saved.PartitionEnabled[k]);
}

void RestoreChoices(const SavedChoices &s, int liveLoadCategory) {
    for (int k = 0; k < 3; ++k) GuiSetState(MainWindow, 25 + k, s.Partition[k]);
    GuiSetState(MainWindow, ElementSeriesChoice, s.Series);
    GuiSetState(MainWindow, ElementHeightChoice, s.Height);
    GuiSetState(MainWindow, SoffitWoodChoice, s.Wood);
    GuiSetState(MainWindow, SoffitProfileChoice, s.Profile);
    GuiSetState(MainWindow, AdditionalLayerChoice, s.AdditionalLayer);
    GuiSetState(MainWindow, VibrationCheckChoice, s.VibrationCheck);
    GuiSetState(MainWindow, LiveLoadCategoryChoice, liveLoadCategory);
    GuiSetState(MainWindow, LiveLoadDurationChoice, s.LiveLoadDuration);
    GuiSetState(MainWindow, ElementTypeChoice, s.ElementType);
}

std::string ProfileCodeOf(const std::string &text) {
    if (text == TextTable[275]) return "";
    if (text == TextTable[276]) return "reflektierend";  // the same code in every language
    return text;
}

std::string WoodCodeOf(const std::string &text) {
    if (text == TextTable[261]) return TextTable[262];
    if (text == TextTable[263]) return TextTable[264];
    return "";
}

std::string AdditionalLayerCodeOf(const std::string &text) {
    for (int line = 454; line <= 460; line += 2)
        if (text == TextTable[line]) return TextTable[line + 1];
    return "";
}

void DeriveElementCodes() {
    LastElementTexts.Wood = Text(SoffitWoodChoice);
    LastElementTexts.Profile = Text(SoffitProfileChoice);
    ElementCodes.AdditionalLayerText = Text(AdditionalLayerChoice);
    ElementCodes.ProfileCode = ProfileCodeOf(LastElementTexts.Profile);
    ElementCodes.WoodCode = WoodCodeOf(LastElementTexts.Wood);
    ElementCodes.AdditionalLayerCode = AdditionalLayerCodeOf(ElementCodes.AdditionalLayerText);
}

void ShowLanguageBanner() {
    const int banners[4] = {7, 7, 700, 701};
    GuiSetControlImage(MainWindow, BannerImageControl, banners[LanguageIndex]);
    MaterialTabPicture = StartPicture;
}

// The catalogue element is read again in the new language. An own cross-section has no catalogue
// element: the loader would take the empty series for "no element" and clear the element width,
// the self weight and every point load.
void ReadElementAgain() {
    CatalogueRecordSelectedFlag = 0;
    if (ElementSource != 0) return;
    UpdateElementLists();
    LoadCatalogueElement();
    ApplySectionWidthAndWeight();
    UpdateElementLists();
    StoreElementChoiceTexts();
}

} // namespace

const char *ToolkitLanguageCode(int languageIndex) {
    switch (languageIndex) {
    case 2: return "fr";
    case 3: return "it";
    default: return "de";
    }
}

void ApplyLanguage() {
    // A damaged project file may carry any number; the program then continues in German.
    if (LanguageIndex < 1 || LanguageIndex > 3) LanguageIndex = 1;
    const SavedChoices saved = SaveChoices();
    // As after any input change; the project is marked as modified at the very end.
    InvalidateResults();
    SelectLanguageTables(LanguageIndex);
    GuiSetLanguage(ToolkitLanguageCode(LanguageIndex));
    RetitleMainWindow();
    RelabelCaptionsAndTooltips();
    RelabelFixedLists();
    RelabelHeightPlaceholder();
    RelabelProfileList(saved.Series);
    RebuildAdditionalLayerList(saved.AdditionalLayer);
    const int liveLoadCategory = RelabelCategoryList(saved.LiveLoadCategory);
    RelabelFillCheck();
    RecreatePartitionRow(saved);
    PlaceMainWindowIndices();
    RestoreChoices(saved, liveLoadCategory);
    DeriveElementCodes();
    UpdateElementLists();
    const int tab = GuiGetState(MainWindow, InputPanel);
    if (tab == 2 || tab == 3) ComputeLoadsAndDrawLoadSketch();
    if (IsNewProjectName(ProjectFileName)) ProjectFileName = LabelTable[1];
    GuiSetText(MainWindow, 151, Text(LiveLoadDurationChoice));
    ShowLanguageBanner();
    ReadElementAgain();
    ProjectSavedFlag = 0;
}
