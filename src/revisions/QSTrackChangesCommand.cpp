/*
 * Switches a document's change tracking and shows its state on the command's item. Execute goes by
 * the tracker's state: off turns on at once, tracking turns off, and any other state is left
 * alone. When a question is needed, its answer reaches Answer either directly from the alert's
 * return value or later through the callback. Every switch ends in SwitchTracking, which marks the
 * document modified only if the state really changed.
 */
#include "revisions/QSTrackChangesCommand.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/ui/QSDialogFactory.h"
#include "document/QSSPDocument.h"
#include "revisions/QSRevisionCommandGate.h"

#include <memory>

namespace {

constexpr uint8_t kOff = 0;
constexpr uint8_t kOn = QSChangeTracker::kTracking;

// A null document casts to null, as does one that cannot track. Execute then does nothing, and
// Update treats the state as off.
QSChangeTracker* TrackerOf(QSDocument* document) {
    return dynamic_cast<QSChangeTracker*>(document);
}

// Sets the state, accepting or rejecting every change first when it turns tracking off; marks
// the document modified when the state changed (the script text's delegate may refuse it).
void SwitchTracking(QSDocument& document, uint8_t state, bool accept) {
    bool changed = false;
    if (auto* script = dynamic_cast<QSSPDocument*>(&document)) {
        changed = script->SetTrackingChanges(state, accept);
    } else if (QSChangeTracker* tracker = TrackerOf(&document)) {
        // The state is compared before and after, so a tracker that keeps its old state does not
        // leave the document marked as modified.
        const uint8_t before = tracker->GetTrackingState();
        tracker->SetTrackingState(state);
        if (state == kOff)
            tracker->AcceptOrRejectAll(accept);
        changed = tracker->GetTrackingState() != before;
    }
    if (changed)
        document.SetModified(true);
}

} // namespace

bool QSTrackChangesCommand::Execute() {
    QSChangeTracker* tracker = TrackerOf(mDocument);
    if (tracker == nullptr)
        return true;
    switch (tracker->GetTrackingState()) {
    case kOff:
        TrackAnalyticsEvent(kTurnedOnEvent, "", "");
        SwitchTracking(*mDocument, kOn, false);
        return true;
    case kOn:
        break;
    default:
        return true;
    }
    auto* script = dynamic_cast<QSSPDocument*>(mDocument);
    // Only a script document can tell here that no change is left; any other tracking document
    // gets the question each time.
    if (script != nullptr && !script->HasTrackedChanges()) {
        SwitchTracking(*mDocument, kOff, true);
        return true;
    }
    // Without a dialog factory nobody can be asked, so tracking stays on.
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr)
        return true;
    // An answer that comes after the command returned finds the document only while it lives.
    const std::weak_ptr<QSDocument> later = mDocument->weak_from_this();
    QSPlatformDocument* platform = mDocument->GetPlatformDocument();
    const int answer = factory->AlertWithButtons(
        "", kAlertMessage, kAlertText, kRejectAllButton, kAcceptAllButton, kCancelButton, true,
        true, true, platform != nullptr ? platform->GetWindow() : nullptr, [later](int result) {
            if (const std::shared_ptr<QSDocument> document = later.lock())
                Answer(*document, result);
        });
    // A direct answer is handled here, while kNoButton leaves it to the callback. Answer checks
    // the state again, so a second answer does nothing once tracking is off.
    if (answer != QSDialogFactory::kNoButton)
        Answer(*mDocument, answer);
    return true;
}

void QSTrackChangesCommand::Answer(QSDocument& document, int answer) {
    QSChangeTracker* tracker = TrackerOf(&document);
    // The state may have moved while the question was open; only tracking can be turned off.
    if (tracker == nullptr || tracker->GetTrackingState() != kOn)
        return;
    // Cancel ends here, and so does any value that is not one of the two choices.
    if (answer != kAcceptAllAnswer && answer != kRejectAllAnswer)
        return;
    SwitchTracking(document, kOff, answer == kAcceptAllAnswer);
}

bool QSTrackChangesCommand::Update(QSCommandUIObject& element) {
    const QSChangeTracker* tracker = TrackerOf(mDocument);
    const uint8_t state = tracker != nullptr ? tracker->GetTrackingState() : kOff;
    // A suspended tracker still shows as checked, although its title is empty and Execute ignores
    // it.
    const bool checked = state == kOn || state == QSChangeTracker::kSuspended;
    if (mSetTitle) {
        element.SetTitle(state == kOn ? kTurnOffTitle : state == kOff ? kTurnOnTitle : "");
        if (mAlsoChecked)
            element.SetChecked(checked);
    } else {
        element.SetChecked(checked);
    }
    // Enabling depends on the active text display and the command gate, not on mDocument or its
    // state.
    element.SetEnabled(QSRevisionCommandGate::ActiveScriptText() != nullptr &&
                       QSRevisionCommandGate::IsAllowed(element.GetTag()));
    return true;
}
