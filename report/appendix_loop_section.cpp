// The appendix of the long print-out: its order (layers, the loop over the beam positions with
// the sub-section values and the resistance derivations, the stiffness values), the position titles
// and the gamma-method values of one position, shared with the stiffness part.
#include "report/report.h"

#include "input/input.h"
#include "program/texts.h"
#include "section/section.h"

#include <string>

namespace {

void Check() { BreakPageIfNeeded(PageLimitThreshold()); }
std::string I(int v) { return std::to_string(v); }
std::string N(float v, int decimals) { return AppendixNumber(v, decimals); }

// Draws only the index, placed behind the width of `before` when set at x in font 50. `before`
// must therefore be the exact beginning of a text already drawn at the same x in that font.
void Sub(float x, const std::string &before, const std::string &index) {
    DrawReportSubscript(x, before, ReportFont50, index);
}
void Sup(float x, const std::string &before, const std::string &index) {
    DrawReportSuperscript(x, before, ReportFont50, index);
}

// Label at 4.5 and value at 15 with its subscript after `head` and an optional exponent at the end.
void ValueLine(const std::string &label, const std::string &head, const std::string &index, const std::string &tail,
               const std::string &exponent, float advance) {
    DrawReportLine(4.5f, label, ReportFont50);
    const std::string text = head + tail;
    DrawReportLine(15.0f, text, ReportFont50);
    // The symbol is what stands before the first blank: "A      = " gives "A", and the index
    // "TQ,1" lands in the blanks before the equals sign. A longer index needs more blanks in
    // `head`.
    const std::string before = head.substr(0, head.find(' '));
    if (!index.empty()) Sub(15.0f, before, index);
    if (!exponent.empty()) Sup(15.0f, text, exponent);
    AdvanceReportLine(advance);
}

// Prints one block per sub-section and, between neighbours, the cross layer joining them, so n
// sub-sections give n - 1 cross layers. The page check comes after both, which keeps a sub-section
// and its cross layer together.
void DrawSubSectionBlocks(const AppendixPosition &a) {
    const int n = a.SubSectionCount;
    for (int k = 1; k <= n; ++k) {
        const AppendixSubSection &s = a.Sub[k];
        const std::string kk = " " + I(k) + ":";
        ValueLine(TextTable[1024] + kk, "h      = ", "TQ," + I(k), N(s.Height, 1) + " mm", "", 1.5f);
        ValueLine(TextTable[1025] + kk, "A      = ", "TQ," + I(k), N(s.Area, 0) + " mm", "2", 1.5f);
        ValueLine(TextTable[1026] + kk, "E          = ", "0,mean," + I(k), N(s.Modulus, 0) + " N/mm", "2", 2);
        if (k < n) {
            // CrossFor returns the table slot and sets q to the printed number, 1 for k = 1 and 3
            // for k = 2. With three sub-sections, k = 2 reads slot 2 when upright and slot 1 when
            // turned, but prints index 3 either way.
            int q = 0;
            const AppendixCrossLayer &c = a.Cross[CrossFor(a, k, &q)];
            // The label counts the cross layers from below; the symbols carry the index of gamma.
            const std::string qq = kk;
            ValueLine(TextTable[1027] + qq, "G          = ", "R,mean," + I(q), N(c.RollingShearModulus, 0) + " N/mm", "2",
                      1.5f);
            ValueLine(TextTable[1028] + qq, "b      = ", "QL," + I(q), N(c.ContactWidth, 0) + " mm", "", 1.5f);
            // The share is held as a fraction: 0.8 prints as 80 %.
            ValueLine(TextTable[1029] + qq, "f      = ", "QL," + I(q), N(100.0f * c.Share, 0) + " %", "", 1.5f);
            ValueLine(TextTable[1030] + qq, "d      = ", "QL," + I(q), N(c.Thickness, 1) + " mm", "", 2);
        }
        Check();
    }
}

// Sub-section 2 is the reference of the gamma method with gamma = 1, so it gets no K line. Two
// sub-sections print K and gamma for 1 only; three print them for 1 and 3, the same indices the
// cross layer lines carry.
void DrawGammaLines(const AppendixPosition &a) {
    for (int k = 1; k <= a.SubSectionCount; ++k) {
        const std::string kk = I(k);
        // The formula goes first: its opaque cells would cover an index that reaches past 4.8 cm.
        if (k == 2) {
            DrawReportLine(4.8f, "  = 1", ReportFont50);
            DrawReportLine(4.5f, "g", ReportFont90);
            DrawReportSubscript(4.5f, "g", ReportFont90, "2");
            AdvanceReportLine(2);
            Check();
            continue;
        }
        // The K that gamma_k was computed with, indexed like the cross layer printed with it.
        const std::string k1 = "  = G         * b     * f     / d      = " + N(ConnectionStiffnessFor(a, k), 0) + " N/mm";
        // The runs of blanks in the formula leave room for the indices, and each prefix passed to
        // Sub or Sup below must repeat the formula up to its index. A change to the formula text
        // has to be made in those prefixes too.
        DrawReportLine(4.8f, k1, ReportFont50);
        DrawReportLine(4.5f, "K", ReportFont50);
        Sub(4.5f, "K", kk);
        Sub(4.8f, "  = G", "R,mean," + kk);
        Sub(4.8f, "  = G         * b", "QL," + kk);
        Sub(4.8f, "  = G         * b     * f", "QL," + kk);
        Sub(4.8f, "  = G         * b     * f     / d", "QL," + kk);
        Sup(4.8f, k1, "2");
        AdvanceReportLine(1.5f);
        // Gamma is read from the position, not computed here; the formula lets a reader check it.
        // E = 11000, A = 40000, K = 50 and l = 4000 give 1 / (1 + 5.428) = 0.156.
        const std::string g = "  = 1 / (1 + pi  * E         * A     / (K  * l    )) = " + N(a.Sub[k].Gamma, 3);
        DrawReportLine(4.8f, g, ReportFont50);
        DrawReportLine(4.5f, "g", ReportFont90);
        DrawReportSubscript(4.5f, "g", ReportFont90, kk);
        Sup(4.8f, "  = 1 / (1 + pi", "2");
        Sub(4.8f, "  = 1 / (1 + pi  * E", "0,mean," + kk);
        Sub(4.8f, "  = 1 / (1 + pi  * E         * A", "TQ," + kk);
        Sub(4.8f, "  = 1 / (1 + pi  * E         * A     / (K", kk);
        Sub(4.8f, "  = 1 / (1 + pi  * E         * A     / (K  * l", "ef");
        Sup(4.8f, "  = 1 / (1 + pi  * E         * A     / (K  * l", "2");
        AdvanceReportLine(2);
        Check();
    }
}

// These values complete the input of the gamma method, where EI is the sum of E * I + gamma * E *
// A * a^2 over the sub-sections.
void DrawCentroidLines(const AppendixPosition &a) {
    for (int k = 1; k <= a.SubSectionCount; ++k) {
        const AppendixSubSection &s = a.Sub[k];
        ValueLine(TextTable[1031] + " " + I(k) + ":", "z      = ", "TQ," + I(k), N(s.Centroid, 1) + " mm", "", 1.5f);
        ValueLine(TextTable[1032] + I(k) + ":", "I    = ", "y," + I(k), N(s.SecondMoment, 0) + " mm", "4", 1.5f);
        ValueLine(TextTable[1033] + I(k) + ":", "a  = ", I(k), N(s.Distance, 1) + " mm", "", 2);
        Check();
    }
}

void DrawEdgeStresses(const AppendixPosition &a) {
    for (const EdgeStressRow &row : EdgeStressRows(a)) {
        // Each line names its sub-section, as the moment groups below that read it do.
        const float values[3] = {row.Upper, row.Centre, row.Lower};
        const int labels[3] = {1038, 1039, 1040};
        for (int e = 0; e < 3; ++e) {
            // The edges are bending stresses; the centre is named by its sign, tension above 0 and
            // compression otherwise, 0 included. EdgeStressRows has already turned the signs of a
            // turned position.
            const std::string index = (e != 1) ? "m,k" : CentroidStressIndex(values[e]);
            DrawReportLine(4.5f, TextTable[labels[e]] + " " + I(row.SubSection) + ":", ReportFont50);
            DrawReportLine(14.0f, "s", ReportFont90);
            DrawReportSubscript(14.0f, "s", ReportFont90, index);
            // The stresses belong to the reference moment, so dividing by it gives the stress per
            // unit of moment. A stress of 8 at a reference moment of 4 prints 2.000 * 10^-6 * M,
            // which holds for a reference in kNm and M in N mm.
            const std::string head = "  = " + N(values[e] / a.ReferenceMoment, 3) + " * 10";
            const std::string text = head + "   * M     N/mm";
            DrawReportLine(14.6f, text, ReportFont50);
            Sup(14.6f, head, "-6");
            Sub(14.6f, head + "   * M", "Rk");
            Sup(14.6f, text, "2");
            AdvanceReportLine(1.5f);
        }
        Check();
    }
}

// Position 0 and position 6 have titles of their own, 1 to 5 are numbered as they are, and 7 to 11
// start again at 1: position 8 is titled "2.". The test for 0 must precede p <= 5, or it would be
// titled "0.".
void DrawPositionTitle(int p, int feldLine, int leftLine, int rightLine) {
    std::string title;
    if (p == 0) title = TextTable[leftLine];
    else if (p == 6) title = TextTable[rightLine];
    else if (p <= 5) title = I(p) + ". " + TextTable[feldLine];
    else title = I(p - 6) + ". " + TextTable[1037];
    DrawReportLine(2.0f, title, ReportFont60Underlined);
    AdvanceReportLine(2);
}

// State 3 is the acoustic board. It selects the heading, the last position of the loop and the
// ending of the appendix.
int Layer1State() { return FirstLayerMaterial; }

}  // namespace

