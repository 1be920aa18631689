// The undo step of switching the view of a script window's pane: it shows the pane's former
// panel again, offered to the script text's delegate as a "ChangePanelType" command, into a step
// that shows the panel it replaced.
#pragma once

#include "script/document/QSScriptUndo.h"
#include "views/panes/QSResolvedRange.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

class QSChangePanelUndoObject : public QSScriptUndo {
public:
    // A step the factory makes records nothing until the change hands kPanelChangeAction.
    QSChangePanelUndoObject(std::int32_t actionCode, QSScript* script, bool unset = true)
        : QSScriptUndo(actionCode, script), mUnset(unset) {}

    // The change's codes: the panel type, the pane state, the pane (1 the first, else the
    // second) and a pointer to the pane's selections, which are copied. The split view's own
    // code is taken but not kept: the step works on the split view that is active when it is
    // undone.
    void SetValue(std::int32_t code, std::intptr_t value) override;
    // Dropped when the change never handed kPanelChangeAction.
    bool IsEmpty() const override { return mUnset; }
    // No redo step, and nothing shown, for a script that is not the active document's, with no
    // active split view, or when the script text's delegate refuses the change. A pane that is
    // gone gives way to the first. The pane shown again gets back what it had selected.
    std::unique_ptr<QSUndoObject> Undo() override;
    std::string GetName() const override { return "Change View"; }

    std::int16_t GetPanelType() const { return mPanelType; }
    std::int32_t GetPaneState() const { return mPaneState; }
    std::int32_t GetPane() const { return mPane; }
    const std::list<QSResolvedRange>& GetSelections() const { return mSelections; }

private:
    std::int32_t mPane = 1;
    std::int16_t mPanelType = 0;
    std::int32_t mPaneState = 0;
    std::list<QSResolvedRange> mSelections;
    bool mUnset;
};

// Installs the maker of the step under its action code.
void QSInstallChangePanelUndoMaker();
