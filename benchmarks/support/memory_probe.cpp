/*
 * Counts heap traffic by standing in for the C allocation functions throughout the process, and
 * keeps the running figures in one global record that a probe resets when built and freezes when
 * destroyed. Resident memory comes from the kernel through /proc instead. The record has no lock,
 * so one thread at a time may allocate while a probe lives.
 */
#include <benchmarks/support/memory_probe.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <malloc.h>
#include <string>

namespace {

struct HeapUse {
    bool watched = false;
    std::int64_t allocations = 0;
    std::int64_t bytes = 0;
    std::int64_t peakBytes = 0;
};

HeapUse heap;

void* noteAllocated(void* memory) {
    if (heap.watched) {
        ++heap.allocations;
        // The usable size can exceed the requested one, but a release subtracts the same figure,
        // so a block allocated and freed under watch nets to zero. Freeing older blocks can take
        // the sum below zero.
        heap.bytes += static_cast<std::int64_t>(malloc_usable_size(memory));
        heap.peakBytes = std::max(heap.peakBytes, heap.bytes);
    }
    return memory;
}

void* noteReleased(void* memory) {
    if (heap.watched) {
        heap.bytes -= static_cast<std::int64_t>(malloc_usable_size(memory));
    }
    return memory;
}

} // namespace

// These take the place of the C library's functions in the whole process and pass each call on.
#pragma GCC visibility push(default)
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void __libc_free(void* memory);

void* malloc(std::size_t size) noexcept {
    return noteAllocated(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    return noteAllocated(__libc_calloc(count, size));
}

void* realloc(void* memory, std::size_t size) noexcept {
    // The old size is read before the call, because the old block may be gone after it.
    return noteAllocated(__libc_realloc(noteReleased(memory), size));
}

void free(void* memory) noexcept {
    __libc_free(noteReleased(memory));
}
}
#pragma GCC visibility pop

namespace zem_math::bench {

constexpr double kBytesPerMegabyte = 1e6;

MemoryProbe::MemoryProbe() {
    constexpr int kResetPeakResidentSize = 5;
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << kResetPeakResidentSize;
    // Comes last, so that the stream's own buffers are not counted.
    heap = HeapUse{true};
}

MemoryProbe::~MemoryProbe() {
    heap.watched = false;
}

double MemoryProbe::allocations() const {
    return static_cast<double>(heap.allocations);
}

double MemoryProbe::peakHeapMegabytes() const {
    return static_cast<double>(heap.peakBytes) / kBytesPerMegabyte;
}

double MemoryProbe::heldBytes() const {
    return static_cast<double>(heap.bytes);
}

double MemoryProbe::peakProcessMegabytes() const {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0.0; word == "VmHWM:" && status >> kibibytes) {
            return kibibytes * 1024.0 / kBytesPerMegabyte;
        }
    }
    // Infinity exceeds every finite limit, so a missing figure cannot pass for a small one.
    return std::numeric_limits<double>::infinity();
}

} // namespace zem_math::bench
