/*
 * Derives an element's end chainage and converts between chainage and distance along it, all from
 * the start chainage and length read through other methods, and keeps its optional name.
 */
#include <zemmath/alignments/elements/alignment_element.h>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntElBase);

CAlntElBase::CAlntElBase(const CAlntElBase& other) : CTypedObject(other), name(other.name) {}

CAlntElBase::~CAlntElBase() = default;

bool CAlntElBase::getEndChainage(double& chainage) const {
    double start = 0.0;
    double length = 0.0;
    // Both reads must succeed before the output is written, so on failure the caller's chainage
    // keeps its value.
    if (!getStartChainage(start) || !getHLengthInM(length)) {
        return false;
    }
    chainage = start + length;
    return true;
}

CAlntElBase::Name CAlntElBase::getName() const {
    return name;
}

bool CAlntElBase::setName(const Name& newName) {
    if (&newName == &name) {
        return true;
    }
    if (newName.isSet()) {
        name = newName;
    } else {
        // An unset optional keeps its old value; an empty text releases the old one.
        name.set(zem_utils::String());
        name.reset();
    }
    return true;
}

bool CAlntElBase::distanceToChainage(double distance, double& chainage) const {
    double start = 0.0;
    if (!getStartChainage(start)) {
        return false;
    }
    // The distance is not checked against the element's length: with a start of 100, a distance of
    // -5 gives 95, before the element.
    chainage = start + distance;
    return true;
}

bool CAlntElBase::chainageToDistance(double chainage, double& distance) const {
    double start = 0.0;
    if (!getStartChainage(start)) {
        return false;
    }
    distance = chainage - start;
    return true;
}

} // namespace zem_math
