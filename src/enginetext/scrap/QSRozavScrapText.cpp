/*
 * Stores a copied piece of text, judges whether it is only part of a paragraph, and readies both
 * sides of a paste: trailing blanks come off the scrap's own text, and returns go into the target.
 * Reading and writing share CodeFields, which keeps their field order the same.
 */
#include "enginetext/scrap/QSRozavScrapText.h"

#include "core/base/QSException.h"
#include "core/streams/QSStreamFields.h"
#include "enginetext/bridge/QSRozavTextAccess.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

namespace {

bool IsTrailingBlank(uint16_t unit) {
    return unit == '\t' || unit == '\r' || unit == ' ';
}

} // namespace

QSRozavScrapText::QSRozavScrapText() = default;

QSRozavScrapText::~QSRozavScrapText() = default;

bool QSRozavScrapText::IsPartialParagraph() const {
    if (mSourceKind == kItemTextSource || mSourceKind == kForeignSource)
        return mState.mPartOfText;
    if (mState.mWholeSentence)
        return false;
    if (mState.mStartsAtParagraphStart)
        return !mState.mEndsAtParagraphEnd;
    // A range that starts inside a paragraph is partial even when it runs to that paragraph's end.
    return true;
}

void QSRozavScrapText::TrimTrailingWhitespace() {
    // Only the blanks at the end go: putting the trimmed characters back as plain text would
    // lose the styles and embedded objects of everything before them.
    if (mText) {
        const mem_reference record = mText->GetRozavRef();
        const int length = mText->QSRozavWrapper::GetTextLength();
        int end = length;
        // Text of "a b", a space and a return has length 5 and is cut to 3; the inner space stays,
        // and a text of blanks alone ends up empty.
        while (end > 0 && IsTrailingBlank(GetRozavCharAt(record, end - 1)))
            --end;
        if (end < length)
            mText->Editing().RemoveText(QSRangeSpec(end, length));
    }
    mState.mEndsWithReturn = false;
}

int QSRozavScrapText::PrepareInsertionPoint(QSRozavText& target, int offset) {
    const QSGenericRange<int> paragraph = target.GetRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(offset)));
    if (!mState.mEndsWithReturn)
        target.InsertText("\r", QSRangeSpec(offset), true, false);
    if (offset != paragraph.end && offset != paragraph.start)
        target.InsertText("\r", QSRangeSpec(offset), true, false);
    // With a scrap that lacks a final return, offset 2 in "abcd" makes "ab", two returns, "cd",
    // and answers 3: the scrap lands between the returns as its own paragraph.
    return offset != paragraph.start ? offset + 1 : offset;
}

// After the base's fields. An older scrap ends before its source kind, which then stays as it was.
template <typename Coder, typename Self>
void QSRozavScrapText::CodeFields(const Coder& coder, Self& self) {
    coder.Object(*self.mText);
    coder.Object(self.mState);
    coder.Int32(self.mSourceKind);
}

void QSRozavScrapText::Read(QSIStream& stream) {
    // The text must exist before CodeFields runs, which dereferences it.
    mText = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    QSRozavScrapBase::Read(stream);
    CodeFields(QSStreamFieldReader(stream), *this);
}

void QSRozavScrapText::Write(QSOStream& stream) const {
    QS_ASSERT(mText != nullptr);
    QSRozavScrapBase::Write(stream);
    CodeFields(QSStreamFieldWriter(stream), *this);
}
