// The static system: the flags of the span count, the field lengths and the check of the length
// entries before the loads can be entered. Works on plain texts; the window side reads the fields.
#include "program/conventions.h"
#include "input/input.h"

int SpanCountFromText(const std::string &text) {
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '5') return text[0] - '0';
    return 0;
}

void SetSpanFlags(int spanCount) {
    if (spanCount < 1 || spanCount > 5) return;
    for (int j = 1; j <= 4; ++j) InnerSupportFlags[j] = (j <= spanCount - 1) ? 1.0f : 0.0f;
    for (int j = 1; j <= 5; ++j) SpanCountFlags[j] = (j == spanCount) ? 1.0f : 0.0f;
    SpanCount = static_cast<float>(spanCount);
}

std::string BlankShortLengthEntry(const std::string &text) {
    // Fewer than three digits means below 100 mm. Leading zeros ("000", "050") would slip a length
    // below 100 mm, even of 0 mm, past the character count into the calculation; the value rule
    // catches them and leaves every entry without leading zeros as the count alone would.
    if (CharacterCount(text) < 3 || TextToInt(text) < 100) return std::string();
    return text;
}

int32_t SystemLengthSum(const std::string (&lengthTexts)[7]) {
    // Seven entries of at most 18000 mm each cannot overflow 32 bits.
    int32_t sum = 0;
    for (const std::string &text : lengthTexts) sum += TextToInt(text);
    return sum;
}

void SetFieldLengthsFromTexts(const std::string (&lengthTexts)[7]) {
    float total = 0.0f;
    for (int k = 0; k < 7; ++k) {
        FieldLengths[k] = TextToFloat(lengthTexts[k]);
        total += FieldLengths[k];
    }
    TotalLength = total;
}

namespace {

SystemCheckResult Result(SystemCheckOutcome outcome, int titleLine, int textLine) {
    SystemCheckResult r;
    r.Outcome = outcome;
    r.TitleLine = titleLine;
    r.TextLine = textLine;
    return r;
}

} // namespace

SystemCheckResult CheckSystemEntries(SystemCheckEntries &entries) {
    const int n = SpanCountFromText(entries.SpanCountText);
    if (n == 0) return Result(SystemCheckNotRun, 0, 0);

    for (int k = 1; k <= n; ++k) entries.Lengths[k] = BlankShortLengthEntry(entries.Lengths[k]);
    if (entries.LeftCantilever) entries.Lengths[0] = BlankShortLengthEntry(entries.Lengths[0]);
    if (entries.RightCantilever) entries.Lengths[6] = BlankShortLengthEntry(entries.Lengths[6]);

    for (int k = 1; k <= n; ++k)
        if (entries.Lengths[k].empty()) return Result(SystemCheckSpansIncomplete, 321 + 2 * n, 322 + 2 * n);

    if (entries.LeftCantilever && entries.Lengths[0].empty())
        return Result(SystemCheckLeftCantileverMissing, 333, 334);
    if (entries.RightCantilever && entries.Lengths[6].empty())
        return Result(SystemCheckRightCantileverMissing, 335, 336);

    const int32_t sum = SystemLengthSum(entries.Lengths);
    if (sum > 18000) return Result(SystemCheckTooLong, 337, 338);
    if (sum < 2500) return Result(SystemCheckPassedShort, 987, 988);
    return Result(SystemCheckPassed, 0, 0);
}
