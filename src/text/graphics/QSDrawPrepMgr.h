// What every text pane offers drawing code that runs outside the view's own drawing pass: a way
// to make the pane's graphics ready and release them, a queue of drawing actions for the next
// pass, and a count of engine drawing nested in the pane.
#pragma once

#include "text/graphics/QSPaintSurface.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <queue>

// Main thread only.
class QSDrawPrepMgr {
public:
    using DrawAction = std::function<void(QSDrawPrepMgr&)>;

    QSDrawPrepMgr() = default;
    // Discards the actions still waiting, without running them.
    virtual ~QSDrawPrepMgr();

    QSDrawPrepMgr(const QSDrawPrepMgr&) = delete;
    QSDrawPrepMgr& operator=(const QSDrawPrepMgr&) = delete;

    virtual QSPaintSurface GetPaintSurface() = 0;
    // Makes the pane's graphics ready for drawing outside a pass; FinishDraw undoes it.
    virtual void PrepareDraw() = 0;
    virtual void FinishDraw() = 0;
    // The first enter and the last leave of nested engine drawing.
    virtual void OnFirstDraw() {}
    virtual void OnLastDraw() {}

    // The action runs in the next drawing pass, after those queued before it.
    void DeferDraw(DrawAction action);
    // Runs the waiting actions oldest first, those queued meanwhile included. An action that
    // throws stays in the queue with those after it, and the exception goes to the pass.
    void RunDeferredDraws();
    void ClearDeferredDraws();
    bool HasDeferredDraws() const { return !mDeferred.empty(); }

    // Counts the engine drawing nested in a pane; a leave without its enter is ignored.
    static void EnterDrawing(QSDrawPrepMgr* mgr);
    static void LeaveDrawing(QSDrawPrepMgr* mgr);

private:
    std::queue<DrawAction, std::deque<DrawAction>> mDeferred;
    // Tells RunDeferredDraws that the action it runs cleared the queue it was taken from.
    uint64_t mClearCount = 0;
};