// Used for both data sets; `serviceability` changes only the title lines.
void DrawAppendixPositionHead(const AppendixPosition &a, bool serviceability) {
    if (serviceability) DrawPositionTitle(a.Position, 1092, 1090, 1091);
    else DrawPositionTitle(a.Position, 1018, 1016, 1017);
    // The note depends on Flipped, which decides the side the sub-sections are numbered from. A
    // single sub-section needs no such note.
    if (a.SubSectionCount > 1) {
        if (!a.Flipped) {
            DrawReportLine(4.5f, TextTable[1023], ReportFont50);
        } else {
            DrawReportLine(4.5f, TextTable[1021], ReportFont50);
            AdvanceReportLine(1.5f);
            DrawReportLine(4.5f, TextTable[1022], ReportFont50);
        }
    }
    AdvanceReportLine(2);
    DrawReportLine(4.5f, TextTable[1019] + ": " + I(a.Length) + " mm", ReportFont50);
    AdvanceReportLine(1.5f);
    DrawReportLine(4.5f, TextTable[1020] + ": " + I(a.EffectiveLength) + " mm", ReportFont50);
    AdvanceReportLine(2);
    Check();
}

void DrawSubSectionValues(const AppendixPosition &a, bool serviceability) {
    DrawSubSectionBlocks(a);
    DrawGammaLines(a);
    DrawCentroidLines(a);
    // DIN takes precedence if both options are set; with neither, the lines around the stiffness
    // are left out.
    const bool din = ReportControls.DinOption == 1;
    if (din || ReportControls.EcOption == 1) {
        DrawReportLine(4.5f, TextTable[din ? 1035 : 1102], ReportFont40);
        AdvanceReportLine(1.5f);
    }
    // The longer index "ef,ser" needs two more blanks than "ef".
    const std::string head = serviceability ? "EI       = " : "EI     = ";
    // 1 kNm2 is 1.0e9 N mm2, so a stiffness of 1.25e12 prints as 1250.00.
    ValueLine(TextTable[1034] + ":", head, serviceability ? "ef,ser" : "ef", N(a.Stiffness / 1.0e9f, 2) + " kNm", "2",
              1.5f);
    if (din || ReportControls.EcOption == 1) {
        DrawReportLine(4.5f, TextTable[din ? 1036 : 1103], ReportFont40);
        AdvanceReportLine(2);
    }
    Check();
}

