#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/segments/curves/curve_param_types.h>
#include <zemmath/segments/spirals/spiral_law.h>

#include <cstdint>
#include <memory>

namespace zem_math {

namespace detail {
template <class Spiral>
class SpiralShapeOf;
} // namespace detail

/// A whole transition spiral in its own frame, over one owned spiral law (`CClothoidLaw` or
/// `CCubicParabolaLaw`). An entering spiral runs along the law from its tangent point to the end
/// radius; a leaving one runs the same curve backwards, from the end radius to the tangent point,
/// in the frame whose origin is the law's end and whose first axis points back along the law's end
/// tangent. The law of a leaving spiral turns the other way, so that the spiral itself turns as
/// asked. Distances are metres from the spiral's start; radii are signed like the turn (positive
/// to the right).
///
/// The law is never null; copies allocate a law of the source law's type. Queries on a spiral
/// that is not valid give false or 0. Queries fill the law's caches: one thread at a time.
class ZEMMATH_API CCurveGeomSpiralBase {
public:
    /// A spiral with a reset law of `lawType` (`ESpiralLawType`; anything but 2 is a clothoid).
    explicit CCurveGeomSpiralBase(std::int32_t lawType);
    CCurveGeomSpiralBase(const CCurveGeomSpiralBase& other);
    CCurveGeomSpiralBase& operator=(const CCurveGeomSpiralBase& other);
    ~CCurveGeomSpiralBase();

    void copyFrom(const CCurveGeomSpiralBase& other) { *this = other; }

    /// Replaces the law by a new one of `lawType`, and records its type in the entry form.
    void makeLaw(std::int32_t lawType);
    /// Resets the law.
    void reset();
    /// A reset law of `lawType`; a new one only when the type changes.
    void resetWithType(std::int32_t lawType);

    /// The whole spiral of `length` to or from `radius` (magnitudes), turning right when
    /// `positive`, entering when `in`. False when the law refuses the values.
    bool setDefinition(double length, double radius, bool positive, bool in);
    bool setDefinition(double length, std::uint32_t lengthForm, double radius,
                       std::uint32_t radiusForm, bool positive, bool in);
    /// The whole spiral from its length and A^2 = R L, whose sign gives the turn of the law. A
    /// positive A^2 turns a leaving spiral left.
    bool setDefinitionByParameter(double length, double parameterSquared, bool in);
    /// The law's partial set-up with the turn of the spiral.
    bool setDefinitionPartial(double partLength, double radius1, double radius2, bool positive,
                              bool in);
    /// Redefines the spiral, with its length, radius and direction of use, on the side `positive`.
    bool setPositive(bool positive);
    /// The length, the radius as a magnitude, the turn and the direction of use.
    void GetDefinition(double& length, double& radius, bool& positive, bool& in) const;
    void GetDefinition(double& length, std::uint32_t& lengthForm, double& radius,
                       std::uint32_t& radiusForm, bool& positive, bool& in) const;

    /// True when the spiral can be placed: a valid law whose length is finite and not negative
    /// (`isPlaceableLength`; 0 is valid), whose radius is at most 1e9 m and, unless the length is
    /// 0, at least 1 mm in magnitude (`isPlaceableRadius`: a law that ends on the straight gives no
    /// curve) and whose R L stays within doubles; a derived spiral may ask more of its own values
    /// (see `lawTied`). Every setter finds it, whichever class it is called through, so that
    /// asking costs nothing.
    bool isValid() const { return placeable; }
    /// The law's type, 1 or 2.
    int getType() const { return law->getType(); }
    /// The law's length L.
    double getTotalLength() const { return law->getLength(); }
    /// The end radius of the law, signed like the spiral's turn.
    double getRadius() const;
    /// True for a right-hand spiral.
    bool isPositive() const;
    bool isNegative() const { return !isPositive(); }
    bool isIn() const { return in; }
    bool isOut() const { return !in; }
    /// A = sqrt(|R| |L|) of the law.
    double getSpiralParameter() const { return law->getSpiralParameter(); }
    /// The direction at the end in radians, signed like the turn; folded into [-pi, pi].
    double getEndAngle() const;
    /// The end direction; false for a spiral that is not valid.
    bool getEndAzimuth(CPlaneAngle& direction) const;
    /// The direction at `distance` in degrees, not folded.
    double GetDirectionDegAt(double distance) const;
    /// The distance at which the spiral has turned by `direction` from its start; 0 for a turn
    /// the other way. The turn is read in (-pi, pi].
    double getDistanceAtAzimuth(const CPlaneAngle& direction) const;
    /// The curvature at `distance`, signed like the turn.
    double getCurvatureAt(double distance) const;
    /// The largest step from `distance` whose chord the law accepts for `tolerance`, at most to
    /// the end; 0 for a NaN distance.
    double getStepLength(double distance, double tolerance) const;
    /// False for a spiral that is not valid or a distance more than 0.001 m outside [0, L].
    bool getPointAt(double distance, double& north, double& east) const;
    double getEndNorth() const;
    double getEndEast() const;
    /// The unsigned distance `offset` of a local point from the spiral and the `distance` along
    /// it of the nearest point, wherever the point lies: the distance within 1e-10 m, the foot
    /// within 1e-10 m of a nearest one; an end where it is nearest. False for a spiral that is not
    /// valid, and for a point that is not finite or whose distance overflows.
    bool getProjection(double north, double east, double& offset, double& distance) const;

    const CCurveParamTypes& getParamTypes() const { return paramTypes; }
    /// Replaces the whole word, the law field included; the law stays as it is.
    void setParamTypes(const CCurveParamTypes& types) { paramTypes = types; }

    /// The law, for reading.
    const CSpiralLaw& getLaw() const { return *law; }

protected:
    /// The law's direction at the law distance `s`, in radians and not folded.
    double lawDirectionAt(double s) const;
    /// The law distance at which the law's direction is `radians`, not folded.
    double lawDistanceAtDirection(double radians) const;
    /// The base distance of a law distance, and back; the same map both ways.
    double baseToLaw(double distance) const { return in ? distance : law->getLength() - distance; }
    /// Whether the law as it stands gives a spiral that can be placed; see `isValid`.
    bool isPlaceableLaw() const;
    /// The point at `distance` of a valid spiral, for a distance that the caller keeps within
    /// [0, L] up to rounding: as `getPointAt`, without its checks where the law skips them.
    bool getPointAtInRange(double distance, double& north, double& east) const {
        if (in) {
            return law->getPointAtInRange(distance, north, east);
        }
        double x = 0.0;
        double y = 0.0;
        if (!law->getPointAtInRange(law->getLength() - distance, x, y)) {
            return false;
        }
        fromLeavingLaw(x, y, north, east);
        return true;
    }
    /// The law distance of a distance along the spiral.
    double lawDistanceAt(double distance) const { return baseToLaw(distance); }

    std::unique_ptr<CSpiralLaw> law;
    bool in = false;
    CCurveParamTypes paramTypes;
    /// See `isValid`: found by every setter that changes the law.
    bool placeable = false;
    /// Set by a derived spiral while it holds values of its own that were cut from the present law
    /// (a piece of it). A law changed through this class no longer matches them, so the spiral is
    /// then not valid until the derived spiral is defined again.
    bool lawTied = false;

private:
    template <class Spiral>
    friend class detail::SpiralShapeOf;

    /// A point (x, y) of the law frame in the frame of the leaving spiral.
    void fromLeavingLaw(double x, double y, double& north, double& east) const;
    /// Finds `placeable` after the law changed here.
    void refreshPlaceable() { placeable = !lawTied && isPlaceableLaw(); }
};

} // namespace zem_math
