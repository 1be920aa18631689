/*
 * Stands behind the dialog of a single note: it reads the title, writer, colour and lock from the
 * note for display and passes the writer's edits to the note or its manager. Init must come first,
 * as it supplies both along with the dialogs manager, through which deleting and moving to a
 * neighbouring note go. Note and manager are held weakly, so methods fetch them anew and do
 * nothing, or return a default, once they are gone. Notifications count only while the popover is
 * showing.
 */
#include "notes/QSScriptNoteDialogController.h"

#include "core/collab/QSCollabFactory.h"
#include "core/documents/QSWriter.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSColor.h"
#include "script/notes/QSScriptNoteMessages.h"
#include "core/prefs/QSNamedColor.h"
#include "core/prefs/QSThemes.h"
#include "core/strings/QSTextEditUtils.h"
#include "document/QSSPDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "notes/QSNotesLookups.h"
#include "notes/QSScriptNoteDialogsMgr.h"
#include "script/document/QSScript.h"
#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteUndoCodes.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSPTextCommandDelegate.h"
#include "text/ranges/QSRangeSpecKinds.h"

namespace {

// Notify has a branch for each of these names, and one added here needs its own there.
constexpr const char* kObservedNames[] = {
    QSNotificationNames::kScrollPositionChanged, QSNotificationNames::kAppearanceChanged,
    QSScriptNoteMessageNames::kClosePopover, QSScriptNote::kDataUpdatedNotification};

constexpr const char* kNightMode = "Night-Mode";
constexpr const char* kBeingEdited = "Being edited";

// The text is the script of the session's document.
bool IsSessionScript(const QSCollabController& session, const QSSPText& text) {
    const std::shared_ptr<QSCollabDocumentInfo> info = session.FindDocumentInfo("");
    // The session's info holds its document weakly, so the document may be gone by now; the script
    // then counts as not shared.
    const std::shared_ptr<QSDocument> document = info ? info->document.lock() : nullptr;
    const auto* script = dynamic_cast<const QSSPDocument*>(document.get());
    // The texts are compared by address, so another script with the same content does not match.
    // The session must also recognise the document as its own.
    return script != nullptr && script->GetScript().GetSPText().get() == &text &&
           session.IsSessionDocument(document.get());
}

QSAttributedString WholeText(QSRozavText& text) {
    return text.Editing().GetAttributedString(QSDocumentRangeSpec(), false, false);
}

} // namespace

QSScriptNoteDialogController::~QSScriptNoteDialogController() {
    // Also runs after DeleteScriptNote, which has already removed the observers by then.
    RemoveObservers();
}

void QSScriptNoteDialogController::Init(std::weak_ptr<QSScriptNote> note,
                                        std::weak_ptr<QSScriptNoteMgr> noteMgr,
                                        QSScriptNoteDialogsMgr* dialogsMgr) {
    mScriptNote = std::move(note);
    mScriptNoteMgr = std::move(noteMgr);
    mDialogsMgr = dialogsMgr;
    // The pane that is active now is remembered, and stepping to the next or previous note hands
    // over this one even if another pane has become active since.
    mPane = QSNotesLookups::ActivePane();
}

void QSScriptNoteDialogController::AddObservers() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name : kObservedNames)
        center.AddObserver(this, name, nullptr);
}

