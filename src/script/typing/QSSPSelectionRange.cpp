/*
 * Reshapes a selection of script text before it is deleted. TrimForDeletion picks a rule by the
 * element types at the two ends, and the rules move the ends of mSelection's range in place; the
 * dialogue rule may also remove text from the script at once. The rules can hand over to each
 * other, and they ask for types and paragraph ranges again after a change, because the answers
 * depend on the current range. The result is read through GetRange.
 */
#include "script/typing/QSSPSelectionRange.h"

#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

QSSPSelectionRange::QSSPSelectionRange(QSScript& script)
    : mScript(&script), mSelection(*script.GetSPText()) {}

QSSPSelectionRange::QSSPSelectionRange(QSScript& script, const QSRangeSpec& range)
    : mScript(&script), mSelection(*script.GetSPText(), range) {}

QSSPText& QSSPSelectionRange::Text() const {
    return *mScript->GetSPText();
}

uint16_t QSSPSelectionRange::CharAt(int offset) const {
    return Text().GetCharAtPosition(QSPositionSpec(offset));
}

int32_t QSSPSelectionRange::TypeAt(int offset) const {
    const QSElement* element = mScript->GetElementInRange(QSRangeSpec(offset, offset));
    return element ? element->GetType() : 0;
}

int32_t QSSPSelectionRange::GetElementTypeAtEnd() const {
    const int end = mSelection.mRange.end;
    // An end just behind a return already lies in the next paragraph; one step back gives the
    // paragraph the selection really closes with.
    return TypeAt(mSelection.EndsWithParagraphBreak() ? end - 1 : end);
}

int32_t QSSPSelectionRange::GetElementTypeAtStart() const {
    return TypeAt(mSelection.mRange.start);
}

int32_t QSSPSelectionRange::GetElementTypeAfterEnd() const {
    // The end's paragraph ends with its return, so its end is where the next one starts.
    const QSGenericRange<int> last = mSelection.GetEndParagraphRange();
    return last.end >= Text().GetTextLength() ? 0 : TypeAt(last.end);
}

bool QSSPSelectionRange::StartMayLeadIntoDialogue() const {
    const int32_t type = GetElementTypeAtStart();
    return (type == QSElement::kCharacter && !mSelection.StartsWithParagraphBreak()) ||
           type == QSElement::kParenthetical;
}

void QSSPSelectionRange::TrimForDeletion() {
    if (mSelection.EndsWithParagraphBreak())
        return;
    const int32_t atEnd = GetElementTypeAtEnd();
    if (atEnd == QSElement::kDialogue) {
        if (StartMayLeadIntoDialogue())
            ApplyDialogueRule();
    } else if (atEnd == QSElement::kParenthetical) {
        ApplyParentheticalRule();
    }
}

// Paragraph ranges include their return. Take a cue "BOB" at 0 to 4 and dialogue "Hello there" at
// 4 to 16: a selection 0 to 9 starts at an edge and becomes 4 to 9, so the cue stays. A selection
// 1 to 9 starts inside the cue: the dialogue from 4 up to the resolved end is removed here, and 1
// to 3 is left for the key.
void QSSPSelectionRange::ApplyDialogueRule() {
    QSGenericRange<int>& range = mSelection.mRange;
    const QSGenericRange<int> first = mSelection.GetStartParagraphRange();
    const QSGenericRange<int> last = mSelection.GetEndParagraphRange();
    if (range.start == first.start || range.start == first.end - 1) {
        // From an edge of the first paragraph only the part in the last one goes.
        if (range.end < last.end - 1)
            range.start = last.start;
        else if (GetElementTypeAtEnd() == QSElement::kParenthetical)
            range.start = first.end - 1;
        return;
    }
    // From inside the first paragraph: what follows its return goes now, and the key removes
    // the rest of the first paragraph's text.
    QSSPText& text = Text();
    const int end =
        text.ResolveRange(QSSmartExtendRangeSpec(QSRangeSpec(first.end, range.end), false)).end;
    // An opening bracket right behind the first return stays in the text.
    int from = first.end;
    if (GetElementTypeAtEnd() == QSElement::kParenthetical && CharAt(from) == '(')
        ++from;
    if (from < end)
        text.Editing().RemoveTextWithNotices({from, end});
    // The end now lies before the first paragraph's return, so the type asked for next is that of
    // the first paragraph.
    range.end = first.end - 1;
    if (GetElementTypeAtEnd() == QSElement::kParenthetical)
        ApplyParentheticalRule();
}

void QSSPSelectionRange::ApplyParentheticalRule() {
    QSGenericRange<int>& range = mSelection.mRange;
    {
        const QSGenericRange<int> last = mSelection.GetEndParagraphRange();
        // A selection from a cue into a parenthetical goes through the dialogue rule first, if
        // dialogue follows or the selection stops short of the parenthetical's end. That can move
        // the start, so its type is asked for again below.
        if ((GetElementTypeAfterEnd() == QSElement::kDialogue || range.end < last.end - 1) &&
            GetElementTypeAtStart() == QSElement::kCharacter &&
            !mSelection.StartsWithParagraphBreak())
            ApplyDialogueRule();
    }
    if (GetElementTypeAtStart() != QSElement::kParenthetical)
        return;
    const QSGenericRange<int> first = mSelection.GetStartParagraphRange();
    const QSGenericRange<int> last = mSelection.GetEndParagraphRange();
    // A selection that covers the whole first paragraph is kept, brackets included. Otherwise, for
    // "(softly)" at 0 to 9 with its return, 3 to 8 shrinks to 3 to 7 and 0 to 5 becomes 1 to 5.
    if (range.start <= first.start && range.end >= last.end - 1)
        return;
    // The brackets stay.
    if (range.end == last.end - 1 && first.end >= 2 && CharAt(first.end - 2) == ')')
        range.end = last.end - 2;
    if (range.start == first.start && CharAt(first.start) == '(')
        ++range.start;
}
