// Tracked changes of the script text: what the engine's tracking cannot reach by itself, the
// columns of dual dialogues and the alternates' texts, and the command tokens collaborators
// replay.
#include "script/text/QSSPTextTrackedChanges.h"

#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSChangeTracker.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "enginetext/undo/QSRozavUndo.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSAltManager.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSTrackChangesUndoObject.h"
#include "text/formats/QSFontDesc.h"

#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr int kObjectUnits = QSSPTextDualDialogues::kObjectUnits;
// A return and the dual dialogue after it.
constexpr int kRemovedWithReturn = kObjectUnits + 1;

// Stands in for the inner range when a change is resolved without one, so that both overloads run
// their command with two ranges. Its start lies far past its end, which no real range has.
const QSGenericRange<int> kNoInnerRange(std::numeric_limits<int>::max(), 0);

// Both columns hold no text.
bool IsEmptied(const QSEmbeddedDualDialogue& dualDialogue) {
    return dualDialogue.GetLeftText()->GetTextLength() == 0 &&
           dualDialogue.GetRightText()->GetTextLength() == 0;
}

// Measured at the call: a range taken before an edit no longer fits after it.
QSGenericRange<int> WholeText(QSRozavText& text) {
    return {0, text.GetTextLength()};
}

// Hands each dual dialogue of the range, read from its object, to the visitor with its offset,
// in the direction. One whose data does not read, or whose visit fails, is passed over.
void VisitDualDialogues(QSSPText& text, QSDirection direction, const QSGenericRange<int>& range,
                        const std::function<void(const QSEmbeddedDualDialogue&, int)>& visit) {
    text.Embedded().VisitEmbeddedRefs(direction, range,
                                      [&](const QSRozavEmbeddedRef& object, int at) {
                                          if (object.GetKind() != QSEmbeddedRef::kDualDialogue)
                                              return;
                                          // The catch sits inside the visit of one object, so a
                                          // failure there does not keep the walk from the next.
                                          // Exceptions of other types still leave the walk.
                                          try {
                                              const QSEmbeddedDualDialogue dualDialogue(
                                                  &text, text.Embedded().GetEmbedRecordAt(at));
                                              visit(dualDialogue, at);
                                          } catch (const QSException&) {
                                          }
                                      });
}

// Writes the changed columns back into the object at the offset, under the step being recorded.
void WriteBack(QSSPText& text, const QSEmbeddedDualDialogue& dualDialogue, int at) {
    // Prepared before the write, while the object still holds its old data. Without an undo
    // manager, or when the current step is of another type, the object is written with no undo
    // prepared.
    if (auto* undo = dynamic_cast<QSRozavUndo*>(
            text.GetUndoMgr() ? text.GetUndoMgr()->GetCurrentUndo() : nullptr))
        undo->PrepareDualDialogueUndoFunctors({at, at + kObjectUnits});
    dualDialogue.WriteToEmbed();
}

} // namespace

// From here on the tracking calls this object's overrides, which treat dual dialogues first and
// then hand the rest to the tracking's own methods.
QSSPTextTrackedChanges::QSSPTextTrackedChanges(QSSPText& text) : mText(text) {
    mText.Tracking().SetHooks(*this);
}

// The tracking becomes its own hooks again, so that it keeps no reference to this object once it
// is gone. The text must therefore outlive this object.
QSSPTextTrackedChanges::~QSSPTextTrackedChanges() {
    mText.Tracking().SetHooks(mText.Tracking());
}

QSGenericRange<int> QSSPTextTrackedChanges::AcceptTrackedChangesInRange(const QSRangeSpec& range) {
    QSGenericRange<int> result = mText.Editing().ResolveInText(range);
    // The order matters. Dual dialogues go first, as emptied ones are removed and shorten the
    // range; the engine then works on what remains, and its answer is resolved once more against
    // the edited text. The alternates lie outside the script's offsets, so they can come last
    // without moving anything.
    mText.mCommands.Run(kAcceptTrackedChangesCommand, [&] {
        const QSGenericRange<int> remaining = ResolveChangesInDualDialog(true, QSRangeSpec(result));
        result = mText.Editing().ResolveInText(
            QSRangeSpec(mText.Tracking().AcceptTrackedChangesInRange(QSRangeSpec(remaining))));
        ResolveAlternates(true);
    });
    return result;
}

