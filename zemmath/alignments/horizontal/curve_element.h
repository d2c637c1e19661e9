#pragma once

#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/horizontal/horizontal_element.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/foundation/values/optional.h>
#include <zemmath/segments/generic/segment_visitor.h>

#include <cmath>
#include <cstdint>

namespace zem_math {

/// A horizontal element that embeds one placed curve (`CCurveSegment`, `CCurveHiddenSegment`,
/// `CCurveArc` or `CCurveSpiral`) and answers every plan query from it, after turning a chainage
/// into a distance from the element's start.
///
/// The curve's origin is the element's start point and its rotation the start direction. A new
/// element sits at (0, 0) pointing north with no shape and is not valid. Distances within 0.001 m
/// outside either end still count as on the element for `getStationOffset` (the curves' tolerant
/// range mode). Directions come in degrees, not normalised.
///
/// The template has no class name of its own: it answers as `CAlntHe`.
template <class Curve, int TypeCode>
class TAlntHeCurveElem : public CAlntHe {
public:
    using CurveType = Curve;

    /// The type code of the instance, without an object.
    [[nodiscard]] static constexpr int typeCode() { return TypeCode; }

    TAlntHeCurveElem() = default;
    TAlntHeCurveElem(const TAlntHeCurveElem& other) : CTypedObject(other), CAlntHe(other) {
        assignFrom(other);
    }
    TAlntHeCurveElem& operator=(const TAlntHeCurveElem& other) {
        assignFrom(other);
        return *this;
    }

    /// Start chainage, first-element flag and the whole curve; name and owner stay.
    void assignFrom(const TAlntHeCurveElem& other) {
        CAlntHe::assignFrom(other);
        curve = other.curve;
    }

    /// The embedded curve; a change to it takes effect at once.
    ///@{
    [[nodiscard]] Curve& getCurve() { return curve; }
    [[nodiscard]] const Curve& getCurve() const { return curve; }
    ///@}
    /// Replaces the curve; start chainage, name, owner and flag stay.
    void setGeometry(const Curve& newCurve) { curve = newCurve; }
    /// Fixes the start direction, in degrees, and sets the first-element flag.
    void setStartAzimuth(double degrees) {
        setFirst();
        curve.setRotation(CPlaneAngle(degrees));
    }
    /// The spiral's optional value; nothing for the other kinds.
    void setOptionalValue(const TOptional<double>& value) {
        if constexpr (TypeCode == EAlntHeSpiral) {
            curve.setOptionalValue(value);
        } else {
            static_cast<void>(value);
        }
    }

    [[nodiscard]] int getType() const override { return TypeCode; }

