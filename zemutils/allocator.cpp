/*
 * Puts a size cap and a zero-size rule in front of the C runtime's heap.
 */
#include <zemutils/allocator.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace zem_utils {

void* allocate(std::size_t byteCount) noexcept {
    constexpr std::size_t kLargestObject = PTRDIFF_MAX;
    // `malloc(0)` may return null, which would look like failure, so zero bytes asks for one.
    return byteCount > kLargestObject ? nullptr : std::malloc(std::max<std::size_t>(byteCount, 1));
}

void deallocate(void* memory) noexcept {
    std::free(memory);
}

} // namespace zem_utils
