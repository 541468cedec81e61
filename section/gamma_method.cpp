// The gamma method for the layered section at one beam position: sub-sections between the cross
// layers, coupling factors, effective bending stiffness, stresses per reference moment, first moments
// and shear stresses per reference shear, the mass per metre, and the two passes of a section whose
// lowest layer is the acoustic board. Single precision throughout, as the results are shown.
#include "program/conventions.h"
#include "section/section.h"

#include <cmath>
#include <cstddef>
#include <utility>


namespace {

// Scales the net width of an acoustic layer 1, its contact width to layer 2, and the lower board
// of a slotted bottom row. The stiffness and the mass both see the reduced width.
constexpr float kAcousticReduction = 0.747f;
// A layer 40 mm thick and 1000 mm wide weighs 40000 times this, about 20.4 kg/m.
constexpr float kMassPerSquareMillimetre = 0.000509683974f;  // 5 kN/m³ over 9.81 m/s², kg/m per mm²

// Records the refusal but does not stop anything by itself: the caller has to return, and the
// functions above it test SectionComputationRefused or a false result. The text replaces an
// earlier message that did not refuse, such as the one about the missing zero line.
void Refuse(const char *text) {
    if (SectionComputationRefused) return;  // the first reason is the one worth telling
    SectionComputationRefused = 1;
    SectionInputError = 1;
    SectionInputErrorTitle = "Achtung";
    SectionInputErrorText = std::string(text) + "\rDer Querschnitt kann nicht berechnet werden.";
}

float Pi() { return std::acos(-1.0f); }

// gamma = 1 / (1 + pi² E A / (K l²)); a span of 0 (or a connection without stiffness) decouples fully.
float CouplingFactor(float e, float area, float k) {
    // The span is turned from metres into the millimetres of the layer values. With E = 11000, an
    // area of 40000, k = 2500 and a span of 5, the denominator is 6.25e10, pi² E A is about
    // 4.34e9, and gamma comes out near 0.935.
    const float span = 1000.0f * SectionSpanInput;
    const float denominator = k * (span * span);
    // The negated comparison also catches NaN. With gamma 0 the sub-section adds its own bending
    // stiffness to the total but no share from its distance to the neutral axis.
    if (!(denominator > 0.0f) || !std::isfinite(denominator)) return 0.0f;
    const float pi = Pi();
    return 1.0f / (1.0f + pi * pi * e * area / denominator);
}

// Picks one table row for a group of layers by ranking their choices: one layer of choice 2
// decides for row 3, otherwise one layer of choice 0 decides for row 1, otherwise row 2 is taken.
// The decimal places of the code count the layers of each kind; with at most eight layers no place
// can carry into the next. Choices 0, 1, 1 give 12 and row 1; choices 0, 1, 2 give 111 and row 3.
int MaterialRowOfLayers(int first, int last, bool acousticCountsAsC30) {
    int code = 0;
    for (int i = first; i <= last; ++i) {
        const int choice = AppliedLayerMaterials.Index[i];
        if (choice == 0) code += 10;
        else if (choice == 1 || (choice == 3 && acousticCountsAsC30)) code += 1;
        else if (choice == 2) code += 100;
    }
    if (code >= 100) return 3;
    if (code >= 10) return 1;
    return 2;
}

// A sub-section and a cross layer take the same stiffness and strength values of one table row.
template <class Record>
void TakeMaterial(Record &s, int row) {
    // The two moduli are divided by MaterialDivisor here, while the strengths below are taken as
    // the table has them. Every stiffness built from E therefore carries the divisor, and
    // FirstPassBendingStiffness multiplies it out again.
    s.E = MaterialValues[row][kColE0m] / MaterialDivisor;
    s.G = MaterialValues[row][kColGmean] / MaterialDivisor;
    s.Fm = MaterialValues[row][kColFm];
    s.Ft0 = MaterialValues[row][kColFt0];
    s.Ft90 = MaterialValues[row][kColFt90];
    s.Fc0 = MaterialValues[row][kColFc0];
    s.Fc90 = MaterialValues[row][kColFc90];
    s.Fv = MaterialValues[row][kColFv];
    s.Fr = MaterialValues[row][kColFr];
}

// First and last layer of sub-section k in the current pass.
void SubSectionLayers(int k, int *first, int *last) {
    // Needs the layer counts of sub-sections 1 to k to be set. With five layers, cross layers 2
    // and 4 and offset 0, the counts are 1, 1, 1; for k = 2 below is 2, so first and last are both
    // 3.
    const int o = GammaPassState.LayerOffset;
    int below = 0;
    // The extra 1 steps over the cross layer that lies on top of each lower sub-section.
    for (int j = 1; j < k; ++j) below += SubSectionValues[j].LayerCount + 1;
    *first = o + 1 + below;
    *last = o + below + SubSectionValues[k].LayerCount;
}

// The middle sub-section is the reference and keeps gamma 1; sub-section 1 is tied to it through
// cross layer 1 and sub-section 3 through cross layer 2. Reads moduli, areas and cross-layer
// values, so it runs after BuildSubSections has filled them and again after a flip has swapped
// them.
void ComputeCouplingFactors() {
    SubSectionValues[2].Gamma = 1.0f;
    for (int k = 1; k <= SubSectionCount; k += 2) {
        const int m = (k == 1) ? 1 : 2;
        if (m > GammaCrossLayerCount) break;
        const CrossLayerRecord &c = CrossLayerValues[m];
        SubSectionRecord &s = SubSectionValues[k];
        // A thin cross layer with a large share and contact width connects stiffly: Gr 50, width
        // 1000, share 1 and thickness 20 give 2500. BuildSubSections has refused a thickness of 0
        // before this division.
        s.ConnectionStiffness = c.Gr * c.ContactWidth * c.Share / c.Thickness;
        s.Gamma = CouplingFactor(s.E, s.Area, s.ConnectionStiffness);
    }
}

// a_2, the distance of the middle sub-section's centroid above the neutral axis; small negative
// values are taken as 0.
void ComputeMiddleDistance() {
    const SubSectionRecord &s1 = SubSectionValues[1], &s2 = SubSectionValues[2], &s3 = SubSectionValues[3];
    const float tc1 = CrossLayerValues[1].Thickness, tc2 = CrossLayerValues[2].Thickness;
    // The bracket is the distance between the centroids of sub-sections 1 and 2, since each
    // centroid is measured from the underside of its own sub-section. With heights of 40,
    // centroids at 20 and a cross layer of 20 it is 40 + 20 + 20 - 20 = 60.
    float lower = s1.Gamma * s1.E * s1.Area * (s1.Height + tc1 + s2.Centroid - s1.Centroid);
    float upper = 0.0f;
    float sum = s1.Gamma * s1.E * s1.Area + s2.Gamma * s2.E * s2.Area;
    // With two sub-sections the upper term stays 0, and the result is pulled towards sub-section 1
    // alone.
    if (SubSectionCount == 3) {
        upper = s3.Gamma * s3.E * s3.Area * (s2.Height + tc2 + s3.Centroid - s2.Centroid);
        sum = sum + s3.Gamma * s3.E * s3.Area;
    }
    // The lower part pulls the neutral axis down and the upper part pulls it up, so a symmetric
    // section gives 0. Two equal sub-sections 60 apart with gamma 0.9 for the lower one give 0.9 *
    // 60 / 1.9, about 28.4.
    float a2 = (sum > 0.0f) ? (lower - upper) / sum : 0.0f;
    // Rounding can leave a symmetric section slightly below 0; without this line ZeroLineInMiddle
    // would reject it and cause a needless flip.
    if (a2 > -0.2f && a2 < 0.0f) a2 = 0.0f;
    SubSectionValues[2].Distance = a2;
}

// The neutral axis lies a2 below the centroid of the middle sub-section. A negative value puts it
// above that centroid, which a flip turns into a positive one. The upper limit lets the axis reach
// down through cross layer 1: with a middle height of 40 and a cross layer of 20, values up to 40
// pass.
bool ZeroLineInMiddle() {
    const float a2 = SubSectionValues[2].Distance;
    return a2 >= 0.0f && a2 <= SubSectionValues[2].Height / 2.0f + CrossLayerValues[1].Thickness;
}

// Walks count floats in a row from the given member, so the caller must make sure that nothing but
// floats lies in that stretch of the record.
bool FiniteFloats(const float *first, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (!std::isfinite(first[i])) return false;
    return true;
}

// Every value a pass leaves must be finite: the report prints them and the analysis rounds them.
void CheckPassFinite() {
    const int n = LayerCount;
    bool ok = std::isfinite(EffectiveBendingStiffness) && std::isfinite(SectionMassPerMetre) &&
              std::isfinite(NeutralAxisHeight);
    // Counts from Height to the end of the record. This holds as long as the members from there on
    // are floats; a member of another type belongs in front of Height, and likewise in front of
    // ContactWidth for the cross layers.
    constexpr size_t subFloats = (sizeof(SubSectionRecord) - offsetof(SubSectionRecord, Height)) / sizeof(float);
    constexpr size_t crossFloats = (sizeof(CrossLayerRecord) - offsetof(CrossLayerRecord, ContactWidth)) / sizeof(float);
    for (int k = 1; k <= SubSectionCount; ++k) ok = ok && FiniteFloats(&SubSectionValues[k].Height, subFloats);
    for (int m = 1; m <= GammaCrossLayerCount; ++m)
        ok = ok && FiniteFloats(&CrossLayerValues[m].ContactWidth, crossFloats);
    for (int i = 1; i <= n; ++i)
        ok = ok && FiniteFloats(&LayerSectionValues[i].Area, sizeof(LayerSectionRecord) / sizeof(float));
    if (!ok) Refuse("Der Querschnitt liefert keine endlichen Werte (Breite, Dicke oder Material fehlt).");
}

// ---- cross layers, areas, sub-sections ----

bool CollectCrossLayers() {
    // Flags are read by model layer number, and FlipSection does not turn CrossLayerFlag. The
    // copied thicknesses and widths must therefore stand in model order whenever this runs, in the
    // second pass too.
    const int f = GammaPassState.FirstLayer, n = LayerCount;
    GammaCrossLayerCount = 0;
    for (int i = f; i <= n; ++i) {
        if (CrossLayerFlag[i] != 1) continue;
        // The method here knows at most three sub-sections, so a third cross layer ends the
        // computation before it could be stored.
        if (GammaCrossLayerCount == 2) {
            Refuse("Der Querschnitt hat mehr als zwei Querlagen.");
            return false;
        }
        CrossLayerRecord &c = CrossLayerValues[++GammaCrossLayerCount];
        c.Position = i;
        c.RoundedThickness = RoundToInt(GammaLayerThickness[i]);
    }
    SubSectionCount = GammaCrossLayerCount + 1;
    for (int i = 1; i <= n; ++i) LayerSectionValues[i].Area = GammaLayerThickness[i] * GammaNetWidth[i];
    for (int m = 1; m <= GammaCrossLayerCount; ++m) {
        const int c = CrossLayerValues[m].Position;
        // A cross layer between two others carries nothing along the span, so its area is 0 and
        // its first moment vanishes too. A cross layer at either end of the pass keeps its area,
        // but the empty sub-section beside it is refused below.
        if (c >= f + 1 && c <= n - 1) LayerSectionValues[c].Area = 0.0f;
    }
    // The offset takes off the layers below the pass. In a second pass with seven layers and cross
    // layers 4 and 6, the counts are 4 - 2 - 1 = 1, 6 - 4 - 1 = 1 and 7 - 2 - 1 - 1 - 2 = 1.
    const int o = GammaPassState.LayerOffset;
    const int c1 = CrossLayerValues[1].Position, c2 = CrossLayerValues[2].Position;
    if (GammaCrossLayerCount == 0) {
        SubSectionValues[1].LayerCount = n;
    } else if (GammaCrossLayerCount == 1) {
        SubSectionValues[1].LayerCount = c1 - o - 1;
        SubSectionValues[2].LayerCount = n - SubSectionValues[1].LayerCount - 1 - o;
    } else {
        SubSectionValues[1].LayerCount = c1 - o - 1;
        SubSectionValues[2].LayerCount = c2 - c1 - 1;
        SubSectionValues[3].LayerCount = n - o - SubSectionValues[1].LayerCount - SubSectionValues[2].LayerCount - 2;
    }
    // Can be met in the second pass alone, which starts at layer 3: a section of one or two layers
    // has nothing left above the acoustic part.
    if (f > n) {
        Refuse("Der Querschnitt enth\xC3\xA4lt oberhalb der Akustiklage keine Lamelle.");
        return false;
    }
    // A count of 0 comes from a cross layer at the bottom or top of the pass or from two cross
    // layers lying on each other. Later steps divide by the area and height of each sub-section.
    if (SubSectionCount > 1) {
        for (int k = 1; k <= SubSectionCount; ++k)
            if (SubSectionValues[k].LayerCount < 1) {
                Refuse("Ein Teilquerschnitt enth\xC3\xA4lt keine Lamelle.");
                return false;
            }
    }
    return true;
}

// Material row of a cross layer: the table row whose name is the shown text of its choice.
int CrossLayerMaterialRow(int layer) {
    for (int r = 1; r <= 3 && r <= MaterialCount; ++r)
        if (MaterialNames[r][kColName] == AppliedLayerMaterials.Text[layer]) return r;
    // Row 0 stands for no match, and BuildSubSections refuses the section on it.
    return 0;
}

// Fills height, area and material of each sub-section and, for all but the top one, the cross
// layer lying on it. The coupling factors follow at the end because they combine sub-sections with
// cross layers. False means that a refusal has been recorded.
bool BuildSubSections() {
    const int p = SectionPositionIndex;
    for (int k = 1; k <= SubSectionCount; ++k) {
        SubSectionRecord &s = SubSectionValues[k];
        int first, last;
        SubSectionLayers(k, &first, &last);
        s.Height = 0.0f;
        s.Area = 0.0f;
        for (int i = first; i <= last; ++i) {
            s.Height = s.Height + GammaLayerThickness[i];
            s.Area = s.Area + LayerSectionValues[i].Area;
        }
        // Written as negated comparisons so that NaN is refused as well; the centroid is later
        // divided by the area and the stresses by the height.
        if (!(s.Area > 0.0f) || !(s.Height > 0.0f)) {
            Refuse("Ein Teilquerschnitt hat keine Fl\xC3\xA4" "che (Dicke oder Breite 0).");
            return false;
        }
        const int row = MaterialRowOfLayers(first, last, true);
        TakeMaterial(s, row);
        if (k < SubSectionCount) {
            CrossLayerRecord &c = CrossLayerValues[k];
            const int crossRow = CrossLayerMaterialRow(c.Position);
            if (crossRow == 0) {
                Refuse("Das Material einer Querlage steht nicht in der Materialtabelle.");
                return false;
            }
            TakeMaterial(c, crossRow);
            // Gr comes from the row of the sub-section below, not from the row found for the cross
            // layer itself, which supplies the values set by TakeMaterial.
            c.Gr = MaterialValues[row][kColGr] / MaterialDivisor;
            // The share is entered in percent: 80 becomes 0.8 and lowers the connection stiffness
            // by the same factor.
            c.Share = static_cast<float>(CrossShare[c.Position]) / 100.0f;
            c.Thickness = GammaLayerThickness[c.Position];
            // Contact width i belongs to the joint between layers i - 1 and i, so a cross layer at
            // position 2 has joints 2 and 3. The narrower one governs.
            const int below = GammaContactWidth[c.Position], above = GammaContactWidth[c.Position + 1];
            c.ContactWidth = static_cast<float>(below < above ? below : above);
            if (!(c.Thickness > 0.0f)) {
                Refuse("Eine Querlage hat die Dicke 0.");
                return false;
            }
            // Written before any flip, so these four columns keep the cross layers in model order,
            // unlike the columns StoreSeveralSubSections writes after a flip.
            PositionResultTables.CrossGr[p][k] = c.Gr;
            PositionResultTables.CrossContactWidth[p][k] = c.ContactWidth;
            PositionResultTables.CrossShare[p][k] = c.Share;
            PositionResultTables.CrossThickness[p][k] = c.Thickness;
        }
        if (!(s.E > 0.0f)) {
            Refuse("Die Materialtabelle ist nicht geladen.");
            return false;
        }
    }
    ComputeCouplingFactors();
    return true;
}

// Centroid and second moment of each sub-section about its own centroid.
void ComputeSubSectionCentroids() {
    // Layers of 40 and 20 with a width of 1000 have z = 20 and 50, so the centroid is (20 * 40000
    // + 50 * 20000) / 60000 = 30. The second moment sums to 18000000, the same as for one solid
    // layer of 60.
    for (int k = 1; k <= SubSectionCount; ++k) {
        SubSectionRecord &s = SubSectionValues[k];
        int first, last;
        SubSectionLayers(k, &first, &last);
        float z[10] = {};
        float moment = 0.0f;
        for (int i = first; i <= last; ++i) {
            const float t = GammaLayerThickness[i];
            z[i] = (i == first) ? t / 2.0f : z[i - 1] + GammaLayerThickness[i - 1] / 2.0f + t / 2.0f;
            moment = moment + z[i] * LayerSectionValues[i].Area;
        }
        s.Centroid = moment / s.Area;
        float inertia = 0.0f;
        for (int i = first; i <= last; ++i) {
            const float t = GammaLayerThickness[i];
            const float d = z[i] - s.Centroid;
            inertia = inertia + (GammaNetWidth[i] * t * t * t / 12.0f + d * d * LayerSectionValues[i].Area);
        }
        s.SecondMoment = inertia;
    }
}

// Layer centroids above the underside of the pass's lowest layer.
void ComputeLayerCentroids() {
    const int f = GammaPassState.FirstLayer, n = LayerCount;
    // Unlike the z values of a sub-section, these heights run through the cross layers as well, so
    // they compare directly with ZeroLine and NeutralAxisHeight.
    for (int i = f; i <= n; ++i) {
        const float t = GammaLayerThickness[i];
        LayerSectionValues[i].Centroid =
            (i == f) ? t / 2.0f : LayerSectionValues[i - 1].Centroid + GammaLayerThickness[i - 1] / 2.0f + t / 2.0f;
    }
}

// Net width (rounded) of the lowest layer whose top lies above the height; 0 when none does.
bool ZeroLineWidth(float height, bool inclusive, float *width) {
    // The inclusive flag decides a height that falls exactly on a joint: inclusive takes the layer
    // below the joint, exclusive the one above. Exclusive with a height equal to the whole pass
    // finds no layer.
    const int f = GammaPassState.FirstLayer, n = LayerCount;
    float top = 0.0f;
    for (int i = f; i <= n; ++i) {
        top = top + GammaLayerThickness[i];
        if (top > height || (inclusive && top == height)) {
            *width = static_cast<float>(RoundToInt(GammaNetWidth[i]));
            return true;
        }
    }
    return false;
}

// ---- several sub-sections ----

void ComputeStresses(float q) {
    // Tension is positive, and q is the moment over the bending stiffness. With q * E = 1, gamma
    // 0.9, distance 60, height 40 and centroid 20, sub-section 1 gets 54 + 20 = 74 at the bottom
    // and 54 - 40 + 20 = 34 on top.
    SubSectionRecord &s1 = SubSectionValues[1], &s2 = SubSectionValues[2], &s3 = SubSectionValues[3];
    s1.BottomStress = q * (s1.Gamma * s1.Distance + s1.Centroid) * s1.E;
    s1.TopStress = q * (s1.Gamma * s1.Distance - s1.Height + s1.Centroid) * s1.E;
    s2.BottomStress = q * (s2.Centroid - s2.Gamma * s2.Distance) * s2.E;
    s2.TopStress = -q * (s2.Gamma * s2.Distance + s2.Height - s2.Centroid) * s2.E;
    if (SubSectionCount == 3) {
        s3.BottomStress = -q * (s3.Gamma * s3.Distance - s3.Centroid) * s3.E;
        s3.TopStress = -q * (s3.Gamma * s3.Distance + s3.Height - s3.Centroid) * s3.E;
    }
    for (int k = 1; k <= SubSectionCount; ++k) {
        SubSectionRecord &s = SubSectionValues[k];
        // Straight line between the two edges: 74 - (74 - 34) / 40 * 20 = 54, which is gamma times
        // distance from the example above.
        s.CentroidStress = s.BottomStress - (s.BottomStress - s.TopStress) / s.Height * s.Centroid;
    }
}

void ComputeZeroLineHeights() {
    const SubSectionRecord &s1 = SubSectionValues[1], &s2 = SubSectionValues[2];
    // Height of the common neutral axis above the underside of the pass. The zero lines below
    // differ from it in sub-sections 1 and 3, whose stress lines are shifted by gamma.
    NeutralAxisHeight = s2.Centroid + CrossLayerValues[1].Thickness + s1.Height - s2.Distance;
    for (int k = 1; k <= SubSectionCount; ++k) {
        SubSectionRecord &s = SubSectionValues[k];
        s.Underside = (k == 1) ? 0.0f
                               : SubSectionValues[k - 1].Underside + SubSectionValues[k - 1].Height +
                                     CrossLayerValues[k - 1].Thickness;
        // The stress difference equals q * E * Height, so the zero line does not depend on the
        // size of the reference moment, and the divisor is not 0 as long as that moment is not.
        // The line may fall outside its sub-section: 74 and 34 over a height of 40 put it at 74.
        s.ZeroLine = s.Underside + s.Height / (s.BottomStress - s.TopStress) * s.BottomStress;
    }
}

// Modulus-weighted first moments of the layers and their sums from below.
void ComputeFirstMoments() {
    const int f = GammaPassState.FirstLayer, n = LayerCount;
    const SubSectionRecord &s1 = SubSectionValues[1], &s2 = SubSectionValues[2], &s3 = SubSectionValues[3];
    const int c1 = CrossLayerValues[1].Position;
    // With two sub-sections the bound n + 1 keeps the loop out of the third branch, whose values
    // are cleared.
    const int c2 = (SubSectionCount == 3) ? CrossLayerValues[2].Position : n + 1;
    float sum = 0.0f;
    // The sum after layer i belongs to the joint above it, and the top layer has no such joint.
    for (int i = f; i <= n - 1; ++i) {
        LayerSectionRecord &l = LayerSectionValues[i];
        if (i < c1) {
            l.FirstMoment = l.Area * (s1.ZeroLine - l.Centroid) * s1.E;
            sum = sum + l.FirstMoment;
        } else if (i < c2) {
            l.FirstMoment = l.Area * (NeutralAxisHeight - l.Centroid) * s2.E;
            // At the first cross layer the sum restarts from the closed form for the whole of
            // sub-section 1. Its layers add up to the same value apart from rounding, since its
            // zero line lies Gamma * Distance + Centroid above its underside.
            sum = (i == c1) ? s1.Gamma * s1.E * s1.Area * s1.Distance + l.FirstMoment : sum + l.FirstMoment;
        } else {
            l.FirstMoment = l.Area * (s3.ZeroLine - l.Centroid) * s3.E;
            sum = sum + l.FirstMoment;
        }
        l.CumulativeFirstMoment = sum;
    }
}

// First moment of the part of the section below each sub-section's own zero line.
void ComputeZeroLineFirstMoments() {
    const int f = GammaPassState.FirstLayer, n = LayerCount;
    const int c1 = CrossLayerValues[1].Position;
    const SubSectionRecord &s1 = SubSectionValues[1];
    for (int k = 1; k <= SubSectionCount; ++k) {
        SubSectionRecord &s = SubSectionValues[k];
        s.ZeroLineFirstMoment = 0.0f;
        // The quotient exceeds 1 when top and bottom stress have opposite signs, so that the zero
        // line lies inside. Stresses of 20 and -20 give 2 and go on; 74 and 34 give 0.54 and leave
        // the first moment at 0.
        if ((s.BottomStress - s.TopStress) / s.BottomStress <= 1.0f) continue;
        int first, last;
        SubSectionLayers(k, &first, &last);
        if (k == SubSectionCount) last = n;
        float top = 0.0f, below = 0.0f, sum = 0.0f;
        // Starts at the bottom of the pass, not of the sub-section, because the parts below add to
        // the first moment as well.
        for (int i = f; i <= last; ++i) {
            below = top;
            top = top + GammaLayerThickness[i];
            const LayerSectionRecord &l = LayerSectionValues[i];
            // Layers wholly below the zero line add their stored first moment. A layer whose top
            // meets the line exactly takes the branch below with its full thickness.
            if (top < s.ZeroLine) {
                sum = (k == 2 && i == c1) ? s1.Gamma * s1.E * s1.Area * s1.Distance + l.FirstMoment
                                          : sum + l.FirstMoment;
                continue;
            }
            // Only the strip from the underside of this layer up to the zero line counts, with its
            // lever arm d / 2. A strip of 20 with a width of 1000 adds 20 * 1000 * 10 = 200000
            // times E.
            const float d = s.ZeroLine - below;
            const float part = d * GammaNetWidth[i];
            if (k == 1) s.ZeroLineFirstMoment = sum + part * (d / 2.0f) * s.E;
            else if (k == 2) s.ZeroLineFirstMoment = sum + part * ((NeutralAxisHeight - below) - d / 2.0f) * s.E;
            else s.ZeroLineFirstMoment = sum + part * (d / 2.0f) * s.E;
            break;
        }
    }
}

bool ComputeJointShear(float v, float ei) {
    const int f = GammaPassState.FirstLayer, n = LayerCount;
    for (int i = f; i <= n - 1; ++i) {
        // Joint i + 1 lies between layers i and i + 1, which is where the cumulative moment of
        // layer i acts.
        const int width = GammaContactWidth[i + 1];
        if (width <= 0) {
            Refuse("Eine Kontaktbreite zwischen zwei Lamellen ist 0.");
            return false;
        }
        LayerSectionValues[i].JointShear = v * LayerSectionValues[i].CumulativeFirstMoment / (ei * static_cast<float>(width));
    }
    return true;
}

bool ComputeZeroLineShear(float v, float ei) {
    for (int k = 1; k <= SubSectionCount; ++k) {
        SubSectionRecord &s = SubSectionValues[k];
        // The width is looked up in the layer that holds the zero line, even if that layer belongs
        // to another sub-section. It has been rounded to whole numbers, so a width below one half
        // also ends here instead of dividing by 0.
        if (!ZeroLineWidth(s.ZeroLine, false, &s.ZeroLineWidth) || !(s.ZeroLineWidth > 0.0f)) {
            Refuse("F\xC3\xBCr eine Spannungsnullinie fehlt die Breite der Lamelle.");
            return false;
        }
        s.ZeroLineShear = v * s.ZeroLineFirstMoment / (ei * s.ZeroLineWidth);
    }
    return true;
}

void StoreSeveralSubSections() {
    const int p = SectionPositionIndex;
    PositionResultTablesRecord &t = PositionResultTables;
    // Sub-section 1 lies below the neutral axis, so its distance is stored as negative, while the
    // other two are stored as computed.
    t.CentroidDistance[p][1] = -SubSectionValues[1].Distance;
    t.CentroidDistance[p][2] = SubSectionValues[2].Distance;
    t.CentroidDistance[p][3] = SubSectionValues[3].Distance;
    t.Flipped[p] = SectionFlipped;
    t.Stiffness[p] = EffectiveBendingStiffness;
    // Runs to 3 even with two sub-sections: the third record has been cleared, and its zeros
    // overwrite what an earlier section left in this row.
    for (int k = 1; k <= 3; ++k) {
        const SubSectionRecord &s = SubSectionValues[k];
        t.Gamma[p][k] = s.Gamma;
        t.Height[p][k] = s.Height;
        t.Area[p][k] = s.Area;
        t.Modulus[p][k] = s.E;
        t.CentroidHeight[p][k] = s.Centroid;
        t.SecondMoment[p][k] = s.SecondMoment;
        t.BottomStress[p][k] = s.BottomStress;
        t.TopStress[p][k] = s.TopStress;
        t.CentroidStress[p][k] = s.CentroidStress;
        t.ZeroLineWidth[p][k] = s.ZeroLineWidth;
        t.ZeroLineFirstMoment[p][k] = s.ZeroLineFirstMoment;
        t.ZeroLineShear[p][k] = s.ZeroLineShear;
    }
    for (int i = 1; i <= kMaxLayers; ++i) {
        t.JointShear[p][i] = LayerSectionValues[i].JointShear;
        t.CumulativeFirstMoment[p][i] = LayerSectionValues[i].CumulativeFirstMoment;
    }
}

// Settles the position of the neutral axis first, turning the section over if needed, then derives
// distances, stiffness, stresses and shear from it. The table row is written at the very end, so a
// refusal on the way stores none of those results.
void ComputeSeveralSubSections() {
    ComputeSubSectionCentroids();
    ComputeMiddleDistance();
    if (!ZeroLineInMiddle()) {
        // One flip is tried, because the method wants the neutral axis at or below the centroid of
        // the middle sub-section. The flip itself recomputes a_2 for the second test.
        if (SectionFlipped == 0) FlipSection();
        if (!ZeroLineInMiddle()) {
            // Reported to the caller, who decides what the user sees; the values go on with a_2 = 0.
            SectionInputError = 1;
            SectionInputErrorTitle = "Information";
            SectionInputErrorText =
                "Es liegt keine Spannungsnullinie in Teilquerschnitt 2.\rDer eingegebene Querschnitt kann nach dem\r"
                "gamma-Verfahren nicht berechnet werden!";
            // A second flip brings the layers back to model order. It sets SectionFlipped to 1 and
            // recomputes a_2, so both assignments have to come after it.
            FlipSection();
            SectionFlipped = 0;
            SubSectionValues[2].Distance = 0.0f;
        }
    }
    SubSectionRecord &s1 = SubSectionValues[1], &s2 = SubSectionValues[2], &s3 = SubSectionValues[3];
    const float tc1 = CrossLayerValues[1].Thickness, tc2 = CrossLayerValues[2].Thickness;
    // The neutral axis lies a_2 below the middle centroid, which shortens the lower arm and
    // lengthens the upper one. With centroids 60 apart on both sides and a_2 = 5, the arms are 55
    // and 65.
    s1.Distance = (s1.Height + tc1 + s2.Centroid - s1.Centroid) - s2.Distance;
    s3.Distance = (SubSectionCount == 3) ? (s2.Height + tc2 + s3.Centroid - s2.Centroid) + s2.Distance : 0.0f;

    float ei = 0.0f;
    for (int k = 1; k <= SubSectionCount; ++k) {
        const SubSectionRecord &s = SubSectionValues[k];
        // Each sub-section adds its own bending stiffness and its area term, the latter reduced by
        // gamma.
        ei = ei + (s.E * s.SecondMoment + s.Gamma * s.E * s.Area * s.Distance * s.Distance);
    }
    EffectiveBendingStiffness = ei;
    if (!(ei > 0.0f)) {
        Refuse("Die Biegesteifigkeit des Querschnitts ist 0.");
        return;
    }
    const float q = 1000000.0f * ReferenceForces[1] / ei;
    // The order matters: zero lines need the edge stresses, first moments need zero lines and
    // layer centroids, and both shear steps divide first moments by widths.
    ComputeStresses(q);
    ComputeZeroLineHeights();
    ComputeLayerCentroids();
    ComputeFirstMoments();
    ComputeZeroLineFirstMoments();
    const float v = 1000.0f * ReferenceForces[0];
    if (!ComputeJointShear(v, ei)) return;
    if (!ComputeZeroLineShear(v, ei)) return;
    StoreSeveralSubSections();
}

// ---- one sub-section: plain bending theory ----

void ComputeSingleSection() {
    // Used when the pass has no cross layer. It fills sub-section 1 itself, since BuildSubSections
    // is skipped, and the layers count as rigidly joined.
    const int f = GammaPassState.FirstLayer, n = LayerCount, p = SectionPositionIndex;
    SubSectionRecord &s = SubSectionValues[1];
    s.Height = 0.0f;
    s.Area = 0.0f;
    for (int i = f; i <= n; ++i) {
        s.Height = s.Height + GammaLayerThickness[i];
        s.Area = s.Area + LayerSectionValues[i].Area;
    }
    if (!(s.Area > 0.0f) || !(s.Height > 0.0f)) {
        Refuse("Der Querschnitt hat keine Fl\xC3\xA4" "che (Dicke oder Breite 0).");
        return;
    }
    TakeMaterial(s, MaterialRowOfLayers(f, n, false));
    if (!(s.E > 0.0f)) {
        Refuse("Die Materialtabelle ist nicht geladen.");
        return;
    }
    ComputeLayerCentroids();
    float moment = 0.0f;
    for (int i = f; i <= n; ++i) moment = moment + LayerSectionValues[i].Centroid * LayerSectionValues[i].Area;
    const float z = moment / s.Area;
    s.Centroid = z;
    // Full coupling, so nothing is reduced; the distance holds the centroid height above the
    // underside.
    s.Gamma = 1.0f;
    s.Distance = z;
    float inertia = 0.0f;
    for (int i = f; i <= n; ++i) {
        const float t = GammaLayerThickness[i];
        const float d = LayerSectionValues[i].Centroid - z;
        inertia = inertia + (GammaNetWidth[i] * t * t * t / 12.0f + d * d * LayerSectionValues[i].Area);
    }
    s.SecondMoment = inertia;
    const float ei = s.E * inertia;
    EffectiveBendingStiffness = ei;
    if (!(ei > 0.0f)) {
        Refuse("Die Biegesteifigkeit des Querschnitts ist 0.");
        return;
    }

    float sum = 0.0f;
    for (int i = f; i <= n - 1; ++i) {
        LayerSectionRecord &l = LayerSectionValues[i];
        l.FirstMoment = l.Area * (z - l.Centroid) * s.E;
        sum = sum + l.FirstMoment;
        l.CumulativeFirstMoment = sum;
    }
    // First moment of all that lies below the centroid: whole layers first, then the strip up to
    // z. Two layers of 40 with a width of 1000 have z = 40; the lower one counts as a strip of 40
    // and gives 40 * 1000 * 20 = 800000 times E.
    float first = 0.0f, top = 0.0f;
    for (int i = f; i <= n; ++i) {
        const float below = top;
        top = top + GammaLayerThickness[i];
        const LayerSectionRecord &l = LayerSectionValues[i];
        if (top < z) {
            first = first + l.Area * (z - l.Centroid) * s.E;
            continue;
        }
        const float d = z - below;
        first = first + d * GammaNetWidth[i] * (d / 2.0f) * s.E;
        break;
    }
    s.ZeroLineFirstMoment = first;
    s.ZeroLine = z;

    const float q = 1000000.0f * ReferenceForces[1] / ei;
    s.BottomStress = q * z * s.E;
    s.TopStress = -q * (s.Height - z) * s.E;
    // The zero line passes through the centroid here, so this comes to 0 apart from rounding.
    s.CentroidStress = s.BottomStress - (s.BottomStress - s.TopStress) / s.Height * z;

    const float v = 1000.0f * ReferenceForces[0];
    for (int i = f; i <= n - 1; ++i) {
        const int width = GammaContactWidth[i + 1];
        if (width <= 0) {
            Refuse("Eine Kontaktbreite zwischen zwei Lamellen ist 0.");
            return;
        }
        LayerSectionValues[i].JointShear = v * LayerSectionValues[i].CumulativeFirstMoment / ei / static_cast<float>(width);
    }
    // Inclusive, so a zero line on a joint takes its width from the lower layer, the same one in
    // which the loop for the first moment stopped.
    if (!ZeroLineWidth(z, true, &s.ZeroLineWidth) || !(s.ZeroLineWidth > 0.0f)) {
        Refuse("F\xC3\xBCr die Spannungsnullinie fehlt die Breite der Lamelle.");
        return;
    }
    s.ZeroLineShear = v * first / ei / s.ZeroLineWidth;

    PositionResultTablesRecord &t = PositionResultTables;
    t.Stiffness[p] = ei;
    t.Flipped[p] = SectionFlipped;
    t.SingleHeight[p] = s.Height;
    t.SingleArea[p] = s.Area;
    t.SingleModulus[p][1] = s.E;
    t.SingleCentroidHeight[p] = z;
    t.SingleSecondMoment[p] = inertia;
    t.SingleBottomStress[p] = s.BottomStress;
    t.SingleTopStress[p] = s.TopStress;
    // The report's whole-section shear reads the zero line per position, as for several sub-sections.
    t.ZeroLineFirstMoment[p][1] = first;
    t.ZeroLineShear[p][1] = s.ZeroLineShear;
    t.ZeroLineWidth[p][1] = s.ZeroLineWidth;
    for (int i = 1; i <= kMaxLayers; ++i) {
        t.JointShear[p][i] = LayerSectionValues[i].JointShear;
        t.CumulativeFirstMoment[p][i] = LayerSectionValues[i].CumulativeFirstMoment;
    }
}

// ---- mass per metre ----

float TopRowMass(float d, float b, float share) { return d * b * share / 100.0f * 0.0005f / 0.981f; }

// The slots reduce the lower board alone; the upper one counts with its share in percent. With
// slots, a lower board of 30, an upper one of 20, a width of 1000 and a share of 80, this is about
// 11.42 + 8.15 = 19.58 kg/m.
float BottomRowMass(bool slots, float du, float dO, float b, float share) {
    const float reduction = slots ? kAcousticReduction : 1.0f;
    return reduction * du * b * 0.0005f / 0.981f + dO * b * share / 100.0f * 0.0005f / 0.981f;
}

void ComputeMass() {
    const int n = LayerCount;
    float sum = 0.0f;
    for (int i = 1; i <= n; ++i) {
        // Thickness and width copies may be turned over, while cross-layer boxes and shares stay
        // in model order. The index undoes the flip: with five layers, model layer 1 is read from
        // place 5.
        const int from = (SectionFlipped == 1) ? n - i + 1 : i;
        float m = GammaLayerThickness[from] * GammaNetWidth[from] * kMassPerSquareMillimetre;
        if (AppliedCrossLayerBoxes[i] != 0) m = m * (static_cast<float>(CrossShare[i]) / 100.0f);
        sum = sum + m;
    }
    float rows = 0.0f;
    const ExtraRowValuesRecord &x = ExtraRowValues;
    if (x.TopOn != 0) rows = rows + TopRowMass(x.TopThickness, x.TopBoardWidth, x.TopShare);
    if (x.BottomOn != 0)
        rows = rows + BottomRowMass(x.BottomSlots != 0, x.BottomLowerThickness, x.BottomUpperThickness,
                                    x.BottomBoardWidth, x.BottomShare);
    SectionMassPerMetre = sum + AdditionalSelfWeight + rows;
}

// Formulas for two sub-sections still read the third record and the second cross layer, so
// leftovers of an earlier pass must not stay there. The result tables are not touched, which lets
// the second pass start clean without losing the first.
void ClearPassValues() {
    for (SubSectionRecord &s : SubSectionValues) s = SubSectionRecord{};
    for (CrossLayerRecord &c : CrossLayerValues) c = CrossLayerRecord{};
    for (LayerSectionRecord &l : LayerSectionValues) l = LayerSectionRecord{};
    NeutralAxisHeight = 0.0f;
    GammaCrossLayerCount = 0;
    SubSectionCount = 1;
}

// The computation's own copy of the layers: the model keeps its unreduced widths.
void CopyModelLayers() {
    for (int i = 0; i <= kMaxLayers; ++i) {
        GammaLayerThickness[i] = LayerThickness[i];
        GammaNetWidth[i] = NetWidth[i];
        GammaContactWidth[i] = ContactWidth[i];
    }
    // Place 9 is needed because the joint above layer 8 is numbered 9; its width of 0 stands for
    // no joint.
    GammaLayerThickness[9] = GammaNetWidth[9] = 0.0f;
    GammaContactWidth[9] = 0;
    // Has to follow the loop, which has just copied the unreduced values. The second pass does not
    // copy again and works on the same arrays.
    GammaNetWidth[1] = ComputedNetWidth(1);
    GammaContactWidth[2] = ComputedContactWidth(2);
    SectionFlipped = 0;
}

}  // namespace

