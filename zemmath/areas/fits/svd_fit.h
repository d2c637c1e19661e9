#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/cartesian_vector3.h>

#include <vector>

namespace zem_math {

/// One point known in two systems: the source point, then the target point it maps onto.
struct TVectorPair3 {
    TCartesianVector3 source;
    TCartesianVector3 target;
};

/// The fit modes of `calcSvdFit`; any other value fits in space as `kSvdFitSpace` does.
///@{
inline constexpr int kSvdFitPlan = 0;
inline constexpr int kSvdFitPlanAndHeight = 1;
inline constexpr int kSvdFitSpace = 2;
///@}

/// The status codes of `calcSvdFit`.
///@{
inline constexpr int kSvdFitMade = 0;
inline constexpr int kSvdFitDegenerate = 1;
inline constexpr int kSvdFitTooFewPairs = 2;
inline constexpr int kSvdFitBadHeight = 3;
///@}

/// The least-squares similarity (rotation, one scale, shift) that maps the sources of `pairs` onto
/// their targets, as a 4 x 4 matrix stored row by row in `result`: a point maps as
///
///     x' = m[0] x + m[1] y + m[2] z + m[3],  y' = m[4] x + ... + m[7],  z' = m[8] x + ... + m[11],
///
/// with the scale folded into the rotation block, m[12..14] = 0 and m[15] = 1.
///
/// - `kSvdFitPlan`: a similarity of (x, y); z maps to itself (m[10] = 1). Two pairs are solved in
///   closed form; more by the Umeyama method (centroids and the SVD of the cross-covariance).
/// - `kSvdFitPlanAndHeight`: the plan fit, and a separate fit z' = m[10] z + m[11] of the heights.
///   Equal source heights give height scale 1 and the shift of the mean heights.
/// - `kSvdFitSpace` (and any other value): a spatial similarity.
///
/// A best fit that is a reflection stays one: clearly mirrored data come back mirrored. Where the
/// points do not fix the handedness (collinear in the plan, or three pairs in space), the fit
/// is the proper rotation.
///
/// Returns `kSvdFitMade`; `kSvdFitTooFewPairs` for fewer than 3 pairs (except 2 in the plan);
/// `kSvdFitBadHeight` for a height that is not finite in the modes that use heights (tested
/// first); `kSvdFitDegenerate` for coincident sources, a zero scale, or a plan coordinate that is
/// not finite. On every failure `result` is untouched.
[[nodiscard]] ZEMMATH_API int calcSvdFit(int mode, const std::vector<TVectorPair3>& pairs,
                                         double result[16]);

/// The selectors of `estimateSimilarity`.
///@{
inline constexpr int kSimilarityPlan = 0;
inline constexpr int kSimilarityHeight = 1;
inline constexpr int kSimilaritySpace = 2;
///@}

/// The Umeyama least-squares similarity of the selected coordinates (x, y; z; or x, y, z) into
/// `result`: the UNSCALED rotation in the block (for heights m[0] = m[5] = m[10] = 1), the shift
/// in m[3], m[7], m[11], and the scale in m[15], for heights carrying the sign of the fit. Where
/// the source coordinates have no spread the scale is the sum of the singular values itself.
/// Always true.
ZEMMATH_API bool estimateSimilarity(int selector, const std::vector<TVectorPair3>& pairs,
                                    double result[16]);

} // namespace zem_math