QSGenericRange<int> QSSPTextTrackedChanges::RejectTrackedChangesInRange(const QSRangeSpec& range) {
    QSGenericRange<int> result = mText.Editing().ResolveInText(range);
    // Same order as for accepting: dual dialogues, the engine's own text, then the alternates, all
    // within one command.
    mText.mCommands.Run(kRejectTrackedChangesCommand, [&] {
        const QSGenericRange<int> remaining =
            ResolveChangesInDualDialog(false, QSRangeSpec(result));
        result = mText.Editing().ResolveInText(
            QSRangeSpec(mText.Tracking().RejectTrackedChangesInRange(QSRangeSpec(remaining))));
        ResolveAlternates(false);
    });
    return result;
}

// The state and the accept flag travel with the command as its parameters, since a replay needs
// both.
void QSSPTextTrackedChanges::SetTrackChanges(uint8_t state, bool accept) {
    mText.mCommands.Run<const unsigned char&, const bool&>(
        kTrackChangesStateCommand, [&] { mText.Tracking().SetTrackChanges(state, accept); }, state,
        accept);
}

// Resolves the changes inside the columns and answers the range the engine still has to treat.
// Objects that keep text stay within that range; the units of removed ones are taken off its end.
// The caller must go on with the answer, not with the range it passed in.
QSGenericRange<int> QSSPTextTrackedChanges::ResolveChangesInDualDialog(bool accept,
                                                                       const QSRangeSpec& range) {
    QSGenericRange<int> resolved = mText.Editing().ResolveInText(range);
    int removed = 0;
    // Backward, so that removing an object leaves the offsets of those still to come. An object
    // whose data does not read keeps its changes.
    VisitDualDialogues(
        mText, QSDirection::kBackward, resolved,
        [&](const QSEmbeddedDualDialogue& dualDialogue, int at) {
            // Each column is a text with offsets of its own, so it is resolved over its whole
            // length whatever part of the script the range covers.
            for (QSRozavText* column : {dualDialogue.GetLeftText(), dualDialogue.GetRightText()})
                if (accept)
                    column->AcceptTrackedChangesInRange(QSRangeSpec(WholeText(*column)));
                else
                    column->RejectTrackedChangesInRange(QSRangeSpec(WholeText(*column)));
            // Tested once both columns are resolved: an object with text left in one column stays.
            if (IsEmptied(dualDialogue)) {
                // The return before goes with it, unless it went already (a rejected return)
                // or there is none: then the text before stays whole.
                const int from = at > 0 && IsParagraphBreakAt(at - 1) ? at - 1 : at;
                // With an object at 20 and a return at 19, the removal runs from 19 to 20 +
                // kObjectUnits and counts kObjectUnits + 1; with no return at 19 it starts at 20
                // and counts kObjectUnits.
                mText.Editing().RemoveTextWithNotices({from, at + kObjectUnits});
                removed += at + kObjectUnits - from;
                return;
            }
            WriteBack(mText, dualDialogue, at);
        });
    // A range of 10–40 that lost kObjectUnits + 1 units now ends at 40 - (kObjectUnits + 1). The
    // end is held at the start or after it, so the range cannot turn inside out.
    resolved.end = std::max(resolved.start, resolved.end - removed);
    return resolved;
}

