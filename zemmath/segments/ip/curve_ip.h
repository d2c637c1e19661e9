#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/values/optional.h>
#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/curves/curve_param_types.h>
#include <zemmath/segments/curves/curve_segment.h>
#include <zemmath/segments/curves/curve_spiral.h>
#include <zemmath/segments/curves/ip_key_points.h>
#include <zemmath/segments/generic/generic_ip.h>

#include <cstdint>

namespace zem_math {

/// A curve about an intersection point (IP) as a designer enters it: a start point, the IP, the
/// ahead direction, an entry spiral of length L1, an arc of radius R and an exit spiral of length
/// L2. It places four parts that follow each other without gaps: the back tangent from the start
/// point, the entry spiral (from the straight into R), the arc and the exit spiral (from R into the
/// straight, ending on the ahead tangent in the ahead direction). Distances run along the whole
/// curve from the start point; parts of length 0 are allowed.
///
/// Set up in this order: `setIp`, `setBackTangent`, then `setAheadAzimuth` (or `setAheadPoint`),
/// which alone chooses the side of the turn. Without curve values or an ahead direction the IP is
/// straight: its tangent runs from the start point to the IP, and the other parts mean nothing.
///
/// Validity: the IP point is finite, the back tangent placed, the curve values can be placed (none
/// at all, or spiral lengths finite and not negative with a radius of 1 mm to 1e9 m, see
/// `curve_definition.h`), and the last placement fitted the parts into the corner.
///
/// Surprises:
/// - A failed placement (no ahead direction, spirals that turn by more than the deflection, a
///   radius of 0 with spirals, a spiral law that refuses its values) leaves the IP straight and
///   answers false; parallel tangents leave it straight but answer true. Spirals that turn by
///   more than the deflection also leave the IP not valid until a placement succeeds.
/// - The back tangent runs from the start point to the entry spiral. When the spiral starts
///   behind the start point, the tangent has length 0 unless its length reaches within 0.001 m of
///   the spiral in each coordinate. The curve fits when the tangent so placed ends within 0.001 m
///   of the entry spiral in each coordinate: the road may then step by up to that much, forwards
///   or back, where the tangent meets the spiral, as a design kept to the millimetre needs. A start
///   point nearer the IP than the curve's tangent length by more cannot reach the entry spiral: the
///   placement answers false and the IP is not valid (`fitsItsTangent` is false), its parts placed
///   about the corner with a tangent of length 0 and a gap before the entry spiral.
/// - Within 0.001 m of a part's end a distance is taken as that end.
/// - The class name and the cast are those of `CGenericIp`.
class ZEMMATH_API CCurveIp : public CGenericIp {
public:
    explicit CCurveIp(ESegmentBounds mode = ESegmentBounds::kStrict);
    CCurveIp(const CCurveIp& other);
    CCurveIp& operator=(const CCurveIp& other) {
        copyFrom(other);
        return *this;
    }
    ~CCurveIp() override;

    using CGenericIp::getDistanceTo;
    using CGenericIp::getNextPoint;
    using CGenericIp::getPointAt;
    using CGenericIp::getPointAtOffset;
    using CGenericIp::getStationOffset;

    /// Copies the range mode, the IP, the parts and the entry forms.
    void copyFrom(const CCurveIp& other);
    /// A straight IP without an IP point: the tangent at (0, 0), North, of length 0.
    void reset();

    /// Sets the IP point and the curve values (metres; R a magnitude). The side of the turn is
    /// that of the last ahead direction, with which the curve is placed again; true without one.
    bool setIp(double ipNorth, double ipEast, double spiralInLength, double radius,
               double spiralOutLength);
    /// The same, and records the entry forms of the three values.
    bool setIp(double ipNorth, double ipEast, double spiralInLength, std::uint32_t spiralInForm,
               double radius, std::uint32_t radiusForm, double spiralOutLength,
               std::uint32_t spiralOutForm);
    /// Sets the start point; the back direction runs from it to the IP, or is `direction` when
    /// the start point is the IP. Places the curve again. False, leaving the IP not valid, when the
    /// start point is not finite, or is the IP and `direction` is not valid.
    bool setBackTangent(double startNorth, double startEast, const CPlaneAngle& direction);
    /// Sets the ahead direction, which chooses the side of the turn, and places the curve.
    bool setAheadAzimuth(const CPlaneAngle& direction);
    /// Sets the ahead direction towards a point; true with nothing done on a straight IP.
    bool setAheadPoint(double north, double east);
    /// Makes the IP straight.
    bool setStraight();
    /// Places the four parts from the definition; see the class comment for the failures.
    bool recompute();
    /// The tangent alone, from the start point to the IP.
    void recomputeStraight();

