// The load-bearing verification: per field the three utilisations and the closing verdict.
#include "report/report.h"

#include "analysis/analysis.h"
#include "input/input.h"
#include "program/texts.h"

namespace {

const char *const kFieldSupports[6] = {"a", "a, b", "b, c", "c, d", "d, e", "e, f"};

struct RatioHead {
    float X;
    const char *Head;
    const char *Letter;
    std::string First, Second;
};

// The three heads first, then their subscripts: a later head's white cell must not cut off the
// end of a subscript before it (the fire subscripts run close to the next head).
void DrawRatioHeads(const RatioHead (&heads)[3]) {
    for (const RatioHead &h : heads) DrawReportLine(h.X, h.Head, ReportFont50);
    for (const RatioHead &h : heads) {
        const float a = ReportTextWidthIn(h.Letter, ReportFont50);
        const float whole = ReportTextWidth(h.Head);
        DrawReportLine(h.X + 0.05f + a, h.First, ReportFont80, 0.2f);
        DrawReportLine(h.X + 0.05f + whole, h.Second, ReportFont80, 0.2f);
    }
}

void DrawVerificationHead() {
    DrawReportLine(4.5f, TextTable[754], ReportFont50);
    DrawReportLine(7.1f, TextTable[755]);
    if (ReportFireClass > 0) {
        const RatioHead heads[3] = {{8.8f, "+M         / +M", "+M", TextTable[1114], "fi,Rd"},
                                    {12.1f, "-M         / -M", "-M", TextTable[1115], "fi,Rd"},
                                    {15.0f, "|V   | / V", "|V", "fi,d", "fi,Rd"}};
        DrawRatioHeads(heads);
    } else {
        const RatioHead heads[3] = {{9.2f, "+M        / +M", "+M", TextTable[957], "Rd"},
                                    {12.1f, "-M        / -M", "-M", TextTable[958], "Rd"},
                                    {14.6f, "|V  | / V", "|V", "d", "Rd"}};
        DrawRatioHeads(heads);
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
