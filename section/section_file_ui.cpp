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
    f.BoardWidthMode = StateByte(6004);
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
    f.FingerJointBottom = StateByte(8043);
    f.StrengthFactor2 = StrengthFactors[1];
    f.AdditionalSelfWeight = AdditionalSelfWeight;
    f.MaterialDivisor = MaterialDivisor;
    f.FingerJointTop = StateByte(8044);
    for (int k = 0; k < n; ++k) f.BlockJointStates[k] = StateByte(5190 + k);
    f.Marker = 9;
    for (int i = 1; i <= n - 1; ++i) {
        bool exists = EditorControlExists(5290 + i);
        f.BsshState[i - 1] = exists ? StateByte(5290 + i) : 0;
        f.BsshMaterialState[i - 1] = exists ? StateByte(5020 + i) : 0;
    }
    f.TopRowOn = StateByte(5010);
    f.TopRowD = FieldFloat(5030);
    f.TopRowF = FieldFloat(5050);
    f.TopRowB = FieldFloat(5110);
    f.BottomRowOn = StateByte(6010);
    f.BottomRowDu = FieldFloat(6030);
    f.BottomRowDo = FieldFloat(6040);
    f.BottomRowF = FieldFloat(6050);
    f.BottomRowB = FieldFloat(6110);
    f.TopRowShare = FieldFloat(5060);
    f.BottomRowShare = FieldFloat(6060);
    f.BottomRowSlots = StateByte(6070);
    f.FillKind = StateByte(7004);
    f.AutoFillArea = StateByte(7006);
    f.FillArea = FieldFloat(7007);
    for (int i = 2; i <= n - 1; ++i) {
        f.CrossBoardWidth[i - 1] = EditorInt(7040 + i);
        f.CrossBoardBox[i - 1] = StateByte(9040 + i);
    }
    f.TopRowBoardWidth = EditorInt(7049);
    f.TopRowBoardBox = StateByte(9049);
    f.BottomRowBoardWidth = EditorInt(7040);
    f.BottomRowBoardBox = StateByte(9040);
    f.AbsorberLayers = EditorInt(7052);
    f.DimensionLayer1 = EditorInt(7054);
    f.DimensionLayer2 = EditorInt(7055);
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
    const std::string headline = nothingWritten ? "Datei konnte nicht erstellt werden!" : German(WriteFailedHeadlineLine);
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
    SetEditorState(5010 + i, e.CrossBox);
    ApplyCrossLayerRow(i);
    UpdateCrossLayerList(i);
    MaterialIndex[i] = uint8_t(l.MaterialIndex);
    SetEditorState(5020 + i, e.MaterialChoice);
    LayerThickness[i] = l.Thickness;
    ThicknessText[i] = FloatToText(l.Thickness, 1);
    SetEditorText(5030 + i, e.Thickness);
    CrossShare[i] = l.CrossShare;
    SetEditorText(5040 + i, EditorState(5010 + i) == 1 ? e.Share : std::string());
    for (int j = 0; j < 13; ++j) {
        BoardWidths[j][i] = l.Widths[j];
        SetEditorText(5050 + 10 * j + i, e.Widths[j]);
    }
    NetWidth[i] = float(l.NetWidth);
    SetEditorText(5180 + i, e.NetWidth);
    LayerReserved[i] = l.Reserved;
    ContactWidth[i] = l.ContactWidth;
    SetEditorText(5200 + i, e.ContactWidth);
    ContactWidthAbove[i] = l.ContactWidthAbove;
}

// Reference values, finger joints and the additional weight.
void PutElementOptions(const CrossSectionFile &f, const SectionEditorEntries &e) {
    ReferenceForces[0] = 100.0f;
    ReferenceForces[1] = 100.0f;
    SectionSpanInput = 0.0f;
    StrengthFactors[0] = 1.0f;
    FingerJointStates[0] = f.FingerJointBottom;
    SetEditorState(8043, e.FingerJointBoxes[0]);
    StrengthFactors[1] = 1.0f;
    AdditionalSelfWeight = f.AdditionalSelfWeight;
    SetEditorText(6009, e.AdditionalWeight);
    MaterialDivisor = 1.0f;
    FingerJointStates[1] = f.FingerJointTop;
    SetEditorState(8044, e.FingerJointBoxes[1]);
}

void PutBlockJoints(const SectionEditorEntries &e, int n) {
    for (int k = 0; k < n; ++k)
        if (e.BlockJointOptions[k]) SetEditorState(5190 + k, 1);
    for (int i = 2; i <= n - 1; ++i) {
        if (EditorState(5010 + i) != 1) continue;
        for (int c : {5190 + i, 5189 + i}) {
            SetEditorState(c, 0);
            EnableEditorControl(c, false);
        }
    }
}

// The BSSH material list is filled while the stored material item is known, and forgets it after.
void PutBsshStates(const SectionEditorEntries &e, int n) {
    BsshMaterialFromFile = -1;
    for (int i = 1; i <= n - 1; ++i) {
        if (!EditorControlExists(5290 + i)) continue;
        SetEditorState(5290 + i, e.BsshOptions[i]);
        if (EditorState(5290 + i) == 1 && i >= 2) BsshMaterialFromFile = e.BsshMaterials[i];
    }
    UpdateBsshMaterialNames();
    BsshMaterialFromFile = -1;
}

