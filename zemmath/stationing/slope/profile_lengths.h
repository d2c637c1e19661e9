#pragma once

/// \file
/// Slope stationing measures chainage along the spatial line of an alignment instead of along its
/// horizontal projection. The functions of `Math3DStn` compute it from a horizontal alignment and
/// a profile (a vertical alignment) and keep no state: every call walks the profile again, so the
/// host may edit its alignments between calls.
///
/// The profile model:
/// - Every straight grade element (type `EAlntVeSegment`) of horizontal length L (metres) and
///   height difference dz = end height - start height (0 when either height is NaN) has the slope
///   length s = sqrt(L^2 + dz^2) and the slope excess s - L.
/// - A sloped element has L and dz non-zero, a flat one dz zero, a vertical step L zero and dz
///   non-zero (1e-12). Along a step slope chainage grows by |dz| while horizontal chainage stands.
/// - Curved elements (parabolas, arcs and PVI elements) have no slope length: every measurement
///   refuses them with the trace line "(elem_ptr->getType() == EAlntVeSegment) should be true."
///   once per element and call, and every sum skips them. A PVI profile therefore floods the log.
/// - An element is measured when it exists and its horizontal length is defined; the first and
///   last measured elements bound every walk.
/// - `CVertAlntBase::kNoElement` (all 32 bits set) is the index of no element.
///
/// Pointers may be null. Results go to out-parameters, which are left as passed unless a function
/// says otherwise; the result is true on success.

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

class CAlntBase;
class CVertAlntBase;
class CAlignment2DPolyLine;
class CAlntProfilePolyLine;

namespace Math3DStn {

/// The profile's element count; true when it is neither 0 nor `kNoElement`. False, writing
/// nothing, for a null profile.
ZEMMATH_API bool GetNumberOfElements(const CVertAlntBase* pVert, std::uint32_t& num_elements);

/// The horizontal length of any alignment, metres; false for null or an undefined length.
ZEMMATH_API bool Get2DLength(const CAlntBase* alignment, double& length);

/// L, dz and s of element `index` (metres). False for a null profile (with a trace line), a bad
/// index or element, an undefined length (L written as soon as the element answers), a curved
/// element (trace line), and a degenerate element (L and dz within 1e-12 of 0; outputs written).
ZEMMATH_API bool GetVertSegmentLengths(const CVertAlntBase* pVert, std::uint32_t index,
                                       double& horzLength, double& heightDiff, double& slopeLength);

/// Horizontal and slope length of an alignment, metres. The horizontal length is `pHorz`'s, or
/// the sum of the measured elements' L when `pHorz` has none. The slope length sums the measured
/// straight elements only, so it is shorter than the horizontal one where the profile covers less.
/// With a horizontal length and a profile that cannot be counted, both are the horizontal length.
/// False (trace line) when `pHorz` has no length and `pVert` is null, or when neither answers;
/// false, writing nothing, when a sum overflows.
ZEMMATH_API bool GetAlignmentLength(const CAlntBase* pHorz, const CVertAlntBase* pVert,
                                    double& alignment_len_2d, double& alignment_len_3d);

/// The sum of the slope lengths of the measured elements (0 when none); false, writing nothing,
/// when the count fails or the sum overflows.
ZEMMATH_API bool Get3DLength(const CVertAlntBase* pVert, double& slopeLength);

/// The first and the last measured element. False when the count fails or none is measured;
/// `start_index` may be written when only the second search fails.
ZEMMATH_API bool GetStartAndEndIndexes(const CVertAlntBase* pVert, std::uint32_t& start_index,
                                       std::uint32_t& end_index);

/// The start height of the first element that exists (0 when unset), measured or not. False when
/// the count fails (nothing written) or no element exists (height 0).
ZEMMATH_API bool GetStartHeight(const CVertAlntBase* pVert, double& height);

/// The start height of the first and the end height of the last measured element, each 0 when
/// unset. False when the count fails or no element is measured.
ZEMMATH_API bool GetStartAndEndHeights(const CVertAlntBase* pVert, double& startHeight,
                                       double& endHeight);

/// Whether element `index` is a vertical step by the profile's wider test: |L| <= 1e-4 and the
/// heights differ by more than 1e-4.
ZEMMATH_API bool IsElementVerticalStep(const CVertAlntBase* pVert, std::uint32_t index);

/// True when every element is a vertical step; `totalRise` sums the signed dz of the measured
/// elements, and is 0 when the answer is false.
ZEMMATH_API bool isProfileVertical(const CVertAlntBase* pVert, double& totalRise);

/// `value` kept within the interval spanned by the two bounds, in either order (1e-12).
ZEMMATH_API double GetFencedValue(double value, double boundA, double boundB);

/// `height` kept within the height range of the run of consecutive vertical steps that holds
/// element `index`: from the run's first start height to its last end height. Unchanged when
/// the element is no step; 0 when the count fails.
ZEMMATH_API double GetClampedStepHeight(const CVertAlntBase* pVert, std::uint32_t index,
                                        double height);

/// Carries the profile beyond its start (`atStart`) or end by the slope distance `distance`
/// along element `index`: `chainage` becomes the horizontal chainage reached, and the caller's
/// accumulators `excess` (slope minus horizontal) and `rise` (height climbed on a step) change by
/// what the extension adds. Writes nothing when the element cannot be measured.
ZEMMATH_API void GetLengths(double distance, double& chainage, double& excess, double& rise,
                            const CVertAlntBase* pVert, std::uint32_t index, bool atStart);

/// The chainage of plan sample `pointIndex`: its station, or with `slope` (and a profile with at
/// least as many boundaries as the plan) the sum of the chords of the spatial line through the
/// element boundaries up to it, counted from the first boundary's station; `skipLast` leaves the
/// last boundary out. A sample that is no boundary keeps its station. False, writing nothing,
/// without a plan boundary or for a point or boundary index outside the samples.
ZEMMATH_API bool GetDistanceOnPolyLine(double& distance, std::int32_t pointIndex, bool slope,
                                       bool skipLast, const CAlignment2DPolyLine* plan,
                                       const CAlntProfilePolyLine* profile);

} // namespace Math3DStn
} // namespace zem_math
