// The platform-neutral half of the dialog in which the writer reads and edits one script note:
// its title, body, type and colour, its writer, whether a collaborator is editing it, and the
// Delete, Next and Previous commands. The platform's popover derives from it and implements the
// showing, closing, positioning and popup operations. The controller changes a note only
// through the note's and the note manager's undoable changes; deleting and stepping to another
// note go through the dialogs manager that owns it.
#pragma once

#include "core/notify/QSObserver.h"

#include <cstdint>
#include <memory>
#include <string>

class QSColor;
class QSDisplayPane;
class QSRozavText;
class QSScriptNote;
class QSScriptNoteDialogsMgr;
class QSScriptNoteMgr;
class QSSPText;
class QSWriter;

class QSScriptNoteDialogController : public QSObserver {
public:
    // Tab, carriage return and space: a line feed stays in the title.
    static constexpr const char* kTitleTrimSet = "\t\r ";
    static constexpr const char* kBeingEdited = "Being edited";
    static constexpr const char* kEditedBy = " by ";

    QSScriptNoteDialogController() = default;
    QSScriptNoteDialogController(const QSScriptNoteDialogController&) = delete;
    QSScriptNoteDialogController& operator=(const QSScriptNoteDialogController&) = delete;
    ~QSScriptNoteDialogController() override;

    // While the dialog is on screen: scrolling and appearance changes move it, the close
    // message for its note (or for every note, -1) closes it, a data update refreshes it.
    void Notify(const QSNotification& notification) override;
    // Keeps the three and the display pane that is active now.
    virtual void Init(std::weak_ptr<QSScriptNote> note, std::weak_ptr<QSScriptNoteMgr> noteMgr,
                      QSScriptNoteDialogsMgr* dialogsMgr);
    void AddObservers();
    void RemoveObservers();

    // isNew puts the focus in the body; neither isNew nor isEditable shows the dialog read-only.
    virtual void ShowAsPopover(bool animate, bool isNew, bool isEditable) = 0;
    virtual bool IsShowingPopover() const = 0;
    virtual void UpdatePopoverPosition() = 0;
    // Makes a dialog shown read-only editable.
    virtual void EnableControls() = 0;
    // Removes the observers first.
    virtual void ClosePopover(bool noteExists, bool animate) = 0;
    virtual void RefreshDialog() = 0;
    virtual void RefreshTypeSelection() = 0;
    virtual void SetEditorFocus(bool body) = 0;
    virtual void SelectType(const std::string& type) = 0;
    virtual std::string GetSelectedType() const = 0;
    virtual void SelectColorIndex(int index) = 0;
    virtual int GetSelectedColorIndex() const = 0;

    // Empty once expired.
    std::shared_ptr<QSScriptNote> GetScriptNote() const { return mScriptNote.lock(); }
    std::shared_ptr<QSScriptNoteMgr> GetScriptNoteMgr() const { return mScriptNoteMgr.lock(); }
    // Null once the note manager expired.
    QSSPText* GetSPText() const;
    QSScriptNoteDialogsMgr* GetDialogsMgr() const { return mDialogsMgr; }
    QSDisplayPane* GetPane() const { return mPane; }

    // The note's title without tabs, returns and spaces at its ends; empty once expired.
    std::string GetTitle() const;
    QSWriter GetWriter() const;
    // "Being edited", with " by " and the writer's name when known, while another writer holds
    // the note's lock; empty otherwise.
    std::string GetLockText() const;
    // The note's colour; a note without colour ("None") is black, white in "Night-Mode".
    QSColor GetDisplayColor() const;

    void SetTitle(const std::string& title);
    // Stores the edited body when its text or its styles differ from the note's.
    void SaveBody(const std::shared_ptr<QSRozavText>& body);
    // Selects the note's type again when the manager changes nothing.
    void ChangeType(const std::string& type);
    // The named colour's popup entry, or the custom entry after them.
    void RefreshColorSelection(const QSColor& color);
    void ChangeColor(const QSColor& color);
    void DeleteScriptNote();
    void NextScriptNote();
    void PreviousScriptNote();
    // A body undo focuses the body, a title undo the title field.
    void FocusEditorForUndo(std::int32_t undoKind);

private:
    std::weak_ptr<QSScriptNote> mScriptNote;
    std::weak_ptr<QSScriptNoteMgr> mScriptNoteMgr;
    QSScriptNoteDialogsMgr* mDialogsMgr = nullptr; // not owned: it owns this controller
    QSDisplayPane* mPane = nullptr;                // not owned
};
