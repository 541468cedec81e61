// The fire class a text of the fire-resistance list names; without the text tables, so that the
// calculation's core can ask it too.
#include "program/texts.h"

int32_t FireClassOfText(const std::string &text) {
    for (int k = 0; k < 4; ++k)
        if (text == kFireClassTexts[k]) return 30 * k;
    return -1;
}
