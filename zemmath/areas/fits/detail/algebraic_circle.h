#pragma once

#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <vector>

namespace zem_math::detail {

/// An iterated fit has settled when its centre moves by no more than this in both coordinates,
/// in metres.
inline constexpr double kCentreSettled = EPSILON_MM;

/// A circle as the fits hold it: centre (first coordinate, second coordinate) and radius.
struct FitCircle {
    double centreX = 0.0;
    double centreY = 0.0;
    double radius = 0.0;
};

/// One step of the algebraic (Kasa) circle fit about the present centre, over the points at least
/// sqrt(`minimumSquaredDistance`) from it; the radius becomes the r.m.s. distance of all points.
/// False, with `circle` unchanged, for fewer than 3 points used, a singular system or a result that
/// is not finite (as from a point that is not). With
/// `relativeTest` the system also counts as singular when its determinant is at most 1e-12 of the
/// square of its trace, as it is for collinear points, whose absolute determinant at grid
/// coordinates is rounding of any size.
bool circleFitStep(const std::vector<C2DPoint>& points, double minimumSquaredDistance,
                   FitCircle& circle, bool relativeTest);

/// The algebraic circle through `points`: a first step about their mean, then steps that leave
/// out points within about 0.03 m of the centre, until the centre moves by at most 0.001 in both
/// coordinates (or a step fails). False, with `circle` unchanged, for fewer than 3 points,
/// collinear points, or no settling within 1000 steps.
bool algebraicCircle(const std::vector<C2DPoint>& points, FitCircle& circle);

} // namespace zem_math::detail
