// The governing design internal forces per field: positive and negative moments and shear forces
// with their combination and k_mod, turned back from the analysis's modified design values.
#include "report/report.h"

#include "analysis/analysis.h"
#include "input/input.h"
#include "program/conventions.h"
#include "program/texts.h"

namespace {

const char *const kCombinationNames[7] = {"", "g", "g+s", "g+q", "g+s+q", "g+q+s", ""};
const char *const kFieldSupports[6] = {"a", "a, b", "b, c", "c, d", "d, e", "e, f"};

struct ForceTable {
    int SubTitleLine;
    int FirstLine;        // field head; support head, combination head, subscript, cantilever texts follow
    const char *Letter;   // "+M", "-M" or "V"
    bool Shear;
    const float *Values;
    const uint8_t *Combinations;
};

float ReportKmod(int c) { return c >= 1 && c <= 5 ? CombinationKmod[c - 1] : 0.0f; }

void DrawForceHead(const ForceTable &t) {
    const bool fire = ReportFireClass > 0;
    const int first = t.FirstLine;
    DrawReportLine(4.5f, TextTable[first], ReportFont50);
    DrawReportLine(7.1f, TextTable[first + 1]);
    const std::string gap = fire ? "           " : "         ";
    DrawReportLine(9.2f, std::string(t.Letter) + gap + (t.Shear ? "[kN]" : "[kNm]"));
    // The shear table's combination column in the user's language, as the moment tables' one.
    DrawReportLine(12.8f, TextTable[t.Shear ? 744 : first + 2]);
    DrawReportLine(fire ? 14.8f : 15.0f, fire ? "k  ·k" : "k");
    const int subscriptLine = t.Shear ? 741 : first + 3;
    const int fireSubscriptLine = t.Shear ? 1113 : (t.Letter[0] == '+' ? 1111 : 1112);
    DrawReportSubscript(9.2f, t.Letter, ReportFont50, TextTable[fire ? fireSubscriptLine : subscriptLine]);
    if (fire) {
        DrawReportSubscript(14.8f, "k", ReportFont50, "fi");
        DrawReportSubscript(14.8f, "k  ·k", ReportFont50, "mod");
    } else {
        DrawReportSubscript(15.0f, "k", ReportFont50, "mod");
    }
    DrawReportRule(4.4f, 11.6f, 0.5f);
    AdvanceReportLine(2);
    SelectReportFont(ReportFont50);
}

// Design value from the stored one: / unit / gamma_M x k_mod of the governing combination.
float DesignValue(float stored, bool shear, int c) {
    const float unit = shear ? 1000.0f : 1000000.0f;
    return stored / unit / PartialFactorRecord.GammaM * ReportKmod(c);
}

// A beam of one field: its moments of either sign come from that field and the placeholder
// lengths of the absent ones, which leave a trace of a few 1e-9 N mm where no moment can be.
bool OneFieldBeam() {
    int present = 0;
    for (int k = 0; k <= 6; ++k) present += ReportFieldPresent(k) ? 1 : 0;
    return present == 1;
}

// A moment zero in every printed digit that only the absent fields leave is no moment: no value,
// no combination.
bool PlaceholderTrace(const ForceTable &t, float value, int c) {
    if (t.Shear || value == 0.0f || !OneFieldBeam()) return false;
    return FloatToText(DesignValue(value, false, c), 2) == "0.00";
}

void DrawForceRows(const ForceTable &t) {
    const bool fire = ReportFireClass > 0;
    const int cantileverLines[2] = {t.Shear ? 742 : t.FirstLine + 4, t.Shear ? 743 : t.FirstLine + 5};
    for (int k = 0; k <= 6; ++k) {
        if (!ReportFieldPresent(k)) continue;
        int c = t.Combinations[k] <= 6 ? t.Combinations[k] : 0;
        float value = t.Values[k];
        if (PlaceholderTrace(t, value, c)) value = 0.0f, c = 0;
        DrawFieldLabel(k, cantileverLines[0], cantileverLines[1]);
        DrawReportLine(7.5f, k == 6 ? LastSupportLetter : std::string(kFieldSupports[k]));
        if (value != 0.0f) DrawReportLine(10.0f, ReportNumber(DesignValue(value, t.Shear, c), 2));
        const bool cantilever = k == 0 || k == 6;
        if (!cantilever || c > 0) {
            DrawReportLine(12.8f, kCombinationNames[c]);
            const std::string kmod = ReportNumber(ReportKmod(c), 2);
            if (fire) DrawReportLine(14.7f, kmod + "·1.00");
            else DrawReportLine(15.0f, kmod);
        }
        AdvanceReportLine(1);
    }
}

void DrawForceTable(const ForceTable &t, float advanceAfter) {
    DrawReportLine(4.5f, TextTable[t.SubTitleLine], ReportFont50);
    AdvanceReportLine(2);
    DrawForceHead(t);
    DrawForceRows(t);
    AdvanceReportLine(advanceAfter);
    BreakPageIfNeeded(PageLimitThreshold());
}

void DrawForceNotes() {
    const float indent = 0.8f * ReportTextWidthIn(TextTable[746], ReportFont50);
    DrawReportLine(4.5f, TextTable[748] + std::to_string(RoundToInt(ElementWidth * 10.0f)) + " mm.", ReportFont40);
    AdvanceReportLine(1);
    if (ReportFireClass == 0) {
        DrawReportLine(4.5f, TextTable[749], ReportFont40);
        AdvanceReportLine(1);
        DrawReportLine(4.5f + indent, TextTable[750], ReportFont40);
    }
    AdvanceReportLine(2);
    BreakPageIfNeeded(PageLimitThreshold());
}

}  // namespace

void DrawDesignForces() {
    DrawReportLine(2.0f, TextTable[719], ReportFont60Underlined);
    AdvanceReportLine(2);
    const ForceTable positive{720, 721, "+M", false, MomentExtremes.FieldMax, MomentExtremes.FieldMaxCombination};
    const ForceTable negative{729, 730, "-M", false, MomentExtremes.FieldMin, MomentExtremes.FieldMinCombination};
    const ForceTable shear{738, 739, "V", true, ShearExtremes.FieldMagnitude, ShearExtremes.FieldCombination};
    DrawForceTable(positive, 2);
    DrawForceTable(negative, 2);
    DrawForceTable(shear, 1);
    DrawForceNotes();
}
