// Loading the catalogue element chosen on the Material tab: the selection tree of the element type
// and fire class, the chosen record read field by field into the hidden section-loader window (an
// invisible copy of the cross-section editor), checked, computed and drawn there, and the element
// width and self weight that follow from the loaded section.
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

void ShowWhole(int control, long long value) { SetEditorText(control, RightAligned(std::to_string(value), 14)); }
void ShowFloat(int control, float value, int decimals) {
    SetEditorText(control, RightAligned(FloatToText(value, decimals), 14));
}

// ---------------------------------------------------------------------------------------------
// The section as it stood before the load: a refused record must leave it as it was.
// ---------------------------------------------------------------------------------------------

struct SectionSnapshot {
    uint8_t layerCount;
    uint8_t crossLayerFlag[9], bsshFlag[9], materialIndex[9];
    float layerThickness[9];
    std::string thicknessText[9];
    int32_t crossShare[11], crossBoardWidth[11], boardWidths[13][9];
    float netWidth[9];
    int32_t layerReserved[9], contactWidth[9], contactWidthAbove[9];
    CrossLayerListRecord crossLayerList;
    float sectionWidth, additionalSelfWeight;
    uint8_t fillKind;
    float fillArea;
    uint8_t fingerJointStates[2];
    int32_t topCrossRowOn, bottomAcousticRowOn;
    float referenceForces[2], sectionSpanInput, materialDivisor, strengthFactors[2];
    uint8_t acousticReductionApplied;
    std::string sectionFileName;
    int32_t lamellaFigure;
    uint8_t newSectionMark;
    int32_t rememberedBsshLayer, rememberedBsshMaterial;
    int32_t materialCount;
    std::string materialNames[kMaxMaterials + 1][12];
    float materialValues[kMaxMaterials + 1][12];
    AppliedLayerMaterialsRecord appliedLayerMaterials;
    int32_t fingerJointsApplied[2], firstLayerMaterial;
    uint8_t appliedJointOptions[9], appliedCrossLayerBoxes[9];
    ExtraRowValuesRecord extraRowValues;
    int32_t sectionPositionIndex;
    float effectiveBendingStiffness, firstPassBendingStiffness, sectionMomentResistances[2];
    float sectionShearResistance, sectionMassPerMetre;
    uint8_t sectionFlipped;
    GammaPassStateRecord gammaPassState;
    float gammaLayerThickness[10], gammaNetWidth[10];
    int32_t gammaContactWidth[10];
    SubSectionRecord subSectionValues[4];
    CrossLayerRecord crossLayerValues[3];
    LayerSectionRecord layerSectionValues[10];
    float neutralAxisHeight;
    int32_t gammaCrossLayerCount, subSectionCount;
    PositionResultTablesRecord positionResultTables;
    ReportAppendixTablesRecord reportAppendixTables;
    UnitUtilisationsRecord unitUtilisations;
    float jointShearFactors[9];
    uint8_t absorberLayerFlags[9];
    int32_t dimensionLineLayers[2];
    float sectionHeight;
    int32_t sectionPictureHandle, sectionDrawingImage, sectionDrawingWidth, sectionDrawingHeight;
    bool pictureSaved;
};

template <typename T, size_t N> void CopyArray(T (&to)[N], const T (&from)[N]) {
    for (size_t k = 0; k < N; ++k) to[k] = from[k];
}
template <typename T, size_t N, size_t M> void CopyArray(T (&to)[N][M], const T (&from)[N][M]) {
    for (size_t k = 0; k < N; ++k) CopyArray(to[k], from[k]);
}

// One list of every value of the section, both ways: `save` copies the program's values into the
// snapshot, otherwise the snapshot goes back.
template <typename A, typename B> void Exchange(A &program, B &kept, bool save) {
    if (save) kept = program;
    else program = kept;
}
template <typename T, size_t N> void Exchange(T (&program)[N], T (&kept)[N], bool save) {
    if (save) CopyArray(kept, program);
    else CopyArray(program, kept);
}
template <typename T, size_t N, size_t M> void Exchange(T (&program)[N][M], T (&kept)[N][M], bool save) {
    if (save) CopyArray(kept, program);
    else CopyArray(program, kept);
}

