/*
 * Checks the functions that split an angle into sign, degrees, minutes and seconds, from decimal
 * degrees or from packed digits. Small wrappers run a split and return its outputs as one struct,
 * which a shared helper compares with the expected parts. The tables centre on rounding: a part
 * that reaches 60 must carry into the next, and an angle that rounds to zero loses its sign. Input
 * that cannot be split must give zero in every part.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/texts/angle_split.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

struct Dms {
    bool negative;
    int deg;
    int min;
    double sec;
};

// Only the seconds get a tolerance; a carry that goes wrong shows up in the integer parts. The
// value is printed to identify the table row.
void expectParts(const Dms& actual, const Dms& expected, double value) {
    EXPECT_EQ(actual.negative, expected.negative) << value;
    EXPECT_EQ(actual.deg, expected.deg) << value;
    EXPECT_EQ(actual.min, expected.min) << value;
    EXPECT_NEAR(actual.sec, expected.sec, 1e-9) << value;
}

Dms splitDMS(double degrees, int decimals) {
    // The parts start with values no split produces, so an output that was never written fails the
    // comparison.
    Dms parts{true, -1, -1, -1.0};
    SplitDMS(degrees, &parts.negative, &parts.deg, &parts.min, &parts.sec, decimals);
    return parts;
}

Dms splitDecimal4(double packed, int decimals) {
    Dms parts{true, -1, -1, -1.0};
    SplitDecimal4(packed, &parts.negative, &parts.deg, &parts.min, &parts.sec, decimals);
    return parts;
}

constexpr double kSecond = 1.0 / 3600.0;
constexpr double kMinute = 1.0 / 60.0;

TEST(AngleSplit, RoundsToTheDetailThatTheTextShows) {
    // Decimals of 0 or more count places of the seconds. Below that, -1 keeps whole seconds, -2
    // and -3 whole minutes, -4 and lower whole degrees. With two places, 59.996 seconds round to
    // 60.00 and become one minute.
    const struct {
        double degrees;
        int decimals;
        Dms parts;
    } cases[] = {
        {12.0, -4, {false, 12, 0, 0.0}},
        {12.0, -3, {false, 12, 0, 0.0}},
        {90.0, -4, {false, 90, 0, 0.0}},
        {12.0 + 2 * kMinute, -2, {false, 12, 2, 0.0}},
        {12.0 + 5 * kMinute + 7 * kSecond, -1, {false, 12, 5, 7.0}},
        {12.0 + 34 * kMinute + 30.5 * kSecond, -2, {false, 12, 35, 0.0}},
        {12.0 + 34 * kMinute + 29.9 * kSecond, -3, {false, 12, 34, 0.0}},
        {12.5, -4, {false, 13, 0, 0.0}},
        {12.49, -5, {false, 12, 0, 0.0}},
        {-12.5, -4, {true, 13, 0, 0.0}},
        {-0.4, -4, {false, 0, 0, 0.0}}, // rounds to zero: no sign
        {59.996 * kSecond, 2, {false, 0, 1, 0.0}},
        {12.582438889, 2, {false, 12, 34, 56.78}},
        {-0.001 * kSecond, 2, {false, 0, 0, 0.0}},
    };
    for (const auto& [degrees, decimals, parts] : cases) {
        expectParts(splitDMS(degrees, decimals), parts, degrees);
    }
}

TEST(AngleSplit, DegreesToDMSNeverRoundsAboveWholeSeconds) {
    Dms parts{};
    // Here -4 still yields 7 seconds, where SplitDMS would round the same angle to 12 whole
    // degrees.
    SplitDegreesToDMS(12.0 + 5 * kMinute + 7 * kSecond, &parts.negative, &parts.deg, &parts.min,
                      &parts.sec, -4);
    expectParts(parts, {false, 12, 5, 7.0}, 12.0);
    SplitDegreesToDMS(-(59.996 * kSecond), &parts.negative, &parts.deg, &parts.min, &parts.sec, 2);
    expectParts(parts, {true, 0, 1, 0.0}, -59.996);
}

TEST(AngleSplit, PackedDigitsOfSixtyCarry) {
    // Two digits after the point are minutes and the next two seconds, so 12.3460 is 34 minutes
    // and 60 seconds, or 35 minutes. For -4 the angle counts: 12.3456 is about 12.58 degrees and
    // rounds to 13, though the packed number itself is nearer 12.
    const struct {
        double packed;
        int decimals;
        Dms parts;
    } cases[] = {
        {12.3460, 0, {false, 12, 35, 0.0}},
        {12.5960, 0, {false, 13, 0, 0.0}},
        {12.345678, 2, {false, 12, 34, 56.78}},
        {-0.3030, 1, {true, 0, 30, 30.0}},
        // Negative decimals round the angle, not the packed digits.
        {12.344549, -1, {false, 12, 34, 45.0}},
        {12.3445, -2, {false, 12, 35, 0.0}},
        {12.3456, -3, {false, 12, 35, 0.0}},
        {12.3456, -4, {false, 13, 0, 0.0}},
        {12.2959, -2, {false, 12, 30, 0.0}},
    };
    for (const auto& [packed, decimals, parts] : cases) {
        expectParts(splitDecimal4(packed, decimals), parts, packed);
    }
}

TEST(AngleSplit, DegreesMinutesCarryAndRoundToTheShownDetail) {
    // The digits after the point are minutes with decimals: 12.456 is 12 degrees 45.6 minutes.
    // Here -1 rounds to whole minutes and -2 to whole degrees, so 45 minutes go up to 13 and 5
    // minutes down to 12.
    const struct {
        double packed;
        int decimals;
        bool negative;
        int deg;
        double min;
    } cases[] = {
        {12.05, 1, false, 12, 5.0},   {12.60, 1, false, 13, 0.0},    {12.456, 1, false, 12, 45.6},
        {-12.456, 0, true, 12, 46.0}, {12.456, -1, false, 12, 46.0}, {12.45, -2, false, 13, 0.0},
        {12.05, -2, false, 12, 0.0},  {-0.001, -1, false, 0, 0.0},
    };
    for (const auto& [packed, decimals, negative, deg, min] : cases) {
        // The sign starts as the opposite of the expected one, to prove it is written. Minutes go
        // into the seconds field to be compared with its tolerance, and the minutes field keeps
        // its -1 because this function has no output for it.
        Dms parts{!negative, -1, -1, -1.0};
        SplitDecimal2(packed, &parts.negative, &parts.deg, &parts.sec, decimals);
        expectParts(parts, {negative, deg, -1, min}, packed);
    }
}

TEST(AngleSplit, PackedWithoutRoundingAbsorbsRepresentationError) {
    // Decimal fractions such as 12.31 are not exact in binary, so cutting off digits could turn 31
    // minutes into 30 and a spurious rest. This function takes no decimals argument and must
    // absorb that error itself.
    const struct {
        double packed;
        Dms parts;
    } cases[] = {
        {12.31, {false, 12, 31, 0.0}},      {12.3460, {false, 12, 35, 0.0}},
        {12.5960, {false, 13, 0, 0.0}},     {-0.3, {true, 0, 30, 0.0}},
        {359.5959, {false, 359, 59, 59.0}}, {0.0001, {false, 0, 0, 1.0}},
    };
    for (const auto& [packed, parts] : cases) {
        Dms actual{};
        splitPackedDMS(packed, &actual.negative, &actual.deg, &actual.min, &actual.sec);
        expectParts(actual, parts, packed);
    }
}

TEST(AngleSplit, UnsplittableValuesGiveZeroParts) {
    const Dms zero{false, 0, 0, 0.0};
    // The limit applies to the size of the angle because the sign is returned separately, so -2^31
    // is refused although an int could hold it.
    for (const double value :
         {kNaN, HUGE_VAL, -HUGE_VAL, kLargestDouble, 1e12, -1e12, 2147483648.0, -2147483648.0}) {
        expectParts(splitDMS(value, 2), zero, value);
        expectParts(splitDecimal4(value, 2), zero, value);
        expectParts(splitDecimal4(value, -2), zero, value);
        Dms parts{true, -1, -1, -1.0};
        SplitDegreesToDMS(value, &parts.negative, &parts.deg, &parts.min, &parts.sec, 0);
        expectParts(parts, zero, value);
        parts = {true, -1, -1, -1.0};
        splitPackedDMS(value, &parts.negative, &parts.deg, &parts.min, &parts.sec);
        expectParts(parts, zero, value);
        // SplitDecimal2 never writes the minutes field, so it starts at the expected 0 instead of
        // -1.
        parts = {true, -1, 0, -1.0};
        SplitDecimal2(value, &parts.negative, &parts.deg, &parts.sec, 0);
        expectParts(parts, zero, value);
    }
    // The last degree below 2^31 still splits; a carry beyond it does not.
    expectParts(splitDMS(2147483647.0, 0), {false, 2147483647, 0, 0.0}, 2147483647.0);
    // 59 minutes and 60 seconds would carry to 2147483648 degrees, which no int holds, so all
    // parts become zero.
    expectParts(splitDecimal4(2147483647.5960, 0), zero, 2147483647.5960);
    // Each output pointer may be null; the check is simply that the call returns.
    SplitDMS(1.0, nullptr, nullptr, nullptr, nullptr, 0);
}

} // namespace
} // namespace zem_math
