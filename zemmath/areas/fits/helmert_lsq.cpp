#include <zemmath/areas/fits/helmert_lsq.h>
#include <zemmath/areas/fits/packed_cholesky.h>

#include <array>
#include <cstddef>

namespace zem_math {

namespace {

constexpr int kParameterCount = 4;
/// The relative pivot tolerance handed to the packed inversion.
constexpr double kHelmertPivotTolerance = 1e-7;

using Vector4 = std::array<double, kParameterCount>;

/// Where the packed lower triangle keeps element (row, column), 0-based and column <= row.
std::size_t packedIndex(int row, int column) {
    const auto r = static_cast<std::size_t>(row);
    return (r + 1) * r / 2 + static_cast<std::size_t>(column) + 1;
}

struct NormalEquations {
    std::array<Vector4, kParameterCount> matrix{};
    Vector4 rightHandSide{};

    /// Adds the observation `observed` with the design row `row`.
    void add(const Vector4& row, double observed) {
        for (int i = 0; i < kParameterCount; ++i) {
            for (int j = 0; j < kParameterCount; ++j) {
                matrix[i][j] += row[i] * row[j];
            }
            rightHandSide[i] += row[i] * observed;
        }
    }
};

double mean(const double* values, int n) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        sum += values[i];
    }
    return sum / n;
}

} // namespace

int calcHelmertLsq(double result[4], const double* targetFirst, const double* targetSecond,
                   const double* sourceFirst, const double* sourceSecond, int n) {
    if (n < 1) {
        return 0;
    }
    // Sources about their first point and targets about their mean keep the normal matrix free of
    // the large products of grid coordinates; the shifts take both back at the end.
    const double meanX = mean(targetFirst, n);
    const double meanY = mean(targetSecond, n);
    const double x0 = sourceFirst[0];
    const double y0 = sourceSecond[0];
    NormalEquations normal;
    for (int i = 0; i < n; ++i) {
        const double x = sourceFirst[i] - x0;
        const double y = sourceSecond[i] - y0;
        normal.add({1.0, 0.0, x, -y}, targetFirst[i] - meanX);
        normal.add({0.0, 1.0, y, x}, targetSecond[i] - meanY);
    }
    std::array<double, kParameterCount*(kParameterCount + 1) / 2 + 1> packed{};
    for (int i = 0; i < kParameterCount; ++i) {
        for (int j = 0; j <= i; ++j) {
            packed[packedIndex(i, j)] = normal.matrix[i][j];
        }
    }
    if (invertCholesky(packed.data(), kParameterCount, kHelmertPivotTolerance) == 0) {
        return 0;
    }
    const auto inverse = [&](int i, int j) {
        return i > j ? packed[packedIndex(i, j)] : packed[packedIndex(j, i)];
    };
    Vector4 p{};
    for (int i = 0; i < kParameterCount; ++i) {
        for (int j = 0; j < kParameterCount; ++j) {
            p[i] += inverse(i, j) * normal.rightHandSide[j];
        }
    }
    const double a = p[2];
    const double b = p[3];
    result[0] = p[0] + meanX - (a * x0 - b * y0);
    result[1] = p[1] + meanY - (b * x0 + a * y0);
    result[2] = a;
    result[3] = b;
    return 1;
}

} // namespace zem_math
