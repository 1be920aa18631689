// Where a style record keeps the values that are not style bits: the entries of its `styles`,
// by their 0-based index, that the engine texts read and write.
#pragma once

#include <cstdint>

namespace QSStyleEntries {

inline constexpr int kCustomStyle = 28;
inline constexpr int kAdornmentStyle = 29;
inline constexpr int kTag = 30;
inline constexpr int kTrackedAddition = 31;
inline constexpr int kTrackedDeletion = 32;

// The adornment style of a misspelt word's characters, and of every other.
inline constexpr int16_t kMisspelledAdornment = -1;
inline constexpr int16_t kNoAdornment = 0;

} // namespace QSStyleEntries
