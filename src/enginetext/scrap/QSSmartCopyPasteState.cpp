/*
 * Works out how a copied range sat in its text and carries the answer as nine flags that go
 * through a stream. The constructor resolves the range once, then compares its ends with the
 * paragraphs, the neighbouring characters and the sentences around them. Read and Write both walk
 * the list from StreamOrder, so that one list fixes the stored layout.
 */
#include "enginetext/scrap/QSSmartCopyPasteState.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/bridge/QSRozavTextAccess.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSTextSelection.h"

#include <array>
#include <functional>

namespace {

constexpr uint16_t kReturn = 13;

// The flags in the order the stream holds them, which differs from their declaration at the
// whole-sentence flag.
template <typename State> auto StreamOrder(State& state) {
    using Flag = decltype(&state.mPartOfText);
    // Reordering these entries changes what stored flags mean. For a const state the element type
    // becomes const bool*, which lets Write share the list with Read.
    return std::array<Flag, 9>{
        &state.mStartsAtParagraphStart, &state.mEndsAtParagraphEnd,  &state.mSeparatorBefore,
        &state.mSeparatorAfter,         &state.mWholeSentence,       &state.mStartsWithReturn,
        &state.mEndsWithReturn,         &state.mParagraphAwarePaste, &state.mPartOfText};
}

} // namespace

QSSmartCopyPasteState::QSSmartCopyPasteState(QSRozavText& text, const QSRangeSpec& range) {
    const QSTextSelection copied(text, range);
    const int start = copied.mRange.start;
    const int end = copied.mRange.end;
    const QSGenericRange<int> first = copied.GetStartParagraphRange();
    const QSGenericRange<int> last = text.GetRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(end)));
    mStartsAtParagraphStart = start == first.start;
    mEndsAtParagraphEnd = end == first.end || end == last.end;
    if (copied.GetLength() <= 0) {
        // An empty copy tells the returns on either side of its caret: scraps on the
        // clipboard carry that answer, and pastes in other documents read it so.
        const mem_reference record = text.GetRozavRef();
        // With "ab", a return and "cd", a caret at 3 finds the return at 2 and sets this flag,
        // while a caret at 2 sets the other one. At offset 0 nothing stands before the caret, so
        // the test stops there.
        mEndsWithReturn = end > 0 && GetRozavCharAt(record, end - 1) == kReturn;
        mStartsWithReturn = GetRozavCharAt(record, start) == kReturn;
    } else {
        mEndsWithReturn = copied.EndsWithParagraphBreak();
        mStartsWithReturn = copied.StartsWithParagraphBreak();
    }
    // The edge of the text counts as a separator, which also keeps the lookup from going to offset
    // -1.
    mSeparatorBefore = start <= 0 || IsPunctOrSpaceAt(text, start - 1);
    mSeparatorAfter = end >= text.QSRozavWrapper::GetTextLength() || IsPunctOrSpaceAt(text, end);
    mWholeSentence = CoversWholeSentence(text, range);
    mPartOfText = !copied.StartsAtTextStart() || !copied.EndsAtTextEnd();
}

void QSSmartCopyPasteState::Reset() {
    // A default state has this flag true, so the assignment below would lose a false value.
    const bool paragraphAware = mParagraphAwarePaste;
    *this = QSSmartCopyPasteState();
    mParagraphAwarePaste = paragraphAware;
}

void QSSmartCopyPasteState::Read(QSIStream& stream) {
    for (bool* flag : StreamOrder(*this)) {
        // A stream that ends early leaves the remaining flags as they were.
        if (!stream.CanRead())
            return;
        int16_t value = *flag ? 1 : 0;
        stream.ReadInt16(value);
        *flag = value != 0;
    }
}

void QSSmartCopyPasteState::Write(QSOStream& stream) const {
    for (const bool* flag : StreamOrder(*this))
        stream.WriteInt16(*flag ? 1 : 0);
}

// Take sentences at 0-5, 5-10 and 10-16, trimmed to 0-4, 5-9 and 10-16. Range 0-4 starts with a
// sentence and reaches its trimmed end. Range 3-9 ends with the second sentence and starts before
// it. Range 3-12 has the second sentence wholly inside. Range 3-7 covers none.
bool QSSmartCopyPasteState::CoversWholeSentence(QSRozavText& text, const QSRangeSpec& range) {
    const QSGenericRange<int> resolved = text.GetRange(range);
    const QSSentence first = text.Editing().GetSentence(QSPositionSpec(resolved.start), 0);
    const QSSentence second = text.Editing().GetSentence(QSPositionSpec(resolved.end), 0);
    // A sentence of nothing but blanks has an empty trimmed range at its start.
    const auto trimmed = [](const QSSentence& sentence) {
        const QSGenericRange<int> range = sentence.GetTrimmedRange();
        const QSGenericRange<int> full = sentence.GetRange();
        return range.IsCaret() ? QSGenericRange<int>(full.start, full.start) : range;
    };
    const QSGenericRange<int> firstFull = first.GetRange();
    if (firstFull.start == resolved.start)
        return resolved.end >= trimmed(first).end;
    const QSGenericRange<int> secondTrimmed = trimmed(second);
    if (secondTrimmed.end == resolved.end && !secondTrimmed.IsCaret())
        return resolved.start <= second.GetRange().start;
    // Neither end lines up with a sentence here, so a whole one fits only if a gap lies between
    // the two partial ones.
    return firstFull.end < second.GetRange().start;
}
