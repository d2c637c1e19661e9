#pragma once

/// \file
/// Reports of broken preconditions. A GUARD writes one line to the trace log and returns the
/// operation's failure value; nothing is thrown and the program goes on:
///
///     ZEM_GUARD_FALSE(points.empty(), false);
///     // [zemmath/areas/boundary.cpp @ 42] GUARD ERROR: (points.empty()) should be false.
///
/// In a function without a result, leave the failure value empty: `ZEM_GUARD_TRUE(ready, );`.

#include <zemutils/export.h>

namespace zem_utils {

/// Writes "[file @ line] GUARD ERROR: (" and `text` to the trace log.
ZEMUTILS_API void reportGuard(const char* file, int line, const char* text);

/// Writes a failed assertion to the trace log and returns.
ZEMUTILS_API void reportAssertion(const char* file, int line, const char* message);

} // namespace zem_utils

/// Returns `failure` when `failed` holds, reporting `text` after the common opening.
#define ZEM_GUARD_TEXT(failed, text, failure)                                                      \
    do {                                                                                           \
        if (failed) {                                                                              \
            ::zem_utils::reportGuard(__FILE__, __LINE__, text);                                    \
            return failure;                                                                        \
        }                                                                                          \
    } while (false)

/// Returns `failure` unless `condition` holds.
#define ZEM_GUARD_TRUE(condition, failure)                                                         \
    ZEM_GUARD_TEXT(!(condition), #condition ") should be true.", failure)

/// Returns `failure` when `condition` holds.
#define ZEM_GUARD_FALSE(condition, failure)                                                        \
    ZEM_GUARD_TEXT(condition, #condition ") should be false.", failure)

/// Returns `failure` when `pointer` is null.
#define ZEM_GUARD_NOT_NULL(pointer, failure)                                                       \
    ZEM_GUARD_TEXT((pointer) == nullptr, #pointer ") is null.", failure)
