// Offset arithmetic shared by the range kinds: accessors may answer any int, so a step
// past the int range is clamped instead of overflowing.
#pragma once

#include "core/base/QSException.h"

#include <cstdint>
#include <cwctype>
#include <limits>

namespace qs::rangespec {

inline int ClampToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

inline int Add(int offset, int delta) {
    return ClampToInt(std::int64_t(offset) + delta);
}

inline bool IsReturn(std::uint16_t unit) {
    return unit == 0x000D;
}
inline bool IsLineFeed(std::uint16_t unit) {
    return unit == 0x000A;
}
inline bool IsSpace(std::uint16_t unit) {
    return unit == 0x0020;
}
inline bool IsTab(std::uint16_t unit) {
    return unit == 0x0009;
}
// The C library's classes, applied to the UTF-16 unit.
inline bool IsWhiteSpace(std::uint16_t unit) {
    return std::iswspace(unit) != 0;
}
inline bool IsPunctuation(std::uint16_t unit) {
    return std::iswpunct(unit) != 0;
}

// The target of a CopyTo as the kind copying into it; any other kind is a fault of the
// caller.
template <typename Kind, typename Base> Kind& SameKind(Base& target) {
    auto* kind = dynamic_cast<Kind*>(&target);
    QS_ASSERT(kind != nullptr);
    return *kind;
}

} // namespace qs::rangespec
