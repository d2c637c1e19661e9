/*
 * Owns the elements of a horizontal alignment and keeps them placed one behind the other. Append,
 * insert and replace change the list, let updateGeometryFrom place the elements from one before
 * the change to the end, then check the result and undo the change when it is not valid. While the
 * container is frozen, placing and checking are skipped until recalculate. The remaining code
 * finds tangent intersections, joins two offset elements and appends straights that run to a given
 * point.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/detail/running_length.h>
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/ip_element.h>
#include <zemmath/alignments/horizontal/spiral_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/cogo/intersections/figure_intersection.h>
#include <zemmath/foundation/plane/ray_intersection.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemutils/guard.h>

#include <cmath>

namespace zem_math {

namespace {

/// Directions closer than this, in radians, join at a tangent.
constexpr double kTangentJoin = 1e-5;
/// Centres closer than this, in metres, make concentric arcs.
constexpr double kSameCentre = 1e-4;
/// Offset ends of two straights closer than this, in metres, are their offset join.
constexpr double kSameOffsetPoint = 1e-4;

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntH, CHorzAlntBase, CAlntBaseImpl);

CAlntH::CAlntH(const CAlntH& other)
    : CTypedObject(other), CHorzAlntBase(other), CAlntBaseImpl(other), startNorth(other.startNorth),
      startEast(other.startEast), closed(other.closed), flags(other.flags) {
    copyElementsFrom(other);
}

CAlntH::~CAlntH() = default;

CAlntH& CAlntH::operator=(const CAlntH& other) {
    // Without this test removeAllElements would destroy the very elements that are to be cloned.
    if (this == &other) {
        return *this;
    }
    removeAllElements();
    CAlntBaseImpl::operator=(other);
    startNorth = other.startNorth;
    startEast = other.startEast;
    closed = other.closed;
    flags = other.flags;
    copyElementsFrom(other);
    return *this;
}

// Appends to the list, so it has to be empty on entry: the copy constructor starts with none and
// operator= clears it first.
void CAlntH::copyElementsFrom(const CAlntH& other) {
    for (const auto& element : other.elements) {
        // A null clone is skipped; the size test below then keeps the shorter copy from counting
        // as a placed chain.
        if (CAlntHe* copy = element->clone()) {
            elements.emplace_back(copy);
        }
    }
    // The clones stand where the originals stand, so they form a chain where those do.
    firstMisfit = other.firstMisfit;
    setPlacedChain(other.isPlacedChain() && elements.size() == other.elements.size());
    // The base part has already copied the source's cached length, so it is dropped here and
    // summed again from the clones when asked for.
    invalidateLength();
    dropLengthsFrom(0);
    dropStartChainages();
    storeStartChainages(0);
}

double CAlntH::getStartChainage() const {
    return CAlntBaseImpl::getStartChainage();
}

bool CAlntH::getHLengthInM(double& length) const {
    return CAlntBaseImpl::getHLengthInM(length);
}

std::uint32_t CAlntH::getNumberOfElements() const {
    return static_cast<std::uint32_t>(elements.size());
}

// Null past the end is relied on by getTangentIntersection when it looks at neighbours. The
// container keeps ownership of what it returns.
CHorzAlntElemBase* CAlntH::getElement(std::uint32_t index) const {
    return index < elements.size() ? elements[index].get() : nullptr;
}

// Works on the same summedLength and summedCount that dropLengthsFrom cuts back, so a change to an
// element has to drop the sums from its index before the next length request.
bool CAlntH::computeLength(double& length) const {
    const auto lengthOf = [this](std::uint32_t i, double& elementLength) {
        return elements[i]->getHLengthInM(elementLength);
    };
    return detail::sumElementLengths(getNumberOfElements(), summedLength, summedCount, lengthOf,
                                     length);
}

void CAlntH::dropLengthsFrom(std::uint32_t index) const {
    detail::dropSummedLengths(index, summedLength, summedCount);
}

// `index` is the first changed element, and placing starts one before it: index 3 places elements
// 2 to the end, while 0 and 1 both start at element 0. The cached lengths and the projection index
// are dropped in every case, also when nothing gets placed.
void CAlntH::updateGeometryFrom(std::uint32_t index) {
    invalidateLength();
    dropProjectionIndex();
    const std::uint32_t count = getNumberOfElements();
    const std::uint32_t from = index == 0 ? 0 : index - 1;
    dropLengthsFrom(from);
    // A frozen container only records that its chain is not placed. The work is made up for by
    // recalculate, which thaws it and comes back here with index 0.
    if (isFrozen()) {
        setPlacedChain(false);
        dropStartChainages();
        return;
    }
    // No element stands at `index` or after it, as when a start value is set on an empty
    // alignment.
    if (count <= index) {
        storeStartChainages(from);
        return;
    }
    // Every element to the end is placed: an early stop would leave later elements where they
    // were.
    if (firstMisfit >= from) {
        // A misfit in the range to be placed is looked for again below. One before `from` stays
        // noted, because those elements do not move.
        firstMisfit = kNoElement;
    }
    for (std::uint32_t i = from; i < count; ++i) {
        elements[i]->placeInSequence(*this, i);
    }
    // Only the first misfit is kept, so the search stops at it and does not even begin while an
    // earlier one is still noted.
    for (std::uint32_t i = from; i < count && firstMisfit == kNoElement; ++i) {
        const CAlntHeIp* ip = CAlntHeIp::castFrom(elements[i].get());
        if (ip != nullptr && !ip->fitsItsTangent()) {
            firstMisfit = i;
        }
    }
    // An IP whose tangent does not reach its curve leaves a gap in the chain.
    setPlacedChain(firstMisfit == kNoElement);
    storeStartChainages(from);
}

void CAlntH::recalculate() {
    // This has to come first: it clears the frozen flag, and updateGeometryFrom places nothing
    // while that is set.
    CAlntBaseImpl::recalculate();
    updateGeometryFrom(0);
}

void CAlntH::setStartChainage(double chainage) {
    CAlntBaseImpl::setStartChainage(chainage);
    updateGeometryFrom(0);
}

void CAlntH::setStartDirection(double direction) {
    CAlntBaseImpl::setStartDirection(direction);
    updateGeometryFrom(0);
}

void CAlntH::setStartPoint(double north, double east) {
    startNorth = north;
    startEast = east;
    updateGeometryFrom(0);
}

void CAlntH::setStartPoint(double north, double east, double /*height*/) {
    // The height is ignored. The qualified call stays in this class even if a derived one
    // overrides the two-value form.
    CAlntH::setStartPoint(north, east);
}

