/*
 * Extends the engine's undo of one action with script state that the engine's steps do not cover.
 * The constructor snapshots that state, SetValue sorts each recorded step into a nested undo
 * object or the engine's own recording, WillUndo prepares the text and DidUndo writes the snapshot
 * back. The object therefore has to be made before the edit changes the text. Nested objects live
 * in mAtoms, whose last entry decides where an ordinary step goes, so the order of SetValue calls
 * matters. For any other text GetSPText gives null, and snapshot, hooks and nested steps do
 * nothing.
 */
#include "script/undo/QSQuillstoneRozavUndo.h"

#include "core/strings/QSStringResourceMgr.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/strings/QSScriptUndoStrings.h"
#include "script/tags/QSTagChangeCodes.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/QSEmbeddedRef.h"

#include <algorithm>

namespace {

// The label of a kind the script names itself; null for the engine text's kinds.
const QSStringResourceID* ScriptLabel(std::int32_t kind) {
    // GetName tests the result for null, so a kind missing here, such as 15 or 1012, is no error
    // and takes the engine's name.
    switch (kind) {
    case 12:
        return &QSScriptUndoStrings::kClear;
    case 13:
        return &QSScriptUndoStrings::kCut;
    case 14:
        return &QSScriptUndoStrings::kDrop;
    case 17:
        return &QSScriptUndoStrings::kMarginChange;
    case 18:
        return &QSScriptUndoStrings::kCapitalization;
    case 19:
        return &QSScriptUndoStrings::kPageBreak;
    case 22:
        return &QSScriptUndoStrings::kEdit;
    case 1000:
    case 1002:
    case 1003:
    case 1004:
    case 1011:
    case 1013:
        return &QSScriptUndoStrings::kScriptChange;
    case 1005:
        return &QSScriptUndoStrings::kPaste;
    case 1006:
        return &QSScriptUndoStrings::kDualDialogue;
    case 1010:
        return &QSScriptUndoStrings::kElementChange;
    case 1014:
        return &QSScriptUndoStrings::kRevertParagraph;
    case 1100:
        return &QSScriptUndoStrings::kAcceptChange;
    case 1101:
        return &QSScriptUndoStrings::kRejectChange;
    case 1102:
        return &QSScriptUndoStrings::kAcceptAllChanges;
    case 1103:
        return &QSScriptUndoStrings::kRejectAllChanges;
    default:
        return nullptr;
    }
}

} // namespace

QSQuillstoneRozavUndo::QSQuillstoneRozavUndo(std::int32_t kind, QSRozavText* text)
    : QSRozavUndo(kind, text) {
    QSSPText* script = GetSPText();
    if (!script)
        return;
    mParagraphRuns = script->GetTextData().GetParagraphDataMgr().SnapshotRuns();
    mPageRuns = script->PageNumbers().GetLockedPageMgr().GetPageRuns();
    // The managers of deletions, notes and note runs may each be absent; the matching snapshot
    // then stays empty.
    if (const QSDeletionMgr* deletions = script->GetTextData().GetDeletionMgr())
        mDeletions = deletions->GetRuns();
    if (const auto& notes = script->ScriptNotes().GetScriptNoteMgr())
        mNotes = notes->GetNotes();
    if (const QSScriptNoteRunsMgr* noteRuns = script->ScriptNotes().GetScriptNoteRunsMgr())
        mNoteRuns = noteRuns->SnapshotRuns();
    const int end = script->GetTextLength();
    mLastElementType = script->Elements().GetElementTypeInRange(QSRangeSpec(end, end));
    mDualDialogueBefore = script->DualDialogues().GetOpenDualDialogueRange();
    // Until RecordOpenDualDialogueOnce runs, the edit counts as having ended in the dual dialogue
    // it began in.
    mDualDialogueAfter = mDualDialogueBefore;
}

QSQuillstoneRozavUndo::~QSQuillstoneRozavUndo() = default;

QSSPText* QSQuillstoneRozavUndo::GetSPText() const {
    return dynamic_cast<QSSPText*>(GetText());
}