void ExchangeSection(SectionSnapshot &s, bool save) {
    Exchange(LayerCount, s.layerCount, save);
    Exchange(CrossLayerFlag, s.crossLayerFlag, save);
    Exchange(BsshFlag, s.bsshFlag, save);
    Exchange(MaterialIndex, s.materialIndex, save);
    Exchange(LayerThickness, s.layerThickness, save);
    Exchange(ThicknessText, s.thicknessText, save);
    Exchange(CrossShare, s.crossShare, save);
    Exchange(CrossBoardWidth, s.crossBoardWidth, save);
    Exchange(BoardWidths, s.boardWidths, save);
    Exchange(NetWidth, s.netWidth, save);
    Exchange(LayerReserved, s.layerReserved, save);
    Exchange(ContactWidth, s.contactWidth, save);
    Exchange(ContactWidthAbove, s.contactWidthAbove, save);
    Exchange(CrossLayerList, s.crossLayerList, save);
    Exchange(SectionWidth, s.sectionWidth, save);
    Exchange(AdditionalSelfWeight, s.additionalSelfWeight, save);
    Exchange(FillKind, s.fillKind, save);
    Exchange(FillArea, s.fillArea, save);
    Exchange(FingerJointStates, s.fingerJointStates, save);
    Exchange(TopCrossRowOn, s.topCrossRowOn, save);
    Exchange(BottomAcousticRowOn, s.bottomAcousticRowOn, save);
    Exchange(ReferenceForces, s.referenceForces, save);
    Exchange(SectionSpanInput, s.sectionSpanInput, save);
    Exchange(MaterialDivisor, s.materialDivisor, save);
    Exchange(StrengthFactors, s.strengthFactors, save);
    Exchange(AcousticReductionApplied, s.acousticReductionApplied, save);
    Exchange(SectionFileName, s.sectionFileName, save);
    Exchange(LamellaFigure, s.lamellaFigure, save);
    Exchange(NewSectionMark, s.newSectionMark, save);
    Exchange(RememberedBsshLayer, s.rememberedBsshLayer, save);
    Exchange(RememberedBsshMaterial, s.rememberedBsshMaterial, save);
    Exchange(MaterialCount, s.materialCount, save);
    Exchange(MaterialNames, s.materialNames, save);
    Exchange(MaterialValues, s.materialValues, save);
    Exchange(AppliedLayerMaterials, s.appliedLayerMaterials, save);
    Exchange(FingerJointsApplied, s.fingerJointsApplied, save);
    Exchange(FirstLayerMaterial, s.firstLayerMaterial, save);
    Exchange(AppliedJointOptions, s.appliedJointOptions, save);
    Exchange(AppliedCrossLayerBoxes, s.appliedCrossLayerBoxes, save);
    Exchange(ExtraRowValues, s.extraRowValues, save);
    Exchange(SectionPositionIndex, s.sectionPositionIndex, save);
    Exchange(EffectiveBendingStiffness, s.effectiveBendingStiffness, save);
    Exchange(FirstPassBendingStiffness, s.firstPassBendingStiffness, save);
    Exchange(SectionMomentResistances, s.sectionMomentResistances, save);
    Exchange(SectionShearResistance, s.sectionShearResistance, save);
    Exchange(SectionMassPerMetre, s.sectionMassPerMetre, save);
    Exchange(SectionFlipped, s.sectionFlipped, save);
    Exchange(GammaPassState, s.gammaPassState, save);
    Exchange(GammaLayerThickness, s.gammaLayerThickness, save);
    Exchange(GammaNetWidth, s.gammaNetWidth, save);
    Exchange(GammaContactWidth, s.gammaContactWidth, save);
    Exchange(SubSectionValues, s.subSectionValues, save);
    Exchange(CrossLayerValues, s.crossLayerValues, save);
    Exchange(LayerSectionValues, s.layerSectionValues, save);
    Exchange(NeutralAxisHeight, s.neutralAxisHeight, save);
    Exchange(GammaCrossLayerCount, s.gammaCrossLayerCount, save);
    Exchange(SubSectionCount, s.subSectionCount, save);
    Exchange(PositionResultTables, s.positionResultTables, save);
    Exchange(ReportAppendixTables, s.reportAppendixTables, save);
    Exchange(UnitUtilisations, s.unitUtilisations, save);
    Exchange(JointShearFactors, s.jointShearFactors, save);
    Exchange(AbsorberLayerFlags, s.absorberLayerFlags, save);
    Exchange(DimensionLineLayers, s.dimensionLineLayers, save);
    Exchange(SectionHeight, s.sectionHeight, save);
    Exchange(SectionPictureHandle, s.sectionPictureHandle, save);
    Exchange(SectionDrawingImage, s.sectionDrawingImage, save);
    Exchange(SectionDrawingWidth, s.sectionDrawingWidth, save);
    Exchange(SectionDrawingHeight, s.sectionDrawingHeight, save);
}

