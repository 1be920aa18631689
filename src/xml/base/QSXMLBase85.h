// The base-85 text in which an image's bytes are stored in the document: groups of four bytes,
// read as little-endian 32-bit values, written as five characters from "!" upwards, a zero
// group as "~", and the three characters that XML would escape replaced by "v", "w" and "x".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QSXMLBase85 {

// The bytes padded with zero bytes to a multiple of four, encoded in one line.
std::string Encode(std::string_view bytes);

// The bytes the text holds, four per group; white space between characters is skipped. A last
// group that the text cuts short keeps the value gathered so far. Nothing for a text that is
// no base-85: a group whose value passes 2^32 - 1, or a character below "!".
std::optional<std::string> Decode(std::string_view text);
// The same for a text in UTF-16, as the XML tree holds it.
std::optional<std::string> Decode(std::u16string_view text);

} // namespace QSXMLBase85
