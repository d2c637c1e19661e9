/*
 * Checks the basic profile element, a straight grade or a parabola measured from its start point,
 * and the PVI record that describes such a piece. Elements are set by a start height and chainage
 * with a length and grades in percent, or by two points, and are then asked for heights, grades,
 * their vertex and their record. Expected values come from the closed form of the parabola. The
 * tests also fix the margins at the ends, which differ between heights and grades, and what is
 * left untouched when a query is refused. The last test covers when one record may follow another.
 */
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element_data.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace zem_math {
namespace {

TEST(VerticalElement, HeightStepOfZeroLength) {
    CVerticalElement step;
    // Two points are given as chainage and height, while the constructor and setStart take the
    // height first.
    step.setFromTwoPoints(10.0, 5.0, 10.0, 7.0);
    EXPECT_TRUE(step.isHeightStep());
    EXPECT_EQ(step.getType(), EAlntVeSegment);
    EXPECT_EQ(step.getStartHeight(), 5.0);
    EXPECT_EQ(step.getEndHeight(), 7.0);
    double height = 0.0;
    EXPECT_EQ(step.getHeightCodeAt(0.0, height), CVertAlntElemBase::kInside);
    // Of the two heights at this chainage the query answers the upper end of the step, the height
    // with which the profile goes on.
    EXPECT_EQ(height, 7.0);
    CVerticalElementData record;
    ASSERT_TRUE(step.getAsElementData(record));
    EXPECT_TRUE(record.isPoint());
    EXPECT_EQ(record.pviChainage, 10.0);
    EXPECT_EQ(record.height, 5.0) << "the record omits the step";

    CVerticalElement collapsed;
    // The second point lies behind the first. The element then stays at the first point with zero
    // length, and the second height is dropped, so no step remains.
    collapsed.setFromTwoPoints(20.0, 5.0, 10.0, 7.0);
    double start = 0.0;
    ASSERT_TRUE(collapsed.getStartChainage(start));
    EXPECT_EQ(start, 20.0);
    EXPECT_EQ(collapsed.getLength(), 0.0);
    EXPECT_FALSE(collapsed.isHeightStep());
    EXPECT_EQ(collapsed.getEndHeight(), 5.0);
}

TEST(VerticalElement, GradeThroughTwoPoints) {
    CVerticalElement grade;
    grade.setFromTwoPoints(100.0, 50.0, 300.0, 54.0);
    EXPECT_EQ(grade.getLength(), 200.0);
    // 4 m of rise over 200 m.
    EXPECT_DOUBLE_EQ(grade.getStartGrade(), 2.0);
    EXPECT_DOUBLE_EQ(grade.getEndHeight(), 54.0);
    EXPECT_DOUBLE_EQ(grade.getEndChainageValue(), 300.0);
}

TEST(VerticalElement, AMillimetreOutsideItsEndsTheGradeGoesOn) {
    const CVerticalElement grade(50.0, 100.0, 20.0, 3.0);
    double height = -1.0;
    EXPECT_EQ(grade.getHeightCodeAt(20.0009, height), CVertAlntElemBase::kInside);
    // The grade ends at 50 + 0.03 * 20 = 50.6 and runs on from there for the last 0.9 mm.
    EXPECT_DOUBLE_EQ(height, 50.6 + 0.03 * 0.0009);
    height = -1.0;
    EXPECT_EQ(grade.getHeightCodeAt(20.002, height), CVertAlntElemBase::kBeyondEnd);
    EXPECT_EQ(grade.getHeightCodeAt(-0.002, height), CVertAlntElemBase::kBeforeStart);
    // Neither refused query may write to the height.
    EXPECT_EQ(height, -1.0);
    EXPECT_TRUE(grade.getHeightAtChainage(99.9995, height));
    EXPECT_NEAR(height, 50.0 - 0.03 * 0.0005, 1e-12);
    EXPECT_FALSE(grade.getHeightAtChainage(99.998, height));

    double value = -1.0;
    EXPECT_TRUE(grade.getGradeAt(-1e-13, value));
    EXPECT_EQ(value, 3.0);
    value = -1.0;
    EXPECT_FALSE(grade.getGradeAt(-0.0005, value)) << "grades allow only 1e-12 at the start";
    EXPECT_EQ(value, -1.0);
    // At the end, grades do accept 0.9 mm too much; the margin of 1e-12 holds at the start.
    EXPECT_TRUE(grade.getGradeAtChainage(120.0009, value));
}

TEST(VerticalElement, CrestParabola) {
    CVerticalElement crest(10.0, 200.0, 100.0, 2.0, -2.0);
    EXPECT_TRUE(crest.isCurved());
    EXPECT_EQ(crest.getType(), EAlntVeParabola);
    // The factor of x * x is the grade change as a ratio over twice the length: -0.04 / 200 =
    // -0.0002. The radius is 1 / (2 * factor) = -2500, negative on a crest.
    EXPECT_DOUBLE_EQ(crest.getParabolaFactor(), -0.0002);
    EXPECT_DOUBLE_EQ(crest.getParabolaRadius(), -2500.0);
    EXPECT_DOUBLE_EQ(crest.getParabolaGradeDrop(), 0.04);
    double chainage = 0.0;
    double height = 0.0;
    bool inside = false;
    // The grade vanishes at x = 0.02 / 0.0004 = 50, so at chainage 250, where the height is 10 +
    // 0.02 * 50 - 0.0002 * 2500 = 10.5.
    ASSERT_TRUE(crest.getParabolaVertex(chainage, height, inside));
    EXPECT_DOUBLE_EQ(chainage, 250.0);
    EXPECT_DOUBLE_EQ(height, 10.5);
    EXPECT_TRUE(inside);
    CVerticalElementData record;
    ASSERT_TRUE(crest.getAsElementData(record));
    EXPECT_DOUBLE_EQ(record.pviChainage, 250.0);
    // The record holds the intersection of the tangents, 10 + 0.02 * 50 = 11, not a point on the
    // curve.
    EXPECT_DOUBLE_EQ(record.height, 11.0);
    EXPECT_EQ(record.length, 100.0);
    EXPECT_EQ(record.startChainage, 200.0);

    CVerticalElement byRadius(10.0, 200.0, 0.0, 0.0);
    // A length of 100 m over a radius of 2500 gives the grade change of 0.04 that the crest has.
    byRadius.setCurveByRadius(100.0, 1.0, 2500.0);
    EXPECT_TRUE(byRadius.isEqual(&crest)) << "a crest radius is given as positive";
    CVerticalElement byOrdinate(10.0, 200.0, 0.0, 0.0);
    // The middle ordinate is the curve's distance from its chord at the middle: 0.0002 * 100 * 100
    // / 4 = 0.5.
    byOrdinate.setCurveByMiddleOrdinate(100.0, 1.0, 0.5);
    EXPECT_TRUE(byOrdinate.isEqual(&crest));

    CVerticalElement grade(10.0, 200.0, 100.0, 2.0);
    EXPECT_FALSE(grade.getParabolaVertex(chainage, height, inside));
    EXPECT_FALSE(grade.isCurved());
    // In double this sum is the next number above 2, about 4.4e-16 away, so even the smallest
    // change of grade possible here counts as a curve.
    grade.setCurveByGrades(100.0, 2.0, 2.0 + 4e-16);
    EXPECT_TRUE(grade.isCurved()) << "grades differing by more than 2^-52 make a curve";
}

TEST(VerticalElement, ParabolaHeightsAndGradesMatchThePviForm) {
    test::Random random(61);
    for (int trial = 0; trial < 50; ++trial) {
        const double pvi = random.uniform(-5000.0, 140000.0);
        const double pviHeight = random.uniform(-100.0, 3000.0);
        const double length = random.uniform(1.0, 600.0);
        const double gradeIn = random.uniform(-8.0, 8.0);
        const double gradeOut = random.uniform(-8.0, 8.0);
        const double start = pvi - length / 2.0;
        // The start height is found by going back half a length from the PVI on the incoming
        // grade.
        const CVerticalElement curve(pviHeight - gradeIn * 0.01 * length / 2.0, start, length,
                                     gradeIn, gradeOut);
        for (int sample = 0; sample <= 20; ++sample) {
            const double x = length * sample / 20.0;
            // Here x counts from the start of the curve, so the tangent term is shifted by half
            // the length while the parabola term is not.
            const double expected = pviHeight + gradeIn * 0.01 * (x - length / 2.0) +
                                    (gradeOut - gradeIn) * 0.01 / (2.0 * length) * x * x;
            double height = 0.0;
            ASSERT_TRUE(curve.getHeightAtChainage(start + x, height));
            EXPECT_NEAR(height, expected, 1e-9);
            double grade = 0.0;
            ASSERT_TRUE(curve.getGradeAt(x, grade));
            EXPECT_NEAR(grade, gradeIn + (gradeOut - gradeIn) * x / length, 1e-9);
        }
        CVerticalElementData record;
        // Leads back to the PVI from which the element was made.
        ASSERT_TRUE(curve.getAsElementData(record));
        EXPECT_NEAR(record.pviChainage, pvi, 1e-9);
        EXPECT_NEAR(record.height, pviHeight, 1e-9);
    }
}

TEST(VerticalElement, StepLengthKeepsTheChordWithinTheTolerance) {
    const CVerticalElement sag(100.0, 1000.0, 300.0, -4.0, 3.0);
    const double tolerance = 0.002;
    double chainage = 1000.0;
    int steps = 0;
    // The bound on the steps ends the loop if the step length should shrink towards zero.
    while (chainage < 1300.0 && steps < 1000) {
        const double step = sag.getStepLength(chainage, tolerance);
        ASSERT_GT(step, 0.0);
        // The chord's largest deviation from a parabola lies at the step's middle.
        double h0 = 0.0;
        double h1 = 0.0;
        double hm = 0.0;
        ASSERT_TRUE(sag.getHeightAtChainage(chainage, h0));
        ASSERT_TRUE(sag.getHeightAtChainage(chainage + step, h1));
        ASSERT_TRUE(sag.getHeightAtChainage(chainage + step / 2.0, hm));
        // The small relative allowance covers rounding, as a full step uses up the whole
        // tolerance.
        EXPECT_LE(std::abs((h0 + h1) / 2.0 - hm), tolerance * (1.0 + 1e-9));
        chainage += step;
        ++steps;
    }
    EXPECT_NEAR(chainage, 1300.0, 1e-9);
    // A step s deviates by a * s * s / 4 with a = 0.07 / 600 = 7 / 60000. That makes full steps of
    // about 8.28 m, and 300 / 8.28 = 36.2 rounds up to 37, the last step being cut at the end.
    EXPECT_EQ(steps,
              static_cast<int>(std::ceil(300.0 / (2.0 * std::sqrt(0.002 / (7.0 / 60000.0))))));
    EXPECT_EQ(sag.getStepLength(1300.0, tolerance), 0.0);
    EXPECT_EQ(sag.getStepLength(1300.01, tolerance), 0.0);
    const CVerticalElement grade(0.0, 0.0, 80.0, 5.0);
    EXPECT_EQ(grade.getStepLength(30.0, 1e-9), 50.0) << "a grade needs no intermediate step";
    const CVerticalElement negative(0.0, 0.0, -1.0, 5.0);
    EXPECT_FALSE(negative.isValid());
    EXPECT_EQ(negative.getStepLength(0.0, 1.0), 0.0);
    double length = 0.0;
    // A negative length makes the element invalid, and the query fails instead of handing out -1.
    EXPECT_FALSE(negative.getHLengthInM(length));
}

TEST(VerticalElement, EqualityCopiesAndClonesIgnoreStartChainageAndName) {
    CVerticalElement a(10.0, 0.0, 100.0, 1.0, -1.0);
    a.setName(CAlntElBase::Name(zem_utils::String(L"VC1")));
    CVerticalElement b(10.0, 500.0, 100.0, 1.0, -1.0);
    EXPECT_TRUE(a.isEqual(&b));
    EXPECT_FALSE(a.isEqual(nullptr));
    // Changes the height alone, by 1e-11; the chainage stays at 500. The height thus counts in the
    // comparison where the chainage does not.
    b.setStart(10.0 + 1e-11, 500.0);
    EXPECT_FALSE(a.isEqual(&b));

    const std::unique_ptr<CVerticalElement> clone(a.clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->isEqual(&a));
    EXPECT_FALSE(clone->getName().isSet());
    b.setName(CAlntElBase::Name(zem_utils::String(L"kept")));
    b = a;
    EXPECT_TRUE(b.isEqual(&a));
    // Assignment takes over the geometry but leaves the target its own name, just as a clone comes
    // without one.
    EXPECT_EQ(b.getName().get(), zem_utils::String(L"kept"));
}

TEST(VerticalElement, ProfilePointsOfItsEnds) {
    const CVerticalElement grade(10.0, 40.0, 60.0, -5.0);
    CVerticalElementData record;
    ASSERT_TRUE(CVertAlntElemBase::getStartProfilePoint(record, grade));
    EXPECT_EQ(record.pviChainage, 40.0);
    EXPECT_EQ(record.height, 10.0);
    ASSERT_TRUE(CVertAlntElemBase::getEndProfilePoint(record, grade));
    EXPECT_EQ(record.pviChainage, 100.0);
    EXPECT_DOUBLE_EQ(record.height, 7.0);
    const CVerticalElement invalid(10.0, 40.0, -60.0, -5.0);
    // Values to recognise afterwards: a refused call must leave the caller's record alone.
    record.setPoint(1.0, 2.0);
    EXPECT_FALSE(CVertAlntElemBase::getStartProfilePoint(record, invalid));
    EXPECT_EQ(record.pviChainage, 1.0);
}

TEST(VerticalElementData, OrderOfRecords) {
    const CVerticalElementData curve(500.0, 20.0, 100.0);
    // The record is centred on its PVI, so a length of 100 about 500 runs from 450 to 550.
    EXPECT_EQ(curve.startChainage, 450.0);
    EXPECT_EQ(curve.getEndChainage(), 550.0);
    struct Case {
        CVerticalElementData next;
        bool follows;
    };
    CVerticalElementData pointThere;
    // A point has no length and so starts at its own chainage, far before the curve's end at 550.
    pointThere.setPoint(500.0005, 0.0);
    // A successor starts half its length before its PVI: 599.9995 means 549.9995. Up to 1 mm of
    // overlap is accepted, while 599.9989 is refused with 1.1 mm. Gaps are accepted, whether 0.5
    // mm or 100 m.
    const Case cases[] = {
        {CVerticalElementData(599.9995, 0.0, 100.0), true}, // starts 0.5 mm before the end
        {CVerticalElementData(600.0005, 0.0, 100.0), true},
        {CVerticalElementData(599.998, 0.0, 100.0), false}, // 2 mm before
        {CVerticalElementData(599.9989, 0.0, 100.0), false},
        {pointThere, false}, // it starts within the curve
        {CVerticalElementData(700.0, 0.0, 100.0), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(curve.isFollowedBy(c.next), c.follows) << c.next.pviChainage;
    }
    // Stored to the millimetre, curves that overlap by exactly 1 mm follow each other at any
    // chainage, whatever the rounding of their ends.
    for (const double origin : {0.0, 1000.0, 5.4e6}) {
        for (const double length : {60.004, 109.146, 250.006}) {
            SCOPED_TRACE(testing::Message() << origin << " " << length);
            const auto stored = [](double value) { return std::round(value * 1000.0) / 1000.0; };
            const CVerticalElementData before(stored(origin + 216.29), 0.0, length);
            // Puts the next start exactly 1 mm before the end; 54.864 is half the next length. For
            // origin 0 and length 60.004 the first curve ends at 246.292 and the next, about
            // 301.155, starts at 246.291. One millimetre less makes the overlap 2 mm, which is
            // refused.
            const double next = stored(origin + 216.29 + length / 2.0 - 0.001 + 54.864);
            EXPECT_TRUE(before.isFollowedBy(CVerticalElementData(next, 0.0, 109.728)));
            EXPECT_FALSE(before.isFollowedBy(CVerticalElementData(next - 0.001, 0.0, 109.728)));
        }
    }
    CVerticalElementData point;
    point.setPoint(500.0, 20.0);
    CVerticalElementData samePoint;
    samePoint.setPoint(500.0005, 21.0);
    // Two points half a millimetre apart may follow each other although their heights differ.
    EXPECT_TRUE(point.isFollowedBy(samePoint));
    // This tiny curve starts at 499.9995, half a millimetre before the point. Between two curves
    // that overlap would pass, but after a point it does not.
    EXPECT_FALSE(point.isFollowedBy(CVerticalElementData(500.0005, 0.0, 0.002)));

    CVerticalElementData moved = curve;
    // A new length keeps the PVI and moves the start: 500 - 20 = 480. Restoring the length
    // restores the start too, so the records compare equal again.
    moved.setLength(40.0);
    EXPECT_EQ(moved.startChainage, 480.0);
    EXPECT_NE(moved, curve);
    moved.setLength(100.0);
    EXPECT_EQ(moved, curve);
}

} // namespace
} // namespace zem_math