// Append, insert and replace copy the given element through here, so the caller keeps its own and
// later changes to it do not reach the alignment.
CAlntHe* CAlntH::CloneElement(const CAlntHe& element) const {
    return element.clone();
}

// Checks the same range that updateGeometryFrom(index) has just placed. Elements of a frozen
// container have not been placed, so there is nothing to judge yet and it passes. Otherwise a
// successful check also leaves the total length in the cache.
bool CAlntH::placedFromAreValid(std::uint32_t index) const {
    if (isFrozen()) {
        return true;
    }
    const std::uint32_t from = index == 0 ? 0 : index - 1;
    for (std::uint32_t i = from; i < getNumberOfElements(); ++i) {
        if (!elements[i]->isValid()) {
            return false;
        }
    }
    // Each element ends at a finite chainage, but from a start chainage far below 0 the sum of
    // the lengths may still overflow.
    double length = 0.0;
    return getHLengthInM(length);
}

// An element that is valid alone may become invalid where it lands, or spoil the total length, so
// the copy is placed first and judged afterwards. On false the list holds the elements it had
// before.
bool CAlntH::appendElement(const CAlntHe& element) {
    ZEM_GUARD_TRUE(element.isValid(), false);
    std::unique_ptr<CAlntHe> copy(CloneElement(element));
    if (!copy) {
        return false;
    }
    const std::uint32_t index = getNumberOfElements();
    elements.push_back(std::move(copy));
    updateGeometryFrom(index);
    if (!placedFromAreValid(index)) {
        elements.pop_back();
        // With the copy gone `index` is past the end, and updateGeometryFrom(index) would return
        // early. If a sixth element fails, index is 5, and passing 4 places elements 3 and 4
        // again.
        updateGeometryFrom(index == 0 ? 0 : index - 1);
        ZEM_GUARD_TEXT(true, "appended element) should be valid where it is placed.", false);
    }
    return true;
}

