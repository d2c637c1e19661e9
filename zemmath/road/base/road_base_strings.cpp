#include <zemmath/road/base/road_base.h>
#include <zemmath/road/sections/cross_section.h>

namespace zem_math {

// The road reads nothing of a road-string set: it counts a held set as its strings and cuts no
// section through them.

bool CRoadBase::hasRoadStrings() const {
    return getRoadStringSet() != nullptr;
}

bool CRoadBase::getRoadStringCrossSectionsAt(
    double /*chainage*/, std::vector<boost::shared_ptr<CRoadCrossSection>>& sections,
    bool /*sideSlopes*/) const {
    sections.clear();
    return false;
}

} // namespace zem_math
