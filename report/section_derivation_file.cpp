// The section derivation text file: the appendix's derivation of the section values and the
// characteristic resistances as plain German text, built from the same derivations the appendix
// prints, and written as one CP-1252 file with CR LF lines.
#include "report/report.h"

#include "program/conventions.h"
#include "program/files.h"
#include "section/section.h"

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

std::string N(float value, int decimals) { return AppendixNumber(value, decimals); }
std::string I(int value) { return std::to_string(value); }

const char *kRule = "----------------------------";

// Layer 1 is the bottom one, and the layer arrays are read from index 1. Like the rest of the
// text, the lines are UTF-8 here and become CP-1252 only when written.
void LayerLines(Lines &out) {
    out.push_back("Querschnittsaufbau (1=unten):");
    out.push_back("");
    for (int i = 1; i <= LayerCount; ++i) {
        const std::string kind = (CrossLayerFlag[i] == 1)
                                     ? "Quer mit " + I(CrossShare[i]) + "% Anteil in Längsrichtung"
                                     : std::string("Längs");
        // The name rows are read one above MaterialIndex, so index 0 reads row 1. A row outside 1
        // to kMaxMaterials gives an empty name instead of a read beyond the table.
        const int row = MaterialIndex[i] + 1;
        const std::string name = (row >= 1 && row <= kMaxMaterials) ? MaterialNames[row][kColName] : "";
        out.push_back("Lage " + I(i) + ": " + kind + ", Werkstoff = " + name + ", H = " + N(LayerThickness[i], 1) +
                      " mm. B_netto = " + N(ComputedNetWidth(i), 0) + " mm.");
        // The joint lies between this layer and the one below, so layer 1 has none.
        if (i > 1) out.push_back("Breite der Kontaktfuge zwischen den Lagen b = " + I(ComputedContactWidth(i)) + " mm");
    }
    out.push_back(kRule);
    out.push_back("");
    // SectionMassPerMetre includes the user's addition, which is taken off here: a total of 60
    // with 10 added prints 50, then 10, then 60.
    out.push_back("Eigengewicht berechnet mit einer Wichte von 500 kg/m3: g = " +
                  N(SectionMassPerMetre - AdditionalSelfWeight, 2) + " kg/m");
    out.push_back("Zusätzliches Eigengewicht durch den Benutzer eingegeben: g = " + N(AdditionalSelfWeight, 2) + " kg/m");
    out.push_back("");
    out.push_back("Gesamtgewicht g = " + N(SectionMassPerMetre, 2) + " kg/m");
    out.push_back(kRule);
    out.push_back("");
}

void CountAndFingerJointLines(Lines &out) {
    // The count has two sources: with FirstLayerMaterial 3 it comes from the position result
    // tables, otherwise from GammaCrossLayerCount.
    const int crossLayers = (FirstLayerMaterial == 3) ? PositionResultTables.FirstCrossLayerCount : GammaCrossLayerCount;
    out.push_back("Anzahl der Teilquerschnitte = " + I(SubSectionCount));
    out.push_back("Anzahl der Querlagen = " + I(crossLayers));
    out.push_back("");
    if (SubSectionCount >= 2) {
        out.push_back("Die Längslagen zwischen den Querlagen werden zu einem Teilquerschnitt zusammengefasst");
        out.push_back("");
    }
    // Entry 1 is the upper finger joint, entry 0 the lower one. The upper takes the thickness of
    // the top layer, the lower that of GammaPassState.FirstLayer. By the printed formula d = 40 mm
    // gives 1 - 6/40 = 0.850.
    if (FingerJointsApplied[1] == 1) {
        const float t = LayerThickness[LayerCount];
        out.push_back("Universalkeilzinkenverbindung oben. Die Biegefestigkeit fmk der oberen auf Zug beanspruchten "
                      "Brettlage wird mit Faktor fKZ,o abgemindert");
        out.push_back("fKZ,o = (1-6/d) = " + N(FingerJointFactorOf(t), 3) + " mit d = " + N(t, 1) + " mm");
        out.push_back("");
    }
    if (FingerJointsApplied[0] == 1) {
        const float t = LayerThickness[GammaPassState.FirstLayer];
        out.push_back("Universalkeilzinkenverbindung unten. Die Biegefestigkeit fmk der unteren auf Zug beanspruchten "
                      "Brettlage wird mit Faktor fKZ,u abgemindert");
        out.push_back("fKZ,u = (1-6/d) = " + N(FingerJointFactorOf(t), 3) + " mit d = " + N(t, 1) + " mm");
        out.push_back("");
    }
    out.push_back("");
    out.push_back("");
}

