/*
 * Tests calcSvdFit, which fits a 4 by 4 transform to pairs of 3D vectors in the plan, in space, or
 * in plan and height apart. Known similarities produce the targets, and the fitted matrix is then
 * applied to the sources and to a point outside the fit, which shows a wrong handedness that the
 * sources can hide. Further tests fix closed-form values, and the status codes of failures that
 * must not write the result.
 */
#include <zemmath/areas/fits/svd_fit.h>
#include <zemmath/foundation/points/point_2d.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace zem_math {
namespace {

using Matrix16 = std::array<double, 16>;

// Reads the matrix row by row, with the translation in elements 3, 7 and 11. The last row is left
// out, so the result is right only while that row is 0, 0, 0, 1.
TCartesianVector3 apply(const Matrix16& m, const TCartesianVector3& p) {
    return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3],
            m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
            m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
}

/// A similarity about `origin`: target = origin' + scale R (p - origin).
struct Similarity {
    Eigen::Matrix3d rotation;
    double scale;
    // Turn and scale act about this point. Taken near the data, it makes large coordinates cancel
    // before the multiplication.
    Eigen::Vector3d origin;
    Eigen::Vector3d shift;
    TCartesianVector3 map(const TCartesianVector3& p) const {
        // The result needs a real Vector3d and not auto, because an Eigen expression would keep
        // references to temporaries that end with the statement.
        const Eigen::Vector3d v =
            origin + shift + scale * rotation * (Eigen::Vector3d(p.x, p.y, p.z) - origin);
        return {v.x(), v.y(), v.z()};
    }
};

// Turns about the vertical, then in space also tilts by up to 1 radian about (1, 2, 3). Plan cases
// get no tilt and no upward shift, so with an origin height of 0 a source at z = 0 keeps z = 0.
Similarity randomSimilarity(test::Random& random, const Eigen::Vector3d& origin, bool spatial) {
    const double turn = random.uniform(-3.0, 3.0);
    Eigen::Matrix3d rotation = Eigen::AngleAxisd(turn, Eigen::Vector3d::UnitZ()).toRotationMatrix();
    if (spatial) {
        rotation = Eigen::AngleAxisd(random.uniform(-1, 1), Eigen::Vector3d(1, 2, 3).normalized()) *
                   rotation;
    }
    const double scale = random.uniform(0.5, 2.0);
    // The shifts are drawn into locals because the evaluation order of constructor arguments is
    // unspecified, and the seeded sequence would then depend on the compiler.
    const double shiftNorth = random.uniform(-100, 100);
    const double shiftEast = random.uniform(-100, 100);
    const double shiftUp = spatial ? random.uniform(-10, 10) : 0.0;
    return {rotation, scale, origin, Eigen::Vector3d(shiftNorth, shiftEast, shiftUp)};
}

void expectMaps(const Matrix16& m, const Similarity& exact, const TCartesianVector3& p,
                double tolerance) {
    const TCartesianVector3 expected = exact.map(p);
    const TCartesianVector3 got = apply(m, p);
    EXPECT_NEAR(got.x, expected.x, tolerance);
    EXPECT_NEAR(got.y, expected.y, tolerance);
    EXPECT_NEAR(got.z, expected.z, tolerance);
}

// Exact similarities at every placement, in the plan and in space: every target and a point that
// took no part come back.
TEST(calcSvdFit, ReproducesExactSimilarities) {
    test::Random random(71161);
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        for (const int mode : {kSvdFitPlan, kSvdFitSpace}) {
            const Eigen::Vector3d origin(placement.originNorth, placement.originEast,
                                         mode == kSvdFitPlan ? 0.0 : 100.0);
            const Similarity exact = randomSimilarity(random, origin, mode == kSvdFitSpace);
            std::vector<TVectorPair3> pairs;
            for (int i = 0; i < 6; ++i) {
                const double north = random.uniform(0, 100);
                const double east = random.uniform(0, 100);
                const C2DPoint plan = placement.at<C2DPoint>(north, east);
                const TCartesianVector3 source(plan.x, plan.y,
                                               mode == kSvdFitPlan ? 0.0 : random.uniform(90, 110));
                pairs.push_back({source, exact.map(source)});
            }
            Matrix16 m{};
            ASSERT_EQ(calcSvdFit(mode, pairs, m.data()), kSvdFitMade);
            EXPECT_EQ(m[15], 1.0);
            for (const TVectorPair3& pair : pairs) {
                expectMaps(m, exact, pair.source, 1e-7);
            }
            // (-50, 150) lies outside the 100 by 100 square of the sources, so an error in turn or
            // scale grows here.
            const C2DPoint outside = placement.at<C2DPoint>(-50.0, 150.0);
            expectMaps(m, exact, {outside.x, outside.y, mode == kSvdFitPlan ? 0.0 : 95.0}, 1e-7);
        }
    }
}

