/*
 * Resolves all tracked changes through the document's change tracker, and enables the two menu
 * commands that do so.
 */
#include "revisions/QSAllTrackedChangesCommands.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSChangeTracker.h"
#include "document/QSSPDocument.h"
#include "revisions/QSRevisionCommandGate.h"
#include "script/text/QSSPText.h"

#include <optional>

bool QSResolveAllTrackedChangesCommand::ResolveAll(bool accept) {
    auto* tracker = dynamic_cast<QSChangeTracker*>(mDocument);
    // Without a tracker there is nothing to resolve, yet the command still reports true.
    if (tracker == nullptr)
        return true;
    // Declared outside the if so that the recording stays open across AcceptOrRejectAll and closes
    // on return. A tracker that is not a script document is resolved without this recording.
    std::optional<QSUndoRecordingScope> recording;
    if (auto* script = dynamic_cast<QSSPDocument*>(mDocument))
        recording.emplace(*script->GetSPText(), accept ? QSSPTextTrackedChanges::kAcceptAllAction
                                                       : QSSPTextTrackedChanges::kRejectAllAction);
    tracker->AcceptOrRejectAll(accept);
    return true;
}

bool QSResolveAllTrackedChangesCommand::Update(QSCommandUIObject& element) {
    const auto* tracker = dynamic_cast<QSChangeTracker*>(mDocument);
    element.SetEnabled(tracker != nullptr &&
                       tracker->GetTrackingState() == QSChangeTracker::kTracking &&
                       QSRevisionCommandGate::ActiveScriptText() != nullptr &&
                       QSRevisionCommandGate::IsAllowed(element.GetTag()));
    return true;
}
