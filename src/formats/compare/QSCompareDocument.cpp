/*
 * Compares two scripts in two passes and appends the outcome to a third text, run by run. Compare
 * turns both scripts into paragraph sequences, and CompareSequences walks them along their common
 * subsequence; where both sides differ, HandleGap hands the two stretches to CompareWords, which
 * calls CompareSequences again for words. The outcome goes through WriteRun, which writes deleted
 * and inserted runs at once but holds shared text in mPendingCommon until another run or the end
 * forces it out. Offsets belong to the texts with dual dialogues expanded, so the expansion must
 * outlast the last write.
 */
#include "formats/compare/QSCompareDocument.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSColor.h"
#include "core/strings/QSStringResourceMgr.h"
#include "core/ui/QSDialogFactory.h"
#include "script/elements/QSElementList.h"
#include "text/formats/QSFontDesc.h"

#include <algorithm>

namespace {

constexpr const char* kStrings = "Additional Strings";
constexpr int kOpeningSecondText = 429;
constexpr int kParagraphPassCaption = 431;
constexpr int kWordDifferencesCaption = 433;
constexpr int kOpeningCaption = 434;

// The pass decides what a difference leads to: the paragraph pass may hand it on to the word pass,
// while the word pass writes it out.
constexpr int kParagraphPass = 1;
constexpr int kWordPass = 2;

std::string Text(int index) {
    return QSStringResourceMgr::GetString(QSStringResourceID(kStrings, index));
}

// Expands every dual dialogue of both scripts into plain paragraphs for the comparison, and
// collapses them again, the old text first, however it ends.
class ScopedDualDialogueExpansion {
public:
    ScopedDualDialogueExpansion(QSSPText& oldText, QSSPText& newText)
        : mOldText(oldText), mNewText(newText) {
        mOldText.DualDialogues().ExpandAllDualDialogues();
        mNewText.DualDialogues().ExpandAllDualDialogues();
    }
    // A copy would collapse both texts a second time when it was destroyed.
    ScopedDualDialogueExpansion(const ScopedDualDialogueExpansion&) = delete;
    ScopedDualDialogueExpansion& operator=(const ScopedDualDialogueExpansion&) = delete;
    ~ScopedDualDialogueExpansion() {
        mOldText.DualDialogues().CollapseAllDualDialogues();
        mNewText.DualDialogues().CollapseAllDualDialogues();
    }

private:
    QSSPText& mOldText;
    QSSPText& mNewText;
};

// The start of the element at the position, or the end of the last one when the position is
// at the end.
template <typename Element>
int StartOrEnd(const QSSequence<Element>& sequence, size_t position, int emptyOffset) {
    if (position < sequence.size())
        return sequence[position].GetStart();
    return sequence.empty() ? emptyOffset : sequence.back().GetEnd();
}

} // namespace

const QSColor& QSCompareDocument::DeletedColor() {
    static const QSColor color(65535, 0, 0);
    return color;
}

const QSColor& QSCompareDocument::InsertedColor() {
    static const QSColor color(0, 0, 65535);
    return color;
}

const QSColor& QSCompareDocument::CommonColor() {
    static const QSColor color(0, 0, 0);
    return color;
}

QSCompareDocument::QSCompareDocument(QSScript* oldScript, QSScript* newScript, QSSPText* resultText)
    : mOldScript(oldScript), mNewScript(newScript), mResultText(resultText) {
    // The callback writes to this object, so the dialog must not outlive it. Without a factory
    // there is no dialog, and SetCaption and IsCancelled allow for that.
    if (QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance())
        mProgress = factory->CreateCancellableProgressDialog(
            Text(kOpeningCaption), Text(kOpeningSecondText), [this] { mCancelled = true; });
    if (mResultText)
        mResultText->HookState().MarkAsComparisonText();
}

QSCompareDocument::~QSCompareDocument() = default;

void QSCompareDocument::SetCaption(const std::string& caption) {
    if (mProgress)
        mProgress->SetMessage(caption);
}

