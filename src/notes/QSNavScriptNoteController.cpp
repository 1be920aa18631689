/*
 * Keeps one current note and its manager in step with the navigator's controls, the active script
 * pane and the note dialogs. Refresh carries data in, choosing a note and filling the controls;
 * the Commit methods carry it out, handing the note what the controls hold together with the
 * current writer and the active script's text. SetCurrentScriptNote joins the two directions: it
 * commits first and swaps the note afterwards, so the controls must still show the old note when
 * it is called. Notify turns selection, navigation, colour and double-click messages into these
 * same calls.
 */
#include "notes/QSNavScriptNoteController.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSWriter.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSNamedColor.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "enginetext/text/QSRozavText.h"
#include "navigator/panes/QSColorMessage.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "notes/QSNotesLookups.h"
#include "outline/QSScenePane.h"
#include "script/document/QSScript.h"
#include "script/notes/QSScriptNoteDialogs.h"
#include "script/notes/QSScriptNoteMessages.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteUndoCodes.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSPaneNavigator.h"
#include "views/panes/QSScriptPaneInterface.h"
#include "views/panes/QSTextDisplay.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/display/QSSplitView.h"

#include <algorithm>
#include <tuple>

namespace {

// StartObserving registers for these names and Notify has a branch for each of them; a name added
// here has no effect until Notify handles it too.
constexpr const char* kObservedNames[] = {
    QSScriptNoteMessageNames::kSelect,       QSScriptNoteMessageNames::kNavigate,
    QSScriptNoteMessageNames::kNavigateNoScroll, QSNotificationNames::kSceneDoubleClick,
    QSColorMessage::kName,                   QSScriptNoteMessageNames::kDidShowDialog};

// Posted as a pair around the type change in CommitType, with the active script passed along.
constexpr const char* kEditSaveDisabled = "Edit Save Disabled";
constexpr const char* kEditSaveEnabled = "Edit Save Enabled";

// The pointer is borrowed from the script's own handle; the callers fetch it afresh for each
// commit instead of keeping it.
QSSPText* ActiveText() {
    QSScript* script = QSNotesLookups::ActiveScript();
    return script != nullptr ? script->GetSPText().get() : nullptr;
}

void Track(const std::string& event) {
    TrackAnalyticsEvent(event, std::string(), std::string());
}

// CommitBody calls this on both the control's text and the note's, with the same arguments, so
// that the two results can be compared directly.
QSAttributedString WholeText(QSRozavText& text) {
    return text.Editing().GetAttributedString(QSDocumentRangeSpec(), false, false);
}

// The id sits in a different class for each message, so the four types are tried in turn. Another
// type of message, or none at all, gives -1, which SelectNoteById takes to mean no note.
int NoteIdOf(const QSNotification& notification) {
    if (const auto* select =
            dynamic_cast<const QSSelectScriptNoteMessage*>(notification.GetMessage()))
        return select->GetNote();
    if (const auto* shown =
            dynamic_cast<const QSDidShowScriptNoteDialogMessage*>(notification.GetMessage()))
        return shown->GetNote();
    if (const auto* go =
            dynamic_cast<const QSNavigateScriptNoteMessage*>(notification.GetMessage()))
        return go->GetNote();
    if (const auto* still =
            dynamic_cast<const QSNavigateScriptNoteNoScrollMessage*>(notification.GetMessage()))
        return still->GetNote();
    return -1;
}

} // namespace

QSNavScriptNoteController::QSNavScriptNoteController()
    : mCustomColor(QSScriptNoteMgr::UnsetColor()) {
    // The controls are still pure virtual at this point, so the constructor may call only methods
    // that leave them alone. ActivatePane does: it sets just the two members. Being called from a
    // constructor, it runs in this class's version even if a subclass overrides it.
    ActivatePane(nullptr);
}

