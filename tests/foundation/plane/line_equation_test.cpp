/*
 * Measures how far line equations a * x + b * y = c, computed in double from two points or from a
 * point and an angle, stray from answers worked out in exact or 50-digit arithmetic. The random
 * tests feed the same rounded inputs to both sides, so only the error of the line class is judged.
 * The last test uses small numbers to pin signs, parallels, equality and what a failed
 * intersection leaves behind.
 */
#include <zemmath/foundation/plane/line_equation.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using test::Random;

using Rational = boost::multiprecision::cpp_rational;
using Precise = boost::multiprecision::cpp_bin_float_50;

struct ExactPoint {
    Rational x;
    Rational y;
};

/// The crossing of the line through a0 and a1 with that through b0 and b1, in exact arithmetic.
template <class Number>
void crossingOf(const Number (&a0)[2], const Number (&a1)[2], const Number (&b0)[2],
                const Number (&b1)[2], Number& x, Number& y) {
    const Number dax = a1[0] - a0[0], day = a1[1] - a0[1];
    const Number dbx = b1[0] - b0[0], dby = b1[1] - b0[1];
    // Parallel lines make the divisor zero, so callers must keep the directions apart. For a from
    // (0, 0) to (2, 0) and b from (3, -1) to (0, 4), t = (3 * 5 - (-1) * (-3)) / (2 * 5) = 1.2,
    // which puts the crossing at (2.4, 0).
    const Number t = ((b0[0] - a0[0]) * dby - (b0[1] - a0[1]) * dbx) / (dax * dby - day * dbx);
    x = a0[0] + t * dax;
    y = a0[1] + t * day;
}

double distanceTo(const C2DPoint& computed, const Rational& x, const Rational& y) {
    // The subtraction comes before the cast, because doubles near 5.4 million lie about 1e-9 apart
    // and rounding x first would hide errors of that size.
    const double dx = static_cast<double>(Rational(computed.x) - x);
    const double dy = static_cast<double>(Rational(computed.y) - y);
    return std::hypot(dx, dy);
}

/// How far `point` lies from `line`, in exact arithmetic.
double offsetOf(const C2DLineEquation& line, const C2DPoint& point) {
    const Rational value = Rational(line.a) * Rational(point.x) +
                           Rational(line.b) * Rational(point.y) - Rational(line.c);
    // The value grows with the scale of a and b, so dividing by their length turns it into a
    // distance.
    return std::abs(static_cast<double>(value)) / std::hypot(line.a, line.b);
}

TEST(LineEquation, PassesThroughItsOwnPointsAtGrid) {
    const C2DPoint p1(5400000.123, 500000.456);
    // The points are only about 14 mm apart, so a and b are small differences of large
    // coordinates.
    const C2DPoint p2(5400000.133, 500000.466);
    const C2DLineEquation line(p1, p2);
    EXPECT_LE(offsetOf(line, p1), 4e-9);
    EXPECT_LE(offsetOf(line, p2), 4e-9);
    EXPECT_TRUE(line.isOnLine(p1));

    Random random(17);
    for (int i = 0; i < 200; ++i) {
        const C2DPoint from =
            test::uniformPoint(random, test::kGridNorth, test::kGridEast, 1000.0, 1000.0);
        const TAngle direction(random.uniform(-kPi, kPi));
        // Drawing the exponent spreads the lengths evenly over the decades from 0.01 to 100.
        const double length = std::pow(10.0, random.uniform(-2.0, 2.0));
        const C2DPoint to = direction.getPolarPoint(length, from);
        const C2DLineEquation chord(from, to);
        EXPECT_LE(offsetOf(chord, from), 4e-9);
        EXPECT_LE(offsetOf(chord, to), 4e-9);
        const C2DLineEquation ray(from, direction);
        EXPECT_LE(offsetOf(ray, from), 4e-9);
    }
}

TEST(LineEquation, CrossesChordsAtGridAsExactArithmeticDoes) {
    Random random(19);
    for (int i = 0; i < 500; ++i) {
        const C2DPoint crossing =
            test::uniformPoint(random, test::kGridNorth, test::kGridEast, 500.0, 500.0);
        const TAngle first(random.uniform(-kPi, kPi));
        const double sense = random.sign();
        // The lines differ by 30 to 150 degrees in either sense, which keeps the sine of the angle
        // between them at 0.5 or more and the crossing well defined.
        const TAngle second = first + TAngle(sense * random.uniform(kPi / 6, 5 * kPi / 6));
        const double length1 = std::pow(10.0, random.uniform(-2.0, 2.0));
        const double length2 = std::pow(10.0, random.uniform(-2.0, 2.0));
        // The crossing may lie on the chord or up to one length outside it. With a factor of -2,
        // a0 stands two lengths before the crossing and a1 one length before it.
        const C2DPoint a0 = first.getPolarPoint(random.uniform(-2.0, 1.0) * length1, crossing);
        const C2DPoint a1 = first.getPolarPoint(length1, a0);
        const C2DPoint b0 = second.getPolarPoint(random.uniform(-2.0, 1.0) * length2, crossing);
        const C2DPoint b1 = second.getPolarPoint(length2, b0);

        C2DPoint computed;
        ASSERT_TRUE(C2DLineEquation(a0, a1).intersect(C2DLineEquation(b0, b1), computed));
        Rational x, y;
        // The reference comes from the rounded end points, not from the drawn crossing, which the
        // rounded chords need not meet exactly.
        const Rational ra0[2] = {a0.x, a0.y}, ra1[2] = {a1.x, a1.y};
        const Rational rb0[2] = {b0.x, b0.y}, rb1[2] = {b1.x, b1.y};
        crossingOf(ra0, ra1, rb0, rb1, x, y);
        EXPECT_LE(distanceTo(computed, x, y), 1e-8) << length1 << " and " << length2;
    }
}

