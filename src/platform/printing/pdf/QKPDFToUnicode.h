// The ToUnicode map of a PDF font shown by two-byte glyph codes: what text each code stands for,
// so that readers can copy and search the text drawn with it.
#pragma once

#include <QtGlobal>

#include <map>
#include <string>

// The CMap stream's data for the texts of the codes (in UTF-16, one or several code units each).
std::string QKPDFToUnicodeCMap(const std::map<quint16, std::u16string>& texts);
