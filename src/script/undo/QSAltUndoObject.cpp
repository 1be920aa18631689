/*
 * Reverses an alternates command on one paragraph: it edits a copy of the run's identifier list,
 * restores the text, then writes the list and the current index to the run found afterwards. The
 * command's values arrive through SetValue, the paragraph start before the index and the
 * identifier before its text. Undo and redo use the same helpers under mirrored conditions, and
 * each hands the opposite object the index it found and the identifier it took out, so that one
 * reverses the other.
 */
#include "script/undo/QSAltUndoObject.h"

#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSAltManager.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>

namespace {

QSGenericRange<int> ParagraphText(QSSPText& text, int offset) {
    return text.ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText,
                                                  QSRangeSpec(offset, offset)));
}

QSSPParagraphRun* RunAt(QSSPText& text, int offset) {
    return text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(offset));
}

} // namespace

QSAltUndoObject::QSAltUndoObject(std::int32_t kind, QSRozavText* text)
    : QSQuillstoneRozavUndo(kind, text) {}

QSAltUndoObject::~QSAltUndoObject() = default;

std::string QSAltUndoObject::GetName() const {
    switch (GetActionId()) {
    case kAddAlt:
        return "Add Alt";
    case kRemoveAlt:
        return "Remove Alt";
    case kNextAlt:
        return "Next Alt";
    case kPreviousAlt:
        return "Previous Alt";
    case kJumpToAlt:
        return "Jump To Alt";
    default:
        return QSQuillstoneRozavUndo::GetName();
    }
}

void QSAltUndoObject::SetValue(std::int32_t key, std::intptr_t value) {
    QSSPText* text = GetSPText();
    switch (key) {
    case kTakeCurrentIndexValue:
        // A removal whose deletion stayed as a tracked change goes on as Next: its second
        // notice comes before the shown text is saved as an alternate.
        if (mAltIndex != kUnset) {
            // The index from the first notice stays. The flag changes the outcome for kRemoveAlt
            // alone, since SavesShownText is already true for the other kinds.
            mShownTextSaved = true;
            return;
        }
        // Needs the paragraph start first: without it, or without a run there, the index stays
        // kUnset and the next notice counts as the first.
        if (text && mParagraphStart != kUnset)
            if (const QSSPParagraphRun* run = RunAt(*text, mParagraphStart))
                mAltIndex = run->GetCurrentAlt();
        return;
    case kParagraphStartValue:
        mParagraphStart = static_cast<int>(value);
        return;
    case kParagraphEndValue:
        mParagraphEnd = static_cast<int>(value);
        return;
    case kAltIdValue:
        mAltId = static_cast<int>(value);
        return;
    case kKeepAltTextValue:
        // Looks the text up under the identifier held at this moment, so kAltIdValue has to come
        // before.
        if (text)
            mAltText = text->GetTextData().GetAltManager().GetAlt(mAltId);
        return;
    default:
        QSQuillstoneRozavUndo::SetValue(key, value);
    }
}

std::unique_ptr<QSUndoObject> QSAltUndoObject::Undo() {
    QSSPText* text = GetSPText();
    QSSPParagraphRun* run =
        text && mParagraphStart != kUnset ? RunAt(*text, mParagraphStart) : nullptr;
    if (!run)
        return QSQuillstoneRozavUndo::Undo();
    std::unique_ptr<QSAltUndoObject> opposite = UndoAlt(*run, *text);
    // UndoAlt does not set the paragraph on the object it answers; without the start, that
    // object's own Undo would find no run and leave the alternates alone.
    opposite->SetValue(kParagraphStartValue, mParagraphStart);
    opposite->SetValue(kParagraphEndValue, mParagraphEnd);
    return opposite;
}

std::unique_ptr<QSUndoObject> QSAltUndoObject::RestoreText() {
    // An object made by Fill carries the text's inverse here, while one that recorded a command
    // itself falls back on its own steps.
    if (mNested)
        return mNested->Undo();
    return QSQuillstoneRozavUndo::Undo();
}

