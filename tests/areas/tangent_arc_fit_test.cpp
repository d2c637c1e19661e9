/*
 * Tests fitArcMode, chiefly with the lines flag set, where the arc must touch two given tangent
 * lines and fit the points between them. Curve describes an exact arc by its corner and supplies
 * the points, the lines and the true centre. bestBisectorRadius finds the least-squares radius by
 * a numeric search, as a second opinion on noisy points. Refused input and the mode without lines
 * come last.
 */
#include <zemmath/areas/fits/arc_fit.h>
#include <zemmath/areas/fits/tangent_arc_fit.h>
#include <zemmath/foundation/scalar/constants.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

C2DPoint unit(double azimuth) {
    return {std::cos(azimuth), std::sin(azimuth)};
}

// Measures to the endless line through a and b, not to the segment. The two must differ, as their
// distance is the divisor.
double distanceToLine(const C2DPoint& a, const C2DPoint& b, const C2DPoint& p) {
    const C2DPoint d = b - a;
    return std::abs(crossProduct(d, p - a)) / d.getLength();
}

/// A curve of radius R and deflection delta between two tangents through `corner`.
struct Curve {
    C2DPoint corner;
    C2DPoint in;  ///< Unit direction of the first tangent, towards the corner.
    C2DPoint out; ///< Unit direction of the second tangent, away from it.
    double radius;
    // In radians, above 0 and below pi; towards pi the tangent length in centre() grows without
    // bound.
    double deflection;
    double sense; ///< +1 turning right (clockwise), -1 left.

    // Steps back from the corner by the tangent length R tan(delta / 2), then sideways by R to the
    // inner side. With R = 50 and delta = 1 the arc starts 27.3 before the corner.
    C2DPoint centre() const {
        const C2DPoint start = corner - in * (radius * std::tan(deflection / 2.0));
        return start + C2DPoint(-in.y, in.x) * (sense * radius);
    }
    // Fraction 0 is the start on the first tangent and 1 the end on the second. A positive offset
    // moves the point away from the centre.
    C2DPoint pointAt(double fraction, double offset) const {
        const C2DPoint c = centre();
        const C2DPoint start = corner - in * (radius * std::tan(deflection / 2.0));
        const double from = std::atan2((start - c).y, (start - c).x);
        const double azimuth = from + sense * deflection * fraction;
        return c + unit(azimuth) * (radius + offset);
    }
    // A curve of R 500 turning by 90 degrees starts 500 from the corner, past the 300 given here,
    // so the lines have to count as endless.
    TTangentLinePair lines() const {
        return {corner - in * 300.0, corner, corner, corner + out * 300.0};
    }
};

/// The least-squares distance s of the centre along the bisector, by golden-section search.
double bestBisectorRadius(const std::vector<C2DPoint>& points, const Curve& curve) {
    // The difference points from the corner towards the centre. It has no length at a deflection
    // of 0, which would break the division.
    C2DPoint b = curve.out - curve.in;
    b = b / b.getLength();
    // A point at distance s along the bisector lies s * sine from both lines, so that product is
    // the radius of the circle touching them.
    const double sine = std::abs(crossProduct(curve.in, b));
    const auto cost = [&](double s) {
        double sum = 0.0;
        for (const C2DPoint& p : points) {
            const double r = C2DPoint::getDistance(p, curve.corner + b * s) - s * sine;
            sum += r * r;
        }
        return sum;
    };
    // The true centre lies at R / sine, and the search relies on a single minimum between half and
    // one and a half times that.
    double low = 0.5 * curve.radius / sine;
    double high = 1.5 * curve.radius / sine;
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    // Each round keeps 0.618 of the interval, so 200 rounds bring it down to the limit of a double
    // without a stop test.
    for (int i = 0; i < 200; ++i) {
        const double a = high - ratio * (high - low);
        const double c = low + ratio * (high - low);
        (cost(a) < cost(c) ? high : low) = cost(a) < cost(c) ? c : a;
    }
    return (low + high) / 2.0 * sine;
}

