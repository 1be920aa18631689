/*
 * Fills the shared singletons with the Qt factories and the notes tab, so that code working
 * through the abstract types gets these windows and controls. Installing also sets up the undo
 * makers and the note manager's neighbour selector. Removal clears the selector first, then resets
 * the four singletons in the reverse of the order they were installed in.
 */
#include "notes/qt/QKInstallScriptNotes.h"

#include "core/base/QSAbstractSingleton.h"
#include "navigator/qt/QKNavScriptNotesTab.h"
#include "notes/QSNavScriptNoteController.h"
#include "notes/QSScriptNoteDialogsMgr.h"
#include "notes/QSScriptNoteDynamicTableDelegate.h"
#include "notes/QSScriptNoteUndoObjects.h"
#include "notes/qt/QKNavScriptNoteController.h"
#include "notes/qt/QKOmittedSceneWindow.h"
#include "notes/qt/QKScriptNoteDialogController.h"
#include "script/notes/QSScriptNoteMgr.h"

namespace {

class QKScriptNotesTab : public QKNavScriptNotesTab {
public:
    QSDynamicTableDelegate* MakeTableDelegate() override {
        return new QSScriptNoteDynamicTableDelegate;
    }
    Pane MakePane() override {
        auto pane = std::make_unique<QKNavScriptNoteController>();
        // Read before the return: braces are evaluated left to right, so by the second element
        // pane has been moved from and could not be asked for its view.
        QWidget* view = pane->GetView();
        return {std::move(pane), view};
    }
};

} // namespace

void QKInstallScriptNotes() {
    QSAbstractSingleton<QSScriptNoteDialogsFactory>::Install(
        std::make_unique<QSScriptNoteDialogsMgrFactory>());
    QSAbstractSingleton<QSScriptNoteDialogFactory>::Install(
        std::make_unique<QKScriptNoteDialogFactory>());
    QSAbstractSingleton<QKNavScriptNotesTab>::Install(std::make_unique<QKScriptNotesTab>());
    QSAbstractSingleton<QSOmittedSceneWindowFactory>::Install(
        std::make_unique<QKOmittedSceneWindowFactory>());
    QSInstallScriptNoteUndoMakers();
    QSScriptNoteMgr::SetNeighbourSelector(&QSNavScriptNoteController::SelectNeighbour);
}

void QKRemoveScriptNotes() {
    QSScriptNoteMgr::SetNeighbourSelector(nullptr);
    QSAbstractSingleton<QSOmittedSceneWindowFactory>::Reset();
    QSAbstractSingleton<QKNavScriptNotesTab>::Reset();
    QSAbstractSingleton<QSScriptNoteDialogFactory>::Reset();
    QSAbstractSingleton<QSScriptNoteDialogsFactory>::Reset();
}
