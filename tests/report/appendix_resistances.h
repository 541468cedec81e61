// The characteristic resistances the appendix derives for one position, in the units the
// verification holds them (N mm and N), and the check that they are the field table's, bit for bit.
#pragma once
#include "analysis/analysis.h"
#include "report/report.h"

#include <gtest/gtest.h>

struct AppendixResistances {
    float MomentPos = 0, MomentNeg = 0, Shear = 0;
};

// As the appendix takes a position: the whole-section form for one sub-section.
inline AppendixResistances AppendixResistancesOf(int position) {
    const AppendixPosition a = ReadAppendixPosition(position, AppendixDataSet::Resistance);
    const bool whole = a.SubSectionCount < 2;
    const MomentDerivation m = whole ? DeriveWholeSectionMoments(a) : DeriveMomentResistances(a);
    const ShearDerivation v = whole ? DeriveWholeSectionShear(a) : DeriveShearResistances(a);
    return {m.Sagging.Resistance * 1.0e6f, m.Hogging.Resistance * 1.0e6f, v.Resistance * 1.0e3f};
}

inline void ExpectTheFieldTablesResistances(int position) {
    const AppendixResistances r = AppendixResistancesOf(position);
    EXPECT_EQ(r.MomentPos, FieldMomentResistancePos[position]) << "position " << position;
    EXPECT_EQ(r.MomentNeg, FieldMomentResistanceNeg[position]) << "position " << position;
    EXPECT_EQ(r.Shear, FieldShearResistance[position]) << "position " << position;
}
