// The bytes under which a drag carries board cards: a count, then each card's list-item
// identifier in its text form as a length-prefixed string, every integer big-endian. A drop
// takes such data only in exactly that form, since other programs may offer anything under
// the type.
#pragma once

#include "core/base/QSUUID.h"

#include <cstddef>
#include <list>
#include <optional>
#include <string>

namespace QSItemBoxDragData {

inline constexpr int kIdentifierLength = 36;
// The length and the text of one identifier.
inline constexpr int kBytesPerIdentifier = 4 + kIdentifierLength;

std::string Write(const std::list<QSUUID>& ids);
// None unless the count matches the length, every length is 36 and every text is an
// identifier's own text form.
std::optional<std::list<QSUUID>> Read(const std::string& bytes);

} // namespace QSItemBoxDragData
