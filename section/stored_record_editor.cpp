// One stored record (an opened ".qxs" file or a catalogue record) into the editor's entries and the
// model: its values into the model, its texts and states into the fields, with the editor's own
// procedures in between as when a person sets the boxes. Qt-free.
#include "section/section.h"

#include "program/conventions.h"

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