    /// The length of the shape, wherever the element lies; false, `length` untouched, when the
    /// shape cannot be placed.
    bool getHLengthInM(double& length) const override {
        if (!curve.getCurveGeom().isValid()) {
            return false;
        }
        length = curve.getTotalLength();
        return true;
    }
    bool getStartPoint(double& north, double& east) const override {
        if (!placeable()) {
            return false;
        }
        north = curve.getStartNorth();
        east = curve.getStartEast();
        return true;
    }
    bool getEndPoint(double& north, double& east) const override {
        return placeable() && curve.getPointAt(curve.getTotalLength(), north, east);
    }
    /// Written also for an element that is not valid, which answers false.
    bool getStartAzimuth(CPlaneAngle& direction) const override {
        curve.getStartAzimuth(direction);
        return placeable();
    }
    bool getEndAzimuth(CPlaneAngle& direction) const override {
        return placeable() && curve.getEndAzimuth(direction);
    }
    // The curve's own point query fails for a curve that is not valid.
    bool getPointAt(double distance, double& north, double& east) const override {
        return placeable() && curve.getPointAt(distance, north, east);
    }
    bool getPointAtChainage(double chainage, double& north, double& east) const override {
        double distance = 0.0;
        chainageToDistance(chainage, distance);
        return placeable() && curve.getPointAt(distance, north, east);
    }
    bool getAzimuthAt(double distance, double& degrees) const override {
        if (!placeable()) {
            return false;
        }
        degrees = curve.getAzimuthDegAt(distance);
        return true;
    }
    bool getAzimuthAtChainage(double chainage, double& degrees) const override {
        if (!placeable()) {
            return false;
        }
        double distance = 0.0;
        const bool converted = chainageToDistance(chainage, distance);
        degrees = curve.getAzimuthDegAt(distance);
        return converted;
    }
    /// Outside the element the direction of the nearer end; 0 degrees where that is undefined.
    bool getAzimuthDegAtChainage(double chainage, double& degrees) const override {
        if (!placeable()) {
            return false;
        }
        double distance = 0.0;
        const bool converted = chainageToDistance(chainage, distance);
        CPlaneAngle direction;
        if (distance < 0.0) {
            curve.getStartAzimuth(direction);
            degrees = direction.getDegrees();
        } else if (distance > curve.getTotalLength()) {
            curve.getEndAzimuth(direction);
            degrees = direction.getDegrees();
        } else {
            degrees = curve.getAzimuthDegAt(distance);
        }
        return converted;
    }
    /// 0 for an element that is not valid.
    [[nodiscard]] double getStepLength(double chainage, double tolerance) const override {
        if (!placeable()) {
            return 0.0;
        }
        double distance = 0.0;
        chainageToDistance(chainage, distance);
        return curve.getStepLength(distance, tolerance);
    }
    bool getProjection(double north, double east, double& offset, double& distance) const override {
        return placeable() && curve.getProjection(north, east, offset, distance);
    }
    bool getStationOffset(double north, double east, double& distance,
                          double& offset) const override {
        return placeable() && curve.getStationOffset(north, east, distance, offset);
    }
    bool getDistanceTo(double north, double east, double& distance) const override {
        return placeable() && curve.getDistanceTo(north, east, distance);
    }
    /// On the element, or on the extension of its start or end tangent, moved by the offset.
    bool getPointAtChainageOffset(double chainage, double offset, double& north,
                                  double& east) const override {
        double distance = 0.0;
        if (!placeable() || !chainageToDistance(chainage, distance)) {
            return false;
        }
        const double length = curve.getTotalLength();
        double degrees = 0.0;
        switch (pointOnTangentExtension(curve, distance, length, north, east, degrees)) {
        case TangentExtension::kNoDirection:
            return false;
        case TangentExtension::kOnCurve:
            if (!curve.getPointAt(distance, north, east)) {
                return false;
            }
            degrees = curve.getAzimuthDegAt(distance);
            break;
        case TangentExtension::kExtended:
            break;
        }
        moveByOffset(degrees, offset, north, east);
        return true;
    }
    /// 1/R in 1/m, positive for a right-hand turn.
    bool getCurvatureAt(double distance, double& curvature) const override {
        if (!placeable()) {
            return false;
        }
        curvature = curve.getCurvatureAt(distance);
        return true;
    }
    /// False, calling nothing, for an element that is not valid.
    bool AcceptCurveVisitor(CGenericSegmentVisitor& visitor) const override {
        return placeable() && curve.Accept(visitor);
    }
    /// A finite start chainage and end chainage, and a curve that can be placed: a finite start
    /// point, a valid start direction, a shape whose primitive is valid (see `curve_definition.h`
    /// for the lengths and radii that can be placed) and finite points to its end. Every query of
    /// an element that is not valid answers false (`getStepLength` 0), but for `getHLengthInM`,
    /// which needs only the shape.
    [[nodiscard]] bool isValid() const override { return placeable(); }

    std::uint32_t placeInSequence(const CHorzAlntBase& alignment, std::uint32_t index) override {
        double chainage = 0.0;
        double north = 0.0;
        double east = 0.0;
        CPlaneAngle direction;
        findPlacement(alignment, index, chainage, north, east, direction);
        setStartChainage(chainage);
        curve.setOrigin(north, east);
        if (!isFirst()) {
            curve.setRotation(direction);
        }
        return index;
    }

protected:
    /// `isValid`, without the virtual call, for the queries that check it each time.
    [[nodiscard]] bool placeable() const {
        return curve.Curve::isValid() && endsAtFiniteChainage(curve.getTotalLength());
    }

    /// Directions and shape of two curves of this kind, for `isEqual`.
    [[nodiscard]] bool sameLengthAndDirection(const TAlntHeCurveElem& other) const {
        CPlaneAngle mine;
        CPlaneAngle theirs;
        curve.getStartAzimuth(mine);
        other.curve.getStartAzimuth(theirs);
        return isZero(curve.getTotalLength() - other.curve.getTotalLength()) && mine == theirs;
    }

    /// Sets the first-element flag and builds a straight from `from` to `to`; the start point
    /// stays. False, leaving a northward straight of length 0, when the points coincide or their
    /// distance is not finite (a point not finite, or so far out that the distance overflows).
    bool setLineFromTwoPoints(const C2DPoint& from, const C2DPoint& to) {
        const double dNorth = to.x - from.x;
        const double dEast = to.y - from.y;
        const double distance = std::hypot(dNorth, dEast);
        CPlaneAngle direction(0.0);
        const bool ok = std::isfinite(distance) && !(isZero(dNorth) && isZero(dEast)) &&
                        direction.setByDelta(dNorth, dEast);
        double length = 0.0;
        if (ok) {
            setStartAzimuth(direction.getDegrees());
            length = distance;
        } else {
            setStartAzimuth(0.0);
        }
        curve.getCurveGeom().setLength(length);
        return ok;
    }

    Curve curve;
};

} // namespace zem_math
