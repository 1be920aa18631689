// Makes the commands of a split view from menu command ids: the panel type and mode of the
// active pane, splitting, unsplitting and swapping the panes, and the night-mode theme.
#pragma once

#include "core/commands/QSCommand.h"

#include <cstdint>

class QSSplitView;

class QSSplitViewCommandFactory {
public:
    // Set from the split-view state of the window: every command but the theme is disabled.
    void SetDisabled(bool disabled) { mDisabled = disabled; }
    bool IsDisabled() const { return mDisabled; }

    // An empty command for an id that is not the split view's.
    QSCommand CreateCommand(int32_t id, QSSplitView& splitView) const;

private:
    bool mDisabled = false;
};
