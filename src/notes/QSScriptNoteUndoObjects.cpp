/*
 * Reverses changes to script notes, one class for each kind of change. A step gets its note id and
 * a snapshot through SetValue, which has to happen before the change is made. Its Undo first
 * builds the opposite step from the present state, then puts the old state back, tells the rest of
 * the program, and returns the opposite step, so undo and redo run through the same code. Steps
 * refer to a live note by id, while deletion and insertion also keep a full copy with its anchor
 * range. CreateScriptNoteUndoObject picks the class from the action code.
 */
#include "notes/QSScriptNoteUndoObjects.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringResourceID.h"
#include "core/strings/QSStringResourceMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "navigator/window/QSFloatingPalette.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "notes/QSNavScriptNoteController.h"
#include "notes/QSNotesLookups.h"
#include "script/document/QSScript.h"
#include "script/notes/QSScriptNoteDialogs.h"
#include "script/notes/QSScriptNoteMessages.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRun.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/notes/QSScriptNoteUndoCodes.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSScriptUndoMakers.h"
#include "views/panes/QSDisplayPane.h"
#include "views/script/QSScriptDisplay.h"

namespace {

namespace Codes = QSScriptNoteUndoCodes;

// The steps' names, entries of the main table.
constexpr const char* kTable = "Quillstone";
// Each number is an entry's index in kTable and has to change together with that table.
constexpr int kBodyLabel = 520;
constexpr int kTitleLabel = 521;
constexpr int kColorLabel = 522;
constexpr int kTypeLabel = 523;
constexpr int kDeleteLabel = 524;
constexpr int kInsertLabel = 525;
constexpr int kAnchorLabel = 526;

std::string Label(int index) {
    return QSStringResourceMgr::GetString(QSStringResourceID(kTable, index));
}

// SetValue carries its values in pointer-sized integers; for these steps they are 32-bit note ids.
std::int32_t IdOf(std::intptr_t value) {
    return static_cast<std::int32_t>(value);
}

void Post(const char* name, QSSubject* subject) {
    QSNotificationCenter::The().PostNotification(name, subject);
}

// The id travels as decimal text, which the notes table parses to find its row. The subject is the
// script text, not the script that Post is given in this file, and is null without a text.
void PostDataUpdated(std::int32_t id, QSSPText* text) {
    QSNotificationCenter::The().PostNotification(QSScriptNote::kDataUpdatedNotification,
                                                 std::to_string(id),
                                                 text != nullptr ? text->AsSubject() : nullptr);
}

void SelectInNotesPane(std::int32_t id) {
    const QSSelectScriptNoteMessage message(id);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
}

bool ActivePaneIsScriptPane() {
    return QSNotesLookups::ActiveScriptPane() != nullptr;
}

// The window and its implementation may each be absent, and then nothing happens.
void MakeNavigatorKey() {
    if (QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow())
        if (QSFloatingPaletteImp* imp = window->GetImp())
            imp->MakeKey();
}

} // namespace

// --- The common part.

QSScriptNotePropertiesUndoObject::QSScriptNotePropertiesUndoObject(std::int32_t actionCode,
                                                                   QSScript* script)
    : QSScriptUndo(actionCode, script) {}

QSScriptNotePropertiesUndoObject::~QSScriptNotePropertiesUndoObject() = default;

std::shared_ptr<QSScriptNoteMgr> QSScriptNotePropertiesUndoObject::GetNoteMgr() const {
    return QSNotesLookups::NoteMgrOf(GetScript());
}

// The note is looked up by id at every use, not held by pointer: a note removed and brought back
// through AddNoteCopy keeps its data but need not be the same object.
std::shared_ptr<QSScriptNote> QSScriptNotePropertiesUndoObject::GetNote() const {
    const std::shared_ptr<QSScriptNoteMgr> notes = GetNoteMgr();
    return notes ? notes->GetNote(mNoteId) : nullptr;
}

QSGenericRange<int> QSScriptNotePropertiesUndoObject::GetAnchorRange() const {
    QSSPText* text = GetScript() != nullptr ? GetScript()->GetSPText().get() : nullptr;
    QSScriptNoteRunsMgr* runs =
        text != nullptr ? text->ScriptNotes().GetScriptNoteRunsMgr() : nullptr;
    // A note without a run yields the fixed range {2147483647, 0, false}. The delete and insert
    // steps store it like any other range and hand it to AddNoteCopy.
    const auto run = runs != nullptr ? runs->GetRun(mNoteId) : nullptr;
    return run ? run->GetRange() : QSGenericRange<int>{2147483647, 0, false};
}

