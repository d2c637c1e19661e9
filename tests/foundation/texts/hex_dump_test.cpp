/*
 * Checks that HexDump writes each byte as two upper-case digits with blanks only between bytes,
 * and gives an empty text for a null pointer or a count below one.
 */
#include <zemmath/foundation/texts/hex_dump.h>

#include <tests/support/string_printer.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(HexDump, PairsOfUpperCaseDigitsBetweenBlanks) {
    const unsigned char bytes[] = {0x0A, 0xFF, 0x00, 0x9c};
    EXPECT_EQ(HexDump(bytes, 2), L"0A FF");
    EXPECT_EQ(HexDump(bytes, 4), L"0A FF 00 9C");
    EXPECT_EQ(HexDump(bytes, 1), L"0A");
    EXPECT_EQ(HexDump(bytes, 0), L"");
    EXPECT_EQ(HexDump(bytes, -3), L"");
    EXPECT_EQ(HexDump(nullptr, 3), L"");
}

} // namespace
} // namespace zem_math
