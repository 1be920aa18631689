// Failure frames: how the engine moves a numeric error value from the routine that
// meets a failure to the innermost routine that can clean up after it.
#pragma once

#include "core/base/QSException.h"

#include <cstdint>
#include <type_traits>

struct mem_block;
struct mem_globals;
using mem_reference = mem_block*;

// One guarded routine's place in the chain of frames kept in the memory globals. It lives
// in the guarding routine's scope, never on the heap.
struct pg_failure_frame {
    pg_failure_frame* link = nullptr;
    int64_t reserved = 0;
};

// Called in place of recovery when a value is raised with no frame pushed; the raise
// still leaves the engine as a PgEngineFailure afterwards.
using pg_failure_hook = void (*)(mem_globals* globals, int64_t error, mem_reference ref);

// Error values of the engine.
enum : int64_t {
    kPgNoError = 0,
    kPgDirectoryFull = -33,
    kPgDiskFull = -34,
    kPgIOError = -36,
    kPgFileNotOpen = -38,
    kPgEndOfFile = -39,
    kPgBadPosition = -40,
    kPgWriteProtected = -44,
    kPgFileLocked = -45,
    kPgPermissionDenied = -54,
    kPgWritePermissionDenied = -61,
    kPgOutOfMemory = -108,
    kPgNotEnoughFreed = 257,
    kPgNoScratchFile = 258,
    kPgNoHandler = 768,
    kPgBadSignature = 769,
};

// A raised error value on its way to a frame's recovery code, or out of the engine when
// no frame is pushed. GetCode is the error value.
class PgEngineFailure : public QSException {
public:
    PgEngineFailure(int64_t error, mem_reference failedRef);

    int64_t GetError() const { return mError; }
    mem_reference GetFailedRef() const { return mFailedRef; }

private:
    int64_t mError;
    mem_reference mFailedRef;
};

void PgEnginePushFailureFrame(mem_globals* globals, pg_failure_frame* frame);
// Ends a guarded body on its normal path. The chain must not be empty.
void PgEnginePopFailureFrame(mem_globals* globals);
// Abandons the running body: the innermost frame is unlinked and its recovery code runs
// with the value. With no frame pushed, the failure hook (if any) hears it first.
[[noreturn]] void PgEngineRaise(mem_globals* globals, int64_t error, mem_reference ref);
// Raises the error unless it is 0 or the tolerated value.
void PgEngineRaiseUnexpected(mem_globals* globals, int64_t tolerated, int64_t error);
// Records a failure without raising; the reference and the detail word are kept only
// when none is recorded yet.
void PgEngineSetFailureInfo(mem_globals* globals, int64_t error, mem_reference ref, int64_t info);
// Maps a file-system status onto the engine's file errors.
int64_t PgEngineMapFileError(int64_t status);

// A pushed frame for the life of a scope. Pop ends the body normally; a frame still
// linked when the scope ends (something other than an engine failure passed through) is
// unlinked so that the chain stays true.
class PgEngineFrameScope {
public:
    explicit PgEngineFrameScope(mem_globals* globals);
    ~PgEngineFrameScope();
    PgEngineFrameScope(const PgEngineFrameScope&) = delete;
    PgEngineFrameScope& operator=(const PgEngineFrameScope&) = delete;

    void Pop();

private:
    mem_globals* mGlobals;
    pg_failure_frame mFrame;
};

// The guarded-routine pattern: runs body inside a frame; when a value is raised below it,
// runs recovery with that value instead, and recovery's answer is the routine's failure
// result. Locals that recovery inspects are declared outside body and filled in by it.
template <typename Body, typename Recovery>
auto PgEngineGuard(mem_globals* globals, Body&& body, Recovery&& recovery) -> decltype(body()) {
    PgEngineFrameScope scope(globals);
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            scope.Pop();
        } else {
            auto result = body();
            scope.Pop();
            return result;
        }
    } catch (const PgEngineFailure& failure) {
        return recovery(failure.GetError());
    }
}

// The same pattern for routines that pass every failure on: cleanup frees what the body
// built, then the value is raised again to the next frame out, naming the reference that
// the failure named.
template <typename Body, typename Cleanup>
auto PgEngineGuardRaise(mem_globals* globals, Body&& body, Cleanup&& cleanup) -> decltype(body()) {
    PgEngineFrameScope scope(globals);
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            scope.Pop();
        } else {
            auto result = body();
            scope.Pop();
            return result;
        }
    } catch (const PgEngineFailure& failure) {
        cleanup(failure.GetError());
        PgEngineRaise(globals, failure.GetError(), failure.GetFailedRef());
    }
}
