// Revision mode in the script text: what an edit inserts takes the active revision set's ID as
// its mark, what it deletes leaves a place of the set, and a dual dialogue takes the mark its
// columns hold. The engine reports an edit while it is still changing its runs, so the marks are
// made when the edit is done.
#include "script/text/QSSPTextRevisionMode.h"

#include "core/commands/QSUndoMgr.h"
#include "core/events/QSClock.h"
#include "core/events/QSKeyEvent.h"
#include "enginetext/styles/QSRozavStyleRun.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/document/QSScript.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>

namespace {

// A mark that begins or ends at an edit is drawn again a moment later, not inside the key.
constexpr uint64_t kBoundaryRedrawDelay = 2500;

// The ID of the character at the offset; 0 past the end.
int RevisionIdOfCharacter(QSRozavText& text, int offset) {
    // An offset outside the text counts as unmarked, so a marked last character differs from the
    // end of the text after it.
    if (offset < 0 || offset >= text.GetTextLength())
        return 0;
    QSRozavStyleWalker walker(text, QSRangeSpec(offset, offset + 1), false);
    const QSRozavStyleRun run = walker.NextRun();
    return run.IsValid() ? run.GetCustomStyle() : 0;
}

} // namespace

// All three conditions must hold: revision mode is on, this is the script's own text if it has a
// script, and the undo manager, if there is one, is idle. Edits made while it is busy are
// therefore not marked as new.
bool QSSPTextRevisionMode::IsMarkingRevisions() {
    if (!mText.GetTextData().GetRevisionMgr().GetRevisionMode())
        return false;
    QSScript* script = mText.GetScript();
    if (script && script->GetSPText().get() != &mText)
        return false;
    const QSUndoMgr* undo = mText.GetUndoMgr();
    return !undo || undo->GetState() == QSUndoMgr::kIdle;
}

void QSSPTextRevisionMode::NoteRevisionModeEdit(int position, int delta) {
    const bool marking = IsMarkingRevisions();
    // Marks already waiting must still follow an edit that is not itself marked, or their offsets
    // would point at other text.
    if (!marking && mPendingRevisionMarks.IsEmpty())
        return;
    // Earlier marks are moved before this edit's own are added, because the new offsets already
    // count the edit and must not be shifted by it.
    mPendingRevisionMarks.FollowEdit(position, delta);
    if (!marking)
        return;
    if (delta > 0)
        mPendingRevisionMarks.AddInsertion(position, delta);
    else
        mPendingRevisionMarks.AddDeletion(position);
    // Three characters inserted at 10 give the pair 10 and 13: the first new character and the one
    // after it. A negative delta larger than the position is held at 0.
    mPendingRevisionMarks.AddBoundary(position, std::max(0, position + delta));
}

void QSSPTextRevisionMode::MarkPendingRevisions() {
    if (mPendingRevisionMarks.IsEmpty())
        return;
    const QSPendingRevisionMarks::Marks marks = mPendingRevisionMarks.Take();
    const int id = mText.GetTextData().GetRevisionMgr().GetActiveRevision().GetID();
    const int length = mText.GetTextLength();
    for (const QSGenericRange<int>& inserted : marks.mInserted) {
        // Offsets are held to the length the text has now: with 10 characters, 8 to 14 becomes 8
        // to 10, and 12 to 14 becomes empty.
        const QSGenericRange<int> range(std::clamp(inserted.start, 0, length),
                                        std::clamp(inserted.end, 0, length));
        // ApplyRevisionId would still write a style for an empty range, so those are dropped here.
        if (range.end > range.start)
            QSSPTextRevisionMarks::ApplyRevisionId(mText, id, QSRangeSpec(range));
    }
    for (const int place : marks.mDeletedAt)
        AddDeletionPlace(id, place);
    // Compared only after the insertions are marked, so the new IDs are the ones read.
    const bool boundary = std::any_of(marks.mBoundaries.begin(), marks.mBoundaries.end(),
                                      [this](const auto& offsets) {
                                          return RevisionIdOfCharacter(mText, offsets.first) !=
                                                 RevisionIdOfCharacter(mText, offsets.second);
                                      });
    if (boundary)
        mText.RedrawTimer().RedrawAt(QSClock() + kBoundaryRedrawDelay);
}

void QSSPTextRevisionMode::AddDeletionPlace(int32_t revisionID, int location) {
    if (QSDeletionMgr* deletions = mText.GetTextData().GetDeletionMgr())
        deletions->AddDeletion(
            revisionID, location,
            QSDeletionMgr::OwningText{mText.GetTextLength(), mText.GetSelection().IsEmpty()});
}