// A slotted acoustic board as layer 1 carries only part of its width, at its face and at its joint.
float ComputedNetWidth(int layer) {
    if (layer == 1 && FirstLayerMaterial == 3) return NetWidth[1] * kAcousticReduction;
    return NetWidth[layer];
}

int32_t ComputedContactWidth(int layer) {
    // Rounded because contact widths are whole numbers: 1000 becomes 747 and 999 becomes 746.
    if (layer == 2 && FirstLayerMaterial == 3) return RoundToInt(static_cast<float>(ContactWidth[2]) * kAcousticReduction);
    return ContactWidth[layer];
}

namespace {

void ClearPositionRow(int p) {
    // The caller checks p first, as it indexes the arrays directly. Counts and connection
    // stiffnesses kept without a position index, such as FirstSubSectionCount, are left as they
    // are.
    PositionResultTablesRecord &t = PositionResultTables;
    for (int k = 0; k < 4; ++k) {
        t.Gamma[p][k] = t.CentroidDistance[p][k] = t.Height[p][k] = t.Area[p][k] = t.Modulus[p][k] = 0.0f;
        t.CrossGr[p][k] = t.CrossContactWidth[p][k] = t.CrossShare[p][k] = t.CrossThickness[p][k] = 0.0f;
        t.CentroidHeight[p][k] = t.SecondMoment[p][k] = 0.0f;
        t.BottomStress[p][k] = t.TopStress[p][k] = t.CentroidStress[p][k] = 0.0f;
        t.ZeroLineWidth[p][k] = t.ZeroLineFirstMoment[p][k] = t.ZeroLineShear[p][k] = t.SingleModulus[p][k] = 0.0f;
        t.FirstHeight[p][k] = t.FirstArea[p][k] = t.FirstModulus[p][k] = 0.0f;
        t.FirstCentroidHeight[p][k] = t.FirstSecondMoment[p][k] = t.FirstGamma[p][k] = 0.0f;
        t.FirstCentroidDistance[p][k] = t.FirstCrossGr[p][k] = t.FirstCrossContactWidth[p][k] = 0.0f;
        t.FirstCrossShare[p][k] = t.FirstCrossThickness[p][k] = t.FirstSingleModulus[p][k] = 0.0f;
    }
    for (int i = 0; i < 9; ++i) t.JointShear[p][i] = t.CumulativeFirstMoment[p][i] = t.JointCrossShare[p][i] = 0.0f;
    t.Stiffness[p] = t.SingleHeight[p] = t.SingleArea[p] = t.SingleCentroidHeight[p] = 0.0f;
    t.SingleSecondMoment[p] = t.SingleBottomStress[p] = t.SingleTopStress[p] = 0.0f;
    t.FirstStiffness[p] = t.FirstSingleHeight[p] = t.FirstSingleArea[p] = 0.0f;
    t.FirstSingleCentroidHeight[p] = t.FirstSingleSecondMoment[p] = 0.0f;
    t.Flipped[p] = t.FirstFlipped[p] = 0;
}

// Thicknesses and widths a float-to-integer conversion can take, and cross-layer shares of 1..100.
bool LayerValuesUsable() {
    // Uses LayerCount as an array bound, so it may run only after the count has been checked
    // against kMaxLayers. A thickness or width of 0 passes here and is refused later, where it
    // would lead to a division by 0.
    for (int i = 1; i <= LayerCount; ++i) {
        const float t = LayerThickness[i], b = NetWidth[i];
        if (!std::isfinite(t) || !std::isfinite(b) || t < 0.0f || b < 0.0f || t > 1.0e6f || b > 1.0e6f) return false;
        if (ContactWidth[i] < 0) return false;
        if (CrossLayerFlag[i] == 1 && (CrossShare[i] < 1 || CrossShare[i] > 100)) return false;
    }
    return true;
}

}  // namespace

