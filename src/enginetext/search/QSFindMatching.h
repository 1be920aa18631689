// The rules by which find and replace compare text, shared by the find window's engines and the
// whole-text routines: curly and straight quotes are one character, case is folded unit by
// unit, whole words end at white space and punctuation, and a replacement takes the case of
// what it replaces.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "core/strings/QSStringUtils.h"

#include <functional>
#include <string>

namespace QSFindMatching {

// Curly single quotes become the apostrophe and curly double quotes the quotation mark.
unsigned short FoldQuote(unsigned short unit);
// The unit as a search compares it: quotes folded, then upper-cased unless case matters.
unsigned short Fold(unsigned short unit, bool matchCase);
// The pattern's UTF-16 units, each folded as Fold does. Upper-casing unit by unit keeps the
// pattern as long as the text it matches, which a full case mapping ("ß" to "SS") would not.
QSStringUtils::UTF16String FoldPattern(const std::string& pattern, bool matchCase);

// White space, curly double quotes and punctuation other than the three apostrophes.
bool IsWordBoundary(unsigned short unit);
// True without wholeWords; otherwise the unit before the range (unless it starts at 0) and the
// unit at its end (unless it ends at the text's length) must both be word boundaries.
bool IsWholeWord(const std::function<unsigned short(int)>& charAt, int textLength, bool wholeWords,
                 const QSGenericRange<int>& range);

// The replacement in the case of the text it replaces: all capitals when found is, a capital
// first letter (with capitaliseFirst) when found starts with one followed by a small letter, as
// typed otherwise or when the two differ only in case.
std::string MatchReplacementCase(const std::string& found, const std::string& replacement,
                                 bool capitaliseFirst);

} // namespace QSFindMatching
