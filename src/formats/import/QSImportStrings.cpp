#include "formats/import/QSImportStrings.h"

namespace {
constexpr const char* kTable = "Imports";
} // namespace

// Each identifier takes the next index of the table, so they stand here in the order of the
// table file's entries, and all in this one unit.
namespace QSImportStrings {
// 0
const QSStringResourceID kOpeningCaption(kTable);
} // namespace QSImportStrings
