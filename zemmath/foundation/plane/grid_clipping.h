#pragma once

/// \file
/// Clipping segments and rays that start at integer grid points (pixels or raster cells) to a band
/// of grid rows or columns, and to a grid rectangle, with integer results.
///
/// A grid point is a `TVector<int, 2>` (first, second). Targets are real points. Bounds are
/// inclusive. Every crossing is converted to an integer by **truncation towards zero**, saturating
/// at the limits of int, so a clipped end lies within one cell of the true line, on the side of
/// zero. A routine named for the second coordinate has a twin ending in `Int` (or `X`) that does
/// the same for the first coordinate.
///
/// No routine writes its outputs when it returns false, unless it says so.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/vector.h>

namespace zem_math {

using TGridPoint = TVector<int, 2>;

/// A grid rectangle: four ints in this order, the bounds included.
struct TGridRectangle {
    int minFirst = 0;
    int minSecond = 0;
    int maxFirst = 0;
    int maxSecond = 0;
};

/// Exchanges the two coordinates of `point`.
ZEMMATH_API void swap(TGridPoint& point);

/// Where the line from (x1, y1) through (x2, y2) reaches the second coordinate `y`: its fraction
/// `t` of the way (beyond the second point when above 1) and its first coordinate `x`. False when
/// y2 - y1 is within 1e-12 of zero (`t` is then 0), or when `t` is negative (`t` is then written,
/// `x` is not); also false when `t` or `x` would be NaN. `t` may be null.
[[nodiscard]] ZEMMATH_API bool gridInterpolate(double x1, double y1, double x2, double y2, double y,
                                               double& x, double* t);
/// The same for the first coordinate `x`, giving the second coordinate `y`.
[[nodiscard]] ZEMMATH_API bool gridInterpolateX(double x1, double y1, double x2, double y2,
                                                double x, double& y, double* t);

/// The grid point where the line from `p` towards (`targetFirst`, `targetSecond`) has the second
/// coordinate `k`. Without `t` the crossing must lie between `p` and the target; with it any point
/// ahead of `p` counts, and `t` tells how far along it lies.
[[nodiscard]] ZEMMATH_API bool rasterClipX(const TGridPoint& p, double targetFirst,
                                           double targetSecond, int k, TGridPoint& out, double* t);
/// The same where the first coordinate is `k`.
[[nodiscard]] ZEMMATH_API bool rasterClipXInt(const TGridPoint& p, double targetFirst,
                                              double targetSecond, int k, TGridPoint& out,
                                              double* t);

/// The part of the segment p0-p1 with lo <= second <= hi, in the order of p0 and p1. False when
/// both ends lie beyond the same bound. Either end may be the one below the band.
[[nodiscard]] ZEMMATH_API bool rasterClipY(const TGridPoint& p0, const TGridPoint& p1,
                                           TGridPoint& out0, TGridPoint& out1, int lo, int hi);
/// The same for the band lo <= first <= hi.
[[nodiscard]] ZEMMATH_API bool rasterClipYInt(const TGridPoint& p0, const TGridPoint& p1,
                                              TGridPoint& out0, TGridPoint& out1, int lo, int hi);

/// Replaces the segment p0-p1 by its part inside `rectangle`. False, with both points left as
/// they were, when it misses the rectangle.
[[nodiscard]] ZEMMATH_API bool rasterClip(TGridPoint& p0, TGridPoint& p1,
                                          const TGridRectangle& rectangle);

/// The part of the ray from `p` through (`targetFirst`, `targetSecond`), which goes on without end
/// beyond the target, with lo <= second <= hi: from `out0` to `out1`. When the ray runs along the
/// band (its second coordinate changes by no more than 1e-12) the result only tells whether `p`
/// lies in the band, and the outputs are **not written**. A ray that merely starts on a bound and
/// leaves the band is false. On false the outputs may have been written.
[[nodiscard]] ZEMMATH_API bool gridClipAxis(const TGridPoint& p, double targetFirst,
                                            double targetSecond, TGridPoint& out0, TGridPoint& out1,
                                            int lo, int hi);
/// The same for the band lo <= first <= hi.
[[nodiscard]] ZEMMATH_API bool gridClipAxisInt(const TGridPoint& p, double targetFirst,
                                               double targetSecond, TGridPoint& out0,
                                               TGridPoint& out1, int lo, int hi);

/// The part of the ray from `p` through (`targetFirst`, `targetSecond`) inside `rectangle`, from
/// `out0` to `out1`: the cells a host walks. False when the target is `p` (within 1e-12) or the
/// ray misses the rectangle; the outputs may then have been written.
[[nodiscard]] ZEMMATH_API bool gridWalkCells(const TGridPoint& p, double targetFirst,
                                             double targetSecond, TGridPoint& out0,
                                             TGridPoint& out1, const TGridRectangle& rectangle);

/// `gridWalkCells` for the ray from `p` in the direction `angle` (radians), which is measured
/// **from the second axis towards the first**, unlike `CPlaneAngle`.
[[nodiscard]] ZEMMATH_API bool gridEntryFromPointAngle(const TGridPoint& p, double angle,
                                                       TGridPoint& out0, TGridPoint& out1,
                                                       const TGridRectangle& rectangle);

} // namespace zem_math
