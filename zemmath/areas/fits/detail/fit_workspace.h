#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace zem_math::detail {

/// The work arrays of a least-squares solution for two parameters over up to `rowCount` rows: the
/// design rows, the observations, the normal matrix, its right-hand side and the solution.
struct CFitWorkspace {
    explicit CFitWorkspace(std::size_t rowCount) : design(rowCount), observed(rowCount, 0.0) {}

    std::vector<std::array<double, 2>> design;
    std::vector<double> observed;
    std::array<std::array<double, 2>, 2> normal{};
    std::array<double, 2> rightHandSide{};
    std::array<double, 2> solution{};
};

/// Solves the normal equations of the first `rows` rows of `work` into `work.solution`, inverting
/// the normal matrix in place by Gauss-Jordan elimination without pivoting. An exactly zero pivot
/// clears `ok` (which the caller sets beforehand) and ends the inversion; the solution is formed
/// even then, from the partly inverted matrix.
void solveNormalEquations2(CFitWorkspace& work, std::size_t rows, bool& ok);

} // namespace zem_math::detail
