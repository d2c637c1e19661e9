/*
 * Keeps the state that alignment containers share and compares it in two ways, by identity or by
 * value of the station equations. A length request goes through a cache: NaN there makes it call
 * the container's computeLength, and the result stays until invalidateLength puts NaN back. The
 * setters here only store, so placing elements after a change is left to the deriving container.
 */
#include <zemmath/alignments/containers/alignment_base_impl.h>
#include <zemmath/alignments/stations/station_equations.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntBaseImpl);

CAlntBaseImpl::CAlntBaseImpl(const CAlntBaseImpl& other)
    : CTypedObject(other), startChainage(other.startChainage), cachedLength(other.cachedLength),
      stationEquations(other.stationEquations), startDirection(other.startDirection),
      parameter(other.parameter) {}

CAlntBaseImpl& CAlntBaseImpl::operator=(const CAlntBaseImpl& other) {
    if (this == &other) {
        return *this;
    }
    startChainage = other.startChainage;
    cachedLength = other.cachedLength;
    frozen = false;
    stationEquations = other.stationEquations;
    startDirection = other.startDirection;
    parameter = other.parameter;
    return *this;
}

CAlntBaseImpl::~CAlntBaseImpl() = default;

bool CAlntBaseImpl::getHLengthInM(double& length) const {
    // NaN is the only stale mark, so a length of 0 counts as cached.
    if (std::isnan(cachedLength)) {
        double computed = 0.0;
        // On failure the cache and `length` stay as they were, and the next call computes again.
        if (!computeLength(computed)) {
            return false;
        }
        cachedLength = computed;
    }
    length = cachedLength;
    return true;
}

double CAlntBaseImpl::getStartChainage() const {
    return startChainage;
}

double CAlntBaseImpl::getStartDirection() const {
    return startDirection;
}

void CAlntBaseImpl::recalculate() {
    frozen = false;
}

bool CAlntBaseImpl::HasStationEquations() const {
    return stationEquations != nullptr;
}

StationEquations* CAlntBaseImpl::getStationEquations() const {
    return stationEquations;
}

void CAlntBaseImpl::setStationEquations(StationEquations* equations) {
    stationEquations = equations;
}

void CAlntBaseImpl::setStartChainage(double chainage) {
    startChainage = chainage;
}

void CAlntBaseImpl::setStartDirection(double direction) {
    startDirection = direction;
}

void CAlntBaseImpl::invalidateLength() const {
    cachedLength = kNaN;
}

bool CAlntBaseImpl::operator==(const CAlntBaseImpl& other) const {
    // Two separate but equal station equation objects differ here and match in geometryEquals.
    return isZero(startChainage - other.startChainage) &&
           isZero(startDirection - other.startDirection) &&
           stationEquations == other.stationEquations;
}

bool CAlntBaseImpl::geometryEquals(const CAlntBaseImpl& other) const {
    if (!isZero(startChainage - other.startChainage) ||
        !isZero(startDirection - other.startDirection)) {
        return false;
    }
    // Once the first test passes, both pointers are null or neither is, so the second may
    // dereference both.
    if ((stationEquations == nullptr) != (other.stationEquations == nullptr) ||
        (stationEquations != nullptr && !(*stationEquations == *other.stationEquations))) {
        return false;
    }
    if (parameter.isSet() != other.parameter.isSet()) {
        return false;
    }
    // Both parameters are set or both are unset by now, so get is called only where there are two
    // values.
    return !parameter.isSet() || isZero(parameter.get() - other.parameter.get());
}

} // namespace zem_math
