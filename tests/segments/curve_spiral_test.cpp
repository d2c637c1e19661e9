/*
 * Tests clothoid segments against an independent reference: the heading is integrated numerically
 * in the spiral's own frame, and the result is moved to the tested placement and compared with the
 * segment's points. Offset points are then sent back through the station and offset search, which
 * must recover the inputs. Further tests cover points past the end, what copying and assignment
 * carry over, and bounding boxes against dense samples. In the shared case table a radius of 0
 * stands for the straight, and the turn direction is a separate flag.
 */
#include <zemmath/segments/curves/curve_spiral.h>

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <gtest/gtest.h>

#include "../support/placement.h"
#include <cmath>
#include <memory>

namespace zem_math {
namespace {

constexpr double kPiValue = 3.141592653589793;

/// The clothoid point at `distance` by quadrature of its heading, in its own frame: `curvature0`
/// at the start, changing by `rate` per metre.
C2DPoint clothoidByQuadrature(double curvature0, double rate, double distance) {
    // Curvature is curvature0 + rate * s, and heading is its integral. For the 80 m entry to
    // radius 300 the rate is 1 / 300 / 80, so the heading at the end is 80 / (2 * 300) = 0.133
    // rad.
    const auto heading = [&](double s) { return curvature0 * s + rate * s * s / 2.0; };
    using Rule = boost::math::quadrature::gauss_kronrod<double, 61>;
    // Heading 0 points north, so the cosine gives the north part and the sine the east part.
    const double north =
        Rule::integrate([&](double s) { return std::cos(heading(s)); }, 0.0, distance, 8, 1e-15);
    const double east =
        Rule::integrate([&](double s) { return std::sin(heading(s)); }, 0.0, distance, 8, 1e-15);
    return {north, east};
}

struct SpiralCase {
    const char* name;
    double length;
    double startRadius; ///< 0: the straight.
    double endRadius;
    // True turns right, towards growing east when heading north.
    bool positive;
};

bool define(CCurveSpiral& spiral, const SpiralCase& c) {
    return spiral.getCurveGeom().setDefinition(c.length, c.startRadius, c.endRadius, c.positive);
}

// Radius 0 must be caught before the division, as it means curvature 0. A left turn of radius 200
// gives -0.005.
double curvatureOf(double radius, bool positive) {
    return radius == 0.0 ? 0.0 : (positive ? 1.0 : -1.0) / radius;
}

const SpiralCase kCases[] = {
    {"entering", 80.0, 0.0, 300.0, true},
    {"entering left", 80.0, 0.0, 300.0, false},
    {"leaving", 80.0, 300.0, 0.0, true},
    {"leaving left", 120.0, 40.0, 0.0, false},
    {"partial entering", 60.0, 1000.0, 200.0, true},
    {"partial leaving", 60.0, 200.0, 1000.0, false},
    {"short sharp", 10.0, 0.0, 5.0, true},
    {"close radii", 60.0, 500.0, 495.0, true},
};

// Points and offsets of placed clothoids against quadrature of the heading, and back through the
// station and offset, at the origin and on the grid, turned.
TEST(CurveSpiral, PointsAgainstQuadratureAndRoundTrip) {
    for (const SpiralCase& c : kCases) {
        for (const test::Placement& placement : test::kPlacements) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << placement.name);
            CCurveSpiral spiral;
            ASSERT_TRUE(define(spiral, c));
            const auto start = placement.at<C2DPoint>(0.0, 0.0);
            spiral.setPlacementDeg(start.x, start.y, placement.turnDegrees);
            const double k0 = curvatureOf(c.startRadius, c.positive);
            // Signed curvatures make one formula serve entering, leaving and left-hand cases: from
            // -1/200 to -1/1000 over 60 m the rate is 0.004 / 60, positive although the curve
            // turns left.
            const double rate = (curvatureOf(c.endRadius, c.positive) - k0) / c.length;
            for (const double fraction : {0.0, 0.125, 0.25 + 1e-4, 0.5 - 0.003, 0.75, 1.0}) {
                const double distance = fraction * c.length;
                const C2DPoint local = clothoidByQuadrature(k0, rate, distance);
                const auto expected = placement.at<C2DPoint>(local.x, local.y);
                C2DPoint point;
                ASSERT_TRUE(spiral.getPointAt(distance, point));
                EXPECT_NEAR(point.x, expected.x, 1e-8) << distance;
                EXPECT_NEAR(point.y, expected.y, 1e-8) << distance;

                const double smallest = std::fmin(c.startRadius == 0.0 ? 1e9 : c.startRadius,
                                                  c.endRadius == 0.0 ? 1e9 : c.endRadius);
                for (const double offset : {-100.0, -7.5, 0.0, 3.0, 25.0}) {
                    // Only offsets towards the centre of curvature are limited. Near or past that
                    // centre a point can have another foot on the spiral, and the round trip would
                    // no longer be unique. With radius 5 to the right the limit is 4, so 3 is
                    // tested and 25 is skipped; -100 lies on the outer side and stays.
                    if (offset * (c.positive ? 1.0 : -1.0) > 0.8 * smallest) {
                        continue;
                    }
                    ASSERT_TRUE(spiral.getPointAtOffset(distance, offset, point));
                    double foundDistance = 0.0;
                    double foundOffset = 0.0;
                    ASSERT_TRUE(spiral.getStationOffset(point, foundDistance, foundOffset))
                        << distance << " " << offset;
                    EXPECT_NEAR(foundDistance, distance, 1e-8) << offset;
                    EXPECT_NEAR(foundOffset, offset, 1e-8) << distance;
                }
            }
        }
    }
}

