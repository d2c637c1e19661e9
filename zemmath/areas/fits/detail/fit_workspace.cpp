/*
 * Forms the 2 by 2 normal matrix and its right-hand side from the design rows, inverts the matrix
 * in place and multiplies it into the solution, all inside the caller's workspace.
 */
#include <zemmath/areas/fits/detail/fit_workspace.h>

namespace zem_math::detail {

void solveNormalEquations2(CFitWorkspace& work, std::size_t rows, bool& ok) {
    auto& n = work.normal;
    n = {};
    work.rightHandSide = {};
    for (std::size_t i = 0; i < rows; ++i) {
        const auto& row = work.design[i];
        for (int j = 0; j < 2; ++j) {
            for (int k = 0; k < 2; ++k) {
                n[j][k] += row[j] * row[k];
            }
            work.rightHandSide[j] += row[j] * work.observed[i];
        }
    }
    for (int p = 0; p < 2; ++p) {
        const double pivot = n[p][p];
        if (pivot == 0.0) {
            ok = false;
            break;
        }
        const int other = 1 - p;
        n[p][p] = 1.0 / pivot;
        n[p][other] /= pivot;
        // Saved before its cell is zeroed, because the loop below then builds that cell's share of
        // the inverse there: {{2, 0}, {0, 4}} ends as {{0.5, 0}, {0, 0.25}}.
        const double e = n[other][p];
        n[other][p] = 0.0;
        for (int k = 0; k < 2; ++k) {
            n[other][k] -= e * n[p][k];
        }
    }
    for (int j = 0; j < 2; ++j) {
        work.solution[j] = n[j][0] * work.rightHandSide[0] + n[j][1] * work.rightHandSide[1];
    }
}

} // namespace zem_math::detail
