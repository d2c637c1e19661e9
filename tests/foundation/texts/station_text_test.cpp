/*
 * Checks writing a chainage as a station number, a plus and a remainder, and reading it back as
 * number * station length + remainder. The station length is passed to both directions and has to
 * be the same for a round trip. The tests cover signs, remainders that round up to a full station,
 * station numbers at the limit of an int, and texts the reader refuses.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/texts/station_text.h>

#include <tests/foundation/texts/device_separator_scope.h>
#include <tests/support/random.h>
#include <tests/support/string_printer.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using zem_utils::String;

// The division cuts toward zero and the remainder keeps its own sign: -150 is -1 * 100 - 50. For
// -50 the station is 0, so the minus shows only in the remainder.
TEST(StationText, WritesUnpaddedSignedRemainders) {
    const struct {
        double chainage;
        double stationLength;
        const wchar_t* text;
    } cases[] = {
        {345.678, 100.0, L"3+45.68"},     {205.5, 100.0, L"2+5.50"},
        {-150.0, 100.0, L"-1+-50.00"},    {-50.0, 100.0, L"0+-50.00"},
        {12345.67, 1000.0, L"12+345.67"}, {0.0, 100.0, L"0+0.00"},
        {kNaN, 100.0, L"0+nan"},
    };
    for (const auto& [chainage, stationLength, text] : cases) {
        EXPECT_EQ(FormatStation(chainage, stationLength), text) << chainage;
    }
}

// 199.999 leaves 99.999, which would print as 100.00, so the station goes up by one and the
// remainder becomes 0.00. 199.994 prints as 99.99 and stays.
TEST(StationText, RemainderThatPrintsAsTheStationLengthCarries) {
    EXPECT_EQ(FormatStation(199.999, 100.0), L"2+0.00");
    EXPECT_EQ(FormatStation(199.99999999, 100.0), L"2+0.00");
    EXPECT_EQ(FormatStation(-199.999, 100.0), L"-2+0.00");
    EXPECT_EQ(FormatStation(1999.996, 1000.0), L"2+0.00");
    EXPECT_EQ(FormatStation(199.994, 100.0), L"1+99.99");
}

// The station number stops at the largest int, 2147483647, and the remainder takes the rest: 1e12
// - 214748364700 = 785251635300. All of these are whole numbers that a double holds exactly, so
// the result is compared with EXPECT_EQ.
TEST(StationText, HugeChainagesKeepTheirValueInTheRemainder) {
    const String text = FormatStation(1e12, 100.0);
    EXPECT_EQ(text, L"2147483647+785251635300.00");
    double chainage = 0.0;
    ASSERT_TRUE(ParseStation(text, &chainage, 100.0));
    EXPECT_EQ(chainage, 1e12);
}

// Point, comma and the device's apostrophe all work as decimal point. What stands before the plus
// must be an integer, so "1e+5" is refused rather than read as 100000, and a blank may follow the
// plus but not precede it. Signs add up separately: "-1+50" is -100 + 50 = -50.
TEST(StationText, ReadsStationsAndPlainNumbers) {
    const test::DeviceSeparatorScope apostrophe(L"'");
    const struct {
        const wchar_t* text;
        double stationLength;
        bool isRead;
        double chainage;
    } cases[] = {
        {L"3+45.67", 100.0, true, 345.67},
        {L"3+45,67", 100.0, true, 345.67},
        {L"3+45'67", 100.0, true, 345.67},
        {L" 12+345.67 m", 1000.0, true, 12345.67},
        {L"345.67", 100.0, true, 345.67},
        {L"-1+-50.00", 100.0, true, -150.0},
        {L"-1+50", 100.0, true, -50.0},
        {L"3+ 45", 100.0, true, 345.0},
        {L"12+", 100.0, false, 0.0},
        {L"1e+5", 100.0, false, 0.0},
        {L"abc", 100.0, false, 0.0},
        {L"3 +45", 100.0, false, 0.0},
        {L"99999999999+1", 100.0, false, 0.0}, // the station number overflows an int
        {L"3+nan", 100.0, false, 0.0},
        {L"inf", 100.0, false, 0.0},
        {L"3+1", kNaN, false, 0.0},
        {L"", 100.0, false, 0.0},
    };
    for (const auto& [text, stationLength, isRead, expected] : cases) {
        double chainage = -7.0;
        EXPECT_EQ(ParseStation(text, &chainage, stationLength), isRead) << String(text).toUtf8();
        // Unlike the angle readers, a refusal leaves the result as it was, here -7.
        EXPECT_NEAR(chainage, isRead ? expected : -7.0, 1e-9) << String(text).toUtf8();
    }
}

TEST(StationText, StationTextsReadBackWithinHalfACentimetre) {
    test::Random random(1432);
    for (const double stationLength : {100.0, 1000.0, 20.0}) {
        for (int i = 0; i < 3000; ++i) {
            // Half of the chainages sit within a millimetre of a station.
            const double sign = random.sign();
            double chainage = sign * random.uniform(0.0, 1e5);
            // Random values seldom fall where the remainder carries, so every second one is moved
            // there: 199.9995 has to be written as 2+0.00.
            if (i % 2 == 0) {
                chainage = std::round(chainage / stationLength) * stationLength +
                           random.uniform(-0.001, 0.001);
            }
            const String text = FormatStation(chainage, stationLength);
            double read = 0.0;
            ASSERT_TRUE(ParseStation(text, &read, stationLength)) << text.toUtf8();
            // Two decimals are written, so rounding is off by 0.005 at most; the 1e-9 allows for
            // floating-point error.
            ASSERT_LE(std::abs(read - chainage), 0.005 + 1e-9) << text.toUtf8();
        }
    }
}

} // namespace
} // namespace zem_math