bool CAlntH::insertElement(std::uint32_t index, const CAlntHe& element) {
    // `index` may equal the number of elements, which appends.
    if (index > elements.size()) {
        return false;
    }
    ZEM_GUARD_TRUE(element.isValid(), false);
    std::unique_ptr<CAlntHe> copy(CloneElement(element));
    if (!copy) {
        return false;
    }
    elements.insert(elements.begin() + index, std::move(copy));
    updateGeometryFrom(index);
    if (!placedFromAreValid(index)) {
        elements.erase(elements.begin() + index);
        // The erased copy may have been the last element, so the update steps back one, as in
        // appendElement.
        updateGeometryFrom(index == 0 ? 0 : index - 1);
        ZEM_GUARD_TEXT(true, "inserted element) should leave every element valid.", false);
    }
    return true;
}

bool CAlntH::replaceElement(std::uint32_t index, const CAlntHe& element) {
    if (index >= elements.size()) {
        return false;
    }
    ZEM_GUARD_TRUE(element.isValid(), false);
    std::unique_ptr<CAlntHe> copy(CloneElement(element));
    if (!copy) {
        return false;
    }
    // From here `copy` holds the old element, so a failed replacement can swap the same object
    // back instead of a clone. On success the old element is destroyed on return, and pointers to
    // it from getElement are then dangling.
    std::swap(elements[index], copy);
    updateGeometryFrom(index);
    if (!placedFromAreValid(index)) {
        std::swap(elements[index], copy);
        // The number of elements has not changed, so `index` still names one and no step back is
        // needed.
        updateGeometryFrom(index);
        ZEM_GUARD_TEXT(true, "replacing element) should leave every element valid.", false);
    }
    return true;
}

bool CAlntH::removeElement(std::uint32_t index) {
    if (index >= elements.size()) {
        return false;
    }
    elements.erase(elements.begin() + index);
    // With no element left there is nothing to place, so only the derived values are dropped.
    if (elements.empty()) {
        invalidateLength();
        dropLengthsFrom(0);
        dropProjectionIndex();
        dropStartChainages();
        return true;
    }
    // After the last element is removed `index` is past the end, while index - 1 still names an
    // element, so the update does not return early.
    updateGeometryFrom(index == 0 ? 0 : index - 1);
    return true;
}

// Drops the elements and what was derived from them. The start values, `closed`, `flags` and the
// frozen state stay.
void CAlntH::removeAllElements() {
    elements.clear();
    firstMisfit = kNoElement;
    invalidateLength();
    dropLengthsFrom(0);
    dropProjectionIndex();
    dropStartChainages();
}

// Flags the first element without placing anything again; only the projection index is dropped. An
// empty alignment keeps no trace of the call.
void CAlntH::setStartFlag() {
    dropProjectionIndex();
    if (!elements.empty()) {
        elements.front()->setFirst();
    }
}

// Sums the hidden segments only and gives 0 when there are none. If one of them has no length the
// result is false and `length` is not written.
bool CAlntH::getHiddenLength(double& length) const {
    double sum = 0.0;
    for (const auto& element : elements) {
        if (element->getType() != EAlntHeHiddenSegment) {
            continue;
        }
        double elementLength = 0.0;
        if (!element->getHLengthInM(elementLength)) {
            return false;
        }
        sum += elementLength;
    }
    length = sum;
    return true;
}

// Shared by operator== and geometryEquals, which differ only in how the base part is compared.
// Elements are compared in pairs by value, so their order counts; the start point has a tolerance,
// while `closed` and `flags` must match exactly.
bool CAlntH::sameElements(const CAlntH& other) const {
    if (elements.size() != other.elements.size()) {
        return false;
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (*elements[i] != *other.elements[i]) {
            return false;
        }
    }
    return isZero(startNorth - other.startNorth) && isZero(startEast - other.startEast) &&
           closed == other.closed && flags == other.flags;
}

