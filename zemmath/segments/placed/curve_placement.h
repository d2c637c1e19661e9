#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/plane/ray_intersection.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/values/optional.h>
#include <zemmath/segments/primitives/curve_geom_line.h>

#include <cmath>
#include <type_traits>

namespace zem_math {

/// A local primitive (a line, arc or spiral shape in its own frame) placed in the plane by an
/// origin, its start point, and a rotation, its start direction. A local point (n, e) lies at
/// origin + (n cos r - e sin r, n sin r + e cos r): the local first axis points along r.
///
/// New placements are at (0, 0) with rotation 0, so they are placed from the start; `reset` and
/// `resetPlacement` unplace them. While unplaced, every query that needs the plane fails, and
/// `getEndNorth`, `getEndEast` and `convertToGlobal` give unrotated values (NaN after a reset).
template <class Primitive>
class TCurvePlacement {
public:
    TCurvePlacement() = default;

    /// Origin NaN, rotation invalid, and the primitive reset.
    void reset() {
        resetPlacement();
        geom.reset();
    }
    /// Origin NaN and rotation invalid; the primitive stays.
    void resetPlacement() {
        originNorth = originEast = kNaN;
        rotation.reset();
    }
    /// The start point (metres) and the start direction (degrees, or an angle).
    void setPlacementDeg(double north, double east, double degrees) {
        setPlacement(north, east, CPlaneAngle(degrees));
    }
    void setPlacement(double north, double east, const CPlaneAngle& direction) {
        originNorth = north;
        originEast = east;
        rotation = direction;
    }
    void setRotation(const CPlaneAngle& direction) { rotation = direction; }
    /// Replaces the shape.
    void setCurveGeom(const Primitive& primitive) { geom = primitive; }
    /// The shape, writable: a change takes effect at once.
    Primitive& getCurveGeom() { return geom; }
    const Primitive& getCurveGeom() const { return geom; }

    /// True when the origin is set and finite and the rotation valid.
    bool isPlaced() const {
        return std::isfinite(originNorth) && std::isfinite(originEast) && rotation.isValid();
    }
    /// A local point in the plane; unchanged while unplaced.
    void convertToGlobal(double n, double e, double& north, double& east) const {
        if (!isPlaced()) {
            north = n;
            east = e;
            return;
        }
        north = originNorth + rotation.getRotatedX(n, e);
        east = originEast + rotation.getRotatedY(n, e);
    }
    /// The end point in the plane: the origin plus the local end point, rotated when placed.
    double getEndNorth() const {
        const double n = geom.getEndNorth();
        return rotation.isValid() ? originNorth + rotation.getRotatedX(n, geom.getEndEast())
                                  : originNorth + n;
    }
    double getEndEast() const {
        const double e = geom.getEndEast();
        return rotation.isValid() ? originEast + rotation.getRotatedY(geom.getEndNorth(), e)
                                  : originEast + e;
    }
    /// The local end direction plus the rotation; false while the rotation is invalid or the
    /// primitive has no end direction.
    bool getEndAzimuth(CPlaneAngle& direction) const {
        CPlaneAngle local;
        if (!rotation.isValid() || !geom.getEndAzimuth(local)) {
            return false;
        }
        direction = local + rotation;
        return true;
    }
    /// The direction at `distance` in degrees: the local one plus the rotation, not normalised.
    double getAzimuthDegAt(double distance) const {
        const double local = geom.GetDirectionDegAt(distance);
        return rotation.isValid() ? local + rotation.getDegrees() : local;
    }
    /// The unsigned distance `offset` of a point from the curve and the `distance` along it of
    /// its foot; false while unplaced or when the primitive cannot project.
    bool getProjection(double north, double east, double& offset, double& distance) const {
        if (!isPlaced()) {
            return false;
        }
        const double n = rotation.getRotatedBackX(north - originNorth, east - originEast);
        const double e = rotation.getRotatedBackY(north - originNorth, east - originEast);
        return geom.getProjection(n, e, offset, distance);
    }
    /// Where the start and end tangents cross; false while unplaced and for parallel tangents,
    /// so always for a straight. Computed from the start point, to keep grid coordinates exact.
    bool getTangentIntersection(C2DPoint& out) const {
        CPlaneAngle endDirection;
        if (!isPlaced() || !getEndAzimuth(endDirection)) {
            return false;
        }
        CPlaneAngle startDirection;
        getStartAzimuth(startDirection);
        const C2DPoint toEnd(getEndNorth() - originNorth, getEndEast() - originEast);
        double alongStart = 0.0;
        double alongEnd = 0.0;
        if (!intersectRays({0.0, 0.0}, startDirection.getDirectionVector(), toEnd,
                           endDirection.getDirectionVector(), alongStart, alongEnd)) {
            return false;
        }
        out = startDirection.getPolarPoint(alongStart, {originNorth, originEast});
        return true;
    }

