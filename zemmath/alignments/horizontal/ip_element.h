#pragma once

#include <zemmath/alignments/horizontal/horizontal_element.h>
#include <zemmath/foundation/export.h>
#include <zemmath/segments/ip/curve_ip.h>

#include <cstdint>

namespace zem_math {

/// The element that a designer enters by its intersection point (type code 3): a `CCurveIp` of
/// back tangent, entry spiral, arc and exit spiral, fitted into the corner between the tangents.
///
/// The element holds the IP point, the spiral lengths and the radius. Its start point and back
/// direction come from the element before it, its ahead direction from the element after it (the
/// next IP point, or the next element's start direction), so that a run of IP elements in an
/// alignment behaves like a traverse of IPs with a curve in each corner. The last element of an
/// alignment is always straight: a tangent from its start point to its IP.
///
/// Surprises:
/// - A new element is straight and not valid; `getHLengthInM` gives 0 and true. Every other query
///   of an element that is not valid answers false (`getStepLength` 0), and so does
///   `getHLengthInM` of an element placed behind one that is not valid, which has no start.
/// - `placeInSequence` may answer an index below the one it was given, when it had to look back
///   past IP elements at the same point for a back direction.
/// - A start point nearer the IP than the curve's tangent length cannot reach the entry spiral: the
///   element is then not valid (see `CCurveIp`), and an alignment refuses the edit that placed it
///   so.
/// - After an IP element with a curve, the element's IP must lie ahead of that curve's end: the
///   end may lie beyond it along the end direction by no more than 0.001 m in each coordinate
///   (`CCurveIp::reachesAlongExit`), else the element is not valid and an alignment refuses the
///   edit that placed it so, since the road would run back on itself.
/// - `isEqual` compares the IP point and curve values, not the start point or the directions.
class ZEMMATH_API CAlntHeIp : public CAlntHe {
public:
    ZEMMATH_TYPED_OBJECT(CAlntHeIp);

    /// Straight, with no IP point; the first-element flag is set (placement does not read it).
    CAlntHeIp();
    CAlntHeIp(const CAlntHeIp& other);
    ~CAlntHeIp() override;
    /// Start chainage, flag and curve; name and owner stay.
    ///@{
    void assignFrom(const CAlntHeIp& other);
    CAlntHeIp& operator=(const CAlntHeIp& other);
    ///@}

    /// The IP point (north, east), the spiral lengths and the radius magnitude, in metres; the
    /// curve's answer.
    bool setIp(double north, double east, double spiralInLength, double radius,
               double spiralOutLength);
    void setStraight();
    void setGeometry(const CCurveIp& newCurve);
    [[nodiscard]] CCurveIp& getCurve() { return curve; }
    [[nodiscard]] const CCurveIp& getCurve() const { return curve; }
    /// Whether the back tangent reaches the entry spiral, so that the element's parts follow each
    /// other without a gap (`CCurveIp::fitsItsTangent`), and the curve of an IP element before it
    /// ends before this IP.
    [[nodiscard]] bool fitsItsTangent() const;

    [[nodiscard]] int getType() const override;
    /// The composite's length; always true.
    bool getHLengthInM(double& length) const override;
    bool getStartPoint(double& north, double& east) const override;
    /// The end of the exit spiral, or the IP point when straight.
    bool getEndPoint(double& north, double& east) const override;
    /// The back direction; false while it is undefined.
    bool getStartAzimuth(CPlaneAngle& direction) const override;
    bool getEndAzimuth(CPlaneAngle& direction) const override;
    bool getPointAt(double distance, double& north, double& east) const override;
    /// Degrees; 0 where the composite has no direction.
    bool getAzimuthAt(double distance, double& degrees) const override;
    bool getAzimuthAtChainage(double chainage, double& degrees) const override;
    bool getAzimuthDegAtChainage(double chainage, double& degrees) const override;
    [[nodiscard]] double getStepLength(double chainage, double tolerance) const override;
    bool getProjection(double north, double east, double& offset, double& distance) const override;
    bool getStationOffset(double north, double east, double& distance,
                          double& offset) const override;
    /// False for an IP with spirals.
    bool getDistanceTo(double north, double east, double& distance) const override;
    bool getPointAtChainageOffset(double chainage, double offset, double& north,
                                  double& east) const override;
    bool getCurvatureAt(double distance, double& curvature) const override;
    /// Visits the tangent and, unless straight, both spirals and the arc; true when any visit is.
    bool AcceptCurveVisitor(CGenericSegmentVisitor& visitor) const override;
    /// A finite start chainage and a valid curve (`CCurveIp::isValid`): IP point set, tangent
    /// placed, curve values that can be placed, and parts that fit the corner; placed after an IP
    /// element with a curve, an IP ahead of that curve's end.
    [[nodiscard]] bool isValid() const override;

    [[nodiscard]] CAlntHe* clone() const override;
    /// Places the element as element `index` of `alignment` (see the header of the class).
    std::uint32_t placeInSequence(const CHorzAlntBase& alignment, std::uint32_t index) override;
    bool Accept(CAlntElemVisitor& visitor) override;
    bool Accept(CAlntElemVisitor& visitor) const override;
    /// Another IP element with the same IP point, spiral lengths, signed radius and spare word,
    /// within 1e-12.
    [[nodiscard]] bool isEqual(const CHorzAlntElemBase* other) const override;

private:
    /// The back direction when the start point lies on the IP: from earlier points or elements,
    /// or else later ones. `found` tells whether one was found; `reached` is the index of the
    /// earliest element the backward search reached.
    void findBackDirection(const CHorzAlntBase& alignment, std::uint32_t index,
                           CPlaneAngle& direction, bool& found, std::int64_t& reached) const;

    CCurveIp curve;
    /// The last placement found the IP ahead of the end of an IP curve before it, or no such curve.
    bool aheadOfPrevious = true;
};

} // namespace zem_math
