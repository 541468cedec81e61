// The print preview (window 4): its buttons and page area, and the rendering of the whole report
// into one tall picture, pages one below the other, from which the page shown is copied.
#include "report/report.h"

#include "program/conventions.h"
#include "program/printing.h"
#include "program/texts.h"
#include "program/windows.h"
#include "gui/gui.h"

#include <algorithm>

namespace {

constexpr int kTallPicture = 3;
constexpr int kScrollArea = 700;
constexpr int kPageDisplay = 801;
constexpr int kFirstPage = 901;
constexpr int kPagePixelsWide = 1240;
constexpr int kPagePixelsHigh = 1754;

struct PreviewButton {
    int Control, X, Picture, Tooltip;
};
constexpr PreviewButton kButtons[] = {
    {701, 10, 35, 655},  {702, 80, 37, 656},  {703, 150, 38, 657},
    {704, 220, 40, 658}, {705, 290, 39, 659}, {706, 360, 36, 660},
};

// What was shown after the last rendering that succeeded: a step whose picture cannot be had goes
// back to it.
struct ShownPreview {
    bool Valid = false;
    float Zoom = 0.0f;
    int32_t Page = 0;
    int32_t OnFirst = 0, OnLast = 0;
    bool Enabled[4] = {};  // buttons 702 to 705
};
ShownPreview g_shown;
// Pages of the last rendering, so that the next one sizes its picture for all of them at once.
int32_t g_lastPageCount = 0;
// Zoom of the last rendering tried, shown or not (0 before the first): tells a zoom step from a
// page step when nothing has been shown yet.
float g_triedZoom = 0.0f;

int PageWidth() { return RoundToInt(static_cast<double>(kPagePixelsWide) * PreviewZoom); }
int PageHeight() { return RoundToInt(static_cast<double>(kPagePixelsHigh) * PreviewZoom); }

void RememberShown() {
    g_shown.Valid = true;
    g_shown.Zoom = PreviewZoom;
    g_shown.Page = PreviewPageImage;
    g_shown.OnFirst = PreviewOnFirstPageFlag;
    g_shown.OnLast = PreviewOnLastPageFlag;
    for (int i = 0; i < 4; ++i) g_shown.Enabled[i] = GuiControlEnabled(PreviewWindow, 702 + i);
}

void RestoreShown() {
    PreviewZoom = g_shown.Zoom;
    PreviewPageImage = g_shown.Page;
    PreviewOnFirstPageFlag = g_shown.OnFirst;
    PreviewOnLastPageFlag = g_shown.OnLast;
    for (int i = 0; i < 4; ++i) GuiEnableControl(PreviewWindow, 702 + i, g_shown.Enabled[i]);
}

// The tall picture for `pages` pages, filled white, with the report drawn on it. False when the
// picture cannot be had.
bool DrawTallPicture(int32_t pages) {
    const int height = PreviewPageTop(pages + 1);
    if (!GuiCreateImage(kTallPicture, PageWidth(), height)) return false;
    if (GuiBeginDrawingImage(kTallPicture)) {
        GuiFillTarget(GuiRgb(255, 255, 255));
        DrawReportBody();
        GuiEndDrawing();
    }
    return true;
}

// Not enough memory for the picture: at the smallest zoom the preview ends; otherwise it goes back
// to what it showed before this step, or, with nothing shown yet, to one zoom step smaller.
bool HandleMissingPicture() {
    if (PreviewZoom <= 0.25f) {
        KeepReportMessageAnswer(GuiMessageBox("Tarvolin QDM", TextTable[661], GUI_MB_OK));
        GuiEnableWindow(MainWindow, true);
        GuiCloseWindow(PreviewWindow);
        return false;
    }
    KeepReportMessageAnswer(GuiMessageBox("Tarvolin QDM", TextTable[662], GUI_MB_OK));
    if (g_shown.Valid && GuiImageExists(g_shown.Page)) {
        RestoreShown();
    } else if (PreviewZoom != g_triedZoom) {
        // Only a step that changed the zoom (or the first rendering) steps it back; a page step
        // keeps it, so that nothing takes the zoom below a quarter.
        PreviewZoom = std::max(0.25f, PreviewZoom - 0.125f);
    }
    // A zoom the memory refused is not offered again until the user zooms out.
    GuiEnableControl(PreviewWindow, 705, false);
    // The inner area was already sized for the refused zoom; it goes back with the zoom, so that
    // the page kept from before scrolls as it did.
    GuiSetScrollAreaInner(PreviewWindow, kScrollArea, PageWidth(), PageHeight());
    return true;
}

void ShowPagePicture() {
    GuiFreeImage(PreviewPageImage - 1);
    GuiFreeImage(PreviewPageImage + 1);
    if (!GuiImageExists(PreviewPageImage)) return;
    GuiCreatePicture(PreviewWindow, kPageDisplay, 0, 0, GuiImageWidth(PreviewPageImage),
                     GuiImageHeight(PreviewPageImage), PreviewPageImage);
}

}  // namespace

