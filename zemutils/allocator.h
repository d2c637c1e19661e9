#pragma once

#include <zemutils/export.h>

#include <cstddef>

namespace zem_utils {

/// `byteCount` bytes aligned for any type, or null when there is no such memory. Never throws.
/// The memory is the C runtime's: `deallocate` and `free` both release it.
[[nodiscard]] ZEMUTILS_API void* allocate(std::size_t byteCount) noexcept;

/// Releases memory that came from `allocate`; nothing for null.
ZEMUTILS_API void deallocate(void* memory) noexcept;

} // namespace zem_utils
