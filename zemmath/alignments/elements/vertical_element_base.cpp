/*
 * Builds the chainage queries of a vertical element on its distance queries and reduces their
 * special results to a bool: a NaN length and any height code but kInside become false.
 */
#include <zemmath/alignments/elements/vertical_element_base.h>

#include <cmath>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CVertAlntElemBase, CAlntElBase);

CVertAlntElemBase::~CVertAlntElemBase() = default;

bool CVertAlntElemBase::getHLengthInM(double& length) const {
    const double value = getLength();
    if (std::isnan(value)) {
        return false;
    }
    length = value;
    return true;
}

double CVertAlntElemBase::getEndChainageValue() const {
    double length = 0.0;
    double chainage = 0.0;
    // Start 100 and length 40 give 140. As 0.0 can also be a real end chainage, getEndChainage is
    // the query that reports failure separately.
    if (!getHLengthInM(length) || !distanceToChainage(length, chainage)) {
        return 0.0;
    }
    return chainage;
}

bool CVertAlntElemBase::getHeightAtChainage(double chainage, double& height) const {
    double distance = 0.0;
    // Outside the element height keeps the caller's value.
    return chainageToDistance(chainage, distance) && getHeightCodeAt(distance, height) == kInside;
}

bool CVertAlntElemBase::getHeightAt(double distance, double& height) const {
    return getHeightCodeAt(distance, height) == kInside;
}

bool CVertAlntElemBase::getGradeAtChainage(double chainage, double& grade) const {
    double distance = 0.0;
    return chainageToDistance(chainage, distance) && getGradeAt(distance, grade);
}

} // namespace zem_math
