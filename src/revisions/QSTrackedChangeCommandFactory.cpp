/*
 * Turns an item's command number into a newly built command, which the returned QSCommand owns.
 * The document pointer is handed on unchecked, so a null one is left to the command itself to deal
 * with.
 */
#include "revisions/QSTrackedChangeCommandFactory.h"

#include "core/commands/QSCommandNumbers.h"
#include "revisions/QSAcceptTrackedChangeCommand.h"
#include "revisions/QSAllTrackedChangesCommands.h"
#include "revisions/QSRejectTrackedChangeCommand.h"
#include "revisions/QSTrackChangesCommand.h"

#include <memory>

QSCommand QSTrackedChangeCommandFactory::CreateCommand(QSDocument* document, int32_t tag) {
    switch (tag) {
    case kQSTrackChangesMenuCommand:
        // The two flags are setTitle and alsoChecked: the menu item shows the state by its title
        // alone, the toolbar item by title and check mark.
        return QSCommand(std::make_unique<QSTrackChangesCommand>(document, true, false));
    case kQSTrackChangesToolbarCommand:
        return QSCommand(std::make_unique<QSTrackChangesCommand>(document, true, true));
    case kQSAcceptChangeCommand:
        return QSCommand(
            std::make_unique<QSAcceptTrackedChangeCommand>(document, false, nullptr, nullptr));
    case kQSRejectChangeCommand:
        return QSCommand(
            std::make_unique<QSRejectTrackedChangeCommand>(document, false, nullptr, nullptr));
    case kQSAcceptAllChangesCommand:
        return QSCommand(std::make_unique<QSAcceptAllTrackedChangesCommand>(document));
    case kQSRejectAllChangesCommand:
        return QSCommand(std::make_unique<QSRejectAllTrackedChangesCommand>(document));
    default:
        // An unknown tag yields a command without an implementation, so callers must expect an
        // empty one.
        return QSCommand();
    }
}