void ComputeSectionValues() {
    // Must come first: with the flag still set from the last section, Refuse would drop its
    // message and ComputeGammaSection would return at once.
    SectionComputationRefused = 0;
    CopyModelLayers();
    GammaPassState.FirstLayer = 1;
    GammaPassState.LayerOffset = 0;
    GammaPassState.SecondPassFlag = 0;
    // A pass mode left at 2 by an acoustic section would make a later single-pass section flip
    // about the wrong layers; only an acoustic section runs two passes.
    GammaPassState.PassMode = (FirstLayerMaterial == 3) ? 1 : 0;

    // The order of these tests matters: the position and the layer count are array indices for
    // what follows, and LayerValuesUsable relies on a valid count.
    if (SectionPositionIndex < 0 || SectionPositionIndex >= kPositionCount) {
        Refuse("Die Position im Tragwerk liegt au\xC3\x9F" "erhalb 0 bis 11.");
    } else if (LayerCount < 1 || LayerCount > kMaxLayers) {
        Refuse("Die Lagenanzahl liegt au\xC3\x9F" "erhalb 1 bis 8.");
    } else if (!std::isfinite(ReferenceForces[0]) || !std::isfinite(ReferenceForces[1]) ||
               ReferenceForces[0] == 0.0f || ReferenceForces[1] == 0.0f) {
        Refuse("Die Bezugsschnittgr\xC3\xB6\xC3\x9F" "en d\xC3\xBC" "rfen nicht 0 sein.");
    } else if (!LayerValuesUsable()) {
        Refuse("Eine Lamelle hat eine ung\xC3\xBCltige Dicke, Breite oder Querlagenanteil.");
    } else if (!(MaterialDivisor > 0.0f) || !std::isfinite(MaterialDivisor) || !std::isfinite(SectionSpanInput) ||
               SectionSpanInput < 0.0f || !(StrengthFactors[0] > 0.0f) || !(StrengthFactors[1] > 0.0f) ||
               !std::isfinite(StrengthFactors[0]) || !std::isfinite(StrengthFactors[1])) {
        Refuse("Materialfaktoren oder Spannweite sind ung\xC3\xBCltig.");
    } else {
        ComputeGammaSection();
    }
    if (SectionComputationRefused) {
        // Nothing half-computed may be shown or converted: the row and the outputs read 0.
        ClearPassValues();
        // Undoes a flip that was under way when the refusal came, so the copies again match the
        // model and SectionFlipped reads 0.
        CopyModelLayers();
        EffectiveBendingStiffness = 0.0f;
        FirstPassBendingStiffness = 0.0f;
        SectionMassPerMetre = 0.0f;
        SectionMomentResistances[0] = SectionMomentResistances[1] = 0.0f;
        SectionShearResistance = 0.0f;
        // The refusal may be about the position itself, in which case there is no row to clear.
        if (SectionPositionIndex >= 0 && SectionPositionIndex < kPositionCount) ClearPositionRow(SectionPositionIndex);
    }
}

