// The blocks of bytes beneath every memory reference, as the platform hands them out.
#pragma once

#include <cstddef>
#include <cstdint>

// The two-word handle of a block: where its bytes are and how many there are. Resizing
// may move the bytes; the handle stays.
struct mem_block {
    uint8_t* data = nullptr;
    int64_t size = 0;
};

// Where blocks come from: the one installed in QSAbstractSingleton<PgEngineBlockAllocator>,
// else the C heap. Tests install one that refuses, to see how the memory manager meets
// exhaustion.
class PgEngineBlockAllocator {
public:
    virtual ~PgEngineBlockAllocator() = default;
    // Null when no block can be had.
    virtual void* Allocate(size_t bytes, bool zero) = 0;
    // Null when the block cannot be resized; the old block is then untouched.
    virtual void* Resize(void* block, size_t bytes) = 0;
    virtual void Free(void* block) = 0;
};

// A new handle with a block of the size, zero-filled when asked; null when either cannot
// be had.
[[nodiscard]] mem_block* PgEngineNewBlock(int64_t bytes, bool zero);
// Resizes the handle's block, keeping its bytes up to the smaller size. False when the
// block cannot be resized: the handle then keeps its old block and size, so no record is
// lost.
[[nodiscard]] bool PgEngineResizeBlock(mem_block* handle, int64_t bytes);
void PgEngineFreeBlock(mem_block* handle);
