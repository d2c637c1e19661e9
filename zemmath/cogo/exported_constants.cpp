#include <zemmath/cogo/reductions/scale_factor_settings.h>

// The library's own definitions of the constants of its exported classes, so that it exports them:
// a host that binds one to a reference links against these.

namespace zem_math {

// NOLINTBEGIN(readability-redundant-declaration): the definitions that the library exports
constexpr std::uint32_t CScaleFactorSettings::kNotDefaulted;
constexpr std::uint32_t CScaleFactorSettings::kExplicitFactor;
constexpr std::uint32_t CScaleFactorSettings::kHeightValid;
constexpr std::uint32_t CScaleFactorSettings::kGridScaleValid;
// NOLINTEND(readability-redundant-declaration)

} // namespace zem_math
