/*
 * Solves curves from a radius and an arc length and compares the results with closed formulas for
 * a quarter circle, then tries the radii and sweeps at which a value stops existing.
 */
#include <zemmath/cogo/curves/curve_data.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

TEST(CurveData, QuarterCircle) {
    CurveData curve;
    const double radius = 200.0;
    FindCurveParams(curve, radius, radius * kHalfPi, radius);
    EXPECT_EQ(curve.radius, 200.0);
    EXPECT_DOUBLE_EQ(curve.arcLength, radius * kHalfPi);
    EXPECT_DOUBLE_EQ(curve.deflection, 90.0);
    EXPECT_NEAR(curve.chord, radius * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(curve.tangent, radius, 1e-9);
    EXPECT_NEAR(curve.external, radius * (std::sqrt(2.0) - 1.0), 1e-9);
    EXPECT_NEAR(curve.middleOrdinate, radius * (1.0 - std::sqrt(0.5)), 1e-9);
    EXPECT_NEAR(curve.degreeOfCurveArc, 100.0 / radius * kDegreesPerRadian, 1e-9);
    EXPECT_NEAR(curve.degreeOfCurveChord, 2.0 * std::asin(50.0 / radius) * kDegreesPerRadian, 1e-9);
    EXPECT_NEAR(curve.sectorArea, kPi * radius * radius / 4.0, 1e-6);
    EXPECT_NEAR(curve.segmentArea, kPi * radius * radius / 4.0 - radius * radius / 2.0, 1e-6);
    // Tangents and radii enclose a 200 by 200 square, and the fillet is what the sector leaves of
    // it.
    EXPECT_NEAR(curve.filletArea, radius * radius - kPi * radius * radius / 4.0, 1e-6);
}

TEST(CurveData, ChordDegreeNeedsFiftyMetresAndAHalfCircleHasNoFillet) {
    CurveData curve;
    FindCurveParams(curve, 40.0, 10.0, 40.0);
    // asin(50 / 40) has no value, so -1 marks the missing degree; at radius 50, 2 * asin(1) gives
    // 180.
    EXPECT_EQ(curve.degreeOfCurveChord, -1.0);
    FindCurveParams(curve, 50.0, 10.0, 50.0);
    EXPECT_NEAR(curve.degreeOfCurveChord, 180.0, 1e-9);
    FindCurveParams(curve, 30.0, kPi * 30.0, 30.0);
    // The end tangents of a half circle are parallel, so they bound no fillet.
    EXPECT_TRUE(std::isnan(curve.filletArea));
    EXPECT_NEAR(curve.segmentArea, kPi * 900.0 / 2.0, 1e-9);
}

} // namespace
} // namespace zem_math
