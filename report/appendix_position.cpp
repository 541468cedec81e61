// One position's section values for the appendix, read from the per-position tables and the section
// values the last calculation left; and the two index rules the printed gamma lines rest on.
#include "report/report.h"

#include "analysis/analysis.h"
#include "section/section.h"

namespace {

void ReadResistanceSet(int p, AppendixPosition &r) {
    const PositionResultTablesRecord &t = PositionResultTables;
    r.SubSectionCount = SubSectionCount;
    r.CrossLayerCount = GammaCrossLayerCount;
    r.Flipped = t.Flipped[p] == 1;
    r.Stiffness = t.Stiffness[p];
    for (int k = 1; k <= 3; ++k) {
        AppendixSubSection &s = r.Sub[k];
        s.Height = t.Height[p][k];
        s.Area = t.Area[p][k];
        s.Modulus = t.Modulus[p][k];
        s.Gamma = t.Gamma[p][k];
        s.Distance = t.CentroidDistance[p][k];
        s.Centroid = t.CentroidHeight[p][k];
        s.SecondMoment = t.SecondMoment[p][k];
        s.TopStress = t.TopStress[p][k];
        s.CentroidStress = t.CentroidStress[p][k];
        s.BottomStress = t.BottomStress[p][k];
        s.ZeroLineFirstMoment = t.ZeroLineFirstMoment[p][k];
        s.ZeroLineShear = t.ZeroLineShear[p][k];
        s.ZeroLineWidth = t.ZeroLineWidth[p][k];
        r.ConnectionStiffness[k] = SubSectionValues[k].ConnectionStiffness;
    }
    for (int c = 1; c <= 2; ++c)
        r.Cross[c] = {t.CrossGr[p][c], t.CrossContactWidth[p][c], t.CrossShare[p][c], t.CrossThickness[p][c]};
    r.WholeHeight = t.SingleHeight[p];
    r.WholeArea = t.SingleArea[p];
    r.WholeModulus = t.SingleModulus[p][1];
    r.WholeSecondMoment = t.SingleSecondMoment[p];
    r.WholeZeroLine = t.SingleCentroidHeight[p];
    r.WholeTopStress = t.SingleTopStress[p];
    r.WholeBottomStress = t.SingleBottomStress[p];
    for (int j = 1; j <= 8; ++j) {
        r.JointFirstMoment[j] = t.CumulativeFirstMoment[p][j];
        r.JointShear[j] = t.JointShear[p][j];
        r.JointCrossShare[j] = t.JointCrossShare[p][j];
    }
}

// The copy of the pass with all layers that a section with the acoustic board keeps.
void ReadServiceabilitySet(int p, AppendixPosition &r) {
    const PositionResultTablesRecord &t = PositionResultTables;
    r.SubSectionCount = t.FirstSubSectionCount;
    r.CrossLayerCount = t.FirstCrossLayerCount;
    r.Flipped = t.FirstFlipped[p] == 1;
    r.Stiffness = t.FirstStiffness[p];
    for (int k = 1; k <= 3; ++k) {
        AppendixSubSection &s = r.Sub[k];
        s.Height = t.FirstHeight[p][k];
        s.Area = t.FirstArea[p][k];
        s.Modulus = t.FirstModulus[p][k];
        s.Gamma = t.FirstGamma[p][k];
        s.Distance = t.FirstCentroidDistance[p][k];
        s.Centroid = t.FirstCentroidHeight[p][k];
        s.SecondMoment = t.FirstSecondMoment[p][k];
        r.ConnectionStiffness[k] = t.FirstConnectionStiffness[k];
    }
    for (int c = 1; c <= 2; ++c)
        r.Cross[c] = {t.FirstCrossGr[p][c], t.FirstCrossContactWidth[p][c], t.FirstCrossShare[p][c],
                      t.FirstCrossThickness[p][c]};
    r.WholeHeight = t.FirstSingleHeight[p];
    r.WholeArea = t.FirstSingleArea[p];
    r.WholeModulus = t.FirstSingleModulus[p][1];
    r.WholeSecondMoment = t.FirstSingleSecondMoment[p];
    r.WholeZeroLine = t.FirstSingleCentroidHeight[p];
}

}  // namespace

float FingerJointFactorOf(float thickness) { return 1.0f - 6.0f / thickness; }

AppendixPosition ReadAppendixPosition(int position, AppendixDataSet set) {
    AppendixPosition r;
    if (position < 0 || position >= kAppendixPositions) return r;
    const int p = position;
    r.Position = p;
    r.Length = EffectiveLengthTables.PositionLengths[p];
    r.EffectiveLength = EffectiveLengthTables.PositionEffective[p];
    if (set == AppendixDataSet::Resistance) ReadResistanceSet(p, r);
    else ReadServiceabilitySet(p, r);

    r.LayerCount = LayerCount;
    r.FirstLayer = GammaPassState.FirstLayer;
    for (int i = 1; i <= kMaxLayers; ++i) r.ContactWidth[i] = ContactWidth[i];
    for (int j = 1; j <= 8; ++j) r.JointDivisor[j] = JointShearFactors[j];
    for (int c = 1; c <= 2; ++c) {
        r.CrossLayerNumber[c] = (c <= GammaCrossLayerCount) ? CrossLayerValues[c].Position : 0;
        r.CrossRollingStrength[c] = CrossLayerValues[c].Fr;
    }
    for (int k = 1; k <= 3; ++k) {
        const SubSectionRecord &s = SubSectionValues[k];
        r.Strength[k] = {s.Fm, s.Ft0, s.Fc0, s.Fv};
    }
    r.TopThickness = LayerThickness[LayerCount];
    r.BottomThickness = LayerThickness[GammaPassState.FirstLayer];
    r.FingerJointBottom = FingerJointsApplied[0] == 1;
    r.FingerJointTop = FingerJointsApplied[1] == 1;
    r.ReferenceShear = ReferenceForces[0];
    r.ReferenceMoment = ReferenceForces[1];
    return r;
}

// The tables keep the cross layers in the order of the section the right way up; a turned position
// meets the upper one first.
int CrossFor(const AppendixPosition &p, int k, int *printedNumber) {
    if (printedNumber) *printedNumber = (k == 1) ? 1 : 3;
    if (p.SubSectionCount < 3) return 1;
    const int c = (k == 1) ? 1 : 2;
    return p.Flipped ? 3 - c : c;
}

// gamma_k was computed with the cross layer next to sub-section k, in the position's numbering: the
// printed K must be that one, so that a reader gets the printed gamma back from the printed values.
float ConnectionStiffnessFor(const AppendixPosition &p, int k) {
    if (p.SubSectionCount < 3) return p.ConnectionStiffness[1];
    const int upright = p.Flipped ? 4 - k : k;
    return p.ConnectionStiffness[upright];
}

// Printed from the real top down, as the moment groups that read them: a turned position is
// numbered from the real top, so its stress lines run 1, 2, 3; its edges and signs are turned back.
std::vector<EdgeStressRow> EdgeStressRows(const AppendixPosition &p) {
    std::vector<EdgeStressRow> rows;
    const int n = p.SubSectionCount;
    for (int g = 0; g < n; ++g) {
        const int k = p.Flipped ? g + 1 : n - g;
        const AppendixSubSection &s = p.Sub[k];
        if (p.Flipped) rows.push_back({k, -s.BottomStress, -s.CentroidStress, -s.TopStress});
        else rows.push_back({k, s.TopStress, s.CentroidStress, s.BottomStress});
    }
    return rows;
}

const char *CentroidStressIndex(float stress) { return stress > 0.0f ? "t,0,k" : "c,0,k"; }
