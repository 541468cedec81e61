// The support-moment solver (no pivot search, early stop) and the float pickers.
#include "analysis/analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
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

// The prepared steps are a shortcut for many right-hand sides of one system: the results must be
// the solver's own, bit for bit, including the partial solution after an early stop.
TEST(LinearSolver, PreparedStepsGiveTheSolversBitsForEveryRightHandSide) {
    // Four-span coefficients (spans 4.2, 3.8, 5.0, 3.0 m), then the same with the last two
    // supports absent (zero rows), which stops after two pivots.
    const float full[16] = {16000, 3800, 0, 0, 3800, 17600, 5000, 0, 0, 5000, 16000, 3000, 0, 0, 3000, 14800};
    const float cut[16] = {16000, 3800, 0, 0, 3800, 17600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const float rhsSets[3][4] = {
        {-1.0e10f, 3.3e9f, -7.7e8f, 1.0f}, {0.0f, -2.5e11f, 0.0f, 0.0f}, {1.1f, -2.2f, 3.3f, -4.4f}};
    for (const float *coefficients : {full, cut}) {
        EliminationSteps steps;
        float matrix[20] = {};
        for (int i = 0; i < 16; ++i) matrix[i] = coefficients[i];
        const int32_t prepared = PrepareElimination(matrix, 5, steps);
        float batch[3][kEliminationMaxRows];
        for (int b = 0; b < 3; ++b)
            for (int r = 0; r < 4; ++r) batch[b][r] = rhsSets[b][r];
        ApplyElimination(steps, batch, 3);
        for (int b = 0; b < 3; ++b) {
            float solved[20] = {};
            for (int i = 0; i < 16; ++i) solved[i] = coefficients[i];
            for (int r = 0; r < 4; ++r) solved[16 + r] = rhsSets[b][r];
            EXPECT_EQ(SolveLinearSystem(solved, 5), prepared);
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(std::memcmp(&batch[b][r], &solved[16 + r], sizeof(float)), 0) << b << " " << r;
        }
    }
    EliminationSteps tooLarge;
    float big[30] = {};
    EXPECT_EQ(PrepareElimination(big, 6, tooLarge), 0);
    EXPECT_EQ(tooLarge.Completed, 0);
}
