// The Rozov Edo's layout after a pause in typing, measured a few milliseconds at a time: a long
// script's scenes take the strip a tenth of a second to measure down their pages, which no key
// should wait for.
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "core/base/QSAbstractSingleton.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <utility>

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
    mMovedFrom = -1;
}

void QSRozovEdoDisplayBoard::MeasureAgainFrom(QSScript& script, int offset) {
    // An edit or a new page break moves nothing before the offset: what was found before it
    // stands, and the scenes from the first that reaches it, in the scene list as it is now,
    // are measured again. The window's layout ahead of the scenes measured so far moves none.
    int scene = std::max(script.FindSceneIndex(offset), 0);
    while (scene > 0 && script.GetSceneRange(scene - 1).end >= offset)
        --scene;
    if (scene >= mNextSliceScene)
        return;
    std::erase_if(mPageWalk.positions,
                  [offset](const auto& known) { return known.first >= offset; });
    std::erase_if(mPageWalk.sceneRanges,
                  [scene](const auto& known) { return known.first >= scene; });
    mPageWalk.page = -1;
    mNextSliceScene = scene;
}

void QSRozovEdoDisplayBoard::MeasureSlice() {
    QSScript* const script = GetScript();
    if (script == nullptr || !script->GetSPText()) {
        mSliceTimer.reset();
        mPageWalk.End();
        return;
    }
    if (mMovedFrom >= 0)
        MeasureAgainFrom(*script, std::exchange(mMovedFrom, -1));
    const Clock::time_point end = Clock::now() + mSliceLength;
    const int scenes = script->GetSceneCount();
    mInSlice = true;
    // The places the layout asks for: each scene's start and end, in script order, so that
    // the walk goes down the pages once.
    while (mNextSliceScene < scenes) {
        const QSGenericRange<int> range = GetSceneRange(*script, mNextSliceScene++);
        GetPagePosition(range.start);
        GetPagePosition(range.end);
        if (Clock::now() >= end)
            break;
    }
    mInSlice = false;
    if (mNextSliceScene < scenes) {
        mSliceTimer =
            QSAbstractSingleton<QSPeriodicActionFactory>::The().CreateOneShotAction(mSlices, 1);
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
