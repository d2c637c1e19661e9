/*
 * Checks the change from an azimuth to a bearing of 0 to 90 degrees, counted from north or south,
 * with its two letters written through optional pointers.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/texts/quadrant_bearing.h>

#include <tests/support/string_printer.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using zem_utils::String;

// 135 gives 180 - 135 = 45 from south, and 300 gives 360 - 300 = 60 from north. A negative azimuth
// is read as if a turn were added, so -200 acts as 160. The edges belong to fixed quadrants: 90 is
// still north-east, 270 south-west, and 360 north-west although -360 is north-east.
TEST(QuadrantBearing, AngleFromNorthOrSouthWithItsLetters) {
    const struct {
        double azimuth;
        double bearing;
        const wchar_t* northSouth;
        const wchar_t* eastWest;
    } cases[] = {
        {0.0, 0.0, L"N", L"E"},    {30.0, 30.0, L"N", L"E"},  {90.0, 90.0, L"N", L"E"},
        {135.0, 45.0, L"S", L"E"}, {180.0, 0.0, L"S", L"E"},  {200.0, 20.0, L"S", L"W"},
        {270.0, 90.0, L"S", L"W"}, {300.0, 60.0, L"N", L"W"}, {360.0, 0.0, L"N", L"W"},
        {-45.0, 45.0, L"N", L"W"}, {-360.0, 0.0, L"N", L"E"}, {-200.0, 20.0, L"S", L"E"},
    };
    for (const auto& [azimuth, bearing, northSouth, eastWest] : cases) {
        String ns = L"?";
        String ew = L"?";
        EXPECT_EQ(DegreesToQuadrantBearing(azimuth, &ns, &ew), bearing) << azimuth;
        EXPECT_EQ(ns, northSouth) << azimuth;
        EXPECT_EQ(ew, eastWest) << azimuth;
    }
    EXPECT_EQ(DegreesToQuadrantBearing(135.0, nullptr, nullptr), 45.0);
}

// Beyond 360 either way the azimuth comes back as it is, and the question marks prove that no
// letter was written.
TEST(QuadrantBearing, OutsideOneTurnEitherWayWritesNothing) {
    for (const double azimuth : {400.0, -400.0, 360.5, -720.0}) {
        String ns = L"?";
        String ew = L"?";
        EXPECT_EQ(DegreesToQuadrantBearing(azimuth, &ns, &ew), azimuth);
        EXPECT_EQ(ns, L"?");
        EXPECT_EQ(ew, L"?");
    }
    String ns = L"?";
    EXPECT_TRUE(std::isnan(DegreesToQuadrantBearing(kNaN, &ns, nullptr)));
    EXPECT_EQ(ns, L"?");
}

} // namespace
} // namespace zem_math
