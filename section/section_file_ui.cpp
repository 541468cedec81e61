// Saving the editor's section as a ".qxs" file and putting a checked file back into the editor's
// controls and the model.
#include "section/section.h"

#include <algorithm>
#include <cmath>

#include "program/conventions.h"
#include "program/files.h"
#include "program/texts.h"
#include "gui/gui.h"

namespace {

uint8_t StateByte(int control) {
    int state = EditorControlExists(control) ? EditorState(control) : 0;
    return uint8_t(std::clamp(state, 0, 255));
}

float FieldFloat(int control) { return TextToFloat(EditorText(control)); }

} // namespace

void EditorToSectionFileRecord(CrossSectionFile &f) {
    f = CrossSectionFile{};
    int n = std::clamp<int>(LayerCount, 1, kMaxLayers);
    f.LayerCount = uint8_t(n);
    f.ElementWidth = SectionWidth;
    f.ReservedFloat = 0.0f;
    f.BoardWidthMode = StateByte(IndividualWidthsCheck);
    for (int i = 1; i <= n; ++i) {
        CrossSectionFileLayer &l = f.Layers[i - 1];
        l.CrossFlag = CrossLayerFlag[i];
        l.MaterialIndex = MaterialIndex[i];
        l.Thickness = LayerThickness[i];
        l.CrossShare = CrossShare[i];
        for (int j = 0; j < 13; ++j) l.Widths[j] = BoardWidths[j][i];
        l.NetWidth = RoundedMm(NetWidth[i]);
        l.Reserved = LayerReserved[i];
        l.ContactWidth = ContactWidth[i];
        l.ContactWidthAbove = ContactWidthAbove[i];
    }
    f.ReferenceShear = ReferenceForces[0];
    f.ReferenceMoment = ReferenceForces[1];
    f.Span = SectionSpanInput;
    f.StrengthFactor1 = StrengthFactors[0];
    f.FingerJointBottom = StateByte(FingerJointBottomCheck);
    f.StrengthFactor2 = StrengthFactors[1];
    f.AdditionalSelfWeight = AdditionalSelfWeight;
    f.MaterialDivisor = MaterialDivisor;
    f.FingerJointTop = StateByte(FingerJointTopCheck);
    for (int k = 0; k < n; ++k) f.BlockJointStates[k] = StateByte(BlockJointOption + k);
    f.Marker = 9;
    for (int i = 1; i <= n - 1; ++i) {
        bool exists = EditorControlExists(BsshOption + i);
        f.BsshState[i - 1] = exists ? StateByte(BsshOption + i) : 0;
        f.BsshMaterialState[i - 1] = exists ? StateByte(WoodGradeChoice + i) : 0;
    }
    f.TopRowOn = StateByte(TopCrossRowCheck);
    f.TopRowD = FieldFloat(TopRowThicknessField);
    f.TopRowF = FieldFloat(TopRowJointField);
    f.TopRowB = FieldFloat(TopRowBoardField);
    f.BottomRowOn = StateByte(AcousticRowCheck);
    f.BottomRowDu = FieldFloat(AcousticRowLowerField);
    f.BottomRowDo = FieldFloat(AcousticRowUpperField);
    f.BottomRowF = FieldFloat(AcousticRowJointField);
    f.BottomRowB = FieldFloat(AcousticRowBoardField);
    f.TopRowShare = FieldFloat(TopRowShareField);
    f.BottomRowShare = FieldFloat(AcousticRowShareField);
    f.BottomRowSlots = StateByte(AcousticSlotsCheck);
    f.FillKind = StateByte(FillKindChoice);
    f.AutoFillArea = StateByte(AutoFillAreaCheck);
    f.FillArea = FieldFloat(FillAreaField);
    for (int i = 2; i <= n - 1; ++i) {
        f.CrossBoardWidth[i - 1] = EditorInt(CrossBoardWidthField + i);
        f.CrossBoardBox[i - 1] = StateByte(CrossBoardCheck + i);
    }
    f.TopRowBoardWidth = EditorInt(TopRowBoardWidthField);
    f.TopRowBoardBox = StateByte(TopRowBoardCheck);
    f.BottomRowBoardWidth = EditorInt(AcousticRowBoardWidthField);
    f.BottomRowBoardBox = StateByte(AcousticRowBoardCheck);
    f.AbsorberLayers = EditorInt(AbsorberLayersField);
    f.DimensionLayer1 = EditorInt(DimensionLineField);
    f.DimensionLayer2 = EditorInt(SecondDimensionLineField);
}

