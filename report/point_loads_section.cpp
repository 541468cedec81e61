// The point loads per field with their positions and the duration class of the variable ones.
#include "report/report.h"

#include "program/texts.h"
#include "program/pictures.h"
#include "program/conventions.h"
#include "input/input.h"

namespace {

// Decides whether the section appears at all; one load of either kind in a single field is enough.
bool AnyPointLoad() {
    for (int k = 0; k <= 6; ++k)
        if (PointLoadsG[k] != 0.0f || PointLoadsQ[k] != 0.0f) return true;
    return false;
}

// The blanks behind each letter leave room for the subscripts drawn afterwards. The columns start
// half a centimetre left of the values in the rows, so both must be moved together.
void DrawPointLoadHead() {
    DrawReportLine(4.5f, TextTable[712], ReportFont50);
    DrawReportLine(7.0f, "G   [kN]");
    DrawReportLine(9.5f, "x   [mm]");
    DrawReportLine(12.0f, "Q   [kN]");
    DrawReportLine(14.5f, "x   [mm]");
    DrawReportLine(17.4f, TextTable[713]);
    DrawReportSubscript(7.0f, "G", ReportFont50, "k");
    DrawReportSubscript(9.5f, "x", ReportFont50, "G");
    DrawReportSubscript(12.0f, "Q", ReportFont50, "k");
    DrawReportSubscript(14.5f, "x", ReportFont50, "Q");
    DrawReportRule(4.4f, 15.1f, 0.5f);
    AdvanceReportLine(2);
}

std::string Position(float mm) { return std::to_string(RoundToInt(mm)); }

}  // namespace

// Without point loads it returns before touching the cursor, so no gap is left in the report.
void DrawPointLoads() {
    if (!AnyPointLoad()) return;
    DrawReportLine(2.0f, TextTable[711], ReportFont60Underlined);
    AdvanceReportLine(2);
    DrawPointLoadHead();
    bool anyVariable = false;
    for (int k = 0; k <= 6; ++k) anyVariable = anyVariable || PointLoadsQ[k] != 0.0f;
    const std::string duration = anyVariable ? ReportControls.LiveLoadDurationText : std::string();
    SelectReportFont(ReportFont50);
    for (int k = 0; k <= 6; ++k) {
        if (!ReportFieldPresent(k)) continue;
        DrawFieldLabel(k, 714, 715);
        if (PointLoadsG[k] != 0.0f) {
            // Stored in N and printed in kN: 2500 becomes 2.5, shown with two decimals.
            DrawReportLine(7.5f, ReportNumber(PointLoadsG[k] / 1000.0f, 2));
            DrawReportLine(10.0f, Position(PointLoadPositionsG[k]));
        }
        if (PointLoadsQ[k] != 0.0f) {
            DrawReportLine(12.5f, ReportNumber(PointLoadsQ[k] / 1000.0f, 2));
            DrawReportLine(15.0f, Position(PointLoadPositionsQ[k]));
            DrawReportLine(17.5f, duration);
        }
        // The wider step follows only a present field 6; without it the note comes one line below
        // the last row.
        AdvanceReportLine(k == 6 ? 2.0f : 1.0f);
    }
    // ElementWidth is in cm, so a width of 62.5 is printed as 625 mm.
    const std::string width = std::to_string(RoundToInt(ElementWidth * 10.0f));
    DrawReportLine(4.5f, TextTable[716] + width + " mm.", ReportFont40);
    AdvanceReportLine(1);
    AdvanceReportLine(2);
    BreakPageIfNeeded(PageLimitThreshold());
}
