// What a printed page holds, read two ways: from the drawing recorder (the preview's tall picture,
// pages one below the other) and from a PDF read back with pdftotext -bbox. Both give the words of
// each page with their place in cm of the page frame, so one set of checks covers both: nothing
// below the footer line, nothing past the printable width, no page with only header and footer.
#pragma once
#include "gui/gui.h"
#include "report/report.h"
#include "tests/report/report_pdf.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct PageWord {
    int Page = 1;               // 1 = first page
    float X = 0, Y = 0, Right = 0;  // cm from the page's top left corner: left, top and right edge
    std::string Text;
};

// The texts of the recorder, cut into pages of 29.7 cm of the preview picture.
inline std::vector<PageWord> RecordedWords() {
    std::vector<PageWord> words;
    for (const GuiDrawn &d : GuiTestDrawn()) {
        if (d.Kind != GUI_DRAWN_TEXT || d.Text.empty()) continue;
        GuiSetDrawFont(d.Font);
        const float x = float(d.X) / ReportScaleX, y = float(d.Y) / ReportScaleY;
        const int page = int(y / kReportPageHeight) + 1;
        words.push_back({page, x, y - (page - 1) * kReportPageHeight, x + float(GuiTextWidth(d.Text)) / ReportScaleX,
                         d.Text});
    }
    return words;
}

// The words of a PDF with their boxes, turned into cm of the frame that the report stretches over
// the page: the header's page label stands at x 17.8 and its project label at 2, 1 cm below the
// frame's top; the footer's first word 28 cm below the project label. The labels are the first
// words of the texts of the language printed.
inline std::vector<PageWord> PdfWords(const std::string &pdf, const std::string &projectLabel,
                                      const std::string &pageLabel, const std::string &footerWord) {
    std::vector<PageWord> words;
    const std::string text = CommandOutput("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    int page = 0;
    std::vector<PageWord> raw;
    for (size_t at = 0; (at = text.find('<', at)) != std::string::npos; ++at) {
        if (text.compare(at, 6, "<page ") == 0) {
            ++page;
            continue;
        }
        if (text.compare(at, 6, "<word ") != 0) continue;
        PageWord w;
        w.Page = page;
        float yMax = 0;
        if (std::sscanf(text.c_str() + at, "<word xMin=\"%f\" yMin=\"%f\" xMax=\"%f\" yMax=\"%f\">", &w.X, &w.Y,
                        &w.Right, &yMax) != 4)
            continue;
        const size_t open = text.find('>', at), close = text.find("</word>", at);
        if (open == std::string::npos || close == std::string::npos) break;
        w.Text = text.substr(open + 1, close - open - 1);
        raw.push_back(w);
    }
    // Frame from the first page's header: the project label (x 2, top 1) and the page label (x 17.8);
    // the vertical scale from the first footer (top 29).
    float left = -1, pageX = -1, top = -1, footer = -1;
    for (const PageWord &w : raw) {
        if (w.Page != 1) continue;
        if (left < 0 && w.Text == projectLabel) left = w.X, top = w.Y;
        if (pageX < 0 && w.Text == pageLabel) pageX = w.X;
        if (footer < 0 && w.Text.rfind(footerWord, 0) == 0) footer = w.Y;
    }
    if (left < 0 || pageX <= left || footer <= top) return words;
    const float sx = (pageX - left) / 15.8f, sy = (footer - top) / 28.0f;
    for (PageWord w : raw) {
        w.X = 2.0f + (w.X - left) / sx;
        w.Right = 2.0f + (w.Right - left) / sx;
        w.Y = 1.0f + (w.Y - top) / sy;
        words.push_back(w);
    }
    return words;
}

// The faults of the pages: a word below the footer line or reaching past the printable width, a page
// without a body line (only header and footer), a page without its footer or with it twice, a word
// beyond the last page. Empty
// when every page is sound. `footer` is the footer's first word (the recorder draws the footer as
// one text), `fileName` the word behind it in a PDF, `pages` the number of pages.
inline std::string PageFaults(const std::vector<PageWord> &words, const std::string &footer,
                              const std::string &fileName, int pages) {
    std::string faults;
    std::vector<int> body(pages + 2, 0), footers(pages + 2, 0);
    for (const PageWord &w : words) {
        // The preview draws a page's header when the page is begun; a begun page that never got a
        // line is not one of the report's pages, and its header lies outside them.
        if (w.Page == pages + 1 && w.Y < 2.6f) continue;
        if (w.Page < 1 || w.Page > pages) {
            faults += "word on page " + std::to_string(w.Page) + " of " + std::to_string(pages) + ": " + w.Text + "\n";
            continue;
        }
        const bool footerLine = w.Y > 28.8f && w.Y < 29.2f;
        if (footerLine && w.X < 2.2f && w.Text.rfind(footer, 0) == 0) ++footers[w.Page];
        else if (footerLine && w.Text == fileName) continue;
        else if (w.Y > 28.9f)
            faults += "below the footer line, page " + std::to_string(w.Page) + " at " + std::to_string(w.Y) +
                      " cm: " + w.Text + "\n";
        else if (w.Y > 2.6f)
            ++body[w.Page];
        if (w.Right > kReportPageWidth + 0.05f)
            faults += "past the printable width, page " + std::to_string(w.Page) + ": " + w.Text + "\n";
    }
    for (int p = 1; p <= pages; ++p) {
        if (body[p] == 0) faults += "page " + std::to_string(p) + " holds only header and footer\n";
        if (footers[p] != 1) faults += "page " + std::to_string(p) + " has " + std::to_string(footers[p]) + " footers\n";
    }
    return faults;
}

// Draws `sections` (none: the whole body) as the preview draws a report, onto the recorder; the
// report controls are taken as they stand. The recorder stays open with what was drawn.
inline void RecordSections(const std::vector<ReportSection> &sections) {
    ReportToPrinterFlag = 0;
    ReportScaleX = 1240.0f / 21.0f;
    ReportScaleY = 1754.0f / 29.7f;
    LoadReportFonts();
    GuiBeginDrawingRecorder(1240, 1754 * 40);
    GuiTestClearDrawn();
    GuiTestRecordDrawing(true);
    ReportSectionsOverride = sections.empty() ? nullptr : &sections;
    DrawReportBody();
    ReportSectionsOverride = nullptr;
    GuiTestRecordDrawing(false);
}

// The texts drawn at x cm on the line of the first text `label` drawn at `labelX` cm.
inline std::string RecordedOnRowOf(const std::string &label, float labelX, float x) {
    for (const GuiDrawn &d : GuiTestDrawn()) {
        if (d.Kind != GUI_DRAWN_TEXT || d.Text != label || d.X != ReportDeviceX(labelX)) continue;
        for (const GuiDrawn &e : GuiTestDrawn())
            if (e.Kind == GUI_DRAWN_TEXT && e.Y == d.Y && e.X == ReportDeviceX(x)) return e.Text;
        return "";
    }
    return "";
}
