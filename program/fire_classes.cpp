// The fire class a text of the fire-resistance list names; without the text tables, so that the
// calculation's core can ask it too.
#include "program/texts.h"

namespace {

// The fire classes of the fire-resistance list (control 15), the same texts in every language
// (LabelTable 189 to 192): 0 for "R-0", the cold design, then 30, 60 and 90 minutes.
constexpr const char *kFireClassTexts[4] = {"R-0", "R-30", "R-60", "R-90"};

}  // namespace

int32_t FireClassOfText(const std::string &text) {
    for (int k = 0; k < 4; ++k)
        if (text == kFireClassTexts[k]) return 30 * k;
    return -1;
}
