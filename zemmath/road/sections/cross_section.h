#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/typed_object.h>
#include <zemutils/string.h>

#include <cstdint>

namespace zem_math {

class CRoadCrossSection;
class CRoadCrossSectionSide;

/// One point of a road cross section: an offset across the section and an elevation, with links
/// to its neighbours. The concrete kinds say where offset, elevation and feature come from.
///
/// Offsets are in metres, negative to the left of the section's base point and positive to the
/// right, facing along the section's direction; elevations are heights in metres. A point belongs
/// to the section it was created for, which deletes it; destroying a point unlinks it from the
/// neighbours that point back at it (so a copy, which carries the original's links, unlinks
/// nothing).
class ZEMMATH_API CRoadCrossSectPoint : public CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CRoadCrossSectPoint);

    /// A point of `owner`, not yet in its list.
    explicit CRoadCrossSectPoint(CRoadCrossSection* owner) : section(owner) {}
    CRoadCrossSectPoint(const CRoadCrossSectPoint& other) = default;
    CRoadCrossSectPoint& operator=(const CRoadCrossSectPoint&) = delete;
    ~CRoadCrossSectPoint() override;

    [[nodiscard]] virtual double getOffset() const = 0;
    [[nodiscard]] virtual double getElevation() const = 0;
    /// Each kind uses the one of the two it stores: a plan point, or an offset in metres.
    virtual void setOffset(const C2DPoint& planPoint, double offset) = 0;
    virtual void setElevation(double elevation) = 0;
    /// The base point of the section plus its unit perpendicular times the offset.
    [[nodiscard]] virtual C2DPoint getPlanPosition() const;
    /// (elevation, offset), in that order.
    [[nodiscard]] virtual C2DPoint getOffsetElevation() const;
    [[nodiscard]] virtual std::int32_t getFeatureCode() const = 0;
    [[nodiscard]] virtual zem_utils::String getFeatureName() const = 0;
    /// Steps from the section's centre point to this one: 0 at the centre, negative left of it,
    /// positive right of it; the largest 32-bit integer when the centre is not reached.
    [[nodiscard]] virtual std::int32_t getIndexFromCentre() const;
    /// The direction of the feature at the point.
    [[nodiscard]] virtual CPlaneAngle getFeatureAzimuth() const = 0;
    /// The point `distance` metres from the plan position: along the section's perpendicular, or
    /// with `relativeToFeature` at right angles to the feature's direction, positive to its right.
    [[nodiscard]] virtual C2DPoint getPlanPoint(double distance, bool relativeToFeature) const;
    /// The plan position minus the section's unit perpendicular times `distance`.
    [[nodiscard]] virtual C2DPoint getRelativePosition(double distance) const;
    /// The elevation at `offset` on the line to the right neighbour, or at the right end to the
    /// left neighbour; the own elevation without neighbours.
    [[nodiscard]] virtual double getElevationAtOffsetRight(double offset) const;
    /// The same, preferring the left neighbour.
    [[nodiscard]] virtual double getElevationAtOffsetLeft(double offset) const;
    [[nodiscard]] virtual CRoadCrossSection* getSection() const;
    [[nodiscard]] virtual CRoadCrossSectPoint* getLeftPoint() const;
    [[nodiscard]] virtual CRoadCrossSectPoint* getRightPoint();
    [[nodiscard]] virtual const CRoadCrossSectPoint* getRightPoint() const;

    /// The elevation at `offset` on the line through this point and `other`; this elevation when
    /// the two offsets or the two elevations agree within 1e-12.
    [[nodiscard]] double getElevationAtOffsetInterpolated(double offset,
                                                          const CRoadCrossSectPoint& other) const;
    /// The offset at `elevation` on that line; this offset in the same cases.
    [[nodiscard]] double calcOffsetAtElevation(double elevation,
                                               const CRoadCrossSectPoint& other) const;
    /// The rise to `other` per metre of offset, positive when `other` is higher, whichever side it
    /// lies on: 0 for a level pair, +-1000000 for a vertical step.
    [[nodiscard]] double getSlopeTo(const CRoadCrossSectPoint& other) const;
    /// The slope going rightward at the point; 0 for a lone point.
    [[nodiscard]] double getSlopeToNext() const;
    /// The slope going leftward at the point; 0 for a lone point.
    [[nodiscard]] double getSlopeBackward() const;

