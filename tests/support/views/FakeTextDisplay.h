// A text display without a view for the views tests: it shows one engine text, records the
// scroll position it is given, and counts what it is asked to do on the platform side.
#pragma once

#include "enginetext/text/QSRozavText.h"
#include "support/core/FakePeriodicActionFactory.h"
#include "support/core/ScopedFake.h"
#include "support/text/RecordingGraphicsImp.h"
#include "views/panes/QSTextDisplay.h"

#include <memory>
#include <vector>

namespace qs::test {

class FakeTextDisplay : public QSTextDisplay {
public:
    explicit FakeTextDisplay(QSRozavText* text) : mText(text) {}

    QSTextInterface* GetTextInterface() override { return mText; }
    QSGenericRect<int> GetBounds() override { return {0, 0, 600, 800}; }
    QSScrollable* GetScrollable() override { return mText ? &mText->GetScroller() : nullptr; }
    QSGenericRect<int> AdjustTextRect(const QSGenericRect<int>& rect) override { return rect; }
    QSPaintSurface GetPaintSurface() override { return mSurface; }
    QSGenericPoint<int> GetScrollPosition() override { return mScrollPosition; }
    void SetScrollPosition(const QSGenericPoint<int>& position) override {
        mScrollPosition = position;
    }
    void DidScroll() override { ++mDidScroll; }
    void Redraw() override { ++mRedraws; }
    bool IsFocused() override { return mFocused; }
    void ActivatePaintSurface() override {
        ++mActivations;
        if (mText)
            mText->SetPaintSurface(mSurface, false);
    }
    QSUndoable* GetUndoable() override { return mText; }
    void SelectionChanged(const QSResolvedRange& previous) override {
        mPrevious.push_back(previous);
    }

    QSRozavText* mText;
    // A view of 600 by 800 attached to no window.
    QSPaintSurface mSurface{std::make_unique<DetachedPaintSurfaceImp>(
        this, this, QSGenericRect<int>{0, 0, 600, 800}, QSGenericPoint<int>{}, 1.0)};
    QSGenericPoint<int> mScrollPosition;
    bool mFocused = false;
    int mDidScroll = 0;
    int mRedraws = 0;
    int mActivations = 0;
    std::vector<QSResolvedRange> mPrevious;
};

// Every pane starts a periodic action, so the tests that make panes install timers.
struct ScopedPaneTimers {
    ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> mTimers;
};

} // namespace qs::test