// Only 0 and 6 are cantilevers. Positions from 7 on repeat the names of the spans from 1 on: 7 is
// "1. Feld", just as 1 is.
std::string PositionName(int p) {
    if (p == 0) return "Linker Kragarm";
    if (p == 6) return "Rechter Kragarm";
    return I(p <= 5 ? p : p - 6) + ". Feld";
}

// Writes the values in three passes over the sub-sections: dimensions with the cross layers
// between them, then connection stiffnesses and gammas, then centroids and second moments. EI and
// the edge stresses close it. Sub counts from 1, so k runs up to and including n.
void SubSectionValueLines(const AppendixPosition &a, Lines &out) {
    const int n = a.SubSectionCount;
    for (int k = 1; k <= n; ++k) {
        const AppendixSubSection &s = a.Sub[k];
        out.push_back("Höhe vom Teilquerschnitt " + I(k) + " = " + N(s.Height, 1) + " mm");
        out.push_back("Fläche vom Teilquerschnitt " + I(k) + " = " + N(s.Area, 0) + " mm2");
        out.push_back("E0,mean," + I(k) + " = " + N(s.Modulus, 0) + " N/mm2");
        // Between n sub-sections lie n - 1 cross layers, so the last sub-section writes none.
        if (k < n) {
            // Numbered like the sub-section below it, as the long print-out labels it.
            const AppendixCrossLayer &c = a.Cross[CrossFor(a, k, nullptr)];
            out.push_back("GRoll," + I(k) + " = " + N(c.RollingShearModulus, 0) + " N/mm2");
            out.push_back("Breite der kleinsten Kontaktfuge der Querlage " + I(k) + " = " + N(c.ContactWidth, 0) + " mm");
            // This share is a fraction and is turned into percent: 0.2 prints 20. The Share of a
            // JointCandidate is in percent already and is printed as it stands.
            out.push_back("Anteil der Querlage " + I(k) + " in Trägerlängsrichtung = " + N(c.Share * 100.0f, 0) + " %");
            out.push_back("Dicke der Querlage " + I(k) + " = " + N(c.Thickness, 1) + " mm");
        }
    }
    for (int k = 1; k <= n; ++k) {
        // The second sub-section is the reference of the gamma method: its factor is 1 and it gets
        // no K line. Three sub-sections thus give K1, Gamma1, Gamma2, K3 and Gamma3; two stop
        // after Gamma2.
        if (k == 2) {
            out.push_back("Gamma2 = 1");
            continue;
        }
        out.push_back("K" + I(k) + " = GRoll*b*Anteil_QL/d_QL = " + N(ConnectionStiffnessFor(a, k), 0) + " N/mm2");
        out.push_back("Gamma" + I(k) + " = 1/(1+pi^2*E*A/(Ki*lef^2)) = " + N(a.Sub[k].Gamma, 3));
    }
    for (int k = 1; k <= n; ++k) {
        const AppendixSubSection &s = a.Sub[k];
        out.push_back("Schwerpunkt des Teilquerschnittes " + I(k) + ", z = " + N(s.Centroid, 1) + " mm");
        out.push_back("Trägheitsmoment des Teilquerschnittes " + I(k) + ", Iy = " + N(s.SecondMoment, 0) + " mm4");
        out.push_back("Lage der Spannungsnulllinie des Teilquerschnittes " + I(k) + ", a = " + N(s.Distance, 1) + " mm");
    }
    out.push_back("EIef = " + N(a.Stiffness, 0) + " N/mm2");
    // The right way up and from the real top down, as the appendix prints them.
    const float m = a.ReferenceMoment;
    for (const EdgeStressRow &row : EdgeStressRows(a)) {
        const std::string k = I(row.SubSection);
        // The stresses belong to the reference moment, and dividing by it gives the factor of M:
        // 6.0 at 12.0 prints 0.500*M. The reference moment must not be zero.
        out.push_back("Biegerandspannung oben im Querschnitt " + k + ": " + N(row.Upper / m, 3) + "*M N/mm2");
        out.push_back("Normalspannung im Querschnitt " + k + ": " + N(row.Centre / m, 3) + "*M N/mm2");
        out.push_back("Biegerandspannung unten im Querschnitt " + k + ": " + N(row.Lower / m, 3) + "*M N/mm2");
    }
}

