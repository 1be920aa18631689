// Exchanges the two panes of a split window.
#pragma once

#include "core/commands/QSCommand.h"

class QSSplitView;

class QSSwapPanelsCommand : public QSCommandImp {
public:
    // The split view outlives the command.
    QSSwapPanelsCommand(QSSplitView& splitView, bool disabled)
        : mSplitView(splitView), mDisabled(disabled) {}

    // Swaps and posts "Split View Changed"; always handled.
    bool Execute() override;
    // Enabled only while the window is split; never checked.
    bool Update(QSCommandUIObject& element) override;

private:
    QSSplitView& mSplitView;
    bool mDisabled;
};
