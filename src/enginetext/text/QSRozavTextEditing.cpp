// The engine text's edits: typing, deleting, replacing, restyling paragraphs and the
// bookkeeping of every change of its characters.
#include "enginetext/text/QSRozavTextEditing.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSCharsetDetector.h"
#include "engine/editing/PgEngineInsertText.h"
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "enginetext/bridge/QSUTF16Text.h"
#include "enginetext/text/QSAbstractParagraphDataMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSAttributedString.h"
#include "text/formats/QSCharsetAttributedString.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>
#include <cstring>

namespace {

// The reasons an edit gives the pane to draw the text again.
constexpr int kTextChanged = QSRozavTextInvalidation::kTextChangedReason;
constexpr int kSelectionTouched = QSRozavTextInvalidation::kSelectionTouchedReason;

// Undo codes: typed text, formatting reset, and the three notices of a deletion.
constexpr int kTypedTextCode = 1;
constexpr int kFormatChangedCode = 3;
// The numbers do not follow the order of sending: RemoveTextWithNotices sends 5 with the start,
// then 6 with the stop, then 4 with no value.
constexpr int kDeletionEndCode = 4;
constexpr int kDeletionStartCode = 5;
constexpr int kDeletionStopCode = 6;
// The undo action of typing.
constexpr int kTypingAction = 1;

// Both ranges are half open, so [2, 5) and [5, 8) only touch and do not overlap. An empty range
// counts when it lies strictly inside the other: a caret at 3 meets [2, 5), a caret at 2 does not.
bool Overlap(const QSGenericRange<int>& a, const QSGenericRange<int>& b) {
    return a.start < b.end && b.start < a.end;
}

// Sets every byte, so that used as a mask it selects each field of the structure. T must be plain
// data, since its bytes are overwritten without a constructor.
template <typename T> T AllOnes() {
    T mask;
    std::memset(static_cast<void*>(&mask), 0xFF, sizeof mask);
    return mask;
}

} // namespace

void QSRozavText::TypeText(const std::string& text) {
    if (mLinkedText)
        mLinkedText->TypeText(text);
    const QSDrawPrepGuard scope(mDrawPrepMgr, !IsDrawingSuspended());
    const QSUndoRecordingScope recording(*this, kTypingAction);
    const std::u16string units16 = ToU16String(text);
    // The notice carries the address of a local string, which is good only until this method
    // returns.
    mChanges.NotifyDocModified(kTypedTextCode, reinterpret_cast<intptr_t>(&units16));
    // The engine takes uint16_t units, a type distinct from char16_t, hence the copy. The count
    // passed on is of these units, not of the bytes in the text.
    const std::basic_string<uint16_t> units(units16.begin(), units16.end());
    if (PgEngineInsertText(GetRozavRef(), units.data(), static_cast<int64_t>(units.size()), -1,
                           kPgInsertData, 0, RedrawMode()) == 1) {
        // Reached only when the engine answers 1; after any other answer the pane is not told to
        // draw and no notification goes out.
        Invalidate(kTextChanged | kSelectionTouched, false);
        PostNotification(QSNotificationNames::kTextChanged);
    }
}

