/*
 * Ties the spelling manager to a text it holds only weakly: the methods that need the text lock it
 * for the call and give an empty answer once it is gone. The spelling data comes from the text
 * through DataOf, which also tags it. Requests to check again leave as notifications, while
 * GetSentenceAt and GetRangesForWord relate a sentence's words to positions in the text.
 */
#include "spelling/QSRozavTextSpellMgr.h"

#include "core/documents/QSChangeTracker.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSStringUtils.h"
#include "enginetext/styles/QSRozavStyleRun.h"
#include "enginetext/text/QSRozavText.h"
#include "spelling/QSSpellingInvalidateRangeMessage.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/spelling/QSSpellCheckDocData.h"
#include "text/textinterface/QSStyleDiver.h"

#include <algorithm>
#include <climits>

namespace {

// Tags from 1, one per text, for the engine's lists of ignored words.
int64_t NextDocumentTag() {
    static int64_t next = 0;
    return ++next;
}

QSSpellCheckDocData* DataOf(const std::weak_ptr<QSRozavText>& weak) {
    const std::shared_ptr<QSRozavText> text = weak.lock();
    if (!text)
        return nullptr;
    QSSpellCheckDocData& data = text->GetSpellCheckDocData();
    // Zero means no tag yet, so a text keeps its first tag however many managers are set on it.
    if (data.mDocumentTag == 0)
        data.mDocumentTag = NextDocumentTag();
    // The pointer doesn't keep the text alive: the lock taken above ends on return.
    return &data;
}

} // namespace

// The base is initialized before mText, so DataOf reads the weak pointer before it is moved from.
QSRozavTextSpellMgr::QSRozavTextSpellMgr(std::weak_ptr<QSRozavText> text,
                                         std::shared_ptr<QSIgnoreUncapPolicy> policy)
    : QSSpellCheck(DataOf(text), std::move(policy)), mText(std::move(text)) {}

void QSRozavTextSpellMgr::SetText(std::weak_ptr<QSRozavText> text) {
    mText = std::move(text);
    // The data follows the text; a caller that wants to keep the earlier data, as
    // QSBoardSpellCheckerProvider does, must set it again afterwards.
    SetDocData(DataOf(mText));
}

QSTextInterface* QSRozavTextSpellMgr::GetTextInterface() {
    return mText.lock().get();
}

void QSRozavTextSpellMgr::InvalidateRange(const QSRangeSpec& range, int32_t count) {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    if (!text)
        return;
    // Symbolic ranges such as VISIBLE become positions here. The message lives on the stack, so a
    // receiver must not keep its address.
    QSSpellingInvalidateRangeMessage message(this, text->GetRange(range), count);
    QSNotificationCenter::The().DispatchNotification(
        QSNotification(&message, text->AsSubject()));
}

QSScannedWord QSRozavTextSpellMgr::GetWordAt(int32_t position) {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    if (!text)
        return QSScannedWord();
    return QSWordScanner(text.get()).GetNextWord(position);
}

QSGenericRange<int> QSRozavTextSpellMgr::ResolveRange(const QSRangeSpec& range) {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    // The start lies past the end, so this range contains no position.
    if (!text)
        return QSGenericRange<int>(INT_MAX, 0);
    return text->GetRange(range);
}

std::string QSRozavTextSpellMgr::GetSentenceAt(int32_t offset, QSGenericRange<int>& range) {
    const std::shared_ptr<QSRozavText> text = mText.lock();
    if (!text) {
        range = QSGenericRange<int>(0, 0);
        return std::string();
    }
    const QSSentence sentence = text->Editing().GetSentence(QSPositionSpec(offset), 0);
    const std::string words = sentence.GetText();
    // The sentence's own range counts bytes; the text counts UTF-16 units.
    const int start = sentence.GetRange().start;
    // For "Café." at 10, the six bytes are five units, which gives 10 to 15.
    range = QSGenericRange<int>(start, start + QSStringUtils::GetLength(words));
    return words;
}

// Splits a finding around deleted runs. Say a sentence starts at 100 with "ab", a deleted "xx",
// then "cd", and the finding is 101 to 103: skip is 1 and remaining 2, so "ab" yields 101 to 102,
// "xx" is passed over, and "cd" yields 104 to 105.
std::vector<QSGenericRange<int>>
QSRozavTextSpellMgr::GetRangesForWord(const std::string&, const QSGenericRange<int>& sentenceRange,
                                      const QSGenericRange<int>& finding) {
    std::vector<QSGenericRange<int>> pieces;
    const std::shared_ptr<QSRozavText> text = mText.lock();
    if (!text || finding.start < sentenceRange.start || finding.end > sentenceRange.end)
        return pieces;
    QSChangeTracker* tracker = text->Changes().GetChangeTracker();
    if (tracker == nullptr || tracker->GetTrackingState() != QSChangeTracker::kTracking)
        return pieces;
    int skip = finding.start - sentenceRange.start;
    int remaining = finding.end - finding.start;
    QSStyleDiver().DiveRange(
        text.get(), QSRangeSpec(sentenceRange.start, sentenceRange.end),
        [&](QSStyleRun* run, QSStyledText*, int position) {
            const auto* styled = dynamic_cast<const QSRozavStyleRun*>(run);
            const int length = run->GetLength();
            // Deleted runs use up neither skip nor remaining, because the finding's offsets count
            // only the text that is left.
            if (styled != nullptr && styled->GetTextDeletedMark() != 0)
                return kDiverContinue;
            // At equality the finding starts in a later run; taking this one would add an empty
            // piece.
            if (skip >= length) {
                skip -= length;
                return kDiverContinue;
            }
            const int start = position + skip;
            const int covered = std::min(length - skip, remaining);
            // Only the first piece can start inside its run; later ones begin where their run
            // does.
            skip = 0;
            pieces.emplace_back(start, start + covered);
            remaining -= covered;
            return remaining == 0 ? kDiverStop : kDiverContinue;
        });
    return pieces;
}

bool QSRozavTextSpellMgr::IsRangeExempt(const QSGenericRange<int>&) {
    return false;
}
