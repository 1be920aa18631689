// Steps through the style runs of an engine text inside a range, forward or backward. The
// text's engine record stays locked while the walker lives, so no text may be edited then.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineRunTypes.h"
#include "enginetext/styles/QSRozavStyleRun.h"
#include "text/textinterface/QSStyleRun.h"

#include <memory>

class QSRangeSpec;
class QSRozavText;
struct rozav_rec;

class QSRozavStyleWalker : public QSStyleWalker {
public:
    // With trackParagraphs each run also knows its paragraph format. Defined with the text's
    // style runs (enginetext/text/QSRozavTextRanges.cpp), through which it resolves the range.
    QSRozavStyleWalker(QSRozavText& text, const QSRangeSpec& range, bool trackParagraphs);
    ~QSRozavStyleWalker() override;
    QSRozavStyleWalker(const QSRozavStyleWalker&) = delete;
    QSRozavStyleWalker& operator=(const QSRozavStyleWalker&) = delete;

    // The first run holds the range's start; every later one starts at its own start. Empty
    // past the last run that holds a character of the range.
    QSRozavStyleRun NextRun();
    // The first run holds the range's end (the run after the range when the range ends on a
    // run boundary); later runs cover only their last character, so callers read their run
    // range.
    QSRozavStyleRun PreviousRun();
    // NextRun as the text interface's walkers answer.
    std::unique_ptr<QSStyleRun> Next() override;

    const QSGenericRange<int>& GetRange() const { return mRange; }

protected:
    virtual bool StepForward();
    virtual bool StepBackward();

private:
    QSRozavStyleRun Current(bool valid) {
        return valid ? QSRozavStyleRun(&mWalk) : QSRozavStyleRun();
    }

    QSGenericRange<int> mRange;
    mem_reference mRecord;
    rozav_rec* mRec;
    style_walk mWalk{};
    bool mStarted = false;
    bool mTrackParagraphs;
};