bool CAlntH::operator==(const CAlntH& other) const {
    return sameElements(other) && CAlntBaseImpl::operator==(other);
}

bool CAlntH::geometryEquals(const CAlntH& other) const {
    return sameElements(other) && CAlntBaseImpl::geometryEquals(other);
}

namespace {

/// The spiral's curve, or null when `element` is no spiral.
const CCurveSpiral* spiralCurve(const CHorzAlntElemBase* element) {
    const CAlntHeSpiral* spiral = CAlntHeSpiral::castFrom(element);
    return spiral != nullptr ? &spiral->getCurve() : nullptr;
}

/// The arc element, or null.
const CAlntHeArc* arcElement(const CHorzAlntElemBase* element) {
    return CAlntHeArc::castFrom(element);
}

/// A whole entering spiral that leads into `arc` with its radius.
bool spiralFitsArc(const CHorzAlntElemBase* spiral, const CHorzAlntElemBase* arc) {
    const CCurveSpiral* curve = spiralCurve(spiral);
    const CAlntHeArc* arcOne = arcElement(arc);
    // The first flag is tested on the later element of the pair, here the arc and in arcFitsSpiral
    // the spiral: an element flagged as first is not joined to the one before it.
    return curve != nullptr && arcOne != nullptr && curve->getCurveGeom().isFullIn() &&
           !arcOne->isFirst() &&
           isZero(curve->getCurveGeom().getRadius() -
                  arcOne->getCurve().getCurveGeom().getRadius());
}

/// A whole leaving spiral that leads out of `arc` with its radius.
bool arcFitsSpiral(const CHorzAlntElemBase* arc, const CHorzAlntElemBase* spiral) {
    const CCurveSpiral* curve = spiralCurve(spiral);
    const CAlntHeArc* arcOne = arcElement(arc);
    // Null exactly when `curve` is null, so the test of `curve` below also covers the use of this
    // pointer.
    const CAlntHeSpiral* spiralOne = CAlntHeSpiral::castFrom(spiral);
    return curve != nullptr && arcOne != nullptr && curve->getCurveGeom().isFullOut() &&
           !spiralOne->isFirst() &&
           isZero(curve->getCurveGeom().getRadius() -
                  arcOne->getCurve().getCurveGeom().getRadius());
}

} // namespace

