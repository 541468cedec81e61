// Reading and checking the cross-section editor's fields into the model: widths, thicknesses,
// shares, contact widths, the extra rows, absorber and dimension-line layers, fill, the two
// board-width modes, cross layers and the BSSH options. A rejected value is put back to its reset
// value in the field and in the model alike.
#include "section/section.h"

#include <algorithm>
#include <cmath>

#include "program/conventions.h"
#include "program/events.h"

// Only 0 to 2 name a list item; with any other value, such as this -1, UpdateBsshMaterialNames
// chooses item 2.
int32_t BsshMaterialFromFile = -1;

namespace {

// A layer count outside 1 to kMaxLayers is treated as no layers at all, so the loops below do not
// run past the per-layer arrays.
int LayerTotal() { return (LayerCount >= 1 && LayerCount <= kMaxLayers) ? LayerCount : 0; }

void ShowNumber(int control, long long value) { SetEditorText(control, RightAligned(std::to_string(value), 14)); }

std::string Trimmed(const std::string &text) {
    size_t a = text.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = text.find_last_not_of(" \t");
    return text.substr(a, b - a + 1);
}

// Rows 0 to 5 hold the boards and rows 6 to 11 the joints. Row 12, the rest of the width, must
// stay out of the sum. Adding in 64 bits and clamping keeps very large entries from wrapping
// round.
int32_t BoardAndJointSum(int layer) {
    long long sum = 0;
    for (int j = 0; j <= 11; ++j) sum += BoardWidths[j][layer];
    return int32_t(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}

// The controls that TrimEditorFields and SelectAllEditorFields treat besides the grid.
const int kExtraFields[] = {TopRowThicknessField,       TopRowJointField,        TopRowShareField,
                            TopRowBoardField,           AcousticRowLowerField,   AcousticRowUpperField,
                            AcousticRowJointField,      AcousticRowShareField,   AcousticRowBoardField,
                            AcousticRowBoardWidthField, TopRowBoardWidthField,   AbsorberLayersField,
                            DimensionLineField,         SecondDimensionLineField};

// Calls f with control numbers, not with controls known to exist or to be edit fields, so the
// callers test the kind themselves. The number is the base plus ten times the column plus the
// layer: column 4 of layer 2 is LayerGridBase + 42.
template <typename F> void ForEachEditorField(F f) {
    int n = LayerTotal();
    for (int i = 1; i <= n; ++i) {
        for (int j = 3; j <= 20; ++j) {
            // Column 19 is left out, and column 20 is visited only when there is more than one
            // layer.
            if (j == 19 || (j == 20 && n <= 1)) continue;
            f(LayerGridBase + 10 * j + i);
        }
        f(CrossBoardWidthField + i);
    }
    for (int c : kExtraFields) f(c);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Element width, flags, materials, thicknesses
// ---------------------------------------------------------------------------------------------

void ReadElementWidth() {
    int n = LayerTotal();
    // Each restore widens the element, so a few rounds settle it.
    for (int round = 0; round <= n + 1; ++round) {
        // Read afresh in every round, because the round before may have written a wider value into
        // the field.
        SectionWidth = float(EditorInt(ElementWidthField));
        ShowNumber(ElementWidthField, RoundedMm(SectionWidth));
        SelectEditorText(ElementWidthField);
        int32_t largest = 0;
        for (int i = 1; i <= n; ++i)
            if (!EditorCrossBox(i)) largest = std::max(largest, RoundedMm(NetWidth[i]));
        int32_t restore = -1;
        // Stops at the first layer that does not fit, so a round shows at most one message. With a
        // width of 1000 and layer sums of 1100 and 1200, the first round restores 1100, the second
        // 1200, and the third finds nothing and returns.
        for (int i = 1; i <= n && restore < 0; ++i) {
            if (EditorIndividualWidths()) {
                int32_t sum = BoardAndJointSum(i);
                if (float(sum) > SectionWidth) {
                    EditorMessage(
                        "!!! Achtung !!!",
                        "Summe der Brett- und Fugenbreiten mindestens einer Lage ist größer als die Elementbreite.");
                    restore = sum;
                }
            } else if (!EditorCrossBox(i) && NetWidth[i] > SectionWidth) {
                EditorMessage("ACHTUNG !",
                              "Die Elementbreite ist kleiner als die Nettobreite der " + std::to_string(i) + ". Lage.");
                // Takes the largest net width of all layers that are not cross layers, not just
                // that of layer i, so wider layers further on do not each need a round and a
                // message.
                restore = largest;
            }
        }
        if (restore < 0) return;
        ShowNumber(ElementWidthField, restore);
    }
}

void ReadCrossLayerFlags() {
    // UpdateBsshOptions judges layers by these flags and not by the boxes, so they have to be
    // current before it runs.
    for (int i = 1; i <= LayerTotal(); ++i) CrossLayerFlag[i] = uint8_t(EditorCrossBox(i));
}

void ReadBsshFlags() {
    int n = LayerTotal();
    // Runs to kMaxLayers and not just to the layer count, so flags left from a section with more
    // layers are cleared. The first and last layers always get 0.
    for (int i = 1; i <= kMaxLayers; ++i) {
        bool inner = i >= 2 && i <= n - 1 && EditorControlExists(BsshOption + i);
        BsshFlag[i] = uint8_t(inner && EditorState(BsshOption + i) == 1);
    }
}

void ReadMaterialIndices() {
    int n = LayerTotal();
    for (int i = 1; i <= kMaxLayers; ++i) {
        int state = (i <= n) ? EditorState(WoodGradeChoice + i) : 0;
        // A list without a choice reports a negative state; stored directly in the unsigned byte,
        // -1 would become 255.
        MaterialIndex[i] = uint8_t(state < 0 ? 0 : state);
    }
}

void ReadThicknessesAndTotalHeight() {
    int n = LayerTotal();
    double total = 0.0;
    for (int i = 1; i <= n; ++i) {
        std::string text = EditorText(LayerThicknessField + i);
        CommasToPoints(text);
        // The text is kept with its decimal point next to the parsed number, before the field is
        // rewritten with one decimal.
        ThicknessText[i] = text;
        LayerThickness[i] = TextToFloat(text);
        // A blank field stays blank instead of being filled with a formatted number.
        if (!Trimmed(text).empty())
            SetEditorText(LayerThicknessField + i, RightAligned(FloatToText(LayerThickness[i], 1), 14));
        SelectEditorText(LayerThicknessField + i);
        total += LayerThickness[i];
    }
    // The extra rows count towards the total height only while their boxes are ticked. The
    // acoustic row adds two thicknesses, lower and upper.
    if (EditorState(TopCrossRowCheck) == 1) total += EditorDecimal(TopRowThicknessField);
    if (EditorState(AcousticRowCheck) == 1)
        total += double(EditorDecimal(AcousticRowLowerField)) + double(EditorDecimal(AcousticRowUpperField));
    SetEditorText(TotalHeightLabel, RightAligned(FloatToText(total, 1) + " ", 11));  // double: never overflows

    // Taken from the boxes directly, so the lamella figure does not depend on ReadCrossLayerFlags
    // having run. Index 0 stays unused.
    bool crossBoxes[9] = {};
    for (int i = 1; i <= n; ++i) crossBoxes[i] = EditorCrossBox(i);
    LamellaFigure = LamellaFigureOf(n, LayerThickness, crossBoxes);
}

namespace {

// A per-layer cross-layer field read into its model value; an entry the rule refuses is reported
// and replaced by the value a new section has.
void ReadCrossLayerField(int field, int32_t *values, int32_t fallback,
                         std::vector<EditorMessageLine> (*rule)(bool, int32_t)) {
    for (int i = 1; i <= LayerTotal(); ++i) {
        int32_t v = EditorInt(field + i);
        values[i] = v;
        // Zero and negative entries are not reformatted; they stay as typed unless the rule
        // refuses them.
        if (v > 0) ShowNumber(field + i, v);
        // The rule also receives the state of the cross box, so the same number can be judged
        // differently for a cross layer and for another layer.
        const std::vector<EditorMessageLine> lines = rule(EditorCrossBox(i), v);
        if (!lines.empty()) {
            ShowEditorMessages(lines);
            values[i] = fallback;
            SetEditorText(field + i, std::to_string(fallback));
            FocusEditorControl(field + i);
        }
    }
}

} // namespace

// The fallbacks, 100 here and 62 for the board width below, are the same values ApplyCrossLayerRow
// gives a layer.
void ReadCrossLayerShares() { ReadCrossLayerField(CrossShareField, CrossShare, 100, CrossShareLines); }

void ReadCrossBoardWidths() { ReadCrossLayerField(CrossBoardWidthField, CrossBoardWidth, 62, CrossBoardWidthLines); }

// ---------------------------------------------------------------------------------------------
// Board, joint, net and contact widths
// ---------------------------------------------------------------------------------------------

namespace {

void ReadLayerBoardWidths(int i) {
    LayerReserved[i] = 0;
    NetWidth[i] = 0.0f;
    // The rest of the width is not kept in the model: row 12 stays 0 and the computed rest goes
    // only into its field.
    BoardWidths[12][i] = 0;
    for (int j = 0; j <= 11; ++j) {
        int control = BoardWidthField + 10 * j + i;
        int32_t v = EditorInt(control);
        BoardWidths[j][i] = v;
        ShowNumber(control, v);
        // A cross layer consists of one board, so only board row 0 and joint row 6 count. The
        // other rows are set to 0 and their fields emptied, even if something was typed there.
        if (EditorCrossBox(i) && j != 0 && j != 6) {
            BoardWidths[j][i] = 0;
            SetEditorText(control, "");
        }
    }
}

// Adds in whole numbers for the net width field. LayerBoardSum adds the same six boards as float
// for NetWidth, where very large sums can lose single millimetres.
long long LayerBoardSumWhole(int i) {
    long long sum = 0;
    for (int j = 0; j <= 5; ++j) sum += BoardWidths[j][i];
    return sum;
}

// f7, the rest of the element width right of the last board: the difference rounded, so that an
// element width with a fraction (from a file) rounds as the difference does.
long long RestOfLayer(int i) {
    double rest = double(SectionWidth) - double(BoardAndJointSum(i));
    if (!std::isfinite(rest)) return 0;
    // The clamp keeps the value within 32-bit range before rounding. A width of 1000.4 with a sum
    // of 1000 leaves 0.4, which rounds to 0.
    return RoundToInt(std::clamp(rest, -2.0e9, 2.0e9));
}

float LayerBoardSum(int i) {
    float sum = 0.0f;
    for (int j = 0; j <= 5; ++j) sum += float(BoardWidths[j][i]);
    return sum;
}

} // namespace

void ReadBoardAndJointWidths() {
    // With net widths in use the board fields are not read, so the model keeps the board and joint
    // widths it has.
    if (!EditorIndividualWidths()) return;
    // The field whose change started this check, when it is a board or joint field of this window.
    int started = (CurrentEventWindow == CurrentEditorWindow) ? CurrentEventControl : 0;
    for (int i = 1; i <= LayerTotal(); ++i) {
        ReadLayerBoardWidths(i);
        long long rest = RestOfLayer(i);
        ShowNumber(BoardWidthField + 10 * 12 + i, rest);
        if (rest < 0) {
            EditorMessage("!!! Achtung !!!", "Summe der Brett- und Fugenbreiten ist größer als die Elementbreite.");
            // The last digit of a control's offset is its layer and the digits before it are the
            // row. Offset 73 is row 7 of layer 3. The upper bound ends at row 11, so the field for
            // the rest never counts as the cause.
            bool ownField = started >= BoardWidthField + 1 && started <= BoardWidthField + 10 * 11 + 8 &&
                            (started - BoardWidthField) % 10 == i % 10 && (started - BoardWidthField) % 10 != 0;
            // Only the field just changed gives way. With a width of 1000, a board of 600 and a
            // newly typed 500, the rest is -100; the 500 becomes 0 and the rest 400. The layer is
            // read again because the model still holds the refused number.
            if (ownField) {
                SetEditorText(started, "0");
                FocusEditorControl(started);
                ReadLayerBoardWidths(i);
                rest = RestOfLayer(i);
            }
            // If the change came from elsewhere, or zeroing one field was not enough, the widths
            // stay as they are and the rest field is left empty.
            SetEditorText(BoardWidthField + 10 * 12 + i, rest < 0 ? "" : RightAligned(std::to_string(rest), 14));
        }
        // Comes after the correction, so the net width is the sum of the accepted boards.
        NetWidth[i] = LayerBoardSum(i);
        ShowNumber(NetWidthField + i, LayerBoardSumWhole(i));
    }
}

void ReadNetWidths() {
    int n = LayerTotal();
    for (int i = 1; i <= n; ++i) {
        if (EditorCrossBox(i)) {
            // A cross layer always spans the whole element, so its field is neither read nor
            // written here.
            NetWidth[i] = SectionWidth;
        } else {
            int32_t v = EditorInt(NetWidthField + i);
            NetWidth[i] = float(v);
            ShowNumber(NetWidthField + i, v);
            if (NetWidth[i] > SectionWidth) {
                EditorMessage("ACHTUNG !",
                              "Die Nettobreite der " + std::to_string(i) + ". Lage ist größer als die Elementbreite.");
                NetWidth[i] = SectionWidth;
                ShowNumber(NetWidthField + i, RoundedMm(SectionWidth));
                FocusEditorControl(NetWidthField + i);
            }
        }
        int32_t net = RoundedMm(NetWidth[i]);
        // Contact field i belongs to the joint face between layers i - 1 and i, so layer i touches
        // fields i and i + 1. Only the fields are lowered here; ContactWidth takes the new numbers
        // when ReadContactWidths reads them.
        if (i + 1 <= n && ContactWidth[i + 1] > net) ShowNumber(ContactWidthField + 1 + i, net);
        if (i >= 2 && ContactWidth[i] > net) ShowNumber(ContactWidthField + i, net);
    }
}

void ReadContactWidths() {
    int n = LayerTotal();
    // Starts at 2 because layer 1 has no layer before it. The check uses NetWidth of both
    // neighbours, so the net widths must be read first.
    for (int i = 2; i <= n; ++i) {
        int32_t v = EditorInt(ContactWidthField + i);
        ContactWidth[i] = v;
        ShowNumber(ContactWidthField + i, v);
        const ContactWidthCheck check = CheckContactWidth(i, v, NetWidth[i - 1], NetWidth[i]);
        if (!check.Lines.empty()) {
            ShowEditorMessages(check.Lines);
            // A refused entry is replaced by the net width of the narrower of the two layers.
            ContactWidth[i] = RoundedMm(NetWidth[check.NarrowerLayer]);
            ShowNumber(ContactWidthField + i, ContactWidth[i]);
            FocusEditorControl(ContactWidthField + i);
        }
    }
}

void ComputeContactWidthsFromJoints() {
    int n = LayerTotal();
    // Whole millimetres throughout, so no width the fields can hold overflows.
    long long starts[9][7] = {}, ends[9][7] = {};
    for (int i = 1; i <= n; ++i) {
        long long x = 0;
        // Walks along the layer from its edge, a joint and then a board each time. Joints of 10
        // and 5 with boards of 100 and 80 put the boards at 10 to 110 and 115 to 195.
        for (int k = 1; k <= 6; ++k) {
            x += BoardWidths[5 + k][i];  // joint f_k before board k
            starts[i][k] = x;
            x += BoardWidths[k - 1][i];
            ends[i][k] = x;
        }
    }
    for (int i = 1; i <= n - 1; ++i) {
        long long sum = 0;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) {
                // The shared stretch of two boards; it is negative when they lie apart. Boards at
                // 10 to 110 and 60 to 200 share 50. A board of width 0 adds nothing.
                long long overlap = std::min(ends[i][a], ends[i + 1][b]) - std::max(starts[i][a], starts[i + 1][b]);
                if (overlap > 0) sum += overlap;
            }
        // The sum is formed in 64 bits and capped, because the model value has 32.
        ContactWidthAbove[i] = int32_t(std::min<long long>(sum, INT32_MAX));
        ShowNumber(ContactWidthField + 1 + i, ContactWidthAbove[i]);
    }
    auto noBoards = [](int layer) {
        for (int j = 0; j <= 5; ++j)
            if (BoardWidths[j][layer] != 0) return false;
        return true;
    };
    for (int i = 2; i <= n; ++i) {
        if (noBoards(i) || noBoards(i - 1)) {
            ContactWidthAbove[i] = 0;
            SetEditorText(ContactWidthField + i, "0");
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Extra rows, absorber and dimension lines, fill
// ---------------------------------------------------------------------------------------------

namespace {

void CheckExtraRow(int box, int joint, int board, int shareField, int boardWidthField, int slot,
                   std::initializer_list<int> decimalFields) {
    // While the row is switched off, neither its fields nor its CrossBoardWidth slot are touched.
    if (EditorState(box) != 1) return;
    // A joint and a board that together exceed the element width are both set to 0, since neither
    // alone can be singled out. The sum is formed in 64 bits so that large entries cannot
    // overflow.
    if ((long long)EditorInt(joint) + EditorInt(board) > RoundedMm(SectionWidth)) {
        SetEditorText(joint, "0");
        SetEditorText(board, "0");
    }
    for (int c : decimalFields) {
        std::string text = EditorText(c);
        CommasToPoints(text);
        SetEditorText(c, text);
    }
    int32_t share = EditorInt(shareField);
    // Shares from 30 to 100 are accepted. The share is corrected only in its field, while the
    // board width below is also stored in the model.
    if (share > 100 || share < 30) SetEditorText(shareField, "100");
    CrossBoardWidth[slot] = EditorInt(boardWidthField);
    // Board widths from 1 to 240 are accepted; 0 and 241 both become 62.
    if (CrossBoardWidth[slot] < 1 || CrossBoardWidth[slot] > 240) {
        CrossBoardWidth[slot] = 62;
        SetEditorText(boardWidthField, "62");
        FocusEditorControl(boardWidthField);
    }
}

} // namespace

void CheckTopCrossLayerRow() {
    // Slot 9 of CrossBoardWidth belongs to this row and slot 0 to the acoustic row, so the two
    // share the array with the layers. ApplyTopCrossLayerMode and ApplyBottomAcousticMode show the
    // same slots again.
    CheckExtraRow(TopCrossRowCheck, TopRowJointField, TopRowBoardField, TopRowShareField, TopRowBoardWidthField, 9,
                  {TopRowThicknessField});
}
void CheckBottomAcousticRow() {
    CheckExtraRow(AcousticRowCheck, AcousticRowJointField, AcousticRowBoardField, AcousticRowShareField,
                  AcousticRowBoardWidthField, 0, {AcousticRowLowerField, AcousticRowUpperField});
}

void CheckAbsorberAndDimensionLayers() {
    int n = LayerTotal();
    for (int k = 0; k < 2; ++k) {
        int control = DimensionLineField + k;
        int32_t v = EditorInt(control);
        DimensionLineLayers[k] = v;
        // A layer number must lie in 1 to n; 0 in the model stands for no dimension line.
        if (v < 1 || v > n) {
            SetEditorText(control, "");
            DimensionLineLayers[k] = 0;
        }
    }
    // Two lines on the same layer cancel each other: 3 and 3 leave neither. Two empty fields also
    // come through here, with nothing to change.
    if (DimensionLineLayers[0] == DimensionLineLayers[1]) {
        SetEditorText(DimensionLineField, "");
        SetEditorText(SecondDimensionLineField, "");
        DimensionLineLayers[0] = DimensionLineLayers[1] = 0;
    }
    std::string text = Trimmed(EditorText(AbsorberLayersField));
    // The field is a row of layer digits. With five layers, "24" marks layers 2 and 4, while "26"
    // is refused for the 6 and "22" for the repeat. One bad character empties the whole entry.
    bool bad = int(text.size()) > n;
    int seen[10] = {};
    for (char ch : text) {
        // The range tests must stand before the count: they keep the index into seen between 1 and
        // 9.
        if (ch < '1' || ch > '9' || ch - '0' > n || ++seen[ch - '0'] > 1) bad = true;
    }
    if (bad) text.clear();
    SetEditorText(AbsorberLayersField, text);
    // Goes over all kMaxLayers entries and entry 0 as well, so marks from an earlier entry or a
    // larger layer count disappear.
    for (int i = 0; i <= kMaxLayers; ++i)
        AbsorberLayerFlags[i] = uint8_t(i >= 1 && i <= n && text.find(char('0' + i)) != std::string::npos);
}

void ApplyFillKind() {
    if (!EditorIndividualWidths()) {
        // Fill exists only with individual board widths. The choice is reset before it is read
        // below, so FillKind becomes 0 and the fill fields are locked too.
        SetEditorState(FillKindChoice, 0);
        EnableEditorControl(FillKindChoice, false);
    } else {
        EnableEditorControl(FillKindChoice, true);
    }
    int kind = EditorState(FillKindChoice);
    FillKind = uint8_t(kind < 0 ? 0 : kind);
    if (FillKind != 0) {
        SetEditorText(FillAreaField, "0");
        EnableEditorControl(FillAreaField, true);
    } else {
        SetEditorState(AutoFillAreaCheck, 0);
        EnableEditorControl(AutoFillAreaCheck, false);
        SetEditorText(FillAreaField, "");
        EnableEditorControl(FillAreaField, false);
    }
    // A change of kind always discards the old area; ReadFillArea sets it again from the field.
    FillArea = 0.0f;
}

void ReadFillArea() {
    int kind = EditorState(FillKindChoice);
    FillKind = uint8_t(kind < 0 ? 0 : kind);
    if (FillKind != 0) {
        if (EditorState(AutoFillAreaCheck) != 1) {
            EnableEditorControl(FillAreaField, true);
        } else {
            // With the automatic area ticked, the field is emptied and locked, so no typed area is
            // read below.
            SetEditorText(FillAreaField, "");
            EnableEditorControl(FillAreaField, false);
        }
    }
    std::string text = Trimmed(EditorText(FillAreaField));
    CommasToPoints(text);
    float area = TextToFloat(text);
    SetEditorText(FillAreaField, text.empty() ? "" : RightAligned(FloatToText(area, 2), 14));
    SelectEditorText(FillAreaField);
    // The field and the model differ in scale: 250 in the field is stored as 0.025.
    FillArea = area / 10000.0f;
}

// ---------------------------------------------------------------------------------------------
// Modes and cross layers
// ---------------------------------------------------------------------------------------------

void ApplyBoardWidthMode() {
    int n = LayerTotal();
    bool individual = EditorIndividualWidths();
    for (int i = 1; i <= n; ++i) {
        SetEditorState(WoodGradeChoice + i, MaterialIndex[i]);
        SetEditorText(LayerThicknessField + i, RightAligned(FloatToText(LayerThickness[i], 1), 14));
        bool innerCross = i > 1 && i < n && EditorCrossBox(i);
        if (individual) {
            for (int j = 0; j <= 12; ++j) {
                int control = BoardWidthField + 10 * j + i;
                // Row 12 is computed and never typed. In an inner cross layer only board row 0 and
                // joint row 6 stay open, the same two that ReadLayerBoardWidths keeps.
                bool free = j != 12 && !(innerCross && j != 0 && j != 6);
                EnableEditorControl(control, free);
                ShowNumber(control, j == 12 ? 0 : BoardWidths[j][i]);
            }
            // A placeholder: ReadBoardAndJointWidths writes the sum of the boards here.
            SetEditorText(NetWidthField + i, "0");
            EnableEditorControl(NetWidthField + i, false);
        } else {
            for (int j = 0; j <= 12; ++j) {
                EnableEditorControl(BoardWidthField + 10 * j + i, false);
                // Only the fields are emptied. BoardWidths is left alone here, so switching back
                // can show the widths again.
                SetEditorText(BoardWidthField + 10 * j + i, "");
            }
            EnableEditorControl(NetWidthField + i, !innerCross);
            ShowNumber(NetWidthField + i, RoundedMm(NetWidth[i]));
        }
        if (i > 1) {
            // Contact widths are typed only with net widths; with individual boards
            // ComputeContactWidthsFromJoints fills these fields.
            EnableEditorControl(ContactWidthField + i, !individual);
            ShowNumber(ContactWidthField + i, ContactWidth[i]);
        }
    }
}

void ApplyCrossLayerRow(int i) {
    bool individual = EditorIndividualWidths();
    if (EditorCrossBox(i)) {
        // A 0 counts as not set and gets the default; a share or board width already present is
        // kept.
        if (CrossShare[i] == 0) CrossShare[i] = 100;
        if (CrossBoardWidth[i] == 0) CrossBoardWidth[i] = 62;
        if (individual) {
            // The layer becomes one board as wide as the element with a joint of 0 before it,
            // which leaves a rest of 0. Only fields are written here; BoardWidths follows when the
            // board fields are read.
            ShowNumber(BoardWidthField + i, RoundedMm(SectionWidth));
            for (int j = 1; j <= 5; ++j) {
                EnableEditorControl(BoardWidthField + 10 * j + i, false);
                SetEditorText(BoardWidthField + 10 * j + i, "");
            }
            SetEditorText(BoardWidthField + 10 * 6 + i, "0");
            for (int j = 7; j <= 11; ++j) EnableEditorControl(BoardWidthField + 10 * j + i, false);
            EnableEditorControl(BoardWidthField + 10 * 12 + i, false);
            SetEditorText(BoardWidthField + 10 * 12 + i, "0");
            EnableEditorControl(NetWidthField + i, false);
            SetEditorText(NetWidthField + i, "0");
        } else {
            SetEditorText(BoardWidthField + i, "");
            SetEditorText(BoardWidthField + 10 * 12 + i, "");
            EnableEditorControl(NetWidthField + i, false);
            SetEditorText(NetWidthField + i, "");
        }
    } else {
        // A layer that is no longer a cross layer loses its own share and board width, so ticking
        // it again starts from the defaults.
        CrossShare[i] = 100;
        CrossBoardWidth[i] = 62;
        if (individual) {
            for (int j = 0; j <= 12; ++j) {
                EnableEditorControl(BoardWidthField + 10 * j + i, j != 12);
                SetEditorText(BoardWidthField + 10 * j + i, "0");
            }
            EnableEditorControl(NetWidthField + i, false);
            SetEditorText(NetWidthField + i, "0");
        } else {
            EnableEditorControl(NetWidthField + i, true);
            SetEditorText(NetWidthField + i, "0");
        }
    }
}

namespace {

bool AcousticBoardBelow() { return EditorState(WoodGradeChoice + 1) == 3; }

void RebuildCrossLayerList() {
    CrossLayerList = CrossLayerListRecord{};
    for (int k = 2; k <= LayerTotal() - 1; ++k) {
        // Only inner layers count, and the list takes the first two from the lowest number up.
        // Since it never shows a third, UpdateCrossLayerList counts the boxes itself.
        if (!EditorCrossBox(k) || CrossLayerList.Count >= 2) continue;
        CrossLayerList.Layers[CrossLayerList.Count++] = uint8_t(k);
    }
}

// Every cross box enabled, then the neighbours of a cross layer disabled again; with two cross
// layers only their own boxes stay enabled.
void EnableCrossBoxes() {
    int n = LayerTotal();
    bool two = CrossLayerList.Count >= 2;
    // This pass opens the boxes and the next one closes neighbours, so the order matters. With
    // seven layers and only layer 3 ticked, boxes 2 and 4 are closed and 5 and 6 stay open. Once 5
    // is ticked too, only 3 and 5 remain open.
    for (int k = 2; k <= n - 1; ++k) EnableEditorControl(CrossLayerCheck + k, !two || EditorCrossBox(k));
    for (int m = 0; m < CrossLayerList.Count; ++m) {
        int c = CrossLayerList.Layers[m];
        if (c - 1 >= 2 && !EditorCrossBox(c - 1)) EnableEditorControl(CrossLayerCheck + c - 1, false);
        if (c + 1 <= n - 1 && !EditorCrossBox(c + 1)) EnableEditorControl(CrossLayerCheck + c + 1, false);
    }
    // With the acoustic board as layer 1 the user cannot change box 2, and with a single cross
    // layer box 3 is closed as well. This comes last because it overrides what was opened above.
    if (AcousticBoardBelow() && n > 2) {
        EnableEditorControl(CrossLayerCheck + 2, false);
        if (CrossLayerList.Count == 1) EnableEditorControl(CrossLayerCheck + 3, false);
    }
}

} // namespace

void UpdateCrossLayerList(int i) {
    int n = LayerTotal();
    if (i < 1 || i > n) return;
    if (EditorCrossBox(i)) {
        int count = 0;
        for (int k = 2; k <= n - 1; ++k) count += EditorCrossBox(k) ? 1 : 0;
        if (count > 2) {
            // Only the acoustic-board rule can tick a third box (layer 2): it gives way.
            EditorMessage("Achtung", "Maximal 2 Querlagen möglich!");
            // Layer 1 also goes back to grade 0. Otherwise AcousticBoardBelow would still hold,
            // and EnableCrossBoxes would lock box 2 again. Boxes and model are changed together so
            // that they agree.
            SetEditorState(CrossLayerCheck + 2, 0);
            CrossLayerFlag[2] = 0;
            SetEditorState(WoodGradeChoice + 1, 0);
            MaterialIndex[1] = 0;
            EnableEditorControl(CrossLayerCheck + 2, true);
            EnableEditorControl(CrossLayerCheck + 3, true);
        }
        // EnableCrossBoxes works from CrossLayerList, so the list has to be rebuilt first.
        RebuildCrossLayerList();
        EnableCrossBoxes();
        // Asked again because i may be layer 2, whose tick was just taken away; its fields must
        // then not be filled. A share or width of 0 is shown as it is, since the defaults come
        // from ApplyCrossLayerRow.
        if (EditorCrossBox(i)) {
            ShowNumber(CrossShareField + i, CrossShare[i]);
            EnableEditorControl(CrossShareField + i, true);
            ShowNumber(CrossBoardWidthField + i, CrossBoardWidth[i]);
            EnableEditorControl(CrossBoardWidthField + i, true);
            SetEditorState(CrossBoardCheck + i, 0);
            EnableEditorControl(CrossBoardCheck + i, true);
        }
    } else {
        RebuildCrossLayerList();
        EnableCrossBoxes();
        SetEditorText(CrossShareField + i, "");
        EnableEditorControl(CrossShareField + i, false);
        SetEditorText(CrossBoardWidthField + i, "");
        EnableEditorControl(CrossBoardWidthField + i, false);
        SetEditorState(CrossBoardCheck + i, 0);
        EnableEditorControl(CrossBoardCheck + i, false);
    }
}

void UpdateBsshOptions() {
    int n = LayerTotal();
    // With fewer than three layers there is no inner layer to offer.
    if (n < 3) return;
    auto longitudinal = [](int layer) { return CrossLayerFlag[layer] == 0; };
    for (int i = n - 1; i >= 2; --i) {
        // The limit sits slightly above 40, so a thickness of 40.0 passes and 40.2 does not.
        bool ok = longitudinal(i) && LayerThickness[i] < 40.1f;
        // The neighbours must not be cross layers either. With five layers, layer 2 looks at layer
        // 3, layer 4 also at 3, and layer 3 at both 2 and 4. Layer 2 additionally needs a grade of
        // 0 to 2 in layer 1, which excludes the acoustic board.
        if (i == 2) ok = ok && longitudinal(3) && MaterialIndex[1] <= 2;
        else if (i == n - 1) ok = ok && longitudinal(n - 2);
        else ok = ok && longitudinal(i - 1) && longitudinal(i + 1);
        EnableEditorControl(BsshOption + i, ok);
        if (!ok) SetEditorState(NoBsshOption, 1);
    }
}

namespace {

void SetMaterialItemTexts(int layer, const char *a, const char *b, const char *c) {
    int control = WoodGradeChoice + layer;
    // Taking out an item can clear or move the choice, so it is saved here and set again after the
    // texts are exchanged.
    int state = EditorState(control);
    const char *texts[3] = {a, b, c};
    // Each text is removed and put back at the same index, so the positions and any items from 3
    // on stay unchanged. A shorter list is changed only as far as it goes.
    for (int k = 0; k < 3 && k < CountEditorItems(control); ++k) {
        RemoveEditorItem(control, k);
        AddEditorItem(control, k, texts[k]);
    }
    SetEditorState(control, state);
}

} // namespace

void UpdateBsshMaterialNames() {
    int n = LayerTotal();
    // First the layer renamed last time gets its usual names and its earlier choice back. A
    // remembered layer beyond the present count is skipped.
    if (RememberedBsshLayer > 1 && RememberedBsshLayer <= n) {
        SetMaterialItemTexts(RememberedBsshLayer, MaterialNames[1][1].c_str(), MaterialNames[2][1].c_str(),
                             MaterialNames[3][1].c_str());
        SetEditorState(WoodGradeChoice + RememberedBsshLayer, RememberedBsshMaterial);
    }
    // Cleared so that, when no BSSH option is set, the next call does not restore the same layer
    // again.
    RememberedBsshLayer = 0;
    for (int i = 2; i <= n - 1; ++i) {
        if (!EditorControlExists(BsshOption + i) || EditorState(BsshOption + i) != 1) continue;
        // Read after the restore above. If the same layer is still chosen, this remembers its wood
        // grade and not the BSSH item that was shown there.
        RememberedBsshMaterial = std::max(0, EditorState(WoodGradeChoice + i));
        RememberedBsshLayer = i;
        SetMaterialItemTexts(i, "BSSH 640", "BSSH 640/C30", "BSSH 1320");
        int shown = (BsshMaterialFromFile >= 0 && BsshMaterialFromFile <= 2) ? BsshMaterialFromFile : 2;
        SetEditorState(WoodGradeChoice + i, shown);
    }
}

namespace {

void ApplyExtraRowMode(int box, const int *controls, int count, int slotField, int slot, int32_t &flag,
                       bool bottom) {
    // Without individual widths the row cannot exist: its controls are hidden, its box is unticked
    // and locked, and the model flag is cleared along with them.
    if (!EditorIndividualWidths()) {
        for (int k = 0; k < count; ++k) ShowEditorControl(controls[k], false);
        SetEditorState(box, 0);
        EnableEditorControl(box, false);
        flag = 0;
        return;
    }
    EnableEditorControl(box, true);
    bool on = EditorState(box) == 1;
    flag = on ? 1 : 0;
    for (int k = 0; k < count; ++k) ShowEditorControl(controls[k], on);
    if (on) {
        ShowNumber(slotField, CrossBoardWidth[slot]);
        // Each time the acoustic row is applied while switched on, its two extra check boxes start
        // unticked.
        if (bottom) {
            SetEditorState(AcousticSlotsCheck, 0);
            SetEditorState(AcousticRowBoardCheck, 0);
        }
    }
}

} // namespace

void ApplyTopCrossLayerMode() {
    // The 10 here and the 13 below say how many entries of the control arrays are shown or hidden,
    // so they must not exceed the arrays' lengths.
    ApplyExtraRowMode(TopCrossRowCheck, TopRowControls, 10, TopRowBoardWidthField, 9, TopCrossRowOn, false);
}
void ApplyBottomAcousticMode() {
    ApplyExtraRowMode(AcousticRowCheck, BottomRowControls, 13, AcousticRowBoardWidthField, 0, BottomAcousticRowOn,
                      true);
}

void EnableCrossLayerFields() {
    int n = LayerTotal();
    bool individual = EditorIndividualWidths();
    // Relies on the controls from the absorber caption to the second dimension line having
    // consecutive numbers; another control numbered in between would be switched too.
    for (int c = AbsorberCaption; c <= SecondDimensionLineField; ++c) EnableEditorControl(c, individual);
    for (int i = 2; i <= n - 1; ++i) {
        bool on = individual && EditorCrossBox(i);
        // With net widths both controls are locked in every inner layer. With individual widths
        // only cross layers are opened, and the others keep the state they have.
        if (!individual || on) {
            EnableEditorControl(CrossBoardWidthField + i, on);
            EnableEditorControl(CrossBoardCheck + i, on);
        }
    }
}

void TrimEditorFields() {
    ForEachEditorField([](int c) {
        // The grid numbers also reach controls that are not edit fields, so those are passed over.
        if (EditorControlKindOf(c) != EDITOR_EDIT) return;
        std::string text = EditorText(c), trimmed = Trimmed(text);
        // Written only when blanks were really removed, which leaves unchanged fields untouched.
        if (trimmed != text) SetEditorText(c, trimmed);
    });
}

void SelectAllEditorFields() {
    auto select = [](int c) {
        if (EditorControlKindOf(c) == EDITOR_EDIT) SelectEditorText(c);
    };
    ForEachEditorField(select);
    // These two lie outside the grid and the extra fields, so they are selected here, while
    // TrimEditorFields does not reach them.
    for (int c : {ElementWidthField, AdditionalWeightField}) select(c);
}
