// Speed of one step of the print preview: the whole report drawn again into the tall picture and
// the page shown copied out, for a five-page report of full text pages at zoom 0.5 and 1.
#include "program/printing.h"
#include "program/texts.h"
#include "program/windows.h"
#include "gui/gui.h"
#include "report/report.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Five pages of 45 lines each in the body fonts, with a rule every eighth line, as the report's
// tables fill a page.
void FivePagesOfTables() {
    for (int page = 1; page <= 5; ++page) {
        for (int line = 0; line < 45; ++line) {
            DrawReportLine(2.0f, "Feld " + std::to_string(line) + ": M = 12.34 kNm  V = 5.67 kN", ReportFont50);
            DrawReportLine(12.0f, "0.87 < 1", ReportFont40);
            if (line % 8 == 0) DrawReportRule(2.0f, 17.0f, 0.1f);
            AdvanceReportLine(1.0f);
        }
        if (page < 5) {
            ReportCursorY = ReportPageTop() + 22.0f;
            BreakPageIfNeeded(22.0f);
        }
    }
    DrawPageFooter();
}
const std::vector<ReportSection> kBody = {FivePagesOfTables};

void BM_RenderPrintPreview(benchmark::State &state) {
    GuiInit(0, nullptr);
    LoadTextTables();
    ReportSectionsOverride = &kBody;
    PreviewPageCapacity = 5;
    PreviewMaxZoom = 1;
    PreviewZoom = static_cast<float>(state.range(0)) / 1000.0f;
    PreviewPageImage = 901;
    OpenPrintPreviewWindow();
    for (auto _ : state) {
        RenderPrintPreview();
        benchmark::DoNotOptimize(GuiImagePixel(PreviewPageImage, 10, 10));
    }
    state.counters["pages"] = PreviewLastPageImage - 900;
    GuiCloseWindow(PreviewWindow);
}
BENCHMARK(BM_RenderPrintPreview)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
