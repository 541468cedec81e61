// The per-field stiffness and resistance records, with the placeholders of absent fields as start values.
#include "analysis/analysis.h"

// Holds the section results that ComputeFieldResistances writes and the moment envelope scan
// divides by, with index 0 for the left cantilever, 1 to 5 for spans and 6 for the right
// cantilever.
float FieldStiffness[8] = {kPlaceholderStiffness, kPlaceholderStiffness, kPlaceholderStiffness, kPlaceholderStiffness,
                           kPlaceholderStiffness, kPlaceholderStiffness, kPlaceholderStiffness, kPlaceholderStiffness};
float FieldMomentResistancePos[8] = {kPlaceholderMomentPos, kPlaceholderMomentPos, kPlaceholderMomentPos,
                                     kPlaceholderMomentPos, kPlaceholderMomentPos, kPlaceholderMomentPos,
                                     kPlaceholderMomentPos, kPlaceholderMomentPos};
// Signed negative, so the weaker of two fields is the larger value, and the scan negates it before
// forming a ratio.
float FieldMomentResistanceNeg[8] = {kPlaceholderMomentNeg, kPlaceholderMomentNeg, kPlaceholderMomentNeg,
                                     kPlaceholderMomentNeg, kPlaceholderMomentNeg, kPlaceholderMomentNeg,
                                     kPlaceholderMomentNeg, kPlaceholderMomentNeg};
float FieldShearResistance[8] = {kPlaceholderShear, kPlaceholderShear, kPlaceholderShear, kPlaceholderShear,
                                 kPlaceholderShear, kPlaceholderShear, kPlaceholderShear, kPlaceholderShear};
// Only 1 to 5 are recomputed, from the span length without the effective-length factor.
float SpanVibrationStiffness[8] = {kPlaceholderStiffness, kPlaceholderStiffness, kPlaceholderStiffness,
                                   kPlaceholderStiffness, kPlaceholderStiffness, kPlaceholderStiffness,
                                   kPlaceholderStiffness, kPlaceholderStiffness};
// Support s lies between fields s and s + 1, except the last: with two spans, support 2 compares
// fields 2 and 6.
SupportResistanceRecord SupportResistances[6];
EffectiveLengthRecord EffectiveLengthTables;
