#include "text/graphics/QSDrawPrepMgr.h"

#include <map>

namespace {
// A plain static: the nesting guard of engine drawing per pane. A pane's entry goes when its depth
// returns to 0 and when the pane goes, so that a new pane at the same address starts at 0.
std::map<const QSDrawPrepMgr*, long>& DrawNesting() {
    static std::map<const QSDrawPrepMgr*, long> sNesting;
    return sNesting;
}
} // namespace

QSDrawPrepMgr::~QSDrawPrepMgr() {
    DrawNesting().erase(this);
}

void QSDrawPrepMgr::DeferDraw(DrawAction action) {
    mDeferred.push(std::move(action));
}

void QSDrawPrepMgr::RunDeferredDraws() {
    while (!mDeferred.empty()) {
        // A copy runs, so that an action may clear or extend the queue while it runs.
        const DrawAction action = mDeferred.front();
        const uint64_t clearCount = mClearCount;
        action(*this);
        if (mClearCount == clearCount)
            mDeferred.pop();
    }
}

void QSDrawPrepMgr::ClearDeferredDraws() {
    mDeferred = {};
    ++mClearCount;
}

void QSDrawPrepMgr::EnterDrawing(QSDrawPrepMgr* mgr) {
    if (mgr == nullptr)
        return;
    if (DrawNesting()[mgr]++ == 0)
        mgr->OnFirstDraw();
}

void QSDrawPrepMgr::LeaveDrawing(QSDrawPrepMgr* mgr) {
    const auto entry = DrawNesting().find(mgr);
    if (entry == DrawNesting().end())
        return;
    if (--entry->second == 0) {
        DrawNesting().erase(entry);
        mgr->OnLastDraw();
    }
}
