// The first page of the appendix of the long print-out: the section picture, the layers from the
// top down with the extra rows, the notes on a BSSH layer and on layers left out, and the weights.
#include "report/report.h"

#include "program/texts.h"
#include "section/section.h"

namespace {

void Check() { BreakPageIfNeeded(PageLimitThreshold()); }

// Draws at the current height and leaves the cursor there. The caller advances, because the gap
// after a row depends on its kind. The extra rows have no grade and a lengthwise layer has no
// share; such empty cells print nothing.
void DrawLayerRow(const AppendixLayerRow &row) {
    DrawReportLine(4.5f, row.Number, ReportFont50);
    if (!row.Grade.empty()) DrawReportLine(5.5f, row.Grade);
    DrawReportLine(7.4f, TextTable[row.Cross ? 1000 : 999]);
    if (!row.Share.empty()) DrawReportLine(9.0f, row.Share);
    DrawReportLine(12.0f, row.Thickness);
    DrawReportLine(15.0f, row.NetWidth);
}

void DrawLayerTable(const AppendixLayerTable &t) {
    DrawReportLine(2.0f, TextTable[996], ReportFont60Underlined);
    AdvanceReportLine(2);
    DrawReportLine(4.5f, TextTable[997], ReportFont50);
    DrawReportLine(5.5f, TextTable[1002]);
    DrawReportLine(7.2f, TextTable[998]);
    DrawReportLine(8.5f, TextTable[1001]);
    DrawReportLine(11.0f, TextTable[1003]);
    DrawReportLine(14.0f, TextTable[1004]);
    DrawReportLine(17.0f, TextTable[1005]);
    DrawReportRule(4.4f, 15.1f, 0.5f);
    AdvanceReportLine(2);
    for (const AppendixLayerRow &row : t.Rows) {
        DrawLayerRow(row);
        // The top cross row stands apart; a layer row carries the joint below it on a line of its own.
        if (row.Number == "X") {
            AdvanceReportLine(2);
            continue;
        }
        // Rows run from the highest layer down, and the contact width of layer i belongs to its
        // joint with layer i - 1. Three layers therefore print as 3, width, 2, width, 1.
        AdvanceReportLine(1);
        if (!row.ContactWidth.empty()) {
            DrawReportLine(18.0f, row.ContactWidth, ReportFont50);
            AdvanceReportLine(1);
        }
    }
    // The two bottom rows are kept outside Rows, so they are drawn separately, the cross row
    // first.
    if (t.BottomRow) {
        AdvanceReportLine(1);
        DrawLayerRow(t.BottomCross);
        AdvanceReportLine(2);
        DrawLayerRow(t.BottomLong);
        AdvanceReportLine(1);
    }
    AdvanceReportLine(2);
}

void DrawNotes(const AppendixLayerTable &t) {
    if (t.BsshLayer > 0) {
        DrawReportLine(4.5f, "*) " + TextTable[1082] + " " + std::to_string(t.BsshLayer) + " " + TextTable[1083],
                       ReportFont50);
        AdvanceReportLine(1.5f);
        // The text is empty for a material state other than 0, 1 or 2; the cursor still moves on
        // by the same amount.
        if (!t.BsshLine.empty()) DrawReportLine(4.5f, t.BsshLine, ReportFont50);
        AdvanceReportLine(2);
    }
    if (t.ExtraRowNote) {
        DrawReportLine(4.5f, TextTable[1084], ReportFont50);
        AdvanceReportLine(1.5f);
        DrawReportLine(4.5f, TextTable[1085], ReportFont50);
        AdvanceReportLine(1.5f);
        AdvanceReportLine(2);
    }
    if (t.AcousticBoardNote) {
        DrawReportLine(4.5f, TextTable[1087], ReportFont50);
        AdvanceReportLine(1.5f);
        DrawReportLine(4.5f, TextTable[1088], ReportFont50);
        AdvanceReportLine(1.5f);
        AdvanceReportLine(2);
    }
}

void DrawWeightLine(int line, float value, float advance, bool cubed) {
    DrawReportLine(4.5f, TextTable[line], ReportFont50);
    // The raised 3 is placed behind the label, so position, label and font must match the line
    // above.
    if (cubed) DrawReportSuperscript(4.5f, TextTable[line], ReportFont50, "3");
    DrawReportLine(16.0f, "g = " + AppendixNumber(value, 2) + " kg/m", ReportFont50);
    AdvanceReportLine(advance);
}

}  // namespace

void DrawAppendixLayers() {
    const AppendixLayerTable t = BuildAppendixLayerTable();
    BeginReportPage();
    AdvanceReportLine(1);
    DrawReportPicture(SectionPictureHandle, 2.0f, ReportCursorY, 17.0f, 5.852f);
    // The cursor is moved past the picture by hand: its height of 5.852 plus a gap of 0.048.
    ReportCursorY += 5.9f;
    DrawLayerTable(t);
    DrawNotes(t);
    // No break is requested between the three weight lines, so room is checked before them. The
    // first two add up to the third: 50 and 10 give 60.
    Check();
    DrawWeightLine(1006, t.WoodWeight, 1.5f, true);
    DrawWeightLine(1007, t.AdditionalWeight, 1.5f, false);
    DrawWeightLine(1008, t.TotalWeight, 2, false);
    Check();
}
