/*
 * Runs one function through three guard macros and checks that each failing guard returns its own
 * value and traces one line with the place and the expression.
 */
#include <zemutils/guard.h>

#include <tests/support/trace_capture.h>

#include <gmock/gmock.h>

namespace zem_utils {
namespace {

// The first guard must stay exactly two lines below this one and the others directly after it,
// because guardLine adds the guard's index to this number. A line inserted in between breaks the
// expected traces.
constexpr int kFirstGuardLine = __LINE__ + 2;
int guarded(const int* count) {
    ZEM_GUARD_NOT_NULL(count, 1);
    ZEM_GUARD_TRUE(*count > 0, 2);
    ZEM_GUARD_FALSE(*count % 2 == 1, 3);
    return 0;
}

std::string guardLine(int guard, const std::string& text) {
    return "[tests/zemutils/guard_test.cpp @ " + std::to_string(kFirstGuardLine + guard) +
           "] GUARD ERROR: (" + text;
}

TEST(Guard, ReportsTheExpressionAndReturnsTheFailureValue) {
    const zem_math::test::TraceCapture trace;
    const int counts[] = {0, 1, 2};

    EXPECT_EQ(guarded(nullptr), 1);
    EXPECT_EQ(guarded(&counts[0]), 2);
    EXPECT_EQ(guarded(&counts[1]), 3);
    EXPECT_EQ(guarded(&counts[2]), 0);

    EXPECT_THAT(trace.lines,
                testing::ElementsAre(guardLine(0, "count) is null."),
                                     guardLine(1, "*count > 0) should be true."),
                                     guardLine(2, "*count % 2 == 1) should be false.")));
}

} // namespace
} // namespace zem_utils
