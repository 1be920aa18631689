// The identifiers of the string table "Imports", the texts of opening files of other kinds.
#pragma once

#include "core/strings/QSStringResourceID.h"

namespace QSImportStrings {
// The progress caption while a file is imported; the file's name follows.
extern const QSStringResourceID kOpeningCaption;
} // namespace QSImportStrings
