// Saving the editor's section as a ".qxs" file and putting a checked file back into the editor's
// controls and the model.
#include "section/section.h"

#include <algorithm>
#include <cmath>

#include "program/conventions.h"
#include "program/files.h"
#include "gui/gui.h"

namespace {

uint8_t StateByte(int control) {
    int state = EditorControlExists(control) ? EditorState(control) : 0;
    return uint8_t(std::clamp(state, 0, 255));
}

float FieldFloat(int control) { return TextToFloat(EditorText(control)); }

void ShowWhole(int control, long long value) { SetEditorText(control, RightAligned(std::to_string(value), 14)); }
void ShowFloat(int control, float value, int decimals) { SetEditorText(control, RightAligned(FloatToText(value, decimals), 14)); }

} // namespace

void EditorToSectionFileRecord(CrossSectionFile &f) {
    f = CrossSectionFile{};
    int n = std::clamp<int>(LayerCount, 1, kMaxLayers);
    f.layerCount = uint8_t(n);
    f.elementWidth = SectionWidth;
    f.reservedFloat = 0.0f;
    f.boardWidthMode = StateByte(6004);
    for (int i = 1; i <= n; ++i) {
        CrossSectionFileLayer &l = f.layers[i - 1];
        l.crossFlag = CrossLayerFlag[i];
        l.materialIndex = MaterialIndex[i];
        l.thickness = LayerThickness[i];
        l.crossShare = CrossShare[i];
        for (int j = 0; j < 13; ++j) l.widths[j] = BoardWidths[j][i];
        l.netWidth = RoundedMm(NetWidth[i]);
        l.reserved = LayerReserved[i];
        l.contactWidth = ContactWidth[i];
        l.contactWidthAbove = ContactWidthAbove[i];
    }
    f.referenceShear = ReferenceForces[0];
    f.referenceMoment = ReferenceForces[1];
    f.span = SectionSpanInput;
    f.strengthFactor1 = StrengthFactors[0];
    f.fingerJointBottom = StateByte(8043);
    f.strengthFactor2 = StrengthFactors[1];
    f.additionalSelfWeight = AdditionalSelfWeight;
    f.materialDivisor = MaterialDivisor;
    f.fingerJointTop = StateByte(8044);
    for (int k = 0; k < n; ++k) f.blockJointStates[k] = StateByte(5190 + k);
    f.marker = 9;
    for (int i = 1; i <= n - 1; ++i) {
        bool exists = EditorControlExists(5290 + i);
        f.bsshState[i - 1] = exists ? StateByte(5290 + i) : 0;
        f.bsshMaterialState[i - 1] = exists ? StateByte(5020 + i) : 0;
    }
    f.topRowOn = StateByte(5010);
    f.topRowD = FieldFloat(5030);
    f.topRowF = FieldFloat(5050);
    f.topRowB = FieldFloat(5110);
    f.bottomRowOn = StateByte(6010);
    f.bottomRowDu = FieldFloat(6030);
    f.bottomRowDo = FieldFloat(6040);
    f.bottomRowF = FieldFloat(6050);
    f.bottomRowB = FieldFloat(6110);
    f.topRowShare = FieldFloat(5060);
    f.bottomRowShare = FieldFloat(6060);
    f.bottomRowSlots = StateByte(6070);
    f.fillKind = StateByte(7004);
    f.autoFillArea = StateByte(7006);
    f.fillArea = FieldFloat(7007);
    for (int i = 2; i <= n - 1; ++i) {
        f.crossBoardWidth[i - 1] = EditorInt(7040 + i);
        f.crossBoardBox[i - 1] = StateByte(9040 + i);
    }
    f.topRowBoardWidth = EditorInt(7049);
    f.topRowBoardBox = StateByte(9049);
    f.bottomRowBoardWidth = EditorInt(7040);
    f.bottomRowBoardBox = StateByte(9040);
    f.absorberLayers = EditorInt(7052);
    f.dimensionLayer1 = EditorInt(7054);
    f.dimensionLayer2 = EditorInt(7055);
}

std::string SectionFilePathWithExtension(const std::string &name) {
    size_t from = name.size() >= 5 ? name.size() - 5 : 0;
    if (name.find(".qxs", from) != std::string::npos) return name;
    return name + ".qxs";
}