    /// The start direction: the rotation, plus the local direction of a line primitive. Where
    /// nothing is added, the rotation itself is copied with the sine and cosine that it keeps,
    /// so that a foot on the curve computes neither again.
    void getStartAzimuth(CPlaneAngle& direction) const {
        if (rotation.isValid()) {
            // The rotation finds its sine and cosine once, and every copy carries them.
            static_cast<void>(rotation.getDirectionVector());
            direction = rotation;
        } else {
            direction.setRadians(0.0);
        }
        if constexpr (std::is_base_of_v<CCurveGeomLine, Primitive>) {
            if (geom.getAzimuthRef().getRadians() != 0.0) {
                direction += geom.getAzimuthRef();
            }
        }
    }
    /// True when placed, the primitive is valid, and every point of the curve has finite
    /// coordinates. A curve's points lie within its length of its start, however it turns, so the
    /// test is that each start coordinate's magnitude plus the length, with room for the rounding
    /// of the rotation, stays finite: it refuses only curves that reach within a length of the
    /// largest double.
    bool isValid() const {
        const double reach = kRotationRoom * geom.getTotalLength();
        return isPlaced() && geom.isValid() && std::isfinite(std::abs(originNorth) + reach) &&
               std::isfinite(std::abs(originEast) + reach);
    }
    double getTotalLength() const { return geom.getTotalLength(); }
    double getStepLength(double distance, double tolerance) const {
        return geom.getStepLength(distance, tolerance);
    }
    /// The point at `distance`; false while unplaced or outside the primitive.
    bool getPointAt(double distance, double& north, double& east) const {
        double n = 0.0;
        double e = 0.0;
        if (!isPlaced() || !geom.getPointAt(distance, n, e)) {
            return false;
        }
        convertToGlobal(n, e, north, east);
        return true;
    }
    /// The point `offset` metres to the right of the point at `distance`.
    bool getPointAtOffset(double distance, double offset, double& north, double& east) const {
        double n = 0.0;
        double e = 0.0;
        if (!getPointAt(distance, n, e)) {
            return false;
        }
        const double radians = getAzimuthDegAt(distance) * kRadiansPerDegree;
        north = n - offset * std::sin(radians);
        east = e + offset * std::cos(radians);
        return true;
    }
    /// Writes the point one step ahead and returns its distance, whether the point could be
    /// computed or not.
    double getNextPoint(double distance, double tolerance, double& north, double& east) const {
        const double next = distance + getStepLength(distance, tolerance);
        getPointAt(next, north, east);
        return next;
    }
    /// The primitive's optional value; always unset but for a spiral.
    TOptional<double> getOptionalValue() const { return geom.getOptionalValue(); }

protected:
    /// A rotated local point of distance d from the origin has coordinates of at most d times
    /// this, rounding included.
    static constexpr double kRotationRoom = 1.000000000000001;

    void setOrigin(double north, double east) {
        originNorth = north;
        originEast = east;
    }
    const CPlaneAngle& getRotation() const { return rotation; }

    double originNorth = 0.0;
    double originEast = 0.0;
    CPlaneAngle rotation;
    Primitive geom;
};

} // namespace zem_math
