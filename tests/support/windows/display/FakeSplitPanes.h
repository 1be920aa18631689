// A window's panes without widgets: views that record what they are told, the widget that
// shows them, and a factory that makes a view for the panel types that have one.
#pragma once

#include "views/panes/QSDisplayPane.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QSPaneViewFactory.h"
#include "windows/display/QSPlatformSplitView.h"

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace qs::test {

class FakeSplitter;

// A pane that keeps the ranges it is given. A scene pane keeps only the start of each range's
// scene, as cards do (here a scene starts every 100 characters).
class FakeSelectionsPane : public QSDisplayPane {
public:
    static constexpr int kSceneLength = 100;

    explicit FakeSelectionsPane(bool byScene) : mByScene(byScene) {}
    std::list<QSResolvedRange> GetSelections() override { return mSelections; }
    void SetSelections(const std::list<QSResolvedRange>& ranges) override {
        mSelections = ranges;
        if (mByScene)
            for (QSResolvedRange& range : mSelections)
                range.start = range.end = range.start - range.start % kSceneLength;
    }

    std::list<QSResolvedRange> mSelections;

private:
    bool mByScene;
};

class FakeView : public QSView {
public:
    FakeView(QSPanelType panelType, FakeSplitter& splitter, std::vector<std::string>& log)
        : mPanelType(panelType), mDisplayPane(panelType != QSPanelType::kScript),
          mSplitter(splitter), mLog(log) {}
    ~FakeView() override;

    QSPanelType GetPanelType() const override { return mPanelType; }
    int32_t GetDisplayMode() const override { return mMode; }
    void SetDisplayMode(int32_t mode) override { mMode = mode; }
    void Redraw() override { ++mRedraws; }
    bool IsFocused() const override;
    bool Focus() override;
    void WillSplit() override { mLog.push_back("will split"); }
    void CopyStateFrom(QSView& other) override {
        mCopiedFrom = &other;
        mMode = other.GetDisplayMode();
    }
    void RefreshLayout() override { ++mLayoutRefreshes; }
    void ResignFocus() override;
    void SetSharesWindow(bool shares) override { mSharesWindow = shares; }
    // Only while the splitter says its views show panes: other tests count on none.
    QSDisplayPane* GetDisplayPane() const override;

    QSPanelType mPanelType;
    // What the view shows, as the notifications about it name it.
    mutable FakeSelectionsPane mDisplayPane;
    int32_t mMode = 0;
    int mRedraws = 0;
    int mLayoutRefreshes = 0;
    bool mSharesWindow = false;
    QSView* mCopiedFrom = nullptr;

private:
    FakeSplitter& mSplitter;
    std::vector<std::string>& mLog;
};

// Lays two panes out as a splitter does: the first pane ends at the divider.
class FakeSplitter : public QSPlatformSplitView {
public:
    int GetSubviewCount() const override { return static_cast<int>(mSubviews.size()); }
    bool IsVertical() const override { return mVertical; }
    void SetVertical(bool vertical) override { mVertical = vertical; }
    int GetWidth() const override { return mWidth; }
    int GetHeight() const override { return mHeight; }
    int GetFirstSubviewExtent() const override {
        if (mSubviews.size() < 2)
            return mVertical ? mWidth : mHeight;
        return mDivider;
    }
    void SetDividerPosition(int position) override { mDivider = position; }
    void AddSubview(QSView& view) override { mSubviews.push_back(&view); }
    void RemoveSubview(QSView& view) override { std::erase(mSubviews, &view); }
    void ReplaceSubview(QSView& oldView, QSView& newView) override {
        std::replace(mSubviews.begin(), mSubviews.end(), &oldView, &newView);
    }
    void SetSubviews(QSView& first, QSView& second) override { mSubviews = {&first, &second}; }
    void AdjustSubviews() override { ++mAdjustments; }
    QSView* GetResponderView() const override { return mResponderView; }

    std::vector<QSView*> mSubviews;
    bool mVertical = false;
    int mWidth = 800;
    int mHeight = 600;
    int mDivider = 0;
    int mAdjustments = 0;
    // The pane holding the window's focus; a pane's inner widget may hold it (mResponderView)
    // while the pane itself does not (mFocused).
    QSView* mFocused = nullptr;
    QSView* mResponderView = nullptr;
    bool mViewsHavePanes = false;
};

inline FakeView::~FakeView() {
    if (mSplitter.mFocused == this)
        mSplitter.mFocused = nullptr;
}

inline QSDisplayPane* FakeView::GetDisplayPane() const {
    return mSplitter.mViewsHavePanes ? &mDisplayPane : nullptr;
}

inline bool FakeView::IsFocused() const {
    return mSplitter.mFocused == this;
}

inline bool FakeView::Focus() {
    mSplitter.mFocused = this;
    return true;
}

inline void FakeView::ResignFocus() {
    if (mSplitter.mFocused == this)
        mSplitter.mFocused = nullptr;
}

// Types 1, 3, 5 and 6 have views; 0, 2, 4 and the rest have none.
class FakePaneFactory : public QSPaneViewFactory {
public:
    explicit FakePaneFactory(FakeSplitter& splitter) : mSplitter(splitter) {}

    std::unique_ptr<QSView> CreateView(QSPanelType panelType, QSSplitView&) override {
        if (!MakesViewOf(panelType))
            return nullptr;
        mLog.push_back("create " + std::to_string(static_cast<int>(panelType)));
        return std::make_unique<FakeView>(panelType, mSplitter, mLog);
    }

    bool MakesViewOf(QSPanelType panelType) const override {
        return panelType == QSPanelType::kScript || panelType == QSPanelType::kIndexCards ||
               panelType == QSPanelType::kOutline || panelType == QSPanelType::kRuruRired;
    }

    std::vector<std::string> mLog;

private:
    FakeSplitter& mSplitter;
};

} // namespace qs::test
