/*
 * Steps along a template's points: null enters the chain at either end, while a given point
 * supplies its own neighbour without a check that it belongs here.
 */
#include <zemmath/road/templates/cross_sect_templ_point.h>
#include <zemmath/road/templates/cross_sect_template.h>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CCrossSectTemplate);

CCrossSectTemplate::~CCrossSectTemplate() = default;

const CCrossSectTemplPoint* CCrossSectTemplate::getNextPoint(const CCrossSectTemplPoint* point,
                                                             bool forward) const {
    if (point != nullptr) {
        return point->getNextPoint(forward);
    }
    return forward ? getFirstPoint() : getLastPoint();
}

} // namespace zem_math