// Runs one pass over the layers that GammaPassState selects. For an acoustic section it calls
// itself once more through ComputeSectionWithoutAcousticLayers, which sets PassMode to 2 and so
// ends the recursion.
void ComputeGammaSection() {
    if (SectionComputationRefused) return;
    ClearPassValues();
    if (!CollectCrossLayers()) return;
    if (SubSectionCount == 1) {
        ComputeSingleSection();
    } else {
        if (!BuildSubSections()) return;
        ComputeSeveralSubSections();
    }
    if (SectionComputationRefused) return;
    // The mass belongs to the whole section, so the second pass, which leaves out the lowest two
    // layers, must not overwrite it.
    if (GammaPassState.LayerOffset == 0) ComputeMass();
    CheckPassFinite();
    if (SectionComputationRefused) return;
    if (GammaPassState.PassMode == 1) {
        // The second pass picks its layers by model number, so the order is restored first. This
        // happens while PassMode is still 1, because FlipSection would otherwise turn the layers
        // from 3 upwards alone.
        if (SectionFlipped == 1) {
            FlipSection();
            SectionFlipped = 0;
        }
        ComputeSectionWithoutAcousticLayers();
    }
}

void FlipSection() {
    SectionFlipped = 1;
    // In the second pass the two lowest layers stay where they are, and the flip works on the
    // rest.
    if (GammaPassState.PassMode == 2) {
        GammaPassState.LayerOffset = 2;
        GammaPassState.SecondPassFlag = 1;
    } else {
        GammaPassState.LayerOffset = 0;
        GammaPassState.SecondPassFlag = 0;
    }
    const int n = LayerCount, o = GammaPassState.LayerOffset, f = GammaPassState.FirstLayer;
    // Layer i moves to place n + o + 1 - i. With seven layers and offset 2, layers 3 and 7 change
    // places, as do 4 and 6; the cross layer at 4 gets position 9 - 4 + 1 = 6.
    const int top = n + o;
    if (n < 1 || n > kMaxLayers) return;

    // Cross-layer and sub-section entries swap ends; a centroid is measured from the other side.
    const int count = GammaCrossLayerCount;
    for (int m = 1; m <= count / 2; ++m) std::swap(CrossLayerValues[m], CrossLayerValues[count - m + 1]);
    for (int m = 1; m <= count; ++m) CrossLayerValues[m].Position = top - CrossLayerValues[m].Position + 1;
    const int s = SubSectionCount;
    for (int k = 1; k <= s / 2; ++k) std::swap(SubSectionValues[k], SubSectionValues[s - k + 1]);
    // A centroid at 25 in a height of 60 becomes 35. The second moment about the centroid is the
    // same from either side.
    for (int k = 1; k <= s; ++k) SubSectionValues[k].Centroid = SubSectionValues[k].Height - SubSectionValues[k].Centroid;

    for (int i = f, j = n; i < j; ++i, --j) {
        // Of the layer values only the area exists before a flip; centroids and first moments are
        // computed afterwards.
        std::swap(LayerSectionValues[i].Area, LayerSectionValues[j].Area);
        std::swap(GammaLayerThickness[i], GammaLayerThickness[j]);
        std::swap(GammaNetWidth[i], GammaNetWidth[j]);
    }
    // Joint i takes joint top - i + 2 for i > o + 1: the joints between the pass's layers.
    for (int i = o + 2, j = n; i < j; ++i, --j) std::swap(GammaContactWidth[i], GammaContactWidth[j]);

    // The cross layers have changed sides, so the coupling factors and a_2 are worked out anew;
    // the caller tests the new a_2.
    if (s > 1) {
        ComputeCouplingFactors();
        ComputeMiddleDistance();
    }
}

