// The panes of a script window: one, or two stacked or side by side, one of them active.
#pragma once

#include "core/notify/QSSubject.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QSSplitViewCommandFactory.h"

#include <cstdint>

class QSCommandUIObject;

class QSSplitView : public QSSubject {
public:
    // Split states.
    static constexpr int16_t kSinglePane = 0;
    static constexpr int16_t kStacked = 1;
    static constexpr int16_t kSideBySide = 2;
    // The width of the divider between two panes, which stored positions take into account.
    static constexpr int16_t kDividerWidth = 7;

    ~QSSplitView() override = default;

    virtual QSView* GetFirstView() const = 0;
    // Null in a single pane.
    virtual QSView* GetSecondView() const = 0;
    virtual QSView* GetActiveView() const = 0;
    virtual bool ActivateView(QSView* view) = 0;
    // 1 or 2.
    virtual int16_t GetActiveViewIndex() const = 0;
    virtual bool SetPanel(int16_t index, QSPanelType panelType, int32_t paneMode) = 0;
    virtual int16_t GetSplitState() const = 0;
    virtual void SetSplitState(int16_t state) = 0;
    virtual void SwapViews() = 0;
    virtual int16_t GetSplitterPosition() const = 0;
    virtual int16_t GetSplitterPositionLessDivider() const = 0;
    // Raises std::logic_error: only a split view over a platform view can move its divider.
    virtual void SetSplitterPosition(int16_t position, bool animate);
    // Whether a pane of the type can be made; a type whose views are not offered cannot.
    virtual bool CanShowPanelType(QSPanelType panelType) const = 0;

    // The view that is not the active one; the first when none is active.
    QSView* GetOtherView() const;
    // Commits the field each pane edits in place, before the window's document is written.
    void CommitEditing();
    bool IsSplit() const { return GetSplitState() != kSinglePane; }

    // The split view's commands (panel types, split, swap, theme), by command id: false for an
    // id that is not the split view's.
    bool ExecuteCommand(int32_t commandID);
    bool UpdateCommand(QSCommandUIObject& uiObject);

    // The flag that a stored state carries for the split view's commands: set, they are
    // disabled.
    bool GetCommandFlag() const { return mCommandFactory.IsDisabled(); }
    void SetCommandFlag(bool flag) { mCommandFactory.SetDisabled(flag); }

private:
    QSSplitViewCommandFactory mCommandFactory;
};