// Collects the group of entering spiral, arc and leaving spiral around the element and crosses the
// tangent at its start with the tangent at its end. If elements 2, 3 and 4 are such a group with
// fitting radii, each of the three indices gives the same point. A missing spiral is replaced by
// the arc's own end.
bool CAlntH::getTangentIntersection(std::uint32_t index, double& north, double& east) const {
    const CHorzAlntElemBase* element = getElement(index);
    if (element == nullptr) {
        return false;
    }
    const CHorzAlntElemBase* first = nullptr;
    const CHorzAlntElemBase* arc = nullptr;
    const CHorzAlntElemBase* last = nullptr;
    const auto at = [this](std::uint32_t i, int step) -> const CHorzAlntElemBase* {
        // Signed 64-bit arithmetic lets index 0 with step -1 become -1 and give null, where
        // unsigned arithmetic would wrap around.
        const std::int64_t k = static_cast<std::int64_t>(i) + step;
        return k < 0 ? nullptr : getElement(static_cast<std::uint32_t>(k));
    };
    switch (element->getType()) {
    case EAlntHeArc:
        arc = element;
        first = spiralFitsArc(at(index, -1), element) ? at(index, -1) : nullptr;
        last = arcFitsSpiral(element, at(index, +1)) ? at(index, +1) : nullptr;
        break;
    case EAlntHeIp: {
        const CAlntHeIp* ip = CAlntHeIp::castFrom(element);
        if (ip == nullptr) {
            return false;
        }
        double spiralIn = 0.0;
        double radius = 0.0;
        double spiralOut = 0.0;
        // An IP element holds its intersection point, so nothing is crossed; the spiral and radius
        // values are required by the call and then discarded.
        ip->getCurve().getIp(north, east, spiralIn, radius, spiralOut);
        return true;
    }
    case EAlntHeSpiral: {
        const CCurveSpiral* curve = spiralCurve(element);
        // A spiral that is not a whole entering one is tried as the leaving side, where
        // arcFitsSpiral accepts it only if it is a whole leaving one.
        if (curve != nullptr && !curve->getCurveGeom().isFullIn()) {
            if (!arcFitsSpiral(at(index, -1), element)) {
                return false;
            }
            arc = at(index, -1);
            last = element;
            first = spiralFitsArc(at(index, -2), arc) ? at(index, -2) : nullptr;
        } else {
            // A null `curve` also ends up in this branch and is turned down by spiralFitsArc.
            if (getNumberOfElements() < 2 || !spiralFitsArc(element, at(index, +1))) {
                return false;
            }
            first = element;
            arc = at(index, +1);
            last = arcFitsSpiral(arc, at(index, +2)) ? at(index, +2) : nullptr;
        }
        break;
    }
    default:
        return false;
    }
    // `arc` is set on every path that gets here, so neither pointer is null below.
    first = first != nullptr ? first : arc;
    last = last != nullptr ? last : arc;
    C2DPoint from;
    C2DPoint to;
    CPlaneAngle aheadDirection;
    CPlaneAngle endDirection;
    if (!first->getStartPoint(from.x, from.y) || !first->getStartAzimuth(aheadDirection) ||
        !last->getEndPoint(to.x, to.y) || !last->getEndAzimuth(endDirection)) {
        return false;
    }
    C2DPoint crossing;
    if (!intersectRayLine(from, aheadDirection, to, endDirection, crossing, false)) {
        return false;
    }
    // Written only now, so a missing crossing leaves the caller's values alone.
    north = crossing.x;
    east = crossing.y;
    return true;
}

namespace {

/// The figure that carries an arc element offset by `offset`, as a circle about its centre.
bool circleOf(const CHorzAlntElemBase& element, double offset, TPlaneFigure& figure) {
    const CAlntHeArc* arc = CAlntHeArc::castFrom(&element);
    CArcByCentre record;
    if (arc == nullptr || !arc->getArcByCentre(record)) {
        return false;
    }
    const double radius = record.getRadius();
    figure.point = TCoord3(record.getCentre(), 0.0);
    // A positive offset lies to the right of travel, which is towards the centre of a positive
    // arc: radius 100 and offset 5 give 95, or 105 for the other turn. The absolute value covers
    // an offset beyond the centre, such as 120, which gives 20.
    figure.value = record.isPositive() ? std::abs(radius - offset) : std::abs(radius + offset);
    figure.flag = TPlaneFigure::kCircle;
    return true;
}

/// Of the crossings, the one nearer to `near` (the second when both are equally near).
C2DPoint nearerOf(const TCoord3& one, const TCoord3& two, bool twoResults, const C2DPoint& near) {
    if (!twoResults) {
        return one.get2D();
    }
    return C2DPoint::getDistance(one.get2D(), near) < C2DPoint::getDistance(two.get2D(), near)
               ? one.get2D()
               : two.get2D();
}

} // namespace

