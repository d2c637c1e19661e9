/*
 * Tests the reduction of a leg between two points to bearing, distances, height difference and
 * grade. Bearings are in degrees and grades in percent, with the first coordinate to the North and
 * the second to the East. TrigReduction works on plane or geographic points and can correct the
 * height difference for curvature and refraction; TraverseLeg3D applies scale settings instead.
 * Both report a leg without plan length as too short, but they treat the result record differently
 * in that case.
 */
#include <zemmath/cogo/reductions/traverse_leg.h>

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
#include <GeographicLib/LocalCartesian.hpp>
#endif
#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(TraverseLeg, PlaneLegWithAndWithoutCorrection) {
    TraverseLegResult leg;
    ASSERT_EQ(TrigReduction(false, TCoord3(0.0, 0.0, 0.0), TCoord3(3.0, 4.0, 1.0), false, leg),
              kLegComputed);
    EXPECT_DOUBLE_EQ(leg.bearing, 53.13010235415598);
    EXPECT_DOUBLE_EQ(leg.horizontalDistance, 5.0);
    EXPECT_DOUBLE_EQ(leg.heightDifference, 1.0);
    EXPECT_DOUBLE_EQ(leg.grade, 20.0);
    EXPECT_DOUBLE_EQ(leg.slopeDistance, std::sqrt(26.0));
    EXPECT_EQ(leg.firstDifference, 3.0);
    EXPECT_EQ(leg.secondDifference, 4.0);

    const double first[3] = {0.0, 0.0, 0.0};
    const double second[3] = {3.0, 4.0, 1.0};
    ASSERT_EQ(TrigReductionCoords(false, first, second, true, leg), kLegComputed);
    // The correction is 0.86 times the drop of the earth's surface below the tangent at the plan
    // distance. At 5 m it is only about 1.7e-6.
    EXPECT_DOUBLE_EQ(leg.heightDifference,
                     1.0 + 0.86 * (std::sqrt(25.0 + 6371000.0 * 6371000.0) - 6371000.0));
    // The uncorrected difference is kept beside the corrected one, and grade and slope distance go
    // on using it: 1 / 5 is 20 %.
    EXPECT_EQ(leg.measuredHeightDifference, 1.0);
    EXPECT_DOUBLE_EQ(leg.grade, 20.0);
    EXPECT_DOUBLE_EQ(leg.slopeDistance, std::sqrt(26.0));

    // Over 1 km the correction is about 67 mm.
    ASSERT_EQ(TrigReduction(false, TCoord3(0.0, 0.0, 0.0), TCoord3(0.0, 1000.0, 0.0), true, leg),
              kLegComputed);
    // The expected value uses the approximation d * d / (2 * radius), which agrees with the root
    // formula to well within 1e-6 at this length.
    EXPECT_NEAR(leg.heightDifference, 0.86 * 1e6 / (2.0 * 6371000.0), 1e-6);
    EXPECT_DOUBLE_EQ(leg.bearing, 90.0);
}

TEST(TraverseLeg, PlumbLegIsTooShortButFilled) {
    TraverseLegResult leg;
    // A stale grade shows that the record is overwritten despite the status: it must become 0,
    // while the slope distance still holds the 3 m of height.
    leg.grade = 7.0;
    EXPECT_EQ(TrigReduction(false, TCoord3(5.0, 5.0, 1.0), TCoord3(5.0, 5.0, -2.0), false, leg),
              kLegTooShort);
    EXPECT_EQ(leg.bearing, 0.0);
    EXPECT_EQ(leg.horizontalDistance, 0.0);
    EXPECT_EQ(leg.slopeDistance, 3.0);
    EXPECT_EQ(leg.grade, 0.0);
    // A NaN coordinate is reported through the same status as a leg that is too short.
    EXPECT_EQ(TrigReduction(false, TCoord3(kNaN, 5.0, 1.0), TCoord3(5.0, 5.0, -2.0), false, leg),
              kLegTooShort);
}

#ifdef ZEMMATH_HAVE_GEOGRAPHICLIB
TEST(TraverseLeg, GeographicLegUsesLocalComponents) {
    // The reference frame has its origin at the first point, so its north, east and up are
    // directly the components of the leg.
    const GeographicLib::LocalCartesian local(47.0, 8.0, 400.0);
    double east = 0.0;
    double north = 0.0;
    double up = 0.0;
    local.Forward(47.005, 8.004, 420.0, east, north, up);
    TraverseLegResult leg;
    ASSERT_EQ(
        TrigReduction(true, TCoord3(47.0, 8.0, 400.0), TCoord3(47.005, 8.004, 420.0), false, leg),
        kLegComputed);
    EXPECT_NEAR(leg.firstDifference, north, 1e-6);
    EXPECT_NEAR(leg.secondDifference, east, 1e-6);
    EXPECT_NEAR(leg.heightDifference, up, 1e-6);
    // The up component lies below the height difference by the earth's curvature.
    EXPECT_LT(leg.heightDifference, 20.0);
}
#endif

TEST(TraverseLeg, ScaledLeg) {
    const double first[3] = {100.0, 100.0, 10.0};
    const double second[3] = {130.0, 140.0, 12.0};
    CScaleFactorSettings settings;
    settings.enabled = 1;
    settings.state = CScaleFactorSettings::kExplicitFactor;
    settings.factor = 1.001;
    TraverseLegResult leg;
    ASSERT_EQ(TraverseLeg3D(first, second, leg, settings, true), kLegComputed);
    // The plan leg of 30 and 40 is 50 long and becomes 50.05. The height difference of 2 is not
    // scaled, so grade and slope distance combine it with the scaled length.
    EXPECT_DOUBLE_EQ(leg.horizontalDistance, 50.05);
    EXPECT_NEAR(leg.firstDifference, 30.03, 1e-12);
    EXPECT_NEAR(leg.secondDifference, 40.04, 1e-12);
    EXPECT_DOUBLE_EQ(leg.grade, 2.0 / 50.05 * 100.0);
    EXPECT_DOUBLE_EQ(leg.slopeDistance, std::sqrt(50.05 * 50.05 + 4.0));

    // A disabled record scales nothing.
    CScaleFactorSettings off;
    off.factor = 1.001;
    off.state = CScaleFactorSettings::kExplicitFactor;
    TraverseLegResult plain;
    ASSERT_EQ(TraverseLeg3D(first, second, leg, off, true), kLegComputed);
    // The last argument switches scaling on. With a disabled record both settings must agree,
    // although the explicit factor bit is set.
    ASSERT_EQ(TraverseLeg3D(first, second, plain, off, false), kLegComputed);
    EXPECT_EQ(leg.horizontalDistance, plain.horizontalDistance);
    EXPECT_EQ(leg.grade, plain.grade);

    TraverseLegResult untouched;
    untouched.bearing = 9.0;
    // Here a leg that is too short leaves the record as it was, in contrast to TrigReduction.
    EXPECT_EQ(TraverseLeg3D(first, first, untouched, settings, false), kLegTooShort);
    EXPECT_EQ(untouched.bearing, 9.0);
}

} // namespace
} // namespace zem_math
