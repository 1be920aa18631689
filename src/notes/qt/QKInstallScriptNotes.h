// The script notes of the windowed program: the note managers' dialogs managers with their
// popovers, the notes' undo steps and the navigator's Script Notes tab. Installed before the
// navigator is made, removed after it went.
#pragma once

void QKInstallScriptNotes();
void QKRemoveScriptNotes();