// mNoteId has to be set before this call, since GetNote searches by it. If the note is not found,
// the saved writer and time stay as they were.
void QSScriptNotePropertiesUndoObject::SaveWriterAndTime() {
    if (const std::shared_ptr<QSScriptNote> note = GetNote()) {
        mSavedWriter = note->GetWriter();
        mSavedModified = note->GetModified();
    }
}

void QSScriptNotePropertiesUndoObject::RestoreWriterAndTime() {
    if (const std::shared_ptr<QSScriptNote> note = GetNote()) {
        note->SetModified(mSavedModified);
        note->SetWriter(mSavedWriter);
    }
}

// --- Title, body, colour and type.

void QSScriptNotePropertyUndoObject::SetValue(std::int32_t key, std::intptr_t value) {
    // The key has to be the step's own action code, and the value is the note's id. If the note is
    // missing nothing is stored, mNoteId included.
    if (key != GetActionCode())
        return;
    const std::shared_ptr<QSScriptNoteMgr> notes = GetNoteMgr();
    const std::shared_ptr<QSScriptNote> note = notes ? notes->GetNote(IdOf(value)) : nullptr;
    if (!note)
        return;
    SaveProperty(*note);
    // Set before SaveWriterAndTime, which finds the note through it.
    mNoteId = note->GetId();
    SaveWriterAndTime();
}

std::unique_ptr<QSUndoObject> QSScriptNotePropertyUndoObject::Undo() {
    // The redo step reads the note before anything is restored. If a title went from "A" to "B",
    // this step holds "A"; the redo saves "B" here, and RestoreProperty then writes "A". Built
    // later, the redo would save "A" as well and change nothing.
    std::unique_ptr<QSScriptNotePropertyUndoObject> redo = MakeSame();
    redo->SetValue(GetActionCode(), mNoteId);

    // A named local, so that the scope lasts until the method returns and spans the notifications
    // below; an unnamed temporary would end on this line.
    const QSNotificationFilterScope passAll(QSNotificationCenter::The(), false);
    const std::shared_ptr<QSScriptNoteMgr> notes = GetNoteMgr();
    if (!notes)
        return redo;
    const std::shared_ptr<QSScriptNoteDialogs> dialogs = notes->GetDialogsMgr();
    // Without an active pane the cast gives null and no dialog is opened. Where one is opened,
    // that happens before the value changes, so the data update posted below also reaches it.
    if (dialogs && dynamic_cast<QSScriptDisplay*>(QSNotesLookups::ActivePane()) != nullptr)
        dialogs->ShowScriptNoteDialogForID(mNoteId);
    if (GetNote()) {
        // The writer and time go back after the property, so they are the last values written,
        // whatever the property's setter leaves in the note.
        RestoreProperty();
        RestoreWriterAndTime();
    }
    Post(QSNotificationNames::kDocModified, GetScript());
    Post(QSNotificationNames::kGeneralRefreshNavigator, GetScript());
    PostDataUpdated(mNoteId, notes->GetScript());
    // Comes last, once the dialog is shown and the update posted. The action code tells the dialog
    // which editor to focus.
    if (dialogs)
        dialogs->FocusEditorForUndo(mNoteId, GetActionCode());
    return redo;
}

QSScriptNoteEditUndoObject::~QSScriptNoteEditUndoObject() = default;

std::string QSScriptNoteEditUndoObject::GetName() const {
    return Label(kBodyLabel);
}

void QSScriptNoteEditUndoObject::SaveProperty(const QSScriptNote& note) {
    // Cleared first, so a note without a body leaves mBody null, which RestoreProperty takes as
    // nothing to restore. Otherwise the step owns its own text object, independent of later edits
    // to the note.
    mBody.reset();
    if (note.GetBody() != nullptr)
        mBody = std::make_unique<QSRozavText>(*note.GetBody(), false);
}

