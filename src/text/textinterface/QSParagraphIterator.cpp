/*
 * Steps through a text by resolving the paragraph at an offset, then the one at the offset where
 * that paragraph ended. The position lives in a shared state object, and a separate mark in it,
 * not the range, says that the walk is over. GetParagraphRangeAt finds a paragraph by walking from
 * the start, so its cost grows with the index.
 */
#include "text/textinterface/QSParagraphIterator.h"

#include "core/base/QSException.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSTextInterface.h"

namespace {

QSGenericRange<int> ParagraphAt(QSTextInterface& text, const QSRangeSpec& at) {
    return text.ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph, at));
}

} // namespace

QSParagraphIterator::QSParagraphIterator(QSTextInterface* text, const QSPositionSpec& position)
    : mState(std::make_shared<QSParagraphIteratorImp>()) {
    QS_ASSERT(text != nullptr);
    mState->mText = text;
    mState->mRange = ParagraphAt(*text, QSRangeSpec(position));
}

QSParagraphIterator QSParagraphIterator::End(QSTextInterface* text) {
    QS_ASSERT(text != nullptr);
    auto state = std::make_shared<QSParagraphIteratorImp>();
    state->mText = text;
    // This range only gives operator* something to answer; comparison looks at the end mark first
    // and never reaches it.
    state->mRange = ParagraphAt(*text, QSRangeSpec(0));
    state->mAtEnd = true;
    return QSParagraphIterator(std::move(state));
}

QSParagraphIterator& QSParagraphIterator::operator++() {
    Advance();
    return *this;
}

QSParagraphIterator QSParagraphIterator::operator++(int) {
    // Copies the state itself, not the pointer to it; otherwise the old iterator would move along
    // with this one.
    QSParagraphIterator old(std::make_shared<QSParagraphIteratorImp>(*mState));
    Advance();
    return old;
}

QSParagraphIterator QSParagraphIterator::Advanced(int count) {
    QSParagraphIterator copy(*this);
    for (int i = 0; i < count; ++i)
        copy.Advance();
    return copy;
}

bool QSParagraphIterator::operator==(const QSParagraphIterator& other) const {
    if (mState->mAtEnd || other.mState->mAtEnd)
        return mState->mAtEnd == other.mState->mAtEnd;
    return mState->mRange.start == other.mState->mRange.start &&
           mState->mRange.end == other.mState->mRange.end;
}

// Past the last paragraph the range stays on it; only the end mark changes.
void QSParagraphIterator::Advance() {
    QSTextInterface& text = *mState->mText;
    const QSGenericRange<int> old = mState->mRange;
    // With paragraphs 0-3 and 3-5, the first advance compares 3 with 5 and resolves the paragraph
    // at 3; the second finds 5 equal to the document's end and sets the mark.
    if (old.end == text.ResolveRange(qs::textinterface::range::DOCUMENT).end)
        mState->mAtEnd = true;
    mState->mRange = ParagraphAt(text, QSRangeSpec(old.end));
    // A text whose next paragraph does not lie further on would otherwise keep a
    // walk going for ever.
    if (mState->mRange.end <= old.end)
        mState->mAtEnd = true;
}

QSGenericRange<int> GetParagraphRangeAt(QSTextInterface* text, int index) {
    if (index < 0)
        return QSGenericRange<int>::Invalid();
    const QSParagraphIterator end = QSParagraphIterator::End(text);
    // A new iterator is never at the end, so index 0 answers whatever paragraph resolves at the
    // start, even in an empty text.
    QSParagraphIterator it(text, QSPositionSpec(qs::textinterface::range::START_OF_DOCUMENT));
    for (int i = 0; it != end; ++it, ++i)
        if (i == index)
            return *it;
    return QSGenericRange<int>::Invalid();
}
