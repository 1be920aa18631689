/*
 * Resolves a range of a text into plain offsets once, at construction, and answers the paragraph
 * questions from the text as it stands when asked. The offsets do not follow later edits, so
 * whoever changes the text must also move mRange.
 */
#include "text/textinterface/QSTextSelection.h"

#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSTextInterface.h"

namespace {

QSGenericRange<int> ParagraphAround(QSTextInterface& text, int offset) {
    return text.ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph, QSRangeSpec(offset)));
}

bool IsParagraphBreakAt(QSTextInterface& text, int offset) {
    return text.GetText(QSRangeSpec(offset, offset + 1), 0) == "\r";
}

} // namespace

QSTextSelection::QSTextSelection(QSTextInterface& text)
    : mRange(text.ResolveRange(qs::textinterface::range::SELECTION)), mText(&text) {}

QSTextSelection::QSTextSelection(QSTextInterface& text, const QSRangeSpec& range)
    : mRange(text.ResolveRange(range)), mText(&text) {
    mRange.flag = false;
}

QSGenericRange<int> QSTextSelection::GetStartParagraphRange() const {
    return ParagraphAround(*mText, mRange.start);
}

// With the text "ab\rcd" and the range 0 to 3, this asks about offset 3, where "c" stands, and not
// about the return at 2.
QSGenericRange<int> QSTextSelection::GetEndParagraphRange() const {
    return ParagraphAround(*mText, mRange.end);
}

bool QSTextSelection::EndsAtTextEnd() const {
    return mRange.end == mText->GetTextLength();
}

bool QSTextSelection::EndsInLastParagraph() const {
    return GetEndParagraphRange().end == mText->GetTextLength();
}

// The length test comes first because an empty range has no last unit; at the text's start the
// look-up would be at offset -1.
bool QSTextSelection::EndsWithParagraphBreak() const {
    return mRange.end > mRange.start && IsParagraphBreakAt(*mText, mRange.end - 1);
}

bool QSTextSelection::StartsWithParagraphBreak() const {
    return mRange.end > mRange.start && IsParagraphBreakAt(*mText, mRange.start);
}
