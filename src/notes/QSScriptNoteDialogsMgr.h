// Which script-note dialog is on screen for one script. The script's note manager makes one on
// first request, through the factory the notes area installs, and everything that shows,
// closes, deletes or steps through notes asks it. It holds at most one dialog controller, made
// by the platform's dialog factory, and makes sure that showing a note leaves no other note's
// dialog open anywhere.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "script/notes/QSScriptNoteDialogs.h"

#include <cstdint>
#include <memory>

class QSDisplayPane;
class QSScriptNoteDialogController;
class QSSPText;

// Makes the platform's dialog controllers; installed at start-up. Without one no dialog shows.
class QSScriptNoteDialogFactory {
public:
    virtual ~QSScriptNoteDialogFactory() = default;
    [[nodiscard]] virtual std::shared_ptr<QSScriptNoteDialogController>
    CreateDialogController() = 0;
};

class QSScriptNoteDialogsMgr : public QSScriptNoteDialogs {
public:
    // The directions of NavigateScriptNotes.
    static constexpr int kNext = 0;
    static constexpr int kPrevious = 1;

    explicit QSScriptNoteDialogsMgr(std::weak_ptr<QSScriptNoteMgr> noteMgr);
    ~QSScriptNoteDialogsMgr() override;
    QSScriptNoteDialogsMgr(const QSScriptNoteDialogsMgr&) = delete;
    QSScriptNoteDialogsMgr& operator=(const QSScriptNoteDialogsMgr&) = delete;

    using QSScriptNoteDialogs::ShowScriptNoteDialog;
    // Closes every other note dialog of every script, then shows the note's; a dialog already
    // showing the note stays as it is.
    void ShowScriptNoteDialog(const std::shared_ptr<QSScriptNote>& note, bool animate,
                              bool isNew) override;
    // After an undo or redo: the note's dialog, over a script pane made active when none is.
    void ShowScriptNoteDialogForID(std::int32_t noteId) override;
    void FocusEditorForUndo(std::int32_t noteId, std::int32_t undoKind) override;
    std::int32_t GetShownScriptNoteID() const override;
    // The lock on the note was granted: its dialog, shown read-only, becomes editable.
    void BringNoteDialogForward(std::int32_t noteId) override;

    // The popover closed: the current dialog is forgotten when it is that one.
    void DialogClosed(const QSScriptNoteDialogController& dialog);
    // Closes the dialog and deletes the note through its manager's command.
    void DeleteScriptNote(const std::shared_ptr<QSScriptNote>& note);
    // The next (kNext) or previous (kPrevious) note in text order, wrapping round.
    void NavigateScriptNotes(const std::shared_ptr<QSScriptNote>& note, int direction,
                             QSDisplayPane* pane);

    const std::shared_ptr<QSScriptNoteDialogController>& GetDialog() const { return mDialog; }

private:
    // Whether the writer may edit the note now: asks the script text's delegate for its lock.
    bool CanEditScriptNote(std::int32_t noteId) const;
    QSSPText* ScriptText() const;
    void ActivateScriptPane();
    void ActivatePane(QSDisplayPane* pane);
    void ShowScriptNoteByID(std::int32_t noteId, bool move, QSDisplayPane* pane);
    void GoToScriptNote(std::int32_t noteId);

    std::weak_ptr<QSScriptNoteMgr> mScriptNoteMgr;
    std::shared_ptr<QSScriptNoteDialogController> mDialog;
};

// The holder's factory of dialogs managers, which the script's note managers ask.
class QSScriptNoteDialogsMgrFactory : public QSScriptNoteDialogsFactory {
public:
    [[nodiscard]] std::shared_ptr<QSScriptNoteDialogs>
    MakeDialogs(std::weak_ptr<QSScriptNoteMgr> noteMgr) override;
};
