#pragma once

#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

class C2DLineEquation;
class C2DSegment;
class TCoord3;

/// A direction or turning angle in the plane, measured from the first axis (North) towards the
/// second (East). **Constructed from degrees**; `TAngle` is the same value built from radians.
/// It holds RADIANS: `getRadians` and `getValue` answer radians, `getDegrees` degrees. Its
/// direction vector is (north, east) = (cos, sin), but `setAtan2(y, x)` takes the EAST component
/// first, as `atan2Safe` and the bearings of bearing.h do (`GetSafeBearing` and `AzimuthDegrees`:
/// EAST FIRST, degrees in [0, 360)). The functions of angle_wrap.h take radians, but
/// `normalizeDegrees` degrees and `wrapToRange` any unit.
///
/// Every assignment folds the value into [-pi, pi]; both ends can occur, and `==` tells them apart.
/// NaN, infinity and the largest double make the angle invalid. An invalid angle reads as 0 through
/// most getters, so test `isValid` where it matters.
///
/// The sine and cosine are computed on first use and cached, so even a const angle must not be read
/// by two threads at once. The four angle constants are the exception: their caches are filled.
class ZEMMATH_API CPlaneAngle {
public:
    /// The angle 0.
    constexpr CPlaneAngle() = default;
    explicit CPlaneAngle(double degrees) { setDegrees(degrees); }

    void copyFrom(const CPlaneAngle& other) { *this = other; }

    /// Makes the angle invalid.
    void reset() { radians = sine = cosine = kNaN; }

    void setRadians(double value) {
        radians = std::abs(value) <= kPi ? value : wrapToRange(value, -kPi, kPi);
        sine = cosine = kNaN;
    }
    void setDegrees(double degrees) {
        setRadians(degrees == kLargestDouble ? kNaN : degrees * kRadiansPerDegree);
    }
    /// Only `degrees` carries the sign, so an angle between -1 and 0 degrees has no such form.
    void setDMS(int degrees, int minutes, double seconds);

    /// Sets atan2(y, x), or 0 when both are within 1e-12 of zero. False, with the angle unchanged,
    /// when either is NaN; the setters that follow fail in the same way.
    bool setAtan2(double y, double x);
    /// Sets the direction of a displacement.
    ///@{
    bool setByDelta(double deltaFirst, double deltaSecond) {
        return setAtan2(deltaSecond, deltaFirst);
    }
    bool setByPoints(const C2DPoint& delta) { return setAtan2(delta.y, delta.x); }
    ///@}
    /// Sets the direction from one point to another; 0 and true when they coincide.
    ///@{
    bool setByPoints(double first1, double second1, double first2, double second2) {
        return setAtan2(second2 - second1, first2 - first1);
    }
    bool setByPoints(const C2DPoint& from, const C2DPoint& to) { return setByPoints(to - from); }
    ///@}

    /// Sets the direction between two nearby geographic points (degrees; height in metres). It
    /// works on a sphere and so may differ from the true azimuth by 0.2 degrees. False, with the
    /// angle unchanged, when a value is NaN.
    bool setByPolarPoints(double lat1, double lon1, double lat2, double lon2, double height);
    /// Sets the azimuth at the first point of the geodesic between two geographic points (degrees)
    /// on the ellipsoid of the given semi-major axis (metres) and inverse flattening. False, with
    /// the angle unchanged, when `invertGeodesicNormalized` fails, as it does for nearly antipodal
    /// points.
    bool setByObservations(double lat1, double lon1, double lat2, double lon2, double semiMajorAxis,
                           double inverseFlattening);

    /// Sets **pi minus** the central angle of a chord; invalid for a chord beyond the diameter.
    void setByChord(double chord, double radius);

    /// The direction from the segment's start to its end; `out` is untouched for an unset end.
    static void getDirectionOf(const C2DSegment& segment, CPlaneAngle& out);
    /// The direction of (b, -a). Despite the name it runs **along** the line: from the second
    /// point to the first of a line set by points. `out` is untouched for an invalid line.
    static void getNormalDirection(const C2DLineEquation& line, CPlaneAngle& out);

    bool isValid() const { return !isInvalid(); }
    bool isInvalid() const { return std::isnan(radians); }

    /// Radians in [-pi, pi]; 0 when invalid.
    ///@{
    double getRadians() const { return isValid() ? radians : 0.0; }
    double getValue() const { return getRadians(); }
    ///@}
    /// Radians in [-pi, pi]; NaN when invalid.
    double getRadiansPi() const { return radians; }
    /// Radians in [0, 2 pi]; 0 when invalid.
    double getRadians2Pi() const { return isValid() ? getRadians2PiRaw() : 0.0; }
    /// Radians in [0, 2 pi]; NaN when invalid.
    double getRadians2PiRaw() const { return radians < 0.0 ? radians + kTwoPi : radians; }
    /// Degrees in [-180, 180]; 0 when invalid.
    double getDegrees() const { return getRadians() * kDegreesPerRadian; }
    /// Degrees in [0, 360]; 0 when invalid.
    double getDegrees360() const {
        const double degrees = getDegrees();
        return degrees < 0.0 ? degrees + kFullTurnDegrees : degrees;
    }
    /// `DegreesToDMS` of `getDegrees`.
    void getDMS(int& degrees, int& minutes, double& seconds) const;

