#include <zemmath/foundation/matrix/symmetric_inverse.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace zem_math {
namespace {

/// A stored factor element within this fraction of its column's scale of 0 contributes no term.
/// Relative, so that a matrix and its multiple by any positive number skip the same terms.
constexpr double kNegligibleFactor = 1e-15;
/// Progress is reported at rows that are multiples of this.
constexpr int kProgressRowStep = 16;
/// The largest progress value the inversion reports.
constexpr int kLargestProgress = 99;
constexpr int kNoRowFailed = 0;
/// The bits of `progressSpan` that give the inversion's share of the scale, in percent.
constexpr std::uint32_t kProgressSpanMask = 0xFFu;
/// The inversion reports in three phases of equal share.
constexpr double kProgressPhases = 3.0;

/// Whether `value` is negligible in a column whose elements have the magnitude `scale`.
bool negligible(double value, double scale) {
    return std::abs(value) <= kNegligibleFactor * scale;
}

/// The progress reports and cancellation requests of one inversion.
class Progress {
public:
    Progress(IProgressCallback* host, int n) : callback(host) {
        if (callback != nullptr) {
            base = callback->getProgress();
            third =
                static_cast<double>(callback->progressSpan & kProgressSpanMask) / kProgressPhases;
            const double order = n;
            unit = third / (order * order * order);
        }
    }

    /// Whether `row` (1-based) is one at which the phase reports.
    bool reportsAt(int row) const { return callback != nullptr && row % kProgressRowStep == 0; }

    /// True when the host asks to stop; otherwise reports `value`.
    bool cancelledElseReport(double value) {
        if (callback->isCancelled()) {
            return true;
        }
        const int rounded = static_cast<int>(std::lround(value));
        callback->setProgress(std::min(rounded, kLargestProgress));
        return false;
    }

    double cube(int k) const { return static_cast<double>(k) * k * k * unit; }

    IProgressCallback* callback;
    double base = 0.0;
    double third = 0.0;
    double unit = 0.0;
};

/// Work space of the inversion: the rows k < i with a non-negligible U(k, i), their values, a work
/// column, and a scale for each column of U, the square root of the matrix's diagonal element (the
/// elements of column j of U have the squared sum S(j, j)); the last phase keeps there the bound
/// of each row of U^-1 instead.
struct WorkSpace {
    explicit WorkSpace(int n)
        : rows(new (std::nothrow) int[static_cast<std::size_t>(n)]),
          values(new (std::nothrow) double[static_cast<std::size_t>(n)]),
          column(new (std::nothrow) double[static_cast<std::size_t>(n)]),
          scales(new (std::nothrow) double[static_cast<std::size_t>(n)]) {}

    bool allocated() const { return rows && values && column && scales; }

    std::unique_ptr<int[]> rows;
    std::unique_ptr<double[]> values;
    std::unique_ptr<double[]> column;
    std::unique_ptr<double[]> scales;
};

double* columnOf(double* packed, int j) {
    return packed + j * (j + 1) / 2;
}

/// w - u v, or w when u is negligible beside `scale`; subtracting +0 leaves every w as it is.
double lessTerm(double w, double u, double v, double scale) {
    return w - (negligible(u, scale) ? 0.0 : u * v);
}

/// Row i of the factorisation: U(i, i) and U(i, j) for j > i from the rows above. Each element
/// subtracts its terms in increasing order of k. Four columns at a time keep four independent
/// sums in flight; the result is the same. False, with row i untouched, when the pivot is not
/// above 0.
bool factoriseRow(double* packed, int n, int i, WorkSpace& work) {
    double* const columnI = columnOf(packed, i);
    const double* const scales = work.scales.get();
    int count = 0;
    double pivot = columnI[i];
    for (int k = 0; k < i; ++k) {
        if (!negligible(columnI[k], scales[i])) {
            work.rows[count] = k;
            work.values[count] = columnI[k];
            ++count;
            pivot -= columnI[k] * columnI[k];
        }
    }
    if (!(pivot > 0.0)) {
        return false;
    }
    const double reciprocal = 1.0 / std::sqrt(pivot);
    const int* const rows = work.rows.get();
    const double* const values = work.values.get();
    int j = i + 1;
    for (; j + 3 < n; j += 4) {
        double* const c0 = columnOf(packed, j);
        double* const c1 = columnOf(packed, j + 1);
        double* const c2 = columnOf(packed, j + 2);
        double* const c3 = columnOf(packed, j + 3);
        double w0 = c0[i];
        double w1 = c1[i];
        double w2 = c2[i];
        double w3 = c3[i];
        for (int t = 0; t < count; ++t) {
            const int k = rows[t];
            const double v = values[t];
            w0 = lessTerm(w0, c0[k], v, scales[j]);
            w1 = lessTerm(w1, c1[k], v, scales[j + 1]);
            w2 = lessTerm(w2, c2[k], v, scales[j + 2]);
            w3 = lessTerm(w3, c3[k], v, scales[j + 3]);
        }
        c0[i] = reciprocal * w0;
        c1[i] = reciprocal * w1;
        c2[i] = reciprocal * w2;
        c3[i] = reciprocal * w3;
    }
    for (; j < n; ++j) {
        double* const c = columnOf(packed, j);
        double w = c[i];
        for (int t = 0; t < count; ++t) {
            w = lessTerm(w, c[rows[t]], values[t], scales[j]);
        }
        c[i] = reciprocal * w;
    }
    columnI[i] = reciprocal;
    return true;
}

/// 0 when done, the failing 1-based row, or `kInversionCancelled`.
int factorise(double* packed, int n, WorkSpace& work, Progress& progress) {
    for (int j = 0; j < n; ++j) {
        work.scales[j] = std::sqrt(std::abs(columnOf(packed, j)[j]));
    }
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        if (progress.reportsAt(row) &&
            progress.cancelledElseReport(progress.third - progress.cube(n - row + 1) +
                                         progress.base)) {
            return kInversionCancelled;
        }
        if (!factoriseRow(packed, n, i, work)) {
            return row;
        }
    }
    return kNoRowFailed;
}

