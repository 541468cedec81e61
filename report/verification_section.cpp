// The load-bearing verification: per field the three utilisations and the closing verdict.
#include "report/report.h"

#include "analysis/analysis.h"
#include "input/input.h"
#include "program/texts.h"

namespace {

const char *const kFieldSupports[6] = {"a", "a, b", "b, c", "c, d", "d, e", "e, f"};

// One ratio head: the whole text at x, the first subscript behind its letter, the second behind
// the whole head (or behind the bars of |V|).
void DrawRatioHead(float x, const std::string &head, const std::string &letter, const std::string &first,
                   const std::string &second) {
    DrawReportLine(x, head, ReportFont50);
    const float a = ReportTextWidthIn(letter, ReportFont50);
    const float whole = ReportTextWidth(head);
    DrawReportLine(x + 0.05f + a, first, ReportFont80, 0.2f);
    DrawReportLine(x + 0.05f + whole, second, ReportFont80, 0.2f);
}

void DrawVerificationHead() {
    DrawReportLine(4.5f, TextTable[754], ReportFont50);
    DrawReportLine(7.1f, TextTable[755]);
    if (ReportFireClassState > 0) {
        DrawRatioHead(8.8f, "+M         / +M", "+M", TextTable[1114], "fi,Rd");
        DrawRatioHead(12.1f, "-M         / -M", "-M", TextTable[1115], "fi,Rd");
        DrawRatioHead(15.0f, "|V   | / V", "|V", "fi,d", "fi,Rd");
    } else {
        DrawRatioHead(9.2f, "+M        / +M", "+M", TextTable[957], "Rd");
        DrawRatioHead(12.1f, "-M        / -M", "-M", TextTable[958], "Rd");
        DrawRatioHead(14.6f, "|V  | / V", "|V", "d", "Rd");
    }
    DrawReportRule(4.4f, 11.6f, 0.5f);
    AdvanceReportLine(2);
    SelectReportFont(ReportFont50);
}

bool LoadBearingMet() {
    return UtilisationRatios[0] <= 1.0f && UtilisationRatios[1] <= 1.0f && UtilisationRatios[2] <= 1.0f;
}

}  // namespace

void DrawLoadBearingVerification() {
    DrawReportLine(2.0f, TextTable[753], ReportFont60Underlined);
    AdvanceReportLine(2);
    DrawVerificationHead();
    for (int k = 0; k <= 6; ++k) {
        if (!ReportFieldPresent(k)) continue;
        DrawFieldLabel(k, 756, 757);
        DrawReportLine(7.5f, k == 6 ? LastSupportLetter : std::string(kFieldSupports[k]));
        // The stored values carry gamma_M / k_mod already: their ratio to the resistance is the
        // utilisation. 0 over a negative resistance prints unsigned.
        DrawReportLine(10.0f, ReportNumber(MomentExtremes.FieldMax[k] / FieldMomentResistancePos[k], 2));
        DrawReportLine(12.8f, ReportNumber(MomentExtremes.FieldMin[k] / FieldMomentResistanceNeg[k], 2));
        DrawReportLine(15.0f, ReportNumber(ShearExtremes.FieldMagnitude[k] / FieldShearResistance[k], 2));
        AdvanceReportLine(1);
    }
    AdvanceReportLine(1);
    if (LoadBearingMet()) DrawReportLine(4.5f, TextTable[758]);
    else DrawReportLine(4.5f, TextTable[759], ReportFont60Bold);
    AdvanceReportLine(2);
    BreakPageIfNeeded(PageLimitThreshold());
}
