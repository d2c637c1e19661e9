/*
 * Records trace lines while a TraceCapture is alive: construction installs it as the sink and
 * keeps the previous one, destruction puts that one back. Nested captures must therefore end in
 * reverse order.
 */
#pragma once

#include <zemutils/trace_log.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zem_math::test {

/// Collects the trace log for as long as it lives.
class TraceCapture final : public zem_utils::TraceSink {
public:
    TraceCapture() : previous(zem_utils::setTraceSink(this)) {}
    // The sink is registered by its address, so a copy would receive no lines, and its destructor
    // would reset the sink too early.
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    ~TraceCapture() override { zem_utils::setTraceSink(previous); }

    void write(zem_utils::TraceChannel channel, const char* line) override {
        channels.push_back(channel);
        lines.emplace_back(line);
    }

    /// Whether some line holds `text`.
    [[nodiscard]] bool contains(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    std::vector<std::string> lines;
    std::vector<zem_utils::TraceChannel> channels;

private:
    zem_utils::TraceSink* previous;
};

} // namespace zem_math::test
