/*
 * Splits a character cue at four offsets into its name, extension and CONT'D mark. Parse sets the
 * offsets once, during construction, from the text and the script's lists; the part methods and
 * getters only read them, so an element describes the cue as it was then. The static functions
 * need no element: they read a cue paragraph as a string, or cut such a string at its parentheses
 * without the lists.
 */
#include "script/text/QSCharacterElement.h"

#include "script/continueds/QSMoreContinued.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <algorithm>
#include <vector>

namespace {

using Text = QSTextElement::Text;

bool IsBlank(unsigned short unit) {
    return unit == u'\t' || unit == u'\r' || unit == u' ';
}

std::string UpperUTF8(Text text) {
    QSStringUtils::ToUpper(text);
    return QSStringUtils::FromUTF16(text.data(), static_cast<int>(text.size()));
}

// Whether the cue, upper-cased, is part of a listed character's upper-cased name: the writer is
// typing a name the script knows. An empty cue is part of every name but an empty one.
bool IsTypingAListedName(Text cue, const std::vector<QSCharacter>& characters) {
    QSStringUtils::ToUpper(cue);
    // One comparison rejects both a miss, as npos is larger than any size, and an empty name,
    // where an empty cue is found at 0 but 0 is not below 0.
    return std::any_of(characters.begin(), characters.end(), [&cue](const QSCharacter& character) {
        Text name = QSStringUtils::ToUTF16(character.GetName());
        QSStringUtils::ToUpper(name);
        return name.find(cue) < name.size();
    });
}

// Whether the cue, as typed, is part of a listed extension; an empty cue is part of any.
bool IsTypingAListedExtension(const Text& cue,
                              const std::vector<QSRavuzArazListItem>& extensions) {
    // Case counts here, unlike for names: "(V.O" is part of "(V.O.)", "(v.o" is not. With no
    // extensions listed the answer is false even for an empty cue.
    return std::any_of(extensions.begin(), extensions.end(),
                       [&cue](const QSRavuzArazListItem& item) {
                           return cue.empty() || item.GetText16().find(cue) != Text::npos;
                       });
}

} // namespace

QSCharacterElement::QSCharacterElement(QSSPText& text) : QSTextElement(text) {
    Parse();
}

// The cases go from a half-typed cue to a complete one, and the first that fits wins. Offsets a
// case does not set keep their initial 0.
void QSCharacterElement::Parse() {
    const QSRavuzArazLists& lists = mScriptText->GetTextData().GetRavuzArazLists();
    const std::vector<QSRavuzArazListItem>& extensions = lists.mExtensions;
    const Text continued = QSStringUtils::ToUTF16(
        mScriptText->BreakSettings().GetMoreContinued().GetDialogueContinuedText());
    const int n = GetLength();

    // All offsets at the end make the whole text the name: "SAM" typed on the way to a listed
    // "SAMANTHA" puts them at 3.
    if (IsTypingAListedName(mText, lists.mCharacters)) {
        mExtensionStart = mExtensionEnd = mContinuedStart = mContinuedEnd = n;
    } else if (IsTypingAListedExtension(mText, extensions)) {
        // The extension starts at the untouched 0, so the whole text is extension and the name is
        // empty.
        mExtensionEnd = mContinuedStart = mContinuedEnd = n;
    } else if (mText == continued) {
        // The mark's start stays 0, so it covers the whole text. This keeps the search for "("
        // below from taking the mark's own parenthesis for an extension.
        mExtensionStart = mExtensionEnd = mContinuedEnd = n;
    } else {
        // In "SAM (V.O.) (CONT'D)", 19 units long, a mark "(CONT'D)" is found at 11 and a listed
        // "(V.O.)" at 4, so the extension is 4 to 10 and the mark 11 to 19.
        mContinuedStart = mContinuedEnd = n;
        // An empty mark would be found at 0 and leave no room for a name, so it counts as absent.
        const size_t mark = continued.empty() ? Text::npos : mText.find(continued);
        if (mark != Text::npos)
            mContinuedStart = static_cast<int>(mark);
        mExtensionStart = mExtensionEnd = mContinuedStart;
        for (const QSRavuzArazListItem& item : extensions) {
            const Text& extension = item.GetText16();
            // The mark may itself be listed as an extension; without this it could be taken for
            // the extension.
            if (extension == continued)
                continue;
            // The first listed extension that occurs in the cue wins, wherever it stands in the
            // text.
            const size_t found = mText.find(extension);
            if (found == Text::npos)
                continue;
            mExtensionStart = static_cast<int>(found);
            mExtensionEnd = static_cast<int>(found + extension.size());
            break;
        }
    }

    // An extension no list knows starts at a "(" outside the CONT'D mark.
    if (mExtensionStart >= mExtensionEnd) {
        // In "SAM (ON TV) (CONT'D)" with "(ON TV)" unlisted, both extension offsets stand at the
        // mark, 12. The "(" at 4 becomes the start, and the end steps back over the blank to 11.
        const size_t open = mText.find(u'(');
        const int at = static_cast<int>(open);
        if (open != Text::npos && (at < mContinuedStart || at > mContinuedEnd)) {
            mExtensionStart = at;
            while (mExtensionEnd > 0 && mText[static_cast<size_t>(mExtensionEnd - 1)] == u' ')
                --mExtensionEnd;
        }
    }
}

