/*
 * Tests free functions that find circles and intersection points from plain coordinates. Circles
 * are passed as the coefficients D, E, F of x² + y² + Dx + Ey + F = 0, which
 * CircleEquationCoefficients derives from centre and radius before the intersection routines are
 * called. Results are verified by geometry, mainly by offCircle, and the returned count says how
 * many solutions there are.
 */
#include <zemmath/foundation/plane/circle_solutions.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr double kDegree = 0.017453292519943295;

// Measures along the radius in units of length, so the limits below are distances; putting the
// point into the circle equation would give an error that grows with the radius.
double offCircle(double x, double y, double centreX, double centreY, double radius) {
    return std::abs(std::hypot(x - centreX, y - centreY) - radius);
}

TEST(CircleSolutions, GeneralFormAndDistance) {
    double D = 0.0;
    double E = 0.0;
    double F = 0.0;
    // For centre (1, 2) and radius 3, D and E are minus twice the centre, and F = 1 + 4 - 9 = -4.
    CircleEquationCoefficients(1.0, 2.0, 3.0, D, E, F);
    EXPECT_EQ(D, -2.0);
    EXPECT_EQ(E, -4.0);
    EXPECT_EQ(F, -4.0);
    EXPECT_EQ(HorizontalDistance(1.0, 2.0, 4.0, -2.0), 5.0);
}

TEST(SolveQuadratic, EveryBranch) {
    struct Case {
        double a, b, c;
        int count;
        double root1, root2;
    };
    // The larger root comes first, a double root is returned twice but counted once, and a = 0
    // falls back to the linear equation, where 2x - 4 = 0 gives 2.
    const Case cases[] = {
        {1, -3, 2, 2, 2, 1},    {1, 2, 1, 1, -1, -1}, {0, 2, -4, 1, 2, 2},
        {1, 0, 1, 0, 0, 0},     {0, 0, 1, 0, 0, 0}, // no equation at all: no root, and no NaN
        {1e-14, 0, 0, 0, 0, 0},                     // a counts as 0 and b is below 1e-5
    };
    for (const Case& c : cases) {
        // Starting from 9 shows that both roots are written even when there are none, as those
        // cases expect 0.
        double r1 = 9.0;
        double r2 = 9.0;
        EXPECT_EQ(SolveQuadratic(c.a, c.b, c.c, r1, r2), c.count)
            << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(r1, c.root1);
        EXPECT_EQ(r2, c.root2);
    }
}

TEST(CircleFromChordAngle, InscribedAngleOnTheRight) {
    test::Random random(91);
    for (int trial = 0; trial < 200; ++trial) {
        const double x1 = random.uniform(-500.0, 500.0);
        const double y1 = random.uniform(-500.0, 500.0);
        const double x2 = x1 + random.uniform(-100.0, 100.0);
        const double y2 = y1 + random.uniform(-100.0, 100.0);
        // The ends of the range stay clear of 0 and 180 degrees, where the radius, chord / (2 sin
        // theta), grows without bound.
        const double theta = random.uniform(1.0, 179.0);
        double cx = 0.0;
        double cy = 0.0;
        double r = 0.0;
        ASSERT_EQ(CircleFromChordAngle(x1, y1, x2, y2, theta, cx, cy, r), 1);
        EXPECT_LT(offCircle(x1, y1, cx, cy, r), 1e-9);
        EXPECT_LT(offCircle(x2, y2, cx, cy, r), 1e-9);
        // The point of the circle farthest to the right of 1 -> 2, with x taken as east.
        const double chord = HorizontalDistance(x1, y1, x2, y2);
        // Turning the unit direction (dx, dy) of the chord clockwise gives (dy, -dx), which is the
        // right-hand side when x points east and y north.
        const double rightX = (y2 - y1) / chord;
        const double rightY = -(x2 - x1) / chord;
        const double qx = cx + r * rightX;
        const double qy = cy + r * rightY;
        // The dot product over the two lengths is the cosine of the angle at which the chord is
        // seen from that point.
        const double seen =
            std::acos(((x1 - qx) * (x2 - qx) + (y1 - qy) * (y2 - qy)) /
                      (std::hypot(x1 - qx, y1 - qy) * std::hypot(x2 - qx, y2 - qy)));
        EXPECT_NEAR(seen / kDegree, theta, 1e-8);
    }
    double cx = 0.0;
    double cy = 0.0;
    double r = 0.0;
    // The chord is 10 long and seen at 90 degrees, so it is a diameter: the radius is 5 and the
    // centre is its middle, (3, 4).
    ASSERT_EQ(CircleFromChordAngle(0.0, 0.0, 6.0, 8.0, 90.0, cx, cy, r), 1);
    EXPECT_NEAR(cx, 3.0, 1e-12);
    EXPECT_NEAR(cy, 4.0, 1e-12);
    EXPECT_DOUBLE_EQ(r, 5.0);
    for (const double flat : {0.0, 180.0}) {
        // One variable serves as all three outputs, so a write to any of them would show.
        double untouched = 7.0;
        EXPECT_EQ(CircleFromChordAngle(0.0, 0.0, 6.0, 8.0, flat, untouched, untouched, untouched),
                  0);
        EXPECT_EQ(
            CircleEquationFromSetup(0.0, 0.0, 6.0, 8.0, flat, untouched, untouched, untouched), 0);
        EXPECT_EQ(untouched, 7.0);
    }
    double D = 0.0;
    double E = 0.0;
    double F = 0.0;
    ASSERT_EQ(CircleEquationFromSetup(0.0, 0.0, 6.0, 8.0, 90.0, D, E, F), 1);
    EXPECT_NEAR(D, -6.0, 1e-12);
    EXPECT_NEAR(E, -8.0, 1e-12);
    // F = 9 + 16 - 25 = 0, since the circle passes through the origin.
    EXPECT_NEAR(F, 0.0, 1e-11);
}

