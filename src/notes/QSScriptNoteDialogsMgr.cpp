/*
 * Opens, replaces and closes a script's note popover and decides whether the writer may type in
 * it. Requests by note, by id after an undo, or by a Next or Previous step end in
 * ShowScriptNoteDialog, which settles the note's lock, creates a controller and stores it in
 * mDialog. The popover's end comes back through DialogClosed, which gives the lock back and clears
 * mDialog if it still holds that controller. Closing can therefore empty mDialog in the middle of
 * a method, so the methods that close a dialog work on a local shared pointer.
 */
#include "notes/QSScriptNoteDialogsMgr.h"

#include "core/documents/QSWriter.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "notes/QSNotesLookups.h"
#include "notes/QSScriptNoteDialogController.h"
#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteMessages.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/text/QSSPText.h"
#include "views/panes/QSPaneNavigator.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSplitView.h"

namespace {

QSSplitView* ActiveSplitView() {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    return displays != nullptr ? displays->GetActiveSplitView() : nullptr;
}

bool ShowsScript(const QSView* view) {
    return view != nullptr && view->GetPanelType() == QSPanelType::kScript;
}

void Dispatch(const QSMessage& message) {
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
}

} // namespace

// Held weakly, so this manager does not keep the note manager alive; each use locks it again and
// has to cope with an expired one.
QSScriptNoteDialogsMgr::QSScriptNoteDialogsMgr(std::weak_ptr<QSScriptNoteMgr> noteMgr)
    : mScriptNoteMgr(std::move(noteMgr)) {}

QSScriptNoteDialogsMgr::~QSScriptNoteDialogsMgr() = default;

void QSScriptNoteDialogsMgr::ShowScriptNoteDialog(const std::shared_ptr<QSScriptNote>& note,
                                                  bool animate, bool isNew) {
    if (!note)
        return;
    // Held here: the popover's closing may tell this manager to let it go.
    if (const std::shared_ptr<QSScriptNoteDialogController> shown = mDialog;
        shown && shown->GetScriptNote() != note)
        shown->ClosePopover(true, animate);
    // Asked before the early return below, so a repeated request for the shown note still asks for
    // its lock. For a new note the || stops at isNew and no lock is requested here.
    const bool editable = isNew || CanEditScriptNote(note->GetId());
    // mDialog is read afresh because the close above may have emptied it. A controller whose
    // popover is not on screen does not count as showing the note and is replaced by a new one.
    if (mDialog && mDialog->GetScriptNote() == note && mDialog->IsShowingPopover())
        return;
    // A pane should be active before Init, which keeps the one active at that moment. The -1
    // message goes out before the new dialog observes anything; if AddObservers ran earlier, the
    // new dialog would close on it too.
    ActivateScriptPane();
    Dispatch(QSCloseScriptNotePopoverMessage(-1));

    QSScriptNoteDialogFactory* factory = QSAbstractSingleton<QSScriptNoteDialogFactory>::Instance();
    std::shared_ptr<QSScriptNoteDialogController> dialog =
        factory != nullptr ? factory->CreateDialogController() : nullptr;
    if (!dialog)
        return;
    dialog->Init(note, mScriptNoteMgr, this);
    // Stored before the popover opens, so that GetShownScriptNoteID and DialogClosed already know
    // this controller while ShowAsPopover runs.
    mDialog = dialog;
    dialog->ShowAsPopover(animate, isNew, editable);
    dialog->AddObservers();
    Dispatch(QSDidShowScriptNoteDialogMessage(note->GetId()));
}

void QSScriptNoteDialogsMgr::ShowScriptNoteDialogForID(std::int32_t noteId) {
    const std::shared_ptr<QSScriptNoteMgr> notes = mScriptNoteMgr.lock();
    const std::shared_ptr<QSScriptNote> note = notes ? notes->GetNote(noteId) : nullptr;
    if (!note)
        return;
    // ShowScriptNoteDialog would settle for the first script pane it finds; the pane the present
    // dialog was opened from is preferred here.
    if (QSNotesLookups::ActivePane() == nullptr) {
        if (mDialog && mDialog->GetPane() != nullptr)
            ActivatePane(mDialog->GetPane());
        else
            ActivateScriptPane();
    }
    ShowScriptNoteDialog(note, true, false);
}

void QSScriptNoteDialogsMgr::FocusEditorForUndo(std::int32_t, std::int32_t undoKind) {
    if (mDialog)
        mDialog->FocusEditorForUndo(undoKind);
}

// Gives -1 without a dialog or once its note expired. An id does not mean that the popover is on
// screen, which is why BringNoteDialogForward tests IsShowingPopover as well.
std::int32_t QSScriptNoteDialogsMgr::GetShownScriptNoteID() const {
    const std::shared_ptr<QSScriptNote> note = mDialog ? mDialog->GetScriptNote() : nullptr;
    return note ? note->GetId() : -1;
}

void QSScriptNoteDialogsMgr::BringNoteDialogForward(std::int32_t noteId) {
    if (mDialog && mDialog->IsShowingPopover() && GetShownScriptNoteID() == noteId)
        mDialog->EnableControls();
}

void QSScriptNoteDialogsMgr::DialogClosed(const QSScriptNoteDialogController& dialog) {
    // The writer's lock on the note goes with its popover; outside a shared script nobody
    // holds one. A dialog that a newer one replaced leaves the newer one current.
    if (const std::shared_ptr<QSScriptNote> note = dialog.GetScriptNote())
        if (QSSPText* text = ScriptText())
            if (QSSPTextCommandDelegate* delegate = text->GetCommandDelegate())
                delegate->UnlockScriptNote(text, note->GetId(),
                                           QSWriter::GetCurrentWriter().GetID());
    if (mDialog.get() == &dialog)
        mDialog.reset();
}

