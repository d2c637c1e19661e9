#include <zemmath/areas/fits/packed_cholesky.h>

#include <cmath>
#include <cstddef>

namespace zem_math {

namespace {

/// The smallest root of a pivot, and the smallest diagonal element of L, that the inversion takes.
constexpr double kSmallestPivotRoot = 1e-12;

/// Position of element (i, j), 1 <= j <= i, in the packed lower triangle counted from 1.
std::ptrdiff_t at(int i, int j) {
    return static_cast<std::ptrdiff_t>(i) * (i - 1) / 2 + j;
}

bool factorise(double* a, int n, double tolerance) {
    double root = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double allowance = std::abs(tolerance * a[at(i, i)]);
        for (int j = i; j <= n; ++j) {
            double x = a[at(j, i)];
            for (int k = 1; k < i; ++k) {
                x -= a[at(j, k)] * a[at(i, k)];
            }
            if (j == i) {
                if ((x <= allowance && x <= 0.0) || x < 0.0) {
                    return false;
                }
                root = std::sqrt(x);
                if (root < kSmallestPivotRoot) {
                    return false;
                }
                a[at(i, i)] = root;
            } else {
                a[at(j, i)] = x / root;
            }
        }
    }
    return true;
}

/// Replaces L by its inverse, which is lower triangular as well. Row i of the inverse needs only
/// the rows above it and the factor's own row i, read left to right before it is overwritten.
bool invertTriangle(double* a, int n) {
    for (int i = 1; i <= n; ++i) {
        if (std::abs(a[at(i, i)]) < kSmallestPivotRoot) {
            return false;
        }
    }
    for (int i = 1; i <= n; ++i) {
        a[at(i, i)] = 1.0 / a[at(i, i)];
        for (int j = 1; j < i; ++j) {
            double sum = 0.0;
            for (int k = j; k < i; ++k) {
                sum += a[at(i, k)] * a[at(k, j)];
            }
            a[at(i, j)] = -sum * a[at(i, i)];
        }
    }
    return true;
}

/// Replaces L^-1 by L^-T L^-1, column by column; what a column still needs lies below or right.
void multiplyTransposed(double* a, int n) {
    for (int i = 1; i <= n; ++i) {
        for (int j = i; j <= n; ++j) {
            double sum = 0.0;
            for (int k = j; k <= n; ++k) {
                sum += a[at(k, j)] * a[at(k, i)];
            }
            a[at(j, i)] = sum;
        }
    }
}

} // namespace

int invertCholesky(double* packed, int n, double tolerance) {
    if (n < 1) {
        return 1;
    }
    if (!factorise(packed, n, tolerance) || !invertTriangle(packed, n)) {
        return 0;
    }
    multiplyTransposed(packed, n);
    return 1;
}

} // namespace zem_math
