/*
 * Turns distances into chainages and back by the start chainage, and derives the end chainage from
 * the length.
 */
#include <zemmath/alignments/interfaces/alignment_base.h>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntBase);

CAlntBase::~CAlntBase() = default;

bool CAlntBase::getEndChainage(double& chainage) const {
    double length = 0.0;
    if (!getHLengthInM(length)) {
        return false;
    }
    // With start 100 and length 50 this gives 150; an override of distanceToChainage changes it
    // too.
    chainage = distanceToChainage(length);
    return true;
}

double CAlntBase::distanceToChainage(double distance) const {
    return getStartChainage() + distance;
}

double CAlntBase::chainageToDistance(double chainage) const {
    return chainage - getStartChainage();
}

TOptional<std::uint32_t> CAlntBase::getUserData() const {
    return {};
}

} // namespace zem_math
