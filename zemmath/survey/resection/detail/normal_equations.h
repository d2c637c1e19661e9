#pragma once

#include <cstdint>

namespace zem_math::detail {

/// The packed index of the entry (row, column) of a lower triangle, both 0-based, row >= column:
/// (0,0), (1,0), (1,1), (2,0), ...
[[nodiscard]] constexpr std::int32_t packedIndex(std::int32_t row, std::int32_t column) {
    return row * (row + 1) / 2 + column;
}

/// Adds one observation equation a x = l of standard deviation `sigma` to the packed normal
/// matrix and the right-hand side of `parameters` unknowns.
void accumulateNormals(double* normals, double* rhs, std::int32_t parameters, double misclosure,
                       const double* coefficients, double sigma);

/// The packed Cholesky solver of the resection, by stages:
/// 1 factorisation (a pivot at most `pivotTolerance` times its diagonal counts as singular, is
///   stored as 0 and adds to `singular`; the factor's diagonal holds the inverse roots),
/// 2 forward substitution (the squares of the reduced right-hand side are taken from the entry
///   after the last parameter),
/// 3 back substitution (the right-hand side then holds the solution),
/// 4 inversion of the triangular factor,
/// 5 their product (the packed matrix then holds the inverse of the normal matrix).
/// Stages run from `firstStage` to `lastStage`; rows from `firstRow` (1-based) on are factorised,
/// earlier ones count as done. A parameter with a singular pivot gets solution 0 and cofactors 0.
void solveResectionNormals(std::int32_t firstStage, std::int32_t lastStage, double* normals,
                           double* rhs, std::int32_t parameters, double pivotTolerance,
                           std::int32_t* singular, std::int32_t firstRow);

} // namespace zem_math::detail
