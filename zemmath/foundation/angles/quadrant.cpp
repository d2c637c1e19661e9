/*
 * Turns a direction in degrees or radians into a quadrant number by one shared calculation, then
 * stores it through `setQuadrant`.
 */
#include <zemmath/foundation/angles/quadrant.h>
#include <zemmath/foundation/scalar/saturating_cast.h>

#include <algorithm>

namespace zem_math {
namespace {

constexpr int kQuadrantCount = 4;

int quadrantOf(double direction, double fullTurn) {
    const double wrapped = wrapToRange(direction, 0.0, fullTurn);
    // A full turn is the same direction as 0, so it belongs to quadrant 1, not 4.
    if (wrapped == fullTurn) {
        return 1;
    }
    // 200 degrees gives 2.22, cut to 2, hence quadrant 3; the cap stops a product rounded up to 4
    // from giving 5.
    return std::min(1 + saturatingCast(wrapped * (kQuadrantCount / fullTurn)), kQuadrantCount);
}

} // namespace

void TQuadrant::setByDegrees(double degrees) {
    setQuadrant(quadrantOf(degrees, kFullTurnDegrees));
}

void TQuadrant::setByRadians(double radians) {
    setQuadrant(quadrantOf(radians, kTwoPi));
}

} // namespace zem_math