// Asked only between steps: a search that has begun runs to its end before the next check can stop
// the comparison.
bool QSCompareDocument::IsCancelled() {
    return mCancelled || (mProgress && mProgress->IsCancelled());
}

bool QSCompareDocument::Compare() {
    // The edits post notifications that must arrive even inside a scope that suppresses them.
    if (!mOldScript || !mNewScript || !mResultText)
        return false;
    const QSNotificationFilterScope letEverythingPass(false);
    mResultText->SuspendDrawing();
    MergeElementLists(mOldScript->GetElementList(), mNewScript->GetElementList());
    QSSPText& oldText = *mOldScript->GetSPText();
    QSSPText& newText = *mNewScript->GetSPText();
    // Stands before the sequences because their elements keep offsets into the expanded texts, and
    // WriteRange copies by those offsets. It lives until Compare returns, so the early returns
    // below collapse the dialogues too.
    const ScopedDualDialogueExpansion expansion(oldText, newText);

    QSSequence<QSParagraphElement> oldParagraphs;
    BuildSequence(mOldScript, oldParagraphs, 0, oldText.GetTextLength(),
                  QSSequenceElement::kOldSide);
    if (IsCancelled())
        return false;
    QSSequence<QSParagraphElement> newParagraphs;
    BuildSequence(mNewScript, newParagraphs, 0, newText.GetTextLength(),
                  QSSequenceElement::kNewSide);
    if (IsCancelled())
        return false;
    QSSequence<QSParagraphElement> common;
    if (!CompareSequences(oldParagraphs, newParagraphs, common, kParagraphPass))
        return false;
    // The walk may end with shared text still held back. Without this flush that text would be
    // missing from the result, and the removal below could take a character of real text.
    FlushCommon();

    // The return written after the run that ended the last script.
    if (const int length = mResultText->GetTextLength(); length > 0)
        mResultText->Editing().RemoveText(QSRangeSpec(length - 1, length));
    ResetCustomStyle();
    mResultText->Selection().SetSelection(QSRangeSpec(0, 0), false);
    mResultText->BreakSettings().SetMoreContinued(oldText.BreakSettings().GetMoreContinued());
    mResultText->ResumeDrawing(true);
    return true;
}

void QSCompareDocument::MergeElementLists(const QSElementList& oldElements,
                                          const QSElementList& newElements) {
    if (!mResultText || !mResultText->GetElementList())
        return;
    // Elements are matched by name alone and the old script's definition wins: old A, B and new B,
    // C give A, B, C, with B as the old script has it.
    QSElementList merged(oldElements);
    for (const QSElement& element : newElements.GetElements()) {
        const auto& have = merged.GetElements();
        const bool present = std::any_of(have.begin(), have.end(), [&](const QSElement& own) {
            return own.GetName() == element.GetName();
        });
        if (!present)
            merged.AppendElement(element);
    }
    QSElementList& target = *mResultText->GetElementList();
    target.GetElements().clear();
    for (const QSElement& element : merged.GetElements())
        target.AppendElement(element);
    // The entries were cleared and refilled above, so the lookups are rebuilt once the list is
    // complete.
    target.RebuildLookups();
}

