// The style walker: moves along the text with the style, paragraph format, font and
// hyperlinks of its offset at hand.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"

#include <cstdint>

// With a walk, locks what walking needs and places the walk at the offset; with a null
// walk, unlocks what a preparation with the same paragraphs flag locked.
void PgEnginePrepareStyleWalk(rozav_rec* rec, int64_t offset, style_walk* walk, bool paragraphs);
// Moves by a signed delta (clamped at 0); true when a run or hyperlink changed.
bool PgEngineWalkStyles(style_walk* walk, int64_t delta);
bool PgEngineWalkTo(style_walk* walk, int64_t offset);
// To the start of the next run; 0 when that start lies beyond the text.
int64_t PgEngineWalkNextStyle(style_walk* walk);
int64_t PgEngineWalkNextPar(style_walk* walk);
// To the last offset of the previous run; 0 without moving at the first run.
int64_t PgEngineWalkPreviousStyle(style_walk* walk);
int64_t PgEngineWalkPreviousPar(style_walk* walk);
// Steps over hidden styles while a next run exists; true when it moved.
bool PgEngineWalkSkipHidden(const rozav_rec* rec, style_walk* walk);
// Whether text in the style is hidden in the record's current display.
bool PgEngineIsHiddenStyle(const rozav_rec* rec, const style_info* style);

// A walk prepared for the life of a scope.
class PgEngineScopedWalk {
public:
    PgEngineScopedWalk(rozav_rec* rec, int64_t offset, bool paragraphs);
    ~PgEngineScopedWalk();
    PgEngineScopedWalk(const PgEngineScopedWalk&) = delete;
    PgEngineScopedWalk& operator=(const PgEngineScopedWalk&) = delete;

    style_walk* operator->() { return &mWalk; }
    style_walk* Get() { return &mWalk; }

private:
    rozav_rec* mRec;
    bool mParagraphs;
    style_walk mWalk;
};
