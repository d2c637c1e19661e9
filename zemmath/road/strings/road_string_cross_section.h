#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/road/sections/cross_section.h>
#include <zemmath/road/sections/cross_section_side.h>

#include <cstdint>

namespace zem_math {

class CHorzAlntElemBase;
class CRoadString;
class CRoadStringAlnt;
class CRoadStringCrossSection;
class CVertAlntElemBase;

/// A point where a road string crosses a road's cross section. Its offset comes from its plan
/// position relative to the section, its elevation from the string's profile at the point, its
/// feature from the string.
///
/// None of the pointers is owned: the host keeps the string, the piece and its elements alive
/// while the section lives. Offset, elevation and feature direction are computed on first use and
/// kept; an offset stays as computed even when the section's base point or direction is replaced
/// later.
class ZEMMATH_API CRoadStringCrossSectPoint : public CRoadCrossSectPoint {
public:
    ZEMMATH_TYPED_OBJECT(CRoadStringCrossSectPoint);

    /// A point of `owner` at `planPoint` (north, east), the crossing of `element` of `piece` of
    /// `string` at `chainage` (metres along the piece), with the piece's `vertElement` there.
    /// `pieceCode` identifies the piece: equal for every point of one piece and different for
    /// different pieces. The point is not yet in the section's list.
    CRoadStringCrossSectPoint(CRoadCrossSection* owner, const C2DPoint& planPoint,
                              const CHorzAlntElemBase* element,
                              const CVertAlntElemBase* vertElement, double chainage,
                              CRoadString* string, CRoadStringAlnt* piece, std::uint32_t pieceCode);
    ~CRoadStringCrossSectPoint() override;

    /// Metres, negative left of the section's base point: the plan point's distance along the
    /// section's perpendicular, exactly 0 within 1e-12.
    [[nodiscard]] double getOffset() const override;
    /// The piece's profile height at the point; NaN, and tried again on the next call, when the
    /// vertical element gives none. An elevation set by `setElevation` holds instead.
    [[nodiscard]] double getElevation() const override;
    /// Moves the point to `planPoint`; the offset argument is not used (it keeps the interface's
    /// signature), the offset follows from the plan point on the next `getOffset`.
    void setOffset(const C2DPoint& planPoint, double offset) override;
    /// An absolute elevation in metres; NaN changes nothing.
    void setElevation(double elevation) override;
    /// The crossing itself.
    [[nodiscard]] C2DPoint getPlanPosition() const override;
    /// The code of the piece.
    [[nodiscard]] std::int32_t getFeatureCode() const override;
    /// The string's name.
    [[nodiscard]] zem_utils::String getFeatureName() const override;
    /// The piece's direction at the point; invalid when the element gives none.
    [[nodiscard]] CPlaneAngle getFeatureAzimuth() const override;

    [[nodiscard]] const CHorzAlntElemBase* getElement() const { return element; }
    [[nodiscard]] const CVertAlntElemBase* getVertElement() const { return vertElement; }
    /// Metres along the piece.
    [[nodiscard]] double getChainage() const { return chainage; }
    [[nodiscard]] CRoadString* getString() const { return string; }
    [[nodiscard]] CRoadStringAlnt* getPiece() const { return piece; }

    /// The order of the points of a road-string section: by offset where offsets differ by more
    /// than 1e-12, then by the strings' `getId`, smaller first; otherwise neither comes first.
    [[nodiscard]] static bool lessByOffset(const CRoadStringCrossSectPoint* a,
                                           const CRoadStringCrossSectPoint* b);

private:
    const CHorzAlntElemBase* element;
    const CVertAlntElemBase* vertElement;
    double chainage;
    CRoadString* string;
    CRoadStringAlnt* piece;
    C2DPoint planPoint;
    std::uint32_t code;
    mutable double cachedOffset;
    mutable double cachedElevation;
    mutable CPlaneAngle cachedAzimuth;
};

/// A road cross section cut through the road's strings: the base point and direction of the
/// road's plan at the chainage, and a left and a right side, which start without side ratios.
class ZEMMATH_API CRoadStringCrossSection : public CRoadCrossSection {
public:
    ZEMMATH_TYPED_OBJECT(CRoadStringCrossSection);

    /// A section at `atChainage` (metres) without base elevation, at `point` (north, east) of the
    /// road's plan heading `heading`; `isOutside` says that the chainage lies beyond the plan and
    /// the base point continues its end tangent.
    CRoadStringCrossSection(double atChainage, const C2DPoint& point, bool isOutside,
                            const CPlaneAngle& heading);
    ~CRoadStringCrossSection() override;

    CRoadCrossSectionSide& getLeftSide() override { return leftSide; }
    const CRoadCrossSectionSide& getLeftSide() const override { return leftSide; }
    CRoadCrossSectionSide& getRightSide() override { return rightSide; }
    const CRoadCrossSectionSide& getRightSide() const override { return rightSide; }
    void getDirection(CPlaneAngle& out) const override;
    void getBasePoint(C2DPoint& point, bool& isOutside) const override;

private:
    CRoadCrossSectionSide leftSide;
    CRoadCrossSectionSide rightSide;
    C2DPoint basePoint;
    std::uint8_t outside;
    CPlaneAngle direction;
};

} // namespace zem_math
