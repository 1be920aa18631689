/*
 * Carries error values up to recovery code by throwing PgEngineFailure, while a chain of frames in
 * mem_globals records which routines are guarded. Push adds a frame, and it leaves the chain by a
 * pop, by a raise or when its scope ends. Frames live in their routine's scope, so none may stay
 * linked after that scope is gone.
 */
#include "engine/memory/PgEngineFailure.h"

#include "engine/memory/PgEngineMemory.h"

#include <string>

PgEngineFailure::PgEngineFailure(int64_t error, mem_reference failedRef)
    : QSException("Text engine error " + std::to_string(error), int(error)), mError(error),
      mFailedRef(failedRef) {}

void PgEnginePushFailureFrame(mem_globals* globals, pg_failure_frame* frame) {
    frame->link = globals->top_frame;
    globals->top_frame = frame;
    globals->last_error = 0;
    globals->failure_info = 0;
}

void PgEnginePopFailureFrame(mem_globals* globals) {
    QS_ASSERT(globals->top_frame != nullptr);
    globals->top_frame = globals->top_frame->link;
}

void PgEngineRaise(mem_globals* globals, int64_t error, mem_reference ref) {
    if (globals->top_frame) {
        globals->last_error = error;
        globals->failed_ref = ref;
        // Unlinked before the throw, so a value raised again from recovery code goes to the next
        // frame out.
        globals->top_frame = globals->top_frame->link;
    } else if (globals->failure_hook) {
        // The hook hears of the failure, but the raiser cannot carry on as if nothing had
        // happened (an allocation that failed has no block to hand back), so the failure
        // still leaves the engine.
        globals->failure_hook(globals, error, ref);
    }
    throw PgEngineFailure(error, ref);
}

void PgEngineRaiseUnexpected(mem_globals* globals, int64_t tolerated, int64_t error) {
    if (error != 0 && error != tolerated)
        PgEngineRaise(globals, error, nullptr);
}

void PgEngineSetFailureInfo(mem_globals* globals, int64_t error, mem_reference ref, int64_t info) {
    globals->last_error = error;
    if (!globals->failed_ref)
        globals->failed_ref = ref;
    if (!globals->failure_info)
        globals->failure_info = info;
}

mem_reference PgEngineFailedRef(const mem_globals* globals) {
    return globals->failed_ref;
}

// Folds related statuses together, such as kPgBadPosition into kPgEndOfFile; a status not listed
// becomes kPgIOError.
int64_t PgEngineMapFileError(int64_t status) {
    switch (status) {
    case kPgNoError:
    case kPgIOError:
    case kPgFileNotOpen:
    case kPgEndOfFile:
    case kPgWriteProtected:
    case kPgFileLocked:
        return status;
    case kPgBadPosition:
        return kPgEndOfFile;
    case kPgDirectoryFull:
    case kPgDiskFull:
        return kPgDiskFull;
    case kPgPermissionDenied:
    case kPgWritePermissionDenied:
        return kPgPermissionDenied;
    default:
        return kPgIOError;
    }
}

PgEngineFrameScope::PgEngineFrameScope(mem_globals* globals) : mGlobals(globals) {
    PgEnginePushFailureFrame(mGlobals, &mFrame);
}

PgEngineFrameScope::~PgEngineFrameScope() {
    // After a raise the top is already another frame, and after Pop the globals are null; in both
    // cases the chain is left alone.
    if (mGlobals && mGlobals->top_frame == &mFrame)
        mGlobals->top_frame = mFrame.link;
}

void PgEngineFrameScope::Pop() {
    QS_ASSERT(mGlobals->top_frame == &mFrame);
    PgEnginePopFailureFrame(mGlobals);
    mGlobals = nullptr;
}
