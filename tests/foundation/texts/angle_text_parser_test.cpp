/*
 * Runs the angle text readers on tables of literal texts and then on texts written by the
 * formatters. The tables of AngleTextToDegrees go through expectReadings, which also asks
 * isAngleText about each text, so the two functions have to agree. Expected angles are put
 * together by dms() from degrees, minutes and seconds. DegMinTextToDegrees has a table of its own,
 * because it reads some of the same texts differently.
 */
#include <zemmath/foundation/texts/angle_text.h>
#include <zemmath/foundation/texts/angle_text_parser.h>

#include <tests/foundation/texts/device_separator_scope.h>
#include <tests/support/random.h>
#include <tests/support/string_printer.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using zem_utils::String;

constexpr double kSecond = 1.0 / 3600.0;
constexpr double kMinute = 1.0 / 60.0;
// A start value that is neither an expected angle nor the 0.0 of a refusal, so a reader that
// returns without writing its result is noticed.
constexpr double kUntouched = -7.0;

// Adds unsigned parts, so a negative angle is written -dms(12, 34, 0), which is -12.5667; dms(-12,
// 34, 0) would be -11.4333. Parts of sixty or more are allowed and simply add up.
double dms(double degrees, double minutes, double seconds) {
    return degrees + minutes * kMinute + seconds * kSecond;
}

// One text with its expected outcome. The degrees count only when isRead is true; otherwise
// expectReadings compares with 0.0.
struct ReadCase {
    const wchar_t* text;
    bool isRead;
    double degrees;
};

// Takes a half-open range, so tables of different lengths can share it. The checks are EXPECT_, so
// one failing row does not hide the rows after it, and each message prints the text concerned.
void expectReadings(const ReadCase* begin, const ReadCase* end) {
    for (const ReadCase* c = begin; c != end; ++c) {
        double degrees = kUntouched;
        EXPECT_EQ(AngleTextToDegrees(c->text, &degrees, nullptr), c->isRead)
            << String(c->text).toUtf8();
        // A refused text has to set the result to 0, not leave it alone. The tolerance is
        // absolute, so for results as large as 1e18 or 1e300 it amounts to exact equality.
        EXPECT_NEAR(degrees, c->isRead ? c->degrees : 0.0, 1e-12) << String(c->text).toUtf8();
        EXPECT_EQ(isAngleText(c->text), c->isRead) << String(c->text).toUtf8();
    }
}

// Without unit signs the digits after the degrees are taken in pairs: minutes, seconds, then the
// fraction of the seconds. A single last digit counts as tens, so "12.5" is 12 degrees 50 minutes,
// but a blank after it closes the number and "12.5 " is 5 minutes. Pairs above 59 carry: "12.3475"
// is 34 minutes 75 seconds, thus 35 minutes 15 seconds, and "359.9999" comes to 360 degrees 40
// minutes 39 seconds.
TEST(AngleTextParser, PackedDigits) {
    const ReadCase cases[] = {
        {L"-12.345678", true, -dms(12, 34, 56.78)},
        {L"N 12.3456", true, dms(12, 34, 56)},
        {L"12.5", true, dms(12, 50, 0)},
        {L"12.345", true, dms(12, 34, 50)},
        {L"12.34.5", true, dms(12, 34, 5)},
        {L"12.3475", true, dms(12, 35, 15)},
        {L"12 34 56 78", true, dms(12, 34, 56.78)},
        {L"12 5", true, dms(12, 50, 0)},
        {L"12.5 ", true, dms(12, 5, 0)},
        {L"12", true, 12.0},
        {L".5", true, dms(0, 50, 0)},
        {L"359.9999", true, dms(360, 40, 39)},
        {L"12.345678901234567890123", true, dms(12, 34, 56.78901234567890123)},
        {L"99999999999.30", false, 0.0}, // the degrees overflow an int
        {L".", false, 0.0},
        {L"", false, 0.0},
        {L"-x", false, 0.0},
        {L"..", false, 0.0},
        {L"-", false, 0.0},
        {L"N", false, 0.0},
    };
    expectReadings(std::begin(cases), std::end(cases));
}

