/*
 * Describes three segments to the segmented control base, each with a symbol, a name and its own
 * command number; the base does everything else.
 */
#include "windows/qt/toolbar/QKBookmarkCtrlToolbarItem.h"

#include "core/commands/QSCommandNumbers.h"

QKBookmarkCtrlToolbarItem::QKBookmarkCtrlToolbarItem(QWidget* parent)
    : QKSegmentedControlToolbarItem("bookmarkButtons", false, false,
                                    {{"◀", "Previous Bookmark", kQSPreviousBookmarkCommand},
                                     {"+", "Add Bookmark", kQSAddBookmarkCommand},
                                     {"▶", "Next Bookmark", kQSNextBookmarkCommand}},
                                    parent) {}
