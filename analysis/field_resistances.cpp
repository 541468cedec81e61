// Stiffness and resistances of the layered section per field (with the field's effective length) and
// per span (with its length cut to 100 mm), and the resistances at each support.
#include "analysis/analysis.h"
#include "program/conventions.h"
#include "input/input.h"
#include "section/section.h"

namespace {

bool FieldExists(int k) {
    if (FieldLengths[k] <= 0.0f) return false;
    if (k == 0) return CantileverChecks.Left != 0;
    if (k == 6) return CantileverChecks.Right != 0;
    return static_cast<float>(k) <= SpanCount;
}

float ChosenStiffness() { return FirstLayerMaterial == 3 ? FirstPassBendingStiffness : EffectiveBendingStiffness; }

void FillLengthTables(bool *exists) {
    EffectiveLengthRecord &t = EffectiveLengthTables;
    t = EffectiveLengthRecord{};
    for (int k = 0; k < 7; ++k) {
        const float l = FieldLengths[k];
        const float factor = (k == 0 || k == 6) ? 2.0f : (k == 1 && SpanCount == 1.0f) ? 1.0f : 0.8f;
        int32_t effective = IntegerPart(factor * l / 100.0f) * 100;
        exists[k] = FieldExists(k);
        // A field that exists is always checked: below 100 mm its effective length is taken as
        // 100 mm (0.1 m) rather than giving it placeholder resistances no load could reach.
        if (exists[k] && effective < 100) effective = 100;
        t.FieldEffective[k] = effective;
        t.PositionLengths[k] = RoundToInt(l);
        t.PositionEffective[k] = effective;
    }
    for (int k = 1; k <= 5; ++k) {
        t.SpanLengths[k] = IntegerPart(FieldLengths[k] / 100.0f) * 100;
        t.PositionLengths[6 + k] = t.SpanLengths[k];
        t.PositionEffective[6 + k] = t.SpanLengths[k];
    }
}

}  // namespace

void ComputeFieldResistances() {
    bool exists[7];
    FillLengthTables(exists);
    bool evaluated[7] = {};
    for (int k = 0; k < 7; ++k) {
        const float span = static_cast<float>(EffectiveLengthTables.FieldEffective[k]) / 1000.0f;
        // Recorded even where nothing is evaluated: the editor evaluates at the position last used.
        SectionPositionIndex = k;
        SectionSpanInput = span;
        // 100 mm gives exactly the single-precision 0.1 and is evaluated.
        if (span < 0.1f) {
            FieldStiffness[k] = kPlaceholderStiffness;
            FieldMomentResistancePos[k] = kPlaceholderMomentPos;
            FieldMomentResistanceNeg[k] = kPlaceholderMomentNeg;
            FieldShearResistance[k] = kPlaceholderShear;
            continue;
        }
        EvaluateSectionAtPosition(span, k);
        evaluated[k] = exists[k];
        FieldStiffness[k] = ChosenStiffness();
        FieldMomentResistancePos[k] = SectionMomentResistances[0] * 1000000.0f;
        FieldMomentResistanceNeg[k] = SectionMomentResistances[1] * 1000000.0f;
        FieldShearResistance[k] = SectionShearResistance * 1000.0f;
    }
    for (int k = 1; k <= 5; ++k) {
        const float span = static_cast<float>(EffectiveLengthTables.SpanLengths[k]) / 1000.0f;
        SectionPositionIndex = 6 + k;
        SectionSpanInput = span;
        if (span < 0.1f) {
            SpanVibrationStiffness[k] = kPlaceholderStiffness;
            continue;
        }
        EvaluateSectionAtPosition(span, 6 + k);
        SpanVibrationStiffness[k] = ChosenStiffness();
    }
    // Supports: the weaker of the adjacent existing fields; supports beyond the last span carry 0.
    const int n = static_cast<int>(SpanCount);
    for (int s = 0; s < 6; ++s) {
        SupportResistanceRecord &support = SupportResistances[s];
        support = SupportResistanceRecord{};
        if (s > n) continue;
        const int left = s, right = (s < n) ? s + 1 : 6;
        float sagging = 0.0f, hogging = 0.0f, shear = 0.0f;
        bool any = false;
        for (int field : {left, right}) {
            if (!evaluated[field]) continue;
            if (!any) {
                sagging = FieldMomentResistancePos[field];
                hogging = FieldMomentResistanceNeg[field];
                shear = FieldShearResistance[field];
                any = true;
            } else {
                sagging = MinFloat(sagging, FieldMomentResistancePos[field]);
                hogging = MaxFloat(hogging, FieldMomentResistanceNeg[field]);
                shear = MinFloat(shear, FieldShearResistance[field]);
            }
        }
        support.Sagging = RoundToInt(sagging);
        support.Hogging = RoundToInt(hogging);
        support.Shear = RoundToInt(shear);
    }
}
