/*
 * Drives a pane through scoped preparation, its queue of deferred draws and the nesting count of
 * engine drawing, and compares the log of what happened with the expected sequence. The pane's
 * overrides and the queued lambdas write to the same log, so one comparison checks both which
 * calls came and their order. Guards act through their lifetime, deferred draws wait for
 * RunDeferredDraws, and EnterDrawing and LeaveDrawing signal at the outermost level.
 */
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/graphics/QSDrawPrepMgr.h"

#include "support/text/RecordingGraphicsImp.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// A pane that writes its preparation calls into a log.
class RecordingPane : public QSDrawPrepMgr {
public:
    explicit RecordingPane(std::vector<std::string>& log) : mLog(log) {}
    QSPaintSurface GetPaintSurface() override {
        return QSPaintSurface(std::make_unique<DetachedPaintSurfaceImp>());
    }
    // The depth goes up before it is logged here and down after it is logged in FinishDraw, so a
    // matching pair carries the same number.
    void PrepareDraw() override { mLog.push_back("prepare " + std::to_string(++mDepth)); }
    void FinishDraw() override { mLog.push_back("finish " + std::to_string(mDepth--)); }
    void OnFirstDraw() override { mLog.push_back("first"); }
    void OnLastDraw() override { mLog.push_back("last"); }

private:
    std::vector<std::string>& mLog;
    int mDepth = 0;
};

class DrawPrepTest : public testing::Test {
protected:
    // Declared before mPane, which keeps a reference to it, so the log is destroyed after the
    // pane.
    std::vector<std::string> mLog;
    RecordingPane mPane{mLog};
};
} // namespace

TEST_F(DrawPrepTest, NestedGuardsPrepareAndFinishInReverseOrder) {
    {
        const QSDrawPrepGuard outer(&mPane, true);
        // Neither this guard nor the one over a null pane may leave a trace in the log, on
        // construction or destruction.
        const QSDrawPrepGuard inactive(&mPane, false);
        const QSDrawPrepGuard none(nullptr, true);
        const QSDrawPrepGuard inner(&mPane, true);
    }
    EXPECT_EQ(mLog, (std::vector<std::string>{"prepare 1", "prepare 2", "finish 2", "finish 1"}));
}

TEST_F(DrawPrepTest, DeferredDrawsRunOldestFirstWithThoseQueuedMeanwhile) {
    mPane.DeferDraw([this](QSDrawPrepMgr& mgr) {
        mLog.push_back("a");
        mgr.DeferDraw([this](QSDrawPrepMgr&) { mLog.push_back("c"); });
    });
    mPane.DeferDraw([this](QSDrawPrepMgr&) { mLog.push_back("b"); });
    mPane.RunDeferredDraws();
    // The second run must not repeat a draw that has already run; each letter appears once, with
    // the draw queued by the first one behind b.
    mPane.RunDeferredDraws();
    EXPECT_EQ(mLog, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(DrawPrepTest, AThrowingDrawStaysQueuedWithThoseAfterIt) {
    bool fail = true;
    mPane.DeferDraw([&](QSDrawPrepMgr&) {
        // Logged before the throw, so the failed attempt counts: flaky appears once for each run,
        // and after has to wait for the second.
        mLog.push_back("flaky");
        if (fail)
            throw std::runtime_error("not yet");
    });
    mPane.DeferDraw([this](QSDrawPrepMgr&) { mLog.push_back("after"); });
    EXPECT_THROW(mPane.RunDeferredDraws(), std::runtime_error);
    fail = false;
    mPane.RunDeferredDraws();
    EXPECT_EQ(mLog, (std::vector<std::string>{"flaky", "flaky", "after"}));
}

TEST_F(DrawPrepTest, ClearingDiscardsWaitingDrawsAlsoFromInsideOne) {
    mPane.DeferDraw([this](QSDrawPrepMgr& mgr) {
        mLog.push_back("clears");
        // Empties the queue while it is being run, so the run cannot rely on entries it saw before
        // calling a draw.
        mgr.ClearDeferredDraws();
    });
    mPane.DeferDraw([this](QSDrawPrepMgr&) { mLog.push_back("never"); });
    mPane.RunDeferredDraws();
    mPane.DeferDraw([this](QSDrawPrepMgr&) { mLog.push_back("never either"); });
    mPane.ClearDeferredDraws();
    mPane.RunDeferredDraws();
    EXPECT_EQ(mLog, std::vector<std::string>{"clears"});
}

TEST_F(DrawPrepTest, NestedEngineDrawingSignalsOnlyItsFirstEnterAndLastLeave) {
    // A leave without an enter must be ignored. If it took the depth to -1, the next enter would
    // reach 0 instead of 1. The same holds for the third leave below, after the depth has gone 1,
    // 2, 1, 0.
    QSDrawPrepMgr::LeaveDrawing(&mPane);
    QSDrawPrepMgr::EnterDrawing(&mPane);
    QSDrawPrepMgr::EnterDrawing(&mPane);
    QSDrawPrepMgr::LeaveDrawing(&mPane);
    QSDrawPrepMgr::LeaveDrawing(&mPane);
    QSDrawPrepMgr::LeaveDrawing(&mPane);
    QSDrawPrepMgr::EnterDrawing(&mPane);
    QSDrawPrepMgr::LeaveDrawing(&mPane);
    EXPECT_EQ(mLog, (std::vector<std::string>{"first", "last", "first", "last"}));
}

// A pane that goes while drawing is nested leaves no depth behind for the next one.
TEST_F(DrawPrepTest, ANewPaneStartsAtDepthZero) {
    std::vector<std::string> log;
    {
        auto pane = std::make_unique<RecordingPane>(log);
        QSDrawPrepMgr::EnterDrawing(pane.get());
    }
    RecordingPane next(log);
    QSDrawPrepMgr::EnterDrawing(&next);
    QSDrawPrepMgr::LeaveDrawing(&next);
    // The first pane gives no "last", as its drawing was never left. A depth carried over would
    // make the second pane's enter look nested and lose its "first".
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "last"}));
}
