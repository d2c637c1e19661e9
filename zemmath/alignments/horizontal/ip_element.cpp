/*
 * Fits an intersection point and its curve into an alignment and answers geometric queries by
 * passing them to the `CCurveIp`. `placeInSequence` joins the element to its neighbours: the start
 * comes from the end of the element before, the ahead side from the element after. Elements are
 * therefore placed in ascending order, and a changed IP also affects the curve of the element
 * before it. Nearly every query first asks `isValid`, which combines the start chainage, the curve
 * and the result of the last placement.
 */
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/horizontal/element_visitor.h>
#include <zemmath/alignments/horizontal/ip_element.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/generic/generic_line.h>
#include <zemmath/segments/generic/generic_spiral.h>
#include <zemmath/segments/generic/segment_visitor.h>

#include <cmath>

namespace zem_math {

namespace {

// Here `x` holds north and `y` east, as for every `C2DPoint` in the placement code; swapping them
// would turn the directions made by `setByPoints`.
C2DPoint ipPointOf(const CCurveIp& curve) {
    C2DPoint ip;
    double spiralIn = 0.0;
    double radius = 0.0;
    double spiralOut = 0.0;
    curve.getIp(ip.x, ip.y, spiralIn, radius, spiralOut);
    return ip;
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntHeIp, CAlntHe);

CAlntHeIp::CAlntHeIp() : CAlntHe(true), curve(ESegmentBounds::kStrict) {}

// `aheadOfPrevious` is copied with the curve, so the copy is as valid as its source until it is
// placed again.
CAlntHeIp::CAlntHeIp(const CAlntHeIp& other)
    : CTypedObject(other), CAlntHe(other), curve(ESegmentBounds::kStrict),
      aheadOfPrevious(other.aheadOfPrevious) {
    curve.copyFrom(other.curve);
}

CAlntHeIp::~CAlntHeIp() = default;

void CAlntHeIp::assignFrom(const CAlntHeIp& other) {
    CAlntHe::assignFrom(other);
    curve = other.curve;
    aheadOfPrevious = other.aheadOfPrevious;
}

CAlntHeIp& CAlntHeIp::operator=(const CAlntHeIp& other) {
    assignFrom(other);
    return *this;
}

// Changes the curve alone: the start chainage and `aheadOfPrevious` still describe the last
// placement. Place the element again afterwards, and an IP element before it too, since that one
// took this IP as its ahead point.
bool CAlntHeIp::setIp(double north, double east, double spiralInLength, double radius,
                      double spiralOutLength) {
    return curve.setIp(north, east, spiralInLength, radius, spiralOutLength);
}

void CAlntHeIp::setStraight() {
    curve.setStraight();
}

void CAlntHeIp::setGeometry(const CCurveIp& newCurve) {
    curve = newCurve;
}

// Leaves the start chainage out, so it can answer true for an element that `isValid` rejects.
bool CAlntHeIp::fitsItsTangent() const {
    return curve.fitsItsTangent() && aheadOfPrevious;
}

int CAlntHeIp::getType() const {
    return EAlntHeIp;
}

// Asks for the chainage and not for `isValid`, so an element whose curve cannot be placed still
// reports a length.
bool CAlntHeIp::getHLengthInM(double& length) const {
    // Behind an element that is not valid the IP has no start, so its tangent has no length.
    if (!hasFiniteStartChainage()) {
        return false;
    }
    length = curve.getTotalLength();
    return true;
}

bool CAlntHeIp::getStartPoint(double& north, double& east) const {
    if (!isValid()) {
        return false;
    }
    north = curve.getStartNorth();
    east = curve.getStartEast();
    return true;
}

bool CAlntHeIp::getEndPoint(double& north, double& east) const {
    if (!isValid()) {
        return false;
    }
    north = curve.getEndNorth();
    east = curve.getEndEast();
    return true;
}

// `direction` is written before validity is tested, so a false answer does not mean that the
// argument is unchanged.
bool CAlntHeIp::getStartAzimuth(CPlaneAngle& direction) const {
    curve.getStartAzimuth(direction);
    return isValid() && direction.isValid();
}

bool CAlntHeIp::getEndAzimuth(CPlaneAngle& direction) const {
    if (!isValid()) {
        return false;
    }
    return curve.getEndAzimuth(direction);
}

bool CAlntHeIp::getPointAt(double distance, double& north, double& east) const {
    if (!isValid()) {
        return false;
    }
    return curve.getPointAt(distance, north, east);
}

// The answer is true even where the curve has no direction; the 0 written then cannot be told from
// due north.
bool CAlntHeIp::getAzimuthAt(double distance, double& degrees) const {
    if (!isValid()) {
        return false;
    }
    const TOptional<double> direction = curve.getDirectionAt(distance);
    degrees = direction.isSet() ? direction.get() : 0.0;
    return true;
}

// The direction is written even when the conversion fails, and only the answer tells the caller
// so.
bool CAlntHeIp::getAzimuthAtChainage(double chainage, double& degrees) const {
    if (!isValid()) {
        return false;
    }
    double distance = 0.0;
    const bool converted = chainageToDistance(chainage, distance);
    getAzimuthAt(distance, degrees);
    return converted;
}

// Beyond the ends the direction of the nearer end holds: on an element 100 m long, a distance of
// -20 gives the start direction and 120 the end direction. Only the distance chooses the case; the
// conversion's answer is not used.
bool CAlntHeIp::getAzimuthDegAtChainage(double chainage, double& degrees) const {
    if (!isValid()) {
        return false;
    }
    double distance = 0.0;
    chainageToDistance(chainage, distance);
    CPlaneAngle direction;
    if (distance < 0.0) {
        curve.getStartAzimuth(direction);
        degrees = direction.getDegrees();
        return true;
    }
    if (distance > curve.getTotalLength()) {
        if (!curve.getEndAzimuth(direction)) {
            return false;
        }
        degrees = direction.getDegrees();
        return true;
    }
    return getAzimuthAt(distance, degrees);
}

// A caller that advances by this step must treat 0 as a stop, or it would never move on.
double CAlntHeIp::getStepLength(double chainage, double tolerance) const {
    if (!isValid()) {
        return 0.0;
    }
    double distance = 0.0;
    chainageToDistance(chainage, distance);
    return curve.getStepLength(distance, tolerance);
}

bool CAlntHeIp::getProjection(double north, double east, double& offset, double& distance) const {
    if (!isValid()) {
        return false;
    }
    return curve.getProjection(north, east, offset, distance);
}

// The outputs come as distance, then offset, the reverse of `getProjection`; both are doubles, so
// the compiler will not notice a swap.
bool CAlntHeIp::getStationOffset(double north, double east, double& distance,
                                 double& offset) const {
    if (!isValid()) {
        return false;
    }
    return curve.getStationOffset(north, east, distance, offset);
}

bool CAlntHeIp::getDistanceTo(double north, double east, double& distance) const {
    if (!isValid()) {
        return false;
    }
    return curve.getDistanceTo(north, east, distance);
}

// The point is found on the curve or on an extended end tangent and then moved sideways. With a
// length of 100, a distance of 110, an end direction of 90 degrees and an offset of 2, it lies 10
// m east and 2 m south of the end.
bool CAlntHeIp::getPointAtChainageOffset(double chainage, double offset, double& north,
                                         double& east) const {
    if (!isValid()) {
        return false;
    }
    double distance = 0.0;
    chainageToDistance(chainage, distance);
    const double length = curve.getTotalLength();
    double degrees = 0.0;
    switch (pointOnTangentExtension(curve, distance, length, north, east, degrees)) {
    case TangentExtension::kNoDirection:
        return false;
    case TangentExtension::kOnCurve:
        if (!curve.getPointAt(distance, north, east)) {
            return false;
        }
        // `pointOnTangentExtension` writes nothing for a distance on the curve, so the direction
        // needed by `moveByOffset` is fetched here.
        getAzimuthAt(distance, degrees);
        break;
    case TangentExtension::kExtended:
        break;
    }
    moveByOffset(degrees, offset, north, east);
    return true;
}

bool CAlntHeIp::getCurvatureAt(double distance, double& curvature) const {
    if (!isValid()) {
        return false;
    }
    curvature = curve.getCurvatureAt(distance);
    return true;
}

// The parts are visited in the order in which the road runs through them. Each answer is stored
// before they are combined, because a direct `||` chain would skip the remaining parts after the
// first true.
bool CAlntHeIp::AcceptCurveVisitor(CGenericSegmentVisitor& visitor) const {
    if (!isValid()) {
        return false;
    }
    const bool tangent = visitor.visitLine(curve.getTangent());
    if (curve.isStraight()) {
        return tangent;
    }
    const bool spiralIn = visitor.visitSpiral(curve.getSpiralIn());
    const bool arc = visitor.visitArc(curve.getArc());
    const bool spiralOut = visitor.visitSpiral(curve.getSpiralOut());
    return tangent || spiralIn || arc || spiralOut;
}

// A false answer here also makes `getEndPoint` fail, so an IP element placed behind this one gets
// a NaN chainage and is not valid in turn.
bool CAlntHeIp::isValid() const {
    return CAlntHe::isValid() && curve.isValid() && aheadOfPrevious;
}

// The copy keeps the owner, so destroying a clone also calls that owner's `onElementDestroyed`,
// unless the owner was cleared.
CAlntHe* CAlntHeIp::clone() const {
    return new CAlntHeIp(*this);
}

bool CAlntHeIp::Accept(CAlntElemVisitor& visitor) {
    return visitor.visitIp(*this);
}

bool CAlntHeIp::Accept(CAlntElemVisitor& visitor) const {
    return visitor.visitIp(*this);
}

bool CAlntHeIp::isEqual(const CHorzAlntElemBase* other) const {
    const CAlntHeIp* same = castFrom(other);
    if (same == nullptr || curve.isStraightGeometry() != same->curve.isStraightGeometry() ||
        curve.getSpareWord() != same->curve.getSpareWord()) {
        return false;
    }
    const C2DPoint mine = ipPointOf(curve);
    const C2DPoint theirs = ipPointOf(same->curve);
    if (!isZero(mine.x - theirs.x) || !isZero(mine.y - theirs.y)) {
        return false;
    }
    // A straight element is fully described by its IP point, so the spiral lengths and the radius
    // are not compared.
    if (curve.isStraightGeometry()) {
        return true;
    }
    return isZero(curve.getSpiralInRadius() - same->curve.getSpiralInRadius()) &&
           isZero(curve.getSpiralOutLength() - same->curve.getSpiralOutLength()) &&
           isZero(curve.getSpiralInLength() - same->curve.getSpiralInLength());
}

// Called when the start lies on the IP, where the two points give no direction. It walks back over
// elements that are only a point at this IP until something gives a direction, and looks forward
// only if that fails.
void CAlntHeIp::findBackDirection(const CHorzAlntBase& alignment, std::uint32_t index,
                                  CPlaneAngle& direction, bool& found,
                                  std::int64_t& reached) const {
    const C2DPoint ip = ipPointOf(curve);
    const bool fromStart = index == 0 || index == kNoIndex;
    // `j` is signed and 64 bits wide because it runs below zero: 0 and above are elements, -1 is
    // the alignment's start point and -2 means that nothing is left to search.
    std::int64_t j = fromStart ? -2 : static_cast<std::int64_t>(index) - 1;
    found = false;
    while (j >= -1) {
        C2DPoint at;
        if (j == -1) {
            at = C2DPoint(alignment.getStartNorth(), alignment.getStartEast());
        } else if (!alignment.getElementAt(static_cast<std::uint32_t>(j))
                        ->getEndPoint(at.x, at.y)) {
            break;
        }
        if (at != ip) {
            found = direction.setByPoints(at, ip);
            break;
        }
        if (j == -1) {
            j = -2;
            break;
        }
        const CHorzAlntElemBase* element = alignment.getElementAt(static_cast<std::uint32_t>(j));
        const CAlntHeIp* earlier = castFrom(element);
        // An element of another class that ends on the IP has a direction of its own, so its end
        // direction is taken.
        if (earlier == nullptr) {
            found = element->getEndAzimuth(direction);
            break;
        }
        const C2DPoint earlierIp = ipPointOf(earlier->curve);
        // The earlier curve ends on this IP although its own IP lies elsewhere, so the line
        // between the two IPs is its exit tangent.
        if (earlierIp != ip) {
            found = direction.setByPoints(earlierIp, ip);
            break;
        }
        C2DPoint earlierStart;
        if (!earlier->getStartPoint(earlierStart.x, earlierStart.y)) {
            break;
        }
        // Both IPs coincide, but the earlier element has a back tangent with some length, and that
        // direction is carried on.
        if (earlierStart != earlierIp) {
            found = direction.setByPoints(earlierStart, earlierIp);
            break;
        }
        --j;
    }
    reached = j;
    const std::uint32_t count = alignment.getNumberOfElements();
    // Later IPs at the same point are passed over. The start is chosen without adding 1 to
    // `kNoIndex`, which would wrap to 0.
    for (std::uint32_t k = fromStart ? 1 : index + 1; !found && k < count; ++k) {
        const CHorzAlntElemBase* element = alignment.getElementAt(k);
        const CAlntHeIp* later = castFrom(element);
        if (later == nullptr) {
            element->getStartAzimuth(direction);
            found = true;
        } else if (ipPointOf(later->curve) != ip) {
            found = direction.setByPoints(ip, ipPointOf(later->curve));
        }
    }
}

std::uint32_t CAlntHeIp::placeInSequence(const CHorzAlntBase& alignment, std::uint32_t index) {
    double chainage = 0.0;
    C2DPoint start(0.0, 0.0);
    const bool fromStart = index == 0 || index == kNoIndex;
    if (fromStart) {
        chainage = alignment.getStartChainage();
        start = C2DPoint(alignment.getStartNorth(), alignment.getStartEast());
    } else {
        const CHorzAlntElemBase* previous = alignment.getElementAt(index - 1);
        if (previous != nullptr &&
            !(previous->getEndChainage(chainage) && previous->getEndPoint(start.x, start.y))) {
            // Behind an element that is not valid the IP has no start, and is not valid either.
            chainage = kNaN;
        }
    }
    const C2DPoint ip = ipPointOf(curve);
    // Reset at every placement, so that a verdict from an earlier position does not linger; only
    // an IP element with a curve directly before can turn it false.
    aheadOfPrevious = true;
    if (!fromStart) {
        // The curve of an IP before this one ends on the tangent towards this IP; an end beyond
        // the IP would turn the road back on itself.
        const CAlntHeIp* previous = castFrom(alignment.getElementAt(index - 1));
        if (previous != nullptr && !previous->curve.isStraight()) {
            aheadOfPrevious = previous->curve.reachesAlongExit(ip.x, ip.y);
        }
    }
    CPlaneAngle back(0.0);
    std::uint32_t result = index;
    if (start != ip) {
        back.setByPoints(start, ip);
    } else {
        bool found = false;
        std::int64_t reached = 0;
        findBackDirection(alignment, index, back, found, reached);
        if (found) {
            // The answer is one above the place where the search ended, and at least 0. Placing
            // element 3 when element 2 is only a point at the same IP and element 1 gives the
            // direction ends at 1 and answers 2; ending at -2 answers 0.
            result = static_cast<std::uint32_t>(reached + 1 < 0 ? 0 : reached + 1);
        }
    }
    // A NaN chainage is stored as it is; it is what makes `isValid` answer false.
    setStartChainage(chainage);
    curve.setBackTangent(start.x, start.y, back);
    const std::uint32_t count = alignment.getNumberOfElements();
    // Without an index the element counts as element 0, so its neighbour is element 1.
    const std::uint32_t next = (fromStart ? 0 : index) + 1;
    if (next < count) {
        const CHorzAlntElemBase* ahead = alignment.getElementAt(next);
        // An IP ahead is read by its point, since its start and back direction depend on where
        // this element ends and are only set by its own placement. Another class of element gives
        // its start direction.
        if (const CAlntHeIp* aheadIp = castFrom(ahead)) {
            const C2DPoint aheadPoint = ipPointOf(aheadIp->curve);
            curve.setAheadPoint(aheadPoint.x, aheadPoint.y);
        } else {
            CPlaneAngle direction(0.0);
            ahead->getStartAzimuth(direction);
            curve.setAheadAzimuth(direction);
        }
    } else {
        // The last IP of an alignment is its back tangent alone.
        curve.setStraight();
    }
    return result;
}

} // namespace zem_math
