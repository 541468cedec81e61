// The eight report fonts: faces, size factors and styles, and their sizes for the current scale.
#include "report/report.h"

#include "program/conventions.h"
#include "gui/gui.h"

#include <cmath>

const ReportFontSpec ReportFontTable[kReportFontCount] = {
    {ReportFont40, "Tahoma", 0.2, 0},
    {ReportFont50, "Tahoma", 0.25, 0},
    {ReportFont60Bold, "Tahoma", 0.25, GUI_FONT_BOLD},
    {ReportFont60Underlined, "Tahoma", 0.25, GUI_FONT_UNDERLINE},
    {ReportFont80, "Tahoma", 0.25 * 0.65, 0},
    {ReportFont81, "Tahoma", 0.25 * 0.65 * 0.8, 0},
    {ReportFont90, "Symbol", 0.25, 0},
    {ReportFont100, "Symbol", 0.25 * 0.65, 0},
};

int32_t ReportFonts[kReportFontCount] = {};

int32_t ReportFontSize(float scaleY, double sizeFactor) {
    // The product in double precision, then its integer part.
    return IntegerPart(double(scaleY) * sizeFactor);
}

int32_t ReportFontPixels(float scaleY, double sizeFactor, int screenDpiY) {
    // Sizes are points of the screen: the em height follows the screen's dpi even on paper.
    return RoundToInt(double(ReportFontSize(scaleY, sizeFactor)) * screenDpiY / 72.0);
}

void LoadReportFonts() {
    ResetReportPageState();
    const int dpi = GuiScreenDpiY();
    for (int i = 0; i < kReportFontCount; ++i) {
        const ReportFontSpec &spec = ReportFontTable[i];
        GuiFreeFont(spec.Font);
        const int32_t pixels = ReportFontPixels(ReportScaleY, spec.SizeFactor, dpi);
        ReportFonts[i] = GuiLoadFontPixels(spec.Font, spec.Face, pixels, spec.Flags) ? spec.Font : 0;
    }
}