std::unique_ptr<QSUndoObject> QSQuillstoneRozavUndo::Undo() {
    std::unique_ptr<QSUndoObject> redo = QSRozavUndo::Undo();
    // The redo reopens what this undo closes, and the other way round.
    if (auto* scriptRedo = dynamic_cast<QSQuillstoneRozavUndo*>(redo.get())) {
        // The ranges cross over: with a start of 40 before and 90 after in this object, the redo
        // gets 90 before and 40 after.
        scriptRedo->mDualDialogueBefore = mDualDialogueAfter;
        scriptRedo->mDualDialogueAfter = mDualDialogueBefore;
    }
    return redo;
}

std::string QSQuillstoneRozavUndo::GetName() const {
    if (const QSStringResourceID* label = ScriptLabel(GetActionId()))
        return QSStringResourceMgr::GetString(*label);
    return QSRozavUndo::GetName();
}

QSUndoObject* QSQuillstoneRozavUndo::AppendScriptUndo(std::int32_t kind) {
    QSSPText* text = GetSPText();
    QSScript* script = text ? text->GetScript() : nullptr;
    if (!script)
        return nullptr;
    std::shared_ptr<QSUndoObject> nested = script->MakeUndo(kind);
    if (auto* scriptUndo = dynamic_cast<QSQuillstoneRozavUndo*>(nested.get()))
        scriptUndo->mNested = true;
    // The list shares ownership, which keeps the returned raw pointer, and mTagsStep with it,
    // valid while the entry stays in mAtoms.
    mAtoms.push_back(nested);
    return nested.get();
}

// True tells SetValue that the step is dealt with, even where no nested object took it: a tag
// change with no tags step open ends here and does not reach the engine's recording.
bool QSQuillstoneRozavUndo::RecordTagChange(std::int32_t kind, std::intptr_t value) {
    using namespace QSTagChangeCodes;
    if (kind == kPasteTags || kind == kDropTags) {
        mTagsStep = AppendScriptUndo(kind);
        return true;
    }
    if (!IsTagChange(kind))
        return false;
    // The text's own step keeps the text; a tag change reaches only the nested tags step, and
    // a stamped tag number is undone with the text it lies in.
    if (mTagsStep && kind != kTextTagNumberChanged && kind != kReorderTagCategory &&
        !(kind >= kEditTag && kind <= kDropTags))
        mTagsStep->SetValue(kind, value);
    return true;
}

void QSQuillstoneRozavUndo::SetValue(std::int32_t kind, std::intptr_t value) {
    if (RecordTagChange(kind, value))
        return;
    if (mNested) {
        QSRozavUndo::SetValue(kind, value);
        return;
    }
    switch (kind) {
    case kDualDialogueStep:
        if (QSUndoObject* nested = AppendScriptUndo(kDualDialogueStep)) {
            nested->SetValue(kDualDialogueStep, value);
            nested->SetValue(kDualDialogueFlagStep, 1);
        }
        return;
    case kDualDialogueDoneStep:
        // Ends the dual dialogue's own steps: what follows goes to a fresh object.
        AppendScriptUndo(GetActionId());
        return;
    case kBoardArrangeStep:
    case kBoardOrderStep:
        if (QSUndoObject* nested = AppendScriptUndo(kind))
            nested->SetValue(kind, value);
        return;
    default:
        break;
    }
    // Only the last entry is looked at: while it is the dual dialogue's object, with action id
    // 1006, ordinary steps go into it. Once an object with another id stands behind it, they are
    // recorded by this object again.
    if (!mAtoms.empty()) {
        auto* last = dynamic_cast<QSQuillstoneRozavUndo*>(mAtoms.back().get());
        if (last && last->GetActionId() == kDualDialogueStep) {
            last->SetValue(kind, value);
            return;
        }
    }
    QSRozavUndo::SetValue(kind, value);
}

