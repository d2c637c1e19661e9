#include <zemmath/segments/curves/curve_param_types.h>

// The library's own definitions of the constants of its exported classes, so that it exports them:
// a host that binds one to a reference links against these.

namespace zem_math {

// NOLINTBEGIN(readability-redundant-declaration): the definitions that the library exports
constexpr std::uint32_t CCurveParamTypes::kFieldMask;
constexpr int CCurveParamTypes::kRadiusShift;
constexpr int CCurveParamTypes::kLengthShift;
constexpr int CCurveParamTypes::kSecondLengthShift;
constexpr int CCurveParamTypes::kSecondRadiusShift;
constexpr int CCurveParamTypes::kSpiralShift;
// NOLINTEND(readability-redundant-declaration)

} // namespace zem_math
