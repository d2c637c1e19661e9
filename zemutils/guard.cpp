/*
 * Words the guard and assertion reports and hands them to the trace log.
 */
#include <zemutils/guard.h>
#include <zemutils/string.h>
#include <zemutils/trace_log.h>

namespace zem_utils {

void reportGuard(const char* file, int line, const char* text) {
    if (isTraceEnabled()) {
        // `text` supplies the closing parenthesis, as in "ready) should be true.".
        traceSummary("[%ls @ %d] GUARD ERROR: (%s", String(file).c_str(), line, text);
    }
}

void reportAssertion(const char* file, int line, const char* message) {
    traceSummary("[%s @ %d] ASSERTION FAILED: %s", file, line, message);
}

} // namespace zem_utils
