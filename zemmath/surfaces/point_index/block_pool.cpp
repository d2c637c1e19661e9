/*
 * Carves heap blocks into equal items and chains the free ones into a last-in, first-out list.
 * `take` pops the head, adding a block when the list is empty, and `give` pushes an item back.
 */
#include <zemmath/surfaces/point_index/block_pool.h>
#include <zemutils/allocator.h>

#include <new>

namespace zem_math {

namespace {
constexpr std::size_t kBlockBytes = 4096;
}

struct BlockPool::Block {
    unsigned char area[kBlockBytes];
    Block* next;
};

BlockPool::BlockPool(std::size_t size) : itemSize(size) {}

BlockPool::~BlockPool() {
    while (blocks != nullptr) {
        Block* next = blocks->next;
        zem_utils::deallocate(blocks);
        blocks = next;
    }
}

void BlockPool::addBlock() {
    auto* block = static_cast<Block*>(zem_utils::allocate(sizeof(Block)));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    block->next = blocks;
    blocks = block;
    ++blockCount;

    const auto start = reinterpret_cast<std::uintptr_t>(block->area);
    // For 48-byte items and a start with remainder 16, this skips 32 bytes. The outer remainder
    // turns a full 48 into 0 when the start is already aligned.
    const std::size_t skipped = (itemSize - start % itemSize) % itemSize;
    for (std::size_t offset = skipped; offset + itemSize <= kBlockBytes; offset += itemSize) {
        void* memory = block->area + offset;
        *static_cast<void**>(memory) = freeHead;
        freeHead = memory;
        ++capacity;
    }
}

void* BlockPool::take() {
    if (freeHead == nullptr) {
        addBlock();
    }
    // An item too large for a block leaves the free list empty.
    if (freeHead == nullptr) {
        throw std::bad_alloc();
    }
    void* item = freeHead;
    freeHead = *static_cast<void**>(item);
    ++inUse;
    return item;
}

// Overwrites the item's first word with the list link, so callers must read what they need from it
// beforehand.
void BlockPool::give(void* item) noexcept {
    *static_cast<void**>(item) = freeHead;
    freeHead = item;
    --inUse;
}

} // namespace zem_math