// Saves the results of the first pass under the First names before the second pass overwrites this
// row. Afterwards the plain columns describe the section from layer 3 upwards and the First
// columns the whole one.
void ComputeSectionWithoutAcousticLayers() {
    const int p = SectionPositionIndex;
    PositionResultTablesRecord &t = PositionResultTables;
    // Takes the material divisor back out of the stiffness, since TakeMaterial had divided E by
    // it.
    FirstPassBendingStiffness = MaterialDivisor * EffectiveBendingStiffness;
    t.FirstStiffness[p] = t.Stiffness[p];
    t.FirstFlipped[p] = t.Flipped[p];
    t.FirstSubSectionCount = SubSectionCount;
    t.FirstCrossLayerCount = GammaCrossLayerCount;
    for (int k = 1; k <= 3; ++k) t.FirstConnectionStiffness[k] = SubSectionValues[k].ConnectionStiffness;
    int m = 0;
    for (int k = 1; k <= SubSectionCount; ++k) {
        t.FirstHeight[p][k] = t.Height[p][k];
        t.FirstArea[p][k] = t.Area[p][k];
        t.FirstModulus[p][k] = t.Modulus[p][k];
        t.FirstCentroidHeight[p][k] = t.CentroidHeight[p][k];
        t.FirstSecondMoment[p][k] = t.SecondMoment[p][k];
        t.FirstGamma[p][k] = t.Gamma[p][k];
        t.FirstCentroidDistance[p][k] = t.CentroidDistance[p][k];
        // Maps sub-sections to cross layers: k = 1 gives 1, k = 2 keeps 1 and k = 3 gives 2, so
        // the first one is copied twice with the same values.
        if (k == 1) m = 1;
        else if (k == 3) m = 2;
        if (SubSectionCount > 1) {
            t.FirstCrossGr[p][m] = t.CrossGr[p][m];
            t.FirstCrossContactWidth[p][m] = t.CrossContactWidth[p][m];
            t.FirstCrossShare[p][m] = t.CrossShare[p][m];
            t.FirstCrossThickness[p][m] = t.CrossThickness[p][m];
        }
    }
    t.FirstSingleHeight[p] = t.SingleHeight[p];
    t.FirstSingleArea[p] = t.SingleArea[p];
    t.FirstSingleModulus[p][1] = t.SingleModulus[p][1];
    t.FirstSingleCentroidHeight[p] = t.SingleCentroidHeight[p];
    t.FirstSingleSecondMoment[p] = t.SingleSecondMoment[p];

    // Set before the call, because FlipSection takes its offset from PassMode. FirstLayer has to
    // stay LayerOffset + 1, as the layer counts and SubSectionLayers rely on it.
    GammaPassState.PassMode = 2;
    GammaPassState.FirstLayer = 3;
    GammaPassState.LayerOffset = 2;
    GammaPassState.SecondPassFlag = 1;
    ComputeGammaSection();
}

