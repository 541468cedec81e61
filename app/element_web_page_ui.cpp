// The maker's web page of the chosen element (button 247): the page by series and height read
// from the element's designation, or the general elements page.
#include "app/app.h"
#include "program/conventions.h"
#include "catalogue/catalogue.h"
#include "gui/gui.h"

#include <string_view>

namespace {

// A row of the page choice: the text the designation must contain and the height test.
enum HeightTest { AnyHeight, HeightBelow305, HeightAbove305 };

struct WebPageRow {
    const char *SeriesText;
    HeightTest Test;
    int HeightPosition;  // 1-based character position of the three height characters
};

// In order: the first row that applies gives the page. "Morna Q " and "Sonvara Q " carry the
// blank so that they do not match the Q3 series.
const WebPageRow WebPageRows[ElementWebPageRowCount - 1] = {
    {"Velda Q3", AnyHeight, 10},        {"Velda Q4", AnyHeight, 10},
    {"Tiska Q3", HeightBelow305, 10},   {"Tiska Q3", HeightAbove305, 10},
    {"Tiska Q4", AnyHeight, 10},        {"Morna Q ", AnyHeight, 10},
    {"Morna Q3", HeightBelow305, 10},   {"Morna Q3", HeightAbove305, 10},
    {"Sonvara Q ", AnyHeight, 10},      {"Sonvara Q3", HeightBelow305, 15},
    {"Sonvara Q3", HeightAbove305, 15},
};

// The three characters at that position as a decimal integer; an additional-layer code such as
// "Z1 " standing there reads as 0.
int HeightInDesignation(const std::string &designation, int position) {
    if (position < 1 || std::size_t(position) > designation.size()) return 0;
    return TextToInt(std::string_view(designation).substr(std::size_t(position) - 1, 3));
}

bool HeightTestHolds(const WebPageRow &row, const std::string &designation) {
    if (row.Test == AnyHeight) return true;
    const int height = HeightInDesignation(designation, row.HeightPosition);
    return row.Test == HeightBelow305 ? height < 305 : height > 305;
}

} // namespace

int ElementWebPageRow(const std::string &designation) {
    for (int k = 0; k < ElementWebPageRowCount - 1; ++k) {
        const WebPageRow &row = WebPageRows[k];
        if (designation.find(row.SeriesText) != std::string::npos && HeightTestHolds(row, designation))
            return k + 1;
    }
    return ElementWebPageRowCount;
}

void OpenElementWebPage() {
    IsMaterialTabComplete();
    const int row = ElementSelectedFlag == 1 ? ElementWebPageRow(ElementDesignation) : ElementWebPageRowCount;
    GuiOpenUrl(ElementWebPageAddresses[row]);
}
