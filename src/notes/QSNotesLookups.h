// What the notes' dialogs, undo steps, table and pane look up about the writer's surroundings:
// the active script and its note manager, the shown note dialog, the navigator's notes pane,
// the active text display.
#pragma once

#include <cstdint>
#include <memory>

class QSDisplayPane;
class QSNavScriptNoteController;
class QSScript;
class QSScriptNoteMgr;
class QSScriptPaneInterface;
class QSSPText;
class QSTextDisplay;

namespace QSNotesLookups {

// Null without a script, a script text or a note manager.
std::shared_ptr<QSScriptNoteMgr> NoteMgrOf(const QSScript* script);
std::shared_ptr<QSScriptNoteMgr> NoteMgrOf(const QSSPText* text);
// The active document's script; null without one.
QSScript* ActiveScript();
QSDisplayPane* ActivePane();
// The active pane when it shows a script; null otherwise.
QSScriptPaneInterface* ActiveScriptPane();
QSTextDisplay* ActiveTextDisplay();
// Brings the active text display up to date, when there is one.
void RefreshActiveTextDisplay();
bool HasActiveDocument();
// The note whose dialog is shown for the script; -1 for none.
std::int32_t ShownNoteId(const QSScript* script);
// The navigator's lower pane while it is the notes pane; null otherwise.
QSNavScriptNoteController* NotesPane();
// The notes pane's current note; 0 while the lower pane is another one.
std::int32_t NotesPaneNoteId();

} // namespace QSNotesLookups
