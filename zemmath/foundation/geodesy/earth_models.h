#pragma once

/// \file
/// The figures of the earth that the geodetic functions share.

namespace zem_math {

/// The radius in metres of the sphere behind elevation factors and the correction for earth
/// curvature and refraction.
inline constexpr double kMeanEarthRadius = 6371000.0;

/// 1/(2R) and 1/R of that sphere, per metre: the factors of the correction of a sight for earth
/// curvature and refraction.
///@{
inline constexpr double kHalfEarthCurvature = 1.0 / (2.0 * kMeanEarthRadius);
inline constexpr double kEarthCurvature = 1.0 / kMeanEarthRadius;
///@}

/// The WGS84 ellipsoid: semi-major axis in metres and inverse flattening.
///@{
inline constexpr double kWgs84SemiMajorAxis = 6378137.0;
inline constexpr double kWgs84InverseFlattening = 298.257223563;
///@}

} // namespace zem_math