// The notes as they were, each anchored where it was; a run of a note the step brought goes.
void QSQuillstoneRozavUndo::RestoreNotes(QSSPText& text) const {
    const auto& notes = text.ScriptNotes().GetScriptNoteMgr();
    QSScriptNoteRunsMgr* runs = text.ScriptNotes().GetScriptNoteRunsMgr();
    if (!notes || !runs)
        return;
    notes->SetNotes(mNotes);
    // With notes 1 and 2 in the snapshot and note 3 added by the step, the run of 3 is removed
    // here and the runs of 1 and 2 are put back below.
    for (const auto& run : runs->GetAllRuns())
        if (mNoteRuns.count(run->GetNoteId()) == 0)
            runs->RemoveRun(run->GetNoteId());
    runs->RestoreRuns(mNoteRuns);
    notes->UpdateNoteData();
}

// mDualDialogueAfter still holds the constructor's range here, or the one Undo swapped into a
// redo, because RecordOpenDualDialogueOnce also sets mClosedDualDialogue, which ends this method
// early.
void QSQuillstoneRozavUndo::WillUndo() {
    QSSPText* text = GetSPText();
    if (!text || mClosedDualDialogue || text->DualDialogues().IsDualDialogueOpen())
        return;
    const int start = mDualDialogueAfter.start;
    // The range comes from an earlier state of the text, so its start is checked against the
    // present length, and the object found there must still be a dual dialogue.
    if (start == QSGenericRange<int>::kInvalidStart || start > text->GetTextLength())
        return;
    const int paragraph = text->GetParagraphRange(start).start;
    if (text->Embedded().GetEmbeddedRefAt(paragraph).GetKind() != QSEmbeddedRef::kDualDialogue)
        return;
    text->SetSelectionRange(QSRangeSpec(paragraph, paragraph), false);
    text->DualDialogues().BeginEditDualDialogue(QSPositionSpec(paragraph), 0, nullptr);
}

// Relies on the constructor having found a script text too, since that is what fills
// mParagraphRuns.
void QSQuillstoneRozavUndo::DidUndo() {
    QSSPText* text = GetSPText();
    if (!text)
        return;
    text->GetTextData().GetParagraphDataMgr().RestoreRuns(*mParagraphRuns);
    QSLockedPageMgr& pages = text->PageNumbers().GetLockedPageMgr();
    // Pages locked or unlocked since the edit break the text where the runs given back do not:
    // the engine laid the text out again with the breaks of the later runs.
    const bool breaksMoved =
        !std::ranges::equal(pages.GetPageRuns(), mPageRuns, [](const auto& now, const auto& then) {
            return now.mStart == then.mStart;
        });
    // The comparison has to come before this line, which makes both sides equal. Page starts of 0
    // and 900 against 0 and 950 count as moved, as does a different number of pages; whatever else
    // the runs hold is not compared and brings no new layout.
    pages.SetPageRuns(mPageRuns);
    if (breaksMoved) {
        text->RecomputeRange(qs::textinterface::range::DOCUMENT);
        // The selection the undo showed has moved with the pages.
        text->GetScroller().ScrollToRange(2, QSRangeSpec(text->GetSelection()));
    }
    if (QSDeletionMgr* deletions = text->GetTextData().GetDeletionMgr())
        deletions->SetRuns(mDeletions);
    RestoreNotes(*text);
    // A last paragraph whose element the undone edit changed gets its element back.
    QSScript* script = text->GetScript();
    const int end = text->GetTextLength();
    if (script && text->Elements().GetElementTypeInRange(QSRangeSpec(end, end)) != mLastElementType)
        if (const QSElement* element = script->GetElementList().GetElementOfType(mLastElementType))
            script->ApplyElement(*element, QSRangeSpec(end, end), false);
}

void QSQuillstoneRozavUndo::RecordOpenDualDialogueOnce() {
    // The first call wins: a later one, made after another dual dialogue was opened, cannot
    // replace the recorded range.
    std::call_once(mDualDialogueAfterRecorded, [this] {
        if (QSSPText* text = GetSPText())
            mDualDialogueAfter = text->DualDialogues().GetOpenDualDialogueRange();
        mClosedDualDialogue = true;
    });
}
