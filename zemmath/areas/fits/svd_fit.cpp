/*
 * Turns point pairs into a 4 x 4 similarity matrix by way of centroids, a cross-covariance and its
 * SVD. calcSvdFit screens the pairs and picks the coordinates, estimateSimilarity solves for them,
 * and calcSvdFit then folds the scale into the rotation block. Until that step the scale travels
 * apart in element 15 and the shift already includes it, so both functions depend on this layout.
 * Two pairs in plan mode bypass the SVD. Matrices are built in local arrays and copied out at the
 * end, which leaves the caller's array unchanged on failure.
 */
#include <zemmath/areas/fits/svd_fit.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <Eigen/Dense>
#include <Eigen/SVD>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace zem_math {

namespace {

using Matrix16 = std::array<double, 16>;

/// Where a row-major 4 x 4 matrix keeps element (row, column).
std::size_t at4x4(int row, int column) {
    return 4 * static_cast<std::size_t>(row) + static_cast<std::size_t>(column);
}

/// A singular value at most this fraction of the largest does not fix the handedness.
constexpr double kUndeterminedHandedness = 1e-6;

double coordinate(const TCartesianVector3& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

/// The coordinates that a selector fits: their first index and count.
struct Selection {
    int first;
    int count;
};

// Any selector other than plan or height falls through to x, y and z.
Selection selectionOf(int selector) {
    if (selector == kSimilarityPlan) {
        return {0, 2};
    }
    if (selector == kSimilarityHeight) {
        return {2, 1};
    }
    return {0, 3};
}

// Needs at least one pair, for the reference point and the division. Values 5000000.1 and
// 5000000.3 are summed as 0 and 0.2, and the mean is 5000000.1 + 0.2 / 2 = 5000000.2.
Eigen::VectorXd centroid(const std::vector<TVectorPair3>& pairs, Selection s, bool target) {
    // About the first point, which keeps the digits of grid coordinates.
    const auto pick = [&](const TVectorPair3& pair, int i) {
        return coordinate(target ? pair.target : pair.source, s.first + i);
    };
    Eigen::VectorXd sum = Eigen::VectorXd::Zero(s.count);
    for (const TVectorPair3& pair : pairs) {
        for (int i = 0; i < s.count; ++i) {
            sum(i) += pick(pair, i) - pick(pairs.front(), i);
        }
    }
    Eigen::VectorXd mean(s.count);
    for (int i = 0; i < s.count; ++i) {
        mean(i) = pick(pairs.front(), i) + sum(i) / static_cast<double>(pairs.size());
    }
    return mean;
}

/// Makes the rotation proper where the points leave the handedness to rounding.
void chooseUndeterminedHandedness(Eigen::MatrixXd& u, Eigen::VectorXd& singular,
                                  const Eigen::MatrixXd& v) {
    const Eigen::Index last = singular.size() - 1;
    // The determinant is negative when u times v transposed is a reflection. Singular values come
    // in descending order, so the last is the smallest: with 100 and 0.00005 it is below the limit
    // of 0.0001 and the sign is free to choose. A larger last value means truly mirrored data,
    // which stay mirrored.
    if (last >= 1 && (u * v.transpose()).determinant() < 0.0 &&
        singular(last) <= kUndeterminedHandedness * singular(0)) {
        // Value and column change sign together, so their product still reproduces the covariance,
        // and the sum that forms the scale takes the value with its new sign.
        singular(last) = -singular(last);
        u.col(last) = -u.col(last);
    }
}

bool isFinitePlan(const TVectorPair3& pair) {
    return std::isfinite(pair.source.x) && std::isfinite(pair.source.y) &&
           std::isfinite(pair.target.x) && std::isfinite(pair.target.y);
}

bool hasBadHeight(const TVectorPair3& pair) {
    return !std::isfinite(pair.source.z) || !std::isfinite(pair.target.z);
}

/// The sum of the squared distances of the selected source coordinates from their centroid.
double sourceSpread(const std::vector<TVectorPair3>& pairs, Selection s) {
    const Eigen::VectorXd mean = centroid(pairs, s, false);
    double spread = 0.0;
    for (const TVectorPair3& pair : pairs) {
        for (int i = 0; i < s.count; ++i) {
            const double d = coordinate(pair.source, s.first + i) - mean(i);
            spread += d * d;
        }
    }
    return spread;
}

// Solves x' = a x + b y + u, y' = -b x + a y + v by least squares about the midpoints. Sources (0,
// 0), (2, 0) with targets (0, 0), (0, 2) give qq = 2, pp = 0, w = -2 and det = 4, hence a = 0 and
// b = -1, a quarter turn.
int twoPairPlanFit(const std::vector<TVectorPair3>& pairs, double* result) {
    const TVectorPair3& p = pairs[0];
    const TVectorPair3& q = pairs[1];
    const double mxs = (p.source.x + q.source.x) / 2.0;
    const double mys = (p.source.y + q.source.y) / 2.0;
    const double mxt = (p.target.x + q.target.x) / 2.0;
    const double myt = (p.target.y + q.target.y) / 2.0;
    double sx = 0, sy = 0, tx = 0, ty = 0, qq = 0, pp = 0, w = 0;
    for (const TVectorPair3* pair : {&p, &q}) {
        const double a = pair->source.x - mxs;
        const double b = pair->source.y - mys;
        const double c = pair->target.x - mxt;
        const double d = pair->target.y - myt;
        sx += a;
        sy += b;
        tx += c;
        ty += d;
        qq += a * a + b * b;
        pp += c * a + d * b;
        w += c * b - d * a;
    }
    // The coordinate sums are zero but for rounding, and keeping them corrects for it. The
    // determinant is then the squared distance between the two sources, so it vanishes when they
    // coincide.
    const double det = 2.0 * qq - sx * sx - sy * sy;
    if (isZero(det)) {
        return kSvdFitDegenerate;
    }
    const double a = (2.0 * pp - tx * sx - ty * sy) / det;
    const double b = (2.0 * w - tx * sy + ty * sx) / det;
    const double u = (qq * tx - pp * sx - w * sy) / det;
    const double v = (qq * ty - pp * sy + w * sx) / det;
    Matrix16 m{};
    m[0] = a;
    m[1] = b;
    // Moves the shift from the midpoints back to the coordinate origin; element 7 does the same
    // for y.
    m[3] = u + mxt - a * mxs - b * mys;
    m[4] = -b;
    m[5] = a;
    m[7] = v + myt + b * mxs - a * mys;
    m[10] = 1.0;
    m[15] = 1.0;
    std::copy(m.begin(), m.end(), result);
    return kSvdFitMade;
}

} // namespace

bool estimateSimilarity(int selector, const std::vector<TVectorPair3>& pairs, double result[16]) {
    const Selection s = selectionOf(selector);
    const Eigen::VectorXd sourceMean = centroid(pairs, s, false);
    const Eigen::VectorXd targetMean = centroid(pairs, s, true);
    Eigen::MatrixXd covariance = Eigen::MatrixXd::Zero(s.count, s.count);
    double spread = 0.0;
    Eigen::VectorXd source(s.count);
    Eigen::VectorXd target(s.count);
    for (const TVectorPair3& pair : pairs) {
        for (int i = 0; i < s.count; ++i) {
            source(i) = coordinate(pair.source, s.first + i) - sourceMean(i);
            target(i) = coordinate(pair.target, s.first + i) - targetMean(i);
        }
        // Target times source transposed, in this order, makes u times v transposed turn sources
        // onto targets; swapping the factors would give the inverse rotation.
        covariance += target * source.transpose();
        spread += source.squaredNorm();
    }
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(covariance,
                                                Eigen::ComputeThinU | Eigen::ComputeThinV);
    Eigen::MatrixXd u = svd.matrixU();
    Eigen::VectorXd singular = svd.singularValues();
    const Eigen::MatrixXd& v = svd.matrixV();
    if (s.count >= 2) {
        chooseUndeterminedHandedness(u, singular, v);
    }
    const Eigen::MatrixXd rotation = u * v.transpose();
    // Covariance and spread are both plain sums, so the number of pairs cancels. Heights -1 and 1
    // going to -3 and 3 give 6 / 2 = 3.
    double scale = isZero(spread) ? singular.sum() : singular.sum() / spread;
    const Eigen::VectorXd shift = targetMean - scale * rotation * sourceMean;

    Matrix16 m{};
    if (s.count == 1) {
        m[0] = m[5] = m[10] = 1.0;
        // Singular values are never negative, so for heights the sign sits in the 1 x 1 rotation.
        // It must move into the scale, because the block is stored as identity: targets 3 and -3
        // for sources -1 and 1 give -3.
        if (rotation(0, 0) < 0.0) {
            scale = -scale;
        }
        m[3] = targetMean(0) - scale * sourceMean(0);
    } else {
        for (int i = 0; i < s.count; ++i) {
            for (int j = 0; j < s.count; ++j) {
                m[at4x4(i, j)] = rotation(i, j);
            }
            m[at4x4(i, 3)] = shift(i);
        }
        if (s.count == 2) {
            m[10] = 1.0;
        }
    }
    m[15] = scale;
    std::copy(m.begin(), m.end(), result);
    return true;
}

int calcSvdFit(int mode, const std::vector<TVectorPair3>& pairs, double result[16]) {
    const bool plan = mode == kSvdFitPlan;
    const bool planAndHeight = mode == kSvdFitPlanAndHeight;
    if (pairs.size() < 3) {
        if (pairs.size() == 2 && plan) {
            return std::all_of(pairs.begin(), pairs.end(), isFinitePlan)
                       ? twoPairPlanFit(pairs, result)
                       : kSvdFitDegenerate;
        }
        return kSvdFitTooFewPairs;
    }
    // Heights are tested before plan coordinates, so a pair with both bad reports the height. Plan
    // mode ignores heights.
    if (!plan && std::any_of(pairs.begin(), pairs.end(), hasBadHeight)) {
        return kSvdFitBadHeight;
    }
    if (!std::all_of(pairs.begin(), pairs.end(), isFinitePlan)) {
        return kSvdFitDegenerate;
    }
    const Selection fitted =
        selectionOf(plan || planAndHeight ? kSimilarityPlan : kSimilaritySpace);
    // Coincident sources must stop here, since estimateSimilarity would accept them and return the
    // bare singular sum as the scale.
    if (isZero(sourceSpread(pairs, fitted))) {
        return kSvdFitDegenerate;
    }
    Matrix16 m{};
    estimateSimilarity(plan || planAndHeight ? kSimilarityPlan : kSimilaritySpace, pairs, m.data());
    // Coincident targets make the covariance and so the scale zero. The height step below also
    // divides by this value.
    if (isZero(m[15]) || !std::isfinite(m[15])) {
        return kSvdFitDegenerate;
    }
    if (planAndHeight) {
        Matrix16 h{};
        if (isZero(sourceSpread(pairs, selectionOf(kSimilarityHeight)))) {
            // Level sources: every height keeps its place above the mean.
            const Selection heights = selectionOf(kSimilarityHeight);
            h[3] = centroid(pairs, heights, true)(0) - centroid(pairs, heights, false)(0);
            h[15] = 1.0;
        } else {
            estimateSimilarity(kSimilarityHeight, pairs, h.data());
        }
        m[11] = h[3];
        // Divided by the plan scale because the folding below multiplies element 10 by it again:
        // plan scale 2 and height scale 3 store 1.5, which becomes 3. The height shift is final
        // and is not scaled.
        m[10] = h[15] / m[15];
    }
    if (!isZero(m[15] - 1.0)) {
        // Elements 3, 7 and 11 are left out because the shifts were computed with the scale
        // applied. Element 10 is scaled outside plan mode only, so that a plan fit keeps z as it
        // is.
        for (const std::size_t i : {0u, 1u, 4u, 5u, 8u, 9u}) {
            m[i] *= m[15];
        }
        if (!plan) {
            for (const std::size_t i : {2u, 6u, 10u}) {
                m[i] *= m[15];
            }
        }
        m[15] = 1.0;
    }
    std::copy(m.begin(), m.end(), result);
    return kSvdFitMade;
}

} // namespace zem_math
