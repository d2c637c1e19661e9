#pragma once

/// \file
/// The result codes of the spatial constructions of cogo. Their azimuths run from the x axis
/// (North) towards the y axis (East), and their angles differ by header: DEGREES in
/// best_fit_plane.h, plane_equation.h and `ComputeSpatialAngle`, `CPlaneAngle`s in
/// `ComputeSpatialPolar` (both three_point_plane.h), RADIANS in vector_operations.h. None takes
/// east first.

namespace zem_math {

/// Result codes of the spatial constructions on `TCoord3`.
inline constexpr int kSpatialFailed = 0;
inline constexpr int kSpatialSolved = 1;
inline constexpr int kSpatialCollinear = 2; ///< Only from `Get3DCircleFrom3Points`.

} // namespace zem_math
