/*
 * Checks the Gaussian mean radius against the two principal radii and against the WGS84 form. The
 * general function takes the inverse flattening, 297.0, while the formulas in the test need f
 * itself.
 */
#include <zemmath/cogo/geographic/gaussian_radius.h>
#include <zemmath/foundation/geodesy/gaussian_mean_radius.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

// The Gaussian radius is the geometric mean of the meridian radius M and the prime-vertical
// radius N.
TEST(GaussianMeanRadius, IsTheMeanOfThePrincipalRadii) {
    const double a = 6378388.0;
    const double f = 1.0 / 297.0;
    const double e2 = f * (2.0 - f);
    // The steps of 7.5 degrees are exact in binary, so the loop hits the equator and both poles
    // exactly.
    for (double latitude = -90.0; latitude <= 90.0; latitude += 7.5) {
        const double s = std::sin(latitude * 3.141592653589793 / 180.0);
        const double w = std::sqrt(1.0 - e2 * s * s);
        // At the equator w is 1, which leaves M = a * (1 - e2) and N = a.
        const double m = a * (1.0 - e2) / (w * w * w);
        const double n = a / w;
        EXPECT_NEAR(GaussianMeanRadius(a, 297.0, latitude), std::sqrt(m * n), 1e-8) << latitude;
    }
}

TEST(GaussianMeanRadius, AgreesWithTheWgs84Form) {
    for (double latitude = -90.0; latitude <= 90.0; latitude += 10.0) {
        EXPECT_NEAR(GaussianMeanRadius(6378137.0, 298.257223563, latitude),
                    GaussianMeanRadiusWgs84(latitude), 1e-8)
            << latitude;
    }
}

} // namespace
} // namespace zem_math