TEST(LineEquation, CrossesPointAndAngleLinesAtGrid) {
    Random random(23);
    for (int i = 0; i < 500; ++i) {
        const C2DPoint p0 =
            test::uniformPoint(random, test::kGridNorth, test::kGridEast, 500.0, 500.0);
        const TAngle first(random.uniform(-kPi, kPi));
        const double sense = random.sign();
        const TAngle second = first + TAngle(sense * random.uniform(kPi / 6, 5 * kPi / 6));
        const C2DPoint crossing = first.getPolarPoint(100.0, p0);
        const C2DPoint p1 = second.getPolarPoint(-100.0, crossing);

        C2DPoint computed;
        ASSERT_TRUE(C2DLineEquation(p0, first).intersect(C2DLineEquation(p1, second), computed));
        const Precise a0[2] = {p0.x, p0.y}, b0[2] = {p1.x, p1.y};
        // Sines and cosines are not rational in general, so the second point is a unit step taken
        // with 50 digits along the angle's stored radians.
        const Precise a1[2] = {a0[0] + cos(Precise(first.getRadians())),
                               a0[1] + sin(Precise(first.getRadians()))};
        const Precise b1[2] = {b0[0] + cos(Precise(second.getRadians())),
                               b0[1] + sin(Precise(second.getRadians()))};
        Precise x, y;
        crossingOf(a0, a1, b0, b1, x, y);
        EXPECT_LE(
            std::hypot(static_cast<double>(x - computed.x), static_cast<double>(y - computed.y)),
            3e-7);
    }
}

TEST(LineEquation, TellsSidesParallelsAndCoincidences) {
    const C2DLineEquation north(C2DPoint(0.0, 0.0), C2DPoint(1.0, 0.0));
    EXPECT_EQ(north.a, 0.0);
    // Heading along x gives b = -1, so getValue is negative where y is positive, the side isLeft
    // accepts. A point on the line is on neither side.
    EXPECT_EQ(north.b, -1.0);
    EXPECT_EQ(north.c, 0.0);
    EXPECT_TRUE(north.isLeft(C2DPoint(0.0, 1.0)));
    EXPECT_TRUE(north.isRight(C2DPoint(0.0, -1.0)));
    EXPECT_FALSE(north.isLeft(C2DPoint(5.0, 0.0)));
    EXPECT_EQ(north.getValue(C2DPoint(3.0, 2.0)), -2.0);

    EXPECT_TRUE(C2DLineEquation(1, 1, 0).isParallel(C2DLineEquation(2, 2, 5)));
    EXPECT_FALSE(C2DLineEquation(1, 1, 0).isParallel(C2DLineEquation(2, 2.001, 5)));
    EXPECT_TRUE(C2DLineEquation(0, 1, 0).isParallel(C2DLineEquation(0, 3, 1)));
    EXPECT_FALSE(C2DLineEquation(1, 1, 0) == C2DLineEquation(2, 2, 5));
    EXPECT_TRUE(C2DLineEquation(1, 1, 1) == C2DLineEquation(2, 2, 2));
    EXPECT_TRUE(C2DLineEquation(0, 2, 1) == C2DLineEquation(0, 4, 2));
    // An equation without a direction equals nothing, not even itself.
    EXPECT_FALSE(C2DLineEquation(0, 0, 1) == C2DLineEquation(0, 0, 1));
    EXPECT_FALSE(C2DLineEquation(0, 0, 1).isValid());
    EXPECT_TRUE(C2DLineEquation().isValid());

    // The values 7 are a marker: a failed intersection must not write to its output.
    C2DPoint out(7.0, 7.0);
    EXPECT_FALSE(C2DLineEquation(1, 1, 0).intersect(C2DLineEquation(2, 2, 5), out));
    EXPECT_EQ(out, C2DPoint(7.0, 7.0));
    ASSERT_TRUE(north.intersect(C2DLineEquation(C2DPoint(2.0, -1.0), C2DPoint(2.0, 1.0)), out));
    EXPECT_EQ(out, C2DPoint(2.0, 0.0));
}

} // namespace
} // namespace zem_math
