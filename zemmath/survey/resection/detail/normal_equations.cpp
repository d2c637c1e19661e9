/*
 * Builds weighted normal equations one observation at a time and solves them in place by a
 * Cholesky factorisation of the packed lower triangle. The caller picks a range of stages that
 * share the same two arrays: factorise, forward and backward substitution, then inversion of the
 * factor and the product that gives the inverse of the normal matrix. Each stage reads what the
 * earlier ones left, so their order matters. The factor's diagonal is stored as reciprocals, which
 * turns the divisions of the later stages into multiplications.
 */
#include <zemmath/survey/resection/detail/normal_equations.h>

#include <cmath>

namespace zem_math::detail {

namespace {

/// The largest system solved: the resection's five parameters.
constexpr std::int32_t kMostParameters = 5;

// Works row by row; `firstRow` counts from 1, and rows before it must already hold their factor.
// The matrix (4; 2, 5) becomes (0.5; 1, 0.5), the diagonal entries being 1/2 and 1/2.
void factorise(double* n, std::int32_t parameters, double pivotTolerance, std::int32_t* singular,
               std::int32_t firstRow) {
    for (std::int32_t k = firstRow - 1; k < parameters; ++k) {
        for (std::int32_t j = 0; j < k; ++j) {
            double sum = n[packedIndex(k, j)];
            for (std::int32_t m = 0; m < j; ++m) {
                sum -= n[packedIndex(k, m)] * n[packedIndex(j, m)];
            }
            n[packedIndex(k, j)] = sum * n[packedIndex(j, j)];
        }
        const double diagonal = n[packedIndex(k, k)];
        double pivot = diagonal;
        for (std::int32_t m = 0; m < k; ++m) {
            pivot -= n[packedIndex(k, m)] * n[packedIndex(k, m)];
        }
        // The test is relative to the original diagonal, so it does not depend on the unit of the
        // parameter. A parameter without any observation has diagonal 0 and ends here too.
        if (pivot <= pivotTolerance * diagonal) {
            if (singular != nullptr) {
                // Only added to, never reset, so the count starts from the caller's value.
                ++*singular;
            }
            // A zero reciprocal drops the parameter: its column in later rows, its solution and
            // its row and column of the inverse all become 0, with no division by zero.
            n[packedIndex(k, k)] = 0.0;
        } else {
            n[packedIndex(k, k)] = 1.0 / std::sqrt(pivot);
        }
    }
}

// With the factor above, the right side (8, 10) becomes (4, 3).
void forward(const double* n, double* rhs, std::int32_t parameters) {
    double squares = 0.0;
    for (std::int32_t k = 0; k < parameters; ++k) {
        double sum = rhs[k];
        for (std::int32_t j = 0; j < k; ++j) {
            sum -= n[packedIndex(k, j)] * rhs[j];
        }
        rhs[k] = sum * n[packedIndex(k, k)];
        squares += rhs[k] * rhs[k];
    }
    // `rhs` needs one entry beyond the parameters. If that holds the weighted square sum of the
    // misclosures, it now holds that of the residuals.
    rhs[parameters] -= squares;
}

// Runs from the last parameter up, since each one needs those after it: (4, 3) becomes the
// solution (1.25, 1.5).
void backward(const double* n, double* rhs, std::int32_t parameters) {
    for (std::int32_t k = parameters - 1; k >= 0; --k) {
        double sum = rhs[k];
        for (std::int32_t i = k + 1; i < parameters; ++i) {
            sum -= n[packedIndex(i, k)] * rhs[i];
        }
        rhs[k] = sum * n[packedIndex(k, k)];
    }
}

/// The factor R has diagonal 1 / (stored diagonal) and the stored entries below; its inverse is
/// lower triangular too, with the stored diagonal.
void invertFactor(double* n, std::int32_t parameters) {
    // A separate triangle, because the sums below still read the factor's entries.
    double inverse[kMostParameters * (kMostParameters + 1) / 2] = {};
    for (std::int32_t k = 0; k < parameters; ++k) {
        inverse[packedIndex(k, k)] = n[packedIndex(k, k)];
        for (std::int32_t j = 0; j < k; ++j) {
            double sum = 0.0;
            for (std::int32_t m = j; m < k; ++m) {
                sum += n[packedIndex(k, m)] * inverse[packedIndex(m, j)];
            }
            inverse[packedIndex(k, j)] = -n[packedIndex(k, k)] * sum;
        }
    }
    for (std::int32_t i = 0; i < packedIndex(parameters, 0); ++i) {
        n[i] = inverse[i];
    }
}

/// N^-1 = R^-T R^-1 from the packed inverse factor.
void multiplyInverse(double* n, std::int32_t parameters) {
    double product[kMostParameters * (kMostParameters + 1) / 2] = {};
    for (std::int32_t i = 0; i < parameters; ++i) {
        for (std::int32_t j = 0; j <= i; ++j) {
            double sum = 0.0;
            // Rows above i hold nothing in column i of a lower triangle, so the sum starts at i.
            for (std::int32_t k = i; k < parameters; ++k) {
                sum += n[packedIndex(k, i)] * n[packedIndex(k, j)];
            }
            product[packedIndex(i, j)] = sum;
        }
    }
    for (std::int32_t i = 0; i < packedIndex(parameters, 0); ++i) {
        n[i] = product[i];
    }
}

} // namespace

void accumulateNormals(double* normals, double* rhs, std::int32_t parameters, double misclosure,
                       const double* coefficients, double sigma) {
    // Weights are inverse variances: sigma 0.5 gives weight 4. Sigma must not be 0.
    const double weight = 1.0 / (sigma * sigma);
    for (std::int32_t k = 0; k < parameters; ++k) {
        rhs[k] += coefficients[k] * weight * misclosure;
        for (std::int32_t j = 0; j <= k; ++j) {
            normals[packedIndex(k, j)] += coefficients[j] * coefficients[k] * weight;
        }
    }
}

// Stages 2 and 3 must run before stage 4, which overwrites the factor they read; stage 5 expects
// the result of stage 4. A factor kept from stage 1 can serve further right sides through stages 2
// to 3.
void solveResectionNormals(std::int32_t firstStage, std::int32_t lastStage, double* normals,
                           double* rhs, std::int32_t parameters, double pivotTolerance,
                           std::int32_t* singular, std::int32_t firstRow) {
    // The scratch triangles have room for `kMostParameters` rows; outside that range the arrays
    // and the singular count stay as they were.
    if (parameters < 1 || parameters > kMostParameters) {
        return;
    }
    for (std::int32_t stage = firstStage; stage <= lastStage; ++stage) {
        switch (stage) {
        case 1:
            factorise(normals, parameters, pivotTolerance, singular, firstRow < 1 ? 1 : firstRow);
            break;
        case 2:
            forward(normals, rhs, parameters);
            break;
        case 3:
            backward(normals, rhs, parameters);
            break;
        case 4:
            invertFactor(normals, parameters);
            break;
        case 5:
            multiplyInverse(normals, parameters);
            break;
        default:
            break;
        }
    }
}

} // namespace zem_math::detail
