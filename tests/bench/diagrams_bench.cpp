// Speed of one view change of the result window: the envelopes of all five combinations (or
// serviceability cases) computed again, the chosen one drawn on the canvas and shown, the lists
// freed, on a five-span beam with cantilevers and every kind of load.
#include "analysis/analysis.h"
#include "app/app.h"
#include "diagrams/diagrams.h"
#include "gui/gui.h"
#include "input/input.h"
#include "tests/analysis/sample_beams.h"

#include <benchmark/benchmark.h>

namespace {

// A result window with just what the drawers use: the options of both rows and the canvas control.
void SetUpWindow() {
    GuiInit(0, nullptr);
    LoadTextTables();
    GuiCreateImage(ResultDiagramImage, 976, 396);
    GuiLoadFont(1, "Arial", 12);
    GuiLoadFont(3, "Arial", 8);
    GuiOpenWindow(ResultWindow, 5, 30, 990, 500, "", GUI_WINDOW_TITLE);
    for (int k = 0; k < 5; ++k) GuiCreateOption(ResultWindow, 401 + k, 10 + 196 * k, 57, 192, 20, "");
    for (int k = 0; k < 5; ++k) GuiCreateOption(ResultWindow, 501 + k, 10 + 196 * k, 57, 190, 20, "");
    GuiCreatePicture(ResultWindow, 300, 5, 90, 980, 400, ResultDiagramImage);
}

void SetUpBeam() {
    SetFiveSpanBeam();
    SetMixedLoads();
    SetUniformSection(2.0e12f);
    AnalysisControls = AnalysisControlState{};
    SetSketchScale();
    SolveUnitLoadCases();
}

// Argument: the view (1 moments, 2 shear forces, 3 reactions, 4 deflections).
void BM_ViewChange(benchmark::State &state) {
    SetUpWindow();
    SetUpBeam();
    const int view = static_cast<int>(state.range(0));
    GuiSetState(ResultWindow, view == 4 ? 403 : 503, 1);
    for (auto _ : state) {
        RedrawResultView(view);
        benchmark::DoNotOptimize(GuiImagePixel(ResultDiagramImage, 490, 200));
    }
}
BENCHMARK(BM_ViewChange)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

}  // namespace
