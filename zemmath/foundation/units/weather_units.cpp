/*
 * Converts temperatures by a scale and an offset, and pressures by a scale alone, with a separate
 * constant for each direction.
 */
#include <zemmath/foundation/units/weather_units.h>

namespace zem_math {
namespace {

constexpr double kFahrenheitAtFreezing = 32.0;
constexpr double kCelsiusPerFahrenheit = 0.5555555555555556;
constexpr double kFahrenheitPerCelsius = 1.8;
constexpr double kHectopascalsPerMmHg = 1.33322387415;
constexpr double kMmHgPerHectopascal = 0.7500615758456564;
constexpr double kHectopascalsPerInHg = 33.8639;
constexpr double kInHgPerHectopascal = 0.02953;

} // namespace

double FahrenheitToCelsius(double fahrenheit) {
    // The offset comes off before scaling: 212 - 32 = 180, times 5/9 is 100.
    return (fahrenheit - kFahrenheitAtFreezing) * kCelsiusPerFahrenheit;
}

double CelsiusToFahrenheit(double celsius) {
    // The reverse order of the inverse: scale first, then offset, so 100 gives 180 + 32 = 212.
    return celsius * kFahrenheitPerCelsius + kFahrenheitAtFreezing;
}

double mmHgToHPa(double millimetresOfMercury) {
    return millimetresOfMercury * kHectopascalsPerMmHg;
}

double hPaToMmHg(double hectopascals) {
    return hectopascals * kMmHgPerHectopascal;
}

double inHgToHPa(double inchesOfMercury) {
    return inchesOfMercury * kHectopascalsPerInHg;
}

double hPaToInHg(double hectopascals) {
    // 1013.25 hPa gives about 29.921 inches.
    return hectopascals * kInHgPerHectopascal;
}

} // namespace zem_math
