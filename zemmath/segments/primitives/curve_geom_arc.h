#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/values/optional.h>
#include <zemmath/segments/curves/curve_param_types.h>

namespace zem_math {

/// The shape of a circular arc in its own frame: it leaves the local origin along the first axis
/// (North), with its centre at (0, R). A positive radius turns towards the second axis, so the
/// direction grows along the arc (a right-hand curve on a North-up plan); a negative one turns the
/// other way. The point at arc length s is (R sin(s/R), R (1 - cos(s/R))) for both signs.
///
/// The length (a magnitude, metres) and the signed radius define the arc. The central angle
/// length/R is a cached `CPlaneAngle` and so folded into [-pi, pi]: beyond a half circle it no
/// longer tells the extent, the length does. A full circle (`setFullCircle`, or any arc whose
/// length is 2 pi |R| within 1e-12 of the angle) has the central angle 0. Caches are NaN while not
/// computed and are filled by queries, so even a const arc must not be read by two threads at once.
/// A plain value: copies take every field, caches included.
class ZEMMATH_API CCurveGeomArc {
public:
    /// An arc that is not valid; radius form 1, length form 2.
    CCurveGeomArc();

    void copyFrom(const CCurveGeomArc& other) { *this = other; }

    /// Length and radius not set, caches cleared.
    void reset();
    /// Clears the end point and the central angle; keeps length and radius.
    void resetCache();
    /// Sets the length to |length| and keeps the radius.
    void setLength(double length);
    /// Sets the length |length| and the radius |radius|, negated when `positive` is false.
    void SetDefinition(double length, double radius, bool positive);
    /// The same, and records the entry forms of the two values.
    void SetDefinition(double length, std::uint32_t lengthForm, double radius,
                       std::uint32_t radiusForm, bool positive);
    /// The length, the radius as a magnitude, and whether it turns right (a radius of 0 does).
    void GetDefinition(double& length, double& radius, bool& positive) const;
    void GetDefinition(double& length, std::uint32_t& lengthForm, double& radius,
                       std::uint32_t& radiusForm, bool& positive) const;
    /// The arc that turns through `angle` on the side `positive` (true: to the right). An angle of
    /// the other sign is taken the long way round: -90 degrees turning right is 270 degrees. The
    /// radius is stored with the sign of the side; the central angle keeps `angle`. An angle that
    /// is not valid leaves the arc not valid.
    void setRadiusAndAngle(const CPlaneAngle& angle, double radius, bool positive);
    /// The same, turning the way the sign of `angle` says.
    void setRadiusAndAngle(const CPlaneAngle& angle, double radius);
    /// The whole circle of the magnitude `radius` on the side `positive`.
    void setFullCircle(double radius, bool positive);

    /// True when the arc can be placed: a length finite and not negative (`isPlaceableLength`; 0
    /// is valid) and a radius of at most 1e9 m and, unless the length is 0, at least 1 mm in
    /// magnitude (`isPlaceableArcRadius`), with a turn length/R that is finite in degrees.
    bool isValid() const;
    /// True when the length is 2 pi |R| within 1e-12 of the angle.
    bool isFullCircle() const;
    /// True for a radius above 0.
    bool isPositive() const { return getRadius() > 0.0; }
    /// True for a radius of 0 or below.
    bool isNegative() const { return !isPositive(); }

    /// The central angle length/R, folded into [-pi, pi]; 0 for a radius within 1e-12 of 0.
    const CPlaneAngle& getCentralAngle() const;
    /// The central angle in radians: the local direction at the end.
    double getEndAngle() const { return getCentralAngle().getRadians(); }
    /// The length in metres; |R theta| when only the radius and central angle are known, NaN when
    /// neither can tell.
    double getTotalLength() const;
    /// The signed radius in metres; 1e-6 for an arc that has neither length nor radius. Neither
    /// fallback is stored, so a query never makes a failed arc valid.
    double getRadius() const;
    /// The local end point.
    double getEndNorth() const;
    double getEndEast() const;
    /// The central angle; false, with `direction` untouched, when the arc is not valid.
    bool getEndAzimuth(CPlaneAngle& direction) const;
    /// The local direction at `distance`, in degrees and not normalised; 0 for an arc that is not
    /// valid or has a radius within 1e-12 of 0.
    double GetDirectionDegAt(double distance) const;
    /// 1/R, signed; 0 in the same cases.
    double getCurvature() const;
    /// The local centre (0, R).
    void getCentre(double& north, double& east) const;
    /// The largest step from `distance` whose chord stays within `tolerance` metres of the arc, at
    /// most an arc of 11.25 degrees and at most to the end.
    double getStepLength(double distance, double tolerance) const;
    /// The local point at `distance`; false when the arc is not valid or the distance lies more
    /// than 0.001 m outside [0, length].
    bool getPointAt(double distance, double& north, double& east) const;
    /// The unsigned distance `offset` of the local point from the arc and the `distance` along it
    /// of its radial foot, the nearest point of the circle. A point whose radial foot lies off the
    /// arc gets the nearer end, the end point winning a tie within 0.001 m (the offset is the
    /// distance from the nearer one all the same); the centre itself gets the end and |R|.
    /// Always true.
    bool getProjection(double north, double east, double& offset, double& distance) const;
    /// 2 R cos(theta/2) of the signed radius and the central angle.
    double getChordFactor() const;

    /// Always unset: only a spiral carries an optional value.
    TOptional<double> getOptionalValue() const { return {}; }

    const CCurveParamTypes& getParamTypes() const { return paramTypes; }
    void setParamTypes(const CCurveParamTypes& types) { paramTypes = types; }

private:
    /// Finds `valid` from the length and the radius, so that queries need not.
    void updateValidity();

    mutable double endNorth;
    mutable double endEast;
    double length;
    double radius;
    mutable CPlaneAngle centralAngle;
    bool valid = false;
    CCurveParamTypes paramTypes;
};

} // namespace zem_math
