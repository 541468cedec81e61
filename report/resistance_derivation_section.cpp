// The appendix's printed derivation of the characteristic resistances of one position: moment and
// shear for a section of several sub-sections, and the whole-section form of one sub-section. The
// numbers come from the derivations; this file only lays out their lines.
#include "report/report.h"

#include "input/input.h"
#include "program/conventions.h"
#include "program/texts.h"

#include <string>

namespace {

// Breaks the page once the cursor has reached the limit, 22 cm below the page top unless
// ReportPageLimit is changed. A break draws the footer and moves the cursor to the next body top,
// so a check belongs between blocks, not between a symbol and its index.
void Check() { BreakPageIfNeeded(PageLimitThreshold()); }
std::string I(int v) { return std::to_string(v); }
std::string N(float v, int decimals) { return AppendixNumber(v, decimals); }
// before repeats the start of a line drawn at the same x, up to the symbol that carries the index.
// It must match that line in its blanks too, or the index misses the gap kept for it.
void Sub(float x, const std::string &before, const std::string &index) {
    DrawReportSubscript(x, before, ReportFont50, index);
}
void Sup(float x, const std::string &before, const std::string &index) {
    DrawReportSuperscript(x, before, ReportFont50, index);
}

// ---- moments ----

bool IsFingerJoint(MomentMember m) {
    return m == MomentMember::UpperEdgeFingerJoint || m == MomentMember::LowerEdgeFingerJoint;
}

// Prints one stress limit and the moment it allows, and leaves the cursor where it is; the callers
// advance.
void DrawMomentCandidate(const MomentCandidate &c, const char *sign) {
    const bool centre = c.Member == MomentMember::CentroidTension || c.Member == MomentMember::CentroidCompression;
    const bool upper = c.Member == MomentMember::UpperEdge || c.Member == MomentMember::UpperEdgeFingerJoint;
    const int label = centre ? 1049 : upper ? 1048 : 1050;
    const std::string index = !centre ? "m,k" : c.Member == MomentMember::CentroidTension ? "t,0,k" : "c,0,k";
    DrawReportLine(5.0f, TextTable[label] + ": ", ReportFont50);
    // In the Symbol font "s" shows as sigma. The centre's longer index ("t,0,k" against "m,k")
    // needs the wider gap before the closing bar.
    DrawReportLine(8.0f, centre ? "|s       |" : "|s     |", ReportFont90);
    Sub(8.0f, "|s", index);
    std::string formula;
    if (IsFingerJoint(c.Member)) {
        // At a finger joint the line shows the reduced strength as a product: strength 24.0 and
        // factor 0.850 give 20.4. The gaps behind the two f take "m,k" and the joint's own index.
        formula = "   < f    * f     = " + N(c.Strength, 1) + " * " + N(c.Factor, 3) + " = " +
                  N(c.Strength * c.Factor, 1) + " N/mm";
    } else if (centre) {
        formula = "   < f      = " + N(c.Strength, 1) + " N/mm";
    } else {
        formula = "   < f    = " + N(c.Strength, 1) + " N/mm";
    }
    DrawReportLine(9.0f, formula, ReportFont50);
    Sub(9.0f, "   < f", index);
    if (IsFingerJoint(c.Member))
        Sub(9.0f, "   < f    * f", c.Member == MomentMember::UpperEdgeFingerJoint ? "KZ,o" : "KZ,u");
    Sup(9.0f, formula, "2");
    const std::string head = std::string("-> ") + sign + "M";
    DrawReportLine(16.0f, head + "   = " + ResistanceNumber(c.Value, 1.0e6f, 2) + " kNm", ReportFont50);
    Sub(16.0f, head, "Rk");
}

// The value comes in already governing; nothing is compared here. The unit brings its own leading
// blank. The index goes through DrawReportSubscript directly, because Sub is tied to font 50 and
// this line is underlined.
void DrawGoverningLine(const std::string &head, float value, float toStored, const char *unit) {
    DrawReportLine(4.5f, TextTable[1051], ReportFont60Underlined);
    DrawReportLine(16.0f, head + "   = " + ResistanceNumber(value, toStored, 2) + unit, ReportFont60Underlined);
    DrawReportSubscript(16.0f, head, ReportFont60Underlined, "Rk");
}

// With the page check after each candidate a group can run over two pages, but its heading stays
// with its first candidate. checkAfter is false where the caller prints more that belongs to the
// result and checks afterwards.
void DrawMomentDirection(const MomentDirection &d, int heading, const char *sign, bool checkAfter) {
    DrawReportLine(4.5f, TextTable[heading], ReportFont60Underlined);
    AdvanceReportLine(2);
    for (int g = 0; g < d.GroupCount; ++g) {
        const MomentGroup &group = d.Groups[g];
        DrawReportLine(4.5f, TextTable[1047] + " " + I(group.PrintedNumber), ReportFont60Underlined);
        AdvanceReportLine(1.5f);
        for (const MomentCandidate *c : {&group.Upper, &group.Centre, &group.Lower}) {
            DrawMomentCandidate(*c, sign);
            AdvanceReportLine(1.5f);
            Check();
        }
    }
    DrawGoverningLine(std::string("-> ") + sign + "M", d.Resistance, 1.0e6f, " kNm");
    AdvanceReportLine(2);
    if (checkAfter) Check();
}

// The three notes are consecutive entries of the text table: 1052 prints 1052 to 1054, 1068 prints
// 1068 to 1070. Without support notes the cursor stays too, so no gap is left.
void DrawNotes(int first) {
    if (!AppendixSupportNotes()) return;
    DrawReportLine(4.5f, TextTable[first], ReportFont50);
    AdvanceReportLine(1.5f);
    DrawReportLine(4.5f, TextTable[first + 1], ReportFont50);
    AdvanceReportLine(1.5f);
    DrawReportLine(4.5f, TextTable[first + 2], ReportFont50);
    AdvanceReportLine(2);
}

// ---- shear ----

void DrawStressLine(const std::string &tauIndex, const std::string &formula, const std::string &sIndex,
                    const std::string &firstIndex, float coefficient) {
    DrawReportLine(5.0f, "t", ReportFont90);
    DrawReportSubscript(5.0f, "t", ReportFont50, tauIndex);
    // The line is built in stages because each stage is the text before one index or exponent: -3
    // stands behind upTo10, Rk behind upToV, the square behind the full text. A coefficient of
    // 0.0250 reads as 0.0250 * 10^-3 * V.
    const std::string upTo10 = formula + N(coefficient, 4) + " * 10";
    const std::string upToV = upTo10 + "   * V";
    const std::string text = upToV + "    N/mm";
    DrawReportLine(5.6f, text, ReportFont50);
    // formula is "= S<pad>* E<pad>* V<pad>/ (EI ...": the indices stand behind each symbol.
    const size_t e = formula.find("* E"), v = formula.find("* V"), ei = formula.find("(EI");
    Sub(5.6f, "= S", sIndex);
    // The + 3 takes in the marker itself: in "= S   * E" the star is at 6, so substr(0, 9) ends
    // right behind the E. A formula handed in must contain "* E", "* V" and "(EI".
    Sub(5.6f, formula.substr(0, e + 3), firstIndex);
    Sub(5.6f, formula.substr(0, v + 3), "Rk");
    Sub(5.6f, formula.substr(0, ei + 3), "ef");
    Sup(5.6f, upTo10, "-3");
    Sub(5.6f, upToV, "Rk");
    Sup(5.6f, text, "2");
}

// strengthHead ends at the f that takes the index, and strength is the value of the whole head:
// for "< 0.5 * f" it is the halved one.
void DrawResistanceLine(const std::string &tauIndex, const std::string &strengthHead, const std::string &strengthIndex,
                        float strength, float value) {
    DrawReportLine(5.0f, "|t     |", ReportFont90);
    DrawReportSubscript(5.0f, "|t", ReportFont50, tauIndex);
    const std::string text = strengthHead + "    = " + N(strength, 1) + " N/mm";
    DrawReportLine(5.6f, text, ReportFont50);
    Sub(5.6f, strengthHead, strengthIndex);
    Sup(5.6f, text, "2");
    DrawReportLine(16.0f, "-> V   = " + ResistanceNumber(value, 1.0e3f, 2) + " kN", ReportFont50);
    Sub(16.0f, "-> V", "Rk");
}

// An empty index or exponent is skipped, and before counts only with an index. The exponent goes
// behind the whole text, so the text must end in its unit.
void DrawValue(const std::string &label, const std::string &text, const std::string &before,
               const std::string &index, const std::string &exponent, float advance) {
    DrawReportLine(5.0f, label, ReportFont50);
    DrawReportLine(15.0f, text, ReportFont50);
    if (!index.empty()) Sub(15.0f, before, index);
    if (!exponent.empty()) Sup(15.0f, text, exponent);
    AdvanceReportLine(advance);
}

// No page check stands inside, so the group stays together and the caller checks after it. The
// whole-section form has no numbered heading.
void DrawZeroLineGroup(const ZeroLineCandidate &z, bool whole) {
    const std::string i = I(z.PrintedNumber);
    if (whole) {
        DrawValue(TextTable[1079], "S   = " + N(z.FirstMoment, 0) + " mm", "S", "GQ", "3", 1.5f);
        DrawValue(TextTable[1080], "E       = " + N(z.Modulus, 0) + " N/mm", "E", "0,mean", "2", 1.5f);
        DrawValue(TextTable[1081], "b = " + N(z.Width, 0) + " mm", "", "", "", 2);
        DrawStressLine("0,k", "= S   * E       * V   / (EI     * b) = ", "GQ", "0,mean", z.Coefficient);
    } else {
        DrawReportLine(4.5f, TextTable[1057] + " " + i, ReportFont60Underlined);
        AdvanceReportLine(1.5f);
        // Without a zero line there are no values to derive: a note replaces them and the group
        // ends here.
        if (!z.HasZeroLine) {
            DrawReportLine(5.0f, TextTable[1058], ReportFont50);
            AdvanceReportLine(2);
            return;
        }
        DrawValue(TextTable[1059] + " " + i, "S     = " + N(z.FirstMoment, 0) + " mm", "S", "TQ," + i, "3", 1.5f);
        DrawValue(TextTable[1060] + " " + i, "E       = " + N(z.Modulus, 0) + " N/mm", "E", "0,mean", "2", 1.5f);
        DrawValue(TextTable[1061] + " " + i, "b = " + N(z.Width, 0) + " mm", "", "", "", 2);
        DrawStressLine("0,k", "= S     * E       * V   / (EI     * b) = ", "TQ," + i, "0,mean", z.Coefficient);
    }
    AdvanceReportLine(2);
    DrawResistanceLine("0,k", "< f", "v,k", z.Strength, z.Value);
    AdvanceReportLine(2);
}

// The layer above the joint is named first: Joint 2 gives "3, 2". Only a joint at a cross layer
// shows a share, which is already in percent, and has it in the formula's divisor.
void DrawJointGroup(const JointCandidate &c, bool whole) {
    DrawReportLine(4.5f, TextTable[1063] + " " + I(c.Joint + 1) + ", " + I(c.Joint), ReportFont60Underlined);
    AdvanceReportLine(1.5f);
    if (c.CrossJoint) DrawValue(TextTable[1064], "f = " + N(c.Share, 0) + " %", "", "", "", 1.5f);
    DrawValue(TextTable[1065], "S  = " + N(c.FirstMoment, 0) + " mm", "S", "F", "3", 1.5f);
    DrawValue(TextTable[1066], "E       = " + N(c.Modulus, 0) + " N/mm", "E", "0,mean", "2", 1.5f);
    DrawValue(TextTable[1067], "b = " + I(c.Width) + " mm", "", "", "", 2);
    DrawStressLine("F,k", c.CrossJoint ? "= S  * E       * V   / (EI     * b * f) = " : "= S  * E       * V   / (EI     * b) = ",
                   "F", "0,mean", c.Coefficient);
    AdvanceReportLine(2);
    // The halving is told only where it is applied: rolling shear governs a joint at a cross layer.
    if (c.Rule == JointRule::Blockfuge) {
        DrawReportLine(5.0f, TextTable[1071], whole ? ReportFont80 : ReportFont50);
        AdvanceReportLine(1.5f);
    }
    Check();
    // The rule picks the index of the strength: R,k for rolling shear, v,k for the other two. For
    // Blockfuge c.Strength is already halved, so the 0.5 in the head explains the number and is
    // not applied to it.
    if (c.Rule == JointRule::Blockfuge) DrawResistanceLine("F,k", "< 0.5 * f", "v,k", c.Strength, c.Value);
    else if (c.Rule == JointRule::RollingShear) DrawResistanceLine("F,k", "< f", "R,k", c.Strength, c.Value);
    else DrawResistanceLine("F,k", "< f", "v,k", c.Strength, c.Value);
    AdvanceReportLine(2);
    Check();
}

// The joint groups check the page themselves, the zero-line groups are checked here. No check
// follows the notes, because both callers go straight on to EndPosition.
void DrawShearLines(const ShearDerivation &d, bool whole) {
    DrawReportLine(4.5f, TextTable[1055], ReportFont60Underlined);
    AdvanceReportLine(2);
    DrawReportLine(4.5f, TextTable[whole ? 1078 : 1056], ReportFont50);
    AdvanceReportLine(2);
    Check();
    for (int i = 0; i < d.ZeroLineCount; ++i) {
        DrawZeroLineGroup(d.ZeroLines[i], whole);
        Check();
    }
    DrawReportLine(4.5f, TextTable[1062], ReportFont50);
    AdvanceReportLine(2);
    for (int j = 0; j < d.JointCount; ++j) DrawJointGroup(d.Joints[j], whole);
    DrawGoverningLine("-> V", d.Resistance, 1.0e3f, " kN");
    AdvanceReportLine(2);
    DrawNotes(1068);
}

// The end of a position: without the vibration check each position closes its page with the footer.
void EndPosition(int lastPosition) {
    // With 11 as the last position the page stays open and breaks only when full. Otherwise the
    // footer is drawn now, which starts no new page by itself.
    if (lastPosition == 11) Check();
    else DrawPageFooter();
}

// value is the stress under the moment mRef, so their quotient is the stress per unit of moment:
// 6.0 at 12.0 prints 0.500 * 10^-6 * M. mRef must not be zero.
void DrawEdgeStress(int label, float value, float mRef, float advance) {
    DrawReportLine(4.5f, TextTable[label], ReportFont50);
    DrawReportLine(14.0f, "s", ReportFont90);
    DrawReportSubscript(14.0f, "s", ReportFont90, "m,k");
    const std::string head = "  = " + N(value / mRef, 3) + " * 10";
    const std::string text = head + "   * M     N/mm";
    DrawReportLine(14.6f, text, ReportFont50);
    Sup(14.6f, head, "-6");
    Sub(14.6f, head + "   * M", "Rk");
    Sup(14.6f, text, "2");
    AdvanceReportLine(advance);
}

}  // namespace