void QSScriptNoteEditUndoObject::RestoreProperty() {
    const std::shared_ptr<QSScriptNote> note = GetNote();
    if (note && mBody)
        note->SetBody(*mBody);
}

// Gives an empty step of the same class, code and script; Undo fills it through SetValue. The
// other property steps do the same with their own class.
std::unique_ptr<QSScriptNotePropertyUndoObject> QSScriptNoteEditUndoObject::MakeSame() const {
    return std::make_unique<QSScriptNoteEditUndoObject>(GetActionCode(), GetScript());
}

std::string QSScriptNoteTitleUndoObject::GetName() const {
    return Label(kTitleLabel);
}

void QSScriptNoteTitleUndoObject::RestoreProperty() {
    if (const std::shared_ptr<QSScriptNote> note = GetNote())
        note->SetName(mTitle);
}

std::unique_ptr<QSScriptNotePropertyUndoObject> QSScriptNoteTitleUndoObject::MakeSame() const {
    return std::make_unique<QSScriptNoteTitleUndoObject>(GetActionCode(), GetScript());
}

std::string QSScriptNoteColorUndoObject::GetName() const {
    return Label(kColorLabel);
}

void QSScriptNoteColorUndoObject::RestoreProperty() {
    if (const std::shared_ptr<QSScriptNote> note = GetNote())
        note->SetColor(mColor);
}

std::unique_ptr<QSScriptNotePropertyUndoObject> QSScriptNoteColorUndoObject::MakeSame() const {
    return std::make_unique<QSScriptNoteColorUndoObject>(GetActionCode(), GetScript());
}

std::string QSScriptNoteTypeUndoObject::GetName() const {
    return Label(kTypeLabel);
}

void QSScriptNoteTypeUndoObject::RestoreProperty() {
    if (const std::shared_ptr<QSScriptNote> note = GetNote())
        note->SetType(mType);
}

std::unique_ptr<QSScriptNotePropertyUndoObject> QSScriptNoteTypeUndoObject::MakeSame() const {
    return std::make_unique<QSScriptNoteTypeUndoObject>(GetActionCode(), GetScript());
}

// --- Delete.

std::string QSScriptNoteDeleteUndoObject::GetName() const {
    return Label(kDeleteLabel);
}

// Takes two calls in a fixed order: kDeleteNoteId names the note, then kDelete copies it with its
// anchor range. A kDelete without an id is ignored, and its value is not read. Both have to come
// before the note is removed, because afterwards GetNote finds nothing to copy.
void QSScriptNoteDeleteUndoObject::SetValue(std::int32_t key, std::intptr_t value) {
    if (key == Codes::kDeleteNoteId) {
        mNoteId = IdOf(value);
    } else if (key == Codes::kDelete && mNoteId != -1) {
        if (const std::shared_ptr<QSScriptNote> note = GetNote()) {
            mNote = *note;
            mAnchor = GetAnchorRange();
        }
    }
}

std::unique_ptr<QSUndoObject> QSScriptNoteDeleteUndoObject::Undo() {
    const QSNotificationFilterScope passAll(QSNotificationCenter::The(), false);
    // Made before the note returns, because its SetValue records which note the notes pane shows
    // now; after AddNoteCopy and the selection below, that would be the restored note.
    auto redo = std::make_unique<QSScriptNoteDeleteRedoObject>(GetActionCode(), GetScript());
    redo->SetValue(Codes::kDeleteNoteId, mNote.GetId());
    redo->SetValue(Codes::kDelete, 0);
    if (const std::shared_ptr<QSScriptNoteMgr> notes = GetNoteMgr()) {
        notes->AddNoteCopy(mNote, mAnchor);
        // Selecting follows AddNoteCopy, since the id leads to no note until then.
        if (QSNotesLookups::NotesPane() != nullptr)
            SelectInNotesPane(mNote.GetId());
    }
    QSNotesLookups::RefreshActiveTextDisplay();
    Post(QSNotificationNames::kScriptChanged, GetScript());
    Post(QSNotificationNames::kAllScriptNoteDataUpdated, GetScript());
    return redo;
}