    /// Exactly 0 when within 1e-12 of it; NaN when the angle is invalid.
    ///@{
    double getSin() const {
        if (std::isnan(sine)) {
            sine = snapToZero(std::sin(radians));
        }
        return sine;
    }
    double getCos() const {
        if (std::isnan(cosine)) {
            cosine = snapToZero(std::cos(radians));
        }
        return cosine;
    }
    ///@}
    /// **0** at the poles of the function, such as the tangent of 90 degrees.
    ///@{
    double getTan() const { return isZero(getCos()) ? 0.0 : getSin() / getCos(); }
    double getCot() const { return isZero(getSin()) ? 0.0 : getCos() / getSin(); }
    ///@}

    /// The unit vector (cos, sin).
    ///@{
    C2DPoint getDirectionVector() const { return {getCos(), getSin()}; }
    void getDirectionVector(C2DPoint& out) const { out = getDirectionVector(); }
    ///@}

    /// Whether the angle lies strictly between -90 and 90 degrees.
    bool isInRightHalf() const { return -kHalfPi < radians && radians < kHalfPi; }
    /// Whether `q` lies on the ray from `p` in this direction, within 1e-12 in each coordinate.
    /// That is below the rounding of grid coordinates, where most computed ray points fail.
    bool isOnRay(const C2DPoint& p, const C2DPoint& q) const;
    /// Whether the shorter turn from this angle to `other` is zero or positive.
    bool isAfter(const CPlaneAngle& other) const;

    /// The pair (first, second) turned about the origin by this angle.
    ///@{
    double getRotatedX(double first, double second) const {
        return getCos() * first - getSin() * second;
    }
    double getRotatedY(double first, double second) const {
        return getCos() * second + getSin() * first;
    }
    void getRotated(double& first, double& second) const {
        const double newFirst = getRotatedX(first, second);
        second = getRotatedY(first, second);
        first = newFirst;
    }
    ///@}

    /// The pair turned by the opposite angle: its coordinates along this direction and to the
    /// right.
    ///@{
    double getRotatedBackX(double first, double second) const {
        return getCos() * first + getSin() * second;
    }
    double getRotatedBackY(double first, double second) const {
        return getCos() * second - getSin() * first;
    }
    void getRotatedBack(double& first, double& second) const {
        const double newFirst = getRotatedBackX(first, second);
        second = getRotatedBackY(first, second);
        first = newFirst;
    }
    ///@}

    /// `point` turned about `centre` by this angle.
    void getRotatedAbout(const C2DPoint& centre, const C2DPoint& point, C2DPoint& out) const {
        C2DPoint arm = point - centre;
        getRotated(arm.x, arm.y);
        out = centre + arm;
    }

    /// The point at `distance` from a start point in this direction.
    ///@{
    C2DPoint getPolarPoint(double distance, const C2DPoint& from) const {
        return getDirectionVector() * distance + from;
    }
    void getPolarPoint(double distance, const C2DPoint& from, C2DPoint& out) const {
        out = getPolarPoint(distance, from);
    }
    void getPolarPoint(double distance, double fromFirst, double fromSecond, double& first,
                       double& second) const {
        const C2DPoint point = getPolarPoint(distance, {fromFirst, fromSecond});
        first = point.x;
        second = point.y;
    }
    ///@}

    /// The point at `offset` from a start point at right angles to this direction, positive to the
    /// right.
    ///@{
    C2DPoint getOffsetPoint(double offset, const C2DPoint& from) const {
        return {from.x - getSin() * offset, getCos() * offset + from.y};
    }
    void getOffsetPoint(double offset, const C2DPoint& from, C2DPoint& out) const {
        out = getOffsetPoint(offset, from);
    }
    void getOffsetPoint(double offset, double fromFirst, double fromSecond, double& first,
                        double& second) const {
        const C2DPoint point = getOffsetPoint(offset, {fromFirst, fromSecond});
        first = point.x;
        second = point.y;
    }
    ///@}

    /// `point` turned about the origin by `angle`.
    static void rotate2D(C2DPoint& out, const C2DPoint& point, const CPlaneAngle& angle) {
        out = {angle.getRotatedX(point.x, point.y), angle.getRotatedY(point.x, point.y)};
    }
    /// `point` turned about coordinate axis 0, 1 or 2, from the lower of the other two axes towards
    /// the higher. The mask of the result comes from its values, not from the mask of `point`. Any
    /// other `axis` copies the point.
    static void rotate3D(TCoord3& out, const TCoord3& point, const CPlaneAngle& angle, int axis);

