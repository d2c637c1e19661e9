#pragma once

/// \file
/// Temperature and air pressure for the reduction of observations: degrees Fahrenheit and Celsius;
/// hectopascals, millimetres and inches of mercury.

#include <zemmath/foundation/export.h>

namespace zem_math {

[[nodiscard]] ZEMMATH_API double FahrenheitToCelsius(double fahrenheit);
[[nodiscard]] ZEMMATH_API double CelsiusToFahrenheit(double celsius);

[[nodiscard]] ZEMMATH_API double mmHgToHPa(double millimetresOfMercury);
[[nodiscard]] ZEMMATH_API double hPaToMmHg(double hectopascals);
[[nodiscard]] ZEMMATH_API double inHgToHPa(double inchesOfMercury);
/// Times 0.02953, the rounded reciprocal of 33.8639: 9.7e-7 relative off the inverse of
/// `inHgToHPa`.
[[nodiscard]] ZEMMATH_API double hPaToInHg(double hectopascals);

} // namespace zem_math
