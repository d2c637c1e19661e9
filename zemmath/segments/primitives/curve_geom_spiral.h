#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/values/optional.h>
#include <zemmath/segments/primitives/curve_geom_spiral_base.h>

#include <cmath>

namespace zem_math {

namespace detail {
struct SpiralFoot;
} // namespace detail

/// The shape of a transition spiral in its own frame: the primitive that every placed spiral
/// holds. It is a whole entering or leaving spiral (see `CCurveGeomSpiralBase`), or a piece of a
/// law between two finite radii. The law then runs from its tangent point to the smaller radius,
/// and the piece starts (entering: the radius falls) or ends (leaving: the radius grows) at the law
/// distance s0, where the radius is the larger one. The piece's own frame has its origin at its
/// start and its first axis along its start direction; its length is L - s0.
///
/// Surprises:
/// - A radius of 0 stands for the straight: a spiral between 0 and R is a whole one.
/// - `setPositive` turns a partial spiral into a whole leaving one and clears the optional value.
/// - The start radius of a whole entering spiral is NaN, and so is `getSignedRadius` of a placed
///   one.
class ZEMMATH_API CCurveGeomSpiral : public CCurveGeomSpiralBase {
public:
    /// A spiral that is not valid, with a reset law of `lawType` (anything but 2 is a clothoid).
    explicit CCurveGeomSpiral(std::int32_t lawType = kSpiralLawClothoid);
    CCurveGeomSpiral(const CCurveGeomSpiral& other);
    CCurveGeomSpiral& operator=(const CCurveGeomSpiral& other);

    void copyFrom(const CCurveGeomSpiral& other) { *this = other; }

    /// A reset law, a whole spiral and no optional value.
    void reset();
    void resetWithType(std::int32_t lawType);

    /// A whole spiral; see `CCurveGeomSpiralBase`.
    bool setDefinition(double length, double radius, bool positive, bool in);
    bool setDefinition(double length, std::uint32_t lengthForm, double radius,
                       std::uint32_t radiusForm, bool positive, bool in);
    /// The spiral of `partLength` from `radius1` to `radius2` (magnitudes; 0 is the straight):
    /// entering when the radius falls. False for equal non-zero radii or when the law refuses.
    bool setDefinition(double partLength, double radius1, double radius2, bool positive);
    bool setDefinition(double partLength, std::uint32_t lengthForm, double radius1,
                       std::uint32_t radius1Form, double radius2, std::uint32_t radius2Form,
                       bool positive);
    /// The spiral from `radius1` to `radius2` that turns from `startAzimuthDeg` to
    /// `endAzimuthDeg` (degrees); its length follows the clothoid relation for either law. False
    /// when both radii are 0 or the directions agree.
    bool setDefinition(double radius1, double radius2, double startAzimuthDeg, double endAzimuthDeg,
                       bool positive);
    /// The whole spiral of `length` (metres) with the parameter squared A^2 = R L (m^2, R the
    /// radius where the spiral meets the arc). The sign of A^2 gives the turn of the law, which
    /// a leaving spiral runs backwards: a POSITIVE A^2 turns an entering spiral (`in`) right and a
    /// LEAVING spiral LEFT; to turn a leaving spiral right, pass -R L. An earlier piece is cleared
    /// first.
    bool setDefinitionByParameter(double length, double parameterSquared, bool in);
    bool setDefinitionPartial(double partLength, double radius1, double radius2, bool positive,
                              bool in);
    /// Redefines the spiral as a whole one of the present length on the side `positive`.
    bool setPositive(bool positive);