void QSScriptNoteDeleteRedoObject::SetValue(std::int32_t key, std::intptr_t value) {
    if (key != Codes::kDeleteNoteId)
        return;
    mNoteId = IdOf(value);
    const std::shared_ptr<QSScriptNoteMgr> notes = GetNoteMgr();
    QSNavScriptNoteController* pane = QSNotesLookups::NotesPane();
    // Remembers the pane's current note for the later redo. If the pane shows note 3 when the
    // deletion of note 5 is undone, 3 is kept here; redoing the deletion removes 5 and selects 3
    // again. If one of the conditions fails, mPaneSelection keeps its earlier value.
    if (ActivePaneIsScriptPane() && notes && pane != nullptr && notes->GetNoteCount() > 0)
        mPaneSelection = pane->GetCurrentNoteId();
}

std::unique_ptr<QSUndoObject> QSScriptNoteDeleteRedoObject::Undo() {
    auto undo = std::make_unique<QSScriptNoteDeleteUndoObject>(GetActionCode(), GetScript());
    // Both calls come before RemoveNote, while the note and its anchor can still be copied, and
    // the id goes first because kDelete needs it.
    undo->SetValue(Codes::kDeleteNoteId, mNoteId);
    undo->SetValue(Codes::kDelete, 0);
    if (const std::shared_ptr<QSScriptNoteMgr> notes = GetNoteMgr()) {
        MakeNavigatorKey();
        notes->RemoveNote(mNoteId, 1);
        QSNavScriptNoteController* pane = QSNotesLookups::NotesPane();
        QSScriptPaneInterface* scriptPane = QSNotesLookups::ActiveScriptPane();
        if (scriptPane != nullptr && pane != nullptr && notes->GetNoteCount() > 0) {
            // The pane lets go of its current note before the notifications go out, so that it
            // does not still refer to the removed one while they are handled. The remembered
            // selection follows at the end.
            pane->SetCurrentScriptNote(nullptr, notes);
            Post(QSNotificationNames::kScriptChanged, GetScript());
            const std::shared_ptr<QSScriptNote> first = notes->GetNoteAt(0);
            PostDataUpdated(first ? first->GetId() : -1, notes->GetScript());
            SelectInNotesPane(mPaneSelection);
        }
    }
    QSNotesLookups::RefreshActiveTextDisplay();
    return undo;
}

// --- Insert.

QSScriptNoteInsertUndoObject::QSScriptNoteInsertUndoObject(std::int32_t actionCode,
                                                           QSScript* script)
    : QSScriptNotePropertiesUndoObject(actionCode, script) {
    // Records the pane's current note when the step is constructed. A step made inside Undo has
    // this overwritten by CopyFrom, so the first step's selection is passed along the whole chain
    // of undos and redos.
    if (ActivePaneIsScriptPane())
        if (QSNavScriptNoteController* pane = QSNotesLookups::NotesPane())
            mPaneSelection = pane->GetCurrentNoteId();
}

std::string QSScriptNoteInsertUndoObject::GetName() const {
    return Label(kInsertLabel);
}

// The two keys set independent fields, so their order does not matter. kInsert marks the step as
// one whose Undo removes the note.
void QSScriptNoteInsertUndoObject::SetValue(std::int32_t key, std::intptr_t value) {
    if (key == Codes::kInsert)
        mRemove = true;
    else if (key == Codes::kInsertNoteId)
        mNoteId = IdOf(value);
}

void QSScriptNoteInsertUndoObject::CopyFrom(const QSScriptNoteInsertUndoObject& other) {
    mName = other.mName;
    mUndoHandler = other.mUndoHandler;
    mNoteId = other.mNoteId;
    mSpare = other.mSpare;
    mSavedModified = other.mSavedModified;
    mSavedWriter = other.mSavedWriter;
    mPaneSelection = other.mPaneSelection;
    mAnchor = other.mAnchor;
    mNote = other.mNote;
    // The direction flips with each copy. For an inserted note, mRemove is true and Undo removes
    // it; the step returned has false and adds it back, and the step after that has true again.
    mRemove = !other.mRemove;
}

