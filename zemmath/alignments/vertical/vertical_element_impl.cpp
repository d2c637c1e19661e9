/*
 * Supplies the shared behaviour of vertical elements: answers guarded by `isValid`, placing after
 * a predecessor, and reading an element's ends as point records. `placeAfter` reads the
 * predecessor's end and hands it to the virtual `setStart`, so each class moves its own geometry.
 * Elements must therefore be placed in profile order, each after its predecessor is final.
 */
#include <zemmath/alignments/vertical/vertical_element_data.h>
#include <zemmath/alignments/vertical/vertical_element_impl.h>
#include <zemmath/foundation/scalar/constants.h>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntVe, CVertAlntElemBase, CAlntElemImpl);

// Copies of profile elements never carry the name, so the element interface is built afresh.
// NOLINTNEXTLINE(bugprone-copy-constructor-init): the interface part holds only the name
CAlntVe::CAlntVe(const CAlntVe& other) : CTypedObject(other), CAlntElemImpl(other) {}

CAlntVe::~CAlntVe() = default;

CAlntVe& CAlntVe::operator=(const CAlntVe& other) {
    CAlntElemImpl::assignFrom(other);
    return *this;
}

// Leaves `length` untouched on failure. `placeAfter` uses the result as its test of the
// predecessor's validity.
bool CAlntVe::getHLengthInM(double& length) const {
    if (!isValid()) {
        return false;
    }
    length = getLength();
    return true;
}

bool CAlntVe::getStartChainage(double& chainage) const {
    return CAlntElemImpl::getStartChainage(chainage);
}

bool CAlntVe::getEndChainage(double& chainage) const {
    return isValid() && CAlntElBase::getEndChainage(chainage);
}

// 0.0 can also be a real chainage, so the value alone does not tell a caller that the element is
// not valid.
double CAlntVe::getEndChainageValue() const {
    if (!isValid()) {
        return 0.0;
    }
    double chainage = 0.0;
    return distanceToChainage(getLength(), chainage) ? chainage : 0.0;
}

bool CAlntVe::isValid() const {
    return hasStartChainage();
}

bool CAlntVe::placeAfter(const CVertAlntElemBase* previous, const CVertAlntElemBase*) {
    if (previous == nullptr) {
        return true;
    }
    double length = 0.0;
    // Only the answer matters here; the length itself is not used.
    if (!previous->getHLengthInM(length)) {
        // Where the predecessor holds no profile the element has no start height either.
        static_cast<void>(setStart(kNaN, previous->getEndChainageValue()));
        return false;
    }
    return setStart(previous->getEndHeight(), previous->getEndChainageValue());
}

// The chainage comes from the element's own override, so classes that keep their start elsewhere
// answer correctly. On failure `record` is unchanged; on success its length and radius become 0.
bool CVertAlntElemBase::getStartProfilePoint(CVerticalElementData& record, const CAlntVe& element) {
    double chainage = 0.0;
    if (!element.isValid() || !element.getStartChainage(chainage)) {
        return false;
    }
    record.setPoint(chainage, element.getStartHeight());
    return true;
}

// Works as `getStartProfilePoint`, but at the end of the element.
bool CVertAlntElemBase::getEndProfilePoint(CVerticalElementData& record, const CAlntVe& element) {
    double chainage = 0.0;
    if (!element.isValid() || !element.getEndChainage(chainage)) {
        return false;
    }
    record.setPoint(chainage, element.getEndHeight());
    return true;
}

} // namespace zem_math