// With unit signs a decimal is a true decimal: "12.5" followed by a degree sign is 12.5 degrees,
// not 12 degrees 50 minutes. Parts may be left out but must keep the order degrees, minutes,
// seconds, and only the first may have a minus. Seconds may lack their sign; minutes may not, so a
// bare 30 after the degree sign is not read and the angle stays 12.
TEST(AngleTextParser, SignedParts) {
    const ReadCase cases[] = {
        {L"12\u00B034'56.78\"", true, dms(12, 34, 56.78)},
        {L"-12\u00B034'56.78\"", true, -dms(12, 34, 56.78)},
        {L"12\u00B030", true, 12.0},
        {L"30'", true, 0.5},
        {L"12\u00B030'75\"", true, dms(12, 31, 15)},
        {L"12\u00B075'", true, dms(13, 15, 0)},
        {L"12\u00B030'15", true, dms(12, 30, 15)},
        {L"12\u00B030'15,25", true, dms(12, 30, 15.25)},
        {L"12.5\u00B0", true, 12.5},
        {L"12,5\u00B0", true, 12.5},
        {L"12\u00B015\"", true, dms(12, 0, 15)},
        {L"15.5\"", true, dms(0, 0, 15.5)},
        {L"12\u00B030'.5\"", true, dms(12, 30, 0.5)},
        {L"12\u00B030'56.078\"", true, dms(12, 30, 56.078)},
        {L"12\u00B0-5'", false, 0.0},
        // Only seconds may begin with their decimal point; minutes begin with a whole number.
        {L"12\u00B0.5'", false, 0.0},
        {L"12\u00B0,5'", false, 0.0},
        {L"30'12\u00B0", false, 0.0},
        {L"12\u00B015\"30'", false, 0.0},
        {L"12\u00B030'-5\"", false, 0.0},
        {L"99999999999\u00B0", false, 0.0},
        {L"1\u00B01e400'", false, 0.0},
        {L"1e400\u00B0", false, 0.0},
    };
    expectReadings(std::begin(cases), std::end(cases));
}

// Near 1e20 neighbouring doubles lie 16384 apart, so taking away 60 would change nothing and a
// loop doing so would never end. In the last row the minus has to come from the text: the degrees
// are zero, and -0.0 < 0 is false, yet the angle is -0.5.
TEST(AngleTextParser, MendedSignedParts) {
    const ReadCase cases[] = {
        // Huge minutes carry by division instead of one sixty at a time.
        {L"1\u00B01e20'", true, 1.0 + 1e20 / 60.0},
        {L"1e300\u00B01e300'", true, 1e300 + 1e300 / 60.0},
        // Seconds are one number that ends at their sign, however many digits it has.
        {L"12\u00B030'15\", 45", true, dms(12, 30, 15)},
        {L"12\u00B030'15.123456789012\"", true, dms(12, 30, 15.123456789012)},
        // Empty seconds are 0.
        {L"12\u00B030'", true, 12.5},
        {L"12\u00B030'\"", true, 12.5},
        {L"-0\u00B030'", true, -0.5},
    };
    expectReadings(std::begin(cases), std::end(cases));
}

// The end is the index of the first character not read, counted from the start of the text with
// its leading blanks. In "  -12", a degree sign and " x" it is 6: two blanks, the minus, two
// digits and the sign.
TEST(AngleTextParser, ReportsWhereTheReadingEnded) {
    const struct {
        const wchar_t* text;
        int end;
    } cases[] = {
        {L"12\u00B030'15\" rest", 9}, {L"12.3456 78x", 10},  {L"12.3456 rest", 12},
        {L"12\u00B030'15.5 m", 10},   {L"  -12\u00B0 x", 6}, {L"12\u00B030'", 6},
    };
    for (const auto& [text, end] : cases) {
        const wchar_t* ending = nullptr;
        double degrees = 0.0;
        // An ASSERT_, because the subtraction below needs an end pointer that was set; a refused
        // text would leave it null.
        ASSERT_TRUE(AngleTextToDegrees(text, &degrees, &ending)) << String(text).toUtf8();
        EXPECT_EQ(ending - text, end) << String(text).toUtf8();
    }
    const wchar_t* ending = nullptr;
    // The end pointer is still null after a refusal, and a caller who does not want the angle may
    // pass null for it.
    EXPECT_FALSE(AngleTextToDegrees(L"x", nullptr, &ending));
    EXPECT_EQ(ending, nullptr);
    EXPECT_FALSE(AngleTextToDegrees(nullptr, nullptr, nullptr));
}

