// Writes a whole text file at once, as the string utilities offer it beside their editing.
#pragma once

#include "core/files/QSFileSpec.h"

#include <string>

namespace QSStringUtils {

// Replaces the file's contents with the text through an atomic write, so a failure leaves the
// old file whole. An empty text makes the file empty: a text that was emptied is saved as such.
// File errors pass to the caller.
void WriteTextFile(const QSFileSpec& file, const std::string& text);

} // namespace QSStringUtils