std::string SectionFilePathWithExtension(const std::string &name) {
    size_t from = name.size() >= 5 ? name.size() - 5 : 0;
    if (name.find(".qxs", from) != std::string::npos) return name;
    return name + ".qxs";
}

namespace {

// The editor speaks German throughout, so its file messages take the German column of the lines.
constexpr int WriteFailedHeadlineLine = 1138;
constexpr int TooLargeReasonLine = 1137;
std::string German(int line) { return TextTableAll[line][1]; }

void ShowSaveFailure(SaveFileResult result) {
    // No file could be made, or the name was refused before any was.
    const bool nothingWritten = result != SaveFileResult::NoSpace && result != SaveFileResult::WriteFailed &&
                                result != SaveFileResult::ReadOnly;
    const std::string headline =
        nothingWritten ? "Datei konnte nicht erstellt werden!" : German(WriteFailedHeadlineLine);
    GuiMessageBox("Information", headline + "\r" + German(SaveFileReasonLine(result)), GUI_MB_OK);
}

} // namespace

bool SaveSectionFile() {
    // The model holds unreduced widths only, so the file gets them as they stand.
    SectionFileName = SectionFilePathWithExtension(SectionFileName);
    if (SectionFileName == ".qxs") return false;
    CrossSectionFile record{};
    EditorToSectionFileRecord(record);
    std::vector<unsigned char> bytes;
    SaveFileResult result = WriteCrossSectionRecord(record, bytes) ? WriteFileReplacing(SectionFileName, bytes)
                                                                   : SaveFileResult::WriteFailed;
    if (result != SaveFileResult::Saved) {
        ShowSaveFailure(result);
        return false;
    }
    return true;
}

bool ReadSectionFileRecord(const std::string &path, CrossSectionFile &record) {
    if (path.empty()) return false;
    std::vector<unsigned char> bytes;
    // Only a regular file is read: a pipe or a device would block the program.
    const ReadFileResult read = ReadRegularFile(path, kMaxSectionFileBytes, bytes);
    const bool tooLarge = read == ReadFileResult::Read && bytes.size() > kMaxSectionFileBytes;
    if (read != ReadFileResult::Read || tooLarge) {
        const int reason = tooLarge ? TooLargeReasonLine : ReadFileReasonLine(read);
        GuiMessageBox("Information",
                      std::string("Datei konnte nicht geladen werden!") + (reason != 0 ? "\r" + German(reason) : ""),
                      GUI_MB_OK);
        return false;
    }
    std::string why;
    if (!ParseSectionFile(bytes.data(), bytes.size(), record, why)) {
        GuiMessageBox("Information",
                      "Die Datei ist keine gültige Querschnittsdatei und wurde nicht geladen:\r" + why, GUI_MB_OK);
        return false;
    }
    return true;
}

