// The Rozov Edo's layout after a pause in typing, measured a few milliseconds at a time: a long
// script's scenes take the strip a tenth of a second to measure down their pages, which no key
// should wait for.
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "core/base/QSAbstractSingleton.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

void QSRozovEdoDisplayBoard::RefreshItemsInSlices(bool refresh) {
    QSPeriodicActionFactory* const timers =
        QSAbstractSingleton<QSPeriodicActionFactory>::Instance();
    if (timers == nullptr || GetScript() == nullptr) {
        if (refresh)
            RefreshItems();
        else
            UpdateSceneLocations();
        return;
    }
    if (refresh && !mNeedsRefresh)
        return;
    mSlicesRefresh = refresh || (IsMeasuringInSlices() && mSlicesRefresh);
    StartMeasuring();
    if (!mSliceTimer)
        mSliceTimer = timers->CreateOneShotAction(mSlices, 1);
}

void QSRozovEdoDisplayBoard::StartMeasuring() {
    mPageWalk.Begin();
    mNextSliceScene = 0;
}

void QSRozovEdoDisplayBoard::MeasureSlice() {
    QSScript* const script = GetScript();
    if (script == nullptr || !script->GetSPText()) {
        mSliceTimer.reset();
        mPageWalk.End();
        return;
    }
    const Clock::time_point end = Clock::now() + mSliceLength;
    const int scenes = script->GetSceneCount();
    mInSlice = true;
    // The places the layout asks for: each scene's start and end, in script order, so that
    // the walk goes down the pages once.
    while (mNextSliceScene < scenes) {
        const QSGenericRange<int> range = script->GetSceneRange(mNextSliceScene++);
        GetPagePosition(range.start);
        GetPagePosition(range.end);
        if (Clock::now() >= end)
            break;
    }
    mInSlice = false;
    if (mNextSliceScene < scenes) {
        mSliceTimer = QSAbstractSingleton<QSPeriodicActionFactory>::The().CreateOneShotAction(
            mSlices, 1);
        return;
    }
    // The layout finds every place it asks for in the walk, which it leaves.
    mSliceTimer.reset();
    if (mSlicesRefresh)
        RefreshItems();
    else
        UpdateSceneLocations();
    mPageWalk.End();
}
