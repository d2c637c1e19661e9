#pragma once

#include <zemmath/road/sections/cross_section.h>
#include <zemmath/road/sections/cross_section_side.h>
#include <zemmath/road/templates/templ_point_receiver.h>

#include <cstdint>

namespace zem_math {

class CTemplSetCrossSection;

/// A point of a cross section made from templates. Its offset is signed (negative on the left);
/// its elevation is stored relative to the section's base elevation, and `getElevation` answers
/// the absolute height (0 when the section has no base elevation). Its feature direction is kept
/// relative to the section's direction. Bit 31 of the code marks the right side.
class ZEMMATH_API CTemplSetCrossSectPoint : public CRoadCrossSectPoint {
public:
    ZEMMATH_TYPED_OBJECT(CTemplSetCrossSectPoint);

    CTemplSetCrossSectPoint(CTemplSetCrossSection* owner, double offset, double elevation,
                            const zem_utils::String& name, std::int32_t code,
                            const CPlaneAngle& azimuth);
    /// The point of a template on one side: its absolute offset (negated on the left) and height.
    CTemplSetCrossSectPoint(CTemplSetCrossSection* owner, const CCrossSectTemplPoint& point,
                            bool rightSide);

    double getOffset() const override { return offset; }
    double getElevation() const override;
    /// Stores `offset` unless it is NaN; the plan point is not used; it keeps the interface's
    /// signature.
    void setOffset(const C2DPoint& planPoint, double offset) override;
    /// Stores an elevation relative to the base elevation, unless it is NaN.
    void setElevation(double elevation) override;
    std::int32_t getFeatureCode() const override { return code; }
    zem_utils::String getFeatureName() const override { return name; }
    CPlaneAngle getFeatureAzimuth() const override;

private:
    CTemplSetCrossSection* templSection;
    zem_utils::String name;
    std::int32_t code;
    double offset;
    double elevation;
    CPlaneAngle azimuth;
};

/// The cross section of a road at one chainage made from the templates linked there. It always
/// holds the centre-line point "CL" at offset 0, with the left points before it and the right
/// points after it.
class ZEMMATH_API CTemplSetCrossSection : public CRoadCrossSection {
public:
    ZEMMATH_TYPED_OBJECT(CTemplSetCrossSection);

    /// A section without base elevation; `direction` is the alignment's at the chainage.
    CTemplSetCrossSection(double chainage, const C2DPoint& basePoint, bool outside,
                          const CPlaneAngle& direction);
    CTemplSetCrossSection(double chainage, const C2DPoint& basePoint, bool outside,
                          double baseElevation, bool elevationOutside,
                          const CPlaneAngle& direction);

    CRoadCrossSectionSide& getLeftSide() override { return leftSide; }
    const CRoadCrossSectionSide& getLeftSide() const override { return leftSide; }
    CRoadCrossSectionSide& getRightSide() override { return rightSide; }
    const CRoadCrossSectionSide& getRightSide() const override { return rightSide; }
    void getDirection(CPlaneAngle& out) const override { out = direction; }
    void getBasePoint(C2DPoint& point, bool& outside) const override;

    void addPointLeft(CTemplSetCrossSectPoint* point) { CRoadCrossSection::addPointLeft(point); }
    void addPointRight(CTemplSetCrossSectPoint* point) { CRoadCrossSection::addPointRight(point); }
    void addPoint(CTemplSetCrossSectPoint* point) { CRoadCrossSection::addPointRight(point); }

private:
    void addCentrePoint();

    C2DPoint basePoint;
    std::uint8_t basePointOutside;
    CPlaneAngle direction;
    CRoadCrossSectionSide leftSide;
    CRoadCrossSectionSide rightSide;
};

/// Fills one side of a template-set section from the points that a link produces: a lone template
/// point as it stands, a pair interpolated over `span` at `distance` (metres along the road from
/// the first link). Left points go in front, right points at the end, so that handing a template
/// from the centre outward keeps the section in ascending offset.
class ZEMMATH_API CTemplSetSectionBuilder : public CCrossSectTemplPointReceiver {
public:
    CTemplSetSectionBuilder(CTemplSetCrossSection* target, double linkSpan, double linkDistance)
        : section(target), span(linkSpan), distance(linkDistance) {}

    void receiveLeftPoint(int mode, const CCrossSectTemplPoint& point,
                          const CCrossSectTemplPoint* paired, bool flag) override;
    void receiveRightPoint(int mode, const CCrossSectTemplPoint& point,
                           const CCrossSectTemplPoint* paired, bool flag) override;

private:
    void receive(bool rightSide, int mode, const CCrossSectTemplPoint& point,
                 const CCrossSectTemplPoint* paired);

    CTemplSetCrossSection* section;
    double span;
    double distance;
};

} // namespace zem_math
