// Typed access to the records of a memory reference: a lock held for a scope, and a view
// of the records of a reference that the caller has already locked.
#pragma once

#include "core/base/QSException.h"
#include "engine/memory/PgEngineMemory.h"

// The records of a locked reference, re-read on every access so that a block that moved
// when the array grew is never read through a stale pointer.
template <typename T> T* PgEngineRecords(mem_reference ref) {
#ifndef NDEBUG
    QS_ASSERT(PgEngineHeader(ref)->lock_count > 0);
    QS_ASSERT(PgEngineHeader(ref)->rec_size == sizeof(T));
#endif
    return reinterpret_cast<T*>(ref->data + sizeof(mem_header));
}

// Locks a reference for the life of the scope, unlocking it however the scope ends.
template <typename T> class PgEngineLocked {
public:
    explicit PgEngineLocked(mem_reference ref) : mRef(ref) {
        if (mRef)
            PgEngineLockMemory(mRef);
    }
    ~PgEngineLocked() { Release(); }
    PgEngineLocked(const PgEngineLocked&) = delete;
    PgEngineLocked& operator=(const PgEngineLocked&) = delete;

    // Unlocks before the scope ends.
    void Release() {
        if (mRef && PgEngineHeader(mRef)->lock_count > 0)
            --PgEngineHeader(mRef)->lock_count;
        mRef = nullptr;
    }

    mem_reference Ref() const { return mRef; }
    T* Get() const { return PgEngineRecords<T>(mRef); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    T& operator[](int64_t index) const {
#ifndef NDEBUG
        QS_ASSERT(index >= 0 && index < PgEngineHeader(mRef)->rec_capacity);
#endif
        return Get()[index];
    }
    int64_t Count() const {
        return PgEngineHeader(mRef)->rec_count;
    }

private:
    mem_reference mRef;
};