// Alternates are texts of their own with their own undo managers, so each is resolved over its
// whole length and records its own step. The script's step only notes the ids, which ties the
// separate steps together.
void QSSPTextTrackedChanges::ResolveAlternates(bool accept) {
    QSAltManager& alts = mText.GetTextData().GetAltManager();
    // Null when the script has no undo manager or its current step is of another type. The
    // alternates are resolved all the same, but no ids are noted.
    auto* allUndo = dynamic_cast<QSTrackChangesUndoObject*>(
        mText.GetUndoMgr() ? mText.GetUndoMgr()->GetCurrentUndo() : nullptr);
    for (const int id : alts.GetAltIds()) {
        QSRozavText* alt = alts.FindAlt(id);
        if (!alt)
            continue;
        // An alternate without an undo manager gets one here, since its step must be recorded
        // somewhere. This object owns the manager and the alternate is handed a plain pointer, so
        // mAltUndoMgrs must keep it for as long as the alternate may use it.
        if (!alt->GetUndoMgr()) {
            mAltUndoMgrs.push_back(std::make_unique<QSUndoMgr>());
            alt->Changes().SetUndoMgr(mAltUndoMgrs.back().get());
        }
        QSUndoMgr& undoMgr = *alt->GetUndoMgr();
        // The state of the stack before the step, to tell afterwards whether one was added.
        const std::size_t count = undoMgr.GetUndoCount();
        const QSUndoObject* top = undoMgr.GetTopUndo();
        {
            // The block ends the recording before the stack is compared below.
            const QSUndoRecordingScope recording(*alt,
                                                 accept ? kAcceptAllAction : kRejectAllAction);
            if (accept)
                alt->AcceptTrackedChangesInRange(QSRangeSpec(WholeText(*alt)));
            else
                alt->RejectTrackedChangesInRange(QSRangeSpec(WholeText(*alt)));
        }
        // Undoing the script's step undoes exactly the alternates that took one.
        if (allUndo && (undoMgr.GetUndoCount() != count || undoMgr.GetTopUndo() != top))
            allUndo->NoteAltStep(id);
    }
}

// Asks the script's own text first, then the columns of its dual dialogues, then the alternates,
// and stops at the first of these stages that finds a change.
bool QSSPTextTrackedChanges::HasTrackedChangesAnywhere() {
    if (mText.Tracking().HasTrackedChanges())
        return true;
    // An object whose data does not read keeps no change that could be resolved.
    bool found = false;
    VisitDualDialogues(mText, QSDirection::kForward, WholeText(mText),
                       [&](const QSEmbeddedDualDialogue& dualDialogue, int) {
                           // The walk cannot be ended early, so once a change is found the
                           // remaining objects are still read, but their columns are no longer
                           // asked.
                           found = found ||
                                   dualDialogue.GetLeftText()->Tracking().HasTrackedChanges() ||
                                   dualDialogue.GetRightText()->Tracking().HasTrackedChanges();
                       });
    if (found)
        return true;
    QSAltManager& alts = mText.GetTextData().GetAltManager();
    for (const int id : alts.GetAltIds()) {
        QSRozavText* alt = alts.FindAlt(id);
        if (alt && alt->Tracking().HasTrackedChanges())
            return true;
    }
    return false;
}

// Only the start of the range is looked at. When a dual dialogue that is tracked as a whole stands
// there, the answer is exactly that object; anything else is left to the engine.
QSGenericRange<int> QSSPTextTrackedChanges::ExpandTrackedRange(const QSGenericRange<int>& range,
                                                               style_info* marks) {
    const int at = range.start;
    // The bounds come first, as the start may lie at the end of the text, where there is no unit
    // to ask about.
    if (at >= 0 && at < mText.GetTextLength() &&
        mText.Embedded().GetEmbeddedRefAt(at).GetKind() == QSEmbeddedRef::kDualDialogue) {
        style_info left{};
        // The marks are gathered in a local, so the caller's stay untouched when the object is not
        // tracked as a whole. The caller may pass null.
        if (mText.DualDialogues().IsEntirelyTrackedDD({at, at + kObjectUnits}, &left)) {
            if (marks)
                *marks = left;
            return {at, at + kObjectUnits};
        }
    }
    return mText.Tracking().ExpandTrackedRange(range, marks);
}

