/*
 * Calls the summary, detail and reduction trace writers once each and checks that a single capture
 * receives their text and channels in call order.
 */
#include <zemutils/trace_log.h>

#include <tests/support/trace_capture.h>

#include <gmock/gmock.h>

namespace zem_utils {
namespace {

using testing::ElementsAre;

TEST(TraceLog, ThreeWritersShareOneSink) {
    const zem_math::test::TraceCapture trace;
    const std::string longName(5000, 'x');

    traceSummary("points: %u", 3U);
    traceDetail("%s", longName.c_str());
    // The wide degree sign has to arrive as the same bytes as in the narrow literal below.
    traceReduction("%ls %f", L"12\u00b0", 1.5);

    EXPECT_TRUE(isTraceEnabled());
    EXPECT_THAT(trace.lines, ElementsAre("points: 3", longName, "12\u00b0 1.500000"));
    EXPECT_THAT(trace.channels,
                ElementsAre(TraceChannel::Summary, TraceChannel::Detail, TraceChannel::Reduction));
}

} // namespace
} // namespace zem_utils