namespace {

// The record's values go into the model, its entries into the fields; the editor's own procedures
// run in between as they do when a person sets the boxes.
void PutLayer(const CrossSectionFileLayer &l, const SectionEditorLayerEntries &e, int i) {
    CrossLayerFlag[i] = uint8_t(l.CrossFlag);
    SetEditorState(CrossLayerCheck + i, e.CrossBox);
    ApplyCrossLayerRow(i);
    UpdateCrossLayerList(i);
    MaterialIndex[i] = uint8_t(l.MaterialIndex);
    SetEditorState(WoodGradeChoice + i, e.MaterialChoice);
    LayerThickness[i] = l.Thickness;
    ThicknessText[i] = FloatToText(l.Thickness, 1);
    SetEditorText(LayerThicknessField + i, e.Thickness);
    CrossShare[i] = l.CrossShare;
    SetEditorText(CrossShareField + i, EditorState(CrossLayerCheck + i) == 1 ? e.Share : std::string());
    for (int j = 0; j < 13; ++j) {
        BoardWidths[j][i] = l.Widths[j];
        SetEditorText(BoardWidthField + 10 * j + i, e.Widths[j]);
    }
    NetWidth[i] = float(l.NetWidth);
    SetEditorText(NetWidthField + i, e.NetWidth);
    LayerReserved[i] = l.Reserved;
    ContactWidth[i] = l.ContactWidth;
    SetEditorText(ContactWidthField + i, e.ContactWidth);
    ContactWidthAbove[i] = l.ContactWidthAbove;
}

// Reference values, finger joints and the additional weight.
void PutElementOptions(const CrossSectionFile &f, const SectionEditorEntries &e) {
    ReferenceForces[0] = 100.0f;
    ReferenceForces[1] = 100.0f;
    SectionSpanInput = 0.0f;
    StrengthFactors[0] = 1.0f;
    FingerJointStates[0] = f.FingerJointBottom;
    SetEditorState(FingerJointBottomCheck, e.FingerJointBoxes[0]);
    StrengthFactors[1] = 1.0f;
    AdditionalSelfWeight = f.AdditionalSelfWeight;
    SetEditorText(AdditionalWeightField, e.AdditionalWeight);
    MaterialDivisor = 1.0f;
    FingerJointStates[1] = f.FingerJointTop;
    SetEditorState(FingerJointTopCheck, e.FingerJointBoxes[1]);
}

void PutBlockJoints(const SectionEditorEntries &e, int n) {
    for (int k = 0; k < n; ++k)
        if (e.BlockJointOptions[k]) SetEditorState(BlockJointOption + k, 1);
    for (int i = 2; i <= n - 1; ++i) {
        if (EditorState(CrossLayerCheck + i) != 1) continue;
        for (int c : {BlockJointOption + i, BlockJointOption + i - 1}) {
            SetEditorState(c, 0);
            EnableEditorControl(c, false);
        }
    }
}

// The BSSH material list is filled while the stored material item is known, and forgets it after.
void PutBsshStates(const SectionEditorEntries &e, int n) {
    BsshMaterialFromFile = -1;
    for (int i = 1; i <= n - 1; ++i) {
        if (!EditorControlExists(BsshOption + i)) continue;
        SetEditorState(BsshOption + i, e.BsshOptions[i]);
        if (EditorState(BsshOption + i) == 1 && i >= 2) BsshMaterialFromFile = e.BsshMaterials[i];
    }
    UpdateBsshMaterialNames();
    BsshMaterialFromFile = -1;
}

// The two extra rows with their thicknesses and shares. Their thicknesses keep the decimal (24.5 and
// 26.5 mm are catalogue values): whole millimetres would analyse another section than the one stored.
void PutRows(const SectionEditorEntries &e, bool individual) {
    if (individual) {
        SetEditorState(TopCrossRowCheck, e.TopRowBox);
        ApplyTopCrossLayerMode();
        if (EditorState(TopCrossRowCheck) == 1) {
            int k = 0;
            for (int c : {TopRowThicknessField, TopRowJointField, TopRowBoardField}) SetEditorText(c, e.TopRow[k++]);
        }
    }
    ApplyBottomAcousticMode();
    if (individual) {
        SetEditorState(AcousticRowCheck, e.BottomRowBox);
        ApplyBottomAcousticMode();
        if (EditorState(AcousticRowCheck) == 1) {
            int k = 0;
            for (int c : {AcousticRowLowerField, AcousticRowUpperField, AcousticRowJointField, AcousticRowBoardField})
                SetEditorText(c, e.BottomRow[k++]);
        }
    }
    if (EditorState(TopCrossRowCheck) == 1) SetEditorText(TopRowShareField, e.TopRowShare);
    if (EditorState(AcousticRowCheck) == 1) SetEditorText(AcousticRowShareField, e.BottomRowShare);
}

void PutFillFields(const SectionEditorEntries &e) {
    ApplyFillKind();
    SetEditorState(FillKindChoice, e.FillChoice);
    SetEditorState(AutoFillAreaCheck, e.AutoFillBox);
    SetEditorText(FillAreaField, e.FillArea);
    ReadFillArea();
}

// The board widths of the inner cross layers and of the two rows.
void PutCrossBoardWidths(const CrossSectionFile &f, const SectionEditorEntries &e, bool individual) {
    const int n = f.LayerCount;
    for (int i = 2; individual && i <= n - 1; ++i) {
        CrossBoardWidth[i] = f.CrossBoardWidth[i - 1];
        SetEditorText(CrossBoardWidthField + i, e.CrossBoardWidths[i]);
        UpdateCrossLayerList(i);
        SetEditorState(CrossBoardCheck + i, e.CrossBoardBoxes[i]);
    }
    if (EditorState(TopCrossRowCheck) == 1) {
        CrossBoardWidth[9] = f.TopRowBoardWidth;
        SetEditorText(TopRowBoardWidthField, e.TopBoardWidth);
        ApplyTopCrossLayerMode();
        SetEditorState(TopRowBoardCheck, e.TopBoardBox);
    }
    if (EditorState(AcousticRowCheck) == 1) {
        CrossBoardWidth[0] = f.BottomRowBoardWidth;
        SetEditorText(AcousticRowBoardWidthField, e.BottomBoardWidth);
        ApplyBottomAcousticMode();
        SetEditorState(AcousticRowBoardCheck, e.BottomBoardBox);
        SetEditorState(AcousticSlotsCheck, e.SlotsBox);  // showing the row cleared it
    }
}

void PutExtension(const CrossSectionFile &f, const SectionEditorEntries &e, StoredRecordSource source) {
    const bool individual = EditorState(IndividualWidthsCheck) == 1;
    PutBsshStates(e, f.LayerCount);
    ApplyTopCrossLayerMode();
    PutRows(e, individual);
    PutFillFields(e);
    PutCrossBoardWidths(f, e, individual);
    if (!individual) return;
    SetEditorText(AbsorberLayersField, e.AbsorberLayers);
    SetEditorText(DimensionLineField, e.DimensionLayers[0]);
    SetEditorText(SecondDimensionLineField, e.DimensionLayers[1]);
    if (source == StoredRecordSource::Catalogue) CatalogueRecordSteps(CatalogueRecordStage::AfterDimensionFields);
}

} // namespace

