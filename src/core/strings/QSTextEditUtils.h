// The byte-level editing functions of QSStringUtils: trimming, splitting, removing and
// replacing, line ends, shortening for display, character names and version strings.
//
// They work on the bytes of UTF-8 text and positions are byte positions, except where a
// function says otherwise.
#pragma once

#include "core/strings/QSString.h"
#include "core/strings/QSStringUtils.h"

#include <string>
#include <vector>

namespace QSStringUtils {

// Tab, carriage return and space.
const std::string& GetDefaultTrimSet();

// Remove the leading (trailing, both) bytes or code units that belong to the set.
std::string TrimLeft(const std::string& text, const std::string& set = GetDefaultTrimSet());
std::string TrimRight(const std::string& text, const std::string& set = GetDefaultTrimSet());
std::string Trim(const std::string& text, const std::string& set = GetDefaultTrimSet());
UTF16String TrimLeft(const UTF16String& text, const UTF16String& set);
UTF16String TrimRight(const UTF16String& text, const UTF16String& set);
UTF16String Trim(const UTF16String& text, const UTF16String& set);

// The last n bytes; the whole text when n is not smaller than its length, nothing when n < 1.
std::string Right(const std::string& text, int n);

// Shortens a text to about maxLength UTF-16 code units with "...", at the end or, with
// middle set, in the middle. A surrogate pair is never cut in two.
std::string Abbreviate(const std::string& text, int maxLength, bool middle);

// The pieces between the bytes that equal a one-byte delimiter, empty pieces left out.
// Delimiters of other lengths are ignored.
std::vector<std::string> Split(const std::string& text, const std::vector<std::string>& delimiters);

// Every line end written as carriage return plus line feed.
std::string ToCRLF(const std::string& text);
std::string RemoveLineFeeds(std::string text);
std::string RemoveAmpersands(const std::string& text);
std::string RemoveChar(const std::string& text, char c);
std::string RemoveChars(const std::string& text, const std::string& set);
std::string ReplaceChars(const std::string& text, const std::string& set, char with);
// Bytes below 32 other than bell, tab, line feed and carriage return become spaces.
std::string ControlCharsToSpaces(const std::string& text);

// Every occurrence replaced once, left to right; inserted text is never searched again.
std::string ReplaceAll(const std::string& text, const std::string& search,
                       const std::string& replacement);
// The first occurrence replaced until there is none, so occurrences that a replacement forms
// with its neighbours are replaced too. A replacement that contains the search text would
// never finish: then each occurrence is replaced once, as ReplaceAll does.
std::string ReplaceAllRepeated(const std::string& text, const std::string& search,
                               const std::string& replacement);
// Replaces in place, matching upper-cased forms. With wholeWords, an occurrence must begin and
// end at word boundaries; with capitals, an occurrence that begins with two ASCII capitals
// gets the upper-cased replacement.
void ReplaceAllNoCase(std::string& text, const std::string& search, const std::string& replacement,
                      bool capitals, bool wholeWords);
// The Mac OS Roman bytes 0xE8, 0xEC and 0xE7 written out as letter names.
std::string ReplaceAccentedLetterNames(const std::string& text);

// The byte index of the first occurrence, or -1. caseInsensitive folds ASCII letters only.
int Find(const std::string& text, const std::string& needle, bool caseInsensitive);

// Copies min(length, 255) bytes behind a length byte.
void ToPascalString(const std::string& text, unsigned char (&buffer)[256]);
// A null pointer gives the empty string.
std::string FromPascalString(const unsigned char* pascalString);
// The bytes after the last ".", or nothing when there is no ".".
std::string GetExtension(const std::string& name);
const QSString& GetEmptyString();

// 'MARY (V.O.)' gives 'MARY'.
std::string RemoveParenthetical(const std::string& name);
// 'BOB (O.S.) (V.O.)' gives '(V.O.)'; nothing when there is no "(".
std::string GetParenthetical(const std::string& name);
// The base name, or the first of base + " 2", base + " 3", ... that is not taken.
std::string MakeUniqueName(const std::vector<std::string>& existingNames, const std::string& base);

// Dotted decimal versions: '1.10' is above '1.9', and '1.2' and '1.2.0' are equivalent.
bool VersionLess(const std::string& a, const std::string& b);
// The greatest of the versions that is below the given one, or nothing.
std::string GetLatestVersionBelow(const std::vector<std::string>& versions,
                                  const std::string& version);

} // namespace QSStringUtils
