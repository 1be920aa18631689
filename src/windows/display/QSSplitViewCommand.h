// Splits a window's panes one way or the other, or goes back to one pane.
#pragma once

#include "core/commands/QSCommand.h"

#include <cstdint>

class QSSplitView;

class QSSplitViewCommand : public QSCommandImp {
public:
    // The split view outlives the command; the state is one of QSSplitView's split states.
    QSSplitViewCommand(QSSplitView& splitView, int16_t splitState, bool disabled)
        : mSplitView(splitView), mSplitState(splitState), mDisabled(disabled) {}

    // A change of state empties the active script's undo and redo history, whose steps name
    // panes that may be gone, and posts "Split View Changed"; the same state changes nothing.
    // Always handled.
    bool Execute() override;
    // Checked when the window shows the state.
    bool Update(QSCommandUIObject& element) override;

private:
    QSSplitView& mSplitView;
    int16_t mSplitState;
    bool mDisabled;
};