// Accepts one change. A dual dialogue tracked as a whole is resolved through its columns, a
// deletion takes its text out, and an addition keeps its text and loses its marks.
void QSSPTextTrackedChanges::AcceptTrackedChange(const QSGenericRange<int>& range) {
    mText.mCommands.Run<const QSGenericRange<int>&, const QSGenericRange<int>&>(
        kAcceptTrackedChangeCommand,
        [&] {
            const QSUndoRecordingScope recording(mText, kAcceptChangeAction);
            if (mText.DualDialogues().IsEntirelyTrackedDD(range, nullptr)) {
                ResolveChangesInDualDialog(true, QSRangeSpec(range));
                return;
            }
            bool deletion = false;
            {
                // The walk ends before the text changes.
                QSRozavStyleWalker walker(mText, QSRangeSpec(range), false);
                // The first run decides for the whole range, so the range should cover a single
                // change, as ExpandTrackedRange gives it.
                const QSRozavStyleRun run = walker.NextRun();
                if (!run.IsValid())
                    return;
                // A deleted run that reaches past the text is not handled as a removal: in a text
                // of 20 units, a run ending at 20 counts and one ending at 21 does not.
                deletion =
                    run.GetTextDeletedMark() != 0 && run.GetRunEnd() <= mText.GetTextLength();
            }
            if (deletion) {
                mText.Editing().RemoveTextWithNotices(
                    mText.Editing().ResolveInText(QSRangeSpec(range)));
                mText.PostNotification(QSNotificationNames::kTextChanged);
                mText.PostNotification(QSNotificationNames::kCheckMaxScrollChanged);
                return;
            }
            // Zero stands for no mark, so number and timestamp are both cleared and the text
            // becomes ordinary text.
            mText.SetFontSpec(QSFontDesc::MakeTrackedAdditionNumber(0), QSRangeSpec(range), true);
            mText.SetFontSpec(QSFontDesc::MakeTrackedAdditionTimestamp(0), QSRangeSpec(range),
                              false);
        },
        range, kNoInnerRange);
}

// The mirror of accepting: a deletion keeps its text and loses its marks, while an addition is
// taken out of the text.
void QSSPTextTrackedChanges::RejectTrackedChange(const QSGenericRange<int>& range) {
    mText.mCommands.Run<const QSGenericRange<int>&, const QSGenericRange<int>&>(
        kRejectTrackedChangeCommand,
        [&] {
            const QSUndoRecordingScope recording(mText, kRejectChangeAction);
            if (mText.DualDialogues().IsEntirelyTrackedDD(range, nullptr)) {
                ResolveChangesInDualDialog(false, QSRangeSpec(range));
                return;
            }
            // Resolved before the walk, as the end is needed below to clip the last run.
            const QSGenericRange<int> resolved = mText.Editing().ResolveInText(QSRangeSpec(range));
            std::vector<QSGenericRange<int>> runs;
            bool deletion = false;
            {
                QSRozavStyleWalker walker(mText, QSRangeSpec(resolved), false);
                const QSRozavStyleRun first = walker.NextRun();
                if (!first.IsValid())
                    return;
                deletion =
                    first.GetTextDeletedMark() != 0 && first.GetRunEnd() <= mText.GetTextLength();
                // An addition may consist of several style runs. They are all collected while the
                // walker lives, because the removals further down would change the text under it.
                // For a deletion nothing is collected.
                for (QSRozavStyleRun run = first; !deletion && run.IsValid();
                     run = walker.NextRun())
                    runs.emplace_back(run.GetPosition(), std::min(run.GetRunEnd(), resolved.end));
            }
            // The text stays in place, so no offsets move here and no text notices are posted.
            if (deletion) {
                mText.SetFontSpec(QSFontDesc::MakeTrackedDeletionNumber(0), QSRangeSpec(range),
                                  true);
                mText.SetFontSpec(QSFontDesc::MakeTrackedDeletionTimestamp(0), QSRangeSpec(range),
                                  false);
                return;
            }
            // From the last run to the first, so that each removal leaves the offsets before it.
            for (auto part = runs.rbegin(); part != runs.rend(); ++part)
                if (!part->IsEmpty())
                    mText.Editing().RemoveTextWithNotices(*part);
            // Posted once, after the last removal, so that listeners see the finished text.
            mText.PostNotification(QSNotificationNames::kTextChanged);
            mText.PostNotification(QSNotificationNames::kCheckMaxScrollChanged);
        },
        range, kNoInnerRange);
}

