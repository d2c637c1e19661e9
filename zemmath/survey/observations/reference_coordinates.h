#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/survey/observations/offset_setup.h>

namespace zem_math {

/// The results of `ComputeReferenceCoordinates`.
///@{
inline constexpr int kReferenceSolved = 0;
inline constexpr int kReferenceReductionFailed = 1; ///< An observation gave no plan position.
inline constexpr int kReferenceInvalidSetup = 2;
inline constexpr int kReferenceDegenerate = 3;  ///< Coincident points or parallel measured lines.
inline constexpr int kReferenceOnFirstLine = 4; ///< The instrument within 1 mm of the first line.
///@}

/// The four observed points of `setup` placed on their reference lines.
///
/// The observations become points in the instrument's own frame (plain polar points from the
/// origin with the circle's zero as North, the setup's scale on horizontal distances, height term
/// instrument height minus target height, no curvature or refraction). Their offsets are removed
/// along and across the REFERENCE azimuths, which is right only when the circle is ORIENTED, that
/// is when its readings are azimuths: with an arbitrary circle offsets give wrong points (0.1 m
/// offsets can cost 0.7 m). Offsets apply when any of the three is non-zero. Without offsets any
/// circle orientation serves.
///
/// The two measured lines are crossed; each point's signed distance from the crossing along its
/// line, its sense taken from the order of the reference azimuths and from the side flag, becomes
/// its distance from the corner along its reference line. The four distances replace
/// `result.lineParameters` and the four points are APPENDED to `result.referencePoints`, with the
/// height grade * distance + height where both are set for their line and unset otherwise.
///
/// Codes: `kReferenceInvalidSetup` when the corner has no plan position, the scale is within
/// 1e-12 of 0, there are not exactly four observations or a zenith angle exceeds 180 degrees;
/// `kReferenceReductionFailed` when an observation gives no plan position (a NaN distance);
/// `kReferenceDegenerate` when the two points of a line coincide in plan or the measured lines are
/// parallel; `kReferenceOnFirstLine`. On every code but `kReferenceSolved` the result is untouched.
///
/// Every stage writes lines to the trace log's reduction writer: for each observation
/// "local coord: ...", "offsets: ..." and "adjusted coord: ..." (twice when offsets were applied),
/// then "ref coord: ..." with the first four reference points of the result.
[[nodiscard]] ZEMMATH_API int ComputeReferenceCoordinates(const COffsetSetup& setup,
                                                          COffsetSetupResult& result);

} // namespace zem_math
