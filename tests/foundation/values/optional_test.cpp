/*
 * Checks an optional value that keeps a set flag beside its storage. Reading it while unset is
 * allowed: it answers the value-initialised content and leaves a trace line, which a capture
 * object collects.
 */
#include <zemmath/foundation/values/optional.h>

#include <tests/support/trace_capture.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace zem_math {
namespace {

TEST(Optional, StartsUnsetWithAValueInitialisedValue) {
    const TOptional<double> height;
    EXPECT_FALSE(height.isSet());
    // The capture has to exist before the unset read, whose trace line it counts.
    test::TraceCapture trace;
    EXPECT_EQ(height.get(), 0.0);
    EXPECT_EQ(trace.lines.size(), 1u);
    EXPECT_TRUE(trace.contains("zem_traits"));
    EXPECT_TRUE(trace.contains("531"));

    TOptional<std::uint8_t> flag;
    EXPECT_EQ(flag.getRef(), 0);
    EXPECT_TRUE(trace.contains("525"));
}

TEST(Optional, ReportsNothingWhenSetAndCopiesTheValueOnlyWhenSet) {
    test::TraceCapture trace;
    TOptional<int> kind;
    kind.set(42);
    EXPECT_TRUE(kind.isSet());
    EXPECT_EQ(kind.get(), 42);
    // The reference reaches the stored value itself, so the copy below sees 43.
    kind.getRef() = 43;
    EXPECT_TRUE(trace.lines.empty());

    TOptional<int> copy(kind);
    EXPECT_TRUE(copy.isSet());
    EXPECT_EQ(copy.get(), 43);

    TOptional<int> unset;
    // Assigning from an unset source clears the target's flag.
    copy = unset;
    EXPECT_FALSE(copy.isSet());
    copy.set(1);
    copy.reset();
    EXPECT_FALSE(copy.isSet());
    copy = copy;
    EXPECT_FALSE(copy.isSet());
    EXPECT_TRUE(TOptional<int>(5).isSet());
}

} // namespace
} // namespace zem_math