bool SaveSectionFile() {
    // The model holds unreduced widths only, so the file gets them as they stand.
    SectionFileName = SectionFilePathWithExtension(SectionFileName);
    if (SectionFileName == ".qxs") return false;
    CrossSectionFile record{};
    EditorToSectionFileRecord(record);
    std::vector<unsigned char> bytes;
    SaveFileResult result = WriteCrossSectionRecord(record, bytes) ? WriteFileReplacing(SectionFileName, bytes)
                                                                   : SaveFileResult::WriteFailed;
    if (result == SaveFileResult::CannotCreate) {
        GuiMessageBox("Information", "Datei konnte nicht erstellt werden!", GUI_MB_OK);
        return false;
    }
    if (result == SaveFileResult::WriteFailed) {
        GuiMessageBox("Information", "Datei konnte nicht gespeichert werden!", GUI_MB_OK);
        return false;
    }
    return true;
}

bool ReadSectionFileRecord(const std::string &path, CrossSectionFile &record) {
    if (path.empty()) return false;
    std::vector<unsigned char> bytes;
    if (!ReadSectionFileBytes(path, bytes, kMaxSectionFileBytes)) {
        GuiMessageBox("Information", "Datei konnte nicht geladen werden!", GUI_MB_OK);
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

void LoadLayers(const CrossSectionFile &f, bool individual) {
    int n = f.layerCount;
    for (int i = 1; i <= n; ++i) {
        const CrossSectionFileLayer &l = f.layers[i - 1];
        CrossLayerFlag[i] = uint8_t(l.crossFlag);
        SetEditorState(5010 + i, l.crossFlag);
        ApplyCrossLayerRow(i);
        UpdateCrossLayerList(i);
        MaterialIndex[i] = uint8_t(l.materialIndex);
        SetEditorState(5020 + i, l.materialIndex);
        LayerThickness[i] = l.thickness;
        ThicknessText[i] = FloatToText(l.thickness, 1);
        ShowFloat(5030 + i, l.thickness, 1);
        CrossShare[i] = l.crossShare;
        ShowWhole(5040 + i, l.crossShare);
        if (EditorState(5010 + i) != 1) SetEditorText(5040 + i, "");
        for (int j = 0; j < 13; ++j) {
            BoardWidths[j][i] = l.widths[j];
            int control = 5050 + 10 * j + i;
            ShowWhole(control, l.widths[j]);
            bool crossOnly = l.crossFlag == 1 && j != 0 && j != 6 && j != 12;
            if (crossOnly || !individual) SetEditorText(control, "");
        }
        NetWidth[i] = float(l.netWidth);
        ShowWhole(5180 + i, l.netWidth);
        LayerReserved[i] = l.reserved;
        ContactWidth[i] = l.contactWidth;
        ShowWhole(5200 + i, l.contactWidth);
        ContactWidthAbove[i] = l.contactWidthAbove;
    }
}

void LoadBlockJoints(const CrossSectionFile &f) {
    int n = f.layerCount;
    bool any = false;
    for (int i = 1; i <= n; ++i) {
        if (f.blockJointStates[i - 1] == 1) {
            SetEditorState(5189 + i, 1);
            any = true;
        }
    }
    if (!any) SetEditorState(5190, 1);
    for (int i = 2; i <= n - 1; ++i) {
        if (EditorState(5010 + i) != 1) continue;
        for (int c : {5190 + i, 5189 + i}) {
            SetEditorState(c, 0);
            EnableEditorControl(c, false);
        }
    }
}

void LoadRows(const CrossSectionFile &f, bool individual) {
    if (individual) {
        SetEditorState(5010, f.topRowOn);
        ApplyTopCrossLayerMode();
        if (f.topRowOn == 1) {
            ShowFloat(5030, f.topRowD, 1);
            ShowFloat(5050, f.topRowF, 0);
            ShowFloat(5110, f.topRowB, 0);
        }
    }
    ApplyBottomAcousticMode();
    if (individual) {
        SetEditorState(6010, f.bottomRowOn);
        ApplyBottomAcousticMode();
        if (f.bottomRowOn == 1) {
            ShowFloat(6030, f.bottomRowDu, 1);
            ShowFloat(6040, f.bottomRowDo, 1);
            ShowFloat(6050, f.bottomRowF, 0);
            ShowFloat(6110, f.bottomRowB, 0);
        }
    }
    if (EditorState(5010) == 1) ShowFloat(5060, f.topRowShare, 0);
    if (EditorState(6010) == 1) ShowFloat(6060, f.bottomRowShare, 0);
}

void LoadExtension(const CrossSectionFile &f) {
    bool individual = EditorState(6004) == 1;
    LoadBsshStates(f);
    ApplyTopCrossLayerMode();
    LoadRows(f, individual);
    LoadFillFields(f);
    if (individual) LoadCrossBoardWidths(f);
    if (EditorState(5010) == 1) LoadTopRowBoard(f);
    if (EditorState(6010) == 1) {
        CrossBoardWidth[0] = f.bottomRowBoardWidth;
        ShowWhole(7040, f.bottomRowBoardWidth);
        ApplyBottomAcousticMode();
        SetEditorState(9040, f.bottomRowBoardBox);
        SetEditorState(6070, f.bottomRowSlots);
    }
    if (individual) LoadDimensionFields(f);
}

} // namespace

void LoadElementOptions(const CrossSectionFile &f) {
    ReferenceForces[0] = 100.0f;
    ReferenceForces[1] = 100.0f;
    SectionSpanInput = 0.0f;
    StrengthFactors[0] = 1.0f;
    FingerJointStates[0] = f.fingerJointBottom;
    SetEditorState(8043, f.fingerJointBottom);
    StrengthFactors[1] = 1.0f;
    AdditionalSelfWeight = f.additionalSelfWeight;
    ShowFloat(6009, f.additionalSelfWeight, 2);
    MaterialDivisor = 1.0f;
    FingerJointStates[1] = f.fingerJointTop;
    SetEditorState(8044, f.fingerJointTop);
}

// The BSSH material list is filled while the stored material item is known, and forgets it after.
void LoadBsshStates(const CrossSectionFile &f) {
    const int n = f.layerCount;
    BsshMaterialFromFile = -1;
    for (int i = 1; i <= n - 1; ++i) {
        if (!EditorControlExists(5290 + i)) continue;
        SetEditorState(5290 + i, f.bsshState[i - 1]);
        if (EditorState(5290 + i) == 1 && i >= 2) BsshMaterialFromFile = f.bsshMaterialState[i - 1];
    }
    UpdateBsshMaterialNames();
    BsshMaterialFromFile = -1;
}

void LoadFillFields(const CrossSectionFile &f) {
    ApplyFillKind();
    SetEditorState(7004, f.fillKind);
    SetEditorState(7006, f.autoFillArea);
    ShowFloat(7007, f.fillArea, 2);
    ReadFillArea();
}

void LoadCrossBoardWidths(const CrossSectionFile &f) {
    const int n = f.layerCount;
    for (int i = 2; i <= n - 1; ++i) {
        CrossBoardWidth[i] = f.crossBoardWidth[i - 1];
        ShowWhole(7040 + i, f.crossBoardWidth[i - 1]);
        UpdateCrossLayerList(i);
        SetEditorState(9040 + i, f.crossBoardBox[i - 1]);
    }
}

void LoadTopRowBoard(const CrossSectionFile &f) {
    CrossBoardWidth[9] = f.topRowBoardWidth;
    ShowWhole(7049, f.topRowBoardWidth);
    ApplyTopCrossLayerMode();
    SetEditorState(9049, f.topRowBoardBox);
}

void LoadDimensionFields(const CrossSectionFile &f) {
    SetEditorText(7052, std::to_string(f.absorberLayers));
    if (f.dimensionLayer1 == 39) {
        // Catalogue shorthand: dimension lines from the bottom layer to the top layer.
        SetEditorText(7054, "1");
        SetEditorText(7055, std::to_string(f.layerCount));
    } else {
        SetEditorText(7054, std::to_string(f.dimensionLayer1));
        SetEditorText(7055, std::to_string(f.dimensionLayer2));
    }
}

void ApplySectionFileRecord(const CrossSectionFile &f) {
    AcousticReductionApplied = 0;
    int n = f.layerCount;
    LayerCount = uint8_t(n);
    SetEditorState(6002, n - 1);
    SectionWidth = f.elementWidth;
    ShowWhole(6007, RoundToInt(f.elementWidth));
    SetEditorState(6004, f.boardWidthMode);
    BuildLayerGrid();
    bool individual = f.boardWidthMode == 1;
    LoadLayers(f, individual);
    LoadElementOptions(f);
    LoadBlockJoints(f);
    if (EditorState(5021) == 3) {
        SetEditorState(8043, 0);
        EnableEditorControl(8043, false);
        FingerJointStates[0] = 0;
    }
    UpdateBsshOptions();
    if (f.marker == 9) LoadExtension(f);
    ReadBoardAndJointWidths();
    DrawCrossSection();
    // Only board widths give contact widths; with net widths only they are the file's own, and the
    // unused board widths (all 0) would otherwise zero every contact joint.
    if (individual) ComputeContactWidthsFromJoints();
    ReadContactWidths();
}

