// Printing: the print dialog choosing a printer (or, for tests, a PDF file), the print job with
// its pages in device pixels, and the painter that drawing on the printer uses.
#include "gui/gui_internal.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <deque>
#include <memory>

namespace {

struct PrintAnswer {
    std::string pdf_path;
    int dpi;
};

std::unique_ptr<QPrinter> g_printer;
std::unique_ptr<QPainter> g_job;
std::deque<PrintAnswer> g_print_answers;
int g_fail_at = -1;  // pretended failure: 0 the job's begin, n the begin of page n
int g_job_page = 0;  // pages begun in the current job
bool g_job_failed = false;

QRect Printable() {
    if (!g_printer) return QRect();
    return g_printer->pageLayout().paintRectPixels(g_printer->resolution());
}

}  // namespace

bool GuiPrintDialog() {
    if (g_job) return false;  // one job at a time
    if (GuiModalHooksOn()) {
        GuiShown shown;
        shown.Kind = GUI_SHOWN_PRINT;
        GuiTestRecordShown(shown);
        if (g_print_answers.empty()) return false;
        PrintAnswer answer = g_print_answers.front();
        g_print_answers.pop_front();
        if (answer.pdf_path.empty()) return false;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(Q(answer.pdf_path));
        printer->setResolution(answer.dpi > 0 ? answer.dpi : 300);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Portrait);
        g_printer = std::move(printer);
        return true;
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    // One copy of every page: the program draws each page once.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) return false;
    g_printer = std::move(printer);
    return true;
}

int GuiPrinterWidth() { return Printable().width(); }
int GuiPrinterHeight() { return Printable().height(); }
int GuiPrinterDpiY() { return g_printer ? g_printer->resolution() : 0; }

bool GuiBeginPrintJob(const std::string &document_name) {
    if (!g_printer || g_job) return false;
    if (g_fail_at == 0) {
        g_fail_at = -1;
        return false;
    }
    g_printer->setDocName(Q(document_name));
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(g_printer.get())) return false;
    g_job = std::move(painter);
    g_job_page = 1;
    g_job_failed = false;
    return true;
}

bool GuiNewPrinterPage() {
    if (!g_job) return false;
    ++g_job_page;
    bool ok = g_job_page != g_fail_at && g_printer->newPage();
    if (g_job_page == g_fail_at) g_fail_at = -1;
    if (!ok) g_job_failed = true;
    else GuiRecordPrinterPage();
    return ok;
}

bool GuiEndPrintJob() {
    if (!g_job) return false;
    GuiEndDrawingPrinter();  // drawing on an image goes on
    bool ok = g_job->end() && !g_job_failed && g_printer->printerState() != QPrinter::Error;
    g_job.reset();
    g_job_failed = false;
    return ok;
}

void GuiTestFailPrintJobAt(int page) { g_fail_at = page; }

QPainter *GuiPrintJobPainter() { return g_job.get(); }

void GuiTestQueuePrintAnswer(const std::string &pdf_path, int dpi) { g_print_answers.push_back({pdf_path, dpi}); }

void GuiResetPrinting() {
    GuiEndPrintJob();
    g_printer.reset();
    g_print_answers.clear();
    g_fail_at = -1;
}