// Hogging skips its own check so that no break falls between its result and the support notes; the
// check comes after them.
void DrawMomentDerivation(const AppendixPosition &a) {
    const MomentDerivation d = DeriveMomentResistances(a);
    DrawMomentDirection(d.Sagging, 1045, "+", true);
    DrawMomentDirection(d.Hogging, 1046, "-", false);
    DrawNotes(1052);
    Check();
}

void DrawShearDerivation(const AppendixPosition &a, int lastPosition) {
    const ShearDerivation d = DeriveShearResistances(a);
    DrawShearLines(d, false);
    EndPosition(lastPosition);
}

// serviceability changes only how EI is written, its index and the gap for it; the value is
// whatever the position holds. 1 kNm2 is 10^9 Nmm2, so a stiffness of 2.5e12 shows as 2500.00.
void DrawWholeSectionValues(const AppendixPosition &a, bool serviceability) {
    const struct {
        int label;
        std::string text, before, index, exponent;
        float advance;
    } lines[6] = {
        {1072, "h    = " + N(a.WholeHeight, 1) + " mm", "h", "GQ", "", 1.5f},
        {1073, "A    = " + N(a.WholeArea, 0) + " mm", "A", "GQ", "2", 1.5f},
        {1074, "E        = " + N(a.WholeModulus, 0) + " N/mm", "E", "0,mean", "2", 2},
        {1075, "I  = " + N(a.WholeSecondMoment, 0) + " mm", "I", "y", "4", 1.5f},
        {1076, "a = " + N(a.WholeZeroLine, 1) + " mm", "", "", "", 2},
        {1077, (serviceability ? "EI       = " : "EI     = ") + N(a.Stiffness / 1.0e9f, 2) + " kNm", "EI",
         serviceability ? "ef,ser" : "ef", "2", 2},
    };
    for (const auto &l : lines) {
        // The colon hangs on the text number, so a row added or renumbered here must be looked at
        // against 1074.
        const bool colon = l.label <= 1074;
        DrawReportLine(4.5f, TextTable[l.label] + (colon ? ":" : ""), ReportFont50);
        DrawReportLine(15.0f, l.text, ReportFont50);
        if (!l.index.empty()) Sub(15.0f, l.before, l.index);
        if (!l.exponent.empty()) Sup(15.0f, l.text, l.exponent);
        AdvanceReportLine(l.advance);
    }
}

