#include "core/strings/QSCoreStrings.h"

namespace {
constexpr const char* kTable = "Core";
} // namespace

// Each identifier takes the next index of the table, so they stand here in the order of the
// table file's entries, and all in this one unit, so that no order of initialisation between
// units can change their numbers.
namespace QSCoreStrings {
// 0
const QSStringResourceID kPlain(kTable);
const QSStringResourceID kBold(kTable);
const QSStringResourceID kItalic(kTable);
const QSStringResourceID kUnderline(kTable);
const QSStringResourceID kDoubleUnderline(kTable);
const QSStringResourceID kWordUnderline(kTable);
const QSStringResourceID kDottedUnderline(kTable);
const QSStringResourceID kStrikethrough(kTable);
const QSStringResourceID kAllCaps(kTable);
const QSStringResourceID kAllLowerCase(kTable);
// 10
const QSStringResourceID kSmallCaps(kTable);
const QSStringResourceID kSuperscript(kTable);
const QSStringResourceID kSubscript(kTable);
const QSStringResourceID kCantUndo(kTable);
const QSStringResourceID kCantRedo(kTable);
const QSStringResourceID kUndo(kTable);
const QSStringResourceID kRedo(kTable);
const QSStringResourceID kTyping(kTable);
const QSStringResourceID kStyleChange(kTable);
const QSStringResourceID kDeleteWord(kTable);
// 20
const QSStringResourceID kDelete(kTable);
const QSStringResourceID kPaste(kTable);
const QSStringResourceID kFormat(kTable);
const QSStringResourceID kInsert(kTable);
const QSStringResourceID kDrag(kTable);
const QSStringResourceID kCut(kTable);
const QSStringResourceID kCopy(kTable);
const QSStringResourceID kClear(kTable);
const QSStringResourceID kReplace(kTable);
const QSStringResourceID kParagraphFormat(kTable);
// 30
const QSStringResourceID kTabStops(kTable);
const QSStringResourceID kInsertPicture(kTable);
const QSStringResourceID kDeletePicture(kTable);
const QSStringResourceID kMove(kTable);
const QSStringResourceID kResize(kTable);
const QSStringResourceID kAcceptChange(kTable);
const QSStringResourceID kRejectChange(kTable);
const QSStringResourceID kChangeRevision(kTable);
const QSStringResourceID kReading(kTable);
const QSStringResourceID kWriting(kTable);
// 40
const QSStringResourceID kTrackedDeletion(kTable);
const QSStringResourceID kActiveRevision(kTable);
const QSStringResourceID kSavingAutomatically(kTable);
} // namespace QSCoreStrings
