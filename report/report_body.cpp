// The report body: its sections in their fixed order, the start of a run and its end.
#include "report/report.h"

#include "program/texts.h"
#include "program/pictures.h"
#include "program/conventions.h"
#include "gui/gui.h"
#include "input/input.h"

#include <cmath>

std::string LastSupportLetter;

const std::vector<ReportSection> &ReportBodySections() {
    static const std::vector<ReportSection> sections = {
        DrawReportOpeningLines, DrawSystemAndResistances,    DrawAreaLoads,
        DrawPointLoads,         DrawDesignForces,            DrawLoadBearingVerification,
        DrawDeflections,        DrawSupportReactions,        DrawVibrationAndFireNotes,
        DrawAppendix,
    };
    return sections;
}

const std::vector<ReportSection> *ReportSectionsOverride = nullptr;

void DrawReportBody() {
    ReportFireClass = FireClassOfText(ReportControls.FireClassText);
    ReportPageNumber = 1;
    ReportPrintFailedFlag = 0;  // a failure of an earlier job says nothing about this run
    ResetReportPageState();
    // Text cells are opaque white: a text drawn later over an earlier one replaces it.
    GuiSetTextBackground(false, GuiRgb(255, 255, 255));
    GuiSetPen(1);
    DrawPageHeader();
    ReportLinePitch = 0.4f;
    ReportPageLimit = 22;
    ReportCursorY = kReportBodyTop;
    const std::vector<ReportSection> &sections = ReportSectionsOverride ? *ReportSectionsOverride : ReportBodySections();
    for (ReportSection section : sections) {
        if (ReportPrintFailedFlag != 0) break;  // the printer gave up: nothing more reaches paper
        section();
    }
    EndReportOnLastContent();
    EndReport();
}

void EndReport() {
    if (ReportToPrinterFlag != 1) return;
    GuiEndDrawing();
    if (!GuiEndPrintJob()) ReportPrintFailedFlag = 1;
}

bool ReportFieldPresent(int k) { return k >= 0 && k <= 6 && FieldLengths[k] > 1.0f; }

std::string ReportNumber(double value, int decimals) { return PrintedNumber(value, decimals); }

void DrawReportSubscript(float x, const std::string &before, int font, const std::string &index, float gap) {
    const float width = ReportTextWidthIn(before, font);
    DrawReportLine(x + width + gap, index, ReportFont80, 0.2f);
}

void DrawReportSuperscript(float x, const std::string &before, int font, const std::string &index) {
    const float width = ReportTextWidthIn(before, font);
    DrawReportLine(x + width + 0.05f, index, ReportFont80, -0.1f);
}

void DrawFieldLabel(int k, int leftCantileverLine, int rightCantileverLine) {
    if (k == 0) DrawReportLine(4.5f, TextTable[leftCantileverLine]);
    else if (k == 6) DrawReportLine(4.5f, TextTable[rightCantileverLine]);
    else DrawReportLine(5.0f, std::to_string(k));
}
