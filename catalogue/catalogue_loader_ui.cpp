// Loading the catalogue element chosen on the Material tab: the selection tree of the element type
// and fire class, the chosen record read field by field into the loader's entries (an invisible
// copy of the cross-section editor, with no window), checked and completed there by the editor's
// procedures, the section computed and drawn, and the element width and self weight that follow.
#include "catalogue/catalogue.h"

#include "program/windows.h"
#include "program/texts.h"
#include "program/conventions.h"
#include "gui/gui.h"
#include "input/input.h"
#include "section/section.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

int32_t CatalogueLoadPauseMs = 1000;
void (*CatalogueLoadFinishedHook)() = nullptr;
EditorEntriesRecord CatalogueLoaderEntries;
float FireElementColdMass = 0.0f;
int32_t SelfWeightOfColdElement = 0;
CatalogueSelection FireClassSelections[3][3] = {};

namespace {

constexpr int LoaderFont = 33;
constexpr int LoadingElementPicture = 920;
constexpr int LoadingProjectPicture = 921;
// Where the previous section picture waits while a record is read, in case the record is refused.
constexpr int PreviousSectionPicture = 922;

int State(int control) { return GuiGetState(MainWindow, control); }
std::string Text(int control) { return GuiGetText(MainWindow, control); }
int ChosenFireClass() { return FireClassOfText(Text(FireResistanceChoice)); }


// ---------------------------------------------------------------------------------------------
// The section as it stood before the load: a refused record must leave it as it was.
// ---------------------------------------------------------------------------------------------

struct SectionBefore {
    SectionModelRecord Model;
    bool PictureSaved = false;
};

std::unique_ptr<SectionBefore> SaveSection() {
    auto s = std::make_unique<SectionBefore>();
    s->Model = SectionModel;
    s->PictureSaved = GuiImageExists(1) && GuiCopyImage(1, PreviousSectionPicture);
    return s;
}

void RestoreSection(const SectionBefore &s) {
    SectionModel = s.Model;
    if (s.PictureSaved) GuiCopyImage(PreviousSectionPicture, 1);
    GuiFreeImage(PreviousSectionPicture);
}

// ---------------------------------------------------------------------------------------------
// Steps before and after the record
// ---------------------------------------------------------------------------------------------

void DrawWaitingPicture(int picture, int firstLine, int secondLine) {
    if (!GuiCreateImage(picture, 976, 336)) return;
    if (GuiBeginDrawingImage(picture)) {
        GuiFillTarget(GuiRgb(210, 210, 200));
        GuiSetDrawFont(LoaderFont);
        GuiSetTextBackground(true);
        GuiDrawText(415, 140, TextTable[firstLine], GuiRgb(0, 0, 0));
        GuiDrawText(300, 180, TextTable[secondLine], GuiRgb(0, 0, 0));
        GuiEndDrawing();
    }
    GuiSetControlImage(MainWindow, SketchImageControl, picture);
}

void ShowWaitingPicture() {
    if (LoadingState == 0) {
        bool complete = LastElementTexts.Series != TextTable[608] && LastElementTexts.Wood != TextTable[609] &&
                        LastElementTexts.Profile != TextTable[610];
        if (complete) DrawWaitingPicture(LoadingElementPicture, 611, 612);
    } else if (LoadingState == 1) {
        DrawWaitingPicture(LoadingProjectPicture, 617, 618);
    }
}

void ClearElementInputs() {
    ElementWidth = 0.0f;
    FireElementColdMass = 0.0f;
    SelfWeightLineLoad = 0.0f;
    SelfWeightAreaLoad = 0.0f;
    FillArea = 0.0f;
    FillKind = 0;
    for (int c = 70; c <= 97; ++c) GuiSetText(MainWindow, c, "");
}

// Fire classes whose catalogue is not part of the program: the element, if the "R-0" catalogue
// knows it, is marked as not available for fire design, so nothing of another class is computed.
void FireClassWithoutCatalogue(const CatalogueKey &key) {
    const CatalogueRecordPosition position = SelectedCatalogueRecord;
    const std::string designation = ElementDesignation;
    SelectCatalogueElementR0B(key);
    if (CatalogueRecordSelectedFlag != 1) return;
    SelectedCatalogueRecord = position;
    ElementDesignation = designation;
    CatalogueRecordSelectedFlag = 0;
    FireDesignAvailableFlag = 0;
}

void RunSelectionTree() {
    CatalogueRecordSelectedFlag = 0;
    // Every look-up starts from the user's fill choice: the selections only clear the flag for an
    // element without fill, so an element with fill chosen after one gets the fill back.
    FillPresentFlag = FillChosenFlag;
    int type = -1, fireClass = -1;
    for (int t = 0; t < 3; ++t)
        if (Text(ElementTypeChoice) == LabelTable[185 + t]) type = t;
    if (ChosenFireClass() >= 0) fireClass = ChosenFireClass() / 30;
    if (type < 0 || fireClass < 0) return;
    const CatalogueKey key = MaterialTabCatalogueKey();
    if (fireClass == 0) {
        if (type == 0) SelectCatalogueElementR0A(key);
        if (type == 1) SelectCatalogueElementR0B(key);
        if (type == 2) SelectCatalogueElementR0C(key);
        return;
    }
    CatalogueSelection tree = FireClassSelections[fireClass - 1][type];
    if (!tree) tree = BuiltInFireClassSelection(30 * fireClass, "ABC"[type]);
    if (tree) tree(key);
    else FireClassWithoutCatalogue(key);
}

// The choice can no longer be loaded: the series and the additional layer start again.
void ResetSeriesChoice() {
    GuiSetState(MainWindow, ElementSeriesChoice, 0);
    GuiSetState(MainWindow, AdditionalLayerChoice, 0);
    if (GuiGetItemText(MainWindow, AdditionalLayerChoice, 2) == TextTable[651])
        GuiRemoveItem(MainWindow, AdditionalLayerChoice, 2);
}

void ReportChoiceWithoutRecord() {
    if (CatalogueRecordSelectedFlag != 0 || FireDesignAvailableFlag != 1) return;
    if (State(ElementSeriesChoice) == 0 || Text(ElementHeightChoice) == TextTable[647] ||
        State(SoffitWoodChoice) == 0 || State(SoffitProfileChoice) == 0)
        return;
    GuiMessageBox("Tarvolin QDM", TextTable[650], GUI_MB_OK);
    ResetSeriesChoice();
}

void ApplyFireClassControls() {
    if (ChosenFireClass() == 0) {
        for (int c : {248, 16, 24}) GuiEnableControl(MainWindow, c, true);
        return;
    }
    GuiEnableControl(MainWindow, CrossSectionModeCheck, false);
    GuiSetState(MainWindow, VibrationCheckChoice, 0);
    GuiEnableControl(MainWindow, VibrationCheckChoice, false);
    GuiSetState(MainWindow, GraphicsOutputCheck, 0);
    GuiEnableControl(MainWindow, GraphicsOutputCheck, false);
}

void RememberChoice() {
    if (LoadingState != 0) return;
    LastElementTexts.Series = Text(ElementSeriesChoice);
    LastElementTexts.Wood = Text(SoffitWoodChoice);
    LastElementTexts.Profile = Text(SoffitProfileChoice);
    int height = State(ElementHeightChoice), layer = State(AdditionalLayerChoice);
    ElementHeightIndex = uint8_t(height < 0 ? 0 : height);
    AdditionalLayerIndex = uint8_t(layer < 0 ? 0 : layer);
}

// ---------------------------------------------------------------------------------------------
// The loader's entries: built and put into the state of a new section as the editor does
// ---------------------------------------------------------------------------------------------

void ReadAllEditorFields() {
    BuildLayerGrid();
    ReadEditorFields();
}

// The editor's procedures work on the loader's entries until the load ends; no window is made.
void OpenLoaderEntries(int din, int ec) {
    CurrentEditorWindow = SectionLoaderWindow;
    CatalogueLoaderEntries = EditorEntriesRecord{};
    CurrentEditorEntries = &CatalogueLoaderEntries;
    EditorWindowSide = &kEditorWindowControls;  // the editor's messages (and links the window's side in)
    SectionDrawingWidth = 976;
    SectionDrawingHeight = 336;
    SectionDrawingImage = 1;
    GuiCreateImage(SectionDrawingImage, 976, 336);
    SectionPictureHandle = SectionDrawingImage;
    BuildDesignCodeOptions();
    SetEditorState(EditorDinOption, din);
    SetEditorState(EditorEcOption, ec);

    LoadMaterialTable();
    BuildEditorHeader();
    ReadAllEditorFields();
    BuildFingerJointBoxes();
    ReadBsshFlags();
    ApplyFillKind();
    FinishEditorFields();

    ClearEditorToNewSection();
    SetEditorState(LayerNumberChoice, 2);
    ReadAllEditorFields();
    ReadBsshFlags();
    ApplyFillKind();
    FinishEditorFields();
    SectionFileName = "neu.qxs";
}

void CloseLoaderEntries() {
    CurrentEditorEntries = nullptr;
    CurrentEditorWindow = SectionEditorWindow;
    GuiEnableWindow(MainWindow, true);
}

// ---------------------------------------------------------------------------------------------
// The record into the loader's entries and the model
// ---------------------------------------------------------------------------------------------

// The editor's own way from a stored record, with the loader's steps on the way; then the BSSH
// states read and the fields finished as every rebuild of them ends.
void ReadRecordIntoLoader(const CrossSectionFile &f) {
    PutStoredRecordIntoEditor(f, StoredRecordSource::Catalogue);
    ReadBsshFlags();
    FinishEditorFields();
}

void ComputeLoadedSection() {
    FingerJointStates[0] = uint8_t(EditorState(FingerJointBottomCheck) == 1);
    FingerJointStates[1] = uint8_t(EditorState(FingerJointTopCheck) == 1);
    ApplySectionToAnalysis();
    // As the editor does: its own span (0) and the position last used.
    EvaluateSectionAtPosition(SectionSpanInput, SectionPositionIndex);
    // The waiting picture stays up a moment, so that the change of element can be seen.
    if (CatalogueLoadPauseMs > 0) {
        GuiProcessPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(CatalogueLoadPauseMs));
    }
    DrawCrossSection();
}

