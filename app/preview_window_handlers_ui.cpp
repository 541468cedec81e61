// The print preview's buttons: printing, paging, zoom and closing. Every button but close hands
// the keyboard focus back to the page, so that the mouse wheel keeps scrolling it.
#include "analysis/analysis.h"
#include "app/app.h"
#include "gui/gui.h"

namespace {

constexpr int PreviewScrollArea = 700;

void FocusPreviewPage() {
    GuiActivateWindow(PreviewWindow);
    GuiSetFocus(PreviewWindow, PreviewScrollArea);
}

} // namespace

void PreviewPrint() {
    PrintReportToPrinter();
    FocusPreviewPage();
}

void PreviewPageBack() {
    if (PreviewPageImage > 901) {
        if (PreviewOnLastPageFlag == 1) {
            PreviewOnLastPageFlag = 0;
            GuiEnableControl(PreviewWindow, 703, true);
        }
        PreviewPageImage -= 1;
        if (PreviewPageImage == 901) {
            GuiEnableControl(PreviewWindow, 702, false);
            PreviewOnFirstPageFlag = 1;
        }
        RenderPrintPreview();
    }
    FocusPreviewPage();
}

void PreviewPageForward() {
    if (PreviewPageImage < PreviewLastPageImage) {
        if (PreviewOnFirstPageFlag == 1) {
            PreviewOnFirstPageFlag = 0;
            GuiEnableControl(PreviewWindow, 702, true);
        }
        PreviewPageImage += 1;
        if (PreviewPageImage == PreviewLastPageImage) {
            GuiEnableControl(PreviewWindow, 703, false);
            PreviewOnLastPageFlag = 1;
        }
        RenderPrintPreview();
    }
    FocusPreviewPage();
}

void PreviewZoomOut() {
    PreviewZoom -= 0.125f;
    if (PreviewZoom <= 0.25f) GuiEnableControl(PreviewWindow, 704, false);
    if (PreviewZoom < float(PreviewMaxZoom)) GuiEnableControl(PreviewWindow, 705, true);
    RenderPrintPreview();
    FocusPreviewPage();
}

void PreviewZoomIn() {
    PreviewZoom += 0.125f;
    if (PreviewZoom >= float(PreviewMaxZoom)) GuiEnableControl(PreviewWindow, 705, false);
    if (PreviewZoom >= 0.25f) GuiEnableControl(PreviewWindow, 704, true);
    RenderPrintPreview();
    FocusPreviewPage();
}

// Back in the main window the calculate button shows the verdict of the last calculation again,
// judged as the calculation judged it: a calculation that met a missing k_mod stays failed.
void PreviewClose() {
    GuiEnableWindow(MainWindow, true);
    GuiCloseWindow(PreviewWindow);
    GuiSetControlImage(MainWindow, CalculateButton, CalculationPassed() ? ChecksPassedPicture : ChecksFailedPicture);
}