std::unique_ptr<SectionSnapshot> SaveSection() {
    auto s = std::make_unique<SectionSnapshot>();
    ExchangeSection(*s, true);
    s->pictureSaved = GuiImageExists(1) && GuiCopyImage(1, PreviousSectionPicture);
    return s;
}

void RestoreSection(SectionSnapshot &s) {
    ExchangeSection(s, false);
    if (s.pictureSaved) GuiCopyImage(PreviousSectionPicture, 1);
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
    for (int f = 0; f < 4; ++f)
        if (Text(FireResistanceChoice) == LabelTable[189 + f]) fireClass = f;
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
    if (GuiGetItemText(MainWindow, AdditionalLayerChoice, 2) == TextTable[651]) GuiRemoveItem(MainWindow, AdditionalLayerChoice, 2);
}

void ReportChoiceWithoutRecord() {
    if (CatalogueRecordSelectedFlag != 0 || FireDesignAvailableFlag != 1) return;
    if (State(ElementSeriesChoice) == 0 || Text(ElementHeightChoice) == TextTable[647] || State(SoffitWoodChoice) == 0 || State(SoffitProfileChoice) == 0) return;
    GuiMessageBox("Tarvolin QDM", TextTable[650], GUI_MB_OK);
    ResetSeriesChoice();
}

