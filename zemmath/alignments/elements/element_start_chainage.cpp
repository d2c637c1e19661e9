/*
 * Holds one double, the start chainage, and gives it copying, access and a tolerant comparison.
 * Neither the getter nor the setter inspects the value, so a true result from getStartChainage
 * does not show that the element has been placed; hasStartChainage answers that.
 */
#include <zemmath/alignments/elements/element_start_chainage.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntElemImpl);

CAlntElemImpl::CAlntElemImpl(const CAlntElemImpl& other)
    : CTypedObject(other), startChainage(other.startChainage) {}

CAlntElemImpl::~CAlntElemImpl() = default;

void CAlntElemImpl::assignFrom(const CAlntElemImpl& other) {
    startChainage = other.startChainage;
}

CAlntElemImpl& CAlntElemImpl::operator=(const CAlntElemImpl& other) {
    assignFrom(other);
    return *this;
}

bool CAlntElemImpl::hasStartChainage() const {
    // Infinity passes this test, whereas hasFiniteStartChainage rejects it.
    return !std::isnan(startChainage);
}

bool CAlntElemImpl::getStartChainage(double& chainage) const {
    chainage = startChainage;
    return true;
}

void CAlntElemImpl::setStartChainage(double chainage) {
    startChainage = chainage;
}

bool CAlntElemImpl::operator==(const CAlntElemImpl& other) const {
    return isZero(startChainage - other.startChainage);
}

} // namespace zem_math
