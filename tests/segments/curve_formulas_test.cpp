/*
 * Checks the free functions that convert between the radius, degree of curve, deflection in
 * degrees, arc length and other measures of a circular curve, then a polar point and some segment
 * distances. Input without a solution mostly answers 0, whereas the tangent and external forms
 * answer NaN at a half turn. The dispatchers choose a conversion by an integer code, and the round
 * trips run through them. Expected values come from closed formulas or small figures that can be
 * worked by hand.
 */
#include <zemmath/segments/curves/curve_formulas.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(CurveFormulas, DegreeOfCurveAtItsLimits) {
    // The arc degree is the deflection over an arc of 100 m, so R = 100 * 180 / pi for one degree.
    EXPECT_DOUBLE_EQ(RadiusFromArcDegree(1.0), 5729.5779513082325);
    EXPECT_DOUBLE_EQ(ArcDegreeFromRadius(5729.5779513082325), 1.0);
    EXPECT_EQ(RadiusFromArcDegree(0.0), 0.0);
    EXPECT_EQ(RadiusFromArcDegree(-2.0), 0.0);
    EXPECT_EQ(ArcDegreeFromRadius(-10.0), 0.0);
    // The chord degree satisfies R = 50 / sin(D / 2). Its largest value, 180, belongs to the
    // smallest radius that can span a 100 m chord, 50 m.
    EXPECT_EQ(RadiusFromChordDegree(180.0), 50.0);
    EXPECT_EQ(RadiusFromChordDegree(181.0), 0.0);
    EXPECT_DOUBLE_EQ(ChordDegreeFromRadius(50.0), 180.0);
    // Just below 50 the sine would come out above 1 and have no angle, so the result is held at
    // exactly 180. At 49 the radius is really too small and the answer is 0.
    EXPECT_EQ(ChordDegreeFromRadius(50.0 - 5e-13), 180.0);
    EXPECT_EQ(ChordDegreeFromRadius(49.0), 0.0);
    // The chord of the degree of curve is 100 m.
    EXPECT_NEAR(ChordFromDelta(ChordDegreeFromRadius(300.0), 300.0), 100.0, 1e-11);
}

TEST(CurveFormulas, SpecialValuesOfTheDeflectionForms) {
    EXPECT_DOUBLE_EQ(DeltaFromChord(100.0, 50.0), 180.0);
    // The deflection takes the sign of the chord. A chord longer than the diameter, such as 150 on
    // radius 50, gives 0.
    EXPECT_EQ(DeltaFromChord(-100.0, 50.0), -180.0);
    EXPECT_EQ(DeltaFromChord(150.0, 50.0), 0.0);
    EXPECT_EQ(DeltaFromChord(10.0, 0.0), 0.0);
    // At a half turn the end tangents are parallel and never meet. The NaN band reaches at least
    // 0.000005 degrees to either side, for both signs.
    EXPECT_TRUE(std::isnan(TangentFromDelta(180.0, 100.0)));
    EXPECT_TRUE(std::isnan(TangentFromDelta(-179.999995, 100.0)));
    EXPECT_TRUE(std::isnan(ExternalFromDelta(180.000005, 100.0)));
    EXPECT_NEAR(TangentFromDelta(90.0, 100.0), 100.0, 1e-12);
    EXPECT_EQ(DeltaFromArcLength(50.0, -100.0), 0.0);
    // The arc length keeps the sign of the radius, while the opposite conversion above answers 0
    // for a negative one.
    EXPECT_NEAR(ArcLengthFromDelta(90.0, -100.0), -157.07963267948966, 1e-12);
    // 2 atan(-1) is -90 degrees, which is returned as 270.
    EXPECT_DOUBLE_EQ(DeltaFromTangent(100.0, -100.0), 270.0);
    // A middle ordinate cannot exceed the diameter: 1 - 300 / 100 = -2 is no cosine.
    EXPECT_EQ(DeltaFromMiddleOrdinate(300.0, 100.0), 0.0);
    // L = A * A / |R| = 10000 / 200 = 50. The signs of radius and length are dropped here and in
    // the next form.
    EXPECT_EQ(SpiralLengthFromParameter(100.0, -200.0), 50.0);
    EXPECT_EQ(SpiralParameterFromLength(-50.0, 200.0), 100.0);
    EXPECT_EQ(SpiralRadiusFromParameter(100.0, 0.0), 0.0);
}

