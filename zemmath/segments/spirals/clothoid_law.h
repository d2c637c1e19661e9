#pragma once

#include <zemmath/segments/spirals/spiral_law.h>

namespace zem_math {

/// The clothoid: the curvature grows linearly with the length, d / (R L), and A^2 = R L. Points
/// come from the Fresnel integrals (a series below t = 1.5 and a continued fraction above, t being
/// the distance over sqrt(pi L |R|)), good to about 1e-15 relative. The end
/// point is computed on first demand and cached.
class ZEMMATH_API CClothoidLaw : public CSpiralLaw {
public:
    ZEMMATH_CLASS_ALLOCATION;

    CClothoidLaw() { reset(); }
    CClothoidLaw(const CClothoidLaw&) = default;
    CClothoidLaw& operator=(const CClothoidLaw&) = default;

    /// 1.
    int getType() const override;
    /// d^2 / (2 L R) in degrees; 0 for an invalid law or R L within 1e-12 of 0.
    double GetDirectionDegAt(double distance) const override;
    /// sqrt(2 R L a); 0 when 2 R L a is negative or the law is invalid.
    double getDistanceAtAzimuth(const CPlaneAngle& direction) const override;
    /// d / (R L); 0 in the cases above.
    double getCurvatureAt(double distance) const override;
    double getEndNorth() const override;
    double getEndEast() const override;
    /// (0, 0) for a law of no length or radius.
    bool getPointAt(double distance, double& x, double& y) const override;
    /// Always true: the point without the checks of validity and range.
    bool getPointAtInRange(double distance, double& x, double& y) const override;
    /// Always true. A radius within 1e-12 of 0 gives a total angle 0.
    bool setDefinition(double length, double radius, bool positive) override;
    /// Always true: R = A^2 / L (0 for no length), tau = L^2 / (2 A^2) (0 for no parameter).
    bool setDefinitionByParameter(double length, double parameterSquared) override;
    /// The whole clothoid of length partLength radius1 / (radius1 - radius2) to `radius2`.
    bool setDefinitionPartial(double partLength, double radius1, double radius2,
                              bool positive) override;
};

} // namespace zem_math