TEST(CurveSpiral, RefusesAPointBeyondItsEnd) {
    CCurveSpiral spiral;
    // This overload takes one radius and the turn flag; the last argument, false, makes the spiral
    // leave the curve, with radius 50 at its start.
    ASSERT_TRUE(spiral.getCurveGeom().setDefinition(60.0, 50.0, true, false));
    CPlaneAngle end;
    ASSERT_TRUE(spiral.getEndAzimuth(end));
    // Continuing 5 m along the end tangent puts the point straight ahead of the end, where no
    // perpendicular foot lies within the 60 m.
    const C2DPoint beyond = end.getPolarPoint(5.0, spiral.getEndPoint());
    double distance = 0.0;
    double offset = 0.0;
    EXPECT_FALSE(spiral.getStationOffset(beyond, distance, offset));
    // Beside a leaving spiral, where a refinement that stops early misses the foot.
    C2DPoint beside;
    ASSERT_TRUE(spiral.getPointAtOffset(45.05, 15.0, beside));
    ASSERT_TRUE(spiral.getStationOffset(beside, distance, offset));
    EXPECT_NEAR(distance, 45.05, 1e-8);
    EXPECT_NEAR(offset, 15.0, 1e-8);
    double ignored = 0.0;
    // The same point has a valid station and offset, but it lies 15 m to the side, so the query
    // for a distance along the curve refuses it.
    EXPECT_FALSE(spiral.getDistanceTo(beside, ignored));
}

