/*
 * Pins the decimal and group separators, which start as point and comma and are shared state that
 * a setter replaces.
 */
#include <zemutils/device_separators.h>

#include <tests/support/string_printer.h>

#include <gtest/gtest.h>

namespace zem_utils {
namespace {

TEST(DeviceSeparators, ArePointAndCommaUntilSet) {
    EXPECT_EQ(deviceDecimalSeparator(), L".");
    EXPECT_EQ(deviceGroupSeparator(), L",");

    setDeviceSeparators(L",", L"\u00A0");
    EXPECT_EQ(deviceDecimalSeparator(), L",");
    EXPECT_EQ(deviceGroupSeparator(), L"\u00A0");

    setDeviceSeparators(L"", L"");
    EXPECT_EQ(deviceDecimalSeparator(), L".");
    EXPECT_EQ(deviceGroupSeparator(), L".");

    // Puts the starting values back for tests that run later in the same process.
    setDeviceSeparators(L".", L",");
}

} // namespace
} // namespace zem_utils
