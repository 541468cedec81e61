// The texts and states a stored record gives the editor's fields, by the editor's own rules for
// decimals and empty fields; the window code shows them. Qt-free.
#include "section/section.h"

#include <algorithm>

#include "program/conventions.h"

namespace {

std::string Whole(long long value) { return RightAligned(std::to_string(value), 14); }
std::string Decimal(float value, int decimals) { return RightAligned(FloatToText(value, decimals), 14); }

SectionEditorLayerEntries LayerEntries(const CrossSectionFileLayer &l, bool individual) {
    SectionEditorLayerEntries e;
    e.CrossBox = l.CrossFlag;
    e.MaterialChoice = l.MaterialIndex;
    e.Thickness = Decimal(l.Thickness, 1);
    e.Share = Whole(l.CrossShare);
    for (int j = 0; j < 13; ++j) {
        // A cross layer has one board and its joints f1 and f7; in simple mode no width is shown.
        const bool crossOnly = l.CrossFlag == 1 && j != 0 && j != 6 && j != 12;
        e.Widths[j] = crossOnly || !individual ? std::string() : Whole(l.Widths[j]);
    }
    e.NetWidth = Whole(l.NetWidth);
    e.ContactWidth = Whole(l.ContactWidth);
    return e;
}

} // namespace

SectionEditorEntries EntriesFromStoredRecord(const CrossSectionFile &f) {
    SectionEditorEntries e;
    const int n = std::clamp<int>(f.LayerCount, 0, kMaxLayers);
    e.LayerCountChoice = n - 1;
    e.ElementWidth = Whole(RoundedMm(f.ElementWidth));
    e.IndividualWidthsBox = f.BoardWidthMode;
    const bool individual = f.BoardWidthMode != 0;
    for (int i = 1; i <= n; ++i) e.Layers[i] = LayerEntries(f.Layers[i - 1], individual);
    e.FingerJointBoxes[0] = f.FingerJointBottom;
    e.FingerJointBoxes[1] = f.FingerJointTop;
    e.AdditionalWeight = Decimal(f.AdditionalSelfWeight, 2);
    bool anyJoint = false;
    for (int k = 0; k < n; ++k) {
        e.BlockJointOptions[k] = f.BlockJointStates[k] == 1;
        anyJoint = anyJoint || e.BlockJointOptions[k];
    }
    if (!anyJoint) e.BlockJointOptions[0] = 1;  // "keine Blockfuge"
    e.Extension = f.Marker == 9;
    for (int i = 1; i <= n - 1; ++i) {
        e.BsshOptions[i] = f.BsshState[i - 1];
        e.BsshMaterials[i] = f.BsshMaterialState[i - 1];
    }
    e.TopRowBox = f.TopRowOn;
    e.TopRow[0] = Decimal(f.TopRowD, 1);
    e.TopRow[1] = Decimal(f.TopRowF, 0);
    e.TopRow[2] = Decimal(f.TopRowB, 0);
    e.TopRowShare = Decimal(f.TopRowShare, 0);
    e.BottomRowBox = f.BottomRowOn;
    e.BottomRow[0] = Decimal(f.BottomRowDu, 1);
    e.BottomRow[1] = Decimal(f.BottomRowDo, 1);
    e.BottomRow[2] = Decimal(f.BottomRowF, 0);
    e.BottomRow[3] = Decimal(f.BottomRowB, 0);
    e.BottomRowShare = Decimal(f.BottomRowShare, 0);
    e.SlotsBox = f.BottomRowSlots;
    e.FillChoice = f.FillKind;
    e.AutoFillBox = f.AutoFillArea;
    e.FillArea = Decimal(f.FillArea, 2);
    for (int i = 2; i <= n - 1; ++i) {
        e.CrossBoardWidths[i] = Whole(f.CrossBoardWidth[i - 1]);
        e.CrossBoardBoxes[i] = f.CrossBoardBox[i - 1];
    }
    e.TopBoardWidth = Whole(f.TopRowBoardWidth);
    e.TopBoardBox = f.TopRowBoardBox;
    e.BottomBoardWidth = Whole(f.BottomRowBoardWidth);
    e.BottomBoardBox = f.BottomRowBoardBox;
    e.AbsorberLayers = std::to_string(f.AbsorberLayers);
    // 39 is the catalogue's shorthand for dimension lines from the bottom layer to the top layer.
    e.DimensionLayers[0] = f.DimensionLayer1 == 39 ? "1" : std::to_string(f.DimensionLayer1);
    e.DimensionLayers[1] = std::to_string(f.DimensionLayer1 == 39 ? int32_t(f.LayerCount) : f.DimensionLayer2);
    return e;
}