bool QSCharacterElement::IsAtPartEnd(int position) const {
    // The first test also protects the index: an end above the start is at least 1.
    if (mExtensionStart < mExtensionEnd &&
        mText[static_cast<size_t>(mExtensionEnd - 1)] == u')')
        return false;
    return position == mExtensionEnd;
}

// The extension's start still belongs to the name, as the caret there stands behind it. Positions
// in the CONT'D mark count as extension.
int QSCharacterElement::GetPartAt(int position) const {
    return position > mExtensionStart ? kCharacterExtension : kCharacterName;
}

int QSCharacterElement::GetPartEnd(int position, bool keepTrailingSpaces) const {
    // For "SAM (V.O.) (CONT'D)", position 2 gives 4, position 7 gives 11 and position 15 gives 19;
    // without trailing blanks the first two become 3 and 10.
    const int end = position <= mExtensionStart    ? mExtensionStart
                    : position <= mContinuedStart ? mContinuedStart
                                                  : GetLength();
    return keepTrailingSpaces ? end : SkipTrailingSpaces(end);
}

int QSCharacterElement::GetNextPart(int) const {
    return kCharacterExtension;
}

std::string QSCharacterElement::GetName() const {
    size_t end = static_cast<size_t>(mExtensionStart);
    while (end > 0 && IsBlank(mText[end - 1]))
        --end;
    size_t start = 0;
    // Stopping at the end makes a name of blanks only come out empty.
    while (start < end && IsBlank(mText[start]))
        ++start;
    return UpperUTF8(mText.substr(start, end - start));
}

std::string QSCharacterElement::GetExtension() const {
    // The larger offset keeps the unsigned length below from wrapping around when there is no
    // extension.
    size_t end = static_cast<size_t>(std::max(mExtensionEnd, mExtensionStart));
    while (end > static_cast<size_t>(mExtensionStart) && IsBlank(mText[end - 1]))
        --end;
    const Text extension = mText.substr(static_cast<size_t>(mExtensionStart),
                                        end - static_cast<size_t>(mExtensionStart));
    return UpperUTF8(extension);
}

QSGenericRange<int> QSCharacterElement::GetNameRange() const {
    return QSGenericRange<int>(0, SkipTrailingSpaces(mExtensionStart));
}

std::string QSCharacterElement::ReadCue(QSRozavText& text, const QSGenericRange<int>& paragraph) {
    std::string cue = text.GetText(QSRangeSpec(paragraph.start, paragraph.end),
                                   QSTextInterface::kRemoveDeletions);
    // The deletions leave as many blanks at the end as they held.
    while (!cue.empty() && cue.back() == ' ')
        cue.pop_back();
    return cue;
}

std::string QSCharacterElement::ReadCueAt(QSRozavText& text, int offset) {
    return ReadCue(text, text.ResolveRange(QSParagraphRangeSpec(
                             QSParagraphRangeSpec::kParagraphText, QSRangeSpec(offset, offset))));
}

std::string QSCharacterElement::GetNameWithoutExtension(const std::string& text,
                                                        bool trimTrailing) {
    // Without a "(" the search gives npos, and the whole string is the name.
    return TrimText(text.substr(0, text.find('(')), trimTrailing);
}

std::string QSCharacterElement::ExtractExtension(const std::string& text, bool trimTrailing) {
    // The last "(" counts here, but the first one for the name: "SAM (V.O.) (CONT'D)" gives
    // "(CONT'D)" here and "SAM" there, and "(V.O.)" is in neither.
    const size_t open = text.rfind('(');
    if (open == std::string::npos)
        return {};
    return TrimText(text.substr(open), trimTrailing);
}
