#include "script/typing/QSSPSelectionRange.h"

#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

namespace {

constexpr uint16_t kReturn = '\r';

} // namespace

QSSPSelectionRange::QSSPSelectionRange(QSScript& script)
    : mScript(&script), mRange(script.GetSPText()->GetSelection()) {}

QSSPSelectionRange::QSSPSelectionRange(QSScript& script, const QSRangeSpec& range)
    : mScript(&script), mRange(script.GetSPText()->ResolveRange(range)) {}

QSSPText& QSSPSelectionRange::Text() const {
    return *mScript->GetSPText();
}

QSGenericRange<int> QSSPSelectionRange::StartParagraph() const {
    return Text().ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph,
                                                    QSRangeSpec(mRange.start, mRange.start)));
}

QSGenericRange<int> QSSPSelectionRange::EndParagraph() const {
    return Text().ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph,
                                                    QSRangeSpec(mRange.end, mRange.end)));
}

uint16_t QSSPSelectionRange::CharAt(int offset) const {
    return Text().GetCharAtPosition(QSPositionSpec(offset));
}

bool QSSPSelectionRange::EndsWithReturn() const {
    return mRange.start < mRange.end && CharAt(mRange.end - 1) == kReturn;
}

bool QSSPSelectionRange::StartsWithReturn() const {
    return mRange.start < mRange.end && CharAt(mRange.start) == kReturn;
}

int32_t QSSPSelectionRange::TypeAt(int offset) const {
    const QSElement* element = mScript->GetElementInRange(QSRangeSpec(offset, offset));
    return element ? element->GetType() : 0;
}

int32_t QSSPSelectionRange::GetElementTypeAtEnd() const {
    return TypeAt(EndsWithReturn() ? mRange.end - 1 : mRange.end);
}

int32_t QSSPSelectionRange::GetElementTypeAtStart() const {
    return TypeAt(mRange.start);
}

int32_t QSSPSelectionRange::GetElementTypeAfterEnd() const {
    // The end's paragraph ends with its return, so its end is where the next one starts.
    const QSGenericRange<int> last = EndParagraph();
    return last.end >= Text().GetTextLength() ? 0 : TypeAt(last.end);
}

bool QSSPSelectionRange::StartMayLeadIntoDialogue() const {
    const int32_t type = GetElementTypeAtStart();
    return (type == QSElement::kCharacter && !StartsWithReturn()) ||
           type == QSElement::kParenthetical;
}

void QSSPSelectionRange::TrimForDeletion() {
    if (EndsWithReturn())
        return;
    const int32_t atEnd = GetElementTypeAtEnd();
    if (atEnd == QSElement::kDialogue) {
        if (StartMayLeadIntoDialogue())
            ApplyDialogueRule();
    } else if (atEnd == QSElement::kParenthetical) {
        ApplyParentheticalRule();
    }
}

void QSSPSelectionRange::ApplyDialogueRule() {
    const QSGenericRange<int> first = StartParagraph();
    const QSGenericRange<int> last = EndParagraph();
    if (mRange.start == first.start || mRange.start == first.end - 1) {
        // From an edge of the first paragraph only the part in the last one goes.
        if (mRange.end < last.end - 1)
            mRange.start = last.start;
        else if (GetElementTypeAtEnd() == QSElement::kParenthetical)
            mRange.start = first.end - 1;
        return;
    }
    // From inside the first paragraph: what follows its return goes now, and the key removes
    // the rest of the first paragraph's text.
    QSSPText& text = Text();
    const int end =
        text.ResolveRange(QSSmartExtendRangeSpec(QSRangeSpec(first.end, mRange.end), false)).end;
    int from = first.end;
    if (GetElementTypeAtEnd() == QSElement::kParenthetical && CharAt(from) == '(')
        ++from;
    if (from < end)
        text.RemoveTextWithNotices({from, end});
    mRange.end = first.end - 1;
    if (GetElementTypeAtEnd() == QSElement::kParenthetical)
        ApplyParentheticalRule();
}

void QSSPSelectionRange::ApplyParentheticalRule() {
    {
        const QSGenericRange<int> last = EndParagraph();
        if ((GetElementTypeAfterEnd() == QSElement::kDialogue || mRange.end < last.end - 1) &&
            GetElementTypeAtStart() == QSElement::kCharacter && !StartsWithReturn())
            ApplyDialogueRule();
    }
    if (GetElementTypeAtStart() != QSElement::kParenthetical)
        return;
    const QSGenericRange<int> first = StartParagraph();
    const QSGenericRange<int> last = EndParagraph();
    if (mRange.start <= first.start && mRange.end >= last.end - 1)
        return;
    // The brackets stay.
    if (mRange.end == last.end - 1 && first.end >= 2 && CharAt(first.end - 2) == ')')
        mRange.end = last.end - 2;
    if (mRange.start == first.start && CharAt(first.start) == '(')
        ++mRange.start;
}
