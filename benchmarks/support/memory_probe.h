#pragma once

#include <cstddef>

namespace zem_math::bench {

/// Watches the heap, the library's share included, for as long as it lives. One at a time, on one
/// thread.
///
///     const MemoryProbe probe;
///     ...
///     state.counters["allocations"] = probe.allocations();
class MemoryProbe {
public:
    MemoryProbe();
    MemoryProbe(const MemoryProbe&) = delete;
    MemoryProbe& operator=(const MemoryProbe&) = delete;
    ~MemoryProbe();

    /// The number of allocations so far.
    [[nodiscard]] double allocations() const;

    /// The most that the heap has held beyond what it held at the start, in MB (1e6 bytes).
    [[nodiscard]] double peakHeapMegabytes() const;

    /// What the heap holds now beyond what it held at the start, in bytes.
    [[nodiscard]] double heldBytes() const;

    /// The most memory that the whole process has had resident since the start, in MB.
    [[nodiscard]] double peakProcessMegabytes() const;
};

} // namespace zem_math::bench
