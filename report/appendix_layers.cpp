// The layer build-up and weights of the appendix as a record (rows from the top down, the extra rows,
// the notes that apply, the three weights), and the loop extent.
#include "report/report.h"

#include "program/conventions.h"
#include "section/section.h"

#include <cmath>

namespace {

AppendixLayerRow LayerRow(int i, AppendixLayerTable &table) {
    AppendixLayerRow row;
    row.Number = std::to_string(i);
    if (BsshFlag[i] == 1) {
        row.Grade = "BSSH *)";
        table.BsshLayer = i;  // rows run from the top down: the lowest BSSH layer is named
        table.BsshMaterialState = AppliedLayerMaterials.Index[i];
    } else {
        const int r = MaterialIndex[i] + 1;
        row.Grade = (r >= 1 && r <= kMaxMaterials) ? MaterialNames[r][kColName] : std::string();
    }
    row.Cross = CrossLayerFlag[i] == 1;
    if (row.Cross) row.Share = std::to_string(CrossShare[i]);
    row.Thickness = FloatToText(LayerThickness[i], 1);
    // The widths the section is computed with (the acoustic board's reduced one), as the values
    // derived from them below.
    row.NetWidth = FloatToText(ComputedNetWidth(i), 0);
    if (i > 1) row.ContactWidth = std::to_string(ComputedContactWidth(i));
    return row;
}

}  // namespace

std::string AppendixNumber(float value, int decimals) { return PrintedNumber(value, decimals); }

std::string StoredResistanceNumber(float stored, float unit, int decimals) {
    return PrintedNumber(double(stored) / double(unit), decimals);
}

std::string ResistanceNumber(float value, float unit, int decimals) {
    if (IsPlaceholderValue(value)) return "-";
    // The verification holds value x unit (N mm, N), formed in single precision as here.
    return StoredResistanceNumber(value * unit, unit, decimals);
}

int AppendixLastPosition(int layer1MaterialState, int vibrationCheckState) {
    return (layer1MaterialState < 3 && vibrationCheckState == 1) ? 11 : 6;
}

AppendixLayerTable BuildAppendixLayerTable() {
    AppendixLayerTable t;
    const ExtraRowValuesRecord &x = ExtraRowValues;
    if (x.TopOn == 1) {
        AppendixLayerRow top;
        top.Number = "X";
        top.Cross = true;
        top.Share = FloatToText(x.TopShare, 0);
        top.Thickness = FloatToText(x.TopThickness, 1);
        top.NetWidth = FloatToText(x.TopBoardWidth, 0);
        t.Rows.push_back(top);
    }
    for (int i = LayerCount; i >= 1; --i) t.Rows.push_back(LayerRow(i, t));
    if (x.BottomOn == 1) {
        t.BottomRow = true;
        t.BottomCross.Number = t.BottomLong.Number = "X";
        t.BottomCross.Cross = true;
        t.BottomCross.Share = FloatToText(x.BottomShare, 0);
        t.BottomCross.Thickness = FloatToText(x.BottomUpperThickness, 1);
        t.BottomCross.NetWidth = FloatToText(x.BottomBoardWidth, 0);
        // Slots take a quarter of the soffit board's width out of the section.
        const float factor = (x.BottomSlots != 0) ? 0.747f : 1.0f;
        t.BottomLong.Thickness = FloatToText(x.BottomLowerThickness, 1);
        t.BottomLong.NetWidth = FloatToText(x.BottomBoardWidth * factor, 0);
    }
    if (t.BsshLayer > 0) {
        const std::string &name = AppliedLayerMaterials.Text[t.BsshLayer];
        if (t.BsshMaterialState == 0 || t.BsshMaterialState == 1)
            t.BsshLine = name + ": L > 640 mm, B < 0,15*L, B < 125 mm, max. d = 26.5 mm";
        else if (t.BsshMaterialState == 2)
            t.BsshLine = name + ": L > 1280 mm, B < 0,10*L, B < 125 mm, max. d = 26.5 mm";
    }
    t.ExtraRowNote = TopCrossRowOn == 1 || BottomAcousticRowOn == 1;
    t.AcousticBoardNote = FirstLayerMaterial == 3;
    t.TotalWeight = SectionMassPerMetre;
    t.AdditionalWeight = AdditionalSelfWeight;
    t.WoodWeight = SectionMassPerMetre - AdditionalSelfWeight;
    return t;
}
