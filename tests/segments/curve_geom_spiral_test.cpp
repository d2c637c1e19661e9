/*
 * Checks spiral curves, both clothoids and cubic parabolas, whole or cut between two radii. A
 * spiral is placed at the origin heading North, so a test defines one and compares its end,
 * direction, curvature and projection with closed forms, with a second set-up of the same curve or
 * with dense samples. A definition has to succeed before the queries mean anything, which is why
 * set-ups are mostly asserted. One group changes the spiral through a reference to its base class
 * and checks that validity follows.
 */
#include <zemmath/segments/primitives/curve_geom_spiral.h>

#include <gtest/gtest.h>

#include "../support/random.h"
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace zem_math {
namespace {

constexpr double kRadiansPerDegreeValue = 0.017453292519943295;

// Moves the point at right angles to the direction there, a positive offset going right: heading
// North, the shift is all in y, towards East. The check inside is an EXPECT because an ASSERT
// cannot be used in a function that returns a value.
C2DPoint pointAt(const CCurveGeomSpiral& spiral, double distance, double offset = 0.0) {
    C2DPoint point;
    EXPECT_TRUE(spiral.getPointAt(distance, point.x, point.y)) << distance;
    const double direction = spiral.GetDirectionDegAt(distance) * kRadiansPerDegreeValue;
    return {point.x - offset * std::sin(direction), point.y + offset * std::cos(direction)};
}

TEST(CurveGeomSpiral, WholeEnteringAndLeavingClothoid) {
    CCurveGeomSpiral spiral;
    EXPECT_FALSE(spiral.isValid());
    // The last two flags are the right turn and entering. A whole spiral turns by L / (2 R) = 50 /
    // 200 = 0.25 rad, whichever way it is run.
    ASSERT_TRUE(spiral.setDefinition(50.0, 100.0, true, true));
    EXPECT_NEAR(spiral.getEndNorth(), 49.6884029, 1e-7);
    EXPECT_NEAR(spiral.getEndEast(), 4.1481024, 1e-7);
    CPlaneAngle end;
    ASSERT_TRUE(spiral.getEndAzimuth(end));
    EXPECT_NEAR(end.getRadians(), 0.25, 1e-15);
    // NaN marks the end that joins the straight, where no finite radius exists.
    EXPECT_TRUE(std::isnan(spiral.getStartRadius()));
    EXPECT_EQ(spiral.getEndRadius(), 100.0);

    ASSERT_TRUE(spiral.setDefinition(50.0, 100.0, true, false));
    EXPECT_NEAR(spiral.getEndNorth(), 49.1699678, 1e-7);
    // The total turn is that of the entering spiral, but the sharp end comes first here, so the
    // curve is carried about twice as far East.
    EXPECT_NEAR(spiral.getEndEast(), 8.2739596, 1e-7);
    // Half way the turn is s / R - s^2 / (2 R L) = 0.25 - 0.0625 = 0.1875 rad, three quarters of
    // the total, because the curvature falls from its full value.
    EXPECT_NEAR(spiral.GetDirectionDegAt(25.0) * kRadiansPerDegreeValue, 0.1875, 1e-15);
    ASSERT_TRUE(spiral.getEndAzimuth(end));
    EXPECT_NEAR(end.getRadians(), 0.25, 1e-15);
    EXPECT_NEAR(spiral.getCurvatureAt(0.0), 0.01, 1e-15);
    EXPECT_EQ(spiral.getCurvatureAt(50.0), 0.0);
    EXPECT_EQ(spiral.getStartRadius(), 100.0);
    EXPECT_TRUE(spiral.isPositive());
    EXPECT_NEAR(spiral.getDistanceAtAzimuth(TAngle(0.1875)), 25.0, 1e-12);
}

TEST(CurveGeomSpiral, PieceBetweenTwoRadii) {
    CCurveGeomSpiral spiral;
    ASSERT_TRUE(spiral.setDefinition(25.0, 200.0, 100.0, true));
    // Curvature grows from 0.005 to 0.01 over 25 m, so at the same rate it takes 50 m from the
    // straight. The law is that whole 50 m spiral, and the piece is its second half.
    EXPECT_EQ(spiral.getLaw().getLength(), 50.0);
    EXPECT_EQ(spiral.getLaw().getRadius(), 100.0);
    EXPECT_EQ(spiral.getTotalLength(), 25.0);
    EXPECT_EQ(spiral.getStartRadius(), 200.0);
    // Directions and points count from the piece's own start, although the law has already turned
    // by 25^2 / (2 * 100 * 50) = 0.0625 rad there.
    EXPECT_NEAR(spiral.GetDirectionDegAt(0.0), 0.0, 1e-13);
    EXPECT_NEAR(spiral.getCurvatureAt(0.0), 0.005, 1e-15);
    const C2DPoint start = pointAt(spiral, 0.0);
    EXPECT_NEAR(start.x, 0.0, 1e-13);
    EXPECT_NEAR(start.y, 0.0, 1e-13);

    // The order of the radii decides the kind: a growing radius makes a leaving piece. The last
    // flag is the side, and a left turn makes radii and curvature negative.
    ASSERT_TRUE(spiral.setDefinition(25.0, 100.0, 200.0, false));
    EXPECT_TRUE(spiral.isOut());
    EXPECT_EQ(spiral.getStartRadius(), -100.0);
    EXPECT_EQ(spiral.getEndRadius(), -200.0);
    EXPECT_NEAR(spiral.getCurvatureAt(25.0), -0.005, 1e-15);

    // Equal radii describe an arc, for which no law length exists. The failed call also ends the
    // validity of the piece defined before it.
    EXPECT_FALSE(spiral.setDefinition(25.0, 100.0, 100.0, true));
    EXPECT_FALSE(spiral.isValid());
}

// A zero radius is the straight, not a curve that stays at its start.
TEST(CurveGeomSpiral, ZeroRadiusMeansTheStraight) {
    CCurveGeomSpiral spiral;
    ASSERT_TRUE(spiral.setDefinition(50.0, 0.0, 100.0, true));
    EXPECT_TRUE(spiral.isFullIn());
    EXPECT_NEAR(spiral.getEndNorth(), 49.6884029, 1e-7);
    ASSERT_TRUE(spiral.setDefinition(50.0, 100.0, 0.0, true));
    EXPECT_TRUE(spiral.isFullOut());
    EXPECT_NEAR(spiral.getEndNorth(), 49.1699678, 1e-7);
    // The deflection form gives the same spiral: 0.25 rad from the straight to R 100.
    ASSERT_TRUE(spiral.setDefinition(0.0, 100.0, 10.0, 10.0 + 0.25 / kRadiansPerDegreeValue, true));
    // Only the difference of the two directions, 10 degrees and 10 degrees plus 0.25 rad, sets the
    // length: L = 2 R * 0.25 = 50.
    EXPECT_NEAR(spiral.getTotalLength(), 50.0, 1e-12);
}

// Whole-spiral set-ups after a piece must not keep the piece's start offset.
TEST(CurveGeomSpiral, WholeSetUpsClearAnEarlierPiece) {
    CCurveGeomSpiral spiral;
    ASSERT_TRUE(spiral.setDefinition(25.0, 200.0, 100.0, true));
    // The radius is 5000 / 50 = 100, so the end must match the whole 50 m spiral to R 100. A start
    // offset of 25 m left from the piece would shorten the total length to 25.
    ASSERT_TRUE(spiral.setDefinitionByParameter(50.0, 5000.0, true));
    EXPECT_EQ(spiral.getTotalLength(), 50.0);
    EXPECT_NEAR(spiral.getEndNorth(), 49.6884029, 1e-7);
    ASSERT_TRUE(spiral.setDefinition(25.0, 200.0, 100.0, true));
    // The partial form takes the same values as the piece but sets up the complete spiral that
    // contains it, so the total length is 50 and not 25.
    ASSERT_TRUE(spiral.setDefinitionPartial(25.0, 200.0, 100.0, true, true));
    EXPECT_EQ(spiral.getTotalLength(), 50.0);
    EXPECT_TRUE(spiral.isFullIn());
}

// A^2 = R L and its sign give the turn of the law, which a leaving spiral runs backwards: a
// positive A^2 turns an entering spiral right and a leaving one left.
TEST(CurveGeomSpiral, APositiveParameterSquaredTurnsALeavingSpiralLeft) {
    for (const bool in : {true, false}) {
        SCOPED_TRACE(in ? "entering" : "leaving");
        CCurveGeomSpiral byParameter;
        // The radius follows as 18000 / 60 = 300.
        ASSERT_TRUE(byParameter.setDefinitionByParameter(60.0, 18000.0, in));
        const double signedRadius = in ? byParameter.getEndRadius() : byParameter.getStartRadius();
        EXPECT_NEAR(signedRadius, in ? 300.0 : -300.0, 1e-9);
        EXPECT_EQ(byParameter.isPositive(), in);
        // The turn itself in closed form, L / (2 R) = 0.1 rad, and the end on that side of the
        // start tangent.
        EXPECT_NEAR(byParameter.getEndAngle(), in ? 0.1 : -0.1, 1e-15);
        EXPECT_EQ(byParameter.getEndEast() > 0.0, in);
        CCurveGeomSpiral byRadius;
        // The turn flag is given as `in` too, since the leaving spiral to compare with has to turn
        // left explicitly in this form.
        ASSERT_TRUE(byRadius.setDefinition(60.0, 300.0, in, in));
        EXPECT_NEAR(byParameter.getEndNorth(), byRadius.getEndNorth(), 1e-12);
        EXPECT_NEAR(byParameter.getEndEast(), byRadius.getEndEast(), 1e-12);
    }
}

TEST(CurveGeomSpiral, StepsAlwaysAdvance) {
    CCurveGeomSpiral spiral;
    ASSERT_TRUE(spiral.setDefinition(60.0, 50.0, true, false));
    // A step of 0 means that nothing is left to walk. It is the answer at the end, past the end
    // and for a distance that is NaN, whereas a tolerance of 0 asks for the whole rest in one
    // step.
    EXPECT_EQ(spiral.getStepLength(60.0, 0.01), 0.0);
    EXPECT_EQ(spiral.getStepLength(0.0, 0.0), 60.0);
    EXPECT_EQ(spiral.getStepLength(std::numeric_limits<double>::quiet_NaN(), 0.01), 0.0);
    EXPECT_EQ(spiral.getStepLength(60.5, 0.01), 0.0);
    double distance = 0.0;
    int steps = 0;
    // The cap on the count ends the loop even if the steps become too small to reach the end.
    while (distance < 60.0 && steps < 1000) {
        const double step = spiral.getStepLength(distance, 0.005);
        ASSERT_GT(step, 0.0);
        distance += step;
        ++steps;
    }
    // The exact comparison needs a last step that is cut to the remaining length; a step past the
    // end or one that stops just short would fail here.
    EXPECT_EQ(distance, 60.0);
}

TEST(CurveGeomSpiral, CopiesKeepTheLawOfTheSource) {
    CCurveGeomSpiral parabola(kSpiralLawCubicParabola);
    ASSERT_TRUE(parabola.setDefinition(50.0, 100.0, true, true));
    CCurveParamTypes types = parabola.getParamTypes();
    // The entry types now say clothoid while the law in use is a cubic parabola, so a copy that
    // rebuilt its law from the entry types would get the wrong curve.
    types.setSpiralType(kSpiralLawClothoid);
    parabola.setParamTypes(types);

    CCurveGeomSpiral copy;
    copy = parabola;
    EXPECT_EQ(copy.getType(), 2);
    // The parabola ends at 49.6225 and the clothoid of the same length and radius at 49.6884, so
    // this value tells which law was copied.
    EXPECT_NEAR(copy.getEndNorth(), 49.6224982, 1e-7);

    CCurveGeomSpiral& same = copy;
    // Assigning through the reference makes this a self-assignment, which must not clear the law
    // before reading it.
    copy = same;
    EXPECT_TRUE(copy.isValid());
    EXPECT_NEAR(copy.getEndNorth(), 49.6224982, 1e-7);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::nan("");

/// Whether every query that can fail does so, through the spiral and through its base class.
void expectNoAnswers(const CCurveGeomSpiral& spiral) {
    // The same object is asked through both types, since a spiral whose own state and law disagree
    // could answer through one and refuse through the other. The two doubles only receive output
    // and their values are not looked at.
    const CCurveGeomSpiralBase& base = spiral;
    double north = 0.0;
    double east = 0.0;
    CPlaneAngle direction;
    EXPECT_FALSE(spiral.isValid());
    EXPECT_FALSE(base.isValid());
    EXPECT_FALSE(spiral.getPointAt(0.0, north, east));
    EXPECT_FALSE(base.getPointAt(0.0, north, east));
    EXPECT_FALSE(spiral.getProjection(10.0, 1.0, north, east));
    EXPECT_FALSE(base.getProjection(10.0, 1.0, north, east));
    EXPECT_FALSE(spiral.getEndAzimuth(direction));
    EXPECT_FALSE(base.getEndAzimuth(direction));
}

/// The point at 30 m of a whole entering clothoid of 60 m to R 300, set up afresh.
C2DPoint freshPointAt30() {
    CCurveGeomSpiral fresh;
    EXPECT_TRUE(fresh.setDefinition(60.0, 300.0, true, true));
    return pointAt(fresh, 30.0);
}

// Every setter of the base class changes the law behind the spiral's back; the spiral is valid
// exactly when what they leave can be placed, and a good definition through the base makes it
// valid again.
TEST(CurveGeomSpiral, SetUpsThroughTheBaseClassKeepValidity) {
    // One way to spoil a valid spiral. `law` is the type the spiral is built with, and `define`
    // sees just the base class, so it cannot reach the spiral's own setters.
    struct Row {
        const char* name;
        std::int32_t law;
        std::function<void(CCurveGeomSpiralBase&)> define;
    };
    const auto whole = [](double length, double radius) {
        // The returned function captures by value because `length` and `radius` are gone once
        // `whole` has returned.
        return [=](CCurveGeomSpiralBase& base) { base.setDefinition(length, radius, true, true); };
    };
    // The overflow row sits just past the limit of a double: 1e154 * 1e154 = 1e308 still fits, but
    // pi times that, about 3.14e308, does not.
    const std::vector<Row> rows = {
        {"negative length", kSpiralLawClothoid, whole(-60.0, 300.0)},
        {"length NaN", kSpiralLawClothoid, whole(kNan, 300.0)},
        {"infinite length", kSpiralLawClothoid, whole(kInf, 300.0)},
        {"radius 1e-9", kSpiralLawClothoid, whole(60.0, 1e-9)},
        {"radius 0", kSpiralLawClothoid, whole(60.0, 0.0)},
        {"infinite radius", kSpiralLawClothoid, whole(60.0, kInf)},
        {"pi R L overflows", kSpiralLawClothoid, whole(1e154, 1e154)},
        {"parabola of length 0 and radius NaN", kSpiralLawCubicParabola, whole(0.0, kNan)},
        {"entry forms, leaving, negative length", kSpiralLawClothoid,
         [](CCurveGeomSpiralBase& base) {
             base.setDefinition(-60.0, kLengthFormArcLength, 300.0, kRadiusFormRadius, true, false);
         }},
        {"parameter, negative length", kSpiralLawClothoid,
         [](CCurveGeomSpiralBase& base) { base.setDefinitionByParameter(-60.0, 18000.0, true); }},
        {"parameter 0", kSpiralLawClothoid,
         [](CCurveGeomSpiralBase& base) { base.setDefinitionByParameter(60.0, 0.0, true); }},
        {"partial, negative piece", kSpiralLawClothoid,
         [](CCurveGeomSpiralBase& base) {
             base.setDefinitionPartial(-25.0, 200.0, 100.0, true, true);
         }},
        {"partial, end radius 1e-9", kSpiralLawClothoid,
         [](CCurveGeomSpiralBase& base) {
             base.setDefinitionPartial(25.0, 200.0, 1e-9, true, true);
         }},
        {"reset, then a negative length", kSpiralLawClothoid,
         [](CCurveGeomSpiralBase& base) {
             base.reset();
             base.setDefinition(-60.0, 300.0, true, true);
         }},
        {"resetWithType, then radius 1e-9", kSpiralLawClothoid,
         [](CCurveGeomSpiralBase& base) {
             base.resetWithType(kSpiralLawClothoid);
             base.setDefinition(60.0, 1e-9, true, true);
         }},
        {"makeLaw, then radius 0", kSpiralLawCubicParabola,
         [](CCurveGeomSpiralBase& base) {
             // The spiral of this row starts as a cubic parabola, so the law type is exchanged as
             // well before the bad radius arrives.
             base.makeLaw(kSpiralLawClothoid);
             base.setDefinition(60.0, 0.0, true, true);
         }},
        {"copyFrom a spiral of negative length", kSpiralLawClothoid,
         [](CCurveGeomSpiralBase& base) {
             CCurveGeomSpiralBase other(kSpiralLawClothoid);
             other.setDefinition(-60.0, 300.0, true, true);
             base.copyFrom(other);
         }},
        {"assigned a spiral of radius 1e-9", kSpiralLawClothoid,
         [](CCurveGeomSpiralBase& base) {
             CCurveGeomSpiralBase other(kSpiralLawClothoid);
             other.setDefinition(60.0, 1e-9, true, true);
             base = other;
         }},
    };
    // Taken from a spiral that no row has touched, as the reference for each recovery below.
    const C2DPoint expected = freshPointAt30();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCurveGeomSpiral spiral(row.law);
        CCurveGeomSpiralBase& base = spiral;
        // The spiral has to be valid first: a new one is not valid anyway, and the refusals after
        // `define` would then prove nothing.
        ASSERT_TRUE(spiral.setDefinition(60.0, 300.0, true, true));
        ASSERT_TRUE(spiral.isValid());
        row.define(base);
        expectNoAnswers(spiral);

        // Sets the law type back to the clothoid of the reference point, because the row may have
        // begun with a parabola. The good definition also goes through the base, so validity has
        // to return without any call to the spiral's own setters.
        base.resetWithType(kSpiralLawClothoid);
        ASSERT_TRUE(base.setDefinition(60.0, 300.0, true, true));
        EXPECT_TRUE(spiral.isValid());
        const C2DPoint point = pointAt(spiral, 30.0);
        // Equal to the last bit, not merely close: the same definition has to give the same point
        // whatever came before it.
        EXPECT_EQ(point.x, expected.x);
        EXPECT_EQ(point.y, expected.y);
    }

    // Defined badly here, then well through the base.
    CCurveGeomSpiral spiral;
    spiral.setDefinition(-60.0, 300.0, true, true);
    ASSERT_FALSE(spiral.isValid());
    CCurveGeomSpiralBase& base = spiral;
    // The radius is 18000 / 60 = 300, so this is the reference spiral again, reached by another
    // form.
    ASSERT_TRUE(base.setDefinitionByParameter(60.0, 18000.0, true));
    EXPECT_TRUE(spiral.isValid());
    EXPECT_EQ(pointAt(spiral, 30.0).x, expected.x);
}

// A piece keeps values cut from its law: a law changed under it through the base class, however
// good, leaves a spiral that is not valid until it is defined again as a spiral.
TEST(CurveGeomSpiral, APieceWhoseLawChangesThroughTheBaseIsNotValid) {
    // The piece changed here starts 25 m into a law of 50 m. With a law of only 10 m its length
    // would be 10 - 25 = -15. The other changes leave laws that are good in themselves, and even a
    // mere change of side breaks the tie.
    const std::vector<std::function<void(CCurveGeomSpiralBase&)>> changes = {
        // Shorter than the law distance where the piece starts: the piece's length is negative.
        [](CCurveGeomSpiralBase& base) { base.setDefinition(10.0, 100.0, true, true); },
        [](CCurveGeomSpiralBase& base) { base.setDefinition(60.0, 300.0, true, true); },
        [](CCurveGeomSpiralBase& base) { base.setDefinitionByParameter(60.0, 18000.0, false); },
        [](CCurveGeomSpiralBase& base) { base.setPositive(false); },
        [](CCurveGeomSpiralBase& base) {
            CCurveGeomSpiralBase other(kSpiralLawClothoid);
            other.setDefinition(60.0, 300.0, true, true);
            base = other;
        },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        CCurveGeomSpiral spiral;
        ASSERT_TRUE(spiral.setDefinition(25.0, 200.0, 100.0, true));
        ASSERT_TRUE(spiral.isValid());
        changes[i](spiral);
        expectNoAnswers(spiral);
        // A definition by the spiral's own setter replaces the law and the cut values together,
        // which makes it valid again.
        ASSERT_TRUE(spiral.setDefinition(60.0, 300.0, true, true));
        EXPECT_TRUE(spiral.isValid());
    }

    CCurveGeomSpiral piece;
    ASSERT_TRUE(piece.setDefinition(25.0, 200.0, 100.0, true));
    // A copy keeps the tie; the law alone, copied into the base class, has none.
    CCurveGeomSpiral copy(piece);
    EXPECT_TRUE(copy.isValid());
    // The cast is to a reference, so the call changes `copy` itself; a cast to the base type by
    // value would change a temporary and leave `copy` valid.
    static_cast<CCurveGeomSpiralBase&>(copy).setDefinition(60.0, 300.0, true, true);
    EXPECT_FALSE(copy.isValid());
    CCurveGeomSpiralBase law(piece);
    EXPECT_TRUE(law.isValid());
    // Copied into the base class, the object is the whole law of 50 m and no longer the 25 m
    // piece, so redefining it cannot contradict any cut.
    EXPECT_EQ(law.getTotalLength(), 50.0);
    ASSERT_TRUE(law.setDefinition(60.0, 300.0, true, true));
    EXPECT_TRUE(law.isValid());
    // A whole spiral set up here unties the law again.
    ASSERT_TRUE(copy.setDefinitionByParameter(60.0, 18000.0, true));
    // After a whole set-up there are no cut values left, so a changed law of 50 m is simply taken
    // over.
    static_cast<CCurveGeomSpiralBase&>(copy).setDefinition(50.0, 300.0, true, true);
    EXPECT_TRUE(copy.isValid());
}

// A `radius2` of 0 marks a whole spiral, and only then is `in` read; for a piece the order of the
// radii decides. Law 2 is the cubic parabola.
struct ProjectionCase {
    const char* name;
    double length;
    double radius1;
    double radius2;
    bool in;
    int law;
};

bool define(CCurveGeomSpiral& spiral, const ProjectionCase& c) {
    // The law type comes first because the definitions below do not take it as an argument. Both
    // branches turn right, so positive offsets lie on the inside of the curve.
    spiral.resetWithType(c.law);
    if (c.radius2 == 0.0) {
        return spiral.setDefinition(c.length, c.radius1, true, c.in);
    }
    return spiral.setDefinition(c.length, c.radius1, c.radius2, true);
}

// Points beside the curve, at the places where a refinement that stops early goes wrong, come
// back to their own distance and offset.
TEST(CurveGeomSpiral, ProjectionRoundTripsBesideTheCurve) {
    const ProjectionCase cases[] = {
        {"leaving 60 / 50", 60.0, 50.0, 0.0, false, 1},
        {"entering 40 / 30", 40.0, 30.0, 0.0, true, 1},
        {"leaving 40 / 30", 40.0, 30.0, 0.0, false, 1},
        {"leaving 150 / 200", 150.0, 200.0, 0.0, false, 1},
        {"entering parabola", 80.0, 300.0, 0.0, true, 2},
        {"leaving parabola", 80.0, 300.0, 0.0, false, 2},
        {"piece 500 to 495", 60.0, 500.0, 495.0, true, 1},
        {"piece 495 to 500", 60.0, 495.0, 500.0, true, 1},
        {"piece 400 to 200", 50.0, 400.0, 200.0, true, 1},
        {"piece 100 to 200", 25.0, 100.0, 200.0, true, 1},
        {"parabola piece 900 to 600", 80.0, 900.0, 600.0, true, 2},
    };
    for (const ProjectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCurveGeomSpiral spiral;
        ASSERT_TRUE(define(spiral, c));
        const double length = spiral.getTotalLength();
        // A whole entering spiral has NaN as its start radius; the huge value in its place lets
        // the end radius win.
        const double smallestRadius = std::fmin(
            std::abs(spiral.getEndRadius()),
            std::isnan(spiral.getStartRadius()) ? 1e300 : std::abs(spiral.getStartRadius()));
        for (const double fraction : {0.125, 0.25, 0.5, 0.75}) {
            for (const double shift : {-0.05, -0.003, -1e-4, 0.0, 1e-4, 0.003, 0.05}) {
                for (const double offset : {-100.0, -25.0, -1.0, 0.0, 1.0, 15.0, 25.0}) {
                    // Close to the centre of curvature another point of the curve can be as near,
                    // and the round trip has no single answer. With a smallest radius of 30 the
                    // limit is 24, so offset 25 is left out and 15 stays. Negative offsets lie
                    // outside the curve and are never skipped.
                    if (offset >= 0.8 * smallestRadius) {
                        continue;
                    }
                    // The fractions and shifts keep this between 0.075 and 0.8 of the length, so
                    // the ends of the curve play no part.
                    const double distance = length * (fraction + shift);
                    const C2DPoint point = pointAt(spiral, distance, offset);
                    double foundOffset = 0.0;
                    double foundDistance = 0.0;
                    ASSERT_TRUE(spiral.getProjection(point.x, point.y, foundOffset, foundDistance));
                    EXPECT_NEAR(foundDistance, distance, 1e-8) << distance << " " << offset;
                    // The projection gives the offset without a side, hence the absolute value.
                    EXPECT_NEAR(foundOffset, std::abs(offset), 1e-8) << distance << " " << offset;
                }
            }
        }
    }
}

// Far inside a leaving spiral, where the radius has grown to six times its start value.
TEST(CurveGeomSpiral, ProjectionStaysOnTheCurve) {
    CCurveGeomSpiral spiral;
    ASSERT_TRUE(spiral.setDefinition(60.0, 50.0, true, false));
    // At 50 m the curvature has fallen to 1/50 * 10/60 = 1/300. An offset of 60 is beyond the
    // start radius of 50 but well within the local 300, so a limit taken from the start radius
    // would reject the right foot.
    const C2DPoint inside = pointAt(spiral, 50.0, 60.0);
    double offset = 0.0;
    double distance = 0.0;
    ASSERT_TRUE(spiral.getProjection(inside.x, inside.y, offset, distance));
    EXPECT_NEAR(distance, 50.0, 1e-8);
    EXPECT_NEAR(offset, 60.0, 1e-8);
}

TEST(CurveGeomSpiral, ProjectionAtTheEndsOfAPiece) {
    CCurveGeomSpiral spiral;
    double offset = 0.0;
    double distance = 0.0;
    // The piece's own start point.
    ASSERT_TRUE(spiral.setDefinition(50.0, 400.0, 200.0, true));
    // The law is 100 m long and the piece begins at its middle, so the start is an inner point of
    // the law and must come back as distance 0, not 50.
    ASSERT_TRUE(spiral.getProjection(0.0, 0.0, offset, distance));
    EXPECT_NEAR(distance, 0.0, 1e-9);
    // Behind the start of an entering piece.
    EXPECT_FALSE(spiral.getProjection(-0.5, 0.0, offset, distance));

    // Past the end of a leaving piece, on its end tangent: the end.
    ASSERT_TRUE(spiral.setDefinition(25.0, 100.0, 200.0, true));
    CPlaneAngle endDirection;
    ASSERT_TRUE(spiral.getEndAzimuth(endDirection));
    const C2DPoint beyond =
        endDirection.getPolarPoint(10.0, {spiral.getEndNorth(), spiral.getEndEast()});
    ASSERT_TRUE(spiral.getProjection(beyond.x, beyond.y, offset, distance));
    // The point lies straight ahead of the end, so the foot is the end itself and the offset is
    // the 10 m walked along the tangent.
    EXPECT_NEAR(distance, 25.0, 1e-9);
    EXPECT_NEAR(offset, 10.0, 1e-9);

    // Close radii make the law wind round many times; only the piece counts.
    ASSERT_TRUE(spiral.setDefinition(60.0, 500.0, 495.0, true));
    // The law is 60 * 500 / 5 = 6000 m long and the piece is its last 60 m, so a search along the
    // whole law could settle far from the piece.
    const C2DPoint middle = pointAt(spiral, 30.0);
    ASSERT_TRUE(spiral.getProjection(middle.x, middle.y, offset, distance));
    EXPECT_NEAR(distance, 30.0, 1e-9);
    EXPECT_NEAR(offset, 0.0, 1e-9);
}

// Against the nearest of dense samples, also for points past either end.
TEST(CurveGeomSpiral, ProjectionFindsTheNearestPoint) {
    // The fixed seed gives the same 120 curves and points on each run, so the index in a failure
    // message identifies the case.
    test::Random random(17);
    for (int i = 0; i < 120; ++i) {
        CCurveGeomSpiral spiral(random.integer(1, 2));
        const double length = random.uniform(20.0, 200.0);
        // At least 1.5 times the length, because a cubic parabola cannot be placed when its radius
        // is too small for its length.
        const double radius = length * random.uniform(1.5, 10.0);
        const bool positive = random.sign() > 0.0;
        const int kind = random.integer(0, 2);
        bool defined = false;
        if (kind == 2) {
            // The curvature triples over a third of the length, which makes an entering piece cut
            // from a law of half the length.
            defined = spiral.setDefinition(length / 3.0, radius * 3.0, radius, positive);
        } else {
            defined = spiral.setDefinition(length, radius, positive, kind == 0);
        }
        ASSERT_TRUE(defined) << i;
        const double total = spiral.getTotalLength();
        const double north = random.uniform(-0.3, 1.3) * total;
        const double east = random.uniform(-0.4, 0.4) * total;
        double offset = 0.0;
        double distance = 0.0;
        if (!spiral.getProjection(north, east, offset, distance)) {
            // Only a partial entering spiral refuses, and only points behind its start.
            EXPECT_TRUE(kind == 2 && north < 0.0) << i;
            continue;
        }
        double nearest = 1e300;
        // On the longest curve, 200 m, the samples are 1 cm apart.
        for (int k = 0; k <= 20000; ++k) {
            const C2DPoint on = pointAt(spiral, total * k / 20000.0);
            nearest = std::fmin(nearest, std::hypot(on.x - north, on.y - east));
        }
        // One-sided, as a sample can never be nearer than the true foot; the millimetre is slack
        // for the comparison.
        EXPECT_LE(offset, nearest + 0.001) << i;
        const C2DPoint foot = pointAt(spiral, distance);
        // Ties the two results together: an offset that is too small would pass the check above,
        // but not the distance measured to its own foot.
        EXPECT_NEAR(std::hypot(foot.x - north, foot.y - east), offset, 1e-7) << i;
    }
}

// The turn of a piece that starts after the law has turned past a half circle.
TEST(CurveGeomSpiral, DistanceAtAzimuthOfAWoundPiece) {
    CCurveGeomSpiral spiral;
    // The law is 60 * 100 / 8 = 750 m long and the piece starts at 690 m, where it has turned by
    // 690^2 / (2 * 92 * 750) = 3.45 rad, more than pi.
    ASSERT_TRUE(spiral.setDefinition(60.0, 100.0, 92.0, true));
    for (const double distance : {5.0, 30.0, 59.0}) {
        // The angle passed on is the turn since the piece's start, not the turn of the law, so a
        // result wrapped at a half circle would miss the distance.
        const double turned = spiral.GetDirectionDegAt(distance) - spiral.GetDirectionDegAt(0.0);
        EXPECT_NEAR(spiral.getDistanceAtAzimuth(CPlaneAngle(turned)), distance, 1e-9);
    }
}

} // namespace
} // namespace zem_math
