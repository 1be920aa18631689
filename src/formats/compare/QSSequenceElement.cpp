#include "formats/compare/QSSequenceElement.h"

#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <algorithm>
#include <cstring>

bool QSSequenceElement::operator<(const QSSequenceElement& other) const {
    const size_t shorter = std::min(mText.size(), other.mText.size());
    // memcmp compares as unsigned bytes, so bytes above 0x7F sort after ASCII.
    const int order = std::memcmp(mText.data(), other.mText.data(), shorter);
    if (order != 0)
        return order < 0;
    return mText.size() < other.mText.size();
}

QSParagraphElement::QSParagraphElement(QSScript* script, int offset, int side)
    : QSSequenceElement(script, side) {
    QSSPText& text = *script->GetSPText();
    const QSRangeSpec caret(offset);
    mText = text.GetText(QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, caret), 0);
    mRange = text.ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph, caret));
}

QSWordElement::QSWordElement(QSScript* script, int offset, int side)
    : QSSequenceElement(script, side) {
    QSSPText& text = *script->GetSPText();
    const auto wordAt = [&text](int at) {
        return text.ResolveRange(QSWordRangeSpec(QSRangeSpec(at), false));
    };
    QSGenericRange<int> word = wordAt(offset);
    // A caret at the end of a word takes the word that follows.
    if (word.end == offset)
        word = wordAt(offset + 1);
    if (offset < word.start)
        mRange = QSGenericRange<int>(offset, word.start, word.flag);
    else
        mRange = word;
    // A word found wholly before the offset would never let the sequence move on: the element
    // is then the one character at the offset.
    if (mRange.end <= offset)
        mRange = QSGenericRange<int>(offset, offset + 1, word.flag);
    const int textEnd = text.GetTextLength();
    while (mRange.end < textEnd && text.GetCharAtPosition(QSPositionSpec(mRange.end)) == u' ')
        ++mRange.end;
    mText = text.GetText(QSRangeSpec(mRange.start, mRange.end), 0);
}
