// The walk back to the cue before a position, with which completion guesses the next speaker.
#include "script/text/QSSPTextTyping.h"

#include "script/elements/QSElement.h"
#include "script/text/QSCharacterElement.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <algorithm>

// Walks back paragraph by paragraph, beginning with the one that holds the position, which may
// itself be the cue. Action and scene headings met before a cue is found are noted in the result.
// Without a cue, the start and name keep their defaults while those notes remain.
QSSPTextTyping::CharacterCue QSSPTextTyping::FindPreviousCharacterCue(int position,
                                                                      bool removeParenthetical) {
    CharacterCue cue;
    if (position < 0 || mText.GetTextLength() <= 0)
        return cue;
    // A position past the end counts as the end of the text.
    int at = std::min(position, mText.GetTextLength());
    // After the paragraph that starts at 0 the offset becomes -1, which ends the walk.
    while (at >= 0) {
        const QSGenericRange<int> paragraph = GetParagraphTextAt(at);
        const int32_t type =
            mText.Elements().GetElementTypeInRange(QSRangeSpec(paragraph.start, paragraph.start));
        if (type == QSElement::kCharacter) {
            const std::string text = mText.GetText(QSRangeSpec(paragraph.start, paragraph.end), 0);
            cue.mStart = paragraph.start;
            cue.mName = removeParenthetical
                            ? QSCharacterElement::GetNameWithoutExtension(text, true)
                            : text;
            return cue;
        }
        if (type == QSElement::kAction)
            cue.mPassedAction = true;
        else if (type == QSElement::kSceneHeading)
            cue.mPassedSceneHeading = true;
        // The paragraph before ends at the return just before this one.
        at = paragraph.start - 1;
    }
    return cue;
}
