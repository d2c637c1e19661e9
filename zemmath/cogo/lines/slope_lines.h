#pragma once

/// \file
/// Cut and fill slopes in a cross-section plane, where x is the horizontal offset and y the height.
///
/// A slope is given by its RATIO, the horizontal run per unit of height, which must be positive: a
/// ratio of 0 means LEVEL here (not vertical, as in the road model). A cut slope rises from its
/// hinge, a fill slope falls; both run to the right of the hinge when `rightward` is set, else to
/// the left. A catch point counts as outward of the hinge, and a cut as above it (a fill as below
/// it), within 1e-9 m.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Result codes of `CrossSlopeLineWithPoints`.
inline constexpr int kNoCatchPoint = 0;
inline constexpr int kCatchOnCut = 1;
inline constexpr int kCatchOnFill = 2;

/// The direction (`dx`, `dy`) of a slope: (+-ratio, +-1), or (+-1, 0) for a ratio within 1e-12 of
/// 0.
ZEMMATH_API void DefineLineBySlope(double ratio, bool rising, bool rightward, double& dx,
                                   double& dy);

/// The catch points of the slopes from the hinge with the level line (found 1) and the vertical
/// line (found 2) through (`x`, `y`), each where one is found.
///
/// Where both slopes meet a line, the one whose catch point is nearer in height wins, the cut on a
/// tie: to `y` for the level line, to `y` + 1 for the vertical. The slope that the level line takes
/// is the only one offered to the vertical line. A found flag is only ever SET, never cleared:
/// clear both first. True when either flag is set.
[[nodiscard]] ZEMMATH_API bool CrossSlopeLines(double hingeX, double hingeY, bool rightward,
                                               double cutRatio, bool useCut, double fillRatio,
                                               bool useFill, double x, double y, double& x1,
                                               double& y1, bool& found1, double& x2, double& y2,
                                               bool& found2);

/// The catch point of the slopes from the hinge with the ground line through two points, and the
/// bearing of that line in DEGREES, 0 up and 90 for level ground to the right (two equal points
/// stand for level ground). Where both slopes meet it, the one nearer the height of the second
/// ground point wins, the cut on a tie. Returns `kCatchOnCut` or `kCatchOnFill` with the point
/// written, or `kNoCatchPoint` with it untouched.
[[nodiscard]] ZEMMATH_API int
CrossSlopeLineWithPoints(double hingeX, double hingeY, bool rightward, double cutRatio, bool useCut,
                         double fillRatio, bool useFill, double groundX1, double groundY1,
                         double groundX2, double groundY2, double& x, double& y, double& bearing);

} // namespace zem_math
