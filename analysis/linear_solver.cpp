// Gauss-Jordan solver of the support-moment equations and the two float pickers.
#include "analysis/analysis.h"

#include <cmath>

int32_t SolveLinearSystem(float *matrix, int32_t count) {
    const int n = count - 1;  // rows; column c of row r sits at c * n + r
    for (int i = 0; i < n; ++i) {
        const float pivot = matrix[i * n + i];
        // No pivot search: absent supports are the trailing rows, and their zero pivot ends the work.
        if (pivot == 0.0f || std::isnan(pivot)) return 0;
        for (int k = 0; k <= n; ++k)
            matrix[k * n + i] = static_cast<float>(static_cast<double>(matrix[k * n + i]) / pivot);
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const double factor = matrix[i * n + j];
            for (int k = 0; k <= n; ++k)
                matrix[k * n + j] = static_cast<float>(static_cast<double>(matrix[k * n + j]) -
                                                       factor * static_cast<double>(matrix[k * n + i]));
        }
    }
    return 1;
}

float MaxFloat(float a, float b) {
    if (a < b || std::isnan(a) || std::isnan(b)) return b;
    return a;
}

float MinFloat(float a, float b) {
    if (a >= b) return b;
    return a;
}