TEST(CurveSpiral, CopiesAreTolerantAndKeepTheirShape) {
    CCurveSpiral spiral;
    ASSERT_TRUE(spiral.getCurveGeom().setDefinition(25.0, 200.0, 100.0, true));
    spiral.setPlacementDeg(10.0, 20.0, 33.0);
    spiral.setRangeMode(ESegmentBounds::kUnbounded);
    spiral.setOptionalValue(TOptional<double>(4.5));
    const CCurveSpiral copy(spiral);
    // Copy construction falls back to the tolerant range mode, while the assignment below carries
    // the unbounded mode over. The optional value and the shape survive the copy.
    EXPECT_EQ(copy.getRangeMode(), ESegmentBounds::kTolerant);
    EXPECT_EQ(copy.getEndNorth(), spiral.getEndNorth());
    ASSERT_TRUE(copy.getOptionalValue().isSet());
    EXPECT_EQ(copy.getOptionalValue().get(), 4.5);
    EXPECT_EQ(copy.getSignedRadius(), 200.0);
    EXPECT_EQ(copy.getEndRadius(), 100.0);
    // The squared parameter is length over curvature change: 25 / (1/100 - 1/200) = 5000, the same
    // as the 50 m a full spiral from the straight would need, times 100.
    EXPECT_DOUBLE_EQ(copy.getSpiralParameter(), std::sqrt(50.0 * 100.0));

    CCurveSpiral assigned;
    assigned = spiral;
    EXPECT_EQ(assigned.getRangeMode(), ESegmentBounds::kUnbounded);
    CCurveSpiral& same = spiral;
    // Assigning through the reference is a self-assignment, which must leave the spiral usable.
    spiral = same;
    EXPECT_TRUE(spiral.isValid());
    const std::unique_ptr<CCurveSpiral> clone(spiral.clone());
    EXPECT_EQ(clone->getEndEast(), spiral.getEndEast());
    EXPECT_EQ(CGenericSpiral::castFrom(clone.get()), clone.get());
    EXPECT_STREQ(clone->getTypeName(), "CCurveSpiral");
}

// The box holds every point of the spiral, also for a piece whose law has turned past a half
// circle before it starts.
TEST(CurveSpiral, BoundingBoxHoldsDenseSamples) {
    for (const double rotation : {-18.0, 0.0, 45.0, 137.0, 250.0}) {
        // The wound piece continues a spiral that would have begun 690 m earlier on the straight,
        // so its law has already turned 690 / 200 = 3.45 rad at the start. The loop turns 300 / 80
        // = 3.75 rad, so its extremes can lie between its ends.
        for (const SpiralCase& c : {SpiralCase{"wound piece", 60.0, 100.0, 92.0, true},
                                    SpiralCase{"loop", 300.0, 0.0, 40.0, false},
                                    SpiralCase{"entering", 80.0, 0.0, 300.0, true}}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << rotation);
            CCurveSpiral spiral;
            ASSERT_TRUE(define(spiral, c));
            spiral.setPlacementDeg(5400000.0, 500000.0, rotation);
            const C2DMinMaxBox box = spiral.getBoundingBox();
            double lowNorth = 1e300;
            double lowEast = 1e300;
            double highNorth = -1e300;
            double highEast = -1e300;
            // The loop is sampled every 15 mm, so an extreme lies at most 7.5 mm from a sample. At
            // radius 40 that hides about 0.0075 * 0.0075 / 80 = 7e-7 m, which fits the 1e-6
            // tolerance below.
            for (int i = 0; i <= 20000; ++i) {
                C2DPoint point;
                ASSERT_TRUE(spiral.getPointAt(c.length * i / 20000.0, point));
                lowNorth = std::fmin(lowNorth, point.x);
                lowEast = std::fmin(lowEast, point.y);
                highNorth = std::fmax(highNorth, point.x);
                highEast = std::fmax(highEast, point.y);
            }
            EXPECT_NEAR(box.getBottomLeft().x, lowNorth, 1e-6);
            EXPECT_NEAR(box.getBottomLeft().y, lowEast, 1e-6);
            EXPECT_NEAR(box.getTopRight().x, highNorth, 1e-6);
            EXPECT_NEAR(box.getTopRight().y, highEast, 1e-6);
            // These checks are one-sided and tighter: the box may reach slightly past the samples,
            // but may not cut into them by more than 1e-8, which leaves room for rounding at
            // northings of millions of metres.
            EXPECT_LE(box.getBottomLeft().x, lowNorth + 1e-8);
            EXPECT_LE(box.getBottomLeft().y, lowEast + 1e-8);
            EXPECT_GE(box.getTopRight().x, highNorth - 1e-8);
            EXPECT_GE(box.getTopRight().y, highEast - 1e-8);
        }
    }
}

} // namespace
} // namespace zem_math
