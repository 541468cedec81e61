// The numeric conventions are part of every shown and stored result.
#include "program/conventions.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

// Only exact halves go to the even neighbour, so 83.5 and 84.5 both give 84. The floats right
// beside 2.5 show that a value just off the half goes to its nearest integer, 2 or 3.
TEST(RoundToInt, HalvesGoToTheEvenNeighbour) {
    struct Case { float in; int32_t out; } cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
        {2.4999998f, 2}, {2.5000002f, 3}, {83.5f, 84}, {84.5f, 84}, {-7.2f, -7}, {0.0f, 0}, {-0.0f, 0},
    };
    for (auto c : cases) EXPECT_EQ(RoundToInt(c.in), c.out) << c.in;
}

// Unlike RoundToInt, the fraction is dropped however large it is: 0.999 gives 0, and negative
// values move up towards zero.
TEST(IntegerPart, TruncatesTowardZero) {
    EXPECT_EQ(IntegerPart(2.7f), 2);
    EXPECT_EQ(IntegerPart(-2.7f), -2);
    EXPECT_EQ(IntegerPart(0.999f), 0);
    EXPECT_EQ(IntegerPart(-0.999f), 0);
}

#ifndef QDM_STRICT_FLOAT
// C++ leaves the conversion of NaN or an out-of-range float to an integer undefined, so such input
// needs a fixed result: 0 for NaN, otherwise the nearest end of the int32 range.
TEST(RoundToInt, NonFiniteNeverReachesARealConversion) {
    EXPECT_EQ(RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(RoundToInt(std::numeric_limits<float>::infinity()), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(IntegerPart(-1e20f), std::numeric_limits<int32_t>::min());
}
#else
// With QDM_STRICT_FLOAT the same input ends the process instead, and the error output has to
// contain "integer range".
TEST(RoundToIntDeathTest, NonFiniteAbortsInStrictBuilds) {
    EXPECT_DEATH(RoundToInt(std::numeric_limits<float>::quiet_NaN()), "integer range");
}
#endif

// Exact halves go to the even digit: 0.125 gives 0.12 and 0.375 gives 0.38. 12.345f is slightly
// above 12.345 once widened to double, so it gives 12.35. A negative value that rounds to zero
// loses its minus sign.
TEST(FloatToText, FixedDecimalsPointNoGrouping) {
    struct Case { double in; int dec; const char *out; } cases[] = {
        {1234567.891, 2, "1234567.89"}, {0.71, 2, "0.71"}, {3.0, 0, "3"}, {2.5, 0, "2"}, {3.5, 0, "4"},
        {0.125, 2, "0.12"}, {0.375, 2, "0.38"}, {-1.25, 1, "-1.2"}, {-0.001, 2, "0.00"}, {-0.0, 1, "0.0"},
        {26.5, 1, "26.5"}, {0.00729, 5, "0.00729"}, {12.345f, 2, "12.35"}, {1e-7, 5, "0.00000"},
        {9.999, 2, "10.00"}, {-12.5, 0, "-12"},
    };
    for (auto c : cases) EXPECT_EQ(FloatToText(c.in, c.dec), c.out) << c.in << " / " << c.dec;
}

// Reading stops at the first character that does not fit: "3,5" gives 3, and "1e" gives 1 because
// an exponent without digits is left out. A number beyond the float range gives 0, not infinity.
TEST(TextToFloat, ReadsTheLongestDecimalPrefix) {
    struct Case { const char *in; double out; } cases[] = {
        {"12.5", 12.5}, {"  -3", -3}, {"\t+4.25", 4.25}, {".5", 0.5}, {"7.", 7}, {"1e3", 1000},
        {"2.5E-1", 0.25}, {"1e", 1}, {"1e+", 1}, {"3,5", 3}, {"3.5kN", 3.5}, {"", 0}, {"abc", 0},
        {"-", 0}, {".", 0}, {"+.", 0}, {"inf", 0}, {"nan", 0}, {"0x10", 0}, {"1e999", 0}, {"-1e40", 0},
        {"1e-60", 0}, {" 1 2", 1}, {"--1", 0}, {"007", 7},
    };
    for (auto c : cases) EXPECT_EQ(TextToFloat(c.in), static_cast<float>(c.out)) << '"' << c.in << '"';
}

TEST(TextToFloat, RoundsThroughDoubleToSinglePrecision) {
    EXPECT_EQ(TextToFloat("0.1"), static_cast<float>(0.1));
    EXPECT_EQ(TextToDouble("0.1"), 0.1);
    // The largest finite float must still be read, since only values beyond it turn into 0.
    EXPECT_EQ(TextToFloat("340282346638528859811704183484516925440"), std::numeric_limits<float>::max());
}

// Overflow gives 0, not the nearest limit as in RoundToInt: 2147483647 is read, 2147483648 is not.
// A sign must stand directly before its digits, so "- 3" gives 0.
TEST(TextToInt, DigitsAfterBlanksAndSign) {
    struct Case { const char *in; int32_t out; } cases[] = {
        {"120", 120}, {"  -45", -45}, {"+7mm", 7}, {"12.9", 12}, {"", 0}, {"x1", 0}, {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()}, {"2147483648", 0}, {"99999999999999", 0}, {"- 3", 0},
    };
    for (auto c : cases) EXPECT_EQ(TextToInt(c.in), c.out) << '"' << c.in << '"';
}

// The text is changed in place. TextToFloat ends at a comma, so the exchange has to come first;
// the second point then ends the number at 1.5.
TEST(CommasToPoints, ReplacesEveryComma) {
    std::string s = "1,5,0";
    CommasToPoints(s);
    EXPECT_EQ(s, "1.5.0");
    EXPECT_EQ(TextToFloat(s), 1.5f);
}

TEST(CodePage, GermanFrenchItalianLettersRoundTrip) {
    std::string utf8 = "Größe flèche réaction d'appui – € œ";
    std::string cp = Utf8ToCp1252(utf8);
    EXPECT_EQ(cp.size(), 35u); // one byte per letter
    EXPECT_EQ(static_cast<unsigned char>(cp[2]), 0xF6);
    EXPECT_EQ(Cp1252ToUtf8(cp), utf8);
    // A three-byte character without a counterpart becomes one question mark, not three.
    EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");          // no code page 1252 letter
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");                // truncated sequence
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "?");                  // unassigned code
}
