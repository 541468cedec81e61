// Printing: the print dialog choosing a printer (or, for tests, a PDF file), the print job with
// its pages in device pixels, and the painter that drawing on the printer uses.
#include "gui/gui_internal.h"

#include <QApplication>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// The file of a print to a PDF file. The program writes it itself, because the toolkit's own PDF
// output drops write errors (a full disk left a 0-byte file and no word); every write, the sync and
// the close are checked, and a file this job created and could not finish is removed again.
class PrintFile : public QIODevice {
public:
    ~PrintFile() override { Abandon(); }

    // Creates the file, or empties the existing one; never blocks (a pipe without a reader fails).
    bool Create(const std::string &path) {
        path_ = path;
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        created_ = fd_ >= 0;
        if (fd_ < 0 && errno == EEXIST) fd_ = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0) return false;
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        return open(QIODevice::WriteOnly);
    }
    // Syncs and closes the file; false (and the file removed when this job made it) on any failure.
    bool Finish() {
        if (fd_ >= 0) {
            if (error_ == 0 && fsync(fd_) != 0 && errno != EINVAL) error_ = errno;
            if (::close(fd_) != 0 && error_ == 0) error_ = errno;
            fd_ = -1;
        }
        QIODevice::close();
        if (error_ != 0) Abandon();
        created_ = false;  // a finished file stays
        return error_ == 0;
    }
    // The job did not finish: the file it made goes.
    void Abandon() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        if (created_) ::unlink(path_.c_str());
        created_ = false;
    }
    bool NoRoom() const { return error_ == ENOSPC || error_ == EDQUOT || error_ == EFBIG; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override {
        qint64 done = 0;
        while (error_ == 0 && done < length) {
            const ssize_t n = ::write(fd_, data + done, static_cast<size_t>(length - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) error_ = n < 0 ? errno : EIO;
            else done += n;
        }
        return error_ == 0 ? length : -1;
    }

private:
    std::string path_;
    int fd_ = -1;
    int error_ = 0;
    bool created_ = false;
};

struct PrintAnswer {
    std::string pdf_path;
    int dpi;
};

std::unique_ptr<QPrinter> g_printer;
// A print to a PDF file goes through these instead of the printer's own output.
std::unique_ptr<PrintFile> g_file;
std::unique_ptr<QPdfWriter> g_writer;
std::unique_ptr<QPainter> g_job;
GuiPrintCause g_cause = GUI_PRINT_CAUSE_UNKNOWN;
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

namespace {

// A print to file: the PDF writer on the program's own file, with the printer's page and resolution.
QPaintDevice *OpenPrintFile(const std::string &document_name) {
    g_file = std::make_unique<PrintFile>();
    if (!g_file->Create(S(g_printer->outputFileName()))) {
        g_cause = GUI_PRINT_CANNOT_CREATE;
        g_file.reset();
        return nullptr;
    }
    g_writer = std::make_unique<QPdfWriter>(g_file.get());
    g_writer->setResolution(g_printer->resolution());
    g_writer->setPageLayout(g_printer->pageLayout());
    g_writer->setTitle(Q(document_name));
    return g_writer.get();
}

bool PrintsToFile() {
    return g_printer->outputFormat() == QPrinter::PdfFormat && !g_printer->outputFileName().isEmpty();
}

void DropPrintFile() {
    g_writer.reset();
    g_file.reset();  // removes a file the job made
}

}  // namespace

bool GuiBeginPrintJob(const std::string &document_name) {
    if (!g_printer || g_job) return false;
    g_cause = GUI_PRINT_CAUSE_UNKNOWN;
    if (g_fail_at == 0) {
        g_fail_at = -1;
        return false;
    }
    g_printer->setDocName(Q(document_name));
    QPaintDevice *device = PrintsToFile() ? OpenPrintFile(document_name) : g_printer.get();
    if (!device) return false;
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(device)) {
        DropPrintFile();
        return false;
    }
    g_job = std::move(painter);
    g_job_page = 1;
    g_job_failed = false;
    return true;
}

bool GuiNewPrinterPage() {
    if (!g_job) return false;
    ++g_job_page;
    bool ok = g_job_page != g_fail_at && (g_writer ? g_writer->newPage() : g_printer->newPage());
    if (g_job_page == g_fail_at) g_fail_at = -1;
    if (!ok) g_job_failed = true;
    else GuiRecordPrinterPage();
    return ok;
}

bool GuiEndPrintJob() {
    if (!g_job) return false;
    GuiEndDrawingPrinter();  // drawing on an image goes on
    bool ok = g_job->end() && !g_job_failed;
    g_job.reset();
    if (g_file) {
        // A finished job keeps its file; a failed one removes the file it made.
        if (ok) ok = g_file->Finish();
        else g_file->Abandon();
        if (!ok && g_file->NoRoom()) g_cause = GUI_PRINT_NO_ROOM;
        DropPrintFile();
    } else {
        ok = ok && g_printer->printerState() != QPrinter::Error;
    }
    g_job_failed = false;
    return ok;
}

GuiPrintCause GuiPrintFailureCause() { return g_cause; }

void GuiTestFailPrintJobAt(int page) { g_fail_at = page; }

QPainter *GuiPrintJobPainter() { return g_job.get(); }

void GuiTestQueuePrintAnswer(const std::string &pdf_path, int dpi) { g_print_answers.push_back({pdf_path, dpi}); }

void GuiResetPrinting() {
    GuiEndPrintJob();
    g_printer.reset();
    g_print_answers.clear();
    g_fail_at = -1;
}