TEST(IntersectCircleCircle, PointsLieOnBothCirclesInEveryDirection) {
    test::Random random(92);
    const double radius = 100.0;
    int pairs = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const double x1 = random.uniform(-500.0, 500.0);
        const double y1 = random.uniform(-500.0, 500.0);
        const double direction = random.uniform(0.0, 360.0) * kDegree;
        // Two circles of radius 100 cross twice while their centres are less than 200 apart and
        // not the same, so two points are expected in each trial.
        const double separation = random.uniform(1.0, 199.0);
        double x2 = x1 + separation * std::cos(direction);
        double y2 = y1 + separation * std::sin(direction);
        if (trial % 4 == 0) {
            // Centre lines nearly along x, where the y difference is tiny.
            x2 = x1 + separation;
            // The offset runs from about 5e-6 to 1e-3. Solving the common chord for y divides by a
            // number this small, which magnifies rounding errors.
            y2 = y1 + std::pow(10.0, random.uniform(-5.3, -3.0));
        }
        double D1, E1, F1, D2, E2, F2;
        CircleEquationCoefficients(x1, y1, radius, D1, E1, F1);
        CircleEquationCoefficients(x2, y2, radius, D2, E2, F2);
        double px1, py1, px2, py2;
        ASSERT_EQ(IntersectCircleCircle(D1, E1, F1, D2, E2, F2, px1, py1, px2, py2), 2);
        for (const auto& [px, py] : {std::pair{px1, py1}, std::pair{px2, py2}}) {
            ASSERT_LT(offCircle(px, py, x1, y1, radius), 1e-12) << trial;
            ASSERT_LT(offCircle(px, py, x2, y2, radius), 1e-12) << trial;
        }
        EXPECT_GT(std::hypot(px1 - px2, py1 - py2), 0.0);
        ++pairs;
    }
    EXPECT_EQ(pairs, 2000);
}

TEST(IntersectCircleCircle, NearlyHorizontalCentreLine) {
    double D1, E1, F1, D2, E2, F2;
    CircleEquationCoefficients(0.0, 0.0, 100.0, D1, E1, F1);
    CircleEquationCoefficients(160.0, 1e-5, 100.0, D2, E2, F2);
    double x1, y1, x2, y2;
    ASSERT_EQ(IntersectCircleCircle(D1, E1, F1, D2, E2, F2, x1, y1, x2, y2), 2);
    // Half the distance is 80, so the height is sqrt(100² - 80²) = 60.
    EXPECT_NEAR(std::abs(y1), 60.0, 1e-5);
    EXPECT_NEAR(y1 + y2, 1e-5, 1e-12);
    // The common chord leans by only 6e-8, so the lower point has the larger x, by about 7.5e-6,
    // and comes first.
    EXPECT_GT(x1, x2) << "larger x first";

    double ux1 = 1.0, uy1 = 2.0, ux2 = 3.0, uy2 = 4.0;
    CircleEquationCoefficients(400.0, 0.0, 100.0, D2, E2, F2);
    EXPECT_EQ(IntersectCircleCircle(D1, E1, F1, D2, E2, F2, ux1, uy1, ux2, uy2), 0);
    // Equal D and E cancel both unknowns when the equations are subtracted, leaving no chord to
    // intersect.
    EXPECT_EQ(IntersectCircleCircle(D1, E1, F1, D1, E1, F1 + 1.0, ux1, uy1, ux2, uy2), 0)
        << "concentric";
}

TEST(IntersectCircleLine, CountsOrderAndTheMissingLine) {
    double D, E, F;
    // The unit circle is met by lines given as a x + b y = c.
    CircleEquationCoefficients(0.0, 0.0, 1.0, D, E, F);
    double x1 = 5.0, y1 = 5.0, x2 = 5.0, y2 = 5.0;
    EXPECT_EQ(IntersectCircleLine(D, E, F, 1.0, 0.0, 2.0, x1, y1, x2, y2), 0) << "x = 2 misses";
    // With a and b both zero the equation reads 0 = 2 and describes no line.
    EXPECT_EQ(IntersectCircleLine(D, E, F, 0.0, 0.0, 2.0, x1, y1, x2, y2), 0);

    // x = 0.6 (b = 0): larger y first.
    ASSERT_EQ(IntersectCircleLine(D, E, F, 2.0, 0.0, 1.2, x1, y1, x2, y2), 2);
    EXPECT_NEAR(x1, 0.6, 1e-15);
    EXPECT_NEAR(x2, 0.6, 1e-15);
    EXPECT_NEAR(y1, 0.8, 1e-15);
    EXPECT_NEAR(y2, -0.8, 1e-15);
    // y = x: larger x first.
    ASSERT_EQ(IntersectCircleLine(D, E, F, 1.0, -1.0, 0.0, x1, y1, x2, y2), 2);
    EXPECT_NEAR(x1, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(y1, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(x2, -std::sqrt(0.5), 1e-15);
    // The tangent y = 1 touches once.
    ASSERT_EQ(IntersectCircleLine(D, E, F, 0.0, 3.0, 3.0, x1, y1, x2, y2), 1);
    EXPECT_NEAR(x1, 0.0, 1e-15);
    EXPECT_EQ(y1, 1.0);
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(y1, y2);
}

} // namespace
} // namespace zem_math