// The counts are arguments because the resistance and serviceability sets each have their own. One
// sub-section or none prints nothing.
void DrawAppendixCountLines(int subSections, int crossLayers) {
    if (subSections <= 1) return;
    DrawReportLine(4.5f, TextTable[1011], ReportFont50);
    AdvanceReportLine(2);
    DrawReportLine(4.5f, TextTable[1009] + " " + I(subSections), ReportFont50);
    AdvanceReportLine(1.5f);
    DrawReportLine(4.5f, TextTable[1010] + " " + I(crossLayers), ReportFont50);
    AdvanceReportLine(2);
}

namespace {

// Prints the text lines `first` and `first` + 1, then the reduction factor for thickness t in mm:
// 30 mm gives 1 - 6/30 = 0.800. The thickness must not be 0, as it is the divisor.
void DrawFingerJointNote(int first, float t, const char *index) {
    DrawReportLine(4.5f, TextTable[first], ReportFont50);
    AdvanceReportLine(1.5f);
    DrawReportLine(4.5f, TextTable[first + 1], ReportFont50);
    AdvanceReportLine(1.5f);
    const std::string head = "d = " + N(t, 1) + "mm -> f";
    DrawReportLine(4.5f, head + "     = (1-6/d) = " + N(FingerJointFactorOf(t), 3), ReportFont50);
    Sub(4.5f, head, index);
    AdvanceReportLine(2);
}

void DrawLoopHead() {
    DrawReportLine(2.0f, TextTable[Layer1State() < 3 ? 995 : 1086], ReportFont60Underlined);
    AdvanceReportLine(1.5f);
    if (SubSectionCount > 1) {
        DrawAppendixCountLines(SubSectionCount, GammaCrossLayerCount);
        Check();
    }
    // Entry 1 is the upper joint and takes the highest layer; entry 0 is the lower one and takes
    // the first layer of the gamma pass, which need not be layer 1. ReadAppendixPosition pairs
    // them the same way.
    if (FingerJointsApplied[1] == 1) DrawFingerJointNote(1012, LayerThickness[LayerCount], "KZ,o");
    if (FingerJointsApplied[0] == 1) DrawFingerJointNote(1014, LayerThickness[GammaPassState.FirstLayer], "KZ,u");
    Check();
}

}  // namespace