QSNavScriptNoteController::~QSNavScriptNoteController() {
    // Ends the registrations before the object goes, so that no message is delivered to a
    // destroyed observer.
    StopObserving();
}

void QSNavScriptNoteController::StartObserving() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name : kObservedNames)
        center.AddObserver(this, name, nullptr);
}

void QSNavScriptNoteController::StopObserving() {
    // Instance can give null where The, used for registering, returns a reference. Without a
    // centre there is nothing to be removed from, and the destructor can still run.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

// Replaces the note and manager directly, unlike SetCurrentScriptNote: pending edits are not
// committed and the controls are not refreshed. A caller that needs the edits kept has to commit
// them beforehand.
void QSNavScriptNoteController::ActivatePane(QSScriptPaneInterface* pane) {
    if (pane == nullptr)
        pane = QSNotesLookups::ActiveScriptPane();
    // A pane without a script counts as no pane. The two members are set or cleared together, so
    // that a note is not left paired with another pane's manager.
    if (pane != nullptr && pane->GetScript() != nullptr) {
        std::tie(mCurrentNote, mNoteMgr) = pane->GetSelectedNote();
        return;
    }
    mCurrentNote.reset();
    mNoteMgr.reset();
}

bool QSNavScriptNoteController::EditSaving() const {
    return QSNavigator::The().IsEditSaveEnabled();
}

std::int32_t QSNavScriptNoteController::GetCurrentNoteId() {
    // This can replace the current note while the controls still show the previous one, which is
    // why the method is not const.
    SyncWithNoteDialog();
    return mCurrentNote ? mCurrentNote->GetId() : -1;
}

void QSNavScriptNoteController::SetCurrentScriptNote(std::shared_ptr<QSScriptNote> note,
                                                     std::shared_ptr<QSScriptNoteMgr> noteMgr) {
    // Has to come before the members change. The controls still hold the old note's title, type,
    // colour and body, and a commit after the swap would write them into the new note.
    CommitEdits();
    mNoteMgr = std::move(noteMgr);
    mCurrentNote = std::move(note);
    QSScriptPaneInterface* pane = QSNotesLookups::ActiveScriptPane();
    // The pair has the order in which ActivatePane reads it back, note first and manager second. A
    // null note is passed on as well, which clears the pane's selection.
    if (pane != nullptr && pane->GetScript() != nullptr)
        pane->SetSelectedNote({mCurrentNote, mNoteMgr});
}

void QSNavScriptNoteController::SyncWithNoteDialog() {
    if (!mNoteMgr)
        return;
    const std::shared_ptr<QSScriptNoteDialogs> dialogs = mNoteMgr->GetDialogsMgr();
    // An id of -1 means that no dialog is shown and leaves the current note as it is. Otherwise
    // only the member is assigned: nothing is committed and the script pane is not told.
    const std::int32_t shown = dialogs ? dialogs->GetShownScriptNoteID() : -1;
    if (shown != -1)
        mCurrentNote = mNoteMgr->GetNote(shown);
}

void QSNavScriptNoteController::Refresh() {
    // These four values are what the controls show, disabled, when no note is found.
    std::string title;
    QSRozavText* body = nullptr;
    std::string type = QSScriptNoteMgr::kNoType;
    QSColor color = QSScriptNoteMgr::UnsetColor();

    const std::shared_ptr<QSScriptNoteMgr> active =
        QSNotesLookups::NoteMgrOf(QSNotesLookups::ActiveScript());
    if (!active)
        SetCurrentScriptNote(nullptr, nullptr);
    // A manager other than the active script's means that another script has become active. The
    // old note is dropped here, and the next step picks a note from the new manager.
    if (!mNoteMgr || mNoteMgr != active)
        SetCurrentScriptNote(nullptr, active);
    // Only the member is set; the active script pane does not learn of this choice.
    if (mNoteMgr && !mCurrentNote)
        mCurrentNote = mNoteMgr->GetFirstNote();
    // Runs after the fallback to the first note, so that the note of a shown dialog wins over it.
    SyncWithNoteDialog();
    if (mCurrentNote) {
        title = mCurrentNote->GetName();
        body = mCurrentNote->GetBody();
        type = QSScriptNoteMgr::GetTypeDisplayName(mCurrentNote->GetType());
        color = mCurrentNote->GetColor();
    }
    const bool enable = mCurrentNote != nullptr;
    EnableName(enable);
    EnableColor(enable);
    EnableBody(enable);
    EnableType(enable);
    // Comes before the setters, so that whatever a subclass reloads here is then overwritten with
    // the note's values and not the other way round.
    ReloadTypesAndBody();
    SetNoteName(title);
    SetColor(color);
    SetBodyText(body);
    SelectType(type);
}

void QSNavScriptNoteController::CommitName() {
    QSSPText* text = ActiveText();
    if (!mCurrentNote || text == nullptr || !EditSaving())
        return;
    // The title is passed on without being compared here; the result of ChangeTitle decides
    // whether the usage event is sent.
    if (mCurrentNote->ChangeTitle(GetNoteName(), QSWriter::GetCurrentWriter(), *text))
        Track(QSUsageEvents::kEventScriptNoteTitle);
}

void QSNavScriptNoteController::CommitType() {
    QSScript* script = QSNotesLookups::ActiveScript();
    // ActiveText is null whenever the script is, so the script needs no test of its own below.
    if (!mCurrentNote || ActiveText() == nullptr || !EditSaving() || !mNoteMgr)
        return;
    QSNotificationCenter& center = QSNotificationCenter::The();
    // Both outcomes of the change must reach the matching enabled notification at the end, so no
    // return may be added in between.
    center.PostNotification(kEditSaveDisabled, script);
    // When the change is refused, the control goes back to the note's own type and does not keep
    // showing one the note never got.
    if (!mNoteMgr->ChangeNoteType(mCurrentNote, GetSelectedType()))
        SelectType(QSScriptNoteMgr::GetTypeDisplayName(mCurrentNote->GetType()));
    center.PostNotification(kEditSaveEnabled, script);
}

void QSNavScriptNoteController::CommitColor() {
    QSSPText* text = ActiveText();
    if (!mCurrentNote || text == nullptr || !EditSaving())
        return;
    const QSColor color = GetSelectedColor();
    // CommitEdits runs on each change of note, whether or not the colour was touched. An equal
    // colour ends here, before the note is changed or a usage event sent.
    if (color == mCurrentNote->GetColor())
        return;
    if (mCurrentNote->ChangeColor(QSWriter::GetCurrentWriter(), *text, color))
        Track(QSUsageEvents::kEventScriptNoteColor);
}

void QSNavScriptNoteController::CommitBody() {
    QSSPText* text = ActiveText();
    // Edit saving is not tested here, unlike in the other three. CommitChanges calls this method
    // directly, so the body can be written while edit saving is off.
    if (!mCurrentNote || text == nullptr || mCurrentNote->GetBody() == nullptr)
        return;
    const std::shared_ptr<QSRozavText> edited = GetBodyText();
    if (!edited || WholeText(*edited) == WholeText(*mCurrentNote->GetBody()))
        return;
    // The note is given a copy to work with, and the control keeps its own text.
    QSRozavText copy(*edited, false);
    if (mCurrentNote->ChangeBody(copy, QSWriter::GetCurrentWriter(), *text))
        Track(QSUsageEvents::kEventScriptNoteText);
}

void QSNavScriptNoteController::CommitEdits() {
    // For the body this is the only test of edit saving on the way from here, since CommitBody has
    // none.
    if (QSNotesLookups::ActiveScript() == nullptr || !EditSaving())
        return;
    CommitName();
    CommitType();
    CommitColor();
    CommitBody();
}

void QSNavScriptNoteController::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    if (name == QSScriptNoteMessageNames::kDidShowDialog ||
        name == QSScriptNoteMessageNames::kSelect) {
        // A dialog that was shown and a row that was selected are treated alike: the message's
        // note becomes the pane's.
        SelectNoteById(NoteIdOf(notification));
        // Posted after the selection, so that whoever refreshes in answer finds the new note
        // already current.
        if (QSScriptPaneInterface* pane = QSNotesLookups::ActiveScriptPane())
            QSNotificationCenter::The().PostNotification(
                QSNotificationNames::kGeneralRefreshNavigator, pane->GetScript());
    } else if (name == QSScriptNoteMessageNames::kNavigate) {
        // NavigateToNote asks the current note, not the one with the given id, whether it has a
        // number, so the shown dialog's note is made current first. The branch without scrolling
        // leaves the current note alone.
        SyncWithNoteDialog();
        NavigateToNote(NoteIdOf(notification), true);
    } else if (name == QSScriptNoteMessageNames::kNavigateNoScroll) {
        NavigateToNote(NoteIdOf(notification), false);
    } else if (name == QSColorMessage::kName) {
        if (const auto* message = dynamic_cast<const QSColorMessage*>(notification.GetMessage())) {
            // SetColor has to come first because CommitColor reads the colour back from the
            // controls. An unnamed colour selects the custom entry, and GetSelectedColor then
            // returns the value remembered here.
            SetColor(message->GetValue());
            CommitColor();
        }
    } else if (name == QSNotificationNames::kSceneDoubleClick) {
        auto* scenes = dynamic_cast<QSScenePane*>(QSNotesLookups::ActivePane());
        const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
        QSSplitView* split = displays != nullptr ? displays->GetActiveSplitView() : nullptr;
        // The double-click is followed only from an active scene pane with a current scene, and
        // only if the window is split, because the scene is shown in the other half.
        if (scenes == nullptr || scenes->GetCurrentSceneIndex() == -1 || split == nullptr ||
            !split->IsSplit())
            return;
        QSView* other = split->GetOtherView();
        if (other == nullptr)
            return;
        // The scene and the navigator are both obtained before ActivateView, while the scene pane
        // is still the active one. If the other pane has no navigator, its view is activated all
        // the same.
        const int scene = scenes->GetCurrentSceneIndex();
        std::unique_ptr<QSPaneNavigator> navigator =
            QSPaneNavigator::Create(other->GetDisplayPane());
        split->ActivateView(other);
        if (navigator)
            navigator->NavigateToScene(scene);
    }
}