// edge is used for the edge members only; the centre ones name themselves. The default case takes
// the plain upper and lower edges, which have no reduction factor to show.
std::string CandidateLine(const char *edge, const MomentCandidate &c, const char *sign) {
    std::string text;
    switch (c.Member) {
    case MomentMember::UpperEdgeFingerJoint:
    case MomentMember::LowerEdgeFingerJoint: {
        const char *index = (c.Member == MomentMember::UpperEdgeFingerJoint) ? "fKZ,o" : "fKZ,u";
        text = std::string(edge) + ": fmk*" + index + " = " + N(c.Strength, 1) + "*" + N(c.Factor, 3) + " = " +
               N(c.Strength * c.Factor, 1);
        break;
    }
    case MomentMember::CentroidTension: text = "Mitte: ft,0,k = " + N(c.Strength, 1); break;
    case MomentMember::CentroidCompression: text = "Mitte: fc,0,k = " + N(c.Strength, 1); break;
    default: text = std::string(edge) + ": fmk = " + N(c.Strength, 1); break;
    }
    return text + " N/mm2 -> " + sign + "MRk = " + ResistanceNumber(c.Value, 1.0e6f, 2) + " kNm";
}

// Both directions run through one table, whose pointers refer into d and are used only during this
// call. The closing sentences on the supports are written in any case, while DrawNotes first asks
// AppendixSupportNotes.
void MomentLines(const MomentDerivation &d, bool whole, Lines &out) {
    const struct {
        const MomentDirection *dir;
        const char *title, *sign;
    } directions[2] = {
        {&d.Sagging, "Ermittlung des charakteristischen Wertes des aufnehmbaren positiven Biegemomentes", "+"},
        {&d.Hogging, "Ermittlung des charakteristischen Wertes des aufnehmbaren negativen Biegemomentes", "-"},
    };
    for (const auto &dir : directions) {
        out.push_back(dir.title);
        for (int g = 0; g < dir.dir->GroupCount; ++g) {
            const MomentGroup &group = dir.dir->Groups[g];
            // The whole section gets no numbered heading, and its centre candidate is left out.
            if (whole) {
                // One sub-section: the edge in tension under the moment comes first.
                const bool sagging = dir.dir == &d.Sagging;
                const MomentCandidate &first = sagging ? group.Lower : group.Upper;
                const MomentCandidate &second = sagging ? group.Upper : group.Lower;
                out.push_back(CandidateLine(sagging ? "Unterer Rand" : "Oberer Rand", first, dir.sign));
                out.push_back(CandidateLine(sagging ? "Oberer Rand" : "Unterer Rand", second, dir.sign));
                continue;
            }
            out.push_back("Teilquerschnitt " + I(group.PrintedNumber) + ":");
            out.push_back(CandidateLine("Oberer Rand", group.Upper, dir.sign));
            out.push_back(CandidateLine("Mitte", group.Centre, dir.sign));
            out.push_back(CandidateLine("Unterer Rand", group.Lower, dir.sign));
        }
        out.push_back(std::string(dir.sign) + "MRk = " + ResistanceNumber(dir.dir->Resistance, 1.0e6f, 2) + " kNm");
        out.push_back("");
        out.push_back("");
    }
    out.push_back("Die aufnehmbaren Biegemomente über den Stützen berechnen sich aus den aufnehmbaren Biegemomenten der "
                  "benachbarten Felder.");
    out.push_back("Maßgebend ist stets der betragsmäßig geringere Wert des aufnehmbaren Biegemomentes.");
}

