// The system picture and the characteristic resistances and stiffness per field and per support,
// with the note on the finger joints of the design code.
#include "report/report.h"

#include "analysis/analysis.h"
#include "program/texts.h"
#include "program/pictures.h"
#include "input/input.h"

namespace {

const char *const kSupportLetters[6] = {"a", "b", "c", "d", "e", "f"};

// The resistance heads +M, -M and V, shared by both tables: the field table spaces them by the
// design situation, the support table always with the wider fire spacing.
void DrawResistanceHeads(bool fire) {
    DrawReportLine(9.5f, fire ? "+M      [kNm]" : "+M    [kNm]", ReportFont50);
    DrawReportLine(12.0f, fire ? "-M      [kNm]" : "-M    [kNm]");
    DrawReportLine(14.8f, fire ? "V      [kN]" : "V    [kN]");
}

void DrawResistanceSubscripts() {
    const std::string index = ReportFireClass > 0 ? "fi,Rk" : "Rk";
    DrawReportSubscript(9.5f, "+M", ReportFont50, index);
    DrawReportSubscript(12.0f, "-M", ReportFont50, index);
    DrawReportSubscript(14.8f, "V", ReportFont50, index);
}

void DrawFieldTable() {
    DrawReportLine(2.0f, TextTable[669], ReportFont60Underlined);
    AdvanceReportLine(2);
    DrawReportLine(4.5f, TextTable[670], ReportFont50);
    DrawReportLine(7.5f, "l [m]");
    DrawResistanceHeads(ReportFireClass > 0);
    DrawReportLine(17.0f, "EI       [kNm  ]");
    DrawResistanceSubscripts();
    DrawReportSubscript(17.0f, "EI", ReportFont50, "ef,ser");
    DrawReportSuperscript(17.0f, "EI       [kNm", ReportFont50, "2");
    DrawReportRule(4.4f, 15.1f, 0.5f);
    AdvanceReportLine(2);
    SelectReportFont(ReportFont50);
    for (int k = 0; k <= 6; ++k) {
        if (!ReportFieldPresent(k)) continue;
        DrawFieldLabel(k, 671, 672);
        DrawReportLine(7.5f, ReportNumber(FieldLengths[k] / 1000.0f, 2));
        DrawReportLine(10.0f, StoredResistanceNumber(FieldMomentResistancePos[k], 1.0e6f, 2));
        DrawReportLine(12.5f, StoredResistanceNumber(FieldMomentResistanceNeg[k], 1.0e6f, 2));
        DrawReportLine(15.0f, StoredResistanceNumber(FieldShearResistance[k], 1.0e3f, 2));
        DrawReportLine(17.5f, ReportNumber(FieldStiffness[k] / 1000000000.0f, 2));
        AdvanceReportLine(1);
    }
}

// Supports a to n + 1 for exactly n = 1 to 5 spans; any other span count prints no rows.
int SupportRowCount() {
    for (int n = 1; n <= 5; ++n)
        if (SpanCount == float(n)) return n + 1;
    return 0;
}

void DrawSupportTable() {
    AdvanceReportLine(1);
    DrawReportLine(4.6f, TextTable[675], ReportFont50);
    DrawResistanceHeads(true);
    DrawResistanceSubscripts();
    DrawReportRule(4.4f, 11.6f, 0.5f);
    AdvanceReportLine(2);
    SelectReportFont(ReportFont50);
    const int rows = SupportRowCount();
    for (int j = 0; j < rows; ++j) {
        const SupportResistanceRecord &r = SupportResistances[j];
        DrawReportLine(5.0f, kSupportLetters[j]);
        DrawReportLine(10.0f, ReportNumber(float(r.Sagging) / 1000000.0f, 2));
        DrawReportLine(12.5f, ReportNumber(float(r.Hogging) / 1000000.0f, 2));
        DrawReportLine(15.0f, ReportNumber(float(r.Shear) / 1000.0f, 2));
        AdvanceReportLine(1);
    }
    if (rows > 0) LastSupportLetter = kSupportLetters[rows - 1];
}

void DrawFingerJointNote() {
    AdvanceReportLine(1);
    const float indent = 0.8f * ReportTextWidthIn(TextTable[676], ReportFont50);
    int first = 0;
    if (ReportControls.DinOption == 1) first = 677;
    else if (ReportControls.EcOption == 1) first = 679;
    if (first == 0) return;
    DrawReportLine(4.5f, TextTable[first], ReportFont40);
    AdvanceReportLine(1);
    DrawReportLine(4.5f + indent, TextTable[first + 1], ReportFont40);
    AdvanceReportLine(1);
}

}  // namespace

void DrawSystemAndResistances() {
    // The design-basis line selects the heading font; without a code nothing did.
    SelectReportFont(ReportFont60Underlined);
    DrawReportLine(2.0f, TextTable[956]);
    AdvanceReportLine(1);
    DrawReportPicture(SystemSketchImage, 2.0f, ReportCursorY, 17.0f, 6.902f);
    ReportCursorY += 7.0f;
    AdvanceReportLine(1);
    DrawFieldTable();
    BreakPageIfNeeded(PageLimitThreshold());
    const bool singleSpan = ReportControls.SpanCountState == 0 && CantileverChecks.Left != 1 && CantileverChecks.Right != 1;
    if (!singleSpan) DrawSupportTable();
    DrawFingerJointNote();
    BreakPageIfNeeded(PageLimitThreshold());
}
