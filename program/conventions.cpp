// Rounding, number <-> text and code-page conversion shared by the whole program.
#include "program/conventions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Converts between floating-point values, 32-bit integers, decimal text and two text encodings,
// keeping no state between calls. Conversions to an integer first pass one guard, which either
// aborts through the fault report or supplies a substitute result. Reading a floating-point number
// measures the readable stretch of text first and parses just that stretch, while integers are
// accumulated digit by digit. Code-page conversion works one character at a time in both
// directions from a single shared table.
[[noreturn, maybe_unused]] void FloatFault(const char *what, double value) {
    std::fprintf(stderr, "qdm: %s of a value outside the integer range (%g)\n", what, value);
    std::abort();
}

// Shared guard: a non-finite or out-of-range value never reaches a real conversion.
bool GuardConversion(const char *what, double value, int32_t &out) {
    // False means the value fits and `out` is still unset, so the caller must convert it itself.
    // The check has to come first because casting an out-of-range double to int32_t is undefined.
    // The limits apply before rounding: 2147483647.4 is already refused.
    if (std::isfinite(value) && value >= -2147483648.0 && value <= 2147483647.0) return false;
#ifdef QDM_STRICT_FLOAT
    FloatFault(what, value);
#else
    (void)what;
    // NaN is tested first because it compares false with 0 and would otherwise give the maximum.
    // Negative infinity gives the minimum.
    out = std::isnan(value) ? 0 : value < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    return true;
#endif
}

// Windows-1252 0x80..0x9F; 0 marks the five unassigned codes.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Emits at most three bytes, which covers code points up to 0xFFFF. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char ToCp1252(char32_t c) {
    // These ranges have the same number in both encodings. Code points 0x80 to 0x9F go to the
    // table search instead, match nothing there and end as '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == c && c != 0) return static_cast<char>(0x80 + i);
    return '?';
}

// Length of the readable number at the start of s (after blanks), per the text-to-number rule.
std::size_t ScanDecimal(std::string_view s, std::size_t pos) {
    std::size_t i = pos;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    // Digits on either side of the point suffice, so "5." and ".5" count, while "-" or "." alone
    // gives 0.
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t expStart = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        // The exponent is taken only when a digit follows: "12e+3" has length 5, but "12e+" stops
        // at 2.
        if (j > expStart) i = j;
    }
    return i - pos;
}

std::size_t SkipBlanks(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return i;
}

} // namespace

int32_t RoundToInt(double value) {
    int32_t out;
    if (GuardConversion("rounding", value, out)) return out;
    return static_cast<int32_t>(std::nearbyint(value)); // default mode: nearest, ties to even
}

int32_t RoundToInt(float value) { return RoundToInt(static_cast<double>(value)); }

int32_t IntegerPart(double value) {
    int32_t out;
    if (GuardConversion("integer part", value, out)) return out;
    return static_cast<int32_t>(std::trunc(value));
}

int32_t IntegerPart(float value) { return IntegerPart(static_cast<double>(value)); }

std::string FloatToText(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 5) decimals = 5;
    if (!std::isfinite(value)) {
#ifdef QDM_STRICT_FLOAT
        FloatFault("text of", value);
#else
        return "0";
#endif
    }
    // The longest result, a sign, 309 integer digits, the point and 5 decimals, needs 316
    // characters, so the conversion cannot run out of room.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    std::string text(buf, res.ptr);
    // "-0.00" consists only of these characters and loses its sign; "-0.01" contains a 1 and keeps
    // it.
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

bool IsPlaceholderValue(double value) {
    if (!std::isfinite(value)) return true;
    // The starting and missing values of the resistances and stiffnesses (1e11, 1e12, 1e14), in
    // double or as the single-precision number they are stored in (1e11 is 99999997952 there).
    const double magnitude = std::fabs(value);
    for (double placeholder : {1.0e11, 1.0e12, 1.0e14})
        if (magnitude == placeholder || magnitude == double(float(placeholder))) return true;
    return false;
}

std::string PrintedNumber(double value, int decimals) {
    if (IsPlaceholderValue(value)) return "-";
    return FloatToText(value, decimals);
}

double TextToDouble(std::string_view text) {
    std::size_t start = SkipBlanks(text);
    std::size_t len = ScanDecimal(text, start);
    if (len == 0) return 0.0;
    std::string_view num = text.substr(start, len);
    bool negative = num[0] == '-';
    // std::from_chars rejects a leading '+', so the sign is removed here and applied again at the
    // end. A nonzero scan length guarantees that digits remain.
    if (num[0] == '+' || num[0] == '-') num.remove_prefix(1);
    double value = 0.0;
    auto res = std::from_chars(num.data(), num.data() + num.size(), value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as 0; overflow is not a readable number.
        return 0.0;
    }
    if (res.ec != std::errc() || !std::isfinite(value)) return 0.0;
    return negative ? -value : value;
}

float TextToFloat(std::string_view text) {
    double value = TextToDouble(text);
    // Compared while still a double, because casting a value beyond the float range is undefined.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return 0.0f;
    return static_cast<float>(value);
}

int32_t TextToInt(std::string_view text) {
    std::size_t i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i++] - '0');
        any = true;
        // One more than the largest positive value may pass here, since "-2147483648" is valid;
        // without the minus it is refused below. Leaving early also keeps a long digit string from
        // overflowing the 64-bit sum.
        if (value > 2147483648LL) return 0;
    }
    if (!any) return 0;
    if (negative) value = -value;
    if (value > 2147483647LL) return 0;
    return static_cast<int32_t>(value);
}

void CommasToPoints(std::string &text) {
    for (char &c : text)
        if (c == ',') c = '.';
}

std::string Utf8ToCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    // The loop header does not advance `i`; each branch moves it by the bytes it has consumed.
    for (std::size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        char32_t c;
        std::size_t n;
        if (b < 0x80) c = b, n = 1;
        else if ((b & 0xE0) == 0xC0) c = b & 0x1F, n = 2;
        else if ((b & 0xF0) == 0xE0) c = b & 0x0F, n = 3;
        else if ((b & 0xF8) == 0xF0) c = b & 0x07, n = 4;
        else { out += '?'; ++i; continue; }
        if (i + n > s.size()) { out += '?'; break; }
        bool ok = true;
        for (std::size_t k = 1; k < n; ++k) {
            unsigned char cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) { ok = false; break; }
            c = (c << 6) | (cb & 0x3F);
        }
        // Only the lead byte is skipped, so the byte that broke the sequence is read afresh: C3 41
        // gives "?A".
        if (!ok) { out += '?'; ++i; continue; }
        out += ToCp1252(c);
        i += n;
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (char ch : s) {
        unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0) {
            char32_t c = kCp1252High[b - 0x80];
            AppendUtf8(out, c ? c : U'?');
        } else {
            // Outside 0x80 to 0x9F the byte value is the code point itself: E4 becomes C3 A4.
            AppendUtf8(out, b);
        }
    }
    return out;
}
