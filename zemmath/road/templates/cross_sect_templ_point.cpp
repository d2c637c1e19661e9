/*
 * Computes slopes, grade and the name search of a template point from its virtual accessors,
 * storing nothing.
 */
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/road/templates/cross_sect_templ_point.h>
#include <zemmath/road/templates/templ_point_receiver.h>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CCrossSectTemplPoint);

CCrossSectTemplPoint::~CCrossSectTemplPoint() = default;
CCrossSectTemplPointReceiver::~CCrossSectTemplPointReceiver() = default;

bool CCrossSectTemplPoint::hasFeatureName() const {
    return !getFeatureName().isEmpty();
}

C2DPoint CCrossSectTemplPoint::getOffsetElevation() const {
    return {getHeightAbsolute(), getOffsetAbsolute()};
}

double CCrossSectTemplPoint::getSlopeToPrevious() const {
    const double run = getOffsetRelative();
    // A run of 2 m with a height of -0.05 m gives -0.025, which getGrade reports as -2.5. A
    // vertical step reads 0, just as a level one does.
    return isZero(run) ? 0.0 : getHeightRelative() / run;
}

double CCrossSectTemplPoint::getSlopeToPreviousRatio() const {
    const double rise = getHeightRelative();
    return isZero(rise) ? 0.0 : getOffsetRelative() / rise;
}

double CCrossSectTemplPoint::getGrade() const {
    return getSlopeToPrevious() * 100.0;
}

const CCrossSectTemplPoint* CCrossSectTemplPoint::findFeaturePoint(const zem_utils::String& name,
                                                                   bool forward) const {
    // The search starts at this point, so its own name finds itself. An empty name matches the
    // first unnamed point, which callers avoid by testing hasFeatureName first.
    for (const CCrossSectTemplPoint* p = this; p != nullptr; p = p->getNextPoint(forward)) {
        if (name.compare(p->getFeatureName()) == 0) {
            return p;
        }
    }
    return nullptr;
}

} // namespace zem_math
