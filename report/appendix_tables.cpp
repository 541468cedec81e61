// The appendix's candidate and resistance tables: what a derivation leaves for the position it
// derived. Only the report and the section derivation text file read them.
#include "report/report.h"

#include "section/section.h"

namespace {

// MomentResistanceCandidates: sagging upper, centroid, lower, governing; then hogging the same.
void StoreDirection(int p, const MomentDirection &d, int first, bool wholeSection) {
    float (*t)[kPositionCount][4] = ReportAppendixTables.Tables4;
    for (int g = 0; g < d.GroupCount; ++g) {
        const MomentGroup &group = d.Groups[g];
        const int k = group.StorageIndex;
        if (k < 1 || k > 3) continue;
        t[first][p][k] = group.Upper.Value;
        t[first + 2][p][k] = group.Lower.Value;
        if (wholeSection) continue;  // one sub-section keeps only its edge candidates
        t[first + 1][p][k] = group.Centre.Value;
        t[first + 3][p][k] = group.Governing;
    }
}

}  // namespace

void ResetPositionResistances(int position) {
    if (position < 0 || position >= kPositionCount) return;
    ReportAppendixTables.SpanResistanceMPos[position] = 1.0e14f;
    ReportAppendixTables.SpanResistanceMNeg[position] = -1.0e14f;
}

void StoreMomentDerivation(int position, const MomentDerivation &d, bool wholeSection) {
    if (position < 0 || position >= kPositionCount) return;
    StoreDirection(position, d.Sagging, 0, wholeSection);
    StoreDirection(position, d.Hogging, 4, wholeSection);
    ReportAppendixTables.SpanResistanceMPos[position] = d.Sagging.Resistance;
    ReportAppendixTables.SpanResistanceMNeg[position] = d.Hogging.Resistance;
}

void StoreShearDerivation(int position, const ShearDerivation &d) {
    if (position < 0 || position >= kPositionCount) return;
    for (int i = 0; i < d.ZeroLineCount; ++i) {
        const ZeroLineCandidate &z = d.ZeroLines[i];
        if (z.HasZeroLine && z.StorageIndex >= 1 && z.StorageIndex <= 3)
            ReportAppendixTables.Tables4[8][position][z.StorageIndex] = z.Value;
    }
    for (int j = 0; j < d.JointCount; ++j) {
        const JointCandidate &c = d.Joints[j];
        if (c.StorageIndex >= 1 && c.StorageIndex <= 8) ReportAppendixTables.Table9[position][c.StorageIndex] = c.Value;
    }
    ReportAppendixTables.SpanResistanceV[position] = d.Resistance;
}
