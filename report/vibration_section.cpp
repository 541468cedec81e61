// The end of the short print-out: the vibration check (DIN or EN form) or the line that it was
// not made, the scope note of a fire design, and the footer of the last page.
#include "report/report.h"

#include "analysis/analysis.h"
#include "input/input.h"
#include "program/conventions.h"
#include "program/texts.h"

namespace {

// The exponent (f1·ζ - 1) of the limit b, its pieces at x, x + 0.15, x + 0.3 and x + 0.4.
void DrawLimitExponent(float x) {
    // Offsets from the text line: -0.15 raises the exponent, while the "1" at -0.005 sits lower
    // than its neighbours and so reads as the index of f. The pieces are placed by fixed
    // distances, not measured widths, so another font size needs new distances.
    DrawReportLine(x, "(f  ·", ReportFont80, -0.15f);
    DrawReportLine(x + 0.15f, "1", ReportFont81, -0.005f);
    DrawReportLine(x + 0.3f, "z", ReportFont100, -0.15f);
    DrawReportLine(x + 0.4f, " - 1)", ReportFont80, -0.15f);
}

// The head is pieced together on one line: blanks in each string leave room for the subscripts,
// and every later piece starts at the measured width of the text before it. The strings passed for
// measuring must keep the same blanks as the printed ones, or symbols and subscripts drift apart.
void DrawDinHeads() {
    DrawReportLine(5.0f, TextTable[799], ReportFont50);
    const float x = 7.5f;
    DrawReportLine(x, "w       + ");
    DrawReportSubscript(x, "w", ReportFont50, "G,inst");
    DrawReportLine(x + ReportTextWidthIn("w       + ", ReportFont50), "y    ", ReportFont90);
    DrawReportLine(x + 0.1f + ReportTextWidthIn("w       + y", ReportFont50), "2,i", ReportFont80, 0.2f);
    DrawReportLine(x + ReportTextWidthIn("w       + y    ", ReportFont50), "·w          [mm]");
    DrawReportSubscript(x, "w       + y    ·w", ReportFont50, "Q,i,inst");
    DrawReportRule(4.8f, 11.5f, 0.5f);
    AdvanceReportLine(2);
    // The rows in DrawDinVibration name no font, so the table font is set again after the
    // subscripts.
    SelectReportFont(ReportFont50);
}

void DrawDinNotes() {
    DrawReportLine(2.0f, TextTable[812], ReportFont60Underlined);
    AdvanceReportLine(1.4f);
    DrawReportLine(2.0f, TextTable[813], ReportFont50);
    AdvanceReportLine(1);
    DrawReportLine(2.0f, TextTable[814]);
    AdvanceReportLine(1);
    DrawReportLine(2.0f, TextTable[815]);
    AdvanceReportLine(1);
}

// Prints heads, one row per present field, the verdict and then the notes, which follow either
// verdict. A single failing field is enough to make the verdict negative.
void DrawDinVibration() {
    BreakPageIfNeeded(PageLimitThreshold() + 2.0f * ReportLinePitch);
    DrawReportLine(2.0f, TextTable[798], ReportFont60Underlined);
    AdvanceReportLine(2);
    DrawDinHeads();
    bool susceptible = false;
    for (int k = 1; k <= 5; ++k) {
        // Fields count from 1 and the stored deflections from 0. Fields 0 and 6, which the
        // resistance tables can list, have no row here.
        const float w = VibrationResults.Deflections[k - 1];
        // The verdict of the check itself (6.0 mm fails), stated by a relation the row makes true.
        const bool above = DinDeflectionFails(w);
        if (above) {
            susceptible = true;
            // The remark depends on the field: k = 1 takes text 800, k = 5 text 804.
            DrawReportLine(11.5f, TextTable[799 + k]);
        }
        if (!ReportFieldPresent(k)) continue;
        DrawReportLine(5.5f, std::to_string(k));
        // The relation gets the same one decimal as the printed number: 5.96 rounds to 6.0, and
        // the sign has to suit what the reader sees as well as the verdict.
        const std::string relation = VibrationRelation(w, 1, 6.0f, above);
        // Padding to four characters keeps "6 mm" in place: "<" gets three blanks, "<=" two. The
        // relation must not be longer than four characters, since the unsigned difference would
        // wrap to a huge count.
        DrawReportLine(8.5f, ReportNumber(w, 1) + "   " + relation + std::string(4 - relation.size(), ' ') + "6 mm");
        AdvanceReportLine(1);
    }
    AdvanceReportLine(1);
    const std::string largest = ReportNumber(VibrationResults.LargestDeflection, 1);
    if (!susceptible) {
        DrawReportLine(5.0f, TextTable[805] + largest + TextTable[806], ReportFont50);
        AdvanceReportLine(2);
        // The notes could otherwise run into the footer of a full page.
        BreakPageIfNeeded(PageLimitThreshold());
    } else {
        const std::string relation = VibrationRelation(VibrationResults.LargestDeflection, 1, 6.0f, true);
        DrawReportLine(5.0f, TextTable[808] + largest + " mm " + relation + " 6 mm", ReportFont60Bold);
        AdvanceReportLine(1);
        // The second line is indented by the width of text 807, which is only measured here and
        // not printed.
        DrawReportLine(5.0f + ReportTextWidth(TextTable[807]), TextTable[809]);
        AdvanceReportLine(2);
        BreakPageIfNeeded(PageLimitThreshold() + 2.0f);
    }
    DrawDinNotes();
}

void DrawEnHeads() {
    DrawReportLine(4.5f, TextTable[819], ReportFont50);
    DrawReportLine(6.2f, "w/F [mm/kN]");
    DrawReportLine(9.4f, "f   [Hz]");
    DrawReportLine(11.7f, "v [m/(Ns²)]", ReportFont50);
    DrawReportLine(14.4f, "b          [m/(Ns²)]");
    DrawReportSubscript(9.4f, "f", ReportFont50, "1");
    // The exponent falls into the blanks left after "b" in the head above; shortening them would
    // let it overlap the unit.
    DrawLimitExponent(14.4f + ReportTextWidthIn("b", ReportFont50));
    DrawReportRule(4.4f, 12.5f, 0.5f);
    AdvanceReportLine(2);
}

// Lengths are compared as rounded integers, so several equally long spans each get a row, and a
// shorter span gets none.
void DrawEnRows() {
    const VibrationResultRecord &v = VibrationResults;
    SelectReportFont(ReportFont50);
    for (int k = 1; k <= 5; ++k) {
        // Only the spans of the longest length are checked.
        if (RoundToInt(FieldLengths[k]) != v.LongestSpan) continue;
        DrawReportLine(5.0f, std::to_string(k), ReportFont50);
        DrawReportLine(6.6f, ReportNumber(v.UnitLoadDeflections[k - 1], 3));
        DrawReportLine(9.4f, ReportNumber(v.Frequencies[k - 1], 2));
        // The lowest frequency decides for the whole table, not the row's own: below 8 Hz the last
        // two columns stay blank in every row. Index 1 holds v and index 2 its limit b, the order
        // DrawEnResult also relies on.
        if (v.LowestFrequency >= 8.0f) {
            DrawReportLine(11.9f, ReportNumber(v.VelocityValues[k - 1][1], 5));
            DrawReportLine(14.8f, ReportNumber(v.VelocityValues[k - 1][2], 5));
        }
        AdvanceReportLine(1);
    }
}

// The verdict as the results panel gives it: above 8 Hz the velocity decides (equal to its
// limit passes); at 8 Hz and below the check is not possible.
void DrawEnResult() {
    const VibrationResultRecord &v = VibrationResults;
    const float velocity = v.GoverningVelocityValues[1];
    const float limit = v.GoverningVelocityValues[2];
    const bool possible = EnVibrationCheckPossible(v.LowestFrequency);
    if (possible && !(velocity > limit)) {
        DrawReportLine(4.5f, TextTable[824], ReportFont50);
        // Texts 820 to 823 are only measured: their widths mark where the index or the exponent
        // belongs within the printed sentence. Rewording 824, 826 or 828 therefore means adapting
        // the matching measuring text.
        DrawReportLine(4.5f + ReportTextWidthIn(TextTable[820], ReportFont50), "1", ReportFont80, 0.2f);
        DrawLimitExponent(4.5f + ReportTextWidthIn(TextTable[822], ReportFont50));
    } else if (possible) {
        DrawReportLine(4.5f, TextTable[826], ReportFont50);
        DrawLimitExponent(4.5f + ReportTextWidthIn(TextTable[821], ReportFont50));
    } else {
        // Not possible at 8 Hz and below: 8.00 Hz is "<=", never "<".
        const std::string relation = VibrationRelation(v.LowestFrequency, 2, 8.0f, false);
        DrawReportLine(4.5f, TextTable[828] + ReportNumber(v.LowestFrequency, 2) + " Hz " + relation + " 8 Hz)",
                       ReportFont50);
        DrawReportLine(4.5f + ReportTextWidthIn(TextTable[823], ReportFont50), "1", ReportFont80, 0.2f);
    }
    AdvanceReportLine(2);
}

void DrawEnNotes() {
    DrawReportLine(2.0f, TextTable[829], ReportFont60Underlined);
    AdvanceReportLine(1.4f);
    // Each entry pairs a text with the advance after it; the 1.2 steps after 831 and 833 set the
    // groups of notes slightly apart.
    const struct { int line; float advance; } notes[] = {
        {830, 1.0f}, {831, 1.2f}, {832, 1.0f}, {833, 1.2f}, {834, 1.0f}, {835, 1.0f}, {836, 1.0f}};
    SelectReportFont(ReportFont50);
    for (const auto &note : notes) {
        DrawReportLine(2.0f, TextTable[note.line]);
        AdvanceReportLine(note.advance);
    }
}

void DrawEnVibration() {
    // Ten line pitches come off the threshold here, where the DIN form adds two.
    BreakPageIfNeeded(PageLimitThreshold() - 10.0f * ReportLinePitch);
    DrawReportLine(2.0f, TextTable[818], ReportFont60Underlined);
    AdvanceReportLine(2);
    DrawEnHeads();
    DrawEnRows();
    AdvanceReportLine(1);
    DrawEnResult();
    DrawEnNotes();
}

void DrawFireNote() {
    DrawReportLine(2.0f, TextTable[1116], ReportFont60Underlined);
    AdvanceReportLine(2);
    DrawReportLine(4.5f, TextTable[1117] + ReportControls.FireClassText + ".", ReportFont50);
    AdvanceReportLine(1);
    DrawReportLine(4.5f, TextTable[1118]);
    AdvanceReportLine(1);
    DrawReportLine(4.5f, TextTable[1119]);
    AdvanceReportLine(1);
    DrawReportLine(4.5f, TextTable[1120], ReportFont60Underlined);
    AdvanceReportLine(1);
}

}  // namespace

// Chooses one ending. A fire design prints only its scope note, whatever the vibration state.
// Otherwise state 1 prints the check, with DIN taking precedence if both codes are set, and state
// 0 prints the single line, provided a code is chosen. With no code, or any other state, nothing
// but the footer appears. No branch returns early, so the footer closes the page in every case.
void DrawVibrationAndFireNotes() {
    const ReportControlState &c = ReportControls;
    const bool anyCode = c.DinOption == 1 || c.EcOption == 1;
    if (ReportFireClass == 0) {
        if (c.VibrationCheckState == 1) {
            if (c.DinOption == 1) DrawDinVibration();
            else if (c.EcOption == 1) DrawEnVibration();
        } else if (c.VibrationCheckState == 0 && anyCode) {
            BreakPageIfNeeded(PageLimitThreshold() + 4.0f * ReportLinePitch);
            DrawReportLine(2.0f, TextTable[839], ReportFont60Underlined);
        }
    }
    if (ReportFireClass > 0) DrawFireNote();
    DrawPageFooter();
}