void QSScriptNoteDialogsMgr::DeleteScriptNote(const std::shared_ptr<QSScriptNote>& note) {
    QSNotesLookups::RefreshActiveTextDisplay();
    // Moving empties mDialog first and leaves the local pointer as an owner, so the controller
    // outlives its own ClosePopover even when its Delete command led here. The first false tells
    // it that the note is going away.
    if (const std::shared_ptr<QSScriptNoteDialogController> dialog = std::move(mDialog))
        dialog->ClosePopover(false, false);
    const std::shared_ptr<QSScriptNoteMgr> notes = mScriptNoteMgr.lock();
    if (notes && note)
        notes->DeleteScriptNote(note->GetId(), 1);
}

void QSScriptNoteDialogsMgr::NavigateScriptNotes(const std::shared_ptr<QSScriptNote>& note,
                                                 int direction, QSDisplayPane* pane) {
    const std::shared_ptr<QSScriptNoteMgr> notes = mScriptNoteMgr.lock();
    if (!notes || !note)
        return;
    // A direction other than kNext steps backwards. With a single note the wrapped step arrives at
    // the same note, and the test below ends the call with its dialog untouched.
    const std::int32_t targetId =
        direction == kNext ? notes->GetNextNoteId(*note) : notes->GetPreviousNoteId(*note);
    const std::shared_ptr<QSScriptNote> target = notes->GetNote(targetId);
    if (!target || target == note)
        return;
    // The target comes second, so a selection left by these calls is the target's. Only the
    // equality of the results counts: 40 and 40 make move false, and the dialog is replaced
    // without navigation or animation; 40 and 95 make it true.
    const std::int32_t from = notes->SelectNoteAnchor(*note);
    const std::int32_t to = notes->SelectNoteAnchor(*target);
    ShowScriptNoteByID(target->GetId(), from != to, pane);
}

QSSPText* QSScriptNoteDialogsMgr::ScriptText() const {
    const std::shared_ptr<QSScriptNoteMgr> notes = mScriptNoteMgr.lock();
    return notes ? notes->GetScript() : nullptr;
}

bool QSScriptNoteDialogsMgr::CanEditScriptNote(std::int32_t noteId) const {
    // The text's delegate decides: a shared script's answers once the lock is the writer's,
    // and tells this manager when a lock asked for is granted later.
    QSSPText* const text = ScriptText();
    QSSPTextCommandDelegate* const delegate = text ? text->GetCommandDelegate() : nullptr;
    if (delegate == nullptr)
        return true;
    const std::string writer = QSWriter::GetCurrentWriter().GetID();
    // An empty writer id does not count as the holder, since it would equal an empty owner. In
    // that case, as for any writer without the lock, the answer is that of the lock request below,
    // so this const method can change who holds the note.
    if (delegate->GetScriptNoteLockOwner(text, noteId) == writer && !writer.empty())
        return true;
    return delegate->LockScriptNote(text, noteId, writer);
}

void QSScriptNoteDialogsMgr::ActivateScriptPane() {
    if (QSNotesLookups::ActivePane() != nullptr)
        return;
    QSSplitView* split = ActiveSplitView();
    if (split == nullptr)
        return;
    QSView* view = split->GetFirstView();
    if (!ShowsScript(view))
        view = split->IsSplit() && ShowsScript(split->GetSecondView()) ? split->GetSecondView()
                                                                      : nullptr;
    if (view != nullptr)
        ActivatePane(view->GetDisplayPane());
}

// Acts only while no pane is active and the window is split. The first view, if it shows the
// script, is activated as a trial and kept when its pane is the wanted one; otherwise the second
// follows if it shows the script. A pane matching neither therefore ends on the last script view
// tried.
void QSScriptNoteDialogsMgr::ActivatePane(QSDisplayPane* pane) {
    QSSplitView* split = ActiveSplitView();
    if (QSNotesLookups::ActivePane() != nullptr || split == nullptr || !split->IsSplit())
        return;
    if (ShowsScript(split->GetFirstView())) {
        split->ActivateView(split->GetFirstView());
        if (QSNotesLookups::ActivePane() == pane)
            return;
    }
    if (ShowsScript(split->GetSecondView()))
        split->ActivateView(split->GetSecondView());
}

void QSScriptNoteDialogsMgr::ShowScriptNoteByID(std::int32_t noteId, bool move,
                                                QSDisplayPane* pane) {
    const std::shared_ptr<QSScriptNoteMgr> notes = mScriptNoteMgr.lock();
    const std::shared_ptr<QSScriptNote> note = notes ? notes->GetNote(noteId) : nullptr;
    if (!note)
        return;
    ActivatePane(pane);
    // For a move the old popover closes before the text is navigated, and the local copy keeps its
    // controller alive meanwhile. Without a move it stays until ShowScriptNoteDialog replaces it.
    if (move) {
        if (const std::shared_ptr<QSScriptNoteDialogController> shown = mDialog)
            shown->ClosePopover(true, false);
        GoToScriptNote(noteId);
    }
    ShowScriptNoteDialog(note, move, false);
}

void QSScriptNoteDialogsMgr::GoToScriptNote(std::int32_t noteId) {
    if (std::unique_ptr<QSPaneNavigator> navigator =
            QSPaneNavigator::Create(QSNotesLookups::ActivePane()))
        navigator->NavigateToScriptNote(noteId, true);
}

std::shared_ptr<QSScriptNoteDialogs>
QSScriptNoteDialogsMgrFactory::MakeDialogs(std::weak_ptr<QSScriptNoteMgr> noteMgr) {
    return std::make_shared<QSScriptNoteDialogsMgr>(std::move(noteMgr));
}
