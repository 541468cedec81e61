// Saving and opening a project file on the main window: the controls into a ProjectFile and out to
// a file that replaces the old one only once it is complete, and the reading, which checks the
// whole file first and then replays the input handlers in file order.
#include "analysis/analysis.h"
#include "app/app.h"
#include "catalogue/catalogue.h"
#include "gui/gui.h"
#include "input/input.h"
#include "program/files.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

int State(int control) { return GuiGetState(MainWindow, control); }
std::string Text(int control) { return GuiGetText(MainWindow, control); }
void SetState(int control, int state) { GuiSetState(MainWindow, control, state); }
void SetText(int control, const std::string &text) { GuiSetText(MainWindow, control, text); }

void Enable(std::initializer_list<int> controls, bool enabled) {
    for (int c : controls) GuiEnableControl(MainWindow, c, enabled);
}

void ReadTexts(std::string (&texts)[7], int firstControl) {
    for (int k = 0; k < 7; ++k) texts[k] = Text(firstControl + k);
}

void WriteTexts(const std::string (&texts)[7], int firstControl) {
    for (int k = 0; k < 7; ++k) SetText(firstControl + k, texts[k]);
}

// The name as the dialog gave it, without its folder.
std::string FileNamePart(const std::string &path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ".qdm" is appended unless it stands within the last five characters (case-sensitive).
std::string WithProjectExtension(const std::string &path) {
    const std::size_t from = path.size() >= 5 ? path.size() - 5 : 0;
    return path.find(".qdm", from) == std::string::npos ? path + ".qdm" : path;
}

// A path as the program was given it, made absolute, so that its folder stays known.
std::string Absolute(const std::string &path) {
    if (path.empty() || path.front() == '/') return path;
    char here[4096];
    return getcwd(here, sizeof here) ? std::string(here) + "/" + path : path;
}

void ShowProjectTitle() {
    GuiSetWindowTitle(MainWindow, "   TARVOLIN QDM v" + ProgramVersion + "  -  " + ProjectFileName);
}

// A project file is far smaller; more than this is no project file and is not read in full.
constexpr std::size_t ReadLimitBytes = 1 << 20;

} // namespace

ProjectFile ProjectFileFromControls() {
    ProjectFile p;
    p.GraphicsOutput = State(GraphicsOutputCheck);
    p.SeriesItem = State(ElementSeriesChoice);
    p.TypeItem = State(ElementTypeChoice);
    p.HeightItem = State(ElementHeightChoice);
    p.WoodItem = State(SoffitWoodChoice);
    p.ProfileItem = State(SoffitProfileChoice);
    p.AdditionalLayerItem = State(AdditionalLayerChoice);
    p.ServiceClassItem = State(ServiceClassChoice);
    p.FireResistanceItem = State(FireResistanceChoice);
    p.VibrationCheckItem = State(VibrationCheckChoice);
    p.ProjectName = Text(111);
    p.PositionNumber = Text(110);
    p.SpanCountItem = State(SpanCountChoice);
    p.LeftCantilever = State(18);
    p.RightCantilever = State(19);
    ReadTexts(p.Lengths, 47);
    p.FillPresent = State(FillDesignCheck);
    p.FillDensity = TextToInt(Text(55));
    ReadTexts(p.ExtraDeadLoads, 56);
    p.LiveLoadByCategory = State(LiveLoadByCategoryCheck) == 1 ? 1 : 0;
    if (p.LiveLoadByCategory == 0) {
        ReadTexts(p.LiveLoads, 63);
        p.LiveLoadDurationItem = State(LiveLoadDurationChoice);
        p.LiveLoadPsiItem = State(7);
    } else {
        p.CategoryItem = State(LiveLoadCategoryChoice);
        p.PartitionNone = State(25);
        p.Partition080 = State(26);
        p.Partition120 = State(27);
    }
    p.SnowOn = State(20) == 1 ? 1 : 0;
    if (p.SnowOn == 1) {
        p.SnowLoad = Text(54);
        p.Altitude = TextToInt(Text(112));
        p.ComputeSnow = State(21) == 1 ? 1 : 0;
        if (p.ComputeSnow == 1) {
            p.SnowZoneItem = State(17);
            std::string mu = Text(113);
            CommasToPoints(mu);
            p.ShapeCoefficient = TextToFloat(mu);
        }
    }
    ReadTexts(p.PointG, 70);
    ReadTexts(p.PositionG, 77);
    ReadTexts(p.PointQ, 84);
    ReadTexts(p.PositionQ, 91);
    p.DesignCodeDin = State(DesignCodeDinOption);
    p.DesignCodeEc = State(DesignCodeEcOption);
    p.EcSnowDurationItem = State(320);
    p.EcSnowFactorItem = State(321);
    p.Language = LanguageIndex;
    return p;
}

