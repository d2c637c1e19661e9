#pragma once

/// \file
/// Temperature and air pressure for the reduction of observations: degrees Fahrenheit and Celsius;
/// hectopascals, millimetres and inches of mercury.

#include <zemmath/foundation/export.h>

namespace zem_math {

/// Degrees Fahrenheit to degrees Celsius and back: C = (F - 32) 5/9. No range is checked.
///@{
[[nodiscard]] ZEMMATH_API double FahrenheitToCelsius(double fahrenheit);
[[nodiscard]] ZEMMATH_API double CelsiusToFahrenheit(double celsius);
///@}

/// Millimetres of mercury to hectopascals (times 1.33322387415) and back.
///@{
[[nodiscard]] ZEMMATH_API double mmHgToHPa(double millimetresOfMercury);
[[nodiscard]] ZEMMATH_API double hPaToMmHg(double hectopascals);
///@}
/// Inches of mercury to hectopascals, times 33.8639.
[[nodiscard]] ZEMMATH_API double inHgToHPa(double inchesOfMercury);
/// Times 0.02953, the rounded reciprocal of 33.8639: 9.7e-7 relative off the inverse of
/// `inHgToHPa`.
[[nodiscard]] ZEMMATH_API double hPaToInHg(double hectopascals);

} // namespace zem_math