// Three pairs in space, and collinear points in the plan, leave the handedness to rounding: the
// fit must still be the proper similarity, which only a point outside the fit shows.
TEST(calcSvdFit, UndeterminedHandednessGivesTheProperRotation) {
    // Mirroring in the plane of three points, or in the line of collinear ones, moves none of the
    // sources, so a mirrored fit meets the targets equally well.
    test::Random random(71162);
    for (int trial = 0; trial < 40; ++trial) {
        const bool spatial = trial % 2 == 0;
        const Eigen::Vector3d origin(test::kGridNorth, test::kGridEast, spatial ? 50.0 : 0.0);
        const Similarity exact = randomSimilarity(random, origin, spatial);
        std::vector<TVectorPair3> pairs;
        const double bearing = random.uniform(0, 6.28);
        for (int i = 0; i < 3 + trial % 3; ++i) {
            TCartesianVector3 source;
            if (spatial) {
                source = {origin.x() + random.uniform(-50, 50),
                          origin.y() + random.uniform(-50, 50), origin.z() + random.uniform(-5, 5)};
            } else {
                // Steps of 10 with at most 5 added keep neighbours at least 5 apart, so no two
                // points coincide.
                const double along = 10.0 * i + random.uniform(0, 5);
                source = {origin.x() + along * std::cos(bearing),
                          origin.y() + along * std::sin(bearing), 0.0};
            }
            pairs.push_back({source, exact.map(source)});
        }
        // Cut back to three, since a fourth point off their plane would settle the handedness.
        if (spatial) {
            pairs.resize(3);
        }
        Matrix16 m{};
        ASSERT_EQ(calcSvdFit(spatial ? kSvdFitSpace : kSvdFitPlan, pairs, m.data()), kSvdFitMade);
        const TCartesianVector3 outside(origin.x() + 30.0, origin.y() - 20.0,
                                        spatial ? origin.z() + 15.0 : 0.0);
        SCOPED_TRACE(trial);
        expectMaps(m, exact, outside, 1e-6);
    }
}

// Four points that are not on one line settle the handedness, here as a reflection of y into -y.
// Forcing a proper rotation on such data would break the fit.
TEST(calcSvdFit, ClearlyMirroredDataStayMirrored) {
    std::vector<TVectorPair3> pairs;
    for (const C2DPoint& p : {C2DPoint(0, 0), C2DPoint(10, 0), C2DPoint(0, 20), C2DPoint(7, 9)}) {
        pairs.push_back({{p.x, p.y, 0.0}, {p.x, -p.y, 0.0}});
    }
    Matrix16 m{};
    ASSERT_EQ(calcSvdFit(kSvdFitPlan, pairs, m.data()), kSvdFitMade);
    EXPECT_NEAR(m[0], 1.0, 1e-12);
    EXPECT_NEAR(m[5], -1.0, 1e-12);
}

TEST(calcSvdFit, TwoPairsInThePlanInClosedForm) {
    Matrix16 m{};
    ASSERT_EQ(calcSvdFit(kSvdFitPlan, {{{0, 0, 0}, {3, 4, 0}}, {{10, 0, 0}, {13, 4, 0}}}, m.data()),
              kSvdFitMade);
    const Matrix16 shift = {1, 0, 0, 3, 0, 1, 0, 4, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(m[i], shift[i], 1e-12) << i;
    }
    // Turned by 90 degrees about the midpoint (5, 0).
    ASSERT_EQ(calcSvdFit(kSvdFitPlan, {{{0, 0, 0}, {5, -5, 0}}, {{10, 0, 0}, {5, 5, 0}}}, m.data()),
              kSvdFitMade);
    EXPECT_NEAR(m[0], 0.0, 1e-12);
    // Two points can be met by a turn and by a mirror alike, so only the size of m[1] is checked.
    EXPECT_NEAR(std::abs(m[1]), 1.0, 1e-12);
    // The image of zero is the translation column alone.
    const TCartesianVector3 image = apply(m, {0, 0, 0});
    EXPECT_NEAR(image.x, 5.0, 1e-12);
    EXPECT_NEAR(image.y, -5.0, 1e-12);
}