void ApplyFireClassControls() {
    if (Text(FireResistanceChoice) == LabelTable[189]) {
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
// The loader window: built and put into the state of a new section as the editor does
// ---------------------------------------------------------------------------------------------

void CreateDesignCodeOption(int control, float y, const char *caption, bool newGroup) {
    GuiCreateOption(SectionLoaderWindow, control, EditorUnits(750), EditorUnits(y), EditorUnits(140), EditorUnits(20),
                    caption, 0, newGroup);
}

void ReadAllEditorFields() {
    BuildLayerGrid();
    ReadEditorFields();
}

void OpenLoaderWindow(int din, int ec) {
    CurrentEditorWindow = SectionLoaderWindow;
    GuiOpenWindow(SectionLoaderWindow, 0, 5, EditorUnits(1000), EditorUnits(955), "Querschnittsprogramm",
                  GUI_WINDOW_TITLE | GUI_WINDOW_INVISIBLE);
    SectionDrawingWidth = 976;
    SectionDrawingHeight = 336;
    SectionDrawingImage = 1;
    GuiCreateImage(SectionDrawingImage, 976, 336);
    SectionPictureHandle = SectionDrawingImage;
    CreateDesignCodeOption(6667, 85, "Berechnung nach DIN", true);
    CreateDesignCodeOption(6668, 105, "Berechnung nach EC", false);
    SetEditorState(6667, din);
    SetEditorState(6668, ec);

    LoadMaterialTable();
    BuildEditorHeader();
    ReadAllEditorFields();
    BuildFingerJointBoxes();
    ReadBsshFlags();
    ApplyFillKind();
    FinishEditorFields();

    ClearEditorToNewSection();
    SetEditorState(6002, 2);
    ReadAllEditorFields();
    ReadBsshFlags();
    ApplyFillKind();
    FinishEditorFields();
    SectionFileName = "neu.qxs";
}

void CloseLoaderWindow() {
    GuiCloseWindow(SectionLoaderWindow);
    CurrentEditorWindow = SectionEditorWindow;
    GuiEnableWindow(MainWindow, true);
}

// ---------------------------------------------------------------------------------------------
// The record, field by field, into the loader window and the model
// ---------------------------------------------------------------------------------------------

struct LayerBuffers {
    int32_t cross[9] = {}, material[9] = {}, share[9] = {}, widths[13][9] = {};
    float thickness[9] = {};
    int32_t net[9] = {}, reserved[9] = {}, contact[9] = {}, above[9] = {};
};

void ReadLayer(const CrossSectionFileLayer &l, int i, bool individual, LayerBuffers &b) {
    b.cross[i] = l.CrossFlag;
    SetEditorState(5010 + i, l.CrossFlag);
    ApplyCrossLayerRow(i);
    UpdateCrossLayerList(i);
    b.material[i] = l.MaterialIndex;
    SetEditorState(5020 + i, l.MaterialIndex);
    b.thickness[i] = l.Thickness;
    ShowFloat(5030 + i, l.Thickness, 1);
    b.share[i] = l.CrossShare;
    ShowWhole(5040 + i, l.CrossShare);
    if (EditorState(5010 + i) != 1) SetEditorText(5040 + i, "");
    for (int j = 0; j < 13; ++j) {
        b.widths[j][i] = l.Widths[j];
        const int control = 5050 + 10 * j + i;
        ShowWhole(control, l.Widths[j]);
        const bool crossOnly = l.CrossFlag == 1 && ((j >= 1 && j <= 5) || (j >= 7 && j <= 11));
        if (crossOnly || !individual) SetEditorText(control, "");
    }
    b.net[i] = l.NetWidth;
    ShowWhole(5180 + i, l.NetWidth);
    b.reserved[i] = l.Reserved;
    b.contact[i] = l.ContactWidth;
    ShowWhole(5200 + i, l.ContactWidth);
    b.above[i] = l.ContactWidthAbove;
}

void CopyLayerBuffers(const LayerBuffers &b, int n) {
    for (int i = 1; i <= n; ++i) {
        CrossLayerFlag[i] = uint8_t(b.cross[i]);
        MaterialIndex[i] = uint8_t(b.material[i]);
        LayerThickness[i] = b.thickness[i];
        CrossShare[i] = b.share[i];
        for (int j = 0; j < 13; ++j) BoardWidths[j][i] = b.widths[j][i];
        NetWidth[i] = float(b.net[i]);
        LayerReserved[i] = b.reserved[i];
        ContactWidth[i] = b.contact[i];
        ContactWidthAbove[i] = b.above[i];
    }
}

// Rows 14 to 23 and what follows them before the marker.
void ReadElementFields(const CrossSectionFile &f) {
    const int n = f.LayerCount;
    LoadElementOptions(f);
    bool anyJoint = false;
    for (int i = 1; i <= n; ++i) {
        const bool set = f.BlockJointStates[i - 1] == 1;
        SetEditorState(5189 + i, set ? 1 : 0);
        anyJoint = anyJoint || set;
    }
    for (int i = 2; i <= n - 1; ++i) {
        if (EditorState(5010 + i) != 1) continue;
        for (int c : {5189 + i, 5190 + i}) {
            SetEditorState(c, 0);
            EnableEditorControl(c, false);
        }
    }
    if (!anyJoint) SetEditorState(5190, 1);
    if (EditorState(5021) == 3) {
        SetEditorState(8043, 0);
        EnableEditorControl(8043, false);
        FingerJointStates[0] = 0;
    }
    if (EditorState(6004) != 1) {
        for (int i = 1; i <= n; ++i)
            if (EditorState(5010 + i) == 1) SetEditorText(5180 + i, "");
    }
    ReadThicknessesAndTotalHeight();
    UpdateBsshOptions();
}

// Rows 25 to 38. The thicknesses of the extra rows keep their decimal (24.5 and 26.5 mm are
// catalogue values): whole millimetres would analyse another section than the one stored.
void ReadExtension(const CrossSectionFile &f) {
    const bool individual = EditorState(6004) == 1;
    LoadBsshStates(f);
    ApplyTopCrossLayerMode();
    if (individual) {
        SetEditorState(5010, f.TopRowOn);
        ApplyTopCrossLayerMode();
        if (EditorState(5010) == 1) {
            ShowFloat(5030, f.TopRowD, 1);
            ShowFloat(5050, f.TopRowF, 0);
            ShowFloat(5110, f.TopRowB, 0);
        }
    }
    ApplyBottomAcousticMode();
    if (individual) {
        SetEditorState(6010, f.BottomRowOn);
        ApplyBottomAcousticMode();
        if (EditorState(6010) == 1) {
            ShowFloat(6030, f.BottomRowDu, 1);
            ShowFloat(6040, f.BottomRowDo, 1);
            ShowFloat(6050, f.BottomRowF, 0);
            ShowFloat(6110, f.BottomRowB, 0);
        }
    }
    const bool top = individual && EditorState(5010) == 1;
    const bool bottom = individual && EditorState(6010) == 1;
    if (top) ShowFloat(5060, f.TopRowShare, 0);
    if (bottom) {
        ShowFloat(6060, f.BottomRowShare, 0);
        SetEditorState(6070, f.BottomRowSlots);
    }
    LoadFillFields(f);
    if (individual) LoadCrossBoardWidths(f);
    if (top) LoadTopRowBoard(f);
    if (bottom) {
        CrossBoardWidth[0] = f.BottomRowBoardWidth;
        ShowWhole(7040, f.BottomRowBoardWidth);
        ApplyBottomAcousticMode();
        SetEditorState(9040, f.BottomRowBoardBox);
        SetEditorState(6070, f.BottomRowSlots);  // showing the row cleared it
    }
    if (individual) {
        LoadDimensionFields(f);
        EnableCrossLayerFields();
        CheckAbsorberAndDimensionLayers();
    }
}

void ReadRecordIntoLoader(const CrossSectionFile &f) {
    const int n = f.LayerCount;
    LayerCount = uint8_t(n);
    SetEditorText(6002, std::to_string(n));
    SectionWidth = f.ElementWidth;
    ShowWhole(6007, RoundedMm(f.ElementWidth));
    SetEditorState(6004, f.BoardWidthMode);
    BuildLayerGrid();
    const bool individual = EditorState(6004) == 1;
    LayerBuffers buffers;
    for (int i = 1; i <= n; ++i) ReadLayer(f.Layers[i - 1], i, individual, buffers);
    CopyLayerBuffers(buffers, n);
    ReadElementFields(f);
    if (f.Marker == 9) ReadExtension(f);
    ReadBsshFlags();
    FinishEditorFields();
}

void CheckContactWidths() {
    for (int i = 2; i <= LayerCount && i <= kMaxLayers; ++i)
        if (ContactWidth[i] == 0)
            EditorMessage("ACHTUNG !", "Die Breite der " + std::to_string(i - 1) + ". Kontaktfuge ist Null!");
}

void ComputeLoadedSection() {
    FingerJointStates[0] = uint8_t(EditorState(8043) == 1);
    FingerJointStates[1] = uint8_t(EditorState(8044) == 1);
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
    if (Text(FireResistanceChoice) == LabelTable[189]) return 0.0f;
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
    std::unique_ptr<SectionSnapshot> before = SaveSection();
    OpenLoaderWindow(din, ec);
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
        CheckContactWidths();
        told = SectionInputError != 0;  // every editor check that failed has shown its message
        if (SectionInputError == 0) ComputeLoadedSection();
    } else {
        SectionInputError = 1;
    }
    if (SectionInputError == 0) {
        FireElementColdMass = ColdElementMassForFireClass();
        GuiFreeImage(PreviousSectionPicture);
        AfterSectionHook();
        CloseLoaderWindow();
        ComputeLoadsAndDrawLoadSketch();
        // Another tab keeps its sketch; the Material tab shows the new section.
        if (GuiGetState(MainWindow, InputPanel) == 0)
            GuiSetControlImage(MainWindow, SketchImageControl, SectionPictureHandle);
        return;
    }
    // A refused record: the section before stays in force, the program goes on, and the user hears
    // of it once. The choice on the tab no longer matches the section, so it starts again.
    const std::string reason = SectionInputErrorText;
    CloseLoaderWindow();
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
        FireElementColdMass > 0.0f && ElementSource == 0 && Text(FireResistanceChoice) != LabelTable[189];
    const float mass = fireSection ? FireElementColdMass : SectionMassPerMetre;
    SelfWeightOfColdElement = fireSection ? 1 : 0;
    SelfWeightLineLoad = mass * 9.81f / 1000.0f;
    // A section of no width has no area load; the value must stay finite for the report.
    SelfWeightAreaLoad = ElementWidth != 0.0f ? SelfWeightLineLoad / ElementWidth * 100.0f : 0.0f;
    if (!std::isfinite(SelfWeightAreaLoad)) SelfWeightAreaLoad = 0.0f;
    ElementLamellaFigure = float(LamellaFigure);
}
