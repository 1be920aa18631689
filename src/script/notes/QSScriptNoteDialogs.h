// What the script's model asks of the note dialogs: the dialogs manager of one script, which
// the notes area makes through the factory it installs at start-up. Without a factory (the
// command-line conversion) no dialog shows.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <cstdint>
#include <memory>

class QSScriptNote;
class QSScriptNoteMgr;

class QSScriptNoteDialogs {
public:
    virtual ~QSScriptNoteDialogs() = default;

    // Closes every other note's dialog first; a new note's dialog is editable at once.
    virtual void ShowScriptNoteDialog(const std::shared_ptr<QSScriptNote>& note, bool animate,
                                      bool isNew) = 0;
    // A click on the note's marker.
    void ShowScriptNoteDialog(const std::shared_ptr<QSScriptNote>& note) {
        ShowScriptNoteDialog(note, true, false);
    }
    virtual void ShowScriptNoteDialogForID(std::int32_t noteId) = 0;
    virtual void FocusEditorForUndo(std::int32_t noteId, std::int32_t undoKind) = 0;
    // -1 when no dialog is shown.
    virtual std::int32_t GetShownScriptNoteID() const = 0;
    virtual void BringNoteDialogForward(std::int32_t noteId) = 0;
};

class QSScriptNoteDialogsFactory {
public:
    virtual ~QSScriptNoteDialogsFactory() = default;
    // The dialogs manager of the note manager's script.
    [[nodiscard]] virtual std::shared_ptr<QSScriptNoteDialogs>
    MakeDialogs(std::weak_ptr<QSScriptNoteMgr> noteMgr) = 0;
};