void QSNavScriptNoteController::SelectNoteById(std::int32_t id) {
    QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow();
    if (window != nullptr && window->IsVisible() &&
        window->GetOpenTab() == QSNavigatorWindow::kScriptNotesTab) {
        const std::shared_ptr<QSScriptNoteMgr> active =
            QSNotesLookups::NoteMgrOf(QSNotesLookups::ActiveScript());
        // With -1 the note is cleared but the manager stays. Refresh then falls back to the
        // manager's first note, or to the shown dialog's, so the pane is not necessarily left
        // empty.
        if (id == -1)
            SetCurrentScriptNote(nullptr, mNoteMgr);
        else if (active)
            SetCurrentScriptNote(active->GetNote(id), mNoteMgr);
    }
    Refresh();
}

void QSNavScriptNoteController::NavigateToNote(std::int32_t id, bool scroll) {
    const std::shared_ptr<QSScriptNoteMgr> active =
        QSNotesLookups::NoteMgrOf(QSNotesLookups::ActiveScript());
    // The id has to exist in the active script, while the number is asked of the current note. If
    // either test fails, nothing is navigated and only the body gets the focus.
    if (active && active->GetNote(id) && mCurrentNote && mCurrentNote->HasNumber()) {
        QSTextDisplay* display = QSNotesLookups::ActiveTextDisplay();
        // When no text display is active, for example because a scene pane is, the other half of a
        // split window is tried.
        if (display == nullptr) {
            const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
            QSSplitView* split = displays != nullptr ? displays->GetActiveSplitView() : nullptr;
            QSView* other = split != nullptr && split->IsSplit() ? split->GetOtherView() : nullptr;
            display = other != nullptr ? dynamic_cast<QSTextDisplay*>(other->GetDisplayPane())
                                       : nullptr;
        }
        // Leaves without moving the focus to the body, unlike the case in which the note cannot be
        // navigated to.
        if (display == nullptr)
            return;
        if (std::unique_ptr<QSPaneNavigator> navigator = QSPaneNavigator::Create(display))
            navigator->NavigateToScriptNote(id, scroll);
    }
    FocusBody();
}

