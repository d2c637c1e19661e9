/*
 * Turns printf-style trace calls into UTF-8 lines and hands each to the installed sink, or to
 * standard error. The three variadic writers differ only in the channel they pass to `writeLine`.
 * One atomic pointer holds the sink for all threads.
 */
#include <zemutils/detail/formatter.h>
#include <zemutils/detail/utf8.h>
#include <zemutils/trace_log.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace zem_utils {
namespace {

std::atomic<TraceSink*> installedSink{nullptr};

bool tracesToStandardError() {
    // Read once, on the first call made with no sink installed; later changes to the environment
    // go unnoticed.
    static const bool requested = std::getenv("ZEMUTILS_TRACE") != nullptr;
    return requested;
}

void writeLine(TraceChannel channel, const char* pattern, std::va_list arguments) {
    // Loaded once, so the null tests and the call agree even if another thread swaps the sink
    // meanwhile.
    TraceSink* sink = installedSink.load();
    if (pattern == nullptr || (sink == nullptr && !tracesToStandardError())) {
        return;
    }
    const std::string line =
        detail::toUtf8(detail::formatText(detail::fromUtf8(pattern), arguments));
    if (sink != nullptr) {
        // The text dies with `line`, so a sink that keeps it must copy it.
        sink->write(channel, line.c_str());
    } else {
        std::fputs((line + '\n').c_str(), stderr);
    }
}

} // namespace

TraceSink::~TraceSink() {
    // A sink that ends while installed takes itself out, so that the library's own lines at
    // unload (which may come after the host's statics and `main`'s locals are gone) never reach it.
    TraceSink* self = this;
    // Clears the pointer only if it still equals `this`; a different installed sink stays.
    installedSink.compare_exchange_strong(self, nullptr);
}

TraceSink* setTraceSink(TraceSink* sink) noexcept {
    return installedSink.exchange(sink);
}

bool isTraceEnabled() noexcept {
    return installedSink.load() != nullptr || tracesToStandardError();
}

void traceSummary(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    writeLine(TraceChannel::Summary, pattern, arguments);
    va_end(arguments);
}

void traceDetail(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    writeLine(TraceChannel::Detail, pattern, arguments);
    va_end(arguments);
}

void traceReduction(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    writeLine(TraceChannel::Reduction, pattern, arguments);
    va_end(arguments);
}

} // namespace zem_utils
