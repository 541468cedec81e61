// The serviceability verification of the cold design: deflections of the three checks per field
// with their span ratios, the verdict and the advisory on large deflections.
#include "report/report.h"

#include "analysis/analysis.h"
#include "input/input.h"
#include "program/texts.h"

namespace {

// Line numbers into TextTable, one set per design standard, so that the same drawing functions
// serve both. IndentWord is never printed; its width alone sets the indent of Fail2.
struct DeflectionTexts {
    int Heading, FirstHead, LeftCantilever, RightCantilever, Pass1, Pass2, IndentWord, Fail1, Fail2;
};
// Initialised by position, so the numbers must stay in the order of the members above.
const DeflectionTexts kDinTexts{762, 764, 765, 766, 767, 768, 769, 770, 771};
const DeflectionTexts kEcTexts{772, 774, 775, 776, 777, 778, 779, 780, 781};

// The index goes behind the width of `measured`, which must be the leading part of `head`; the
// blanks in `head` keep its place free.
void DrawHeadWithIndex(float x, const std::string &head, const std::string &measured, const std::string &index) {
    DrawReportLine(x, head, ReportFont50);
    DrawReportSubscript(x, measured, ReportFont50, index);
}

void DrawDeflectionHeads(const DeflectionTexts &t, bool din) {
    DrawReportLine(4.5f, TextTable[t.FirstHead], ReportFont50);
    if (din) {
        DrawHeadWithIndex(8.0f, "w       [mm]", "w", "Q,inst");
        DrawHeadWithIndex(10.5f, "w    - w       [mm]", "w", "fin");
        // The second index of this column: measuring up to the second w puts it behind that
        // letter.
        DrawReportSubscript(10.5f, "w    - w", ReportFont50, "G,inst");
        DrawHeadWithIndex(14.0f, "w     [mm]", "w", "fin");
    } else {
        DrawHeadWithIndex(8.0f, "w       [mm]", "w", "inst");
        DrawHeadWithIndex(11.0f, "w       [mm]", "w", "fin");
        DrawHeadWithIndex(14.0f, "w       [mm]", "w", "net,fin");
    }
    DrawReportRule(4.4f, 11.6f, 0.5f);
    AdvanceReportLine(2);
    // The cells name no font and rely on this selection.
    SelectReportFont(ReportFont50);
}

// Draws the deflection and its span ratio: 8 mm on a length of 4000 mm gives (L/500). The ratio
// keeps the sign of w, and the limit below also keeps the division away from zero.
void DrawDeflectionCell(float x, float ratioX, float w, float length) {
    // Deflections of a tenth of a millimetre or less are left blank.
    if (!(w > 0.1f || w < -0.1f)) return;
    DrawReportLine(x, ReportNumber(w, 1));
    DrawReportLine(ratioX, " (L/" + ReportNumber(length / w, 0) + ")");
}

// Absent fields take no line, so the rows close up. Fields 0 and 6 are the cantilevers, which the
// two texts label.
void DrawDeflectionRows(const DeflectionTexts &t) {
    for (int k = 0; k <= 6; ++k) {
        if (!ReportFieldPresent(k)) continue;
        DrawFieldLabel(k, t.LeftCantilever, t.RightCantilever);
        DrawDeflectionCell(8.0f, 8.8f, FieldDeflections.CheckA[k], FieldLengths[k]);
        DrawDeflectionCell(11.0f, 11.8f, FieldDeflections.CheckB[k], FieldLengths[k]);
        DrawDeflectionCell(14.0f, 14.8f, FieldDeflections.CheckC[k], FieldLengths[k]);
        AdvanceReportLine(1);
    }
}

void DrawDeflectionVerdict(const DeflectionTexts &t) {
    // The verdict rests on the stored utilisation ratios, not on the printed cells, so a blank
    // cell can still belong to a failed check. A ratio of exactly 1.0 passes.
    if (UtilisationRatios[3] <= 1.0f && UtilisationRatios[4] <= 1.0f && UtilisationRatios[5] <= 1.0f) {
        DrawReportLine(4.5f, TextTable[t.Pass1]);
        AdvanceReportLine(1);
        DrawReportLine(4.5f, TextTable[t.Pass2]);
    } else {
        DrawReportLine(4.5f, TextTable[t.Fail1], ReportFont60Bold);
        AdvanceReportLine(1);
        DrawReportLine(4.5f + ReportTextWidth(TextTable[t.IndentWord]), TextTable[t.Fail2]);
    }
}

// The same condition as the advisory after a calculation.
bool AdvisoryApplies() {
    // Stays silent when a deflection check has failed, since the verdict already reports that, and
    // in any fire class.
    if (FailedDeflectionCount != 0 || ReportFireClass != 0) return false;
    const DeflectionCheck &c = DeflectionCheckResults.Checks[2];
    const bool large = DeflectionCheckResults.LargestCheckC > 10.0f;
    // W above zero is required before dividing. With L = 4000, W = 8.0 gives exactly 500 and does
    // not count, while 8.1 gives about 494 and does.
    const bool slender = c.W > 0.0f && c.L / c.W < 500.0f;
    return large || slender;
}

void DrawAdvisory() {
    DrawReportLine(4.5f, TextTable[1041], ReportFont60Underlined);
    AdvanceReportLine(1.5f);
    DrawReportLine(4.5f, TextTable[1042], ReportFont50);
    AdvanceReportLine(1.5f);
    DrawReportLine(4.5f, TextTable[1043]);
    AdvanceReportLine(1.5f);
    DrawReportLine(4.5f, TextTable[1044]);
    AdvanceReportLine(2);
}

}  // namespace

// In a fire class nothing is drawn and the cursor stays put. DIN takes precedence if both options
// are set; with neither, the table is left out but the advisory can still appear.
void DrawDeflections() {
    if (ReportFireClass != 0) return;
    const bool din = ReportControls.DinOption == 1;
    if (din || ReportControls.EcOption == 1) {
        const DeflectionTexts &t = din ? kDinTexts : kEcTexts;
        const std::string heading = TextTable[t.Heading];
        DrawReportLine(2.0f, heading + " k     = " + ReportNumber(DeformationFactor, 1) + ":", ReportFont60Underlined);
        DrawReportSubscript(2.0f, heading + " k", ReportFont60Underlined, "def");
        AdvanceReportLine(2);
        DrawDeflectionHeads(t, din);
        DrawDeflectionRows(t);
        AdvanceReportLine(1);
        DrawDeflectionVerdict(t);
    }
    AdvanceReportLine(2);
    BreakPageIfNeeded(PageLimitThreshold());
    if (AdvisoryApplies()) DrawAdvisory();
    // Needed again because the advisory moves the cursor on after the first check.
    BreakPageIfNeeded(PageLimitThreshold());
}
