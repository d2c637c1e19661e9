#include <zemmath/survey/matching/match_control_points.h>
#include <zemmath/survey/observations/sided_value.h>
#include <zemmath/survey/observations/two_observation_setup.h>

// The library's own definitions of the constants of its exported classes, so that it exports them:
// a host that binds one to a reference links against these.

namespace zem_math {

// NOLINTBEGIN(readability-redundant-declaration): the definitions that the library exports
constexpr std::int32_t TSidedValue::kUpOrLeft;
constexpr std::int32_t TSidedValue::kDownOrRight;
constexpr std::int32_t TSidedValue::kAbsolute;
constexpr std::int32_t TSidedValue::kNone;
constexpr std::int32_t CTwoObservationSetup::kHoldFirst;
constexpr std::int32_t CTwoObservationSetup::kHoldSecond;
constexpr std::int32_t CTwoObservationSetup::kShareMisfit;
constexpr double MatchControlPointsCalculator::kDistanceTolerance;
constexpr double MatchControlPointsCalculator::kAngleTolerance;
constexpr double MatchControlPointsCalculator::kShortestSide;
constexpr int MatchControlPointsCalculator::kProgressRange;
// NOLINTEND(readability-redundant-declaration)

} // namespace zem_math