TEST(CurveFormulas, DispatchersFollowTheCodes) {
    // Codes 5 and 6 have no radius conversion and give 0, while 0, 4 and the unknown 9 hand the
    // value back unchanged.
    EXPECT_EQ(RadiusFromCurveParam(300.0, 5), 0.0);
    EXPECT_EQ(CurveParamFromRadius(300.0, 6), 0.0);
    EXPECT_EQ(RadiusFromCurveParam(300.0, 0), 300.0);
    EXPECT_EQ(RadiusFromCurveParam(300.0, 4), 300.0);
    EXPECT_EQ(RadiusFromCurveParam(300.0, 9), 300.0);
    EXPECT_EQ(ArcLengthFromCurveParam(25.0, 300.0, 8), 25.0);
    // Code 6 is the spiral parameter, sqrt(|L| |R|), so a negative length still has a value.
    EXPECT_EQ(CurveParamFromArcLength(-60.0, 300.0, 6), std::sqrt(60.0 * 300.0));
    EXPECT_EQ(CurveParamFromArcLength(60.0, -300.0, 3), 0.0);
    EXPECT_TRUE(IsValidRadiusType(4));
    EXPECT_FALSE(IsValidRadiusType(5));
    EXPECT_TRUE(IsValidCurveParamType(7));
    EXPECT_FALSE(IsValidCurveParamType(0));
}

// Every form of a length goes to the deflection and back, for radii and deflections across the
// range in which the formulas hold.
TEST(CurveFormulas, EveryLengthFormRoundTrips) {
    for (const double radius : {1.0, 37.5, 300.0, 10000.0}) {
        for (const double delta : {1.0, 29.7, 90.0, 143.0, 179.0}) {
            SCOPED_TRACE(testing::Message() << "R " << radius << ", delta " << delta);
            const double length = ArcLengthFromDelta(delta, radius);
            for (const int form : {1, 2, 3, 4, 5, 7}) {
                const double value = CurveParamFromArcLength(length, radius, form);
                // The tolerance scales with the length, which runs from about 0.017 m to about 31
                // km over these cases.
                EXPECT_NEAR(ArcLengthFromCurveParam(value, radius, form), length, 1e-11 * length)
                    << "form " << form;
            }
            for (const int form : {2, 3}) {
                const double value = CurveParamFromRadius(radius, form);
                // A chord degree of 0 means that the radius is below 50 m, as with 1 and 37.5, so
                // there is no way back.
                if (value != 0.0 && value != 180.0) {
                    EXPECT_NEAR(RadiusFromCurveParam(value, form), radius, 1e-11 * radius);
                }
            }
        }
    }
}

// The exported conversions between the arc length and the other defining values, against the
// plane geometry of a curve of radius 100 m and deflection 60 degrees.
TEST(CurveFormulas, ArcLengthFormsMatchTheCurveGeometry) {
    const double radius = 100.0;
    // A turn of 60 degrees on 100 m is 104.72 m long. The table then expects a chord of 100, a
    // tangent of 57.74, a middle ordinate of 13.40 and an external of 15.47.
    const double length = radius * std::acos(-1.0) / 3.0;
    const double half = std::acos(-1.0) / 6.0;
    struct Form {
        const char* name;
        double (*fromLength)(double, double);
        double (*toLength)(double, double);
        double value;
    };
    const Form forms[] = {
        {"chord", ChordFromArcLength, ArcLengthFromChord, 2.0 * radius * std::sin(half)},
        {"tangent", TangentFromArcLength, ArcLengthFromTangent, radius * std::tan(half)},
        {"middle ordinate", MiddleOrdinateFromArcLength, ArcLengthFromMiddleOrdinate,
         radius * (1.0 - std::cos(half))},
        {"external", ExternalFromArcLength, ArcLengthFromExternal,
         radius / std::cos(half) - radius},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        EXPECT_NEAR(form.fromLength(length, radius), form.value, 1e-11);
        EXPECT_NEAR(form.toLength(form.value, radius), length, 1e-11);
        // A left-hand radius has no deflection, so every value is 0.
        EXPECT_EQ(form.fromLength(length, -radius), 0.0);
    }
    EXPECT_EQ(ArcLengthFromChord(150.0, 50.0), 0.0);
    // This length is a half turn, where the tangents do not meet.
    EXPECT_TRUE(std::isnan(TangentFromArcLength(radius * std::acos(-1.0), radius)));
    EXPECT_TRUE(std::isnan(ExternalFromArcLength(radius * std::acos(-1.0), radius)));
    EXPECT_TRUE(IsValidChordRadius(50.0 - 5e-13));
    EXPECT_FALSE(IsValidChordRadius(49.999));
}

