// Printing the report and the result view: the print dialog, scales from the printable area,
// the print job around the body, and the one message a failed job gives.
#include "report/report.h"

#include "program/texts.h"
#include "program/pictures.h"
#include "gui/gui.h"

constexpr int kPrintNoRoomLine = 1155;
constexpr int kPrintCannotCreateLine = 1156;

void SetReportScalesFromPrinter() {
    ReportScaleX = float(GuiPrinterWidth()) / kReportPageWidth;
    ReportScaleY = float(GuiPrinterHeight()) / kReportPageHeight;
}

void ReportPrintFailure(bool jobBegan) {
    // "Printer not ready" once pages were lost, "the job could not be started" before any; below it
    // the cause where the print went to a file: no room on the disk, or no file could be made.
    std::string text = TextTable[jobBegan ? 894 : 895];
    const GuiPrintCause cause = GuiPrintFailureCause();
    if (cause == GUI_PRINT_NO_ROOM) text += "\n" + TextTable[kPrintNoRoomLine];
    if (cause == GUI_PRINT_CANNOT_CREATE) text += "\n" + TextTable[kPrintCannotCreateLine];
    KeepReportMessageAnswer(GuiMessageBox("Tarvolin QDM", text, GUI_MB_OK, GUI_ICON_WARNING));
}

// Begins the job and its first page; false (job ended, message shown) when either fails.
static bool BeginPrinterOutput(const std::string &documentName) {
    ReportPrintFailedFlag = 0;
    if (!GuiBeginPrintJob(documentName)) {
        ReportPrintFailure(false);
        return false;
    }
    if (!GuiBeginDrawingPrinter()) {
        GuiEndPrintJob();
        ReportPrintFailure(false);
        return false;
    }
    return true;
}

bool LoadReportFontsAndBeginPrintJob() {
    LoadReportFonts();
    if (ReportToPrinterFlag == 0) return true;
    if (!BeginPrinterOutput(ReportControls.ProjectFileName)) return false;
    // The body is drawn here, once, and only on a page that began.
    DrawReportBody();
    if (ReportPrintFailedFlag != 0) ReportPrintFailure(true);
    return true;
}

void PrintReportToPrinter() {
    ReportToPrinterFlag = 1;
    ReadReportControls();
    if (!GuiPrintDialog()) return;  // cancelled: nothing, silently
    SetReportScalesFromPrinter();
    LoadReportFontsAndBeginPrintJob();
}

void PrintEvaluationView() {
    ReportToPrinterFlag = 1;
    ReadReportControls();
    if (!GuiPrintDialog()) return;
    SetReportScalesFromPrinter();
    LoadReportFonts();
    if (!BeginPrinterOutput(ReportControls.ProjectFileName)) return;
    GuiSetTextBackground(false, GuiRgb(255, 255, 255));
    GuiSetPen(1);
    ReportPageNumber = 1;
    DrawPageHeader();
    DrawReportTextAt(1.8f, 3.0f, TextTable[961], ReportFont50);
    DrawReportTextAt(4.8f, 3.0f, ReportControls.ProjectFileName, ReportFont50);
    DrawReportTextAt(1.8f, 3.6f, TextTable[962], ReportFont50);
    const ReportControlState &c = ReportControls;
    const std::string element = c.SeriesText + " " + c.ProfileCode + " " + c.WoodCode + " " +
                                c.AdditionalLayerCode + " " + c.HeightText;
    DrawReportTextAt(4.8f, 3.6f, element, ReportFont50);
    DrawReportPicture(ResultDiagramImage, 1.8f, 4.5f, 17.5f, 7.143f);
    GuiEndDrawing();
    if (!GuiEndPrintJob()) ReportPrintFailure(true);
}
