#include "script/strings/QSAdditionalStrings.h"

#include "script/strings/QSUnnamedStringsInternals.h"

namespace {
constexpr const char* kTable = "Additional Strings";
} // namespace

// Each identifier takes the next index of the table, so all of them are made here, in the order
// of the table file's entries, and in this one unit, so that no order of initialisation between
// units can change their numbers.
namespace {
const QSUnnamedStrings kEntries0To21(kTable, 22);
} // namespace

namespace QSAdditionalStrings {
const QSStringResourceID kGeneral(kTable);       // 22
const QSStringResourceID kSceneHeading(kTable);  // 23
const QSStringResourceID kAction(kTable);        // 24
const QSStringResourceID kCharacter(kTable);     // 25
const QSStringResourceID kParenthetical(kTable); // 26
const QSStringResourceID kDialogue(kTable);      // 27
const QSStringResourceID kTransition(kTable);    // 28
} // namespace QSAdditionalStrings

namespace {
const QSUnnamedStrings kEntries29To474(kTable, QSAdditionalStrings::kCount - 29);
} // namespace
