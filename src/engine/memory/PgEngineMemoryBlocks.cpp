#include "engine/memory/PgEngineMemoryBlocks.h"

#include "core/base/QSAbstractSingleton.h"

#include <cstdlib>
#include <new>

namespace {

class HeapAllocator final : public PgEngineBlockAllocator {
public:
    void* Allocate(size_t bytes, bool zero) override {
        // A zero-byte request still gets a block of its own, so that a handle never
        // holds a null pointer for an empty array.
        const size_t size = bytes == 0 ? 1 : bytes;
        return zero ? std::calloc(1, size) : std::malloc(size);
    }
    void* Resize(void* block, size_t bytes) override {
        return std::realloc(block, bytes == 0 ? 1 : bytes);
    }
    void Free(void* block) override { std::free(block); }
};

// A plain static, stateless: the allocator while none is installed, also for blocks freed after
// exit has taken the holder down.
HeapAllocator gHeapAllocator;

PgEngineBlockAllocator& Allocator() {
    PgEngineBlockAllocator* installed = QSAbstractSingleton<PgEngineBlockAllocator>::Instance();
    return installed != nullptr ? *installed : gHeapAllocator;
}

} // namespace

mem_block* PgEngineNewBlock(int64_t bytes, bool zero) {
    if (bytes < 0)
        return nullptr;
    auto* handle = new (std::nothrow) mem_block;
    if (!handle)
        return nullptr;
    handle->data = static_cast<uint8_t*>(Allocator().Allocate(size_t(bytes), zero));
    if (!handle->data) {
        delete handle;
        return nullptr;
    }
    handle->size = bytes;
    return handle;
}

bool PgEngineResizeBlock(mem_block* handle, int64_t bytes) {
    if (bytes < 0)
        return false;
    void* moved = Allocator().Resize(handle->data, size_t(bytes));
    if (!moved)
        return false;
    handle->data = static_cast<uint8_t*>(moved);
    handle->size = bytes;
    return true;
}

void PgEngineFreeBlock(mem_block* handle) {
    if (!handle)
        return;
    Allocator().Free(handle->data);
    delete handle;
}