int32_t PreviewPageTop(int32_t page) {
    // The report places page k at (k - 1) x 29.7 cm and rounds it so; the bands are cut the same way.
    return ReportDeviceY(static_cast<float>(page - 1) * kReportPageHeight);
}

void OpenPrintPreviewWindow() {
    const int width = GuiDesktopWidth(), height = GuiDesktopHeight();
    GuiEnableWindow(MainWindow, false);
    if (!GuiOpenWindow(PreviewWindow, 0, 0, width - 10, height - 80, TextTable[654],
                       GUI_WINDOW_TITLE | GUI_WINDOW_SIZABLE)) {
        GuiEnableWindow(MainWindow, true);
        return;
    }
    for (const PreviewButton &b : kButtons) {
        GuiCreatePictureButton(PreviewWindow, b.Control, b.X, 5, 50, 50, b.Picture);
        GuiSetTooltip(PreviewWindow, b.Control, TextTable[b.Tooltip]);
    }
    GuiCreateScrollArea(PreviewWindow, kScrollArea, 10, 65, width - 32, height - 158, PageWidth(), PageHeight(), 30);
    GuiEnableControl(PreviewWindow, 705, true);
    // The program scrolls the page by the wheel itself (a third of the wheel distance) and gives
    // the page the focus; the toolkit's own wheel scrolling would take other steps.
    GuiSetWheelEvents(PreviewWindow, true);
    // The page display made by each rendering goes inside the scroll area.
    GuiOpenControlList(PreviewWindow, kScrollArea);
    g_shown = ShownPreview{};
    g_triedZoom = 0.0f;
}

void RenderPrintPreview() {
    if (!GuiWindowExists(PreviewWindow)) return;
    ReadReportControls();
    ReportToPrinterFlag = 0;
    ReportScaleX = PreviewZoom * 1240.0f / 21.0f;
    ReportScaleY = PreviewZoom * 1754.0f / 29.7f;
    GuiSetScrollAreaInner(PreviewWindow, kScrollArea, PageWidth(), PageHeight());
    LoadReportFontsAndBeginPrintJob();
    // Sized for every page the report had last time (at least the usual capacity); a report that
    // has grown beyond it is drawn once more on a picture that holds all its pages.
    const int32_t pages = std::max({PreviewPageCapacity, g_lastPageCount, 1});
    bool drawn = DrawTallPicture(pages);
    if (drawn && ReportPageNumber > pages) drawn = DrawTallPicture(ReportPageNumber);
    if (!drawn) {
        GuiFreeImage(kTallPicture);
        if (!HandleMissingPicture()) return;
        g_triedZoom = PreviewZoom;
        ShowPagePicture();
        return;
    }
    g_triedZoom = PreviewZoom;
    g_lastPageCount = ReportPageNumber;
    PreviewLastPageImage = 900 + ReportPageNumber;
    GuiFreeImage(PreviewPageImage - 1);
    GuiFreeImage(PreviewPageImage + 1);
    GuiCopyImageRect(kTallPicture, PreviewPageImage, 0, PreviewPageTop(PreviewPageImage - 900), PageWidth(),
                     PageHeight());
    ShowPagePicture();
    RememberShown();
}