    /// True when L1, R and L2 are all within 1e-12 of 0.
    bool isStraightGeometry() const;
    bool isStraight() const override;
    /// True when the back tangent is placed.
    bool isPlaced() const;
    /// Whether the back tangent ends within 0.001 m of the entry spiral in each coordinate, so that
    /// the parts follow each other with no larger step; always true for a straight IP. Found when
    /// the curve is placed.
    bool fitsItsTangent() const;
    /// Whether an exit tangent from the curve's end, along its end direction, reaches the point
    /// (north, east) as the back tangent reaches the entry spiral: the end lies before the point,
    /// or beyond it by no more than 0.001 m in each coordinate. False without an end direction.
    bool reachesAlongExit(double north, double east) const;
    /// The used length of the entry spiral, in metres.
    double getSpiralInLength() const;
    /// The signed radius, positive for a right-hand turn.
    double getSpiralInRadius() const;
    double getSpiralOutLength() const;
    /// The IP point and the curve values, the radius as a magnitude.
    void getIp(double& ipNorth, double& ipEast, double& spiralInLength, double& radius,
               double& spiralOutLength) const;
    void getIp(double& ipNorth, double& ipEast, double& spiralInLength, std::uint32_t& spiralInForm,
               double& radius, std::uint32_t& radiusForm, double& spiralOutLength,
               std::uint32_t& spiralOutForm) const;
    /// The start points of the entry spiral, the arc and the exit spiral, and the IP point; NaN
    /// for a part that has never been placed.
    TIpKeyPoints getKeyPoints() const;
    /// True, with `right` written, when both end directions exist.
    bool getTurnDirection(bool& right) const;
    /// The direction in degrees at `distance`; unset before the start and beyond the end.
    TOptional<double> getDirectionAt(double distance) const;
    /// The unsigned distance of a point from the nearest part and the distance along the curve of
    /// its foot; a later part wins a tie within 0.001 m. False, outputs untouched, when a part
    /// asked is not placed or the answer is not finite (as for a point that is not finite).
    bool getProjection(double north, double east, double& offset, double& distance) const;

    /// The entry forms: length form of L1, radius form, second length form of L2.
    const CCurveParamTypes& getParamTypes() const { return paramTypes; }
    /// A word that the IP copies for its owner's comparisons; 0 after `reset`.
    std::uint32_t getSpareWord() const { return spareWord; }

    bool isValid() const override;
    double getStartNorth() const override;
    double getStartEast() const override;
    double getEndNorth() const override;
    double getEndEast() const override;
    C2DMinMaxBox getBoundingBox() const override;
    double getTotalLength() const override;
    void getStartAzimuth(CPlaneAngle& direction) const override;
    bool getEndAzimuth(CPlaneAngle& direction) const override;
    bool getAzimuthAt(double distance, CPlaneAngle& direction) const override;
    double getAzimuthDegAt(double distance) const override;
    double getCurvatureAt(double distance) const override;
    double getStepLength(double distance, double tolerance) const override;
    double getNextPoint(double distance, double tolerance, double& north,
                        double& east) const override;
    bool getPointAt(double distance, double& north, double& east) const override;
    bool getPointAtOffset(double distance, double offset, double& north,
                          double& east) const override;
    /// The part whose offset is smallest, a later part winning a tie within 0.001 m, each part by
    /// its own range mode.
    bool getStationOffset(double north, double east, double& distance,
                          double& offset) const override;
    /// False for an IP with spirals; see `CGenericSegment`.
    bool getDistanceTo(double north, double east, double& distance) const override;

    const CGenericLine& getTangent() const override { return tangent; }
    const CGenericSpiral& getSpiralIn() const override { return spiralIn; }
    const CGenericArc& getArc() const override { return arc; }
    const CGenericSpiral& getSpiralOut() const override { return spiralOut; }

private:
    struct Turns;

    /// Makes the IP straight and answers `result`.
    bool failStraight(bool result);
    /// The tangent directions, the spiral turns and the radius; false when one cannot be formed.
    bool readTurns(Turns& turns) const;
    /// The arc's start and end relative to the IP; false for parallel tangents.
    bool findArcEnds(const Turns& turns, C2DPoint& toArcStart, C2DPoint& toArcEnd) const;
    /// Places the spirals and the arc between its ends; false when the arc would turn against R.
    bool placeCurveParts(const Turns& turns, const C2DPoint& toArcStart, const C2DPoint& toArcEnd);
    /// Extends the tangent to the entry spiral, or gives it length 0 when that lies behind; false
    /// when the tangent does not reach the spiral.
    bool fitTangent();
    /// The IP's curve values can be placed: none, or spirals and a radius that can be.
    bool hasPlaceableValues() const;
    /// Gives the arc the turn `turn` (radians, signed like R); false when it would turn against R
    /// by more than a millimetre, an arc without length when by less.
    bool placeArc(double turn);
    /// The part and the local distance at `distance`; null beyond the end.
    const CGenericSegment* findPart(double& distance, double zeroSnap) const;

    double ipNorth;
    double ipEast;
    std::uint32_t spareWord = 0;
    bool straight = true;
    /// The last placement fitted the parts into the corner, the tangent reaching the entry spiral.
    bool partsFit = true;
    CCurveSegment tangent;
    CCurveSpiral spiralIn;
    CCurveArc arc;
    CCurveSpiral spiralOut;
    CCurveParamTypes paramTypes;
};

/// The start direction with which a piece of `length` metres must leave `start` to end at `end`:
/// a straight when both radii are 0, an arc when they are equal, else a spiral of `lawType`
/// between them, turning as the sign of the radii says (positive: right). False, with 0 degrees,
/// for a length of 0 or less, radii of opposite sign, law type 0, or a spiral that its law refuses.
ZEMMATH_API bool getPieceStartAzimuth(CPlaneAngle& direction, const C2DPoint& start,
                                      const C2DPoint& end, double startRadius, double endRadius,
                                      double length, std::int32_t lawType);

} // namespace zem_math
