#pragma once

#include <zemutils/allocator.h>

#include <cstddef>
#include <new>

/// Gives a class, in a public section, the eight allocation functions. Its objects then come from
/// the utility library's allocator, so one module may delete what another created. `new` answers
/// null instead of throwing when there is no memory.
#define ZEMMATH_CLASS_ALLOCATION                                                                   \
    static void* operator new(std::size_t byteCount) noexcept {                                    \
        return ::zem_utils::allocate(byteCount);                                                   \
    }                                                                                              \
    static void* operator new[](std::size_t byteCount) noexcept {                                  \
        return ::zem_utils::allocate(byteCount);                                                   \
    }                                                                                              \
    static void* operator new(std::size_t, void* place) noexcept {                                 \
        return place;                                                                              \
    }                                                                                              \
    static void* operator new[](std::size_t, void* place) noexcept {                               \
        return place;                                                                              \
    }                                                                                              \
    static void operator delete(void* memory) noexcept {                                           \
        ::zem_utils::deallocate(memory);                                                           \
    }                                                                                              \
    static void operator delete[](void* memory) noexcept {                                         \
        ::zem_utils::deallocate(memory);                                                           \
    }                                                                                              \
    static void operator delete(void*, void*) noexcept {}                                          \
    static void operator delete[](void*, void*) noexcept {}                                        \
    static_assert(true, "a semicolon follows")
