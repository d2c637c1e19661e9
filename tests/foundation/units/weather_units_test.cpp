#include <zemmath/foundation/units/weather_units.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(WeatherUnits, TemperaturesMeetAtTheirFixedPoints) {
    const struct {
        double fahrenheit;
        double celsius;
    } cases[] = {{32.0, 0.0}, {212.0, 100.0}, {-40.0, -40.0}, {98.6, 37.0}};
    for (const auto& [fahrenheit, celsius] : cases) {
        EXPECT_NEAR(FahrenheitToCelsius(fahrenheit), celsius, 1e-13) << fahrenheit;
        EXPECT_NEAR(CelsiusToFahrenheit(celsius), fahrenheit, 1e-13) << celsius;
    }
}

TEST(WeatherUnits, PressuresUseTheConventionalMercuryColumns) {
    // A millimetre of mercury is 13.5951 g/cm3 times standard gravity 9.80665 m/s2 times 1 mm.
    EXPECT_NEAR(mmHgToHPa(760.0), 760.0 * 13.5951 * 9.80665 / 100.0, 1e-11);
    EXPECT_NEAR(hPaToMmHg(mmHgToHPa(750.0)), 750.0, 1e-12);
    // The inch factor is the reciprocal rounded to four digits.
    EXPECT_NEAR(hPaToInHg(inHgToHPa(30.0)) / 30.0 - 1.0, 9.67e-7, 1e-9);
}

} // namespace
} // namespace zem_math
