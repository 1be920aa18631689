// The operations through which the navigator window drives the pane below its table, and the
// pane's auxiliary button, which by default exports the current table as a CSV file.
#pragma once

#include "core/notify/QSSubject.h"

class QSMessageHandler;
class QSScriptPaneInterface;
class QSRozavTextEdit;

class QSNavBottomPaneController : public QSSubject {
public:
    ~QSNavBottomPaneController() override = default;

    // Rebuilds everything the pane shows from the active script.
    virtual void RefreshData() = 0;
    // Writes the pane's pending edits into the script.
    virtual void ApplyChanges() = 0;
    // The editing control lost the focus: commit its edit.
    virtual void CommitChanges() = 0;
    // Writes pending edits into the script of the pane being left.
    virtual void ApplyChangesTo(QSScriptPaneInterface* pane) = 0;
    virtual void SyncWithSelection() {}
    // Attaches the handler to the pane's text editor.
    virtual void SetMessageHandler(QSMessageHandler* /*handler*/) {}
    virtual void StartObserving() {}
    virtual void StopObserving() {}
    virtual int GetSceneIndexFor(QSScriptPaneInterface* /*pane*/) { return 0; }
    // The pane that became active, or null.
    virtual void ActivatePane(QSScriptPaneInterface* /*pane*/) {}
    virtual QSRozavTextEdit* GetTextEdit() { return nullptr; }
    // Exports the navigator's current table; a failure is shown in an alert.
    virtual void PerformAuxiliaryAction();
    // True for Backspace, false for forward delete.
    virtual void DeleteSelection(bool /*backspace*/) {}
};
