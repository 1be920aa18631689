/*
 * Undoes a switch of change tracking, or an accept-all or reject-all, in one fixed order: the base
 * class restores the text, the noted alternates step their own undo managers, and for the two
 * tracking actions the tracker's state is set. The inverse made on the way carries the same
 * alternates with the direction flipped, so the same Undo serves as undo and redo.
 */
#include "script/undo/QSTrackChangesUndoObject.h"

#include "core/commands/QSUndoMgr.h"
#include "core/documents/QSChangeTracker.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringResourceMgr.h"
#include "script/strings/QSScriptUndoStrings.h"
#include "script/text/QSAltManager.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSRozavUndoAttrStrsAtom.h"

namespace {

// The range events that make the base copy a range.
constexpr std::int32_t kStartValue = 5;
constexpr std::int32_t kEndValue = 6;

} // namespace

QSTrackChangesUndoObject::QSTrackChangesUndoObject(std::int32_t kind, QSSPText* text)
    : QSTrackChangesUndoObject(kind, text, Inverse{}) {
    // The range spans the whole text: a script of 1200 characters records 0 to 1200.
    QSRozavUndoAttrStrs::SetValue(kStartValue, 0);
    QSRozavUndoAttrStrs::SetValue(kEndValue, text->GetTextLength());
    QSRozavUndoAttrStrs::SetValue(QSRozavUndoAttrStrsAtom::kStylesKind, 0);
}

QSTrackChangesUndoObject::QSTrackChangesUndoObject(std::int32_t kind, QSSPText* text, Inverse)
    : QSRozavUndoAttrStrs(kind, text) {
    // Without a tracker mNoTrackingState stays true, and IsEmpty then reports the step as empty.
    if (const QSChangeTracker* tracker = text->Changes().GetChangeTracker()) {
        mTrackingState = tracker->GetTrackingState();
        mNoTrackingState = false;
    }
}

std::unique_ptr<QSRozavUndoAttrStrs> QSTrackChangesUndoObject::MakeInverse() {
    auto inverse = std::unique_ptr<QSTrackChangesUndoObject>(
        new QSTrackChangesUndoObject(mActionId, GetSPText(), Inverse{}));
    inverse->mAltSteps = mAltSteps;
    // The flag alternates along the chain: the first undo calls Undo on the alternates, its
    // inverse calls Redo, and the inverse of that calls Undo again.
    inverse->mRedoes = !mRedoes;
    return inverse;
}

void QSTrackChangesUndoObject::SetValue(std::int32_t key, std::intptr_t value) {
    if (key == kTrackingStateKey)
        mTrackingState = static_cast<std::uint8_t>(value);
    else
        QSRozavUndoAttrStrs::SetValue(key, value);
}

std::string QSTrackChangesUndoObject::GetName() const {
    if (mActionId == kStartTrackingAction)
        return QSStringResourceMgr::GetString(QSScriptUndoStrings::kTrackingOn);
    if (mActionId == kStopTrackingAction)
        return QSStringResourceMgr::GetString(QSScriptUndoStrings::kTrackingOff);
    return QSRozavUndoAttrStrs::GetName();
}

std::unique_ptr<QSUndoObject> QSTrackChangesUndoObject::Undo() {
    QSSPText& text = *GetSPText();
    // Editing of dual dialogues is closed before the base call restores the text around them.
    text.DualDialogues().CloseDDsInEdit(false, false);
    std::unique_ptr<QSUndoObject> redo = QSRozavUndoAttrStrs::Undo();
    QSAltManager& alts = text.GetTextData().GetAltManager();
    for (const int id : mAltSteps) {
        QSRozavText* alt = alts.FindAlt(id);
        QSUndoMgr* undoMgr = alt ? alt->GetUndoMgr() : nullptr;
        // An alternate that is gone, or has no undo manager, is passed over and the others still
        // take their step.
        if (!undoMgr)
            continue;
        if (mRedoes)
            undoMgr->Redo();
        else
            undoMgr->Undo();
    }
    PerformUndo(*redo);
    QSChangeTracker* tracker = text.Changes().GetChangeTracker();
    if (!tracker)
        return nullptr;
    // The redo puts back the state this undo leaves.
    if (auto* inverse = dynamic_cast<QSTrackChangesUndoObject*>(redo.get()))
        inverse->mTrackingState = tracker->GetTrackingState();
    // Must follow the reading of the tracker's present state into the redo; the other way round
    // the redo would hold the state just restored. Accepting or rejecting all leaves the tracker's
    // state alone.
    if (mActionId == kStopTrackingAction || mActionId == kStartTrackingAction)
        tracker->SetTrackingState(mTrackingState);
    text.PostNotification(QSNotificationNames::kTextChanged);
    text.PostNotification(QSNotificationNames::kCheckMaxScrollChanged);
    return redo;
}
