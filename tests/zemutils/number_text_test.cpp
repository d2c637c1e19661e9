/*
 * Pins the writing of numbers with fixed decimals and the reading of numbers from text. Reading
 * either takes a leading number and returns the characters used, or demands that the whole text be
 * a number; failure leaves the output untouched.
 */
#include <zemutils/number_text.h>

#include <tests/support/string_printer.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_utils {
namespace {

TEST(NumberText, WritesTiesAwayFromZero) {
    // Ties are judged on the stored binary value: -0.125 is exact and goes to -0.13, while 1.005
    // is stored slightly below the tie and gives 1.00.
    const struct {
        double value;
        int decimals;
        const wchar_t* text;
    } cases[] = {
        {2.5, 0, L"3"},         {-0.125, 2, L"-0.13"},   {0.375, 2, L"0.38"},
        {9.9996, 3, L"10.000"}, {1.005, 2, L"1.00"},     {0x1p50 + 0.25, 1, L"1125899906842624.3"},
        {-0.001, 1, L"-0.0"},   {-HUGE_VAL, 2, L"-inf"}, {-std::nan(""), 2, L"nan"},
    };
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(fixedPointText(value, decimals), text);
    }
}

TEST(NumberText, ReadsTheLeadingDecimalNumber) {
    constexpr double kUntouched = -7.0;
    // The count includes leading blanks and the sign, so " +1.5e2m" takes 7. An exponent without
    // digits is left unread, and an overflowing number takes nothing.
    const struct {
        const wchar_t* text;
        int taken;
        double value;
    } cases[] = {
        {L" +1.5e2m", 7, 150.0}, {L"-.5", 3, -0.5},         {L"5.", 2, 5.0},
        {L"1e", 1, 1.0},         {L"3+45", 1, 3.0},         {L"0x10", 1, 0.0},
        {L"1,5", 1, 1.0},        {L"nan", 0, kUntouched},   {L"-inf", 0, kUntouched},
        {L"+-1", 0, kUntouched}, {L"1e999", 0, kUntouched}, {L"", 0, kUntouched},
    };
    for (const auto& [text, taken, expected] : cases) {
        double value = kUntouched;
        EXPECT_EQ(readDouble(text, value), taken) << String(text).toUtf8();
        EXPECT_EQ(value, expected);
    }
}

TEST(NumberText, ConvertsWholeTextsOnly) {
    int whole = 0;
    EXPECT_TRUE(textToInteger(L" -12 ", whole));
    EXPECT_FALSE(textToInteger(L"13.5", whole));
    // One more than the largest 32-bit integer is refused, not wrapped.
    EXPECT_FALSE(textToInteger(L"2147483648", whole));
    EXPECT_EQ(whole, -12);

    double real = 0.0;
    EXPECT_TRUE(textToDouble(L"0.1", real));
    EXPECT_FALSE(textToDouble(L"2 m", real));
    EXPECT_EQ(real, 0.1);
}

} // namespace
} // namespace zem_utils