int QSRozavText::DeleteText(const QSRangeSpec& range, int writerIndex) {
    // Held back as an insertion is: what the deletion changed is drawn once, when it is done.
    const bool redraw = !IsDrawingSuspended();
    const QSDrawPrepGuard scope(mDrawPrepMgr, redraw);
    const StSuspendTextDrawing suspension(*this, redraw);
    // Taken before the deletion, which may move the selection; the overlap test further down needs
    // the old one.
    const QSGenericRange<int> selection = GetSelection();
    QSGenericRange<int> deleted = mEditing.ResolveInText(range);
    const std::shared_ptr<QSDeleteRangeAdjuster> adjuster = mObservers.GetDeleteRangeAdjuster();
    // A handler decides the range alone: the early return for an empty range and the paragraph
    // mark rule below are both passed over. What it leaves is clamped again, as it may reach
    // outside the text.
    if (adjuster && adjuster->mHandler) {
        adjuster->mHandler(*this, deleted);
        deleted = mEditing.ResolveInText(QSRangeSpec(deleted));
    } else {
        if (deleted.IsEmpty())
            return 0;
        // A range that reaches a paragraph's end from inside the paragraph keeps the
        // paragraph mark, unless that paragraph ends the text.
        const QSGenericRange<int> paragraph = GetParagraphRange(deleted.end - 1);
        // With a paragraph at [10, 20) that is not the last, deleting [14, 20) becomes [14, 19)
        // and the mark at 19 stays. [10, 20) goes whole, and [19, 20) still deletes the mark,
        // since its length is 1.
        if (paragraph.end == deleted.end && deleted.end != GetTextLength() &&
            deleted.GetLength() > 1 && deleted.start != paragraph.start)
            --deleted.end;
    }
    // An embedded object goes whole or not at all.
    deleted = mEmbedded.WithWholeObjects(deleted);
    int count = 0;
    if (mTracking.IsTrackingChanges()) {
        // Under tracking the text stays, marked deleted by the writer.
        QSWriterManager* writers = mChanges.GetChangeTracker()->GetWriterManager();
        // An index below 1 stands for the current writer, or -1 when there is no writer manager.
        // Callers pass 0 for this.
        if (writerIndex < 1)
            writerIndex = writers ? writers->GetCurrentWriterIndex() : -1;
        count = TrackDeleteText(deleted, writerIndex, true);
    } else if (!deleted.IsEmpty()) {
        mEditing.RemoveTextWithNotices(deleted);
        count = deleted.GetLength();
    }
    // Compares the old selection with the range as finally adjusted. A caret right at the start of
    // the deleted range does not count as touched, so no selection notification is posted for it.
    const bool touchedSelection = Overlap(selection, deleted);
    if (touchedSelection)
        PostNotification(QSNotificationNames::kSelectionChanged);
    PostNotification(QSNotificationNames::kTextChanged);
    PostNotification(QSNotificationNames::kCheckMaxScrollChanged);
    // The selection is read afresh here, as it stands after the deletion, unlike the copy used for
    // the overlap test.
    if (GetSelection().start == deleted.start)
        mEditing.ReapplyCaret();
    Invalidate(touchedSelection ? kTextChanged | kSelectionTouched : kTextChanged, false);
    return count;
}

int QSRozavTextEditing::DeleteTextRanges(std::vector<QSGenericRange<int>> ranges, int writerIndex) {
    // From last to first, a deletion leaves the offsets still to come unchanged: with [2, 4) and
    // [10, 12), removing the second first keeps [2, 4) right, while the other order would move the
    // second to [8, 10).
    std::sort(ranges.begin(), ranges.end(),
              [](const QSGenericRange<int>& a, const QSGenericRange<int>& b) {
                  return a.start > b.start;
              });
    // Brackets the deletions for both the engine and the paragraph runs. The destructor closes
    // them in the reverse order of opening, however the method is left. The runs may be null, in
    // which case only the engine is told.
    struct Batch {
        Batch(mem_reference record, QSAbstractParagraphDataMgr* runs)
            : mRecord(record), mRuns(runs) {
            PgEngineBeginDeletionsFromLast(mRecord);
            if (mRuns)
                mRuns->BeginDeletionsFromLast();
        }
        ~Batch() {
            if (mRuns)
                mRuns->EndDeletionsFromLast();
            PgEngineEndDeletionsFromLast(mRecord);
        }
        mem_reference mRecord;
        QSAbstractParagraphDataMgr* mRuns;
    };
    const Batch batch(mText.GetRozavRef(), mText.GetEditedParagraphDataMgr());
    int count = 0;
    // The qualified name reaches this class's own DeleteText, past any override in a derived text.
    // Each call applies the paragraph mark and whole object rules to its range, so the total can
    // differ from the sum of the lengths asked for.
    for (const QSGenericRange<int>& range : ranges)
        count += mText.QSRozavText::DeleteText(QSRangeSpec(range.start, range.end), writerIndex);
    return count;
}

