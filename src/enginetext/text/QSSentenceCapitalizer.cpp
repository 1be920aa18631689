/*
 * Runs a small state machine over typed characters and capitalises a letter in place, in both the
 * character and its key, when the marks and spaces before it have ended a sentence. Each instance
 * keeps a state and a buffer of recent characters, so characters must be fed in typing order, with
 * Reset when that order breaks. After a period and one space, the buffer's first word is looked up
 * in an abbreviation list shared by all instances, which the constructor loads when it is empty.
 */
#include "enginetext/text/QSSentenceCapitalizer.h"

#include "core/events/QSKey.h"
#include "core/strings/QSString.h"
#include "core/strings/QSStringUtils.h"
#include "engine/utility/PgEnginePlatformServices.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <vector>

const QSStringResourceID kQSCapitalizerAbbreviations("Quillstone", 500);

namespace {

// Typing "end. t" goes from kInSentence to kAfterPeriod at the period, to kAfterPeriodAndSpace at
// the space, and back to kInSentence at the letter, which is capitalised.
enum State : int32_t {
    kInSentence = 0,
    kAfterWord = 1,
    kAfterPeriod = 2,
    kAfterEndAndSpaces = 3,
    kAfterTwoPeriods = 4,
    kUnusedState = 5,
    kAfterPeriodAndSpace = 6,
    kAfterMark = 7
};

std::vector<std::u16string>& Abbreviations() {
    // A plain static: a cache of the string table's list, loaded by the first capitalizer.
    static std::vector<std::u16string> words;
    return words;
}

bool IsLower(uint16_t character) {
    return u_islower(character);
}

bool IsWordPeriod(uint16_t character, bool periodsInWords) {
    return periodsInWords && character == u'.';
}

// Periods count as part of a word on request, so "e.g." is one word with the flag and ends after
// "e" without it.
bool EndsWord(uint16_t character, bool periodsInWords) {
    return u_isUWhiteSpace(character) ||
           (u_ispunct(character) && !IsWordPeriod(character, periodsInWords));
}

} // namespace

QSSentenceCapitalizer::QSSentenceCapitalizer() {
    if (Abbreviations().empty())
        LoadAbbreviations();
}

void QSSentenceCapitalizer::LoadAbbreviations() {
    const std::u16string list =
        QSStringUtils::ToU16String(QSString(kQSCapitalizerAbbreviations).Data());
    std::u16string word;
    for (const char16_t unit : list) {
        if (u_isUWhiteSpace(unit)) {
            if (!word.empty())
                Abbreviations().push_back(std::move(word));
            // A moved-from string has no specified content, so it is emptied before the next word
            // is built.
            word.clear();
        } else {
            word.push_back(unit);
        }
    }
    // The last word has no white space after it when the list ends without any.
    if (!word.empty())
        Abbreviations().push_back(std::move(word));
}

void QSSentenceCapitalizer::Reset() {
    mState = kInSentence;
    mBuffer.clear();
}

void QSSentenceCapitalizer::AddCharacter(QSKey& key, uint16_t& character) {
    // Stored before the state is looked at, so the buffer ends with the character being judged.
    mBuffer.push_back(static_cast<char16_t>(character));
    const bool space = character == u' ';
    // The buffer holds only the word being typed, so that the list is asked about the word
    // before the period and not about the first word of the sentence.
    const auto startWord = [this, character] {
        // The character was captured by value before any change, so after capitalising "t" the
        // caller gets "T" while the buffer keeps "t". The abbreviation lookup ignores case.
        mBuffer.assign(1, static_cast<char16_t>(character));
    };
    const auto capitalise = [&] {
        character = PgEngineUpperChar(character);
        key = QSKey(character, 0);
        startWord();
    };
    switch (mState) {
    case kInSentence:
        if (character == u'!' || character == u'?')
            mState = kAfterMark;
        else if (character == u'.')
            mState = kAfterPeriod;
        else if (space)
            mBuffer.clear();
        break;
    case kAfterWord:
        if (space)
            mState = kInSentence;
        break;
    // Other characters leave the state alone, so a quotation mark between the period and the space
    // does not stop the sentence from ending.
    case kAfterPeriod:
        if (character == u'.')
            mState = kAfterTwoPeriods;
        else if (space)
            mState = kAfterPeriodAndSpace;
        break;
    case kAfterEndAndSpaces:
        if (space)
            break;
        mState = kInSentence;
        if (IsLower(character))
            capitalise();
        else
            startWord();
        break;
    case kAfterTwoPeriods:
        // An ellipsis ends no sentence.
        if (character == u'.')
            mBuffer.clear();
        mState = kInSentence;
        break;
    case kAfterPeriodAndSpace:
        if (space) {
            // A second space skips the abbreviation list: after "Mr." and two spaces, a lower-case
            // letter is capitalised.
            mState = kAfterEndAndSpaces;
            break;
        }
        mState = kInSentence;
        // For "Mr. s" the buffer's first word is "Mr.", so with that title listed the "s" stays
        // small.
        if (IsLower(character) && !IsAbbreviation(mBuffer))
            capitalise();
        else
            startWord();
        break;
    case kAfterMark:
        // One space is enough after an exclamation or question mark, as no abbreviation has to be
        // ruled out.
        if (space)
            mState = kAfterEndAndSpaces;
        break;
    default:
        mState = kInSentence;
        break;
    }
}

bool QSSentenceCapitalizer::IsAbbreviation(const std::u16string& buffer) {
    const auto [start, end] = GetWordBounds(buffer, 0, true);
    if (start >= end)
        return false;
    // Both strings alias existing memory without copying it, so the buffer and the list must stay
    // unchanged during the comparison.
    const icu::UnicodeString word(false, buffer.data() + start, end - start);
    for (const std::u16string& listed : Abbreviations()) {
        const icu::UnicodeString other(false, listed.data(), static_cast<int32_t>(listed.size()));
        if (word.caseCompare(other, U_FOLD_CASE_DEFAULT) == 0)
            return true;
    }
    return false;
}

// Steps back from the unit before the position to the word's edge, then forward over anything that
// cannot begin a word. In "to be", position 4 starts at 3, backs up to the space at 2, moves on to
// 3 and answers (3,5).
std::pair<int, int> QSSentenceCapitalizer::GetWordBounds(const std::u16string& text, int position,
                                                         bool periodsInWords) {
    const int length = static_cast<int>(text.size());
    int start = std::clamp(position - 1, 0, length);
    while (start > 0 && start < length && !EndsWord(text[start], periodsInWords))
        --start;
    while (start < length && !u_isalnum(text[start]) && !IsWordPeriod(text[start], periodsInWords))
        ++start;
    if (start >= length)
        return {length, length};
    int end = start;
    while (end < length && !EndsWord(text[end], periodsInWords))
        ++end;
    return {start, end};
}