namespace {

constexpr int OverlongTextLine = 1136;

void ShowSaveFailure(const std::string &why) {
    GuiMessageBox(TextTable[442], TextTable[443] + "\n" + why, GUI_MB_OK, GUI_ICON_INFO);
    ProjectSavedFlag = 0;
}

// What the message quotes of a text too long to save: its start, enough to find the field.
std::string Quoted(const std::string &text) {
    constexpr int shown = 30;
    return CharacterCount(text) > shown ? FirstCharacters(text, shown) + "…" : text;
}

std::string OverlongReason(const std::string &text) {
    std::string why = TextTable[OverlongTextLine];
    for (const auto &[mark, by] : {std::pair<std::string, std::string>{"%1", std::to_string(ProjectTextMaxBytes)},
                                   {"%2", Quoted(text)}})
        if (const std::size_t at = why.find(mark); at != std::string::npos) why.replace(at, mark.size(), by);
    return why;
}

} // namespace

void SaveProjectFile() {
    const std::string chosen =
        GuiSaveFileDialogAsking(TextTable[441], OpenProjectFolder(), TextTable[953], WithProjectExtension, OpenProjectPath);
    const std::string path = WithProjectExtension(chosen);
    // A cancelled dialog keeps the name and path of the project, so the title and the quit
    // question still name it.
    if (path != ".qdm") {
        AdditionalLayerIndex = static_cast<uint8_t>(State(AdditionalLayerChoice));
        ElementCodes.AdditionalLayerText = Text(AdditionalLayerChoice);
        const ProjectFile project = ProjectFileFromControls();
        // A text the file cannot hold whole is not cut without a word: nothing is written.
        const std::string overlong = OverlongProjectText(project);
        if (!overlong.empty()) {
            ShowSaveFailure(OverlongReason(overlong));
        } else {
            std::vector<unsigned char> bytes;
            WriteProjectFile(project, bytes);
            const SaveFileResult result = WriteFileReplacing(path, bytes);
            if (result == SaveFileResult::Saved) {
                ProjectPath = path;
                OpenProjectPath = Absolute(path);
                ProjectFileName = FileNamePart(chosen);
                ShowProjectTitle();
                ProjectSavedFlag = 1;
            } else {
                ShowSaveFailure(TextTable[SaveFileReasonLine(result)]);
            }
        }
    }
    StoreElementChoiceTexts();
    ElementHeightIndex = static_cast<uint8_t>(State(ElementHeightChoice));
}

// ---- Reading: the replay of the handlers, group by group in file order ------------------------

