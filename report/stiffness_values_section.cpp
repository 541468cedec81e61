// The last part of the long print-out for an element whose layer 1 is the acoustic board: the
// section values of the serviceability data set (all layers) position by position.
#include "report/report.h"

#include "program/texts.h"
#include "section/section.h"

void DrawStiffnessValues() {
    const PositionResultTablesRecord &t = PositionResultTables;
    // The loop before may end low on a page (its last position closes with the footer only): the
    // heading, the counts and the first position's spans need the room every group checks for.
    BreakPageIfNeeded(PageLimitThreshold());
    DrawReportLine(2.0f, TextTable[1089], ReportFont60Underlined);
    AdvanceReportLine(1.5f);
    DrawAppendixCountLines(t.FirstSubSectionCount, t.FirstCrossLayerCount);
    const int last = (ReportControls.VibrationCheckState == 1) ? 11 : 6;
    // Its own counter, as the loop before: nothing the section routines read is touched.
    for (int p = 0; p <= last; ++p) {
        if (ReportPrintFailedFlag != 0) return;  // the printer gave up: nothing more reaches paper
        const AppendixPosition a = ReadAppendixPosition(p, AppendixDataSet::Serviceability);
        if (a.Length < 100) continue;
        DrawAppendixPositionHead(a, true);
        if (a.SubSectionCount > 1) DrawSubSectionValues(a, true);
        else if (a.SubSectionCount == 1) DrawWholeSectionValues(a, true);
        else continue;
        BreakPageIfNeeded(PageLimitThreshold());
    }
    DrawPageFooter();
}
