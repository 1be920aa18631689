// The text a font specification shows under its name in dialogs and element settings: the
// QSStringUtils function that belongs to the text values rather than to the strings.
#pragma once

#include <string>

class QSFontSpec;

namespace QSStringUtils {

// The font name, its size, and the names of its styles from the "Core" string table.
std::string DescribeFontSpec(const QSFontSpec& spec);

} // namespace QSStringUtils
