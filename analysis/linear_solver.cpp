// Gauss-Jordan solver of the support-moment equations and the two float pickers.
#include "analysis/analysis.h"
#include "analysis/envelope_sampling.h"

#include <cmath>

namespace {

// Gauss-Jordan elimination; the pivots and factors are noted in steps when given.
int32_t SolveLinearSystemSteps(float *matrix, int32_t count, EliminationSteps *steps) {
    const int n = count - 1;  // rows; column c of row r sits at c * n + r
    for (int i = 0; i < n; ++i) {
        const float pivot = matrix[i * n + i];
        // No pivot search: absent supports are the trailing rows, and their zero pivot ends the work.
        if (pivot == 0.0f || std::isnan(pivot)) return 0;
        if (steps) {
            steps->Pivots[i] = pivot;
            steps->Completed = i + 1;
        }
        for (int k = 0; k <= n; ++k)
            matrix[k * n + i] = static_cast<float>(static_cast<double>(matrix[k * n + i]) / pivot);
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const double factor = matrix[i * n + j];
            if (steps) steps->Factors[i][j] = factor;
            for (int k = 0; k <= n; ++k)
                matrix[k * n + j] = static_cast<float>(static_cast<double>(matrix[k * n + j]) -
                                                       factor * static_cast<double>(matrix[k * n + i]));
        }
    }
    return 1;
}

}  // namespace

int32_t SolveLinearSystem(float *matrix, int32_t count) { return SolveLinearSystemSteps(matrix, count, nullptr); }

int32_t PrepareElimination(const float *matrix, int32_t count, EliminationSteps &steps) {
    const int n = count - 1;
    steps = EliminationSteps{};
    if (n > kEliminationMaxRows) return 0;  // refused: no steps
    steps.Rows = n;
    if (n <= 0) return 1;
    // A copy with a zero right-hand side: the other columns never read the last one, so they
    // evolve exactly as in the full solve.
    float work[kEliminationMaxRows * (kEliminationMaxRows + 1)] = {};
    for (int k = 0; k < n; ++k)
        for (int r = 0; r < n; ++r) work[k * n + r] = matrix[k * n + r];
    return SolveLinearSystemSteps(work, count, &steps);
}

void ApplyElimination(const EliminationSteps &steps, float (*rhs)[kEliminationMaxRows], int32_t count) {
    const int n = steps.Rows;
    for (int i = 0; i < steps.Completed; ++i) {
        const double pivot = steps.Pivots[i];
        for (int32_t b = 0; b < count; ++b) rhs[b][i] = static_cast<float>(static_cast<double>(rhs[b][i]) / pivot);
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const double factor = steps.Factors[i][j];
            for (int32_t b = 0; b < count; ++b)
                rhs[b][j] =
                    static_cast<float>(static_cast<double>(rhs[b][j]) - factor * static_cast<double>(rhs[b][i]));
        }
    }
}

QDM_WIDE_LANES void ApplyEliminationByRows(const EliminationSteps &steps, float *const *rows, size_t count) {
    const int n = steps.Rows;
    for (int i = 0; i < steps.Completed; ++i) {
        const double pivot = steps.Pivots[i];
        float *__restrict own = rows[i];
        for (size_t b = 0; b < count; ++b) own[b] = static_cast<float>(static_cast<double>(own[b]) / pivot);
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const double factor = steps.Factors[i][j];
            float *__restrict other = rows[j];
            for (size_t b = 0; b < count; ++b)
                other[b] = static_cast<float>(static_cast<double>(other[b]) - factor * static_cast<double>(own[b]));
        }
    }
}

float MaxFloat(float a, float b) {
    if (a < b || std::isnan(a) || std::isnan(b)) return b;
    return a;
}

float MinFloat(float a, float b) {
    if (a >= b) return b;
    return a;
}
