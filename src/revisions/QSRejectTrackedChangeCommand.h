// Rejects the one tracked change at the caret, or the one the track-changes popover shows: the
// range and the enabling rule are those of accepting one.
#pragma once

#include "core/base/QSUsageEvents.h"
#include "revisions/QSAcceptTrackedChangeCommand.h"

class QSRejectTrackedChangeCommand : public QSAcceptTrackedChangeCommand {
public:
    // The usage event of rejecting one change.
    static inline const std::string& kRejectedEvent = QSUsageEvents::kEventTCReject;

    using QSAcceptTrackedChangeCommand::QSAcceptTrackedChangeCommand;

    // One undo step that rejects the change; false, with nothing done, when there is none or
    // the document is no script.
    bool Execute() override;
};
