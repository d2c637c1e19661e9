#include <zemmath/segments/spirals/clothoid_law.h>

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr double kPiValue = 3.141592653589793;

double fresnelOracle(double t, bool sine) {
    const auto integrand = [sine](double u) {
        const double phase = kPiValue * u * u / 2.0;
        return sine ? std::sin(phase) : std::cos(phase);
    };
    // Pieces short enough for one 61-point rule each, however fast the integrand turns.
    constexpr double kPiece = 0.05;
    double sum = 0.0;
    for (double from = 0.0; from < t; from += kPiece) {
        sum += boost::math::quadrature::gauss_kronrod<double, 61>::integrate(
            integrand, from, std::fmin(from + kPiece, t), 0);
    }
    return sum;
}

TEST(ClothoidLaw, EndPointOfBothHands) {
    CClothoidLaw law;
    EXPECT_FALSE(law.isValid());
    ASSERT_TRUE(law.setDefinition(50.0, 100.0, true));
    EXPECT_NEAR(law.getEndNorth(), 49.6884029, 1e-7);
    EXPECT_NEAR(law.getEndEast(), 4.1481024, 1e-7);
    EXPECT_DOUBLE_EQ(law.getTotalAngle().getRadians(), 0.25);
    EXPECT_DOUBLE_EQ(law.getCurvatureAt(50.0), 0.01);
    EXPECT_DOUBLE_EQ(law.GetDirectionDegAt(50.0), 0.25 * 57.29577951308232);
    EXPECT_NEAR(law.getDistanceAtAzimuth(TAngle(0.25)), 50.0, 1e-12);
    EXPECT_EQ(law.getDistanceAtAzimuth(TAngle(-0.1)), 0.0);

    ASSERT_TRUE(law.setDefinition(50.0, 100.0, false));
    EXPECT_NEAR(law.getEndNorth(), 49.6884029, 1e-7);
    EXPECT_NEAR(law.getEndEast(), -4.1481024, 1e-7);
    EXPECT_EQ(law.getDistanceAtAzimuth(TAngle(0.1)), 0.0);
}

// With L |R| pi = 1 a point of the law is (C(t), S(t)) at t = the distance; as good just past
// t = 1.5, where the continued fraction takes over from the series, as anywhere.
TEST(ClothoidLaw, FresnelIntegralsAgainstQuadrature) {
    CClothoidLaw law;
    ASSERT_TRUE(law.setDefinition(10.0, 1.0 / (10.0 * kPiValue), true));
    for (const double t : {0.00005, 0.3, 1.0, 1.2, 1.4999, 1.5, 1.5001, 1.52, 1.55, 1.7, 1.99, 2.0,
                           3.3, 6.1, 10.0}) {
        double c = 0.0;
        double s = 0.0;
        ASSERT_TRUE(law.getPointAt(t, c, s));
        EXPECT_NEAR(c, fresnelOracle(t, false), 2e-15) << t;
        EXPECT_NEAR(s, fresnelOracle(t, true), 2e-15) << t;
    }
    double c = 0.0;
    double s = 0.0;
    ASSERT_TRUE(law.getPointAt(1.0, c, s));
    EXPECT_NEAR(c, 0.7798934, 1e-7);
    EXPECT_NEAR(s, 0.4382591, 1e-7);
    ASSERT_TRUE(law.getPointAt(1.5, c, s));
    EXPECT_NEAR(c, 0.4452612, 1e-7);
    EXPECT_NEAR(s, 0.6975050, 1e-7);
    EXPECT_FALSE(law.getPointAt(10.002, c, s));
}

TEST(ClothoidLaw, SetUpsFromParameterAndBetweenRadii) {
    CClothoidLaw law;
    ASSERT_TRUE(law.setDefinitionByParameter(80.0, 80.0 * 300.0));
    EXPECT_DOUBLE_EQ(law.getRadius(), 300.0);
    EXPECT_DOUBLE_EQ(law.getTotalAngle().getRadians(), 80.0 / 600.0);
    EXPECT_DOUBLE_EQ(law.getSpiralParameter(), std::sqrt(24000.0));

    ASSERT_TRUE(law.setDefinitionPartial(25.0, 200.0, 100.0, true));
    EXPECT_DOUBLE_EQ(law.getLength(), 50.0);
    EXPECT_DOUBLE_EQ(law.getRadius(), 100.0);
}

TEST(ClothoidLaw, StepCheckRefusesLargeTurnsWhateverTheTolerance) {
    CClothoidLaw law;
    ASSERT_TRUE(law.setDefinition(100.0, 100.0, true));
    // Half the turn over the whole law is 0.25, beyond pi/16.
    EXPECT_FALSE(law.checkStep(100.0, 0.0, 1e9));
    // Half the turn over 10 m from the start is 0.0025, so the check asks for 0.025 m.
    EXPECT_TRUE(law.checkStep(10.0, 0.0, 0.026));
    EXPECT_FALSE(law.checkStep(10.0, 0.0, 0.024));

    CClothoidLaw invalid;
    EXPECT_TRUE(invalid.checkStep(1e6, 0.0, 0.0));
}

} // namespace
} // namespace zem_math
