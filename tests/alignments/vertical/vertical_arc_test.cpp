/*
 * Checks a circular vertical arc against the geometry of its circle. An arc is set by a start
 * point and two grades in percent together with a radius or a horizontal length, or else by its
 * centre; the sign of its radius follows from the grades, positive for a sag and negative for a
 * crest. From that the tests derive centre, turn, ends, heights, grades and the PVI record, and
 * compare them with the arc's answers. They also cover the margins just outside the ends, step
 * lengths, the degenerate arc of equal grades and the limit on the radius.
 */
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/vertical/vertical_arc.h>
#include <zemmath/alignments/vertical/vertical_element_data.h>
#include <zemmath/segments/primitives/curve_definition.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace zem_math {
namespace {

/// An arc from `startGrade` to `endGrade` starting at (chainage, height).
CAlntVeArc makeArc(double chainage, double height, double startGrade, double endGrade,
                   double radius) {
    // setStart takes the height first, the reverse of this helper's parameters. The grades are in
    // percent.
    CAlntVeArc arc;
    arc.setStart(height, chainage);
    arc.setGradesAndRadius(startGrade, endGrade, radius);
    return arc;
}

TEST(AlntVeArc, SagAndCrestTakeTheirSignFromTheGrades) {
    // The sign of the given radius must not matter: both values have to give +1000 for the sag and
    // -1000 for the crest.
    for (const double given : {1000.0, -1000.0}) {
        const CAlntVeArc sag = makeArc(200.0, 50.0, -2.0, 2.0, given);
        EXPECT_EQ(sag.getRadius(), 1000.0);
        EXPECT_TRUE(sag.isConcave());
        EXPECT_EQ(sag.getType(), EAlntVeArcCurve);
        CPlaneAngle turn;
        sag.getCentreAngle(turn);
        // The tangent turns from -atan(0.02) to +atan(0.02). Multiplying by the radius compares
        // arc lengths, here about 39.995 m, so the tolerance is in metres.
        EXPECT_NEAR(turn.getRadians() * 1000.0, 2.0 * std::atan(0.02) * 1000.0, 1e-10);
        const StationAndValue centre = sag.getCentre();
        // The arc starts downhill, so the centre lies ahead of the start by 1000 *
        // sin(atan(0.02)), about 19.996 m.
        EXPECT_NEAR(centre.chainage, 200.0 + 1000.0 * std::sin(std::atan(0.02)), 1e-10);
        EXPECT_GT(centre.value, 50.0);
        double chainage = 0.0;
        double height = 0.0;
        bool inside = false;
        EXPECT_TRUE(sag.getExtremePoint(chainage, height, inside));
        EXPECT_TRUE(inside);
        // The low point is straight below the centre by one radius. Both values are compared
        // exactly, so they have to come from the same centre.
        EXPECT_EQ(chainage, centre.chainage);
        EXPECT_EQ(height, centre.value - 1000.0);
        EXPECT_NEAR(sag.getEndGrade(), 2.0, 1e-12);
        EXPECT_NEAR(sag.getEndHeight(), 50.0, 1e-10) << "symmetric about its low point";

        const CAlntVeArc crest = makeArc(200.0, 50.0, 2.0, -2.0, given);
        EXPECT_EQ(crest.getRadius(), -1000.0);
        EXPECT_TRUE(crest.isConvex());
        EXPECT_TRUE(crest.getExtremePoint(chainage, height, inside));
        // The crest's high point is about 0.2 m above its start.
        EXPECT_NEAR(height, 50.0 + 1000.0 * (1.0 - std::cos(std::atan(0.02))), 1e-10);
    }
}

TEST(AlntVeArc, EqualGradesMakeAPoint) {
    // Without a turn there is no circle, so the radius of 800 is dropped and the arc shrinks to
    // its start point, which still carries the grade.
    const CAlntVeArc point = makeArc(200.0, 50.0, 1.5, 1.5, 800.0);
    EXPECT_TRUE(point.isRadiusZero());
    EXPECT_EQ(point.getLength(), 0.0);
    EXPECT_EQ(point.getEndGrade(), point.getStartGrade());
    double grade = 0.0;
    ASSERT_TRUE(point.getGradeAt(0.0, grade));
    EXPECT_DOUBLE_EQ(grade, 1.5);
    CVerticalElementData record;
    ASSERT_TRUE(point.getAsElementData(record));
    EXPECT_TRUE(record.isPoint());
    EXPECT_EQ(record.pviChainage, 200.0);
    double radius = 0.0;
    // Equal grades over 50 m would need an infinite radius, so the function reports failure.
    EXPECT_FALSE(computeRadiusFromGrades(radius, 1.0, 1.0, 50.0));
}

TEST(AlntVeArc, HeightsGradesAndPviAgreeWithTheCircle) {
    test::Random random(7);
    for (int trial = 0; trial < 40; ++trial) {
        const double startChainage = random.uniform(-1000.0, 150000.0);
        const double startHeight = random.uniform(-50.0, 2000.0);
        const double g0 = random.uniform(-8.0, 8.0);
        const double g1 = random.uniform(-8.0, 8.0);
        const double size = random.uniform(1000.0, 20000.0);
        const CAlntVeArc arc = makeArc(startChainage, startHeight, g0, g1, size);
        const double a0 = std::atan(g0 / 100.0);
        const double a1 = std::atan(g1 / 100.0);
        // Signed as the arc keeps it. With this sign the same formulas for centre, end and height
        // serve sags and crests alike.
        const double radius = g1 > g0 ? size : -size;
        // Centre to the left of the start direction; ends where the tangent has turned.
        const double cc = startChainage - radius * std::sin(a0);
        const double hc = startHeight + radius * std::cos(a0);
        const double endChainage = cc + radius * std::sin(a1);
        ASSERT_NEAR(arc.getEndChainageValue(), endChainage, 1e-9);
        ASSERT_NEAR(arc.getEndHeight(), hc - radius * std::cos(a1), 1e-9);
        ASSERT_NEAR(arc.getEndGrade(), g1, 1e-11);
        for (int sample = 0; sample <= 10; ++sample) {
            // Samples 0 and 10 fall on the two ends, so the end points are tested along with the
            // inside.
            const double c = startChainage + (endChainage - startChainage) * sample / 10.0;
            double height = 0.0;
            ASSERT_TRUE(arc.getHeightAtChainage(c, height));
            const double across = c - cc;
            // The signed radius picks the half of the circle: below the centre for a sag, above it
            // for a crest.
            const double expected =
                hc - radius * std::sqrt(1.0 - across * across / (radius * radius));
            ASSERT_NEAR(height, expected, 1e-9);
            double grade = 0.0;
            ASSERT_TRUE(arc.getGradeAtChainage(c, grade));
            // The tangent there has turned to asin(across / R).
            ASSERT_NEAR(grade, 100.0 * std::tan(std::asin(across / radius)), 1e-9);
        }
        // In PVI form the tangents meet |R| tan(turn / 2) from either end.
        CVerticalElementData record;
        ASSERT_TRUE(arc.getAsElementData(record));
        // This length runs along the sloping tangent, hence the cosine and sine below. Grades of
        // -2 and 2 % with a radius of 1000 give a tangent of 20 m but only 19.996 m of chainage.
        const double tangent = size * std::tan(std::abs(a1 - a0) / 2.0);
        EXPECT_NEAR(record.pviChainage, startChainage + tangent * std::cos(a0), 1e-8);
        EXPECT_NEAR(record.height, startHeight + tangent * std::sin(a0), 1e-8);
        EXPECT_EQ(record.radius, radius);
        EXPECT_EQ(record.startChainage, startChainage);
        EXPECT_EQ(record.length, arc.getLength());

        // The same arc from its horizontal length.
        CAlntVeArc byLength;
        byLength.setStart(startHeight, startChainage);
        ASSERT_TRUE(byLength.setGradesAndLength(g0, g1, endChainage - startChainage));
        // The radius is the length divided by the difference of the sines of both angles. Close
        // grades make that difference small and magnify rounding, so the tolerance grows with the
        // radius.
        EXPECT_NEAR(byLength.getRadius(), radius, 1e-6 * size);
    }
}

TEST(AlntVeArc, AMillimetreOutsideItsEndsTheEndGradesGoOn) {
    const CAlntVeArc arc = makeArc(0.0, 10.0, -3.0, 1.0, 2000.0);
    const double length = arc.getLength();
    double height = -1.0;
    EXPECT_EQ(arc.getHeightCodeAt(length + 0.0005, height), CVertAlntElemBase::kInside);
    // Past its end the arc goes on along the tangent, not along the circle.
    EXPECT_NEAR(height, arc.getEndHeight() + arc.getEndGrade() * 0.0005 / 100.0, 1e-12);
    ASSERT_EQ(arc.getHeightCodeAt(-0.0005, height), CVertAlntElemBase::kInside);
    // The arc starts downhill at 3 %, so half a millimetre before the start the height is slightly
    // above 10.
    EXPECT_NEAR(height, 10.0 + 3.0 * 0.0005 / 100.0, 1e-12);
    height = -1.0;
    EXPECT_EQ(arc.getHeightCodeAt(length + 0.002, height), CVertAlntElemBase::kBeyondEnd);
    EXPECT_EQ(arc.getHeightCodeAt(-0.002, height), CVertAlntElemBase::kBeforeStart);
    // Both refused queries leave the caller's variable as it was.
    EXPECT_EQ(height, -1.0);
    double grade = 0.0;
    EXPECT_FALSE(arc.getGradeAt(-0.002, grade));
    // An arc answers grades within a millimetre before its start, unlike the straight element,
    // which allows just 1e-12 there.
    ASSERT_TRUE(arc.getGradeAt(-0.0005, grade));
    EXPECT_NEAR(grade, -3.0, 1e-12);
}

TEST(AlntVeArc, StepLengthIsBoundedByTheToleranceAndTheTurn) {
    const CAlntVeArc crest = makeArc(0.0, 10.0, 60.0, -60.0, 5000.0);
    const double end = crest.getEndChainageValue();
    // A chord of centre angle phi lies R (1 - cos(phi / 2)) from the arc at its middle.
    const double small = crest.getStepLength(10.0, 0.001);
    // Solves R (1 - cos(phi / 2)) = 0.001 for the turn of the longest chord allowed, about 0.00126
    // radians or 6.3 m of arc.
    const double phi = 2.0 * std::acos(1.0 - 0.001 / 5000.0);
    // Slope angle at chainage 10. Dividing by the signed radius makes it positive on the rising
    // side of the crest, and it falls by phi along the step. The step itself is horizontal, so it
    // is the difference of two sines times the signed radius.
    const double a = std::asin((10.0 - crest.getCentre().chainage) / -5000.0);
    EXPECT_NEAR(small, -5000.0 * (std::sin(a - phi) - std::sin(a)), 1e-8);
    const double large = crest.getStepLength(10.0, 1e6);
    // With a tolerance that never binds, the turn per step is still capped at 0.19634954084936207
    // radians, which gives a step of roughly 890 m here.
    EXPECT_NEAR(large, -5000.0 * (std::sin(a - 0.19634954084936207) - std::sin(a)), 1e-8);
    EXPECT_LT(large, end - 10.0);
    // A zero tolerance yields no step, so a loop that advances by this value has to check for
    // zero.
    EXPECT_EQ(crest.getStepLength(10.0, 0.0), 0.0);
    // The step is cut off at the end of the arc.
    EXPECT_EQ(crest.getStepLength(end - 0.5, 1e6), 0.5);
    EXPECT_EQ(crest.getStepLength(end + 0.01, 1.0), 0.0);
}

TEST(AlntVeArc, ValidityEqualityAndClones) {
    CAlntVeArc unset;
    EXPECT_FALSE(unset.isValid());
    CVerticalElementData record;
    EXPECT_FALSE(unset.getAsElementData(record));
    const CAlntVeArc arc = makeArc(30.0, 10.0, -3.0, 1.0, 2000.0);
    ASSERT_TRUE(arc.isValid());
    const std::unique_ptr<CAlntVeArc> clone(arc.clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->isEqual(&arc));
    // Equality of arcs takes in the start chainage and notices a shift of 1e-11, whereas
    // CVerticalElement leaves its start chainage out of the comparison.
    clone->setStart(10.0, 30.0 + 1e-11);
    EXPECT_FALSE(clone->isEqual(&arc));
    CAlntVeArc other = makeArc(30.0, 10.0, -3.0, 1.0, 2000.0);
    other.setRadius(2000.0 + 1e-9);
    EXPECT_FALSE(other.isEqual(&arc));
}

TEST(AlntVeArc, PlacedByItsCentre) {
    CAlntVeArc arc;
    // The centre is given as chainage and height. For this sag the low point lies 1000 below it,
    // at height 100 and chainage 500.
    ASSERT_TRUE(arc.setFromCentre(StationAndValue(500.0, 1100.0), -2.0, 3.0, 1000.0));
    EXPECT_NEAR(arc.getCentre().chainage, 500.0, 1e-12);
    EXPECT_NEAR(arc.getCentre().value, 1100.0, 1e-12);
    EXPECT_NEAR(arc.getStartGrade(), -2.0, 1e-12);
    CAlntVeArc point;
    // With equal grades the given position itself becomes the point; no radius is taken off the
    // height.
    ASSERT_TRUE(point.setFromCentre(StationAndValue(500.0, 110.0), 2.0, 2.0, 1000.0));
    EXPECT_EQ(point.getStartHeight(), 110.0);
    EXPECT_EQ(point.getEndChainageValue(), 500.0);
}

// A vertical arc is measured from its centre a radius off: up to the largest radius a curve may
// have its heights and grades keep their micrometres against the circle in long double, sag and
// crest, near chainage 0 and far along; above it the arc is not valid and answers no height.
TEST(AlntVeArc, RadiiUpToTheLargestKeepTheirMicrometres) {
    for (const double radius : {1e5, 1e7, kLargestCurveRadius, 2e9, 1e12}) {
        for (const double rise : {1.0, -1.0}) {
            for (const double chainage : {12.345, 123456.789}) {
                SCOPED_TRACE(testing::Message()
                             << "R " << radius << " rise " << rise << " at " << chainage);
                // About 400 m of arc from a grade of 1 %.
                const double startGrade = 1.0;
                // An arc of 400 m turns by 400 / R radians. For R = 1e5 that changes the grade by
                // about 0.4 %, from 1 to 1.4 on the sag.
                const double endGrade = startGrade + rise * 100.0 * 400.0 / radius;
                const CAlntVeArc arc = makeArc(chainage, 432.123, startGrade, endGrade, radius);
                const bool held = radius <= kLargestCurveRadius;
                ASSERT_EQ(arc.isValid(), held);
                double height = 0.0;
                if (!held) {
                    EXPECT_NE(arc.getHeightCodeAt(200.0, height), CVertAlntElemBase::kInside);
                    continue;
                }
                // Centre height and root are both about a radius in size and cancel to a height of
                // some hundred metres. Rounding in the reference would therefore show, so it is
                // computed in long double.
                const long double start = std::atan(static_cast<long double>(startGrade) / 100);
                const long double signedRadius = rise * radius;
                const long double centreChainage = chainage - signedRadius * std::sin(start);
                const long double centreHeight = 432.123L + signedRadius * std::cos(start);
                // The samples start at offset 0 and stop short of the end: about 400 m gives
                // eleven of them, the last at 377.
                for (double along = 0.0; along <= arc.getLength(); along += 37.7) {
                    const long double across = chainage + along - centreChainage;
                    const long double rootOf =
                        std::sqrt(signedRadius * signedRadius - across * across);
                    const long double expected =
                        rise > 0 ? centreHeight - rootOf : centreHeight + rootOf;
                    ASSERT_EQ(arc.getHeightCodeAt(along, height), CVertAlntElemBase::kInside);
                    EXPECT_NEAR(height, static_cast<double>(expected), 1e-6) << along;
                    double grade = 0.0;
                    ASSERT_TRUE(arc.getGradeAt(along, grade));
                    // The derivative of the expected height is across / root below the centre and
                    // its negative above it; rise, being 1 or -1, supplies that sign.
                    EXPECT_NEAR(grade, static_cast<double>(100 * across / (rise * rootOf)), 1e-9)
                        << along;
                }
            }
        }
    }
}

} // namespace
} // namespace zem_math