    /// True when the spiral can be placed: its law can (see `CCurveGeomSpiralBase::isValid`), and
    /// a piece also has a length that is finite and not negative and starts at a finite point of
    /// the law, at a finite radius. A piece whose law is then changed through the base class is
    /// not valid until it is defined again here.
    bool isValid() const { return placeable; }
    /// L - s0.
    double getTotalLength() const;
    /// The radius at the start, signed like the turn; NaN for a whole entering spiral.
    double getStartRadius() const;
    /// The radius at the end, signed like the turn; NaN for a whole leaving spiral.
    double getEndRadius() const;
    bool isFullIn() const;
    bool isFullOut() const;
    /// The length L - s0, the radius as a magnitude, the turn and the direction of use.
    void GetDefinition(double& length, double& radius, bool& positive, bool& in) const;
    void GetDefinition(double& length, std::uint32_t& lengthForm, double& radius,
                       std::uint32_t& radiusForm, bool& positive, bool& in) const;
    /// The length, the two radii as magnitudes (NaN where infinite) and the turn.
    void GetDefinition(double& length, double& startRadius, double& endRadius,
                       bool& positive) const;
    void GetDefinition(double& length, std::uint32_t& lengthForm, double& startRadius,
                       std::uint32_t& radiusForm, double& endRadius,
                       std::uint32_t& secondRadiusForm, bool& positive) const;

    /// The direction at `distance` in degrees from the start direction, not folded.
    double GetDirectionDegAt(double distance) const;
    /// The distance at which the spiral has turned by `direction` from its start direction.
    double getDistanceAtAzimuth(const CPlaneAngle& direction) const;
    double getCurvatureAt(double distance) const;
    /// 0 for a distance more than 0.001 m outside [0, L - s0].
    double getStepLength(double distance, double tolerance) const;
    /// False for a spiral that is not valid or a distance more than 0.001 m outside [0, L - s0].
    bool getPointAt(double distance, double& north, double& east) const;
    double getEndNorth() const;
    double getEndEast() const;
    /// False for a spiral that is not valid.
    bool getEndAzimuth(CPlaneAngle& direction) const;
    /// The unsigned distance `offset` of a local point from the spiral and the `distance` along it
    /// of the nearest point, found over the spiral alone, wherever the point lies: the distance
    /// within 1e-10 m, the foot within 1e-10 m of a nearest one. An end is taken where it is
    /// nearest, except that a partial entering spiral answers false for a point more than
    /// 0.001 m behind its start along the start tangent. False also for a point that is not
    /// finite or whose distance overflows.
    bool getProjection(double north, double east, double& offset, double& distance) const;

    const TOptional<double>& getOptionalValue() const { return optionalValue; }
    void setOptionalValue(const TOptional<double>& value) { optionalValue = value; }

private:
    friend class CCurveSpiral;
    template <class Spiral>
    friend class detail::SpiralShapeOf;

    /// The point at `distance` of a valid spiral, for a distance that the caller keeps within
    /// [0, L - s0] up to rounding: as `getPointAt`, without its checks where the law skips them.
    bool getPointAtInRange(double distance, double& north, double& east) const {
        if (!isPartialIn()) {
            return CCurveGeomSpiralBase::getPointAtInRange(distance, north, east);
        }
        if (!CCurveGeomSpiralBase::getPointAtInRange(startOffset + distance, north, east)) {
            return false;
        }
        toPieceFrame(north, east);
        return true;
    }
    /// The law distance of a distance along the piece.
    double lawDistanceAt(double distance) const { return baseToLaw(toBase(distance)); }
    /// A point of the whole spiral's frame in the piece's frame, for a partial entering spiral.
    void toPieceFrame(double& north, double& east) const;

    /// The nearest point of the spiral to a local point, as `getProjection` finds it, with the
    /// point's run along and across the tangent there.
    bool findFoot(double north, double east, detail::SpiralFoot& foot) const;
    /// The piece from `radius1` to `radius2`; see `setDefinition` of the same arguments.
    bool definePiece(double partLength, double radius1, double radius2, bool positive);
    /// Stores `findValidity` and whether the spiral holds a piece, so that queries need not find
    /// them, and passes `result` on.
    bool updateValidity(bool result);
    /// See `isValid`.
    bool findValidity() const;
    bool isPartialIn() const { return in && !std::isnan(secondRadius); }
    /// The base distance of a distance along the piece.
    double toBase(double distance) const {
        return isPartialIn() ? startOffset + distance : distance;
    }
    /// Clears the piece: s0, start point, start rotation and second radius, and so unties the law.
    void clearPiece();

    CPlaneAngle startRotation;
    double startNorth = 0.0;
    double startEast = 0.0;
    double startOffset = 0.0;
    double secondRadius;
    TOptional<double> optionalValue;
};

} // namespace zem_math