void QSScriptNoteDialogController::RemoveObservers() {
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QSScriptNoteDialogController::Notify(const QSNotification& notification) {
    if (!IsShowingPopover())
        return;
    const std::string name = notification.GetName();
    if (name == QSNotificationNames::kScrollPositionChanged ||
        name == QSNotificationNames::kAppearanceChanged) {
        UpdatePopoverPosition();
    } else if (name == QSScriptNoteMessageNames::kClosePopover) {
        const auto* message =
            dynamic_cast<const QSCloseScriptNotePopoverMessage*>(notification.GetMessage());
        const std::shared_ptr<QSScriptNote> note = GetScriptNote();
        // When the note no longer exists, the popover closes whatever id the message carries.
        // Otherwise the id has to be this note's or -1, which addresses any note's popover. The
        // first argument is false only when there is no note.
        if (!note)
            ClosePopover(false, true);
        else if (message != nullptr &&
                 (message->GetNote() == -1 || message->GetNote() == note->GetId()))
            ClosePopover(true, true);
    } else if (name == QSScriptNote::kDataUpdatedNotification) {
        // The dialog is refreshed without checking which note was updated.
        RefreshDialog();
    }
}

QSSPText* QSScriptNoteDialogController::GetSPText() const {
    const std::shared_ptr<QSScriptNoteMgr> notes = GetScriptNoteMgr();
    return notes ? notes->GetScript() : nullptr;
}

std::string QSScriptNoteDialogController::GetTitle() const {
    const std::shared_ptr<QSScriptNote> note = GetScriptNote();
    // Trimmed for display only; the note keeps its name as stored.
    return note ? QSStringUtils::Trim(note->GetName(), kTitleTrimSet) : std::string();
}

QSWriter QSScriptNoteDialogController::GetWriter() const {
    const std::shared_ptr<QSScriptNote> note = GetScriptNote();
    return note ? note->GetWriter() : QSWriter();
}

std::string QSScriptNoteDialogController::GetLockText() const {
    // Only the writers of a collaboration session hold locks on the notes of its script.
    const std::shared_ptr<QSScriptNote> note = GetScriptNote();
    QSSPText* const text = GetSPText();
    const std::shared_ptr<QSCollabController> session =
        QSCollabFactory::GetInstalledController();
    // Outside a session, or for a script that is not the session's, the text is empty and the
    // dialog shows no lock.
    if (!note || text == nullptr || !session || !IsSessionScript(*session, *text))
        return std::string();
    QSSPTextCommandDelegate* const delegate = text->GetCommandDelegate();
    const std::string owner =
        delegate != nullptr ? delegate->GetScriptNoteLockOwner(text, note->GetId()) : "";
    // A lock held by the current writer is treated like no lock, so writers are not told of their
    // own editing.
    if (owner.empty() || owner == QSWriter::GetCurrentWriter().GetID())
        return std::string();
    // The lock names its owner by writer id, so the readable name is looked up among the session's
    // users. A user called Writer 2 gives "Being edited by Writer 2"; an owner who is not listed,
    // or has no name, gives just "Being edited".
    for (const auto& [id, user] : session->GetUsersBySessionID()) {
        if (user.writerID == owner && !user.name.empty())
            return std::string(kBeingEdited) + " by " + user.name;
    }
    return kBeingEdited;
}

QSColor QSScriptNoteDialogController::GetDisplayColor() const {
    const std::shared_ptr<QSScriptNote> note = GetScriptNote();
    const QSColor color = note ? note->GetColor() : QSColor::kNone;
    // A note without a colour of its own gets one that stands out against the theme: white in
    // Night-Mode, black in any other.
    if (color != QSColor::kNone)
        return color;
    return QSThemes::The().GetCurrentThemeName() == kNightMode ? QSColor::White()
                                                               : QSColor::Black();
}

void QSScriptNoteDialogController::SetTitle(const std::string& title) {
    const std::shared_ptr<QSScriptNote> note = GetScriptNote();
    QSSPText* text = GetSPText();
    // An active document is required as well, although the text is reached through the note's
    // manager and not through that document.
    if (!note || text == nullptr || !QSNotesLookups::HasActiveDocument())
        return;
    note->ChangeTitle(title, QSWriter::GetCurrentWriter(), *text);
}

void QSScriptNoteDialogController::SaveBody(const std::shared_ptr<QSRozavText>& body) {
    const std::shared_ptr<QSScriptNote> note = GetScriptNote();
    QSSPText* text = GetSPText();
    if (!body || !note || text == nullptr || note->GetBody() == nullptr ||
        !QSNotesLookups::HasActiveDocument())
        return;
    // The styles count as well as the characters: bold applied in the dialog is kept.
    if (WholeText(*body) == WholeText(*note->GetBody()))
        return;
    // The note receives a copy, so the text the dialog passed in is not the one given to
    // ChangeBody.
    QSRozavText edited(*body, false);
    note->ChangeBody(edited, QSWriter::GetCurrentWriter(), *text);
}

void QSScriptNoteDialogController::ChangeType(const std::string& type) {
    const std::shared_ptr<QSScriptNote> note = GetScriptNote();
    const std::shared_ptr<QSScriptNoteMgr> notes = GetScriptNoteMgr();
    if (!note || !notes)
        return;
    // After a refused change the selection is set back, so that the dialog does not show a type
    // the note does not have.
    if (!notes->ChangeNoteType(note, type))
        RefreshTypeSelection();
}

void QSScriptNoteDialogController::RefreshColorSelection(const QSColor& color) {
    const int index = QSNamedColor::GetColorIndex(color);
    // A colour without a name selects the entry one past the last named colour. Unlike SetColor in
    // the navigator's pane, this does not remember the colour itself.
    SelectColorIndex(index >= 0 ? index : QSNamedColor::GetColorCount());
}

void QSScriptNoteDialogController::ChangeColor(const QSColor& color) {
    const std::shared_ptr<QSScriptNote> note = GetScriptNote();
    QSSPText* text = GetSPText();
    if (!note || text == nullptr)
        return;
    // The colour is not compared with the present one here, so choosing the same colour again
    // still reaches ChangeColor.
    note->ChangeColor(QSWriter::GetCurrentWriter(), *text, color);
}

void QSScriptNoteDialogController::DeleteScriptNote() {
    // The observers go first, so that messages sent during the deletion do not reach a dialog
    // whose note is disappearing.
    RemoveObservers();
    // The local pointer keeps the note alive until the dialogs manager has finished with it.
    const std::shared_ptr<QSScriptNote> note = GetScriptNote();
    if (note && mDialogsMgr != nullptr)
        mDialogsMgr->DeleteScriptNote(note);
}

void QSScriptNoteDialogController::NextScriptNote() {
    const std::shared_ptr<QSScriptNote> note = GetScriptNote();
    if (note && mDialogsMgr != nullptr)
        mDialogsMgr->NavigateScriptNotes(note, QSScriptNoteDialogsMgr::kNext, mPane);
}

void QSScriptNoteDialogController::PreviousScriptNote() {
    const std::shared_ptr<QSScriptNote> note = GetScriptNote();
    if (note && mDialogsMgr != nullptr)
        mDialogsMgr->NavigateScriptNotes(note, QSScriptNoteDialogsMgr::kPrevious, mPane);
}

void QSScriptNoteDialogController::FocusEditorForUndo(std::int32_t undoKind) {
    // True puts the focus in the body and false in the title, so that the writer sees the text the
    // undo step changed. Steps of other kinds leave the focus where it is.
    if (undoKind == QSScriptNoteUndoCodes::kBody)
        SetEditorFocus(true);
    else if (undoKind == QSScriptNoteUndoCodes::kTitle)
        SetEditorFocus(false);
}
