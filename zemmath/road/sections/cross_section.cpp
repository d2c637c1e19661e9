/*
 * Keeps one cross section of a road as a doubly linked chain of points from left to right, and
 * answers elevations, slopes and plan positions from it. Offset queries find the point at or left
 * of the offset and work on the segment to its right. Plan positions combine a base point and a
 * perpendicular vector that the section computes on first use and keeps until `invalidateCache`.
 * The section deletes its points, and a point deleted on its own unlinks itself. The offset
 * searches need points in ascending offset, which the adding methods do not check.
 */
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/road/sections/cross_section.h>
#include <zemmath/road/sections/cross_section_side.h>

#include <cmath>
#include <limits>

namespace zem_math {
namespace {

/// The slope reported for a vertical step, in place of a division by zero.
constexpr double kVerticalSlope = 1000000.0;
/// Within this offset of 0 a point is the centre point.
constexpr double kCentreOffsetTolerance = 0.001;
// Answered by `getIndexFromCentre` when the walk meets no centre point.
constexpr std::int32_t kNotReached = std::numeric_limits<std::int32_t>::max();

/// The elevation at `offset` on the segment right of `p`, and that segment's slope times `sense`
/// (0 right of the last point). False, outputs untouched, for no point and for an elevation that
/// is not finite: the last segment continues to the right without end, so an infinite offset
/// would answer an infinite elevation.
bool elevationRightOf(const CRoadCrossSectPoint* p, double offset, double sense, double& elevation,
                      double* slope) {
    if (p == nullptr) {
        return false;
    }
    const double found = p->getElevationAtOffsetRight(offset);
    if (!std::isfinite(found)) {
        return false;
    }
    elevation = found;
    if (slope != nullptr) {
        const CRoadCrossSectPoint* next = p->getRightPoint();
        *slope = next == nullptr ? 0.0 : p->getSlopeTo(*next) * sense;
    }
    return true;
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CRoadCrossSectPoint);
ZEMMATH_DEFINE_TYPED_OBJECT(CRoadCrossSection);

// Closes the gap in the chain: deleting B from A-B-C joins A and C, and deleting A makes B the
// section's first point. A neighbour or a section end is changed only if it still refers to this
// point, so a point that was never fully linked leaves the chain alone.
CRoadCrossSectPoint::~CRoadCrossSectPoint() {
    if (left != nullptr) {
        if (left->right == this) {
            left->right = right;
        }
    } else if (section != nullptr && section->first == this) {
        section->first = right;
    }
    if (right != nullptr) {
        if (right->left == this) {
            right->left = left;
        }
    } else if (section != nullptr && section->last == this) {
        section->last = left;
    }
}

// Needs a section. The position follows the section's cached base point and direction, so it moves
// only once these are reset or replaced.
C2DPoint CRoadCrossSectPoint::getPlanPosition() const {
    return section->getCachedBasePoint() + section->getPerpendicularVector() * getOffset();
}

C2DPoint CRoadCrossSectPoint::getOffsetElevation() const {
    // The elevation is the first coordinate and the offset the second.
    return {getElevation(), getOffset()};
}

// Negative to the left of the centre point, positive to the right: a point two places left of it
// meets it on the third pass of the first loop and gives -2. `getPoint` takes the same count to
// get back to the point.
std::int32_t CRoadCrossSectPoint::getIndexFromCentre() const {
    const CRoadCrossSectPoint* centre = section->findCentrePoint();
    std::int32_t count = 0;
    for (const CRoadCrossSectPoint* p = this; p != nullptr; p = p->right, --count) {
        if (p == centre) {
            return count;
        }
    }
    count = 1;
    for (const CRoadCrossSectPoint* p = left; p != nullptr; p = p->left, ++count) {
        if (p == centre) {
            return count;
        }
    }
    return kNotReached;
}

C2DPoint CRoadCrossSectPoint::getPlanPoint(double distance, bool relativeToFeature) const {
    // Either along the offset direction of the feature's own azimuth or along the section's
    // perpendicular. Both start from this point's plan position.
    if (relativeToFeature) {
        return getFeatureAzimuth().getOffsetPoint(distance, getPlanPosition());
    }
    return getPlanPosition() + section->getPerpendicularVector() * distance;
}

C2DPoint CRoadCrossSectPoint::getRelativePosition(double distance) const {
    // Measures against the perpendicular: a distance of 3 gives the same place as `getPlanPoint`
    // with -3 and no feature direction.
    return getPlanPosition() - section->getPerpendicularVector() * distance;
}

double CRoadCrossSectPoint::getElevationAtOffsetRight(double offset) const {
    // The last point has no segment to its right and extends the one to its left. With points (4,
    // 10.0) and (6, 9.9), offset 8 gives 9.9 + 0.1 * 2 / -2 = 9.8. A lone point gives its own
    // elevation at every offset.
    const CRoadCrossSectPoint* other = right != nullptr ? right : left;
    return other != nullptr ? getElevationAtOffsetInterpolated(offset, *other) : getElevation();
}

double CRoadCrossSectPoint::getElevationAtOffsetLeft(double offset) const {
    const CRoadCrossSectPoint* other = left != nullptr ? left : right;
    return other != nullptr ? getElevationAtOffsetInterpolated(offset, *other) : getElevation();
}

CRoadCrossSection* CRoadCrossSectPoint::getSection() const {
    return section;
}

CRoadCrossSectPoint* CRoadCrossSectPoint::getLeftPoint() const {
    return left;
}

CRoadCrossSectPoint* CRoadCrossSectPoint::getRightPoint() {
    return right;
}

const CRoadCrossSectPoint* CRoadCrossSectPoint::getRightPoint() const {
    return right;
}

double
CRoadCrossSectPoint::getElevationAtOffsetInterpolated(double offset,
                                                      const CRoadCrossSectPoint& other) const {
    const double offsetDifference = other.getOffset() - getOffset();
    const double elevationDifference = other.getElevation() - getElevation();
    // A vertical segment would divide by zero, and on a level one the answer is this elevation
    // anyway. Otherwise the line is not limited to the segment, so offsets outside it extrapolate.
    if (isZero(offsetDifference) || isZero(elevationDifference)) {
        return getElevation();
    }
    return getElevation() + elevationDifference * (offset - getOffset()) / offsetDifference;
}

double CRoadCrossSectPoint::calcOffsetAtElevation(double elevation,
                                                  const CRoadCrossSectPoint& other) const {
    const double offsetDifference = other.getOffset() - getOffset();
    const double elevationDifference = other.getElevation() - getElevation();
    // The inverse of the interpolation above: between (2, 10.0) and (4, 10.4), elevation 10.1
    // gives 2 + 2 * 0.1 / 0.4 = 2.5. A level segment has no single answer and gives this point's
    // offset.
    if (isZero(offsetDifference) || isZero(elevationDifference)) {
        return getOffset();
    }
    return getOffset() + offsetDifference * (elevation - getElevation()) / elevationDifference;
}

double CRoadCrossSectPoint::getSlopeTo(const CRoadCrossSectPoint& other) const {
    // The rise is tested before the run, so two coinciding points give 0 and not the vertical
    // slope.
    const double rise = other.getElevation() - getElevation();
    if (isZero(rise)) {
        return 0.0;
    }
    // The run has no sign, so the result is positive when `other` is higher, on whichever side it
    // lies: from (0, 10.0) to (-5, 9.9) it is -0.1 / 5 = -0.02.
    const double run = std::abs(other.getOffset() - getOffset());
    if (isZero(run)) {
        return rise >= 0.0 ? kVerticalSlope : -kVerticalSlope;
    }
    return rise / run;
}

double CRoadCrossSectPoint::getSlopeToNext() const {
    if (right != nullptr) {
        return getSlopeTo(*right);
    }
    // The last point reports the segment before it, still read from left to right, so the sign
    // keeps its meaning.
    return left != nullptr ? left->getSlopeTo(*this) : 0.0;
}

double CRoadCrossSectPoint::getSlopeBackward() const {
    if (left != nullptr) {
        return getSlopeTo(*left);
    }
    // The mirror case: the first point reports the segment after it, read from right to left like
    // the others.
    return right != nullptr ? right->getSlopeTo(*this) : 0.0;
}

CRoadCrossSection::CRoadCrossSection(double atChainage, double elevation, bool outside)
    : baseElevationSet(1), baseElevation(elevation), baseElevationOutside(outside ? 1 : 0),
      chainage(atChainage) {}

CRoadCrossSection::~CRoadCrossSection() {
    deleteAllPoints();
}

void CRoadCrossSection::deleteAllPoints() {
    // Each point is taken out of the chain before it is deleted, so the section's ends are valid
    // at every step. The points must have come from `new`.
    while (first != nullptr) {
        CRoadCrossSectPoint* doomed = first;
        if (first == last) {
            first = last = nullptr;
        } else {
            first = doomed->right;
            first->left = nullptr;
        }
        // With its links and section cleared, the destructor finds nothing to unlink and does not
        // touch the ends set above.
        doomed->left = doomed->right = nullptr;
        doomed->section = nullptr;
        delete doomed;
    }
}

void CRoadCrossSection::getPlanPointAtOffset(C2DPoint& point, double offset) const {
    point = getCachedBasePoint() + getPerpendicularVector() * offset;
}

bool CRoadCrossSection::getElevationAtOffset(double offset, double& elevation,
                                             double* slope) const {
    // Fails left of the first point, where no point is found, but answers beyond the last one by
    // extending the final segment.
    return elevationRightOf(getLeftPointOf(offset), offset, 1.0, elevation, slope);
}

bool CRoadCrossSection::getElevationAtOffsetInside(double offset, double /*unused*/,
                                                   double& elevation, double* slope) const {
    double leftHinge = 0.0;
    double rightHinge = 0.0;
    // Both sides must have a hinge offset, and the hinges themselves still count as inside.
    if (!isNotEmpty() || !getLeftSide().getHingeOffset(leftHinge) ||
        !getRightSide().getHingeOffset(rightHinge) || offset > rightHinge || offset < leftHinge) {
        return false;
    }
    // Left of 0 the slope changes sign, so that it reads outwards from the centre. A segment
    // rising from 9.9 at -4 to 10.0 at 0 has slope 0.025 to the right and reports -0.025.
    return elevationRightOf(getLeftPointOf(offset), offset, offset < 0.0 ? -1.0 : 1.0, elevation,
                            slope);
}

bool CRoadCrossSection::getSlopeAtOffset(double offset, double& slope) const {
    const CRoadCrossSectPoint* p = getLeftPointOf(offset);
    // At or beyond the last point there is no segment to the right and the answer is false,
    // whereas `getElevationAtOffset` succeeds there with slope 0.
    if (p == nullptr || p->getRightPoint() == nullptr) {
        return false;
    }
    slope = p->getSlopeTo(*p->getRightPoint());
    return true;
}

CRoadCrossSectPoint* CRoadCrossSection::findPointByCode(std::int32_t code) const {
    // When several points share the code, the leftmost is returned.
    for (CRoadCrossSectPoint* p = first; p != nullptr; p = p->right) {
        if (p->getFeatureCode() == code) {
            return p;
        }
    }
    return nullptr;
}

CRoadCrossSectPoint* CRoadCrossSection::findFeature(const zem_utils::String& name,
                                                    double offset) const {
    CRoadCrossSectPoint* best = nullptr;
    double bestDistance = 0.0;
    for (CRoadCrossSectPoint* p = first; p != nullptr; p = p->right) {
        const double pointOffset = p->getOffset();
        // A point or a wanted offset at exactly 0 belongs to both sides.
        const bool sameSide =
            (pointOffset <= 0.0 && offset <= 0.0) || (pointOffset >= 0.0 && offset >= 0.0);
        if (!sameSide || p->getFeatureName().compare(name) != 0) {
            continue;
        }
        const double distance = std::abs(pointOffset - offset);
        // The strict comparison keeps the left one of two equally distant points: for offset 5 and
        // points at 3 and 7, the one at 3 is returned.
        if (best == nullptr || distance < bestDistance) {
            best = p;
            bestDistance = distance;
        }
    }
    return best;
}

CRoadCrossSectPoint* CRoadCrossSection::getPoint(std::int32_t steps) const {
    // Steps count from the centre point, negative to the left. Stepping off either end, or an
    // empty section, gives null.
    CRoadCrossSectPoint* p = findCentrePoint();
    for (; p != nullptr && steps < 0; ++steps) {
        p = p->left;
    }
    for (; p != nullptr && steps > 0; --steps) {
        p = p->right;
    }
    return p;
}

CRoadCrossSectPoint* CRoadCrossSection::findCentrePoint() const {
    if (!isNotEmpty()) {
        return nullptr;
    }
    // Used when no point lies within the tolerance of offset 0: the choice is then the point
    // nearest the middle of the section, not the one nearest 0. Offsets 2, 5 and 9 have their
    // middle at 5.5 and give the point at 5.
    const double middle = (first->getOffset() + last->getOffset()) * 0.5;
    CRoadCrossSectPoint* nearest = nullptr;
    double nearestDistance = 0.0;
    for (CRoadCrossSectPoint* p = first; p != nullptr; p = p->right) {
        if (std::abs(p->getOffset()) <= kCentreOffsetTolerance) {
            return p;
        }
        const double distance = std::abs(p->getOffset() - middle);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = p;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::int32_t CRoadCrossSection::getSectionCode() const {
    return 0;
}

void CRoadCrossSection::setBaseElevation(double elevation, bool outside) {
    baseElevationSet = 1;
    baseElevation = elevation;
    baseElevationOutside = outside ? 1 : 0;
}

CRoadCrossSectPoint* CRoadCrossSection::getLeftPointFrom(const CRoadCrossSectPoint* point) const {
    // Null stands for the position beyond the right end, so a walk to the left can start from
    // null. It also ends with null, and passing that back would start the walk again.
    return point != nullptr ? point->left : last;
}

CRoadCrossSectPoint* CRoadCrossSection::getRightPointFrom(const CRoadCrossSectPoint* point) const {
    return point != nullptr ? point->right : first;
}

CRoadCrossSectPoint* CRoadCrossSection::getNeighbourPoint(const CRoadCrossSectPoint* point,
                                                          bool toRight) const {
    return toRight ? getRightPointFrom(point) : getLeftPointFrom(point);
}

CRoadCrossSectPoint* CRoadCrossSection::getLeftPointOf(double offset) const {
    if (!isNotEmpty() || offset < first->getOffset()) {
        return nullptr;
    }
    if (offset > last->getOffset()) {
        return last;
    }
    // Walks from the nearer end. Both walks give the rightmost of several points at one offset, so
    // at a vertical step the query uses the segment that follows it.
    if (std::abs(offset - first->getOffset()) < std::abs(offset - last->getOffset())) {
        CRoadCrossSectPoint* found = first;
        for (CRoadCrossSectPoint* p = first; p != nullptr && p->getOffset() <= offset;
             p = p->right) {
            found = p;
        }
        return found;
    }
    for (CRoadCrossSectPoint* p = last; p != nullptr; p = p->left) {
        if (p->getOffset() <= offset) {
            return p;
        }
    }
    return nullptr;
}

CRoadCrossSectPoint* CRoadCrossSection::getRightPointOf(double offset) const {
    if (!isNotEmpty() || offset > last->getOffset()) {
        return nullptr;
    }
    if (offset < first->getOffset()) {
        return first;
    }
    // Again from the nearer end. The comparison is strict, so a point exactly at `offset` is
    // passed over, and at the last point's offset the answer is null.
    if (std::abs(offset - first->getOffset()) < std::abs(offset - last->getOffset())) {
        for (CRoadCrossSectPoint* p = first; p != nullptr; p = p->right) {
            if (p->getOffset() > offset) {
                return p;
            }
        }
        return nullptr;
    }
    CRoadCrossSectPoint* found = nullptr;
    for (CRoadCrossSectPoint* p = last; p != nullptr && p->getOffset() > offset; p = p->left) {
        found = p;
    }
    return found;
}

void CRoadCrossSection::addPointLeft(CRoadCrossSectPoint* point) {
    // Sets the links and the section's ends only: the point's own `section` stays as it was. The
    // caller must pass a point that is in no chain and whose offset is not above that of the
    // first.
    point->left = nullptr;
    point->right = first;
    if (first != nullptr) {
        first->left = point;
    } else {
        last = point;
    }
    first = point;
}

void CRoadCrossSection::addPointRight(CRoadCrossSectPoint* point) {
    // The mirror of `addPointLeft`: the offset must not be below that of the last point.
    point->right = nullptr;
    point->left = last;
    if (last != nullptr) {
        last->right = point;
    } else {
        first = point;
    }
    last = point;
}

void CRoadCrossSection::clearPoints() {
    // Also drops the override values of both sides, which `deleteAllPoints` alone leaves in place.
    getLeftSide().clearOverrideValues();
    getRightSide().clearOverrideValues();
    deleteAllPoints();
}

void CRoadCrossSection::fetchBasePoint() const {
    // A valid point marks the cache as filled. If `getBasePoint` leaves the point invalid, the
    // next query calls it again.
    if (cachedBasePoint.isValid()) {
        return;
    }
    bool outside = false;
    getBasePoint(cachedBasePoint, outside);
    cachedOutside = outside ? 1 : 0;
}

C2DPoint CRoadCrossSection::getCachedBasePoint() const {
    fetchBasePoint();
    return cachedBasePoint;
}

bool CRoadCrossSection::isBasePointOutside() const {
    fetchBasePoint();
    return cachedOutside != 0;
}

void CRoadCrossSection::setCachedBasePoint(const C2DPoint& point, bool outside) {
    // Takes the place of the computed base point until `invalidateCache`. The direction and its
    // vectors are not affected.
    cachedBasePoint = point;
    cachedOutside = outside ? 1 : 0;
}

CPlaneAngle CRoadCrossSection::getCachedDirection() const {
    if (cachedDirection.isInvalid()) {
        getDirection(cachedDirection);
    }
    return cachedDirection;
}

void CRoadCrossSection::setCachedDirection(const CPlaneAngle& direction) {
    cachedDirection = direction;
    // Both vectors derive from the direction; without this reset they would go on describing the
    // old one. NaN coordinates mark them as not yet computed.
    cachedDirectionVector = cachedPerpendicular = C2DPoint(kNaN, kNaN);
}

CPlaneAngle CRoadCrossSection::getPerpendicularDirection() const {
    return getCachedDirection() + CPlaneAngle(90.0);
}

C2DPoint CRoadCrossSection::getDirectionVector() const {
    if (!cachedDirectionVector.isValid()) {
        cachedDirectionVector = getCachedDirection().getDirectionVector();
    }
    return cachedDirectionVector;
}

C2DPoint CRoadCrossSection::getPerpendicularVector() const {
    if (!cachedPerpendicular.isValid()) {
        const C2DPoint direction = getDirectionVector();
        // A quarter turn of the direction: (1, 0) becomes (0, 1), and positive offsets lie that
        // way.
        cachedPerpendicular = C2DPoint(-direction.y, direction.x);
    }
    return cachedPerpendicular;
}

void CRoadCrossSection::invalidateCache() {
    // Drops values given through the setters as well as computed ones. Everything is reset
    // together, so that no vector outlives the direction it came from; the next query recomputes
    // what it needs.
    cachedBasePoint = C2DPoint(kNaN, kNaN);
    cachedOutside = 0;
    cachedDirection = invalidAngle();
    cachedDirectionVector = cachedPerpendicular = C2DPoint(kNaN, kNaN);
}

} // namespace zem_math