void QSNavScriptNoteController::AddNote(bool inScript) {
    QSScriptPaneInterface* pane = QSNotesLookups::ActiveScriptPane();
    QSScript* script = pane != nullptr ? pane->GetScript() : nullptr;
    if (script == nullptr)
        return;
    Track(inScript ? QSUsageEvents::kEventScriptNote : QSUsageEvents::kEventGeneralNote);
    const QSScriptPaneInterface::NotePair current = pane->GetSelectedNote();
    // The manager that comes with the pane's selected note is preferred; the script's own stands
    // in when the pane has none.
    const std::shared_ptr<QSScriptNoteMgr> notes =
        current.second ? current.second : QSNotesLookups::NoteMgrOf(script);
    if (!notes)
        return;
    // The scope lasts until the method ends, so it covers the insertion, the undo values and also
    // the edits that SetCurrentScriptNote commits for the note being left.
    const QSUndoRecordingScope recording(script->GetUndoable(), QSScriptNoteUndoCodes::kInsert);
    if (current.first) {
        // The message is a local of this block and is passed by address, so an observer must read
        // the id during the dispatch and not keep the pointer.
        const QSSelectScriptNoteMessage message(current.first->GetId());
        QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
    }
    const std::int32_t id = notes->InsertScriptNote(inScript, -1);
    // Read directly after the insertion, before SetCurrentScriptNote commits pending edits.
    const std::int32_t anchor = notes->GetAnchorStart(id);
    SetCurrentScriptNote(mNoteMgr ? mNoteMgr->GetNote(id) : notes->GetNote(id), mNoteMgr);
    // The id and anchor start are stored under codes of their own, so that the insert step carries
    // which note was added and where it is anchored.
    script->SetUndoValue(QSScriptNoteUndoCodes::kInsertNoteId, id);
    script->SetUndoValue(QSScriptNoteUndoCodes::kInsertAnchorStart, anchor);
    script->SetUndoValue(QSScriptNoteUndoCodes::kInsert, 0);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kDocModified,
                                                 notes->GetScript()->AsSubject());
    QSNotesLookups::RefreshActiveTextDisplay();
}