// The mass of the cold element of the Material tab's key when a fire class is chosen, else 0.
float ColdElementMassForFireClass() {
    if (ChosenFireClass() == 0) return 0.0f;
    const CatalogueKeyEntry *entry = FindCatalogueKey(MaterialTabCatalogueKey());
    if (!entry) return 0.0f;
    CatalogueRecordPosition position = CatalogueR0CopyStart('B');
    position.Offset = CatalogueR0RecordOffset(entry->RecordNumber);
    CrossSectionFile cold{};
    return ReadCatalogueRecord(position, cold) ? CrossSectionRecordMassPerMetre(cold) : 0.0f;
}

void LoadSelectedRecord(const std::string &designationBefore) {
    const int din = State(DesignCodeDinOption), ec = State(DesignCodeEcOption);
    GuiEnableWindow(MainWindow, false);
    std::unique_ptr<SectionBefore> before = SaveSection();
    OpenLoaderEntries(din, ec);
    // Whatever the build of a new section reported concerned the section before; this record starts
    // with a clean flag, so one refused record never blocks the next load.
    SectionInputError = 0;
    CrossLayerList = CrossLayerListRecord{};
    ResetGammaPassState();
    ResetSectionDefaults();
    HideLayerGrid();
    AcousticReductionApplied = 0;

    CrossSectionFile record{};
    bool told = false;
    if (ReadCatalogueRecord(SelectedCatalogueRecord, record)) {
        ReadRecordIntoLoader(record);
        ShowEditorMessages(ZeroContactJointLines(LayerCount, ContactWidth));
        told = SectionInputError != 0;  // every editor check that failed has shown its message
        if (SectionInputError == 0) ComputeLoadedSection();
    } else {
        SectionInputError = 1;
    }
    if (CatalogueLoadFinishedHook) CatalogueLoadFinishedHook();
    if (SectionInputError == 0) {
        FireElementColdMass = ColdElementMassForFireClass();
        GuiFreeImage(PreviousSectionPicture);
        AfterSectionHook();
        CloseLoaderEntries();
        ComputeLoadsAndDrawLoadSketch();
        // Another tab keeps its sketch; the Material tab shows the new section.
        if (GuiGetState(MainWindow, InputPanel) == 0)
            GuiSetControlImage(MainWindow, SketchImageControl, SectionPictureHandle);
        return;
    }
    // A refused record: the section before stays in force, the program goes on, and the user hears
    // of it once. The choice on the tab no longer matches the section, so it starts again.
    const std::string reason = SectionInputErrorText;
    CloseLoaderEntries();
    RestoreSection(*before);
    ElementDesignation = designationBefore;
    SectionInputError = 0;
    CatalogueRecordSelectedFlag = 0;
    if (!told) {
        std::string text = TextTable[650];
        if (!reason.empty()) text += "\r" + reason;
        GuiMessageBox("Tarvolin QDM", text, GUI_MB_OK);
    }
    ResetSeriesChoice();
    if (GuiGetState(MainWindow, InputPanel) == 0)
        GuiSetControlImage(MainWindow, SketchImageControl, MaterialTabPicture);
}

} // namespace

