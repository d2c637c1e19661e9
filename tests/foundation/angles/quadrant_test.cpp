/*
 * Checks how directions fall into quadrants 1 to 4, counted from 0 degrees in the direction of
 * growing angles. The same quadrant must come from degrees, radians, an angle object or the signs
 * of the cosine and sine.
 */
#include <zemmath/foundation/angles/quadrant.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zem_math {
namespace {

// Each quadrant owns its starting edge, so 90 gives 2 and 360 gives 1 again. A value just short of
// a full turn must stay in 4.
TEST(Quadrant, NumbersDirectionsAsTheyGrow) {
    const struct {
        double degrees;
        int quadrant;
    } cases[] = {
        {0.0, 1},   {89.9, 1},  {90.0, 2},   {180.0, 3},          {270.0, 4},
        {360.0, 1}, {-90.0, 4}, {-0.001, 4}, {359.9999999999, 4}, {720.0, 1},
    };
    for (const auto& [degrees, quadrant] : cases) {
        TQuadrant byDegrees;
        byDegrees.setByDegrees(degrees);
        EXPECT_EQ(byDegrees.getQuadrant(), quadrant) << degrees;
        TQuadrant byRadians;
        byRadians.setByRadians(degrees * kRadiansPerDegree);
        EXPECT_EQ(byRadians.getQuadrant(), quadrant) << degrees;
    }
    TQuadrant full;
    full.setByRadians(kTwoPi);
    EXPECT_TRUE(full.isFirst());
    for (const double unset : {std::nan(""), std::numeric_limits<double>::max(), 1e300}) {
        // For unset or huge input no particular quadrant is expected, merely one from 1 to 4.
        TQuadrant quadrant(false, false);
        quadrant.setByDegrees(unset);
        EXPECT_TRUE(1 <= quadrant.getQuadrant() && quadrant.getQuadrant() <= 4);
    }
}

TEST(Quadrant, AgreesWithTheSignsOfTheDirectionVector) {
    for (int degrees = -360; degrees <= 360; degrees += 15) {
        // On an axis one component is 0 and has no sign to compare.
        if (degrees % 90 == 0) {
            continue;
        }
        const CPlaneAngle angle(degrees);
        TQuadrant fromAngle(false, false);
        TQuadrant::fromAngle(angle, fromAngle);
        TQuadrant fromSigns;
        fromSigns.setBySigns(angle.getCos(), angle.getSin());
        EXPECT_EQ(fromAngle, fromSigns) << degrees;
        EXPECT_EQ(fromAngle.isSameSigns(), fromAngle.isFirst() || fromAngle.isThird());
    }
    TQuadrant quadrant;
    quadrant.setQuadrant(2);
    EXPECT_FALSE(quadrant.isFirstPositive());
    EXPECT_TRUE(quadrant.isSecondPositive());
    // Numbers wrap by fours: 7 - 4 = 3.
    quadrant.setQuadrant(7);
    EXPECT_TRUE(quadrant.isThird());
}

} // namespace
} // namespace zem_math