void QSNavScriptNoteController::RemoveNote(std::int32_t selectPrevious) {
    QSScriptPaneInterface* pane = QSNotesLookups::ActiveScriptPane();
    if (pane == nullptr || pane->GetScript() == nullptr || !mCurrentNote || !mNoteMgr)
        return;
    // Deletes the controller's current note; the active script pane only has to exist and have a
    // script.
    mNoteMgr->DeleteScriptNote(mCurrentNote->GetId(), selectPrevious);
    QSNotesLookups::RefreshActiveTextDisplay();
}

// The bare deletion: it asks for no active script pane and does not refresh the text display, both
// of which RemoveNote adds.
void QSNavScriptNoteController::DeleteCurrentNote(std::int32_t selectPrevious) {
    if (mNoteMgr && mCurrentNote)
        mNoteMgr->DeleteScriptNote(mCurrentNote->GetId(), selectPrevious);
}

void QSNavScriptNoteController::SelectNeighbour(QSScriptNoteMgr& notes,
                                                std::int32_t selectPrevious) {
    QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow();
    if (window == nullptr || dynamic_cast<QSNavScriptNoteController*>(window->GetBottomPane()) ==
                                 nullptr)
        return;
    QSDynamic* dynamic = window->GetCurrentDynamic();
    QSDynamicTable* table = dynamic != nullptr ? dynamic->GetTable() : nullptr;
    // Taken before the messages below, which clear the selection and have the rows rebuilt;
    // afterwards the table could no longer tell which row the note had.
    const int selected = table != nullptr ? table->GetSelectedRow() : -1;
    if (selected < 0)
        return;
    QSNotificationCenter& center = QSNotificationCenter::The();
    // An id of -1 selects no note, so that observers let go of the removed one before the rows
    // change.
    const QSSelectScriptNoteMessage none(-1);
    center.DispatchNotification(QSNotification(&none, nullptr));
    // The table rebuilds its rows without the note.
    QSSPText* text = notes.GetScript();
    center.PostNotification(QSScriptNoteMgr::kAllUpdatedNotification,
                            text != nullptr ? text->GetScript() : nullptr);
    // The row was counted with the note still listed. With row 2 of 5 removed, selectPrevious 1
    // gives row 1, and 0 keeps row 2, where the following note now stands. With row 4 of 5 removed
    // and 0, the count is now 4 and equals the old row, so row 0 is taken.
    int row = selected;
    if (selectPrevious == 1)
        row = selected - 1;
    else if (selectPrevious == 0 && selected == table->GetRowCount())
        row = 0;
    const QSTableTypes::Cell cell = table->GetCell(row, "UniqueId");
    // A cell that does not come back with the column asked for counts as no row, and -1 is sent in
    // place of a number read from its text.
    const QSSelectScriptNoteMessage neighbour(
        cell.mColumn == "UniqueId" ? QSStringUtils::ToInt(cell.mText) : -1);
    center.DispatchNotification(QSNotification(&neighbour, nullptr));
}

