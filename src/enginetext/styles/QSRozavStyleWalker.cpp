/*
 * Drives one engine walk through the range and hands out handles that all point to it, so each
 * step also changes what earlier handles answer. The first call places the walk at the range's
 * start or end, and later calls step it.
 */
#include "enginetext/styles/QSRozavStyleWalker.h"

#include "engine/record/PgEngineRecord.h"
#include "engine/styles/PgEngineStyleWalk.h"

// A started walk is matched by a prepare call with a null walk, made while the record is still
// locked.
QSRozavStyleWalker::~QSRozavStyleWalker() {
    if (mStarted)
        PgEnginePrepareStyleWalk(mRec, 0, nullptr, mTrackParagraphs);
    PgEngineUnlockMemory(mRecord);
}

QSRozavStyleRun QSRozavStyleWalker::NextRun() {
    if (!mRange.IsValid())
        return {};
    if (!mStarted) {
        mStarted = true;
        PgEnginePrepareStyleWalk(mRec, mRange.start, &mWalk, mTrackParagraphs);
        return Current(mWalk.offset < mRange.end);
    }
    return Current(StepForward());
}

QSRozavStyleRun QSRozavStyleWalker::PreviousRun() {
    if (!mRange.IsValid())
        return {};
    if (!mStarted) {
        mStarted = true;
        PgEnginePrepareStyleWalk(mRec, mRange.end, &mWalk, mTrackParagraphs);
        return Current(mRange.start < mWalk.offset);
    }
    return Current(StepBackward());
}

std::unique_ptr<QSStyleRun> QSRozavStyleWalker::Next() {
    const QSRozavStyleRun run = NextRun();
    return run.IsValid() ? std::make_unique<QSRozavStyleRun>(run) : nullptr;
}

bool QSRozavStyleWalker::StepForward() {
    // Tested before stepping: if the next run starts at the range's end, the walk stays put.
    if (mWalk.next_style_run->offset >= mRange.end)
        return false;
    return PgEngineWalkNextStyle(&mWalk) != 0;
}

bool QSRozavStyleWalker::StepBackward() {
    if (mWalk.style_run->offset <= mRange.start)
        return false;
    return PgEngineWalkPreviousStyle(&mWalk) != 0;
}
