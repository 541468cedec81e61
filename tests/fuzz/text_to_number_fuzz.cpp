// Fuzzes the text-to-number readers: any text gives a finite number and never reads past its end.
#include "program/conventions.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // A copy of exactly `size` bytes, so ASan catches any read past the text.
    std::vector<char> copy(data, data + size);
    std::string_view text(copy.data(), copy.size());
    float f = TextToFloat(text);
    double d = TextToDouble(text);
    if (!std::isfinite(f) || !std::isfinite(d)) std::abort();
    // Both readers take the same prefix: the float is the double rounded to single precision.
    if (static_cast<float>(d) != f && std::fabs(d) <= 3.4028234663852886e38) std::abort();
    (void)TextToInt(text);
    // Whatever was read can be shown again.
    (void)FloatToText(f, static_cast<int>(size % 6));
    std::string s(text);
    CommasToPoints(s);
    (void)Cp1252ToUtf8(text);
    (void)Utf8ToCp1252(text);
    return 0;
}
