/*
 * Builds tangent lines between two circles and checks them by their geometry, not by stored
 * coordinates: each end must lie on its circle and the whole line must keep one radius from each
 * centre. The side on which the centres fall tells inner tangents from outer ones. Further cases
 * cover circles without the requested tangent, where the result code names the missing sort.
 */
#include <zemmath/cogo/lines/circle_tangents.h>

#include <gtest/gtest.h>

#include "../../support/placement.h"
#include <cmath>

namespace zem_math {
namespace {

/// Distance of `p` from the infinite line through `out`.
double distanceFromLine(const TLine& line, const C2DPoint& p) {
    // The cross product is the area of a parallelogram on the line's segment, and dividing by the
    // segment's length leaves the height. The two ends must differ, or this divides by zero.
    const C2DPoint along = line.getEndPoint() - line.getStartPoint();
    return std::abs(crossProduct(along, p - line.getStartPoint())) / along.getLength();
}

TEST(CircleTangents, AllFourTangentsTouchBothCircles) {
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        const TCircle first(1.0, placement.at<C2DPoint>(0.0, 0.0));
        const TCircle second(2.0, placement.at<C2DPoint>(10.0, 0.0));
        for (int kind = 0; kind <= 3; ++kind) {
            TLine line;
            ASSERT_EQ(getLineTangentToCircles(line, first, second, kind), kTangentFound) << kind;
            EXPECT_NEAR(C2DPoint::getDistance(line.getStartPoint(), first.getCentre()), 1.0, 1e-9);
            EXPECT_NEAR(C2DPoint::getDistance(line.getEndPoint(), second.getCentre()), 2.0, 1e-9);
            EXPECT_NEAR(distanceFromLine(line, first.getCentre()), 1.0, 1e-9);
            EXPECT_NEAR(distanceFromLine(line, second.getCentre()), 2.0, 1e-9);
            // Inner tangents separate the centres, outer ones do not.
            const C2DPoint along = line.getEndPoint() - line.getStartPoint();
            const double side1 = crossProduct(along, first.getCentre() - line.getStartPoint());
            const double side2 = crossProduct(along, second.getCentre() - line.getStartPoint());
            // Cross products of opposite sign put the centres on opposite sides, so a negative
            // product marks an inner tangent. Kinds 1 and 2 are the inner ones, 0 and 3 the outer.
            EXPECT_EQ(side1 * side2 < 0.0, kind == 1 || kind == 2) << kind;
        }
    }
}

TEST(CircleTangents, EqualCirclesAndMissingTangents) {
    const TCircle first(1.0, C2DPoint(0.0, 0.0));
    const TCircle second(1.0, C2DPoint(4.0, 0.0));
    for (const int kind : {0, 3}) {
        TLine line;
        ASSERT_EQ(getLineTangentToCircles(line, first, second, kind), kTangentFound);
        // With equal radii the outer tangents run parallel to the line of centres and are as long
        // as the centres are apart.
        EXPECT_NEAR(line.getTotalLength(), 4.0, 1e-12);
        EXPECT_NEAR(line.getEndPoint().y - line.getStartPoint().y, 0.0, 1e-12);
    }
    TLine untouched(C2DPoint(7.0, 7.0), C2DPoint(8.0, 8.0));
    const TCircle overlapping(2.0, C2DPoint(3.0, 0.0));
    // The centres are 3 apart and the radii add up to 3, so the circles just touch. This limit
    // already counts as having no inner tangent.
    EXPECT_EQ(getLineTangentToCircles(untouched, first, overlapping, 1), kNoInnerTangent);
    EXPECT_EQ(getLineTangentToCircles(untouched, first, overlapping, 2), kNoInnerTangent);
    const TCircle inside(0.5, C2DPoint(0.1, 0.0));
    EXPECT_EQ(getLineTangentToCircles(untouched, first, inside, 0), kNoOuterTangent);
    EXPECT_EQ(getLineTangentToCircles(untouched, first, inside, 3), kNoOuterTangent);
    EXPECT_EQ(getLineTangentToCircles(untouched, first, first, 0), kNoOuterTangent);
    EXPECT_EQ(getLineTangentToCircles(untouched, first, first, 1), kNoInnerTangent);
    // A kind outside 0 to 3 is reported with the code for a missing outer tangent.
    EXPECT_EQ(getLineTangentToCircles(untouched, first, second, 7), kNoOuterTangent);
    EXPECT_EQ(untouched.getStartPoint().x, 7.0);
}

} // namespace
} // namespace zem_math
