/*
 * Keeps the state that horizontal elements share (start chainage, owner, first-element flag) and
 * the arithmetic for placing an element and for points beyond its ends. `findPlacement` starts an
 * element where its predecessor ends, so the predecessor must be placed first. Validity travels
 * the same way: a predecessor without an end yields a NaN chainage, which `isValid` rejects.
 */
#include <zemmath/alignments/detail/offset_point.h>
#include <zemmath/alignments/horizontal/horizontal_element.h>
#include <zemmath/alignments/interfaces/element_sequence.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/segments/generic/generic_segment.h>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntHe, CHorzAlntElemBase, CAlntElemImpl);

CAlntHe::CAlntHe(bool first) : firstElement(first) {}

// `CTypedObject` is a virtual base, so the most derived class initialises it; a derived copy
// constructor must name it too, or it would be default-constructed.
CAlntHe::CAlntHe(const CAlntHe& other)
    : CTypedObject(other), CHorzAlntElemBase(other), CAlntElemImpl(other), owner(other.owner),
      firstElement(other.firstElement) {}

CAlntHe& CAlntHe::operator=(const CAlntHe& other) {
    if (this == &other) {
        return *this;
    }
    assignFrom(other);
    return *this;
}

// The derived parts are already gone when the owner is told, so the owner may use the pointer to
// identify the element but must not call its pure virtual methods. An owner that dies first must
// be cleared with `setOwner(nullptr)`.
CAlntHe::~CAlntHe() {
    if (owner != nullptr) {
        owner->onElementDestroyed(this);
    }
}

void CAlntHe::assignFrom(const CAlntHe& other) {
    CAlntElemImpl::assignFrom(other);
    firstElement = other.firstElement;
}

bool CAlntHe::getStartChainage(double& chainage) const {
    return CAlntElemImpl::getStartChainage(chainage);
}

bool CAlntHe::isValid() const {
    return hasFiniteStartChainage();
}

void CAlntHe::setOwner(CHalElementsSequenceBase* newOwner) {
    owner = newOwner;
}

CHalElementsSequenceBase* CAlntHe::getOwner() const {
    return owner;
}

void CAlntHe::findPlacement(const CHorzAlntBase& alignment, std::uint32_t index, double& chainage,
                            double& north, double& east, CPlaneAngle& direction) {
    chainage = 0.0;
    north = 0.0;
    east = 0.0;
    direction.setRadians(0.0);
    // Tested before `index - 1` is formed, which would wrap round for index 0.
    if (index == 0 || index == kNoIndex) {
        chainage = alignment.getStartChainage();
        north = alignment.getStartNorth();
        east = alignment.getStartEast();
        return;
    }
    const CHorzAlntElemBase* previous = alignment.getElementAt(index - 1);
    if (previous == nullptr) {
        return;
    }
    if (previous->getEndPoint(north, east) && previous->getEndChainage(chainage)) {
        previous->getEndAzimuth(direction);
        return;
    }
    // A predecessor without an end (one that is not valid) gives nothing to start from: the
    // element is not placed, rather than placed at (0, 0), so that it is not valid either.
    chainage = kNaN;
}

void CAlntHe::moveByOffset(double degrees, double offset, double& north, double& east) {
    detail::moveByOffset(degrees, offset, north, east);
}

// Both ends, 0 and `length`, count as on the curve. With a length of 100, a distance of 110 and an
// end direction of 90 degrees, the point lies 10 m east of the end; a distance of -10 goes back
// against the start direction.
CAlntHe::TangentExtension CAlntHe::pointOnTangentExtension(const CGenericSegment& curve,
                                                           double distance, double length,
                                                           double& north, double& east,
                                                           double& degrees) {
    CPlaneAngle direction;
    if (distance < 0.0) {
        curve.getStartAzimuth(direction);
        north = curve.getStartNorth() + distance * direction.getCos();
        east = curve.getStartEast() + distance * direction.getSin();
    } else if (distance > length) {
        if (!curve.getEndAzimuth(direction)) {
            return TangentExtension::kNoDirection;
        }
        north = curve.getEndNorth() + (distance - length) * direction.getCos();
        east = curve.getEndEast() + (distance - length) * direction.getSin();
    } else {
        return TangentExtension::kOnCurve;
    }
    degrees = direction.getDegrees();
    return TangentExtension::kExtended;
}

// An element that is not valid equals nothing, not even itself.
bool CAlntHe::operator==(const CAlntHe& other) const {
    if (owner != other.owner || !isValid() || !other.isValid()) {
        return false;
    }
    if (owner != nullptr && other.owner != nullptr && !owner->isEqual(other.owner)) {
        return false;
    }
    return firstElement == other.firstElement && isEqual(&other) &&
           CAlntElemImpl::operator==(other);
}

} // namespace zem_math
