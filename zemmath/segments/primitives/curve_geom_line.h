#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/values/optional.h>
#include <zemmath/segments/curves/curve_param_types.h>

namespace zem_math {

/// The shape of a straight in its own frame: from the local origin to its end point. North is the
/// first local axis, and a direction turns from it towards the second.
///
/// A line is defined either by its end point (`setNorthEast`) or by its direction and length; each
/// pair is derived from the other on demand and cached (NaN while not computed), so even a const
/// line must not be read by two threads at once. Inside the library the direction stays 0: the
/// placement's rotation carries the straight's real direction. A plain value: copies take every
/// field, caches included.
class ZEMMATH_API CCurveGeomLine {
public:
    /// A line that is not valid: direction 0, no length and no end point.
    CCurveGeomLine() { reset(); }

    void copyFrom(const CCurveGeomLine& other) { *this = other; }

    /// Direction 0; length and end point not set.
    void reset();
    /// Defines the line by its local end point (metres); length and direction are derived.
    void setNorthEast(double north, double east);
    /// Sets the length (metres, stored as given) and keeps the direction, derived first from an
    /// end point given by `setNorthEast`. A negative or non-finite length is stored but leaves the
    /// line not valid.
    void setLength(double length);
    /// Sets the direction and keeps the length, derived first from an end point given by
    /// `setNorthEast`.
    ///@{
    void setAzimuth(const CPlaneAngle& direction);
    void setAzimuthRad(double radians);
    void setAzimuthDeg(double degrees);
    ///@}

    /// True when the end point, or both the direction and the length, are set, and the line can be
    /// placed: an end point finite and not so far out that its distance overflows, a length finite
    /// and not negative (`isPlaceableLength`). A length of 0 is valid.
    bool isValid() const;
    /// The length in metres; for a line that is not valid the length as `setLength` stored it, or
    /// 0 when none was given.
    double getTotalLength() const;
    /// The local end point; NaN when the line is not valid.
    double getEndNorth() const;
    double getEndEast() const;
    /// The local direction, derived from the end point on first use.
    const CPlaneAngle& getAzimuthRef() const;
    /// False, with `direction` untouched, when the line is not valid.
    bool getEndAzimuth(CPlaneAngle& direction) const;
    /// The local direction in degrees, whatever the distance; 0 without direction or end point.
    double GetDirectionDegAt(double distance) const;
    /// The rest of the line from `distance`, snapped by `IsInRangeMM`; the tolerance plays no part.
    double getStepLength(double distance, double tolerance) const;
    /// The local point at `distance`; false when the line is not valid or the distance lies more
    /// than 0.001 m outside [0, length].
    bool getPointAt(double distance, double& north, double& east) const;
    /// The unsigned distance `offset` of the local point from the line piece, and the `distance`
    /// along it of its foot. Beyond the ends the nearer end is taken, the end point winning a tie
    /// within 0.001 m. A line without length measures from its start.
    bool getProjection(double north, double east, double& offset, double& distance) const;

    /// Always unset: only a spiral carries an optional value.
    TOptional<double> getOptionalValue() const { return {}; }

    const CCurveParamTypes& getParamTypes() const { return paramTypes; }
    void setParamTypes(const CCurveParamTypes& types) { paramTypes = types; }

private:
    /// Fills the length and the direction from an end point given by `setNorthEast`.
    void derivePolarForm() const;
    /// Finds `valid` from the fields that a setter gave, so that queries need not.
    void updateValidity();

    mutable double endNorth;
    mutable double endEast;
    mutable double length;
    mutable CPlaneAngle direction;
    bool valid = false;
    CCurveParamTypes paramTypes;
};

/// A straight that joins two elements without being part of the road: the same shape and
/// behaviour as `CCurveGeomLine`.
class ZEMMATH_API CCurveGeomHiddenLine : public CCurveGeomLine {
public:
    CCurveGeomHiddenLine() = default;

    void copyFrom(const CCurveGeomHiddenLine& other) { *this = other; }
};

} // namespace zem_math