namespace {

struct ExtraHeight {
    int Series;
    const char *Height;       // the special first height of the series
    int FullCount;            // items of the height list with that height
    int PresentLines[3];      // additional-layer texts (TextTable) that keep it; 0 ends the list
};

// The special first heights, as the Material tab's height lists hold them: which additional
// layers keep the height follows the selection keys of the catalogue ("Z1" takes the "90" of
// series 8 off, as the list for the additional layer does).
const ExtraHeight ExtraHeights[] = {
    {6, "143", 14, {277, 278, 279}},
    {7, "116", 15, {277, 278, 0}},
    {8, "90", 9, {277, 0, 0}},
};

void RestoreHeightListStart(const ExtraHeight &e) {
    const std::string &layer = ElementCodes.AdditionalLayerText;
    bool present = false;
    for (int line : e.PresentLines)
        if (line != 0 && layer == TextTable[line]) present = true;
    bool known = false;
    for (int line : {277, 278, 279, 281})
        if (layer == TextTable[line]) known = true;
    if (!known) return;  // another text leaves the list as it is
    const int count = GuiCountItems(MainWindow, ElementHeightChoice);
    if (present && count == e.FullCount - 1) GuiAddItem(MainWindow, ElementHeightChoice, 0, e.Height);
    if (!present && count == e.FullCount) GuiRemoveItem(MainWindow, ElementHeightChoice, 0);
}

void RestoreLayerCode() {
    const std::string &layer = ElementCodes.AdditionalLayerText;
    if (layer == TextTable[277]) ElementCodes.AdditionalLayerCode = "";
    else if (layer == TextTable[278]) ElementCodes.AdditionalLayerCode = TextTable[967];
    else if (layer == TextTable[279]) ElementCodes.AdditionalLayerCode = TextTable[280];
    else if (layer == TextTable[281]) ElementCodes.AdditionalLayerCode = TextTable[282];
}

void DeriveElementCodes() {
    const std::string wood = Text(SoffitWoodChoice);
    ElementCodes.WoodCode = wood == TextTable[447] ? TextTable[448] : wood == TextTable[449] ? TextTable[450] : "";
    const std::string profile = Text(SoffitProfileChoice);
    if (profile == TextTable[451]) ElementCodes.ProfileCode = "";
    else if (profile == TextTable[452]) ElementCodes.ProfileCode = "reflektierend";
    else ElementCodes.ProfileCode = profile;  // "Akustik" and the acoustic codes stand for themselves
    const std::string layer = Text(AdditionalLayerChoice);
    const int layerLines[4][2] = {{454, 455}, {456, 457}, {458, 459}, {460, 461}};
    ElementCodes.AdditionalLayerCode = "";
    for (const auto &pair : layerLines)
        if (layer == TextTable[pair[0]]) ElementCodes.AdditionalLayerCode = TextTable[pair[1]];
}

// Fields 1 to 7: the element, with the lists shaped as its choices shape them.
void RestoreElement(const ProjectFile &p) {
    SetState(GraphicsOutputCheck, p.GraphicsOutput);
    SetState(ElementSeriesChoice, p.SeriesItem);
    SetState(ElementTypeChoice, p.TypeItem);
    UpdateElementLists();
    LoadCatalogueElement();
    ApplySectionWidthAndWeight();
    UpdateElementLists();
    StoreElementChoiceTexts();

    SetState(SoffitWoodChoice, p.WoodItem);
    SetState(SoffitProfileChoice, p.ProfileItem);
    const bool acoustic = Text(SoffitProfileChoice) == LabelTable[18];
    const int layerCount = GuiCountItems(MainWindow, AdditionalLayerChoice);
    if (acoustic && layerCount == 3) GuiAddItem(MainWindow, AdditionalLayerChoice, 2, TextTable[446]);
    if (!acoustic && layerCount == 4) GuiRemoveItem(MainWindow, AdditionalLayerChoice, 2);
    SetState(AdditionalLayerChoice, p.AdditionalLayerItem);
    ElementCodes.AdditionalLayerText = Text(AdditionalLayerChoice);

    for (const ExtraHeight &e : ExtraHeights) {
        if (e.Series != p.SeriesItem) continue;
        RestoreLayerCode();
        RestoreHeightListStart(e);
    }
    UpdateHeightListForAdditionalLayer();
    SetState(ElementHeightChoice, p.HeightItem);

    LastElementTexts.Wood = Text(SoffitWoodChoice);
    AdditionalLayerIndex = static_cast<uint8_t>(State(AdditionalLayerChoice));
    ElementCodes.AdditionalLayerText = Text(AdditionalLayerChoice);
    LoadCatalogueElement();
    ApplySectionWidthAndWeight();
    StoreElementChoiceTexts();
    UpdateElementLists();
    LoadingState = 2;
    DeriveElementCodes();
}

// Fields 8 to 31: options of the Material tab, the static system, the fill and the dead loads.
void RestoreSystem(const ProjectFile &p) {
    SetState(ServiceClassChoice, p.ServiceClassItem);
    SetState(FireResistanceChoice, p.FireResistanceItem);
    SetState(VibrationCheckChoice, p.VibrationCheckItem);
    SetText(111, p.ProjectName);
    SetText(110, p.PositionNumber);
    SetState(SpanCountChoice, p.SpanCountItem);
    ApplySpanCount();
    SetState(18, p.LeftCantilever);
    ApplyCantileverLeft();
    SetState(19, p.RightCantilever);
    ApplyCantileverRight();
    WriteTexts(p.Lengths, 47);
    ClearSketchUpperArea();
    ClearSketchLowerArea();

    FillPresentFlag = p.FillPresent;
    FillChosenFlag = p.FillPresent;
    SetState(FillDesignCheck, p.FillPresent);
    Enable({55, 124, 125, 210}, p.FillPresent == 1);
    SetText(55, p.FillPresent == 1 ? std::to_string(p.FillDensity) : "");
    WriteTexts(p.ExtraDeadLoads, 56);
}

void SetDesignCode(const ProjectFile &p) {
    SetState(DesignCodeDinOption, p.DesignCodeDin);
    SetState(DesignCodeEcOption, p.DesignCodeEc);
    if (p.DesignCodeDin == 0 && p.DesignCodeEc == 0) SetState(DesignCodeDinOption, 1);
}

// The category item means a row of the list of the code and language the project was saved
// with (French has two categories more under EC). Both are put in force before the category is
// restored, so that the item keeps its category and its load.
void UseStoredCodeAndLanguage(const ProjectFile &p) {
    SetDesignCode(p);
    if (p.Language >= 1 && p.Language <= 3) LanguageIndex = static_cast<uint8_t>(p.Language);
    if (p.LiveLoadByCategory != 1) return;
    FillLiveLoadCategoryList(ChosenDesignCode());
}

// Fields 32 and 33: imposed loads free per field or by category.
void RestoreImposedLoads(const ProjectFile &p) {
    SetState(LiveLoadByCategoryCheck, p.LiveLoadByCategory);
    ApplyLiveLoadMode();
    if (p.LiveLoadByCategory == 0) {
        WriteTexts(p.LiveLoads, 63);
        SetState(LiveLoadDurationChoice, p.LiveLoadDurationItem);
        SetState(7, p.LiveLoadPsiItem);
        ApplyLiveLoadDurationClass();
        ApplyLiveLoadCombinationFactors();
        return;
    }
    LiveLoadCategoryIndex = p.CategoryItem;
    SetState(LiveLoadCategoryChoice, p.CategoryItem);
    SetState(25, p.PartitionNone);
    SetState(26, p.Partition080);
    SetState(27, p.Partition120);
    ApplyLiveLoadCategory();
    ApplyPartitionAllowance();
}

// Fields 34 to 36: snow, with the stored shape coefficient kept (LoadingState is not 0).
void RestoreSnow(const ProjectFile &p) {
    SetState(20, p.SnowOn);
    ApplySnowLoadOption();
    if (p.SnowOn != 1) return;
    SetText(54, p.SnowLoad);
    SetText(112, std::to_string(p.Altitude));
    SetState(21, p.ComputeSnow);
    if (p.ComputeSnow == 1) {
        SnowInputMemory[0] = p.SnowZoneItem;
        SetText(113, FloatToText(p.ShapeCoefficient, 2));
    }
    ApplySnowComputeOption();
}

// Snow duration class and factors by the rule of the code in force.
void SetSnowDuration() {
    if (ChosenDesignCode() == DesignCodeDin) {
        const SnowDurationValues v = SnowDurationForAltitude(TextToInt(Text(112)));
        SnowDurationClass = v.DurationClass;
        SnowDurationText = TextTable[v.TextLine];
        SnowPsi0 = v.Psi0;
        SnowPsi2 = v.Psi2;
        return;
    }
    if (SnowInputMemory[1] == 0 || SnowInputMemory[1] == 1) {
        SnowDurationClass = SnowInputMemory[1] == 0 ? 2 : 3;
        SnowDurationText = TextTable[SnowInputMemory[1] == 0 ? 10 : 11];
    }
    if (SnowInputMemory[2] == 0) SnowPsi0 = 0.5f, SnowPsi2 = 0.0f;
    if (SnowInputMemory[2] == 1) SnowPsi0 = 0.7f, SnowPsi2 = 0.2f;
}

// Fields 37 to 69 and the end of the reading.
void RestorePointLoadsAndCode(const ProjectFile &p) {
    WriteTexts(p.PointG, 70);
    WriteTexts(p.PositionG, 77);
    WriteTexts(p.PointQ, 84);
    WriteTexts(p.PositionQ, 91);
    SetDesignCode(p);
    SnowInputMemory[1] = p.EcSnowDurationItem;
    SnowInputMemory[2] = p.EcSnowFactorItem;
    SetSnowDuration();
    UpdateElementLists();
    ConfigureLoadInputsForCode();
    ComputeLoadsAndDrawLoadSketch();
    if (p.Language >= 1 && p.Language <= 3) LanguageIndex = static_cast<uint8_t>(p.Language);
    ShowProjectTitle();
    GuiEnableControl(MainWindow, CalculateButton, false);
    GuiEnableToolBarButton(MainWindow, MainToolBar, 275, false);
    GuiEnableToolBarButton(MainWindow, MainToolBar, 276, false);
    Enable({ShortPrintOption, LongPrintOption}, false);
}

void ApplyProjectFile(const ProjectFile &p) {
    SetState(InputPanel, 0);
    LoadingState = 1;
    if (ResultPanelShownFlag == 1) HideResults();
    for (int c : {9, 8, 10, 11, 12}) SetState(c, 0);
    if (GuiCountItems(MainWindow, AdditionalLayerChoice) == 4) GuiRemoveItem(MainWindow, AdditionalLayerChoice, 2);
    SetState(AdditionalLayerChoice, 0);
    ProjectSavedFlag = 0;
    LiveLoadCategoryIndex = 0;
    SketchCategoryLiveLoad = 0.0f;
    CatalogueRecordSelectedFlag = 0;
    LoadCatalogueElement();

    RestoreElement(p);
    RestoreSystem(p);
    UseStoredCodeAndLanguage(p);
    RestoreImposedLoads(p);
    RestoreSnow(p);
    RestorePointLoadsAndCode(p);

    StoreElementChoiceTexts();
    ElementHeightIndex = static_cast<uint8_t>(State(ElementHeightChoice));
    LoadCatalogueElement();
    LoadingState = 0;
    ApplyLanguage();
    // The snow duration text for the report, now in the language just put in force.
    SetSnowDuration();
    ResultPanelShownFlag = 1;
}

void ShowLoadFailure(const std::string &why) {
    const std::string text = why.empty() ? TextTable[465] : TextTable[465] + "\n" + why;
    GuiMessageBox(TextTable[464], text, GUI_MB_OK, GUI_ICON_INFO);
}

} // namespace

// A cancelled dialog, a file that cannot be read and a file that the checks refuse all leave the
// project exactly as it was: nothing is applied before the whole file has passed.
void LoadProjectFile() {
    std::string path = ProjectPath;
    if (OpenWithDialogFlag != 0) path = GuiOpenFileDialog(TextTable[445], OpenProjectFolder(), TextTable[444]);
    if (path.empty()) return;
    std::vector<unsigned char> bytes;
    // Only a regular file is read: a pipe or a device given as project would block the program.
    if (const ReadFileResult read = ReadRegularFile(path, ReadLimitBytes, bytes); read != ReadFileResult::Read) {
        const int reason = ReadFileReasonLine(read);
        ShowLoadFailure(reason != 0 ? TextTable[reason] : "");
        return;
    }
    ProjectFile project;
    std::string why;
    if (!ParseProjectFile(bytes.data(), bytes.size(), project, why, LanguageIndex)) {
        ShowLoadFailure(why);
        return;
    }
    ProjectPath = path;
    OpenProjectPath = Absolute(path);
    ProjectFileName = FileNamePart(path);
    ApplyProjectFile(project);
}
