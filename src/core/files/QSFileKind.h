// The file-kind table: the kind number of a file from its extension.
#pragma once

#include <string>

namespace QSFileKind {
// Plain text, the kind of string-table files and logs.
inline constexpr int kText = 20;
// No kind is known for the extension.
inline constexpr int kUnknown = 0;

// The kind of an extension given without its dot; letter case does not matter.
int FromExtension(const std::string& extension);
} // namespace QSFileKind
