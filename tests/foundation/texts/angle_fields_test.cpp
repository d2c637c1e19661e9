/*
 * Checks the conversion of separate degree, minute and second texts into one angle, in degrees or
 * radians. A field that cannot be read makes the whole result 0.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/texts/angle_fields.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(AngleFields, SignOfTheDegreesFieldAppliesToTheWholeAngle) {
    // The sign has to come from the text, since the integer -0 has none: "-0", "30", "0" means
    // -0.5. Degrees must be whole and fit an int, and a decimal comma is refused.
    const struct {
        const wchar_t* degrees;
        const wchar_t* minutes;
        const wchar_t* seconds;
        double expected;
    } cases[] = {
        {L"12", L"30", L"0", 12.5},       {L"-12", L"30", L"0", -12.5},
        {L"-0", L"30", L"0", -0.5},       {L" -0 ", L"0", L"36", -0.01},
        {L"0", L"30", L"36", 0.51},       {L"+1", L"0", L"1.8", 1.0005},
        {L"12", L"x", L"0", 0.0},         {L"12", L"30", L"1,5", 0.0},
        {L"12.5", L"0", L"0", 0.0},       {L"", L"0", L"0", 0.0},
        {L"2147483648", L"0", L"0", 0.0}, {L"12", L"30", L"nan", 0.0},
    };
    for (const auto& [degrees, minutes, seconds, expected] : cases) {
        EXPECT_NEAR(AngleFromText(degrees, minutes, seconds), expected, 1e-13) << expected;
    }
}

TEST(AngleFields, RadiansLessWholeTurns) {
    // One full turn is removed first, leaving 10 degrees.
    EXPECT_NEAR(AngleFromTextRadians(L"370", L"0", L"0"), 10.0 * kRadiansPerDegree, 1e-15);
    EXPECT_NEAR(AngleFromTextRadians(L"-0", L"30", L"0"), -0.5 * kRadiansPerDegree, 1e-17);
    EXPECT_EQ(AngleFromTextRadians(L"x", L"30", L"0"), 0.0);
}

} // namespace
} // namespace zem_math
