/*
 * Checks the functions that judge whether a text has the form of a number, without converting it.
 * They differ in strictness: isInteger accepts texts with no digit yet, isNumberText wants a
 * complete number, and isIntegerAndDecimalText wants two numbers in a row. CheckTrailingLetter
 * looks only at how the text ends and reports a second result through a pointer.
 */
#include <zemmath/foundation/texts/number_validation.h>

#include <tests/foundation/texts/device_separator_scope.h>
#include <tests/support/string_printer.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

using zem_utils::String;

// An empty text and a lone minus are accepted, so a true answer does not mean there is a value to
// convert. Blanks may lead but not follow, a plus is refused, and only the digits 0 to 9 count.
TEST(NumberValidation, IntegersAsTheyAreTyped) {
    const struct {
        const wchar_t* text;
        bool allowMinus;
        bool accepted;
    } cases[] = {
        {L"  -42", true, true}, {L"42 ", true, false}, {L"4-2", true, false},
        {L"-42", false, false}, {L"", true, true},     {L"-", true, true},
        {L"\t7", false, true},  {L"+7", true, false},  {L"\u0663", true, false}, // Arabic-Indic 3
    };
    for (const auto& [text, allowMinus, accepted] : cases) {
        EXPECT_EQ(isInteger(text, allowMinus), accepted) << String(text).toUtf8();
    }
    EXPECT_FALSE(isInteger(nullptr, true));
}

// At least one digit is needed, and another after an exponent's e. Blanks may stand at both ends
// but not inside, and the single decimal point may be a point or a comma but may not stand in the
// exponent.
TEST(NumberValidation, DecimalNumbers) {
    const struct {
        const wchar_t* text;
        bool allowMinus;
        bool allowExponent;
        bool accepted;
    } cases[] = {
        {L"  -12.5e-3  ", true, true, true},
        {L"12.5.3", true, true, false},
        {L"1e5", true, false, false},
        {L"1e", true, true, false},
        {L".5", false, false, true},
        {L"12,5", false, false, true},
        {L"-5", false, false, false},
        {L"5-", true, true, false},
        {L"", true, true, false},
        {L"   ", true, true, false},
        {L"--5", true, false, true},
        {L"+-5", true, false, true},
        {L"1e-5", false, true, true}, // the exponent may be negative without allowMinus
        {L"1e5.5", true, true, false},
        {L"1e+5", true, true, true},
        {L"5 x", true, true, false},
        {L" 5", true, true, true},
        {L".", true, true, false},
        {L"12 5", true, true, false},
    };
    for (const auto& [text, allowMinus, allowExponent, accepted] : cases) {
        EXPECT_EQ(isNumberText(text, allowMinus, allowExponent), accepted) << String(text).toUtf8();
    }
    // There is no exponent flag here: "1e5" passes as it does in isNumberText with allowExponent
    // set. A lone minus is refused, unlike in isInteger.
    EXPECT_TRUE(isNumberTextShort(L"1e5", false));
    EXPECT_FALSE(isNumberTextShort(L"", true));
    EXPECT_FALSE(isNumberTextShort(L"-", true));
}

// The two letters together count as one point, so "12pt5.5" has two points and is refused, and "p"
// alone is no point at all.
TEST(NumberValidation, DeviceSeparatorIsOnePointHoweverLong) {
    const test::DeviceSeparatorScope word(L"pt");
    EXPECT_TRUE(isNumberText(L"12pt5", false, false));
    EXPECT_FALSE(isNumberText(L"12pt5.5", false, false));
    EXPECT_FALSE(isNumberText(L"12p5", false, false));
    // The first separator ends the integer and the second is the decimal point of 34.5.
    EXPECT_TRUE(isIntegerAndDecimalText(L"12pt34pt5", false));
    EXPECT_TRUE(isIntegerAndDecimalText(L"12pt34.5", false));
}

// A blank, colon or point may divide the two numbers. In "12.34.5" the first point is the divider
// and the second belongs to 34.5; "12.345" has only one and is refused. A minus may stand only
// before the integer and needs allowMinus, while a plus there needs no permission.
TEST(NumberValidation, IntegerFollowedByADecimalNumber) {
    const struct {
        const wchar_t* text;
        bool allowMinus;
        bool accepted;
    } cases[] = {
        {L"12 34.5", false, true},  {L"12:34.5", false, true},   {L"12.34.5", false, true},
        {L"12.345", false, false},  {L"12", false, false},       {L"12+5.5", false, false},
        {L"-12 34.5", true, true},  {L"-12 34.5", false, false}, {L"+12 34.5", false, true},
        {L"12 -34.5", true, false}, {L" 12 34,5 ", false, true}, {L"x12 34.5", false, false},
        {L"-+12 3.5", true, false},
    };
    for (const auto& [text, allowMinus, accepted] : cases) {
        EXPECT_EQ(isIntegerAndDecimalText(text, allowMinus), accepted) << String(text).toUtf8();
    }
}

// A letter counts only as the very last character, so the N followed by blanks is not looked at.
// Case matters: "w" is not "W". A refused letter is not flagged even if it is in the flag list, as
// the W with a null list of allowed letters shows.
TEST(NumberValidation, TrailingLetters) {
    const struct {
        const wchar_t* text;
        const wchar_t* allowed;
        bool accepted;
        bool flagged;
    } cases[] = {
        {L"12.5 W", L"NSEW", true, true},
        {L"12.5 X", L"NSEW", false, false},
        {L"12.5", L"NSEW", true, false},
        {L"12.5 N  ", L"NSEW", true, false},
        {L"X", L"", true, false},
        {L"X   ", L"", true, false},
        {L"", L"", true, false},
        {L"12.5w", L"NSEW", false, false},
        {L"12.5 W", nullptr, false, false},
        {L"12.5 \u00C5", L"", true, false},
    };
    for (const auto& [text, allowed, accepted, flagged] : cases) {
        // Starts as the opposite of the expected flag, so a call that never writes it fails the
        // row.
        bool isFlagged = !flagged;
        EXPECT_EQ(CheckTrailingLetter(text, allowed, L"SW", &isFlagged), accepted)
            << String(text).toUtf8();
        EXPECT_EQ(isFlagged, flagged) << String(text).toUtf8();
    }
    // A null text is accepted, and the flag pointer may be null.
    EXPECT_TRUE(CheckTrailingLetter(nullptr, nullptr, nullptr, nullptr));
}

} // namespace
} // namespace zem_math
