/*
 * Builds the points of a road cross section from template points. A section starts with its centre
 * point; a builder then receives template points for either side, alone or as a pair from two
 * links, turns each into a section point and hands it to the section, in front for the left and at
 * the end for the right. Points keep height and direction relative to the section and reach back
 * to it through their owner pointer for absolute values, so they depend on the section staying
 * alive.
 */
#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/road/sections/templ_set_cross_section.h>
#include <zemmath/road/templates/cross_sect_templ_point.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr std::uint32_t kRightSideCodeBit = 0x80000000u;

// The OR runs on the unsigned form so that only the top bit changes. Code 5 stays 5 on the left
// and becomes 0x80000005 on the right, a negative number once signed, so a caller must mask that
// bit before comparing codes of both sides.
std::int32_t codeForSide(std::int32_t code, bool rightSide) {
    return rightSide
               ? static_cast<std::int32_t>(static_cast<std::uint32_t>(code) | kRightSideCodeBit)
               : code;
}

/// The value at `distance` on the line from `atStart` (at 0) to `atEnd` (at `span`).
double interpolate(double atStart, double atEnd, double span, double distance) {
    // The result comes back through the last argument. With 3.0 at 0 and 3.5 at a span of 10, a
    // distance of 4 gives 3.2.
    double value = 0.0;
    InterpolateLinear(atStart, 0.0, atEnd, span, distance, value);
    return value;
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CTemplSetCrossSectPoint, CRoadCrossSectPoint);
ZEMMATH_DEFINE_TYPED_OBJECT(CTemplSetCrossSection, CRoadCrossSection);

CTemplSetCrossSectPoint::CTemplSetCrossSectPoint(CTemplSetCrossSection* owner, double atOffset,
                                                 double atElevation,
                                                 const zem_utils::String& featureName,
                                                 std::int32_t featureCode,
                                                 const CPlaneAngle& relativeAzimuth)
    : CRoadCrossSectPoint(owner), templSection(owner), name(featureName), code(featureCode),
      offset(atOffset), elevation(atElevation), azimuth(relativeAzimuth) {}

// The zero azimuth makes the feature run parallel to the section's direction, since a lone
// template point has no second point to widen towards.
CTemplSetCrossSectPoint::CTemplSetCrossSectPoint(CTemplSetCrossSection* owner,
                                                 const CCrossSectTemplPoint& point, bool rightSide)
    : CTemplSetCrossSectPoint(owner,
                              rightSide ? point.getOffsetAbsolute() : -point.getOffsetAbsolute(),
                              point.getHeightAbsolute(), point.getFeatureName(),
                              codeForSide(point.getFeatureCode(), rightSide), CPlaneAngle(0.0)) {}

double CTemplSetCrossSectPoint::getElevation() const {
    // With a base of 100.0 and a stored -0.25 this gives 99.75. Without a base the stored height
    // is kept but not reported.
    return templSection->hasBaseElevation() ? templSection->getBaseElevation() + elevation : 0.0;
}

void CTemplSetCrossSectPoint::setOffset(const C2DPoint& /*planPoint*/, double newOffset) {
    if (!std::isnan(newOffset)) {
        offset = newOffset;
    }
}

void CTemplSetCrossSectPoint::setElevation(double newElevation) {
    // The value is relative, so after setting 0.5 over a base of 100.0 the getter answers 100.5,
    // not 0.5.
    if (!std::isnan(newElevation)) {
        elevation = newElevation;
    }
}

CPlaneAngle CTemplSetCrossSectPoint::getFeatureAzimuth() const {
    return templSection->getCachedDirection() + azimuth;
}

CTemplSetCrossSection::CTemplSetCrossSection(double atChainage, const C2DPoint& base, bool outside,
                                             const CPlaneAngle& sectionDirection)
    : CRoadCrossSection(atChainage), basePoint(base), basePointOutside(outside ? 1 : 0),
      direction(sectionDirection), leftSide(this, false), rightSide(this, true) {
    // Runs in the body, when both sides and the direction are already constructed, because the new
    // point is given this section as its owner.
    addCentrePoint();
}

CTemplSetCrossSection::CTemplSetCrossSection(double atChainage, const C2DPoint& base, bool outside,
                                             double elevation, bool elevationOutside,
                                             const CPlaneAngle& sectionDirection)
    : CRoadCrossSection(atChainage, elevation, elevationOutside), basePoint(base),
      basePointOutside(outside ? 1 : 0), direction(sectionDirection), leftSide(this, false),
      rightSide(this, true) {
    addCentrePoint();
}

// The centre goes in before any side point. Later left points are put in front of it and right
// points behind it, which is what makes it the divider between the sides.
void CTemplSetCrossSection::addCentrePoint() {
    auto* centre =
        new CTemplSetCrossSectPoint(this, 0.0, 0.0, zem_utils::String("CL"), 0, CPlaneAngle(0.0));
    if (centre != nullptr) {
        addPoint(centre);
    }
}

void CTemplSetCrossSection::getBasePoint(C2DPoint& point, bool& outside) const {
    point = basePoint;
    outside = basePointOutside != 0;
}

void CTemplSetSectionBuilder::receiveLeftPoint(int mode, const CCrossSectTemplPoint& point,
                                               const CCrossSectTemplPoint* paired, bool /*flag*/) {
    receive(false, mode, point, paired);
}

void CTemplSetSectionBuilder::receiveRightPoint(int mode, const CCrossSectTemplPoint& point,
                                                const CCrossSectTemplPoint* paired, bool /*flag*/) {
    receive(true, mode, point, paired);
}

// Without a partner the template point is used unchanged. With one, height and offset are
// interpolated at the builder's distance, and the feature direction comes from how the offset
// changes over the span.
void CTemplSetSectionBuilder::receive(bool rightSide, int mode, const CCrossSectTemplPoint& point,
                                      const CCrossSectTemplPoint* paired) {
    CTemplSetCrossSectPoint* made = nullptr;
    if (paired == nullptr) {
        made = new CTemplSetCrossSectPoint(section, point, rightSide);
    } else {
        const double elevation =
            interpolate(point.getHeightAbsolute(), paired->getHeightAbsolute(), span, distance);
        const double offset =
            interpolate(point.getOffsetAbsolute(), paired->getOffsetAbsolute(), span, distance);
        constexpr int kOnlyInNext = 1;
        // Mode 1 takes the feature from the paired point, other modes from the first. The other
        // point only lends its name when the chosen one has none; the code is read from the chosen
        // point alone.
        const CCrossSectTemplPoint& named = mode == kOnlyInNext ? *paired : point;
        const CCrossSectTemplPoint& fallback = mode == kOnlyInNext ? point : *paired;
        const zem_utils::String name =
            named.hasFeatureName() ? named.getFeatureName() : fallback.getFeatureName();
        // Offsets are unsigned here, so growth means moving away from the centre. From 3.0 to 3.5
        // over 10 m the sideways delta is +0.5 on the right and -0.5 on the left, matching the
        // signed offsets.
        const double widening = paired->getOffsetAbsolute() - point.getOffsetAbsolute();
        CPlaneAngle azimuth;
        azimuth.setByDelta(span, rightSide ? widening : -widening);
        made = new CTemplSetCrossSectPoint(section, rightSide ? offset : -offset, elevation, name,
                                           codeForSide(named.getFeatureCode(), rightSide), azimuth);
    }
    if (made == nullptr) {
        return;
    }
    if (rightSide) {
        section->addPointRight(made);
    } else {
        section->addPointLeft(made);
    }
}

} // namespace zem_math
