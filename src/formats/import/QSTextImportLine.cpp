/*
 * Turns one line of text into the features by which it is classified. Analyse keeps the line as
 * read, measures its indent, trims it into mText, lets TakeSceneNumbers cut the numbers off and
 * reads the other features from what is left. The order matters: capitals, words and final
 * punctuation are judged without the scene numbers. Indent and word count are added to what the
 * object already holds, so each line needs a fresh object.
 */
#include "formats/import/QSTextImportLine.h"

#include "core/strings/QSStringUtils.h"
#include "formats/import/QSTextImportSeparators.h"
#include "script/elements/QSElement.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstdlib>

namespace {

bool IsTrimmed(char16_t c) {
    return c == u'\t' || c == u'\r' || c == u' ';
}

std::u16string TrimmedOf(const std::u16string& text, bool (*trimmed)(char16_t)) {
    size_t start = 0;
    size_t end = text.size();
    while (start < end && trimmed(text[start]))
        ++start;
    while (end > start && trimmed(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

bool IsIcuWhitespace(char16_t c) {
    return u_isUWhiteSpace(c) != 0;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Digits (one at least), up to two letters and up to one full stop, six characters at most; a
// number without letters goes up to 999.
bool IsSceneNumber(const std::u16string& word) {
    if (word.empty() || word.size() > 6)
        return false;
    int digits = 0;
    int letters = 0;
    int others = 0;
    for (const char16_t c : word) {
        if (IsDigit(c))
            ++digits;
        else if (IsAsciiLetter(c))
            ++letters;
        else if (c == u'.')
            ++others;
        else
            return false;
    }
    if (digits == 0 || letters > 2 || others > 1)
        return false;
    // strtol stops at the full stop, so "999.99" counts as 999 and passes while "1000" fails. With
    // a letter there is no such limit: "1234AB" passes.
    if (letters == 0) {
        const std::string ascii = QSStringUtils::FromU16String(word);
        if (std::strtol(ascii.c_str(), nullptr, 10) > 999)
            return false;
    }
    return true;
}

// Looks at single UTF-16 units: a character stored as a surrogate pair counts as no letter.
bool IsLetter(char16_t c) {
    return u_isalpha(c) != 0;
}

bool IsUpper(char16_t c) {
    return u_isupper(c) != 0;
}

} // namespace

void QSTextImportLine::Analyse(const std::string& read, bool pdfLayout,
                               const QSTextImportSeparators& separators) {
    mRead = read;
    if (read.empty()) {
        mType = QSElement::kSceneHeading;
        return;
    }
    const std::u16string text = QSStringUtils::ToU16String(read);
    // Characters that do not print are passed over without adding to the indent; the first other
    // printable one ends it.
    for (const char16_t c : text) {
        if (c == u' ' || c == u'\t')
            ++mIndent;
        else if (u_isprint(c))
            break;
    }
    mText = TrimmedOf(text, IsTrimmed);
    TakeSceneNumbers(pdfLayout);
    // ReadFeatures takes the first and last character of mText, so it must not get an empty one,
    // as a number alone leaves in the PDF layout.
    if (!mText.empty())
        ReadFeatures(separators);
}

void QSTextImportLine::TakeSceneNumbers(bool pdfLayout) {
    // The layout may put a scene's numbers on lines of their own, left and right of its heading.
    if (pdfLayout && IsSceneNumber(mText)) {
        mSceneNumber = QSStringUtils::FromU16String(mText);
        mHasSceneNumber = true;
        mText.clear();
        return;
    }
    const size_t space = mText.find(u' ');
    if (space == std::u16string::npos)
        return;
    const std::u16string number = mText.substr(0, space);
    // The length keeps the two numbers from overlapping. "12 12" just passes with 5 characters,
    // but has nothing between its numbers and is turned down below.
    if (!IsSceneNumber(number) || mText.size() < 2 * number.size() + 1 ||
        !mText.ends_with(number))
        return;
    // The same number, not one that only ends like it.
    const size_t last = mText.size() - number.size();
    if (!IsIcuWhitespace(mText[last - 1]))
        return;
    const std::u16string between =
        TrimmedOf(mText.substr(number.size(), last - number.size()), IsIcuWhitespace);
    bool lower = false;
    bool letterOrDigit = false;
    for (const char16_t c : between) {
        lower = lower || u_islower(c);
        letterOrDigit = letterOrDigit || IsLetter(c) || IsDigit(c);
    }
    // A scene heading is expected in capitals: "2 men and 2" keeps its numbers because of the
    // lower case between them.
    if (lower || !letterOrDigit)
        return;
    // In plain text mRead keeps both numbers, since the line's type is not known yet. Append cuts
    // them off if it becomes a scene heading; any other line is output with them.
    mText = between;
    mSceneNumber = QSStringUtils::FromU16String(number);
    mHasSceneNumber = true;
    mSceneNumberAtBothEnds = true;
    // A PDF's line holds the numbers in both margins of the heading it prints: the heading
    // alone is the line's text.
    if (pdfLayout)
        mRead = QSStringUtils::FromU16String(between);
}

void QSTextImportLine::ReadFeatures(const QSTextImportSeparators& separators) {
    const std::u16string& text = mText;
    mHasOpenParen = text.find(u'(') != std::u16string::npos;
    mStartsWithOpenParen = text.front() == u'(';
    mHasCloseParen = text.find(u')') != std::u16string::npos;
    mEndsWithCloseParen = text.back() == u')';
    mEndsWithPunctuation = text.back() == u'.' || text.back() == u'!' || text.back() == u'?';
    mEndsWithUpper = IsUpper(text.back());

    // A cue's extension in parentheses may be in lower case: "JOHN (cont'd)".
    size_t examined = text.size();
    // For "JOHN (cont'd)" the first 5 characters are examined. Without an opening parenthesis find
    // gives npos, and the minimum leaves out just the closing one.
    if (mEndsWithCloseParen && !mStartsWithOpenParen)
        examined = std::min(text.find(u'('), text.size() - 1);
    bool letter = false;
    bool lower = false;
    for (size_t i = 0; i < examined; ++i) {
        letter = letter || IsLetter(text[i]);
        lower = lower || u_islower(text[i]);
    }
    // Letters of a script without case, such as Hebrew, count as capitals here, but not for
    // mFirstWordAllCaps, which asks for upper case. A line without letters is not in capitals.
    mAllCaps = letter && !lower;

    size_t first = 0;
    while (first < text.size() && !IsLetter(text[first]))
        ++first;
    if (first < text.size()) {
        mFirstLetterUpper = IsUpper(text[first]);
        mFirstWordAllCaps = true;
        // Starts at the first letter, so quotes or digits before the word do not matter; a digit
        // inside it, as in "R2", makes the answer false.
        for (size_t i = first; i < text.size() && !separators.IsSeparator(text[i]); ++i)
            mFirstWordAllCaps = mFirstWordAllCaps && IsLetter(text[i]) && IsUpper(text[i]);
    }

    bool inWord = false;
    for (const char16_t c : text) {
        const bool separator = separators.IsSeparator(c);
        if (!separator && !inWord)
            ++mWordCount;
        inWord = !separator;
    }
}