void QSAltUndoObject::PutAltBack(QSSPParagraphRun& run, QSSPText& text,
                                 std::vector<int32_t>& ids, int index) {
    if (mAltId == kUnset)
        return;
    std::shared_ptr<QSRozavText> kept = mAltText;
    if (!kept) {
        // The copy is of the text shown now, so this has to run before RestoreText replaces it.
        const QSGenericRange<int> dialogue = run.GetDialogueRange(text);
        if (!dialogue.IsValid())
            return;
        kept = text.GetScrapper().CopyRangeToNewText(QSRangeSpec(dialogue), false);
    }
    text.GetTextData().GetAltManager().SetAlt(mAltId, std::move(kept));
    // With two identifiers, an index of 5 becomes 2 and appends, and -1 becomes 0 and inserts at
    // the front.
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(ids.size()));
    ids.insert(ids.begin() + at, mAltId);
}

int QSAltUndoObject::TakeAltOut(QSSPText& text, std::vector<int32_t>& ids) {
    if (mAltIndex < 0 || mAltIndex >= static_cast<int>(ids.size()))
        return kUnset;
    const int id = ids[static_cast<size_t>(mAltIndex)];
    text.GetTextData().GetAltManager().RemoveAlt(id);
    ids.erase(ids.begin() + mAltIndex);
    return id;
}

void QSAltUndoObject::Fill(QSAltUndoObject& opposite, int altIndex, int altId,
                           std::unique_ptr<QSUndoObject> nested) const {
    opposite.mAltIndex = altIndex;
    opposite.mAltId = altId;
    opposite.mNested = std::move(nested);
    opposite.mAltText = mAltText;
    opposite.mShownTextSaved = mShownTextSaved;
}

std::unique_ptr<QSAltUndoObject> QSAltUndoObject::UndoAlt(QSSPParagraphRun& run, QSSPText& text) {
    const StSuspendTextDrawing suspended(text, true);
    // For a Next step with list [4, 9], current index 1, mAltIndex 0 and mAltId 7, putting 7 back
    // gives [4, 7, 9] and taking out index 0 leaves [7, 9] with 0 current. The redo receives index
    // 1 and identifier 4, which lead back to [4, 9]. The insertion comes first because mAltIndex
    // counts positions in the list that includes it.
    std::vector<int32_t> ids = run.GetAlts();
    const int current = run.GetCurrentAlt();
    const std::int32_t kind = GetActionId();
    // The alternate the command brought into the paragraph goes back into the list.
    if (kind != kAddAlt)
        PutAltBack(run, text, ids, current);
    // The text the command saved as an alternate comes out of it again.
    const int removed = SavesShownText() && !ids.empty() ? TakeAltOut(text, ids) : kUnset;
    // The text's undo puts the runs back as they were, so the run is found again after it.
    std::unique_ptr<QSUndoObject> nested = RestoreText();
    if (QSSPParagraphRun* restored = RunAt(text, mParagraphStart)) {
        restored->SetAlts(ids);
        restored->SetCurrentAlt(mAltIndex);
    }
    // Resolved after the text is back, since the restored paragraph can differ in length.
    const int end = ParagraphText(text, mParagraphStart).end;
    text.Selection().SetSelection(QSRangeSpec(end, end), false);
    auto redo = std::make_unique<QSAltRedoObject>(kind, &text);
    Fill(*redo, current, removed, std::move(nested));
    return redo;
}

std::unique_ptr<QSAltUndoObject> QSAltRedoObject::UndoAlt(QSSPParagraphRun& run, QSSPText& text) {
    const StSuspendTextDrawing suspended(text, true);
    std::vector<int32_t> ids = run.GetAlts();
    const int current = run.GetCurrentAlt();
    const std::int32_t kind = GetActionId();
    // The text the command saves as an alternate goes into the list again.
    if (SavesShownText())
        PutAltBack(run, text, ids, current);
    // The alternate the command brings in comes out of it.
    const int removed = kind != kAddAlt ? TakeAltOut(text, ids) : kUnset;
    std::unique_ptr<QSUndoObject> nested = RestoreText();
    int caret = text.GetSelection().start;
    if (QSSPParagraphRun* restored = RunAt(text, mParagraphStart)) {
        restored->SetAlts(ids);
        restored->SetCurrentAlt(mAltIndex);
        // Stops one position short of the run's end but not before its start: a run from 10 to 25
        // gives 24, an empty one at 10 gives 10.
        caret = std::max(restored->GetRange().start, restored->GetRange().end - 1);
    }
    text.Selection().SetSelection(QSRangeSpec(caret, caret), true);
    auto undo = std::make_unique<QSAltUndoObject>(kind, &text);
    Fill(*undo, current, removed, std::move(nested));
    return undo;
}