// Without a zero line only the title and a note are written, and ShearLines goes on with the next
// candidate.
void ZeroLineLines(const ZeroLineCandidate &z, const std::string &title, Lines &out) {
    out.push_back(title);
    if (!z.HasZeroLine) {
        out.push_back("Dieser Teilquerschnitt hat keine Spannungsnulllinie und ist nicht maßgebend");
        return;
    }
    out.push_back("Statisches Moment in der Spannungsnulllinie S = " + N(z.FirstMoment, 0) + " mm3");
    out.push_back("E0,mean," + I(z.PrintedNumber) + " = " + N(z.Modulus, 0) + " N/mm2");
    out.push_back("Breite an der Stelle der Spannungsnulllinie b = " + N(z.Width, 0) + " mm");
    // The appendix prints this coefficient with 10^-3 before V, here it stands bare. Both give the
    // same stress when Q counts in kN and V in N: 0.0250 with Q = 10 kN or V = 10000 N makes 0.25
    // N/mm2.
    out.push_back("t0,k = S*E0,mean/(EI*b)*Q = " + N(z.Coefficient, 4) + "*Q N/mm2");
    out.push_back("fv,k = " + N(z.Strength, 1) + " N/mm2 -> QRk = " + ResistanceNumber(z.Value, 1.0e3f, 0) + " kN");
}

// The layer above the joint is named first. A cross joint adds a line for the share and uses the
// formula that divides by it.
void JointLines(const JointCandidate &c, Lines &out) {
    out.push_back("Schubspannung in der Fuge zwischen der Lage " + I(c.Joint + 1) + " und der Lage " + I(c.Joint) + ":");
    out.push_back("Statisches Moment S in der Fuge = " + N(c.FirstMoment, 0) + " mm3");
    out.push_back("E0,mean = " + N(c.Modulus, 0) + " N/mm2");
    out.push_back("maßgebende Breite b in der Fuge = " + I(c.Width) + " mm");
    if (c.CrossJoint) {
        out.push_back("Anteil der benachbarten Querlage in Trägerlängsrichtung = " + N(c.Share, 0) + " %");
        out.push_back("tF,k = S*E0,mean/(EI*b)*Q/Anteil_QL = " + N(c.Coefficient, 4) + "*Q N/mm2");
    } else {
        out.push_back("tF,k = S*E0,mean/(EI*b)*Q = " + N(c.Coefficient, 4) + "*Q N/mm2");
    }
    const char *strength = "fv,k = ";
    if (c.Rule == JointRule::Blockfuge) {
        out.push_back("Blockfuge in der Fuge -> Schubfestigkeit muss auf 50% abgemindert werden.");
        strength = "fv,k = 0,5*";
    } else if (c.Rule == JointRule::RollingShear) {
        strength = "fRk,k = ";
    }
    // The halved strength is printed as the one it halves, after "0,5*".
    const float shown = (c.Rule == JointRule::Blockfuge) ? 2.0f * c.Strength : c.Strength;
    // For Blockfuge a stored strength of 1.0 is written as 0,5* the full 2.0, while the appendix
    // shows the stored 1.0 as the result of the product. QRk comes from c.Value and is not touched
    // by the doubling.
    out.push_back(std::string(strength) + N(shown, 1) + " N/mm2 -> QRk = " + ResistanceNumber(c.Value, 1.0e3f, 0) + " kN");
}

// The governing value is taken from d.Resistance as derived; nothing is compared here. It is
// written with two decimals, the single candidates in whole kN.
void ShearLines(const ShearDerivation &d, bool whole, Lines &out) {
    out.push_back(whole ? "Die Schubspannungen werden im Gesamtquerschnitt an der Stelle der Spannungsnulllinie"
                        : "Die Schubspannungen werden in jedem Teilquerschnitt an der Stelle der Spannungsnulllinie");
    out.push_back("und in den Fugen zwischen den Einzelquerschnitten berechnet.");
    for (int i = 0; i < d.ZeroLineCount; ++i) {
        const ZeroLineCandidate &z = d.ZeroLines[i];
        ZeroLineLines(z,
                      whole ? std::string("Schubspannung in der Spannungsnulllinie des Gesamtquerschnittes:")
                            : "Schubspannung in der Spannungsnulllinie des Teilquerschnittes " + I(z.PrintedNumber) + ":",
                      out);
    }
    for (int j = 0; j < d.JointCount; ++j) JointLines(d.Joints[j], out);
    out.push_back("QRk = " + ResistanceNumber(d.Resistance, 1.0e3f, 2) + " kN");
    out.push_back("");
    out.push_back("Die aufnehmbaren Querkräfte über den Stützen berechnen sich aus den aufnehmbaren Querkräften der "
                  "benachbarten Felder.");
    out.push_back("Maßgebend ist stets der betragsmäßig geringere Wert der aufnehmbaren Querkraft.");
    out.push_back("");
}

