/*
 * Holds the points where road strings cross a section, and the section itself. A point keeps the
 * crossing found for it and derives offset, elevation and azimuth on demand from the section, the
 * vertical element and the horizontal element, storing each result in a mutable cache. Because
 * const getters write those caches, concurrent reads of one point need outside locking.
 */
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/elements/vertical_element_base.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/road/strings/road_string.h>
#include <zemmath/road/strings/road_string_cross_section.h>

#include <cmath>

namespace zem_math {

namespace {

/// Offsets this close are one offset, metres.
constexpr double kOffsetTie = 1e-12;

CPlaneAngle invalidAngle() {
    CPlaneAngle angle;
    angle.reset();
    return angle;
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CRoadStringCrossSectPoint, CRoadCrossSectPoint);
ZEMMATH_DEFINE_TYPED_OBJECT(CRoadStringCrossSection, CRoadCrossSection);

// NaN and the invalid angle mark values not computed yet; the getters test for exactly these.
CRoadStringCrossSectPoint::CRoadStringCrossSectPoint(
    CRoadCrossSection* owner, const C2DPoint& crossing, const CHorzAlntElemBase* pieceElement,
    const CVertAlntElemBase* pieceVertElement, double pieceChainage, CRoadString* roadString,
    CRoadStringAlnt* roadStringPiece, std::uint32_t pieceCode)
    : CRoadCrossSectPoint(owner), element(pieceElement), vertElement(pieceVertElement),
      chainage(pieceChainage), string(roadString), piece(roadStringPiece), planPoint(crossing),
      code(pieceCode), cachedOffset(kNaN), cachedElevation(kNaN), cachedAzimuth(invalidAngle()) {}

CRoadStringCrossSectPoint::~CRoadStringCrossSectPoint() = default;

double CRoadStringCrossSectPoint::getOffset() const {
    if (std::isnan(cachedOffset)) {
        const CRoadCrossSection* owner = getSection();
        const C2DPoint perpendicular = owner->getPerpendicularVector();
        const C2DPoint base = owner->getCachedBasePoint();
        // This is the dot product of the section's perpendicular with the vector from base to plan
        // point. With perpendicular (0, 1), base (100, 200) and plan point (130, 204.5) it gives
        // 4.5; the 30 m along the road do not count.
        const double offset =
            perpendicular.x * (planPoint.x - base.x) + perpendicular.y * (planPoint.y - base.y);
        cachedOffset = std::abs(offset) <= kOffsetTie ? 0.0 : offset;
    }
    return cachedOffset;
}

double CRoadStringCrossSectPoint::getElevation() const {
    // An elevation given through setElevation is not NaN, so it skips this branch and the profile
    // is no longer asked.
    if (std::isnan(cachedElevation) && vertElement != nullptr) {
        double height = 0.0;
        if (vertElement->getHeightAtChainage(chainage, height)) {
            cachedElevation = height;
        }
    }
    return cachedElevation;
}

void CRoadStringCrossSectPoint::setOffset(const C2DPoint& newPlanPoint, double /*offset*/) {
    planPoint = newPlanPoint;
    // Dropping the cache forces the offset to be worked out from the new plan point. Chainage,
    // elevation and azimuth stay those of the original crossing.
    cachedOffset = kNaN;
}

void CRoadStringCrossSectPoint::setElevation(double elevation) {
    if (!std::isnan(elevation)) {
        cachedElevation = elevation;
    }
}

C2DPoint CRoadStringCrossSectPoint::getPlanPosition() const {
    return planPoint;
}

std::int32_t CRoadStringCrossSectPoint::getFeatureCode() const {
    // The cast keeps the bits, so piece codes from 0x80000000 upward read as negative.
    return static_cast<std::int32_t>(code);
}

zem_utils::String CRoadStringCrossSectPoint::getFeatureName() const {
    return string != nullptr ? string->getName() : zem_utils::String();
}

CPlaneAngle CRoadStringCrossSectPoint::getFeatureAzimuth() const {
    // If the element gives no azimuth, the cache stays invalid and the next call asks again.
    if (cachedAzimuth.isInvalid() && element != nullptr) {
        double degrees = 0.0;
        if (element->getAzimuthDegAtChainage(chainage, degrees)) {
            cachedAzimuth.setDegrees(degrees);
        }
    }
    return cachedAzimuth;
}

// Both pointers must be non-null. Offsets 3.0 and 3.0 + 1e-13 count as tied and the ids decide; a
// point without a string counts as id 0. Calling it fills the offset caches of both points.
bool CRoadStringCrossSectPoint::lessByOffset(const CRoadStringCrossSectPoint* a,
                                             const CRoadStringCrossSectPoint* b) {
    const double offsetA = a->getOffset();
    const double offsetB = b->getOffset();
    if (std::abs(offsetA - offsetB) > kOffsetTie) {
        return offsetA < offsetB;
    }
    const int idA = a->string != nullptr ? a->string->getId() : 0;
    const int idB = b->string != nullptr ? b->string->getId() : 0;
    return idA < idB;
}

CRoadStringCrossSection::CRoadStringCrossSection(double atChainage, const C2DPoint& point,
                                                 bool isOutside, const CPlaneAngle& heading)
    : CRoadCrossSection(atChainage), leftSide(this, false), rightSide(this, true), basePoint(point),
      outside(isOutside ? 1 : 0), direction(heading) {}

CRoadStringCrossSection::~CRoadStringCrossSection() = default;

void CRoadStringCrossSection::getDirection(CPlaneAngle& out) const {
    out = direction;
}

void CRoadStringCrossSection::getBasePoint(C2DPoint& point, bool& isOutside) const {
    point = basePoint;
    isOutside = outside != 0;
}

} // namespace zem_math