// Walks both sequences as a gap, then one common element, and so on. For old A B C and new A X C
// the common sequence is A C: A is written as shared, B and X form one gap for HandleGap, C is
// shared, and the closing call finds nothing left. The word pass writes its gaps itself, so the
// recursion goes no deeper than one word pass inside the paragraph pass. A false answer is passed
// up unchanged and ends the whole walk.
template <typename Element>
bool QSCompareDocument::CompareSequences(QSSequence<Element>& oldSequence,
                                         QSSequence<Element>& newSequence,
                                         QSSequence<Element>& common, int pass) {
    mPass = pass;
    SetCaption(GetPassCaption(pass));
    FindLongestCommonSubsequence(oldSequence, newSequence, common);
    MarkCommon(common);
    // Paragraphs with nothing in common may still share words, so the paragraph pass compares the
    // complete texts again by word. When words share nothing either, the whole old stretch is
    // written as deleted and the new one after it.
    if (common.empty()) {
        if (pass == kWordPass) {
            SetCaption(Text(kWordDifferencesCaption));
            WriteRun(oldSequence, 0, oldSequence.size(), kDeleted);
            WriteRun(newSequence, 0, newSequence.size(), kInserted);
            return true;
        }
        return CompareWords(0, mOldScript->GetSPText()->GetTextLength(), 0,
                            mNewScript->GetSPText()->GetTextLength());
    }
    size_t commonPosition = 0;
    size_t oldPosition = 0;
    size_t newPosition = 0;
    for (;;) {
        // StartOrEnd is evaluated before HandleGap moves the positions, so the offsets passed mark
        // where the gap starts. On return both positions stand on the matched element, which the
        // increments below step over.
        if (!HandleGap(oldSequence, newSequence, common, oldPosition, newPosition, commonPosition,
                       pass, StartOrEnd(oldSequence, oldPosition, 0),
                       StartOrEnd(newSequence, newPosition, 0)))
            return false;
        WriteRun(common, commonPosition, commonPosition + 1, kCommon);
        ++commonPosition;
        ++oldPosition;
        ++newPosition;
        // Past the last common element AdvanceToMatch runs to the end of each sequence, so this
        // call covers the tails.
        if (commonPosition == common.size())
            return HandleGap(oldSequence, newSequence, common, oldPosition, newPosition,
                             commonPosition, pass, StartOrEnd(oldSequence, oldPosition, 0),
                             StartOrEnd(newSequence, newPosition, 0));
    }
}

// Moves both positions to the next common element, even when there is no gap. The paragraph pass
// judges gaps by their offsets: old 40 to 60 against new 35 to 35 is a plain deletion, while old
// 40 to 60 against new 35 to 50 is a replacement and goes to the word pass.
template <typename Element>
bool QSCompareDocument::HandleGap(const QSSequence<Element>& oldSequence,
                                  const QSSequence<Element>& newSequence,
                                  const QSSequence<Element>& common, size_t& oldPosition,
                                  size_t& newPosition, size_t commonPosition, int pass,
                                  int oldOffset, int newOffset) {
    if (pass == kWordPass) {
        WriteGap(oldSequence, common, oldPosition, commonPosition, kDeleted);
        WriteGap(newSequence, common, newPosition, commonPosition, kInserted);
        return true;
    }
    const size_t oldFrom = oldPosition;
    // Taking the first equal element leaves enough for the later ones: matching as early as
    // possible never uses up an element that the rest of the common sequence needs.
    AdvanceToMatch(oldPosition, commonPosition, oldSequence, common);
    const int oldGapEnd = StartOrEnd(oldSequence, oldPosition, oldOffset);
    const size_t newFrom = newPosition;
    AdvanceToMatch(newPosition, commonPosition, newSequence, common);
    const int newGapEnd = StartOrEnd(newSequence, newPosition, newOffset);
    const bool oldGap = oldOffset < oldGapEnd;
    const bool newGap = newOffset < newGapEnd;
    if (oldGap && newGap)
        return CompareWords(oldOffset, oldGapEnd, newOffset, newGapEnd);
    if (oldGap)
        WriteRun(oldSequence, oldFrom, oldPosition, kDeleted);
    if (newGap)
        WriteRun(newSequence, newFrom, newPosition, kInserted);
    return true;
}

template <typename Element>
void QSCompareDocument::WriteGap(const QSSequence<Element>& sequence,
                                 const QSSequence<Element>& common, size_t& position,
                                 size_t commonPosition, int kind) {
    SetCaption(Text(kWordDifferencesCaption));
    // The position is the caller's own and is moved to the match, so the start of the gap is saved
    // first.
    const size_t from = position;
    if (AdvanceToMatch(position, commonPosition, sequence, common) > 0)
        WriteRun(sequence, from, position, kind);
}