void DrawWholeSectionPosition(const AppendixPosition &a, int lastPosition) {
    DrawWholeSectionValues(a, false);
    const int p = a.Position;
    // Positions 7 and up are the spans counted again, so with three spans the last one is 9.
    if (p > 6) {
        // The whole spans of the vibration check print their values only; the last one closes the page.
        if (p == RoundToInt(SpanCount + 6.0f)) DrawPageFooter();
        else Check();
        return;
    }
    Check();
    DrawEdgeStress(1038, a.WholeTopStress, a.ReferenceMoment, 1.5f);
    DrawEdgeStress(1040, a.WholeBottomStress, a.ReferenceMoment, 2);
    Check();

    const MomentDerivation m = DeriveWholeSectionMoments(a);
    const MomentGroup &sag = m.Sagging.Groups[0], &hog = m.Hogging.Groups[0];
    DrawReportLine(4.5f, TextTable[1045], ReportFont60Underlined);
    AdvanceReportLine(2);
    // The edge in tension comes first: the lower one under a sagging moment, the upper one under
    // hogging. Unlike DrawMomentDirection there is no check inside, so candidates and result stay
    // together.
    for (const MomentCandidate *c : {&sag.Lower, &sag.Upper}) {
        DrawMomentCandidate(*c, "+");
        AdvanceReportLine(1.5f);
    }
    DrawGoverningLine("-> +M", m.Sagging.Resistance, 1.0e6f, " kNm");
    AdvanceReportLine(2);
    Check();
    DrawReportLine(4.5f, TextTable[1046], ReportFont60Underlined);
    AdvanceReportLine(2);
    for (const MomentCandidate *c : {&hog.Upper, &hog.Lower}) {
        DrawMomentCandidate(*c, "-");
        AdvanceReportLine(1.5f);
    }
    DrawGoverningLine("-> -M", m.Hogging.Resistance, 1.0e6f, " kNm");
    AdvanceReportLine(2);
    DrawNotes(1052);
    Check();

    const ShearDerivation v = DeriveWholeSectionShear(a);
    DrawShearLines(v, true);
    EndPosition(lastPosition);
}
