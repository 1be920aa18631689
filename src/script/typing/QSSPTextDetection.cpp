// The punctuation that changes a paragraph's element as it is typed: "int." and its kin make a
// scene heading, and a short line ending in a transition word makes a transition at ':'.
#include "script/text/QSSPTextTyping.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "core/strings/QSStringUtils.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "script/typing/QSTextKeyEvent.h"
#include "script/typing/QSTypingUndoActions.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <regex>
#include <string>

namespace {

// Reacts to a typed period or colon by testing the text of the paragraph where the selection
// starts and, on a match, changing its element. HandlePunctuationKey picks the detector by
// character, and its result tells HandleNavigationKey whether the key is used up. A scene heading
// leaves the character for the engine to type, while a transition inserts the colon itself. Both
// detectors finish their tests before they open an undo scope, so a failed match changes nothing.
constexpr int kShortestTransition = 6;
constexpr int kLongestTransition = 16;

// The size test must come first because the subtraction is unsigned: "TO" against " TO" would give
// 2 - 3 and wrap round.
bool EndsWith(const std::string& text, const char* ending) {
    const std::string end(ending);
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Relies on the outline types being numbered without a gap from kOutline1 to kOutlineBody.
bool IsOutlineType(int32_t type) {
    return type >= QSElement::kOutline1 && type <= QSElement::kOutlineBody;
}

} // namespace

bool QSSPTextTyping::HandlePunctuationKey(QSTextKeyEvent& event) {
    if (event.IsCommandDown() || !event.GetKey().IsPlainCharacter())
        return false;
    const QSElement* element = event.GetElement();
    const int32_t type = element ? element->GetType() : QSElement::kInvalid;
    switch (event.GetKey().GetCharacter()) {
    case u'.':
        // The period is typed after the change.
        DetectSceneHeading(type);
        return false;
    case u':':
        // False although the element changed: the colon after "int" still has to be typed.
        if (DetectSceneHeading(type))
            return false;
        return DetectTransition(type, u':');
    default:
        return false;
    }
}

bool QSSPTextTyping::DetectSceneHeading(int32_t type) {
    if (type != QSElement::kAction && !IsOutlineType(type))
        return false;
    // regex_match needs the whole paragraph to match, in either case: "INT" passes, "int house"
    // does not. The typed character is not in the text yet, so the pattern has no punctuation.
    static const std::regex sIntroduction("(int|ext|i\\/e)",
                                          std::regex::ECMAScript | std::regex::icase);
    const QSGenericRange<int> paragraph = GetParagraphTextAt(mText.GetSelection().start);
    if (!std::regex_match(mText.GetText(QSRangeSpec(paragraph.start, paragraph.end), 0),
                          sIntroduction))
        return false;
    const QSUndoRecordingScope recording(mText, QSTypingUndoActions::kElementChange);
    mText.Elements().ApplyElementType(QSElement::kSceneHeading,
                                      qs::textinterface::range::SELECTION);
    // True means that the element changed, not that the key is used up.
    return true;
}

bool QSSPTextTyping::DetectTransition(int32_t type, char16_t character) {
    if (type != QSElement::kSceneHeading && type != QSElement::kAction)
        return false;
    const QSGenericRange<int> paragraph = GetParagraphTextAt(mText.GetSelection().start);
    // The limits count UTF-16 units before the colon: "CUT TO" has 6 and just passes, "SMASH CUT
    // TO BLACK" has 18 and does not.
    if (paragraph.GetLength() < kShortestTransition || paragraph.GetLength() > kLongestTransition)
        return false;
    const std::u16string units = mText.GetText16(QSRangeSpec(paragraph.start, paragraph.end), 0);
    UChar32 first = 0;
    size_t index = 0;
    // Reads a whole code point, so that a letter stored as a surrogate pair is judged as one. The
    // length test above guarantees that there is a unit to read.
    U16_NEXT(units.data(), index, units.size(), first);
    if (!u_isalpha(first))
        return false;
    std::string text = mText.GetText(QSRangeSpec(paragraph.start, paragraph.end), 0);
    QSStringUtils::ToUpper(text);
    // Only the exact text is the opening. Other lines ending in " IN" become ordinary transitions,
    // and the space in each ending keeps "GO INTO" from matching " TO".
    const bool fadeIn = text == "FADE IN";
    if (!fadeIn && !EndsWith(text, " TO") && !EndsWith(text, " IN") && !EndsWith(text, " OUT") &&
        !EndsWith(text, " BLACK"))
        return false;

    const QSUndoRecordingScope recording(mText, QSTypingUndoActions::kTransition);
    mText.InsertText16(std::u16string(1, character), qs::textinterface::range::SELECTION, false,
                       false);
    const QSElementList* elements = mText.GetElementList();
    const QSElement* transition = elements ? elements->GetTransition() : nullptr;
    if (fadeIn) {
        // The opening stays action, dressed as a transition; the scene follows it.
        mText.Elements().ApplyElementType(QSElement::kAction, qs::textinterface::range::SELECTION);
        if (transition) {
            // Measured again because the colon has lengthened the paragraph: "FADE IN" now has 8
            // units, and the style must cover them all.
            const QSGenericRange<int> line = GetParagraphTextAt(mText.GetSelection().start);
            mText.SetFontSpec(QSFontDesc::MakeExactStyle(
                                  static_cast<int32_t>(transition->GetFontSpec().GetStyle())),
                              QSRangeSpec(line.start, line.end), true);
        }
    } else {
        mText.Elements().ApplyElementType(QSElement::kTransition,
                                          qs::textinterface::range::SELECTION);
    }
    // The next paragraph is the one that follows a transition, also after "FADE IN", whose own
    // element is action. Without a transition element no paragraph is started.
    if (transition)
        StartNextElementParagraph(transition);
    return true;
}
