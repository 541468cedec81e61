// Snow under DIN: ground snow load of the zones from the altitude with the zone minima, and the
// duration class and factors that follow from the altitude.
#include "program/conventions.h"
#include "input/input.h"

#include <gtest/gtest.h>

namespace {

// The squared altitude term of the zone formulas, kept in double so that the expected values carry
// no float rounding. Z(300) = (440 / 760)^2 = 0.335.
double Z(double altitude) { return ((altitude + 140.0) / 760.0) * ((altitude + 140.0) / 760.0); }

TEST(SnowDin, ZoneTwoAt300mGivesGroundLoad0890AndWithMu080Snow071) {
    float sk = 0;
    ASSERT_TRUE(SnowGroundLoadDin(2, 300, &sk));
    EXPECT_NEAR(sk, 0.25 + 1.91 * Z(300), 1e-6);
    EXPECT_NEAR(sk, 0.890, 5e-4);
    EXPECT_EQ(FloatToText(0.80f * sk, 2), "0.71");
}

TEST(SnowDin, AtSeaLevelEveryZoneIsRaisedToItsMinimum) {
    const float minima[5] = {0.65f, 0.8125f, 0.85f, 1.0625f, 1.10f};
    // zone "1" at 0 m would be 0.19 + 0.91 (140/760)^2 = 0.221
    EXPECT_NEAR(0.19 + 0.91 * Z(0), 0.221, 1e-3);
    // Zones are passed as indices 0 to 4. Indices 1 and 3 are the raised zones: their minima are
    // 1.25 times those of the index before, 0.65 to 0.8125 and 0.85 to 1.0625.
    for (int zone = 0; zone < 5; ++zone) {
        float sk = 0;
        ASSERT_TRUE(SnowGroundLoadDin(zone, 0, &sk));
        EXPECT_FLOAT_EQ(sk, minima[zone]) << zone;
    }
}

// Z(1000) = 1.5^2 = 2.25, which lifts each zone above its minimum: index 0 gives 0.19 + 0.91 *
// 2.25 = 2.24 against 0.65.
TEST(SnowDin, HighAltitudesFollowTheZoneFormulas) {
    const struct { int zone; double expected; } cases[] = {
        {0, 0.19 + 0.91 * Z(1000)}, {1, 1.25 * (0.19 + 0.91 * Z(1000))}, {2, 0.25 + 1.91 * Z(1000)},
        {3, 1.25 * (0.25 + 1.91 * Z(1000))}, {4, 0.31 + 2.91 * Z(1000)}};
    for (const auto &c : cases) {
        float sk = 0;
        ASSERT_TRUE(SnowGroundLoadDin(c.zone, 1000, &sk));
        EXPECT_NEAR(sk, c.expected, 1e-5) << c.zone;
    }
}

TEST(SnowDin, NoZoneChosenGivesNoValue) {
    // The preset 7 shows that a refused zone leaves the output untouched, so a caller has to look
    // at the return value before using sk.
    float sk = 7.0f;
    EXPECT_FALSE(SnowGroundLoadDin(-1, 300, &sk));
    EXPECT_FALSE(SnowGroundLoadDin(5, 300, &sk));
    EXPECT_EQ(sk, 7.0f);
}

// The limit itself still belongs to the lower class: 1000 m gives class 2, 1001 m class 3. Class,
// text line and both factors change together.
TEST(SnowDuration, Above1000mSnowIsMediumTermWith07And02) {
    const SnowDurationValues at1000 = SnowDurationForAltitude(1000);
    EXPECT_EQ(at1000.DurationClass, 2);
    EXPECT_EQ(at1000.TextLine, 310);
    EXPECT_EQ(at1000.Psi0, 0.5f);
    EXPECT_EQ(at1000.Psi2, 0.0f);
    const SnowDurationValues at1001 = SnowDurationForAltitude(1001);
    EXPECT_EQ(at1001.DurationClass, 3);
    EXPECT_EQ(at1001.TextLine, 311);
    EXPECT_EQ(at1001.Psi0, 0.7f);
    EXPECT_EQ(at1001.Psi2, 0.2f);
    EXPECT_EQ(SnowDurationForAltitude(0).DurationClass, 2);
}

} // namespace