std::unique_ptr<QSUndoObject> QSScriptNoteInsertUndoObject::Undo() {
    const QSNotificationFilterScope passAll(QSNotificationCenter::The(), false);
    auto other = std::make_unique<QSScriptNoteInsertUndoObject>(GetActionCode(), GetScript());
    other->CopyFrom(*this);
    const std::shared_ptr<QSScriptNoteMgr> notes = GetNoteMgr();
    if (mRemove) {
        // The copy is taken now, just before the removal, so it includes edits made since the
        // insertion. After RemoveNote neither the note nor its run could be relied on.
        if (const std::shared_ptr<QSScriptNote> note = GetNote()) {
            other->mNote = *note;
            other->mAnchor = GetAnchorRange();
        }
        if (notes)
            notes->RemoveNote(mNoteId, 1);
        if (QSNotesLookups::NotesPane() != nullptr) {
            // The message with -1 goes first and the earlier selection second, so the pane ends on
            // the note that was current before the insertion.
            SelectInNotesPane(-1);
            SelectInNotesPane(mPaneSelection);
        }
    } else {
        other->mNoteId = mNote.GetId();
        // mNote and mAnchor were filled by the removing step that created this one.
        if (notes)
            notes->AddNoteCopy(mNote, mAnchor);
        SelectInNotesPane(mNote.GetId());
        Post(QSNotificationNames::kAllScriptNoteDataUpdated, GetScript());
    }
    Post(QSNotificationNames::kScriptChanged, GetScript());
    QSNotesLookups::RefreshActiveTextDisplay();
    return other;
}

// --- Anchor.

std::string QSScriptNoteAnchorUndoObject::GetName() const {
    return Label(kAnchorLabel);
}

void QSScriptNoteAnchorUndoObject::SetValue(std::int32_t key, std::intptr_t value) {
    if (key != Codes::kAnchorNoteId)
        return;
    // The id comes first, because SaveWriterAndTime looks the note up by it.
    mNoteId = IdOf(value);
    SaveWriterAndTime();
}

std::unique_ptr<QSUndoObject> QSScriptNoteAnchorUndoObject::Undo() {
    auto redo = std::make_unique<QSScriptNoteAnchorUndoObject>(GetActionCode(), GetScript());
    redo->mNoteId = mNoteId;
    redo->mSpare = mSpare;
    const std::shared_ptr<QSScriptNoteMgr> notes = GetNoteMgr();
    // A note can only be found through an existing manager, so notes needs no test inside this
    // block; the later posting runs without a note too and does test it. The block itself puts
    // back the writer and time and has the manager update its data, and does not move the anchor.
    if (GetNote()) {
        RestoreWriterAndTime();
        notes->UpdateNoteData();
    }
    Post(QSNotificationNames::kDocModified, GetScript());
    PostDataUpdated(mNoteId, notes ? notes->GetScript() : nullptr);
    Post(QSNotificationNames::kGeneralRefreshNavigator, GetScript());
    return redo;
}

// --- Making them.

std::unique_ptr<QSUndoObject> CreateScriptNoteUndoObject(std::int32_t actionCode,
                                                         QSScript* script) {
    // The new step knows no note yet and still has to be given one through SetValue. The redo of a
    // deletion is not made here: it comes only from the Undo of the delete step. An unknown action
    // code gives null.
    switch (actionCode) {
    case Codes::kBody:
        return std::make_unique<QSScriptNoteEditUndoObject>(actionCode, script);
    case Codes::kTitle:
        return std::make_unique<QSScriptNoteTitleUndoObject>(actionCode, script);
    case Codes::kColor:
        return std::make_unique<QSScriptNoteColorUndoObject>(actionCode, script);
    case Codes::kType:
        return std::make_unique<QSScriptNoteTypeUndoObject>(actionCode, script);
    case Codes::kDelete:
        return std::make_unique<QSScriptNoteDeleteUndoObject>(actionCode, script);
    case Codes::kInsert:
        return std::make_unique<QSScriptNoteInsertUndoObject>(actionCode, script);
    case Codes::kAnchor:
        return std::make_unique<QSScriptNoteAnchorUndoObject>(actionCode, script);
    default:
        return nullptr;
    }
}

void QSInstallScriptNoteUndoMakers() {
    QSScriptUndoMakers& makers = QSAbstractSingleton<QSScriptUndoMakers>::The();
    // One captureless maker serves all the actions, since the code is passed in with each call. An
    // action added to kActions also needs a case in the switch above, or its maker returns null.
    for (const std::int32_t action : Codes::kActions)
        makers.Install(action, [](std::int32_t code, QSScript& script) {
            return CreateScriptNoteUndoObject(code, &script);
        });
}
