// The page engine: frame coordinates, the line cursor, text, rules and pictures on the target,
// the page header and footer, and the page-break check.
#include "report/report.h"

#include "program/texts.h"
#include "program/pictures.h"
#include "program/conventions.h"
#include "gui/gui.h"

#include <algorithm>
#include <ctime>

int32_t ReportToPrinterFlag = 0;
int32_t ReportFireClass = 0;
float ReportScaleX = 0.0f;
float ReportScaleY = 0.0f;
int32_t ReportPageNumber = 1;
float ReportLinePitch = 0.4f;
int32_t ReportPageLimit = 22;
float ReportCursorY = 3.0f;
int32_t ReportSelectedFont = 0;
int32_t ReportPrintFailedFlag = 0;
std::string ReportDateOverride;

namespace {

constexpr uint32_t kBlack = GuiRgb(0, 0, 0);

// Header logos by language: German, French, Italian.
constexpr int kHeaderLogos[4] = {30, 30, 300, 301};

// A page the engine has begun but the body has drawn nothing on yet (0: none). It becomes a page
// only with its first line: on the printer its sheet and header wait until then, and a report
// that ends on it ends one page earlier, so no page holds only its header and footer.
int32_t g_emptyPage = 0;
bool g_sheetPending = false;
// The page whose footer is drawn: a page carries one footer, whichever section closes it.
int32_t g_footerPage = 0;

// The body draws on the page begun last: its sheet and header come first.
void OpenBegunPage() {
    if (g_emptyPage == 0) return;
    g_emptyPage = 0;
    if (!g_sheetPending) return;
    g_sheetPending = false;
    if (ReportPrintFailedFlag == 0 && !GuiNewPrinterPage()) ReportPrintFailedFlag = 1;
    // The section chose its font after the break; the header's fonts must not change it.
    const int32_t font = ReportSelectedFont;
    DrawPageHeader();
    SelectReportFont(font);
}

}  // namespace

void ResetReportPageState() {
    g_emptyPage = 0;
    g_sheetPending = false;
    g_footerPage = 0;
}

void EndReportOnLastContent() {
    if (g_emptyPage == 0 || g_emptyPage != ReportPageNumber) return;
    ReportPageNumber -= 1;
    g_emptyPage = 0;
    g_sheetPending = false;
}

int32_t ReportDeviceX(float cm) { return RoundToInt(ReportScaleX * cm); }
int32_t ReportDeviceY(float cm) { return RoundToInt(ReportScaleY * cm); }

float ReportPageTop() {
    if (ReportToPrinterFlag == 1) return 0.0f;
    return float(ReportPageNumber - 1) * kReportPageHeight;
}

void SelectReportFont(int font) {
    // A font that could not be made leaves the one selected before, as the target does.
    if (!GuiFontExists(font)) return;
    ReportSelectedFont = font;
    GuiSetDrawFont(font);
}

static void DrawReportTextOnTarget(float x, float y, const std::string &text) {
    GuiDrawText(ReportDeviceX(x), ReportDeviceY(y), text, kBlack);
}

void DrawReportLine(float x, const std::string &text, int font, float dy) {
    OpenBegunPage();
    if (font != 0) SelectReportFont(font);
    if (dy == 0.0f) {
        DrawReportTextOnTarget(x, ReportCursorY, text);
        return;
    }
    // An index stands in the blanks its formula leaves for it, and its cell is taller than they
    // are wide: painted white it would hide the letters around it ("=" behind "z TQ,1").
    GuiSetTextBackground(true);
    DrawReportTextOnTarget(x, ReportCursorY + dy, text);
    GuiSetTextBackground(false, GuiRgb(255, 255, 255));
}

void DrawReportTextAt(float x, float yOnPage, const std::string &text, int font) {
    SelectReportFont(font);
    DrawReportTextOnTarget(x, ReportPageTop() + yOnPage, text);
}

float ReportTextWidth(const std::string &text) {
    if (ReportScaleX <= 0.0f) return 0.0f;
    return float(GuiTextWidth(text)) / ReportScaleX;
}

float ReportTextWidthIn(const std::string &text, int font) {
    SelectReportFont(font);
    return ReportTextWidth(text);
}

