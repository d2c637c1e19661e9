#pragma once

#include <zemmath/alignments/vertical/vertical_element_impl.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/values/station_and_value.h>

namespace zem_math {

/// A circular vertical curve in the plane of chainage (first axis) and height (second axis): a
/// start point, the direction there, a length along the arc and a signed radius.
///
/// Metres and percent; a grade g is the angle atan(g / 100) from the chainage axis towards the
/// height axis. A positive radius puts the centre above the arc (a sag, the grade rises along
/// it), a negative one below (a crest); a radius within 1e-12 of 0 makes the element the single
/// point at its start. A distance within 0.001 m outside an end still lies on the arc: its height
/// and grade are those of the end grade continued there. A radius above `kLargestCurveRadius`
/// (1e9 m), whose centre the doubles cannot hold to the micrometre, leaves the arc not valid.
///
/// A default arc has no start point and no start angle and is not valid until both are given.
/// The centre and the end point are cached, so one arc belongs to one thread at a time, even for
/// queries. Copies and assignments never carry the name.
class ZEMMATH_API CAlntVeArc : public CAlntVe {
public:
    ZEMMATH_TYPED_OBJECT(CAlntVeArc);

    CAlntVeArc();
    CAlntVeArc(const CAlntVeArc& other);
    ~CAlntVeArc() override;
    CAlntVeArc& operator=(const CAlntVeArc& other);
    void copyFrom(const CAlntVeArc& other);

    /// Start point and start angle NaN, length and radius 0.
    void reset();
    /// Drops the cached centre and end point.
    void resetCache();
    /// Signed radius, metres.
    [[nodiscard]] double getRadius() const { return radius; }
    /// Sets the radius; the arc keeps its length along the curve and its start angle.
    void setRadius(double signedRadius);
    [[nodiscard]] bool isRadiusZero() const;
    /// A sag: the centre above.
    [[nodiscard]] bool isConcave() const { return radius > 0.0; }
    /// A crest: the centre below.
    [[nodiscard]] bool isConvex() const { return radius < 0.0; }
    /// (chainage, height) of the centre; the start point when the radius is zero.
    [[nodiscard]] StationAndValue getCentre() const;
    /// The angle the arc turns through, in radians (positive along a sag), or 0 without radius.
    void getCentreAngle(CPlaneAngle& angle) const;
    /// (chainage, height) of the end.
    [[nodiscard]] StationAndValue getEndPoint() const;
    /// The lowest point of a sag or highest of a crest, which is the point below or above the
    /// centre, and whether it lies on the arc; returns that flag.
    bool getExtremePoint(double& chainage, double& height, bool& inside) const;
    /// Sets the start angle from `startGrade` and the arc that turns to `endGrade` on `radius`.
    /// The sign of the radius follows the grades; equal grades (within 1e-12) give radius 0. The
    /// start point stays.
    void setGradesAndRadius(double startGrade, double endGrade, double radius);
    /// The same with the radius for which the arc spans `length` metres of chainage. False,
    /// changing nothing, when the grades are equal or the chord would be vertical.
    bool setGradesAndLength(double startGrade, double endGrade, double length);
    /// The arc from `startGrade` to `endGrade` on `radius` whose centre lies at `centre`; with
    /// radius 0, the point at `centre`.
    bool setFromCentre(const StationAndValue& centre, double startGrade, double endGrade,
                       double radius);

    /// The start chainage; always true.
    bool getStartChainage(double& chainage) const override;
    [[nodiscard]] int getType() const override;
    [[nodiscard]] double getStartHeight() const override;
    [[nodiscard]] double getEndHeight() const override;
    [[nodiscard]] double getEndChainageValue() const override;
    /// The horizontal length: end chainage less start chainage.
    [[nodiscard]] double getLength() const override;
    [[nodiscard]] double getStartGrade() const override;
    /// The start grade when the radius is zero.
    [[nodiscard]] double getEndGrade() const override;
    /// Code 2 (beyond the end), the height untouched, when the arc is not valid or the height
    /// would not be finite.
    int getHeightCodeAt(double distance, double& height) const override;
    /// The grade of the tangent at `distance`, in percent; the start grade when the radius is
    /// zero. False outside the arc and when it is not valid.
    bool getGradeAt(double distance, double& grade) const override;
    /// The step after which the chord deviates at most `tolerance` (limited to |R|) from the arc,
    /// and turns through at most 11.25 degrees; 0 for a tolerance of 0 or less.
    [[nodiscard]] double getStepLength(double chainage, double tolerance) const override;
    /// The arc in PVI form: the meeting point of its end tangents, its length, start chainage and
    /// signed radius; a point record for radius 0.
    bool getAsElementData(CVerticalElementData& record) const override;

    /// A finite start point, a start angle, a finite length and a radius of at most
    /// `kLargestCurveRadius` in magnitude.
    [[nodiscard]] bool isValid() const override;
    [[nodiscard]] CAlntVeArc* clone() const override;
    bool Accept(CVertAlntElemVisitor& visitor) override;
    bool Accept(CVertAlntElemVisitor& visitor) const override;
    bool setStart(double height, double chainage) override;
    /// Start angle, start point, length along the arc and radius, each within 1e-12.
    [[nodiscard]] bool isEqual(const CVertAlntElemBase* element) const override;

private:
    /// `kInside` for a distance on the arc or within 0.001 m outside it, else the side it lies
    /// on; `kBeforeStart` for an arc that is not valid and for NaN.
    [[nodiscard]] int locate(double distance) const;

    CPlaneAngle startAngle;
    StationAndValue startPoint;
    double arcLength = 0.0;
    double radius = 0.0;
    mutable StationAndValue centreCache;
    mutable StationAndValue endPointCache;
};

/// The signed radius of an arc between the directions `startAngle` and `endAngle` that spans
/// `length` metres along the first axis: positive when the angle grows. False when the mean
/// direction is vertical or the angles are equal (within 1e-12).
[[nodiscard]] ZEMMATH_API bool computeRadiusFromAngles(double& radius,
                                                       const CPlaneAngle& startAngle,
                                                       const CPlaneAngle& endAngle, double length);
/// The same for grades in percent.
[[nodiscard]] ZEMMATH_API bool computeRadiusFromGrades(double& radius, double startGrade,
                                                       double endGrade, double length);

} // namespace zem_math
