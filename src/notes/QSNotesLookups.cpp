/*
 * Finds the active script, its notes and the navigator's notes pane by starting from the display
 * manager or the navigator and testing each link that may be null. Nothing is cached, so an answer
 * holds only for the moment of the call, and the raw pointers handed out remain owned elsewhere.
 */
#include "notes/QSNotesLookups.h"

#include "core/base/QSAbstractSingleton.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "notes/QSNavScriptNoteController.h"
#include "script/document/QSScript.h"
#include "script/notes/QSScriptNoteDialogs.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/text/QSSPText.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSScriptPaneInterface.h"
#include "views/panes/QSTextDisplay.h"
#include "windows/display/QSDisplayMgr.h"

namespace QSNotesLookups {

namespace {

// Null when there is no display manager, so each lookup tests it before going on.
const QSDisplayMgr* Displays() {
    return QSAbstractSingleton<QSDisplayMgr>::Instance();
}

} // namespace

std::shared_ptr<QSScriptNoteMgr> NoteMgrOf(const QSSPText* text) {
    return text != nullptr ? text->ScriptNotes().GetScriptNoteMgr() : nullptr;
}

std::shared_ptr<QSScriptNoteMgr> NoteMgrOf(const QSScript* script) {
    return script != nullptr ? NoteMgrOf(script->GetSPText().get()) : nullptr;
}

QSScript* ActiveScript() {
    const QSDisplayMgr* displays = Displays();
    return displays != nullptr ? displays->GetActiveScript() : nullptr;
}

QSDisplayPane* ActivePane() {
    const QSDisplayMgr* displays = Displays();
    return displays != nullptr ? displays->GetActivePane() : nullptr;
}

QSScriptPaneInterface* ActiveScriptPane() {
    // The cast turns a null pane into null, so having no active pane needs no separate test.
    return dynamic_cast<QSScriptPaneInterface*>(ActivePane());
}

QSTextDisplay* ActiveTextDisplay() {
    const QSDisplayMgr* displays = Displays();
    return displays != nullptr ? displays->GetActiveTextDisplay() : nullptr;
}

void RefreshActiveTextDisplay() {
    if (QSTextDisplay* display = ActiveTextDisplay())
        display->RefreshAll();
}

bool HasActiveDocument() {
    const QSDisplayMgr* displays = Displays();
    return displays != nullptr && displays->GetActiveDocument() != nullptr;
}

std::int32_t ShownNoteId(const QSScript* script) {
    const std::shared_ptr<QSScriptNoteMgr> notes = NoteMgrOf(script);
    // A missing script, note manager or dialogs manager ends in -1, just like a script with no
    // dialog shown.
    const std::shared_ptr<QSScriptNoteDialogs> dialogs = notes ? notes->GetDialogsMgr() : nullptr;
    return dialogs ? dialogs->GetShownScriptNoteID() : -1;
}

QSNavScriptNoteController* NotesPane() {
    QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow();
    return window != nullptr ? dynamic_cast<QSNavScriptNoteController*>(window->GetBottomPane())
                             : nullptr;
}

std::int32_t NotesPaneNoteId() {
    QSNavScriptNoteController* pane = NotesPane();
    // Asking can change the pane: GetCurrentNoteId first makes a shown dialog's note current. The
    // result 0 means there is no notes pane, -1 that the pane has no note.
    return pane != nullptr ? pane->GetCurrentNoteId() : 0;
}

} // namespace QSNotesLookups