// Writes random angles with both formatters and reads them back, so a change to the notation on
// one side only shows up here.
TEST(AngleTextParser, WrittenAnglesReadBackWithinHalfTheLastUnit) {
    test::Random random(144);
    for (const wchar_t* separator : {L".", L","}) {
        // Both formatters take the separator from the device, so the scope has to live through the
        // whole inner loop.
        const test::DeviceSeparatorScope scope(separator);
        for (int i = 0; i < 3000; ++i) {
            const double degrees = random.uniform(-360.0, 360.0);
            // The detail falls in steps: 2 shows hundredths of a second, 0 and -1 whole seconds,
            // -2 and -3 whole minutes, and lower values whole degrees. The unit below follows the
            // same steps.
            const int decimals = random.integer(-5, 4);
            // The last unit shown, in degrees.
            const double unit = decimals >= -1   ? std::pow(10.0, -std::max(decimals, 0)) * kSecond
                                : decimals >= -3 ? kMinute
                                                 : 1.0;
            // The sign must be shown, or the negative half of the angles would read back positive.
            const String text = FormatAngleTextB(degrees, true, decimals);
            double read = kUntouched;
            ASSERT_TRUE(AngleTextToDegrees(text.c_str(), &read, nullptr)) << text.toUtf8();
            // Rounding to the nearest unit is off by half of it at most; the factor leaves room
            // for floating-point error in writing and reading.
            ASSERT_LE(std::abs(read - degrees), 0.5 * unit * (1 + 1e-9)) << text.toUtf8();

            const int places = random.integer(0, 8);
            const String decimal = FormatAngleTextA(degrees, true, places);
            ASSERT_TRUE(AngleTextToDegrees(decimal.c_str(), &read, nullptr)) << decimal.toUtf8();
            ASSERT_LE(std::abs(read - degrees), 0.5 * std::pow(10.0, -places) * (1 + 1e-9))
                << decimal.toUtf8();
        }
    }
}

// After the degrees come minutes only: two digits of whole minutes, then their fraction, so
// "12.505" is 50.5 minutes. A degree sign at the end changes the meaning: "12.5" is 50 minutes,
// but with the sign it is 5 minutes, where AngleTextToDegrees reads 12.5 degrees. Minutes above 59
// carry, so "12 75" is 13 degrees 15 minutes.
TEST(AngleTextParser, DegreesAndMinutes) {
    const ReadCase cases[] = {
        {L"12", false, 0.0},
        {L"12\u00B0", true, 12.0},
        {L"12.5", true, dms(12, 50, 0)},
        {L"12.5\u00B0", true, dms(12, 5, 0)},
        {L"12\u00B05'", true, dms(12, 5, 0)},
        {L"12\u00B030'", true, 12.5},
        {L"12\u00B05.5'", true, dms(12, 5.5, 0)},
        {L"-12 30.5", true, -dms(12, 30.5, 0)},
        {L" -12 30.5", true, -dms(12, 30.5, 0)},
        {L" 12.30", false, 0.0},
        {L"12.505", true, dms(12, 50.5, 0)},
        {L"12.30", true, 12.5},
        {L"12 75", true, dms(13, 15, 0)},
        {L"12 x", true, 12.0},
        {L"x12 30", false, 0.0},
        {L"-", false, 0.0},
        {L"", false, 0.0},
        {L"99999999999 30", false, 0.0},
    };
    // expectReadings cannot serve here, since it calls the other reader, which accepts the "12"
    // that this one refuses.
    for (const auto& [text, isRead, expected] : cases) {
        double degrees = kUntouched;
        EXPECT_EQ(DegMinTextToDegrees(text, &degrees), isRead) << String(text).toUtf8();
        EXPECT_NEAR(degrees, isRead ? expected : 0.0, 1e-12) << String(text).toUtf8();
    }
    EXPECT_FALSE(DegMinTextToDegrees(nullptr, nullptr));
}

} // namespace
} // namespace zem_math