void QSSPTextTrackedChanges::AcceptTrackedChange(const QSGenericRange<int>& range,
                                                 const QSGenericRange<int>& inner) {
    ResolveTrackedChange(true, range, inner);
}

void QSSPTextTrackedChanges::RejectTrackedChange(const QSGenericRange<int>& range,
                                                 const QSGenericRange<int>& inner) {
    ResolveTrackedChange(false, range, inner);
}

// Chooses how a change is resolved: a dual dialogue tracked as a whole, with or without the return
// before it; a change inside one column; or else a plain change of the script's text, through the
// overloads without an inner range. The steps taken inside run under the recording opened here.
void QSSPTextTrackedChanges::ResolveTrackedChange(bool accept, const QSGenericRange<int>& range,
                                                  const QSGenericRange<int>& inner) {
    mText.mCommands.Run<const QSGenericRange<int>&, const QSGenericRange<int>&>(
        accept ? kAcceptTrackedChangeCommand : kRejectTrackedChangeCommand,
        [&] {
            const QSUndoRecordingScope recording(mText, accept ? kAcceptChangeAction
                                                               : kRejectChangeAction);
            // A return followed by a dual dialogue: the change of the return, then the object's.
            QSGenericRange<int> working = range;
            // For a range starting at 10 with a return there, the object begins at 11. The length
            // alone would not tell, as ordinary text can be just as long.
            if (range.GetLength() == kRemovedWithReturn && IsParagraphBreakAt(range.start))
                ++working.start;
            // Filled with the object's marks, which a rejection compares with those of the return
            // before it.
            style_info marks{};
            if (mText.DualDialogues().IsEntirelyTrackedDD(working, &marks)) {
                if (accept) {
                    if (working.start != range.start)
                        AcceptTrackedChange(QSGenericRange<int>(range.start, working.start));
                } else if (working.start > 0 && RejectReturnBefore(working.start, marks)) {
                    // The object moved back over the return.
                    working = {working.start - 1, working.end - 1};
                }
                ResolveChangesInDualDialog(accept, QSRangeSpec(working));
                return;
            }
            // The inner range counts only here, for a range that is exactly one dual dialogue not
            // tracked as a whole. In the plain cases below it is ignored.
            if (range.GetLength() == kObjectUnits && !inner.IsEmpty() &&
                mText.Embedded().GetEmbeddedRefAt(range.start).GetKind() ==
                    QSEmbeddedRef::kDualDialogue) {
                ResolveInColumn(accept, range, inner);
                return;
            }
            if (accept)
                AcceptTrackedChange(range);
            else
                RejectTrackedChange(range);
        },
        range, inner);
}

// Answers false outside the text, so callers may ask about the unit before an offset without
// checking that there is one.
bool QSSPTextTrackedChanges::IsParagraphBreakAt(int offset) {
    if (offset < 0 || offset >= mText.GetTextLength())
        return false;
    const std::u16string unit = mText.GetText16(QSRangeSpec(offset, offset + 1), 0);
    return !unit.empty() && (unit[0] == u'\r' || unit[0] == u'\n');
}

// Rejects the return before the object if it belongs to the same change. Answers true only when
// the return left the text, which tells the caller to move its offsets back by one.
bool QSSPTextTrackedChanges::RejectReturnBefore(int at, const style_info& marks) {
    if (!IsParagraphBreakAt(at - 1))
        return false;
    bool same = false;
    {
        // The walker lives in a block of its own, so that it is gone before the rejection changes
        // the text.
        QSRozavStyleWalker walker(mText, QSRangeSpec(at - 1, at), false);
        const QSRozavStyleRun run = walker.NextRun();
        if (!run.IsValid())
            return false;
        // A deletion mark on the object takes precedence: the return must then carry the same
        // deletion mark, and the addition marks are compared only when there is none.
        const int16_t deleted = marks.styles[QSStyleEntries::kTrackedDeletion];
        same = deleted != 0
                   ? run.GetTextDeletedMark() == deleted
                   : run.GetTextAddedMark() == marks.styles[QSStyleEntries::kTrackedAddition];
    }
    if (!same)
        return false;
    // The length tells the two outcomes apart. Rejecting an added return removes it and shortens
    // the text; rejecting a deleted one only clears its marks, and the object stays where it was.
    const int length = mText.GetTextLength();
    RejectTrackedChange(QSGenericRange<int>(at - 1, at));
    return mText.GetTextLength() < length;
}

