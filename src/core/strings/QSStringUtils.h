// The string functions that need Unicode knowledge, done through ICU: UTF-16 forms, case
// mapping and folding, quotes, diacritics, collated search and character sets.
//
// UTF-8 input is converted to UTF-16 first (malformed bytes become U+FFFD) and results are
// converted back. Lengths and indices are UTF-16 code units unless a function says otherwise.
// Every call converts its whole argument, so these are for names, words and labels.
#pragma once

#include <string>
#include <vector>

namespace QSStringUtils {

using UTF16String = std::basic_string<unsigned short>;

int GetLength(const std::string& text);
// 0xFFFF when the index is negative or not below the length.
unsigned short GetCharAt(const std::string& text, int index);
// True when the text holds exactly one code point.
bool IsSingleCharacter(const std::string& text);
// The text as it is when it has at most `maximum` UTF-16 units; else, in the middle, its first
// maximum / 2 - 2 units, "..." and its last maximum / 2 - 1, or at the end its first
// maximum - 3 units and "...". A cut never splits a surrogate pair: that character goes too.
std::string Ellipsize(const std::string& text, int maximum, bool middle);
UTF16String ToUTF16(const std::string& text);
// The same, in the form the text interface and the streams use.
std::u16string ToU16String(const std::string& text);
// A null pointer or a negative count gives the empty string.
std::string FromUTF16(const unsigned short* units, int count);
std::string FromUTF16(const unsigned short* nulTerminated);
// Every unit, a zero unit included; an unpaired surrogate becomes U+FFFD.
std::string FromU16String(const std::u16string& text);

// Full case mapping: a character may change length ("ß" upper-cases to "SS"). The language
// and country name an ICU locale ("en", "US"); the forms without them use ICU's default locale.
void ToUpper(std::string& text);
void ToUpper(std::string& text, const char* language, const char* country);
void ToUpper(UTF16String& text);
// Upper-cases the UTF-16 code units [from, to) of a UTF-8 text; to = -1 means the end.
void ToUpper(std::string& text, int from, int to);
unsigned short ToUpper(unsigned short unit);

void ToLower(std::string& text);
void ToLower(std::string& text, const char* language, const char* country);
void ToLower(UTF16String& text);
void ToLower(std::string& text, int from, int to);
unsigned short ToLower(unsigned short unit);

// ICU's break-iterator kinds, for ToTitle.
constexpr int kCharacterBreak = 0;
constexpr int kWordBreak = 1;
constexpr int kLineBreak = 2;
constexpr int kSentenceBreak = 3;

// Title-cases the text at the breaks of the given kind, found with the root locale's rules.
// The text stays as it was when the break iterator can't be made.
void ToTitle(std::string& text, int breakKind);
void ToTitle(std::string& text, int breakKind, const char* language, const char* country);

// True when the text equals its upper-cased form; text without letters counts as upper case.
bool IsUpper(const std::string& text);
bool IsUpper(const std::string& text, const char* language, const char* country);
bool IsUpper(unsigned short unit);

enum class CaseMode { kTitle, kLower, kUpper, kSentence, kToggle };

// One byte through the global locale's classification: title case upper-cases at a word start,
// sentence case at a sentence start, and lower-cases otherwise. Bytes of 128 and above and
// bytes that are not letters come back unchanged.
char ChangeCharCase(char c, CaseMode mode, bool wordStart, bool sentenceStart);

// -1, 0 or 1 after ICU default case folding, in code-unit order.
int CompareNoCase(const std::string& a, const std::string& b);
// Texts of different byte lengths (code-unit counts) are never equal here.
bool EqualsNoCase(const std::string& a, const std::string& b);
bool EqualsNoCase(const UTF16String& a, const UTF16String& b);
bool LessNoCase(const std::string& a, const std::string& b);

// A text of more than `most` characters as its first (most - 3) / 2 characters, "..." and its
// last ones up to `most` in all (30: 13, "...", 14); a shorter text as it is.
std::string AbbreviateMiddle(const std::string& text, int most);

// Whether every character is printable ASCII, from the space to the tilde.
bool IsPrintableASCII(const std::string& text);

// The UTF-16 offset of the first collation match of the pattern (US English), or -1 when
// there is none or the search can't be set up.
int FindCollated(const std::string& text, const std::string& pattern);

// Curly single and double quotes become straight ones.
void StraightenQuotes(std::string& text);
void StraightenQuotes(UTF16String& text);
// Straight quotes become opening quotes after white space or at the start, closing otherwise.
void SmartenQuotes(std::string& text);
// The UTF-16 indices of every curly quote, in order.
std::vector<int> FindCurlyQuotes(const std::string& text);
// The text decomposed, without its non-spacing marks, recomposed.
std::string RemoveDiacritics(const std::string& text);

// Replaces bytes in an undeclared character set by their UTF-8 form, taking the first detected
// character set (and alias) that decodes them without error; leaves them as they are otherwise.
void ConvertToUTF8(std::string& text);
// Decodes the bytes with one ICU code page and encodes them with another. A code page that
// ICU doesn't know throws a QSException.
std::string ConvertEncoding(const std::string& bytes, const char* fromCodePage,
                            const char* toCodePage);
// One byte converted the same way: all resulting bytes, or only the first (0 when none).
std::string ConvertChar(char c, const char* fromCodePage, const char* toCodePage);
void ConvertChar(char c, char& firstByte, const char* fromCodePage, const char* toCodePage);

} // namespace QSStringUtils
