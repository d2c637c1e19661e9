/*
 * Checks a byte copy between buffers of different lengths, where a longer destination is filled up
 * according to the sign in the first source byte.
 */
#include <zemmath/foundation/texts/sign_extend_copy.h>

#include <gtest/gtest.h>

#include <array>

namespace zem_math {
namespace {

using Bytes = std::array<unsigned char, 4>;

// The top bit of 0x80 makes the fill 0xFF, unless either side is unsigned. The second source ends
// in 0x81 to show that the top bit of a later byte has no say.
TEST(SignExtendCopy, FillsTheEndByTheFirstByteUnlessUnsigned) {
    const unsigned char negative[] = {0x80, 0x01};
    const unsigned char positive[] = {0x7F, 0x81};
    const struct {
        const unsigned char* source;
        bool unsignedA;
        bool unsignedB;
        Bytes expected;
    } cases[] = {
        {negative, false, false, {0x80, 0x01, 0xFF, 0xFF}},
        {negative, true, false, {0x80, 0x01, 0x00, 0x00}},
        {negative, false, true, {0x80, 0x01, 0x00, 0x00}},
        {positive, false, false, {0x7F, 0x81, 0x00, 0x00}},
    };
    for (const auto& [source, unsignedA, unsignedB, expected] : cases) {
        // 0x55 is neither of the fill values, so a byte left unwritten stands out.
        Bytes destination = {0x55, 0x55, 0x55, 0x55};
        signExtendCopy(destination.data(), 4, unsignedA, source, 2, unsignedB);
        EXPECT_EQ(destination, expected);
    }
}

// The surplus source bytes are dropped, and the nines past the given length must survive.
TEST(SignExtendCopy, ShorterDestinationTakesTheFirstBytes) {
    const unsigned char source[] = {1, 2, 3, 0x84};
    Bytes destination = {9, 9, 9, 9};
    signExtendCopy(destination.data(), 2, false, source, 4, false);
    EXPECT_EQ(destination, (Bytes{1, 2, 9, 9}));
    // A negative source length copies nothing, and the destination is filled with zeros.
    signExtendCopy(destination.data(), 3, false, source, -1, false);
    EXPECT_EQ(destination, (Bytes{0, 0, 0, 9}));
    signExtendCopy(destination.data(), 3, false, nullptr, 2, false);
    EXPECT_EQ(destination, (Bytes{0, 0, 0, 9}));
}

} // namespace
} // namespace zem_math
