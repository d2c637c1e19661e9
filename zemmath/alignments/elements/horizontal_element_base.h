#pragma once

#include <zemmath/alignments/elements/alignment_element.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

class CGenericSegmentVisitor;
class CHalElementsSequenceBase;

/// The plan geometry of a horizontal alignment element: a straight, arc, spiral, IP composite or
/// hidden straight, each of which answers from the curve it embeds.
///
/// Points are passed as (north, east) in metres. Directions are azimuths from North towards East,
/// in **degrees** where a double is returned and as a `CPlaneAngle` where an angle is returned.
/// Offsets are signed, positive to the right of the direction of increasing chainage; an offset
/// of less than 1e-5 m in magnitude counts as none.
///
/// The interface implements every query that the pure operations express: the chainage forms,
/// the clamped direction, sampling, and points beside the element and on its end tangents.
/// Two projections with different output orders exist: `getProjection` gives (unsigned offset,
/// distance), `getStationOffset` gives (distance, signed offset).
class ZEMMATH_API CHorzAlntElemBase : public CAlntElBase {
public:
    ZEMMATH_TYPED_OBJECT(CHorzAlntElemBase);

    ~CHorzAlntElemBase() override;

    /// One of the horizontal codes of element_types.h.
    [[nodiscard]] virtual int getType() const = 0;

    /// The start and end points, metres north first; false when the element cannot give them.
    ///@{
    virtual bool getStartPoint(double& north, double& east) const = 0;
    virtual bool getEndPoint(double& north, double& east) const = 0;
    ///@}
    /// The direction of travel at the start and at the end.
    ///@{
    virtual bool getStartAzimuth(CPlaneAngle& direction) const = 0;
    virtual bool getEndAzimuth(CPlaneAngle& direction) const = 0;
    ///@}

    /// The point at `distance` from the start.
    virtual bool getPointAt(double distance, double& north, double& east) const = 0;
    /// `getPointAt` at the distance of `chainage`.
    virtual bool getPointAtChainage(double chainage, double& north, double& east) const;
    /// The point on the element or on the extension of an end tangent.
    virtual bool getPointAtChainageOrExtension(double chainage, double& north, double& east) const;

    /// The direction at `distance`, in degrees.
    virtual bool getAzimuthAt(double distance, double& degrees) const = 0;
    /// `getAzimuthAt` at the distance of `chainage`, not clamped: beyond the ends the curve's own
    /// continuation answers.
    virtual bool getAzimuthAtChainage(double chainage, double& degrees) const;
    /// The direction in degrees, outside the element the direction of the nearer end, in
    /// [-180, 180] there (0 for an invalid end direction).
    virtual bool getAzimuthDegAtChainage(double chainage, double& degrees) const;

    /// The largest step forward from `chainage` for which the chord stays within `tolerance`
    /// metres of the element.
    [[nodiscard]] virtual double getStepLength(double chainage, double tolerance) const = 0;
    /// The chainage one `getStepLength` ahead of `chainage`, with its point. When no further point
    /// exists it returns `chainage` itself, which is how a caller detects the end.
    virtual double getNextPoint(double chainage, double tolerance, double& north,
                                double& east) const;

    /// `offset` is the non-negative distance of the point from the element's curve and `distance`
    /// the distance along it. A point beyond an end projects to that end.
    virtual bool getProjection(double north, double east, double& offset,
                               double& distance) const = 0;
    /// `getStationOffset` with the distance turned into a chainage.
    virtual bool getChainageOffset(double north, double east, double& chainage,
                                   double& offset) const;
    /// Distance along the element and signed offset of a point; false when it does not lie beside
    /// the element under the curve's range mode.
    virtual bool getStationOffset(double north, double east, double& distance,
                                  double& offset) const = 0;
    /// Distance of the point from the element's unbounded line or circle; negative inside a
    /// circle; fails for spirals.
    virtual bool getDistanceTo(double north, double east, double& distance) const = 0;

    /// The point `offset` metres beside the point at `distance`; no extension beyond the ends.
    virtual bool getPointAtOffset(double distance, double offset, double& north,
                                  double& east) const;
    /// The point `offset` metres beside the point at `chainage`, on the element or on the
    /// extension of its end tangents.
    virtual bool getPointAtChainageOffset(double chainage, double offset, double& north,
                                          double& east) const;

    /// Curvature 1/R in 1/m, positive when the element turns right.
    virtual bool getCurvatureAt(double distance, double& curvature) const = 0;
    /// `getCurvatureAt` at the distance of `chainage`; false when that cannot be had.
    virtual bool getCurvatureAtChainage(double chainage, double& curvature) const;

    /// Lets the visitor visit the element's curve.
    virtual bool AcceptCurveVisitor(CGenericSegmentVisitor& visitor) const = 0;
    /// Whether the element's geometry is defined.
    [[nodiscard]] virtual bool isValid() const = 0;
    /// The element sequence that the element reports to; neither owned nor kept alive.
    ///@{
    virtual void setOwner(CHalElementsSequenceBase* owner) = 0;
    [[nodiscard]] virtual CHalElementsSequenceBase* getOwner() const = 0;
    ///@}

    /// A count that the host may attach to the element; 0 unless the host sets it, and copied by
    /// the copy constructor. Sampling by chord tolerance repeats a sample that many extra times.
    ///@{
    [[nodiscard]] std::uint32_t getReservedCount() const { return reserved; }
    void setReservedCount(std::uint32_t count) { reserved = count; }
    ///@}

protected:
    CHorzAlntElemBase() = default;
    CHorzAlntElemBase(const CHorzAlntElemBase& other);
    CHorzAlntElemBase& operator=(const CHorzAlntElemBase&) { return *this; }

private:
    /// The point `offset` metres beside `north`, `east` for the direction `degrees`.
    static void moveByOffset(double degrees, double offset, double& north, double& east);

    std::uint32_t reserved = 0;
};

} // namespace zem_math