void QSNavScriptNoteController::UpdateButtons() {
    QSScriptPaneInterface* pane = QSNotesLookups::ActiveScriptPane();
    if (pane == nullptr) {
        EnableInsertButton(false);
        EnableDeleteButton(false);
        return;
    }
    QSDisplayPane* active = QSNotesLookups::ActivePane();
    // Insertion depends on the display mode of the active pane, deletion on the note that pane has
    // selected and not on mCurrentNote.
    EnableInsertButton(active != nullptr && active->GetDisplayMode() < 3);
    EnableDeleteButton(pane->GetSelectedNote().first != nullptr);
}

// Reloads the body alone, so a title, type or colour not yet committed stays in its control.
// Without a current note the body control is left as it is.
void QSNavScriptNoteController::RefreshBody() {
    if (mCurrentNote)
        SetBodyText(mCurrentNote->GetBody());
}

void QSNavScriptNoteController::SetColor(const QSColor& color) {
    const int index = QSNamedColor::GetColorIndex(color);
    // The custom entry sits one past the named colours: with 8 named ones, 0 to 7 are theirs and 8
    // is the custom one. A negative index from the lookup means that the colour has no name.
    SelectColorIndex(index >= 0 ? index : QSNamedColor::GetColorCount());
    // Remembered for named colours too, so choosing the custom entry later gives the colour that
    // was last set.
    mCustomColor = color;
}

QSColor QSNavScriptNoteController::GetSelectedColor() const {
    const int index = GetSelectedColorIndex();
    if (index == QSNamedColor::GetColorCount())
        return mCustomColor;
    // A control with nothing selected may report a negative index. It is raised to 0, the first
    // named colour, because the cast would turn -1 into a huge index.
    return QSNamedColor::GetColorAtIndex(static_cast<size_t>(std::max(index, 0)));
}