/// Replaces U by V = U^-1, column by column: column j is the sum over i < j of
/// -U(i, j) / U(j, j) times the finished column i of V.
bool invertFactor(double* packed, int n, WorkSpace& work, Progress& progress) {
    double* const w = work.column.get();
    for (int j = 1; j < n; ++j) {
        const int row = j + 1;
        if (progress.reportsAt(row) &&
            progress.cancelledElseReport(progress.cube(row) + progress.third + progress.base)) {
            return false;
        }
        double* const columnJ = columnOf(packed, j);
        const double reciprocal = columnJ[j];
        std::fill(w, w + j, 0.0);
        for (int i = 0; i < j; ++i) {
            if (negligible(columnJ[i], work.scales[j])) {
                continue;
            }
            const double c = -reciprocal * columnJ[i];
            const double* const columnI = columnOf(packed, i);
            for (int l = 0; l <= i; ++l) {
                w[l] += c * columnI[l];
            }
        }
        std::copy(w, w + j, columnJ);
    }
    return true;
}

/// Replaces V by V transpose(V); column i of V is still whole when step i adds its terms to the
/// columns before it. A term V(l, i) is skipped beside the diagonal element of its row, V(l, l):
/// the rows of V scale as the reciprocals of the matrix's diagonal, which may differ by many
/// orders of magnitude, while a column's diagonal element says nothing of its other rows.
bool multiplyByTranspose(double* packed, int n, WorkSpace& work, Progress& progress) {
    // The bound below which a term of row l is skipped, kept apart from the row's diagonal
    // element, which the steps change.
    double* const negligibleInRow = work.scales.get();
    for (int l = 0; l < n; ++l) {
        negligibleInRow[l] = kNegligibleFactor * std::abs(columnOf(packed, l)[l]);
    }
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        if (progress.reportsAt(row) &&
            progress.cancelledElseReport(progress.cube(row) + 2.0 * progress.third +
                                         progress.base)) {
            return false;
        }
        double* const columnI = columnOf(packed, i);
        for (int l = 0; l < i; ++l) {
            const double v = columnI[l];
            if (std::abs(v) <= negligibleInRow[l]) {
                continue;
            }
            double* const columnL = columnOf(packed, l);
            for (int q = 0; q <= l; ++q) {
                columnL[q] += columnI[q] * v;
            }
        }
        const double diagonal = columnI[i];
        for (int q = 0; q <= i; ++q) {
            columnI[q] *= diagonal;
        }
    }
    return true;
}

} // namespace

int CholeskyFactor(TSymmetricMatrix& S, double tolerance) {
    const int n = S.order;
    if (n < 1) {
        return 1;
    }
    WorkSpace work(n);
    if (!work.allocated()) {
        return 0;
    }
    Progress none(nullptr, n);
    if (factorise(S.data, n, work, none) != kNoRowFailed) {
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        if (columnOf(S.data, i)[i] > tolerance) {
            return 0;
        }
    }
    return 1;
}

int InvertPackedSymmetric(TSymmetricMatrix& S, IProgressCallback* callback) {
    const int n = S.order;
    if (n < 1) {
        return kInversionDone;
    }
    WorkSpace work(n);
    if (!work.allocated()) {
        return kInversionNoMemory;
    }
    Progress progress(callback, n);
    const int factorised = factorise(S.data, n, work, progress);
    if (factorised != kNoRowFailed) {
        return factorised;
    }
    if (!invertFactor(S.data, n, work, progress) ||
        !multiplyByTranspose(S.data, n, work, progress)) {
        return kInversionCancelled;
    }
    return kInversionDone;
}

} // namespace zem_math