// The counterpart of SubSectionValueLines for a position with fewer than two sub-sections, where
// there are no cross layers, K or gamma to show. The edge stresses are again divided by the
// reference moment, which must not be zero.
void WholeSectionValueLines(const AppendixPosition &a, Lines &out) {
    const float m = a.ReferenceMoment;
    out.push_back("Höhe vom Gesamtquerschnitt = " + N(a.WholeHeight, 1) + " mm");
    out.push_back("Fläche vom Gesamtquerschnitt = " + N(a.WholeArea, 0) + " mm2");
    out.push_back("E0,mean = " + N(a.WholeModulus, 0) + " N/mm2");
    out.push_back("Trägheitsmoment des Gesamtquerschnittes, Iy = " + N(a.WholeSecondMoment, 0) + " mm4");
    out.push_back("Lage der Spannungsnulllinie des Gesamtquerschnittes, a = " + N(a.WholeZeroLine, 1) + " mm");
    out.push_back("EIef = " + N(a.Stiffness, 0) + " N/mm2");
    out.push_back("Biegerandspannung oben im Gesamtquerschnitt: " + N(a.WholeTopStress / m, 3) + "*M N/mm2");
    out.push_back("Biegerandspannung unten im Gesamtquerschnitt: " + N(a.WholeBottomStress / m, 3) + "*M N/mm2");
}

void PositionLines(const AppendixPosition &a, Lines &out) {
    out.push_back(kRule);
    out.push_back(PositionName(a.Position));
    out.push_back("Länge = " + I(a.Length) + " mm");
    out.push_back("effektive Länge = " + I(a.EffectiveLength) + " mm");
    // In a flipped section number 1 is the uppermost part, so the reader needs this line to place
    // the numbers that follow.
    if (a.Flipped) {
        out.push_back("Der Querschnitt muss für die Berechnung umgedreht werden.");
        out.push_back("Die Nummerierung der Querschnittsteile erfolgt von oben nach unten");
    } else {
        out.push_back("Die Nummerierung der Querschnittsteile erfolgt von unten nach oben");
    }
    // One flag selects the value lines, the derivations and the wording together. They must agree:
    // a whole-section derivation written with false would get sub-section headings and a centre
    // line.
    const bool whole = a.SubSectionCount < 2;
    if (whole) WholeSectionValueLines(a, out);
    else SubSectionValueLines(a, out);
    // The derivation is a temporary that lives until the call returns, long enough for the
    // pointers MomentLines keeps into it.
    MomentLines(whole ? DeriveWholeSectionMoments(a) : DeriveMomentResistances(a), whole, out);
    ShearLines(whole ? DeriveWholeSectionShear(a) : DeriveShearResistances(a), whole, out);
}

}  // namespace

std::vector<std::string> SectionDerivationLines() {
    Lines out;
    LayerLines(out);
    CountAndFingerJointLines(out);
    for (int p = 0; p < kAppendixPositions; ++p) {
        const AppendixPosition a = ReadAppendixPosition(p, AppendixDataSet::Resistance);
        // A position with an effective length below 100 mm is left out altogether: 99 is skipped,
        // 100 is written.
        if (a.EffectiveLength < 100) continue;
        PositionLines(a, out);
    }
    return out;
}

// True means the write reported Saved; every other result comes back as false, without its cause.
bool WriteSectionDerivationFile(const std::string &folder) {
    const Lines lines = SectionDerivationLines();
    std::string text;
    // Each line, the last included, ends in CR LF, and an empty one becomes a bare CR LF. The text
    // is converted before its line end is added.
    for (const std::string &line : lines) text += Utf8ToCp1252(line) + "\r\n";
    // An empty folder gives the bare file name, which resolves against the working directory.
    const std::string path = folder.empty() ? std::string("Erweiterung_Ausdruck.txt") : folder + "/Erweiterung_Ausdruck.txt";
    return WriteFileReplacing(path, std::vector<unsigned char>(text.begin(), text.end())) == SaveFileResult::Saved;
}
