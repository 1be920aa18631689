// The identifiers of the string table "Board Undo", the names of the boards' undo steps.
#pragma once

#include "core/strings/QSStringResourceID.h"

namespace QSBoardUndoStrings {
extern const QSStringResourceID kMove;
extern const QSStringResourceID kArrange;
extern const QSStringResourceID kColumn;
extern const QSStringResourceID kRow;
extern const QSStringResourceID kAddCards;
extern const QSStringResourceID kDeleteCards;
extern const QSStringResourceID kCutCards;
extern const QSStringResourceID kResize;
} // namespace QSBoardUndoStrings
