// A document window's two panes, the second one optional, and a display manager that reports
// them as the front window's split view.
#pragma once

#include "support/windows/display/FakeSplitPanes.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSplitView.h"

#include <memory>
#include <string>
#include <vector>

namespace qs::test {

// Stands in for a split view and its window's display manager, holding two fake panes that share
// one splitter and one log. Activations and the panes' own entries land in that log in call order.
// Layout calls are inert, so a test changes the arrangement through the public fields.
class TwoPanes : public QSSplitView {
public:
    QSView* GetFirstView() const override { return mFirst.get(); }
    QSView* GetSecondView() const override { return mSecond.get(); }
    QSView* GetActiveView() const override { return mActive; }
    // Only records the choice: focus, kept in mSplitter.mFocused, stays as it was. Any view other
    // than the first, null included, is logged as the second.
    bool ActivateView(QSView* view) override {
        mActive = view;
        mLog.push_back(view == mFirst.get() ? "activate first" : "activate second");
        return true;
    }
    int16_t GetActiveViewIndex() const override { return mActive == mSecond.get() ? 2 : 1; }
    bool SetPanel(int16_t, QSPanelType, int32_t) override { return false; }
    // Follows mSecond, so resetting that pointer is what turns the window into a single pane.
    int16_t GetSplitState() const override { return mSecond ? kStacked : kSinglePane; }
    void SetSplitState(int16_t) override {}
    void SwapViews() override {}
    int16_t GetSplitterPosition() const override { return 0; }
    int16_t GetSplitterPositionLessDivider() const override { return 0; }
    bool CanShowPanelType(QSPanelType) const override { return true; }

    // Declared before the panes, which keep references to it and the log; a pane's destructor
    // still reads mSplitter.mFocused.
    FakeSplitter mSplitter;
    std::vector<std::string> mLog;
    std::unique_ptr<FakeView> mFirst =
        std::make_unique<FakeView>(QSPanelType::kScript, mSplitter, mLog);
    // Not a script pane, so its display pane keeps scene starts: a selection starting at 250
    // becomes 200 to 200.
    std::unique_ptr<FakeView> mSecond =
        std::make_unique<FakeView>(QSPanelType::kRuruRired, mSplitter, mLog);
    QSView* mActive = nullptr;
};

// The front script window is the one of the panes; without panes there is none.
class TwoPaneWindow : public QSDisplayMgr {
public:
    explicit TwoPaneWindow(QSSplitView* panes = nullptr) : mPanes(panes) {}
    QSDisplayPane* GetActivePane() const override { return nullptr; }
    QSTextDisplay* GetActiveTextDisplay() const override { return nullptr; }
    QSDocument* GetActiveDocument() const override { return nullptr; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return mPanes; }
    bool IsScriptWindowActive() const override { return mPanes != nullptr; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return nullptr; }
    // The document is ignored: every document gets the same panes.
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return mPanes; }

    // Not owned, so the panes must outlive their use here.
    QSSplitView* mPanes = nullptr;
};

} // namespace qs::test