TEST(calcSvdFit, FitsHeightsApart) {
    std::vector<TVectorPair3> pairs;
    for (const TCartesianVector3& p : {TCartesianVector3(0, 0, 1), TCartesianVector3(10, 0, 2),
                                       TCartesianVector3(0, 10, 4), TCartesianVector3(5, 5, 8)}) {
        pairs.push_back({p, {p.x * 2.0, p.y * 2.0, 3.0 * p.z + 5.0}});
    }
    Matrix16 m{};
    ASSERT_EQ(calcSvdFit(kSvdFitPlanAndHeight, pairs, m.data()), kSvdFitMade);
    EXPECT_NEAR(m[10], 3.0, 1e-12);
    EXPECT_NEAR(m[11], 5.0, 1e-12);
    EXPECT_NEAR(m[0], 2.0, 1e-12);

    // Level sources: the heights move by the difference of the means.
    for (TVectorPair3& pair : pairs) {
        // With every source at 100 no height scale can be derived, so it becomes 1 and the shift
        // is (7 + 9 + 11 + 13) / 4 - 100 = -90.
        pair.source.z = 100.0;
    }
    pairs[0].target.z = 7.0;
    pairs[1].target.z = 9.0;
    pairs[2].target.z = 11.0;
    pairs[3].target.z = 13.0;
    ASSERT_EQ(calcSvdFit(kSvdFitPlanAndHeight, pairs, m.data()), kSvdFitMade);
    EXPECT_NEAR(m[10], 1.0, 1e-12);
    EXPECT_NEAR(m[11], -90.0, 1e-12);
}

TEST(calcSvdFit, FailuresLeaveTheResultUntouched) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The third source height is NaN but the plan coordinates are finite, so the outcome depends
    // on whether the mode uses heights.
    const std::vector<TVectorPair3> good = {
        {{0, 0, 0}, {1, 1, 1}}, {{10, 0, 0}, {11, 1, 1}}, {{0, 10, nan}, {1, 11, 1}}};
    Matrix16 m;
    // A filler compared once after all the failing calls, so a write by one of them shows.
    m.fill(-7.0);
    EXPECT_EQ(calcSvdFit(kSvdFitSpace, good, m.data()), kSvdFitBadHeight);
    EXPECT_EQ(calcSvdFit(kSvdFitPlanAndHeight, good, m.data()), kSvdFitBadHeight);
    EXPECT_EQ(calcSvdFit(kSvdFitPlanAndHeight, {good[0], good[1]}, m.data()), kSvdFitTooFewPairs);
    EXPECT_EQ(calcSvdFit(kSvdFitPlan, {good[0]}, m.data()), kSvdFitTooFewPairs);
    const std::vector<TVectorPair3> coincident = {
        {{5, 5, 0}, {1, 1, 0}}, {{5, 5, 0}, {2, 1, 0}}, {{5, 5, 0}, {3, 1, 0}}};
    EXPECT_EQ(calcSvdFit(kSvdFitPlan, coincident, m.data()), kSvdFitDegenerate);
    EXPECT_EQ(calcSvdFit(kSvdFitPlan, {coincident[0], coincident[1]}, m.data()), kSvdFitDegenerate);
    const std::vector<TVectorPair3> oneTarget = {
        {{0, 0, 0}, {1, 1, 0}}, {{10, 0, 0}, {1, 1, 0}}, {{0, 10, 0}, {1, 1, 0}}};
    // Spread sources with one shared target could only be met by a scale of 0, which counts as
    // degenerate.
    EXPECT_EQ(calcSvdFit(kSvdFitSpace, oneTarget, m.data()), kSvdFitDegenerate);
    std::vector<TVectorPair3> badPlan = oneTarget;
    badPlan[1].target.y = nan;
    EXPECT_EQ(calcSvdFit(kSvdFitPlan, badPlan, m.data()), kSvdFitDegenerate);
    for (const double value : m) {
        EXPECT_EQ(value, -7.0);
    }
    // Has to follow the filler check, because a successful fit writes the matrix.
    EXPECT_EQ(calcSvdFit(kSvdFitPlan, good, m.data()), kSvdFitMade) << "the plan needs no height";
}

} // namespace
} // namespace zem_math
