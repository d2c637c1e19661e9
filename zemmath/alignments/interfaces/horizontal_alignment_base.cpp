/*
 * Answers position, direction and curvature queries on a chain of horizontal elements through the
 * element accessors that derived classes supply. Chainage queries go through findElementAt, which
 * turns a chainage into an element and a distance into it, and the element then computes the
 * value. Direction queries look past very short elements, and the offset query combines a point
 * with a direction or extends the end tangents. The search writes the remembered element index
 * even from const methods, and it reads the start chainages that storeStartChainages keeps, so
 * that array has to be refreshed or dropped after an edit.
 */
#include <zemmath/alignments/detail/element_lookup.h>
#include <zemmath/alignments/detail/long_element.h>
#include <zemmath/alignments/detail/offset_point.h>
#include <zemmath/alignments/detail/projection_index.h>
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/horizontal/horizontal_element.h>
#include <zemmath/alignments/interfaces/alignment_lock.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/generic/bounding_box_visitor.h>

#include <cmath>
#include <mutex>

namespace zem_math {

namespace {

/// A distance within this of an element's end, in metres, lies on the end.
constexpr double kAtJoin = 1e-12;

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CHorzAlntBase, CAlntBase);

CHorzAlntBase::CHorzAlntBase() : lock(new TAlntLockPair) {}

// The base parts are constructed from the other object, but the members of this class start at
// their defaults: an empty index set, no stored start chainages, no remembered element, a chain
// not marked as placed, and directions bisected at joins. A derived class that copies elements
// therefore has to store the chainages and mark the chain as placed itself.
CHorzAlntBase::CHorzAlntBase(const CHorzAlntBase& other)
    : CTypedObject(other), CAlntBase(other), lock(new TAlntLockPair) {}

// Defined here rather than in the header because the lock pair and the projection index are only
// forward-declared there, and a unique_ptr needs the complete type to delete what it holds.
CHorzAlntBase::~CHorzAlntBase() {
    indexSet.clear();
}

bool CHorzAlntBase::getEndPoint(double& north, double& east) const {
    const CHorzAlntElemBase* last = getLastElement();
    if (last == nullptr) {
        north = getStartNorth();
        east = getStartEast();
        return true;
    }
    return last->getEndPoint(north, east);
}

C2DMinMaxBox CHorzAlntBase::getBoundingBox() const {
    CBoundingBoxVisitor visitor;
    AcceptCurveVisitor(visitor);
    return visitor.getBox();
}

bool CHorzAlntBase::getPointAtChainage(double chainage, double& north, double& east,
                                       std::uint32_t* indexHint) const {
    double distance = 0.0;
    const CHorzAlntElemBase* element = findElementAt(chainage, &distance, indexHint);
    return element != nullptr && element->getPointAt(distance, north, east);
}

bool CHorzAlntBase::getAzimuthAtChainage(double chainage, double& degrees) const {
    return getAzimuthDegAtChainageEx(chainage, meanDirectionAtJoins, degrees);
}

// The step is added in unsigned arithmetic, so -1 becomes 0xFFFFFFFF and the sum wraps to k - 1.
// Going down from 0 wraps to 0xFFFFFFFF, which is not below the count and ends the loop. A start
// index equal to the count likewise yields kNoElement at once, so callers may pass index + 1 on
// the last element.
std::uint32_t CHorzAlntBase::nearestLongElement(std::uint32_t index, int step, bool& failed) const {
    const std::uint32_t count = getNumberOfElements();
    for (std::uint32_t k = index; k < count; k += static_cast<std::uint32_t>(step)) {
        const CHorzAlntElemBase* element = getElement(k);
        if (element != nullptr && detail::isLongElement(*element, failed)) {
            return k;
        }
        // An unreadable length stops the walk, since going on could skip the element that is
        // really nearest. The caller tells this from a plain miss by the flag.
        if (failed) {
            return kNoElement;
        }
    }
    return kNoElement;
}

bool CHorzAlntBase::bisect(const CHorzAlntElemBase& before, const CHorzAlntElemBase& after,
                           double& degrees) {
    CPlaneAngle first;
    CPlaneAngle second;
    if (!before.getEndAzimuth(first)) {
        return false;
    }
    after.getStartAzimuth(second);
    // Half the turn is added to the first direction instead of averaging the two angles, because
    // the plain average of directions on either side of North points the wrong way. For 80 and 100
    // degrees the turn is 20 and the result 90.
    const CPlaneAngle turn = second - first;
    degrees = normalizeDegrees((first.getRadians() + turn.getRadians() / 2.0) * kDegreesPerRadian);
    return true;
}

// At a join the direction is the bisector of the longer elements on either side: elements shorter
// than 1e-4 m (a repeated plan point) are looked past, and so is the element found when it is such
// a one. Where only one side has a longer element, that element's direction at the join answers.
bool CHorzAlntBase::getAzimuthDegAtChainageEx(double chainage, bool meanAtJoins,
                                              double& degrees) const {
    std::uint32_t index = 0;
    double distance = 0.0;
    const CHorzAlntElemBase* element = findElementAt(chainage, &distance, &index);
    if (element == nullptr) {
        return false;
    }
    bool failed = false;
    const bool elementIsLong = detail::isLongElement(*element, failed);
    if (failed) {
        // Without a readable length the code cannot tell whether the element is long enough to
        // give a direction. A bisected answer is then refused, while a plain one still comes from
        // the element itself.
        return meanAtJoins ? false : element->getAzimuthAt(distance, degrees);
    }
    double length = 0.0;
    const bool haveLength = element->getHLengthInM(length);
    const bool atStart = std::abs(distance) <= kAtJoin;
    const bool atEnd = haveLength && std::abs(distance - length) <= kAtJoin;
    // A long element answers alone unless bisection is wanted and the chainage lies on one of its
    // ends. The start of element 0 is no join, hence the index test. The end of the last element
    // does pass through here, finds no element after it, and gets its own direction further down.
    if (elementIsLong && !(meanAtJoins && ((atStart && index > 0) || atEnd))) {
        return element->getAzimuthAt(distance, degrees);
    }
    // The longer neighbours before and after the join.
    std::uint32_t before = kNoElement;
    std::uint32_t after = kNoElement;
    // A long element is itself one side of the join, so only the other side is searched. With long
    // elements 0 and 1, the end of element 0 and the start of element 1 both give before = 0 and
    // after = 1, so the answer does not depend on which of the two the search returned. A short
    // element is neither side, and both neighbours are searched.
    if (elementIsLong) {
        before =
            atStart ? (index > 0 ? nearestLongElement(index - 1, -1, failed) : kNoElement) : index;
        after = atStart ? index : nearestLongElement(index + 1, +1, failed);
    } else {
        before = index > 0 ? nearestLongElement(index - 1, -1, failed) : kNoElement;
        after = nearestLongElement(index + 1, +1, failed);
    }
    if (failed) {
        return false;
    }
    const CHorzAlntElemBase* first = before == kNoElement ? nullptr : getElement(before);
    const CHorzAlntElemBase* second = after == kNoElement ? nullptr : getElement(after);
    if (meanAtJoins && first != nullptr && second != nullptr) {
        return bisect(*first, *second, degrees);
    }
    // Reached with at least one side missing or with bisection off. A long element then uses its
    // own direction, and so does a short one in a chain without any long element.
    if (elementIsLong || (first == nullptr && second == nullptr)) {
        return element->getAzimuthAt(distance, degrees);
    }
    CPlaneAngle direction;
    // For a short element the following long element takes precedence, so with bisection off and
    // long neighbours on both sides the start direction of the later one answers.
    if (second != nullptr) {
        second->getStartAzimuth(direction);
    } else if (!first->getEndAzimuth(direction)) {
        return false;
    }
    degrees = direction.getDegrees();
    return true;
}

// An unreadable length has the same effect as having no long element: the plain first element is
// returned. The result is null only when the element accessor gives null, as for an empty
// alignment.
const CHorzAlntElemBase* CHorzAlntBase::firstLongElement() const {
    bool failed = false;
    const std::uint32_t index = nearestLongElement(0, +1, failed);
    return index == kNoElement ? getFirstElement() : getElement(index);
}

const CHorzAlntElemBase* CHorzAlntBase::lastLongElement() const {
    const std::uint32_t count = getNumberOfElements();
    if (count == 0) {
        return nullptr;
    }
    bool failed = false;
    const std::uint32_t index = nearestLongElement(count - 1, -1, failed);
    return index == kNoElement ? getLastElement() : getElement(index);
}

bool CHorzAlntBase::getAzimuthDegAtChainage(double chainage, double& degrees) const {
    // The ordinary query comes first, so the end directions serve only where it fails.
    if (getAzimuthAtChainage(chainage, degrees)) {
        return true;
    }
    double end = 0.0;
    if (!getEndChainage(end)) {
        return false;
    }
    CPlaneAngle direction;
    if (end <= chainage) {
        const CHorzAlntElemBase* last = lastLongElement();
        if (last == nullptr || !last->getEndAzimuth(direction)) {
            return false;
        }
    } else {
        const CHorzAlntElemBase* first = firstLongElement();
        if (first == nullptr) {
            return false;
        }
        first->getStartAzimuth(direction);
    }
    degrees = direction.getDegrees();
    return true;
}

bool CHorzAlntBase::getPointAtChainageOrExtension(double chainage, double& north, double& east,
                                                  bool* extended) const {
    return getPointAtChainageOffset(chainage, 0.0, north, east, extended);
}

bool CHorzAlntBase::getPointAtChainageOrExtension(double chainage, double& north,
                                                  double& east) const {
    return getPointAtChainageOffset(chainage, 0.0, north, east, nullptr);
}

// Inside the alignment the point comes from the element, and outside from the end tangent. Both
// paths leave a point and a direction in degrees, which the common offset step then uses.
bool CHorzAlntBase::getPointAtChainageOffset(double chainage, double offset, double& north,
                                             double& east, bool* extended) const {
    double end = 0.0;
    if (!getEndChainage(end)) {
        return false;
    }
    const double start = getStartChainage();
    double degrees = 0.0;
    bool outside = false;
    bool placed = false;
    // The point is built in its own pair, so that a chainage or offset that gives no finite point
    // leaves the caller's untouched.
    double pointNorth = 0.0;
    double pointEast = 0.0;
    // A NaN chainage fails both comparisons here and the one against the end below, so it takes
    // the branch before the start. The NaN then spreads into the point, and the finite check
    // rejects it.
    if (start <= chainage && chainage <= end) {
        if (!getAzimuthAtChainage(chainage, degrees)) {
            return false;
        }
        placed = getPointAtChainage(chainage, pointNorth, pointEast, nullptr);
    }
    if (!placed) {
        outside = true;
        CPlaneAngle direction;
        C2DPoint from;
        if (end <= chainage) {
            const CHorzAlntElemBase* last = lastLongElement();
            if (last == nullptr || !last->getEndAzimuth(direction) ||
                !last->getEndPoint(from.x, from.y)) {
                return false;
            }
            // North grows with the cosine and east with the sine, as directions count from North
            // towards East. For an end at 100, a chainage of 103 and a direction of 90 degrees,
            // the point lies 3 m east of the end point.
            pointNorth = from.x + (chainage - end) * direction.getCos();
            pointEast = from.y + (chainage - end) * direction.getSin();
        } else {
            const CHorzAlntElemBase* first = firstLongElement();
            if (first == nullptr) {
                return false;
            }
            first->getStartAzimuth(direction);
            if (!first->getStartPoint(from.x, from.y)) {
                return false;
            }
            // The start tangent is followed backwards, hence the minus. With a start at 10, a
            // chainage of 8 and a direction of 0 degrees, the point lies 2 m south of the start
            // point.
            pointNorth = from.x - (start - chainage) * direction.getCos();
            pointEast = from.y - (start - chainage) * direction.getSin();
        }
        degrees = direction.getDegrees();
    }
    detail::moveByOffset(degrees, offset, pointNorth, pointEast);
    if (!std::isfinite(pointNorth) || !std::isfinite(pointEast)) {
        return false;
    }
    north = pointNorth;
    east = pointEast;
    if (extended != nullptr) {
        *extended = outside;
    }
    return true;
}

// Curvature is not averaged at a join: the element that the search returns answers alone.
bool CHorzAlntBase::getCurvatureAtChainage(double chainage, double& curvature) const {
    double distance = 0.0;
    const CHorzAlntElemBase* element = findElementAt(chainage, &distance, nullptr);
    return element != nullptr && element->getCurvatureAt(distance, curvature);
}

CHorzAlntElemBase* CHorzAlntBase::findElementAt(double chainage, double* distance,
                                                std::uint32_t* indexHint) const {
    // A given hint replaces the remembered index before the search, so it also affects where later
    // searches without a hint begin.
    if (indexHint != nullptr) {
        cachedElementIndex = *indexHint;
    }
    // The array is used only when it has one value more than there are elements, for example four
    // values for three elements. Any other size means it was dropped or no longer matches the
    // chain, and the search reads the elements instead.
    const bool kept = startChainages.size() == std::size_t{getNumberOfElements()} + 1;
    return detail::ElementLookup<CHorzAlntBase>(*this, cachedElementIndex,
                                                kept ? startChainages.data() : nullptr)
        .find(chainage, distance, indexHint, cachedElementIndex);
}

void CHorzAlntBase::storeStartChainages(std::uint32_t from) {
    const std::uint32_t count = getNumberOfElements();
    // With no stored values there is nothing before `from` to keep, so everything has to be read.
    if (startChainages.empty()) {
        from = 0;
    }
    if (count == 0) {
        startChainages.clear();
        return;
    }
    // Resizing keeps the values before `from`, which the caller vouches for as unchanged. When
    // `from` equals the count, as after removing elements at the tail, only the closing end value
    // is written again.
    startChainages.resize(std::size_t{count} + 1);
    for (std::uint32_t i = from; i < count; ++i) {
        const CHorzAlntElemBase* element = getElement(i);
        if (element == nullptr || !element->getStartChainage(startChainages[i])) {
            startChainages.clear();
            return;
        }
    }
    // Where the last element ends for the search, as the search reads it from the element.
    double length = 0.0;
    if (!getElement(count - 1)->getHLengthInM(length)) {
        startChainages.clear();
        return;
    }
    // Starts of 0, 50 and 80 with a last length of 20 give the array 0, 50, 80, 100.
    startChainages[count] = startChainages[count - 1] + length;
    // The search bisects the array only while its chainages do not decrease (nor are NaN).
    for (std::uint32_t i = from == 0 ? 1 : from; i <= count; ++i) {
        // The negated comparison is deliberate in effect: a NaN on either side makes it true and
        // drops the array, which a plain greater-than test would let through. Equal neighbours
        // pass, so elements of zero length are allowed. Checking begins at `from`, which also
        // covers the step from the last kept value to the first new one.
        if (!(startChainages[i - 1] <= startChainages[i])) {
            startChainages.clear();
            return;
        }
    }
}

void CHorzAlntBase::setPlacedChain(bool placed) const {
    placedChain = placed;
    // The index describes the elements as they were last placed, so it must not outlive a change
    // of that state.
    dropProjectionIndex();
}

void CHorzAlntBase::dropProjectionIndex() const {
    projectionIndex.reset();
}

CHorzAlntElemBase* CHorzAlntBase::getFirstElement() const {
    return getNumberOfElements() > 0 ? getElement(0) : nullptr;
}

CHorzAlntElemBase* CHorzAlntBase::getLastElement() const {
    const std::uint32_t count = getNumberOfElements();
    return count > 0 ? getElement(count - 1) : nullptr;
}

CAlntHe* CHorzAlntBase::getHorzElement(std::uint32_t index) const {
    return index < getNumberOfElements() ? CAlntHe::castFrom(getElement(index)) : nullptr;
}

CAlntHe* CHorzAlntBase::getFirstHorzElement() const {
    return CAlntHe::castFrom(getFirstElement());
}

CAlntHe* CHorzAlntBase::getLastHorzElement() const {
    return CAlntHe::castFrom(getLastElement());
}

CAlntHe* CHorzAlntBase::findHorzElementAt(double chainage, double* distance,
                                          std::uint32_t* indexHint) const {
    return CAlntHe::castFrom(findElementAt(chainage, distance, indexHint));
}

CHorzAlntElemBase* CHorzAlntBase::getElementAt(std::uint32_t index) const {
    return getElement(index);
}

std::uint32_t CHorzAlntBase::getElementCount() const {
    return getNumberOfElements();
}

bool CHorzAlntBase::isClosedLoop() const {
    const CHorzAlntElemBase* first = getFirstElement();
    const CHorzAlntElemBase* last = getLastElement();
    // This test precedes the closed flag, so an empty alignment is no loop even when it is
    // declared closed. It also guards the calls on the elements below.
    if (first == nullptr) {
        return false;
    }
    if (isClosed()) {
        return true;
    }
    C2DPoint start;
    C2DPoint end;
    return first->getStartPoint(start.x, start.y) && last->getEndPoint(end.x, end.y) &&
           start.isEqualMM(end);
}

bool CHorzAlntBase::AcceptCurveVisitor(CGenericSegmentVisitor& visitor) const {
    bool all = true;
    for (std::uint32_t i = 0; i < getNumberOfElements(); ++i) {
        const CHorzAlntElemBase* element = getElement(i);
        // The visit stands before `all` in the expression so that elements after a failed one are
        // still visited. With `all` first, short-circuiting would skip them, and getBoundingBox,
        // which ignores the result, would lose their extent.
        all = element != nullptr && element->AcceptCurveVisitor(visitor) && all;
    }
    return all;
}

// getAzimuthAtChainage reads the flag on every call, so a change applies from the next direction
// query without any element being placed again.
void CHorzAlntBase::setMeanDirectionAtJoins(bool mean) {
    const std::lock_guard<boost::recursive_mutex> guard(lock->meanDirection);
    meanDirectionAtJoins = mean;
}

} // namespace zem_math
