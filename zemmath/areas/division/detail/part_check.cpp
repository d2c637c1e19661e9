#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/division/detail/part_check.h>

#include <cmath>

namespace zem_math::detail {
namespace {

/// The relative rounding of an area formed from grid coordinates and arcs.
constexpr double kRelativeAreaRounding = 1e-9;

} // namespace

bool isUsableArea(double target) {
    return std::isfinite(target) && target >= 0.0;
}

double targetAllowance(double wholeArea) {
    return kAreaTargetTolerance + kRelativeAreaRounding * std::abs(wholeArea);
}

bool reachesTarget(const TBoundary& part, double target, double wholeArea) {
    double area = 0.0;
    if (determineArea(part, area) != kAreaCodeSuccess) {
        return false;
    }
    return std::abs(area - target) <= targetAllowance(wholeArea);
}

} // namespace zem_math::detail
