/*
 * Compares the texts of the angle formatters with exact literals. The angle comes in as decimal
 * degrees, as separate parts, or packed, where 12.3456 means 12 degrees 34 minutes 56 seconds. A
 * number of decimals sets the detail for them, with negative values dropping seconds and then
 * minutes. Some functions are handed their separator and others use the device's, so these tests
 * rely on the default point until the last one changes it.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/texts/angle_text.h>

#include <tests/foundation/texts/device_separator_scope.h>
#include <tests/support/string_printer.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

using zem_utils::String;

constexpr double kSecond = 1.0 / 3600.0;
constexpr double kMinute = 1.0 / 60.0;

// One angle at falling detail. The 7.5 seconds become 08 at both 0 and -1, and from -2 on the
// seconds are gone.
TEST(AngleText, DecimalsChooseTheDetail) {
    const double angle = 12.0 + 5 * kMinute + 7.5 * kSecond;
    const struct {
        int decimals;
        const wchar_t* text;
    } cases[] = {
        {2, L"12\u00B005'07.50\""}, {0, L"12\u00B005'08\""}, {-1, L"12\u00B005'08\""},
        {-2, L"12\u00B005'"},       {-3, L"12\u00B005'"},    {-4, L"12\u00B0"},
        {-9, L"12\u00B0"},
    };
    for (const auto& [decimals, text] : cases) {
        EXPECT_EQ(FormatAngleTextB(angle, false, decimals), text) << decimals;
    }
}

// The angle is rounded as a whole before it is split, so no part can show 60. With whole minutes,
// 12 degrees 59 minutes 40 seconds is 779.67 minutes, rounds to 780 and gives 13 degrees 00;
// rounding the minutes alone would give 12 degrees 60.
TEST(AngleText, ShortTextsRoundTheWholeAngle) {
    const struct {
        double degrees;
        int decimals;
        const wchar_t* text;
    } cases[] = {
        {12.0, -4, L"12\u00B0"},
        {12.0, -3, L"12\u00B000'"},
        {90.0, -4, L"90\u00B0"},
        {12.0 + 2 * kMinute, -2, L"12\u00B002'"},
        {12.0 + 5 * kMinute + 7 * kSecond, -1, L"12\u00B005'07\""},
        {12.0 + 59 * kMinute + 40 * kSecond, -2, L"13\u00B000'"},
        {12.6, -4, L"13\u00B0"},
        {59.996 * kSecond, 2, L"0\u00B001'00.00\""},
    };
    for (const auto& [degrees, decimals, text] : cases) {
        EXPECT_EQ(FormatAngleTextB(degrees, true, decimals), text) << degrees << " " << decimals;
    }
}

// The minus depends on the rounded digits, not on the input: 0.004 seconds lose it with two
// decimals and keep it with three.
TEST(AngleText, SignOnlyWhenShownAndNotZero) {
    EXPECT_EQ(FormatAngleTextB(-12.5, true, 1), L"-12\u00B030'00.0\"");
    EXPECT_EQ(FormatAngleTextB(-12.5, false, 1), L"12\u00B030'00.0\"");
    // The parts are magnitudes, so the first argument carries the minus; zero degrees could not.
    // The flag before the decimals says whether a minus may be shown.
    EXPECT_EQ(FormatDMSParts(true, 0, 0, 0.004, L"\u00B0", L"'", L"\"", L".", true, 2),
              L"0\u00B000'00.00\"");
    EXPECT_EQ(FormatDMSParts(true, 0, 0, 0.004, L"\u00B0", L"'", L"\"", L".", true, 3),
              L"-0\u00B000'00.004\"");
    EXPECT_EQ(FormatAngleTextB(-0.3 * kSecond, true, 0), L"0\u00B000'00\"");
    EXPECT_EQ(FormatAngleTextB(-20 * kMinute, true, -4), L"0\u00B0");
    EXPECT_EQ(FormatDegMinParts(true, 0, 0.04, L"d", L"m", L".", true, 1), L"0d00.0m");
    EXPECT_EQ(FormatDegMinParts(true, 0, 0.04, L"d", L"m", L".", true, 2), L"-0d00.04m");
    // In degrees and minutes, -2 already drops the minutes, while FormatAngleTextB still shows
    // them at -3.
    EXPECT_EQ(FormatDegMinParts(true, 3, 0.0, L"d", L"m", L".", true, -2), L"-3d");
}

// Minutes and seconds below ten get a leading zero, so 9.5 is written 09,5. The padding has to be
// judged after rounding.
TEST(AngleText, PartsKeepTwoDigitsBeforeTheSeparator) {
    const String degree = DegreeSign();
    EXPECT_EQ(degree, L"\u00B0");
    EXPECT_EQ(FormatDMSParts(false, 12, 5, 9.5, degree, L"'", L"\"", L",", false, 1),
              L"12\u00B005'09,5\"");
    // Seconds that round up to ten are not padded to three digits.
    EXPECT_EQ(FormatDMSParts(false, 12, 5, 9.996, degree, L"'", L"\"", L".", false, 2),
              L"12\u00B005'10.00\"");
    EXPECT_EQ(FormatDMSParts(false, 12, 5, 9.9999999999999, degree, L"'", L"\"", L".", false, 2),
              L"12\u00B005'10.00\"");
    EXPECT_EQ(FormatDegMinParts(false, 12, 9.96, degree, L"'", L".", false, 1), L"12\u00B010.0'");
    EXPECT_EQ(FormatDegMinParts(false, 12, 5.0, degree, L"'", L".", false, -1), L"12\u00B005'");
}

// Rounding has to work on the unpacked angle: 12.45 is 12 degrees 45 minutes and so rounds to 13
// degrees, although 12.45 as a plain number would round to 12.
TEST(AngleText, PackedForms) {
    EXPECT_EQ(FormatPackedDMText(12.05, false, 1), L"12\u00B005.0'");
    EXPECT_EQ(FormatPackedDMText(12.05, false, -2), L"12\u00B0");
    EXPECT_EQ(FormatPackedDMText(12.45, false, -2), L"13\u00B0");
    EXPECT_EQ(FormatPackedDMText(-12.456, true, -1), L"-12\u00B046'");
    // Here the seconds are 60, which carry through 59 minutes into the next degree.
    EXPECT_EQ(FormatPackedDMSText(12.5960, false, 0), L"13\u00B000'00\"");
    EXPECT_EQ(FormatPackedDMSText(-12.3445, true, -2), L"-12\u00B035'");
    EXPECT_EQ(FormatPackedAngleParts(12.345678, L"d", L"m", L"s", L",", false, 2), L"12d34m56,78s");
    EXPECT_EQ(FormatAngleParts(12.5, L"d", L"m", L"s", L",", false, 0), L"12d30m00s");
    // PackedDMSToText does not pad, so zero minutes and seconds are a single 0.
    EXPECT_EQ(PackedDMSToText(-0.3030, 1), L"-0\u00B030'30.0\"");
    EXPECT_EQ(PackedDMSToText(12.5960, 0), L"13\u00B00'0\"");
    // The digits hold 34 minutes 59.996 seconds; with two decimals that is 60.00, which becomes 35
    // minutes 0.00.
    EXPECT_EQ(PackedDMSToText(12.3459996, 2), L"12\u00B035'0.00\"");
    EXPECT_EQ(PackedDMSToText(kNaN, 1), L"0\u00B00'0.0\"");
}

TEST(AngleText, DecimalDegreesAndTheDeviceSeparator) {
    EXPECT_EQ(FormatAngleTextA(12.5, true, 4), L"12.5000\u00B0");
    EXPECT_EQ(FormatAngleTextA(-12.5, true, 1), L"-12.5\u00B0");
    EXPECT_EQ(FormatAngleTextA(-12.5, false, 1), L"12.5\u00B0");
    // The separator is an argument here, so the comma appears while the device still uses a point.
    EXPECT_EQ(FormatAngleText(-0.25, L" gon", L",", true, 2), L"-0,25 gon");
    // Declared this late on purpose of order: the expectations above need the default point, and
    // from here to the end of the test the device's separator is a comma.
    const test::DeviceSeparatorScope comma(L",");
    EXPECT_EQ(FormatAngleTextA(12.5, true, 2), L"12,50\u00B0");
    EXPECT_EQ(FormatAngleTextB(12.5, true, 1), L"12\u00B030'00,0\"");
    EXPECT_EQ(FormatPackedDMText(12.05, false, 1), L"12\u00B005,0'");
}

} // namespace
} // namespace zem_math
