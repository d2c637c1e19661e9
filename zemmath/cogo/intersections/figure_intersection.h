#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>

#include <cstdint>

namespace zem_math {

/// The tolerance with which the library intersects lines and circles.
inline constexpr double kFigureIntersectionTolerance = 1e-5;

/// The crossings of two figures, each an unbounded line (`isLine` set: a point on it and its
/// azimuth in radians) or a full circle (centre and radius). The results, their order and the
/// meaning of `tol` are those of line_circle_intersections.h. On success `out1` is a crossing, and
/// `out2` is another when `twoResults` is set.
///
/// A line with a NaN azimuth stands for its point alone, which is the result when it lies on the
/// other figure: within 0.0005 m of a line or `tol` of a circle. Two such points never meet.
///
/// With `verify` set, a crossing that lies 0.0005 m or more beside one of the lines is dropped.
/// False when no crossing remains.
[[nodiscard]] ZEMMATH_API bool
calcSegmentIntersection(TCoord3& out1, TCoord3& out2, bool& twoResults, const TCoord3& point1,
                        const double& value1, bool isLine1, const TCoord3& point2,
                        const double& value2, bool isLine2, bool verify, const double& tol);

/// The unbounded line or the full circle that carries an element of an alignment.
struct TPlaneFigure {
    static constexpr std::uint32_t kLine = 0;
    static constexpr std::uint32_t kCircle = 1;

    TCoord3 point;              ///< A point of the line, or the centre of the circle.
    double value = 0.0;         ///< The line's azimuth in radians, or the circle's radius.
    std::uint32_t flag = kLine; ///< Any value but `kLine` means a circle.
};

/// The points where two figures meet: `calcSegmentIntersection` with
/// `kFigureIntersectionTolerance` and without verification.
[[nodiscard]] ZEMMATH_API bool computeAlignmentJoin(TCoord3& out1, TCoord3& out2, bool& twoResults,
                                                    const TPlaneFigure& first,
                                                    const TPlaneFigure& second);

} // namespace zem_math
