#pragma once

/// \file
/// The trace log: three printf-style writers over one sink. Without a sink nothing is formatted or
/// printed, unless the environment variable `ZEMUTILS_TRACE` is set when the log is first used,
/// which sends the lines to standard error. Patterns are those of `String::format`.

#include <zemutils/export.h>

#if defined(__MINGW32__)
#define ZEMUTILS_PRINTF_STYLE __attribute__((format(gnu_printf, 1, 2)))
#elif defined(__GNUC__)
#define ZEMUTILS_PRINTF_STYLE __attribute__((format(printf, 1, 2)))
#else
#define ZEMUTILS_PRINTF_STYLE
#endif

namespace zem_utils {

/// The writer that a line came through.
enum class TraceChannel {
    Summary,   ///< Loading, GUARD and assertion reports, the outline of a computation.
    Detail,    ///< The single steps of a computation.
    Reduction, ///< The reduction of observations.
};

/// Where the host receives the trace log.
///
/// A sink that is destroyed while installed uninstalls itself, so a sink that is local to `main`
/// or static is safe however the host ends: the library writes "shutdown zemmath.dll" when it
/// unloads, which can be after such a sink is gone, and then the line goes nowhere. A sink must
/// not be destroyed while another thread may still write to it: a host that traces from several
/// threads uninstalls it with `setTraceSink(nullptr)` first, and lets the calls into the library
/// that were running then end.
class ZEMUTILS_API TraceSink {
public:
    /// Uninstalls this sink if it is the one installed.
    virtual ~TraceSink();

    /// One line in UTF-8, without a line end. Called on the thread that traces, so from several
    /// at once if the host calls the library from several.
    virtual void write(TraceChannel channel, const char* line) = 0;
};

/// Installs `sink`, or none for null, and returns the one before. The host keeps owning the sink.
/// No line that begins after a sink has been replaced or destroyed reaches it; a line that another
/// thread is writing at that moment still may.
ZEMUTILS_API TraceSink* setTraceSink(TraceSink* sink) noexcept;

/// Whether a line written now would go anywhere: a caller may skip preparing one that would not.
[[nodiscard]] ZEMUTILS_API bool isTraceEnabled() noexcept;

/// Each writes one line to its channel.
/// @{
ZEMUTILS_API void traceSummary(const char* pattern, ...) ZEMUTILS_PRINTF_STYLE;
ZEMUTILS_API void traceDetail(const char* pattern, ...) ZEMUTILS_PRINTF_STYLE;
ZEMUTILS_API void traceReduction(const char* pattern, ...) ZEMUTILS_PRINTF_STYLE;
/// @}

} // namespace zem_utils
