// The opening of page 1: the element line, the section picture, the fill warning for slotted
// acoustic soffits and the design basis.
#include "report/report.h"

#include "program/texts.h"
#include "program/pictures.h"
#include "input/input.h"
#include "section/section.h"

namespace {

std::string ElementText(const ReportControlState &c) {
    return c.SeriesText + " " + c.ProfileCode + " " + c.WoodCode + " " + c.AdditionalLayerCode + " - " + c.HeightText;
}

void DrawElementLine(const ReportControlState &c) {
    if (c.CrossSectionMode == 1) {
        DrawReportLine(4.0f, TextTable[954] + c.ServiceClassText, ReportFont50);
    } else if (ReportFireClass == 0) {
        DrawReportLine(4.0f, ElementText(c) + "   " + TextTable[954] + c.ServiceClassText, ReportFont50);
    } else {
        const std::string element = ElementText(c);
        const float width = ReportTextWidthIn(element, ReportFont50);
        DrawReportLine(4.0f, element, ReportFont50);
        DrawReportLine(6.0f + width, TextTable[1110] + " " + c.FireClassText, ReportFont60Underlined);
    }
}

// Granular fill can run out through the slots of the acoustic soffits of these three series.
bool FillWarningApplies(const ReportControlState &c) {
    const bool slottedSeries = c.SeriesState == 1 || c.SeriesState == 2 || c.SeriesState == 7;
    return slottedSeries && c.AdditionalLayerIndex == 0 && c.SoffitProfileText == LabelTable[18];
}

}  // namespace

void DrawReportOpeningLines() {
    const ReportControlState &c = ReportControls;
    DrawReportLine(2.0f, TextTable[663], ReportFont60Underlined);
    DrawElementLine(c);
    AdvanceReportLine(1);
    AdvanceReportLine(1);
    DrawReportPicture(SectionPictureHandle, 2.0f, ReportCursorY, 17.0f, 5.852f);
    ReportCursorY += 5.9f;
    BreakPageIfNeeded(PageLimitThreshold());
    if (FillWarningApplies(c)) {
        DrawReportLine(2.0f, TextTable[666]);  // in the font selected last
        AdvanceReportLine(2);
    }
    int basis = 0;
    if (c.DinOption == 1) basis = 667;
    else if (c.EcOption == 1) basis = 668;
    if (basis != 0) {
        DrawReportLine(2.0f, TextTable[basis] + " " + c.FireClassText, ReportFont60Underlined);
        AdvanceReportLine(2);
    }
}