QSGenericRange<int> QSRozavTextEditing::ResolveInText(const QSRangeSpec& range) {
    const QSGenericRange<int> resolved = mText.ResolveRange(range);
    const int length = mText.GetTextLength();
    // The end is clamped against the clamped start, so the result is never reversed. In a text of
    // length 10, [-3, 15) gives [0, 10), [12, 15) gives the empty [10, 10), and an end before the
    // start gives an empty range at the start.
    const int start = std::clamp(resolved.start, 0, length);
    return {start, std::clamp(resolved.end, start, length), resolved.flag};
}

void QSRozavTextEditing::RemoveTextWithNotices(const QSGenericRange<int>& range) {
    // All three notices go out while the characters are still in the text; the removal must stay
    // last.
    mText.Changes().NotifyDocModified(kDeletionStartCode, range.start);
    mText.Changes().NotifyDocModified(kDeletionStopCode, range.end);
    mText.Changes().NotifyDocModified(kDeletionEndCode);
    RemoveText(QSRangeSpec(range));
}

void QSRozavTextEditing::RemoveText(const QSRangeSpec& range) {
    if (mText.mLinkedText)
        mText.mLinkedText->Editing().RemoveText(range);
    // The linked text was handed the unresolved range, so each text resolves it and widens it to
    // whole objects against its own content.
    const QSGenericRange<int> resolved =
        mText.mEmbedded.WithWholeObjects(mText.ResolveRange(range));
    const select_pair removed{resolved.start, resolved.end};
    PgEngineDeleteRange(mText.GetRozavRef(), &removed, mText.RedrawMode());
}

QSGenericRange<int> QSRozavText::ReplaceRangeWithText(const std::string& bytes,
                                                      const QSRangeSpec& range) {
    // Resolved before the insertion, because a range such as the selection may name another place
    // once the text has been replaced.
    const int start = ResolveRange(range).start;
    const QSCharsetDetector detector(bytes, QSCharsetDetector::kNoLatin);
    const QSAttributedString string = QSMakeAttributedString(detector.GetResult());
    mEditing.InsertAttributedString(string, range, true);
    PostNotification(QSNotificationNames::kTextChanged);
    PostNotification(QSNotificationNames::kSelectionChanged);
    GetScroller().ScrollToSelection();
    PostNotification(QSNotificationNames::kScrollPositionChanged);
    // Measured by the length of the decoded string, not by the bytes: a start of 5 and a length of
    // 3 give [5, 8).
    return {start, start + string.GetLength()};
}

int QSRozavTextEditing::ReplaceRangeWithAttributedText(const std::string& text,
                                                       const QSAttributeRuns* runs,
                                                       const QSRangeSpec& range) {
    QSAttributedString string;
    // Given runs, the text is taken as it is, without character-set detection, so that the offsets
    // in the runs are not upset by a conversion.
    if (runs) {
        string = QSAttributedString(text, *runs);
    } else {
        const QSCharsetDetector detector(text, QSCharsetDetector::kNoLatin);
        string = QSMakeAttributedString(detector.GetResult());
    }
    InsertAttributedString(string, range, true);
    return string.GetLength();
}

void QSRozavText::ApplyStyleSheetToParagraphs(const QSStyleSheetID& id, const QSRangeSpec& range,
                                              bool keepLineBreaks) {
    if (mLinkedText)
        mLinkedText->ApplyStyleSheetToParagraphs(id, range, keepLineBreaks);
    const QSGenericRange<int> resolved = ResolveRange(range);
    // From the first paragraph's start to the last one's text, without its return.
    const int first = GetParagraphRange(resolved.start).start;
    // The last character inside the range decides the last paragraph. With paragraphs [0, 5) and
    // [5, 9), the range [0, 5) gives 4, so the second paragraph is left out although the range
    // ends where it starts.
    const int lastAt = resolved.IsEmpty() ? resolved.start : resolved.end - 1;
    const QSGenericRange<int> last = ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(lastAt)));
    QSGenericRange<int> work(first, std::max(first, last.end));
    if (!keepLineBreaks)
        mEditing.SplitAtLineBreaks(work.start);
    // Both answers are taken before the end moves. An empty paragraph followed by another then
    // becomes a range holding just its return, and is still known to have been empty.
    const bool wasEmpty = work.IsEmpty();
    const bool endsText = work.end == GetTextLength();
    // Takes in the return of the last paragraph, [0, 4) becoming [0, 5). At the end of the text
    // there is none to take in.
    if (!endsText)
        ++work.end;
    if (wasEmpty)
        mEditing.ResetStyles(QSRangeSpec(work));
    ApplyStyleSheet(id, QSRangeSpec(work));
    // Passed over only for an empty paragraph at the end of the text, where the range is still
    // empty.
    if (!work.IsEmpty() || !endsText)
        mEditing.ReapplyCaret();
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kFontChanged, nullptr);
}

