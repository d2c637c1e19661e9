#include <zemmath/survey/observations/sided_value.h>
#include <zemmath/survey/observations/two_observation_setup.h>

// The library's own definitions of the constants of its exported classes, so that it exports them:
// a host that binds one to a reference links against these.

namespace zem_math {

constexpr std::int32_t TSidedValue::kUpOrLeft;
constexpr std::int32_t TSidedValue::kDownOrRight;
constexpr std::int32_t TSidedValue::kAbsolute;
constexpr std::int32_t TSidedValue::kNone;
constexpr std::int32_t CTwoObservationSetup::kHoldFirst;
constexpr std::int32_t CTwoObservationSetup::kHoldSecond;
constexpr std::int32_t CTwoObservationSetup::kShareMisfit;
} // namespace zem_math
