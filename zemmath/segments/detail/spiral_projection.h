#pragma once

#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/curves/curve_param_types.h>
#include <zemmath/segments/spirals/cubic_parabola_law.h>
#include <zemmath/segments/spirals/spiral_law.h>

#include <cmath>

namespace zem_math::detail {

/// A curve of monotone curvature, as the nearest-foot search reads it. Distances s run over
/// [0, length]; the curve need not be parametrised by arc length exactly, but its speed |dC/ds|
/// must not exceed the outline's `speed`.
class SpiralShape {
public:
    /// What the search reads once.
    struct Outline {
        double length;
        double startCurvature;
        double endCurvature;
        /// A bound of |d curvature / ds| over the whole curve.
        double curvatureRate;
        /// A bound of |dC/ds|.
        double speed;
        /// True when the curvature changes at one rate all along, as on a clothoid.
        bool steadyRate;
        /// That rate, signed, d curvature / ds; 0 where it is not steady.
        double change;
    };

    virtual ~SpiralShape() = default;

    virtual Outline outline() const = 0;
    /// The point at s; false when it cannot be computed.
    virtual bool pointAt(double s, C2DPoint& point) const = 0;
    /// The point, the direction in radians (0 at the start) and the signed curvature (positive
    /// where the direction grows) at s; false when the point cannot be computed.
    virtual bool frameAt(double s, C2DPoint& point, double& radians, double& curvature) const = 0;
    /// The signed curvature at s.
    virtual double curvatureAt(double s) const = 0;
};

/// The nearest point of a curve to a point.
struct SpiralFoot {
    double distance = 0.0;  ///< along the curve, in [0, length]
    double along = 0.0;     ///< (point - foot) along the tangent at the foot
    double across = 0.0;    ///< (point - foot) across it, positive towards a growing direction
    double fromCurve = 0.0; ///< |point - foot|
};

/// The nearest point of `shape` to `point`, ends included, wherever the point lies (far inside a
/// spiral, or beside a spiral that winds). A curve of monotone curvature has at most a few local
/// minima of the distance; they are bracketed by bounds of the curvature and of the distance over
/// halved pieces, and each is found by Newton steps on the osculating circle from the middle of
/// its piece, with bisection where a step leaves its bracket. The distance is the least within
/// 1e-10 m, the foot within 1e-10 m of a foot of that distance. False, with `foot` untouched, for
/// a point or length that is not finite, a point that cannot be computed, or a search that cannot
/// settle (a point at the centre of a curve that is almost a circle).
[[nodiscard]] bool findNearestFoot(const SpiralShape& shape, const C2DPoint& point,
                                   SpiralFoot& foot);

/// A spiral primitive (`CCurveGeomSpiralBase` or `CCurveGeomSpiral`) as a `SpiralShape`, for a
/// spiral that is valid: it reads the law's constants and points without checking them again.
template <class Spiral>
class SpiralShapeOf final : public SpiralShape {
public:
    explicit SpiralShapeOf(const Spiral& shaped) : spiral(shaped) {}

    /// The curvature rate is 1 / |R L| for the clothoid and 6 |k| for the cubic parabola, whose
    /// curvature 6 k x / (1 + 9 k^2 x^4)^1.5 grows no faster than that with x, nor x faster than
    /// s; its abscissa series leaves its speed within 7e-4 of 1 (1e-4 from R/L 1.6 on). The
    /// clothoid's end curvatures are its law distances there over R L, negated on a leaving
    /// spiral, as its curvature is everywhere.
    Outline outline() const override {
        const CSpiralLaw& law = spiral.getLaw();
        const double length = spiral.getTotalLength();
        Outline made{length, 0.0, 0.0, 0.0, 1.0, true, 0.0};
        if (law.getType() == kSpiralLawCubicParabola) {
            made.startCurvature = spiral.getCurvatureAt(0.0);
            made.endCurvature = spiral.getCurvatureAt(length);
            made.curvatureRate =
                6.0 * std::abs(static_cast<const CCubicParabolaLaw&>(law).getCoefficient());
            made.speed = 1.001;
            made.steadyRate = false;
            return made;
        }
        const double constant = law.getCurvatureConstant();
        if (!isZero(constant)) {
            const double signedConstant = spiral.isIn() ? constant : -constant;
            made.startCurvature = spiral.lawDistanceAt(0.0) / signedConstant;
            made.endCurvature = spiral.lawDistanceAt(length) / signedConstant;
            // The law distance runs against the spiral on a leaving one, which negates both.
            made.change = 1.0 / constant;
        }
        const double size = std::abs(constant);
        made.curvatureRate = size > 0.0 ? 1.0 / size : 0.0;
        return made;
    }
    /// The search samples only within [0, length].
    bool pointAt(double s, C2DPoint& point) const override {
        return spiral.getPointAtInRange(s, point.x, point.y);
    }
    bool frameAt(double s, C2DPoint& point, double& radians, double& curvature) const override {
        if (!spiral.getPointAtInRange(s, point.x, point.y)) {
            return false;
        }
        radians = spiral.GetDirectionDegAt(s) * kRadiansPerDegree;
        curvature = spiral.getCurvatureAt(s);
        return true;
    }
    double curvatureAt(double s) const override { return spiral.getCurvatureAt(s); }

private:
    const Spiral& spiral;
};

} // namespace zem_math::detail