TEST(CurveFormulas, PolarPointTakesEastFirst) {
    double east = 0.0;
    double north = 0.0;
    // The angles add up to azimuth 90, so all 10 m go into the east; swapped axes would put them
    // into the north.
    PolarPoint(500000.0, 5400000.0, 10.0, 30.0, 60.0, &east, &north);
    EXPECT_NEAR(east, 500010.0, 1e-9);
    EXPECT_NEAR(north, 5400000.0, 1e-9);
}

TEST(CurveFormulas, SpatialSegmentHelpers) {
    const TCartesianVector3 origin;
    const TCartesianVector3 unitX(1.0, 0.0, 0.0);
    // The sevens show that a failed call leaves the output untouched. Two equal points give no
    // direction to extend.
    TCartesianVector3 out(7.0, 7.0, 7.0);
    EXPECT_FALSE(ExtendLine3D(unitX, unitX, 2.0, &out));
    EXPECT_EQ(out, TCartesianVector3(7.0, 7.0, 7.0));
    EXPECT_TRUE(ExtendLine3D(origin, unitX, 2.0, &out));
    EXPECT_EQ(out, TCartesianVector3(3.0, 0.0, 0.0));

    EXPECT_EQ(SquaredLength3D({1.0, 2.0, 2.0}), 9.0);
    const TCartesianVector3 b(10.0, 0.0, 0.0);
    // The foot is held to the segment: this point is 3 past the end and 4 aside, so 9 + 16 = 25.
    EXPECT_DOUBLE_EQ(SquaredDistanceToSegment3D(origin, b, {13.0, 4.0, 0.0}), 25.0);
    EXPECT_DOUBLE_EQ(SquaredDistanceToSegment3D(origin, b, {-3.0, 0.0, 4.0}), 25.0);
    EXPECT_DOUBLE_EQ(SquaredDistanceToSegment3D(origin, b, {5.0, 3.0, 4.0}), 25.0);
    // A segment of zero length is measured as a single point.
    EXPECT_DOUBLE_EQ(SquaredDistanceToSegment3D(unitX, unitX, {1.0, 3.0, 4.0}), 25.0);
    // Near the grid the tiny cross terms of the projection must not snap to zero.
    EXPECT_NEAR(SquaredDistanceToSegment2D({5400000.0, 500000.0}, {5400010.0, 500000.0},
                                           {5400005.0, 500000.000001}),
                1e-12, 1e-15);

    // The tolerance is inclusive: a distance of exactly 0.5 still counts as near.
    EXPECT_TRUE(IsPointNearSegment3D(origin, b, {5.0, 0.0, 0.5}, 0.5));
    EXPECT_FALSE(IsPointNearSegment3D(origin, b, {5.0, 0.0, 0.6}, 0.5));
    EXPECT_FALSE(IsPointNearSegment3D(origin, b, {5.0, -2.0, 0.0}, 1.0));
    EXPECT_TRUE(IsPointNearSegment3D(&origin, &b, &unitX, 0.0));
}

} // namespace
} // namespace zem_math