// The two extra rows with their thicknesses and shares. Their thicknesses keep the decimal (24.5 and
// 26.5 mm are catalogue values): whole millimetres would analyse another section than the one stored.
void PutRows(const SectionEditorEntries &e, bool individual) {
    if (individual) {
        SetEditorState(5010, e.TopRowBox);
        ApplyTopCrossLayerMode();
        if (EditorState(5010) == 1) {
            int k = 0;
            for (int c : {5030, 5050, 5110}) SetEditorText(c, e.TopRow[k++]);
        }
    }
    ApplyBottomAcousticMode();
    if (individual) {
        SetEditorState(6010, e.BottomRowBox);
        ApplyBottomAcousticMode();
        if (EditorState(6010) == 1) {
            int k = 0;
            for (int c : {6030, 6040, 6050, 6110}) SetEditorText(c, e.BottomRow[k++]);
        }
    }
    if (EditorState(5010) == 1) SetEditorText(5060, e.TopRowShare);
    if (EditorState(6010) == 1) SetEditorText(6060, e.BottomRowShare);
}

void PutFillFields(const SectionEditorEntries &e) {
    ApplyFillKind();
    SetEditorState(7004, e.FillChoice);
    SetEditorState(7006, e.AutoFillBox);
    SetEditorText(7007, e.FillArea);
    ReadFillArea();
}

// The board widths of the inner cross layers and of the two rows.
void PutCrossBoardWidths(const CrossSectionFile &f, const SectionEditorEntries &e, bool individual) {
    const int n = f.LayerCount;
    for (int i = 2; individual && i <= n - 1; ++i) {
        CrossBoardWidth[i] = f.CrossBoardWidth[i - 1];
        SetEditorText(7040 + i, e.CrossBoardWidths[i]);
        UpdateCrossLayerList(i);
        SetEditorState(9040 + i, e.CrossBoardBoxes[i]);
    }
    if (EditorState(5010) == 1) {
        CrossBoardWidth[9] = f.TopRowBoardWidth;
        SetEditorText(7049, e.TopBoardWidth);
        ApplyTopCrossLayerMode();
        SetEditorState(9049, e.TopBoardBox);
    }
    if (EditorState(6010) == 1) {
        CrossBoardWidth[0] = f.BottomRowBoardWidth;
        SetEditorText(7040, e.BottomBoardWidth);
        ApplyBottomAcousticMode();
        SetEditorState(9040, e.BottomBoardBox);
        SetEditorState(6070, e.SlotsBox);  // showing the row cleared it
    }
}

void PutExtension(const CrossSectionFile &f, const SectionEditorEntries &e, StoredRecordSource source) {
    const bool individual = EditorState(6004) == 1;
    PutBsshStates(e, f.LayerCount);
    ApplyTopCrossLayerMode();
    PutRows(e, individual);
    PutFillFields(e);
    PutCrossBoardWidths(f, e, individual);
    if (!individual) return;
    SetEditorText(7052, e.AbsorberLayers);
    SetEditorText(7054, e.DimensionLayers[0]);
    SetEditorText(7055, e.DimensionLayers[1]);
    if (source == StoredRecordSource::Catalogue) CatalogueRecordSteps(CatalogueRecordStage::AfterDimensionFields);
}

} // namespace

void PutStoredRecordIntoEditor(const CrossSectionFile &f, StoredRecordSource source) {
    const SectionEditorEntries e = EntriesFromStoredRecord(f);
    AcousticReductionApplied = 0;
    const int n = f.LayerCount;
    LayerCount = uint8_t(n);
    SetEditorState(6002, e.LayerCountChoice);
    SectionWidth = f.ElementWidth;
    SetEditorText(6007, e.ElementWidth);
    SetEditorState(6004, e.IndividualWidthsBox);
    BuildLayerGrid();
    for (int i = 1; i <= n; ++i) PutLayer(f.Layers[i - 1], e.Layers[i], i);
    PutElementOptions(f, e);
    PutBlockJoints(e, n);
    if (EditorState(5021) == 3) {
        SetEditorState(8043, 0);
        EnableEditorControl(8043, false);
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
    if (EditorState(6004) != 1) {
        for (int i = 1; i <= LayerCount; ++i)
            if (EditorState(5010 + i) == 1) SetEditorText(5180 + i, "");
    }
    ReadThicknessesAndTotalHeight();
}

void ApplySectionFileRecord(const CrossSectionFile &f) {
    PutStoredRecordIntoEditor(f, StoredRecordSource::SectionFile);
    ReadBoardAndJointWidths();
    DrawCrossSection();
    // Only board widths give contact widths; with net widths only they are the file's own, and the
    // unused board widths (all 0) would otherwise zero every contact joint.
    if (EditorState(6004) == 1) ComputeContactWidthsFromJoints();
    ReadContactWidths();
}
