// The logic of the pane under the navigator's Script Notes table: it shows one note, the
// pane's current note, in editable controls (title, colour, type, body), writes the writer's
// edits back through the note's undoable changes, adds notes in the script or general notes at
// the selection and deletes the current note. It follows the table's, the note dialogs' and the
// undo steps' selection messages and tells the active script pane which note is current. The
// controls are the platform subclass's.
#pragma once

#include "core/notify/QSObserver.h"
#include "core/prefs/QSColor.h"
#include "navigator/window/QSNavBottomPaneController.h"

#include <cstdint>
#include <memory>
#include <string>

class QSRozavText;
class QSScript;
class QSScriptNote;
class QSScriptNoteMgr;
class QSSPText;

class QSNavScriptNoteController : public QSNavBottomPaneController, public QSObserver {
public:
    QSNavScriptNoteController();
    ~QSNavScriptNoteController() override;
    QSNavScriptNoteController(const QSNavScriptNoteController&) = delete;
    QSNavScriptNoteController& operator=(const QSNavScriptNoteController&) = delete;

    // --- What the navigator drives.
    void RefreshData() override { Refresh(); }
    void ApplyChanges() override { CommitEdits(); }
    void CommitChanges() override { CommitBody(); }
    void ApplyChangesTo(QSScriptPaneInterface*) override { CommitEdits(); }
    void StartObserving() override;
    void StopObserving() override;
    // The pane's current note and note manager; the active script pane's when none is given.
    void ActivatePane(QSScriptPaneInterface* pane) override;

    // Fills the controls from the current note: the active script's first note when none is
    // current, the shown dialog's note while a dialog is up.
    void Refresh();
    // Title, type, colour and body, while the navigator saves edits.
    void CommitEdits();
    // The body, when its text or styles differ from the note's.
    void CommitBody();
    void CommitName();
    void CommitType();
    void CommitColor();

    void Notify(const QSNotification& notification) override;

    // The shown dialog's note becomes current first; -1 for none.
    std::int32_t GetCurrentNoteId();
    const std::shared_ptr<QSScriptNote>& GetCurrentNote() const { return mCurrentNote; }
    const std::shared_ptr<QSScriptNoteMgr>& GetNoteMgr() const { return mNoteMgr; }
    // Commits the edits of the note left, then hands the note to the active script pane.
    void SetCurrentScriptNote(std::shared_ptr<QSScriptNote> note,
                              std::shared_ptr<QSScriptNoteMgr> noteMgr);
    void SyncWithNoteDialog();
    // Only while the navigator shows its Script Notes tab; the controls are refreshed anyway.
    void SelectNoteById(std::int32_t id);
    void NavigateToNote(std::int32_t id, bool scroll);

    // A note at the script's selection, in the script or a general note.
    void AddNote(bool inScript);
    // Deletes the active script pane's current note.
    void RemoveNote(std::int32_t selectPrevious);
    void DeleteCurrentNote(std::int32_t selectPrevious);
    // After a note of the script left it, the navigator's Script Notes table, while it is shown
    // with a row selected, selects the row before the one that was selected (selectPrevious 1)
    // or the one now in its place, and the first row when the last one went (0).
    static void SelectNeighbour(QSScriptNoteMgr& notes, std::int32_t selectPrevious);
    void UpdateButtons();
    void RefreshBody();

    // The named colour's entry, or the custom entry for any other colour, which it remembers.
    void SetColor(const QSColor& color);
    QSColor GetSelectedColor() const;

    // --- The controls.
    virtual void SetNoteName(const std::string& name) = 0;
    virtual std::string GetNoteName() const = 0;
    virtual void SelectColorIndex(int index) = 0;
    virtual int GetSelectedColorIndex() const = 0;
    // Null shows an empty body.
    virtual void SetBodyText(QSRozavText* body) = 0;
    virtual void SelectType(const std::string& type) = 0;
    virtual std::string GetSelectedType() const = 0;
    // Null without a body control.
    virtual std::shared_ptr<QSRozavText> GetBodyText() const = 0;
    virtual void EnableName(bool enable) = 0;
    virtual void EnableColor(bool enable) = 0;
    virtual void EnableBody(bool enable) = 0;
    virtual void EnableType(bool enable) = 0;
    virtual void EnableInsertButton(bool) {}
    virtual void EnableGeneralButton(bool) {}
    virtual void EnableDeleteButton(bool) {}
    virtual void FocusBody() = 0;
    virtual void ReloadTypesAndBody() {}

private:
    bool EditSaving() const;

    std::shared_ptr<QSScriptNoteMgr> mNoteMgr;
    std::shared_ptr<QSScriptNote> mCurrentNote;
    QSColor mCustomColor;
};
