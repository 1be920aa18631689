// Where a script scrap's paragraphs go when they are pasted into a script text: the breaks the
// pasted paragraphs need, the speaker's cue of pasted dialogue, and the offset at which the
// scrap's text is then inserted.
#include "script/scrap/QSSPScrapText.h"

#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

namespace {

using Range = QSGenericRange<int>;

// The range stops before the paragraph's return, which is why the code below takes end + 1 as the
// start of the next paragraph.
Range ParagraphAt(QSSPText& text, int offset) {
    return text.ResolveRange(
        QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText, QSRangeSpec(offset)));
}

int32_t TypeAt(QSSPText& text, int offset) {
    return text.Elements().GetElementTypeInRange(QSRangeSpec(offset));
}

void InsertAt(QSSPText& text, const std::string& characters, int offset) {
    text.InsertText(characters, QSRangeSpec(offset), true, false);
}

// Text offsets count UTF-16 units, not bytes: an accented letter can take two bytes in UTF-8 and
// still be one unit.
int Units(const std::string& text) {
    return static_cast<int>(QSStringUtils::ToUTF16(text).size());
}

void MakeCharacter(QSSPText& text, int offset) {
    if (QSElementList* elements = text.GetElementList())
        text.Elements().ChangeElement(elements->GetCharacter(), QSRangeSpec(offset), false);
}

// The cue of the paragraph at the offset when it is one, else the speaker found backwards from
// before it, as a Character paragraph after the break at offset + 1; nothing without a speaker.
void InsertSpeakerCueAfter(QSSPText& text, int offset) {
    const Range paragraph = ParagraphAt(text, offset);
    std::string name;
    if (TypeAt(text, paragraph.start) == QSElement::kCharacter)
        name = QSStringUtils::RemoveParenthetical(text.GetText(QSRangeSpec(paragraph), 0));
    else if (text.GetScript() && paragraph.start > 0)
        name = text.GetScript()->FindSpeaker(QSPositionSpec(paragraph.start - 1), true).mName;
    if (name.empty())
        return;
    // The callers have just put returns at the offset, so the name goes in behind the first of
    // them and the place for the scrap stays free in front of the cue.
    InsertAt(text, name, offset + 1);
    MakeCharacter(text, offset + 1);
}

} // namespace

