// Failure frames: how the engine moves a numeric error value from the routine that
// meets a failure to the innermost routine that can clean up after it.
#pragma once

#include "core/base/QSException.h"

#include <cstdint>
#include <type_traits>
#include <utility>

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
constexpr int64_t kPgNoError = 0;
constexpr int64_t kPgDirectoryFull = -33;
constexpr int64_t kPgDiskFull = -34;
constexpr int64_t kPgIOError = -36;
constexpr int64_t kPgFileNotOpen = -38;
constexpr int64_t kPgEndOfFile = -39;
constexpr int64_t kPgBadPosition = -40;
constexpr int64_t kPgWriteProtected = -44;
constexpr int64_t kPgFileLocked = -45;
constexpr int64_t kPgPermissionDenied = -54;
constexpr int64_t kPgWritePermissionDenied = -61;
constexpr int64_t kPgOutOfMemory = -108;
constexpr int64_t kPgNotEnoughFreed = 257;
constexpr int64_t kPgNoScratchFile = 258;
constexpr int64_t kPgNoHandler = 768;
constexpr int64_t kPgBadSignature = 769;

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
// The reference the last raise named.
mem_reference PgEngineFailedRef(const mem_globals* globals);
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
    return PgEngineGuard(globals, std::forward<Body>(body), [&](int64_t error) -> decltype(body()) {
        cleanup(error);
        PgEngineRaise(globals, error, PgEngineFailedRef(globals));
    });
}