// True with more than one span or with a cantilever on at least one side; false only for a single
// span without cantilevers.
bool AppendixSupportNotes() {
    return !(ReportControls.SpanCountState == 0 && CantileverChecks.Left != 1 && CantileverChecks.Right != 1);
}

void DrawAppendixLoop() {
    const int last = AppendixLastPosition(Layer1State(), ReportControls.VibrationCheckState);
    DrawLoopHead();
    // The loop keeps its own counter: the section routines' position index is not the report's.
    for (int p = 0; p <= last; ++p) {
        if (ReportPrintFailedFlag != 0) return;  // the printer gave up: nothing more reaches paper
        const AppendixPosition a = ReadAppendixPosition(p, AppendixDataSet::Resistance);
        // Lengths are in mm: a position of 99 is passed over, one of 100 is printed.
        if (a.Length < 100) continue;
        DrawAppendixPositionHead(a, false);
        // A section of no sub-section has no values to show: title and spans only.
        if (a.SubSectionCount < 1) continue;
        if (a.SubSectionCount == 1) {
            DrawWholeSectionPosition(a, last);
            continue;
        }
        DrawSubSectionValues(a, false);
        // Positions 7 to 11 end after their section values; stresses and resistances are derived
        // for 0 to 6 only.
        if (p > 6) continue;
        // The stresses come before the moment derivation, whose groups read them.
        DrawEdgeStresses(a);
        DrawMomentDerivation(a);
        DrawShearDerivation(a, last);
    }
}

// The layers open a new page and the loop goes on below the weights without starting one itself.
void DrawAppendix() {
    if (ReportControls.LongPrintOut != 1) return;  // the short print-out ends with the body
    DrawAppendixLayers();
    DrawAppendixLoop();
    // This branch returns before the footer call below, so the ending is left to
    // DrawStiffnessValues.
    if (Layer1State() == 3) {
        DrawStiffnessValues();
        return;
    }
    // Every ending carries its footer, also after the whole spans of the vibration check.
    DrawPageFooter();
}
