#include <zemmath/cogo/plane/circle_from_points.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include "../../support/placement.h"
#include "../../support/random.h"
#include "circle_fixture.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zem_math {
namespace {

using test::exactCircumcentre;

TEST(CircleFromPoints, DefaultRecordHasNoRadius) {
    const CArcPointsRadius record;
    EXPECT_EQ(record.radius, std::numeric_limits<double>::max());
    EXPECT_EQ(record.centre.x, 0.0);
}

TEST(CircleFromPoints, CentreOfThreePointsMatchesTheExactCircumcentre) {
    test::Random random(103);
    for (int trial = 0; trial < 600; ++trial) {
        const auto [centre, radius, start] = test::drawCircleAtGrid(random);
        const double step = random.uniform(0.1, 2.0);
        std::array<C2DPoint, 3> points;
        for (int i = 0; i < 3; ++i) {
            const double azimuth = start + i * step;
            points[i] = centre + C2DPoint(std::cos(azimuth), std::sin(azimuth)) * radius;
        }
        // Every order of the three points.
        const int first = trial % 3;
        const int second = (first + 1 + (trial / 3) % 2) % 3;
        const int third = 3 - first - second;
        const C2DPoint& p1 = points[first];
        const C2DPoint& p2 = points[second];
        const C2DPoint& p3 = points[third];
        CArcPointsRadius circle;
        ASSERT_TRUE(GetCentreFrom3Points(p1, p2, p3, circle));
        const C2DPoint exact = exactCircumcentre(p1, p2, p3);
        EXPECT_NEAR(circle.centre.x, exact.x, 5e-8) << radius << ' ' << step;
        EXPECT_NEAR(circle.centre.y, exact.y, 5e-8) << radius << ' ' << step;
        EXPECT_NEAR(circle.radius, C2DPoint::getDistance(exact, p1), 5e-8);
        EXPECT_EQ(circle.firstPoint, p1);
        EXPECT_EQ(circle.secondPoint, p2);
    }
}

TEST(CircleFromPoints, CollinearPointsHaveNoCentre) {
    CArcPointsRadius circle;
    circle.radius = 3.0;
    EXPECT_FALSE(
        GetCentreFrom3Points(C2DPoint(0.0, 0.0), C2DPoint(1.0, 1.0), C2DPoint(2.0, 2.0), circle));
    EXPECT_FALSE(
        GetCentreFrom3Points(C2DPoint(0.0, 0.0), C2DPoint(0.1, 0.2), C2DPoint(0.3, 0.6), circle));
    EXPECT_FALSE(
        GetCentreFrom3Points(C2DPoint(1.0, 1.0), C2DPoint(1.0, 1.0), C2DPoint(2.0, 5.0), circle));
    test::Random random(104);
    for (int trial = 0; trial < 200; ++trial) {
        // Millimetre coordinates on one grid line, which rounding bends by an ulp.
        const double startNorth = test::kGridNorth + random.integer(0, 100000) * 0.001;
        const double startEast = test::kGridEast + random.integer(0, 100000) * 0.001;
        const C2DPoint start(startNorth, startEast);
        const double stepNorth = random.integer(-500, 500) * 0.001;
        const double stepEast = random.integer(1, 500) * 0.001;
        const C2DPoint step(stepNorth, stepEast);
        EXPECT_FALSE(GetCentreFrom3Points(start, start + step * 3.0, start + step * 7.0, circle));
    }
    EXPECT_EQ(circle.radius, 3.0);
}

// Three points a little off one line, near the origin and on the grid, turned, bowed to either
// side: the centre lies far away and the rounding of the construction lines moves it, so it comes
// back within a millimetre, or a millionth of the radius, of the exact one, or not at all.
TEST(CircleFromPoints, CentreOfNearlyCollinearPointsIsRightOrRefused) {
    {
        // 854 m of chord bowed by 1.3e-8 m: the centre lies 6e12 m away, and crossing the rounded
        // construction lines as given puts it 2.2e7 m from the exact one.
        const C2DPoint p1(-368.89605751212753, -498.67635511505267);
        const C2DPoint p2(-29.680420032598786, -24.969202270449873);
        const C2DPoint p3(128.21737985049691, 195.53159117086722);
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(reversed ? "reversed" : "as drawn");
            const C2DPoint& first = reversed ? p3 : p1;
            const C2DPoint& last = reversed ? p1 : p3;
            CArcPointsRadius circle;
            if (GetCentreFrom3Points(first, p2, last, circle)) {
                const C2DPoint exact = exactCircumcentre(first, p2, last);
                EXPECT_LT(C2DPoint::getDistance(circle.centre, exact),
                          1e-6 * C2DPoint::getDistance(exact, first));
            }
        }
    }
    test::Random random(105);
    int answered = 0;
    for (const test::Placement& placement : test::kPlacements) {
        for (const double bow : {1e-7, 1e-6, 1e-5, 1e-4, 1e-2}) {
            for (const double sense : {1.0, -1.0}) {
                for (int i = 0; i < 20; ++i) {
                    SCOPED_TRACE(testing::Message() << placement.name << " bow " << bow << " sense "
                                                    << sense << " case " << i);
                    const double bearing = random.uniform(0.0, kTwoPi);
                    const double chord = random.uniform(1.0, 300.0);
                    const double share = random.uniform(0.2, 0.8);
                    const C2DPoint along(std::cos(bearing), std::sin(bearing));
                    const C2DPoint across(-along.y, along.x);
                    const C2DPoint middle = along * (share * chord) + across * (sense * bow);
                    const C2DPoint end = along * chord;
                    const auto p1 = placement.at<C2DPoint>(0.0, 0.0);
                    const auto p2 = placement.at<C2DPoint>(middle.x, middle.y);
                    const auto p3 = placement.at<C2DPoint>(end.x, end.y);
                    CArcPointsRadius circle;
                    if (!GetCentreFrom3Points(p1, p2, p3, circle)) {
                        continue;
                    }
                    ++answered;
                    const C2DPoint exact = exactCircumcentre(p1, p2, p3);
                    const double radius = C2DPoint::getDistance(exact, p1);
                    EXPECT_LT(C2DPoint::getDistance(circle.centre, exact),
                              std::max(1e-3, 1e-6 * radius));
                }
            }
        }
    }
    EXPECT_GT(answered, 0);
}

TEST(CircleFromPoints, CentreOnTheNormalOfATangent) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        // The circle of radius 50 about (0, 50) touches the North axis at the origin.
        const auto p1 = placement.at<C2DPoint>(0.0, 0.0);
        const auto p2 = placement.at<C2DPoint>(50.0, 50.0);
        const auto along = placement.at<C2DPoint>(20.0, 0.0);
        CArcPointsRadius circle;
        ASSERT_TRUE(GetCentreRadiusFrom4Points(p1, p2, p1, along, circle));
        const auto centre = placement.at<C2DPoint>(0.0, 50.0);
        EXPECT_NEAR(circle.centre.x, centre.x, 1e-8);
        EXPECT_NEAR(circle.centre.y, centre.y, 1e-8);
        EXPECT_NEAR(circle.radius, 50.0, 1e-8);
        EXPECT_EQ(circle.secondPoint, p2);
        // A chord parallel to the tangent line puts the centre nowhere.
        EXPECT_FALSE(GetCentreRadiusFrom4Points(p1, along, placement.at<C2DPoint>(0.0, 9.0),
                                                placement.at<C2DPoint>(30.0, 9.0), circle));
    }
}

} // namespace
} // namespace zem_math
