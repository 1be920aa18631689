#include "windows/qt/toolbar/QKRevisionsCtrlToolbarItem.h"

#include "core/commands/QSCommandNumbers.h"

QKRevisionsCtrlToolbarItem::QKRevisionsCtrlToolbarItem(QWidget* parent)
    : QKSegmentedControlToolbarItem("toolbarRevisionButtons", false, false,
                                    {{"Mark", "Mark Revised", kQSMarkRevisedCommand},
                                     {"Clear", "Clear Revised", kQSClearRevisedCommand},
                                     {"◀", "Previous Revision", kQSPreviousRevisionCommand},
                                     {"▶", "Next Revision", kQSNextRevisionCommand}},
                                    parent,
                                    // Bold, italic, underline, all caps and strikeout: the
                                    // buttons go with a text that takes style commands.
                                    {402, 403, 404, 1906, 1903}) {}