float CrossSectionRecordMassPerMetre(const CrossSectionFile &file) {
    // The loaded layers as ComputeMass sees them: the acoustic board of layer 1 counts with its
    // slotted width, a cross layer with its share.
    const int n = file.LayerCount < kMaxLayers ? file.LayerCount : kMaxLayers;
    float sum = 0.0f;
    // File layers count from 0, so index 0 is the model's layer 1. A count of 0 or less leaves the
    // sum at 0.
    for (int i = 0; i < n; ++i) {
        const CrossSectionFileLayer &L = file.Layers[i];
        float width = static_cast<float>(L.NetWidth);
        // The same reduction as in ComputedNetWidth, applied here because the record holds the
        // unreduced width.
        if (i == 0 && L.MaterialIndex == 3) width = width * kAcousticReduction;
        float m = L.Thickness * width * kMassPerSquareMillimetre;
        if (L.CrossFlag != 0) m = m * (static_cast<float>(L.CrossShare) / 100.0f);
        sum = sum + m;
    }
    float rows = 0.0f;
    // The extra rows count only if both conditions hold; otherwise their fields in the record are
    // ignored and rows stays 0.
    if (file.Marker == 9 && file.BoardWidthMode == 1) {
        if (file.TopRowOn != 0) rows = rows + TopRowMass(file.TopRowD, file.TopRowB, file.TopRowShare);
        if (file.BottomRowOn != 0)
            rows = rows + BottomRowMass(file.BottomRowSlots != 0, file.BottomRowDu, file.BottomRowDo, file.BottomRowB,
                                        file.BottomRowShare);
    }
    return sum + file.AdditionalSelfWeight + rows;
}
