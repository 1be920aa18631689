// Shows a panel type in a mode in the active pane of a split view. The change is a command of
// the script text, offered to its command delegate as a "ChangePanelType" token before it runs,
// and is recorded for undo unless it only moves between the script's views or changes the panes
// of a collaboration session's script.
#pragma once

#include "core/commands/QSCommand.h"
#include "views/wrappers/QSView.h"

#include <cstdint>

class QSSplitView;

class QSChangePanelTypeCommand : public QSCommandImp {
public:
    // The values the undo record of a panel change holds, in the order they are handed over.
    enum UndoValue : int32_t {
        kPanelChangeAction = 1042,
        kSplitViewValue = 1043,
        kPreviousTypeValue = 1044,
        kPreviousModeValue = 1045,
        kActivePaneValue = 1046,
        // A pointer to the list of ranges the pane had selected, which its undo gives back.
        kPreviousSelectionsValue = 1047,
    };
    static constexpr const char* kTokenName = "ChangePanelType";

    // The split view outlives the command.
    QSChangePanelTypeCommand(QSSplitView& splitView, QSPanelType panelType, int32_t mode,
                             bool disabled)
        : mSplitView(splitView), mPanelType(panelType), mMode(mode), mDisabled(disabled) {}

    // False without an active pane.
    bool Execute() override;
    // Enabled unless disabled or the window cannot show the type; checked when the active pane
    // shows the type and mode. False without an active pane.
    bool Update(QSCommandUIObject& element) override;

    // The script is the collaboration session's when the split view is its window's, else the
    // active document's. False (not handled) without an active pane, without a script, or when
    // the pane shows the type and mode already. A change the script text's delegate refuses is
    // not made but counts as handled.
    static bool ApplyPanelType(QSSplitView& splitView, QSPanelType panelType, int32_t mode);

private:
    QSSplitView& mSplitView;
    QSPanelType mPanelType;
    int32_t mMode;
    bool mDisabled;
};
