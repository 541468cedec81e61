// The support-moment solver (no pivot search, early stop) and the float pickers.
#include "analysis/analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(LinearSolver, OneEquationGivesQuotient) {
    float m[2] = {4.0f, 10.0f};
    EXPECT_EQ(SolveLinearSystem(m, 2), 1);
    EXPECT_FLOAT_EQ(m[1], 2.5f);
}

TEST(LinearSolver, ZeroPivotStopsWithMatrixUnchanged) {
    float one[2] = {0.0f, 3.0f};
    EXPECT_EQ(SolveLinearSystem(one, 2), 0);
    EXPECT_EQ(one[1], 3.0f);
    // (0, 1 | 1), (1, 0 | 2) has the solution (2, 1) but needs a row exchange: not solved.
    float m[6] = {0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 2.0f};  // column by column
    const float before[6] = {0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 2.0f};
    EXPECT_EQ(SolveLinearSystem(m, 3), 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m[i], before[i]);
    float negativeZero[2] = {-0.0f, 1.0f};
    EXPECT_EQ(SolveLinearSystem(negativeZero, 2), 0);
    float nan[2] = {std::numeric_limits<float>::quiet_NaN(), 1.0f};
    EXPECT_EQ(SolveLinearSystem(nan, 2), 0);
}

TEST(LinearSolver, NoEquationSucceeds) {
    float m[1] = {7.0f};
    EXPECT_EQ(SolveLinearSystem(m, 1), 1);
}

TEST(LinearSolver, ThreeByThreeSolution) {
    // 2x + y = 4, x + 3y + z = 10, y + 2z = 8  ->  x = 1, y = 2, z = 3.
    float m[12] = {2, 1, 0, 1, 3, 1, 0, 1, 2, 4, 10, 8};
    EXPECT_EQ(SolveLinearSystem(m, 4), 1);
    EXPECT_NEAR(m[9], 1.0f, 1e-6f);
    EXPECT_NEAR(m[10], 2.0f, 1e-6f);
    EXPECT_NEAR(m[11], 3.0f, 1e-6f);
    // The coefficient columns are reduced to the identity.
    EXPECT_FLOAT_EQ(m[0], 1.0f);
    EXPECT_FLOAT_EQ(m[4], 1.0f);
    EXPECT_FLOAT_EQ(m[8], 1.0f);
}

TEST(LinearSolver, TrailingZeroRowsLeaveLeadingSolution) {
    // Two spans of 4 m under 1 N/mm: only inner support 1 exists; its moment is -w l^2 / 8.
    const float l = 4000.0f, w = 1.0f;
    float m[20] = {};
    m[0] = 2.0f * (l + l);
    m[16] = -2.0f * w * l * l * l / 4.0f;
    EXPECT_EQ(SolveLinearSystem(m, 5), 0);
    EXPECT_FLOAT_EQ(m[16], -w * l * l / 8.0f);
    EXPECT_EQ(m[17], 0.0f);
    EXPECT_EQ(m[18], 0.0f);
    EXPECT_EQ(m[19], 0.0f);
}

TEST(FloatPickers, LargerAndSmallerWithTiesNaNAndSignedZero) {
    EXPECT_EQ(MaxFloat(1, 2), 2);
    EXPECT_EQ(MaxFloat(2, 1), 2);
    EXPECT_EQ(MinFloat(1, 2), 1);
    EXPECT_EQ(MinFloat(2, 1), 1);
    EXPECT_TRUE(std::signbit(MaxFloat(-0.0f, 0.0f)));   // a tie keeps the first
    EXPECT_FALSE(std::signbit(MinFloat(-0.0f, 0.0f)));  // a tie gives the second
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(MaxFloat(nan, 3.0f), 3.0f);
    EXPECT_TRUE(std::isnan(MaxFloat(3.0f, nan)));
    EXPECT_TRUE(std::isnan(MinFloat(nan, 3.0f)));
    EXPECT_EQ(MinFloat(3.0f, nan), 3.0f);
}
