#include <zemmath/segments/spirals/clothoid_law.h>
#include <zemmath/segments/spirals/cubic_parabola_law.h>

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

double exactArcLength(double k, double x) {
    const auto integrand = [k](double u) { return std::sqrt(1.0 + 9.0 * k * k * u * u * u * u); };
    return boost::math::quadrature::gauss_kronrod<double, 61>::integrate(integrand, 0.0, x, 15,
                                                                         1e-15);
}

TEST(CubicParabolaLaw, WorkedValuesAndItsLimit) {
    CCubicParabolaLaw law;
    ASSERT_TRUE(law.setDefinition(50.0, 100.0, true));
    EXPECT_NEAR(law.getCoefficient(), 0.000037533508, 1e-12);
    EXPECT_NEAR(law.getEndNorth(), 49.6224982, 1e-7);
    EXPECT_NEAR(law.getEndEast(), 4.5862216, 1e-7);
    EXPECT_NEAR(law.getTotalAngle().getRadians(), 0.2704723, 1e-7);
    EXPECT_EQ(law.getType(), 2);

    EXPECT_FALSE(law.setDefinition(50.0, 72.08, true));
    EXPECT_FALSE(law.isValid());
    ASSERT_TRUE(law.setDefinition(0.0, 100.0, false));
    EXPECT_EQ(law.getRadius(), -100.0);
}

// The end point lies at the arc length L of y = k x^3, and the radius there is R.
TEST(CubicParabolaLaw, EndPointAgainstTheExactArcLength) {
    struct Case {
        double ratio;
        double relativeError;
    };
    for (const Case& c :
         {Case{1.4417, 6.4e-5}, Case{1.5, 3e-5}, Case{2.0, 4.6e-7}, Case{3.0, 4e-9},
          Case{4.0, 1.8e-10}, Case{5.0, 2e-11}, Case{20.0, 2e-11}, Case{100.0, 2e-11}}) {
        for (const bool positive : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "R/L " << c.ratio << (positive ? " right" : " left"));
            const double length = 80.0;
            CCubicParabolaLaw law;
            ASSERT_TRUE(law.setDefinition(length, c.ratio * length, positive));
            const double k = law.getCoefficient();
            EXPECT_NEAR(exactArcLength(k, law.getEndNorth()), length, c.relativeError * length);
            EXPECT_NEAR(law.getEndEast(), k * std::pow(law.getEndNorth(), 3), 1e-12);
            EXPECT_NEAR(law.getCurvatureAt(length) * law.getRadius(), 1.0, 2e-9);
            EXPECT_NEAR(law.getDistanceAtAzimuth(law.getTotalAngle()), length, 1e-8);
        }
    }
    CCubicParabolaLaw law;
    for (const double ratio : {1.4417, 10.0, 300.0, 1000.0, 3000.0}) {
        EXPECT_TRUE(law.setDefinition(40.0, ratio * 40.0, true)) << ratio;
    }
}

// A partial set-up places the larger radius at the start of the piece.
TEST(CubicParabolaLaw, PartialSetUpMeetsItsStartRadius) {
    for (const double smallest : {50.0, 300.0, 5000.0}) {
        for (const double factor : {1.01, 2.0, 11.0, 100.0}) {
            const double largest = smallest * factor;
            // Half the piece that a clothoid of R/L = 1.5 would have between the two radii.
            const double part = 0.5 * smallest / 1.5 * (1.0 - 1.0 / factor);
            CCubicParabolaLaw law;
            SCOPED_TRACE(testing::Message() << smallest << " to " << largest);
            ASSERT_TRUE(law.setDefinitionPartial(part, largest, smallest, true));
            EXPECT_NEAR(law.getRadius(), smallest, 1e-12);
            const double startRadius =
                CubicParabolaRadiusAtLength(law.getCoefficient(), law.getLength() - part);
            EXPECT_NEAR(startRadius, largest, 1e-8 * largest);
        }
    }
    CCubicParabolaLaw law;
    EXPECT_FALSE(law.setDefinitionPartial(50.0, 100.0, 100.0, true));
    EXPECT_FALSE(law.setDefinitionPartial(50.0, 200.0, 70.0, true));
    // No cubic parabola changes its radius by 1 % over a third of it.
    EXPECT_FALSE(law.setDefinitionPartial(50.0 / 3.0, 50.5, 50.0, true));
}

// Copying a clothoid into a cubic parabola must not read parabola fields it does not have.
TEST(CubicParabolaLaw, AssignFromAClothoidTakesOnlyTheCommonFields) {
    CClothoidLaw clothoid;
    ASSERT_TRUE(clothoid.setDefinition(50.0, 100.0, true));
    CCubicParabolaLaw law;
    ASSERT_TRUE(law.setDefinition(50.0, 100.0, true));
    law.assign(clothoid);
    EXPECT_EQ(law.getCoefficient(), 0.0);
    EXPECT_EQ(law.getLength(), 50.0);
}

} // namespace
} // namespace zem_math
