// A window of two panes, the board's view in the second, as the display manager reports it.
#pragma once

#include "support/windows/split/FakeSplitPanes.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/split/QSSplitView.h"

#include <memory>
#include <string>
#include <vector>

namespace qs::test {

// A split of two fixed fake panes in which the second one stays the active one. ActivateView only
// notes its argument, and the setters and SwapViews do nothing, so the answers of the getters stay
// the same through a test.
class TwoPanes : public QSSplitView {
public:
    QSView* GetFirstView() const override { return mFirst.get(); }
    QSView* GetSecondView() const override { return mSecond.get(); }
    QSView* GetActiveView() const override { return mSecond.get(); }
    bool ActivateView(QSView* view) override {
        mActivated = view;
        return true;
    }
    // Has to agree with GetActiveView, which hands out mSecond.
    int16_t GetActiveViewIndex() const override { return 2; }
    // Refuses each change of panel, even though CanShowPanelType accepts any type.
    bool SetPanel(int16_t, QSPanelType, int32_t) override { return false; }
    int16_t GetSplitState() const override { return kStacked; }
    void SetSplitState(int16_t) override {}
    void SwapViews() override {}
    int16_t GetSplitterPosition() const override { return 0; }
    int16_t GetSplitterPositionLessDivider() const override { return 0; }
    bool CanShowPanelType(QSPanelType) const override { return true; }

    // The splitter and the log must be declared before the panes: members are initialised in
    // declaration order, and both panes are built from them.
    FakeSplitter mSplitter;
    std::vector<std::string> mLog;
    std::unique_ptr<FakeView> mFirst =
        std::make_unique<FakeView>(QSPanelType::kScript, mSplitter, mLog);
    std::unique_ptr<FakeView> mSecond =
        std::make_unique<FakeView>(QSPanelType::kRuruRired, mSplitter, mLog);
    // The view last passed to ActivateView, not owned here, and null as long as nothing has asked
    // for one.
    QSView* mActivated = nullptr;
};

class TwoPaneWindow : public QSDisplayMgr {
public:
    // Keeps a reference only, so the split has to outlive the window.
    explicit TwoPaneWindow(QSSplitView& panes) : mPanes(panes) {}
    QSDisplayPane* GetActivePane() const override { return nullptr; }
    QSTextDisplay* GetActiveTextDisplay() const override { return nullptr; }
    QSDocument* GetActiveDocument() const override { return nullptr; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return &mPanes; }
    bool IsScriptWindowActive() const override { return true; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return nullptr; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return &mPanes; }

    QSSplitView& mPanes;
};

} // namespace qs::test
