#include "board/undo/QSBoardUndoStrings.h"

namespace {
constexpr const char* kTable = "Board Undo";
} // namespace

// Each identifier takes the next index of the table, so they stand here in the order of the
// table file's entries, and all in this one unit.
namespace QSBoardUndoStrings {
// 0
const QSStringResourceID kMove(kTable);
const QSStringResourceID kArrange(kTable);
const QSStringResourceID kColumn(kTable);
const QSStringResourceID kRow(kTable);
const QSStringResourceID kAddCards(kTable);
const QSStringResourceID kDeleteCards(kTable);
const QSStringResourceID kCutCards(kTable);
const QSStringResourceID kResize(kTable);
} // namespace QSBoardUndoStrings