void DrawReportRule(float x, float length, float dy) {
    OpenBegunPage();
    const int32_t y = ReportDeviceY(ReportCursorY + dy);
    GuiDrawLineWH(ReportDeviceX(x), y, ReportDeviceX(length), 0, kBlack);
}

static void DrawPictureOnTarget(int image, float x, float y, float width, float height) {
    GuiDrawImage(image, ReportDeviceX(x), ReportDeviceY(y), ReportDeviceX(width), ReportDeviceY(height));
}

void DrawReportPicture(int image, float x, float y, float width, float height) {
    OpenBegunPage();
    DrawPictureOnTarget(image, x, y, width, height);
}

void AdvanceReportLine(float lines) { ReportCursorY += lines * ReportLinePitch; }

std::string ReportDateText() {
    if (!ReportDateOverride.empty()) return ReportDateOverride;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    return text;
}

// The position stands 1 cm behind its label; a longer label (Italian "Posizione:") pushes it right,
// since the value's white cell would otherwise cut the label's end.
float PositionValueX(const std::string &label) {
    return std::max(15.0f, 14.0f + ReportTextWidthIn(label, ReportFont40) + 0.1f);
}

void DrawPageHeader() {
    // The preview has its own set of the same labels (Italian differs in a colon).
    const bool printer = ReportToPrinterFlag == 1;
    const float top = ReportPageTop();
    DrawReportTextAt(2.0f, 1.0f, TextTable[printer ? 841 : 845], ReportFont40);
    DrawReportTextAt(3.5f, 0.95f, ReportControls.ProjectName, ReportFont50);
    GuiDrawLineWH(ReportDeviceX(1.8f), ReportDeviceY(top + 1.7f), ReportDeviceX(17.5f), 0, kBlack);
    DrawReportTextAt(2.0f, 2.0f, TextTable[printer ? 842 : 846], ReportFont40);
    DrawReportTextAt(3.5f, 1.95f, ReportDateText(), ReportFont50);
    DrawReportTextAt(6.0f, 1.95f, TextTable[printer ? 959 : 960] + ReportControls.ProgramVersion, ReportFont50);
    const std::string &positionLabel = TextTable[printer ? 843 : 847];
    DrawReportTextAt(14.0f, 2.0f, positionLabel, ReportFont40);
    DrawReportTextAt(PositionValueX(positionLabel), 1.95f, ReportControls.PositionNumber, ReportFont50);
    DrawReportTextAt(17.8f, 2.0f, TextTable[printer ? 844 : 848], ReportFont40);
    DrawReportTextAt(19.0f, 1.95f, std::to_string(ReportPageNumber), ReportFont50);
    const int language = ReportControls.LanguageIndex;
    const int logo = kHeaderLogos[language >= 1 && language <= 3 ? language : 1];
    DrawPictureOnTarget(logo, 14.8967f, top + 0.5f, 4.4033f, 0.88f);
}

void DrawPageFooter() {
    // A begun page without a line is no page; a page's footer is drawn once.
    if (g_emptyPage == ReportPageNumber || g_footerPage == ReportPageNumber) return;
    g_footerPage = ReportPageNumber;
    DrawReportTextAt(2.0f, kReportFooterY, TextTable[664] + ReportControls.ProjectFileName, ReportFont40);
}

void BeginReportPage() {
    // A page begun and still empty is the new page (a forced page right after a break).
    if (g_emptyPage != ReportPageNumber) ReportPageNumber += 1;
    g_emptyPage = ReportPageNumber;
    if (ReportToPrinterFlag == 1) {
        // Font, text cells and pen carry over to the new sheet, begun with its first line.
        g_sheetPending = true;
    } else {
        DrawPageHeader();
    }
    // The header leaves font 50 selected, drawn now or with the first line.
    SelectReportFont(ReportFont50);
    ReportCursorY = ReportPageTop() + kReportBodyTop;
}

float PageLimitThreshold() { return float(ReportPageLimit); }

void BreakPageIfNeeded(float threshold) {
    if (ReportCursorY >= ReportPageTop() + threshold) {
        DrawPageFooter();
        BeginReportPage();
    }
}
