// The characteristic support reactions per metre of element width, per load.
#include "report/report.h"

#include "analysis/analysis.h"
#include "input/input.h"
#include "program/texts.h"

namespace {

const char *const kSupportLetters[6] = {"a", "b", "c", "d", "e", "f"};

// kN per metre of width from N on the whole element width.
std::string PerMetre(float reaction) { return ReportNumber(reaction / 1000.0f / ElementWidth * 100.0f, 2); }

void DrawReactionHeads() {
    DrawReportLine(4.5f, TextTable[785], ReportFont50);
    DrawReportLine(6.1f, TextTable[786]);
    DrawReportLine(8.9f, TextTable[787]);
    DrawReportLine(11.7f, TextTable[788]);
    DrawReportLine(14.5f, TextTable[789]);
    DrawReportSubscript(6.1f, TextTable[790], ReportFont50, "k");
    DrawReportSubscript(8.9f, TextTable[791], ReportFont50, "k");
    DrawReportSubscript(11.7f, TextTable[792], ReportFont50, "max,k");
    DrawReportSubscript(14.5f, TextTable[793], ReportFont50, "min,k");
    DrawReportRule(4.4f, 12.5f, 0.5f);
    AdvanceReportLine(2);
    SelectReportFont(ReportFont50);
}

}  // namespace

void DrawSupportReactions() {
    DrawReportLine(2.0f, TextTable[784], ReportFont60Underlined);
    AdvanceReportLine(2);
    DrawReactionHeads();
    int spans = 0;
    for (int n = 1; n <= 5; ++n)
        if (SpanCount == float(n)) spans = n;
    const CharacteristicReactionRecord &r = CharacteristicReactions;
    for (int row = 0; spans > 0 && row <= spans; ++row) {
        // The last row is the right end support, entry 6 whatever the span count.
        const int entry = row < spans ? row : 5;
        DrawReportLine(5.0f, kSupportLetters[row]);
        DrawReportLine(6.6f, PerMetre(r.Permanent[entry]));
        DrawReportLine(9.4f, PerMetre(r.Snow[entry]));
        DrawReportLine(12.2f, PerMetre(r.ImposedMax[entry]));
        DrawReportLine(15.2f, PerMetre(r.ImposedMin[entry]));
        AdvanceReportLine(1);
    }
    AdvanceReportLine(2);
    BreakPageIfNeeded(PageLimitThreshold() + 4.0f);
}
