#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/geodesy/earth_models.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/values/optional.h>

namespace zem_math {

/// A displacement in space from an instrument or a known point to a target: components north,
/// east and up in metres, set directly or from polar observations.
///
/// The horizontal direction (from North towards East), the vertical angle (above the horizontal)
/// and the slope length are caches: computed from the components on first use and then kept, so
/// that repeated queries cost nothing. The polar setters store their inputs in the caches when
/// those agree with the components, that is when the distance is not negative and the vertical
/// angle is not beyond 90 degrees (cos v >= 0). A negative distance or a face-two zenith angle
/// still sets the components as given, pointing the other way, and the direction is then computed
/// from them. One exception is kept: see `setPolarHorizontal`.
///
/// Angles in arguments are in **degrees**; angles read back are `CPlaneAngle`s. Reading a cache
/// writes it, so even a const vector must not be read by two threads at once.
class ZEMMATH_API CDirectionVector3 {
public:
    /// The zero vector with invalid caches.
    CDirectionVector3() = default;
    /// A copy of `other` turned by `angle` (see `rotate`).
    CDirectionVector3(const CPlaneAngle& angle, const CDirectionVector3& other);

    /// Copies the components and all three caches.
    void copyFrom(const CDirectionVector3& other) { *this = other; }

    /// The zero vector with invalid caches.
    void reset();
    /// Makes the two angles and the length invalid.
    void resetCache();
    /// Sets the components and makes the caches invalid.
    void set(double north, double east, double up);

    /// The components: north, east and up, in metres.
    ///@{
    double X() const { return dx; }
    double Y() const { return dy; }
    double getZ() const { return dz; }
    ///@}

    /// Whether every component agrees within a millimetre.
    bool operator==(const CDirectionVector3& other) const;
    bool operator!=(const CDirectionVector3& other) const { return !(*this == other); }

    /// The horizontal direction, from North towards East; 0 for a vertical or zero vector.
    ///@{
    const CPlaneAngle& getHzAngle() const;
    const CPlaneAngle& getDirection() const { return getHzAngle(); }
    ///@}
    /// The angle above the horizontal, in [-90, 90] degrees; 0 for the zero vector.
    const CPlaneAngle& getVerticalAngle() const;
    /// The zenith angle, 90 degrees less the vertical angle, in [0, 180] degrees.
    void getZenithAngle(CPlaneAngle& out) const;
    /// The slope length in metres.
    double getLength() const;
    /// The grade in percent: up over the horizontal length, times 100; 0 for a vertical vector.
    double getGrade() const;
    /// Whether the length is within 1e-12 m, or within a millimetre, of zero.
    ///@{
    bool isZeroLength() const;
    bool isZeroLengthMM() const;
    ///@}

    /// `start` plus the vector, with the mask of `start`.
    void getEndPoint(const TCoord3& start, TCoord3& out) const;
    /// `getEndPoint` of the vector turned by `angle`.
    void getEndPointRotated(const TCoord3& start, const CPlaneAngle& angle, TCoord3& out) const;
    /// `getEndPoint` from `p1` of the vector turned by the direction from `p1` to `p2`. False, with
    /// `out` untouched, when a plan coordinate is NaN.
    bool getEndPointRotated(const TCoord3& p1, const TCoord3& p2, TCoord3& out) const;

    /// The end point on an ellipsoid from the geographic `start` (latitude and longitude in
    /// degrees, height in metres). The horizontal length is taken at the height of `start` and
    /// reduced to the ellipsoid by `ElevationFactor`; the end lies along the horizontal direction
    /// by the direct geodesic problem, at the height of `start` plus the up component. The mask of
    /// `out` is left as it was. `semiMajorAxis` is in metres.
    void getReducedEndPoint(const TCoord3& start, TCoord3& out,
                            double semiMajorAxis = kWgs84SemiMajorAxis,
                            double inverseFlattening = kWgs84InverseFlattening) const;
    /// `getReducedEndPoint` on WGS84 of the vector turned by `angle`.
    void getReducedEndPointRotated(const TCoord3& start, const CPlaneAngle& angle,
                                   TCoord3& out) const;
    /// `getReducedEndPoint` on WGS84 from `p1` of the vector turned by the geodesic azimuth from
    /// `p1` to `p2` (geographic positions). False, with `out` untouched, when the azimuth cannot
    /// be found (`CPlaneAngle::setByObservations`).
    bool getReducedEndPointRotated(const TCoord3& p1, const TCoord3& p2, TCoord3& out) const;

