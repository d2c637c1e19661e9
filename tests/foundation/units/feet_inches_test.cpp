/*
 * Checks lengths packed as feet.iie, where two decimals hold whole inches and the third holds
 * eighths of an inch. Reading is tested against exact fractions of a foot, writing by a round trip
 * over both kinds of foot, and values too large to split must give NaN.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/units/feet_inches.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr double kUsFootMetres = 1200.0 / 3937.0;

TEST(FeetInches, ReadsFeetInchesAndEighthsWithTheirCarries) {
    // In 5.063 the digits 06 and 3 mean 6 * 8 + 3 = 51 eighths, and a foot has 96.
    const struct {
        double packed;
        double feet;
    } cases[] = {
        {5.063, 5.0 + 51.0 / 96.0}, // 5 ft 6 3/8 in
        {5.118, 6.0},               // 11 in and 8 eighths carry into a foot
        {5.128, 6.0 + 1.0 / 12.0},  // 12 in
        {-5.063, -(5.0 + 51.0 / 96.0)},
        {0.0006, 1.0 / 96.0}, // rounds to one eighth
        {0.0, 0.0},
    };
    for (const auto& [packed, feet] : cases) {
        EXPECT_NEAR(FeetInchesToMetres(packed, false), feet * 0.3048, 1e-15) << packed;
        EXPECT_NEAR(FeetInchesToMetres(packed, true), feet * kUsFootMetres, 1e-15) << packed;
    }
}

TEST(FeetInches, EveryEighthRoundTrips) {
    for (const bool usFoot : {false, true}) {
        for (int feet = -300; feet <= 300; feet += 7) {
            for (int inches = 0; inches < 12; ++inches) {
                for (int eighths = 0; eighths < 8; ++eighths) {
                    // Eleven inches and seven eighths pack to 0.117, the largest fraction that
                    // needs no carry.
                    const double magnitude = std::abs(feet) + (10 * inches + eighths) * 0.001;
                    const double packed = feet < 0 ? -magnitude : magnitude;
                    const double metres = FeetInchesToMetres(packed, usFoot);
                    // Equality is exact: writing must produce the very double that the packed
                    // expression gives, not merely a near one.
                    ASSERT_EQ(MetresToFeetInches(metres, usFoot), packed)
                        << packed << (usFoot ? " US" : "");
                }
            }
        }
    }
}

TEST(FeetInches, UnsplittableValuesGiveNaN) {
    for (const double value : {kNaN, HUGE_VAL, -HUGE_VAL, 1e13, -1e13, kLargestDouble}) {
        EXPECT_TRUE(std::isnan(FeetInchesToMetres(value, false))) << value;
    }
    for (const double value : {kNaN, HUGE_VAL, 3e13, -3e13, kLargestDouble}) {
        EXPECT_TRUE(std::isnan(MetresToFeetInches(value, true))) << value;
    }
    // Still below the limit, and a whole number of feet, so only the foot factor applies.
    EXPECT_EQ(FeetInchesToMetres(9e12, false), 9e12 * 0.3048);
}

} // namespace
} // namespace zem_math
