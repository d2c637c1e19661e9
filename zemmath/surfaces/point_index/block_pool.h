#pragma once

#include <cstddef>
#include <cstdint>

namespace zem_math {

/// Hands out items of one size from blocks of 4096 bytes, for the nodes of a point index.
///
/// Items of a block start at the first address of its area aligned to the item size, so an
/// aligned block holds 4096 / size items and an unaligned one one fewer. Free items are threaded
/// through their first word. Blocks go back to the heap only when the pool is destroyed. A block
/// that cannot be had ends `take` with `std::bad_alloc`.
class BlockPool {
public:
    /// `itemSize`, in bytes, is at least the size of a pointer and at most half a block.
    explicit BlockPool(std::size_t itemSize);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    /// An uninitialised item. `std::bad_alloc` when no block can be had or none holds an item.
    void* take();
    /// Returns an item that `take` gave.
    void give(void* item) noexcept;

    std::size_t getItemsInUse() const { return inUse; }
    std::size_t getCapacity() const { return capacity; }

private:
    struct Block;

    void addBlock();

    std::size_t itemSize;
    std::size_t inUse = 0;
    std::size_t capacity = 0;
    void* freeHead = nullptr;
    Block* blocks = nullptr;
    std::int32_t blockCount = 0;
};

} // namespace zem_math