    /// Sets the vector of slope length `distance` in direction `hz` at the vertical angle `v`.
    void setPolar(double hz, double v, double distance);
    /// Sets the vector of horizontal length `horizontalDistance` in direction `hz` at the vertical
    /// angle `v`. For a vertical angle within 1e-12 of +-90 degrees (cos v) the up component and
    /// the cached length are `horizontalDistance` itself, and the horizontal part keeps that
    /// length too: the caches then do not describe the components.
    void setPolarHorizontal(double hz, double v, double horizontalDistance);
    /// Sets the vector of horizontal length `horizontalDistance` in direction `hz` that rises by
    /// `up` metres.
    void setHorizontal(double hz, double horizontalDistance, double up);
    /// `setPolar` (`isSlope`) or `setPolarHorizontal` from a zenith angle in degrees, 0 straight
    /// up. A zenith angle beyond 180 degrees (face two) points the vector the other way.
    void setFromAzimuth(double hz, double zenith, double distance, bool isSlope);
    /// `setFromAzimuth` with a slope distance and with a horizontal distance.
    ///@{
    void setFromAzimuthSlope(double hz, double zenith, double slopeDistance);
    void setFromAzimuthHorizontal(double hz, double zenith, double horizontalDistance);
    ///@}

    /// The vector from `p1` to `p2`, rising to `height` when that is set, else to the height of
    /// `p2`. Masks are not looked at.
    void setFromPoints(const TCoord3& p1, const TCoord3& p2, const TOptional<double>& height);
    /// The same between geographic positions (latitude and longitude in degrees): north and east
    /// are the metric offsets on a sphere of radius `radius` (0 for the WGS84 mean at the two
    /// latitudes) at the mean height of the two points (`GetMetresFromGeoDelta`).
    void setFromPointsMid(const TCoord3& p1, const TCoord3& p2, double radius,
                          const TOptional<double>& height);

    /// Componentwise sum and difference.
    ///@{
    void add(const CDirectionVector3& other);
    CDirectionVector3& operator+=(const CDirectionVector3& other);
    void subtract(const CDirectionVector3& other);
    CDirectionVector3& operator-=(const CDirectionVector3& other);
    ///@}
    /// Adds `other` with its horizontal part turned by `angle`.
    void addRotated(const CDirectionVector3& other, const CPlaneAngle& angle);

    /// Multiplies every component by `factor`.
    void scale(double factor);
    /// Multiplies the horizontal components by `factor`; nothing when it is within 2^-52 of 1.
    void scaleXY(double factor);
    /// Raises the vector by `up` metres.
    void addDz(double up);

    /// Turns the horizontal part by `angle`, towards East for a positive angle.
    ///@{
    void rotate(const CPlaneAngle& angle);
    void rotate(double degrees);
    void turn(const CPlaneAngle& angle) { rotate(angle); }
    ///@}
    /// Turns by the direction of the plane displacement (north, east), or of the one from
    /// (north1, east1) to (north2, east2); 0 for no displacement. False, with no change, when a
    /// value is NaN.
    ///@{
    bool turn(double north, double east);
    bool turn(double north1, double east1, double north2, double east2);
    ///@}
    /// The same turns in the opposite sense.
    ///@{
    void turnBack(const CPlaneAngle& angle);
    bool turnBack(double north, double east);
    bool turnBack(double north1, double east1, double north2, double east2);
    ///@}

    /// Corrects the slope length and zenith angle for earth curvature and refraction with the
    /// coefficient `k` (`angleDistanceWithCurvature`), keeping the horizontal direction. Nothing
    /// when both flags are false.
    void adjust(bool refraction, bool curvature, double k);

private:
    /// Stores polar inputs in the caches when they describe the components.
    void storePolar(const CPlaneAngle& horizontal, const CPlaneAngle& vertical, double slopeLength);

    double dx = 0.0;
    double dy = 0.0;
    double dz = 0.0;
    mutable CPlaneAngle hzAngle = CPlaneAngle(kNaN);
    mutable CPlaneAngle vAngle = CPlaneAngle(kNaN);
    mutable double length = kNaN;
};

} // namespace zem_math
