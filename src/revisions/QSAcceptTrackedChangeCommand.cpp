/*
 * Finds the one tracked change a command is to act on and accepts or rejects it as a single undo
 * step. Both commands' Execute run through ResolveOne, which takes its range from GetCommandRange:
 * the popover's when that is shown, else the change found at the caret. Enabling is decided
 * separately in ShouldEnableCommand, so Execute checks the range and the document again.
 */
#include "revisions/QSAcceptTrackedChangeCommand.h"

#include "core/base/QSAnalytics.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSChangeTracker.h"
#include "document/QSSPDocument.h"
#include "revisions/QSRejectTrackedChangeCommand.h"
#include "revisions/QSRevisionCommandGate.h"
#include "script/text/QSSPText.h"
#include "script/trackchanges/QSTrackChangesPopoverController.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeSpec.h"

namespace {

// The caret when the selection is one and the character after it carries an addition or a
// deletion mark, else -1.
int CaretBeforeAChange(QSSPText& text) {
    const QSGenericRange<int> selection = text.GetSelection();
    const int caret = selection.start;
    // A caret at the end of the text has no character after it: with length 10, caret 10 gives -1,
    // while caret 9 goes on to test the range 9 to 10.
    if (selection.end > caret || caret < 0 || caret >= text.GetTextLength())
        return -1;
    const QSFontDesc marks = text.GetFontSpec(QSRangeSpec(caret, caret + 1));
    return marks.HasTrackedAdditionNumber() || marks.HasTrackedDeletionNumber() ? caret : -1;
}

} // namespace

QSGenericRange<int>
QSAcceptTrackedChangeCommand::GetCommandRange(QSTrackChangesPopoverController* popover,
                                              QSSPText* text) {
    // The change the popover shows; a column's inner range is not part of it.
    if (popover != nullptr && popover->IsPopoverShown())
        return popover->GetTrackedRange();
    const int caret = text != nullptr ? CaretBeforeAChange(*text) : -1;
    // A null text also ends here, since it leaves the caret at -1; the dereference below depends
    // on that.
    if (caret < 0)
        return {};
    // Starts from the one marked character and widens to the whole change.
    return text->ExpandTrackedRange({caret, caret + 1}, nullptr);
}

bool QSAcceptTrackedChangeCommand::ShouldEnableCommand(QSDocument* document, bool popoverShown) {
    auto* script = dynamic_cast<QSSPDocument*>(document);
    QSSPText* text = script != nullptr ? script->GetSPText() : nullptr;
    // The caret is read from the document's own script text, whereas GetCommandRange uses the text
    // given to the command.
    const bool found = text != nullptr && CaretBeforeAChange(*text) >= 0;
    const auto* tracker = dynamic_cast<QSChangeTracker*>(document);
    const bool tracking =
        tracker != nullptr && tracker->GetTrackingState() == QSChangeTracker::kTracking;
    if (QSRevisionCommandGate::ActiveScriptText() == nullptr || !tracking)
        return false;
    return popoverShown || found;
}

bool QSAcceptTrackedChangeCommand::Execute() {
    return ResolveOne(true, QSSPTextTrackedChanges::kAcceptChangeAction, kAcceptedEvent);
}

bool QSRejectTrackedChangeCommand::Execute() {
    return ResolveOne(false, QSSPTextTrackedChanges::kRejectChangeAction, kRejectedEvent);
}

bool QSAcceptTrackedChangeCommand::ResolveOne(bool accept, int32_t undoAction,
                                              const std::string& event) {
    // The range and the document are settled before recording starts, so a false return opens no
    // undo recording.
    const QSGenericRange<int> range = GetCommandRange(mPopover, mText);
    if (!range.IsValid())
        return false;
    auto* script = dynamic_cast<QSSPDocument*>(mDocument);
    if (script == nullptr)
        return false;
    QSSPText& text = *script->GetSPText();
    {
        // The enclosing braces end the recording before the usage event is sent.
        const QSUndoRecordingScope recording(text, undoAction);
        if (accept)
            text.TrackedChanges().AcceptTrackedChange(range);
        else
            text.TrackedChanges().RejectTrackedChange(range);
    }
    TrackAnalyticsEvent(event, "", "");
    return true;
}

bool QSAcceptTrackedChangeCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(ShouldEnableCommand(mDocument, mPopoverShown) &&
                       QSRevisionCommandGate::IsAllowed(element.GetTag()));
    return true;
}
