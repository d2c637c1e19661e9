/*
 * Copies, visits and compares transition spirals, leaving the copying of state to the inherited
 * assignFrom and the choice of action to the visitor.
 */
#include <zemmath/alignments/horizontal/element_visitor.h>
#include <zemmath/alignments/horizontal/spiral_element.h>

#include <cmath>

namespace zem_math {

namespace {

/// Equal within 1e-12, or both NaN.
bool sameRadius(double a, double b) {
    // NaN stands for an infinite radius, and a difference with NaN is NaN, so this case is settled
    // before the subtraction: NaN against 300 is unequal.
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b);
    }
    return isZero(a - b);
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CAlntHeSpiral, CAlntHe);

CAlntHeSpiral::~CAlntHeSpiral() = default;

CAlntHeSpiral& CAlntHeSpiral::operator=(const CAlntHeSpiral& other) {
    assignFrom(other);
    return *this;
}

CAlntHe* CAlntHeSpiral::clone() const {
    return new CAlntHeSpiral(*this);
}

bool CAlntHeSpiral::Accept(CAlntElemVisitor& visitor) {
    return visitor.visitSpiral(*this);
}

bool CAlntHeSpiral::Accept(CAlntElemVisitor& visitor) const {
    return visitor.visitSpiral(*this);
}

bool CAlntHeSpiral::isEqual(const CHorzAlntElemBase* other) const {
    const CAlntHeSpiral* same = castFrom(other);
    if (same == nullptr || curve.getCurveGeom().getParamTypes().getSpiralType() !=
                               same->curve.getCurveGeom().getParamTypes().getSpiralType()) {
        return false;
    }
    // The start radius keeps its sign, so 300 and -300 differ by 600 and the spirals are unequal.
    return sameLengthAndDirection(*same) &&
           sameRadius(curve.getSignedRadius(), same->curve.getSignedRadius()) &&
           sameRadius(curve.getEndRadius(), same->curve.getEndRadius());
}

} // namespace zem_math
