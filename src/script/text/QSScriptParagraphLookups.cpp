/*
 * Steps backward through the script text a paragraph at a time, judging each paragraph by the
 * element type at its start, until a visitor picks a start or gives up. The cue search is such a
 * visitor. The other two functions read a paragraph's text and compare a cue's ending with a mark.
 * Nothing is kept between calls.
 */
#include "script/text/QSScriptParagraphLookups.h"

#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"

namespace {

int32_t TypeAt(QSSPText& text, int offset) {
    return text.Elements().GetElementTypeInRange(QSRangeSpec(offset, offset));
}

// Visits the paragraphs from the one that holds the offset back to the first, until the visitor
// answers a start.
template <typename Visitor> std::optional<int> WalkBack(QSSPText& text, int offset, Visitor visit) {
    // A negative offset skips the loop and answers none.
    for (int at = offset; at >= 0;) {
        const QSGenericRange<int> paragraph = text.GetParagraphRange(at);
        bool stop = false;
        if (const std::optional<int> found =
                visit(paragraph.start, TypeAt(text, paragraph.start), stop))
            return found;
        if (stop || paragraph.start <= 0)
            break;
        // One before the start lies in the paragraph above: from 40–55 the next look is at 39.
        at = paragraph.start - 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> QSFindCueOfSpeech(QSSPText& text, int offset) {
    return WalkBack(text, offset, [](int start, int32_t type, bool& stop) -> std::optional<int> {
        // An offset inside the cue itself finds that cue on the first visit.
        if (type == QSElement::kCharacter)
            return start;
        stop = type != QSElement::kParenthetical && type != QSElement::kDialogue;
        return std::nullopt;
    });
}

std::string QSParagraphTextOf(QSSPText& text, const QSGenericRange<int>& paragraph) {
    std::string value = text.GetText(QSRangeSpec(paragraph.start, paragraph.end), 0);
    // Loops so that a pair goes whole: "JOHN\r\n" gives "JOHN".
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n'))
        value.pop_back();
    return value;
}

bool QSCueEndsInMark(const std::string& cue, const std::string& mark) {
    std::string ending = QSStringUtils::GetParenthetical(cue);
    std::string straightMark = mark;
    QSStringUtils::StraightenQuotes(ending);
    QSStringUtils::StraightenQuotes(straightMark);
    // An empty ending never matches, not even an empty mark.
    return !ending.empty() && QSStringUtils::EqualsNoCase(ending, straightMark);
}
