// The program's versions as the usage analytics knows them, and the search for the version that
// an earlier installation on this computer recorded.
#pragma once

#include <string>
#include <string_view>

namespace QSProductVersion {
inline constexpr const char* kCurrent = "12.0.4";
inline constexpr const char* kBuild = "76.2";
// The version file that each start writes into the data folder: "PRODVERSION=" and the version.
inline constexpr const char* kVersionFileName = "qs.cfg";
inline constexpr const char* kVersionKey = "PRODVERSION";
// Version files larger than this are not read.
inline constexpr size_t kLargestVersionFile = 64 * 1024;
} // namespace QSProductVersion

// Compares the dotted parts in turn, each read as the C library's atoi reads it (saturated at
// the int range): true at the first pair that differs when a's is the smaller; false once either
// text has no part left. So "11.1" is less than "12.0.4", and "12.0" and "12.0.4" are not less
// than each other.
bool IsVersionLess(std::string_view a, std::string_view b);

// The version recorded in the text of a version file: the last "="-separated part of the first
// line whose first part is "PRODVERSION"; empty when no line is.
std::string ReadRecordedVersion(std::string_view text);

// The highest version below the current one that earlier installations recorded: the version
// files ("qs" or "tbconfig_" at the start of the name, ".cfg" at its end) in the "Data" folder of
// each folder inside the product folder. Hidden entries and symbolic links are passed by, and a
// file that cannot be read, or is too large, adds nothing. Empty when none is below.
std::string FindPreviousProductVersion(const std::string& productFolder);
