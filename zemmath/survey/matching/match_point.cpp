/*
 * Passes the validity queries of a matching point to the coordinate it holds, and builds points
 * from coordinates, name and code.
 */
#include <zemmath/survey/matching/match_point.h>

namespace zem_math {

TMatchPointCoord::~TMatchPointCoord() = default;

bool TMatchPointCoord::isPlanValid() const {
    return point.isHorzValid();
}

bool TMatchPointCoord::isHeightValid() const {
    return point.isZValid();
}

// The three further words keep their default of 0.
TMatchPoint::TMatchPoint(const TCoord3& coordinates, const zem_utils::String& pointName,
                         std::uint32_t pointCode)
    : code(pointCode), name(pointName), position(coordinates) {}

} // namespace zem_math
