/*
 * Checks the construction of points past the end of a line, both from coordinates and from two
 * polar observations. The helper beyond computes the expected point independently, and the
 * observed variant must reach the same point from sights that observe makes out of the same two
 * ends.
 */
#include <zemmath/survey/observations/line_extension.h>

#include <tests/survey/observations/observation_fixture.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using namespace test;

/// The point beyond q on the line from p: along the line in space, to the right in plan, and up.
Triple beyond(const Triple& p, const Triple& q, double along, double right, double up) {
    // The step along uses the length in space, the step to the right only the plan direction,
    // turned from (dn, de) to (-de, dn). The ends must differ in plan, or the division by plan
    // fails.
    const double dn = q[0] - p[0];
    const double de = q[1] - p[1];
    const double dz = q[2] - p[2];
    const double length = std::sqrt(dn * dn + de * de + dz * dz);
    const double plan = std::hypot(dn, de);
    return {q[0] + along * dn / length - right * de / plan,
            q[1] + along * de / length + right * dn / plan, q[2] + along * dz / length + up};
}

TEST(PointBeyondLine3D, StepsAlongTheLineThenRightThenUp) {
    const double orientation = 200.0 - 12.5;
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const Triple p = place(placement, 10.0, 20.0, 30.0);
        const Triple q = place(placement, 14.0, 17.0, 31.5);
        for (const double right : {-2.0, 0.0, 1.5}) {
            SCOPED_TRACE(right);
            const Triple truth = beyond(p, q, 3.0, right, -0.4);
            Triple result = kUntouched;
            PointBeyondLine3D(p.data(), q.data(), 3.0, right, -0.4, result.data());
            EXPECT_LT(planDistance(result, truth), 2e-8);
            EXPECT_NEAR(result[2], truth[2], 1e-12);

            const Triple station = place(placement, 0.0, 0.0, 29.0);
            Triple observed = kUntouched;
            // The function gets 200.0 and 12.5 apart, while the sights are made with their
            // difference, 187.5; likewise 1.6 and 1.9 enter the sights as -0.3.
            PointBeyondLine3DObs(
                station.data(), 200.0, 12.5, 1.6, 1.9, observe(station, orientation, 1.6 - 1.9, p),
                observe(station, orientation, 1.6 - 1.9, q), 3.0, right, -0.4, observed.data());
            EXPECT_LT(planDistance(observed, truth), 2e-8);
            EXPECT_NEAR(observed[2], truth[2], 1e-9);
        }
    }
    // A line of no length runs North: the step to the right goes East.
    const Triple p = {5.0, 6.0, 7.0};
    Triple result = kUntouched;
    // The 3.0 along the line has no effect here, as north stays 5.0.
    PointBeyondLine3D(p.data(), p.data(), 3.0, 2.0, 1.0, result.data());
    EXPECT_EQ(result, (Triple{5.0, 8.0, 8.0}));
}

TEST(ExtendLine3D, ExtendsBeyondTheSecondPoint) {
    const Triple p = {5400000.0, 500000.0, 100.0};
    const Triple q = {5400003.0, 500004.0, 112.0};
    Triple result = kUntouched;
    double length = -1.0;
    // The line (3, 4, 12) is 13 m long, so 26 m adds it twice: (6, 8, 24) beyond q.
    ASSERT_TRUE(ExtendLine3D(p.data(), q.data(), 26.0, result.data(), length));
    EXPECT_EQ(length, 13.0);
    EXPECT_NEAR(result[0], 5400009.0, 1e-9);
    EXPECT_NEAR(result[1], 500012.0, 1e-9);
    EXPECT_NEAR(result[2], 136.0, 1e-12);

    const Triple close = {p[0] + 5e-6, p[1], p[2] + 5e-6};
    // A line of about 7e-6 m is refused: the point is zeroed, but the length is still reported.
    EXPECT_FALSE(ExtendLine3D(p.data(), close.data(), 26.0, result.data(), length));
    EXPECT_EQ(result, (Triple{0.0, 0.0, 0.0}));
    EXPECT_NEAR(length, 5e-6 * std::sqrt(2.0), 1e-9);
}

} // namespace
} // namespace zem_math