void PutStoredRecordIntoEditor(const CrossSectionFile &f, StoredRecordSource source) {
    const SectionEditorEntries e = EntriesFromStoredRecord(f);
    AcousticReductionApplied = 0;
    const int n = f.LayerCount;
    LayerCount = uint8_t(n);
    SetEditorState(LayerNumberChoice, e.LayerCountChoice);
    SectionWidth = f.ElementWidth;
    SetEditorText(ElementWidthField, e.ElementWidth);
    SetEditorState(IndividualWidthsCheck, e.IndividualWidthsBox);
    BuildLayerGrid();
    for (int i = 1; i <= n; ++i) PutLayer(f.Layers[i - 1], e.Layers[i], i);
    PutElementOptions(f, e);
    PutBlockJoints(e, n);
    if (EditorState(WoodGradeChoice + 1) == 3) {
        SetEditorState(FingerJointBottomCheck, 0);
        EnableEditorControl(FingerJointBottomCheck, false);
        FingerJointStates[0] = 0;
    }
    if (source == StoredRecordSource::Catalogue) CatalogueRecordSteps(CatalogueRecordStage::BeforeMarker);
    UpdateBsshOptions();
    if (e.Extension) PutExtension(f, e, source);
}

void CatalogueRecordSteps(CatalogueRecordStage stage) {
    if (stage == CatalogueRecordStage::AfterDimensionFields) {
        EnableCrossLayerFields();
        CheckAbsorberAndDimensionLayers();
        return;
    }
    if (EditorState(IndividualWidthsCheck) != 1) {
        for (int i = 1; i <= LayerCount; ++i)
            if (EditorState(CrossLayerCheck + i) == 1) SetEditorText(NetWidthField + i, "");
    }
    ReadThicknessesAndTotalHeight();
}

void ApplySectionFileRecord(const CrossSectionFile &f) {
    PutStoredRecordIntoEditor(f, StoredRecordSource::SectionFile);
    ReadBoardAndJointWidths();
    DrawCrossSection();
    // Only board widths give contact widths; with net widths only they are the file's own, and the
    // unused board widths (all 0) would otherwise zero every contact joint.
    if (EditorState(IndividualWidthsCheck) == 1) ComputeContactWidthsFromJoints();
    ReadContactWidths();
}