// Shifts both elements sideways by `offset` and finds where the shifted figures meet. The end of
// `first` serves as the joint for both; the start point of `second` is not read, so the two are
// taken to touch there.
bool CAlntH::JoinHorzElements(const CHorzAlntElemBase& first, const CHorzAlntElemBase& second,
                              double offset, C2DPoint& point) {
    const int firstType = first.getType();
    const int secondType = second.getType();
    // Other types, such as spirals and IPs, give false.
    const auto handled = [](int type) { return type == EAlntHeSegment || type == EAlntHeArc; };
    if (!handled(firstType) || !handled(secondType)) {
        return false;
    }
    C2DPoint end;
    if (!first.getEndPoint(end.x, end.y)) {
        return false;
    }
    CPlaneAngle endDirection;
    CPlaneAngle aheadDirection;
    first.getEndAzimuth(endDirection);
    second.getStartAzimuth(aheadDirection);
    const auto offsetPoint = [&end, offset](const CPlaneAngle& direction) {
        // x is north and y is east, so a positive offset goes to the right: heading north from (0,
        // 0), offset 5 gives (0, 5).
        return C2DPoint(end.x - offset * direction.getSin(), end.y + offset * direction.getCos());
    };
    const C2DPoint a = offsetPoint(endDirection);
    const C2DPoint b = offsetPoint(aheadDirection);
    // At a tangent join the figures only touch, and rounding would decide whether they meet.
    if (std::abs((aheadDirection - endDirection).getRadians()) <= kTangentJoin) {
        point = a;
        return true;
    }
    TPlaneFigure one;
    TPlaneFigure two;
    // Two figures may cross twice, and the crossing closer to this point is taken. It is `b`
    // except where a straight leads into an arc, which uses `a`.
    C2DPoint near = b;
    if (firstType == EAlntHeSegment && secondType == EAlntHeSegment) {
        // With an offset of 0 both points fall on the joint whatever the bend, so no crossing is
        // needed.
        if (a.isEqual(b, kSameOffsetPoint)) {
            point = a;
            return true;
        }
        // For a joint at (0, 0), north then east with offset 5, the lines run through (0, 5) and
        // (-5, 0) and cross at (-5, 5).
        one = {TCoord3(a, 0.0), endDirection.getRadians(), TPlaneFigure::kLine};
        two = {TCoord3(b, 0.0), aheadDirection.getRadians(), TPlaneFigure::kLine};
    } else if (firstType == EAlntHeSegment) {
        one = {TCoord3(a, 0.0), endDirection.getRadians(), TPlaneFigure::kLine};
        if (!circleOf(second, offset, two)) {
            return false;
        }
        near = a;
    } else if (secondType == EAlntHeSegment) {
        if (!circleOf(first, offset, one)) {
            return false;
        }
        two = {TCoord3(b, 0.0), aheadDirection.getRadians(), TPlaneFigure::kLine};
    } else {
        if (!circleOf(first, offset, one) || !circleOf(second, offset, two)) {
            return false;
        }
        // Concentric circles either coincide or do not meet at all, so there is no single crossing
        // to look for.
        if (one.point.get2D().isEqual(two.point.get2D(), kSameCentre)) {
            point = b;
            return true;
        }
    }
    TCoord3 hit1;
    TCoord3 hit2;
    bool twoResults = false;
    if (!computeAlignmentJoin(hit1, hit2, twoResults, one, two)) {
        return false;
    }
    point = nearerOf(hit1, hit2, twoResults, near);
    return true;
}

namespace {

// `Line` is the element type to append, which lets the visible and the hidden straight share these
// steps.
template <class Line>
bool appendStraightToPoint(const C2DPoint& point, CAlntH& alignment) {
    C2DPoint end;
    if (!alignment.getEndPoint(end.x, end.y)) {
        return false;
    }
    Line line;
    // A point on the end point gives a straight of length 0 pointing north, which is placed like
    // any other; a point that is not finite, or one whose distance overflows, gives no straight.
    ZEM_GUARD_TRUE(line.setFromTwoPoints(end, point) || point == end, false);
    // For coinciding points setFromTwoPoints may have reported failure, so the origin is set here
    // in both cases.
    line.getCurve().setOrigin(end.x, end.y);
    // Appends a copy of the local `line`, and still gives false if that copy is not valid once
    // placed.
    return alignment.appendElement(line);
}

} // namespace

bool appendLineToPoint(const C2DPoint& point, CAlntH& alignment) {
    return appendStraightToPoint<CAlntHeSegment>(point, alignment);
}

bool appendHiddenLineToPoint(const C2DPoint& point, CAlntH& alignment) {
    return appendStraightToPoint<CAlntHiddenHeSegment>(point, alignment);
}

} // namespace zem_math
