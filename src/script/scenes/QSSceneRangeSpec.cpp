/*
 * Finds a scene by stepping over whole paragraphs and asking for each one's element type. GetRange
 * first goes back from the inner position to a heading, then forward from that start to the end,
 * so the end depends on the scene's start and not on the position asked about.
 */
#include "script/scenes/QSSceneRangeSpec.h"

#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"

#include <algorithm>

namespace {

int32_t TypeOfParagraphAt(QSSPText& text, int offset) {
    return text.Elements().GetElementTypeInRange(QSRangeSpec(offset, offset));
}

} // namespace

int QSFindSceneHeadingStart(QSSPText& text, int offset) {
    int at = offset;
    while (true) {
        const QSGenericRange<int> paragraph = text.GetParagraphRange(at);
        if (TypeOfParagraphAt(text, paragraph.start) == QSElement::kSceneHeading)
            return paragraph.start;
        if (paragraph.start <= 0)
            return -1;
        // One before the paragraph's start lies in the paragraph above, so each round moves back
        // by one paragraph until the text's start.
        at = paragraph.start - 1;
    }
}

QSGenericRange<int> QSSceneRangeSpec::GetRange(QSRangeSpecAccessor& accessor) const {
    auto* text = dynamic_cast<QSSPText*>(&accessor);
    const QSGenericRange<int> inner = ResolveInner(accessor);
    if (text == nullptr || inner.start < 0 || inner.start > text->GetTextLength())
        return QSGenericRange<int>();
    const int start = FindStartOfRange(*text, inner.start);
    return QSGenericRange<int>(start, FindEndOfRange(*text, start));
}

int QSSceneRangeSpec::FindStartOfRange(QSSPText& text, int offset) const {
    return std::max(QSFindSceneHeadingStart(text, offset), 0);
}

int QSSceneRangeSpec::FindEndOfRange(QSSPText& text, int start) const {
    const int length = text.GetTextLength();
    // The search begins after the first paragraph; otherwise the scene's own heading would end it
    // at once.
    int at = text.GetParagraphRange(start).end;
    while (at < length) {
        const int32_t type = TypeOfParagraphAt(text, at);
        if (type == QSElement::kSceneHeading || (mStopAtActBreak && type == QSElement::kEndOfAct))
            return at;
        const int next = text.GetParagraphRange(at).end;
        // A paragraph that does not advance would loop forever, so the scene then runs to the
        // text's end.
        if (next <= at)
            break;
        at = next;
    }
    return length;
}
