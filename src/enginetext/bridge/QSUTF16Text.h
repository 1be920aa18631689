// The UTF-16 text of the engine beside the UTF-8 text of the core: conversions between the
// two, and the case changes that case styles and case commands make in UTF-16 text.
#pragma once

#include "core/strings/QSStringUtils.h"

#include <string>

// Malformed UTF-8 becomes U+FFFD, so that no text is dropped on its way into the engine.
std::u16string ToU16String(const std::string& text);
// Ends at the first zero unit; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8String(const std::u16string& text);

// The unit in the case the mode asks for; units that are not letters stay as they are.
// Title case upper-cases at a word start, sentence case at a sentence start, and any mode
// beyond kSentence swaps the case.
char16_t MapCharCase16(char16_t unit, QSStringUtils::CaseMode mode, bool wordStart,
                       bool sentenceStart);
// Converts [first, last) in place. A word starts after any unit that is neither a letter, a
// digit nor an apostrophe; a sentence starts at the first letter or digit after '.', '!' or
// '?'; both start at the beginning.
void ConvertCase16(QSStringUtils::CaseMode mode, char16_t* first, char16_t* last);
// Over [first, end), to the end of the text when end is -1; indices are clamped to the text.
void UpperCase16(std::u16string& text, int first, int end = -1);
void LowerCase16(std::u16string& text, int first, int end = -1);

// Every occurrence, left to right; a replacement that holds the search text is not searched
// again, and an empty search changes nothing.
void ReplaceAll16(std::u16string& text, const std::u16string& search,
                  const std::u16string& replacement);
