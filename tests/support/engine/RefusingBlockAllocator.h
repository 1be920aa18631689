// A block allocator for tests that hands out heap blocks until it is told to refuse, installed
// for the length of its scope.
#pragma once

#include "engine/memory/PgEngineMemoryBlocks.h"
#include "support/core/ScopedFake.h"

#include <cstdlib>

class RefusingBlockAllocator {
public:
    // The next count requests (allocations and resizes alike) are refused; -1 refuses
    // every request from now on.
    void Refuse(int count) { mInstalled->mRefusals = count; }
    int GetRefused() const { return mInstalled->mRefused; }

private:
    struct Allocator final : PgEngineBlockAllocator {
        void* Allocate(size_t bytes, bool zero) override {
            if (RefuseThis())
                return nullptr;
            const size_t size = bytes == 0 ? 1 : bytes;
            return zero ? std::calloc(1, size) : std::malloc(size);
        }
        void* Resize(void* block, size_t bytes) override {
            if (RefuseThis())
                return nullptr;
            return std::realloc(block, bytes == 0 ? 1 : bytes);
        }
        void Free(void* block) override { std::free(block); }

        bool RefuseThis() {
            if (mRefusals == 0)
                return false;
            if (mRefusals > 0)
                --mRefusals;
            ++mRefused;
            return true;
        }

        int mRefusals = 0;
        int mRefused = 0;
    };

    ScopedFake<PgEngineBlockAllocator, Allocator> mInstalled;
};