CatalogueKey MaterialTabCatalogueKey() {
    CatalogueKey key{};
    key.Series = State(ElementSeriesChoice);
    key.Height = State(ElementHeightChoice);
    key.Wood = State(SoffitWoodChoice);
    key.Profile = State(SoffitProfileChoice);
    key.LayerClass = AdditionalLayerClassOfText(Text(AdditionalLayerChoice), TextTable);
    return key;
}

void LoadCatalogueElement() {
    GuiLoadFont(LoaderFont, "Arial", 18);
    ShowWaitingPicture();
    if (State(ElementSeriesChoice) == 0) ClearElementInputs();
    const std::string designationBefore = ElementDesignation;
    RunSelectionTree();
    if (CatalogueRecordSelectedFlag == 1) LoadSelectedRecord(designationBefore);
    ReportChoiceWithoutRecord();
    ApplyFireClassControls();
    RememberChoice();
    UpdateFillCheckbox();
}

void ApplySectionWidthAndWeight() {
    ElementWidth = SectionWidth / 10.0f;
    // Only while the catalogue's fire section is in force: a free section is designed cold.
    const bool fireSection =
        FireElementColdMass > 0.0f && ElementSource == 0 && ChosenFireClass() != 0;
    const float mass = fireSection ? FireElementColdMass : SectionMassPerMetre;
    SelfWeightOfColdElement = fireSection ? 1 : 0;
    SelfWeightLineLoad = mass * 9.81f / 1000.0f;
    // A section of no width has no area load; the value must stay finite for the report.
    SelfWeightAreaLoad = ElementWidth != 0.0f ? SelfWeightLineLoad / ElementWidth * 100.0f : 0.0f;
    if (!std::isfinite(SelfWeightAreaLoad)) SelfWeightAreaLoad = 0.0f;
    ElementLamellaFigure = float(LamellaFigure);
}