void QSSPTextRevisionMode::PrepareRevisionMarkForKey(const QSKeyEvent& event) {
    const QSKey key = event.GetKey();
    const std::string characters = key.GetCharacters();
    // The cast matters where char is signed: a first byte of 0xC3 would be -61, fall below 0x20
    // and be refused as a control character.
    if (characters.empty() || static_cast<unsigned char>(characters[0]) < 0x20 ||
        characters[0] == 0x7F || key.IsArrowKey() || key.IsFunctionKey() || event.IsCommandDown() ||
        !mText.GetSelection().IsCaret() || !IsMarkingRevisions())
        return;
    const int caret = mText.GetSelection().start;
    // Sets the style at the caret before the key is handled, while there is no new character to
    // mark.
    mText.QSMultiPageText::SetFontSpec(
        QSFontDesc::MakeCustomStyle(
            mText.GetTextData().GetRevisionMgr().GetActiveRevision().GetID()),
        QSRangeSpec(caret, caret), false);
}

void QSSPTextRevisionMode::MarkRevision(const QSRangeSpec& range) {
    mText.RevisionMarks().SetRevisionId(
        mText.GetTextData().GetRevisionMgr().GetActiveRevision().GetID(), range);
}

void QSSPTextRevisionMode::ClearRevision(const QSRangeSpec& range) {
    // Resolved once, so that the marks and the deletion places are cleared over the same offsets.
    const QSGenericRange<int> resolved = mText.ResolveRange(range);
    mText.RevisionMarks().SetRevisionId(0, QSRangeSpec(resolved));
    if (QSDeletionMgr* deletions = mText.GetTextData().GetDeletionMgr())
        deletions->RemoveDeletions(QSDeletionMgr::kAnyRevision, resolved);
}

void QSSPTextRevisionMode::PostInsertDualDialogue(const int& offset,
                                                  const QSEmbeddedDualDialogue& dualDialogue) {
    // The object's mark is decided here, not by the revision mode's marking of new text.
    const QSGenericRange<int> object(offset, offset + QSSPTextDualDialogues::kObjectUnits);
    // Otherwise MarkPendingRevisions would later put the active set's ID over the mark chosen
    // below.
    mPendingRevisionMarks.Forget(object);
    QSRevisionMgr& revisions = mText.GetTextData().GetRevisionMgr();
    const bool activeOnly = revisions.GetRevisionsShown() == QSRevisionMgr::kActive;
    // Read as it is: a script read with dual dialogues and no sets gets none.
    const int active = revisions.GetRevisionIDAt(revisions.GetStoredActiveRevisionIndex());
    // Stays -1 when no column run qualifies, which leaves the object as it is; 0 means that the
    // runs read were unmarked.
    int found = -1;
    dualDialogue.VisitPartitions([&](QSSPScrapText&, QSRozavText& column, int) {
        QSSPTextRevisionMarks::VisitRuns(column, qs::textinterface::range::DOCUMENT,
                                         [&](const QSGenericRange<int>&, int id) {
                                             // With IDs 0, 2 and 5 in the columns and 2 active,
                                             // the object takes 2 when only the active set shows,
                                             // and otherwise 5. The highest ID needs every run, so
                                             // only the active search stops early.
                                             if (!activeOnly)
                                                 found = std::max(found, id);
                                             else if (id == active)
                                                 found = active;
                                             return activeOnly && found == active;
                                         });
        return activeOnly && found == active;
    });
    if (found != -1)
        mText.QSMultiPageText::SetFontSpec(QSFontDesc::MakeCustomStyle(found), QSRangeSpec(object),
                                           found != 0);
}

std::string QSSPTextRevisionMode::GetActiveRevisionMark() {
    return mText.GetTextData().GetRevisionMgr().GetActiveRevision().GetMark();
}

QSColor QSSPTextRevisionMode::GetActiveRevisionColor() {
    return mText.GetTextData().GetRevisionMgr().GetActiveRevision().GetTextColor();
}

// Changes the set and not the text: runs hold only its ID, so none has to be marked again.
void QSSPTextRevisionMode::SetActiveRevisionMark(const std::string& mark) {
    mText.GetTextData().GetRevisionMgr().GetActiveRevision().SetMark(mark);
}

// Black has a special effect when drawn: ShownColor then keeps the text's own colour, unless
// output without coloured revisions calls for the foreground colour.
void QSSPTextRevisionMode::SetActiveRevisionColor(const QSColor& color) {
    mText.GetTextData().GetRevisionMgr().GetActiveRevision().SetTextColor(color);
}