// Resolves a change within one column. The inner range counts through the columns as if they
// followed one another, so it is first turned into offsets of the column that holds it.
void QSSPTextTrackedChanges::ResolveInColumn(bool accept, const QSGenericRange<int>& range,
                                             const QSGenericRange<int>& inner) {
    try {
        const QSEmbeddedDualDialogue dualDialogue(&mText,
                                                  mText.Embedded().GetEmbedRecordAt(range.start));
        QSGenericRange<int> local = inner;
        dualDialogue.VisitPartitions([&](QSSPScrapText&, QSRozavText& column, int) {
            const int length = column.GetTextLength();
            // With columns of 10 and 20 units, an inner range of 12–15 does not fit the first,
            // becomes 2–5 and fits the second. A range across both fits neither, as its start
            // turns negative.
            if (local.start < 0 || local.end > length) {
                local.start -= length;
                local.end -= length;
                return false;
            }
            // Prepared only once the column is found, and before its text is written back to the
            // object.
            if (auto* undo = dynamic_cast<QSRozavUndo*>(
                    mText.GetUndoMgr() ? mText.GetUndoMgr()->GetCurrentUndo() : nullptr))
                undo->PrepareDualDialogueUndoFunctors(range);
            if (accept)
                column.AcceptTrackedChangesInRange(QSRangeSpec(local));
            else
                column.RejectTrackedChangesInRange(QSRangeSpec(local));
            return true;
        });
        dualDialogue.WriteToEmbed();
    } catch (const QSException&) {
        // An object whose data does not read keeps its changes.
    }
}

// Deletes with tracking in the columns first, then in the rest of the range through the engine.
// Text the columns only mark as deleted remains, so its object stays too and is part of what the
// engine treats next.
int QSSPTextTrackedChanges::TrackDeleteText(const QSGenericRange<int>& range, int writerIndex,
                                            bool caretAtStart) {
    const QSGenericRange<int> resolved = mText.Editing().ResolveInText(QSRangeSpec(range));
    int removed = 0;
    // An object whose data does not read is deleted as the engine deletes it.
    VisitDualDialogues(
        mText, QSDirection::kBackward, resolved,
        [&](const QSEmbeddedDualDialogue& dualDialogue, int at) {
            for (QSRozavText* column : {dualDialogue.GetLeftText(), dualDialogue.GetRightText()}) {
                // The columns track with the script's tracker while they are deleted.
                QSChangeTracker* own = column->Changes().GetChangeTracker();
                column->Changes().SetChangeTracker(mText.Changes().GetChangeTracker());
                const QSScopedAction restore(
                    [column, own] { column->Changes().SetChangeTracker(own); });
                column->TrackDeleteText(WholeText(*column), writerIndex, true);
            }
            // Nothing was left to mark, so the object goes outright. Unlike when changes are
            // resolved, the return before it stays and only kObjectUnits are counted.
            if (IsEmptied(dualDialogue)) {
                mText.Editing().RemoveTextWithNotices({at, at + kObjectUnits});
                removed += kObjectUnits;
                return;
            }
            WriteBack(mText, dualDialogue, at);
        });
    // The removed objects no longer take up room, so the end moves back by their units and the
    // engine does not reach into text after the range.
    const QSGenericRange<int> rest(resolved.start,
                                   std::max(resolved.start, resolved.end - removed));
    // The engine knows nothing of the objects removed above, so their units are added to its
    // answer.
    return mText.Tracking().TrackDeleteText(rest, writerIndex, caretAtStart) + removed;
}

// Passes the tracked deletion on to the command delegate; with none set, it goes unreported.
void QSSPTextTrackedChanges::DidTrackDelete(const QSGenericRange<int>& range, int caret,
                                            const std::string& writer) {
    if (QSSPTextCommandDelegate* delegate = mText.GetCommandDelegate())
        delegate->DidTrackDelete(&mText, range, caret, writer);
}
