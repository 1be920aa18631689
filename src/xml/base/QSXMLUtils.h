// The codecs of attribute values: the program's booleans, colours, font styles, pairs and
// decimals as the text of the document format, and the format version of a parsed tree.
//
// Decoders never throw and never report: a text that is no valid encoding gives a fixed
// default, so what they do with malformed text is part of the file format.
#pragma once

#include "core/prefs/QSColor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class QSXML;

namespace QSXMLUtils {

// The format version that this program writes.
inline constexpr int kCurrentDocumentVersion = 5;

// Exactly "Yes" or "No": case and spaces count.
bool IsBoolText(std::string_view text);
// The default for any text but "Yes" and "No".
bool BoolFromText(std::string_view text, bool defaultValue);
std::string BoolToText(bool value);

// "#" and twelve hexadecimal digits of either case (four each for red, green and blue), or
// "#RRRRGGGGBBBB", which stands for the None colour.
bool IsColorText(const std::string& text);
// Black for a text that is no colour; callers that want another default test IsColorText.
QSColor ColorFromText(const std::string& text);
// Upper-case digits; the None colour gives "#RRRRGGGGBBBB", the unset colour the empty text.
std::string ColorToText(const QSColor& color);

// The style bits of the names joined by "+", such as "Bold+Italic". Names are case-sensitive,
// empty pieces are dropped, and pieces that name no style are ignored.
uint32_t StyleFromText(std::string_view text);
// The names of the set bits in one fixed order; bits without a name are left out.
std::string StyleToText(uint64_t style);
// Appends the name, after a "+" when the text is not empty.
void AppendStyleName(std::string_view name, std::string& text);

// Two decimal numbers separated by a comma, spaces ignored ("12 , 7" is (12, 7)). Anything
// else, a sign or any other printable character but digits and commas included, gives (0, 0).
std::pair<int, int> PairFromText(const std::string& text);
// "%d,%d".
std::string PairToText(const std::pair<int, int>& pair);

// Fixed notation with that many digits after the point, rounded as formatted output rounds.
std::string DoubleToText(int digits, double value);

// The "Version" attribute of the root element (-1 when absent or not a number); the current
// version for a tree without a root element. The cursor stays where it was.
int GetDocumentVersion(QSXML& xml);

} // namespace QSXMLUtils