// Makes room in the target for the scrap and returns the offset at which to insert it. The choice
// rests on the element type at p, read before any edit, and on the type of the scrap's first
// paragraph. Both texts can change here: the target gains breaks and cues, and the scrap can lose
// its last return or its own cue.
int QSSPScrapText::PreparePastePosition(QSSPText& target, int p) {
    const int32_t t = TypeAt(target, p);
    QSSmartCopyPasteState& state = State();
    if (state.mParagraphAwarePaste && state.mEndsWithReturn && GetText()) {
        const int length = GetText()->QSRozavWrapper::GetTextLength();
        if (length > 0)
            GetText()->Editing().RemoveText(QSRangeSpec(length - 1, length));
        // Cleared along with the return, so that a second call does not cut another character off
        // the scrap.
        state.mEndsWithReturn = false;
    }
    // Measured after the cut above, so that it is the end of the text that will really be pasted.
    const int scrapEnd = GetText() ? GetText()->QSRozavWrapper::GetTextLength() : 0;
    const auto firstIs = [&](int32_t type) {
        return ParagraphHasElementType(QSPositionSpec(0), type);
    };
    const bool firstIsCue = firstIs(QSElement::kCharacter);
    const bool firstIsParenthetical = firstIs(QSElement::kParenthetical);
    const bool firstIsDialogue = firstIs(QSElement::kDialogue);
    const bool firstIsSpeech = firstIsCue || firstIsParenthetical || firstIsDialogue;
    const auto base = [&](int at) { return QSRozavScrapText::PrepareInsertionPoint(target, at); };

    switch (t) {
    case QSElement::kCharacter: {
        const Range paragraph = ParagraphAt(target, p);
        // The start of the paragraph after the cue. Offsets worked out here stay right after a
        // break is put in at the cue's end: with a cue at 40 to 44, a return inserted at 44 leaves
        // an empty paragraph at 45, which is n.
        const int n = paragraph.end + 1;
        const bool dialogueNext = TypeAt(target, n) == QSElement::kDialogue;
        const bool parentheticalNext = TypeAt(target, n) == QSElement::kParenthetical;
        if (firstIsSpeech) {
            // Speech pasted in front of a cue needs a cue of its own, or it would have no speaker;
            // a scrap that begins with one needs just the break.
            if (p == paragraph.start) {
                if (firstIsCue) {
                    base(p);
                    return p;
                }
                return InsertSpeakerCue(target, p);
            }
            // Dialogue pasted before dialogue under the same cue runs into it, so no break is
            // made.
            if (!(dialogueNext && firstIsDialogue))
                base(paragraph.end);
            return n;
        }
        if (!dialogueNext && !parentheticalNext) {
            InsertAt(target, "\r", paragraph.end);
            return n;
        }
        if (p == paragraph.start) {
            base(p);
            return p;
        }
        // The scrap would part the cue from its speech. Two returns at n leave an empty paragraph
        // for the scrap and one behind it, where the speaker's name is repeated for the speech
        // that follows.
        InsertAt(target, "\r\r", n);
        InsertSpeakerCueAfter(target, n);
        return n;
    }
    case QSElement::kParenthetical: {
        const Range paragraph = ParagraphAt(target, p);
        if (paragraph.start < p) {
            const int n = paragraph.end + 1;
            // The same split as under a cue: what is pasted is not speech, so the dialogue after
            // it gets its speaker's name again.
            if (TypeAt(target, n) == QSElement::kDialogue && !firstIsSpeech) {
                InsertAt(target, "\r\r", n);
                InsertSpeakerCueAfter(target, n);
                return n;
            }
            if (!firstIsDialogue)
                InsertAt(target, "\r", paragraph.end);
            return n;
        }
        const int r = base(p);
        if (firstIsDialogue || firstIsParenthetical)
            return r;
        const Range selection = target.GetSelection();
        const Range selectedParagraph = ParagraphAt(target, selection.start);
        if (!(selection.start == selectedParagraph.start && firstIsCue)) {
            target.InsertText("\r", QSRangeSpec(selection), true, false);
            InsertSpeakerCueAfter(target, r);
        }
        return r;
    }
    case QSElement::kDialogue: {
        // Dialogue within dialogue joins the paragraph at p without a break.
        if (firstIsDialogue)
            return p;
        const Range paragraph = ParagraphAt(target, p);
        const int r = base(p);
        if (firstIsParenthetical || firstIsCue)
            return r;
        // Pasting at the very end of the speech leaves nothing behind that needs a speaker, unless
        // a parenthetical follows. Elsewhere the rest of the speech gets a cue after the scrap.
        if (p != paragraph.end || TypeAt(target, paragraph.end + 2) == QSElement::kParenthetical) {
            InsertAt(target, "\r", r);
            // Saved before the cue goes in and set again afterwards, so that the inserted name
            // does not move the selection.
            const Range selection = target.GetSelection();
            if (paragraph.start < r && r < paragraph.end)
                InsertAt(target, "\r", r);
            InsertSpeakerCueAfter(target, r);
            target.Selection().SetSelection(QSRangeSpec(selection), false);
        }
        return r;
    }
    default:
        break;
    }
    // Reached for target elements other than cue, parenthetical and dialogue. A scrap that carries
    // a speaker's name brings it along as a cue.
    if (!GetSpeakerName().empty())
        return InsertSpeakerCue(target, p);
    const bool lastIsDialogue =
        ParagraphHasElementType(QSPositionSpec(scrapEnd), QSElement::kDialogue);
    if (!state.mEndsAtParagraphEnd && lastIsDialogue) {
        if (state.mStartsAtParagraphStart && firstIsCue && state.mEndsWithReturn) {
            InsertAt(target, "\r\r", p);
            return p;
        }
        if (!state.mStartsAtParagraphStart && !firstIsCue) {
            InsertAt(target, "\r", p);
            return p;
        }
        return base(p);
    }
    // Part of an action paragraph pasted into action joins it at p; a whole paragraph goes on to
    // the base class's rule.
    if (firstIs(QSElement::kAction) &&
        !(state.mStartsAtParagraphStart && state.mEndsAtParagraphEnd) && t == QSElement::kAction)
        return p;
    return base(p);
}

// Writes the scrap's speaker as a cue at p and returns where the scrap's text goes after it.
int QSSPScrapText::InsertSpeakerCue(QSSPText& target, int p) {
    const int length = Units(GetSpeakerName());
    if (StartsWithReturn()) {
        InsertAt(target, "\r\r", p);
        InsertAt(target, GetSpeakerName(), p + 1);
        MakeCharacter(target, p + 1);
        // The scrap's own first return will end the cue, so the offset is right behind the name:
        // with p at 100 and a name of 4 units, the name fills 101 to 105 and the scrap goes in at
        // 105.
        return p + 1 + length;
    }
    if (ParagraphHasElementType(QSPositionSpec(0), QSElement::kCharacter) && GetText()) {
        const Range cue = GetText()->ResolveRange(
            QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph, QSRangeSpec(0)));
        // The scrap's own cue goes, return included, so that the speaker is not named twice.
        GetText()->Editing().RemoveText(QSRangeSpec(cue));
    }
    // Read before the insertions below, which can move the paragraph's start.
    const int ps = ParagraphAt(target, p).start;
    QSRozavScrapText::PrepareInsertionPoint(target, p);
    InsertAt(target, "\r", p);
    // At a paragraph's start the name goes in front of the new return, which then ends the cue.
    // Further in, the return first closes the text before p and the name follows it.
    const int q = ps == p ? p : p + 1;
    InsertAt(target, GetSpeakerName(), q);
    MakeCharacter(target, q);
    // One past the return behind the name: with q at 100 and 4 units, the scrap goes in at 105.
    return q + length + 1;
}