private:
    friend class CRoadCrossSection;

    CRoadCrossSection* section;
    CRoadCrossSectPoint* left = nullptr;
    CRoadCrossSectPoint* right = nullptr;
};

/// A road cross section at one chainage: its points from left to right, in ascending offset,
/// which it owns, and the plan geometry that places them: the base point on the alignment and the
/// section's direction, fetched from the concrete kind once and cached.
///
/// The section's perpendicular is its direction turned by +90 degrees, which points to the right
/// on a North-up map. Queries along the offset axis assume the ascending order: they extend the
/// last segment beyond the right end but fail left of the first point.
class ZEMMATH_API CRoadCrossSection : public CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CRoadCrossSection);

    /// A section without a base elevation.
    explicit CRoadCrossSection(double atChainage) : chainage(atChainage) {}
    /// A section with the elevation of its base point; `outside` says that this elevation lies
    /// beyond the road's profile.
    CRoadCrossSection(double atChainage, double baseElevation, bool outside);
    CRoadCrossSection(const CRoadCrossSection&) = delete;
    CRoadCrossSection& operator=(const CRoadCrossSection&) = delete;
    /// Deletes every point.
    ~CRoadCrossSection() override;

    [[nodiscard]] virtual CRoadCrossSectionSide& getLeftSide() = 0;
    [[nodiscard]] virtual const CRoadCrossSectionSide& getLeftSide() const = 0;
    [[nodiscard]] virtual CRoadCrossSectionSide& getRightSide() = 0;
    [[nodiscard]] virtual const CRoadCrossSectionSide& getRightSide() const = 0;
    /// The base point plus the unit perpendicular times `offset`.
    virtual void getPlanPointAtOffset(C2DPoint& point, double offset) const;
    /// The elevation at `offset`, and the slope of the segment to the right when asked for (0
    /// without one). False, outputs untouched, left of the first point, for an empty section, and
    /// where the elevation is not finite (as at an infinite offset).
    virtual bool getElevationAtOffset(double offset, double& elevation,
                                      double* slope = nullptr) const;
    /// As `getElevationAtOffset`, but only between the two hinges, and with the slope on the left
    /// half given going outward. The second argument is not used; it keeps the exported signature.
    virtual bool getElevationAtOffsetInside(double offset, double unused, double& elevation,
                                            double* slope) const;
    /// The slope of the segment that holds `offset`; false without one.
    virtual bool getSlopeAtOffset(double offset, double& slope) const;
    /// The first point from the left with this feature code, or null.
    [[nodiscard]] virtual CRoadCrossSectPoint* findPointByCode(std::int32_t code) const;
    /// The point of the named feature nearest to `offset` on the same side of the base point (the
    /// leftmost of equally near ones), or null.
    [[nodiscard]] virtual CRoadCrossSectPoint* findFeature(const zem_utils::String& name,
                                                           double offset) const;
    /// The point `steps` from the centre point, negative to the left; null off the list.
    [[nodiscard]] virtual CRoadCrossSectPoint* getPoint(std::int32_t steps) const;
    /// The first point within 0.001 m of offset 0, else the point nearest the middle of the
    /// section's offsets (the leftmost of equally near ones); null when empty.
    [[nodiscard]] virtual CRoadCrossSectPoint* findCentrePoint() const;
    /// Always 0.
    [[nodiscard]] virtual std::int32_t getSectionCode() const;
    virtual void getDirection(CPlaneAngle& direction) const = 0;
    /// The base point on the alignment, and whether it lies beyond the alignment's ends.
    virtual void getBasePoint(C2DPoint& point, bool& outside) const = 0;

    [[nodiscard]] double getChainage() const { return chainage; }
    void setChainage(double newChainage) { chainage = newChainage; }
    [[nodiscard]] bool hasBaseElevation() const { return baseElevationSet != 0; }
    /// 0 without a base elevation.
    [[nodiscard]] double getBaseElevation() const { return baseElevation; }
    void setBaseElevation(double elevation, bool outside);
    [[nodiscard]] bool isBaseElevationOutside() const { return baseElevationOutside != 0; }
    [[nodiscard]] std::uint8_t getFlagB() const { return flagB; }
    void setFlagB(std::uint8_t value) { flagB = value; }

    [[nodiscard]] CRoadCrossSectPoint* getLeftPoint() const { return first; }
    [[nodiscard]] CRoadCrossSectPoint* getRightPoint() const { return last; }
    /// The left neighbour of `point`; the rightmost point for null.
    [[nodiscard]] CRoadCrossSectPoint* getLeftPointFrom(const CRoadCrossSectPoint* point) const;
    /// The right neighbour of `point`; the leftmost point for null.
    [[nodiscard]] CRoadCrossSectPoint* getRightPointFrom(const CRoadCrossSectPoint* point) const;
    [[nodiscard]] CRoadCrossSectPoint* getNeighbourPoint(const CRoadCrossSectPoint* point,
                                                         bool toRight) const;
    /// The last point whose offset is at most `offset`: null when empty or left of the first
    /// point, the rightmost point beyond it.
    [[nodiscard]] CRoadCrossSectPoint* getLeftPointOf(double offset) const;
    /// The first point whose offset exceeds `offset`: null when empty, beyond the last point or
    /// when none does; the leftmost point left of it.
    [[nodiscard]] CRoadCrossSectPoint* getRightPointOf(double offset) const;
    /// Makes `point`, one of this section's, the new leftmost point.
    void addPointLeft(CRoadCrossSectPoint* point);
    /// Makes `point` the new rightmost point.
    void addPointRight(CRoadCrossSectPoint* point);
    [[nodiscard]] bool isNotEmpty() const { return first != nullptr && last != nullptr; }
    [[nodiscard]] bool hasSeveralPoints() const { return isNotEmpty() && first != last; }
    /// Clears the hinge override of both sides and deletes every point.
    void clearPoints();

    /// The base point and its flag, fetched through `getBasePoint` on first use.
    [[nodiscard]] C2DPoint getCachedBasePoint() const;
    [[nodiscard]] bool isBasePointOutside() const;
    void setCachedBasePoint(const C2DPoint& point, bool outside);
    /// The direction, fetched through `getDirection` on first use.
    [[nodiscard]] CPlaneAngle getCachedDirection() const;
    /// Stores the direction and drops both unit vectors.
    void setCachedDirection(const CPlaneAngle& direction);
    /// The direction turned by +90 degrees.
    [[nodiscard]] CPlaneAngle getPerpendicularDirection() const;
    /// (cos, sin) of the direction.
    [[nodiscard]] C2DPoint getDirectionVector() const;
    /// (-sin, cos) of the direction: the unit vector towards positive offsets.
    [[nodiscard]] C2DPoint getPerpendicularVector() const;
    /// Drops the base point, the direction and both vectors.
    void invalidateCache();

private:
    friend class CRoadCrossSectPoint;

    static CPlaneAngle invalidAngle() {
        CPlaneAngle angle;
        angle.reset();
        return angle;
    }
    void deleteAllPoints();
    void fetchBasePoint() const;

    std::uint8_t baseElevationSet = 0;
    double baseElevation = 0.0;
    std::uint8_t baseElevationOutside = 0;
    std::uint8_t flagB = 0;
    CRoadCrossSectPoint* first = nullptr;
    CRoadCrossSectPoint* last = nullptr;
    double chainage;
    mutable C2DPoint cachedBasePoint{kNaN, kNaN};
    mutable std::uint8_t cachedOutside = 0;
    mutable CPlaneAngle cachedDirection = invalidAngle();
    mutable C2DPoint cachedDirectionVector{kNaN, kNaN};
    mutable C2DPoint cachedPerpendicular{kNaN, kNaN};
};

} // namespace zem_math
