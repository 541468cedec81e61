// Building the cross-section editor's controls (header, layer grid, extra rows, finger-joint boxes)
// and reading a freshly built grid: the same for the editor window and the loader's entries. Qt-free.
#include "section/section.h"

#include <string>
#include <utility>

#include "program/conventions.h"

void ReadEditorFields() {
    ApplyBoardWidthMode();
    ReadElementWidth();
    ReadCrossLayerFlags();
    ReadMaterialIndices();
    ReadThicknessesAndTotalHeight();
    ReadBoardAndJointWidths();
    ReadNetWidths();
    ReadContactWidths();
}

void FinishEditorFields() {
    TrimEditorFields();
    SelectAllEditorFields();
    BuildEditorFocusOrder();
    FitEditorCaptions();
}

namespace {

void Label(int control, float ux, float uy, float uw, float uh, const std::string &text,
           EditorTextAlign align = EDITOR_ALIGN_LEFT, int font = 1240) {
    EditorControlSpec s = EditorSpec(control, EDITOR_LABEL, ux, uy, uw, uh, text, font);
    s.Align = align;
    CreateEditorControl(s);
}

void Edit(int control, float ux, float uy, float uw, float uh, const std::string &text, bool digits) {
    EditorControlSpec s = EditorSpec(control, EDITOR_EDIT, ux, uy, uw, uh, text);
    s.Align = EDITOR_ALIGN_RIGHT;
    s.Digits = digits;
    CreateEditorControl(s);
}

void Box(int control, float ux, float uy, float uw, float uh, const std::string &text) {
    CreateEditorControl(EditorSpec(control, EDITOR_CHECK_BOX, ux, uy, uw, uh, text));
}

void Option(int control, float ux, float uy, float uw, float uh, const std::string &text, bool newGroup,
            int dy = 0) {
    EditorControlSpec s = EditorSpec(control, EDITOR_OPTION, ux, uy, uw, uh, text);
    s.Y += dy;
    s.NewGroup = newGroup;
    CreateEditorControl(s);
}

void Frame(int control, float ux, float uy, float uw, float uh) {
    CreateEditorControl(EditorSpec(control, EDITOR_GROUP_BOX, ux, uy, uw, uh, "", 0));
}

void Combo(int control, float ux, float uy, float uw, float uh) {
    CreateEditorControl(EditorSpec(control, EDITOR_COMBO, ux, uy, uw, uh, ""));
}

// A head label of the grid with its subscript (small font, lowered by five units).
void HeadWithSubscript(int label, int subscript, float x, float subX, float y, const std::string &letter,
                       const std::string &sub) {
    Label(label, x, y, subX - x, 20, letter);
    Label(subscript, subX, y + 5, 28, 15, sub, EDITOR_ALIGN_LEFT, 1241);
}

// A centred column heading and the frame round it.
void ColumnHead(int label, int frame, float x, float w, float labelHeight, const std::string &text) {
    Label(label, x, 88, w, labelHeight, text, EDITOR_ALIGN_CENTRE);
    Frame(frame, x, 78, w, 52);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Building the window's controls
// ---------------------------------------------------------------------------------------------

// The design-code pair "Berechnung nach DIN" / "nach EC", one option group, neither selected yet.
void BuildDesignCodeOptions() {
    const std::pair<int, const char *> options[] = {{EditorDinOption, "Berechnung nach DIN"},
                                                    {EditorEcOption, "Berechnung nach EC"}};
    for (int k = 0; k < 2; ++k) {
        EditorControlSpec s = EditorSpec(options[k].first, EDITOR_OPTION, 750, 85.0f + 20.0f * k, 140, 20,
                                         options[k].second);
        s.NewGroup = k == 0;
        CreateEditorControl(s);
    }
}

void BuildEditorHeader() {
    Label(LayerCountCaption, 30, 18, 150, 20, "Anzahl der Lagen");
    Combo(LayerNumberChoice, 140, 15, 50, 120);
    for (int k = 1; k <= 8; ++k) AddEditorItem(LayerNumberChoice, -1, std::to_string(k));
    SetEditorState(LayerNumberChoice, int(LayerCount) - 1);
    Label(BoardWidthsCaption, 240, 48, 170, 20, "Eingabe der Einzelbrettbreiten");
    Label(ElementWidthCaption, 30, 48, 150, 20, "Elementbreite [mm]");
    Edit(ElementWidthField, 140, 45, 50, 20, RightAligned(FloatToText(SectionWidth, 0), 14), false);
    Box(IndividualWidthsCheck, 410, 45, 40, 20, "");
    SetEditorState(IndividualWidthsCheck, 1);
    Label(AdditionalWeightCaption, 240, 18, 190, 20, "Zusätzliches Eigengewicht [kg/m]");
    Edit(AdditionalWeightField, 410, 15, 50, 20, RightAligned(FloatToText(AdditionalSelfWeight, 2), 14), false);
    Label(FillKindCaption, 490, 18, 160, 20, "Schüttung/Dämmung möglich?");
    Combo(FillKindChoice, 650, 15, 70, 60);
    AddEditorItem(FillKindChoice, -1, "nein");
    AddEditorItem(FillKindChoice, -1, "Schüttung");
    AddEditorItem(FillKindChoice, -1, "Dämmung");
    SetEditorState(FillKindChoice, 0);
    Label(AutoFillAreaCaption, 490, 48, 120, 20, "Schüttfläche automatisch");
    Box(AutoFillAreaCheck, 615, 45, 35, 20, "mit");
    EnableEditorControl(AutoFillAreaCheck, false);
    Edit(FillAreaField, 650, 45, 56, 20, "", false);
    EnableEditorControl(FillAreaField, false);
    Label(FillAreaUnitCaption, 710, 48, 15, 20, "cm");
    Label(FillAreaUnitExponent, 725, 43, 10, 15, "2", EDITOR_ALIGN_LEFT, 1241);
    FillKind = 0;
    FillArea = 0.0f;

    // Column heads. The share heading and the first board head's frame have numbers of their own,
    // because 7040, 7041 and 7051 are fields and a label of the grid.
    ColumnHead(LayerHead, LayerHead + 1, 30, 40, 20, "Lage");
    ColumnHead(CrossLayerHead, CrossLayerHead + 1, 70, 55, 20, "Querlage");
    ColumnHead(WoodGradeHead, WoodGradeHead + 1, 134, 55, 20, "Holzgüte");
    ColumnHead(ThicknessHead, ThicknessHead + 1, 197, 60, 40, "Lagendicke [mm]");
    ColumnHead(CrossShareHead, CrossShareHead + 1, 260, 50, 40, "Anteil Querlage [%]");
    for (int k = 0; k <= 5; ++k) {
        int label = BoardWidthHead + 10 * k;
        HeadWithSubscript(label, label + HeadSubscriptOffset, 347 + 40 * k, 361 + 40 * k, 88, "b",
                          "i," + std::to_string(k + 1));
        Frame(k == 0 ? FirstBoardHeadFrame : label + 1, 343 + 40 * k, 78, 42, 30);
    }
    for (int k = 0; k <= 6; ++k) {
        int label = JointWidthHead + 10 * k;
        HeadWithSubscript(label, label + HeadSubscriptOffset, 324 + 40 * k, 336 + 40 * k, 110, "f",
                          "i," + std::to_string(k + 1));
        Frame(label + 1, 320 + 40 * k, 100, 42, 30);
    }
    HeadWithSubscript(NetWidthHead, NetWidthHead + HeadSubscriptOffset, 623, 637, 88, "b", "netto");
    Frame(NetWidthHead + 1, 618, 78, 50, 52);
    HeadWithSubscript(ContactWidthHead, ContactWidthHead + HeadSubscriptOffset, 674, 688, 88, "b", "kontakt");
    Frame(ContactWidthHead + 1, 668, 78, 52, 52);
    Frame(HeadRowFrame, 29, 78, 692, 52);
}

namespace {

int LayerRowY(int layer, int n) { return (n - layer) * 50 + 160; }

void FillMaterialItems(int layer, int n) {
    int control = WoodGradeChoice + layer;
    ClearEditorItems(control);
    for (int r = 1; r <= MaterialCount - 1; ++r) AddEditorItem(control, -1, MaterialNames[r][1]);
    if (layer == 1 && n > 2) AddEditorItem(control, -1, "Akustik WT");
    SetEditorState(control, MaterialIndex[layer]);
}

void BuildLayerRow(int i, int n, bool individual) {
    float y = float(LayerRowY(i, n));
    bool outer = (i == 1 || i == n);
    Label(LayerNumberLabel + i, 30, y, 40, 20, std::to_string(i), EDITOR_ALIGN_CENTRE);
    // The outer layers are never cross layers, whatever a larger grid left in the arrays.
    if (outer) CrossLayerFlag[i] = 0;
    Box(CrossLayerCheck + i, 90, y, 20, 20, "");
    SetEditorState(CrossLayerCheck + i, CrossLayerFlag[i]);
    ShowEditorControl(CrossLayerCheck + i, !outer);
    Combo(WoodGradeChoice + i, 130, y, 60, 80);
    FillMaterialItems(i, n);
    Edit(LayerThicknessField + i, 200, y, 50, 20, ThicknessText[i], false);
    Edit(CrossShareField + i, 260, y - 10, 50, 20, "", true);
    Edit(CrossBoardWidthField + i, 277, y + 10, 33, 20, "", true);
    Box(CrossBoardCheck + i, 260, y + 10, 16, 20, "");
    for (int c : {CrossShareField + i, CrossBoardWidthField + i, CrossBoardCheck + i}) {
        ShowEditorControl(c, !outer);
        EnableEditorControl(c, false);
    }
    for (int k = 0; k <= 12; ++k) {
        int control = BoardWidthField + 10 * k + i;
        std::string text = std::to_string(BoardWidths[k][i]);
        if (k <= 5) Edit(control, 343 + 40 * k, y - 10, 40, 20, text, true);
        else Edit(control, 323 + 40 * (k - 6), y + 10, 40, 20, text, true);
        EnableEditorControl(control, individual && k != 12);
    }
    Edit(NetWidthField + i, 618, y, 40, 20, std::to_string(RoundedMm(NetWidth[i])), true);
    EnableEditorControl(NetWidthField + i, !individual);
    Edit(ContactWidthField + i, 672, y + 25, 40, 20, std::to_string(ContactWidth[i]), true);
    EnableEditorControl(ContactWidthField + i, !individual);
    ShowEditorControl(ContactWidthField + i, i != 1);
}

// A short caption and the entry field right of it.
void CaptionedEdit(int label, int edit, float x, float y, const char *caption, float w, const char *text,
                   bool digits) {
    Label(label, x, y, 25, 20, caption);
    Edit(edit, x + 25, y, w, 20, text, digits);
}

// What both extra rows end with: the board values f and b, the share QL and the board width box;
// the row's numbers are `base` plus the same offsets.
void BuildExtraRowTail(int base, int boardBox, int boardEdit, float y) {
    CaptionedEdit(base + 59, base + 50, 540, y, "f = ", 50, "0", true);
    CaptionedEdit(base + 119, base + 110, 620, y, "b = ", 50, "0", true);
    CaptionedEdit(base + 69, base + 60, 700, y, "QL = ", 40, "100", true);
    Box(boardBox, 770, y, 16, 20, "");
    Edit(boardEdit, 787, y, 33, 20, "", true);
}

// The two extra rows and the absorber and dimension-line fields sit below the grid and are built
// afresh with it: a new layer count starts them off, hidden and empty, like a new section.
void BuildExtraRows(int n) {
    float yTop = float(n * 50 + 156), yBottom = float(n * 50 + 178);
    for (int c : {TopCrossRowCheck, AcousticRowCheck, AbsorberCaption, AbsorberLayersField, DimensionLinesCaption,
                  DimensionLineField, SecondDimensionLineField})
        RemoveEditorControl(c);
    for (int c : TopRowControls) RemoveEditorControl(c);
    for (int c : BottomRowControls) RemoveEditorControl(c);
    Box(TopCrossRowCheck, 280, yTop, 100, 20, "Querlage oben");
    CaptionedEdit(TopRowThicknessCaption, TopRowThicknessField, 380, yTop, "d = ", 50, "0", false);
    BuildExtraRowTail(TopRowBase, TopRowBoardCheck, TopRowBoardWidthField, yTop);
    Box(AcousticRowCheck, 280, yBottom, 100, 20, "Akustik Fi unten");
    CaptionedEdit(AcousticRowLowerCaption, AcousticRowLowerField, 380, yBottom, "du = ", 50, "0", false);
    CaptionedEdit(AcousticRowUpperCaption, AcousticRowUpperField, 460, yBottom, "do = ", 50, "0", false);
    BuildExtraRowTail(AcousticRowBase, AcousticRowBoardCheck, AcousticRowBoardWidthField, yBottom);
    Box(AcousticSlotsCheck, 825, yBottom, 80, 20, "Schlitze");
    Label(AbsorberCaption, 910, 320, 60, 50, "Absorber zwischen d. Längslagen");
    Edit(AbsorberLayersField, 910, 370, 60, 20, "", true);
    Label(DimensionLinesCaption, 910, 420, 60, 50, "Bemaßungs- linien im Querschnitt");
    Edit(DimensionLineField, 910, 470, 20, 20, "", true);
    Edit(SecondDimensionLineField, 950, 470, 20, 20, "", true);
    for (int c : TopRowControls) ShowEditorControl(c, false);
    for (int c : BottomRowControls) ShowEditorControl(c, false);
    // The rows and the absorber and dimension-line fields exist for board widths only.
    bool individual = EditorState(IndividualWidthsCheck) == 1;
    for (int c : {TopCrossRowCheck, AcousticRowCheck, AbsorberCaption, AbsorberLayersField, DimensionLinesCaption,
                  DimensionLineField, SecondDimensionLineField})
        EnableEditorControl(c, individual);
}

void BuildGridFrames(int n) {
    for (int f = GridFrame; f <= LastGridFrame; ++f)
        if (EditorControlExists(f)) RemoveEditorControl(f);
    float gridHeight = float(n * 50 + 14);
    Frame(GridFrame, 29, 135, 692, gridHeight);
    const float xs[6] = {29, 69, 124, 194, 254, 314};
    const float ws[6] = {42, 57, 72, 62, 62, 298};
    for (int c = 0; c < 6; ++c) Frame(ColumnFrame + c, xs[c], 135, ws[c], gridHeight);
    for (int r = 0; r < n; ++r) {
        float y = (r == 0) ? 135.0f : float((r + 1 - 2) * 50 + 188);
        float h = (n == 1) ? 64.0f : (r == 0 || r == n - 1) ? 61.0f : 58.0f;
        Frame(RowFrame + r, 29, y, 637, h);
    }
    Frame(RowFrame + n, 124, float((n - 1) * 50 + 191), 132, 47);
}

} // namespace

const int TopRowControls[10] = {TopRowThicknessCaption, TopRowThicknessField, TopRowJointCaption, TopRowJointField,
                                TopRowBoardCaption,     TopRowBoardField,     TopRowShareCaption, TopRowShareField,
                                TopRowBoardCheck,       TopRowBoardWidthField};
const int BottomRowControls[13] = {AcousticRowLowerCaption, AcousticRowLowerField,   AcousticRowUpperCaption,
                                   AcousticRowUpperField,   AcousticRowJointCaption, AcousticRowJointField,
                                   AcousticRowBoardCaption, AcousticRowBoardField,   AcousticRowShareCaption,
                                   AcousticRowShareField,   AcousticRowBoardCheck,   AcousticRowBoardWidthField,
                                   AcousticSlotsCheck};

void BuildLayerGrid() {
    int n = TextToInt(EditorText(LayerNumberChoice));
    if (n < 1 || n > kMaxLayers) n = (LayerCount >= 1 && LayerCount <= kMaxLayers) ? LayerCount : 3;
    LayerCount = uint8_t(n);
    bool individual = EditorState(IndividualWidthsCheck) == 1;
    BuildGridFrames(n);
    for (int i = n; i >= 1; --i) BuildLayerRow(i, n, individual);
    // The block-joint options form one group, the BSSH options another: nothing else is created
    // between the members of a group.
    int offset = 25;  // below the row, unscaled
    Option(NoBlockJointOption, 750, float(LayerRowY(1, n)), 100, 20, "keine Blockfuge", true, offset);
    for (int i = n - 1; i >= 1; --i)
        Option(BlockJointOption + i, 750, float(LayerRowY(i + 1, n)), 100, 20, "Blockfuge", false, offset);
    SetEditorState(NoBlockJointOption, 1);
    Option(NoBsshOption, 820, float(LayerRowY(1, n)), 70, 20, "kein BSSH", true);
    for (int i = n - 1; i >= 2; --i) Option(BsshOption + i, 820, float(LayerRowY(i, n)), 50, 20, "BSSH", false);
    SetEditorState(NoBsshOption, 1);
    BuildExtraRows(n);
    float yh = float(n * 50 + 160);
    Label(TotalHeightCaption, 129, yh, 8, 20, "h");
    Label(TotalHeightSubscript, 137, yh + 5, 22, 15, "ges", EDITOR_ALIGN_LEFT, 1241);
    Label(TotalHeightUnit, 160, yh, 40, 20, "[mm]  =");
    Label(TotalHeightLabel, 200, yh, 50, 20, "", EDITOR_ALIGN_RIGHT);
}

void ResetExtraRows() {
    for (int c : {TopCrossRowCheck, AcousticRowCheck}) RemoveEditorControl(c);
    for (int c : TopRowControls) RemoveEditorControl(c);
    for (int c : BottomRowControls) RemoveEditorControl(c);
    for (int c : {AbsorberLayersField, DimensionLineField, SecondDimensionLineField}) SetEditorText(c, "");
}

void BuildFingerJointBoxes() {
    Box(FingerJointBottomCheck, 750, 20, 140, 20, "Keilzinkung unten");
    Box(FingerJointTopCheck, 750, 40, 140, 20, "Keilzinkung oben");
    SetEditorState(FingerJointBottomCheck, FingerJointStates[0]);
    SetEditorState(FingerJointTopCheck, FingerJointStates[1]);
}

void HideLayerGrid() {
    for (int i = 1; i <= kMaxLayers; ++i) {
        for (int j = 0; j <= 20; ++j)
            if (j != 19) ShowEditorControl(LayerGridBase + 10 * j + i, false);
        ShowEditorControl(CrossBoardWidthField + i, false);
        ShowEditorControl(CrossBoardCheck + i, false);
        ShowEditorControl(BlockJointOption + i, false);
        ShowEditorControl(BsshOption + i, false);
    }
    for (int f = GridFrame; f <= LastGridFrame; ++f) ShowEditorControl(f, false);
    SetEditorState(FingerJointBottomCheck, 1);
    SetEditorState(FingerJointTopCheck, 1);
    EnableEditorControl(FingerJointBottomCheck, true);
}


void ClearEditorToNewSection() {
    NewSectionMark = 1;
    AdditionalSelfWeight = 0.0f;
    SetEditorText(AdditionalWeightField, RightAligned("0.00", 14));
    SetEditorState(IndividualWidthsCheck, 1);
    ResetSectionDefaults();
    SetEditorText(ElementWidthField, RightAligned("625", 14));
    HideLayerGrid();
}