void QSRozavTextEditing::SplitAtLineBreaks(int position) {
    mText.mDrawing.PrepareDrawing();
    const QSGenericRange<int> selection = mText.GetSelection();
    // Both -1 and the selection's start lead to the selection's end; other positions are used as
    // given.
    int at = (position == -1 || position == selection.start) ? selection.end : position;
    const QSGenericRange<int> paragraph = mText.ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(at)));
    // The end of a selection lies after its last character, so step back onto that character: [3,
    // 8) gives 7.
    if (at == selection.end && !selection.IsEmpty())
        --at;
    const uint16_t softBreak =
        PgEngineGetRecordGlobals(mText.GetRozavRef())->special_chars.soft_line_char;
    // Looks for the nearest soft break before the position, and the loop below for the nearest at
    // or after it. In a paragraph [0, 12) with breaks at 3, 7 and 10, position 5 turns 3 and 7
    // into returns and leaves 10, so [4, 8) becomes a paragraph.
    for (int offset = at - 1; offset >= paragraph.start; --offset) {
        if (mText.GetCharacterAt(offset) == softBreak) {
            mText.InsertText("\r", QSRangeSpec(offset, offset + 1), false, false);
            break;
        }
    }
    // The paragraph's end still holds after the first replacement, since one character took the
    // place of one.
    for (int offset = at; offset < paragraph.end; ++offset) {
        if (mText.GetCharacterAt(offset) == softBreak) {
            mText.InsertText("\r", QSRangeSpec(offset, offset + 1), false, false);
            break;
        }
    }
    // The replacements may have moved the selection. Its old offsets still fit, because the length
    // has not changed.
    mText.SetSelectionRange(QSRangeSpec(selection), false);
}

void QSRozavTextEditing::ResetStyles(const QSRangeSpec& range) {
    const std::pair<int64_t, int64_t> pair = mText.GetRozavRange(range);
    const select_pair asked{pair.first, pair.second};
    const engine_globals& globals = *PgEngineGetRecordGlobals(mText.GetRozavRef());
    const int64_t mode = mText.RedrawMode();
    // Character and paragraph formats are set by two engine calls, and each has its own notice
    // sent before it.
    mText.Changes().NotifyDocModified(kFormatChangedCode);
    const style_info styleMask = AllOnes<style_info>();
    PgEngineSetStyleInfo(mText.GetRozavRef(), &asked, &globals.default_style, &styleMask, mode);
    mText.Changes().NotifyDocModified(kFormatChangedCode);
    const par_info formatMask = AllOnes<par_info>();
    PgEngineSetParInfo(mText.GetRozavRef(), &asked, &globals.default_par, &formatMask, mode);
}

// Keeps the data tied to character offsets in step with an edit of delta characters at the
// position. The record argument is not used.
void QSRozavText::InsertDelete(int position, int delta, mem_reference) {
    mTextData.mSpellCheckData.AdjustForEdit(position, delta);
    QSAbstractParagraphDataMgr* runs = mObservers.GetInstalledParagraphDataMgr();
    // While undo restores the runs itself, moving them here too would shift them twice. A delta of
    // 0 moves nothing.
    if (runs && delta != 0 && !mChanges.AreRunsRestoredByUndo())
        runs->UpdateArray(delta, QSPositionSpec(position));
}

int QSRozavTextEditing::GetParagraphOffset(const QSPositionSpec& position) {
    // Position 14 in a paragraph that starts at 10 answers 4.
    const int offset = mText.ResolvePosition(position);
    return offset - mText.GetParagraphRange(offset).start;
}
