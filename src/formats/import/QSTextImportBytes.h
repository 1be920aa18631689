// What the importers of plain text ask of the bytes of one block before they convert it.
#pragma once

#include <string>
#include <string_view>

namespace QSTextImportBytes {

// The length of the block without a UTF-8 character that the block's end cuts, so that the
// character is read whole with the next block.
size_t WholeCharacters(const std::string& block);

// Well-formed UTF-8 without zero bytes. Such a block is taken as it is: the charset detection,
// which sees one block alone, may take a short one for Latin-1, and a zero byte may be half of
// a UTF-16 character.
bool IsUTF8(std::string_view block);

} // namespace QSTextImportBytes
