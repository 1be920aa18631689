#include "formats/import/QSImportStrings.h"

namespace {
constexpr const char* kTable = "Imports";
} // namespace

// Each identifier takes the next index of the table, so they stand here in the order of the
// table file's entries, and all in this one unit.
namespace QSImportStrings {
// 0
const QSStringResourceID kOpeningCaption(kTable);
const QSStringResourceID kScriptOrTextStart(kTable);
const QSStringResourceID kScriptOrTextEnd(kTable);
const QSStringResourceID kScriptOrTextExplanation(kTable);
const QSStringResourceID kScriptButton(kTable);
// 5
const QSStringResourceID kTextButton(kTable);
const QSStringResourceID kCancelButton(kTable);
} // namespace QSImportStrings
