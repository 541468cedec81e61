// The short print-out of a five-span design: drawn onto a recording target (the engine and the
// sections alone) and printed as a whole job onto A4 at 300 dpi into a PDF file.
#include "gui/gui.h"
#include "program/texts.h"
#include "report/report.h"
#include "tests/report/five_span_design.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <string>

namespace {

// Both benchmarks call this, and the library may call a benchmark function several times while it
// settles the iteration count. The static flag therefore limits the start-up to one run per
// process, and the design set here stays loaded for the later calls.
void Prepare() {
    static bool ready = false;
    if (ready) return;
    GuiInit(0, nullptr);
    GuiTestSetModalHooks(true);
    LoadTextTables();
    SelectLanguageTables(1);
    SetFiveSpanDesign();
    ready = true;
}

void BM_ReportBodyOnRecorder(benchmark::State &state) {
    Prepare();
    GuiTestRecordDrawing(state.range(0) != 0);
    ReportToPrinterFlag = 0;
    // A4 is 21.0 x 29.7 cm, so 1240 / 21.0 and 1754 / 29.7 both give about 59 pixels per
    // centimetre, which is 150 dpi.
    ReportScaleX = 1240.0f / 21.0f;
    ReportScaleY = 1754.0f / 29.7f;
    LoadReportFonts();
    int pages = 0;
    for (auto _ : state) {
        // Emptied in every pass so that no pass starts with the drawing records of the one before.
        GuiTestClearDrawn();
        // The target is five page heights tall, 8770 pixels.
        GuiBeginDrawingRecorder(1240, 1754 * 5);
        DrawReportBody();
        GuiEndDrawing();
        pages = ReportPageNumber;
    }
    GuiTestRecordDrawing(false);
    GuiTestClearDrawn();
    state.counters["pages"] = pages;
    // Rate and invert together give seconds per page: 100 iterations of 5 pages in 10 s show 10 /
    // 500 = 0.02 s. The page count comes from the last pass, so every pass must print the same
    // report.
    state.counters["per_page"] = benchmark::Counter(double(state.iterations()) * pages,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReportBodyOnRecorder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReportPrintedToPdf300Dpi(benchmark::State &state) {
    Prepare();
    // The process id keeps two runs at the same time from writing the same file.
    const std::string pdf = "/tmp/qdm-report-bench-" + std::to_string(getpid()) + ".pdf";
    int pages = 0;
    for (auto _ : state) {
        // Queued inside the loop because each print job needs its own answer. Every pass names the
        // same path, so one unlink after the loop is enough.
        GuiTestQueuePrintAnswer(pdf, 300);
        PrintReportToPrinter();
        pages = ReportPageNumber;
    }
    unlink(pdf.c_str());
    state.counters["pages"] = pages;
    state.counters["per_page"] = benchmark::Counter(double(state.iterations()) * pages,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReportPrintedToPdf300Dpi)->Unit(benchmark::kMillisecond);

}  // namespace