    /// An invalid angle stays invalid; an invalid `other` counts as 0.
    ///@{
    CPlaneAngle& operator+=(const CPlaneAngle& other) {
        setRadians(radians + other.getRadians());
        return *this;
    }
    CPlaneAngle& operator-=(const CPlaneAngle& other) {
        setRadians(radians - other.getRadians());
        return *this;
    }
    CPlaneAngle& operator*=(double factor) {
        setRadians(radians * factor);
        return *this;
    }
    ///@}
    /// A divisor within 1e-12 of zero makes the angle invalid.
    CPlaneAngle& operator/=(double divisor) {
        setRadians(isZero(divisor) ? kNaN : radians / divisor);
        return *this;
    }

    /// Unlike the compound forms, these give a **valid 0** for an invalid left operand and for a
    /// division by zero.
    ///@{
    CPlaneAngle operator+(const CPlaneAngle& other) const {
        return isValid() ? CPlaneAngle(*this) += other : CPlaneAngle();
    }
    CPlaneAngle operator-(const CPlaneAngle& other) const {
        return isValid() ? CPlaneAngle(*this) -= other : CPlaneAngle();
    }
    CPlaneAngle operator*(double factor) const {
        return isValid() ? CPlaneAngle(*this) *= factor : CPlaneAngle();
    }
    CPlaneAngle operator/(double divisor) const {
        return isValid() && !isZero(divisor) ? CPlaneAngle(*this) /= divisor : CPlaneAngle();
    }
    ///@}

    /// Compares `getRadians` within 1e-12, without wrapping: 180 and -180 degrees differ.
    ///@{
    bool operator==(const CPlaneAngle& other) const {
        return isZero(getRadians() - other.getRadians());
    }
    bool operator!=(const CPlaneAngle& other) const { return !(*this == other); }
    ///@}
    /// Compares `getRadians` exactly.
    ///@{
    bool operator<(const CPlaneAngle& other) const { return getRadians() < other.getRadians(); }
    bool operator<=(const CPlaneAngle& other) const { return getRadians() <= other.getRadians(); }
    bool operator>(const CPlaneAngle& other) const { return other < *this; }
    bool operator>=(const CPlaneAngle& other) const { return other <= *this; }
    ///@}
    /// Whether the two directions agree within `tolerance` radians, also across the wrap.
    bool isEqual(const CPlaneAngle& other, double tolerance) const;

    /// Negates the angle. Like the two operations below it leaves an invalid angle alone.
    void changeSign();
    /// Replaces the angle by 90 degrees minus it.
    ///@{
    void setComplement();
    void complement() { setComplement(); }
    ///@}
    /// Replaces the angle by 180 degrees minus it.
    ///@{
    void setSupplement();
    void supplement() { setSupplement(); }
    ///@}

protected:
    constexpr CPlaneAngle(double value, double knownSine, double knownCosine)
        : radians(value), sine(knownSine), cosine(knownCosine) {}

private:
    double radians = 0.0;
    mutable double sine = kNaN;
    mutable double cosine = kNaN;
};

/// A `CPlaneAngle` **constructed from radians**. Its arithmetic keeps an invalid angle invalid, and
/// a division by zero gives an invalid angle.
class TAngle : public CPlaneAngle {
public:
    constexpr TAngle() = default;
    explicit TAngle(double valueInRadians) { setRadians(valueInRadians); }
    TAngle(const CPlaneAngle& other) : CPlaneAngle(other) {}

    TAngle operator+(const CPlaneAngle& other) const { return TAngle(*this) += other; }
    TAngle operator-(const CPlaneAngle& other) const { return TAngle(*this) -= other; }
    TAngle operator*(double factor) const { return TAngle(*this) *= factor; }
    TAngle operator/(double divisor) const { return TAngle(*this) /= divisor; }

    /// The magnitude, in [0, pi]; a valid 0 for an invalid angle.
    TAngle abs() const { return TAngle(std::abs(getRadians())); }

private:
    friend struct AngleConstantFactory;
    constexpr TAngle(double value, double knownSine, double knownCosine)
        : CPlaneAngle(value, knownSine, knownCosine) {}
};

/// pi, pi/2, pi/4 and pi/6. They are ready before any static initialiser runs, and may be read from
/// any thread.
///@{
extern ZEMMATH_API const TAngle AnglePI;
extern ZEMMATH_API const TAngle AnglePI2;
extern ZEMMATH_API const TAngle AnglePI4;
extern ZEMMATH_API const TAngle AnglePI6;
///@}

/// The **shorter** signed turn about `centre` from `start` to `end`. False, with `sweep` untouched,
/// when a point is unset.
[[nodiscard]] ZEMMATH_API bool arcSweepFromPoints(CPlaneAngle& sweep, const C2DPoint& start,
                                                  const C2DPoint& centre, const C2DPoint& end);

} // namespace zem_math
