#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/scalar/tolerance.h>

namespace zem_math {

/// The shape of one kind of transition curve in its own frame: from the tangent point (curvature
/// 0) at the origin, along the first axis x, to the point at length L where the radius reaches R.
/// A positive R turns towards the second axis y (the direction grows); a negative one the other
/// way. Distances are metres from the tangent point; a distance up to 0.001 m outside [0, L] is
/// taken as the nearer end.
///
/// A law is valid once a set-up succeeded; every set-up begins with `reset`, so a failed one
/// leaves the law reset, and queries on it give 0 (false for `getPointAt`, true for `checkStep`).
/// Queries fill caches: a law must not be read from two threads at once.
class ZEMMATH_API CSpiralLaw {
public:
    ZEMMATH_CLASS_ALLOCATION;

    virtual ~CSpiralLaw();

    /// Length, radius and end point not set; the total angle not computed.
    virtual void reset();
    /// The `ESpiralLawType`: 1 clothoid, 2 cubic parabola.
    virtual int getType() const = 0;
    /// The direction at `distance`, in degrees from the tangent.
    virtual double GetDirectionDegAt(double distance) const = 0;
    /// The distance at which the curve has turned by `direction` from the tangent; 0 for an angle
    /// on the other side of the tangent.
    virtual double getDistanceAtAzimuth(const CPlaneAngle& direction) const = 0;
    /// The signed curvature at `distance`, in 1/m.
    virtual double getCurvatureAt(double distance) const = 0;
    /// The end point (x, y) of the law frame.
    virtual double getEndNorth() const = 0;
    virtual double getEndEast() const = 0;
    /// The point at `distance`; false for an invalid law or a distance outside [0, L].
    virtual bool getPointAt(double distance, double& x, double& y) const = 0;
    /// The point at `distance` of a valid law, for a distance that the caller keeps within
    /// [0, L] up to rounding: as `getPointAt`, but a law may skip its checks. The clothoid does.
    virtual bool getPointAtInRange(double distance, double& x, double& y) const;
    /// Whether the chord of `step` from `start` stays within `tolerance` metres of the curve. It
    /// uses the clothoid's direction change for both laws, is about four times stricter than the
    /// true chord error, and refuses any step that turns by pi/8 or more.
    virtual bool checkStep(double step, double start, double tolerance) const;
    /// The whole law from the tangent point to `radius` (made negative when `positive` is false)
    /// at `length`.
    virtual bool setDefinition(double length, double radius, bool positive) = 0;
    /// The same from the length and A^2 = R L, whose sign gives the turn.
    virtual bool setDefinitionByParameter(double length, double parameterSquared) = 0;
    /// The whole law to `radius2` that holds a piece of `partLength` from `radius1` (the larger)
    /// down to `radius2`.
    virtual bool setDefinitionPartial(double partLength, double radius1, double radius2,
                                      bool positive) = 0;
    /// Copies the fields that `other` shares with this law.
    virtual void assign(const CSpiralLaw& other);

    /// True when the length is set and the total angle valid.
    bool isValid() const;
    /// True for a radius above 0.
    bool isPositive() const { return radius > 0.0; }
    bool isNegative() const { return !isPositive(); }
    /// The spiral parameter A = sqrt(|R| |L|), in metres.
    double getSpiralParameter() const;
    /// R L, signed; A^2 for a clothoid.
    double getCurvatureConstant() const { return radius * length; }

    /// L in metres, NaN when not defined.
    double getLength() const { return length; }
    /// The signed end radius in metres, NaN when not defined.
    double getRadius() const { return radius; }
    /// The direction at the end (the deflection), signed like R.
    const CPlaneAngle& getTotalAngle() const { return totalAngle; }

protected:
    CSpiralLaw();
    CSpiralLaw(const CSpiralLaw&) = default;
    CSpiralLaw& operator=(const CSpiralLaw&) = default;

    /// True when L or R is within 1e-12 of 0: such a law lies at its tangent point.
    bool isDegenerate() const { return isZero(length) || isZero(radius); }

    double length;
    double radius;
    CPlaneAngle totalAngle;
    mutable double endX;
    mutable double endY;
};

} // namespace zem_math