// Runs once for each replaced stretch. Shared text held back by the paragraph pass stays pending
// here, so shared words that follow directly in the old text can still extend it.
bool QSCompareDocument::CompareWords(int oldStart, int oldEnd, int newStart, int newEnd) {
    if (IsCancelled())
        return false;
    QSSequence<QSWordElement> oldWords;
    BuildSequence(mOldScript, oldWords, oldStart, oldEnd, QSSequenceElement::kOldSide);
    if (IsCancelled())
        return false;
    QSSequence<QSWordElement> newWords;
    BuildSequence(mNewScript, newWords, newStart, newEnd, QSSequenceElement::kNewSide);
    if (IsCancelled())
        return false;
    QSSequence<QSWordElement> common;
    return CompareSequences(oldWords, newWords, common, kWordPass);
}

// One range from the first element's start to the last one's end stands for the whole run, since
// BuildSequence looks for each element where the one before it ended. An empty run, or one that
// reaches past the sequence, writes nothing.
template <typename Element>
void QSCompareDocument::WriteRun(const QSSequence<Element>& sequence, size_t first, size_t end,
                                 int kind) {
    if (first >= end || end > sequence.size())
        return;
    const int start = sequence[first].GetStart();
    const int stop = sequence[end - 1].GetEnd();
    const bool atEnd = sequence[end - 1].IsAtEnd();
    // The held shared text comes earlier in the result, so it must be written before this run or
    // the two would change places.
    if (kind != kCommon) {
        FlushCommon();
        WriteRange(start, stop, kind, atEnd);
        return;
    }
    // Shared elements that follow each other in the old text make one run, written as one.
    if (mPendingCommon && mPendingCommon->end == start && !mPendingCommon->atEnd) {
        mPendingCommon->end = stop;
        mPendingCommon->atEnd = atEnd;
        return;
    }
    FlushCommon();
    mPendingCommon = PendingRange{start, stop, atEnd};
}

void QSCompareDocument::FlushCommon() {
    if (!mPendingCommon)
        return;
    const PendingRange pending = *mPendingCommon;
    mPendingCommon.reset();
    WriteRange(pending.start, pending.end, kCommon, pending.atEnd);
}

void QSCompareDocument::WriteRange(int start, int end, int kind, bool atEnd) {
    // Common elements are copies of the old script's, so their offsets fit only that text; the
    // inserted kind alone reads from the new one.
    QSSPText& source = *(kind == kInserted ? mNewScript : mOldScript)->GetSPText();
    const std::unique_ptr<QSRozavText> copy =
        source.GetScrapper().CopyRangeToNewText(QSRangeSpec(start, end), true);
    // The styled range is measured from the result's length before and after the paste, not from
    // the source offsets. If the length goes from 120 to 135, the style covers 120 to 135, and a
    // closing return goes in at 135.
    const int p1 = mResultText->GetTextLength();
    mResultText->PasteText(*copy, QSRangeSpec(p1, p1), false, 0);
    const int p2 = mResultText->GetTextLength();
    StyleRun(p1, p2, kind);
    // The script ended here without a return: the next run starts a paragraph of its own.
    if (atEnd)
        mResultText->InsertText("\r", QSRangeSpec(p2, p2), true, false);
}

void QSCompareDocument::StyleRun(int start, int end, int kind) {
    if (start >= end)
        return;
    QSFontDesc style = QSFontDesc::MakeBackgroundColor(QSColor::White());
    style.SetTextColor(kind == kDeleted    ? DeletedColor()
                       : kind == kInserted ? InsertedColor()
                                           : CommonColor());
    // SetStyle marks only the bits it turns on, so every other style bit stays.
    if (kind == kDeleted)
        style.SetStyle(QSFontSpec::kStrikeout);
    mResultText->SetFontSpec(style, QSRangeSpec(start, end), false);
}

void QSCompareDocument::ResetCustomStyle() {
    // Covers the whole document in one call, so it has to follow the last paste.
    mResultText->SetFontSpec(QSFontDesc::MakeCustomStyle(0), QSDocumentRangeSpec(), false);
}

std::string QSCompareDocument::GetPassCaption(int pass) const {
    if (pass == kParagraphPass)
        return Text(kParagraphPassCaption);
    // The word pass gets its caption later, when WriteGap or the branch for no shared words writes
    // the differences.
    if (pass == kWordPass)
        return {};
    return Text(kOpeningSecondText);
}
