// The one rule for every number of the report, the preview and the diagrams.
#include "program/conventions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(PrintedNumber, FixedDecimalsTiesOfTheBinaryValueNoNegativeZeroAndADashForPlaceholders) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double value; int decimals; const char *text; };
    const Case cases[] = {
        {-45.5, 2, "-45.50"}, {4.25, 2, "4.25"}, {1400.4, 0, "1400"}, {2.5, 0, "2"}, {3.5, 0, "4"},
        {0.125, 2, "0.12"},   {0.375, 2, "0.38"},  // exact binary ties go to the even digit
        {2.675, 2, "2.67"},   // 2.675 is stored below the tie
        {float(1.005f), 2, "1.00"},
        {-0.001, 2, "0.00"},  {-0.0, 2, "0.00"}, {-0.0, 0, "0"}, {-0.4, 0, "0"},
        {0.1234567, 0, "0"},  {0.1234567, 1, "0.1"}, {0.1234567, 3, "0.123"}, {0.1234567, 4, "0.1235"},
        {0.1234567, 5, "0.12346"},
        {1e11, 2, "-"},       {-1e11, 2, "-"}, {1e12, 0, "-"}, {99999999999.0, 0, "99999999999"},
        {inf, 2, "-"},        {-inf, 2, "-"}, {std::nan(""), 2, "-"},
        {13000000.0 / 1e6 / 1.3 * 0.8, 2, "8.00"},
    };
    for (const Case &c : cases) EXPECT_EQ(PrintedNumber(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
}

}  // namespace

namespace {

// A placeholder is the value the program stores where no result exists, not any large number: a
// bending stiffness in N mm2 is of the size of 1e11 and prints with its digits.
TEST(PrintedNumber, LargeResultsPrintTheirDigitsAndOnlyTheStoredPlaceholdersADash) {
    struct Case { double value; int decimals; const char *text; };
    const Case cases[] = {
        {3.456e11, 0, "345600000000"}, {-2.0e11, 0, "-200000000000"}, {1.0e13, 0, "10000000000000"},
        {double(4.6992e11f), 0, "469919989760"},
        {double(1.0e11f), 2, "-"}, {double(-1.0e11f), 2, "-"}, {double(1.0e12f), 0, "-"}, {1.0e14, 0, "-"},
        {double(1.0e14f), 2, "-"}, {double(-1.0e14f), 2, "-"},
    };
    for (const Case &c : cases) EXPECT_EQ(PrintedNumber(c.value, c.decimals), c.text) << c.value;
    EXPECT_TRUE(IsPlaceholderValue(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(IsPlaceholderValue(1.0e11 + 1.0));
}

}  // namespace