// Curves of R 50 to 500 and deflections of 10 to 90 degrees at every placement, both senses, with
// noisy points over the whole curve or over one half: the arc touches both lines and its radius
// is the least-squares one.
TEST(fitArcMode, ArcBetweenLinesTouchesBothAndFitsThePoints) {
    test::Random random(71171);
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (int trial = 0; trial < 12; ++trial) {
            const double azimuth = random.uniform(0, 2 * kPi);
            const double sense = random.sign();
            const double deflection = random.uniform(10, 90) * kPi / 180.0;
            const Curve curve{placement.at<C2DPoint>(random.uniform(-50, 50), 0.0),
                              unit(azimuth),
                              unit(azimuth + sense * deflection),
                              random.uniform(50, 500),
                              deflection,
                              sense};
            // In every third trial the points cover only 0.025 to 0.475 of the arc, so the far end
            // is held by the second line alone.
            const bool half = trial % 3 == 0;
            std::vector<C2DPoint> points;
            for (int i = 0; i < 15; ++i) {
                const double fraction = (half ? 0.5 : 1.0) * random.uniform(0.05, 0.95);
                points.push_back(curve.pointAt(fraction, random.normal(0.005)));
            }
            const TTangentLinePair lines = curve.lines();
            C2DPoint centre, start, middle, end;
            // With lines given the indices must not be written, and -3 could not be mistaken for a
            // real index.
            int first = -3;
            int last = -3;
            ASSERT_TRUE(fitArcMode(points, centre, start, middle, end, true, &lines, &first, &last))
                << trial;
            EXPECT_EQ(first, -3);
            EXPECT_EQ(last, -3);
            const double radius = C2DPoint::getDistance(centre, start);
            EXPECT_NEAR(distanceToLine(lines.firstStart, lines.firstEnd, centre), radius, 1e-6);
            EXPECT_NEAR(distanceToLine(lines.secondStart, lines.secondEnd, centre), radius, 1e-6);
            EXPECT_NEAR(distanceToLine(lines.firstStart, lines.firstEnd, start), 0.0, 1e-6);
            EXPECT_NEAR(distanceToLine(lines.secondStart, lines.secondEnd, end), 0.0, 1e-6);
            EXPECT_NEAR(C2DPoint::getDistance(centre, middle), radius, 1e-6);
            EXPECT_NEAR(radius, bestBisectorRadius(points, curve), 2e-4);
            // Two crossing lines have touching circles in four sectors, and this rules out the
            // wrong ones. The limit is loose because noise on a short arc moves the centre.
            EXPECT_LT(C2DPoint::getDistance(centre, curve.centre()), 0.1 * curve.radius);
        }
    }
}

// On a flat corner the centroid of points on one half lies well off the axis of the corner.
TEST(fitArcMode, FlatCornerWithPointsOnOneHalf) {
    const double deflection = 10.0 * kPi / 180.0;
    const Curve curve{{test::kGridNorth, test::kGridEast},
                      unit(0.3),
                      unit(0.3 + deflection),
                      500.0,
                      deflection,
                      1.0};
    // Above 50 points the start circle is the algebraic one.
    for (const int count : {10, 60}) {
        std::vector<C2DPoint> points;
        for (int i = 0; i < count; ++i) {
            // 0.4 * i is already a double, so the division by count is not an integer one; the
            // fractions run from 0.05 to just under 0.45.
            points.push_back(curve.pointAt(0.05 + 0.4 * i / count, 0.0));
        }
        const TTangentLinePair lines = curve.lines();
        C2DPoint centre, start, middle, end;
        ASSERT_TRUE(fitArcMode(points, centre, start, middle, end, true, &lines)) << count;
        EXPECT_NEAR(C2DPoint::getDistance(centre, curve.centre()), 0.0, 1e-4);
        EXPECT_NEAR(C2DPoint::getDistance(centre, start), 500.0, 1e-4);
    }
}

TEST(fitArcMode, RefusesWhatHasNoArcBetweenLines) {
    const Curve curve{{0, 0}, unit(0.0), unit(1.0), 50.0, 1.0, 1.0};
    const TTangentLinePair lines = curve.lines();
    std::vector<C2DPoint> points = {curve.pointAt(0.2, 0), curve.pointAt(0.5, 0),
                                    curve.pointAt(0.8, 0)};
    // The centre starts at (7, 7) so that a write by one of the refused calls shows in the
    // comparison after them.
    C2DPoint centre(7, 7), start, middle, end;
    EXPECT_FALSE(fitArcMode(points, centre, start, middle, end, true, nullptr));
    EXPECT_FALSE(fitArcMode({points[0], points[1]}, centre, start, middle, end, true, &lines));
    // Parallel lines have no corner from which a bisector could start.
    const TTangentLinePair parallel = {{0, 0}, {100, 0}, {0, 50}, {100, 50}};
    EXPECT_FALSE(fitArcMode(points, centre, start, middle, end, true, &parallel));
    const std::vector<C2DPoint> collinear = {{10, 10}, {20, 20}, {30, 30}, {40, 40}};
    EXPECT_FALSE(fitArcMode(collinear, centre, start, middle, end, true, &lines));
    EXPECT_EQ(centre, C2DPoint(7, 7));

    // Without the lines flag the points' own arc comes back, indices and all.
    int first = -1;
    int last = -1;
    C2DPoint expectedCentre, s, m, e;
    // The plain fit supplies the expected centre, compared exactly, since the mode without lines
    // must return the same arc.
    ASSERT_TRUE(fitArcPoints(points, expectedCentre, s, m, e));
    ASSERT_TRUE(fitArcMode(points, centre, start, middle, end, false, nullptr, &first, &last));
    EXPECT_EQ(centre, expectedCentre);
    // The sense is +1 here, so the expected first index is 0.
    EXPECT_EQ(first, curve.sense > 0 ? 0 : 2);
}

} // namespace
} // namespace zem_math
