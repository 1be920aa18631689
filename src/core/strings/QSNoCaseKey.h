// A text's key for sorting ignoring case: two texts' keys compare as CompareNoCase compares the
// texts, so that a sort can fold each text once instead of at every comparison.
#pragma once

#include <string>

namespace QSStringUtils {
std::u16string NoCaseKey(const std::string& text);
} // namespace QSStringUtils
