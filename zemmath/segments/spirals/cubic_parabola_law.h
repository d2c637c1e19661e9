#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/segments/spirals/spiral_law.h>

namespace zem_math {

/// The cubic parabola y = k x^3, with k chosen so that the radius of curvature at the arc length L
/// is |R|. Arc length and abscissa are converted by five-term series (good to 2e-9 L at R/L = 3,
/// 1.5e-5 L at 1.5). A cubic parabola exists only for R/L >= 1.4416123478778036; the set-ups
/// answer false below that, and begin to do so above R/L of about 4000, where their search no
/// longer meets 1e-6. A set-up costs about 100 function evaluations.
///
/// The last length/abscissa conversion is cached, so a const law must not be read by two threads.
class ZEMMATH_API CCubicParabolaLaw : public CSpiralLaw {
public:
    ZEMMATH_CLASS_ALLOCATION;

    CCubicParabolaLaw() { CCubicParabolaLaw::reset(); }
    CCubicParabolaLaw(const CCubicParabolaLaw&) = default;
    CCubicParabolaLaw& operator=(const CCubicParabolaLaw&) = default;

    /// Also sets k and the conversion cache to 0.
    void reset() override;
    /// 2.
    int getType() const override;
    /// atan(3 k x^2) in degrees; 0 for an invalid law.
    double GetDirectionDegAt(double distance) const override;
    /// The length at which atan(3 k x^2) equals `direction`; 0 for an angle on the other side.
    double getDistanceAtAzimuth(const CPlaneAngle& direction) const override;
    /// 6 k x / (1 + 9 k^2 x^4)^1.5; 0 at the tangent point and for an invalid law.
    double getCurvatureAt(double distance) const override;
    double getEndNorth() const override;
    double getEndEast() const override;
    bool getPointAt(double distance, double& x, double& y) const override;
    /// False for a radius below 1.4416123478778036 `length`, or when the search does not meet
    /// 1e-6. A length of exactly 0 gives a law at its tangent point.
    bool setDefinition(double length, double radius, bool positive) override;
    /// `setDefinition` with R = A^2 / L, whose sign gives the turn.
    bool setDefinitionByParameter(double length, double parameterSquared) override;
    /// False unless `partLength` > 0, the radii differ and the smaller exceeds 1.4416123478778036
    /// `partLength`, or when the search does not meet 1e-6.
    bool setDefinitionPartial(double partLength, double radius1, double radius2,
                              bool positive) override;
    /// Copies k and the cache only from another cubic parabola.
    void assign(const CSpiralLaw& other) override;

    /// The abscissa x at the arc length `s`.
    double getXAtLength(double s) const;
    /// The arc length at the abscissa `x`.
    double getLengthAtX(double x) const;
    /// The coefficient k, signed like R.
    double getCoefficient() const { return k; }

private:
    double k;
    mutable double lastLength;
    mutable double lastAbscissa;
};

/// The abscissa at the arc length `s` of y = k x^3, by a five-term series.
[[nodiscard]] ZEMMATH_API double CubicParabolaXFromLength(double k, double s);
/// The arc length at the abscissa `x` of y = k x^3, by a five-term series.
[[nodiscard]] ZEMMATH_API double CubicParabolaLengthFromX(double k, double x);
/// The radius of curvature at the arc length `s` of y = k x^3, positive for k > 0; 0 when x or k is
/// within 1e-12 of 0.
[[nodiscard]] ZEMMATH_API double CubicParabolaRadiusAtLength(double k, double s);

} // namespace zem_math
