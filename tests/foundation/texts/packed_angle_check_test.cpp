/*
 * Checks the test of typed packed angles, whose digits after the point are minutes and seconds,
 * against a largest angle that is itself given as text.
 */
#include <zemmath/foundation/texts/packed_angle_check.h>

#include <tests/support/string_printer.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

using zem_utils::String;

// Minutes and seconds must stay below 60. A single digit counts as tens, so "12.5" is 50 minutes
// and passes, while "12.6" is 60 and fails. The largest angle itself passes only with allowMax,
// and then nothing beyond it: 360.0001 is one second too much.
TEST(PackedAngleCheck, DigitsWithinTheLargestAngle) {
    const struct {
        const wchar_t* text;
        const wchar_t* maxDegrees;
        bool allowMax;
        bool accepted;
    } cases[] = {
        {L"359.5959", L"360", false, true},  {L"360.0000", L"360", false, false},
        {L"360.0000", L"360", true, true},   {L"360.0001", L"360", true, false},
        {L"360", L"360", true, true},        {L"12.60", L"360", false, false},
        {L"12.6", L"360", false, false},     {L"12.5", L"360", false, true},
        {L"1234", L"360", true, false},      {L"12.3.4", L"360", false, false},
        {L"-45.3000", L"360", false, true},  {L" 45.3 ", L" 360 ", false, true},
        {L"361", L"360", true, false},       {L"99.5960", L"360", false, false},
        {L"89.5959123", L"90", false, true}, {L"0100", L"360", false, false},
        {L"", L"360", true, false},          {L"12,30", L"360", false, false},
        {L"12.30e", L"360", false, false},   {L"90.0000", L"90", false, false},
    };
    for (const auto& [text, maxDegrees, allowMax, accepted] : cases) {
        EXPECT_EQ(CheckPackedAngleText(text, maxDegrees, allowMax), accepted)
            << String(text).toUtf8() << " / " << String(maxDegrees).toUtf8();
    }
}

} // namespace
} // namespace zem_math
