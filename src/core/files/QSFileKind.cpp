#include "core/files/QSFileKind.h"

#include <algorithm>
#include <cctype>

int QSFileKind::FromExtension(const std::string& extension) {
    std::string lower = extension;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "txt")
        return kText;
    return kUnknown;
}
