/*
 * Checks writing numbers as fixed-point text and reading them back. DoubleToText is handed its
 * separator, while FormatDoubleText takes the device's, which DeviceSeparatorScope replaces for
 * part of a test. The reader accepts more separators than the one in use, and the last test ties
 * both directions together with random values.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/texts/number_text.h>
#include <zemmath/foundation/texts/separators.h>

#include <tests/foundation/texts/device_separator_scope.h>
#include <tests/support/random.h>
#include <tests/support/string_printer.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using zem_utils::String;

// Trimming removes zeros only after the separator, and the separator too when nothing is left
// behind it, so 100.00 becomes 100 and never 1. Negative decimals round to the left of the point:
// -1 makes 125 into 130. The value 0.125 is exact in binary and thus a real tie, which rounding to
// even would turn into 0.12.
TEST(NumberText, WritesFixedPointWithTheGivenSeparator) {
    const struct {
        double value;
        int decimals;
        const wchar_t* separator;
        bool trimZeros;
        const wchar_t* text;
    } cases[] = {
        {123.456, 2, L".", false, L"123.46"},
        {100.0, 2, L".", true, L"100"},
        {2.5, 3, L".", true, L"2.5"},
        {0.5, 2, L",", false, L"0,50"},
        {-3.5, 1, L".", false, L"-3.5"},
        {0.125, 2, L".", false, L"0.13"}, // ties away from zero
        {-0.125, 2, L".", false, L"-0.13"},
        {1.005, 2, L".", false, L"1.00"},  // 1.005 is stored below the tie
        {-0.004, 2, L".", false, L"0.00"}, // rounds to zero: no minus sign
        {0.001, 2, L".", true, L"0"},
        {100.0, 0, L".", true, L"100"}, // no fraction, so the zeros stay
        {123.4, -1, L".", false, L"120"},
        {125.0, -1, L".", false, L"130"},
        {-4.0, -1, L".", false, L"0"},
        {1e21, 1, L".", false, L"1000000000000000000000.0"},
        {12.25, 2, L" dec ", false, L"12 dec 25"},
        {kNaN, 2, L".", false, L"nan"},
        {-HUGE_VAL, 2, L".", false, L"-inf"},
    };
    for (const auto& [value, decimals, separator, trimZeros, text] : cases) {
        EXPECT_EQ(DoubleToText(value, decimals, separator, trimZeros), text) << value;
    }
}

TEST(NumberText, FormatsWithTheDeviceSeparator) {
    // These lines need the defaults, which the destructor of DeviceSeparatorScope puts back after
    // other tests.
    EXPECT_EQ(GetDecimalSeparator(), L".");
    EXPECT_EQ(GetGroupSeparator(), L",");
    EXPECT_EQ(FormatDoubleText(12.5, 2, false), L"12.50");
    const test::DeviceSeparatorScope comma(L",");
    EXPECT_EQ(GetDecimalSeparator(), L",");
    EXPECT_EQ(FormatDoubleText(12.5, 2, false), L"12,50");
    EXPECT_EQ(FormatDoubleText(-12.5, 3, true), L"-12,5");
}

// Adds half a unit of the last decimal in the direction of the sign: 2.344 + 0.005 = 2.349. Zero
// is treated as negative and gives -0.005.
TEST(NumberText, RoundingBiasIsHalfTheLastUnitAwayFromZero) {
    EXPECT_DOUBLE_EQ(RoundingBias(2.344, 2), 2.349);
    EXPECT_DOUBLE_EQ(RoundingBias(-2.344, 2), -2.349);
    EXPECT_DOUBLE_EQ(RoundingBias(0.0, 2), -0.005);
    EXPECT_DOUBLE_EQ(RoundingBias(7.0, 0), 7.5);
}

// Point, comma and the device's own separator, here two characters long, all count as the decimal
// point. There is no grouping: "1,234.5" reads as 1.234, since the comma is the decimal point and
// the second separator ends the number.
TEST(NumberText, ReadsEveryDecimalPoint) {
    const test::DeviceSeparatorScope middleDot(L"\u00B7\u00B7");
    const struct {
        const wchar_t* text;
        bool isRead;
        double value;
    } cases[] = {
        {L"12,5", true, 12.5},
        {L"12.5", true, 12.5},
        {L" 12\u00B7\u00B75m", true, 12.5},
        {L"1,234.5", true, 1.234},
        {L"-.5e1", true, -5.0},
        {L"0x10", true, 0.0}, // no hexadecimal: the number ends at 'x'
        {L"x", false, 0.0},
        {L"nan", false, 0.0},
        {L"-inf", false, 0.0},
        {L"1e999", false, 0.0},
        {L"", false, 0.0},
    };
    for (const auto& [text, isRead, expected] : cases) {
        double value = -7.0;
        EXPECT_EQ(StringToDouble(text, &value), isRead) << String(text).toUtf8();
        EXPECT_EQ(value, expected) << String(text).toUtf8();
        EXPECT_EQ(toDouble(text), expected);
    }
    EXPECT_TRUE(StringToDouble(L"3", nullptr));
}

// No scope is set, so the comma texts are read while the device uses a point. Trimming is switched
// on and off at random, as it must not change the value.
TEST(NumberText, FormattedNumbersReadBackWithinHalfTheLastUnit) {
    test::Random random(143);
    for (const wchar_t* separator : {L".", L","}) {
        for (int i = 0; i < 2000; ++i) {
            const int decimals = random.integer(0, 6);
            const double sign = random.sign();
            const double value = sign * random.uniform(0.0, 1e6);
            const String text = DoubleToText(value, decimals, separator, random.integer(0, 1));
            double read = 0.0;
            ASSERT_TRUE(StringToDouble(text, &read)) << text.toUtf8();
            EXPECT_LE(std::abs(read - value), 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9))
                << text.toUtf8();
        }
    }
}

} // namespace
} // namespace zem_math
